#pragma once
#include "TEnumTraits.h"

// Its ordinals are stored data: values are only ever appended, never reordered.
ZELNAR_ENUM(TObservacaoTipo,
    ObsTp_NotaFiscal, ObsTp_PedidoVenda, ObsTp_PedidoCompra, ObsTp_ContasPagar, ObsTp_ContasReceber,
    ObsTp_PedidoOrdemServico, ObsTp_SPED, ObsTp_MovimentoCaixa, ObsTp_PedidoVendaClassItem,
    ObsTp_PedidoVendaCancelado, ObsTp_PedidoVendaItemExcluido, ObsTp_PedidoCompraClassItem,
    ObsTp_Geral);
