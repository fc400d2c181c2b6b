/*
 * Runs the main window's menus, tabs and shutdown. Inicializar binds a window and starts a short
 * timer; once the application has a main form, InicializaAfterShow refreshes the dashboard and
 * builds the menus. Menu items are wrapped so that their clicks are counted, saved and used to
 * rank the favourites. The tab context menu acts on the form whose address is kept in the tab's
 * data. Browsing, restarting, sharing and printing go through function slots filled from outside,
 * while TOtr_MainController adds the program's menu table, permission checks and the single shared
 * instance.
 */
#include "principal/forms/uTOtr_MainController.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QMenu>
#include <QPainter>
#include <QProcess>
#include <QRandomGenerator>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QUrl>
#include <QUuid>

#include "ComCtrls.h"
#include "TAreaTelas.h"
#include "TBaseSistema.h"
#include "TDadosGerais.h"
#include "TIniFile.h"
#include "TPZ_Geral.h"
#include "TPZ_Interface.h"
#include "TPZ_String.h"
#include "TPZ_Sistema.h"
#include "TRegistroFormularios.h"
#include <memory>
#include "relatorio/forms/iFOtr_TransfereLayoutDinamico.h"
#include "bPZ_Mensagem.h"
#include "config/TSysCfg.h"
#include "config/settings/TSysCfgGeral.h"
#include "config/TSysCfgGlobals.h"
#include "login/bPZ_ControleUsuario.h"
#include "login/uT_LoginCredencialAutomatica.h"
#include "login/uT_PesquisaIni.h"
#include "principal/forms/uTOtr_GlobalSearchMenu.h"
#include "uT_TipoComumException.h"
#include "enums/TFormShow.h"
#include "enums/TSysPermicao.h"
#include "enums/TSysTheme.h"
#include "enums/TUsuarioTipo.h"

namespace {

// Set by getInstance on first use and put back to null by FINALIZAR, so a later getInstance builds
// a fresh controller.
TOtr_MainController *gControlador = nullptr;

// The slot is a function-local static: it exists from the first call on, whatever the start-up
// order of other files, and it outlives any one controller. An empty function means no embedded
// browser has been set.
TOtr_MainControllerGenerica::TNavegador &Navegador()
{
    static TOtr_MainControllerGenerica::TNavegador l;
    return l;
}

// Same kind of slot as Navegador. clickLogout falls back to starting a new process while it is
// empty.
std::function<void()> &NovaInstancia()
{
    static std::function<void()> l;
    return l;
}

// The file name with its extension, for example "Loja.exe" for "/opt/app/Loja.exe". It is the ini
// section that holds the click counts, so renaming the executable starts the counts again.
QString SecaoExecutavel()
{
    return QFileInfo(QCoreApplication::applicationFilePath()).fileName();
}

// Without a window, or before the window has its client area, the result is an empty list, so
// callers can loop without checks. It holds plain pointers: a caller that closes screens while
// looping needs its own guard, as FecharTelas has.
QList<TForm *> TelasAbertas(TForm *pMain)
{
    QList<TForm *> l;
    if (!pMain || !pMain->ClientWindow())
        return l;
    return pMain->ClientWindow()->Telas();
}

// Start screens are recognised by component name, ignoring case. The closing code treats them
// apart: they don't count as pending work, and FecharTelas takes them in a separate pass. f must
// not be null.
bool EhTelaInicial(const TForm *f)
{
    return f->Name().compare(QStringLiteral("fOtr_Dashboard"), Qt::CaseInsensitive) == 0
           || f->Name().compare(QStringLiteral("fOtr_AtualizacaoMeuSistema"), Qt::CaseInsensitive) == 0;
}

} // namespace

// ---- construction and the window -------------------------------------------

TOtr_MainControllerGenerica::TOtr_MainControllerGenerica(TComponent *AOwner) : TObjectComponent(AOwner) {}

// The due-date timer is created without a parent and the FEventos entries are plain allocations,
// so both are released here. The menu items the entries point to are not deleted.
TOtr_MainControllerGenerica::~TOtr_MainControllerGenerica()
{
    delete FTimerVencimento;
    qDeleteAll(FEventos);
}

void TOtr_MainControllerGenerica::SetNavegador(const TNavegador &pNavegador)
{
    Navegador() = pNavegador;
}

// A slot set through SetNavegador takes the page over completely. In the desktop fallback a
// refused address becomes an exception, so callers for which the page is optional must catch it,
// as InicializaMenus does.
void TOtr_MainControllerGenerica::Navegar(const QString &pTitulo, const QString &pUrl)
{
    if (Navegador()) {
        Navegador()(pTitulo, pUrl);
        return;
    }
    // Until the embedded browser exists, pages open in the desktop's browser.
    if (!QDesktopServices::openUrl(QUrl(pUrl)))
        throw TExceptionRecursoNaoDisponivel(QStringLiteral("Não foi possível abrir %1.").arg(pTitulo));
}

void TOtr_MainControllerGenerica::SetNovaInstancia(const std::function<void()> &pNovaInstancia)
{
    NovaInstancia() = pNovaInstancia;
}

// Gives each screen class one lasting place for its form pointer. The key is upper-cased, so two
// spellings that differ in case share one entry, and an unknown class gets a new entry holding
// null. The address is good until Inicializar clears the map; menus built before that must be
// built again.
TForm **TOtr_MainControllerGenerica::VariavelForm(const QString &pClasse)
{
    // std::map keeps its nodes where they are: the address stays valid.
    return &FVariaveis[pClasse.toUpper()];
}

// The tab bar is looked up by object name at each call and not cached, so the result is null
// before a window is bound or if the name changes. Callers have to check it.
QTabBar *TOtr_MainControllerGenerica::TabCtrl() const
{
    return FMainForm ? FMainForm->findChild<QTabBar *>(QStringLiteral("TbCtrl_Forms")) : nullptr;
}

