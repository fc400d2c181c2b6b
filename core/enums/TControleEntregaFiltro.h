#pragma once
#include "TEnumTraits.h"

// Its ordinals are stored data: values are only ever appended, never reordered.
ZELNAR_ENUM(TControleEntregaFiltro,
    TCtrlEntFlt_Todos, TCtrlEntFlt_SomenteCliente, TCtrlEntFlt_SomenteComEndereco);
