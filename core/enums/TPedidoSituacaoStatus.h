#pragma once
#include "TEnumTraits.h"

// Its ordinals are stored data: values are only ever appended, never reordered.
ZELNAR_ENUM(TPedidoSituacaoStatus,
    PedSituacaoSt_Digitacao, PedSituacaoSt_Aberto, PedSituacaoSt_Baixado, PedSituacaoSt_Cancelado,
    PedSituacaoSt_Faturado, PedSituacaoSt_Todos, PedSituacaoSt_ProcessoVenda);
