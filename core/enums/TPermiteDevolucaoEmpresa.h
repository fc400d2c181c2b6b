#pragma once
#include "TEnumTraits.h"

// Its ordinals are stored data: values are only ever appended, never reordered.
ZELNAR_ENUM(TPermiteDevolucaoEmpresa, TPDE_Sim, TPDE_Nao);