// Turns tab data back into a form. The data must have been stored as the quintptr of a TForm
// pointer, since the cast makes no adjustment for another base class. A tab without data reads as
// 0 and gives null, as does an index outside 0 to count - 1, so the -1 of "no current tab" can be
// passed straight in.
TForm *TOtr_MainControllerGenerica::FormDaAba(QTabBar *pAbas, int pIndice)
{
    if (!pAbas || pIndice < 0 || pIndice >= pAbas->count())
        return nullptr;
    return reinterpret_cast<TForm *>(pAbas->tabData(pIndice).value<quintptr>());
}

// Finds the registry entry of a live form's class. Only the last part of the name is used, so
// "ns::TfX" is searched as "TfX"; comparing the meta-object pointers afterwards rejects a class
// that merely shares that short name.
const TFormClass *TOtr_MainControllerGenerica::ClassePorMeta(const QMetaObject *pMeta)
{
    if (!pMeta)
        return nullptr;
    // The registry files a screen under its meta-object's own name (namespace aside).
    const QString lNome = QString::fromLatin1(pMeta->className()).section(QStringLiteral("::"), -1);
    const TFormClass *c = TRegistroFormularios::Procurar(lNome);
    return c && c->MetaObject == pMeta ? c : nullptr;
}

// Binds the controller to a window and drops all state left from an earlier one. FMain and
// FMainForm are two views of the same object, and FMainForm is null if the window is not a TForm.
// The share and print slots must be filled before this call, because the visibility of their menu
// entries is decided here once.
void TOtr_MainControllerGenerica::Inicializar(IMainFormMenus *pMain)
{
    FMain = pMain;
    FMainForm = dynamic_cast<TForm *>(pMain);
    FRecMenu.clear();
    qDeleteAll(FEventos);
    FEventos.clear();
    FIniciado = false;
    FVariaveis.clear();
    FOriginais.clear();
    FActTaskBar = TComponent::Create<TkvwTaskbarTabMgr>(FMainForm);
    FActTaskBar->SetName(QStringLiteral("ActTaskBar"));
    // Activations raised while fields are being changed by code are ignored, so such a change does
    // not bring another screen forward.
    FActTaskBar->OnActivateTab = [this](QObject *, TkvwTaskbarTab *t) {
        if (TPZ_Geral::ManipulandoCampos() || !t)
            return;
        if (auto *f = static_cast<TForm *>(t->TabData()))
            f->Show();
        if (FMainForm)
            FMainForm->activateWindow();
    };
    FActTaskBar->OnCloseTab = [this](QObject *, TkvwTaskbarTab *t) {
        if (!TPZ_Geral::ManipulandoCampos() && t)
            if (auto *f = static_cast<TForm *>(t->TabData()))
                f->Close();
    };
    FActTaskBar->SetActive(true);

    // Tag works as a busy flag for InicializaAfterShow: 0 means free to run, 1 means running or
    // done. The 300 ms interval repeats until the application has a main form.
    FTimerInicializacao = TComponent::Create<TTimer>(this);
    FTimerInicializacao->SetTag(0);
    FTimerInicializacao->SetInterval(300);
    FTimerInicializacao->OnTimer = [this](QObject *) { InicializaAfterShow(); };
    FTimerInicializacao->SetEnabled(true);

    // A second call replaces the timer, so the earlier one is deleted first. The new one is given
    // its interval of 7200000 ms, two hours, but is not started here.
    delete FTimerVencimento;
    // The vendor-invoice reminders arrive with their own screens; the timer keeps its place.
    FTimerVencimento = new QTimer;
    FTimerVencimento->setInterval(7200000);

    // Tab context menu.
    FPopupMenuPgCtrl = TComponent::Create<TPopupMenu>(FMainForm);
    FPopupMenuPgCtrl->SetName(QStringLiteral("PopupMenuPgCtrl"));
    // Tag is the action number that PopupMenuPgCtrlOnClick switches on, and -1 marks a separator.
    // Visivel is the default; an entry with false appears only when its slot is filled.
    struct TItem {
        const char *Caption;
        int Tag;
        bool Visivel;
    };
    // E-mail, WhatsApp and print show once their folders fill their ports.
    const TItem kItens[] = {{"Fechar todas", 0, true}, {"Fechar todas à direita", 1, true},
                            {"Fechar todas à esquerda", 2, true}, {"-", -1, true}, {"Duplicar Tela", 7, true},
                            {"-", -1, true}, {"Salvar", 3, true}, {"Compartilhar por E-mail", 4, false},
                            {"Compartilhar por WhatsApp", 5, false}, {"-", -1, false}, {"Imprimir", 6, false}};
    for (const TItem &i : kItens) {
        auto *m = new TMenuItem(FMainForm);
        m->SetCaption(QString::fromUtf8(i.Caption));
        m->SetTag(i.Tag);
        // The separator before "Imprimir" goes with it.
        const bool lImprimir = (i.Tag == 6 || &i == &kItens[std::size(kItens) - 2]) && ImprimirAba();
        // The address test in lImprimir picks the last separator: with 11 entries, size - 2 is
        // index 9, just before "Imprimir" at index 10. Comparing tags would not do, as all
        // separators share -1.
        m->SetVisible(i.Visivel || (i.Tag == 4 && CompartilharEmail()) || (i.Tag == 5 && CompartilharWhatsApp())
                      || lImprimir);
        if (i.Tag >= 0)
            m->OnClick = [this](QObject *s) { PopupMenuPgCtrlOnClick(s); };
        FPopupMenuPgCtrl->Add(m);
    }
    if (QTabBar *lAbas = TabCtrl()) {
        lAbas->setContextMenuPolicy(Qt::CustomContextMenu);
        // The menu and the tab bar can be destroyed in either order, so the lambda holds the menu
        // through a QPointer and checks it at each right click.
        QPointer<TPopupMenu> lMenu = FPopupMenuPgCtrl;
        QObject::connect(lAbas, &QWidget::customContextMenuRequested, lAbas, [lAbas, lMenu](const QPoint &p) {
            const int i = lAbas->tabAt(p);
            // The actions work on the current tab, so the tab under the pointer is made current
            // before the menu opens. A right click beside the tabs gives -1 and leaves the current
            // one as it is.
            if (i >= 0)
                lAbas->setCurrentIndex(i);
            if (lMenu)
                lMenu->Menu()->popup(lAbas->mapToGlobal(p));
        });
    }
}

