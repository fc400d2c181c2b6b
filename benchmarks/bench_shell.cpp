// The application shell: from the start of the program with the operator's
// credentials to the main window shown with its menus (an existing embedded
// database, offscreen), a screen opened as a tab, a screen search over 500
// menu entries, switching between two open screens by their tabs, and a
// log-off until the login screen is visible again; the start to the dashboard
// window, a theme worn by a screen of 300 controls, and the general parameters
// entity loaded with its lookups.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

#include "BenchFirebird.h"
#include "JanelaPrincipal.h"
#include "TRegistroFormularios.h"
#include "ZelnarBench.h"
#include "ZelnarCore.h"
#include "ZelnarPrograma.h"
#include "login/forms/uT_Login.h"
#include "login/uT_SenhaUsuario.h"
#include "Menus.h"
#include "principal/forms/iFrm_BarraModularMainController.h"
#include "principal/forms/if_Main.h"
#include <QTabBar>
#include <QToolButton>
#include "principal/forms/uTOtr_GlobalSearchMenu.h"
#include "principal/forms/uTOtr_MainController.h"
#include <QGridLayout>
#include "ExtCtrls.h"
#include "StdCtrls.h"
#include "TAbsDtSet.h"
#include "TPZ_Interface.h"
#include "TabelaTemas.h"
#include "config/parameters/uTCfg_Parametro.h"

namespace {

QString Pasta()
{
    static QTemporaryDir lPasta;
    return lPasta.path();
}

// The start-up file and a database with an administrator (a first run of the program creates it).
void Preparar()
{
    qputenv("ZELNAR_BASE_DIR", (Pasta() + QStringLiteral("/base")).toUtf8());
    QDir().mkpath(Pasta() + QStringLiteral("/dados"));
    const QString lBase = Pasta() + QStringLiteral("/dados/ZELNAR.FDB");
    QFile f(Pasta() + QStringLiteral("/Zelnar.ini"));
    f.open(QIODevice::WriteOnly);
    f.write(QStringLiteral("[GERAL]\r\nQTDE_BASE=1\r\nBASE_DEFAULT=1\r\nEMPRESA_DEFAULT=1\r\n\r\n"
                           "[BASE_01]\r\nDADOS_ALIAS=Local\r\nDADOS_IP=\r\nDADOS_PATH=%1\r\n")
                .arg(lBase)
                .toUtf8());
    f.close();
    auto b = BenchFirebird::ConectarBase(lBase);
    const QString lSalt = QStringLiteral("0a1b2c3d4");
    b->ExecuteSQL(nullptr, QStringLiteral("insert into SYS_USUARIO (ID, NOME, NEW_SALT, NEW_SENHA, NEW_TIPO_SENHA, TIPO, STATUS) "
                                          "values (100, 'CHEFE', :SALT, :SENHA, 1, 1, 0)"),
                  {Variant(lSalt), Variant(TSenhaUsuario::Hash(QStringLiteral("SENHA12"), lSalt))});
    b->Desconectar(true);
}

// A plain, unnamed screen, so that forty of it can open: the figure is the main
// window's cost of a tab, not a screen's own. The window opens only screens of the
// module table, so it takes the name of one the program does not build yet (the
// agenda); the registered screens carry names and open once each.
class TfOtr_MinhaAgenda : public TForm {
    Q_OBJECT
public:
    explicit TfOtr_MinhaAgenda(TComponent *AOwner) : TForm(AOwner) { SetCaption(QStringLiteral("Tela de Teste")); }
};

double gTelaMs = -1;

// Start to the main window with its menus; inside the window, screens opened as tabs.
void BM_LoginAteJanelaPrincipal(benchmark::State &state)
{
    const int lTelas = ZelnarBench::Tamanho(40, 3);
    for (auto _ : state) {
        QElapsedTimer t;
        double lMs = -1;
        T_Login::SetCredencialLinhaComando(QStringLiteral("CHEFE"), QStringLiteral("SENHA12"));
        FecharJanelaPrincipal lFechar([&](QWidget *w) {
            lMs = t.nsecsElapsed() / 1e6;
            // The tab figure: a new instance each time, shown maximised with its tab.
            auto *lMain = dynamic_cast<TMain *>(w);
            TRegistroFormularios::Registrar<TfOtr_MinhaAgenda>();
            std::vector<TForm *> lVariaveis(lTelas, nullptr);
            QElapsedTimer a;
            a.start();
            for (TForm *&v : lVariaveis)
                lMain->ShowForm(&v, &TfOtr_MinhaAgenda::staticMetaObject);
            gTelaMs = a.nsecsElapsed() / 1e6 / lTelas;
            TRegistroFormularios::Limpar();
        });
        t.start();
        const int r = ZelnarPrograma::Executar(Pasta());
        if (r != 0 || lMs < 0) {
            state.SkipWithError("the main window did not show");
            return;
        }
        state.SetIterationTime(lMs / 1000);
    }
}
ZELNAR_BENCHMARK(BM_LoginAteJanelaPrincipal)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3)->Repetitions(3);

