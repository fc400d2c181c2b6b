/*
 * Builds the frame where a product's tax data is edited, with a first tab for the tax reform and
 * one more per fiscal group, from the control table kLinhas. SetFields must run once before the
 * other methods have controls to act on: it takes the entities, declares the searches, mounts the
 * controls and fills the tabs. From then on tab and row follow each other: a tab click moves the
 * fiscal entity to the group's row, or includes one while the product is edited, and a scroll of
 * the entity selects the tab. FOnScroll and FMudandoAba keep the two directions from answering
 * each other.
 */
#include "produto/forms/TFrm_CadastroFiscal.h"

#include <QApplication>
#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QVBoxLayout>

#include "Auxiliares.h"
#include "ComCtrls.h"
#include "TAbsDataBase.h"
#include "TAbsDtSet.h"
#include "TAbsDtSrc.h"
#include "TDadosGerais.h"
#include "TForm.h"
#include "TPZ_DataBase.h"
#include "TPZ_Fiscal.h"
#include "TPZ_Interface.h"
#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "config/settings/TSysCfgGeral.h"
#include "consulta/bPZ_Consulta.h"
#include "produto/TCad_CodigoBeneficio.h"
#include "produto/TCad_ProdutoFiscal.h"
#include "produto/TCad_ProdutoRTC.h"
#include "produto/forms/TfCad_CodigoBeneficioSimples.h"
#include "produto/forms/TfOtr_ProdutoFiscalCompra.h"
#include "tributacao/TCad_ProdutoFiscalGrupo.h"
#include "tributacao/TCns_BaseLegalAliquotas.h"
#include "tributacao/TCns_BaseLegalDescricao.h"
#include "tributacao/forms/TfCns_BaseLegalDescricao.h"
#include "tributacao/forms/TfCns_IBS.h"
#include "tributacao/forms/TfCns_TabelaUF.h"
#include "uT_TipoComumException.h"
#include "ui/cadastro/TDescricaoTela.h"
#include "enums/TBaseLegalDestino.h"
#include "enums/TNumericoFiltro.h"
#include "produto/TCns_ProdutoLeituras.h"

