/*
 * Makes the small icons beside captions that open the record a field points to, register a new one
 * and write its key back, or run a side action such as copying text. TLinkRegistro carries what
 * the record links share: following the caption, staying hidden while none of the possible screens
 * is registered, and opening a screen with a key. The derived labels differ in where screen and
 * key come from, either the dataset's current row or the edit's text, both read at the click. The
 * functions in TLinksBotaoEdit create and connect the labels, and return null when no link
 * applies, so callers must test the result.
 */
#include "links/forms/uT_LinkDynamicLabel.h"

#include <QClipboard>
#include <QEnterEvent>
#include <QGuiApplication>
#include <QKeyEvent>

#include "DBCtrls.h"
#include "Exception.h"
#include "RzCtrls.h"
#include "TAbsDataBase.h"
#include "TBaseDadosPadrao.h"
#include "TBaseSistema.h"
#include "TDataSet.h"
#include "TDataSource.h"
#include "TField.h"
#include "TPZ_Fontes.h"
#include "TRegistroFormularios.h"
#include "bPZ_Mensagem.h"
#include "links/forms/ifCad_CadastroInfoSimplificado.h"
#include "links/forms/uT_ButtonMemoLink.h"
#include "links/uT_LinksLeituras.h"
#include "login/bPZ_ControleUsuario.h"
#include "uT_ModulosSistema.h"
#include "uT_TipoComumException.h"
#include "enums/TRelDinamicoTipoLkp.h"
#include "enums/TTipoLookup.h"
#include "enums/TTipoModuloSistemaTipo.h"

using namespace uT_FormularioLink;

namespace {

void VestirIcone(TcxLabel *l, char32_t pGlifo)
{
    l->SetCaption(TPZ_Fontes::TextoGlifo(pGlifo));
    l->Font().SetName(QStringLiteral("Font Awesome 5 Pro Solid"));
    l->Font().SetSize(10);
    l->Font().SetQuality(fqClearType);
    l->SetTag(-703);
    l->setCursor(Qt::PointingHandCursor);
    l->setAlignment(Qt::AlignCenter);
}

// Missing, NULL and unreadable fields all give 0, which the callers treat as no record.
int Inteiro(TField *f)
{
    try {
        return f && !f->IsNull() ? f->AsInteger() : 0;
    } catch (...) {
        return 0;
    }
}

}  // namespace

// ---- shared ------------------------------------------------------------------------

TLinkRegistro::TLinkRegistro(TComponent *AOwner, TPosicaoLinkIcone pPosicao) : TcxLabel(AOwner, nullptr), FPosicao(pPosicao)
{
}

// The filter is taken off the old control first, so the icon follows one caption at a time. A null
// argument just detaches it.
void TLinkRegistro::SetDecorado(QWidget *pControle)
{
    if (FDecorado)
        FDecorado->removeEventFilter(this);
    FDecorado = pControle;
    if (FDecorado)
        FDecorado->installEventFilter(this);
}

// The icon follows only while it and the caption have the same parent, since their positions are
// relative to it. The event goes on to the base class either way.
bool TLinkRegistro::eventFilter(QObject *pObjeto, QEvent *pEvento)
{
    // Placed once, the icon stayed where the caption was before the page's layout settled.
    if (pObjeto == FDecorado.data() && (pEvento->type() == QEvent::Move || pEvento->type() == QEvent::Resize)
        && parentWidget() == FDecorado->parentWidget())
        TPZ_Interface::PosicionarIcone(this, this);
    return TcxLabel::eventFilter(pObjeto, pEvento);
}

// This can hide the link but does not show it again: if a later list contains a registered screen,
// setVisible still has to be called.
void TLinkRegistro::SetFormsPossiveis(const QStringList &pForms)
{
    FForms = pForms;
    if (!Disponivel())
        TcxLabel::setVisible(false);
}

// One registered screen is enough. An empty list counts as available, so a link that was given no
// list can be shown.
bool TLinkRegistro::Disponivel() const
{
    for (const QString &f : FForms)
        if (TRegistroFormularios::Registrado(f))
            return true;
    return FForms.isEmpty();
}

