/*
 * Drives the application's exception handling through dialogs and checks what different errors
 * leave behind: window title, clipboard text, log lines and reports. A RespostasDialogos object
 * holds one callback per expected dialog and has to exist before the blocking call that opens it;
 * checks placed after that call see the state left once the dialog has closed. The Excecoes
 * fixture replaces the global log path and reporter, so its tests read the results from a
 * temporary file and an in-memory list. The closing tests address the FMX form directly and need
 * no fixture.
 */
#include <gtest/gtest.h>

#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QThread>

#include "RespostasDialogos.h"
#include "TPZ_Interface.h"
#include "TPZ_Versao.h"
#include "TabelaTemas.h"
#include "Tf_ExceptionDashboard2.h"
#include "Tf_ExceptionDashboard2FMX.h"
#include "Windows1252.h"
#include "uT_Constante.h"
#include "uT_ErrorReporter.h"
#include "uT_TipoComumException.h"

// The application's exception handler: shown in the style's form, reported,
// logged after the operator closed it, never twice at once.

namespace {

// One captured report. NaThreadPrincipal is kept because the text alone could not tell which
// thread delivered it.
struct TRelato {
    QString Classe, Mensagem, Onde;
    bool NaThreadPrincipal = false;
};

// Stands in for the reporting service: each call is appended to a list, so a test can assert both
// the content and the number of reports.
class TReporterTeste : public IErrorReporter {
public:
    void SendErrorReport(const QString &pClasse, const QString &pMensagem, const QString &pErrorClass) override
    {
        Relatos << TRelato{pClasse, pMensagem, pErrorClass, QThread::currentThread() == qApp->thread()};
    }
    QList<TRelato> Relatos;
};

// The log path, theme, reporter and current program are process-wide, so a value left behind would
// leak into the next test. Path and theme are saved and restored; the reporter and the program are
// reset.
class Excecoes : public testing::Test {
protected:
    void SetUp() override
    {
        FLogAnterior = ArquivoLog;
        // Must be set before any error is raised, otherwise the entry would go to the log path
        // that was in effect before the test.
        ArquivoLog = FPasta.filePath(QStringLiteral("zelnar.log"));
        FTema = CoresSistemaAtual();
        FReporter = std::make_shared<TReporterTeste>();
        TErrorReport::SetReporter(FReporter);
    }
    void TearDown() override
    {
        TErrorReport::SetReporter(nullptr);
        ArquivoLog = FLogAnterior;
        CoresSistemaAtual() = FTema;
        TPZ_Versao::DefinirProgramaCorrente(QString());
    }
    QString Log() const
    {
        // A file that does not exist reads as an empty string, so Log().isEmpty() also covers the
        // case where nothing was ever written.
        QFile f(ArquivoLog);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }

    QTemporaryDir FPasta;
    QString FLogAnterior;
    TCoresSistema FTema;
    // Shared with TErrorReport, which lets the test read the list while the handler is using the
    // same object.
    std::shared_ptr<TReporterTeste> FReporter;
};

QString Memo(QWidget *w)
{
    return w->findChild<QPlainTextEdit *>(QStringLiteral("Mm_Mensagem"))->toPlainText();
}

}  // namespace

TEST_F(Excecoes, ErroMostradoRelatadoERegistradoDepoisDeFechado)
{
    QString lTitulo, lTexto;
    bool lLogVazioComADialogoAberta = false;
    RespostasDialogos r({[&](QWidget *w) {
        lTitulo = w->windowTitle();
        lTexto = Memo(w);
        // Sampled from inside the callback, while ExceptionShow is still blocked. Reading the log
        // after the call could not show that the entry is written only once the dialog is closed.
        lLogVazioComADialogoAberta = Log().isEmpty();
        Tecla(w, Qt::Key_Escape);
    }});
    TPZ_Interface::ExceptionShow(nullptr, TExceptionErroInterno(QStringLiteral("Falha no cálculo; senha=segredo1")));
    EXPECT_EQ(lTitulo, QStringLiteral("Erro Interno:"));
    EXPECT_TRUE(lLogVazioComADialogoAberta);
    const QStringList lLinhas = Log().split(QLatin1Char('\n'));
    // Guards the indexing below. An entry is window, date, class, message and a rule of 60 dashes;
    // the null sender is what gives "Janela Indisponível" in the first line.
    ASSERT_GE(lLinhas.size(), 5);
    EXPECT_EQ(lLinhas[0], QStringLiteral("Janela Indisponível"));
    EXPECT_TRUE(lLinhas[1].startsWith(QStringLiteral("Data/Hora: ")));
    EXPECT_EQ(lLinhas[2], QStringLiteral("TExceptionErroInterno"));
    EXPECT_TRUE(lLinhas[3].startsWith(QStringLiteral("Falha no cálculo")));
    // The value after "senha=" must be missing from the log as well as from the report checked
    // below, while the start of the message survives.
    EXPECT_FALSE(Log().contains(QStringLiteral("segredo1")));
    EXPECT_EQ(lLinhas[4], QString(60, QLatin1Char('-')));
    ASSERT_EQ(FReporter->Relatos.size(), 1);
    EXPECT_EQ(FReporter->Relatos[0].Classe, QStringLiteral("TExceptionErroInterno"));
    EXPECT_FALSE(FReporter->Relatos[0].Mensagem.contains(QStringLiteral("segredo1")));
}