namespace {

// The fixed lists leave the entity argument unused; it is there because the .Itens functions of
// kLinhas share one signature, and ItensEnquadramento needs it to reach the database.
TItensTela ItensOrigem(TBaseSistema *)
{
    return ItensDeTextos(TPZ_Fiscal::MercadoriaOrigemStr());
}
TItensTela ItensCstIcms(TBaseSistema *)
{
    return ItensDeTextos(TPZ_Fiscal::SituacoesTributariasStr(Trbt_ICMS));
}
TItensTela ItensPisCofins(TBaseSistema *)
{
    return ItensDeTextos(TPZ_Fiscal::SituacoesTributariasStr(Trbt_PIS, true));
}
TItensTela ItensIpi(TBaseSistema *)
{
    return ItensDeTextos(TPZ_Fiscal::SituacoesTributariasStr(Trbt_IPI));
}
// The framework texts, as the database lists them.
TItensTela ItensEnquadramento(TBaseSistema *pEntidade)
{
    // Without an entity or its database there is nothing to query, so the combo gets an empty
    // list.
    if (!pEntidade || !pEntidade->DefTabela().DataBase)
        return {};
    const QStringList l = TCad_ProdutoFiscal::EnquadramentosIpi(pEntidade->DefTabela().DataBase);
    return ItensDeTextos(l);
}

// Columns of the interstate legal-basis grid, bound to source "BL". The .Campo names must match
// fields of FCns_BaseLegalInterEstadualAliq, which SetFields opens before mounting the grid.
constexpr TColunaTela kColunasBaseLegal[] = {
    {.Campo = "UF", .Titulo = "UF", .Largura = 40, .SomenteLeitura = true},
    {.Campo = "NEW_IVA_ORIGINAL", .Titulo = "% IVA", .Largura = 70, .SomenteLeitura = true},
    {.Campo = "NEW_ALIQUOTA_INTERNA", .Titulo = "Alíq Interna", .Largura = 80, .SomenteLeitura = true},
    {.Campo = "IVA_AJUSTADO", .Titulo = "IVA Ajust", .Largura = 70, .SomenteLeitura = true},
    {.Campo = "NEW_FCP_ST", .Titulo = "FCP ST", .Largura = 60, .SomenteLeitura = true},
};
constexpr TColunaTela kColunasPauta[] = {
    {.Campo = "UF", .Titulo = "UF", .Largura = 40, .SomenteLeitura = true},
    {.Campo = "PAUTA", .Titulo = "Pauta", .Largura = 70, .SomenteLeitura = true},
    {.Campo = "ALIQUOTA_INTERNA", .Titulo = "Alíq Interna", .Largura = 80, .SomenteLeitura = true},
    {.Campo = "NEW_FCP_ST", .Titulo = "FCP ST", .Largura = 60, .SomenteLeitura = true},
};

using T = TTipoControle;
// Fontes: "" the fiscal rows, "RTC" the tax-reform row, "BL" and "PT" the interstate rate lists.
constexpr TControleTela kLinhas[] = {
    {.Nome = "TbCtrl_Fiscal", .Tipo = T::Abas},
    {.Nome = "Pn_ProdutoFiscal", .Tipo = T::Grupo, .Pagina = "ScrollBox"},
    {.Nome = "GrBox_Percentuais", .Tipo = T::Grupo, .Pagina = "Pn_ProdutoFiscal"},
    {.Nome = "DBCmbBox_OrigemMercadoria", .Caption = "Origem mercadoria", .Campo = "ORIGEM_MERCADORIA", .Tipo = T::Combo,
     .Pagina = "GrBox_Percentuais", .Itens = ItensOrigem},
    {.Nome = "DBBtnEd_ICMS", .Caption = "ICMS", .Campo = "FK_ICMS", .Tipo = T::BotaoEdit, .Tamanho = 8,
     .Pagina = "GrBox_Percentuais", .Pesquisa = "Frm_ICMS", .NomeTexto = "DBLbl_ICMS", .CampoTexto = "LKP_ICMS"},
    {.Nome = "Btn_CnsICMS", .Caption = "Consultar Percentuais", .Tipo = T::Botao, .Pagina = "GrBox_Percentuais",
     .MesmaLinha = true},
    {.Nome = "DBBtnEd_FCP", .Caption = "FCP", .Campo = "FK_FCP", .Tipo = T::BotaoEdit, .Tamanho = 8,
     .Pagina = "GrBox_Percentuais", .Pesquisa = "Frm_FCP", .NomeTexto = "DBLbl_FCP", .CampoTexto = "LKP_FCP"},
    {.Nome = "Btn_CnsFCP", .Caption = "Consultar Percentuais", .Tipo = T::Botao, .Pagina = "GrBox_Percentuais",
     .MesmaLinha = true},
    {.Nome = "DBCmbBox_PISCST", .Caption = "PIS CST ", .Campo = "PIS_CST", .Tipo = T::Combo, .Pagina = "GrBox_Percentuais",
     .Itens = ItensPisCofins},
    {.Nome = "DBEd_PIS", .Caption = "% PIS", .Campo = "PIS_PERCENTUAL", .Tipo = T::Moeda, .Tamanho = 8,
     .Pagina = "GrBox_Percentuais", .MesmaLinha = true, .Decimais = 4},
    {.Nome = "DBCmbBox_CONFINSCST", .Caption = "COFINS CST ", .Campo = "COFINS_CST", .Tipo = T::Combo,
     .Pagina = "GrBox_Percentuais", .Itens = ItensPisCofins},
    {.Nome = "DBEd_COFINS", .Caption = "% COFINS", .Campo = "COFINS_PERCENTUAL", .Tipo = T::Moeda, .Tamanho = 8,
     .Pagina = "GrBox_Percentuais", .MesmaLinha = true, .Decimais = 4},

    {.Nome = "GrBox_MaisImposto", .Caption = "Mais Impostos", .Tipo = T::GrupoRecolhivel, .Pagina = "Pn_ProdutoFiscal",
     .Aberto = true},
    {.Nome = "DBCmbBox_IPICST", .Caption = "IPI CST ", .Campo = "IPI_CST", .Tipo = T::Combo, .Pagina = "GrBox_MaisImposto",
     .Itens = ItensIpi},
    {.Nome = "DBEd_IPIPercentual", .Caption = "% IPI", .Campo = "IPI_PERCENTUAL", .Tipo = T::Moeda, .Tamanho = 8,
     .Pagina = "GrBox_MaisImposto", .MesmaLinha = true, .Decimais = 4},
    {.Nome = "DBCmbBox_EnquadramentoIPI", .Caption = "Enquadramento IPI", .Campo = "LKP_ENQUADRAMENTO_IPI",
     .Tipo = T::Combo, .Pagina = "GrBox_MaisImposto", .Itens = ItensEnquadramento},
    {.Nome = "DBBtnEd_ReducaoST", .Caption = "Redução ST", .Campo = "FK_ICMS_RED_ST", .Tipo = T::BotaoEdit, .Tamanho = 8,
     .Pagina = "GrBox_MaisImposto", .Pesquisa = "Frm_ReducaoST", .NomeTexto = "DBLbl_ReducaoST",
     .CampoTexto = "LKP_REDUCAOST_NOME"},
    {.Nome = "Btn_ConsultarPercentuaisReducaoST", .Caption = "Consultar Percentuais", .Tipo = T::Botao,
     .Pagina = "GrBox_MaisImposto", .MesmaLinha = true},
    {.Nome = "DBEd_CodigoBeneficio", .Caption = "Código do benefício", .Campo = "BENEFICIO_CODIGO", .Tamanho = 10,
     .Caixa = ecUpperCase, .Pagina = "GrBox_MaisImposto"},
    {.Nome = "Btn_CadastroCodBenef", .Caption = "Códigos...", .Tipo = T::Botao, .Pagina = "GrBox_MaisImposto",
     .MesmaLinha = true},
    {.Nome = "DBEd_PercDiferimento", .Caption = "Percentual de diferimento", .Campo = "ICMS_DIF_PERCENTUAL",
     .Tipo = T::Moeda, .Tamanho = 8, .Pagina = "GrBox_MaisImposto"},

    {.Nome = "GrBox_ICMSInterno", .Caption = "Vendas no estado", .Tipo = T::Grupo, .Pagina = "Pn_ProdutoFiscal"},
    {.Nome = "DBCmbBox_VendasInternasCST", .Caption = "CST ICMS", .Campo = "ICMS_CST_INTERNO", .Tipo = T::Combo,
     .Pagina = "GrBox_ICMSInterno", .Itens = ItensCstIcms},
    {.Nome = "VendasEstadual", .Tipo = T::Grupo, .Pagina = "GrBox_ICMSInterno"},
    {.Nome = "TabSht_BaseLegalEstadual", .Caption = "Base Legal", .Tipo = T::Pagina, .Pagina = "VendasEstadual"},
    {.Nome = "DBBtnEd_DescrInterno", .Caption = "Base Legal", .Campo = "FK_BL_DESC_INTERNO", .Tipo = T::BotaoEdit,
     .Tamanho = 8, .Pagina = "TabSht_BaseLegalEstadual", .Pesquisa = "Frm_BaseLegalInterna",
     .NomeTexto = "DBLbl_DescInterno_OP", .CampoTexto = "LKP_BsLglDescInt_OpDescricao"},
    {.Nome = "DBMm_DescInterno", .Campo = "LKP_BsLglDescInt_Descricao", .Tipo = T::Memo, .Tamanho = 60,
     .Pagina = "TabSht_BaseLegalEstadual", .SomenteLeitura = true},
    {.Nome = "DBLbl_NwBsLglIntAliqInt", .Caption = "Alíquota Int.", .Campo = "LKP_NwBsLglDescInt_AliqInterna",
     .Tipo = T::Rotulo, .Tamanho = 8, .Pagina = "TabSht_BaseLegalEstadual"},
    {.Nome = "DBLbl_NwBsLglIntIVA", .Caption = "IVA", .Campo = "LKP_NwBsLglDescInt_IVA", .Tipo = T::Rotulo, .Tamanho = 8,
     .Pagina = "TabSht_BaseLegalEstadual", .MesmaLinha = true},
    {.Nome = "DBLbl_NwFcpST", .Caption = "FCP ST", .Campo = "LKP_NEWFCPST", .Tipo = T::Rotulo, .Tamanho = 8,
     .Pagina = "TabSht_BaseLegalEstadual", .MesmaLinha = true},
    {.Nome = "DBLbl_BsLglIntIVAAjustadoN", .Caption = "IVA Ajust.", .Campo = "LKP_BsLglDescInt_IVAAntecip",
     .Tipo = T::Rotulo, .Tamanho = 8, .Pagina = "TabSht_BaseLegalEstadual", .MesmaLinha = true, .Oculto = true},
    {.Nome = "Btn_Valoresdecompra", .Caption = "Mais informações fiscais", .Tipo = T::Botao,
     .Pagina = "TabSht_BaseLegalEstadual"},
    {.Nome = "TabSht_PautaFiscalEstadual", .Caption = "Pauta Fiscal", .Tipo = T::Pagina, .Pagina = "VendasEstadual"},
    {.Nome = "DBBtnEd_DescrInternoPauta", .Caption = "Pauta Fiscal", .Campo = "FK_BL_PT_DESC_INTERNO",
     .Tipo = T::BotaoEdit, .Tamanho = 8, .Pagina = "TabSht_PautaFiscalEstadual", .Pesquisa = "Frm_PautaInterna",
     .NomeTexto = "DBLbl_DescInterno_OPPauta", .CampoTexto = "LKP_PautaDescInt_OpDescricao"},
    {.Nome = "DBMm_DescInternoPauta", .Campo = "LKP_PautaDescInt_Descricao", .Tipo = T::Memo, .Tamanho = 60,
     .Pagina = "TabSht_PautaFiscalEstadual", .SomenteLeitura = true},
    {.Nome = "DBLbl_BsLglIntAliqIntPauta", .Caption = "Alíquota Int.", .Campo = "LKP_PautaDescInt_AliqInterna",
     .Tipo = T::Rotulo, .Tamanho = 8, .Pagina = "TabSht_PautaFiscalEstadual"},
    {.Nome = "DBLbl_BsLglIntPauta", .Caption = "Pauta", .Campo = "LKP_PautaDescInt_Pauta", .Tipo = T::Rotulo,
     .Tamanho = 8, .Pagina = "TabSht_PautaFiscalEstadual", .MesmaLinha = true},
    {.Nome = "DBLbl_NwFcpSTPauta", .Caption = "FCP ST", .Campo = "LKP_NEWFCPST", .Tipo = T::Rotulo, .Tamanho = 8,
     .Pagina = "TabSht_PautaFiscalEstadual", .MesmaLinha = true},

    {.Nome = "GrBox_ICMSExterno", .Caption = "Venda interestadual", .Tipo = T::Grupo, .Pagina = "Pn_ProdutoFiscal"},
    {.Nome = "DBCmbBox_VendasInterestadualCST", .Caption = "CST ICMS", .Campo = "ICMS_CST_INTERESTADUAL",
     .Tipo = T::Combo, .Pagina = "GrBox_ICMSExterno", .Itens = ItensCstIcms},
    {.Nome = "VendasInterestadual", .Tipo = T::Grupo, .Pagina = "GrBox_ICMSExterno"},
    {.Nome = "TabSht_BaseLegalInterestadual", .Caption = "Base Legal", .Tipo = T::Pagina, .Pagina = "VendasInterestadual"},
    {.Nome = "DBBtnEd_DescrInterEstadual", .Caption = "Base Legal", .Campo = "FK_BL_DESC_INTERESTADUAL",
     .Tipo = T::BotaoEdit, .Tamanho = 8, .Pagina = "TabSht_BaseLegalInterestadual",
     .Pesquisa = "Frm_BaseLegalInterestadual", .NomeTexto = "DBLbl_DescInterEstadual_OP",
     .CampoTexto = "LKP_OP_INTERESTADUAL"},
    {.Nome = "DBMm_DescInterEstadual", .Campo = "LKP_DESC_INTERESTADUAL", .Tipo = T::Memo, .Tamanho = 60,
     .Pagina = "TabSht_BaseLegalInterestadual", .SomenteLeitura = true},
    {.Nome = "DBGrid_NwAliqInterEstadual", .Tipo = T::GradeDetalhe, .Fonte = "BL", .Pagina = "TabSht_BaseLegalInterestadual",
     .Colunas = kColunasBaseLegal, .SomenteLeitura = true},
    {.Nome = "TabSht_PautaFiscalInterestadual", .Caption = "Pauta Fiscal", .Tipo = T::Pagina,
     .Pagina = "VendasInterestadual"},
    {.Nome = "DBBtnEd_DescrInterEstadualPauta", .Caption = "Pauta Fiscal", .Campo = "FK_BL_PT_DESC_INTERESTADUAL",
     .Tipo = T::BotaoEdit, .Tamanho = 8, .Pagina = "TabSht_PautaFiscalInterestadual",
     .Pesquisa = "Frm_PautaInterestadual", .NomeTexto = "DBLbl_DescInterEstadual_OPPauta",
     .CampoTexto = "LKP_PT_OP_INTERESTADUAL"},
    {.Nome = "DBMm_DescInterEstadualPauta", .Campo = "LKP_PT_DESC_INTERESTADUAL", .Tipo = T::Memo, .Tamanho = 60,
     .Pagina = "TabSht_PautaFiscalInterestadual", .SomenteLeitura = true},
    {.Nome = "DBGrid_AliqInterEstadualPauta", .Tipo = T::GradeDetalhe, .Fonte = "PT",
     .Pagina = "TabSht_PautaFiscalInterestadual", .Colunas = kColunasPauta, .SomenteLeitura = true},

    {.Nome = "Pn_ReformaTributaria", .Tipo = T::Grupo, .Pagina = "ScrollBox"},
    {.Nome = "Pn_Info",
     .Caption = "Com início em 2026, a reforma tributária terá aplicação transitória e informativa até dezembro, "
                "passando a ter efeitos legais a partir de 2027.",
     .Tipo = T::Rotulo, .Pagina = "Pn_ReformaTributaria"},
    {.Nome = "pn_ReformaDados", .Tipo = T::Grupo, .Pagina = "Pn_ReformaTributaria"},
    {.Nome = "DBBtnEd_RTC_CST", .Caption = "CST", .Campo = "CST", .Tipo = T::BotaoEdit, .Tamanho = 3, .Fonte = "RTC",
     .Pagina = "pn_ReformaDados", .Pesquisa = "Frm_RTC_CST", .NomeTexto = "DBLbl_DescricaoCST_RTC",
     .CampoTexto = "LKP_RTC_CST"},
    {.Nome = "DBBtnEd_RTC_cClassTrib", .Caption = "cClassTrib", .Campo = "CCLASSTRIB", .Tipo = T::BotaoEdit, .Tamanho = 6,
     .Fonte = "RTC", .Pagina = "pn_ReformaDados", .Pesquisa = "Frm_RTC_cClassTrib",
     .NomeTexto = "DBLbl_DescricaocClassTrib_RTC", .CampoTexto = "LKP_RTC_cClassTrib"},
    {.Nome = "DBLbl_CBS_Aliquota", .Caption = "% CBS", .Campo = "CBS_ALIQUOTA", .Tipo = T::Rotulo, .Tamanho = 8,
     .Fonte = "RTC", .Pagina = "pn_ReformaDados"},
    {.Nome = "DBLbl_IBS_uf_Aliquota", .Caption = "% IBS UF", .Campo = "IBS_UF_ALIQUOTA", .Tipo = T::Rotulo, .Tamanho = 8,
     .Fonte = "RTC", .Pagina = "pn_ReformaDados"},
    {.Nome = "Btn_CnsIBSUF", .Caption = "Consultar", .Tipo = T::Botao, .Pagina = "pn_ReformaDados", .MesmaLinha = true},
    {.Nome = "DBLbl_IBS_Mun_Aliquota", .Caption = "% IBS Mun", .Campo = "IBS_MUN_ALIQUOTA", .Tipo = T::Rotulo,
     .Tamanho = 8, .Fonte = "RTC", .Pagina = "pn_ReformaDados"},
    {.Nome = "Btn_CnsIBSMun", .Caption = "Consultar", .Tipo = T::Botao, .Pagina = "pn_ReformaDados", .MesmaLinha = true},
    {.Nome = "Lbl_NotaIBS", .Caption = "( IBS para UF e Município da empresa padrão )", .Tipo = T::Rotulo,
     .Pagina = "pn_ReformaDados"},
    {.Nome = "DBLbl_CBS_RED_ALIQUOTA", .Caption = "CBS Red", .Campo = "CBS_RED_N_ALIQUOTA", .Tipo = T::Rotulo,
     .Tamanho = 8, .Fonte = "RTC", .Pagina = "pn_ReformaDados"},
    {.Nome = "DBLbl_IBS_RED_ALIQUOTA", .Caption = "IBS Red", .Campo = "IBS_RED_N_ALIQUOTA", .Tipo = T::Rotulo,
     .Tamanho = 8, .Fonte = "RTC", .Pagina = "pn_ReformaDados", .MesmaLinha = true},
    {.Nome = "DBLbl_CBS_DIF_ALIQUOTA", .Caption = "CBS Dif", .Campo = "CBS_DIF_N_ALIQUOTA", .Tipo = T::Rotulo,
     .Tamanho = 8, .Fonte = "RTC", .Pagina = "pn_ReformaDados"},
    {.Nome = "DBLbl_IBS_DIF_ALIQUOTA", .Caption = "IBS Dif", .Campo = "IBS_DIF_N_ALIQUOTA", .Tipo = T::Rotulo,
     .Tamanho = 8, .Fonte = "RTC", .Pagina = "pn_ReformaDados", .MesmaLinha = true},
};

// The controls SetReadyOnly reaches.
const char *const kSomenteLeitura[] = {
    "DBCmbBox_VendasInternasCST", "DBBtnEd_DescrInterno", "DBMm_DescInterno", "DBEd_IPIPercentual", "DBCmbBox_IPICST",
    "DBCmbBox_PISCST", "DBEd_PIS", "DBCmbBox_CONFINSCST", "DBEd_COFINS", "DBCmbBox_OrigemMercadoria", "DBBtnEd_ICMS",
    "DBBtnEd_FCP", "DBCmbBox_VendasInterestadualCST", "DBBtnEd_DescrInterEstadual", "DBMm_DescInterEstadual",
    "DBCmbBox_EnquadramentoIPI", "DBEd_CodigoBeneficio", "DBEd_PercDiferimento", "DBBtnEd_DescrInternoPauta",
    "DBMm_DescInternoPauta", "DBBtnEd_DescrInterEstadualPauta", "DBMm_DescInterEstadualPauta"};

// Widens a combo's list to its longest text when it is first shown, then leaves.
class TLarguraDaLista : public QObject {
public:
    explicit TLarguraDaLista(QAbstractItemView *pLista) : QObject(pLista), FLista(pLista) {}
    // Works once. On the list's first Show event it unhooks itself, sets the minimum width to the
    // widest item plus 24 pixels (a 400 pixel text gives 424) and asks for its own deletion, which
    // is deferred because this method is still running on the object. Returning false lets the
    // list handle the event as usual.
    bool eventFilter(QObject *pObjeto, QEvent *pEvento) override
    {
        if (pObjeto == FLista && pEvento->type() == QEvent::Show) {
            FLista->removeEventFilter(this);
            FLista->setMinimumWidth(FLista->sizeHintForColumn(0) + 24);
            deleteLater();
        }
        return false;
    }

private:
    QAbstractItemView *FLista;
};

// The company whose group the frame opens on: the configured default one.
qint32 EmpresaPadrao()
{
    // Each link of the settings chain may be missing, so each is tested before use. A configured
    // id of 0 or less counts as not set; the company of DadosGerais is then taken, or 0 when that
    // is null too.
    if (GSysCfg() && GSysCfg()->Geral() && GSysCfg()->Geral()->CfgDefault() &&
        GSysCfg()->Geral()->CfgDefault()->EmpresaId > 0)
        return GSysCfg()->Geral()->CfgDefault()->EmpresaId;
    return DadosGerais ? DadosGerais->EmpresaID() : 0;
}

bool UtilizaPautaFiscal()
{
    return GSysCfg() && GSysCfg()->Geral() && GSysCfg()->Geral()->Fiscal() &&
           GSysCfg()->Geral()->Fiscal()->UtilizaPautaFiscal;
}

// Hands the error to the application's handler. The tab signal handler needs this, as an exception
// must not travel out through Qt's signal delivery.
void HandleException(const std::exception &E)
{
    Application().HandleException(E);
}

}  // namespace

