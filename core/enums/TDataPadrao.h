#pragma once
#include "TEnumTraits.h"

// Its ordinals are stored data: values are only ever appended, never reordered.
// The period search screens start with: sixty days, blank, thirty days, 180 days.
ZELNAR_ENUM(TDataPadrao, TSessenta, TEmBranco, TTrintaDias, TCentOitenta);
