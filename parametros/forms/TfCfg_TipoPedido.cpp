#include "parametros/forms/TfCfg_TipoPedido.h"

#include "TPortaImpressaoLayout.h"

#include <memory>

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

#include "TAbsDataBase.h"
#include "TAbsDtSet.h"
#include "TBaseDadosPadrao.h"
#include "TPZ_Interface.h"
#include "TPesquisasNomeadas.h"
#include "TPortaMensagem.h"
#include "TRegistroFormularios.h"
#include "consulta/bPZ_Consulta.h"
#include "parametros/forms/PesquisasParametros.h"
#include "uT_TipoComumException.h"
#include "enums/TStringFiltro.h"
#include "consulta/TTextosChave.h"

namespace {

using T = TTipoControle;

TItensTela Tipos(TBaseSistema *)
{
    return ItensDeTextos(TCfg_TipoPedido::TextosTipo());
}

TItensTela TiposETodos(TBaseSistema *)
{
    return ItensDeTextos(TCfg_TipoPedido::TextosTipo() + QStringList{QStringLiteral("Todos")});
}

TItensTela Modelos(TBaseSistema *)
{
    // Shown sorted; the entity stores the position in its own order.
    QStringList l = TCfg_TipoPedido::TextosModelo();
    l.sort();
    return ItensDeTextos(l);
}

template <const char *AColuna>
TItensTela Textos(TBaseSistema *)
{
    return ItensDeTextos(TCfg_TipoPedido::TextosCodigo(QLatin1String(AColuna)));
}

template <const char *AColuna>
TItensTela Cst(TBaseSistema *)
{
    return ItensDeTextos(TCfg_TipoPedido::TextosCST(QLatin1String(AColuna)));
}

TItensTela Ordens(TBaseSistema *)
{
    return ItensDeTextos({QStringLiteral("Descrição"), QStringLiteral("Código")});
}

TItensTela Emissoes(TBaseSistema *)
{
    return ItensDeTextos({QStringLiteral("Própria"), QStringLiteral("Terceiros"), QStringLiteral("Todos")});
}

constexpr char kEmissao[] = "NOTA_FISCAL_IMPRIME";
constexpr char kMovimento[] = "ESTOQUE_ENTRADA_SAIDA";
constexpr char kGeraEstoque[] = "GERA_ESTOQUE";
constexpr char kStatus[] = "STATUS_TP_PEDIDO";
constexpr char kFiscal[] = "FISCAL_CALCULO";
constexpr char kImpressao[] = "TIPO_IMPRESSAO";
constexpr char kRtc[] = "RTC_TIPO";
constexpr char kIbsCbs[] = "PEDIDO_CALCULA_IBS_CBS";
constexpr char kPis[] = "PIS_CST";
constexpr char kCofins[] = "COFINS_CST";
constexpr char kIpi[] = "IPI_CST";

constexpr const char *kGeral = "TabSht_Geral";
constexpr const char *kComercio = "TabSht_CfopComercio";
constexpr const char *kIndustria = "TabSht_CfopIndustria";
constexpr const char *kPgFiscal = "TabSht_Fiscal";
constexpr const char *kPgImpressao = "TabSht_Impressao";
constexpr const char *kReforma = "TabSht_ReformaTributaria";

#define CFOP(NOME, CAMPO, CAPTION, LUGAR)                                                                              \
    {.Nome = NOME, .Caption = CAPTION, .Campo = CAMPO, .Tipo = T::BotaoEdit, .Tamanho = 4, .Pagina = LUGAR,            \
     .Pesquisa = "TipoPedidoCFOP"}

constexpr TControleTela kControles[] = {
    // The search.
    {.Nome = "GrpBox_Pesquisa", .Caption = "Pesquisa", .Tipo = T::Grupo, .Pagina = "TabSht_Consulta"},
    {.Nome = "Ed_Codigo", .Caption = "Código", .Tipo = T::Numero, .Tamanho = 9, .Pagina = "GrpBox_Pesquisa", .Ordem = 1},
    {.Nome = "Cmb_Tipo", .Caption = "Tipo", .Tipo = T::Combo, .Pagina = "GrpBox_Pesquisa", .Ordem = 3,
     .Itens = TiposETodos},
    {.Nome = "Cmb_Ordem", .Caption = "Ordem", .Tipo = T::Combo, .Pagina = "GrpBox_Pesquisa", .Ordem = 3,
     .MesmaLinha = true, .Itens = Ordens},
    {.Nome = "Cmb_Emissao", .Caption = "Emissão", .Tipo = T::Combo, .Pagina = "GrpBox_Pesquisa", .Ordem = 4,
     .Itens = Emissoes},
    {.Nome = "BtnEd_Cfop", .Caption = "CFOP", .Tipo = T::BotaoEdit, .Tamanho = 9, .Pagina = "GrpBox_Pesquisa",
     .Ordem = 4, .MesmaLinha = true, .Pesquisa = "TipoPedidoCFOPId"},
    {.Nome = "Lbl_Cfop", .Tipo = T::Rotulo, .Pagina = "GrpBox_Pesquisa", .Ordem = 4, .MesmaLinha = true},
    // The header of the main page.
    {.Nome = "DBLbl_ID", .Caption = "Código", .Campo = "ID", .Tipo = T::Rotulo, .Tamanho = 10},
    {.Nome = "DBEd_Descricao", .Caption = "Descrição", .Campo = "DESCRICAO", .Tamanho = 50, .Caixa = ecUpperCase},
    {.Nome = "DBCmbBox_Tipo", .Caption = "Tipo", .Campo = "TIPO", .Tipo = T::Combo, .Itens = Tipos},
    {.Nome = "DBCmbBox_SintegraModelo", .Caption = "Tipo de Documento Fiscal", .Campo = "SINTEGRA_MODELO",
     .Tipo = T::Combo, .Itens = Modelos},
    {.Nome = "DBCmbBox_NotaFiscalImprime", .Caption = "Nota Fiscal Emissão", .Campo = "NOTA_FISCAL_IMPRIME",
     .Tipo = T::Combo, .MesmaLinha = true, .Itens = Textos<kEmissao>},
    {.Nome = kGeral, .Caption = "Geral", .Tipo = T::Pagina, .Pagina = "TabSht_Principal", .Ordem = 1},
    {.Nome = kComercio, .Caption = "CFOP Comércio", .Tipo = T::Pagina, .Pagina = "TabSht_Principal", .Ordem = 1},
    {.Nome = kIndustria, .Caption = "CFOP Indústria", .Tipo = T::Pagina, .Pagina = "TabSht_Principal", .Ordem = 1},
    {.Nome = kPgFiscal, .Caption = "Fiscal", .Tipo = T::Pagina, .Pagina = "TabSht_Principal", .Ordem = 1},
    {.Nome = kPgImpressao, .Caption = "Impressão", .Tipo = T::Pagina, .Pagina = "TabSht_Principal", .Ordem = 1},
    {.Nome = kReforma, .Caption = "Reforma Tributária", .Tipo = T::Pagina, .Pagina = "TabSht_Principal", .Ordem = 1},
    // Geral
    {.Nome = "DBChkBox_GeraComissao", .Caption = "Gera Comissão", .Campo = "GERA_COMISSAO", .Tipo = T::Check,
     .Pagina = kGeral},
    {.Nome = "DBCmbBox_Movimento", .Caption = "Movimento", .Campo = "ESTOQUE_ENTRADA_SAIDA", .Tipo = T::Combo,
     .Pagina = kGeral, .Itens = Textos<kMovimento>},
    {.Nome = "DBCmbBox_GeraEstoque", .Caption = "Gera Estoque/Inventário", .Campo = "GERA_ESTOQUE", .Tipo = T::Combo,
     .Pagina = kGeral, .Itens = Textos<kGeraEstoque>},
    {.Nome = "DBCmbBox_StatusTpPedido", .Campo = "STATUS_TP_PEDIDO", .Tipo = T::Combo, .Pagina = kGeral,
     .MesmaLinha = true, .Itens = Textos<kStatus>},
    {.Nome = "DBMm_ObsNotaFiscal", .Caption = "Observação Padrão Nota Fiscal", .Campo = "OBSERVACAO_NOTA_FISCAL",
     .Tipo = T::Memo, .Tamanho = 60, .Pagina = kGeral},
    {.Nome = "DBMm_ObsPedido", .Caption = "Observação padrão Pedido", .Campo = "OBSERVACAO_PEDIDO", .Tipo = T::Memo,
     .Tamanho = 60, .Pagina = kGeral},
    {.Nome = "DBChkBox_RemessaRetorno", .Caption = "Possui Retorno de Remessa", .Campo = "REMESSA_POSSUI_RETORNO",
     .Tipo = T::Check, .Pagina = kGeral},
    {.Nome = "DBChkBox_CustoMedio", .Caption = "Calcular Custo Médio", .Campo = "CALCULA_CUSTO_MEDIO",
     .Tipo = T::Check, .Pagina = kGeral},
    {.Nome = "DBChkBox_RemessaST", .Caption = "Calcular ST na Remessa", .Campo = "REMESSA_CALCULA_ST", .Tipo = T::Check,
     .Pagina = kGeral},
    // CFOP Comércio
    {.Nome = "GrpBox_ComercioInternas", .Caption = "1 - Operações Internas", .Tipo = T::Grupo, .Pagina = kComercio},
    CFOP("DBBtnEd_CfopEstadual", "LKP_CFOP_ESTADUAL_CFOP", "11 - Operação Normal", "GrpBox_ComercioInternas"),
    CFOP("DBBtnEd_CfopEstadualST", "LKP_CFOP_ST_ESTADUAL_CFOP", "12 - Operação c/ ST Retido", "GrpBox_ComercioInternas"),
    CFOP("DBBtnEd_CfopEstadualSTRa", "LKP_CFOP_ESTADUAL_ST_RA_CFOP", "13 - Operação recolhido pelo fornecedor",
         "GrpBox_ComercioInternas"),
    CFOP("DBBtnEd_CfopServico", "LKP_CFOP_SERVICO_CFOP", "14 - Operação Serviço", "GrpBox_ComercioInternas"),
    CFOP("DBBtnEd_CfopBrindeEstadual", "LKP_CFOP_ESTADUAL_BRINDE", "15 - Brinde", "GrpBox_ComercioInternas"),
    {.Nome = "GrpBox_ComercioInterestaduais", .Caption = "2 - Operações Interestaduais", .Tipo = T::Grupo,
     .Pagina = kComercio},
    CFOP("DBBtnEd_CfopInterestadual", "LKP_CFOP_INTERESTADUAL_CFOP", "21 - Operação Normal",
         "GrpBox_ComercioInterestaduais"),
    CFOP("DBBtnEd_CfopInterestadualST", "LKP_CFOP_ST_INTERESTADUAL_CFOP",
         "22 - Operação c/ ST Retido(Produto Importação Direta/Industrializado)", "GrpBox_ComercioInterestaduais"),
    CFOP("DBBtnEd_CfopInterestadualSTRa", "LKP_CFOP_INTERESTADUALSTRACFOP",
         "23 - Operação c/ ST Retido(Produto Nacional/Estrangeiro Adquirido no País - ST recolhido pelo fornecedor na "
         "entrada)",
         "GrpBox_ComercioInterestaduais"),
    CFOP("DBBtnEd_CfopInterestadualNC", "LKP_CFOP_INTERESTADUAL_NC_CFOP", "24 - Operação Normal para Não Contribuinte",
         "GrpBox_ComercioInterestaduais"),
    CFOP("DBBtnEd_CfopInterestadualSTNC", "LKP_CFOP_INTER_NC_ST_CFOP", "25 - Operação ST para Não Contribuinte",
         "GrpBox_ComercioInterestaduais"),
    CFOP("DBBtnEd_CfopBrindeInterestadual", "LKP_CFOP_INTERESTADUAL_BRINDE", "26 - Brinde",
         "GrpBox_ComercioInterestaduais"),
    {.Nome = "GrpBox_ComercioExterior", .Caption = "3 - Operações Exterior", .Tipo = T::Grupo, .Pagina = kComercio},
    CFOP("DBBtnEd_CfopExterior", "LKP_CFOP_EXTERIOR", "3 - Operações Exterior", "GrpBox_ComercioExterior"),
    // CFOP Indústria
    {.Nome = "GrpBox_IndustriaInternas", .Caption = "1 - Operações Internas", .Tipo = T::Grupo, .Pagina = kIndustria},
    CFOP("DBBtnEd_CfopIndEstadual", "LKP_CFOP_IND_ESTADUAL", "11 - Operação Normal", "GrpBox_IndustriaInternas"),
    CFOP("DBBtnEd_CfopIndEstadualST", "LKP_CFOP_IND_ESTADUAL_ST", "12 - Operação c/ ST Retido",
         "GrpBox_IndustriaInternas"),
    {.Nome = "GrpBox_IndustriaInterestaduais", .Caption = "2 - Operações Interestaduais", .Tipo = T::Grupo,
     .Pagina = kIndustria},
    CFOP("DBBtnEd_CfopIndInterestadual", "LKP_CFOP_IND_INTERESTADUAL", "21 - Operação Normal",
         "GrpBox_IndustriaInterestaduais"),
    CFOP("DBBtnEd_CfopIndInterestadualST", "LKP_CFOP_IND_INTERESTADUAL_ST", "22 - Operação c/ ST Retido",
         "GrpBox_IndustriaInterestaduais"),
    CFOP("DBBtnEd_CfopIndInterestadualNC", "LKP_CFOP_IND_INTERESTADUAL_NC", "24 - Operação Normal para Não Contribuinte",
         "GrpBox_IndustriaInterestaduais"),
    {.Nome = "GrpBox_IndustriaExterior", .Caption = "3 - Operações Indústria Exterior", .Tipo = T::Grupo,
     .Pagina = kIndustria},
    CFOP("DBBtnEd_CfopIndExterior", "LKP_CFOP_IND_EXTERIOR", "3 - Operações Indústria Exterior",
         "GrpBox_IndustriaExterior"),
    // Fiscal
    {.Nome = "DBBtnEd_SituacaoTrib", .Caption = "Situação Tributária Padrão", .Campo = "FK_SITUACAO_TRIB_DEFAULT",
     .Tipo = T::BotaoEdit, .Tamanho = 6, .Pagina = kPgFiscal, .Pesquisa = "TipoPedidoSituacaoTrib",
     .NomeTexto = "DBLbl_SituacaoCod", .CampoTexto = "LKP_SITUACAO_COD"},
    {.Nome = "DBLbl_SituacaoTrib", .Campo = "LKP_SITUACAO_TRIB", .Tipo = T::Rotulo, .Tamanho = 40, .Pagina = kPgFiscal,
     .MesmaLinha = true},
    {.Nome = "DBChkBox_CalculaIPI", .Caption = "Calcula IPI", .Campo = "CALCULA_IPI", .Tipo = T::Check,
     .Pagina = kPgFiscal},
    {.Nome = "DBChkBox_CalculaICMS", .Caption = "Calcula ICMS", .Campo = "CALCULA_ICMS", .Tipo = T::Check,
     .Pagina = kPgFiscal, .MesmaLinha = true},
    {.Nome = "DBChkBox_CalculaISS", .Caption = "Calcula ISS", .Campo = "CALCULA_ISS", .Tipo = T::Check,
     .Pagina = kPgFiscal, .MesmaLinha = true},
    {.Nome = "DBChkBox_CalculaST", .Caption = "Calcula ST/IPI no Tablet", .Campo = "CALCULA_ICMS_SUBS_TRIB",
     .Tipo = T::Check, .Pagina = kPgFiscal},
    {.Nome = "DBChkBox_NfeDataSaida", .Caption = "NFE -> Imprime Data de Saída", .Campo = "NFE_DATA_SAIDA_IMPRIME",
     .Tipo = T::Check, .Pagina = kPgFiscal, .MesmaLinha = true},
    {.Nome = "DBCmbBox_FiscalCalculo", .Caption = "Cálculo do Fiscal", .Campo = "FISCAL_CALCULO", .Tipo = T::Combo,
     .Pagina = kPgFiscal, .Itens = Textos<kFiscal>},
    {.Nome = "DBEd_PisAliquota", .Caption = "PIS %", .Campo = "PIS_ALIQUOTA", .Tipo = T::Moeda, .Tamanho = 8,
     .Pagina = kPgFiscal},
    {.Nome = "DBCmbBox_PisCst", .Caption = "CST", .Campo = "PIS_CST", .Tipo = T::Combo, .Pagina = kPgFiscal,
     .MesmaLinha = true, .Itens = Cst<kPis>},
    {.Nome = "DBEd_CofinsAliquota", .Caption = "COFINS %", .Campo = "COFINS_ALIQUOTA", .Tipo = T::Moeda, .Tamanho = 8,
     .Pagina = kPgFiscal},
    {.Nome = "DBCmbBox_CofinsCst", .Caption = "CST", .Campo = "COFINS_CST", .Tipo = T::Combo, .Pagina = kPgFiscal,
     .MesmaLinha = true, .Itens = Cst<kCofins>},
    {.Nome = "DBCmbBox_IpiCst", .Caption = "IPI CST", .Campo = "IPI_CST", .Tipo = T::Combo, .Pagina = kPgFiscal,
     .Itens = Cst<kIpi>},
    // Impressão
    {.Nome = "DBCmbBox_TipoImpressao", .Caption = "Impressão", .Campo = "TIPO_IMPRESSAO", .Tipo = T::Combo,
     .Pagina = kPgImpressao, .Itens = Textos<kImpressao>},
    {.Nome = "DBBtnEd_Layout", .Caption = "Layout", .Campo = "FK_LAYOUT", .Tipo = T::BotaoEdit, .Tamanho = 6,
     .Pagina = kPgImpressao, .Pesquisa = "TipoPedidoLayout", .NomeTexto = "DBLbl_Layout", .CampoTexto = "LKP_LAYOUT"},
    {.Nome = "DBEd_ModeloImpressao", .Caption = "Fixo", .Campo = "MODELO_IMPRESSAO", .Tipo = T::Numero, .Tamanho = 3,
     .Pagina = kPgImpressao},
    {.Nome = "DBBtnEd_Dinamico", .Caption = "Dinâmico", .Campo = "FK_DINAMICO", .Tipo = T::BotaoEdit, .Tamanho = 6,
     .Pagina = kPgImpressao, .Pesquisa = "TipoPedidoDinamico", .NomeTexto = "DBLbl_Dinamico",
     .CampoTexto = "LKP_DINAMICO"},
    {.Nome = "DBBtnEd_LayoutMini", .Caption = "Layout Mini Impressora", .Campo = "FK_LAYOUT_MINI", .Tipo = T::BotaoEdit,
     .Tamanho = 6, .Pagina = kPgImpressao, .Pesquisa = "TipoPedidoLayoutMini", .NomeTexto = "DBLbl_LayoutMini",
     .CampoTexto = "LKP_LAYOUT_MINI"},
    {.Nome = "Btn_VisualizarLayout", .Caption = "Visualizar Layout", .Tipo = T::Botao, .Pagina = kPgImpressao},
    {.Nome = "Btn_VisualizarModelo", .Caption = "Visualizar Modelo", .Tipo = T::Botao, .Pagina = kPgImpressao},
    {.Nome = "Btn_VisualizarTodos", .Caption = "Visualizar Todos", .Tipo = T::Botao, .Pagina = kPgImpressao},
    {.Nome = "Btn_VisualizarDinamico", .Caption = "Visualizar ", .Tipo = T::Botao, .Pagina = kPgImpressao},
    {.Nome = "Btn_VisualizarLayoutMini", .Caption = "Visualizar Layout", .Tipo = T::Botao, .Pagina = kPgImpressao},
    // Reforma Tributária
    {.Nome = "Lbl_InfoReforma", .Caption = "Com início em 2026, a reforma tributária terá aplicação transitória e "
                                           "informativa até dezembro, passando a ter efeitos legais a partir de 2027.",
     .Tipo = T::Rotulo, .Pagina = kReforma},
    {.Nome = "DBCmbBox_RtcTipo", .Caption = "Tipo", .Campo = "RTC_TIPO", .Tipo = T::Combo, .Pagina = kReforma,
     .Itens = Textos<kRtc>},
    {.Nome = "DBCmbBox_CalculaIbsCbs", .Caption = "Calcular CBS/IBS no Pedido :", .Campo = "PEDIDO_CALCULA_IBS_CBS",
     .Tipo = T::Combo, .Pagina = kReforma, .MesmaLinha = true, .Itens = Textos<kIbsCbs>},
    {.Nome = "DBBtnEd_RtcCst", .Caption = "CST", .Campo = "RTC_CST", .Tipo = T::BotaoEdit, .Tamanho = 3,
     .Pagina = kReforma, .Pesquisa = "TipoPedidoRtcCst", .NomeTexto = "DBLbl_RtcCst", .CampoTexto = "LKP_RTC_CST"},
    {.Nome = "DBBtnEd_RtcClassTrib", .Caption = "cClassTrib", .Campo = "RTC_CCLASSTRIB", .Tipo = T::BotaoEdit,
     .Tamanho = 6, .Pagina = kReforma, .Pesquisa = "TipoPedidoRtcClassTrib", .NomeTexto = "DBLbl_RtcClassTrib",
     .CampoTexto = "LKP_RTC_cClassTrib"},
    {.Nome = "Lbl_NotaIbs", .Caption = "( IBS para UF e Município da empresa padrão )", .Tipo = T::Rotulo,
     .Pagina = kReforma},
    {.Nome = "DBLbl_CbsAliquota", .Caption = "% CBS", .Campo = "CBS_ALIQUOTA", .Tipo = T::Rotulo, .Tamanho = 8,
     .Pagina = kReforma},
    {.Nome = "DBLbl_IbsUfAliquota", .Caption = "% IBS UF", .Campo = "IBS_UF_ALIQUOTA", .Tipo = T::Rotulo, .Tamanho = 8,
     .Pagina = kReforma, .MesmaLinha = true},
    {.Nome = "Btn_IbsUf", .Caption = "...", .Tipo = T::Botao, .Pagina = kReforma, .MesmaLinha = true},
    {.Nome = "DBLbl_IbsMunAliquota", .Caption = "% IBS Mun", .Campo = "IBS_MUN_ALIQUOTA", .Tipo = T::Rotulo,
     .Tamanho = 8, .Pagina = kReforma, .MesmaLinha = true},
    {.Nome = "Btn_IbsMun", .Caption = "...", .Tipo = T::Botao, .Pagina = kReforma, .MesmaLinha = true},
    {.Nome = "DBLbl_CbsRedAliquota", .Caption = "CBS Red/Dif", .Campo = "CBS_RED_N_ALIQUOTA", .Tipo = T::Rotulo,
     .Tamanho = 8, .Pagina = kReforma},
    {.Nome = "DBLbl_IbsRedAliquota", .Caption = "IBS Red/Dif", .Campo = "IBS_RED_N_ALIQUOTA", .Tipo = T::Rotulo,
     .Tamanho = 8, .Pagina = kReforma, .MesmaLinha = true},
};

#undef CFOP

constexpr TColunaTela kColunas[] = {
    {.Campo = "ID", .Titulo = "Código", .Largura = 70},
    {.Campo = "DESCRICAO", .Titulo = "Descrição", .Largura = 360},
    {.Campo = "TIPO", .Titulo = "Tipo", .Largura = 200},
};

const TDescricaoTela &Descricao()
{
    static const TDescricaoTela d{
        .Caption = QStringLiteral("Cadastro de Tipos de Pedido"),
        .NomeForm = QStringLiteral("fCfg_TipoPedido"),
        .PerguntaCancelar = QStringLiteral("Deseja cancelar a inclusão ou a edição do Tipo de Pedido?"),
        .PerguntaExcluir = QStringLiteral("Deseja realmente excluir o Tipo de Pedido?"),
        .MensagemEmEdicao = QStringLiteral("Não é possivel abrir este tipo de pedido,\rpois já existe um cadastro de "
                                           "tipo de pedido sendo incluido ou editado"),
        .Base = {.Consulta = {.Nome = "Ed_Descricao", .Pagina = "GrpBox_Pesquisa", .Ordem = 2},
                 .PaginaConsulta = {.Caption = "Pesquisa"}},
        .Controles = kControles,
        .Colunas = kColunas,
    };
    return d;
}

// The report models the dynamic lookup offers, by kind: sales, quotes, orders for later delivery.
QString ModelosDinamicos(int pTipo)
{
    switch (pTipo) {
    case 0: return QStringLiteral("0,2");
    case 8: return QStringLiteral("0,6");
    case 26: return QStringLiteral("0,18");
    default: return {};
    }
}

}  // namespace

