#pragma once
#include "TEnumTraits.h"

// Its ordinals are stored data: values are only ever appended, never reordered.
// Grid column configuration: shared file, not allowed, one file per user.
ZELNAR_ENUM(TConfiguraGrid, TSimConfiguraGrid, TNaoConfiguraGrid, TPorUsuarioConfiguraGrid);
