/*
 * Maintains one company's row of document printing, fiscal and integration parameters, and
 * translates its stored codes, flags and secrets into screen words and back. The tables at the top
 * drive the work: one yields both the loading SQL and the registered lookups, the others the
 * defaults of a new row and the checks before a post. CreateBefore prepares the SQL and lookups,
 * then CreateAfter hooks the events onto the fields. From there edits run through FieldSetText and
 * FieldOnChange, a post through DataSetBeforePost, and the write through SendToDB. FValida is the
 * shared switch that lets SetFaturaPrazoTipoPgtoDefault post a row without the full set of checks.
 */
#include "config/parameters/uTCfg_ParametroImpresso.h"
#include "Auxiliares.h"
#include "AuxiliaresCampo.h"
#include "TCampoBlob.h"

#include <QFile>

#include "TAbsDataBase.h"
#include "TAbsDtSet.h"
#include "TAbsQuery.h"
#include "TAbsTransaction.h"
#include "TFieldHelper.h"
#include "TPZ_Fiscal.h"
#include "TPZ_Imagem.h"
#include "TPZ_String.h"
#include "TPortaMensagem.h"
#include "config/TSysCfg.h"
#include "config/settings/TSysCfgEmpresa.h"
#include "config/TSysCfgGlobals.h"
#include "config/TSysCfgSegredo.h"
#include "config/parameters/uTCfg_ParametroImpressoTextos.h"
#include "uT_TipoComumChaveOculta.h"
#include "uT_TipoComumException.h"
#include "enums/TTipoLookup.h"

using namespace uTCfg_ParametroImpressoTextos;