// Makes just the empty shell: a borderless scroll box with one content widget. The controls come
// in SetFields, which finds the box again by the name "ScrollBox"; rows of kLinhas also use that
// name as .Pagina, so it cannot be changed here alone.
TFrm_CadastroFiscal::TFrm_CadastroFiscal(TComponent *AOwner, QWidget *AParent) : TFrame(AOwner, AParent)
{
    SetName(S("Frm_CadastroFiscal"));
    auto *lLayout = new QVBoxLayout(this);
    lLayout->setContentsMargins(0, 0, 0, 0);
    auto *lRolagem = new TScrollBox(this, this);
    lRolagem->SetName(S("ScrollBox"));
    lRolagem->setWidgetResizable(true);
    lRolagem->setFrameShape(QFrame::NoFrame);
    auto *lConteudo = new QWidget(lRolagem);
    lConteudo->setObjectName(S("ScrollBox_Conteudo"));
    auto *lLayoutConteudo = new QVBoxLayout(lConteudo);
    lLayoutConteudo->addStretch(1);
    lRolagem->setWidget(lConteudo);
    lLayout->addWidget(lRolagem, 1);
}

// The listener that SetFields puts on the entity's dataset is not removed here. Clearing the flag
// it checks makes later scrolls pass by a frame that is gone.
TFrm_CadastroFiscal::~TFrm_CadastroFiscal()
{
    *FVivo = false;
}