// Does the start-up work that needs a visible application. If the main form is not there yet, the
// flag goes back to 0 and the next tick tries again; otherwise the timer is stopped before the
// work begins, so a slow step cannot bring another tick.
void TOtr_MainControllerGenerica::InicializaAfterShow()
{
    if (!FTimerInicializacao || FTimerInicializacao->Tag() == 1)
        return;
    FTimerInicializacao->SetTag(1);
    if (!Application().MainForm()) {
        FTimerInicializacao->SetTag(0);
        return;
    }
    FTimerInicializacao->SetEnabled(false);
    try {
        // With no MDI child open yet, the refresh may fail with this one message, and start-up
        // goes on without it. The test is on the exact text, so any other invalid operation still
        // reaches the caller.
        AtualizarDashboard();
    } catch (const EInvalidOperation &E) {
        if (E.Message() != QLatin1String("Cannot create form. No MDI forms are currently active"))
            throw;
    }
    InicializaMenus();
    FIniciado = true;
    if (TLoginCredencialAutomatica::LoginAutomatico()) {
        TPZ_Mensagem::Toast(QStringLiteral("Login automático realizado. Bem-vindo, %1!")
                                .arg(DadosGerais->UsuarioAtual()->Nome));
        TLoginCredencialAutomatica::SetLoginAutomatico(false);
    }
}

// The order matters: the ini file is prepared before counts are read, FEventos is emptied before
// SetMenuItens because EmbrulharMenus only appends, and sorting waits until the menus exist. A
// rebuild without the emptying would list items twice.
void TOtr_MainControllerGenerica::InicializaMenus()
{
    TOtr_Consulta::CriaPesquisaIni();
    if (auto *lMain = dynamic_cast<IMainForm *>(FMainForm.data()))
        lMain->CriarMenuRelatorioDinamico();
    qDeleteAll(FEventos);
    FEventos.clear();
    if (FMain)
        FMain->SetMenuItens();
    OrdernarLista();
    // The vendor's start page: only where the installation names it.
    const QString lInicio = Endereco("URL_PAGINA_INICIAL");
    // Besides needing an address, the page is skipped for one executable and for the Dashboard2
    // theme.
    if (!lInicio.isEmpty() && SecaoExecutavel().compare(QStringLiteral("ZelnarUtil.exe"), Qt::CaseInsensitive) != 0
        && CoresSistemaAtual().Tipo != TSysTheme_Dashboard2) {
        // The start page is optional: a failure to open it is dropped so that the search menu
        // below is still set up. The executable name loses its last four characters, so "Loja.exe"
        // is sent as "Loja"; qMin keeps a shorter name from being cut by more than its length.
        try {
            Navegar(QStringLiteral("Zelnar Sistemas"),
                    lInicio + QStringLiteral("/redirect/?dir=Inicial&obj=")
                        + QString::fromLatin1(QUrl::toPercentEncoding(SecaoExecutavel().chopped(qMin(4, int(SecaoExecutavel().size())))))
                        + QStringLiteral("&idempresa=") + QString::number(GSysCfg()->Geral()->CIEmpresaID));
        } catch (...) {
        }
    }
    if (FMain && FMain->getEdPesquisa()) {
        TOtr_GlobalSearchMenu *lBusca = TOtr_GlobalSearchMenu::getInstance();
        lBusca->SetJanelaPrincipal(FMainForm);
        if (auto *w = qobject_cast<QWidget *>(lBusca->MenuCentral())) {
            // The point (0, height) is the lower left corner of the search box. It is mapped to
            // screen coordinates, so the results open directly beneath the box.
            QWidget *e = FMain->getEdPesquisa();
            w->move(e->mapToGlobal(QPoint(0, e->height())));
        }
        lBusca->SetMenuItens();
    }
}

// ---- favourites ----------------------------------------------------------------

void TOtr_MainControllerGenerica::EmbrulharMenus(const QList<TMenuItem *> &pItens)
{
    const TIniFile lIni(TOtr_Consulta::Arquivo());
    for (TMenuItem *m : pItens) {
        if (!m || !m->OnClick)
            continue;
        auto *e = new TEventos;
        // The true handler is remembered the first time an item is seen. On a later rebuild
        // m->OnClick is already the counting wrapper; storing that as the original would make a
        // click call itself without end. The entry is removed with the item, so a new item at the
        // same address does not inherit an old handler.
        if (!FOriginais.contains(m)) {
            FOriginais.insert(m, m->OnClick);
            QObject::connect(m, &QObject::destroyed, this, [this, m] { FOriginais.remove(m); });
        }
        e->FEvento = FOriginais.value(m);
        e->FMenu = m;
        // A stored count that is not a number reads as 0 instead of stopping the build.
        e->FAcessos = lIni.ReadString(SecaoExecutavel(), m->Name(), QStringLiteral("0")).trimmed().toInt();
        m->OnClick = [this](QObject *s) { ShowClickGenerico(s); };
        FEventos << e;
    }
}

// Finds the entry by the clicked item and runs its original handler before counting. A handler
// that throws, for instance on a refused permission, therefore adds nothing to the count. The new
// value is written at once, but the ranking stays as it is until OrdernarLista runs again.
void TOtr_MainControllerGenerica::ShowClickGenerico(QObject *Sender)
{
    if (!Sender)
        return;
    for (TEventos *e : FEventos) {
        if (e->FMenu != Sender || !e->FEvento)
            continue;
        e->FEvento(Sender);
        ++e->FAcessos;
        TOtr_Consulta::SetIniStr(SecaoExecutavel(), e->FMenu->Name(), QString::number(e->FAcessos));
        return;
    }
}