void TLinkRegistro::setVisible(bool pVisivel)
{
    // Whoever shows the link (its control's visibility, the re-placing after a
    // resize) cannot show one whose screen does not exist.
    TcxLabel::setVisible(pVisivel && Disponivel());
}

// Returns false without opening anything when the name is empty or unregistered. The validation
// must come before the screen is opened.
bool TLinkRegistro::AbrirRegistro(const QString &pForm, int pChave, const Variant &pTipo)
{
    if (pForm.isEmpty() || !TRegistroFormularios::Registrado(pForm))
        return false;
    T_Validacao::ValidaSuperAdmin(pForm);
    TPZ_Interface::OpenFormSetLink(pForm, pChave, pTipo);
    return true;
}

// ---- caption links -------------------------------------------------------------------

T_LinkDynamicLabel::T_LinkDynamicLabel(TComponent *AOwner) : TLinkRegistro(AOwner, plRotulo)
{
    VestirIcone(this, 0xF040);
    ValorTipo = Variant::Null();
    OnClick = [this](QObject *) { Clicar(); };
}

// Returns the screen's name and leaves the key in pChave; an empty name means nothing to open.
// Without a dataset pChave is not assigned, so the caller must set it beforehand. TableLookup,
// FieldName and TipoLookup may be rewritten for the current row, and they keep those values into
// the next call.
QString T_LinkDynamicLabel::Resolver(int &pChave)
{
    ValorTipo = Variant::Null();
    TDataSet *d = FDataSet;
    if (!d)
        return QString();
    TField *lCampo = d->FindField(FieldName);
    pChave = Inteiro(lCampo);
    // lChave serves the lookups below and may move to another column's key, while pChave remains
    // the key to be opened.
    int lChave = pChave;
    bool lSegue = false;
    TBaseSistema *e = EntidadeDoDataSet(d, Owner());
    TAbsDataBase *lBase = e ? e->DefTabela().DataBase : nullptr;
    const auto Lookup = [&](const char *pTabela, const char *pColuna, int pId) {
        return ColunaDaLinha(lBase, lBase ? e->Transaction() : nullptr, pTabela, pColuna, pId);
    };
    // A standard exception while reading a column or running a lookup ends in the catch, which
    // makes the click open nothing instead of showing an error.
    try {
        lSegue = lCampo && !lCampo->AsString().trimmed().isEmpty();
        const auto Campo = [d](const char *n) { return d->FieldByName(QLatin1String(n)); };
        if (TipoLookup == TpLK_PedidoCadastro) {
            const int t = Campo("Lkp_Tipo_Pedido_Tipo")->AsInteger();
            Entrada = t == 1 || t == 3;
        } else if (TipoLookup == TpLk_NotaFiscal) {
            Entrada = Campo("ENTRADA_SAIDA")->AsString() == QLatin1String("E")
                      || Campo("FK_TIPO_PEDIDO")->AsInteger() == 25 || Campo("FK_TIPO_PEDIDO")->AsInteger() == 27;
        } else if (TipoLookup == TpLk_NotaServico) {
            EntradaServico = Campo("TIPO_EMISSAO")->AsInteger() == 1;
        }
        // An item with a product is treated as a link to that product: the table, the field name
        // and the lookup key change together, so the product test that follows sees the new key.
        if (TableLookup == QLatin1String("ITEM_DESCRICAO") && !Campo("FK_PRODUTO")->AsString().trimmed().isEmpty()) {
            FieldName = QStringLiteral("FK_PRODUTO");
            TableLookup = QStringLiteral("PRODUTO");
            lChave = Campo("FK_PRODUTO")->AsInteger();
        }
        if (TableLookup == QLatin1String("PRODUTO") || TableLookup == QLatin1String("PRODUTO_GRADE_DINAMIC_ID")) {
            // Decided again for each row: a product of type 14 switches to the grade table with
            // type value 9998, and any other type switches the name back to PRODUTO, undoing what
            // an earlier row set.
            if (Lookup("PRODUTO", "TIPO", lChave) == QLatin1String("14")) {
                TableLookup = QStringLiteral("PRODUTO_GRADE_DINAMIC_ID");
                ValorTipo = Variant(9998);
            } else {
                TableLookup = QStringLiteral("PRODUTO");
            }
        }
        const auto Funcionario = [&] {
            // A zero key answers true without a query, so an empty row does not turn an employee
            // link into another kind.
            if (lChave == 0)
                return true;
            return Lookup("CADASTRO", "CHK_FUNCIONARIO", lChave) == QLatin1String("S");
        };
        if (TipoLookup == TpLk_Funcionario && !Funcionario())
            TipoLookup = TpLk_Contabilidade;
        if (TipoLookup == TpLk_Colaborador)
            ValorTipo = Variant(Funcionario() ? 1 : 0);
        // Either kind can become the other: the flag of the current record decides, not the one
        // configured. With "S" the link opens as a supplier, otherwise as a customer.
        if (TipoLookup == TpLk_Cliente || TipoLookup == TpLk_Fornecedor)
            TipoLookup = Lookup("CADASTRO", "CHK_FORNECEDOR", lChave) == QLatin1String("S") ? TpLk_Fornecedor : TpLk_Cliente;
    } catch (const std::exception &) {
        lSegue = false;
    }
    if (!lSegue)
        return QString();
    // The linked field may hold text, which gave 0 above, and FieldName may have changed since.
    // For an item described as "Parafuso" with FK_PRODUTO 42, the first read gives 0 and this one
    // 42.
    if (pChave == 0)
        pChave = Inteiro(d->FindField(FieldName));
    TContextoTabela c;
    c.TipoLookup = TipoLookup;
    c.Entrada = Entrada;
    c.EntradaServico = EntradaServico;
    c.ValorTipo = ValorTipo;
    c.ValorCampo = pChave;
    // A NULL type is passed as -1, which keeps it apart from a real 0; without the column the
    // context keeps its default.
    if (TField *t = d->FindField(QStringLiteral("LKP_TP_TIPO")))
        c.TipoPedido = t->IsNull() ? -1 : t->AsInteger();
    // The name is compared up to its first space and in capitals, so "produto p" also matches. The
    // product type is read just for generic links with a database at hand.
    if (TableLookup.section(QLatin1Char(' '), 0, 0).toUpper() == QLatin1String("PRODUTO") && TipoLookup == TpLk_Generico
        && lBase)
        c.TipoProduto = ColunaDaLinha(lBase, nullptr, "PRODUTO", "TIPO", pChave).toInt();
    const QString lForm = FormPorTabela(TableLookup, c);
    // Copied back because Clicar passes this member on to the screen after Resolver returns.
    ValorTipo = c.ValorTipo;
    return lForm;
}