// Null until SetFields has made the builder. Callers that use the answer unchecked rely on
// SetFields having run and on the name being spelled as in kLinhas.
QWidget *TFrm_CadastroFiscal::W(const char *pNome) const
{
    return FConstrutor ? FConstrutor->Controle(S(pNome)) : nullptr;
}

TRzTabControl *TFrm_CadastroFiscal::TbCtrl_Fiscal() const
{
    return static_cast<TRzTabControl *>(W("TbCtrl_Fiscal"));
}

// Registers the lookups under the names that .Pesquisa uses in kLinhas. The lambdas keep the
// entity pointers and read the fields when a search runs, so they see the values of that moment
// and not those of the binding.
void TFrm_CadastroFiscal::DeclararPesquisas()
{
    TCad_ProdutoFiscal *f = FCad_ProdutoFiscal;
    TPesquisasNomeadas &p = f->Pesquisas();
    p.Declarar(S("Frm_ICMS"), [] { return Variant(TPZ_Consulta::ICMS()); });
    p.Declarar(S("Frm_FCP"), [] { return Variant(TPZ_Consulta::FCP()); });
    p.Declarar(S("Frm_ReducaoST"), [] { return Variant(TPZ_Consulta::ProdutoFiscalReducaoST()); });
    // The operation first, then its legal-basis texts for the product's NCM and the group's state.
    const auto BaseLegal = [f](TBaseLegalDestino pDestino, TBaseLegalDescTipo pTipo) -> Variant {
        // The product is reached as the owner of the fiscal entity. With a product, an NCM that is
        // missing, null or 0 stops the search; with an owner of another kind the check is skipped
        // and the filter runs with NCM 0.
        auto *lDono = dynamic_cast<TBaseSistema *>(f->Owner());
        TField *lNcm = lDono && lDono->DtSet() ? lDono->DtSet()->FindField(S("FK_CLASSIFICACAO_FISCAL")) : nullptr;
        if (lDono && (!lNcm || lNcm->IsNull() || lNcm->AsInteger() == 0))
            throw TExceptionValidacao(S("É necessario digitar a Classificação fiscal antes da Descrição !"));
        const qint32 lNcmId = lNcm ? lNcm->AsInteger() : 0;
        const QString lUF = f->Campo(S("LKP_EMPRESA_UF"))->AsString();
        // Condition for the operation list: texts of this NCM, for sales within the state (DESTINO
        // 0) or to other states (1), from the state in LKP_EMPRESA_UF, not revoked. A revocation
        // date still in the future keeps the text available; today's date already excludes it.
        QString lFiltro;
        TPZ_DataBase::FiltraNro(lFiltro, S("CF.ID"), double(lNcmId), Igual);
        TPZ_DataBase::FiltraNro(lFiltro, S("BL.DESTINO"), double(pDestino == BsLglDest_Interno ? 0 : 1), Igual);
        TPZ_DataBase::FiltraStr(lFiltro, S("BL.UF_ORIGEM"), lUF);
        TPZ_DataBase::Filtro(lFiltro, S("BLD.REVOGADO = 'N'"));
        TPZ_DataBase::Filtro(lFiltro, S("(BLDCF.DATA_REVOGADO is null or BLDCF.DATA_REVOGADO > current_date)"));
        if (pDestino == BsLglDest_Interno)
            TPZ_DataBase::FiltraNro(lFiltro, S("BLD.TIPO"), double(pTipo), Igual);
        const qint32 lOperacao = TPZ_Consulta::Operacao_ST(lFiltro, true);
        // With operation 0 there is nothing to list texts for, so 0 is the answer and the second
        // dialog is not opened.
        if (lOperacao == 0)
            return Variant(0);
        return Variant(TCns_FormBaseLegalDescricao::Pesquisar(lNcmId, lOperacao, pDestino, lUF, pTipo));
    };
    p.Declarar(S("Frm_BaseLegalInterna"), [BaseLegal] { return BaseLegal(BsLglDest_Interno, BLDT_IVA); });
    p.Declarar(S("Frm_PautaInterna"), [BaseLegal] { return BaseLegal(BsLglDest_Interno, BLDT_PAUTA); });
    p.Declarar(S("Frm_BaseLegalInterestadual"), [BaseLegal] { return BaseLegal(BsLglDest_Interestadual, BLDT_IVA); });
    p.Declarar(S("Frm_PautaInterestadual"), [BaseLegal] { return BaseLegal(BsLglDest_Interestadual, BLDT_PAUTA); });
    TCad_ProdutoRTC *r = FCad_ProdutoRTC;
    // Each of the two reform searches is given the code now in the other field, so either may be
    // filled first.
    r->Pesquisas().Declarar(S("Frm_RTC_CST"), [r] {
        return Variant(TPZ_Consulta::RTC_CST(r->Campo(S("CCLASSTRIB"))->AsString()));
    });
    r->Pesquisas().Declarar(S("Frm_RTC_cClassTrib"), [r] {
        return Variant(TPZ_Consulta::RTC_cClassTrib(r->Campo(S("CST"))->AsString()));
    });
}

