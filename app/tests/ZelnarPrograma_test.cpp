#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QTemporaryDir>

#include "RespostasDialogos.h"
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
    EXPECT_EQ(ZelnarPrograma::Executar(lPasta.path()), 0);
    EXPECT_TRUE(QFile::exists(lBase));
}
