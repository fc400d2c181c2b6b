#pragma once
#include "TEnumTraits.h"

// Its ordinals are stored data: values are only ever appended, never reordered.
// Number comparisons of the filter builders.
ZELNAR_ENUM(TNumericoFiltro, Maior, MaiorOuIgual, Igual, MenorOuIgual, Menor, Diferente);