// Binds the frame to its entities, once; a second call is refused because controls, searches and
// listeners are already tied to the first ones. The order counts: searches and sources come before
// Montar, formats and widths after it because they correct what it mounted, and the tab signal is
// connected when the tabs are already filled. pCad_CodBenef may be null; the button for the codes
// is then hidden.
void TFrm_CadastroFiscal::SetFields(TCad_ProdutoFiscal *pCad_Fiscal, TCad_ProdutoRTC *pCad_ProdutoRTC,
                                    TCad_CodigoBeneficio *pCad_CodBenef)
{
    if (FConstrutor)
        throw TExceptionErroInterno(S("O quadro fiscal já foi vinculado às entidades."));
    FCad_ProdutoFiscal = pCad_Fiscal;
    FCad_ProdutoRTC = pCad_ProdutoRTC;
    FCodigoBeneficio = pCad_CodBenef;
    DeclararPesquisas();
    // The rate lists are open (and empty) when the rows are bound, so the grids know their columns.
    for (TCns_BaseLegalAliquotas *c :
         {FCad_ProdutoFiscal->FCns_BaseLegalInterEstadualAliq, FCad_ProdutoFiscal->FCns_PautaFiscalInterEstadualAliq}) {
        c->FBaseLegalDescricaoID = -1;
        c->Abrir();
    }
    FConstrutor = std::make_unique<TConstrutorTela>(this, kLinhas);
    auto *lRolagem = findChild<TScrollBox *>(S("ScrollBox"));
    QWidget *lConteudo = lRolagem->widget();
    FConstrutor->Conteiner(S("Frm"), this, static_cast<QBoxLayout *>(layout()), 0, TPapelConteiner::Edicao, true);
    // The container called "ScrollBox" is the content widget inside the scroll box, so rows with
    // that .Pagina are laid out in the part that scrolls.
    FConstrutor->Conteiner(S("ScrollBox"), lConteudo, static_cast<QBoxLayout *>(lConteudo->layout()), 0,
                           TPapelConteiner::Edicao);
    // These names answer .Fonte in kLinhas. The empty one serves the rows that set no .Fonte and
    // edit the fiscal entity; the two rate lists are given by their data sources.
    FConstrutor->Fonte(QString(), FCad_ProdutoFiscal);
    FConstrutor->Fonte(S("RTC"), FCad_ProdutoRTC);
    FConstrutor->Fonte(S("BL"), FCad_ProdutoFiscal->FCns_BaseLegalInterEstadualAliq->DataSource());
    FConstrutor->Fonte(S("PT"), FCad_ProdutoFiscal->FCns_PautaFiscalInterEstadualAliq->DataSource());
    FConstrutor->Montar();
    // The IPI rate keeps the pattern of the IPI decimals, whatever the edit kind set.
    const QString lMascara = TCad_ProdutoFiscal::MascaraIPI(DadosGerais ? DadosGerais->CasasDecimaisIPI() : 2);
    FCad_ProdutoFiscal->Campo(S("IPI_PERCENTUAL"))->SetDisplayFormat(S(",") + lMascara);
    FCad_ProdutoFiscal->Campo(S("IPI_PERCENTUAL"))->SetEditFormat(lMascara);

    // The legal texts of the codes are long: the lists show their start and open wide.
    for (QComboBox *cb : findChildren<QComboBox *>()) {
        // Caps the minimum width at 340: a combo asking for 500 gets 340, one asking for 200 keeps
        // 200.
        cb->setMinimumWidth(qMin(cb->minimumWidth(), 340));
        cb->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        // Measuring every legal text slows the opening of the screen: the
        // list measures them the first time it opens.
        if (auto *t = qobject_cast<TComboBox *>(cb))
            t->MedirListaAoAbrir();
        else
            cb->view()->installEventFilter(new TLarguraDaLista(cb->view()));
    }
    // No code or rate here is negative.
    TPZ_Interface::SetKeyPress(W("DBEd_CodigoBeneficio"), [](QObject *, QChar &Key) {
        if (Key == QLatin1Char('-'))
            Key = QChar();
    });
    // The benefit-code dialog is made when its button is first pressed.
    W("Btn_CadastroCodBenef")->setVisible(pCad_CodBenef != nullptr);
    if (!pCad_CodBenef)
        W("DBEd_CodigoBeneficio")->setFixedWidth(101);

    TRzTabControl *lAbas = TbCtrl_Fiscal();
    {
        // The first tab added to an empty bar becomes current and would be announced; signals stay
        // blocked until the whole list is in place.
        const QSignalBlocker lBloqueio(lAbas);
        lAbas->addTab(S("Reforma Tributária"));
        // FTabGrupoID runs parallel to the tabs: position i holds the group of tab i, with
        // kGrupoReforma at 0. Groups with ids 3 and 7 give {kGrupoReforma, 3, 7}, so tab 2 stands
        // for group 7. A change that adds, removes or reorders tabs must do the same here.
        FTabGrupoID = {kGrupoReforma};
        TCns_ProdutoFiscalGrupo *lGrupos = TBase::Create<TCns_ProdutoFiscalGrupo>(nullptr, FCad_ProdutoFiscal->DefTabela().DataBase);
        // Created without an owner, so the unique_ptr destroys the query at the end of this block,
        // also when reading the groups throws.
        std::unique_ptr<TCns_ProdutoFiscalGrupo> lDono(lGrupos);
        lGrupos->FStatus = 0;
        lGrupos->Abrir();
        for (lGrupos->DtSet()->First(); !lGrupos->DtSet()->Eof(); lGrupos->DtSet()->Next()) {
            lAbas->addTab(lGrupos->DtSet()->FieldByName(S("DESCRICAO"))->AsString());
            FTabGrupoID.push_back(lGrupos->DtSet()->FieldByName(S("ID"))->AsInteger());
        }
        lAbas->setCurrentIndex(0);
    }
    // The last accepted tab, to which the handler below goes back after a refusal.
    FAbaAtual = 0;
    MostrarPaineis(true);
    // Qt sends currentChanged when the index has already moved, so a refusal means moving it back.
    // Going from tab 1 to a refused tab 3, the bar already says 3; it is set to FAbaAtual, still
    // 1, and FMudandoAba makes the handler ignore the signal of that return. An error counts as a
    // refusal and is shown once the tab is restored. A negative index means that no tab is
    // current.
    QObject::connect(lAbas, &QTabBar::currentChanged, this, [this](int pIndice) {
        if (FMudandoAba || pIndice < 0)
            return;
        bool lAceita = false;
        try {
            lAceita = TbCtrl_FiscalChanging(pIndice);
        } catch (const std::exception &E) {
            lAceita = false;
            FMudandoAba = true;
            TbCtrl_Fiscal()->setCurrentIndex(FAbaAtual);
            FMudandoAba = false;
            HandleException(E);
            return;
        }
        if (!lAceita) {
            FMudandoAba = true;
            TbCtrl_Fiscal()->setCurrentIndex(FAbaAtual);
            FMudandoAba = false;
            return;
        }
        FAbaAtual = pIndice;
        TbCtrl_FiscalChange();
    });

    FOnScroll = false;
    // Should the dataset outlive the frame, the weak pointer keeps the listener from touching it:
    // nothing runs once the flag is gone or cleared by the destructor.
    std::weak_ptr<bool> lVivo = FVivo;
    FCad_ProdutoFiscal->DtSet()->AddAfterScrollListener([this, lVivo](TDataSet *d) {
        if (auto v = lVivo.lock(); v && *v)
            DtSetFiscalAfterScroll(d);
    });

    // Each of the two page controls holds just a Base Legal and a Pauta page. With Pauta hidden
    // one page is left, so the tab bar goes too.
    if (!UtilizaPautaFiscal())
        for (const char *c : {"TabSht_PautaFiscalEstadual", "TabSht_PautaFiscalInterestadual"}) {
            auto *lFolha = static_cast<TTabSheetBase *>(W(c));
            TPageControlBase *lPaginas = lFolha->PageControl();
            lPaginas->setTabVisible(lPaginas->indexOf(lFolha), false);
            lPaginas->tabBar()->hide();
        }
    LigarBotoes();
    // Loads the rate lists for the row the entity stands on now; the scroll listener covers the
    // rows to come. The frame then starts locked until HabilitaForm(true).
    FCad_ProdutoFiscal->CarregarPesquisaBaseLegalInterEstadual();
    FCad_ProdutoFiscal->CarregarPesquisaPautaFiscalInterEstadual();
    HabilitaForm(false);
}

