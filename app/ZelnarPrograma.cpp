#include "ZelnarPrograma.h"

#include <QDir>
#include <QGuiApplication>
#include <QFileInfo>
#include <QTextStream>
#include <algorithm>

#include "Exception.h"
#include "TAbsDataBase.h"
#include "TAbsSchema.h"
#include "TBaseDadosPadrao.h"
#include "T_ControleTBaseRegistro.h"
#include "TPZ_Interface.h"
#include "T_DBLoaderDef.h"
#include "ZelnarCore.h"
#include "ZelnarUi.h"
#include "TDadosGerais.h"
#include "bPZ_ImagemDBZelnar.h"
#include "bPZ_Mensagem.h"
#include "config/TSysCfg.h"
#include "config/settings/TSysCfgGeral.h"
#include "config/TSysCfgGlobals.h"
#include "config/TSysCfgLoader.h"
#include "mDM_LoadImages.h"
#include "uT_ConfiguracaoInicial.h"
#include "uT_ErrorReporter.h"
#include "uT_LogSistema.h"
#include "login/bPZ_ControleUsuario.h"
#include "layoutcampos/forms/RegistrarFormulariosLayoutCampos.h"
#include "login/forms/RegistrarFormulariosLogin.h"
#include "consulta/forms/uT_ConsultaFormularios.h"
#include "consulta/uT_ConsultaGenerica.h"
#include "uT_EMail.h"
#include "login/forms/uT_Login.h"
#include "login/uT_LoginCredencialAutomatica.h"
#include "uT_ModulosSistema.h"
#include "login/forms/uT_PermissaoPadrao.h"
#include "login/uT_SysController.h"
#include "pessoas/forms/RegistrarFormulariosPessoas.h"
#include "notafiscal/forms/RegistrarFormulariosNotaFiscal.h"
#include "emission/forms/RegistrarFormulariosEmissao.h"
#include "gnre/forms/RegistrarFormulariosGnre.h"
#include "financeiro/forms/RegistrarFormulariosFinanceiro.h"
#include "cobranca/forms/RegistrarFormulariosCobranca.h"
#include "compras/forms/RegistrarFormulariosCompras.h"
#include "importacaoxml/forms/RegistrarFormulariosXmlImport.h"
#include "impressao/forms/RegistrarFormulariosImpressao.h"
#include "impressaopedido/forms/RegistrarFormulariosImpressaoPedido.h"
#include "produto/forms/RegistrarFormulariosProduto.h"
#include "tributacao/forms/RegistrarFormulariosTributacao.h"
#include "parametros/forms/RegistrarFormulariosParametros.h"
#include "relatorio/forms/RegistrarFormulariosRelatorio.h"
#include "relatoriosgerenciais/forms/RegistrarFormulariosRelatoriosGerenciais.h"
#include "boletoimpressao/forms/TfRel_BoletoModelo.h"
#include "suporte/forms/RegistrarFormulariosSuporte.h"
#include "mensagens/forms/RegistrarFormulariosMessaging.h"
#include "ui/layout/themes/uTPZ_CorPadrao.h"
#include "dashboard/forms/RegistrarFormulariosDashboard.h"
#include "pedido/forms/RegistrarFormulariosPedido.h"
#include "pedido/uTRegrasVenda.h"
#include "notafiscal/TOtr_PedidoToNotaFiscal.h"
#include "links/forms/RegistrarLinks.h"
#include "relatorio/uTOtr_RelatorioDinamico.h"
#include "uT_TipoComumChaveOculta.h"
#include "uT_TipoComumException.h"
#include "principal/forms/if_Main.h"
#include "principal/forms/if_MainDashboard2.h"
#include "principal/forms/if_SearchMenuCentral.h"
#include "principal/forms/if_SearchMenuCentralDashboard2.h"
#include "ui/layout/menu/uT_ConstruirMenuDinamico.h"
#include "ui/layout/themes/uTfCfg_CoresSistema.h"
#include "TRegistroFormularios.h"
#include "principal/uTFilaSerial.h"
#include "principal/forms/uTOtr_GlobalSearchMenu.h"
#include "principal/forms/uTOtr_MainController.h"
#include "principal/uT_SysControlleds.h"
#include <QEventLoop>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QSocketNotifier>
#include <QStackedWidget>
#include <QTimer>

