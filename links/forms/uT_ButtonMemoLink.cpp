/*
 * Lays small clickable icons over the bottom-right corner of memos: expand, search and a help
 * popup. A pass over an owner's components, run at once or by a short timer, moves a memo into a
 * panel of its own and creates the links its Tag asks for; a state component on the owner
 * remembers the links and whether the pass is done. Expanding opens a modal viewer and writes its
 * text back, through the entity's edit mode when the memo is bound. Searching hands the memo and
 * its entity to the installed hook, which can derive the observation kind from GetType.
 */
#include "links/forms/uT_ButtonMemoLink.h"

#include <QApplication>
#include <QEnterEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QScreen>
#include <QTextCursor>
#include <QTimer>
#include <QVBoxLayout>

#include "DBCtrls.h"
#include "TAbsDtSet.h"
#include "TBaseSistema.h"
#include "TDataSet.h"
#include "TDataSource.h"
#include "TField.h"
#include "TPZ_Fontes.h"
#include "TPZ_Interface.h"
#include "TPZ_Versao.h"
#include "links/uT_FormularioLink.h"
#include "enums/TObservacaoTipo.h"
#include "enums/TTipoModuloSistemaTipo.h"

namespace {

TDBMemo *ComoDB(TCustomMemo *m)
{
    return dynamic_cast<TDBMemo *>(m);
}

TDataSet *DadosDe(TCustomMemo *m)
{
    TDBMemo *d = ComoDB(m);
    return d && d->DataSource() ? d->DataSource()->DataSet() : nullptr;
}

// The entity behind a bound memo, or the memo itself.
TComponent *ComponenteDe(TCustomMemo *m)
{
    if (TDataSet *d = DadosDe(m))
        return uT_FormularioLink::EntidadeDoDataSet(d, m->Owner());
    return m;
}

// The panel is found again by its name on the memo's owner, so the links of one memo share a
// single panel and the memo is moved only once.
T_PanelParent *PainelDe(TCustomMemo *pMemo)
{
    TComponent *lDono = pMemo->Owner();
    const QString lNome = pMemo->Name() + QStringLiteral("_MEMOLINK_PANEL");
    if (auto *p = dynamic_cast<T_PanelParent *>(lDono ? lDono->FindComponent(lNome) : nullptr))
        return p;
    QWidget *lPai = pMemo->parentWidget();
    auto *p = TComponent::Create<T_PanelParent>(lDono, lPai);
    p->SetName(lNome);
    p->SetBorderInner(fsNone);
    p->SetBorderOuter(fsNone);
    p->setSizePolicy(pMemo->sizePolicy());
    p->setMinimumSize(pMemo->minimumSize());
    p->setMaximumSize(pMemo->maximumSize());
    // The memo's place in its parent's layout becomes the panel's.
    if (lPai && lPai->layout()) {
        // replaceWidget hands the old layout item to the caller, who must delete it; the memo
        // itself survives. It returns null when the memo was not in the layout.
        if (QLayoutItem *i = lPai->layout()->replaceWidget(pMemo, p, Qt::FindChildrenRecursively))
            delete i;
    } else {
        p->setGeometry(pMemo->geometry());
    }
    auto *lLayout = new QVBoxLayout(p);
    lLayout->setContentsMargins(0, 0, 0, 0);
    lLayout->addWidget(pMemo);
    // isHidden reads the memo's own flag. isVisible would be false for a form not shown yet and
    // would leave the panel hidden for good.
    p->setVisible(!pMemo->isHidden());
    p->setEnabled(true);
    return p;
}

bool EhMemo(TComponent *c)
{
    return dynamic_cast<TCustomMemo *>(c) != nullptr;
}

}  // namespace

// ---- registry ---------------------------------------------------------------------

TMemoLinkFormState::TMemoLinkFormState(TComponent *AOwner) : TObjectComponent(AOwner)
{
    SetName(QStringLiteral("PZMemoLinkState"));
}

