#pragma once
#include "TEnumTraits.h"

// Its ordinals are stored data: values are only ever appended, never reordered.
ZELNAR_ENUM(TTravaQtdeMaxVenda, TTrvQtdMxVnd_Nao, TTrvQtdMxVnd_Sim);
