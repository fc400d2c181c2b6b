/*
 * Edits product fiscal groups and, for a new group, gathers what is needed to create the products'
 * fiscal rows. The choice in DBCmbBox_TributacaoProd drives the screen: TributacaoMudou shows
 * either the source group or the default taxes, and ResetarPainel clears both. On save, Gravar
 * copies the controls into FOtr_GrupoFiscalAtualizado through PreencherOperacao, validates, asks
 * for confirmation, saves the group and runs the operation with its ID. FGrupoFiscalCopiaID and
 * FCopiarOrigemMercadoria carry the operator's choices between these steps.
 */
#include "tributacao/forms/TfCad_ProdutoFiscalGrupo.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

#include "TAbsDataBase.h"
#include "TAbsDtSet.h"
#include "TAplicacaoGuardada.h"
#include "TBaseDadosPadrao.h"
#include "TPZ_Interface.h"
#include "TPortaMensagem.h"
#include "bPZ_Mensagem.h"
#include "tributacao/forms/PesquisasFiscais.h"
#include "uT_TipoComumException.h"
#include "enums/TGrupoFiscal.h"
#include "ListasComuns.h"
#include "consulta/TTextosChave.h"

namespace {

TItensTela StatusGrupo(TBaseSistema *)
{
    return ItensDeTextos(TextosAtivoInativo());
}
// The position in this list matters: Pesquisar takes indexes 0 and 1 as the status itself and
// turns any other into 255.
TItensTela StatusPesquisa(TBaseSistema *)
{
    return ItensDeTextos(TextosAtivoInativoTodos());
}
// The order must follow TGrupoFiscal, since PreencherOperacao casts the chosen index straight to
// that enum and TributacaoMudou compares the index with its values.
TItensTela Tributacao(TBaseSistema *)
{
    return ItensDeTextos({QStringLiteral("Não incluir"), QStringLiteral("Copiar de outro Grupo Fiscal"),
                          QStringLiteral("Inserir valores padrões")});
}
// With a single origin to choose, PreencherOperacao writes a fixed 0 instead of reading the box. A
// second entry here would need that line changed too.
TItensTela Origem(TBaseSistema *)
{
    return ItensDeTextos({QStringLiteral("0 - Nacional, exceto as indicadas nos códigos 3,4,5 e 8")});
}
// Each text in the CST lists must begin with its two-digit code, because CodigoDe cuts the first
// two characters and nothing else identifies the choice.
TItensTela CstIcms(TBaseSistema *)
{
    return ItensDeTextos({QStringLiteral("00 - Tributada integralmente"), QStringLiteral("41 - Não tributada"),
                          QStringLiteral("90 - Outras")});
}
TItensTela CstPisCofins(TBaseSistema *)
{
    return ItensDeTextos({
        QStringLiteral("01 - Operação tributável com alíquota básica"),
        QStringLiteral("02 - Operação tributável com alíquota diferenciada"),
        QStringLiteral("03 - Operação tributável com alíquota por unidade de medida"),
        QStringLiteral("04 - Operação tributável monofásica"),
        QStringLiteral("05 - Operação tributável por substituição tributária"),
        QStringLiteral("06 - Operação tributável a alíquota zero"),
        QStringLiteral("07 - Operação isenta da contribuição"),
        QStringLiteral("08 - Operação sem incidência da contribuição"),
        QStringLiteral("09 - Operação com suspensão da contribuição"),
        QStringLiteral("49 - Outras operações de saída"),
        QStringLiteral("99 - Outras operações"),
    });
}
TItensTela CstIpi(TBaseSistema *)
{
    return ItensDeTextos({
        QStringLiteral("00 - Entrada com recuperação de crédito"), QStringLiteral("01 - Entrada tributada com alíquota zero"),
        QStringLiteral("02 - Entrada isenta"), QStringLiteral("03 - Entrada não tributada"),
        QStringLiteral("04 - Entrada imune"), QStringLiteral("05 - Entrada com suspensão"),
        QStringLiteral("49 - Outras entradas"), QStringLiteral("50 - Saída tributada"),
        QStringLiteral("51 - Saída tributada com alíquota zero"), QStringLiteral("52 - Saída isenta"),
        QStringLiteral("53 - Saída não tributada"), QStringLiteral("54 - Saída imune"),
        QStringLiteral("55 - Saída com suspensão"), QStringLiteral("99 - Outras saídas"),
    });
}

// Controls with a Campo belong to the group's own record. The tax boxes and edits have none: their
// contents reach the operation through PreencherOperacao, so a new one must be read there and
// reset in ResetarPainel.
constexpr TControleTela kControles[] = {
    {.Nome = "CmbBox_Status", .Caption = "Status", .Tipo = TTipoControle::Combo, .Pagina = "TabSht_Consulta",
     .Itens = StatusPesquisa},
    {.Nome = "DBLbl_ID", .Caption = "Código", .Campo = "ID", .Tipo = TTipoControle::Rotulo, .Tamanho = 10},
    {.Nome = "DBEd_Descricao", .Caption = "Descrição", .Campo = "DESCRICAO", .Tamanho = 100, .Caixa = ecUpperCase},
    {.Nome = "DBCmbBox_Status", .Caption = "Status", .Campo = "STATUS", .Tipo = TTipoControle::Combo, .Itens = StatusGrupo},
    {.Nome = "DBCmbBox_TributacaoProd", .Caption = "Produto Tributação:", .Tipo = TTipoControle::Combo,
     .Itens = Tributacao},
    {.Nome = "BtnEd_GrupoFiscalCopia", .Caption = "Copiar do Grupo Fiscal:", .Tipo = TTipoControle::BotaoEdit,
     .Tamanho = 9, .Pesquisa = "ProdutoFiscalGrupo"},
    {.Nome = "Lbl_GrupoFiscalCopia", .Tipo = TTipoControle::Rotulo, .MesmaLinha = true},
    {.Nome = "Pn_Tributos", .Caption = "Valores Padrões", .Tipo = TTipoControle::Grupo},
    {.Nome = "BtnEd_ICMS", .Caption = "ICMS", .Tipo = TTipoControle::BotaoEdit, .Tamanho = 9, .Pagina = "Pn_Tributos",
     .Pesquisa = "ICMS"},
    {.Nome = "DBLbl_ICMS", .Tipo = TTipoControle::Rotulo, .Pagina = "Pn_Tributos", .MesmaLinha = true},
    {.Nome = "BtnEd_FCP", .Caption = "FCP", .Tipo = TTipoControle::BotaoEdit, .Tamanho = 9, .Pagina = "Pn_Tributos",
     .Pesquisa = "FCP"},
    {.Nome = "DBLbl_FCP", .Tipo = TTipoControle::Rotulo, .Pagina = "Pn_Tributos", .MesmaLinha = true},
    {.Nome = "CmbBox_OrigemMercadoria", .Caption = "Origem mercadoria", .Tipo = TTipoControle::Combo,
     .Pagina = "Pn_Tributos", .Itens = Origem},
    {.Nome = "Btn_CopiarOrigemMercadoria", .Caption = "Copiar origem de outro grupo", .Tipo = TTipoControle::Botao,
     .Pagina = "Pn_Tributos"},
    {.Nome = "CmbBox_VendasInternasCST", .Caption = "CST ICMS Estad.", .Tipo = TTipoControle::Combo,
     .Pagina = "Pn_Tributos", .Itens = CstIcms},
    {.Nome = "CmbBox_VendasInterestadualCST", .Caption = "CST ICMS Inter.", .Tipo = TTipoControle::Combo,
     .Pagina = "Pn_Tributos", .Itens = CstIcms},
    {.Nome = "CmbBox_PISCST", .Caption = "CST PIS", .Tipo = TTipoControle::Combo, .Pagina = "Pn_Tributos",
     .Itens = CstPisCofins},
    {.Nome = "Ed_PIS", .Caption = "% PIS", .Tipo = TTipoControle::Moeda, .Tamanho = 8, .Pagina = "Pn_Tributos"},
    {.Nome = "CmbBox_COFINSCST", .Caption = "CST COFINS", .Tipo = TTipoControle::Combo, .Pagina = "Pn_Tributos",
     .Itens = CstPisCofins},
    {.Nome = "Ed_COFINS", .Caption = "% COFINS ", .Tipo = TTipoControle::Moeda, .Tamanho = 8, .Pagina = "Pn_Tributos"},
    {.Nome = "CmbBox_IPICST", .Caption = "CST IPI", .Tipo = TTipoControle::Combo, .Pagina = "Pn_Tributos", .Itens = CstIpi},
    {.Nome = "Ed_IPIPercentual", .Caption = "% IPI", .Tipo = TTipoControle::Moeda, .Tamanho = 8, .Pagina = "Pn_Tributos"},
};

constexpr TColunaTela kColunas[] = {
    {.Campo = "ID", .Titulo = "Código", .Largura = 70},
    {.Campo = "DESCRICAO", .Titulo = "Descrição", .Largura = 400},
};

// The controls TributacaoMudou enables or disables along with the default taxes. Each name must
// exist in kControles, as the lookup result is used there without a null test.
const char *const kPainel[] = {"BtnEd_ICMS", "BtnEd_FCP", "CmbBox_OrigemMercadoria", "Btn_CopiarOrigemMercadoria",
                               "CmbBox_VendasInternasCST", "CmbBox_VendasInterestadualCST", "CmbBox_PISCST",
                               "Ed_PIS", "CmbBox_COFINSCST", "Ed_COFINS", "CmbBox_IPICST", "Ed_IPIPercentual"};

const TDescricaoTela &Descricao()
{
    static const TDescricaoTela d{
        .Caption = QStringLiteral("Cadastro de Grupo Fiscal"),
        .NomeForm = QStringLiteral("fCad_ProdutoFiscalGrupo"),
        .PerguntaCancelar = QStringLiteral("Deseja realmente cancelar a inclusão ou as alterações nesse registro?"),
        .PerguntaExcluir = QStringLiteral("Deseja realmente excluir o registro selecionado?"),
        .Base = {.Pesquisar = {.Nome = "Btn_Pesquisar"}},
        .Controles = kControles,
        .Colunas = kColunas,
    };
    return d;
}

// The code of a box's choice: its first two characters.
QString CodigoDe(const QComboBox *c)
{
    // "41 - Não tributada" gives "41"; a missing box or one with no choice gives an empty string.
    return c ? c->currentText().trimmed().left(2) : QString();
}

// Accepts a decimal comma or point: "1,65" becomes "1.65" and then 1.65. Empty text, or text that
// is not a number, gives 0 rather than an error.
double Percentual(const QString &pTexto)
{
    bool lOk = false;
    const double v = QString(pTexto.trimmed()).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&lOk);
    return lOk ? v : 0;
}

}  // namespace