namespace {

// One row describes one key column and the name shown for it. CreateBefore reads each row twice,
// for the join that loads the name and for the lookup that refreshes it, so a new key needs only a
// new row here.
struct TLookupImpresso {
    // Key column of PARAMETROS_IMPRESSO; it is joined to the ID of Tabela.
    const char *Chave;
    // Alias the name gets in the select. It must match the field name used elsewhere, as
    // LKP_NOME_EMPRESA does in DataSetBeforePost and LKP_WP_CONFIG_DESCRICAO in FieldOnChange.
    const char *Resultado;
    const char *Tabela;
    const char *Exibir;
    // Length of the result field, which is registered as a string.
    int Tamanho;
    TTipoLookup Tipo;
    // Condition handed to AddLookup only. The loading join does not apply it, so a stored key that
    // no longer meets the filter still shows its name when the row is loaded.
    const char *Filtro;
};

// The names the company's keys point at: one join each on load, one lookup each
// while editing (with its filter).
const TLookupImpresso kLookups[] = {
    {"FK_EMPRESA", "LKP_NOME_EMPRESA", "CADASTRO", "RAZAO_SOCIAL", 80, TpLk_Empresa, ""},
    {"FK_EMPRESA_FATURA", "LKP_EMPRESA_FATURA", "CADASTRO", "RAZAO_SOCIAL", 80, TpLk_Empresa, ""},
    {"FK_CLS_FORNECEDOR", "LKP_CLS_FORNECEDOR", "CADASTRO", "RAZAO_SOCIAL", 80, TpLk_Fornecedor, "CHK_FORNECEDOR = 'S' AND (STATUS = '1')"},
    {"FK_CLS_CLIENTE", "LKP_CLS_CLIENTE", "CADASTRO", "RAZAO_SOCIAL", 80, TpLk_Cliente, "(CHK_CLIENTE = 'S') AND (STATUS = '1')"},
    {"FK_NOTA_FISCAL_LAYOUT", "LKP_LayoutNtFiscal", "LAYOUT", "DESCRICAO", 40, TpLk_LayoutNotaFiscal, "TIPO = 0"},
    {"FK_VENDA_PEDIDO_LAYOUT", "LKP_LayoutPedVenda", "LAYOUT", "DESCRICAO", 40, TpLk_LayoutPedido, "TIPO = 1"},
    {"FK_VENDA_SEPARACAO_LAYOUT", "LKP_LayoutPedVendaSeparacao", "LAYOUT", "DESCRICAO", 40, TpLk_LayoutProcessoVendaSeparacao, "TIPO = 12"},
    {"FK_VALE_TROCA_LAYOUT", "LKP_LayoutValeTroca", "LAYOUT", "DESCRICAO", 40, TpLk_Generico, ""},
    {"FK_FECHAMENTO_CAIXA_LAYOUT", "LKP_LayoutFechaCaixa", "LAYOUT", "DESCRICAO", 40, TpLk_Generico, ""},
    {"FK_RECIBO_ENTREGA_PACOTE_PDV", "LKP_LayoutRecEnPct", "LAYOUT", "DESCRICAO", 40, TpLk_LayoutPacoteEntregaRecibo, ""},
    {"FK_MINI_IMPRESSORA_LAYOUT", "LKP_LayoutMiniImpressora", "LAYOUT", "DESCRICAO", 40, TpLk_LayoutMiniImpressora, ""},
    {"FK_AUTENTICACAO_LAYOUT", "LKP_LayoutAutenticacao", "LAYOUT", "DESCRICAO", 40, TpLk_LayoutAutenticacao, ""},
    {"FK_DUPLICATA_LAYOUT", "LKP_LayoutDuplicata", "LAYOUT", "DESCRICAO", 40, TpLk_LayoutDuplicata, ""},
    {"FK_ENTREGA_PEDIDO_LAYOUT", "LKP_LayoutEntrega", "LAYOUT", "DESCRICAO", 40, TpLk_LayoutPedidoEntrega, "TIPO = 6"},
    {"FK_PEDIDO_CONFERENCIA_LAYOUT", "LKP_LayoutPedidoConferencia", "LAYOUT", "DESCRICAO", 40, TpLk_LayoutPedidoConferencia, "TIPO = 7"},
    {"FK_SANGRIA_SUPRIMENTO_LAYOUT", "LKP_LayoutSangriaSuprimento", "LAYOUT", "DESCRICAO", 40, TpLk_LayoutSangriaSuprimento, "TIPO = 11"},
    {"FK_MOVIMENTACAO_CAIXA_LAYOUT", "LKP_LayoutMovimentacaoCaixa", "LAYOUT", "DESCRICAO", 40, TpLk_LayoutMovimentacaoCaixa, "TIPO = 10"},
    {"FK_ORDEM_SERVICO_LAYOUT", "LKP_LayoutOrdemServico", "LAYOUT", "DESCRICAO", 40, TpLk_LayoutOrdemServico, "TIPO = 14"},
    {"FK_ORDEM_SERVICO_LAYOUT_MINI", "LKP_LayoutOrdemServicoMini", "LAYOUT", "DESCRICAO", 40, TpLk_LayoutMiniImpressoraOS, "TIPO = 18"},
    {"FK_DELIVERY_LAYOUT", "LKP_LayoutDelivery", "LAYOUT", "DESCRICAO", 40, TpLk_LayoutMiniImpressora, "TIPO = 2"},
    {"FK_ENCOMENDA_PEDIDO_LAYOUT", "LKP_LayoutEncomenda", "LAYOUT", "DESCRICAO", 40, TpLk_LayoutPedido, "TIPO = 1"},
    {"FK_ENCOMENDA_PEDIDO_LAYOUT_MINI", "LKP_LayoutEncomendaMini", "LAYOUT", "DESCRICAO", 40, TpLk_LayoutMiniImpressora, "TIPO = 2"},
    {"FK_REMESSA_PEDIDO_LAYOUT", "LKP_LayoutRemessa", "LAYOUT", "DESCRICAO", 40, TpLk_LayoutPedido, "TIPO = 1"},
    {"FK_REMESSA_PEDIDO_LAYOUT_MINI", "LKP_LayoutRemessaMini", "LAYOUT", "DESCRICAO", 40, TpLk_LayoutMiniImpressora, "TIPO = 2"},
    {"FK_VENDA_PEDIDO_LAYOUT_MINI", "LKP_LayoutVendaMini", "LAYOUT", "DESCRICAO", 40, TpLk_LayoutMiniImpressora, "TIPO = 2"},
    {"FK_VALE_TROCA_LAYOUT_MINI", "LKP_LayoutValeTrocaMini", "LAYOUT", "DESCRICAO", 40, TpLk_LayoutMiniImpressora, "TIPO = 2"},
    {"FK_DOCAUXILIAR_LAYOUT", "LKP_LayoutDocAuxiliar", "LAYOUT", "DESCRICAO", 40, TpLk_LayoutPedido, "TIPO = 1"},
    {"FK_DOCAUXILIAR_LAYOUT_MINI", "LKP_LayoutDocAuxiliarMini", "LAYOUT", "DESCRICAO", 40, TpLk_LayoutMiniImpressora, "TIPO = 2"},
    {"FK_OS_ADICIONAL_LAYOUT_MINI", "LKP_LAYOUT_OS_ADICIONAL_MINI", "LAYOUT", "DESCRICAO", 40, TpLk_LayoutMiniImpressoraOS, "TIPO = 18"},
    {"FK_AJUSTE_LAYOUT", "LKP_LayoutAjuste", "LAYOUT", "DESCRICAO", 40, TpLk_Generico, "TIPO = 1"},
    {"FK_AJUSTE_LAYOUT_MINI", "LKP_LayoutAjusteMini", "LAYOUT", "DESCRICAO", 40, TpLk_LayoutMiniImpressora, "TIPO = 2"},
    {"FK_LISTA_ESCOLAR_LAYOUT", "LKP_LISTA_ESCOLAR_LAYOUT", "LAYOUT", "DESCRICAO", 40, TpLk_LayoutListaEscolar, "TIPO = 16"},
    {"FK_LISTA_CASAMENTO_LAYOUT", "LKP_LISTA_CASAMENTO_LAYOUT", "LAYOUT", "DESCRICAO", 40, TpLk_LayoutListaCasamento, "TIPO = 17"},
    {"FK_CONF_PGTO_HTML", "LKP_CONF_PGTO_HTML", "LAYOUT_HTML", "DESCRICAO", 40, TpLk_Generico, "TIPO = 0"},
    {"FK_COB_ELET_COB_HTML", "LKP_COB_ELET_COB_HTML", "LAYOUT_HTML", "DESCRICAO", 40, TpLk_Generico, "TIPO = 2"},
    {"FK_COB_ELET_VENC_HTML", "LKP_COB_ELET_VENC_HTML", "LAYOUT_HTML", "DESCRICAO", 40, TpLk_Generico, "TIPO = 1"},
    {"FK_COB_ELET_AMBOS_HTML", "LKP_COB_ELET_AMBOS_HTML", "LAYOUT_HTML", "DESCRICAO", 40, TpLk_Generico, "TIPO in (2,1)"},
    {"FK_COB_ELET_COMPRA_HTML", "LKP_COB_ELET_COMPRA_HTML", "LAYOUT_HTML", "DESCRICAO", 40, TpLk_Generico, "TIPO = 2"},
    {"FK_COB_ELET_PAG_HTML", "LKP_COB_ELET_PAG_HTML", "LAYOUT_HTML", "DESCRICAO", 40, TpLk_Generico, "TIPO = 0"},
    {"FK_EMAIL_NFE", "LKP_EMAIL_NFE", "EMAIL", "NOME", 30, TpLk_Generico, ""},
    {"FK_EMAIL_SAT", "LKP_EMAIL_SAT", "EMAIL", "NOME", 30, TpLk_Generico, ""},
    {"FK_EMAIL_NFCE", "LKP_EMAIL_NFCE", "EMAIL", "NOME", 30, TpLk_Generico, ""},
    {"FK_EMAIL_MDFE", "LKP_EMAIL_MDFE", "EMAIL", "NOME", 30, TpLk_Generico, ""},
    {"FK_EMAIL_CONF_PGTO", "LKP_EMAIL_CONF_PGTO", "EMAIL", "NOME", 30, TpLk_Generico, ""},
    {"FK_WP_TEMPLATE_MAIL", "LKP_WP_TEMPLATE_MAIL_DESCRICAO", "EMAIL", "NOME", 30, TpLk_Generico, ""},
    {"FK_EMAIL_TEMPL_NFE", "LKP_EMAIL_TEMPL_NFE", "EMAIL_TEMPLATE", "DESCRICAO", 80, TpLk_Generico, "TIPO = 0"},
    {"FK_EMAIL_TEMPL_NFE_BOLETO", "LKP_EMAIL_TEMPL_NFE_BOLETO", "EMAIL_TEMPLATE", "DESCRICAO", 80, TpLk_Generico, "TIPO = 1"},
    {"FK_TIPO_PEDIDO_NFSE", "LKP_Nfse_TipoPedido", "TIPO_PEDIDO", "DESCRICAO", 50, TpLk_Generico, ""},
    {"FK_SITEMERCADO_TPPEDIDO", "LKP_SITE_MERCADO_TP_MERC", "TIPO_PEDIDO", "DESCRICAO", 50, TpLk_Generico, "TIPO = 0"},
    {"FK_TIPO_PEDIDO_KIT_ENT", "LKP_TP_PED_KT_ENT", "TIPO_PEDIDO", "DESCRICAO", 50, TpLk_Generico, "(ESTOQUE_ENTRADA_SAIDA = 'E') AND (GERA_ESTOQUE ='S') AND (TIPO = 7)"},
    {"FK_TIPO_PEDIDO_KIT_SAI", "LKP_TP_PED_KT_SAI", "TIPO_PEDIDO", "DESCRICAO", 50, TpLk_Generico, "(ESTOQUE_ENTRADA_SAIDA = 'S') AND (GERA_ESTOQUE ='S') AND (TIPO = 7)"},
    {"FK_TIPO_PEDIDO_PRO_ACAB_ENT", "LKP_TP_PED_PR_ACAB_ENT", "TIPO_PEDIDO", "DESCRICAO", 50, TpLk_Generico, "(ESTOQUE_ENTRADA_SAIDA = 'E') AND (GERA_ESTOQUE ='S') AND (TIPO in(7,10,11,17))"},
    {"FK_TIPO_PEDIDO_MAT_PRIMA_SAI", "LKP_TP_PED_MAT_PRI_SAI", "TIPO_PEDIDO", "DESCRICAO", 50, TpLk_Generico, "(ESTOQUE_ENTRADA_SAIDA = 'S') AND (GERA_ESTOQUE ='S') AND (TIPO in(7,10,11,17))"},
    {"FK_SITEMERCADO_PRCPROMO", "LKP_SITE_MERCADO_PRC_PROMO", "TABELA_PRECO", "DESCRICAO", 30, TpLk_Generico, "(status = 0)"},
    {"FK_SITEMERCADO_PRCATAC", "LKP_SITE_MERCADO_PRC_ATAC", "TABELA_PRECO", "DESCRICAO", 30, TpLk_Generico, "(status = 0)"},
    {"FK_SITEMERCADO_USUARIO", "LKP_SITE_MERCADO_USER", "SYS_USUARIO", "NOME", 30, TpLk_Generico, "(status = 0)"},
    {"FK_USUARIO_SUBTRAI_ICMS", "LKP_USUARIO_SUBTRAI_ICMS", "SYS_USUARIO", "NOME", 30, TpLk_Generico, ""},
    {"FK_SITEMERCADO_SITUA", "LKP_SITE_MERCADO_SITUACAO", "PEDIDO_SITUACAO", "DESCRICAO", 40, TpLk_Generico, "(status = 0)"},
    {"FK_MINUTADESPACHO_DINAMICO", "LKP_RDMinutaDespacho", "SYS_RELATORIO_ITEM", "DESCRICAO", 60, TpLk_Generico, "MODELO IN (0,1)"},
    {"FK_CARNE_DINAMICO", "LKP_RDCarne", "SYS_RELATORIO_ITEM", "DESCRICAO", 60, TpLk_Generico, "MODELO IN (0,27)"},
    {"FK_RECIBO_DINAMICO", "LKP_RDRecibo", "SYS_RELATORIO_ITEM", "DESCRICAO", 60, TpLk_Generico, "MODELO IN (0,28)"},
    {"FK_COMPRA_DEVOLUCAO_DINAMICO", "LKP_COMPRA_DEVOLUCAO_DINAMICO", "SYS_RELATORIO_ITEM", "DESCRICAO", 60, TpLk_Generico, "MODELO IN (0,36)"},
    {"FK_VENDA_DEVOLUCAO_DINAMICO", "LKP_VENDA_DEVOLUCAO_DINAMICO", "SYS_RELATORIO_ITEM", "DESCRICAO", 60, TpLk_Generico, "MODELO IN (0,42)"},
    {"FK_ETQ_DANFE_SIMPL_DINAMICO", "LKP_ETQ_DANFE_SIMPL_DINAMICO", "SYS_RELATORIO_ITEM", "DESCRICAO", 60, TpLk_Generico, "MODELO IN (0,39)"},
    {"FK_CATALOGO_DINAMICO", "LKP_CATALOGO_DINAMICO", "SYS_RELATORIO_ITEM", "DESCRICAO", 60, TpLk_Generico, "MODELO IN (0,22)"},
    {"FK_LISTA_ESCOLAR_DINAMICO", "LKP_LISTA_ESCOLAR_DINAMICO", "SYS_RELATORIO_ITEM", "DESCRICAO", 60, TpLk_Generico, "MODELO IN (0,30)"},
    {"FK_LISTA_CASAMENTO_DINAMICO", "LKP_LISTA_CASAMENTO_DINAMICO", "SYS_RELATORIO_ITEM", "DESCRICAO", 60, TpLk_Generico, "MODELO IN (0,19,33)"},
    {"FK_CONSIGNACAO_MOV_DINAMICO", "LKP_RDConsignacaoMovimento", "SYS_RELATORIO_ITEM", "DESCRICAO", 60, TpLk_Generico, "MODELO IN (0,34)"},
    {"FK_COMODATO_MOV_DINAMICO", "LKP_RDComodato", "SYS_RELATORIO_ITEM", "DESCRICAO", 60, TpLk_Generico, "MODELO IN (0,37)"},
    {"FK_COMODATO_MOV_DINAMICO_PF", "LKP_RDComodato_PF", "SYS_RELATORIO_ITEM", "DESCRICAO", 60, TpLk_Generico, "MODELO IN (0,37)"},
    {"FK_ORDEM_SERVICO_DINAMICO", "LKP_RDOrdemServico", "SYS_RELATORIO_ITEM", "DESCRICAO", 60, TpLk_Generico, "MODELO IN (0,23)"},
    {"FK_ORDEM_SERVICO_ADIC_DINAMICO", "LKP_RDOrdemServicoAdicional", "SYS_RELATORIO_ITEM", "DESCRICAO", 60, TpLk_Generico, "MODELO IN (0,23)"},
    {"FK_PEDIDOVENDA_DINAMICO", "LKP_RDPedidoVenda", "SYS_RELATORIO_ITEM", "DESCRICAO", 60, TpLk_Generico, "MODELO IN (0,2)"},
    {"FK_DUPLICATA_DINAMICO", "LKP_RDDuplicata", "SYS_RELATORIO_ITEM", "DESCRICAO", 60, TpLk_Generico, "MODELO IN (0,3)"},
    {"FK_ENTREGA_DINAMICO", "LKP_RDPedidoEntrega", "SYS_RELATORIO_ITEM", "DESCRICAO", 60, TpLk_Generico, "MODELO IN (0,4)"},
    {"FK_CONFERENCIA_DINAMICO", "LKP_RDConferencia", "SYS_RELATORIO_ITEM", "DESCRICAO", 60, TpLk_Generico, "MODELO IN (0,5)"},
    {"FK_CONF_ANALIT_DINAMICO", "LKP_RDConferenciaAnalitico", "SYS_RELATORIO_ITEM", "DESCRICAO", 60, TpLk_Generico, "MODELO IN (0,5)"},
    {"FK_ORCAMENTO_DINAMICO", "LKP_RDOrcamento", "SYS_RELATORIO_ITEM", "DESCRICAO", 60, TpLk_Generico, "MODELO IN (0,6)"},
    {"FK_PEDIDOCOMPRA_DINAMICO", "LKP_RDPedidoCompra", "SYS_RELATORIO_ITEM", "DESCRICAO", 60, TpLk_Generico, "MODELO IN (0,7)"},
    {"FK_REPRESENTACAO_DINAMICO", "LKP_RDRepresentacao", "SYS_RELATORIO_ITEM", "DESCRICAO", 60, TpLk_Generico, "MODELO IN (0,8)"},
    {"FK_VALETROCA_DINAMICO", "LKP_RDValeTroca", "SYS_RELATORIO_ITEM", "DESCRICAO", 60, TpLk_Generico, "MODELO IN (0,9)"},
    {"FK_ORDEMPRODUCAO_DINAMICO", "LKP_RDOrdemProducao", "SYS_RELATORIO_ITEM", "DESCRICAO", 60, TpLk_Generico, "MODELO IN (0,10)"},
    {"FK_PEDIDOENCOMENDA_DINAMICO", "LKP_RDEncomenda", "SYS_RELATORIO_ITEM", "DESCRICAO", 60, TpLk_Generico, "MODELO IN (0,18)"},
    {"FK_PEDIDOREMESSA_DINAMICO", "LKP_RDRemessa", "SYS_RELATORIO_ITEM", "DESCRICAO", 60, TpLk_Generico, "MODELO IN (0,26)"},
    {"FK_DOCAUXILIAR_DINAMICO", "LKP_RDDocAuxiliar", "SYS_RELATORIO_ITEM", "DESCRICAO", 60, TpLk_Generico, "MODELO IN (0,19,2)"},
    {"FK_AJUSTE_DINAMICO", "LKP_RDAjuste", "SYS_RELATORIO_ITEM", "DESCRICAO", 60, TpLk_Generico, "MODELO IN (0,20)"},
    {"FK_FRETE_DINAMICO_SC", "LKP_RDFrete_SC", "SYS_RELATORIO_ITEM", "DESCRICAO", 60, TpLk_Generico, "MODELO IN (0,38)"},
    {"FK_COB_ELET_COB_DINAMICO", "LKP_COB_ELET_COB_DINAMICO", "SYS_RELATORIO_ITEM", "DESCRICAO", 60, TpLk_Generico, "MODELO IN (0,21)"},
    {"FK_COB_ELET_VENC_DINAMICO", "LKP_COB_ELET_VENC_DINAMICO", "SYS_RELATORIO_ITEM", "DESCRICAO", 60, TpLk_Generico, "MODELO IN (0,21)"},
    {"FK_COB_ELET_AMBOS_DINAMICO", "LKP_COB_ELET_AMBOS_DINAMICO", "SYS_RELATORIO_ITEM", "DESCRICAO", 60, TpLk_Generico, "MODELO IN (0,21)"},
    {"FK_COB_ELET_COMPRA_DINAMICO", "LKP_COB_ELET_COMPRA_DINAMICO", "SYS_RELATORIO_ITEM", "DESCRICAO", 60, TpLk_Generico, "MODELO IN (0,21)"},
    {"FK_COB_ELET_PAG_DINAMICO", "LKP_COB_ELET_PAG_DINAMICO", "SYS_RELATORIO_ITEM", "DESCRICAO", 60, TpLk_Generico, "MODELO IN (0,21)"},
    {"FK_WP_CONFIG", "LKP_WP_CONFIG_DESCRICAO", "INTEGRACAO_WP", "DESCRICAO", 80, TpLk_Generico, ""},
    {"FK_WP_TEMPLATE_NFCE", "LKP_WP_TEMPLATE_NFCE_DESCRICAO", "INTEGRACAO_WP_TEMPLATE", "DESCRICAO", 80, TpLk_Generico, "TIPO = 0"},
    {"FK_WP_TEMPLATE_SAT", "LKP_WP_TEMPLATE_SAT_DESCRICAO", "INTEGRACAO_WP_TEMPLATE", "DESCRICAO", 80, TpLk_Generico, "TIPO = 1"},
    {"FK_WP_TEMPLATE_MFE", "LKP_WP_TEMPLATE_MFE_DESCRICAO", "INTEGRACAO_WP_TEMPLATE", "DESCRICAO", 80, TpLk_Generico, "TIPO = 2"},
    {"FK_WP_TEMPLATE_PS", "LKP_WP_TEMPLATE_PS_DESCRICAO", "INTEGRACAO_WP_TEMPLATE", "DESCRICAO", 80, TpLk_Generico, "TIPO = 3"},
    {"FK_WP_TEMPLATE_FATURA", "LKP_WP_TEMPLATE_FATURA_DESC", "INTEGRACAO_WP_TEMPLATE", "DESCRICAO", 80, TpLk_Generico, "TIPO = 4"},
    {"FK_CLS_FATURA_PRAZO", "LKP_CLS_FATURA_PRAZO", "FATURA_PRAZO", "DESCRICAO", 80, TpLk_Generico, "(status = 0) AND (TIPO_CONTA IN (0))"},
    {"FK_CLS_TIPO_PAGAMENTO", "LKP_CLS_TIPO_PAGAMENTO", "TIPO_PAGAMENTO", "DESCRICAO", 80, TpLk_Generico, "TIPO in(0,13,11)"},
};

// Defaults of a new row, in the order they are written.
struct TPadrao {
    // Columns that share the value. Each must be a field of the row, because DataSetNewRecord
    // looks each one up by name.
    std::vector<const char *> Colunas;
    Variant Valor;
};
// Hands out the one shared list of defaults by reference. The list is built on the first call, so
// its Variant and string values are not created during program start-up.
const std::vector<TPadrao> &Padroes()
{
    // The printing kinds tested through kImpressoes all start at 0, so a new row needs neither a
    // report nor a layout to be posted. SITEMERCADO_UTILIZA starts at "N", which keeps the
    // kSiteMercado columns optional until someone turns it on.
    static const std::vector<TPadrao> l = {
        {{"LAYOUT_MINIIMPRESSORA", "NFE_PEDIDO_NUMERO_IMPRIMIR", "NFSE_INCENTIVADOR_CULTURAL", "SITEMERCADO_UTILIZA",
          "UTILIZA_GNRE_ONLINE", "UTILIZA_GNRE_ONLINE_DIFAL", "UTILIZA_GNRE_ONLINE_FCP"},
         Variant(QStringLiteral("N"))},
        {{"IMPRIME_DANFE_IMPORTACAO"}, Variant(QStringLiteral("S"))},
        {{"NFSE_REGIME_ESPECIAL"}, Variant(0)},
        {{"MODELO_LAYOUT_DANFE"}, Variant(1)},
        {{"NOTA_FISCAL_ENDERECO_ENTREGA", "NFCE_MODELO_DANFE"}, Variant(0)},
        {{"NFE_INDICACAO_PRESSENCA_PADRAO", "NFCE_INDICACAO_PRESSENCA_PADRAO", "NFE_OPERACAO_FINALIDADE_PADRAO"}, Variant(0)},
        {{"MINUTADESPACHO_TIPOIMP", "PEDIDOVENDA_TIPOIMP", "DUPLICATA_TIPOIMP", "ENTREGA_TIPOIMP", "CONFERENCIA_TIPOIMP",
          "ORCAMENTO_TIPOIMP", "PEDIDOCOMPRA_TIPOIMP", "REPRESENTACAO_TIPOIMP", "VALETROCA_TIPOIMP", "ORDEMPRODUCAO_TIPOIMP",
          "ORDEM_SERVICO_TIPOIMP", "LISTA_ESCOLAR_TIPOIMP", "LISTA_CASAMENTO_TIPOIMP", "COMPRA_DEVOLUCAO_TIPOIMP",
          "VENDA_DEVOLUCAO_TIPOIMP", "ETQ_DANFE_SIMPL_TIPOIMP", "CATALOGO_TIPOIMP", "COB_ELET_TIPOIMP",
          "OS_ADICIONAL_TIPOIMP", "COB_ELET_AGRUPAMENTO"},
         Variant(0)},
        {{"ENCOMENDA_TIPOIMP", "DOCAUXILIAR_TIPOIMP", "AJUSTE_TIPOIMP", "REMESSA_TIPOIMP"}, Variant(1)},
        {{"PDV_VENDA_SEM_ESTOQUE"}, Variant(0)},
        {{"NFE_VERSAO", "NFCE_VERSAO"}, Variant(3)},
        {{"NFCE_IMP_DESCONTO_ITEM"}, Variant(QStringLiteral("N"))},
        {{"SAT_MODO_LAYOUT"}, Variant(0)},
        {{"GNRE_LAYOUT"}, Variant(1)},
        {{"QUANTIDADE_NFSE_LOTE"}, Variant(0)},
        {{"NFE_AMBIENTE", "NFCE_AMBIENTE", "MDFE_AMBIENTE", "NFSE_AMBIENTE"}, Variant(1)},
    };
    return l;
}

// How each document prints: 0 a fixed model, 1 a dynamic report, 2 a layout, 3 a
// mini-printer layout (sales orders). No layout column: code 2 is always refused.
struct TImpressao {
    // Nome goes into the refusal text; the others are column names. Tipo holds the code that
    // decides which of Modelo, Dinamico, Layout and LayoutMini must be filled. A null Layout or
    // LayoutMini means the document has no such column.
    const char *Nome, *Tipo, *Modelo, *Dinamico, *Layout, *LayoutMini;
    // Defaults to true so that the rows below may leave it out. False lets code 2 pass without
    // looking at Layout.
    bool TestaLayout = true;
};
// DataSetBeforePost goes through these rows in order. A null LayoutMini means code 3 is not tested
// for that document; only the sales order has one.
const TImpressao kImpressoes[] = {
    {"Duplicata", "DUPLICATA_TIPOIMP", "DUPLICATA_MODELO", "FK_DUPLICATA_DINAMICO", "FK_DUPLICATA_LAYOUT", nullptr},
    {"Representação de Fornecedor", "REPRESENTACAO_TIPOIMP", "REPRESENTACAO_FORNECEDOR_MODELO", "FK_REPRESENTACAO_DINAMICO", nullptr, nullptr},
    {"Minuta de Despacho", "MINUTADESPACHO_TIPOIMP", "MINUTA_DESPACHO_MODELO", "FK_MINUTADESPACHO_DINAMICO", nullptr, nullptr},
    {"Pedido de Entrega", "ENTREGA_TIPOIMP", "PEDIDO_ENTREGA_MODELO", "FK_ENTREGA_DINAMICO", "FK_ENTREGA_PEDIDO_LAYOUT", nullptr},
    {"Pedido de Venda", "PEDIDOVENDA_TIPOIMP", "PEDIDO_VENDA_MODELO", "FK_PEDIDOVENDA_DINAMICO", "FK_VENDA_PEDIDO_LAYOUT", "FK_VENDA_PEDIDO_LAYOUT_MINI"},
    {"Conferência de Pedido", "CONFERENCIA_TIPOIMP", "PEDIDO_CONFERENCIA_MODELO", "FK_CONFERENCIA_DINAMICO", "FK_PEDIDO_CONFERENCIA_LAYOUT", nullptr},
    // Code 2 of a quote is "Mod. Ped. Venda": nothing to test.
    {"Orçamento de Venda", "ORCAMENTO_TIPOIMP", "PEDIDO_ORCAMENTO_MODELO", "FK_ORCAMENTO_DINAMICO", nullptr, nullptr, false},
    {"Pedido de Compra", "PEDIDOCOMPRA_TIPOIMP", "PEDIDO_COMPRA_MODELO", "FK_PEDIDOCOMPRA_DINAMICO", nullptr, nullptr},
    {"Vale Troca", "VALETROCA_TIPOIMP", "VALETROCA_MODELO", "FK_VALETROCA_DINAMICO", "FK_VALE_TROCA_LAYOUT_MINI", nullptr},
    {"Ordem de Produção", "ORDEMPRODUCAO_TIPOIMP", "ORDEM_PRODUCAO_MODELO", "FK_ORDEMPRODUCAO_DINAMICO", nullptr, nullptr},
};

// States where NFC-e may be issued offline. The same list feeds both the test and the refusal
// message in DataSetBeforePost, so a change here keeps the two in step.
const char *const kEstadosOffLine[] = {"AM", "BA", "ES", "GO", "MA", "MT", "MS", "PA",
                                       "PE", "PI", "PR", "RN", "RJ", "RR", "MG", "SP"};

// Tells whether a state is in a list. The array size is deduced, so a list can grow without a
// count to update. The comparison is case-sensitive: "SP" matches and "sp" does not, which is why
// UFDaEmpresa returns upper case.
template <std::size_t N>
bool Entre(const QString &pUF, const char *const (&pEstados)[N])
{
    for (const char *e : pEstados)
        if (pUF == QLatin1String(e))
            return true;
    return false;
}

// A column that becomes required when SITEMERCADO_UTILIZA is "S", with the message for the
// operator when it is empty.
struct TSiteMercado {
    const char *Coluna, *Mensagem;
};
// The order here is the order in which the columns are checked.
const TSiteMercado kSiteMercado[] = {
    {"SITEMERCADO_IDLOJA", "Campo ID Loja SiteMercado obrigatório."},
    {"SITEMERCADO_CLIENTID", "Campo Client ID SiteMercado obrigatório."},
    {"SITEMERCADO_CLIENTSECRT", "Campo Client Secret SiteMercado obrigatório."},
    {"FK_SITEMERCADO_PRCPROMO", "Campo Tabela Preço SiteMercado obrigatório."},
    {"FK_SITEMERCADO_PRCATAC", "Campo Tabela Preço Atacado SiteMercado obrigatório."},
    {"FK_SITEMERCADO_USUARIO", "Campo Usuário Padrão SiteMercado obrigatório."},
    {"FK_SITEMERCADO_TPPEDIDO", "Campo Tipo Pedido Padrão SiteMercado obrigatório."},
    {"FK_SITEMERCADO_SITUA", "Campo Situação Pedido SiteMercado obrigatório."},
};

// First line of the server's message when a second row is inserted for the same company. SendToDB
// compares it in full, so renaming the constraint or the table means changing this text as well,
// or the operator sees the raw message.
const QString kDuplicado = QStringLiteral(
    "violation of PRIMARY or UNIQUE KEY constraint \"PK_PARAMETROS_IMPRESSO\" on table \"PARAMETROS_IMPRESSO\"");

}  // namespace