// A favourites button carries in its Tag a position in FEventos, not a menu item. The number is
// right only while the list keeps the order it had when the buttons were made, so any new sort
// must be followed by filling the bar again, as OrdernarLista does. Positions outside the list are
// ignored.
void TOtr_MainControllerGenerica::ShowClickBarraDinamica(QObject *Sender)
{
    auto *m = qobject_cast<TMenuItem *>(Sender);
    if (!m)
        return;
    const int i = int(m->Tag());
    if (i >= 0 && i < FEventos.size())
        ShowClickGenerico(FEventos.at(i)->FMenu);
}

// Sorts by clicks, highest first. The sort is stable, so items with equal counts keep menu order:
// counts 3, 7, 3 become 7, 3, 3 with the first 3 still ahead of the second.
void TOtr_MainControllerGenerica::OrdernarLista()
{
    if (FEventos.size() >= 2)
        std::stable_sort(FEventos.begin(), FEventos.end(),
                         [](const TEventos *a, const TEventos *b) { return a->FAcessos > b->FAcessos; });
    if (FMain)
        FMain->PreencheTelasMaisAcessadas();
}

// Builds a path of at most three levels, so entries with the same caption in different menus can
// be told apart. Captions "Cadastro", "Produto" and "Grupo" give "Cadastro ->Produto ->Grupo"; a
// missing or blank ancestor is left out. pMenu must not be null.
QString TOtr_MainControllerGenerica::CaptionMaisAcessado(const TMenuItem *pMenu)
{
    QString lCaption;
    const TMenuItem *lPai = pMenu->Parent();
    const TMenuItem *lAvo = lPai ? lPai->Parent() : nullptr;
    if (lAvo && !lAvo->Caption().trimmed().isEmpty())
        lCaption += lAvo->Caption() + QStringLiteral(" ->");
    if (lPai && !lPai->Caption().trimmed().isEmpty())
        lCaption += lPai->Caption() + QStringLiteral(" ->");
    return lCaption + pMenu->Caption();
}

TSysPermicao TOtr_MainControllerGenerica::PermissaoTipo(const TSysModulo &pModulo)
{
    return TPZ_ControleUsuario::PermissaoTipo(pModulo);
}

// ---- closing and logging out ---------------------------------------------------

bool TOtr_MainControllerGenerica::FecharTelas(bool pDashboards)
{
    // Painting is held back while many screens close, and it must be switched on again on the way
    // out. That is why exceptions are caught inside this method.
    QWidget *lCliente = FMainForm ? FMainForm->ClientWindow() : nullptr;
    if (lCliente)
        lCliente->setUpdatesEnabled(false);
    try {
        const QList<TForm *> lTelas = TelasAbertas(FMainForm);
        // pDashboards chooses the group: true takes the start screens, false takes the others.
        // Hidden screens and those whose CloseQuery refuses stay open. Closing and processEvents
        // can destroy other forms of the list, so each is re-read into a QPointer and tested; an
        // error in one screen does not stop the rest.
        for (int i = lTelas.size() - 1; i >= 0; --i) {
            QPointer<TForm> f = lTelas.at(i);
            if (!f || !f->Visible() || EhTelaInicial(f) != pDashboards || !f->CloseQuery())
                continue;
            try {
                f->Close();
            } catch (...) {
            }
            QCoreApplication::processEvents();
        }
    } catch (...) {
    }
    if (lCliente) {
        lCliente->setUpdatesEnabled(true);
        lCliente->update();
    }
    // Success is judged by the tabs left on the taskbar manager, not by what the loop closed.
    // Without a manager the answer is true.
    return !FActTaskBar || FActTaskBar->TabCount() == 0;
}

void TOtr_MainControllerGenerica::clickFechar(QObject *)
{
    // Screens still editing are named before anything is asked.
    QStringList lPendentes;
    for (TForm *f : TelasAbertas(FMainForm))
        if (f->Visible() && !EhTelaInicial(f) && !f->CloseQuery())
            lPendentes << f->Caption().trimmed();
    if (!lPendentes.isEmpty()) {
        TPZ_Mensagem::Aviso(QStringLiteral("\nConclua as %1 tarefas pendentes e tente novamente.\n\nEm edição: %2")
                                .arg(lPendentes.size())
                                .arg(lPendentes.join(QStringLiteral(", "))));
        return;
    }
    if (!TPZ_Mensagem::Confirmacao(QStringLiteral("Você deseja realmente finalizar o sistema?")))
        return;
    // A false result implies that FActTaskBar exists, which is why it is used below without a
    // check.
    if (!FecharTelas(false)) {
        TPZ_Mensagem::Aviso(QStringLiteral("\nConclua as %1 tarefas pendentes e tente novamente.")
                                .arg(FActTaskBar->TabCount()));
        return;
    }
    // The close is queued for the next turn of the event loop, so this click handler has returned
    // before the window starts to go. With the form as context, the call is dropped if the window
    // is destroyed first.
    if (FMainForm)
        QTimer::singleShot(0, FMainForm, [f = FMainForm] { if (f) f->close(); });
}

// Ordinary screens close first and start screens after them, in two passes. If any tab is left,
// the session goes on unchanged: the automatic login is removed and the new instance started only
// past this check.
void TOtr_MainControllerGenerica::clickLogout(QObject *)
{
    FecharTelas(false);
    FecharTelas(true);
    if (FActTaskBar && FActTaskBar->TabCount() > 0) {
        TPZ_Mensagem::Aviso(QStringLiteral("\nConclua as %1 tarefas pendentes e tente novamente.")
                                .arg(FActTaskBar->TabCount()));
        return;
    }
    TLoginCredencialAutomatica::Excluir();
    if (NovaInstancia())
        NovaInstancia()();
    else
        QProcess::startDetached(QCoreApplication::applicationFilePath(), {},
                                QFileInfo(QCoreApplication::applicationFilePath()).absolutePath());
    if (FMainForm)
        QTimer::singleShot(0, FMainForm, [f = FMainForm] { if (f) f->close(); });
}

void TOtr_MainControllerGenerica::clickMinimize(QObject *)
{
    if (FMainForm)
        FMainForm->showMinimized();
}