double gTrocaAbaMs = -1;

// Runs pRoteiro on the main window each time it shows, and on the login screen each time it shows.
class Observador : public QObject {
public:
    std::function<void(TfMain *, int)> NaJanela;
    std::function<void()> NoLogin;
    Observador() { qApp->installEventFilter(this); }
    ~Observador() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject *AObjeto, QEvent *AEvento) override
    {
        if (AEvento->type() != QEvent::Show || !AObjeto->isWidgetType())
            return false;
        if (AObjeto->objectName() == QLatin1String("fMain")) {
            QPointer<TfMain> w = qobject_cast<TfMain *>(AObjeto);
            const int lVez = ++FVezes;
            QTimer::singleShot(0, this, [this, w, lVez] {
                if (w && NaJanela)
                    NaJanela(w, lVez);
            });
        } else if (AObjeto->inherits("Tf_Login") && NoLogin) {
            NoLogin();
        }
        return false;
    }

private:
    int FVezes = 0;
};

// Two registration screens open from the menus; the operator switches between them by tab;
// then the log-off until the login screen shows (the manual time).
void BM_AbasELogoff(benchmark::State &state)
{
    const int lTrocas = ZelnarBench::Tamanho(200, 4);
    for (auto _ : state) {
        QElapsedTimer lLogoff;
        double lLogoffMs = -1;
        T_Login::SetCredencialLinhaComando(QStringLiteral("CHEFE"), QStringLiteral("SENHA12"));
        Observador o;
        o.NoLogin = [&] {
            if (lLogoff.isValid() && lLogoffMs < 0)
                lLogoffMs = lLogoff.nsecsElapsed() / 1e6;
        };
        o.NaJanela = [&](TfMain *w, int pVez) {
            if (pVez > 1) {
                w->close();
                return;
            }
            for (const char *m : {"Mn_CadUnidade", "Mn_CadUnidadeFiscal"})
                if (auto *i = dynamic_cast<TMenuItem *>(w->FindComponent(QLatin1String(m))))
                    i->Action()->trigger();
            QTabBar *lAbas = w->getTbCtrl();
            if (lAbas->count() != 2)
                return;
            QApplication::processEvents();
            QElapsedTimer a;
            a.start();
            for (int i = 0; i < lTrocas; ++i) {
                // As a click does: the tab, then the screen painted in front.
                lAbas->setCurrentIndex(i % 2);
                w->repaint();
            }
            gTrocaAbaMs = a.nsecsElapsed() / 1e6 / lTrocas;
            // The new login confirms the same operator at once.
            T_Login::SetCredencialLinhaComando(QStringLiteral("CHEFE"), QStringLiteral("SENHA12"));
            lLogoff.start();
            w->frm_BarraModular->JvArwBtn_Logout->click();
        };
        const int r = ZelnarPrograma::Executar(Pasta());
        if (r != 0 || lLogoffMs < 0 || gTrocaAbaMs < 0) {
            state.SkipWithError("the log-off did not lead back to the login");
            return;
        }
        state.SetIterationTime(lLogoffMs / 1000);
    }
}
ZELNAR_BENCHMARK(BM_AbasELogoff)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3)->Repetitions(3);

