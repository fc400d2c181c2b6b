#pragma once
#include "TEnumTraits.h"

// Its ordinals are stored data: values are only ever appended, never reordered.
ZELNAR_ENUM(TImpressaoModeloDocumentoAuxiliarTipo,
    TImpTpDa_Dinamico, TImpTpDa_Layout, TImpTpDa_LayoutMini);
