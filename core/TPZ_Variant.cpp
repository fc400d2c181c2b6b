/*
 * Tests the two empty variant states before reading text, so numbers never reach AsString.
 */
#include "TPZ_Variant.h"

bool TPZ_Variant::IsEmptyOrNull(const Variant &pValue)
{
    if (VarIsClear(pValue) || VarIsNull(pValue))
        return true;
    return VarIsStr(pValue) && pValue.AsString().isEmpty();
}

bool TPZ_Variant::IsNotEmptyOrNotNull(const Variant &pValue)
{
    return !IsEmptyOrNull(pValue);
}
