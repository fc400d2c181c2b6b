#pragma once
#include "TEnumTraits.h"

// Its ordinals are stored data: values are only ever appended, never reordered.
ZELNAR_ENUM(TImpressaoModeloVenda,
    TImpTpVnd_Fixo, TImpTpVnd_Dinamico, TImpTpVnd_Layout, TImpTpVnd_MiniImpressora);
