/*
 * Runs the main window: its menus, the screens in its work area and the tabs that stand for them.
 * DoCreate prepares the work area and connects its signals; DoShow fills the menu and builds the
 * button bar from it. A menu click goes to the controller, and ShowForm checks access, creates or
 * shows the screen, hooks its closing and gives it a tab. On closing, FormCloseFilho picks between
 * freeing and hiding and drops the tab, then MostrarProxima chooses what comes forward.
 * FControlador must be set from the start, since most of these paths go through it.
 */
#include "principal/forms/uTMain.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTabWidget>

#include "TBaseSistema.h"
#include <QKeyEvent>
#include <QWindow>
#include <QMenu>
#include <QTabBar>
#include <QTimer>
#include <QToolButton>

#include "TAreaTelas.h"
#include "TPZ_Geral.h"
#include "TPZ_Interface.h"
#include "TRegistroFormularios.h"
#include "bPZ_Mensagem.h"
#include "config/TSysCfg.h"
#include "config/settings/TSysCfgGeral.h"
#include "config/TSysCfgGlobals.h"
#include "login/bPZ_ControleUsuario.h"
#include "login/forms/uT_PermissaoPadrao.h"
#include "principal/forms/iFrm_BarraModularMainController.h"
#include "principal/forms/uTOtr_MainController.h"
#include "principal/uT_MainValidaForm.h"
#include "relatorio/forms/uTOtr_RelatorioDinamicoMenu.h"
#include "uT_ModulosSistema.h"
#include "uT_TipoComumException.h"
#include "enums/TFormShow.h"
#include "enums/TSysPermicao.h"

namespace {
QString SemAcelerador(QString s)
{
    return s.remove(QLatin1Char('&'));
}

// Compares names without regard to case; these two home screens are left out of the close checks
// and do not bring themselves back.
bool EhTelaInicial(const TForm *f)
{
    return f->Name().compare(QLatin1String("fOtr_AtualizacaoMeuSistema"), Qt::CaseInsensitive) == 0
           || f->Name().compare(QLatin1String("fOtr_Dashboard"), Qt::CaseInsensitive) == 0;
}
} // namespace

TMain::TMain(TComponent *AOwner, TOtr_MainControllerGenerica *pControlador)
    : TForm(AOwner), FControlador(pControlador)
{
}

TMain::~TMain()
{
    // The base form frees the work area and its screens after this part is gone; their
    // activation and title changes must not call back into it.
    qApp->removeEventFilter(this);
    // The area may be missing if the window goes before its interface was set up.
    if (TAreaTelas *lArea = ClientWindow()) {
        disconnect(lArea, nullptr, this, nullptr);
        for (TForm *f : lArea->Telas())
            disconnect(f, nullptr, this, nullptr);
    }
    DestroyComponents();
}

void TMain::DoCreate()
{
    // Placed over the work area, as the system's own main window would be.
    if (QScreen *s = screen() ? screen() : QGuiApplication::primaryScreen())
        setGeometry(s->availableGeometry());
    TPZ_Interface::SetupInterface(this);
    // The connections below use ClientWindow() without a check, so the interface must be set up
    // before this point.
    FControlador->Inicializar(this);
    connect(ClientWindow(), &TAreaTelas::TelaAtivada, this,
            [this](TForm *f) { DispararEvento([this, f] { FormActivateFilho(f); }); });
    connect(ClientWindow(), &TAreaTelas::SemTelaAtiva, this,
            [this](TForm *f) { DispararEvento([this, f] { MostrarProxima(f); }); });
    // The operator's keys between screens, whichever control of the window has the focus.
    qApp->installEventFilter(this);
    TForm::DoCreate();
}

void TMain::DoShow()
{
    // DoShow runs at each show, so the menu is emptied before it is filled again; separators in
    // particular would otherwise pile up, as CriarDivisoria adds a new one per call.
    if (TMainMenu *m = getMainMenu())
        m->Clear();
    FControlador->SetMenus(this);
    if (TMainMenu *m = getMainMenu())
        for (int i = 0; i < m->Count(); ++i)
            DesabilitarRamosSemEntradas(m->Items(i));
    // Comes last because the buttons copy the enabled state that the loop above has just settled.
    ReconstruirBarraMenus();
    if (!FTimerAfterShow) {
        FTimerAfterShow = new QTimer(this);
        FTimerAfterShow->setInterval(1000);
        FTimerAfterShow->setSingleShot(true);
        // The alert centre starts here once it exists.
        FTimerAfterShow->start();
    }
    TForm::DoShow();
}