TfCad_ProdutoFiscalGrupo::TfCad_ProdutoFiscalGrupo(TComponent *AOwner)
    : TfCad_CadastroPadraoDe(AOwner, Descricao(),
                             {.PorId = &TCns_ProdutoFiscalGrupo::FID, .PorTexto = &TCns_ProdutoFiscalGrupo::FFiltroPadrao}),
      FCns_GrupoFiscalCopia(TBase::Create<TCns_ProdutoFiscalGrupo>(this)),
      FOtr_GrupoFiscalAtualizado(TBase::Create<TOtr_GrupoFiscalAtualizado>(FCadastro))
{
    DeclararPesquisasFiscais();
    Vincular();
    // Index 2 is neither of the two statuses, so the first search does not filter by one; see
    // Pesquisar.
    Combo("CmbBox_Status")->setCurrentIndex(2);
    QObject::connect(Combo("DBCmbBox_TributacaoProd"), &QComboBox::currentIndexChanged, this,
                     [this] { TributacaoMudou(); });
    // Leaving a code edit, or Enter in it, shows the name of what it names.
    const auto Saida = [this](const char *pEdit, std::function<void()> pAcao) {
        auto *e = Controle<QLineEdit>(QLatin1String(pEdit));
        TPZ_Interface::SetKeyPress(e, [](QObject *Sender, QChar &Key) { TPZ_Interface::KeyPressNumeric(Sender, Key); });
        // The action is captured by value, since the connection outlives both this lambda and the
        // constructor.
        QObject::connect(e, &QLineEdit::editingFinished, this, [pAcao] { DispararEvento(pAcao); });
    };
    Saida("BtnEd_GrupoFiscalCopia", [this] { GrupoCopiaSaiu(); });
    // The text function is passed along so that ICMS and FCP can share TabelaSaiu, differing just
    // in their controls and lookup.
    Saida("BtnEd_ICMS", [this] { TabelaSaiu("BtnEd_ICMS", "DBLbl_ICMS", &TextosChave::ICMS); });
    Saida("BtnEd_FCP", [this] { TabelaSaiu("BtnEd_FCP", "DBLbl_FCP", &TextosChave::FCP); });
    Botao(QStringLiteral("Btn_CopiarOrigemMercadoria"))->OnClick = [this](QObject *) { CopiarOrigem(); };
    ResetarPainel();
    // The default taxes need the height of their rows.
    resize(800, 640);
}

