#pragma once
#include "TEnumTraits.h"

// Its ordinals are stored data: values are only ever appended, never reordered.
ZELNAR_ENUM(TProdutoGradeExibirEstoque, TPrgEE_Sim, TPrgEE_Nao);
