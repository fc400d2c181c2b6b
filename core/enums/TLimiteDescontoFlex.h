#pragma once
#include "TEnumTraits.h"

// Its ordinals are stored data: values are only ever appended, never reordered.
ZELNAR_ENUM(TLimiteDescontoFlex,
    TLmtDscFlx_Nenhum, TLmtDscFlx_Vendedor, TLmtDscFlx_Produto, TLmtDscFlx_Menor);
