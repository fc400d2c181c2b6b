#include <gtest/gtest.h>

#include <zlib.h>

#include "uT_CRC32String.h"
#include "Windows1252.h"

// The check value of the standard, and zlib's answer for the same bytes.
TEST(CRC32String, ValorDeVerificacaoDaNormaEOMesmoDoZlib)
{
    EXPECT_EQ(CRC32String(QByteArrayLiteral("123456789")), 0xCBF43926u);
    EXPECT_EQ(CRC32String(QByteArray()), 0u);
    const QByteArray b = ToWindows1252(QStringLiteral("RELATÓRIO DE VENDAS"));
    EXPECT_EQ(CRC32String(b), quint32(crc32(0L, reinterpret_cast<const Bytef *>(b.constData()), uInt(b.size()))));
}

TEST(CRC32String, CodigoDoModuloIgnoraCaixaTemOitoDigitosEUsaWindows1252)
{
    const QString c = CodigoModulo(QStringLiteral("RelVendasMes"));
    EXPECT_EQ(c, CodigoModulo(QStringLiteral("RELVENDASMES")));
    EXPECT_EQ(c.size(), 8);
    EXPECT_EQ(c, c.toUpper());
    // A value whose high digit is zero keeps its leading zeros.
    for (int i = 0; i < 64; ++i) {
        const QString n = QStringLiteral("M%1").arg(i);
        EXPECT_EQ(CodigoModulo(n).size(), 8) << n.toStdString();
        EXPECT_EQ(CodigoModulo(n).toUInt(nullptr, 16), CRC32String(n.toLatin1()));
    }
    // "ó" is one byte (0xF3) in the code page, as the Windows program hashed it.
    EXPECT_EQ(CodigoModulo(QStringLiteral("relatório")).toUInt(nullptr, 16),
              CRC32String(QByteArray("RELAT\xD3RIO")));
}