TfCfg_TipoPedido::TfCfg_TipoPedido(TComponent *AOwner)
    : TfCad_CadastroPadraoDe(AOwner, Descricao(), {.PorId = &TCns_TipoPedido::ID})
{
    DeclararPesquisasParametros();
    TPesquisasNomeadas &p = FCadastro->Pesquisas();
    p.Declarar(QStringLiteral("TipoPedidoDinamico"), [this] {
        const QString lModelos = ModelosDinamicos(Tipo());
        if (lModelos.isEmpty())
            return Variant();
        return Variant(TPZ_Consulta::LayoutDinamico(QStringLiteral("SLayout.MODELO IN (%1)").arg(lModelos)));
    });
    p.Declarar(QStringLiteral("TipoPedidoRtcCst"), [this] {
        const QString s = TPZ_Consulta::RTC_CST(FCadastro->Campo(QStringLiteral("RTC_CCLASSTRIB"))->AsString());
        return s.isEmpty() ? Variant() : Variant(s);
    });
    p.Declarar(QStringLiteral("TipoPedidoRtcClassTrib"), [this] {
        const QString s = TPZ_Consulta::RTC_cClassTrib(FCadastro->Campo(QStringLiteral("RTC_CST"))->AsString());
        return s.isEmpty() ? Variant() : Variant(s);
    });
    // The search's CFOP edit holds the CFOP's key.
    TPesquisasNomeadas &c = TPesquisasNomeadas::Catalogo();
    if (!c.Contem(QStringLiteral("TipoPedidoCFOPId")))
        c.Declarar(QStringLiteral("TipoPedidoCFOPId"), [] { return Variant(TPZ_Consulta::CFOP()); });
    Vincular();

    for (auto [lNome, lAcao] : {std::pair{"Btn_VisualizarDinamico", &TfCfg_TipoPedido::VisualizarDinamico},
                                std::pair{"Btn_VisualizarModelo", &TfCfg_TipoPedido::VisualizarModelo},
                                std::pair{"Btn_VisualizarTodos", &TfCfg_TipoPedido::VisualizarTodos},
                                std::pair{"Btn_VisualizarLayout", &TfCfg_TipoPedido::VisualizarLayout}})
        Botao(QLatin1String(lNome))->OnClick = [this, lAcao](QObject *) { (this->*lAcao)(); };
    // The lists of the state and municipal IBS rates, known by class name.
    for (auto [lNome, lClasse] : {std::pair{"Btn_IbsUf", "TfCns_IBSUF"}, std::pair{"Btn_IbsMun", "TfCns_IBSMun"}})
        Botao(QLatin1String(lNome))->OnClick = [lClasse](QObject *) { MostrarListaIbs(QLatin1String(lClasse)); };
    if (auto *m = Controle<QLineEdit>(QStringLiteral("DBEd_ModeloImpressao")))
        m->setMaxLength(3);
    if (auto *l = Controle<QLabel>(QStringLiteral("Lbl_InfoReforma")))
        l->setWordWrap(true);
    // The rules of the kind, the stock flag and the tax-reform source follow their fields, typed or set.
    Encadear("TIPO", &TfCfg_TipoPedido::RegrasDoTipo);
    Encadear("GERA_ESTOQUE", &TfCfg_TipoPedido::RegraEstoque);
    Encadear("RTC_TIPO", &TfCfg_TipoPedido::RegraReformaMudou);
    if (auto *e = Controle<QLineEdit>(QStringLiteral("BtnEd_Cfop"))) {
        connect(e, &QLineEdit::editingFinished, this, [this] { MostrarNaturezaCfop(); });
        TPZ_Interface::SetKeyPress(e, &TPZ_Interface::KeyPressNumeric);
    }
    connect(PgCtrl_Cadastro, &QTabWidget::currentChanged, this, [this] { RegraImpressao(); });
    LimparPesquisa();
}

