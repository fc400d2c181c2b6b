#pragma once
#include "TEnumTraits.h"

// Its ordinals are stored data: values are only ever appended, never reordered.
ZELNAR_ENUM(TProdutoGradeImagem, TPrgImg_Cor, TPrgImg_Grade, TPrgImg_Produto);