// With pCriar false a mere lookup adds no component to the owner and gives null when there is no
// state yet.
TMemoLinkFormState *TMemoLinkFormState::De(TComponent *pOwner, bool pCriar)
{
    if (!pOwner)
        return nullptr;
    if (auto *s = dynamic_cast<TMemoLinkFormState *>(pOwner->FindComponent(QStringLiteral("PZMemoLinkState"))))
        return s;
    return pCriar ? TComponent::Create<TMemoLinkFormState>(pOwner) : nullptr;
}

void TMemoLinkFormState::Registrar(const QString &pChave, T_ButtonMemoLink *pLink)
{
    if (pLink)
        FInstancias.insert(pChave, pLink);  // a freed link leaves a null pointer behind
}

T_ButtonMemoLink *TMemoLinkFormState::Obter(const QString &pChave) const
{
    // An unknown key and a link already freed both come back as null.
    return FInstancias.value(pChave);
}

TMemoLookup::TMemoLookup(TComponent *AOwner, TObservacaoTipo pTipo) : TObjectComponent(AOwner), FTipo(pTipo)
{
    // GetType searches for exactly this name, so the owner must be named first: "memo_main" gives
    // "memo_main_MemoLookup".
    SetName(AOwner->Name() + QStringLiteral("_MemoLookup"));
}

// ---- links ------------------------------------------------------------------------

T_ButtonMemoLink::T_ButtonMemoLink(TComponent *AOwner, TCustomMemo *pMemo, const QString &pSufixo, char32_t pGlifo,
                                   const QString &pDica)
    : TcxLabel(AOwner, nullptr), FContentMemo(pMemo)
{
    FPanel = PainelDe(pMemo);
    // A child of the panel but not part of its layout, which would otherwise place the link itself
    // and undo the move in setPosicao.
    setParent(FPanel);
    SetName(pMemo->Name() + pSufixo);
    SetCaption(TPZ_Fontes::TextoGlifo(pGlifo));
    if (!pDica.isEmpty()) {
        SetHint(pDica);
        setToolTip(pDica);
    }
}

void T_ButtonMemoLink::AfterConstruction()
{
    TcxLabel::AfterConstruction();
    Font().SetName(QStringLiteral("Font Awesome 5 Pro Solid"));
    Font().SetSize(10);
    Font().SetQuality(fqClearType);
    SetAutoSize(true);
    SetTag(-703);
    SetTransparent(true);
    setCursor(Qt::PointingHandCursor);
    resize(19, 17);
    setAlignment(Qt::AlignCenter);
    FPanel->installEventFilter(this);
    setPosicao();
    raise();
    if (TMemoLinkFormState *s = TMemoLinkFormState::De(FContentMemo->Owner(), true))
        s->Registrar(Name(), this);
}

// Counts the widths of the links from the right edge up to and including this one, then moves it
// there. It can be called again at any time, since both offsets are computed afresh.
void T_ButtonMemoLink::setPosicao()
{
    TCustomMemo *m = FContentMemo;
    if (!m || !FPanel)
        return;
    // The viewport leaves out the scroll bars, so the icons stay to the left of a visible vertical
    // bar and above a horizontal one.
    const QRect c = m->viewport()->geometry();
    FLeftInicial = m->geometry().left() + c.right();
    FLeftAdicional = 0;
    // With links 19 wide, the offsets are 19 for "_SHOW", 38 for "_SEARCH" and 60 for "_LIST",
    // whose 3 extra pixels form a gap. Without a search link, "_LIST" closes up to 41.
    for (const char *s : {"_SHOW", "_SEARCH", "_LIST"}) {
        T_ButtonMemoLink *l = getInstanceNativo(m, QLatin1String(s));
        // The first call comes from AfterConstruction, before this link is registered; it must
        // count its own width even when the lookup does not find it.
        if (!l && QLatin1String(s) == Name().mid(m->Name().size()))
            l = this;
        if (l)
            FLeftAdicional += l->width() + (QLatin1String(s) == QLatin1String("_LIST") ? 3 : 0);
        if (l == this)
            break;
    }
    move(FLeftInicial - FLeftAdicional, m->geometry().top() + c.bottom() - height() - 2);
    setVisible(!FPanel->isHidden());
    raise();
}