void TfCfg_TipoPedido::Encadear(const char *pCampo, void (TfCfg_TipoPedido::*pRegra)())
{
    TField *f = FCadastro->Campo(QLatin1String(pCampo));
    f->OnChange = [this, lAnterior = f->OnChange, pRegra](TField *Sender) {
        if (lAnterior)
            lAnterior(Sender);
        if (EmEdicao())
            (this->*pRegra)();
    };
}

int TfCfg_TipoPedido::Tipo() const
{
    TField *f = FCadastro->Campo(QStringLiteral("TIPO"));
    return f->IsNull() ? -1 : f->AsInteger();
}

void TfCfg_TipoPedido::Habilitar(const char *pNome, bool pHabilitado)
{
    if (QWidget *w = Controle(QLatin1String(pNome)))
        w->setEnabled(pHabilitado);
}

void TfCfg_TipoPedido::RegraImpressao()
{
    auto *lPaginas = findChild<QTabWidget *>(QStringLiteral("PgCtrl_TabSht_Principal"));
    QWidget *lImpressao = Controle(QLatin1String(kPgImpressao));
    if (!lPaginas || !lImpressao)
        return;
    const int t = Tipo();
    const bool lVisivel = t == 0 || t == 8 || t == 26;
    const bool lEraAtiva = lPaginas->currentWidget() == lImpressao;
    lPaginas->setTabVisible(lPaginas->indexOf(lImpressao), lVisivel);
    if (!lVisivel && lEraAtiva)
        lPaginas->setCurrentWidget(Controle(QLatin1String(kPgFiscal)));
}