// Returns whether the item offers something to use, and sets each branch's state from its entries
// on the way. Hidden items and separators count as nothing: a branch with a separator, a disabled
// entry and an enabled one stays usable, and without the enabled one it is greyed.
bool TMain::DesabilitarRamosSemEntradas(TMenuItem *pItem)
{
    if (!pItem->Visible() || pItem->Caption() == QLatin1String("-"))
        return false;
    if (pItem->Count() == 0)
        return pItem->Enabled();
    // A branch is usable when one of its entries is: otherwise it is greyed out as a whole.
    bool lAlguma = false;
    // The recursive call stands before the "||" on purpose. The other way round, the first usable
    // entry would stop the calls, and later sibling branches would keep a stale state.
    for (int i = 0; i < pItem->Count(); ++i)
        lAlguma = DesabilitarRamosSemEntradas(pItem->Items(i)) || lAlguma;
    // Sets the state both ways, so a branch greyed earlier becomes usable again when an entry is
    // added.
    pItem->SetEnabled(lAlguma);
    return lAlguma;
}

// Makes one button per top-level menu entry. Caption and enabled state are copied, so changes to
// the top level show up after the next call.
void TMain::ReconstruirBarraMenus()
{
    QToolBar *lBarra = getjtbMenus();
    TMainMenu *lMenu = getMainMenu();
    if (!lBarra || !lMenu)
        return;
    lBarra->clear();
    for (int i = 0; i < lMenu->Count(); ++i) {
        TMenuItem *m = lMenu->Items(i);
        auto *b = new QToolButton(lBarra);
        b->setObjectName(QStringLiteral("Btn_Menu%1").arg(i));
        b->setText(m->Caption());
        b->setAutoRaise(true);
        // Reached by the mouse and by Alt with the menu's letter, never by a screen's Tab.
        b->setFocusPolicy(Qt::NoFocus);
        b->setEnabled(m->Enabled());
        if (m->SubMenu()) {
            b->setMenu(m->SubMenu());
            b->setPopupMode(QToolButton::InstantPopup);
            // The menu took the mouse: once it closes, the title loses its pressed, hovered frame.
            connect(m->SubMenu(), &QMenu::aboutToHide, b, [b] {
                // The zero timer waits until the menu has finished closing. With b as context, the
                // call is dropped if a rebuild deletes the button first.
                QTimer::singleShot(0, b, [b] {
                    b->setDown(false);
                    b->setAttribute(Qt::WA_UnderMouse, false);
                    b->update();
                });
            });
        } else {
            // An entry without a submenu acts as a plain button and triggers its own action.
            connect(b, &QToolButton::clicked, m->Action(), &QAction::trigger);
        }
        lBarra->addWidget(b);
    }
}

// ---- menus ---------------------------------------------------------------------

TMenuItem *TMain::Caminhar(const QStringList &pCaminho, bool pUltimoNovo)
{
    // Follows the captions down from the main menu, creating each level it does not find. With
    // "Cadastro" already there, the path Cadastro, Produto creates just "Produto" below it. The
    // result is the last item, or null for an empty path.
    TMainMenu *lRaiz = getMainMenu();
    TMenuItem *lAtual = nullptr;
    for (int n = 0; n < pCaminho.size(); ++n) {
        const QString lCaption = pCaminho.at(n);
        TMenuItem *lAchado = nullptr;
        // With pUltimoNovo the search is skipped for the last caption, so a new item is added even
        // when one with the same text exists. Separators need this, as they share one caption.
        const bool lNovo = pUltimoNovo && n == pCaminho.size() - 1;
        const int lQtd = lAtual ? lAtual->Count() : lRaiz->Count();
        for (int i = 0; i < lQtd && !lNovo && !lAchado; ++i) {
            TMenuItem *c = lAtual ? lAtual->Items(i) : lRaiz->Items(i);
            // Accelerators and case do not count: "&Vendas" finds "vendas". The first match wins
            // and keeps its own caption.
            if (SemAcelerador(c->Caption()).compare(SemAcelerador(lCaption), Qt::CaseInsensitive) == 0)
                lAchado = c;
        }
        if (!lAchado) {
            // The form owns the item, which is how FindComponent and ComponentsOf find it later.
            lAchado = new TMenuItem(this);
            lAchado->SetCaption(lCaption);
            if (lAtual)
                lAtual->Add(lAchado);
            else
                lRaiz->Add(lAchado);
        }
        lAtual = lAchado;
    }
    return lAtual;
}