// Holds the one layout editor shared by all instances. It is returned by reference so that other
// code can install an editor in it; until then it is empty and EditarLayoutDinamico refuses to
// run.
TCfg_ParametroImpresso::TEditorLayoutDinamico &TCfg_ParametroImpresso::EditorLayoutDinamico()
{
    static TEditorLayoutDinamico lEditor;
    return lEditor;
}

// Lists the result columns in table order, which is also the order in which CreateBefore registers
// them.
QStringList TCfg_ParametroImpresso::ColunasLookup()
{
    QStringList l;
    for (const TLookupImpresso &k : kLookups)
        l << QLatin1String(k.Resultado);
    return l;
}

// Builds the select, the joins and the lookups in one pass over kLookups, so the loaded names and
// the ones refreshed while editing come from the same columns.
void TCfg_ParametroImpresso::CreateBefore()
{
    TBaseSistema::CreateBefore();
    // The company is the key, so a company has at most one row. A second one fails on the
    // constraint that SendToDB rewords.
    SetPrimaryKeys({S("FK_EMPRESA")});
    DefTabela().TableName = S("PARAMETROS_IMPRESSO");
    QString lColunas = S("select ParImp.*");
    QString lJuncoes;
    int n = 0;
    for (const TLookupImpresso &k : kLookups) {
        // Many keys point at the same table, so each join needs its own alias. The first two rows
        // both join CADASTRO, as L1 for FK_EMPRESA and L2 for FK_EMPRESA_FATURA.
        const QString a = QStringLiteral("L%1").arg(++n);
        const QString lChave = QLatin1String(k.Chave);
        lColunas += QStringLiteral(",\r  %1.%2 as %3").arg(a, QLatin1String(k.Exibir), QLatin1String(k.Resultado));
        // The company row must exist; the service-invoice order type counts only as kind 5 or 20.
        const bool lEmpresa = lChave == QLatin1String("FK_EMPRESA");
        // The first row gives "inner join CADASTRO L1 on (L1.ID = ParImp.FK_EMPRESA)". The others
        // are left joins, so an empty or dangling key yields a null name instead of hiding the
        // whole row. The extra TIPO test sits in the join condition for the same reason: an order
        // type of another kind loses its name, but the parameters still load.
        lJuncoes += QStringLiteral("\r%1 join %2 %3 on (%3.ID = ParImp.%4%5)")
                        .arg(lEmpresa ? S("inner") : S("left"), QLatin1String(k.Tabela), a, lChave,
                             lChave == QLatin1String("FK_TIPO_PEDIDO_NFSE") ? QStringLiteral(" and %1.TIPO in (5,20)").arg(a)
                                                                             : QString());
        // The filter is converted from UTF-8 and applies while editing only.
        AddLookup(QLatin1String(k.Tabela), S("ID"), QLatin1String(k.Exibir), lChave, QLatin1String(k.Resultado),
                  ftString, k.Tamanho, QString::fromUtf8(k.Filtro), false, k.Tipo);
    }
    // The parameter is called ID but receives the company's key, as in the LoadFromDB call of
    // SetFaturaPrazoTipoPgtoDefault.
    DefTabela().SQL_Select = lColunas + S("\rfrom PARAMETROS_IMPRESSO ParImp") + lJuncoes +
                             S("\rwhere ParImp.FK_EMPRESA = :ID");
}