void TfCfg_TipoPedido::RegraEstoque()
{
    const QString g = FCadastro->Campo(QStringLiteral("GERA_ESTOQUE"))->AsString();
    Habilitar("DBCmbBox_StatusTpPedido", ModoEdicao() && g == QLatin1String("S"));
}

void TfCfg_TipoPedido::RegraReforma(bool pFocar)
{
    if (!ModoEdicao())
        return;
    const bool lVenda = Tipo() == 0;
    TField *r = FCadastro->Campo(QStringLiteral("RTC_TIPO"));
    const bool lCodigos = !lVenda && !r->IsNull() && r->AsInteger() == 1;
    Habilitar("DBCmbBox_RtcTipo", !lVenda);
    Habilitar("DBBtnEd_RtcCst", lCodigos);
    Habilitar("DBBtnEd_RtcClassTrib", lCodigos);
    if (pFocar && lCodigos)
        TPZ_Interface::SetFocus(Controle(QStringLiteral("DBBtnEd_RtcCst")));
}

void TfCfg_TipoPedido::RegraReformaMudou()
{
    RegraReforma(true);
}

void TfCfg_TipoPedido::RegrasDoTipo()
{
    RegraImpressao();
    if (!ModoEdicao())
        return;
    const int t = Tipo();
    TAbsDtSet *d = FCadastro->DtSet();
    const bool lEditando = d->State() == dsEdit || d->State() == dsInsert;
    // An ICMS credit moves no stock.
    if (t == 18) {
        Habilitar("DBCmbBox_GeraEstoque", false);
        if (lEditando)
            FCadastro->Campo(QStringLiteral("GERA_ESTOQUE"))->SetAsString(QStringLiteral("N"));
    } else {
        Habilitar("DBCmbBox_GeraEstoque", true);
    }
    const bool lRetorno = t == 11 || t == 23;
    Habilitar("DBChkBox_RemessaRetorno", lRetorno);
    if (!lRetorno && lEditando && FCadastro->Campo(QStringLiteral("REMESSA_POSSUI_RETORNO"))->AsString() != QLatin1String("N"))
        FCadastro->Campo(QStringLiteral("REMESSA_POSSUI_RETORNO"))->SetAsString(QStringLiteral("N"));
    Habilitar("DBChkBox_RemessaST", t == 11);
    if (t != 11 && lEditando && !FCadastro->Campo(QStringLiteral("REMESSA_CALCULA_ST"))->IsNull()
        && FCadastro->Campo(QStringLiteral("REMESSA_CALCULA_ST"))->AsString() != QLatin1String("N"))
        FCadastro->Campo(QStringLiteral("REMESSA_CALCULA_ST"))->SetAsString(QStringLiteral("N"));
    RegraEstoque();
    RegraReforma(false);
}