bool T_ButtonMemoLink::eventFilter(QObject *pObjeto, QEvent *pEvento)
{
    // The panel's layout may place the memo only after this event, so the move waits for the next
    // turn of the event loop. The link is the timer's context: if it is destroyed first, the call
    // is dropped.
    if ((pEvento->type() == QEvent::Resize || pEvento->type() == QEvent::LayoutRequest) && pObjeto == FPanel.data())
        QTimer::singleShot(0, this, [this] { setPosicao(); });
    return false;
}

// Asks the registry first, then the owner's components by name, and registers what it finds there
// so that the next call is direct. Null means the memo has no such link, or no owner.
T_ButtonMemoLink *T_ButtonMemoLink::getInstanceNativo(TCustomMemo *pMemo, const QString &pSufixo)
{
    if (!pMemo || !pMemo->Owner())
        return nullptr;
    const QString lChave = pMemo->Name() + pSufixo;
    TMemoLinkFormState *s = TMemoLinkFormState::De(pMemo->Owner(), false);
    if (s)
        if (T_ButtonMemoLink *l = s->Obter(lChave))
            return l;
    auto *l = dynamic_cast<T_ButtonMemoLink *>(pMemo->Owner()->FindComponent(lChave));
    if (l)
        TMemoLinkFormState::De(pMemo->Owner(), true)->Registrar(lChave, l);
    return l;
}

void T_ButtonMemoLink::CreateComponents(TComponent *pComponent)
{
    if (!pComponent)
        return;
    // Panels and links join the same owner during the loop, so it walks a copy of the list.
    const QList<TComponent *> lComponentes = pComponent->ComponentList();
    for (TComponent *c : lComponentes) {
        // The Tag chooses the links: -1 gives none, 77 only expand, 13 expand, search and help,
        // and other values expand and search. The getInstance checks let the pass run again
        // without doubling a link.
        if (auto *m = dynamic_cast<TCustomMemo *>(c); m && m->Tag() != -1) {
            if (!T_LinkShowMemoDB::getInstance(m))
                TComponent::Create<T_LinkShowMemoDB>(m->Owner(), m);
            if (m->Tag() != 77 && !T_LinkSearchMemoDB::getInstance(m))
                TComponent::Create<T_LinkSearchMemoDB>(m->Owner(), m);
            if (m->Tag() == 13 && !T_LinkListMemoDB::getInstance(m))
                TComponent::Create<T_LinkListMemoDB>(m->Owner(), m);
        } else if (dynamic_cast<TFrame *>(c)) {
            // A frame owns its memos, so their links are registered in the frame's state, while
            // the done flag is set on the owner the pass started from.
            CreateComponents(c);
        }
    }
}

void T_ButtonMemoLink::FinalizarComponentes(TComponent *pForm)
{
    if (!pForm)
        return;
    TMemoLinkFormState *s = TMemoLinkFormState::De(pForm, true);
    // If a delayed pass is still waiting, its timer finds Concluido set and creates nothing.
    if (!s->Concluido) {
        CreateComponents(pForm);
        s->Concluido = true;
    }
    s->Pendente = false;
}

void T_ButtonMemoLink::CreateComponentsTask(TComponent *pForm)
{
    auto *lObjeto = dynamic_cast<QObject *>(pForm);
    if (!pForm || !lObjeto)
        return;
    TMemoLinkFormState *s = TMemoLinkFormState::De(pForm, true);
    // Repeated calls within the wait, or after the pass, start no second timer.
    if (s->Pendente || s->Concluido)
        return;
    s->Pendente = true;
    // The timer dies with the owner: a screen closed within the wait gets nothing.
    QPointer<QObject> lGuarda(lObjeto);
    QTimer::singleShot(100, lObjeto, [pForm, lGuarda] {
        if (!lGuarda)
            return;
        TMemoLinkFormState *s = TMemoLinkFormState::De(pForm, true);
        // An exception must not escape into the event loop. Concluido then stays false and
        // Pendente is cleared below, so a later call can try again.
        try {
            if (!s->Concluido) {
                QPointer<QWidget> lAtivo = QApplication::focusWidget();
                CreateComponents(pForm);
                s->Concluido = true;
                // Moving the memos into their panels can take the focus away.
                if (lAtivo && lAtivo->isEnabled() && lAtivo->isVisible())
                    lAtivo->setFocus();
            }
        } catch (...) {
        }
        s->Pendente = false;
    });
}

