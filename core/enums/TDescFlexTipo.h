#pragma once
#include "TEnumTraits.h"

// Its ordinals are stored data: values are only ever appended, never reordered.
ZELNAR_ENUM(TDescFlexTipo,
    TDscFlxTp_VendInterno, TDscFlxTp_VendExterno, TDscFlxTp_VendInternoExterno,
    TDscFlxTp_VendExternoInterno, TDscFlxTp_Ambos);