void T_LinkDynamicLabel::Clicar()
{
    // Must start at 0, since Resolver can return before assigning it.
    int lChave = 0;
    const QString lForm = Resolver(lChave);
    // A record that is gone (key 0) or a screen not built yet opens nothing.
    if (lChave == 0)
        return;
    AbrirRegistro(lForm, lChave, ValorTipo);
}

// ---- button edits ---------------------------------------------------------------------

T_DynamicLabel::T_DynamicLabel(TComponent *AOwner) : TLinkRegistro(AOwner, plRotulo)
{
    VestirIcone(this, 0xF040);
    OnClick = [this](QObject *) { Clicar(); };
}

// Refreshes the text and caption at each call, so the choice of screen follows what the edit shows
// now. The context is a member because Clicar reads its ValorTipo afterwards.
QString T_DynamicLabel::FormName()
{
    Contexto.Texto = BtnEdit ? BtnEdit->text() : QString();
    Contexto.Caption = LLabel ? LLabel->text() : QString();
    Contexto.ComCallbacks = true;
    return FormPorTipo(TipoLookup, Contexto);
}

void T_DynamicLabel::Clicar()
{
    if (!BtnEdit || BtnEdit->text().trimmed().isEmpty())
        return;
    // Has to run before the tests on Contexto.ValorTipo, because it passes that context to
    // FormPorTipo.
    const QString lForm = FormName();
    const QString lTexto = BtnEdit->text().trimmed();
    // The first screen takes this path for any type value. The second takes it when the type is
    // null, empty or other than 1; with 1 it falls through to the numeric key below. Here the key
    // is 0 and the typed text travels in the type argument.
    if (lForm.compare(QLatin1String("TfCad_CEST"), Qt::CaseInsensitive) == 0
        || (lForm.compare(QLatin1String("TfCad_ClassificacaoFiscal"), Qt::CaseInsensitive) == 0
            && !(Contexto.ValorTipo.IsNull() || Contexto.ValorTipo.IsEmpty()) && Contexto.ValorTipo.AsInteger() != 1)
        || (lForm.compare(QLatin1String("TfCad_ClassificacaoFiscal"), Qt::CaseInsensitive) == 0
            && (Contexto.ValorTipo.IsNull() || Contexto.ValorTipo.IsEmpty()))) {
        // These two screens look their record up by its code.
        AbrirRegistro(lForm, 0, Variant(lTexto));
        return;
    }
    bool lOk = false;
    const int lChave = lTexto.toInt(&lOk);
    // Text such as "12A" throws, whereas "0" is a valid number that opens nothing.
    if (!lOk)
        throw EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(lTexto));
    if (lChave != 0)
        AbrirRegistro(lForm, lChave, Contexto.ValorTipo);
}