QComboBox *TfCad_ProdutoFiscalGrupo::Combo(const char *pNome) const
{
    return Controle<QComboBox>(QLatin1String(pNome));
}

// Reads edits and labels alike. A name that is not found, or another kind of widget, gives an
// empty string, because qobject_cast returns null for both.
QString TfCad_ProdutoFiscalGrupo::Texto(const char *pNome) const
{
    QWidget *w = Controle(QLatin1String(pNome));
    if (auto *e = qobject_cast<QLineEdit *>(w))
        return e->text();
    if (auto *l = qobject_cast<QLabel *>(w))
        return l->text();
    return {};
}

// The counterpart of Texto: it writes to an edit or a label and silently ignores anything else, so
// a misspelt name goes unnoticed.
void TfCad_ProdutoFiscalGrupo::SetTexto(const char *pNome, const QString &pTexto)
{
    QWidget *w = Controle(QLatin1String(pNome));
    if (auto *e = qobject_cast<QLineEdit *>(w))
        e->setText(pTexto);
    else if (auto *l = qobject_cast<QLabel *>(w))
        l->setText(pTexto);
}

void TfCad_ProdutoFiscalGrupo::HabilitaForm(bool pEdicao)
{
    TfCad_CadastroPadrao::HabilitaForm(pEdicao);
    // The option for the products is offered for a new group alone; editing an existing one hides
    // it, and Gravar then skips the operation.
    const bool lInserindo = pEdicao && FCadastro->DtSet()->State() == dsInsert;
    for (const char *lNome : {"DBCmbBox_TributacaoProd", "Lbl_DBCmbBox_TributacaoProd"})
        if (auto *w = findChild<QWidget *>(QLatin1String(lNome))) {
            w->setVisible(lInserindo);
            w->setEnabled(lInserindo);
        }
    if (lInserindo) {
        // A new group starts with nothing for the products.
        const QSignalBlocker lBloqueio(Combo("DBCmbBox_TributacaoProd"));
        Combo("DBCmbBox_TributacaoProd")->setCurrentIndex(0);
    }
    // Called directly because the index was set with signals blocked, and because leaving edit
    // mode changes no index at all yet must still hide the panels.
    TributacaoMudou();
    if (pEdicao)
        TPZ_Interface::SetFocus(Controle(QStringLiteral("DBCmbBox_Status")));
    else
        TPZ_Interface::SetFocus(Ed_Consulta);
}

