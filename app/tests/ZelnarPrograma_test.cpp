#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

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

TEST(ZelnarPrograma, SemArquivoDeConfiguracaoTerminaComErro)
{
    QTemporaryDir lPasta;
    qputenv("ZELNAR_BASE_DIR", lPasta.filePath(QStringLiteral("base")).toUtf8());
    EXPECT_EQ(ZelnarPrograma::Executar(lPasta.path()), 1);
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
