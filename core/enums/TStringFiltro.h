#pragma once
#include "TEnumTraits.h"

// Its ordinals are stored data: values are only ever appended, never reordered.
// Text comparisons of the filter builders.
ZELNAR_ENUM(TStringFiltro, Contem, IgualA, IniciaCom, TerminaCom);