// Recomputes the whole visibility from the current state instead of from what changed, so it can
// be called at any time, from the combo's signal or from HabilitaForm.
void TfCad_ProdutoFiscalGrupo::TributacaoMudou()
{
    const bool lInserindo = EmEdicao() && FCadastro->DtSet()->State() == dsInsert;
    // Outside an insertion the type is -1, which matches neither option, so both the source group
    // and the default taxes are hidden and disabled.
    const int lTipo = lInserindo ? Combo("DBCmbBox_TributacaoProd")->currentIndex() : -1;
    const bool lCopia = lTipo == tCopiarGrupoFiscal;
    const bool lPadrao = lTipo == tValorPadrao;
    for (const char *lNome : {"BtnEd_GrupoFiscalCopia", "Lbl_BtnEd_GrupoFiscalCopia", "Lbl_GrupoFiscalCopia"})
        if (QWidget *w = findChild<QWidget *>(QLatin1String(lNome))) {
            w->setVisible(lCopia);
            w->setEnabled(lCopia);
        }
    if (auto *p = findChild<QWidget *>(QStringLiteral("Pn_Tributos")))
        p->setVisible(lPadrao);
    for (const char *lNome : kPainel)
        Controle(QLatin1String(lNome))->setEnabled(lPadrao);
    // The origin stays as the copy button left it.
    if (lPadrao && FCopiarOrigemMercadoria)
        Combo("CmbBox_OrigemMercadoria")->setEnabled(false);
}

