#pragma once
#include "TEnumTraits.h"

// Enumerations of print models, dynamic reports and their look-ups.
// Ordinals are stored data: values are only ever appended, never reordered.

ZELNAR_ENUM(TImpressaoModeloTipo, TImpTp_Fixo, TImpTp_Dinamico, TImpTp_Layout);
ZELNAR_ENUM(TImpressaoModeloLista, TImpTpLst_Fixo, TImpTpLst_Dinamico, TImpTpLst_LayoutMini);
ZELNAR_ENUM(TImpressaoModeloVenda,
    TImpTpVnd_Fixo, TImpTpVnd_Dinamico, TImpTpVnd_Layout, TImpTpVnd_MiniImpressora);
ZELNAR_ENUM(TImpressaoModeloCarne, TImpTpCrn_Fixo, TImpTpCrn_Dinamico);
ZELNAR_ENUM(TImpressaoModeloFrete, TImpTpFrt_Fixo_10_10, TImpTpFrt_Fixo_10_15, TImpTpFrt_Dinamico);
ZELNAR_ENUM(TImpressaoModeloCatalogo, TImpTpCtlg_Fixo, TImpTpCtlg_Dinamico);
ZELNAR_ENUM(tOrdemServicoImpressao,
    tOrSvImprss_Layout, tOrSvImprss_Dinamico, tOrSvImprss_MiniImpressora);
ZELNAR_ENUM(tOrdemServicoAdicImpressao, tOrSvAdImprss_Dinamico, tOrSvAdImprss_MiniImpressora);
ZELNAR_ENUM(TImpressaoModeloEncomendaTipo, TImpTpEn_Dinamico, TImpTpEn_Layout);
ZELNAR_ENUM(TImpressaoModeloRemessaTipo,
    TImpTpRm_Dinamico, TImpTpRm_Layout, TImpTpRm_LayoutMini, TImpTpRm_UsaPedidoVenda, TImpTpRm_Fixo);
ZELNAR_ENUM(TImpressaoModeloAjusteTipo,
    TImpTpAjst_Dinamico, TImpTpAjst_Layout, TImpTpAjst_LayoutMini);
ZELNAR_ENUM(TImpressaoModeloTrocas, TImpTpTrc_Fixo, TImpTpTrc_Dinamico, TImpTpTrc_LayoutMini);
ZELNAR_ENUM(TImpressaoProcessoVendaSeparacaoTipo, TImpPrVndSep_Dinamico, TImpPrVndSep_Layout);
ZELNAR_ENUM(TImpressaoProcessoVendaConfDevolTipo,
    TImpPrVndConfDev_Dinamico, TImpPrVndConfDev_Layout);
ZELNAR_ENUM(TImpressaoModeloDocumentoAuxiliarTipo,
    TImpTpDa_Dinamico, TImpTpDa_Layout, TImpTpDa_LayoutMini);
ZELNAR_ENUM(TImpressaoModeloCobrancaEletronicaTipo, TImpCbEl_Dinamico, TImpCbEl_HTML);
ZELNAR_ENUM(TImpressaoModeloCobrancaEletronicaAgrupamento,
    TImpCbElAgr_Parcela, TImpCbElAgr_Cliente);
ZELNAR_ENUM(TImpressaoOrcamentoModeloTipo,
    TImpOrcmntTp_Fixo, TImpOrcmntTp_Dinamico, TImpOrcmntTp_UsaPedidoVenda);
ZELNAR_ENUM(TImpressaoNFeConferencia,
    TImprNC_Nao, TImprNC_ImprimePre, TImprNC_ImprimeDefault, TImprNC_ImprimeDanfeSimplPre,
    TImprNC_ImprimeDanfeSimplDefault);