// A validation error is a message to the operator, not a failure: the dialog appears, but neither
// the log nor the reporter receives anything.
TEST_F(Excecoes, ValidacaoSoMostrada)
{
    QString lTitulo;
    RespostasDialogos r({[&](QWidget *w) {
        lTitulo = w->windowTitle();
        Tecla(w, Qt::Key_Escape);
    }});
    TPZ_Interface::ExceptionShow(nullptr, TExceptionValidacao(QStringLiteral("Informe o cliente")));
    EXPECT_EQ(lTitulo, QStringLiteral("Validação"));
    EXPECT_TRUE(Log().isEmpty());
    EXPECT_TRUE(FReporter->Relatos.isEmpty());
}

TEST_F(Excecoes, SegundaExcecaoComADialogoAbertaEDescartada)
{
    int lDialogos = 0;
    // The first callback raises a second error while its own dialog is open. The second callback
    // exists only to count and close a dialog that should not come, so a regression fails the
    // count instead of hanging.
    RespostasDialogos r({[&](QWidget *w) {
                             ++lDialogos;
                             TPZ_Interface::ExceptionShow(nullptr, TExceptionErroInterno(QStringLiteral("segunda")));
                             Tecla(w, Qt::Key_Escape);
                         },
                         [&](QWidget *w) {
                             ++lDialogos;
                             Tecla(w, Qt::Key_Escape);
                         }});
    TPZ_Interface::ExceptionShow(nullptr, TExceptionErroInterno(QStringLiteral("primeira")));
    // The condition is never true, so this waits the whole 50 ms and gives a second dialog that
    // was merely postponed the time to show up.
    Aguardar([] { return false; }, 50);
    EXPECT_EQ(lDialogos, 1);
    EXPECT_TRUE(Log().contains(QStringLiteral("primeira")));
    EXPECT_FALSE(Log().contains(QStringLiteral("segunda")));
    EXPECT_EQ(FReporter->Relatos.size(), 1);
}

// Only the empty log is asserted; the callback closes a dialog if one comes up.
TEST_F(Excecoes, EAbortNaoERegistrado)
{
    RespostasDialogos r({[](QWidget *w) { Tecla(w, Qt::Key_Escape); }});
    TPZ_Interface::ExceptionShow(nullptr, EAbort(QStringLiteral("Operation aborted")));
    EXPECT_TRUE(Log().isEmpty());
}

TEST_F(Excecoes, Versao2099NaoRelataMasMostraERegistra)
{
    QFile lPrograma(FPasta.filePath(QStringLiteral("programa")));
    ASSERT_TRUE(lPrograma.open(QIODevice::WriteOnly));
    // The terminating zero is appended as a separate char because adding a C string stops at its
    // own terminator and would leave it out of the file.
    lPrograma.write(QByteArray("ZELNAR-VERSAO") + "-INFO\nFIXEDFILEVERSION=2099.1.0.0\n" + '\0');
    // Closing flushes the buffered bytes, so the version text is on disk before the file is named
    // as the current program.
    lPrograma.close();
    TPZ_Versao::DefinirProgramaCorrente(lPrograma.fileName());
    RespostasDialogos r({[](QWidget *w) { Tecla(w, Qt::Key_Escape); }});
    TPZ_Interface::ExceptionShow(nullptr, TExceptionErroInterno(QStringLiteral("interna")));
    EXPECT_EQ(r.Atendidos(), 1);
    EXPECT_TRUE(Log().contains(QStringLiteral("interna")));
    // Major version 2099 suppresses the report alone; the dialog and the log entry checked above
    // still happen.
    EXPECT_TRUE(FReporter->Relatos.isEmpty());
}

TEST_F(Excecoes, SendExceptionDeOutraThreadChegaNaPrincipal)
{
    QThread *t = QThread::create([] {
        TPZ_Interface::SendException(TExceptionErroInterno(QStringLiteral("no fundo")), QStringLiteral("TCarga"));
    });
    t->start();
    // The report has to run on the main thread, so that thread must stay free to take it. A plain
    // t->wait() would block it.
    ASSERT_TRUE(Aguardar([t] { return t->isFinished(); }));
    // The caller owns a thread made by QThread::create, and deleting one that is still running
    // aborts the program, hence the wait first.
    delete t;
    ASSERT_EQ(FReporter->Relatos.size(), 1);
    EXPECT_TRUE(FReporter->Relatos[0].NaThreadPrincipal);
    EXPECT_EQ(FReporter->Relatos[0].Onde, QStringLiteral("TCarga"));
}

