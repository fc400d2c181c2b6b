/*
 * Tests the report that prints a screen image on a page, by measuring the result instead of
 * trusting the layout. A picture of known size is saved as JPEG and printed to PDF, and the text
 * is checked; pdftoppm then draws the page and the test finds the picture by colour. Its extent is
 * converted to millimetres and compared with the box. The last test covers two unreadable inputs,
 * a file that is not an image and a path with no file.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <functional>
#include <QTemporaryDir>

#include "BaseRelatorios.h"
#include "testkit/tela/BaseTela.h"
#include "Exception.h"
#include "relatoriosgerenciais/mDMRel_ImpressaoTela.h"
#include "reports/TRelDocumento.h"
#include "reports/TRelGerador.h"
#include "reports/TRelItem.h"
#include "reports/TRelatorio.h"

namespace {

struct CasoImagem {
    const char *nome;
    int largura, altura;
    bool larguraCheia;  // fills the box's width (else its height)
};

void PrintTo(const CasoImagem &c, std::ostream *os)
{
    *os << c.nome;
}

class ImpressaoTela : public testing::TestWithParam<CasoImagem> {
protected:
    QTemporaryDir FPasta;
};

// The picture keeps its proportions and fills the box's width or height, centred the other way.
TEST_P(ImpressaoTela, ImagemAjustadaECentralizada)
{
    const CasoImagem &c = GetParam();
    QImage lImagem(c.largura, c.altura, QImage::Format_RGB32);
    lImagem.fill(Qt::darkBlue);
    const QString lArquivo = FPasta.filePath(QStringLiteral("tela.jpg"));
    ASSERT_TRUE(lImagem.save(lArquivo, "JPG"));
    auto *m = new TDMRel_ImpressaoTela();
    const QString lPdf = m->ImprimirAbaArquivo(QStringLiteral("Cadastro de Cliente"), QStringLiteral("LOJA MODELO"),
                                               lArquivo, FPasta.path());
    const QString t = TextoPdf(lPdf);
    EXPECT_TRUE(t.contains(QStringLiteral("Cadastro de Cliente"))) << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("LOJA MODELO")));
    EXPECT_FALSE(t.contains(QStringLiteral("GRÁFICOS DE CHECKOUT")));
    // The page, drawn: the dark picture's extent inside the 286.5 x 171.2 mm box.
    const QString lPng = FPasta.filePath(QStringLiteral("pagina"));
    QProcess p;
    // At 50 dpi a pixel is about 0.5 mm, so the 3 mm tolerance below is about six pixels. With
    // -singlefile the output name gets no page number, which is why the file is read back as lPng
    // plus ".png".
    p.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("50"), QStringLiteral("-png"),
                                         QStringLiteral("-singlefile"), lPdf, lPng});
    ASSERT_TRUE(p.waitForFinished(60000));
    const QImage lPagina(lPng + QStringLiteral(".png"));
    ASSERT_FALSE(lPagina.isNull());
    // The bounds start inverted, an empty box, so the first matching pixel sets all four.
    int x0 = lPagina.width(), x1 = -1, y0 = lPagina.height(), y1 = -1;
    // Dark blue is (0, 0, 128). The limits leave room for JPEG noise while excluding white paper,
    // which has high red, and black text, which has low blue.
    for (int y = 0; y < lPagina.height(); ++y)
        for (int x = 0; x < lPagina.width(); ++x)
            if (qBlue(lPagina.pixel(x, y)) > 100 && qRed(lPagina.pixel(x, y)) < 60) {
                x0 = qMin(x0, x), x1 = qMax(x1, x), y0 = qMin(y0, y), y1 = qMax(y1, y);
            }
    // Holds pixels per millimetre, taken from the 297 mm width of the landscape page. Both bounds
    // are inclusive, hence the + 1 in the sizes.
    const double mm = lPagina.width() / 297.0;
    const double lLargura = (x1 - x0 + 1) / mm, lAltura = (y1 - y0 + 1) / mm;
    const double lCentroX = (x0 + x1 + 1) / 2.0 / mm;
    if (c.larguraCheia) {
        EXPECT_NEAR(lLargura, 286.5, 3);
        EXPECT_NEAR(lAltura, 286.5 * c.altura / c.largura, 3);
    } else {
        EXPECT_NEAR(lAltura, 171.2, 3);
        EXPECT_NEAR(lLargura, 171.2 * c.largura / c.altura, 3);
    }
    EXPECT_NEAR(lCentroX, 148.5, 3);
}

// The box is about 1.67 times as wide as high. 1600 x 400 is wider, so it takes 286.5 mm and a
// height of 286.5 × 400 / 1600 = 71.6; 400 x 1200 takes 171.2 mm of height and a width of 57.1.
const CasoImagem kImagens[] = {
    {"larga_e_baixa", 1600, 400, true},
    {"alta", 400, 1200, false},
};

INSTANTIATE_TEST_SUITE_P(Proporcoes, ImpressaoTela, testing::ValuesIn(kImagens),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST(ImpressaoTelaErros, ImagemIlegivelEOErroDoLeitorSemVisualizacao)
{
    QTemporaryDir d;
    const QString lArquivo = d.filePath(QStringLiteral("tela.jpg"));
    QFile f(lArquivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("isto nao e uma imagem");
    // Closing flushes the buffered text, so that the reader finds a file with content that is not
    // an image.
    f.close();
    // One module on the stack serves both failing calls, so the second also shows that it can be
    // used after an error.
    TDMRel_ImpressaoTela m;
    EXPECT_EQ(Mensagem([&] { m.ImprimirAba(QStringLiteral("X"), QString(), lArquivo); }),
              QStringLiteral("O arquivo %1 não é uma imagem reconhecida.").arg(lArquivo));
    EXPECT_TRUE(Mensagem([&] { m.ImprimirAba(QStringLiteral("X"), QString(), d.filePath(QStringLiteral("nada.jpg"))); })
                    .startsWith(QStringLiteral("Não foi possível abrir a imagem")));
}

}  // namespace
