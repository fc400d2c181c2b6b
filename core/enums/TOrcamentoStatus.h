#pragma once
#include "TEnumTraits.h"

// Its ordinals are stored data: values are only ever appended, never reordered.
ZELNAR_ENUM(TOrcamentoStatus,
    TOrcSt_Digitacao, TOrcSt_Aprovado, TOrcSt_Aprovado_Parcial, TOrcSt_Reprovado, TOrcSt_Abandonado);