// Clears the entries and the two fields that remember choices, so that nothing from the previous
// group leaks into the next one. It does not refresh visibility; Novo gets that from the
// HabilitaForm call that follows.
void TfCad_ProdutoFiscalGrupo::ResetarPainel()
{
    FGrupoFiscalCopiaID = 0;
    FCopiarOrigemMercadoria = false;
    for (const char *lNome : {"BtnEd_GrupoFiscalCopia", "Lbl_GrupoFiscalCopia", "BtnEd_ICMS", "DBLbl_ICMS", "BtnEd_FCP",
                              "DBLbl_FCP"})
        SetTexto(lNome, QString());
    for (const char *lNome : {"Ed_PIS", "Ed_COFINS", "Ed_IPIPercentual"})
        SetTexto(lNome, QStringLiteral("0"));
    for (const char *lNome : {"CmbBox_OrigemMercadoria", "CmbBox_VendasInternasCST", "CmbBox_VendasInterestadualCST",
                              "CmbBox_PISCST", "CmbBox_COFINSCST", "CmbBox_IPICST", "DBCmbBox_TributacaoProd"}) {
        // Blocked so that resetting DBCmbBox_TributacaoProd does not run TributacaoMudou halfway
        // through the clearing.
        const QSignalBlocker lBloqueio(Combo(lNome));
        Combo(lNome)->setCurrentIndex(0);
    }
    Botao(QStringLiteral("Btn_CopiarOrigemMercadoria"))->SetCaption(QStringLiteral("Copiar origem de outro grupo"));
}

void TfCad_ProdutoFiscalGrupo::Novo()
{
    // The record is put into insertion first, because HabilitaForm, called last, reads the
    // dataset's state to decide whether to offer the product options.
    FCadastro->Incluir();
    FOtr_GrupoFiscalAtualizado->Limpar();
    ResetarPainel();
    HabilitaForm(true);
}

