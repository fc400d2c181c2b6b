/*
 * Holds two aids for forms: a focus colour for edit controls and a "Carregando..." notice for
 * paged searches. TMudaCor walks the form and its frames, stores each control's handlers and
 * colour in FlistaEvt under its upper-case name, and installs DoEnter and DoExit, which paint and
 * then call the stored handlers. The notice hooks the search's before and after events to show and
 * hide a small panel over the form.
 */
#include "uT_MudaCor.h"

#include "DBCtrls.h"
#include "RzDiversos.h"
#include "TPZ_Interface.h"
#include "enums/TSysTheme.h"

namespace {

// The enter/exit handlers and colour of the served classes.
struct TAcessoEvento {
    TNotifyEvent *Enter = nullptr;
    TNotifyEvent *Exit = nullptr;
    TControl *Controle = nullptr;
};

// Returns pointers to the control's own event members, so Registrar can both read and replace
// them. An unsupported class gives null pointers, which Registrar tests through Enter.
TAcessoEvento Acesso(TComponent *c)
{
    if (auto *e = dynamic_cast<TCustomLineEdit *>(c))
        return {&e->OnEnter, &e->OnExit, e};
    if (auto *m = dynamic_cast<TCustomMemo *>(c))
        return {&m->OnEnter, &m->OnExit, m};
    if (auto *b = dynamic_cast<TComboBox *>(c))
        return {&b->OnEnter, &b->OnExit, b};
    return {};
}

void Pintar(QObject *o, TColor pCor)
{
    if (auto *c = dynamic_cast<TControl *>(dynamic_cast<TComponent *>(o))) {
        c->SetColor(pCor);
        c->Atualizar();
    }
}

}  // namespace

TMudaCor::TMudaCor(TForm *frm, bool pInicializarEventos) : TObjectComponent(frm), FForm(frm)
{
    SetName(QStringLiteral("TMudarCor"));
    FCorEntra = CoresSistemaAtual().Tipo == TSysTheme_Dashboard2 ? CoresSistemaAtual().CorFocoEdit : TColor(0xC0DCC0);
    if (!pInicializarEventos || !frm)
        return;
    // A std::function so that it can call itself: a frame owns its inner components, which the
    // list of its owner does not contain.
    std::function<void(TComponent *)> Percorrer = [&](TComponent *pDono) {
        for (TComponent *c : pDono->ComponentList()) {
            if (dynamic_cast<TFrame *>(c))
                Percorrer(c);
            RegistrarControle(c);
        }
    };
    Percorrer(frm);
    FinalizarRegistro();
}

TMudaCor::~TMudaCor()
{
    // The list owns the containers that Registrar allocates.
    qDeleteAll(FlistaEvt);
}

bool TMudaCor::Registravel(TComponent *c)
{
    return dynamic_cast<TEdit *>(c) || dynamic_cast<TRzEdit *>(c) || dynamic_cast<TRzDBEdit *>(c)
           || dynamic_cast<TRzMaskEdit *>(c) || dynamic_cast<TRzButtonEdit *>(c) || dynamic_cast<TRzComboBox *>(c)
           || dynamic_cast<TRzDBComboBox *>(c) || dynamic_cast<TRzSpinEdit *>(c) || dynamic_cast<TMemo *>(c)
           || dynamic_cast<TRzMemo *>(c) || dynamic_cast<TDBMemo *>(c);
}

void TMudaCor::RegistrarControle(TComponent *pComponent)
{
    if (Registravel(pComponent))
        Registrar(pComponent);
}

void TMudaCor::Registrar(TComponent *pComponent)
{
    const TAcessoEvento a = Acesso(pComponent);
    if (!a.Enter)
        return;
    const QString lNome = pComponent->Name().toUpper();
    // A name already stored keeps its first entry. Registering a control twice would otherwise
    // save DoEnter as its original handler, and entering the control would recurse without end.
    if (!FlistaEvt.contains(lNome)) {
        auto *c = new TEventContainer;
        c->OnEnter = *a.Enter;
        c->OnExit = *a.Exit;
        // The colour it has when enabled; its enabled state is left as it was.
        QWidget *w = a.Controle->Widget();
        // WA_ForceDisabled tells that the control itself was disabled. isEnabled() is also false
        // under a disabled parent, and restoring from it would leave the control disabled after
        // the parent is enabled again.
        const bool lHabilitado = !w->testAttribute(Qt::WA_ForceDisabled);
        w->setEnabled(true);
        c->CorOriginal = a.Controle->Color();
        w->setEnabled(lHabilitado);
        FlistaEvt.insert(lNome, c);
    }
    *a.Enter = [this](QObject *s) { DoEnter(s); };
    *a.Exit = [this](QObject *s) { DoExit(s); };
}

void TMudaCor::DoEnter(QObject *sender)
{
    auto *c = dynamic_cast<TComponent *>(sender);
    // Painting depends only on the class, while the saved handler needs an entry in the list. The
    // handler runs after the painting, so it can still choose another colour.
    if (c && Registravel(c))
        Pintar(sender, FCorEntra);
    if (TEventContainer *e = c ? FlistaEvt.value(c->Name().toUpper()) : nullptr; e && e->OnEnter)
        e->OnEnter(sender);
}

