#pragma once
#include "TEnumTraits.h"

// Its ordinals are stored data: values are only ever appended, never reordered.
ZELNAR_ENUM(TSysPermicao, SysPerc_Sim, SysPerc_Nao, SysPerc_Login, SysPerc_NaoSeAplica);
