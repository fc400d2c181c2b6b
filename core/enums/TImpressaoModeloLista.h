#pragma once
#include "TEnumTraits.h"

// Its ordinals are stored data: values are only ever appended, never reordered.
ZELNAR_ENUM(TImpressaoModeloLista, TImpTpLst_Fixo, TImpTpLst_Dinamico, TImpTpLst_LayoutMini);
