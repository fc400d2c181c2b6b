#pragma once
#include "TEnumTraits.h"

// Its ordinals are stored data: values are only ever appended, never reordered.
ZELNAR_ENUM(TUtilizaProcVenda, TUtlProcVenda_Sim, TUtlProcVenda_Nao, TUtlProcVenda_Obrigatorio);
