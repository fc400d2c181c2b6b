#pragma once
#include "TEnumTraits.h"

// Its ordinals are stored data: values are only ever appended, never reordered.
ZELNAR_ENUM(TImpressaoOrcamentoModeloTipo,
    TImpOrcmntTp_Fixo, TImpOrcmntTp_Dinamico, TImpOrcmntTp_UsaPedidoVenda);