void TOtr_MainControllerGenerica::ShowSearchMenu(QObject *)
{
    TOtr_GlobalSearchMenu *lBusca = TOtr_GlobalSearchMenu::getInstance();
    lBusca->OpenCentral(QString());
}

// ---- tab context menu -------------------------------------------------------

bool TOtr_MainControllerGenerica::FecharTela(TForm *pTela)
{
    QPointer<TForm> lTela = pTela;
    if (!lTela || !lTela->CloseQuery())
        return false;
    try {
        const QList<TComponent *> lComponentes = lTela->ComponentList();
        for (TComponent *c : lComponentes) {
            // Page controls go back to their first page and each record component, with those
            // nested in it, is loaded with key 0. For fCfg_Parametro the pages are reset but
            // nothing is reloaded.
            if (auto *p = dynamic_cast<QTabWidget *>(c->ComponentObject()))
                p->setCurrentIndex(0);
            if (lTela->Name() == QLatin1String("fCfg_Parametro"))
                continue;
            if (auto *b = dynamic_cast<TBaseSistema *>(c)) {
                b->LoadFromDB({Variant(0)});
                for (TBaseSistema *d : b->ComponentsOf<TBaseSistema>())
                    d->LoadFromDB({Variant(0)});
            }
        }
        lTela->Close();
    } catch (const Exception &E) {
        if (!E.Message().toLower().contains(QStringLiteral("cannot hide an mdi child form")))
            throw;
    }
    return true;
}

// Saves the current tab's form as a JPG and returns the path. With toTemp false the user picks the
// file, and a cancelled dialog raises EAbort, which SalvarImagemTela catches without a message.
// With toTemp true the file goes to the temporary folder and the caller decides when to delete it.
QString TOtr_MainControllerGenerica::CapturarTela(bool toTemp)
{
    QTabBar *lAbas = TabCtrl();
    TForm *lAtiva = FormDaAba(lAbas, lAbas ? lAbas->currentIndex() : -1);
    if (!lAtiva)
        throw TExceptionRecursoNaoDisponivel(QStringLiteral("Não existem abas para executar a operação selecionada!"));
    QString lArquivo;
    if (!toTemp) {
        lArquivo = QFileDialog::getSaveFileName(FMainForm, QString(), QString(), QStringLiteral("Imagens (*.jpg)"));
        if (lArquivo.isEmpty())
            throw EAbort(QString());
        // A name typed without an extension gets ".jpg": "tela" becomes "tela.jpg". Another
        // extension is kept, though the content is written as JPG either way.
        if (QFileInfo(lArquivo).suffix().isEmpty())
            lArquivo += QStringLiteral(".jpg");
    } else {
        lArquivo = TPZ_Sistema::GetTempDir() + TPZ_String::SemCaracteresEspeciais(lAbas->tabText(lAbas->currentIndex()))
                   + QLatin1Char('_') + TPZ_String::GetNumber(TPZ_Sistema::GetUID(false)) + QStringLiteral(".jpg");
    }
    QImage lImagem = lAtiva->grab().toImage();
    {
        // The inner block ends the painter before the image is saved. drawRect with a thin pen
        // covers one pixel more than the size given, so for an 800 by 600 image the sizes 799 and
        // 599 keep the right and bottom edges inside it.
        QPainter p(&lImagem);
        p.setPen(QPen(Qt::white, 0));
        p.setBrush(Qt::NoBrush);
        p.drawRect(0, 0, lImagem.width() - 1, lImagem.height() - 1);
    }
    if (!lImagem.save(lArquivo, "JPG"))
        throw TExceptionErroInterno(QStringLiteral("Não foi possível gravar a imagem em %1").arg(lArquivo));
    return lArquivo;
}

// Opens a second form of the same class as the current tab. Without a current form it returns
// null; a class missing from the registry raises an exception, since the registry is what can
// create the form.
TForm *TOtr_MainControllerGenerica::DuplicarTela()
{
    QTabBar *lAbas = TabCtrl();
    TForm *lAtiva = FormDaAba(lAbas, lAbas ? lAbas->currentIndex() : -1);
    if (!lAtiva)
        return nullptr;
    const TFormClass *lClasse = ClassePorMeta(lAtiva->metaObject());
    if (!lClasse)
        throw TExceptionRecursoNaoDisponivel(QStringLiteral("Tela não disponível: %1").arg(lAtiva->ClassName()));
    // The copy belongs to the main window, not to the application that owns the
    // first: its name would clash there, and the copy goes with the window anyway.
    TForm *lNova = lClasse->Criar(FMainForm);
    TPZ_Interface::CreateForm(*lClasse, lNova, wsMaximized, FSw_MdiChild, nullptr);
    if (!lNova)
        return nullptr;
    QStringList lCaptions;
    for (TForm *f : TelasAbertas(FMainForm))
        if (f != lNova)
            lCaptions << f->Caption();
    // The base is the new form's own caption, not that of the tab being copied, so copying a copy
    // does not pile up suffixes. With "Clientes" and "Clientes #c1" open, the next copy is
    // "Clientes #c2"; a number freed by closing a copy is used again.
    const QString lBase = lNova->Caption();
    QString lCaption;
    for (int i = 1; i <= 100 && lCaption.isEmpty(); ++i)
        if (!lCaptions.contains(lBase + QStringLiteral(" #c") + QString::number(i)))
            lCaption = lBase + QStringLiteral(" #c") + QString::number(i);
    // Reached when all suffixes from 1 to 100 are taken. The letter runs from A to W, as
    // bounded(23) gives 0 to 22, and the random number makes a repeated caption unlikely, though
    // nothing checks for one.
    if (lCaption.isEmpty())
        lCaption = lBase + QStringLiteral("#c") + QChar(QLatin1Char('A' + QRandomGenerator::global()->bounded(23)))
                   + QStringLiteral("#E") + QString::number(QRandomGenerator::global()->bounded(99999999))
                   + QStringLiteral(" #c101");
    lNova->SetCaption(lCaption);
    if (auto *lMain = dynamic_cast<IMainForm *>(FMainForm.data())) {
        // The copy has no global variable: the window takes the form itself.
        TForm *lVariavel = lNova;
        lMain->SetActiveClose(&lVariavel);
        lMain->AddFormLista(&lVariavel);
    }
    return lNova;
}

