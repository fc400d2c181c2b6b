#pragma once
#include "TEnumTraits.h"

// Its ordinals are stored data: values are only ever appended, never reordered.
ZELNAR_ENUM(tOrdemServicoImpressao,
    tOrSvImprss_Layout, tOrSvImprss_Dinamico, tOrSvImprss_MiniImpressora);
