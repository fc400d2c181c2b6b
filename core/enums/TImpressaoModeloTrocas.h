#pragma once
#include "TEnumTraits.h"

// Its ordinals are stored data: values are only ever appended, never reordered.
ZELNAR_ENUM(TImpressaoModeloTrocas, TImpTpTrc_Fixo, TImpTpTrc_Dinamico, TImpTpTrc_LayoutMini);
