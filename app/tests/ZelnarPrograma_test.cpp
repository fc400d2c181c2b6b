#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QTemporaryDir>

#include "RespostasDialogos.h"
#include "TAbsDataBase.h"
#include "Windows1252.h"
#include "ZelnarPrograma.h"

namespace {

void EscreverIni(const QString &pPasta, const QString &pBase)
{
    QFile f(pPasta + QStringLiteral("/Zelnar.ini"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QStringLiteral("[GERAL]\r\nQTDE_BASE=1\r\nBASE_DEFAULT=1\r\nEMPRESA_DEFAULT=1\r\n\r\n"
                           "[BASE_01]\r\nDADOS_ALIAS=Local\r\nDADOS_IP=\r\nDADOS_PATH=%1\r\n")
                .arg(pBase)
                .toUtf8());
}

} // namespace

TEST(ZelnarPrograma, SemArquivoDeConfiguracaoMostraOErroERegistraNoLog)
{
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
    QFile lLog(lPasta.filePath(QStringLiteral("base/zelnar.log")));
    ASSERT_TRUE(lLog.open(QIODevice::ReadOnly));
    const QString lRegistro = FromWindows1252(lLog.readAll());
    EXPECT_TRUE(lRegistro.contains(QStringLiteral("\r\nArquivo de configuração não localizado!\r\n")));
    EXPECT_TRUE(lRegistro.startsWith(QStringLiteral("Janela Indisponível\r\n")));
}

TEST(ZelnarPrograma, CriaABaseEmbarcadaQueNaoExiste)
{
    QTemporaryDir lPasta;
    qputenv("ZELNAR_BASE_DIR", lPasta.filePath(QStringLiteral("base")).toUtf8());
    const QString lBase = lPasta.filePath(QStringLiteral("dados/ZELNAR.FDB"));
    EscreverIni(lPasta.path(), lBase);
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    EXPECT_EQ(ZelnarPrograma::Executar(lPasta.path()), 0);
    const std::string lSaida = testing::internal::GetCapturedStdout();
    const std::string lAvisos = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(QFile::exists(lBase));
    // The configuration tree loaded after connecting, with company 1, and nothing to warn about.
    EXPECT_NE(lSaida.find("empresa 1."), std::string::npos) << lSaida;
    EXPECT_EQ(lAvisos, "");
}

TEST(ZelnarPrograma, EmpresaPadraoDivergenteDoArquivoAvisa)
{
    QTemporaryDir lPasta;
    qputenv("ZELNAR_BASE_DIR", lPasta.filePath(QStringLiteral("base")).toUtf8());
    const QString lBase = lPasta.filePath(QStringLiteral("dados/ZELNAR.FDB"));
    EscreverIni(lPasta.path(), lBase);
    ASSERT_EQ(ZelnarPrograma::Executar(lPasta.path()), 0);
    {
        TConexao c;
        c.Alias = lBase;
        c.User = QStringLiteral("SYSDBA");
        TAbsDataBase b;
        ASSERT_TRUE(b.Conectar(c));
        b.ExecuteSQL(nullptr, QStringLiteral("update PARAMETROS set FK_EMPRESA = 2"));
        b.Desconectar(true);
    }
    QString lTexto;
    RespostasDialogos r({[&](QWidget *w) {
        lTexto = w->findChild<QPlainTextEdit *>(QStringLiteral("Mm_Mensagem"))->toPlainText();
        Tecla(w, Qt::Key_Escape);
    }});
    testing::internal::CaptureStderr();
    EXPECT_EQ(ZelnarPrograma::Executar(lPasta.path()), 0);
    const std::string lAvisos = testing::internal::GetCapturedStderr();
    // The operator sees the warning too.
    EXPECT_EQ(r.Atendidos(), 1);
    EXPECT_TRUE(lTexto.contains(QStringLiteral("Empresa padrão divergente"))) << lTexto.toStdString();
    EXPECT_NE(QString::fromStdString(lAvisos).indexOf(
                  QStringLiteral("Configuração da Empresa padrão divergente! Contate a Zelnar Sistemas!")),
              -1)
        << lAvisos;
}

// The operator adds the database and certificate passwords to the file the build writes.
TEST(ZelnarPrograma, ArquivoDeInicioDaConstrucaoSoParaODono)
{
    const QString lIni = QStringLiteral(ZELNAR_INI_DA_CONSTRUCAO);
    ASSERT_TRUE(QFile::exists(lIni));
    EXPECT_EQ(QFile::permissions(lIni)
                  & (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther | QFileDevice::WriteOther),
              QFileDevice::Permissions());
}