void TfCfg_TipoPedido::HabilitaForm(bool pEdicao)
{
    TfCad_CadastroPadrao::HabilitaForm(pEdicao);
    if (pEdicao)
        RegrasDoTipo();
    else
        RegraImpressao();
}

void TfCfg_TipoPedido::DepoisDeGravar()
{
    TPortaMensagem::Avisar(QStringLiteral("Para que todas as configurações sejam aplicadas, é necessário reiniciar o sistema!"));
}

void TfCfg_TipoPedido::Excluir()
{
    try {
        TfCad_CadastroPadrao::Excluir();
    } catch (const std::exception &) {
        FCadastro->Cancelar();
        TPortaMensagem::Avisar(QStringLiteral("Não foi possivel excluir o Tipo de Pedido"));
    }
}

void TfCfg_TipoPedido::Pesquisar()
{
    FConsulta->ID = Controle<QLineEdit>(QStringLiteral("Ed_Codigo"))->text().trimmed().toInt();
    FConsulta->DESCRICAO = Ed_Consulta->Text().trimmed();
    FConsulta->Ordem = qMax(0, Controle<QComboBox>(QStringLiteral("Cmb_Ordem"))->currentIndex());
    const QString lCfop = Controle<QLineEdit>(QStringLiteral("BtnEd_Cfop"))->text().trimmed();
    FConsulta->Cfop = lCfop.toInt();
    auto *lTipo = Controle<QComboBox>(QStringLiteral("Cmb_Tipo"));
    FConsulta->Tipo = lTipo->currentIndex() < 0 || lTipo->currentIndex() == lTipo->count() - 1 ? 255 : lTipo->currentIndex();
    auto *lEmissao = Controle<QComboBox>(QStringLiteral("Cmb_Emissao"));
    FConsulta->Emissao =
        lEmissao->currentIndex() < 0 || lEmissao->currentIndex() == lEmissao->count() - 1 ? 255 : lEmissao->currentIndex();
    FConsulta->Abrir();
}