// Closes tabs relative to pTela. With five tabs and index 2 selected, mode 0 takes 0, 1, 3 and 4,
// mode 1 takes 3 and 4, and mode 2 takes 0 and 1. If pTela is in no tab, the index stays -1: modes
// 0 and 1 then take all tabs and mode 2 takes none.
void TOtr_MainControllerGenerica::FecharOutrasTelas(TForm *pTela, int pModo)
{
    QTabBar *lAbas = TabCtrl();
    if (!lAbas)
        return;
    int lSelecionada = -1;
    for (int i = 0; i < lAbas->count() && lSelecionada < 0; ++i)
        if (FormDaAba(lAbas, i) == pTela)
            lSelecionada = i;
    if (pModo != 2)
        QCoreApplication::processEvents();
    // The forms are collected before any is closed, because each closing shifts the tab indexes.
    // The QPointers turn null for forms that disappear along with another one.
    QList<QPointer<TForm>> lTelas;
    for (int i = 0; i < lAbas->count(); ++i) {
        const bool lEntra = pModo == 0   ? i != lSelecionada
                            : pModo == 1 ? i > lSelecionada
                                         : lSelecionada >= 0 && i < lSelecionada;
        if (lEntra)
            lTelas << FormDaAba(lAbas, i);
    }
    QPointer<TForm> lAtiva = pTela;
    for (const QPointer<TForm> &f : lTelas) {
        try {
            if (f)
                FecharTela(f);
        } catch (...) {
        }
    }
    QCoreApplication::processEvents();
    // The MDI area activates a neighbour as each closed screen hides: the chosen one comes back last.
    if (lAtiva) {
        lAtiva->Show();
        lAtiva->setFocus();
    }
}

// Returned by reference so that other code can assign the action. Its argument is the path of a
// captured image. While empty, the menu entry stays hidden and a click does nothing.
std::function<void(const QString &)> &TOtr_MainControllerGenerica::CompartilharEmail()
{
    static std::function<void(const QString &)> f;
    return f;
}

std::function<void(const QString &)> &TOtr_MainControllerGenerica::CompartilharWhatsApp()
{
    static std::function<void(const QString &)> f;
    return f;
}

// Takes the tab's caption and the image path. It must finish with the file before returning,
// because the caller deletes the picture right after.
std::function<void(const QString &, const QString &)> &TOtr_MainControllerGenerica::ImprimirAba()
{
    static std::function<void(const QString &, const QString &)> f;
    return f;
}

void TOtr_MainControllerGenerica::SalvarImagemTela()
{
    try {
        const QString lArquivo = CapturarTela(false);
        TPZ_Mensagem::Aviso(QStringLiteral("Imagem salva em :") + lArquivo);
    } catch (const EAbort &) {
    }
}

// Runs the action numbered by the clicked item's Tag. Tags 4 to 7 need a selected tab and are
// checked here; for 3, CapturarTela makes that check itself. Without a sender the tag is -1, which
// matches no case.
void TOtr_MainControllerGenerica::PopupMenuPgCtrlOnClick(QObject *Sender)
{
    QTabBar *lAbas = TabCtrl();
    if (!lAbas || lAbas->count() == 0)
        throw TExceptionRecursoNaoDisponivel(QStringLiteral("Não existem abas para executar a operação selecionada!"));
    const int lTag = Sender ? int(dynamic_cast<TComponent *>(Sender)->Tag()) : -1;
    const int lSelecionada = lAbas->currentIndex();
    if (lTag >= 4 && lTag <= 7 && lSelecionada < 0)
        throw TExceptionRecursoNaoDisponivel(QStringLiteral("Não existem abas para executar a operação selecionada!"));
    switch (lTag) {
    case 0:
    case 1:
    case 2:
        FecharOutrasTelas(FormDaAba(lAbas, lSelecionada), lTag);
        break;
    case 7:
        DuplicarTela();
        break;
    case 3:
        SalvarImagemTela();
        break;
    case 4:
        // The slot is tested before the capture, so no temporary picture is made when nobody will
        // take it. Unlike the print case, the file is left in place for the receiver.
        if (CompartilharEmail())
            CompartilharEmail()(CapturarTela(true));
        break;
    case 5:
        if (CompartilharWhatsApp())
            CompartilharWhatsApp()(CapturarTela(true));
        break;
    case 6:
        if (ImprimirAba()) {
            const QString lCaption = lAbas->tabText(lSelecionada);
            const QString lArquivo = CapturarTela(true);
            // The report keeps its own copy of the picture: the file goes at once.
            try {
                ImprimirAba()(lCaption, lArquivo);
            } catch (...) {
                QFile::remove(lArquivo);
                throw;
            }
            QFile::remove(lArquivo);
        }
        break;
    default:
        break;
    }
}

// ---- help, links and outside tools ----------------------------------------------

void TOtr_MainControllerGenerica::OpenAjuda()
{
    QWidget *lAtiva = QApplication::activeWindow();
    AbrirAjudaTela(lAtiva ? QString::fromLatin1(lAtiva->metaObject()->className())
                          : (FMainForm ? FMainForm->ClassName() : QString()));
}

// Uses the page linked to the class, or the manual's front page when there is none. Each failure,
// a missing URL_MANUAL included, is replaced by the one general message, so the inner exception
// text does not reach the user.
void TOtr_MainControllerGenerica::AbrirAjudaTela(const QString &pClasse)
{
    try {
        const QString lHost = Endereco("URL_MANUAL");
        if (lHost.isEmpty())
            throw TExceptionRecursoNaoDisponivel(QStringLiteral("URL_MANUAL"));
        const QString lLink = GetLinkAjudaTela(pClasse, QStringLiteral("Zelnar"));
        Navegar(QStringLiteral("Manuais de Ajuda Suporte Online"),
                lLink.isEmpty() ? lHost + QStringLiteral("/manual-do-sistema/") : lLink);
    } catch (...) {
        throw TExceptionErroInterno(QStringLiteral("Não foi possível abrir os Manuais de Ajuda Suporte Online."));
    }
}

