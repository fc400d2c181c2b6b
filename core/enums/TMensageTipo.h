#pragma once
#include "TEnumTraits.h"

// Its ordinals are stored data: values are only ever appended, never reordered.
ZELNAR_ENUM(TMensageTipo, MsgTp_Erro, MsgTp_Aviso, MsgTp_Sucesso);
