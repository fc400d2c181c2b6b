#pragma once
#include "TEnumTraits.h"

// Its ordinals are stored data: values are only ever appended, never reordered.
ZELNAR_ENUM(tOrdemServicoAdicImpressao, tOrSvAdImprss_Dinamico, tOrSvAdImprss_MiniImpressora);