ZELNAR_ENUM(TImpressaoEtqConferencia, TImprEC_ImprimePre, TImprEC_ImprimeDefault);
ZELNAR_ENUM(TRelatorioDinamicoModelo,
    TRDinTp_Todos, TRDinTp_Pedido_MinutaDespacho, TRDinTp_Pedido_PedVenda, TRDinTp_Pedido_Duplicata,
    TRDinTp_Pedido_Entrega, TRDinTp_Pedido_Conferencia, TRDinTp_Pedido_Orcamento,
    TRDinTp_Pedido_PedCompra, TRDinTp_Pedido_Representacao, TRDinTp_Pedido_ValeTroca,
    TRDinTp_Pedido_OrdemProducao, TRDinTp_Etiqueta_Gondula, TRDinTp_Etiqueta_Volume_NFE,
    TRDinTp_Etiqueta_Volume_Pedido, TRDinTp_Etiqueta_codBarra, TRDinTp_Etiqueta_NFE,
    TRDinTp_Etiqueta_Mala, TRDinTp_RelatorioDinamico, TRDinTp_Pedido_Encomenda,
    TRDinTp_DocumentoAuxiliar, TRDinTp_Pedido_Ajuste, TRDinTp_Cobranca_Eletronica, TrDinTp_Catalogo,
    TrDinTp_Ordem_Servico, TrDinTp_Proc_Separacao, TrDinTp_Proc_ConfDevolucao,
    TRDinTp_Pedido_Remessa, TRDinTp_Pedido_Carne, TRDinTp_Recibo, TRDinTp_RomaneioCargas,
    TRDinTp_ListaEscolar, TRDinTp_Cozinha, TRDinTp_CozinhaCancelamento, TRDinTp_ListaCasamento,
    TRDinTp_ConsignacaoMovimento, TRDinTp_Frete, TRDinTp_Pedido_CompraDevolucao, TRDinTp_Comodato,
    TRDinTp_FreteSC, TRDinTp_EtqDanfeSimplificada, TRDinTp_FaturaMensalidade, TRDinTp_Boleto,
    TRDinTp_Pedido_VendaDevolucao);
ZELNAR_ENUM(TRelDinamicoTipoDado,
    RelDinTpDt_Integer, RelDinTpDt_String, RelDinTpDt_DataPeriodo, RelDinTpDt_Enumerado,
    RelDinTpDt_Lookup, RelDinTpDt_Data, RelDinTpDt_LookupLista, RelDinTpDt_SimNao,
    RelDinTpDt_DataPeriodoComposto, RelDinTpDt_DataMesAno, RelDinTpDt_EnumeradoSemTodos);