void TMain::CriarDivisoria(const QStringList &pCaminho)
{
    Caminhar(pCaminho, true);
}

void TMain::CriarMenu(const QStringList &pCaminho, const QString &pMenu, bool pEnabled)
{
    TMenuItem *m = Caminhar(pCaminho, false);
    if (!m)
        return;
    m->SetName(pMenu);
    // Entries made here share one handler; the controller tells them apart by the sender.
    m->OnClick = [this](QObject *s) { FControlador->ClickMenu(s); };
    m->SetEnabled(pEnabled);
}

void TMain::CriarMenu(const QStringList &pCaminho, void *pFormVariavel, const QMetaObject *pFormClass,
                      const QString &pMenu, bool pEnabled)
{
    CriarMenu(pCaminho, pMenu, pEnabled);
    // Looks the item up by the name that the other overload has just given it.
    if (TMenuItem *m = qobject_cast<TMenuItem *>(FindComponent(pMenu)->ComponentObject()))
        RegistrarMenu(m, pFormVariavel, pFormClass);
}

// Ties a menu item to its screen's variable and class, and applies the user's permission to it.
void TMain::RegistrarMenu(TMenuItem *pItem, void *pFormVariavel, const QMetaObject *pFormClass)
{
    TMenuRec r;
    r.FormVariavel = pFormVariavel;
    r.FormClass = pFormClass;
    r.Menu = pItem;
    const TFormClass *lRegistro = TOtr_MainControllerGenerica::ClassePorMeta(pFormClass);
    QString lModulo = lRegistro ? lRegistro->ClassName : QString::fromLatin1(pFormClass->className());
    // These entries answer to another module than the one their screen class names, so the
    // permission and the menu code are taken from that one.
    if (pItem->Name() == QLatin1String("Mn_ControleEntrega") || pItem->Name() == QLatin1String("Mn_ControleEntregaProcesso"))
        lModulo = QStringLiteral("FuncControleEntrega");
    else if (pItem->Name() == QLatin1String("Mn_GradeProduto"))
        lModulo = QStringLiteral("TfCad_ProdutoGrade");
    // Can disable an entry but does not enable one. A name that is not in the module list leaves
    // the state the caller chose.
    if (TPZ_ControleUsuario::ModuloExiste(lModulo, ModulosSistema())
        && FControlador->PermissaoTipo(TPZ_ControleUsuario::ProcuraModulo(lModulo, ModulosSistema())) == SysPerc_Nao)
        pItem->SetEnabled(false);
    // With code 123, "Clientes" becomes "Clientes (123)". Caminhar compares whole captions, so a
    // later path to this item has to include the code.
    if (GSysCfg()->Geral()->CodigoMenuUtiliza)
        pItem->SetCaption(pItem->Caption() + QStringLiteral(" (") + TOtr_MainControllerGenerica::CodigoMenu(lModulo)
                          + QLatin1Char(')'));
    FControlador->RecMenu().insert(pItem, r);
}

void TMain::CriarMenuRelatorioDinamico()
{
    TMainMenu *lMenu = getMainMenu();
    if (!lMenu)
        return;
    TOtr_RelatorioDinamicoMenu::MenuDinamico(this, lMenu, false);
    // A branch greyed out for want of entries comes back when a report lands in it.
    for (int i = 0; i < lMenu->Count(); ++i)
        DesabilitarRamosSemEntradas(lMenu->Items(i));
    // The top-level state may have changed, and the buttons hold copies of it.
    ReconstruirBarraMenus();
}

