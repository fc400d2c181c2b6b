#pragma once
#include "TEnumTraits.h"

// Its ordinals are stored data: values are only ever appended, never reordered.
ZELNAR_ENUM(TFormShow, FSw_Normal, FSw_Modal, FSw_MdiChild);