// Attaches the events. It looks fields up by name, so the columns and lookups set up by
// CreateBefore must already exist as fields.
void TCfg_ParametroImpresso::CreateAfter()
{
    TBaseSistema::CreateAfter();
    // The full checks are on from the start; only SetFaturaPrazoTipoPgtoDefault turns them off,
    // and only for its own duration.
    FValida = true;
    TAbsDtSet *d = DtSet();
    d->BeforePost = [this](TDataSet *) { DataSetBeforePost(); };
    d->OnNewRecord = [this](TDataSet *) { DataSetNewRecord(); };
    // These two handlers belong together: one shows the words that the other accepts, so a column
    // that needs translating must be in this list to get both.
    for (const QString &c : ColunasComTexto()) {
        TField *f = Campo(c);
        f->OnGetText = [this](TField *Sender, QString &Text, bool DisplayText) { FieldGetText(Sender, Text, DisplayText); };
        f->OnSetText = [this](TField *Sender, const QString &Text) { FieldSetText(Sender, Text); };
    }
    // FK_WP_CONFIG's rule replaces the base's lookup refresh.
    for (const char *c : {"VALETROCA_MODELO", "ORDEM_PRODUCAO_MODELO", "FK_WP_CONFIG"})
        Campo(S(c))->OnChange = [this](TField *Sender) { FieldOnChange(Sender); };
}

