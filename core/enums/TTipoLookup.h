#pragma once
#include "TEnumTraits.h"

// Its ordinals are stored data: values are only ever appended, never reordered.
ZELNAR_ENUM(TTipoLookup,
    TpLk_Generico, TpLk_NotaFiscal, TpLk_Empresa, TpLk_Cliente, TpLk_Fornecedor,
    TpLk_Transportadora, TpLk_Contabilidade, TpLk_Vendedor, TpLk_LayoutNotaFiscal,
    TpLk_LayoutPedido, TpLk_LayoutMiniImpressora, TpLk_LayoutAutenticacao, TpLk_LayoutDuplicata,
    TpLk_LayoutPacoteEntregaRecibo, TpLk_LayoutPedidoEntrega, TpLk_LayoutPedidoConferencia,
    TpLk_LayoutEtiqueta, TpLk_LayoutEtiquetaNFE, TpLk_LayoutMovimentacaoCaixa,
    TpLk_LayoutSangriaSuprimento, TpLk_LayoutProcessoVendaSeparacao,
    TpLk_LayoutProcessoVendaConfDevolucao, TpLk_LayoutOrdemServico, TpLk_LayoutZelnarMobile,
    TpLk_LayoutListaEscolar, TpLk_LayoutListaCasamento, TpLk_LayoutMiniImpressoraOS,
    TpLk_LayoutFrete, TpLk_LayoutDevolucaoCompra, TpLk_LayoutMovimentacaoCaixaMobile,
    TpLk_LayoutKiosk, TpLk_CentroCusto, TpLk_Funcionario, TpLk_Servico, TpLk_NotaServico,
    TpLk_Representante, TpLk_ServicoLista, TpLk_Sistema, TpLK_PedidoCadastro, TpLk_LayoutComandas,
    TpLk_Colaborador, TpLk_MateraConta, TpLk_ContaReceber, TpLk_ContaPagar, TpLk_MateraTaxa);
