#pragma once
#include "TEnumTraits.h"

// Its ordinals are stored data: values are only ever appended, never reordered.
ZELNAR_ENUM(TImpressaoModeloRemessaTipo,
    TImpTpRm_Dinamico, TImpTpRm_Layout, TImpTpRm_LayoutMini, TImpTpRm_UsaPedidoVenda, TImpTpRm_Fixo);