ZELNAR_ENUM(TRelDinamicoTipoLkp,
    RelDinTpLkp_Apuracao, RelDinTpLkp_Bancos, RelDinTpLkp_BaseLegal, RelDinTpLkp_BaseLegalDescricao,
    RelDinTpLkp_CFOP, RelDinTpLkp_CFOP_Codigo, RelDinTpLkp_Cartao, RelDinTpLkp_CentroCusto,
    RelDinTpLkp_Cidade, RelDinTpLkp_ClasseTerapeuta, RelDinTpLkp_ClassificacaoFiscal,
    RelDinTpLkp_Cliente, RelDinTpLkp_ClienteFornecedor, RelDinTpLkp_CodigoCredenciadora,
    RelDinTpLkp_ContaReceber, RelDinTpLkp_ContaPagar, RelDinTpLkp_ContaCorrente,
    RelDinTpLkp_Credenciadora, RelDinTpLkp_Departamento, RelDinTpLkp_ECF,
    RelDinTpLkp_ECFEquipamento, RelDinTpLkp_ECFTributacao, RelDinTpLkp_Empresa,
    RelDinTpLkp_EmpresaGrupo, RelDinTpLkp_EnquadramentoIPI, RelDinTpLkp_Estado, RelDinTpLkp_FCP,
    RelDinTpLkp_FaturaPrazo, RelDinTpLkp_Fornecedor, RelDinTpLkp_Funcao, RelDinTpLkp_Funcionario,
    RelDinTpLkp_HorarioREP, RelDinTpLkp_ICMS, RelDinTpLkp_Laboratorio,
    RelDinTpLkp_ListaServicoMunicipal, RelDinTpLkp_ListaServicoNacional, RelDinTpLkp_Moeda,
    RelDinTpLkp_NotaFiscal, RelDinTpLkp_OperacaoBaseLegal, RelDinTpLkp_OperacaoFinanceira,
    RelDinTpLkp_Operacao_ST, RelDinTpLkp_PedidoSituacao, RelDinTpLkp_PrincipioAtivo,
    RelDinTpLkp_Produto, RelDinTpLkp_ProdutoColecao, RelDinTpLkp_ProdutoCor,
    RelDinTpLkp_ProdutoEspecificacao, RelDinTpLkp_ProdutoFiscalGrupo, RelDinTpLkp_ProdutoGrade,
    RelDinTpLkp_ProdutoGrupo, RelDinTpLkp_ProdutoIngrediente, RelDinTpLkp_ProdutoKit,
    RelDinTpLkp_ProdutoLaboratorio, RelDinTpLkp_ProdutoListaImpressao, RelDinTpLkp_ProdutoMarca,
    RelDinTpLkp_ProdutoRefeicao, RelDinTpLkp_ProdutoSubgrupo, RelDinTpLkp_ProdutoTamanho,
    RelDinTpLkp_ProdutoUnidade, RelDinTpLkp_ProdutoUnidadeSigla, RelDinTpLkp_RamoAtividade,
    RelDinTpLkp_Regiao, RelDinTpLkp_Servico, RelDinTpLkp_SituacaoTributaria,
    RelDinTpLkp_TabelaPreco, RelDinTpLkp_Terminal, RelDinTpLkp_TerminalNumero,
    RelDinTpLkp_TipoPagamento, RelDinTpLkp_TipoPedido, RelDinTpLkp_Transportadora,
    RelDinTpLkp_TransportadoraPlaca, RelDinTpLkp_Usuario, RelDinTpLkp_VendedorExterno,
    RelDinTpLkp_VendedorInterno, RelDinTpLkp_Vendedor, RelDinTpLkp_Promocao,
    RelDinTpLkp_ModuloEcommerce, RelDinTpLkp_Versao, RelDinTpLkp_OSSituacao, RelDinTpLkp_Sistema,
    RelDinTpLkp_ProdutoDepartamento, RelDinTpLkp_GrupoVenda, RelDinTpLkp_PerfilUsuario,
    RelDinTpLkp_PedidoCompra, RelDinTpLkp_CEST, RelDinTpLkp_SATEquipamento, RelDinTpLkp_TipoEntrega,
    RelDinTpLkp_Escola, RelDinTpLkp_SerieEscolar, RelDinTpLkp_EnderecoEntrega,
    RelDinTpLkp_ProdutoGradeDinamica, RelDinTpLkp_LayoutEtiqueta, RelDinTpLkp_LayoutEtiquetaNFE,
    RelDinTpLkp_Balanca, RelDinTpLkp_ProdutoLista, RelDinTpLkp_ProdutoListaEscolar,
    RelDinTpLkp_PedidoCompraNroPed, RelDinTpLkp_BoletoConfiguracoes, RelDinTpLkp_PedidoPromocao,
    RelDinTpLkp_ProdutoGradeProduto, RelDinTpLkp_EmpresaTransportadora, RelDinTpLkp_Cheque,
    RelDinTpLkp_EstoqueGrupo, RelDinTpLkp_Cadastros, RelDinTpLkp_CentroCustoItem,
    RelDinTpLkp_ServicoProduto, RelDinTpLkp_ClassificacaoFiscalID, RelDinTpLkp_Representante,
    RelDinTpLkp_Motivo, RelDinTpLkp_Email, RelDinTpLkp_SubRegiao, RelDinTpLkp_SubRegiaoNivel3,
    RelDinTpLkp_Contabilidade, RelDinTpLkp_MacroRegiao, RelDinTpLkp_EmpresaClienteFornecedor,
    RelDinTpLkp_REPMobile, RelDinTpLkp_REP, RelDinTpLkp_REPJustificativaCategoria,
    RelDinTpLkp_Projeto, RelDinTpLkp_Equipe, RelDinTpLkp_Relatorio, RelDinTpLkp_Evento,
    RelDinTpLkp_MateraConta, RelDinTpLkp_PedidoVenda, RelDinTpLkp_MateraTaxas);
