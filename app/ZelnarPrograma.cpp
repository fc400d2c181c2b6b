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
#include "config/TSysCfgGlobals.h"
#include "config/TSysCfgLoader.h"
#include "mDM_LoadImages.h"
#include "uT_ConfiguracaoInicial.h"
#include "uT_ErrorReporter.h"
#include "uT_LogSistema.h"
#include "login/bPZ_ControleUsuario.h"
#include "login/forms/RegistrarFormulariosLogin.h"
#include "consulta/forms/uT_ConsultaFormularios.h"
#include "consulta/uT_ConsultaGenerica.h"
#include "uT_EMail.h"
#include "login/forms/uT_Login.h"
#include "login/uT_LoginCredencialAutomatica.h"
#include "uT_ModulosSistema.h"
#include "login/forms/uT_PermissaoPadrao.h"
#include "login/uT_SysController.h"
#include "produto/forms/RegistrarFormulariosProduto.h"
#include "uT_TipoComumChaveOculta.h"
#include "uT_TipoComumException.h"
#include "principal/forms/if_Main.h"
#include "principal/forms/if_SearchMenuCentral.h"
#include "principal/uTFilaSerial.h"
#include "principal/uTOtr_GlobalSearchMenu.h"
#include "principal/uTOtr_MainController.h"
#include "principal/uT_SysControlleds.h"
#include <QEventLoop>

namespace ZelnarPrograma {

namespace {

int gOuvinteLoadIni = -1;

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

// The main window runs until it closes; the start path then ends as the program's exit does.
void ExecutarJanelaPrincipal()
{
    TOtr_MainController *lControlador = TOtr_MainController::getInstance();
    TfMain *lMain = TComponent::Create<TfMain>(&Application(), lControlador);
    Application().SetMainForm(lMain);
    QEventLoop lLaco;
    QObject::connect(lMain, &QObject::destroyed, &lLaco, &QEventLoop::quit);
    lMain->Show();
    lLaco.exec();
    Application().SetMainForm(nullptr);
}

void Finalizar()
{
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
    TDM_LoadImages::FINALIZAR();
    // The loader thread may be running: it stops before the application goes.
    T_DBLoaderDef::FINALIZAR();
    // The main loader's transaction belongs to the default database: it goes first.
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

int Executar(const QString &pPastaExecutavel)
{
    return Executar(pPastaExecutavel, {});
}

int Executar(const QString &pPastaExecutavel, const std::function<void()> &pComOperador)
{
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
    TOtr_GlobalSearchMenu::SetFabricaJanela(
        [](TComponent *pDono) -> QObject * { return TComponent::Create<TfOtr_SearchMenuCentral>(pDono); });
    TPermissaoPadrao::INICIALIZAR();
    // The password change known by class name, the secondary login and the toolbar guard.
    RegistrarFormulariosLogin();
    TConsultaGenerica::INICIALIZAR();
    RegistrarFormulariosConsulta();
    RegistrarFormulariosProduto();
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
        if (pComOperador)
            pComOperador();
        lBD->Desconectar(true);
        Finalizar();
    } catch (const std::exception &E) {
        Avisar(E);
        Finalizar();
        return 1;
    }
    return 0;
}

} // namespace ZelnarPrograma
