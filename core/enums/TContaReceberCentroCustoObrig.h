#pragma once
#include "TEnumTraits.h"

// Its ordinals are stored data: values are only ever appended, never reordered.
ZELNAR_ENUM(TContaReceberCentroCustoObrig, CtReceberCCOb_Nao, CtReceberCCOb_Sim);