// Connects the buttons and the two IPI combos to their actions. Ligar looks a button up by name
// and passes over, without an error, a name that is no TButton.
void TFrm_CadastroFiscal::LigarBotoes()
{
    const auto Ligar = [this](const char *pNome, std::function<void()> pAcao) {
        if (auto *b = dynamic_cast<TButton *>(W(pNome)))
            b->OnClick = [pAcao](QObject *) { pAcao(); };
    };
    TCad_ProdutoFiscal *f = FCad_ProdutoFiscal;
    // A null key reads as 0, which fails the condition in the three handlers that use it: with no
    // rate set chosen, the button does nothing.
    const auto Chave = [f](const char *c) {
        TField *k = f->Campo(S(c));
        return k->IsNull() ? 0 : k->AsInteger();
    };
    Ligar("Btn_CnsICMS", [this, Chave] {
        if (const int lId = Chave("FK_ICMS")) {
            // The dialog has no owner; the unique_ptr destroys it when the handler ends, also when
            // ShowModal throws.
            std::unique_ptr<TfCns_ICMS> d(TComponent::Create<TfCns_ICMS>(nullptr));
            d->SetICMS_ID(lId);
            d->ShowModal();
        }
    });
    Ligar("Btn_CnsFCP", [Chave] {
        if (const int lId = Chave("FK_FCP")) {
            std::unique_ptr<TfCns_FCP> d(TComponent::Create<TfCns_FCP>(nullptr));
            d->SetFCP_ID(lId);
            d->ShowModal();
        }
    });
    Ligar("Btn_ConsultarPercentuaisReducaoST", [Chave] {
        if (const int lId = Chave("FK_ICMS_RED_ST")) {
            std::unique_ptr<TfCns_ReducaoICMSST> d(TComponent::Create<TfCns_ReducaoICMSST>(nullptr));
            d->SetICMS_ID(lId);
            d->ShowModal();
        }
    });
    Ligar("Btn_CnsIBSUF", [this] {
        // Opens just when there is a reform row; the dialog itself is given nothing from that row.
        if (!FCad_ProdutoRTC->DtSet()->IsEmpty()) {
            std::unique_ptr<TfCns_IBSUF> d(TComponent::Create<TfCns_IBSUF>(nullptr));
            d->ShowModal();
        }
    });
    Ligar("Btn_CnsIBSMun", [this] {
        if (!FCad_ProdutoRTC->DtSet()->IsEmpty()) {
            std::unique_ptr<TfCns_IBSMun> d(TComponent::Create<TfCns_IBSMun>(nullptr));
            d->ShowModal();
        }
    });
    Ligar("Btn_CadastroCodBenef", [this] {
        if (!FCodigoBeneficio)
            return;
        // Unlike the other dialogs, this one is owned by the frame and kept between presses. It
        // starts with the current editing state, and HabilitaForm passes on later changes.
        if (!fCad_CodigoBeneficio) {
            fCad_CodigoBeneficio = TComponent::Create<TfCad_CodigoBeneficioSimples>(this, FCodigoBeneficio);
            fCad_CodigoBeneficio->SetEditando(FHabilitado);
        }
        fCad_CodigoBeneficio->ShowModal();
    });
    Ligar("Btn_Valoresdecompra", [this] {
        std::unique_ptr<TfOtr_ProdutoFiscalCompra> d(
            TComponent::Create<TfOtr_ProdutoFiscalCompra>(nullptr, FCad_ProdutoFiscal));
        d->ShowModal();
    });
    // currentTextChanged fires for the user's choice and for a text set by the program alike, so
    // the framework combo is also worked out again when a new row changes the text shown.
    for (const char *c : {"DBCmbBox_IPICST", "DBCmbBox_EnquadramentoIPI"})
        if (auto *cb = qobject_cast<QComboBox *>(W(c)))
            QObject::connect(cb, &QComboBox::currentTextChanged, this, [this] { HabilitarEnquadramentoIPI(); });
}