T_DynamicLabelDb::T_DynamicLabelDb(TComponent *AOwner) : TLinkRegistro(AOwner, plRotulo)
{
    VestirIcone(this, 0xF040);
    OnClick = [this](QObject *) { Clicar(); };
}

// Builds a fresh context for each click and, unlike the label for unbound edits, ignores text that
// is not a number instead of throwing.
void T_DynamicLabelDb::Clicar()
{
    TContextoTipo c;
    c.Texto = BtnEdit ? BtnEdit->text() : QString();
    c.ComCallbacks = false;
    const QString lForm = FormPorTipo(TipoLookup, c);
    bool lOk = false;
    const int lChave = c.Texto.trimmed().toInt(&lOk);
    if (lOk && lChave != 0)
        AbrirRegistro(lForm, lChave, c.ValorTipo);
}

T_DynamicLabelDbAdd::T_DynamicLabelDbAdd(TComponent *AOwner) : TLinkRegistro(AOwner, plRotulo)
{
    VestirIcone(this, 0xF067);
    // Replaces the tag VestirIcone has just set, so it must come after that call.
    SetTag(-705);
    OnClick = [this](QObject *) { Clicar(); };
}

// Opens a quick registration and writes the new key into the edit's dataset. There are two routes:
// a registration function given to setAdd, which takes precedence, or the simplified form chosen
// by TipoLookup.
void T_DynamicLabelDbAdd::Clicar()
{
    TDataSet *d = BtnEdit && BtnEdit->DataSource() ? BtnEdit->DataSource()->DataSet() : nullptr;
    // The new key is written into the current record at the end, so a dataset that is not being
    // edited is refused before anything is registered.
    if (!d || (d->State() != dsEdit && d->State() != dsInsert)) {
        TPZ_Mensagem::Toast(
            QStringLiteral("Para abrir o cadastro simplificado, é necessário que a tela esteja em modo edição!"));
        return;
    }
    if (Cadastro) {
        if (!Disponivel())
            return;
        const int lId = Cadastro();
        if (BtnEdit)
            TPZ_Interface::SetFocus(BtnEdit);
        // The edit, its source and its dataset are tested again because the registration function
        // may have run a dialog in which they could go away. An id of 0 or less means nothing was
        // registered. The key goes to CampoChave, which may differ from the column the edit shows.
        if (lId <= 0 || !BtnEdit || !BtnEdit->DataSource() || !BtnEdit->DataSource()->DataSet())
            return;
        if (TField *f = BtnEdit->DataSource()->DataSet()->FindField(CampoChave))
            f->SetAsInteger(lId);
        return;
    }
    const TSimplificadoTipoLkp &lEntrada = TTipoCadastroSimplificadoInitialization::Entrada(TipoLookup);
    // The table's own screen must exist (the link stays hidden until it does), and
    // its module's permission holds for the quick registration too.
    if (!Disponivel())
        return;
    if (TPZ_ControleUsuario::ModuloExiste(lEntrada.Modulo, ModulosSistema())
        && !TPZ_ControleUsuario::Permissao(lEntrada.Modulo, ModulosSistema()))
        throw Exception(QStringLiteral("Usuário sem permissão para acessar a tela!"));
    int lTipo = 0;
    // Without a type function lTipo stays 0, and a null or empty answer counts as 0 too.
    if (lEntrada.GetFieldValor) {
        const Variant v = lEntrada.GetFieldValor();
        lTipo = v.IsNull() || v.IsEmpty() ? 0 : v.AsInteger();
    }
    // The value that stops the registration depends on the kind of query: 0 stops "MestreDetalhe"
    // and 255 stops "Tipo", while 0 under "Tipo" goes on.
    if ((lTipo == 0 && lEntrada.TipoConsulta == QLatin1String("MestreDetalhe"))
        || (lTipo == 255 && lEntrada.TipoConsulta == QLatin1String("Tipo"))) {
        TPZ_Mensagem::Toast(QStringLiteral("Não é possível abrir o cadastro para este tipo!"));
        return;
    }
    if (TipoLookup == TpLkp_GrupoFiscal && !TPZ_ControleUsuario::PermissaoAdministrador())
        throw TExceptionValidacao(QStringLiteral("Você não tem permissão para acessar este formulario!"));
    TfCad_CadastroInfoSimplificado::TResultado r = TfCad_CadastroInfoSimplificado::Executar(TipoLookup, lTipo);
    // Tested again because the form may have been closed while the registration was open.
    if (!r.Ok || !BtnEdit || !BtnEdit->DataSource() || !BtnEdit->DataSource()->DataSet())
        return;
    TField *f = BtnEdit->DataSource()->DataSet()->FindField(BtnEdit->DataField());
    if (!f)
        return;
    // A cost centre is stored by its text code; the other kinds store the generated integer key.
    if (TipoLookup == TpLkp_CentroCusto)
        f->SetAsString(r.CCusto);
    else
        f->SetAsInteger(r.IDGerado);
}

