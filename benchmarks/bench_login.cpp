// The start of the program up to a visible login screen (an existing embedded
// database, offscreen), and a login up to the operator's permissions loaded for
// an installation of 500 modules, the user holding a row for each.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QTimer>

#include <cstdio>

#include "BenchFirebird.h"
#include "TAbsDataBase.h"
#include "TBaseDadosPadrao.h"
#include "TDadosGerais.h"
#include "T_ControleTBaseRegistro.h"
#include "ZelnarBench.h"
#include "ZelnarCore.h"
#include "ZelnarPrograma.h"
#include "login/bPZ_ControleUsuario.h"
#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "uT_ConfiguracaoInicial.h"
#include "login/forms/uT_Login.h"
#include "login/uT_SenhaUsuario.h"
#include "enums/TLoginTipo.h"
#include "enums/TLoginTipoPass.h"

namespace {

// The size is used twice, by Preparar to fill the database and by BM_LoginAtePermissoes to check
// what was loaded, so a change here keeps both in step. One more module is added on top for the
// program itself, which makes 501 rows for the user.
constexpr int kModulos = 500;

QString Pasta()
{
    // Created on the first call and shared by the whole process, so every caller gets the same
    // path; the folder is removed when the static is destroyed at exit.
    static QTemporaryDir lPasta;
    return lPasta.path();
}

QString Base()
{
    return Pasta() + QStringLiteral("/dados/ZELNAR.FDB");
}

// The installation: the start-up file, the database with 500 modules and a user with a row for each.
void Preparar()
{
    // Neither QFile nor the database path creates missing folders on the way, so this comes before
    // both.
    QDir().mkpath(Pasta() + QStringLiteral("/dados"));
    QFile f(Pasta() + QStringLiteral("/Zelnar.ini"));
    f.open(QIODevice::WriteOnly);
    // DADOS_PATH gets the same Base() that is connected to below, so the program under test opens
    // the database filled here.
    f.write(QStringLiteral("[GERAL]\r\nQTDE_BASE=1\r\nBASE_DEFAULT=1\r\nEMPRESA_DEFAULT=1\r\n\r\n"
                           "[BASE_01]\r\nDADOS_ALIAS=Local\r\nDADOS_IP=\r\nDADOS_PATH=%1\r\n")
                .arg(Base())
                .toUtf8());
    f.close();
    auto b = BenchFirebird::ConectarBase(Base());
    const QString lSalt = QStringLiteral("0a1b2c3d4");
    // The salt is stored beside the hash made with it. The name, SENHA12 and ID 100 return in
    // BM_LoginAtePermissoes, and a change to one of them must be made in both places.
    b->ExecuteSQL(nullptr, QStringLiteral("insert into SYS_USUARIO (ID, NOME, NEW_SALT, NEW_SENHA, NEW_TIPO_SENHA, TIPO, STATUS) "
                                          "values (100, 'OPERADOR', :SALT, :SENHA, 1, 0, 0)"),
                  {Variant(lSalt), Variant(TSenhaUsuario::Hash(QStringLiteral("SENHA12"), lSalt))});
    // One block runs the loop inside the database instead of sending 1,000 inserts. With i = 1 it
    // writes module TfModulo1 and right 1 of user 100, and so on up to 500.
    b->ExecuteSQL(nullptr, QStringLiteral("execute block as declare i integer = 1; begin while (i <= %1) do begin "
                                          "insert into SYS_MODULO (ID, MODULO, DESCRICAO) values (:i, 'TfModulo' || :i, 'MODULO'); "
                                          "insert into SYS_USUARIO_MODULO (ID, FK_USUARIO, FK_MODULO, PERMISSAO, PERMISSAO_NOVO, "
                                          "PERMISSAO_EDITAR, PERMISSAO_EXCLUIR) values (:i, 100, :i, 0, 0, 0, 0); "
                                          "i = i + 1; end end")
                                   .arg(kModulos));
    b->ExecuteSQL(nullptr, QStringLiteral("insert into SYS_MODULO (ID, MODULO, DESCRICAO) values (%1, 'ZELNARNFE.EXE', 'X')")
                               .arg(kModulos + 1));
    // Both %1 take the same value, so right 501 points to module 501, the row that the Permissao
    // check is about.
    b->ExecuteSQL(nullptr, QStringLiteral("insert into SYS_USUARIO_MODULO (ID, FK_USUARIO, FK_MODULO, PERMISSAO) "
                                          "values (%1, 100, %1, 0)")
                               .arg(kModulos + 1));
    b->Desconectar(true);
}

// From the start of the program to the login screen on screen; the screen is then closed.
void BM_InicioAteLoginVisivel(benchmark::State &state)
{
    qputenv("ZELNAR_BASE_DIR", (Pasta() + QStringLiteral("/base")).toUtf8());
    for (auto _ : state) {
        QElapsedTimer t;
        double lMs = -1;
        QTimer lVigia;
        lVigia.setInterval(1);
        // The callback runs only when an event loop turns inside Executar, so t has been started
        // by then although the timer starts first. The reading is as fine as the 1 ms interval and
        // the free moments of that loop allow.
        QObject::connect(&lVigia, &QTimer::timeout, [&] {
            for (QWidget *w : QApplication::topLevelWidgets())
                if (w->inherits("Tf_Login") && w->isVisible()) {
                    // Only the first sighting counts: -1 means not seen yet, and later ticks may
                    // find the screen still open and click again without changing the time.
                    if (lMs < 0)
                        lMs = t.nsecsElapsed() / 1e6;
                    if (auto *b = w->findChild<QPushButton *>(QStringLiteral("Btn_Cancelar")))
                        b->click();
                }
        });
        lVigia.start();
        t.start();
        const int r = ZelnarPrograma::Executar(Pasta());
        lVigia.stop();
        if (r != 0 || lMs < 0) {
            state.SkipWithError("the login screen did not show");
            return;
        }
        // Manual time is given in seconds, so 250 ms becomes 0.25. Closing the screen and leaving
        // the program stay out of it.
        state.SetIterationTime(lMs / 1000);
    }
}
ZELNAR_BENCHMARK(BM_InicioAteLoginVisivel)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5)->Repetitions(3);

