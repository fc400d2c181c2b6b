#pragma once
#include "Variant.h"

// Emptiness tests on variants, as the screens and settings use them.
class TPZ_Variant {
public:
    TPZ_Variant() = delete;

    // Unassigned, Null or the empty string; 0 and blanks are values.
    static bool IsEmptyOrNull(const Variant &pValue);
    static bool IsNotEmptyOrNotNull(const Variant &pValue);
};
