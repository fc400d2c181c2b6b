#pragma once
#include "TEnumTraits.h"

// Its ordinals are stored data: values are only ever appended, never reordered.
ZELNAR_ENUM(TNfeAnexaBoletoEmail, TNfeAnxBlEm_Nao, TNfeAnxBlEm_Sim);
