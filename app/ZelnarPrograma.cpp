#include "ZelnarPrograma.h"

#include <QDir>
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

namespace ZelnarPrograma {

namespace {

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

// What the login does once the operator is in, until it exists: the database
// entry's company becomes the session's, then the configuration tree loads,
// settling the default company and the terminal files. Its warnings and the
// columns an older database lacks reach the operator.
void CarregarConfiguracao(int pIndiceBase)
{
    const TCfcDatabase &lBase = BasesDados.at(pIndiceBase);
    DadosGerais->SetIndexBase(pIndiceBase);
    DadosGerais->SetDataBaseIniAlias(lBase.Alias);
    if (lBase.EmpresaDefaultId != 0)
        DadosGerais->SetEmpresaID(lBase.EmpresaDefaultId);
    DadosGerais->SetConfiguracaoOriginalIniEmpresa(DadosGerais->EmpresaID());
    TSysCfgLoader::SetAviso([](const QString &pAviso) {
        QTextStream(stderr) << pAviso << '\n';
        TPZ_Mensagem::Aviso(pAviso);
    });
    GSysCfgLoader()->OnError = [](QObject *, const Exception &E) { Avisar(E); };
    GSysCfgLoader()->Load(GSysCfg());
}

void Finalizar()
{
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
    try {
        CarregarConfiguracaoInicial(pPastaExecutavel);
        if (BasesDados.isEmpty())
            throw Exception(QStringLiteral("Nenhuma base de dados configurada em Zelnar.ini."));
        const TCfcDatabase &lBase = BasesDados.at(IndiceBaseOferecida());
        PrepararPastaDaBaseEmbarcada(lBase);
        TAbsDataBase *lBD = TBaseDadosPadrao::BD();
        lBD->Conectar(lBase, QStringLiteral("SYSDBA"), lBase.Senha);
        CarregarConfiguracao(IndiceBaseOferecida());
        // The interface framework (message hook, icon fonts, the system theme of
        // "Tema.ini") is ready before any screen exists.
        InicializarZelnarUi();
        if (pComOperador)
            pComOperador();
        // Table descriptions load in the background once the operator is connected.
        T_DBLoaderDef::getInstance()->Carregar();
        // Until the login and main screens exist, the program stops after
        // checking that its database is reachable and up to date.
        QTextStream(stdout) << "Zelnar " << QStringLiteral(ZELNAR_VERSION) << ": base de dados "
                            << (lBase.IP.isEmpty() ? lBase.Path : lBase.IP + QLatin1Char(':') + lBase.Path)
                            << " pronta (esquema " << TAbsSchema::VersaoDaBase(lBD) << "), empresa "
                            << GSysCfg()->Geral()->CfgDefault()->EmpresaId << ".\n"
                            << "Telas ainda não disponíveis nesta versão.\n";
        lBD->Desconectar(true);
    } catch (const std::exception &E) {
        Avisar(E);
        Finalizar();
        return 1;
    }
    Finalizar();
    return 0;
}

} // namespace ZelnarPrograma
