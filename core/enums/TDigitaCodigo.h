#pragma once
#include "TEnumTraits.h"

// Its ordinals are stored data: values are only ever appended, never reordered.
ZELNAR_ENUM(TDigitaCodigo,
    TCodigoBarra, TReferencia, TId, TCodigoBarra_Referencia, TReferencia_CodigoBarra);
