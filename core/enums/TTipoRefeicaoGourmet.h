#pragma once
#include "TEnumTraits.h"

// Its ordinals are stored data: values are only ever appended, never reordered.
ZELNAR_ENUM(TTipoRefeicaoGourmet,
    TTpRfGrm_Refeicao, TTpRfGrm_Montagem, TTpRfGrm_Grade, TTpRfGrm_Pizza);
