#pragma once
#include "TEnumTraits.h"

// Its ordinals are stored data: values are only ever appended, never reordered.
ZELNAR_ENUM(TSysTheme,
    TSysTheme_Padrao, TSysTheme_Avancado, TSysTheme_AlphaControls, TSysTheme_Dashboard2);