// Exactly one of the two panels is shown: the reform's, or the one that the fiscal groups share,
// whose controls follow the entity's current row.
void TFrm_CadastroFiscal::MostrarPaineis(bool pReforma)
{
    W("Pn_ProdutoFiscal")->setVisible(!pReforma);
    W("Pn_ReformaTributaria")->setVisible(pReforma);
}

// A real change of index runs the handler connected in SetFields, with its check and its page
// choice. The tab already shown sends no signal, so a caller that needs the check then has to call
// TbCtrl_FiscalChanging itself, as CarregarRegistroConformeTabCtrl does.
void TFrm_CadastroFiscal::SelecionarAba(int pIndice)
{
    TRzTabControl *lAbas = TbCtrl_Fiscal();
    if (lAbas->currentIndex() != pIndice)
        lAbas->setCurrentIndex(pIndice);
}

// Brings the tab in line after the entity has moved: the position of the row's group in
// FTabGrupoID is the tab to select. A null group, or one without a tab, leaves the tab as it is.
// The interstate rate lists are then loaded for the new row.
void TFrm_CadastroFiscal::DtSetFiscalAfterScroll(TDataSet *)
{
    if (!FConstrutor)
        return;
    // While this is true TbCtrl_FiscalChanging accepts the tab without a Locate or an Incluir,
    // since the row is already right and must not be moved inside its own scroll. It has to end
    // false on every path, or later clicks would change the tab without moving the row; hence the
    // reset before the rethrow below.
    FOnScroll = true;
    // An error in following the tab is swallowed so that the rate lists still load; an error in
    // loading them is passed on.
    try {
        const Variant lGrupo = FCad_ProdutoFiscal->Campo(S("FK_PRODUTO_FISCAL_GRUPO"))->AsVariant();
        for (int i = 0; !lGrupo.IsNull() && i < int(FTabGrupoID.size()); ++i)
            if (FTabGrupoID[size_t(i)] == lGrupo.AsInteger()) {
                SelecionarAba(i);
                break;
            }
    } catch (...) {
    }
    try {
        FCad_ProdutoFiscal->CarregarPesquisaBaseLegalInterEstadual();
        FCad_ProdutoFiscal->CarregarPesquisaPautaFiscalInterEstadual();
    } catch (...) {
        FOnScroll = false;
        throw;
    }
    FOnScroll = false;
}

