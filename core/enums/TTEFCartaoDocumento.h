#pragma once
#include "TEnumTraits.h"

// Its ordinals are stored data: values are only ever appended, never reordered.
ZELNAR_ENUM(TTEFCartaoDocumento, TTeFCTDoc_NSU, TTeFCTDoc_NroDoc, TTeFCTDoc_Pedido);
