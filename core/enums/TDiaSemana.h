#pragma once
#include "TEnumTraits.h"

// Its ordinals are stored data: values are only ever appended, never reordered.
// Sunday first; the Saturday value keeps its accented spelling.
ZELNAR_ENUM(TDiaSemana,
    TDsm_Domingo, TDsm_Segunda, TDsm_Terca, TDsm_Quarta, TDsm_Quinta, TDsm_Sexta, TDsm_Sábado);
