// The tests read returns as the banks write them: every return file of the tests' data folder
// carries, in CNAB 400, each record's sequence number at 395-400, and in CNAB 240, FEBRABAN's
// frame of lots, details numbered from 1 and trailers that count them.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "CnabArquivoTeste.h"
#include "boleto/cnab/TRetornoCnab.h"

namespace {

using namespace CnabArquivoTeste;

TEST(RetornosDeTeste, ComoOsBancosEscrevem)
{
    const QDir lPasta(QStringLiteral(ZELNAR_TEST_DATA));
    const QStringList lArquivos = lPasta.entryList({QStringLiteral("*.ret")}, QDir::Files);
    ASSERT_FALSE(lArquivos.isEmpty());
    for (const QString &lNome : lArquivos) {
        SCOPED_TRACE(lNome.toStdString());
        QFile f(lPasta.filePath(lNome));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QStringList lLinhas = LinhasConferidas(f.readAll(), lNome.contains(QLatin1String("cnab240")) ? 240 : 400);
        ASSERT_FALSE(lLinhas.isEmpty());
        if (lLinhas.first().size() == 240) {
            EXPECT_EQ(ProblemasEstruturaCnab240(lLinhas).join(u'\n').toStdString(), "");
            continue;
        }
        for (int i = 0; i < lLinhas.size(); ++i)
            EXPECT_EQ(Trecho(lLinhas[i], 395, 400).toStdString(), QString::number(i + 1).rightJustified(6, u'0').toStdString())
                << "linha " << i + 1;
    }
}

}  // namespace
