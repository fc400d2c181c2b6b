/*
 * Drives the program's whole start path through ZelnarPrograma::Executar and checks what it leaves
 * behind: return code, dialog texts, standard streams, log, database and key file. A test that
 * starts the program works in a temporary folder, sets ZELNAR_BASE_DIR to a path inside it, and
 * queues its dialog answers in RespostasDialogos before calling Executar, since that call returns
 * only when the start path has ended. Tests needing earlier state run Executar or plain SQL on the
 * same database file first, each in a scope of its own. The environment is shared by the whole
 * process, so the variables have to be set again before each test's first start. One test starts
 * nothing and only inspects the settings file the build wrote.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>

#include "RespostasDialogos.h"
#include "TAbsDataBase.h"
#include "ZelnarPrograma.h"
#include "EntrarNoLogin.h"
#include "JanelaPrincipal.h"
#include "login/forms/if_Login.h"
#include "login/uT_LoginCredencialAutomatica.h"
#include "login/uT_SenhaUsuario.h"
#include "uT_TipoComumChaveOculta.h"
#include <QFileInfo>
#include "login/uT_SysController.h"
#include <QTimer>

namespace {

// Writes the smallest settings file these starts use: one database, base 1 and company 1 as
// defaults, with pBase as its path. The ASSERT inside leaves only this helper, so a failed open
// marks the test as failed but the caller still goes on. The file is closed when f goes out of
// scope, so its content is complete before Executar reads it.
void EscreverIni(const QString &pPasta, const QString &pBase)
{
    QFile f(pPasta + QStringLiteral("/Zelnar.ini"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QStringLiteral("[GERAL]\r\nQTDE_BASE=1\r\nBASE_DEFAULT=1\r\nEMPRESA_DEFAULT=1\r\n\r\n"
                           "[BASE_01]\r\nDADOS_ALIAS=Local\r\nDADOS_IP=\r\nDADOS_PATH=%1\r\n")
                .arg(pBase)
                .toUtf8());
}

// A message box: its text is kept, Escape closes it.
RespostasDialogos::TAcao Ler(QString &pTexto)
{
    // The action keeps a reference to the caller's string, so that string has to be declared
    // before the RespostasDialogos that holds the action and outlive it.
    return [&pTexto](QWidget *w) {
        // The text may sit in a multi-line edit or in a label. If neither is found, pTexto stays
        // as it was, and the caller's comparison shows the miss.
        if (auto *p = w->findChild<QPlainTextEdit *>(QStringLiteral("Mm_Mensagem")))
            pTexto = p->toPlainText();
        else if (auto *l = w->findChild<QLabel *>(QStringLiteral("Lbl_Mensagem")))
            pTexto = l->text();
        Tecla(w, Qt::Key_Escape);
    };
}

} // namespace

TEST(ZelnarPrograma, SemArquivoDeConfiguracaoMostraOErroERegistraNoLog)
{
    // No settings file is written here: the folder is empty, which is the condition under test.
    QTemporaryDir lPasta;
    qputenv("ZELNAR_BASE_DIR", lPasta.filePath(QStringLiteral("base")).toUtf8());
    QString lTitulo, lTexto;
    RespostasDialogos r({[&](QWidget *w) {
        lTitulo = w->windowTitle();
        lTexto = w->findChild<QPlainTextEdit *>(QStringLiteral("Mm_Mensagem"))->toPlainText();
        Tecla(w, Qt::Key_Escape);
    }});
    EXPECT_EQ(ZelnarPrograma::Executar(lPasta.path()), 1);
    EXPECT_EQ(r.Atendidos(), 1);
    EXPECT_EQ(lTitulo, QStringLiteral("Erro Interno:"));
    EXPECT_EQ(lTexto, QStringLiteral("Arquivo de configuração não localizado!"));
    // The folder is new, so the log holds this run alone; that is why the text can be checked from
    // its very first line below.
    QFile lLog(lPasta.filePath(QStringLiteral("base/zelnar.log")));
    ASSERT_TRUE(lLog.open(QIODevice::ReadOnly));
    const QString lRegistro = QString::fromUtf8(lLog.readAll());
    EXPECT_TRUE(lRegistro.contains(QStringLiteral("\nArquivo de configuração não localizado!\n")));
    EXPECT_TRUE(lRegistro.startsWith(QStringLiteral("Janela Indisponível\n")));
    // Line ends in the log are a bare line feed, even where the message came from text with
    // carriage returns.
    EXPECT_FALSE(lRegistro.contains(QLatin1Char('\r')));
}

TEST(ZelnarPrograma, CriaABaseEmbarcadaQueNaoExiste)
{
    // The main window opens after the login; closing it ends the start path.
    FecharJanelaPrincipal lFechar;
    QTemporaryDir lPasta;
    qputenv("ZELNAR_BASE_DIR", lPasta.filePath(QStringLiteral("base")).toUtf8());
    // The dados folder is not made here either, so the start has to create both the folder and the
    // database file.
    const QString lBase = lPasta.filePath(QStringLiteral("dados/ZELNAR.FDB"));
    EscreverIni(lPasta.path(), lBase);
    // The third argument is passed as true where ADMIN enters a database that was just created;
    // later logins on the same file leave it out.
    RespostasDialogos r({Entrar(QStringLiteral("ADMIN"), QStringLiteral("SENHA1"), true)});
    testing::internal::CaptureStdout();
    // Both captures have to be collected before the checks, otherwise gtest's own failure messages
    // would end up in the captured text.
    testing::internal::CaptureStderr();
    EXPECT_EQ(ZelnarPrograma::Executar(lPasta.path()), 0);
    const std::string lSaida = testing::internal::GetCapturedStdout();
    const std::string lAvisos = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(QFile::exists(lBase));
    // The configuration tree loaded after connecting, with company 1, and nothing to warn about.
    EXPECT_NE(lSaida.find("empresa 1, usuário ADMIN."), std::string::npos) << lSaida;
    // Nothing to warn about (the offscreen platform's own notices aside).
    QStringList lLinhas = QString::fromStdString(lAvisos).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    lLinhas.removeIf([](const QString &l) { return l.startsWith(QLatin1String("This plugin does not support")); });
    // Comparing with an empty list, rather than testing for emptiness, makes a failure print the
    // unexpected lines.
    EXPECT_EQ(lLinhas, QStringList()) << lAvisos;
}

TEST(ZelnarPrograma, EmpresaPadraoDivergenteDoArquivoAvisa)
{
    // The main window opens after the login; closing it ends the start path.
    FecharJanelaPrincipal lFechar;
    QTemporaryDir lPasta;
    qputenv("ZELNAR_BASE_DIR", lPasta.filePath(QStringLiteral("base")).toUtf8());
    const QString lBase = lPasta.filePath(QStringLiteral("dados/ZELNAR.FDB"));
    EscreverIni(lPasta.path(), lBase);
    {
        // The first start only creates the database. Its answers live in this scope, so they are
        // gone before the second start queues its own.
        RespostasDialogos r0({Entrar(QStringLiteral("ADMIN"), QStringLiteral("SENHA1"), true)});
        ASSERT_EQ(ZelnarPrograma::Executar(lPasta.path()), 0);
    }
    {
        TConexao c;
        c.Alias = lBase;
        c.User = QStringLiteral("SYSDBA");
        TAbsDataBase b;
        ASSERT_TRUE(b.Conectar(c));
        // Sets the stored company to 2 while the settings file still says EMPRESA_DEFAULT=1; this
        // mismatch is what the next start has to report.
        b.ExecuteSQL(nullptr, QStringLiteral("update PARAMETROS set FK_EMPRESA = 2"));
        b.Desconectar(true);
    }
    QString lTexto;
    // Answers are used in order: the login first, then the warning. ADMIN already has a password
    // by now, so the third argument is left out.
    RespostasDialogos r({Entrar(QStringLiteral("ADMIN"), QStringLiteral("SENHA1")), Ler(lTexto)});
    testing::internal::CaptureStderr();
    EXPECT_EQ(ZelnarPrograma::Executar(lPasta.path()), 0);
    const std::string lAvisos = testing::internal::GetCapturedStderr();
    // The operator sees the warning too, once.
    EXPECT_EQ(r.Atendidos(), 2);
    EXPECT_TRUE(lTexto.contains(QStringLiteral("Empresa padrão divergente"))) << lTexto.toStdString();
    // The captured bytes are decoded from UTF-8 before the search, because the sentence has
    // accented letters.
    EXPECT_NE(QString::fromStdString(lAvisos).indexOf(
                  QStringLiteral("Configuração da Empresa padrão divergente! Contate a Zelnar Sistemas!")),
              -1)
        << lAvisos;
}

namespace {

// Runs one statement on a connection of its own and closes it before returning, so the program
// does not share the file with it. The call that passes pValores lists them in the order their
// placeholders appear in the SQL.
void ExecutarSQL(const QString &pBase, const QString &pSQL, const std::vector<Variant> &pValores = {})
{
    TConexao c;
    c.Alias = pBase;
    c.User = QStringLiteral("SYSDBA");
    TAbsDataBase b;
    ASSERT_TRUE(b.Conectar(c));
    b.ExecuteSQL(nullptr, pSQL, pValores);
    b.Desconectar(true);
}

} // namespace

// The first start of a new database: ADMIN sets its password and logs in; a second
// user is refused the program until granted its main module.
TEST(ZelnarPrograma, PrimeiraSenhaDoAdminESegundoUsuarioAteTerOModuloPrincipal)
{
    // The main window opens after the login; closing it ends the start path.
    FecharJanelaPrincipal lFechar;
    QTemporaryDir lPasta;
    qputenv("ZELNAR_BASE_DIR", lPasta.filePath(QStringLiteral("base")).toUtf8());
    const QString lBase = lPasta.filePath(QStringLiteral("dados/ZELNAR.FDB"));
    EscreverIni(lPasta.path(), lBase);
    std::string lSaida;
    {
        RespostasDialogos r({Entrar(QStringLiteral("ADMIN"), QStringLiteral("SENHA1"), true)});
        testing::internal::CaptureStdout();
        EXPECT_EQ(ZelnarPrograma::Executar(lPasta.path()), 0);
        lSaida = testing::internal::GetCapturedStdout();
        EXPECT_EQ(r.Atendidos(), 1);
    }
    EXPECT_NE(lSaida.find("usuário ADMIN."), std::string::npos) << lSaida;

    // Another user, in the current scheme, with no rights yet.
    const QString lSalt = TSenhaUsuario::NovoSalt();
    // The password is hashed with the very salt stored beside it; a hash made with another salt
    // would not match at login.
    ExecutarSQL(lBase,
                QStringLiteral("insert into SYS_USUARIO (ID, NOME, NEW_SALT, NEW_SENHA, NEW_TIPO_SENHA, TIPO, STATUS) "
                               "values (gen_id(GEN_SYS_USUARIO, 1), 'JOSE', :SALT, :SENHA, 1, 0, 0)"),
                {Variant(lSalt), Variant(TSenhaUsuario::Hash(QStringLiteral("JOSE12"), lSalt))});
    {
        // Three dialogs are answered in turn: the login with a wrong password, the warning, and
        // the refusal. The second attempt is not among them because the login window never closed,
        // so the timer below types it.
        QString lErrada, lRestrito;
        RespostasDialogos r({[&](QWidget *w) {
                                 // A wrong password first: warned, the screen stays.
                                 Entrar(QStringLiteral("JOSE"), QStringLiteral("ERRADA"))(w);
                             },
                             Ler(lErrada),
                             // The login screen is still there; the right password now.
                             Ler(lRestrito)});
        QTimer lDepois;
        // After the warning closed, type the right password into the same screen.
        lDepois.setInterval(50);
        QObject::connect(&lDepois, &QTimer::timeout, [&] {
            // Two answered means the wrong login and its warning are both done; before that,
            // typing would collide with the first attempt.
            if (r.Atendidos() != 2)
                return;
            for (QWidget *w : QApplication::topLevelWidgets())
                if (w->inherits("Tf_Login") && w->isVisible()) {
                    // Stopped before typing: the refusal can open inside the Entrar call, and
                    // while its event loop runs a live timer could fire again and type a second
                    // time.
                    lDepois.stop();
                    Entrar(QStringLiteral("JOSE"), QStringLiteral("JOSE12"))(w);
                }
        });
        lDepois.start();
        testing::internal::CaptureStdout();
        EXPECT_EQ(ZelnarPrograma::Executar(lPasta.path()), 0);
        lSaida = testing::internal::GetCapturedStdout();
        EXPECT_EQ(lErrada, QStringLiteral("Usuário e senha inválido, ou usuário inativo !"));
        EXPECT_EQ(lRestrito, QStringLiteral("ACESSO RESTRITO!"));
        // The line naming the logged-in user must be absent, so a refused user never got as far as
        // a loaded configuration.
        EXPECT_EQ(lSaida.find("usuário JOSE"), std::string::npos) << lSaida;
    }

    // Grants JOSE the main module by joining his row with the module's. All four permission
    // columns are 0, and the login below still succeeds. Should either name not exist, the select
    // yields nothing, no row is inserted and no error is raised; the last check then fails.
    ExecutarSQL(lBase, QStringLiteral("insert into SYS_USUARIO_MODULO (ID, FK_USUARIO, FK_MODULO, PERMISSAO, PERMISSAO_NOVO, "
                                      "PERMISSAO_EDITAR, PERMISSAO_EXCLUIR) select gen_id(GEN_SYS_USUARIO_MUDULO, 1), "
                                      "u.ID, m.ID, 0, 0, 0, 0 from SYS_USUARIO u, SYS_MODULO m "
                                      "where u.NOME = 'JOSE' and m.MODULO = 'ZELNARNFE.EXE'"));
    {
        RespostasDialogos r({Entrar(QStringLiteral("JOSE"), QStringLiteral("JOSE12"))});
        testing::internal::CaptureStdout();
        EXPECT_EQ(ZelnarPrograma::Executar(lPasta.path()), 0);
        lSaida = testing::internal::GetCapturedStdout();
        EXPECT_EQ(r.Atendidos(), 1);
    }
    EXPECT_NE(lSaida.find("usuário JOSE."), std::string::npos) << lSaida;
}

namespace {

// Records the start-up events it sees.
class TOuvinte : public T_SysControlled {
public:
    // Keeps a reference to the caller's list, so several listeners can write to one list and the
    // order of events is recorded too.
    TOuvinte(quint8 pEvento, QStringList &pVistos) : FVistos(pVistos)
    {
        Event = pEvento;
    }
    void Execute() override { FVistos << QString::number(Event); }
    QStringList &FVistos;
};

} // namespace

TEST(ZelnarPrograma, LoginCanceladoTerminaComZeroSemOEventoDepoisDoLogin)
{
    QStringList lVistos;
    // The three listeners have to exist before Executar runs, and lVistos is declared first so
    // that it outlives them.
    TOuvinte a(SysCntrlldEv_LoadIni, lVistos), b(SysCntrlldEv_LoginBefore, lVistos), c(SysCntrlldEv_LoginAfter, lVistos);
    QTemporaryDir lPasta;
    qputenv("ZELNAR_BASE_DIR", lPasta.filePath(QStringLiteral("base")).toUtf8());
    EscreverIni(lPasta.path(), lPasta.filePath(QStringLiteral("dados/ZELNAR.FDB")));
    RespostasDialogos r({[](QWidget *w) { w->findChild<QPushButton *>(QStringLiteral("Btn_Cancelar"))->click(); }});
    testing::internal::CaptureStdout();
    EXPECT_EQ(ZelnarPrograma::Executar(lPasta.path()), 0);
    // A completed login prints a line with company and user; a cancelled one prints nothing at
    // all.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(r.Atendidos(), 1);
    // Compares order as well as content: an entry from the third listener, or an event seen twice,
    // would make the list differ.
    EXPECT_EQ(lVistos, (QStringList{QStringLiteral("0"), QStringLiteral("1")}));
}

// The operator adds the database and certificate passwords to the file the build writes.
TEST(ZelnarPrograma, ArquivoDeInicioDaConstrucaoSoParaODono)
{
    const QString lIni = QStringLiteral(ZELNAR_BUILD_DIR "/bin/Zelnar.ini");
    ASSERT_TRUE(QFile::exists(lIni));
    // Masks out the owner's bits, so only read and write access for group and others has to be
    // clear.
    EXPECT_EQ(QFile::permissions(lIni)
                  & (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther | QFileDevice::WriteOther),
              QFileDevice::Permissions());
    // It names the database in the home of whoever runs the program, never the builder's.
    QFile f(lIni);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString lTexto = QString::fromUtf8(f.readAll());
    EXPECT_TRUE(lTexto.contains(QStringLiteral("DADOS_PATH=~/.local/share/Zelnar/ZELNAR.FDB"))) << lTexto.toStdString();
    // The added slash limits the match to the home folder itself: a home of /home/ana would not be
    // found in /home/anabela/x.
    EXPECT_FALSE(lTexto.contains(QDir::homePath() + QLatin1Char('/'))) << lTexto.toStdString();
}

namespace {

// The start path with a key file of its own (never the user's folder) and no
// installation key in the environment, as on a machine where zelnar never ran.
class InicioSemChaves : public testing::Test {
protected:
    // Everything the start reads is redirected before Executar is called. The config/Zelnar folder
    // is only named here, not created, so a test sees whether the start makes it.
    void SetUp() override
    {
        FAnterior = qgetenv("ZELNAR_ARQUIVO_CHAVES");
        FChaves = FPasta.filePath(QStringLiteral("config/Zelnar/chaves.conf"));
        qputenv("ZELNAR_ARQUIVO_CHAVES", FChaves.toUtf8());
        // A key left in the environment could stand in for the one in the file, and the tests
        // would no longer exercise the file.
        for (const char *n : {"CREDENCIAIS", "SENHA_USUARIO"})
            qunsetenv((QByteArray("ZELNAR_CHAVE_") + n).constData());
        qputenv("ZELNAR_BASE_DIR", FPasta.filePath(QStringLiteral("base")).toUtf8());
        TLoginCredencialAutomatica::SetPasta(FPasta.filePath(QStringLiteral("lembrado")));
        EscreverIni(FPasta.path(), FPasta.filePath(QStringLiteral("dados/ZELNAR.FDB")));
    }
    void TearDown() override
    {
        // The folder is a static setting that would outlast the fixture, whose temporary folder is
        // removed after this.
        TLoginCredencialAutomatica::SetPasta({});
        qputenv("ZELNAR_ARQUIVO_CHAVES", FAnterior);
    }
    // Reads a message and leaves the login, so a refusal ends the start path.
    RespostasDialogos::TAcao LerESair(QString &pTexto)
    {
        return [&pTexto](QWidget *w) {
            Ler(pTexto)(w);
            // Queued rather than clicked at once, so the message box first handles its Escape and
            // closes; the cancel then runs from the event loop. Where no visible window has the
            // button, nothing happens.
            QTimer::singleShot(0, [] {
                for (QWidget *l : QApplication::topLevelWidgets())
                    if (auto *b = l->findChild<QPushButton *>(QStringLiteral("Btn_Cancelar")); b && l->isVisible())
                        b->click();
            });
        };
    }
    QTemporaryDir FPasta;
    QString FChaves;
    QByteArray FAnterior;
};

} // namespace

// "Lembrar Senha" on a default install: the first start made the missing keys,
// owner-only, and said nothing of them.
TEST_F(InicioSemChaves, PrimeiroInicioCriaAsChavesELembrarSenhaFunciona)
{
    FecharJanelaPrincipal lFechar;
    QString lAviso;
    RespostasDialogos r({[](QWidget *w) {
                             auto *lLogin = dynamic_cast<Tf_Login *>(w);
                             ASSERT_NE(lLogin, nullptr);
                             // Ticked before Entrar, because Entrar submits the login and the
                             // choice has to be made by then.
                             lLogin->Chk_LembrarSenhaClick();
                             Entrar(QStringLiteral("ADMIN"), QStringLiteral("SENHA1"), true)(w);
                         },
                         LerESair(lAviso)});
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    EXPECT_EQ(ZelnarPrograma::Executar(FPasta.path()), 0);
    // Both streams are joined because the key may show up in neither.
    const QString lSaida = QString::fromStdString(testing::internal::GetCapturedStdout())
                           + QString::fromStdString(testing::internal::GetCapturedStderr());
    EXPECT_EQ(lAviso, QString());
    EXPECT_TRUE(TLoginCredencialAutomatica::CredencialExiste());
    const QFileDevice::Permissions lOutros = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
                                             | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    ASSERT_TRUE(QFile::exists(FChaves));
    EXPECT_EQ(QFile::permissions(FChaves) & lOutros, QFileDevice::Permissions());
    const QString lCredenciais = GetChaveOcultaCredenciais();
    EXPECT_FALSE(GetChaveOcultaSenhaUsuario().isEmpty());
    // Also fails for an empty key, since QString::contains finds an empty string in any text.
    EXPECT_FALSE(lSaida.contains(lCredenciais));
}

// A key file that others can read stops the start, in ssh's words, before the login.
TEST_F(InicioSemChaves, ArquivoDeChavesQueOutrosLeemParaOInicio)
{
    // QFile::open does not create missing parent folders, so the path is made first.
    ASSERT_TRUE(QDir().mkpath(QFileInfo(FChaves).absolutePath()));
    QFile f(FChaves);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("CREDENCIAIS=chave-que-todos-leem\n");
    // Closed explicitly so the content is on disk before the start reads it; f itself lives until
    // the end of the test.
    f.close();
    // Mode 604: the owner's normal access plus read for others, the single bit that has to trigger
    // the refusal.
    ASSERT_TRUE(QFile::setPermissions(FChaves, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther));
    QString lTexto;
    RespostasDialogos r({LerESair(lTexto)});
    testing::internal::CaptureStderr();
    // A refusal returns 1, unlike a cancelled login, which returns 0.
    EXPECT_EQ(ZelnarPrograma::Executar(FPasta.path()), 1);
    const std::string lErro = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(lTexto.startsWith(QStringLiteral("ARQUIVO DE CHAVES DESPROTEGIDO!"))) << lTexto.toStdString();
    EXPECT_NE(lErro.find("chmod 600"), std::string::npos) << lErro;
    // The error may name the problem and the remedy, but must not repeat the key read from the
    // file.
    EXPECT_EQ(lErro.find("chave-que-todos-leem"), std::string::npos);
}