void TMain::SetMenuItens()
{
    QList<TMenuItem *> lItens = ComponentsOf<TMenuItem>();
    // The modular bar owns its menu items itself, so they are missing from this form's list and
    // are added here.
    if (Tfrm_BarraModularMainController *b = getBarraModular())
        lItens += b->ComponentsOf<TMenuItem>();
    FControlador->EmbrulharMenus(lItens);
}

void TMain::PreencheTelasMaisAcessadas()
{
    Tfrm_BarraModularMainController *b = getBarraModular();
    if (!b)
        return;
    b->PopMn_MaisAcessados->Clear();
    const auto &lEventos = FControlador->Eventos();
    // Looks at the first ten events and leaves out those without accesses, so the popup may hold
    // fewer than ten entries.
    for (int i = 0; i < lEventos.size() && i < 10; ++i) {
        if (lEventos.at(i)->FAcessos <= 0)
            continue;
        auto *m = new TMenuItem(b);
        // The tag is the position in Eventos(), not in the popup: if event 1 was skipped, the
        // entries carry 0 and 2.
        m->SetTag(i);
        m->SetCaption(TOtr_MainControllerGenerica::CaptionMaisAcessado(lEventos.at(i)->FMenu));
        m->OnClick = [this](QObject *s) { FControlador->ShowClickBarraDinamica(s); };
        b->PopMn_MaisAcessados->Add(m);
    }
}

QWidget *TMain::getFaturaVencida()
{
    return getBarraModular() ? getBarraModular()->Btn_FaturaVencida : nullptr;
}

QWidget *TMain::getFaturaAberta()
{
    return getBarraModular() ? getBarraModular()->Btn_FaturaAberta : nullptr;
}

// Null while there is no modular bar, as with the two invoice buttons above, so callers must check
// the result.
QWidget *TMain::getEdPesquisa()
{
    return getBarraModular() ? getBarraModular()->Ed_Pesquisa : nullptr;
}

TMenuRecDictionary *TMain::getRecMenu()
{
    // Points to the controller's own dictionary, so changes made through it are seen by both.
    return &FControlador->RecMenu();
}

void TMain::ShowPedido(int pPedidoID)
{
    FControlador->ShowPedido(pPedidoID);
}

void TMain::ShowModuloChines(QObject *Sender)
{
    // The sender's tag selects the module; a sender that is not a TComponent is ignored.
    if (auto *c = dynamic_cast<TComponent *>(Sender))
        FControlador->showModuloChines(int(c->Tag()));
}

// ---- screens -----------------------------------------------------------------------

QStringList TMain::TelasQueRecusam() const
{
    // Asks each visible screen, home screens aside, whether it may close and collects the captions
    // of those that refuse. An empty list means that none objects.
    QStringList l;
    for (TForm *f : ClientWindow()->Telas())
        if (f->Visible() && !EhTelaInicial(f) && !f->CloseQuery())
            l << f->Caption().trimmed();
    return l;
}

QList<TForm *> TMain::TelasAbertas() const
{
    return ClientWindow()->Telas();
}

TForm *TMain::TelaAtiva() const
{
    TForm *f = ClientWindow()->Ativa();
    // An active screen that is hidden counts as none.
    return f && f->Visible() ? f : nullptr;
}

