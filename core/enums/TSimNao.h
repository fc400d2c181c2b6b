#pragma once
#include "TEnumTraits.h"

// Its ordinals are stored data: values are only ever appended, never reordered.
// Yes/no switches do not share one order: each keeps its own, as stored.
ZELNAR_ENUM(TSimNao, tSim, tNao);
