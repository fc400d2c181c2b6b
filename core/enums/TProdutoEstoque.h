#pragma once
#include "TEnumTraits.h"

// Its ordinals are stored data: values are only ever appended, never reordered.
ZELNAR_ENUM(TProdutoEstoque,
    PrEst_Todos, PrEst_SomentePositivos, PrEst_SomenteNegativos, PrEst_TodosCalc,
    PrEst_SomentePositivosCalc, PrEst_SomenteNegativosCalc);
