#pragma once
#include "TEnumTraits.h"

// Its ordinals are stored data: values are only ever appended, never reordered.
ZELNAR_ENUM(TGeracaoSenha, GrcSnh_Nao, GrcSnh_Sequencial, GrcSnh_Aleatorio);