#include <csignal>
#include <fcntl.h>
#include <unistd.h>
#include "enums/TLoginTipo.h"
#include "enums/TLoginTipoPass.h"
#include "enums/TSysTheme.h"

namespace ZelnarPrograma {

namespace {

int gOuvinteLoadIni = -1;
// The log-off asked for a new login in this process.
bool gNovoLogin = false;
bool gLoginSemOperadorRecusado = false;

// An embedded database is created where the start-up file points, so its folder must exist.
void PrepararPastaDaBaseEmbarcada(const TCfcDatabase &pBase)
{
    if (pBase.IP.trimmed().isEmpty() && !pBase.Path.isEmpty())
        QDir().mkpath(QFileInfo(pBase.Path).absolutePath());
}

// BASE_DEFAULT is 1-based; 0 or a number beyond the list falls back as the login does.
int IndiceBaseOferecida()
{
    const int lIndice = std::min<int>(BaseDefault - 1, BasesDados.size() - 1);
    return std::max(lIndice, 0);
}

// The loader's warnings and the columns an older database lacks reach the
// operator, at the login's load of the configuration tree and after it.
void AvisosDoCarregador()
{
    TSysCfgLoader::SetAviso([](const QString &pAviso) {
        QTextStream(stderr) << pAviso << '\n';
        TPZ_Mensagem::Aviso(pAviso);
    });
    GSysCfgLoader()->OnError = [](QObject *, const Exception &E) { Avisar(E); };
}

// The classic window's folding bars, through the builder of the dynamic layouts.
class TConstrutorMenuDinamicoClassico : public IConstrutorMenuDinamico {
public:
    void ConstruirMenuDinamico(TfMain *pMain, QWidget *pTitulo, QWidget *pTituloBarra, QToolBar *pMenus) override
    {
        FConstrutor.ConstruirMenuDinamico(pMain, pTitulo, pTituloBarra, pMenus);
    }
    void AtivaDesativaMenuDinamico(TfMain *pMain) override { FConstrutor.AtivaDesativaMenuDinamico(pMain); }

private:
    T_ConstruirMenuDinamico FConstrutor;
};

// The main window runs until it closes, or until the program is told to end;
// the start path then ends as the program's exit does.
void ExecutarJanelaPrincipal()
{
    TOtr_MainController *lControlador = TOtr_MainController::getInstance();
    // The operator's theme chooses the window: the dashboard style has its own.
    QPointer<TMain> lMain;
    if (CoresSistemaAtual().Tipo == TSysTheme_Dashboard2)
        lMain = TComponent::Create<TfMainDashboard2>(&Application(), lControlador);
    else
        lMain = TComponent::Create<TfMain>(&Application(), lControlador);
    Application().SetMainForm(lMain);
    QEventLoop lLaco;
    QObject::connect(lMain, &QObject::destroyed, &lLaco, &QEventLoop::quit);
    QObject::connect(&Application(), &TApplication::Terminado, &lLaco, &QEventLoop::quit);
    if (!Application().Terminated()) {
        lMain->Show();
        lLaco.exec();
    }
    Application().SetMainForm(nullptr);
    // Ended by a signal: the window and its screens go without asking (their edits are dropped,
    // nothing was saved half-way: every save runs in its own transaction).
    delete lMain.data();
}

void Finalizar()
{
    // Screens closed with deleteLater go now: a run started next in this process
    // would otherwise meet their names still taken.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    TOtr_MainControllerGenerica::SetNovaInstancia({});
    // The shell's background threads stop before the connections go.
    T_SysControlleds::FINALIZAR();
    // The load under way ends before the connections and the configuration go.
    TOtr_AtualizacaoMeuSistemaBackground::FINALIZAR();
    TOtr_GlobalSearchMenu::FINALIZAR();
    TOtr_MainController::FINALIZAR();
    // Background work of this run ends before the connections go: the module
    // registration, the login record and any e-mail on its way.
    TPZ_ControleUsuario::AguardarSegundoPlano();
    TAbsDataBase::AguardarSegundoPlano();
    T_EMail::AguardarSegundoPlano();
    if (gOuvinteLoadIni >= 0)
        TEventoLoadIni::Remover(gOuvinteLoadIni);
    gOuvinteLoadIni = -1;
    // Cached search forms hold transactions of the default database.
    TConsultaGenerica::FINALIZAR();
    TOtr_RelatorioDinamico::FINALIZAR();
    TDM_LoadImages::FINALIZAR();
    // The loader thread may be running: it stops before the application goes.
    T_DBLoaderDef::FINALIZAR();
    // The main loader's transaction belongs to the default database: it goes first.
    // The fiscal settings appliers hold transactions of the default database.
    FinalizarEmissao();
    TSysCfgGlobals::FINALIZAR();
    TSysCfgGlobals::SetRelatorioErro({});
    TSysCfgLoader::SetAviso({});
    TBaseDadosPadrao::FINALIZAR();
    T_ControleTBaseRegistro::FINALIZAR();
}

} // namespace

void Avisar(const std::exception &E)
{
    QTextStream(stderr) << TLogSistema::MensagemDe(E) << '\n';
    TPZ_Interface::ExceptionShow(nullptr, E);
}

void RegistrarFormularios()
{
    RegistrarFormulariosLogin();
    RegistrarFormulariosLayoutCampos();
    RegistrarFormulariosConsulta();
    RegistrarFormulariosProduto();
    RegistrarFormulariosPessoas();
    RegistrarFormulariosTributacao();
    RegistrarFormulariosParametros();
    RegistrarFormulariosRelatorio();
    // The title list prints its boletos through the printer this registers.
    RegistrarFormulariosBoletoImpressao();
    RegistrarFormulariosSuporte();
    RegistrarFormulariosNotaFiscal();
    RegistrarFormulariosPedido();
    InstalarRegrasVenda();
    // The order screens bill through the invoice folder's converter, which sits above them.
    TOtr_PedidoToNotaFiscal::InstalarFaturamentoPedido();
    // After the registries: it puts the fiscal services behind their interfaces.
    RegistrarFormulariosEmissao();
    // The invoice screen's guides, above the emission.
    RegistrarFormulariosGnre();
    RegistrarFormulariosFinanceiro();
    RegistrarFormulariosCobranca();
    RegistrarFormulariosCompras();
    RegistrarFormulariosXmlImport();
    RegistrarFormulariosImpressao();
    RegistrarFormulariosImpressaoPedido();
    RegistrarFormulariosMessaging();
    RegistrarFormulariosRelatoriosGerenciais();
    RegistrarFormulariosDashboard();
    RegistrarLinks();
    // The theme screen, known by its class name to the permissions.
    TRegistroFormularios::Registrar<TfCfg_CoresSistema>();
    // Legend swatches keep each operator's colours.
    TPZ_CorPadrao::Instalar();
}

int Executar(const QString &pPastaExecutavel)
{
    return Executar(pPastaExecutavel, {});
}

namespace {
int ExecutarUmaVez(const QString &pPastaExecutavel, const std::function<void()> &pComOperador);
} // namespace

int Executar(const QString &pPastaExecutavel, const std::function<void()> &pComOperador)
{
    Application().ResetTerminated();
    gLoginSemOperadorRecusado = false;
    // A log-off leads back to the login in this same process: everything of the
    // session, the database attachment first, is released before the next login opens it.
    for (;;) {
        gNovoLogin = false;
        const int r = ExecutarUmaVez(pPastaExecutavel, pComOperador);
        if (r != 0 || !gNovoLogin || Application().Terminated())
            return r;
    }
}

namespace {

int ExecutarUmaVez(const QString &pPastaExecutavel, const std::function<void()> &pComOperador)
{
    // The program's name ends every window title; it becomes "Zelnar NF-e" with the main window
    // only, so the login after a log-off reads as the first one did.
    static const QString lNomeNoInicio = QGuiApplication::applicationDisplayName();
    QGuiApplication::setApplicationDisplayName(lNomeNoInicio);
    InicializarZelnarCore();
    // The record edit registry exists before the default database, as entities expect.
    T_ControleTBaseRegistro::INICIALIZAR();
    TBaseDadosPadrao::INICIALIZAR();
    TSysCfgGlobals::INICIALIZAR();
    // A worker reading settings unregistered is a fault of the program: the vendor
    // hears of it. Straight to the reporter, which only queues: the worker must not
    // wait for the GUI thread, which may be waiting for it.
    TSysCfgGlobals::SetRelatorioErro([](const std::exception &E, qint32, const QString &pTexto) {
        if (const std::shared_ptr<IErrorReporter> lReporter = TErrorReport::Reporter())
            lReporter->SendErrorReport(TLogSistema::ClasseDe(E),
                                       TLogSistema::MascararSegredos(TLogSistema::MensagemDe(E)), pTexto);
    });
    T_DBLoaderDef::INICIALIZAR();
    // Report logos come from the print settings of the calling thread's database.
    TPZ_ImagemDBZelnar::INICIALIZAR();
    TDM_LoadImages::INICIALIZAR();
    T_Login::INICIALIZAR();
    // The controlled services register before the login raises its events.
    T_SysControlleds::INICIALIZAR();
    TOtr_MainController::INICIALIZAR();
    TOtr_GlobalSearchMenu::INICIALIZAR();
    TOtr_AtualizacaoMeuSistemaBackground::INICIALIZAR();
    TOtr_MainControllerGenerica::SetNovaInstancia([] { gNovoLogin = true; });
    // The search window of the interface style the operator logged in with.
    TOtr_GlobalSearchMenu::SetFabricaJanela([](TComponent *pDono) -> QObject * {
        if (CoresSistemaAtual().Tipo == TSysTheme_Dashboard2)
            return TComponent::Create<TfOtr_SearchMenuCentralDashboard2>(pDono);
        return TComponent::Create<TfOtr_SearchMenuCentral>(pDono);
    });
    // The classic window folds its module bar's title as the operator's "Menu Dinâmico" says.
    TfMain::SetConstrutorMenuDinamico([] { return std::make_unique<TConstrutorMenuDinamicoClassico>(); });
    // The folding bars never fold under the search window.
    T_MenuDinamicoGenerico::SetBuscaVisivel([] {
        auto *w = qobject_cast<QWidget *>(TOtr_GlobalSearchMenu::getInstance()->MenuCentral());
        return w && w->isVisible();
    });
    TPermissaoPadrao::INICIALIZAR();
    // The password change known by class name, the secondary login and the toolbar guard.
    TConsultaGenerica::INICIALIZAR();
    TOtr_RelatorioDinamico::INICIALIZAR();
    RegistrarFormularios();
    T_EMail::SetAvisoPadrao([](const QString &pTexto) { TPZ_Mensagem::Aviso(pTexto); });
    TLoginCredencialAutomatica::SetLogin([](TLoginTipoPass pTipo, const QString &pUsuario, const QString &pSenha,
                                            int pIndice) { return T_Login::Login(pTipo, LgnTabela, pUsuario, pSenha, pIndice); });
    // The start-up file raises the load-ini event of the system controller.
    gOuvinteLoadIni = TEventoLoadIni::Adicionar(
        [] { T_SysController::GetInstance()->EventStart(SysCntrlldEv_LoadIni); });
    try {
        CarregarConfiguracaoInicial(pPastaExecutavel);
        if (BasesDados.isEmpty())
            throw Exception(QStringLiteral("Nenhuma base de dados configurada em Zelnar.ini."));
        for (const TCfcDatabase &b : BasesDados)
            PrepararPastaDaBaseEmbarcada(b);
        // The installation keys, before anything needs one: a key file others can read
        // stops the start; a single-workstation installation makes the keys it lacks.
        PrepararChavesInstalacao(std::all_of(BasesDados.cbegin(), BasesDados.cend(),
                                             [](const TCfcDatabase &b) { return b.IP.trimmed().isEmpty(); }));
        // The interface framework (message hook, icon fonts, the system theme of
        // "Tema.ini") is ready before the login screen.
        InicializarZelnarUi();
        AvisosDoCarregador();
        // A cancelled or refused login ends the program quietly.
        if (!T_Login::Executar(LgnTabela, DadosGerais->LoginTipoIni())) {
            Finalizar();
            return 0;
        }
        TAbsDataBase *lBD = TBaseDadosPadrao::BD();
        const TCfcDatabase &lBase = BasesDados.at(DadosGerais->IndexBase());
        // The login loaded the configuration tree for this operator a moment ago;
        // a tree that is not loaded yet (a direct login) loads here.
        AvisosDoCarregador();
        if (!GSysCfg()->Carregado)
            GSysCfgLoader()->Load(GSysCfg());
        TPermissaoPadrao::CopiarModulos(&ModulosSistema(), &TPermissaoPadrao::ExcecoesDoGuarda());
        TPZ_ControleUsuario::VerificaModulos(ModulosSistema(), true);
        // Table descriptions load in the background once the operator is connected.
        T_DBLoaderDef::getInstance()->Carregar();
        if (!TPZ_ControleUsuario::Permissao(Modulo_ZELNARNFE_EXE)) {
            // Shown, not raised: the program then ends normally.
            TPZ_Interface::ExceptionShow(nullptr, TExceptionValidacao(QStringLiteral("ACESSO RESTRITO!")));
        } else {
            QGuiApplication::setApplicationDisplayName(QStringLiteral("Zelnar NF-e"));
            QTextStream(stdout) << "Zelnar " << QStringLiteral(ZELNAR_VERSION) << ": base de dados "
                                << (lBase.IP.isEmpty() ? lBase.Path : lBase.IP + QLatin1Char(':') + lBase.Path)
                                << " pronta (esquema " << TAbsSchema::VersaoDaBase(lBD) << "), empresa "
                                << GSysCfg()->Geral()->CfgDefault()->EmpresaId << ", usuário "
                                << DadosGerais->UsuarioAtual()->Nome << ".\n";
            // A caller that runs its own operator (tests, tools) gets no main window.
            if (!pComOperador)
                ExecutarJanelaPrincipal();
        }
        if (pComOperador && !Application().Terminated())
            pComOperador();
        lBD->Desconectar(true);
        Finalizar();
        QTextStream(stdout) << "Zelnar: base de dados fechada.\n";
    } catch (const std::exception &E) {
        Avisar(E);
        Finalizar();
        return 1;
    }
    return 0;
}

} // namespace

// ---- signals -----------------------------------------------------------------------

namespace {

int gPipeSinal[2] = {-1, -1};

extern "C" void AoSinal(int)
{
    // Only what is safe in a signal handler: one byte into the pipe.
    const char c = 1;
    [[maybe_unused]] const ssize_t n = ::write(gPipeSinal[1], &c, 1);
}

// Once the program ends, a modal window shown later closes at once.
class TFechaModaisAoTerminar : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject *AObjeto, QEvent *AEvento) override
    {
        if (AEvento->type() == QEvent::Show && AObjeto->isWidgetType() && Application().Terminated()) {
            auto *w = static_cast<QWidget *>(AObjeto);
            if (w->isWindow() && w->windowModality() != Qt::NonModal)
                QTimer::singleShot(0, w, [w] { Application().Terminate(); });
        }
        return false;
    }
};

} // namespace