// The filter sits on both the caption and the edit. Key presses from the edit are examined here;
// other events go to the base class, which keeps the icon beside its caption.
bool T_DynamicLabelDbAdd::eventFilter(QObject *pObjeto, QEvent *pEvento)
{
    if (pEvento->type() != QEvent::KeyPress || pObjeto != BtnEdit.data() || !Disponivel())
        return TLinkRegistro::eventFilter(pObjeto, pEvento);
    const auto *k = static_cast<QKeyEvent *>(pEvento);
    // Insert must come without modifiers, so Shift+Insert still pastes in the edit.
    if (k->key() != Qt::Key_Insert || k->modifiers() != Qt::NoModifier)
        return TLinkRegistro::eventFilter(pObjeto, pEvento);
    DispararEvento([this] { Clicar(); });
    // The key is consumed, so the edit does not also act on Insert.
    return true;
}

// ---- analysis, tracking, copy and help icons ------------------------------------------------

T_LinkAnalyticsLabelDB::T_LinkAnalyticsLabelDB(TComponent *AOwner) : TcxLabel(AOwner, nullptr)
{
    VestirIcone(this, 0xF643);
    OnClick = [this](QObject *) { Clicar(); };
}

// A field that cannot be read counts as empty. Text that is not empty also proves that f is not
// null, which the last call relies on.
void T_LinkAnalyticsLabelDB::Clicar()
{
    TField *f = DataSet ? DataSet->FindField(FieldName) : nullptr;
    QString lTexto;
    try {
        lTexto = f ? f->AsString().trimmed() : QString();
    } catch (...) {
    }
    if (!lTexto.isEmpty() && AbrirAnaliseCliente)
        AbrirAnaliseCliente(f->AsInteger());
}

