#pragma once
#include <gtest/gtest.h>

#include <QFile>
#include <QString>

// A request body against a file written by hand in data/: a missing file fails, and is
// written only with ZELNAR_UPDATE_GOLDEN=1 (then read the diff).
inline void EsperarIgualAoArquivo(const QString &ANome, const QString &ATexto)
{
    const QString lCaminho = QStringLiteral(ZELNAR_TEST_DATA "/") + ANome;
    QFile f(lCaminho);
    if (qEnvironmentVariableIntValue("ZELNAR_UPDATE_GOLDEN") == 1) {
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(ATexto.toUtf8() + '\n');
        return;
    }
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << "arquivo esperado ausente: " << lCaminho.toStdString();
    EXPECT_EQ(QString::fromUtf8(f.readAll()).trimmed(), ATexto);
}