// Copies the controls into the operation object, overwriting its earlier values. Gravar calls it
// twice, before validating and again before executing.
void TfCad_ProdutoFiscalGrupo::PreencherOperacao()
{
    TOtr_GrupoFiscalAtualizado *o = FOtr_GrupoFiscalAtualizado;
    const int lTipo = Combo("DBCmbBox_TributacaoProd")->currentIndex();
    // A combo with no choice has index -1, which is not a valid enum value here and counts as
    // tNaoIncluir.
    o->TipoGrupoFiscal = lTipo < 0 ? tNaoIncluir : TGrupoFiscal(lTipo);
    // Falls back to the typed code when GrupoCopiaSaiu has left no ID. Text that is not a number
    // becomes 0.
    if (FGrupoFiscalCopiaID < 1)
        FGrupoFiscalCopiaID = Texto("BtnEd_GrupoFiscalCopia").trimmed().toInt();
    o->GrupoFiscalCopiaID = FGrupoFiscalCopiaID;
    // The copy flag survives a change of option, so it is honoured only while the default taxes
    // are still the chosen type.
    o->CopiarOrigemMercadoria = FCopiarOrigemMercadoria && o->TipoGrupoFiscal == tValorPadrao;
    o->OrigemMercadoria = 0;
    o->ICMSCSTInterno = CodigoDe(Combo("CmbBox_VendasInternasCST"));
    o->ICMSCSTInterestadual = CodigoDe(Combo("CmbBox_VendasInterestadualCST"));
    o->PISCST = CodigoDe(Combo("CmbBox_PISCST"));
    o->COFINSCST = CodigoDe(Combo("CmbBox_COFINSCST"));
    o->IPICST = CodigoDe(Combo("CmbBox_IPICST"));
    // An empty edit gives 0, meaning no table was named.
    o->FKICMS = Texto("BtnEd_ICMS").trimmed().toInt();
    o->FKFCP = Texto("BtnEd_FCP").trimmed().toInt();
    o->PISPercentual = Percentual(Texto("Ed_PIS"));
    o->COFINSPercentual = Percentual(Texto("Ed_COFINS"));
    o->IPIPercentual = Percentual(Texto("Ed_IPIPercentual"));
}

void TfCad_ProdutoFiscalGrupo::Gravar()
{
    // Read before the base class saves, since a successful save takes the record out of insertion
    // and the answer would be lost.
    const bool lInserindo = FCadastro->DtSet()->State() == dsInsert;
    // Index -1 is raised to 0, which is "Não incluir"; with 0 the group is saved without touching
    // the products.
    const int lTipo = qMax(0, Combo("DBCmbBox_TributacaoProd")->currentIndex());
    const bool lProdutos = lInserindo && lTipo != 0;
    try {
        if (lProdutos) {
            PreencherOperacao();
            // Validation comes before the question and before the save, so a refused operation
            // leaves the group unsaved. The ID passed is 0 because the new group has none to give
            // yet.
            FOtr_GrupoFiscalAtualizado->Validar(0, false);
            if (!TPZ_Mensagem::Confirmacao(QStringLiteral("ATENÇÃO!\r\rAo confirmar, o sistema irá criar os registros "
                                                          "fiscais para os produtos.\r\rDeseja realmente continuar?")))
                return;
        }
        TfCad_CadastroPadrao::Gravar();
        // A save that wrote nothing stays in edit and said why.
        if (EmEdicao())
            return;
        // The ID is read after the save, and the operation needs it to know which group the
        // products' rows belong to.
        const qint32 lId = FCadastro->Campo(QStringLiteral("ID"))->AsInteger();
        if (lProdutos) {
            PreencherOperacao();
            FOtr_GrupoFiscalAtualizado->Executar(lId);
        }
        FConsulta->Fechar();
        // Reopens the search by ID, so that the saved group is found whatever the operator had
        // searched for before.
        FConsulta->FID = lId;
        FConsulta->Abrir();
    } catch (const Exception &E) {
        // Validation, save and operation errors all come through here, and the original message is
        // kept after the general one.
        throw TExceptionValidacao(QStringLiteral("Não foi possível gravar o grupo fiscal.\r\rErro: ") + E.Message());
    }
    TPortaMensagem::Avisar(QStringLiteral("Grupo fiscal gravado com sucesso."));
}