void TMudaCor::DoExit(QObject *sender)
{
    auto *c = dynamic_cast<TComponent *>(sender);
    // Without an entry there is no original colour to return to, so nothing is done.
    TEventContainer *e = c ? FlistaEvt.value(c->Name().toUpper()) : nullptr;
    if (!e)
        return;
    Pintar(sender, e->CorOriginal);
    if (e->OnExit)
        e->OnExit(sender);
}

// ---- the paged search's notice ----

TBasePesquisaPaginadaToast::TBasePesquisaPaginadaToast(TForm *AOwner, TBasePesquisaPaginada *pPesquisa)
    : TObjectComponent(AOwner), FForm(AOwner), FPesquisa(pPesquisa)
{
    // Both lambdas hold this; the destructor empties them so that the search cannot call a
    // destroyed notice.
    if (pPesquisa) {
        pPesquisa->OnBeforeCarregarProximaPagina = [this](TBasePesquisaPaginada *s) { BeforeCarregarProximaPagina(s); };
        pPesquisa->OnAfterCarregarProximaPagina = [this](TBasePesquisaPaginada *s) { AfterCarregarProximaPagina(s); };
    }
    if (!AOwner)
        return;
    // No component owner, but the form is the parent widget and may destroy the panel first.
    // FPanel then reads as null, and the label goes with it, which is why the methods test FPanel
    // before using either.
    FPanel = new TPanel(nullptr, AOwner);
    FPanel->hide();
    FPanel->resize(180, 44);
    FPanel->SetBevelOuter(bvNone);
    FPanel->SetColor(CoresSistemaAtual().CorBotaoPrincipal);
    FPanel->SetParentColor(false);
    FLabel = new TLabel(nullptr, FPanel);
    FLabel->SetAlign(alClient);
    FLabel->setAlignment(Qt::AlignCenter);
    FLabel->SetTransparent(true);
    FLabel->SetCaption(QStringLiteral("Carregando..."));
    FLabel->Font().SetColor(CoresSistemaAtual().CorFonteBotaoPrincipal);
    FLabel->setGeometry(0, 0, 180, 44);
    Posicionar();
}

TBasePesquisaPaginadaToast::~TBasePesquisaPaginadaToast()
{
    if (FPesquisa) {
        FPesquisa->OnBeforeCarregarProximaPagina = {};
        FPesquisa->OnAfterCarregarProximaPagina = {};
    }
    delete FPanel.data();
}

// Centred horizontally, 48 pixels above the bottom: a form of 800 by 600 puts the 180 by 44 panel
// at left 310, top 508. On a form too small for it, the position stops at 0.
void TBasePesquisaPaginadaToast::Posicionar()
{
    if (!FForm || !FPanel)
        return;
    const QRect r = FForm->contentsRect();
    const int lLeft = qMax(0, (r.width() - FPanel->width()) / 2);
    const int lTop = qMax(0, r.height() - FPanel->height() - 48);
    FPanel->move(lLeft, lTop);
}

void TBasePesquisaPaginadaToast::Show()
{
    if (!FForm || !FPanel)
        return;
    // Placed again on each showing, because the form may have been resized since.
    Posicionar();
    FPanel->Atualizar();
    FLabel->Atualizar();
    FPanel->show();
    FPanel->raise();
    // repaint draws at once instead of waiting for the event loop, so the notice is on screen
    // before the page load that follows.
    FPanel->repaint();
    FForm->repaint();
}

void TBasePesquisaPaginadaToast::Hide()
{
    if (!FPanel)
        return;
    FPanel->hide();
    FPanel->repaint();
}

void TBasePesquisaPaginadaToast::BeforeCarregarProximaPagina(TBasePesquisaPaginada *Sender)
{
    // The first page loads without a notice.
    if (!Sender->OnPrimeiraPagina())
        Show();
}

void TBasePesquisaPaginadaToast::AfterCarregarProximaPagina(TBasePesquisaPaginada *Sender)
{
    // A notice that is already visible is hidden even when the search reports its first page, so
    // it cannot stay behind.
    if (Sender->OnPrimeiraPagina() && !(FPanel && FPanel->isVisible()))
        return;
    Hide();
}

void TBasePesquisaPaginadaToast::Instalar()
{
    TBasePesquisaPaginada::SetCriarAviso([](QObject *pForm, TBasePesquisaPaginada *pPesquisa) {
        // If pForm is not a TForm, f is null and the notice is made without a panel; its Show and
        // Hide then return at once.
        auto *f = qobject_cast<TForm *>(pForm);
        auto *t = new TBasePesquisaPaginadaToast(f, pPesquisa);
        // The search frees its notice; the form only shows the panel.
        if (f)
            f->RemoveComponent(t);
        return std::unique_ptr<IBasePesquisaPaginadaAviso>(t);
    });
}
