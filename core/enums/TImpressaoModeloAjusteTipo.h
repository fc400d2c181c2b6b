#pragma once
#include "TEnumTraits.h"

// Its ordinals are stored data: values are only ever appended, never reordered.
ZELNAR_ENUM(TImpressaoModeloAjusteTipo,
    TImpTpAjst_Dinamico, TImpTpAjst_Layout, TImpTpAjst_LayoutMini);