// A failed deletion ends in a notice and the exception goes no further, so a caller cannot tell
// from it that the record is still there.
void TfCad_ProdutoFiscalGrupo::Excluir()
{
    try {
        TfCad_CadastroPadrao::Excluir();
    } catch (const std::exception &) {
        TPortaMensagem::Avisar(QStringLiteral("Não foi possivel excluir o Registro"));
    }
}

void TfCad_ProdutoFiscalGrupo::Pesquisar()
{
    const int lStatus = Combo("CmbBox_Status")->currentIndex();
    // Indexes 0 and 1 pass through as the status; 2, or -1 for no choice, becomes 255, the value
    // used for no particular status.
    FConsulta->FStatus = lStatus == 0 || lStatus == 1 ? quint8(lStatus) : quint8(255);
    FConsulta->FFiltroPadrao = Ed_Consulta->Text();
    FConsulta->Abrir();
}

void TfCad_ProdutoFiscalGrupo::LimparPesquisa()
{
    Combo("CmbBox_Status")->setCurrentIndex(2);
    TfCad_CadastroPadrao::LimparPesquisa();
}

// Looks the typed code up and keeps ID, edit and label in step. If 12 exists, the ID becomes 12
// and the label its description; if not, the ID is 0 and both texts are emptied. Codes below 1 are
// not queried, and a group with an empty description counts as not found.
void TfCad_ProdutoFiscalGrupo::GrupoCopiaSaiu()
{
    const qint32 lCodigo = Texto("BtnEd_GrupoFiscalCopia").trimmed().toInt();
    QString lNome;
    if (lCodigo > 0) {
        FCns_GrupoFiscalCopia->FID = lCodigo;
        FCns_GrupoFiscalCopia->Abrir();
        if (!FCns_GrupoFiscalCopia->DtSet()->IsEmpty())
            lNome = FCns_GrupoFiscalCopia->DtSet()->FieldByName(QStringLiteral("DESCRICAO"))->AsString();
        FCns_GrupoFiscalCopia->Fechar();
    }
    FGrupoFiscalCopiaID = lNome.isEmpty() ? 0 : lCodigo;
    if (lNome.isEmpty())
        SetTexto("BtnEd_GrupoFiscalCopia", QString());
    SetTexto("Lbl_GrupoFiscalCopia", lNome);
}

// Unlike GrupoCopiaSaiu, this keeps no ID in a field: the edit itself is the stored choice, and
// PreencherOperacao reads it again. Emptying the edit for an unknown code is therefore what keeps
// that code out of the operation.
void TfCad_ProdutoFiscalGrupo::TabelaSaiu(const char *pEdit, const char *pRotulo, QString (*pTexto)(const Variant &))
{
    const QString lCodigo = Texto(pEdit).trimmed();
    if (lCodigo.isEmpty()) {
        SetTexto(pRotulo, QString());
        return;
    }
    const QString lNome = pTexto(Variant(lCodigo));
    if (lNome.isEmpty())
        SetTexto(pEdit, QString());
    SetTexto(pRotulo, lNome);
}

void TfCad_ProdutoFiscalGrupo::CopiarOrigem()
{
    Combo("CmbBox_OrigemMercadoria")->setEnabled(false);
    if (Combo("DBCmbBox_TributacaoProd")->currentIndex() != tValorPadrao) {
        TPortaMensagem::Avisar(
            QStringLiteral("A cópia da origem da mercadoria só pode ser usada na opção Inserir valores padrões."));
        return;
    }
    // Only records the wish; the copying belongs to the operation run by Gravar. The flag stays
    // set until ResetarPainel, and meanwhile TributacaoMudou keeps the origin box disabled.
    FCopiarOrigemMercadoria = true;
    Botao(QStringLiteral("Btn_CopiarOrigemMercadoria"))->SetCaption(QStringLiteral("Origem será copiada do último grupo criado"));
    TPortaMensagem::Avisar(QStringLiteral(
        "Ao gravar, a origem da mercadoria será copiada produto por produto do último grupo fiscal criado."));
}
