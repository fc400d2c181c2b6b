#pragma once
#include "TEnumTraits.h"

// Its ordinals are stored data: values are only ever appended, never reordered.
ZELNAR_ENUM(TProdutoOrigem, PrOr_Todos, PrOr_Geral, PrOr_ECommerce);