// Guard shared by DataSetBeforePost, DataSetNewRecord and FieldOnChange. In any other dataset
// state they leave without applying their rules, so values arriving then are not altered.
bool TCfg_ParametroImpresso::Operando() const
{
    return DtSet()->Status() == DtSetSt_Browsing;
}

// Opens a stored secret for display. The column decides which of two stored forms is read, and its
// name is passed on to the reader as well.
QString TCfg_ParametroImpresso::LerSegredo(const QString &pColuna, const QString &pArmazenado)
{
    try {
        return SegredoEmbaralhado(pColuna) ? TSysCfgSegredo::LerEmbaralhado(pArmazenado, pColuna)
                                           : TSysCfgSegredo::Ler(pArmazenado, pColuna);
    } catch (const std::exception &) {
        // A key that does not open it shows nothing: the stored value is never echoed.
        return QString();
    }
}

// Turns the stored value into the text on screen, by the kind of column. A null, an unknown code
// and an unknown flag all show as empty text.
void TCfg_ParametroImpresso::FieldGetText(TField *Sender, QString &Text, bool)
{
    Text.clear();
    if (Sender->IsNull())
        return;
    const QString lColuna = Sender->FieldName();
    switch (TipoColuna(lColuna)) {
    case TTipoColuna::Codigo:
        // The code is the position in the word list: 0 shows the first word, 1 the second. A code
        // outside the list gives an empty text instead of an error, so words may be appended to a
        // list but not reordered.
        Text = TextosCodigo(lColuna).value(Sender->AsInteger());
        break;
    // Only the first letter counts here, so "S" and "SIM" both show "Sim".
    case TTipoColuna::FlagInicial: {
        const QString v = Sender->AsString();
        if (v.startsWith(QLatin1Char('N')))
            Text = S("Não");
        else if (v.startsWith(QLatin1Char('S')))
            Text = S("Sim");
        break;
    }
    // The whole value must match here: "S" shows "Sim", while "SIM" shows nothing.
    case TTipoColuna::FlagExata: {
        const QString v = Sender->AsString();
        if (v == QLatin1String("S"))
            Text = S("Sim");
        else if (v == QLatin1String("N"))
            Text = S("Não");
        break;
    }
    case TTipoColuna::Segredo:
        Text = LerSegredo(lColuna, Sender->AsString());
        break;
    case TTipoColuna::Nenhum:
        Text = Sender->AsString();
        break;
    }
}