// With no reporter set, the log is the fallback for a background error. Validation errors stay out
// of it here too.
TEST_F(Excecoes, SemReporterOFundoChegaAoLog)
{
    TErrorReport::SetReporter(nullptr);
    TPZ_Interface::SendException(TExceptionErroInterno(QStringLiteral("sem servico")), QStringLiteral("TCarga"));
    EXPECT_TRUE(Log().contains(QStringLiteral("sem servico")));
    TPZ_Interface::SendException(TExceptionValidacao(QStringLiteral("validacao")), QStringLiteral("TCarga"));
    EXPECT_FALSE(Log().contains(QStringLiteral("validacao")));
}

TEST_F(Excecoes, Dashboard2CresceCopiaELogaNaDashboard)
{
    CoresSistemaAtual() = TabelaTemas()[TemaPadraoDashboard2];
    int lAltura = 0;
    QString lCopiado, lLink;
    RespostasDialogos r({[&](QWidget *w) {
        auto *f = qobject_cast<Tf_ExceptionDashboard2 *>(w);
        // ASSERT_NE returns from the lambda only, not from the test, and it compiles there because
        // the lambda returns void.
        ASSERT_NE(f, nullptr);
        lAltura = f->height();
        f->Copiar();
        lCopiado = QGuiApplication::clipboard()->text();
        lLink = f->Lbl_Copiar->Caption();
        Tecla(w, Qt::Key_Escape);
    }});
    // Five lines separated by \r bring the form to 300. In the copied text those breaks become \n,
    // while the title and the closing line are joined on with \r.
    TPZ_Interface::ExceptionShow(nullptr, TExceptionErroInterno(QStringLiteral("1\r2\r3\r4\r5")));
    EXPECT_EQ(lAltura, 300);
    EXPECT_EQ(lCopiado, QStringLiteral("Erro Interno:\r1\n2\n3\n4\n5\rInforme a Zelnar Sistemas"));
    EXPECT_EQ(lLink, QStringLiteral("Copiado!"));
    EXPECT_TRUE(Log().contains(QStringLiteral("TExceptionErroInterno")));
}

// Opened directly on the form, so no theme is chosen. Twenty characters give a height of 200, and
// the copy is just title, \r and text, without the closing line an error gets.
TEST_F(Excecoes, AvisoDashboard2CopiaSemSubtitulo)
{
    Tf_ExceptionDashboard2 *f = Tf_ExceptionDashboard2::GetInstance();
    int lAltura = 0;
    QString lCopiado;
    RespostasDialogos r({[&](QWidget *) {
        lAltura = f->height();
        f->Copiar();
        lCopiado = QGuiApplication::clipboard()->text();
        f->Btn_Fechar->click();
    }});
    f->SetAviso(QString(20, QLatin1Char('a')), QStringLiteral("Aviso"));
    EXPECT_EQ(lAltura, 200);
    EXPECT_EQ(lCopiado, QStringLiteral("Aviso\r") + QString(20, QLatin1Char('a')));
}

// Both length and line breaks count: two breaks add 30 to the height of a single character (72 to
// 102), and 2000 characters without a break still reach 1182.
TEST(ExceptionDashboard2FMX, AlturaDaMensagem)
{
    EXPECT_EQ(Tf_ExceptionDashboard2FMX::AlturaMensagem(QString(200, QLatin1Char('x'))), 132);
    EXPECT_EQ(Tf_ExceptionDashboard2FMX::AlturaMensagem(QString(2000, QLatin1Char('x'))), 1182);
    EXPECT_EQ(Tf_ExceptionDashboard2FMX::AlturaMensagem(QStringLiteral("a")), 72);
    EXPECT_EQ(Tf_ExceptionDashboard2FMX::AlturaMensagem(QStringLiteral("1\n2\n3")), 102);
}

TEST(ExceptionDashboard2FMX, FechaComResultado1DepoisDoEsmaecimento)
{
    Tf_ExceptionDashboard2FMX *f = Tf_ExceptionDashboard2FMX::GetInstance();
    int lRolagem = 0;
    QString lCirculo;
    RespostasDialogos r({[&](QWidget *w) {
        lRolagem = f->VertScrollView1->height();
        // Lightening moves each channel 70 % of the way to 255: 0x55 is 85, and 85 + 0.7 * 170 =
        // 204, which is 0xCC; 0xFF stays as it is.
        lCirculo = f->TxtVw_Icone->styleSheet();
        Tecla(w, Qt::Key_Return);
    }});
    f->SetException(TExceptionErroInterno(QString(2000, QLatin1Char('x'))));
    EXPECT_EQ(f->Resultado(), mrOk);
    // AlturaMensagem gives 1182 for this text, so the visible area is held at 400 and the rest has
    // to be scrolled.
    EXPECT_EQ(lRolagem, 400);
    // #FF5555 lightened 70 % towards white.
    EXPECT_TRUE(lCirculo.contains(QStringLiteral("#ffcccc"))) << qPrintable(lCirculo);
}