void TfCfg_TipoPedido::LimparPesquisa()
{
    for (const char *lNome : {"Ed_Codigo", "BtnEd_Cfop"})
        Controle<QLineEdit>(QLatin1String(lNome))->clear();
    Controle<QLabel>(QStringLiteral("Lbl_Cfop"))->clear();
    Controle<QComboBox>(QStringLiteral("Cmb_Ordem"))->setCurrentIndex(0);
    for (const char *lNome : {"Cmb_Tipo", "Cmb_Emissao"}) {
        auto *c = Controle<QComboBox>(QLatin1String(lNome));
        c->setCurrentIndex(c->count() - 1);
    }
    TfCad_CadastroPadrao::LimparPesquisa();
}

void TfCfg_TipoPedido::MostrarNaturezaCfop()
{
    auto *e = Controle<QLineEdit>(QStringLiteral("BtnEd_Cfop"));
    auto *l = Controle<QLabel>(QStringLiteral("Lbl_Cfop"));
    const QString t = e->text().trimmed();
    const QString n = t.isEmpty() ? QString() : TextosChave::NaturezaCfop(Variant(t));
    if (n.isEmpty())
        e->clear();
    l->setText(n);
}

void TfCfg_TipoPedido::VisualizarDinamico()
{
    // A blank edit, or 0, names no model: models and reports start at 1.
    if (FCadastro->Campo(QStringLiteral("FK_DINAMICO"))->AsInteger() <= 0)
        throw TExceptionValidacao(QStringLiteral("Selecione um modelo dinâmico!"));
    if (ModelosDinamicos(Tipo()).isEmpty())
        return;
    // The model tried out on a sample order of the type's kind, in the report viewer.
    if (!TPortaImpressaoLayout::TemImprimirDinamico())
        throw TExceptionRecursoNaoDisponivel(QStringLiteral("A visualização dos modelos de impressão não está disponível."));
    TPortaImpressaoLayout::ImprimirDinamico(FCadastro->Campo(QStringLiteral("FK_DINAMICO"))->AsInteger(),
                                            Tipo() == TpPedTp_OrcamentoVenda);
}