// The reverse of FieldGetText: turns what the operator typed or picked into the stored value.
void TCfg_ParametroImpresso::FieldSetText(TField *Sender, const QString &Text)
{
    // Blank text, including text made only of spaces, stores null for every kind of column, so
    // nothing below has to deal with an empty entry.
    if (Text.trimmed().isEmpty()) {
        Sender->Clear();
        return;
    }
    const QString lColuna = Sender->FieldName();
    switch (TipoColuna(lColuna)) {
    case TTipoColuna::Codigo: {
        // indexOf gives the position of the word, which is the code to store, or -1 when the word
        // is not in the list. For an unknown word, columns marked by MantemValorDesconhecido keep
        // their present value; the others receive -1.
        const int i = int(TextosCodigo(lColuna).indexOf(Text));
        if (i >= 0 || !MantemValorDesconhecido(lColuna))
            Sender->SetAsInteger(i);
        break;
    }
    case TTipoColuna::FlagInicial:
    case TTipoColuna::FlagExata:
        // Any other text leaves the flag as it was.
        if (Text == QLatin1String("Sim"))
            Sender->SetAsString(S("S"));
        else if (Text == S("Não"))
            Sender->SetAsString(S("N"));
        break;
    case TTipoColuna::Segredo:
        // The typed text goes through Proteger first, so the field never receives it as typed.
        Sender->SetAsString(TSysCfgSegredo::Proteger(Text));
        break;
    case TTipoColuna::Nenhum:
        Sender->SetAsString(Text);
        break;
    }
}

// Fills a new row in three steps: the shared defaults, the installation's registrations and
// DUIMP_TIPO. Columns that get nothing here stay null, and DataSetBeforePost fills or refuses some
// of them later.
void TCfg_ParametroImpresso::DataSetNewRecord()
{
    if (!Operando())
        return;
    for (const TPadrao &p : Padroes())
        for (const char *c : p.Colunas)
            Campo(S(c))->SetAsVariant(p.Valor);
    // The time-clock programs' registrations are the installation's.
    for (const char *c : {"REGISTRO_INPI_PONTO_EMPRESA", "REGISTRO_INPI_PONTO_FUNCIONARIO"}) {
        // A missing or blank setting leaves the column null instead of storing an empty text.
        const QString v = GetConfiguracaoOculta(c).trimmed();
        if (!v.isEmpty())
            Campo(S(c))->SetAsString(v);
    }
    Campo(S("DUIMP_TIPO"))->SetAsInteger(0);
}

// Finds the state of the row's company, which the emission checks need. It asks the configuration
// already in memory first and the database second. The result can be empty when neither knows the
// state, and an empty state is in no list, so offline NFC-e is then refused.
QString TCfg_ParametroImpresso::UFDaEmpresa()
{
    const qint32 lEmpresa = Campo(S("FK_EMPRESA"))->AsInteger();
    QString lUF;
    TSysCfg *lArvore = nullptr;
    // Only the exception for an unavailable resource is absorbed; any other error goes up and
    // stops the post.
    try {
        lArvore = GSysCfg();
    } catch (const TExceptionRecursoNaoDisponivel &) {
        // No tree on this thread (a tool, a test): the database answers.
    }
    if (lArvore)
        for (const auto &e : lArvore->EmpresasList())
            if (e->EmpresaId == lEmpresa)
                lUF = e->UF;
    // A company registered after the tree was read is not in it: its billing address says.
    if (lUF.isEmpty()) {
        const Variant v = Transaction()->AbsDataBase()->GetLookup(Variant(lEmpresa), S("FK_CADASTRO"),
                                                                  S("CADASTRO_ENDERECO"), S("UF"),
                                                                  S("TIPO_ENDERECO = 0"), nullptr, false);
        if (!v.IsNull() && !v.IsEmpty())
            lUF = v.AsString();
    }
    // Trimmed and in upper case because Entre compares exactly: " sp" becomes "SP".
    return lUF.trimmed().toUpper();
}

