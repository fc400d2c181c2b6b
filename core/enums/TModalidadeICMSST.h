#pragma once
#include "TEnumTraits.h"

// Its ordinals are stored data: values are only ever appended, never reordered.
// How the ICMS-ST base is determined.
ZELNAR_ENUM(TModalidadeICMSST,
    TModICMS_IVA, TModICMS_Pauta, TModICMS_PrecoTabelado, TModICMS_ListaNegativa, TModICMS_ListaPositiva,
    TModICMS_ListaNeutra);
