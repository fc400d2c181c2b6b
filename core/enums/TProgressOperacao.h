#pragma once
#include "TEnumTraits.h"

// Its ordinals are stored data: values are only ever appended, never reordered.
ZELNAR_ENUM(TProgressOperacao, ProgressOp_Atualizar, ProgressOp_Show, ProgressOp_Hide);