// Completes and checks the row before it is posted. Some steps fill a null with a value, others
// refuse the post through Recusar, naming the field at fault.
void TCfg_ParametroImpresso::DataSetBeforePost()
{
    if (!Operando())
        return;
    const auto F = [this](const char *c) { return Campo(S(c)); };
    using TFieldHelper::Recusar;
    // Reads a code column with null counted as 0, so an unfilled code follows the same branch as
    // an explicit 0.
    const auto Codigo = [&](const char *c) { return F(c)->IsNull() ? 0 : F(c)->AsInteger(); };
    // Set before the FValida test, so it is also written when the checks are switched off.
    F("ACESSO_TRAVADO")->SetAsInteger(-1);
    if (!FValida)
        return;
    // The name is null when the key is empty or points at no company. This comes first because the
    // state used by the next checks is found through this key.
    if (F("LKP_NOME_EMPRESA")->IsNull())
        Recusar(F("FK_EMPRESA"), S("Campo Empresa Obrigatório!"));

    const QString lUF = UFDaEmpresa();
    // Checks one emission form. The codes that need no condition fall to the default, and pNFCe
    // tells whether offline emission, code 7, can be accepted at all.
    const auto Contingencia = [&](const char *pColuna, bool pNFCe) {
        TField *f = F(pColuna);
        switch (Codigo(pColuna)) {
        case 2:
            Recusar(f, S("SCAN foi desativado pelo Sefaz. Usar SVC-AN ou SVC-RS!"));
            break;
        // Codes 5 and 6 each stand for a contingency service that attends only some states;
        // TPZ_Fiscal decides for the company's state and supplies the refusal text.
        case 5:
            if (!TPZ_Fiscal::ContingenciaAtende(NFEFrmEms_SVC_AN, lUF))
                Recusar(f, TPZ_Fiscal::ContingenciaRecusa(NFEFrmEms_SVC_AN, S("\r")));
            break;
        case 6:
            if (!TPZ_Fiscal::ContingenciaAtende(NFEFrmEms_SVC_RS, lUF))
                Recusar(f, TPZ_Fiscal::ContingenciaRecusa(NFEFrmEms_SVC_RS, S("\r")));
            break;
        // Offline emission exists for NFC-e only. Code 7 in NFE_FORMA_EMISSAO is refused whatever
        // the state; in NFCE_FORMA_EMISSAO it passes for "SP" but not for "SC", which is not in
        // the list.
        case 7:
            if (!pNFCe)
                Recusar(f, S("NFC-e offline: Não disponível para NF-e!"));
            if (!Entre(lUF, kEstadosOffLine)) {
                QStringList lEstados;
                for (const char *e : kEstadosOffLine)
                    lEstados << QLatin1String(e);
                Recusar(f, S("Emissão OFF-Line da NFC-e somente habilitada para os estados: (") +
                               lEstados.join(QLatin1Char(',')) + QLatin1Char(')'));
            }
            break;
        default:
            break;
        }
    };
    Contingencia("NFE_FORMA_EMISSAO", false);
    Contingencia("NFCE_FORMA_EMISSAO", true);

    // Splitting a note automatically needs a limit to split at. A null item count reads as 0 and
    // is refused like an explicit 0; from 1 on it passes.
    if (Codigo("QUEBRA_AUTO_NOTA_FISCAL") == 1 && Codigo("NOTA_FISCAL_QTDE_ITEM") < 1)
        Recusar(F("NOTA_FISCAL_QTDE_ITEM"), S("Para quebra automática de nota fiscal, a quantidade de itens na nota deve "
                                              "ser maior que zero!"));

    // Each document must have what its printing kind needs. For example, a sales order with kind 1
    // needs FK_PEDIDOVENDA_DINAMICO, with 2 FK_VENDA_PEDIDO_LAYOUT, and with 3
    // FK_VENDA_PEDIDO_LAYOUT_MINI.
    for (const TImpressao &i : kImpressoes) {
        const QString lNome = S(i.Nome);
        switch (Codigo(i.Tipo)) {
        case 0:
            // A fixed model is completed rather than refused: a null becomes model 1. This is the
            // path a new row takes, since its kinds start at 0.
            if (F(i.Modelo)->IsNull())
                F(i.Modelo)->SetAsInteger(1);
            break;
        case 1:
            if (SemTexto(F(i.Dinamico)))
                Recusar(F(i.Tipo), S("É preciso ter um modelo Dinâmico selecionado para ") + lNome + QLatin1Char('!'));
            break;
        case 2:
            // A document without a layout column is refused here, because nothing could be printed
            // for it. The quote leaves through TestaLayout before that test.
            if (i.TestaLayout && (!i.Layout || SemTexto(F(i.Layout))))
                Recusar(F(i.Tipo), S("É preciso ter um modelo Layout selecionado para ") + lNome + QLatin1Char('!'));
            break;
        case 3:
            if (i.LayoutMini && SemTexto(F(i.LayoutMini)))
                Recusar(F(i.Tipo), S("É preciso ter um modelo Layout selecionado para ") + lNome + QLatin1Char('!'));
            break;
        default:
            break;
        }
    }

    // Unlike the models in the loop above, these two start at 0.
    for (const char *c : {"CARNE_MODELO", "RECIBO_MODELO"})
        if (F(c)->IsNull())
            F(c)->SetAsInteger(0);
    // Each post that goes through the checks marks the row again as not sent, so ENVIADO is not
    // something the screens can keep at another value.
    F("ENVIADO")->SetAsString(S("N"));
    // Only a null is refused. The 0 that a new row receives passes.
    if (F("QUANTIDADE_NFSE_LOTE")->IsNull())
        Recusar(F("QUANTIDADE_NFSE_LOTE"), S("Insira a quantidade de notas de serviço por lote!"));
    if (Codigo("CONTROLA_PROCESSO_VENDA") == 1) {
        // The lookup runs by value: it searches PARAMETROS for a row whose CONTROLE_ENTREGA is 1
        // and asks for its ID. No result means the complete delivery control is not in use, and
        // the sale process control cannot be turned on.
        const Variant lCompleto = Transaction()->AbsDataBase()->GetLookup(Variant(1), S("CONTROLE_ENTREGA"),
                                                                          S("PARAMETROS"), S("ID"), QString(), nullptr,
                                                                          false);
        if (lCompleto.IsNull() || lCompleto.IsEmpty())
            Recusar(F("CONTROLA_PROCESSO_VENDA"),
                    S("Ao utilizar o Controle de processo de venda, em Configurações->Parâmetros o Controle de entrega "
                      "deve ser o completo!"));
    }
    // A null is stored as 0 before the test, so the column leaves here with a value.
    TField *lSangria = F("VALOR_AVISO_SANGRIA");
    if (lSangria->IsNull())
        lSangria->SetAsInteger(0);
    if (lSangria->AsInteger() < 0)
        Recusar(lSangria, S("O Valor para aviso de Sangria (PDV) não pode ser menor que zero!"));
    // The integration's columns are required only while it is in use; with any other value than
    // "S" they may stay empty.
    if (F("SITEMERCADO_UTILIZA")->AsString() == QLatin1String("S"))
        for (const TSiteMercado &s : kSiteMercado)
            if (SemTexto(F(s.Coluna)))
                Recusar(F(s.Coluna), S(s.Mensagem));
    // A filled value is reduced by GetNumber before it is saved; a null stays null.
    TField *lNSR = F("ULTIMO_NSR_DIGITAL");
    if (!lNSR->IsNull())
        lNSR->SetAsString(TPZ_String::GetNumber(lNSR->AsString()));
}

// Applies the rules that follow a change of one field. The base's handling runs first and in every
// state, this class's rules only when Operando allows.
void TCfg_ParametroImpresso::FieldOnChange(TField *Sender)
{
    TBaseSistema::FieldOnChange(Sender);
    if (!Operando())
        return;
    // Upper case, so the comparisons below do not depend on how the field name is written.
    const QString lNome = Sender->FieldName().toUpper();
    if (lNome == QLatin1String("VALETROCA_MODELO") || lNome == QLatin1String("ORDEM_PRODUCAO_MODELO")) {
        // Clearing either model puts 0 in its place. If that assignment raises the event again,
        // the field is no longer null and the second call ends here.
        if (Sender->IsNull())
            Sender->SetAsInteger(0);
        return;
    }
    if (lNome != QLatin1String("FK_WP_CONFIG"))
        return;
    // From here on the rule is for FK_WP_CONFIG: the key is kept only if it names a configuration
    // this company may use, and the description follows it.
    TField *lDescricao = Campo(S("LKP_WP_CONFIG_DESCRICAO"));
    Variant lTexto;
    if (!Sender->IsNull()) {
        // Without a company the value is 0, so the lookup can still find the global
        // configurations.
        const qint32 lEmpresa = Campo(S("FK_EMPRESA"))->IsNull() ? 0 : Campo(S("FK_EMPRESA"))->AsInteger();
        // A global configuration, or the company's own.
        lTexto = Transaction()->AbsDataBase()->GetLookup(
            Sender->AsVariant(), S("ID"), S("INTEGRACAO_WP"), S("DESCRICAO"),
            QStringLiteral("((FK_EMPRESA IS NULL) OR (FK_EMPRESA = %1))").arg(lEmpresa), nullptr, false);
    }
    // Reached with a cleared key, where no lookup was made, and with a key the lookup did not
    // find. Both end with key and description empty, so no name is left beside a missing key.
    if (lTexto.IsNull() || lTexto.IsEmpty()) {
        // The event is taken off while the key is cleared, because clearing it is itself a change
        // and would call this method again. It must be put back on both paths, or later changes of
        // the key would go unchecked.
        const TFieldNotifyEvent lEvento = Sender->OnChange;
        Sender->OnChange = nullptr;
        try {
            Sender->Clear();
        } catch (...) {
            Sender->OnChange = lEvento;
            throw;
        }
        Sender->OnChange = lEvento;
        lDescricao->Clear();
        return;
    }
    // Written only when different, so choosing a configuration with the same description does not
    // touch the field.
    if (lDescricao->AsString() != lTexto.AsString())
        lDescricao->SetAsString(lTexto.AsString());
}

// Writes through the base and only replaces the message when the company already has a row. Any
// other error passes unchanged.
void TCfg_ParametroImpresso::SendToDB()
{
    try {
        TBaseSistema::SendToDB();
    } catch (Exception &E) {
        // The server adds the key on a second line: the first is the constraint's text.
        if (E.Message().section(QLatin1Char('\n'), 0, 0).section(QLatin1Char('\r'), 0, 0).trimmed() == kDuplicado)
            E.SetMessage(S("Esta empresa já possui um cadastro de parâmetros de impressos. Altere a Empresa e tente "
                           "novamente."));
        throw;
    }
}

