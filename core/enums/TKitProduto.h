#pragma once
#include "TEnumTraits.h"

// Its ordinals are stored data: values are only ever appended, never reordered.
ZELNAR_ENUM(TKitProduto,
    TKtPrdt_Todos, TKtPrdt_ProdutoPrincipal, TKtPrdt_ProdutoPertencente, TKtPrdt_TodosExcetoPrincipal,
    TKtPrdt_NaoPertencente);