// T_Login.Login (connection, validation, configuration tree, theme) and the
// first permission check, which reads the user's 500 rights.
void BM_LoginAtePermissoes(benchmark::State &state)
{
    InicializarZelnarCore();
    T_ControleTBaseRegistro::INICIALIZAR();
    TBaseDadosPadrao::INICIALIZAR();
    CarregarConfiguracaoInicial(Pasta());
    for (auto _ : state) {
        state.PauseTiming();
        // A fresh configuration for each iteration keeps rights loaded by the previous login from
        // shortening this one.
        TSysCfgGlobals::INICIALIZAR();
        TUsuarioVO *u = DadosGerais->UsuarioAtual();
        u->ID = 0;
        u->Nome = QStringLiteral("OPERADOR");
        u->Senha = QStringLiteral("SENHA12");
        state.ResumeTiming();
        // The three steps are timed together and stop at the first failure. The size check expects
        // 500 + 1 = 501 rights, so a partly loaded list does not pass as a fast one.
        const bool lOk = T_Login::Login(TpPass_User, LgnTabela, QString(), QString(), 0)
                         && TPZ_ControleUsuario::Permissao(Modulo_ZELNARNFE_EXE)
                         && GSysCfg()->Usuario(100)->PermissaoLista.size() == size_t(kModulos + 1);
        state.PauseTiming();
        // Background work is waited for before the configuration it may use is finalised. The
        // disconnection then makes the next login pay for its connection again.
        TAbsDataBase::AguardarSegundoPlano();
        TSysCfgGlobals::FINALIZAR();
        TBaseDadosPadrao::BD()->Desconectar(true);
        state.ResumeTiming();
        // Tested after the clean-up, so a failed iteration also ends its background work and its
        // connection.
        if (!lOk) {
            state.SkipWithError("login or permissions failed");
            return;
        }
    }
    TBaseDadosPadrao::FINALIZAR();
    T_ControleTBaseRegistro::FINALIZAR();
}
ZELNAR_BENCHMARK(BM_LoginAtePermissoes)->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(3)->UseRealTime();

}  // namespace

int main(int argc, char **argv)
{
    // The platform is chosen while QApplication is constructed, so the default must be set before;
    // a value from outside is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication lApp(argc, argv);
    InicializarZelnarCore();
    ZelnarBench::Inicializar(&argc, argv);
    Preparar();  // outside every timing
    BenchFirebird::TColetor coletor;
    ZelnarBench::Executar(&coletor);
    std::fflush(stdout);
    std::printf("\n");
    // Times are looked up by the benchmark function's name as text, so renaming the function means
    // changing this string too.
    const double lInicio = coletor.Tempos.value(QStringLiteral("BM_InicioAteLoginVisivel"));
    const double lLogin = coletor.Tempos.value(QStringLiteral("BM_LoginAtePermissoes"));
    // The budget is in the unit of the figure, milliseconds: 1000 here stands for the 1s in the
    // name.
    ZelnarBench::FiguraNoOrcamento("login_start_to_visible_login", lInicio, "ms", 1,
                                   "login_start_to_visible_login_of_budget_1s", 1000);
    ZelnarBench::FiguraNoOrcamento("login_to_permissions_loaded_500_modules", lLogin, "ms", 1,
                                   "login_to_permissions_loaded_of_budget_300ms", 300);
    return ZelnarBench::Resultado();
}