// Puts a picture file into the LOGO column in compressed form.
void TCfg_ParametroImpresso::CarregaImagemLogo(const QString &pPath)
{
    TCampoBlob lBlob(Campo(S("LOGO")));
    TPZ_Imagem::ImageSaveToDBCompressed(pPath, lBlob);
}

// Puts a JPEG file into the column the caller names. The file is tested before the column is
// touched, so a wrong path leaves the present picture in place.
void TCfg_ParametroImpresso::CarregaImagem(const QString &pPath, const QString &pField)
{
    if (!QFile::exists(pPath))
        throw TExceptionValidacao(S("Arquivo não encontrado!"));
    TCampoBlob lBlob(Campo(pField));
    TPZ_Imagem::JPEGSaveToDB(pPath, lBlob);
}

// Opens the installed editor on the report chosen in the column and stores the key it returns. An
// empty column is refused first, as the editor works from an existing report, and then a missing
// editor.
void TCfg_ParametroImpresso::EditarLayoutDinamico(const QString &pFieldName)
{
    TField *f = Campo(pFieldName);
    if (SemTexto(f))
        throw TExceptionValidacao(S("Informe um Layout Dinâmico!"));
    if (!EditorLayoutDinamico())
        throw TExceptionRecursoNaoDisponivel(S("A edição de layouts dinâmicos customizados ainda não está disponível."));
    // The editor receives this object and the present key. The key it returns may be another one,
    // so the column must take the result.
    const Variant lId = EditorLayoutDinamico()(this, f->AsVariant());
    // Nothing chosen: the column keeps what it holds.
    if (lId.IsNull() || lId.IsEmpty())
        return;
    f->SetAsVariant(lId);
}

// Replaces a customized report by the one it was copied from and deletes the copy. For example, a
// column holding -12 whose RELATORIO_ORIGINAL is 5 ends with 5, and row -12 is deleted.
void TCfg_ParametroImpresso::ReverterLayoutCustom(const QString &pFieldName)
{
    TField *f = Campo(pFieldName);
    if (f->IsNull())
        throw TExceptionValidacao(S("Informe um Layout Dinâmico!"));
    const qint32 lCopia = f->AsInteger();
    // The sign of the key tells the two apart: a positive key is an original, which has nothing to
    // go back to and must not reach the delete below.
    if (lCopia > 0)
        throw TExceptionValidacao(S("Não é possível reverter um layout Original!"));
    TAbsDataBase *lBase = Transaction()->AbsDataBase();
    // Read before anything changes. Without a known original the column keeps the copy and nothing
    // is deleted.
    const Variant lOriginal = lBase->GetLookup(Variant(lCopia), S("ID"), S("SYS_RELATORIO_ITEM"),
                                               S("RELATORIO_ORIGINAL"), QString(), nullptr, false);
    if (lOriginal.IsNull() || lOriginal.IsEmpty())
        throw TExceptionValidacao(S("Não há layout para reverter!"));
    try {
        // The column moves to the original before the copy is deleted. If the assignment fails,
        // the method leaves here and the copy still exists for the column that points at it.
        f->SetAsVariant(lOriginal);
    } catch (const Exception &E) {
        throw TExceptionValidacao(S("Ocorreu um erro ao Reverter o layout :") + E.Message());
    }
    // A copy that cannot be deleted stays in the table: the column holds the original already.
    try {
        lBase->ExecuteSQL(nullptr, S("DELETE FROM SYS_RELATORIO_ITEM WHERE ID = :ID"), {Variant(lCopia)});
    } catch (...) {
    }
}

// Makes sure a company has a default payment term and a default payment type, asking for whichever
// is missing. A default already in the database is left alone. When a choice is made, this object
// loads that company's row in place of the one it held.
void TCfg_ParametroImpresso::SetFaturaPrazoTipoPgtoDefault(qint32 pEmpresa, const TEscolha &pPrazo,
                                                            const TEscolha &pTipoPagamento)
{
    struct TPadraoPagamento {
        const char *Coluna, *Aviso;
        // A pointer to the caller's function, which outlives this table because both last only for
        // this call.
        const TEscolha *Escolha;
    };
    const TPadraoPagamento lPadroes[] = {
        {"FK_CLS_FATURA_PRAZO",
         "No parametro por empresa não está indicado o Prazo da Fatura padrão.\rSelecione um prazo fatura!", &pPrazo},
        {"FK_CLS_TIPO_PAGAMENTO",
         "No parametro por empresa não está indicado o Tipo de Pagamento padrão.\rSelecione um tipo de pagamento!",
         &pTipoPagamento},
    };
    // The row is saved for one column only, so it must not be refused over other parameters that
    // are still incomplete.
    FValida = false;
    try {
        for (const TPadraoPagamento &p : lPadroes) {
            // Read straight from the database by company, so the row is loaded only if there is
            // something to save.
            const Variant v = Transaction()->AbsDataBase()->GetLookup(Variant(pEmpresa), S("FK_EMPRESA"),
                                                                S("PARAMETROS_IMPRESSO"), S(p.Coluna), QString(),
                                                                nullptr, false);
            if (!v.IsNull() && !v.IsEmpty())
                continue;
            TPortaMensagem::Avisar(S(p.Aviso));
            // A caller may pass no function. That counts as 0, the same as choosing nothing, and
            // the loop goes on to the next default.
            const qint32 lEscolhido = *p.Escolha ? (*p.Escolha)() : 0;
            if (lEscolhido == 0)
                continue;
            // Each choice goes through its own full cycle of load, edit, post and send. The second
            // pass loads the row again and so starts from what the first one saved.
            LoadFromDB({Variant(pEmpresa)});
            Editar();
            Campo(S(p.Coluna))->SetAsInteger(lEscolhido);
            Gravar();
            SendToDB();
        }
    } catch (...) {
        // The checks must come back on the error path too; otherwise this object would go on
        // posting rows unchecked.
        FValida = true;
        throw;
    }
    FValida = true;
}

// Tells whether the company already has a note in the current series numbered above the last
// number on record. With 100 recorded, note 101 of the same series gives true, and note 100 does
// not.
bool TCfg_ParametroImpresso::ExisteNotaAcimaDoUltimoNumero()
{
    // Runs in a read-only transaction of its own, so the question does not depend on, or disturb,
    // the one this object uses for its edits.
    TAbsTransactionReadOnly t(Transaction()->AbsDataBase());
    t.StartTransaction();
    try {
        TAbsQuery q(&t);
        // One row is enough, since only its existence matters; "first 1" spares the server from
        // reading the rest.
        q.SQL().SetText(QStringLiteral("select first 1 NF.ID from NOTA_FISCAL NF\n"
                                       "join NOTA_FISCAL_NFE NFE on NFE.FK_NOTA_FISCAL = NF.ID\n"
                                       "where NF.FK_EMPRESA = :EMPRESA and NF.NRO_NOTA > :NUMERO and NF.SERIE = :SERIE "
                                       "and NFE.XML_TIPO = 0"));
        // The three values come from the row as it stands on screen, so changes not yet posted
        // count too.
        q.ParamByName(QStringLiteral("EMPRESA")).SetAsInteger(Campo(QStringLiteral("FK_EMPRESA"))->AsInteger());
        q.ParamByName(QStringLiteral("NUMERO")).SetAsInteger(Campo(QStringLiteral("NOTA_FISCAL_ULTIMO_NUMERO"))->AsInteger());
        q.ParamByName(QStringLiteral("SERIE")).SetAsString(Campo(QStringLiteral("NOTA_FISCAL_SERIE"))->AsString());
        q.Open();
        // Taken before the query is closed, since the answer depends on the open result.
        const bool r = !q.Eof();
        q.Close();
        t.Commit();
        return r;
    } catch (...) {
        // Ends the transaction before the error goes up, so it is not left open.
        t.Rollback();
        throw;
    }
}