// The classic search over a menu of 500 entries (25 menus, 4 submenus, 5 entries).
void BM_PesquisaTelas500(benchmark::State &state)
{
    TForm lJanela(nullptr);
    TMainMenu lMenu(&lJanela);
    int n = 0;
    for (int a = 0; a < 25; ++a) {
        auto *m = new TMenuItem(&lJanela);
        m->SetCaption(QStringLiteral("Módulo %1").arg(a));
        lMenu.Add(m);
        for (int b = 0; b < 4; ++b) {
            auto *s = new TMenuItem(&lJanela);
            s->SetCaption(QStringLiteral("Área de Vendas %1").arg(b));
            m->Add(s);
            for (int c = 0; c < 5; ++c, ++n) {
                auto *e = new TMenuItem(&lJanela);
                e->SetName(QStringLiteral("Mn_%1").arg(n));
                e->SetCaption(c == 0 ? QStringLiteral("&Pedidos %1").arg(n) : QStringLiteral("Cadastro %1").arg(n));
                e->OnClick = [](QObject *) {};
                s->Add(e);
            }
        }
    }
    TOtr_GlobalSearchMenu *lModelo = TOtr_GlobalSearchMenu::getInstance();
    lModelo->Eventos().clear();
    for (TMenuItem *m : lJanela.ComponentsOf<TMenuItem>())
        lModelo->AddListaSetEvento(m, nullptr, QString());
    for (auto _ : state)
        benchmark::DoNotOptimize(lModelo->PesquisarClassico(QStringLiteral("ped vend")));
    state.counters["entradas"] = double(lModelo->Eventos().size());
    TOtr_GlobalSearchMenu::FINALIZAR();
}
ZELNAR_BENCHMARK(BM_PesquisaTelas500)->Unit(benchmark::kMillisecond);

// The same start for an operator whose theme is of the dashboard kind: the
// dashboard window shown with its dynamic menus.
void BM_LoginAteJanelaDashboard(benchmark::State &state)
{
    const QString lBase = Pasta() + QStringLiteral("/dados/ZELNAR.FDB");
    {
        auto b = BenchFirebird::ConectarBase(lBase);
        b->ExecuteSQL(nullptr, QStringLiteral("insert into SYS_CORES (ID, FK_USUARIO, TIPO, TEMA, MENU_DINAMICO) "
                                              "values (gen_id(GEN_SYS_CORES_ID, 1), 100, 3, 13, 2)"));
        b->Desconectar(true);
    }
    for (auto _ : state) {
        QElapsedTimer t;
        double lMs = -1;
        QString lNome;
        T_Login::SetCredencialLinhaComando(QStringLiteral("CHEFE"), QStringLiteral("SENHA12"));
        FecharJanelaPrincipal lFechar([&](QWidget *w) {
            lMs = t.nsecsElapsed() / 1e6;
            lNome = w->objectName();
        });
        t.start();
        const int r = ZelnarPrograma::Executar(Pasta());
        if (r != 0 || lMs < 0 || lNome != QLatin1String("fMainDashboard2")) {
            state.SkipWithError("the dashboard window did not show");
            return;
        }
        state.SetIterationTime(lMs / 1000);
    }
    auto b = BenchFirebird::ConectarBase(lBase);
    b->ExecuteSQL(nullptr, QStringLiteral("delete from SYS_CORES where FK_USUARIO = 100"));
    b->Desconectar(true);
}
ZELNAR_BENCHMARK(BM_LoginAteJanelaDashboard)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3)->Repetitions(3);

// A theme worn by an open screen of 300 controls (labels, edits, buttons, panels).
void BM_Tema300Controles(benchmark::State &state)
{
    TForm lTela(nullptr);
    auto *l = new QGridLayout(&lTela);
    for (int i = 0; i < 75; ++i) {
        auto *p = new TPanel(&lTela, &lTela);
        auto *r = new TLabel(&lTela, p);
        r->setText(QStringLiteral("Campo %1").arg(i));
        auto *e = new TEdit(&lTela, p);
        auto *b = new TButton(&lTela, p);
        b->setText(QStringLiteral("Ação"));
        l->addWidget(p, i / 5, i % 5);
    }
    lTela.resize(1366, 768);
    lTela.show();
    QApplication::processEvents();
    int n = 0;
    for (auto _ : state) {
        TPZ_Interface::SetupInterface(&lTela, TabelaTemas()[size_t(13 + (n++ % 13))]);
        lTela.repaint();
    }
    state.counters["controles"] = double(lTela.ComponentCount());
}
ZELNAR_BENCHMARK(BM_Tema300Controles)->Unit(benchmark::kMillisecond);

