#pragma once
#include "TEnumTraits.h"

// Its ordinals are stored data: values are only ever appended, never reordered.
ZELNAR_ENUM(TCategoriaCampos,
    TCtgrCmps_Produto, TCtgrCmps_PedVenda, TCtgrCmps_PedCompra, TCtgrCmps_CadCliente,
    TCtgrCmps_CadFornecedor, TCtgrCmps_CadTransportadora, TCtgrCmps_CadFuncionario);
