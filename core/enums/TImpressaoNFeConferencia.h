#pragma once
#include "TEnumTraits.h"

// Its ordinals are stored data: values are only ever appended, never reordered.
ZELNAR_ENUM(TImpressaoNFeConferencia,
    TImprNC_Nao, TImprNC_ImprimePre, TImprNC_ImprimeDefault, TImprNC_ImprimeDanfeSimplPre,
    TImprNC_ImprimeDanfeSimplDefault);
