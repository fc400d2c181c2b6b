#pragma once
#include "TEnumTraits.h"

// Its ordinals are stored data: values are only ever appended, never reordered.
ZELNAR_ENUM(TCadRegimeApuracaoICMS,
    CadRegICMS_Nenhum, CadRegICMS_RPA, CadRegICMS_SIMPLES_NACIONAL, CadRegICMS_LucroReal,
    CadRegICMS_Mei);
