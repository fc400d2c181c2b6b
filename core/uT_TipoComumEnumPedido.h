/*
 * Gives order, quotation and sales-process code its fixed choices: order states, sales blocks,
 * discount rules, delivery control and the stages an order passes through. As there is no logic
 * here, the meaning of a stored number rests wholly on its position in its own list, counted from
 * 0. Neighbouring switches differ in whether yes or no comes first, and several lists are not
 * ranked, so compare by name rather than by size or truth value.
 */
#pragma once
#include "TEnumTraits.h"

// Enumerations of orders, quotations and the sales process (the point of sale,
// receivables and payables and service orders have headers of their own).
// Ordinals are stored data: values are only ever appended, never reordered.

ZELNAR_ENUM(TPedidoSituacaoAtivoInativo, PedStAtIn_Ativo, PedStAtIn_Inativo);
ZELNAR_ENUM(TPedidoSituacaoStatus,
    PedSituacaoSt_Digitacao, PedSituacaoSt_Aberto, PedSituacaoSt_Baixado, PedSituacaoSt_Cancelado,
    PedSituacaoSt_Faturado, PedSituacaoSt_Todos, PedSituacaoSt_ProcessoVenda);
// Finalizado is 0 and Aberto 1, so ascending order puts finished orders first.
ZELNAR_ENUM(TStatusTpPedido, TtpPed_Finalizado, TtpPed_Aberto);
ZELNAR_ENUM(TObservacaoTipo,
    ObsTp_NotaFiscal, ObsTp_PedidoVenda, ObsTp_PedidoCompra, ObsTp_ContasPagar, ObsTp_ContasReceber,
    ObsTp_PedidoOrdemServico, ObsTp_SPED, ObsTp_MovimentoCaixa, ObsTp_PedidoVendaClassItem,
    ObsTp_PedidoVendaCancelado, ObsTp_PedidoVendaItemExcluido, ObsTp_PedidoCompraClassItem,
    ObsTp_Geral);
// The order is not one of strictness: Avisa is 1, Sim 2 and ComSenha 3. A nonzero test would put
// the mere warning together with the blocking values.
ZELNAR_ENUM(TTravaVendaEstoque,
    TravaVendaEst_Nao, TravaVendaEst_Avisa, TravaVendaEst_Sim, TravaVendaEst_ComSenha);
ZELNAR_ENUM(TTravaValorMinVenda,
    TTrvVlrMnVnd_Nao, TTrvVlrMnVnd_ValorTotal, TTrvVlrMnVnd_ValorUnitario);
ZELNAR_ENUM(TTravaQtdeMinVenda, TTrvQtdMnVnd_Nao, TTrvQtdMnVnd_Sim);
ZELNAR_ENUM(TTravaQtdeMaxVenda, TTrvQtdMxVnd_Nao, TTrvQtdMxVnd_Sim);
// The MultiProduto rules fill 12 to 19, while the e-commerce ones are scattered at 3, 11 and 19.
// There is no value for "no discount": 0 is already TPdDs_LeveXpagueY.
ZELNAR_ENUM(TPedidoDesconto,
    TPdDs_LeveXpagueY, TPdDs_AcimaXdescontoY, TPdDs_AcimaXtrocaTabela,
    TPdDs_PercentualDescontoEcommerce, TPdDs_PercentualDesconto,
    TPdDs_VariedadeProdutosXTrocaTabela, TPdDs_XQtdProdutosTrocaTabela, TPdDs_ValorDesconto,
    TPdDs_XValorTrocaTabela, TPdDs_PercentualDescontoPorTabela, TPdDs_LeveXpagueYPorGrade,
    TPdDs_CompreXGanheYEcommerce, TPdDs_MultiProduto_LeveXPagueY, TPdDs_MultiProduto_PrecoFixo,
    TPdDs_MultiProduto_PresenteAdicional, TPdDs_MultiProduto_DescontoAdicional,
    TPdDs_MultiProduto_DescontoVariavel, TPdDs_MultiProduto_DescontoFixo,
    TPdDs_MultiProduto_DescontoXAcimaDeYProdutos,
    TPdDs_MultiProduto_DescontoXAcimaDeYProdutosECommerce);
ZELNAR_ENUM(TPedidoDesconto_MultiProd_Tipo, TPdDscMlt_Padrao, TPdDscMlt_Brinde);
ZELNAR_ENUM(TPedDescontoTipo, TPdDscTp_Normal, TPdDscTp_Flex);
// Three distinct values name both kinds of seller: InternoExterno 2, ExternoInterno 3 and Ambos 4.
// Code that asks whether the internal seller takes part has to consider 0, 2, 3 and 4.
ZELNAR_ENUM(TDescFlexTipo,
    TDscFlxTp_VendInterno, TDscFlxTp_VendExterno, TDscFlxTp_VendInternoExterno,
    TDscFlxTp_VendExternoInterno, TDscFlxTp_Ambos);
ZELNAR_ENUM(TLimiteDescontoFlex,
    TLmtDscFlx_Nenhum, TLmtDscFlx_Vendedor, TLmtDscFlx_Produto, TLmtDscFlx_Menor);
ZELNAR_ENUM(TVendaDescontoTipo,
    TVendaDescTp_Nenhum, TVendaDescTp_ClienteSempre, TVendaDescTp_ClienteQuandoZero,
    TVendaDescTP_DescontoAutomatico);