void TOtr_MainControllerGenerica::OpenSuporte()
{
    const QString lHost = Endereco("URL_SUPORTE");
    if (lHost.isEmpty())
        throw TExceptionRecursoNaoDisponivel(QStringLiteral("Endereço do suporte técnico não configurado."));
    Navegar(QStringLiteral("Suporte Técnico"), lHost + QStringLiteral("/chat/"));
}

void TOtr_MainControllerGenerica::OpenPatternPrinters()
{
    // The dialog lives in the printing folder, above this one: found by its name.
    const TFormClass *c = TRegistroFormularios::Procurar(QStringLiteral("TfCfg_ImpressoraPadraoModal"));
    if (!c)
        throw TExceptionRecursoNaoDisponivel(QStringLiteral("A configuração de impressoras não está disponível."));
    std::unique_ptr<TForm> f(c->Criar(nullptr));
    f->ShowModal();
}

// If the screen is not registered, the click has no effect and raises no error. VariavelForm
// supplies the form pointer's place, so repeated clicks hand ShowForm the same variable.
void TOtr_MainControllerGenerica::ClickHistoricoNotificacao(QObject *)
{
    if (const TFormClass *c = TRegistroFormularios::Procurar(QStringLiteral("TfCns_NotificacaoRecebida")))
        if (auto *lMain = dynamic_cast<IMainForm *>(FMainForm.data()))
            lMain->ShowForm(VariavelForm(c->ClassName), c->MetaObject);
}

// Does nothing at this level; TOtr_MainController supplies the version that opens a screen.
void TOtr_MainControllerGenerica::ClickPainelAviso(QObject *) {}

void TOtr_MainControllerGenerica::showLinkUteis(int pTag)
{
    struct TLink {
        int Tag;
        const char *Titulo;
        const char *Host;
        const char *Caminho;
    };
    // Host is the name of a configured address, not the address itself, and Caminho is appended to
    // what Endereco returns for it. Titles may hold accents and are read as UTF-8, while host
    // names and paths are plain ASCII. Tag 11 is also used by ClickMenu, so it must keep its
    // meaning.
    static const TLink kLinks[] = {
        {0, "Consulta Nfe (Validade Jurídica)", "URL_PORTAL_NFE", "/portal/consulta.aspx?tipoConsulta=completa"},
        {1, "Nota Fiscal Paulista", "URL_NOTA_FISCAL_PAULISTA", ""},
        {2, "Sintegra", "URL_SINTEGRA", ""},
        {3, "Consulta Nacional ao CNPJ", "URL_RECEITA_FEDERAL", "/servicos/cnpjreva/cnpjreva_solicitacao.asp"},
        {4, "Consulta ao CPF", "URL_RECEITA_FEDERAL", "/servicos/cpf/consultasituacao/consultapublica.asp"},
        {7, "Consulta aos Optantes pelo Simples Nacional", "URL_SIMPLES_NACIONAL", "/SimplesNacional/aplicacoes.aspx?id=21"},
        {8, "NFe de serviços - SP", "URL_PREFEITURA_SP", "/nfe"},
        {9, "Prest. de Serviços de Outros Municipios (fora de SP)", "URL_PREFEITURA_SP_CPOM", "/prestador/SituacaoCadastral"},
        {10, "CEP", "URL_CORREIOS", ""},
        {11, "Status do Serviço - Nfe", "URL_PORTAL_NFE", "/portal/disponibilidade.aspx?versao=2.00"},
        {12, "Últimas Atualizações", "URL_ULTIMAS_ATUALIZACOES", ""},
        {13, "Consultas da Anvisa", "URL_ANVISA", "/servicos"},
        {14, "SNGPC", "URL_SNGPC", ""},
    };
    // A tag not in the table, such as 5 or 6, ends the loop with no effect. A known tag whose
    // address is not configured raises an exception that names the missing setting.
    for (const TLink &l : kLinks) {
        if (l.Tag != pTag)
            continue;
        const QString lHost = Endereco(l.Host);
        if (lHost.isEmpty())
            throw TExceptionRecursoNaoDisponivel(QStringLiteral("Endereço não configurado: %1").arg(QString::fromLatin1(l.Host)));
        Navegar(QString::fromUtf8(l.Titulo), lHost + QString::fromLatin1(l.Caminho));
        return;
    }
}

void TOtr_MainControllerGenerica::ClickGerarAssinatura(QObject *)
{
    const QString lHost = Endereco("URL_SITE_ZELNAR");
    if (lHost.isEmpty())
        throw TExceptionRecursoNaoDisponivel(QStringLiteral("Endereço do gerador de assinaturas não configurado."));
    Navegar(QStringLiteral("Gerar Assinatura de E-Mail"), lHost + QStringLiteral("/sistemas/geradorassinatura/"));
}

void TOtr_MainControllerGenerica::clickAcessoRemoto(QObject *)
{
    // Outside tools are never downloaded or run by this program.
}

bool TOtr_MainControllerGenerica::verificaZelnarUtil()
{
    return false;
}

void TOtr_MainControllerGenerica::showZelnarUtil(int)
{
    if (!verificaZelnarUtil())
        throw TExceptionRecursoNaoDisponivel(QStringLiteral(
            "Não foi possivel executar!.Pois o sistema Zelnar Util não está instalado no seu Computador"));
}

void TOtr_MainControllerGenerica::showOutrasSolucoes(int)
{
    // The vendor's other products are not started from here.
}

void TOtr_MainControllerGenerica::clickShowStatusReplicacao(QObject *)
{
    const QString lHost = Endereco("URL_REPLICACAO");
    if (lHost.isEmpty())
        throw TExceptionRecursoNaoDisponivel(QStringLiteral("Endereço do monitor de replicação não configurado."));
    // The address is joined with + on purpose: "%5C", an encoded backslash, would be taken by
    // QString::arg as place marker %5 and be damaged.
    Navegar(QStringLiteral("Status da Replicação"),
            lHost + QStringLiteral("/index.php?class=replicacao%5Ccliente%5Ccns%5CconsultaReplicacaoCliente&method=onShow&CI=")
                + QString::number(GSysCfg()->Geral()->CIEmpresaID));
}