void TfCfg_TipoPedido::VisualizarModelo()
{
    if (FCadastro->Campo(QStringLiteral("MODELO_IMPRESSAO"))->AsInteger() <= 0)
        throw TExceptionValidacao(QStringLiteral("Selecione um modelo!"));
    if (ModelosDinamicos(Tipo()).isEmpty())
        return;
    // The numbered model tried out on a sample order of the type's kind.
    if (!TPortaImpressaoLayout::TemImprimirModelo())
        throw TExceptionRecursoNaoDisponivel(QStringLiteral("A visualização dos modelos de impressão não está disponível."));
    TPortaImpressaoLayout::ImprimirModelo(FCadastro->Campo(QStringLiteral("MODELO_IMPRESSAO"))->AsInteger(),
                                          Tipo() == TpPedTp_OrcamentoVenda);
}

void TfCfg_TipoPedido::VisualizarLayout()
{
    // The order type's text layout on a sample sales order, in the printer model's preview.
    const qint32 lLayout = FCadastro->Campo(QStringLiteral("FK_LAYOUT"))->AsInteger();
    if (lLayout <= 0)
        throw TExceptionValidacao(QStringLiteral("Selecione um layout!"));
    TPortaImpressaoLayout::VisualizarLayoutPedido(lLayout);
}

void TfCfg_TipoPedido::VisualizarTodos()
{
    if (ModelosDinamicos(Tipo()).isEmpty())
        return;
    throw TExceptionRecursoNaoDisponivel(QStringLiteral("O navegador de modelos de impressão não está disponível."));
}

void TfCfg_TipoPedido::MostrarListaIbs(const QString &pClasse)
{
    const TFormClass *lClasse = TRegistroFormularios::Procurar(pClasse);
    if (!lClasse)
        return;
    std::unique_ptr<TForm> f(lClasse->Criar(nullptr));
    f->ShowModal();
}