std::function<void(QObject *, TComponent *)> &T_ButtonMemoLink::SearchIconClickHook()
{
    // Returned by reference, so assigning to the result installs the handler for all search links
    // at once.
    static std::function<void(QObject *, TComponent *)> lHook;
    return lHook;
}

T_LinkShowMemoDB::T_LinkShowMemoDB(TComponent *AOwner, TCustomMemo *pMemo)
    : T_ButtonMemoLink(AOwner, pMemo, QStringLiteral("_SHOW"), 0xF06E, QStringLiteral("Expandir"))
{
    OnClick = [this](QObject *) { Expandir(); };
}

void T_LinkShowMemoDB::Expandir()
{
    TCustomMemo *m = FContentMemo;
    if (!m)
        return;
    QScreen *lTela = Application().MainForm() ? Application().MainForm()->screen() : QApplication::primaryScreen();
    const QRect lArea = lTela ? lTela->availableGeometry() : QRect(0, 0, 1024, 768);
    auto *v = TComponent::Create<Tf_ShowMemoContent>(this);
    // 85 percent of the free screen area in whole pixels: 1024 by 768 gives 870 by 652.
    v->resize(lArea.width() * 85 / 100, lArea.height() * 85 / 100);
    v->memo_main->setReadOnly(m->isReadOnly());
    v->memo_main->setEnabled(m->isEnabled());
    v->memo_main->setPlainText(m->toPlainText());
    // The viewer's memo is not bound, so it cannot work out the kind itself. It is set before
    // ShowModal because FormShow reads it.
    v->SetTipoObs(T_LinkSearchMemoDB::GetType(ComponenteDe(m)));
    v->memo_main->moveCursor(QTextCursor::End);
    try {
        v->ShowModal();
    } catch (...) {
    }
    const QString lTexto = v->memo_main->toPlainText();
    delete v;
    if (!m)
        return;
    // The text goes back whether or not it changed, as the operator saw it.
    if (TDataSet *d = DadosDe(m)) {
        // A disabled or read-only bound memo is view only: the record is neither put into edit nor
        // written.
        if (m->isEnabled() && !m->isReadOnly()) {
            if (d->State() != dsEdit && d->State() != dsInsert) {
                // The entity's own Editar is preferred; the bare dataset is edited only when no
                // entity is found for it.
                if (auto *e = uT_FormularioLink::EntidadeDoDataSet(d, m->Owner()))
                    e->Editar();
                else
                    d->Edit();
            }
            if (TField *f = d->FindField(ComoDB(m)->DataField()))
                f->SetAsString(lTexto);
        }
    } else {
        m->setPlainText(lTexto);
    }
}

T_LinkSearchMemoDB::T_LinkSearchMemoDB(TComponent *AOwner, TCustomMemo *pMemo)
    : T_ButtonMemoLink(AOwner, pMemo, QStringLiteral("_SEARCH"), 0xF002, QStringLiteral("Pesquisar por observação"))
{
    OnClick = [this](QObject *) { Pesquisar(); };
    // Lets F5 in the memo start the same search as a click on the icon.
    pMemo->installEventFilter(this);
}

bool T_LinkSearchMemoDB::eventFilter(QObject *pObjeto, QEvent *pEvento)
{
    // The event type first: a memo being destroyed still sends events here, and
    // is no longer a memo then.
    if (pEvento->type() == QEvent::KeyPress && pObjeto == FContentMemo
        && static_cast<QKeyEvent *>(pEvento)->key() == Qt::Key_F5) {
        Pesquisar();
        // The memo's own handler still hears the key, as 0.
        if (FContentMemo && FContentMemo->OnKeyDown) {
            int lKey = 0;
            FContentMemo->OnKeyDown(FContentMemo, lKey, static_cast<QKeyEvent *>(pEvento)->modifiers());
        }
        // The key stops here, so the memo does not process F5 as well.
        return true;
    }
    // The base class still needs the panel's resize events to move the icon.
    return T_ButtonMemoLink::eventFilter(pObjeto, pEvento);
}