struct TEncerramentoPorSinal::TDados {
    struct sigaction AnteriorTerm {};
    struct sigaction AnteriorInt {};
    QSocketNotifier *Notificador = nullptr;
    TFechaModaisAoTerminar *Filtro = nullptr;
};

TEncerramentoPorSinal::TEncerramentoPorSinal() : FDados(new TDados)
{
    if (::pipe2(gPipeSinal, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    FDados->Notificador = new QSocketNotifier(gPipeSinal[0], QSocketNotifier::Read);
    QObject::connect(FDados->Notificador, &QSocketNotifier::activated, [] {
        char lBuffer[16];
        while (::read(gPipeSinal[0], lBuffer, sizeof lBuffer) > 0) {
        }
        QTextStream(stderr) << "Zelnar: sinal de término recebido, encerrando.\n";
        Application().Terminate();
    });
    FDados->Filtro = new TFechaModaisAoTerminar;
    qApp->installEventFilter(FDados->Filtro);
    struct sigaction lAcao {};
    lAcao.sa_handler = AoSinal;
    sigemptyset(&lAcao.sa_mask);
    lAcao.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &lAcao, &FDados->AnteriorTerm);
    ::sigaction(SIGINT, &lAcao, &FDados->AnteriorInt);
}

TEncerramentoPorSinal::~TEncerramentoPorSinal()
{
    if (FDados->Notificador) {
        ::sigaction(SIGTERM, &FDados->AnteriorTerm, nullptr);
        ::sigaction(SIGINT, &FDados->AnteriorInt, nullptr);
        delete FDados->Notificador;
        delete FDados->Filtro;
        ::close(gPipeSinal[0]);
        ::close(gPipeSinal[1]);
        gPipeSinal[0] = gPipeSinal[1] = -1;
    }
    delete FDados;
}

// ---- without an operator -----------------------------------------------------------

namespace {

void FecharDialogo(QWidget *w)
{
    if (auto *f = qobject_cast<TForm *>(w); f && f->IsModal())
        f->SetModalResult(mrCancel);
    else if (auto *d = qobject_cast<QDialog *>(w))
        d->reject();
    else
        w->close();
}

// The login screen after the command-line credentials were tried: still open means not logged in.
void ConferirLogin(QPointer<TForm> pLogin)
{
    if (!pLogin || !pLogin->isVisible() || pLogin->ModalResult() != mrNone)
        return;
    // A message over it (the refusal) goes first.
    if (QApplication::activeModalWidget() != pLogin) {
        QTimer::singleShot(10, pLogin, [pLogin] { ConferirLogin(pLogin); });
        return;
    }
    gLoginSemOperadorRecusado = true;
    auto *lPaginas = pLogin->findChild<QStackedWidget *>(QStringLiteral("PgCtrl_Principal"));
    if (lPaginas && lPaginas->currentWidget()
        && lPaginas->currentWidget()->objectName() == QLatin1String("TbSht_RecuperaSenhaRedefinir"))
        QTextStream(stderr) << "Zelnar: este usuário ainda não tem senha; a primeira senha se define na tela "
                               "de login, numa sessão gráfica.\n";
    else
        QTextStream(stderr) << "Zelnar: login não concluído com o usuário e a senha da linha de comando.\n";
    pLogin->SetModalResult(mrCancel);
}

class TSemOperador : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject *AObjeto, QEvent *AEvento) override
    {
        if (AEvento->type() != QEvent::Show || !AObjeto->isWidgetType())
            return false;
        auto *w = static_cast<QWidget *>(AObjeto);
        if (!w->isWindow() || w->windowModality() == Qt::NonModal)
            return false;
        QPointer<QWidget> lJanela(w);
        if (w->inherits("Tf_Login")) {
            // Its command-line credentials are confirmed first (queued when it showed).
            QPointer<TForm> lLogin(static_cast<TForm *>(w));
            QTimer::singleShot(0, w, [lLogin] { ConferirLogin(lLogin); });
            return false;
        }
        QTimer::singleShot(0, w, [lJanela] {
            if (!lJanela || !lJanela->isVisible())
                return;
            const QString lTexto = TPZ_Mensagem::TextoDoDialogo(lJanela).simplified();
            QTextStream(stderr) << "Zelnar: " << lJanela->windowTitle() << (lTexto.isEmpty() ? "" : ": ") << lTexto
                                << '\n';
            FecharDialogo(lJanela);
        });
        return false;
    }
};

} // namespace

void InstalarSemOperador()
{
    static TSemOperador *lFiltro = nullptr;
    if (!lFiltro && qApp) {
        lFiltro = new TSemOperador(qApp);
        qApp->installEventFilter(lFiltro);
    }
}

bool LoginSemOperadorRecusado()
{
    return gLoginSemOperadorRecusado;
}

} // namespace ZelnarPrograma