// pFormVariavel is the address of the variable that holds the screen's pointer: null there means
// that the screen must be created, otherwise the existing one is reused. A class that is not
// registered raises an exception, while a refused permission shows a message and returns.
void TMain::ShowForm(void *pFormVariavel, const QMetaObject *pFormClass)
{
    if (TPZ_Geral::ManipulandoCampos() || !pFormVariavel || !pFormClass)
        return;
    const TFormClass *lRegistro = TOtr_MainControllerGenerica::ClassePorMeta(pFormClass);
    const QString lClasse = lRegistro ? lRegistro->ClassName : QString::fromLatin1(pFormClass->className());
    if (!lRegistro)
        throw TExceptionRecursoNaoDisponivel(QStringLiteral("Tela não disponível nesta versão: %1").arg(lClasse));
    // A module-permission exception without a module of its own (the SQL console) keeps its
    // own rule: asking for its module would only say the module does not exist.
    const bool lSemModulo = ModulosExcecoes().contains(lClasse, Qt::CaseInsensitive)
                            && !TPZ_ControleUsuario::ModuloExiste(lClasse, ModulosSistema());
    if (!TPermissaoPadrao::ExcecoesDoGuarda().contains(lClasse, Qt::CaseInsensitive) && !lSemModulo
        && !TPZ_ControleUsuario::Permissao(lClasse, ModulosSistema())) {
        TPZ_Mensagem::Aviso(QStringLiteral("ACESSO RESTRITO!"));
        return;
    }
    TPanel *lPainel = getPnlCarregandoTela();
    if (lPainel) {
        lPainel->SetCaption(QStringLiteral("Carregando tela... aguarde."));
        lPainel->setVisible(true);
        lPainel->raise();
        // Paints the waiting message before the slow creation. User input is held back, so a
        // second click cannot open another screen in between.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    auto **lVariavel = static_cast<TForm **>(pFormVariavel);
    // Read before CreateForm fills the variable, so the destroyed signal is connected once per
    // screen and not at each reopening.
    const bool lNova = *lVariavel == nullptr;
    try {
        TPZ_Interface::CreateForm(*lRegistro, *lVariavel, wsMaximized, FSw_MdiChild, nullptr);
        if (lNova && *lVariavel) {
            TForm *lTela = *lVariavel;
            // The global variable empties when its screen goes.
            connect(lTela, &QObject::destroyed, this, [lVariavel, lTela] {
                // The variable may already hold a newer screen, and that one must not be cleared.
                // The old pointer is compared, not followed.
                if (*lVariavel == lTela)
                    *lVariavel = nullptr;
            });
        }
        SetActiveClose(pFormVariavel);
        AddFormLista(pFormVariavel);
    } catch (...) {
        // The waiting message must go away on failure too; the exception then continues to the
        // caller.
        if (lPainel)
            lPainel->setVisible(false);
        throw;
    }
    if (lPainel)
        lPainel->setVisible(false);
}

void TMain::AddFormLista(void *pFormVariavel)
{
    TForm *f = pFormVariavel ? *static_cast<TForm **>(pFormVariavel) : nullptr;
    if (f)
        AbaAdicionar(f);
}

void TMain::AbaAdicionar(TForm *pTela)
{
    if (getBarraModular())
        getBarraModular()->AddLista(pTela);
}

void TMain::AbaRemover(TForm *pTela)
{
    if (getBarraModular())
        getBarraModular()->RemoveLista(pTela);
}

void TMain::AbaAtivar(TForm *pTela)
{
    // A screen without a tab, as a home screen may be, leaves the tab selection alone.
    if (getBarraModular() && getBarraModular()->IndiceDe(pTela) >= 0)
        getBarraModular()->SetActive(pTela);
}

void TMain::AbaTitulo(TForm *pTela)
{
    if (getBarraModular())
        getBarraModular()->AtualizarCaption(pTela);
}

// Called at each opening. OnClose is simply assigned again, but a connection would add up, so a
// property on the screen records that the caption is already followed.
void TMain::SetActiveClose(void *pFormVariavel)
{
    TForm *f = pFormVariavel ? *static_cast<TForm **>(pFormVariavel) : nullptr;
    if (!f)
        return;
    // The handlers can outlive the screen; the QPointer turns null when it is destroyed, and they
    // then do nothing.
    QPointer<TForm> lTela = f;
    f->OnClose = [this, lTela](QObject *s, TCloseAction &a) {
        if (lTela)
            FormCloseFilho(s, a);
    };
    // A tab follows its screen's caption.
    if (!f->property("zelnarAbaSegueTitulo").toBool()) {
        f->setProperty("zelnarAbaSegueTitulo", true);
        connect(f, &QWidget::windowTitleChanged, this, [this, lTela] {
            if (lTela)
                AbaTitulo(lTela);
        });
    }
}

// Closes the screen of the current tab, or the active screen if there is no such tab. A screen
// that refuses to close stays untouched and the operator is told why.
void TMain::FecharTelaAtiva(QObject *)
{
    QPointer<TForm> lTela = TelaAtiva();
    QTabBar *lAbas = getTbCtrl();
    // The tab chosen is the screen meant, even when another child has the focus.
    if (lAbas && lAbas->currentIndex() >= 0)
        if (TForm *f = TOtr_MainControllerGenerica::FormDaAba(lAbas, lAbas->currentIndex()))
            lTela = f;
    if (!lTela)
        return;
    try {
        if (!lTela->CloseQuery()) {
            // The operator asked for it: the refusal says why.
            TPZ_Mensagem::Aviso(QStringLiteral("A tela \"%1\" está em edição e não pode ser fechada: grave ou cancele "
                                               "a edição antes de fechá-la.")
                                    .arg(lTela->Caption().trimmed()));
            return;
        }
        // FormCloseFilho may just hide the screen, so the next opening finds it as this loop
        // leaves it: tabs on their first page and data objects loaded with 0. The parameter screen
        // skips the loading but not the tabs.
        const QList<TComponent *> lComponentes = lTela->ComponentList();
        for (int i = lComponentes.size() - 1; i >= 0; --i) {
            TComponent *c = lComponentes.at(i);
            if (auto *p = dynamic_cast<QTabWidget *>(c->ComponentObject()))
                p->setCurrentIndex(0);
            if (lTela->Name().compare(QLatin1String("fCfg_Parametro")) == 0)
                continue;
            if (auto *b = dynamic_cast<TBaseSistema *>(c)) {
                b->LoadFromDB({Variant(0)});
                for (TBaseSistema *d : b->ComponentsOf<TBaseSistema>())
                    d->LoadFromDB({Variant(0)});
            }
        }
        // The loads above run other code, so the pointer is checked again before use.
        if (lTela)
            lTela->Close();
    } catch (const Exception &E) {
        // This one message is dropped, compared in lower case; any other exception goes on.
        if (!E.Message().toLower().contains(QStringLiteral("cannot hide an mdi child form")))
            throw;
    }
}

void TMain::ShowTelaCaption(const QString &pCaption)
{
    // Open screens only: a closed one comes back through its menu, with its tab.
    for (TForm *f : TelasAbertas())
        if (f->Visible() && f->Caption() == pCaption) {
            f->Show();
            return;
        }
}

// Decides what closing means for a child screen: freed if T_MainValidaForm demands it, otherwise
// hidden and kept for reuse. The tab goes in both cases. While ManipulandoCampos() holds, the
// close is cancelled and the tab stays.
void TMain::FormCloseFilho(QObject *Sender, TCloseAction &Action)
{
    if (TPZ_Geral::ManipulandoCampos()) {
        Action = caNone;
        return;
    }
    auto *lTela = qobject_cast<TForm *>(Sender);
    Action = T_MainValidaForm::FormObrigatorioFechamento(lTela) ? caFree : caHide;
    AbaRemover(lTela);
    // What comes forward is decided when the screen has left the area (MostrarProxima).
}

void TMain::FormActivateFilho(TForm *pTela)
{
    if (pTela)
        AbaAtivar(pTela);
}

// Prefers the current tab's screen, or the first tab's if none is current, and falls back to the
// home screen. The screen just withdrawn is skipped, since its tab may still be listed.
void TMain::MostrarProxima(TForm *pRetirada)
{
    if (TPZ_Geral::ManipulandoCampos())
        return;
    QTabBar *lAbas = getTbCtrl();
    if (lAbas && lAbas->count() > 0) {
        const int i = lAbas->currentIndex() < 0 ? 0 : lAbas->currentIndex();
        if (TForm *f = TOtr_MainControllerGenerica::FormDaAba(lAbas, i); f && f != pRetirada) {
            f->Show();
            return;
        }
    }
    // The home screen closing (log-off) does not bring itself back.
    if (pRetirada && EhTelaInicial(pRetirada))
        return;
    MostrarTelaInicial();
}

void TMain::ProximaAba(bool pAvancar)
{
    QTabBar *lAbas = getTbCtrl();
    if (!lAbas || lAbas->count() == 0 || TPZ_Geral::ManipulandoCampos())
        return;
    const int n = lAbas->count();
    // With no current tab, -1 going forward leads to tab 0, and 0 going back leads to the last
    // tab.
    const int lAtual = lAbas->currentIndex() < 0 ? (pAvancar ? -1 : 0) : lAbas->currentIndex();
    // The second "+ n) % n" is needed because % keeps the minus sign in C++. With three tabs,
    // going back from 0 gives -1, then 2; going forward from 2 gives 0.
    const int lNova = ((lAtual + (pAvancar ? 1 : -1)) % n + n) % n;
    // Setting the same index again would emit no change signal, so the screen is shown directly.
    if (lNova == lAbas->currentIndex()) {
        // One tab: its screen comes forward (the home screen may be in front).
        if (TForm *f = TOtr_MainControllerGenerica::FormDaAba(lAbas, lNova))
            f->Show();
        return;
    }
    lAbas->setCurrentIndex(lNova);
}

bool TMain::eventFilter(QObject *AObjeto, QEvent *AEvento)
{
    // The window system hands the key to the window first, where the application's message
    // hook swallows Ctrl+Tab and Ctrl+F6 from the screens: the window switches its tabs there.
    const bool lDestaJanela = AObjeto->isWidgetType() ? static_cast<QWidget *>(AObjeto)->window() == this
                                                      : AObjeto == static_cast<QObject *>(windowHandle());
    // The filter sits on the whole application, so keys meant for dialogs and other top-level
    // windows pass through here as well and must be left alone.
    if (AEvento->type() == QEvent::KeyPress && lDestaJanela) {
        auto *k = static_cast<QKeyEvent *>(AEvento);
        const bool lCtrl = k->modifiers().testFlag(Qt::ControlModifier);
        const bool lShift = k->modifiers().testFlag(Qt::ShiftModifier);
        const int lTecla = k->key();
        // Qt reports Shift+Tab as Key_Backtab, so that key means backwards even without looking at
        // the Shift flag; for F6 the flag decides.
        if (lCtrl && (lTecla == Qt::Key_Tab || lTecla == Qt::Key_Backtab || lTecla == Qt::Key_F6)) {
            const bool lAvancar = lTecla != Qt::Key_Backtab && !lShift;
            DispararEvento([this, lAvancar] { ProximaAba(lAvancar); });
            // Consumed, so the focused control does not receive the key as well.
            return true;
        }
    }
    return TForm::eventFilter(AObjeto, AEvento);
}

void TMain::MostrarTelaInicial()
{
    // The home screen appears when no tab is left, so it does not cover an open screen.
    if (getTbCtrl() && getTbCtrl()->count() > 0)
        return;
    if (auto *d = dynamic_cast<TForm *>(getDashboard()))
        d->Show();
}

void TMain::DoClose(TCloseAction &Action)
{
    // An exception from here skips the base close, and the window stays open.
    FormCloseMain(Action);
    TForm::DoClose(Action);
}

void TMain::FormCloseMain(TCloseAction &Action)
{
    // Screens still editing refuse, as their own close would.
    const QList<TForm *> lTelas = TelasAbertas();
    // Works on a copy of the list, from the last screen to the first. Deleting one screen may take
    // others with it, which the QPointer check catches. Home and hidden screens are included here,
    // unlike in TelasQueRecusam.
    for (int i = lTelas.size() - 1; i >= 0; --i) {
        QPointer<TForm> f = lTelas.at(i);
        if (!f || !f->CloseQuery())
            continue;
        // Deleted directly instead of through Close(), since hiding would leave the screen in the
        // area and the check below would count it as still open.
        delete f.data();
        QCoreApplication::processEvents();
    }
    QCoreApplication::processEvents();
    if (!TelasAbertas().isEmpty()) {
        // Set before the throw, so the caller's Action already says that the window stays.
        Action = caNone;
        QStringList lNomes;
        for (TForm *f : TelasAbertas())
            lNomes << f->Caption().trimmed();
        // The operator learns which screens still hold work.
        throw TExceptionValidacao(QStringLiteral("Não foi possivel fechar alguns dos formularios\n\nEm edição: %1")
                                      .arg(lNomes.join(QStringLiteral(", "))));
    }
    Action = caFree;
}
