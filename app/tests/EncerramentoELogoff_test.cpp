/*
 * Checks how the program starts and stops, in two ways. The log-off and signal tests call
 * ZelnarPrograma::Executar in the test process, where RespostasDialogos answers the dialogs in
 * order and NaJanelaPrincipal acts when the main window comes up. The tests without a screen start
 * the real executable as a child process and read its exit code and output. In those, 0 is a
 * normal end, 1 a refused login and 2 a start that lacks a usable screen or credentials. Where a
 * password must already exist, a first run in the test process creates it, and the run under test
 * uses the same folder.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>

#include <csignal>
#include <unistd.h>

#include "EntrarNoLogin.h"
#include "bPZ_Mensagem.h"
#include <QAbstractButton>
#include "Menus.h"
#include "ZelnarPrograma.h"
#include "principal/forms/iFrm_BarraModularMainController.h"
#include "principal/forms/if_Main.h"
#include "JanelaPrincipal.h"
#include "NovaPasta.h"

// How the program ends and starts again: a log-off back to a working login,
// SIGTERM and SIGINT in every state, and the program without a display.

namespace {

// Moves on by one character after each hit, so overlapping hits count too: "aa" occurs twice in
// "aaa".
int Contar(const std::string &pTexto, const char *pTrecho)
{
    int n = 0;
    for (size_t p = pTexto.find(pTrecho); p != std::string::npos; p = pTexto.find(pTrecho, p + 1))
        ++n;
    return n;
}

} // namespace

// Each log-off lets the embedded database go before the next login opens it: three in one run.
TEST(Logoff, TresVezesNoMesmoProcessoCadaLoginChegaAJanelaPrincipal)
{
    QTemporaryDir lPasta;
    // Four logins for three log-offs, the first login plus one after each. Only the first passes
    // true, because only then is the administrator's password still to be created.
    RespostasDialogos r({Entrar(QStringLiteral("ADMIN"), QStringLiteral("SENHA1"), true),
                         Entrar(QStringLiteral("ADMIN"), QStringLiteral("SENHA1")),
                         Entrar(QStringLiteral("ADMIN"), QStringLiteral("SENHA1")),
                         Entrar(QStringLiteral("ADMIN"), QStringLiteral("SENHA1"))});
    QStringList lErros;
    // The hook is global and holds a reference to lErros, so it has to be emptied before this test
    // returns.
    Application().OnException = [&](const std::exception &E) { lErros << QString::fromUtf8(E.what()); };
    // pVez is the number of times the main window has come up, counted from 1. Times 1 to 3 log
    // off, and the fourth closes the window and ends the run.
    NaJanelaPrincipal<TfMain> lJanela([](TfMain *w, int pVez) {
        // The screens open at the log-off close with it, the invoice screen on its typing page among them.
        for (const char *n : {"Mn_CadUnidade", "Mn_NotaFiscalDigitacao"})
            if (auto *m = dynamic_cast<TMenuItem *>(w->FindComponent(QLatin1String(n))))
                m->Action()->trigger();
        QApplication::processEvents();
        TForm *lNota = w->TelaAtiva();
        EXPECT_TRUE(lNota && lNota->Caption() == QStringLiteral("Digitação de Nota Fiscal"));
        if (auto *p = lNota ? lNota->findChild<QTabWidget *>(QStringLiteral("PgCtrl_Cadastro")) : nullptr)
            p->setCurrentIndex(p->count() - 1);
        QApplication::processEvents();
        if (pVez <= 3)
            w->frm_BarraModular->JvArwBtn_Logout->click();
        else
            w->close();
    });
    // Capturing must start before the program does, since the opening and closing lines counted
    // below are read from standard output.
    testing::internal::CaptureStdout();
    EXPECT_EQ(ZelnarPrograma::Executar(NovaPasta(lPasta)), 0);
    const std::string lSaida = testing::internal::GetCapturedStdout();
    Application().OnException = {};
    EXPECT_EQ(lErros, QStringList());
    EXPECT_EQ(r.Atendidos(), 4);
    EXPECT_EQ(lJanela.Vezes(), 4);
    // Equal numbers of openings and closings show that no session left the database open for the
    // next: four logins, four lines of each kind.
    EXPECT_EQ(Contar(lSaida, "pronta (esquema"), 4) << lSaida;
    EXPECT_EQ(Contar(lSaida, "base de dados fechada"), 4) << lSaida;
}

namespace {

// nome becomes part of the test's name, so it may hold only letters, digits and underscores and
// must be unique in the table.
struct CasoSinal {
    const char *nome;
    int sinal;
    // Where the signal arrives: "login", "login_recusado", "janela", "janela_editando".
    const char *estado;
};
// A new estado needs its own branch in the test body, which compares these words literally; an
// unknown word would be treated as a plain login followed by a screen in edit.
const CasoSinal kCasosSinal[] = {
    {"sigterm_na_tela_de_login", SIGTERM, "login"},
    {"sigint_com_o_login_recusado_na_tela", SIGINT, "login_recusado"},
    {"sigterm_com_o_login_recusado_na_tela", SIGTERM, "login_recusado"},
    {"sigterm_na_janela_principal", SIGTERM, "janela"},
    {"sigint_com_uma_tela_editando_e_uma_pergunta", SIGINT, "janela_editando"},
};
class Sinais : public testing::TestWithParam<CasoSinal> {};

} // namespace

TEST_P(Sinais, EncerramLimpoComZero)
{
    const CasoSinal &c = GetParam();
    const QString e = QLatin1String(c.estado);
    QTemporaryDir lPasta;
    const QString lPastaIni = NovaPasta(lPasta);
    // The database and the administrator's password exist first.
    {
        // The block ends before the second set of helpers is built, so the answers of this run
        // cannot mix with those of the run under test.
        RespostasDialogos r({Entrar(QStringLiteral("ADMIN"), QStringLiteral("SENHA1"), true)});
        NaJanelaPrincipal<TfMain> j([](TfMain *w, int) { w->close(); });
        testing::internal::CaptureStdout();
        ASSERT_EQ(ZelnarPrograma::Executar(lPastaIni), 0);
        testing::internal::GetCapturedStdout();
    }
    // Has to be in place before lEnviar is called: by default either signal would end the whole
    // process, the test runner included.
    ZelnarPrograma::TEncerramentoPorSinal lSinais;
    // The program runs inside this process, so the signal is sent to the process itself.
    const auto lEnviar = [&c] { ::kill(::getpid(), c.sinal); };
    // One action for each dialog expected, in order. "login" and "janela" need one action, the
    // other two states need two, the last of which sends the signal with the dialog still open.
    QList<RespostasDialogos::TAcao> lAcoes;
    bool lDialogoViu = false;
    if (e == QLatin1String("login"))
        lAcoes << [&](QWidget *) { lEnviar(); };
    else if (e == QLatin1String("login_recusado"))
        lAcoes << Entrar(QStringLiteral("ADMIN"), QStringLiteral("ERRADA")) << [&](QWidget *) {
            lDialogoViu = true;
            lEnviar();
        };
    else
        lAcoes << Entrar(QStringLiteral("ADMIN"), QStringLiteral("SENHA1"));
    if (e == QLatin1String("janela_editando"))
        lAcoes << [&](QWidget *) {
            lDialogoViu = true;
            lEnviar();
        };
    // Built only now because the list must be complete. Its size is also the number of dialogs
    // that must have been answered at the end.
    RespostasDialogos r(lAcoes);
    NaJanelaPrincipal<TfMain> j([&](TfMain *w, int) {
        // No dialog is open here, so the signal is sent straight from the main window and nothing
        // else is started.
        if (e == QLatin1String("janela")) {
            lEnviar();
            return;
        }
        // A screen in edit, then a question on top of it.
        dynamic_cast<TMenuItem *>(w->FindComponent(QStringLiteral("Mn_UsuarioSenha")))->Action()->trigger();
        if (TForm *t = w->TelaAtiva())
            if (auto *b = t->findChild<QAbstractButton *>(QStringLiteral("Btn_Editar")))
                b->click();
        // Opens the question whose answer is the second action of lAcoes, so the signal arrives
        // while both the edit and the question are pending.
        TPZ_Mensagem::Confirmacao(QStringLiteral("Deseja continuar?"));
    });
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    EXPECT_EQ(ZelnarPrograma::Executar(lPastaIni), 0);
    const std::string lSaida = testing::internal::GetCapturedStdout();
    const std::string lErro = testing::internal::GetCapturedStderr();
    EXPECT_EQ(r.Atendidos(), lAcoes.size());
    // "janela" has no dialog to see, so in effect this bites for "login_recusado" and
    // "janela_editando".
    if (e != QLatin1String("login"))
        EXPECT_TRUE(lDialogoViu || e == QLatin1String("janela"));
    // An exit code of 0 alone could also come from an ordinary close; this line proves that the
    // signal was what ended the run.
    EXPECT_NE(lErro.find("sinal de término recebido"), std::string::npos) << lErro;
    // Once logged in, the database closed before the program ended.
    if (e.startsWith(QLatin1String("janela")))
        EXPECT_NE(lSaida.find("base de dados fechada"), std::string::npos) << lSaida;
    // Nothing is left on the screen.
    for (QWidget *w : QApplication::topLevelWidgets())
        EXPECT_FALSE(w->isVisible() && w->windowModality() != Qt::NonModal) << w->objectName().toStdString();
}
// Names each case after its nome, for example
// Estados/Sinais.EncerramLimpoComZero/sigterm_na_tela_de_login, instead of a bare index.
INSTANTIATE_TEST_SUITE_P(Estados, Sinais, testing::ValuesIn(kCasosSinal),
                         [](const auto &info) { return std::string(info.param.nome); });

// ---- the program itself, without a display -------------------------------------------

namespace {

// The executable, reached through a hard link in a folder of its own, so it reads that folder's Zelnar.ini.
QString ExecutavelEm(const QString &pPasta)
{
    // A hard link cannot cross file systems, and in that case the executable is copied instead.
    const QString lDestino = pPasta + QStringLiteral("/zelnar");
    if (::link(ZELNAR_BUILD_DIR "/bin/zelnar", lDestino.toLocal8Bit().constData()) != 0)
        QFile::copy(QStringLiteral(ZELNAR_BUILD_DIR "/bin/zelnar"), lDestino);
    return lDestino;
}

// Codigo stays at -1 unless the process ended by itself, so a crash is never taken for one of the
// program's own exit codes.
struct Execucao {
    int Codigo = -1;
    QString Saida, Erro;
};

// pDurante runs between the start and the wait for the end. Output it reads is consumed, so Saida
// holds only what came after; a caller that needs the earlier part has to keep it.
Execucao Rodar(const QString &pExecutavel, const QStringList &pArgs, const QProcessEnvironment &pAmbiente,
               const std::function<void(QProcess &)> &pDurante = {})
{
    QProcess p;
    p.setProcessEnvironment(pAmbiente);
    p.start(pExecutavel, pArgs);
    p.waitForStarted();
    if (pDurante)
        pDurante(p);
    // A program that hangs is killed after 60 seconds, so it cannot block the whole test run.
    if (!p.waitForFinished(60000))
        p.kill();
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

// Removes the display settings of the session that runs the tests, so that each case sets exactly
// what it needs and gives the same result on a desktop and on a server.
QProcessEnvironment SemTela()
{
    QProcessEnvironment a = QProcessEnvironment::systemEnvironment();
    for (const char *v : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        a.remove(QLatin1String(v));
    return a;
}

} // namespace

namespace {
struct CasoSemTela {
    const char *nome;
    const char *plataforma;  // QT_QPA_PLATFORM, or "" for Qt's default
    const char *display;     // DISPLAY, or "" for none
    bool credenciais;
    const char *trecho;      // the one line says this
};
// The second case passes credentials and must still fail, because the screen asked for cannot be
// reached; it counts on there being no display :97. In the third the platform does start, and what
// is missing is the credentials.
const CasoSemTela kCasosSemTela[] = {
    {"sem_display", "", "", false, "nenhuma tela disponível"},
    {"display_que_nao_existe", "xcb", ":97", true, "nenhuma tela disponível (DISPLAY=:97)"},
    {"offscreen_sem_credenciais", "offscreen", "", false, "informe o usuário e a senha na linha de comando"},
};
class SemTelaUtilizavel : public testing::TestWithParam<CasoSemTela> {};
} // namespace

TEST_P(SemTelaUtilizavel, UmaLinhaClaraECodigoDiferenteDeZero)
{
    const CasoSemTela &c = GetParam();
    // The folder lies in the build tree, beside the executable to be linked, and the X's are
    // replaced to give each run a name of its own.
    QTemporaryDir lPasta(QStringLiteral(ZELNAR_BUILD_DIR "/semtela-XXXXXX"));
    NovaPasta(lPasta);
    QProcessEnvironment a = SemTela();
    // An empty string in the table leaves the variable unset, which is not the same as setting it
    // to an empty value.
    if (*c.plataforma)
        a.insert(QStringLiteral("QT_QPA_PLATFORM"), QLatin1String(c.plataforma));
    if (*c.display)
        a.insert(QStringLiteral("DISPLAY"), QLatin1String(c.display));
    const Execucao r = Rodar(ExecutavelEm(lPasta.path()),
                             c.credenciais ? QStringList{QStringLiteral("ADMIN"), QStringLiteral("SENHA1")} : QStringList{},
                             a);
    EXPECT_EQ(r.Codigo, 2) << r.Erro.toStdString();
    // Skipping empty parts keeps the final line break from counting as a second line.
    const QStringList lLinhas = r.Erro.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(lLinhas.size(), 1) << r.Erro.toStdString();
    EXPECT_TRUE(lLinhas.first().contains(QString::fromUtf8(c.trecho))) << r.Erro.toStdString();
    EXPECT_EQ(r.Saida, QString());
}
INSTANTIATE_TEST_SUITE_P(Casos, SemTelaUtilizavel, testing::ValuesIn(kCasosSemTela),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST(SemOperador, OffscreenComCredenciaisServeAteOSigtermEFechaABase)
{
    QTemporaryDir lPasta(QStringLiteral(ZELNAR_BUILD_DIR "/semtela-XXXXXX"));
    const QString lPastaIni = NovaPasta(lPasta);
    {
        // Creates the database and the password first, since the child process below has no login
        // screen on which to set one.
        RespostasDialogos r({Entrar(QStringLiteral("ADMIN"), QStringLiteral("SENHA1"), true)});
        NaJanelaPrincipal<TfMain> j([](TfMain *w, int) { w->close(); });
        testing::internal::CaptureStdout();
        ASSERT_EQ(ZelnarPrograma::Executar(lPastaIni), 0);
        testing::internal::GetCapturedStdout();
    }
    QProcessEnvironment a = SemTela();
    a.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    a.insert(QStringLiteral("ZELNAR_CHAVE_URL_INTERNET_STATUS"), QStringLiteral("-"));
    QString lAntesDoSinal;
    // Output arrives in pieces, so they are joined until the ready word appears. The loop also
    // ends if nothing comes for 30 seconds or the process stops.
    const Execucao r = Rodar(ExecutavelEm(lPastaIni), {QStringLiteral("ADMIN"), QStringLiteral("SENHA1")}, a,
                             [&](QProcess &p) {
                                 // It serves once the ready line is out, and keeps serving.
                                 while (!lAntesDoSinal.contains(QLatin1String("pronta")) && p.waitForReadyRead(30000))
                                     lAntesDoSinal += QString::fromUtf8(p.readAllStandardOutput());
                                 // False here means that the process was still running half a
                                 // second later, so the signal is what ends it.
                                 EXPECT_FALSE(p.waitForFinished(500));
                                 ::kill(pid_t(p.processId()), SIGTERM);
                             });
    // A process ended by the default action of SIGTERM would give -1 here, so 0 shows that the
    // signal was handled.
    EXPECT_EQ(r.Codigo, 0) << r.Erro.toStdString();
    // Looked for in the text kept by the lambda, because what was read there no longer appears in
    // r.Saida. The closing line comes after the signal and is found in r.Saida.
    EXPECT_TRUE(lAntesDoSinal.contains(QStringLiteral("usuário ADMIN."))) << lAntesDoSinal.toStdString();
    EXPECT_TRUE(r.Saida.contains(QLatin1String("base de dados fechada"))) << r.Saida.toStdString();
}

namespace {
// An empty senha does double duty: it is passed as the password, and it tells the test to leave
// the database without one.
struct CasoLoginSemTela {
    const char *nome;
    const char *senha;
    const char *trecho;
};
const CasoLoginSemTela kCasosLoginSemTela[] = {
    {"senha_errada", "ERRADA", "Usuário e senha inválido"},
    // The administrator of a new database has no password yet: that needs the screen.
    {"primeira_senha", "", "primeira senha se define na tela de login"},
};
class LoginSemTela : public testing::TestWithParam<CasoLoginSemTela> {};
} // namespace

TEST_P(LoginSemTela, MensagemClaraECodigoUm)
{
    QTemporaryDir lPasta(QStringLiteral(ZELNAR_BUILD_DIR "/semtela-XXXXXX"));
    const QString lPastaIni = NovaPasta(lPasta);
    QProcessEnvironment a = SemTela();
    a.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    a.insert(QStringLiteral("ZELNAR_CHAVE_URL_INTERNET_STATUS"), QStringLiteral("-"));
    // Only a wrong password needs a right one to exist. In the other case the run in this process
    // is skipped, so the child meets a new database.
    if (*GetParam().senha) {
        RespostasDialogos r({Entrar(QStringLiteral("ADMIN"), QStringLiteral("SENHA1"), true)});
        NaJanelaPrincipal<TfMain> j([](TfMain *w, int) { w->close(); });
        testing::internal::CaptureStdout();
        ASSERT_EQ(ZelnarPrograma::Executar(lPastaIni), 0);
        testing::internal::GetCapturedStdout();
    }
    const Execucao r = Rodar(ExecutavelEm(lPastaIni), {QStringLiteral("ADMIN"), QString::fromUtf8(GetParam().senha)}, a);
    EXPECT_EQ(r.Codigo, 1) << r.Erro.toStdString();
    EXPECT_TRUE(r.Erro.contains(QString::fromUtf8(GetParam().trecho))) << r.Erro.toStdString();
    // The ready line must not appear, since a refused login may not leave the program serving.
    EXPECT_FALSE(r.Saida.contains(QLatin1String("pronta"))) << r.Saida.toStdString();
}
INSTANTIATE_TEST_SUITE_P(Casos, LoginSemTela, testing::ValuesIn(kCasosLoginSemTela),
                         [](const auto &info) { return std::string(info.param.nome); });
