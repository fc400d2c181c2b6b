#pragma once
#include "TEnumTraits.h"

// Its ordinals are stored data: values are only ever appended, never reordered.
ZELNAR_ENUM(TLogPedidoTipo,
    LogPed_DeletouPedido, LogPed_DeletouPedidoItem, LogPed_CancelouPedido,
    LogPed_CancelouBaixaPedido);