// The general parameters entity made and loaded with its 48 lookups.
void BM_ParametrosCarregados(benchmark::State &state)
{
    auto b = BenchFirebird::ConectarBase(Pasta() + QStringLiteral("/dados/ZELNAR.FDB"));
    // The table's column facts are read once per connection (the login's entities
    // have read them by the time a screen opens): the figure is the entity's own load.
    std::unique_ptr<TCfg_Parametro>(TBase::Create<TCfg_Parametro>(nullptr, b.get()));
    for (auto _ : state) {
        std::unique_ptr<TCfg_Parametro> p(TBase::Create<TCfg_Parametro>(nullptr, b.get()));
        p->LoadFromDB({Variant(1)});
        benchmark::DoNotOptimize(p->DtSet()->RecordCount());
    }
    b->Desconectar(true);
}
ZELNAR_BENCHMARK(BM_ParametrosCarregados)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Nothing leaves the machine: no internet probe, no vendor address.
    qputenv("ZELNAR_CHAVE_URL_INTERNET_STATUS", "-");
    // The keys the start path makes stay in this run's folder.
    QTemporaryDir lChaves;
    if (qEnvironmentVariableIsEmpty("ZELNAR_ARQUIVO_CHAVES"))
        qputenv("ZELNAR_ARQUIVO_CHAVES", lChaves.filePath(QStringLiteral("chaves.conf")).toUtf8());
    QApplication lApp(argc, argv);
    InicializarZelnarCore();
    ZelnarBench::Inicializar(&argc, argv);
    Preparar();  // outside every timing
    BenchFirebird::TColetor coletor;
    ZelnarBench::Executar(&coletor);
    std::fflush(stdout);
    std::printf("\n");
    const double lJanela = coletor.Tempos.value(QStringLiteral("BM_LoginAteJanelaPrincipal"));
    const double lBusca = coletor.Tempos.value(QStringLiteral("BM_PesquisaTelas500"));
    ZelnarBench::FiguraNoOrcamento("shell_login_to_main_window", lJanela, "ms", 1,
                                   "shell_login_to_main_window_of_budget_500ms", 500);
    ZelnarBench::FiguraNoOrcamento("shell_screen_opened_as_tab", gTelaMs, "ms", 2,
                                   "shell_screen_opened_as_tab_of_budget_50ms", 50);
    ZelnarBench::FiguraNoOrcamento("shell_search_500_entries", lBusca, "ms", 3,
                                   "shell_search_500_entries_of_budget_5ms", 5);
    ZelnarBench::FiguraNoOrcamento("shell_tab_switch", gTrocaAbaMs, "ms", 3, "shell_tab_switch_of_budget_16ms", 16);
    ZelnarBench::FiguraNoOrcamento("shell_logoff_to_login", coletor.Tempos.value(QStringLiteral("BM_AbasELogoff")), "ms",
                                   1, "shell_logoff_to_login_of_budget_1000ms", 1000);
    ZelnarBench::FiguraNoOrcamento("shell_login_to_dashboard_window",
                                   coletor.Tempos.value(QStringLiteral("BM_LoginAteJanelaDashboard")), "ms", 1,
                                   "shell_login_to_dashboard_window_of_budget_500ms", 500);
    ZelnarBench::FiguraNoOrcamento("theme_applied_300_controls", coletor.Tempos.value(QStringLiteral("BM_Tema300Controles")),
                                   "ms", 2, "theme_applied_300_controls_of_budget_100ms", 100);
    ZelnarBench::FiguraNoOrcamento("parametros_entity_loaded",
                                   coletor.Tempos.value(QStringLiteral("BM_ParametrosCarregados")), "ms", 2,
                                   "parametros_entity_loaded_of_budget_30ms", 30);
    return ZelnarBench::Resultado();
}

#include "bench_shell.moc"