T_LinkRastreioLabelDB::T_LinkRastreioLabelDB(TComponent *AOwner) : TcxLabel(AOwner, nullptr)
{
    VestirIcone(this, 0xF002);
    // The function is tested at the click, so it may be assigned after the icon is created.
    OnClick = [this](QObject *) {
        if (AbrirRastreio)
            AbrirRastreio();
    };
}

T_LinkCopiaIcon::T_LinkCopiaIcon(TComponent *AOwner) : TcxLabel(AOwner, nullptr)
{
    VestirIcone(this, 0xF0C5);
    OnClick = [this](QObject *) { Copiar(); };
}

void T_LinkCopiaIcon::Copiar()
{
    // Leaving here on an empty label keeps the clipboard's present content.
    if (!OwnerLabel || OwnerLabel->text().isEmpty())
        return;
    QGuiApplication::clipboard()->setText(OwnerLabel->text());
    TPZ_Mensagem::Toast(QStringLiteral("Texto copiado para área de transferência"));
}

T_IconListEdit::T_IconListEdit(TComponent *AOwner) : TcxLabel(AOwner, nullptr)
{
    VestirIcone(this, 0xF4B2);
    FPopUp = TComponent::Create<Tf_PopUpListEdit>(this);
}

void T_IconListEdit::enterEvent(QEnterEvent *AEvent)
{
    TcxLabel::enterEvent(AEvent);
    if (!FPopUp->isVisible()) {
        // The popup is placed in screen coordinates, 3 pixels past the icon's right edge. If it
        // covered the icon, the mouse would leave the icon at once and leaveEvent would hide it
        // again.
        FPopUp->move(mapToGlobal(QPoint(width() + 3, 0)));
        FPopUp->show();
    }
}

void T_IconListEdit::leaveEvent(QEvent *AEvent)
{
    TcxLabel::leaveEvent(AEvent);
    if (FPopUp->isVisible())
        FPopUp->hide();
}

// ---- creators ---------------------------------------------------------------------------

