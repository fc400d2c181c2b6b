/*
 * Checks the QR code output of TQRCode as PNG file, BMP file, stream and in-memory image. The
 * parameterised tests run each text of a table through the generator and read the picture back
 * with the external zbarimg tool, so they are skipped where it is not installed. The remaining
 * tests need no tool and cover the stream position, failing input and the shared T_QuricolCode
 * instance.
 */
#include "TQRCode.h"

#include "uT_TipoComumException.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

// What zbarimg reads from the picture, or nothing when it cannot decode it.
QString Decodificar(const QString &pArquivo)
{
    QProcess zbar;
    zbar.start(QStringLiteral("zbarimg"), {QStringLiteral("--raw"), QStringLiteral("-q"), pArquivo});
    if (!zbar.waitForFinished(20000) || zbar.exitCode() != 0)
        return {};
    QString texto = QString::fromUtf8(zbar.readAllStandardOutput());
    // Removes just one line break, the one zbarimg prints after the text.
    if (texto.endsWith(QLatin1Char('\n')))
        texto.chop(1);
    return texto;
}

struct CasoQr {
    const char *nome;
    const char *texto;
    // The margin counts modules and the size is the pixels per module side.
    int margem, tamanho;
    TErro_Correcao nivel;
};

const CasoQr kQrs[] = {
    {"danfe_nfce", "https://www.sefaz.rs.gov.br/NFCE/NFCE-COM.aspx?p=43250112345678000199650010000001231000001234|2|1|1|ABCDEF0123", 4, 4, QualidadeMedia},
    {"baixa", "ZELNAR", 2, 3, QualidadeBaixa},
    {"padrao", "1234567890", 4, 2, QualidadePadrao},
    {"alta_acentos", "Pedido nº 42 — ação", 4, 4, QualidadeAlta},
};

class QrCode : public testing::TestWithParam<CasoQr> {
protected:
    void SetUp() override
    {
        if (QStandardPaths::findExecutable(QStringLiteral("zbarimg")).isEmpty())
            GTEST_SKIP() << "zbarimg (zbar-tools) is not installed";
    }
    QTemporaryDir FPasta;
};

TEST_P(QrCode, PngLidoDeVolta)
{
    const auto &c = GetParam();
    const QString arquivo = FPasta.filePath(QStringLiteral("qr.png"));
    TQRCode::GeneratePngFile(arquivo, QString::fromUtf8(c.texto), c.margem, c.tamanho, c.nivel);
    EXPECT_EQ(Decodificar(arquivo), QString::fromUtf8(c.texto));
}

TEST_P(QrCode, BitmapIgualAoArquivoBmp)
{
    const auto &c = GetParam();
    const QImage imagem = TQRCode::GetBitmapImage(QString::fromUtf8(c.texto), c.margem, c.tamanho, c.nivel);
    EXPECT_EQ(imagem.format(), QImage::Format_RGB32);
    // Symbol of 21 + 4k modules plus the margin on both sides, in whole modules.
    ASSERT_EQ(imagem.width() % c.tamanho, 0);
    // With margin 2 and size 3, a 21-module symbol is (21 + 4) * 3 = 75 pixels wide, and 75 / 3 -
    // 4 gives 21 again.
    const int modulos = imagem.width() / c.tamanho - 2 * c.margem;
    EXPECT_EQ((modulos - 21) % 4, 0);
    EXPECT_EQ(imagem.width(), imagem.height());
    EXPECT_EQ(imagem.pixel(0, 0), qRgb(255, 255, 255));
    EXPECT_EQ(imagem.pixel(c.margem * c.tamanho, c.margem * c.tamanho), qRgb(0, 0, 0));  // finder corner

    const QString bmp = FPasta.filePath(QStringLiteral("qr.bmp"));
    TQRCode::GenerateBitmapFile(bmp, QString::fromUtf8(c.texto), c.margem, c.tamanho, c.nivel);
    // The BMP may load in another pixel format, and images in different formats do not compare
    // equal.
    EXPECT_EQ(QImage(bmp).convertToFormat(QImage::Format_RGB32), imagem);
    const QString png = FPasta.filePath(QStringLiteral("imagem.png"));
    ASSERT_TRUE(imagem.save(png));
    EXPECT_EQ(Decodificar(png), QString::fromUtf8(c.texto));
}

INSTANTIATE_TEST_SUITE_P(Textos, QrCode, testing::ValuesIn(kQrs),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST(GetPngStream, AcrescentaNaPosicaoAtual)
{
    QByteArray dados("XYZ");
    QBuffer fluxo(&dados);
    fluxo.open(QIODevice::ReadWrite);
    // Moves past the three existing bytes; writing from position 0 would overwrite them.
    fluxo.seek(3);
    TQRCode::GetPngStream(fluxo, QStringLiteral("ZELNAR"), 4, 4, QualidadeMedia);
    EXPECT_TRUE(dados.startsWith(QByteArray("XYZ\x89PNG", 7)));
    EXPECT_EQ(QImage::fromData(dados.mid(3), "PNG"), TQRCode::GetBitmapImage(QStringLiteral("ZELNAR"), 4, 4, QualidadeMedia));
}

TEST(GetPngStream, SemBytesNadaEscrito)
{
    QByteArray dados("XYZ");
    QBuffer fluxo(&dados);
    fluxo.open(QIODevice::ReadWrite);
    fluxo.seek(3);
    // The stream call swallows the failure and writes nothing, while GetBitmapImage throws for the
    // same empty text.
    TQRCode::GetPngStream(fluxo, QString(), 4, 4, QualidadeMedia);
    TQRCode::GetPngStream(fluxo, QString(8000, QLatin1Char('x')), 4, 4, QualidadeAlta);  // past version 40
    EXPECT_EQ(dados, QByteArray("XYZ"));
}

TEST(GetBitmapImage, ErroEmbrulhado)
{
    try {
        TQRCode::GetBitmapImage(QString(), 4, 4, QualidadeMedia);
        FAIL();
    } catch (const TExceptionErroInterno &e) {
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Ocorreu o seguinte erro: \r"))) << e.what();
    }
}

TEST(T_QuricolCode, UmaInstanciaAteReiniciar)
{
    T_QuricolCode *primeira = T_QuricolCode::getInstance();
    EXPECT_EQ(T_QuricolCode::getInstance(), primeira);
    T_QuricolCode::INICIALIZAR();
    // Asks only that an instance exists after the reset, not that its address differs from the
    // first.
    EXPECT_NE(T_QuricolCode::getInstance(), nullptr);
}

}  // namespace