void T_LinkSearchMemoDB::Pesquisar()
{
    TCustomMemo *m = FContentMemo;
    // Without an installed hook, or when the memo could not take the result, the search does
    // nothing.
    if (!m || !SearchIconClickHook() || !m->isEnabled() || m->isReadOnly())
        return;
    SearchIconClickHook()(m, ComponenteDe(m));
}

TObservacaoTipo T_LinkSearchMemoDB::GetType(TComponent *P)
{
    if (!P)
        return ObsTp_Geral;
    auto *e = dynamic_cast<TBaseSistema *>(P);
    // Not an entity: a plain memo tells its kind through an attached TMemoLookup, and counts as
    // ObsTp_Geral without one.
    if (!e) {
        if (auto *l = dynamic_cast<TMemoLookup *>(P->FindComponent(P->Name() + QStringLiteral("_MemoLookup"))))
            return l->GetTipo();
        return ObsTp_Geral;
    }
    // Trimmed and in upper case, so " pedido " matches PEDIDO; the comparison is with the whole
    // name, which keeps PEDIDO_ITEM apart.
    const QString t = e->DefTabela().TableName.trimmed().toUpper();
    TDataSet *d = e->DtSet();  // the entity's rows
    if (t == QLatin1String("NOTA_FISCAL"))
        return ObsTp_NotaFiscal;
    if (t == QLatin1String("PEDIDO")) {
        // The running system is tested before the order's type, so under this system both purchase
        // and sales orders give ObsTp_PedidoOrdemServico.
        if (TPZ_Interface::SistemaAtualVigente() == TPZ_Versao::CodigoSistema(TTipoModuloSistemaTipo(11)))
            return ObsTp_PedidoOrdemServico;
        TField *f = d ? d->FindField(QStringLiteral("Lkp_Tipo_Pedido_Tipo")) : nullptr;
        // Only the value 1 means a purchase. A missing dataset or field falls back to
        // ObsTp_PedidoVenda, as ORIGEM below falls back to ObsTp_ContasReceber.
        return f && f->AsInteger() == 1 ? ObsTp_PedidoCompra : ObsTp_PedidoVenda;
    }
    if (t == QLatin1String("PEDIDO_ITEM"))
        return ObsTp_PedidoVendaClassItem;
    if (t == QLatin1String("CONTA")) {
        TField *f = d ? d->FindField(QStringLiteral("ORIGEM")) : nullptr;
        return f && f->AsInteger() == 1 ? ObsTp_ContasPagar : ObsTp_ContasReceber;
    }
    return ObsTp_Geral;
}

T_LinkListMemoDB::T_LinkListMemoDB(TComponent *AOwner, TCustomMemo *pMemo)
    : T_ButtonMemoLink(AOwner, pMemo, QStringLiteral("_LIST"), 0xF4B2, QString())
{
    FPopUp = TComponent::Create<Tf_PopUpListEdit>(this);
}

void T_LinkListMemoDB::enterEvent(QEnterEvent *AEvent)
{
    T_ButtonMemoLink::enterEvent(AEvent);
    if (FPopUp->isVisible())
        return;
    // Opens 3 pixels to the right of the link, in screen coordinates because the popup is a window
    // of its own.
    FPopUp->move(mapToGlobal(QPoint(width() + 3, 0)));
    FPopUp->show();
}

void T_LinkListMemoDB::leaveEvent(QEvent *AEvent)
{
    T_ButtonMemoLink::leaveEvent(AEvent);
    if (FPopUp->isVisible())
        FPopUp->hide();
}

// ---- windows ----------------------------------------------------------------------