namespace TLinksBotaoEdit {

namespace {

// Both the system code and the legal text must match before any kind is excluded; otherwise the
// answer is false and links are made as usual.
bool SemLink(TRelDinamicoTipoLkp t)
{
    // The generic edition at position 13 keeps these kinds without links.
    if (TPZ_Interface::SistemaAtualVigente() != TPZ_Versao::CodigoSistema(TTipoModuloSistemaTipo(13))
        || TPZ_Interface::ObterTextoLegalAtual() != QLatin1String("ZelnarGenerico"))
        return false;
    return t == RelDinTpLkp_Funcionario || t == RelDinTpLkp_Departamento || t == RelDinTpLkp_Empresa
           || t == RelDinTpLkp_Vendedor || t == RelDinTpLkp_Representante;
}

// Creates the link under the caption's owner and makes it a sibling of the caption.
// SetFormsPossiveis has to follow in the caller: until then the list is empty, and the link counts
// as available.
template <class T>
T *Colocar(QWidget *pLabel, QWidget *pEdit)
{
    auto *c = dynamic_cast<TComponent *>(pLabel);
    auto *l = TComponent::Create<T>(c ? c->Owner() : nullptr);
    l->setParent(pLabel->parentWidget());
    l->SetDecorado(pLabel);
    l->setGeometry(TPZ_Interface::GeometriaLinkLookup(pLabel));
    // isVisibleTo asks whether the edit itself was hidden, which works while the form is not yet
    // on screen; isVisible would be false for every edit at that stage.
    l->setVisible(pEdit->isVisibleTo(pEdit->parentWidget()));
    l->raise();
    return l;
}

}  // namespace

T_DynamicLabel *setLink(TRzLabel *pLabel, TRzButtonEdit *pBtnEdit, TRelDinamicoTipoLkp pTipoLookup,
                        const TContextoTipo &pCallbacks, const T_AbrirAnaliseCliente &)
{
    if (!pLabel || !pBtnEdit || pTipoLookup == RelDinTpLkp_CFOP_Codigo || !TPZ_Interface::EdicaoGenerica()
        || SemLink(pTipoLookup))
        return nullptr;
    TPZ_Interface::SetupInterface(pLabel);
    auto *l = Colocar<T_DynamicLabel>(pLabel, pBtnEdit);
    l->LLabel = pLabel;
    l->BtnEdit = pBtnEdit;
    l->TipoLookup = pTipoLookup;
    l->Contexto = pCallbacks;
    // The screen is looked up with a copy, so the context stored in the link stays as the caller
    // gave it.
    TContextoTipo c = pCallbacks;
    l->SetFormsPossiveis({FormPorTipo(pTipoLookup, c)});
    // The handler belongs to the edit and may outlive the link, so it holds a guarded pointer. Its
    // setVisible is the link's own, which keeps an unavailable link hidden even when the edit
    // appears.
    QPointer<T_DynamicLabel> g(l);
    pBtnEdit->OnVisible = [g, pBtnEdit](QObject *) {
        if (g)
            g->setVisible(pBtnEdit->isVisible());
    };
    TPZ_Interface::ConfigurarComponenteAuxiliar(l);
    return l;
}

// The icon takes over the edit's visibility once, at creation; no handler is attached to follow
// later changes.
T_DynamicLabelDb *setLink(TRzDBLabel *pLabel, TRzDBButtonEdit *pBtnEdit, TRelDinamicoTipoLkp pTipoLookup)
{
    if (!pLabel || !pBtnEdit || !TPZ_Interface::EdicaoGenerica() || SemLink(pTipoLookup))
        return nullptr;
    TPZ_Interface::SetupInterface(pLabel);
    auto *l = Colocar<T_DynamicLabelDb>(pLabel, pBtnEdit);
    l->BtnEdit = pBtnEdit;
    l->TipoLookup = pTipoLookup;
    TContextoTipo c;
    c.ComCallbacks = false;
    l->SetFormsPossiveis({FormPorTipo(pTipoLookup, c)});
    return l;
}

T_DynamicLabelDbAdd *setAdd(QWidget *pLabel, TRzDBButtonEdit *pBtnEdit, TCadSimpTipoLkp pTipoLookup)
{
    if (!pLabel || !pBtnEdit)
        return nullptr;
    auto *l = Colocar<T_DynamicLabelDbAdd>(pLabel, pBtnEdit);
    l->BtnEdit = pBtnEdit;
    l->TipoLookup = pTipoLookup;
    l->SetFormsPossiveis({TTipoCadastroSimplificadoInitialization::Entrada(pTipoLookup).Modulo});
    // Replaces the place Colocar gave, which is the one meant for the links that open a record.
    l->setGeometry(TPZ_Interface::GeometriaLinkAnalise(pLabel));
    // Colocar put the filter on the caption; this second one on the edit is what brings the Insert
    // key to the link.
    pBtnEdit->installEventFilter(l);
    return l;
}

// For registrations with their own function: pModulo decides whether the link is available, and
// pCampoChave names the column that receives the id. A missing function gives no link.
T_DynamicLabelDbAdd *setAdd(QWidget *pLabel, TRzDBButtonEdit *pBtnEdit, const QString &pModulo,
                            const QString &pCampoChave, const std::function<int()> &pCadastro)
{
    if (!pLabel || !pBtnEdit || !pCadastro)
        return nullptr;
    auto *l = Colocar<T_DynamicLabelDbAdd>(pLabel, pBtnEdit);
    l->BtnEdit = pBtnEdit;
    l->Cadastro = pCadastro;
    l->CampoChave = pCampoChave;
    l->SetFormsPossiveis({pModulo});
    l->setToolTip(QStringLiteral("Cadastrar [Insert]"));
    l->SetPosicao(plDepoisDoRotulo);
    const QRect r = pLabel->geometry();
    // A square two pixels smaller than the caption's height, just after it: a caption at 10, 20
    // that is 80 wide and 17 high gives an icon of 15 by 15 at 92, 21.
    l->setGeometry(r.left() + r.width() + 2, r.top() + 1, r.height() - 2, r.height() - 2);
    pBtnEdit->installEventFilter(l);
    // Placed again with the form's other icons whenever it resizes.
    TPZ_Interface::ConfigurarComponenteAuxiliar(l);
    return l;
}

}  // namespace TLinksBotaoEdit