// Decides whether the new tab may stay and puts the entity on its row. With FTabGrupoID
// {kGrupoReforma, 3, 7}, tab 2 looks for the row of group 7. If it exists it becomes current; if
// not, and the product is being edited, a row is included with group 7; otherwise the answer is
// false and the handler returns to the earlier tab.
bool TFrm_CadastroFiscal::TbCtrl_FiscalChanging(int pNovoIndice)
{
    if (FOnScroll)
        return true;
    if (pNovoIndice < 0 || pNovoIndice >= int(FTabGrupoID.size()))
        return false;
    const int lGrupo = FTabGrupoID[size_t(pNovoIndice)];
    // The reform has no fiscal group row to look for, so showing its panel is enough.
    if (lGrupo == kGrupoReforma) {
        MostrarPaineis(true);
        HabilitaCamposTributos();
        return true;
    }
    MostrarPaineis(false);
    bool lAceita = false;
    TAbsDtSet *d = FCad_ProdutoFiscal->DtSet();
    auto *lProduto = dynamic_cast<TBaseSistema *>(FCad_ProdutoFiscal->Owner());
    // The product's state decides, not that of the fiscal rows: a tab click on a product that is
    // just being viewed must not create a row.
    const bool lEditando =
        lProduto && (lProduto->DtSet()->State() == dsEdit || lProduto->DtSet()->State() == dsInsert);
    try {
        // Locate can set off DtSetFiscalAfterScroll in the middle of this method. On a click the
        // bar already shows the new index, so SelecionarAba finds nothing to change and the two do
        // not chase each other.
        if (d->Locate(S("FK_PRODUTO_FISCAL_GRUPO"), Variant(lGrupo))) {
            lAceita = true;
        } else if (lEditando) {
            // The group is set straight after the inclusion: it ties the row to its tab and is
            // what a later Locate searches by.
            FCad_ProdutoFiscal->Incluir();
            FCad_ProdutoFiscal->Campo(S("FK_PRODUTO_FISCAL_GRUPO"))->SetAsInteger(lGrupo);
            lAceita = true;
        }
    } catch (...) {
        // The controls are worked out on failure too, since the row may have changed before the
        // error.
        HabilitaCamposTributos();
        throw;
    }
    HabilitaCamposTributos();
    return lAceita;
}

// Chooses the page to open for each destination. Pauta is shown just when the Base Legal key is
// null and the Pauta key is not; with both empty or both filled, Base Legal wins. It does nothing
// but select pages, so a second run on the same row gives the same result.
void TFrm_CadastroFiscal::TbCtrl_FiscalChange()
{
    const auto Pagina = [this](const char *pBase, const char *pPauta, const char *pFolhaBase, const char *pFolhaPauta) {
        TCad_ProdutoFiscal *f = FCad_ProdutoFiscal;
        const bool lPauta = f->Campo(S(pBase))->IsNull() && !f->Campo(S(pPauta))->IsNull();
        auto *lFolha = static_cast<TTabSheetBase *>(W(lPauta ? pFolhaPauta : pFolhaBase));
        if (lFolha && lFolha->PageControl())
            lFolha->PageControl()->setCurrentWidget(lFolha);
    };
    Pagina("FK_BL_DESC_INTERNO", "FK_BL_PT_DESC_INTERNO", "TabSht_BaseLegalEstadual", "TabSht_PautaFiscalEstadual");
    Pagina("FK_BL_DESC_INTERESTADUAL", "FK_BL_PT_DESC_INTERESTADUAL", "TabSht_BaseLegalInterestadual",
           "TabSht_PautaFiscalInterestadual");
}

// Opens the frame on the fiscal group of the default company. Without such a group, or when no tab
// has it, the frame stays as it was.
void TFrm_CadastroFiscal::CarregarRegistroConformeTabCtrl()
{
    if (!FConstrutor)
        return;
    const Variant lGrupo = GrupoFiscalDaEmpresa(FCad_ProdutoFiscal->DefTabela().DataBase, EmpresaPadrao());
    if (lGrupo.IsNull())
        return;
    for (int i = 0; i < int(FTabGrupoID.size()); ++i) {
        if (FTabGrupoID[size_t(i)] != lGrupo.AsInteger())
            continue;
        MostrarPaineis(false);
        // On a change of tab the signal handler runs the check and stores FAbaAtual. When the tab
        // is already current no signal comes, so the check is called directly; it may include the
        // group's row if the product is being edited.
        if (TbCtrl_Fiscal()->currentIndex() != i) {
            SelecionarAba(i);
        } else if (TbCtrl_FiscalChanging(i)) {
            // The tab shown already: the entity still has to stand on its row.
            FAbaAtual = i;
        }
        TbCtrl_FiscalChange();
        return;
    }
}

// Turns editing on or off for the frame. FHabilitado keeps the state for SetReadyOnly and for the
// benefit-code dialog, which may be made later. HabilitaCamposTributos goes last, because its rule
// for the IPI framework combo must prevail over the general state set by Habilitar.
void TFrm_CadastroFiscal::HabilitaForm(bool pEnabled)
{
    if (!FConstrutor)
        return;
    FHabilitado = pEnabled;
    FConstrutor->Habilitar(pEnabled);
    if (fCad_CodigoBeneficio)
        fCad_CodigoBeneficio->SetEditando(pEnabled);
    HabilitaCamposTributos();
}

// Takes the goods-origin combo as the sign that the frame is enabled. The PIS, COFINS and IPI
// fields are only ever enabled here, not locked. The framework combo comes after them because its
// rule reads whether the IPI CST combo is enabled.
void TFrm_CadastroFiscal::HabilitaCamposTributos()
{
    if (!FConstrutor)
        return;
    if (W("DBCmbBox_OrigemMercadoria")->isEnabled())
        for (const char *c : {"DBEd_PIS", "DBEd_COFINS", "DBCmbBox_CONFINSCST", "DBCmbBox_PISCST", "DBEd_IPIPercentual",
                              "DBCmbBox_IPICST"})
            W(c)->setEnabled(true);
    HabilitarEnquadramentoIPI();
}

// The framework combo is open just while the CST combo is enabled and shows an IPI code whose
// operation is not an entry. The code is read from the text shown, so the rule follows what the
// user sees.
void TFrm_CadastroFiscal::HabilitarEnquadramentoIPI()
{
    auto *lCst = qobject_cast<QComboBox *>(W("DBCmbBox_IPICST"));
    QWidget *lEnquadramento = W("DBCmbBox_EnquadramentoIPI");
    if (!lCst || !lEnquadramento)
        return;
    bool lSaida = false;
    try {
        // A text that cannot be read as a tax situation and raises here leaves the framework combo
        // locked instead of showing an error.
        const TSituacaoTributariaRec r = TPZ_Fiscal::SituacaoTributariaRecGet(lCst->currentText());
        lSaida = r.Tributo == Trbt_IPI && r.Operacao != SitTp_Entrada;
    } catch (const std::exception &) {
        lSaida = false;
    }
    lEnquadramento->setEnabled(lCst->isEnabled() && lSaida);
}

// Locks (true) or frees (false) the listed controls without touching FHabilitado. Line edits
// become read-only, so their text can still be selected and copied; combos have no such state and
// are disabled instead. Freeing enables those again only if HabilitaForm has the frame enabled:
// SetReadyOnly(false) on a locked frame leaves them disabled.
void TFrm_CadastroFiscal::SetReadyOnly(bool pEnabled)
{
    for (const char *c : kSomenteLeitura) {
        QWidget *w = W(c);
        if (auto *e = qobject_cast<QLineEdit *>(w))
            e->setReadOnly(pEnabled);
        else if (qobject_cast<QPlainTextEdit *>(w))
            continue;  // the legal-basis texts are never typed
        else if (w)
            w->setEnabled(!pEnabled && FHabilitado);
    }
}
