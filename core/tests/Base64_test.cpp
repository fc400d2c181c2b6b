#include <gtest/gtest.h>

#include <QRandomGenerator>

#include "Base64.h"
#include "TPZ_Criptografia.h"
#include "Windows1252.h"

namespace {

QByteArray Aleatorios(qsizetype ATamanho, quint32 ASemente)
{
    QRandomGenerator lGerador(ASemente);
    QByteArray lDados(ATamanho, Qt::Uninitialized);
    for (char &c : lDados)
        c = char(lGerador.bounded(256));
    return lDados;
}

// Every length through several vector groups and every tail, in both writers, against Qt's encoder.
TEST(Base64, IgualAoDoQtEmTodoTamanho)
{
    for (qsizetype n = 0; n <= 200; ++n) {
        const QByteArray lDados = Aleatorios(n, quint32(n + 1));
        const QByteArray lEsperado = lDados.toBase64();
        const auto *lEntrada = reinterpret_cast<const unsigned char *>(lDados.constData());
        ASSERT_EQ(TamanhoBase64(n), lEsperado.size());

        QByteArray lBytes(TamanhoBase64(n), Qt::Uninitialized);
        EXPECT_EQ(CodificarBase64(lEntrada, n, lBytes.data()) - lBytes.constData(), lEsperado.size());
        EXPECT_EQ(lBytes, lEsperado) << "bytes, " << n;

        QString lTexto(TamanhoBase64(n), Qt::Uninitialized);
        auto *lInicio = reinterpret_cast<char16_t *>(lTexto.data());
        EXPECT_EQ(CodificarBase64(lEntrada, n, lInicio) - lInicio, lEsperado.size());
        EXPECT_EQ(lTexto, QString::fromLatin1(lEsperado)) << "UTF-16, " << n;
    }
}

// The sixteen-character fast path of the conversion meets accents, undefined characters and
// surrogate pairs at and across its block edges.
TEST(Windows1252Blocos, CaracteresEspeciaisEmQualquerPosicao)
{
    const QString lEspeciais[] = {QStringLiteral("ç"), QStringLiteral("€"), QStringLiteral("\u4e2d"),
                                  QString::fromUcs4(U"\U0001F600", 1), QStringLiteral("\u0081")};
    const QByteArray lBytes[] = {QByteArray("\xE7"), QByteArray("\x80"), QByteArray("?"), QByteArray("?"),
                                 QByteArray("\x81")};
    for (int e = 0; e < 5; ++e)
        for (int lPos = 0; lPos <= 40; ++lPos) {
            const QString lTexto = QString(lPos, QLatin1Char('a')) + lEspeciais[e] + QString(40, QLatin1Char('b'));
            const QByteArray lEsperado = QByteArray(lPos, 'a') + lBytes[e] + QByteArray(40, 'b');
            EXPECT_EQ(ToWindows1252(lTexto), lEsperado) << e << " at " << lPos;
        }
}

// The stored form is written a slice at a time: texts around the slice edges come back whole,
// and each Base64 layer is the canonical one.
TEST(AES256Fatias, IdaEVoltaEmTornoDasFatias)
{
    const QString lChave = QStringLiteral("0123456789abcdef0123456789abcdef");
    for (const qsizetype n : {4590, 4591, 4592, 4607, 4608, 4609, 9215, 9216, 9217, 70000}) {
        QString lTexto;
        for (qsizetype i = 0; i < n; ++i)
            lTexto += QChar(i % 97 == 0 ? u'ç' : char16_t(u'A' + i % 26));
        const QString lGuardado = TPZ_Criptografia::CriptografarAES256(lTexto, lChave);
        const QByteArray lIntermediario = QByteArray::fromBase64(lGuardado.toLatin1());
        EXPECT_EQ(QString::fromLatin1(lIntermediario.toBase64()), lGuardado) << n;
        const qsizetype lSep = lIntermediario.indexOf("::");
        ASSERT_GT(lSep, 0) << n;
        EXPECT_EQ(QByteArray::fromBase64(lIntermediario.left(lSep)).toBase64(), lIntermediario.left(lSep)) << n;
        EXPECT_EQ(QByteArray::fromBase64(lIntermediario.left(lSep)).size(), (n / 16 + 1) * 16) << n;
        EXPECT_EQ(TPZ_Criptografia::DescriptografarAES256(lGuardado, lChave), lTexto) << n;
    }
}

}  // namespace