// ---- the program's controller ---------------------------------------------------

TOtr_MainController::TOtr_MainController(TComponent *AOwner) : TOtr_MainControllerGenerica(AOwner)
{
    // Called from this constructor because a call made in the base constructor would reach only
    // the base version and miss the two entries added here.
    CarregarPermissaoAdministrador();
}

// Creates the controller on first use. There is no lock around the test and the creation, so calls
// belong on the GUI thread.
TOtr_MainController *TOtr_MainController::getInstance()
{
    if (!gControlador)
        gControlador = new TOtr_MainController();
    return gControlador;
}

void TOtr_MainController::INICIALIZAR()
{
    getInstance();
}

// Clearing the pointer lets a second call pass without harm, since deleting null does nothing.
// Pointers obtained earlier from getInstance are invalid afterwards.
void TOtr_MainController::FINALIZAR()
{
    delete gControlador;
    gControlador = nullptr;
}

void TOtr_MainController::AtualizarDashboard()
{
    if (FMain)
        if (IDashboard *d = FMain->getDashboard())
            d->Atualizar();
}

// Extends the base list instead of replacing it, so the base call must stay. ClickMenu compares
// these names with the clicked item's name.
void TOtr_MainController::CarregarPermissaoAdministrador()
{
    TOtr_MainControllerGenerica::CarregarPermissaoAdministrador();
    FPermissaoAdministrador << QStringLiteral("Mn_TransfereLayout") << QStringLiteral("Mn_CadProdutoFiscalGrupo");
}

// Turns each table row into a menu entry in one of two ways. A registered class gets an entry tied
// to its form variable and meta-object. A row that names an unregistered class is disabled, while
// a row without a class is a direct action, enabled by EntradaDisponivel and, for the two named
// entries, by the registration of the dialog they open.
void TOtr_MainController::SetMenus(IMainFormMenus *pMain)
{
    for (const uTOtr_MainController::TLinhaMenu &l : uTOtr_MainController::TabelaMenu()) {
        const QString lNome = QString::fromLatin1(l.Componente);
        // The SQL console is offered to administrators only; the screen refuses anyone else too.
        if (lNome == QLatin1String("Mn_SQLDML") && DadosGerais->UsuarioAtual()->Tipo != UsTp_Administrador)
            continue;
        const TFormClass *lClasse = l.Classe ? TRegistroFormularios::Procurar(QString::fromLatin1(l.Classe)) : nullptr;
        if (lClasse && lClasse->MetaObject)
            pMain->CriarMenu(l.Caminho, VariavelForm(lClasse->ClassName), lClasse->MetaObject, lNome, true);
        else
            // A screen not built yet: its entry stays, disabled, until its folder registers it.
            pMain->CriarMenu(l.Caminho, lNome,
                             l.Classe == nullptr && EntradaDisponivel(lNome)
                                 && (lNome != QLatin1String("Mn_TransfereLayout")
                                     || TRegistroFormularios::Registrado(QStringLiteral("TfOtr_TransfereLayoutDinamico")))
                                 && (lNome != QLatin1String("Mn_ImpressoraPadrao")
                                     || TRegistroFormularios::Registrado(QStringLiteral("TfCfg_ImpressoraPadraoModal"))));
    }
}

// Direct actions are matched by item name first and each returns; the remaining items are screens
// looked up in FRecMenu by the sender. An item found in neither place is ignored.
void TOtr_MainController::ClickMenu(QObject *Sender)
{
    auto *lItem = dynamic_cast<TMenuItem *>(Sender);
    if (!lItem)
        return;
    const QString lNome = lItem->Name();
    if (lNome == QLatin1String("Mn_NFeConsultaServicoSC")) {
        showLinkUteis(11);
        return;
    }
    if (lNome == QLatin1String("Mn_TransfereLayout")) {
        // This branch returns before the general test against FPermissaoAdministrador further
        // down, so it has to check the administrator right itself.
        if (!TPZ_ControleUsuario::PermissaoAdministrador())
            throw TExceptionValidacao(QStringLiteral("Você não tem permissão para acessar este formulario!"));
        if (TRegistroFormularios::Registrado(QStringLiteral("TfOtr_TransfereLayoutDinamico")))
            TOtr_TransfereLayoutDinamico::TransfereLayoutDinamico();
        return;
    }
    if (lNome == QLatin1String("Mn_AjudaManual")) {
        OpenAjuda();
        return;
    }
    if (lNome == QLatin1String("Mn_AjudaSuporteTecnico")) {
        OpenSuporte();
        return;
    }
    if (lNome == QLatin1String("Mn_ImpressoraPadrao")) {
        OpenPatternPrinters();
        return;
    }
    const auto lIt = FRecMenu.constFind(Sender);
    if (lIt == FRecMenu.constEnd())
        return;
    // Permission is tested at the click, before the form is shown, so an administrator's screen
    // can be listed in the menu and still be refused to other users with a message.
    if (FPermissaoAdministrador.contains(lNome) && !TPZ_ControleUsuario::PermissaoAdministrador())
        throw TExceptionValidacao(QStringLiteral("Você não tem permissão para acessar este formulario!"));
    if (auto *lMain = dynamic_cast<IMainForm *>(FMainForm.data()))
        lMain->ShowForm(lIt->FormVariavel, lIt->FormClass);
}

void TOtr_MainController::ClickPainelAviso(QObject *)
{
    if (const TFormClass *c = TRegistroFormularios::Procurar(QStringLiteral("TfOtr_PainelAviso")))
        if (auto *lMain = dynamic_cast<IMainForm *>(FMainForm.data()))
            lMain->ShowForm(VariavelForm(c->ClassName), c->MetaObject);
}
