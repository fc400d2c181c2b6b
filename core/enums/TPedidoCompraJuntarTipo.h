#pragma once
#include "TEnumTraits.h"

// Its ordinals are stored data: values are only ever appended, never reordered.
ZELNAR_ENUM(TPedidoCompraJuntarTipo, TPedCompJnt_CancelarPedido, TPedCOmpJnt_ExcluirPedido);