Tf_PopUpListEdit::Tf_PopUpListEdit(TComponent *AOwner) : TForm(AOwner, nullptr)
{
    SetName(QStringLiteral("f_PopUpListEdit"));
    setWindowFlags(Qt::ToolTip | Qt::FramelessWindowHint);
    // Showing the help on hover must not take the focus from the control being typed in.
    setAttribute(Qt::WA_ShowWithoutActivating);
    auto *lFundo = TComponent::Create<TPanel>(this, this);
    lFundo->SetName(QStringLiteral("pnl_background"));
    auto *lTexto = TComponent::Create<TLabel>(this, lFundo);
    lTexto->SetName(QStringLiteral("lbl_txt1"));
    lTexto->SetCaption(Texto());
    lTexto->setAlignment(Qt::AlignCenter);
    auto *l = new QVBoxLayout(lFundo);
    l->addWidget(lTexto);
    auto *f = new QVBoxLayout(this);
    f->setContentsMargins(0, 0, 0, 0);
    f->addWidget(lFundo);
    setMinimumSize(282, 123);
}

QString Tf_PopUpListEdit::Texto()
{
    // The text marks its line breaks with carriage returns; they become line feeds, which the
    // label shows as new lines.
    return QStringLiteral("Este campo aceita mais \rde um valor, contanto que\r esteja separado por vírgula ',' ou "
                          "espaço em branco ' '.\rEx.: '123, 456, 789 11'\r\rAo adicionar o parâmetro 'OU' ou ';' \r"
                          "irá retornar itens que tenha ao menos um \rdos parâmetros de busca.")
        .replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

Tf_ShowMemoContent::Tf_ShowMemoContent(TComponent *AOwner) : TModalEscurecer(AOwner, nullptr)
{
    SetName(QStringLiteral("f_ShowMemoContent"));
    SetBorderStyle(bsNone);
    // The form sees Escape before the focused memo does, which the OnKeyDown below depends on.
    SetKeyPreview(true);
    auto *lPainel = TComponent::Create<TPanel>(this, this);
    lPainel->SetName(QStringLiteral("AdvPnl_Principal"));
    auto *lDica = TComponent::Create<TLabel>(this, lPainel);
    lDica->SetName(QStringLiteral("RzLabel1"));
    lDica->SetCaption(QStringLiteral("Pressione [ESC] para fechar"));
    auto *lSair = TComponent::Create<TLabel>(this, lPainel);
    lSair->SetName(QStringLiteral("lbl_exit"));
    lSair->SetCaption(QStringLiteral("X"));
    lSair->setCursor(Qt::PointingHandCursor);
    memo_main = TComponent::Create<TMemo>(this, lPainel);
    memo_main->SetName(QStringLiteral("memo_main"));
    memo_main->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo_main->setFrameShape(QFrame::NoFrame);
    auto *lTopo = new QHBoxLayout;
    lTopo->addWidget(lDica);
    lTopo->addStretch();
    lTopo->addWidget(lSair);
    auto *lLayout = new QVBoxLayout(lPainel);
    lLayout->addLayout(lTopo);
    lLayout->addWidget(memo_main, 1);
    auto *f = new QVBoxLayout(this);
    f->setContentsMargins(0, 0, 0, 0);
    f->addWidget(lPainel);
    resize(967, 474);
    // Must follow the layouts: creating the link puts a panel in the memo's place within lPainel's
    // layout. Made earlier, the panel would get a fixed geometry and not grow with the window.
    FLabelSearchDB = TComponent::Create<T_LinkSearchMemoDB>(this, memo_main);
    FLabelSearchDB->WidthEyeIcon = 0;
    const auto Fechar = [this](QObject *) { Close(); };
    lSair->OnClick = Fechar;
    lDica->OnClick = Fechar;
    OnKeyDown = [this](QObject *, int &Key, Qt::KeyboardModifiers) {
        if (Key == Qt::Key_Escape) {
            Key = 0;
            Close();
        }
    };
}

void Tf_ShowMemoContent::FormShow(QObject *Sender)
{
    TModalEscurecer::FormShow(Sender);
    // The search passes this memo itself to the hook, and GetType then looks for the lookup among
    // the memo's components. A general kind needs none, being the fallback, and the name check
    // prevents a second one when the form is shown again.
    if (FTipoObs != ObsTp_Geral && !memo_main->FindComponent(QStringLiteral("memo_main_MemoLookup")))
        TComponent::Create<TMemoLookup>(memo_main, FTipoObs);
    memo_main->Font().SetSize(10);
    // The icon was first placed during construction, before the viewer had its final size.
    FLabelSearchDB->setPosicao();
}
