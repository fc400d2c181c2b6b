#pragma once
#include "TEnumTraits.h"

// Its ordinals are stored data: values are only ever appended, never reordered.
ZELNAR_ENUM(TTipoControleProcessoVenda,
    TTpCtrlPrVn_ProcessoInicial, TTpCtrlPrVn_LiberacaoFinanceira, TTpCtrlPrVn_LiberacaoSeparacao,
    TTpCtrlPrVn_LiberacaoConferencia, TTpCtrlPrVn_LiberacaoBaixa, TTpCtrlPrVn_LiberacaoFaturamento,
    TTpCtrlPrVn_LiberacaoControleEntrega, TTpCtrlPrVn_PedidoCancelado,
    TTpCtrlPrVn_LiberacaoConferenciaEntrega);
