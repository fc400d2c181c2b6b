#pragma once
#include "TEnumTraits.h"

// Its ordinals are stored data: values are only ever appended, never reordered.
ZELNAR_ENUM(TProdutoGradePeso, TPrgPs_Grade, TPrgPs_Produto, TPrgPs_Tamanho);
