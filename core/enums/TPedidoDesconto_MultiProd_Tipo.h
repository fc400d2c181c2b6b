#pragma once
#include "TEnumTraits.h"

// Its ordinals are stored data: values are only ever appended, never reordered.
ZELNAR_ENUM(TPedidoDesconto_MultiProd_Tipo, TPdDscMlt_Padrao, TPdDscMlt_Brinde);
