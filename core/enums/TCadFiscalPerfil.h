#pragma once
#include "TEnumTraits.h"

// Its ordinals are stored data: values are only ever appended, never reordered.
ZELNAR_ENUM(TCadFiscalPerfil, CadFsPerfil_A, CadFsPerfil_B, CadFsPerfil_C);