ZELNAR_ENUM(TNumeroDocumento,
    TNmDoc_PrefNroPed_NroNt, TNmDoc_PrefSeuNro_NroNt, TNmDoc_PrefNroNt_NroPed,
    TNmDoc_PrefNroNt_SeuNro);
ZELNAR_ENUM(TControleEntregaTipo, TCtrlEnt_Nenhum, TCtrlEnt_Completo, TCtrlEnt_Simples);
ZELNAR_ENUM(TControleEntregaFiltro,
    TCtrlEntFlt_Todos, TCtrlEntFlt_SomenteCliente, TCtrlEntFlt_SomenteComEndereco);
ZELNAR_ENUM(TEntregaTipo, TEntCompleta, TEntParcial);
ZELNAR_ENUM(TPedidoEntregaTipoData, TpdEntTpDt_Abertura, TpdEntTpDt_Envio);
// Rises with urgency from 0 to 3, so it sorts by size; a level appended later would rank above
// TPrdEnt_Urgente.
ZELNAR_ENUM(TPrioridadeEntrega, TPrdEnt_Baixa, TPrdEnt_Media, TPrdEnt_Alta, TPrdEnt_Urgente);
ZELNAR_ENUM(TModeloEncomenda, TMdEnc_Simplificado, TMdEnc_Analitico);
ZELNAR_ENUM(TPedidoJuntarTipo, TPedJnt_CancelarPedido, TPedJnt_ExcluirPedido);
ZELNAR_ENUM(TPedidoCompraJuntarTipo, TPedCompJnt_CancelarPedido, TPedCOmpJnt_ExcluirPedido);
ZELNAR_ENUM(TPedidoCompraAlteraFornecedor,
    TPedCompAltFrn_AtualizaFornecedor, TPedCOmpAltFrn_MantemFornecedor);
ZELNAR_ENUM(TOrcamentoStatus,
    TOrcSt_Digitacao, TOrcSt_Aprovado, TOrcSt_Aprovado_Parcial, TOrcSt_Reprovado, TOrcSt_Abandonado);
ZELNAR_ENUM(TJustificativaTipo, TJstTp_CancelamentoPedido, TJstTp_ExclusaoItem);
ZELNAR_ENUM(TCopiaPedidoVenda, TCpPddVnd_AtualizaValor, TCpPddVnd_CopiaIdentico);
ZELNAR_ENUM(TModeloConferenciaPedido, TModConfPedido_Resumido, TModConfPedido_Analitico);
ZELNAR_ENUM(TTipoLista, TMdCns_ListaEscolar, TMdCns_ListaVendas, TMdCns_ListaCasamento);
ZELNAR_ENUM(TOrdemLista, TOrdmLst_Alfabetica, TOrdmLst_PorSequencia);
ZELNAR_ENUM(TControleProcessoVenda, TCtrlPrVn_Nao, TCtrlPrVn_Sim);
// A larger value does not mean further along: PedidoCancelado is 7, and
// LiberacaoConferenciaEntrega comes after it as 8.
ZELNAR_ENUM(TTipoControleProcessoVenda,
    TTpCtrlPrVn_ProcessoInicial, TTpCtrlPrVn_LiberacaoFinanceira, TTpCtrlPrVn_LiberacaoSeparacao,
    TTpCtrlPrVn_LiberacaoConferencia, TTpCtrlPrVn_LiberacaoBaixa, TTpCtrlPrVn_LiberacaoFaturamento,
    TTpCtrlPrVn_LiberacaoControleEntrega, TTpCtrlPrVn_PedidoCancelado,
    TTpCtrlPrVn_LiberacaoConferenciaEntrega);
ZELNAR_ENUM(TStatusControleProcessoVenda,
    TSitCtrlPrVn_Iniciado, TSitCtrlPrVn_Finalizado, TSitCtrlPrVn_EmErro);
// Yes is 0 and no is 1, the reverse of TControleProcessoVenda, so neither can be cast to the
// other.
ZELNAR_ENUM(TUtilizaProcVenda, TUtlProcVenda_Sim, TUtlProcVenda_Nao, TUtlProcVenda_Obrigatorio);
ZELNAR_ENUM(TTipoSeparacaoProcVenda, TTpSpProcVenda_Simples, TTpSpProcVenda_Completa);
ZELNAR_ENUM(TUtilizaAprovacaoCliente, TUtlAprCl_Nao, TUtlAprCl_Sim);
// Yes comes first here but second in TUtilizaAprovacaoCliente just above.
ZELNAR_ENUM(TAprovacaoClienteAutomaticaPDV, TAprvClntAtmtcPdv_Sim, TAprvClntAtmtcPdv_Nao);
ZELNAR_ENUM(TLogPedidoTipo,
    LogPed_DeletouPedido, LogPed_DeletouPedidoItem, LogPed_CancelouPedido,
    LogPed_CancelouBaixaPedido);
ZELNAR_ENUM(TPermiteDevolucaoEmpresa, TPDE_Sim, TPDE_Nao);
// Both yes values, 1 and 2, differ from 0, so comparing with the Nao value covers either.
ZELNAR_ENUM(TUtlzIPIEmbutidoValUnitario,
    tpUtlzIPIEmbutidoValUnitarioNao, tpUtlzIPIEmbutidoValUnitarioSimManual,
    tpUtlzIPIEmbutidoValUnitarioSimTabelaPreco);
