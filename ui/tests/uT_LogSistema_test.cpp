#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "Exception.h"
#include "Windows1252.h"
#include "uT_LogSistema.h"
#include "uT_TipoComumException.h"

// The five-line record of zelnar.log and what never reaches it.

TEST(LogSistema, RegistroDeCincoLinhas)
{
    const TDateTime lQuando = EncodeDateTime(2024, 3, 5, 14, 7, 9, 0);
    const QString r = TLogSistema::Registro(QStringLiteral("CADASTRO DE CLIENTES"), lQuando, QStringLiteral("10.0.0.5"),
                                            QStringLiteral("TExceptionErroInterno"), QStringLiteral("Falhou"));
    EXPECT_EQ(r, QStringLiteral("CADASTRO DE CLIENTES\r\nData/Hora: 05/03/2024 14:07:09 - 10.0.0.5\r\n"
                                "TExceptionErroInterno\r\nFalhou\r\n") +
                     QString(60, QLatin1Char('-')) + QStringLiteral("\r\n"));
}

TEST(LogSistema, ArquivoNovoSoDoDonoEAcrescentado)
{
    QTemporaryDir d;
    const QString f = d.filePath(QStringLiteral("sub/zelnar.log"));
    ASSERT_TRUE(TLogSistema::Acrescentar(f, QStringLiteral("um\r\n")));
    ASSERT_TRUE(TLogSistema::Acrescentar(f, QStringLiteral("Ação\r\n")));
    QFile a(f);
    ASSERT_TRUE(a.open(QIODevice::ReadOnly));
    EXPECT_EQ(FromWindows1252(a.readAll()), QStringLiteral("um\r\nAção\r\n"));
    EXPECT_EQ(a.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteGroup
                                 | QFileDevice::WriteOther),
              QFileDevice::Permissions());
}

TEST(LogSistema, FalhaAoGravarNaoLevanta)
{
    EXPECT_FALSE(TLogSistema::Acrescentar(QStringLiteral("/proc/nao/pode/zelnar.log"), QStringLiteral("x")));
}

TEST(LogSistema, SegredosMascarados)
{
    const QString m = TLogSistema::MascararSegredos(
        QStringLiteral("Login falhou: senha=abc123 token: 'xyz' https://user:pw@host/a?password=p\n"
                       "-----BEGIN PRIVATE KEY-----\nMIIEvQ\n-----END PRIVATE KEY-----"));
    for (const char *s : {"abc123", "xyz", ":pw@", "password=p", "MIIEvQ"})
        EXPECT_FALSE(m.contains(QString::fromLatin1(s))) << s << " em " << qPrintable(m);
    EXPECT_TRUE(m.contains(QStringLiteral("Login falhou")));
}

TEST(LogSistema, ClasseComoLevantada)
{
    EXPECT_EQ(TLogSistema::ClasseDe(TExceptionValidacao(QStringLiteral("x"))), QStringLiteral("TExceptionValidacao"));
    const std::exception &e = EAbort();
    EXPECT_EQ(TLogSistema::ClasseDe(e), QStringLiteral("EAbort"));
}
