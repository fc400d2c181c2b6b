#pragma once
#include "TEnumTraits.h"

// Its ordinals are stored data: values are only ever appended, never reordered.
ZELNAR_ENUM(TImpressaoModeloFrete, TImpTpFrt_Fixo_10_10, TImpTpFrt_Fixo_10_15, TImpTpFrt_Dinamico);
