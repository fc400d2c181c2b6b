/*
 * Generates a one-page report with a single turned line and follows it through three stages: the
 * command in the document, the pixels the painter draws, and the words extracted from the PDF.
 * Both quarter turns share the same checks and differ only in where the baseline starts. A second
 * test feeds layouts that turned text does not support and expects an error naming the element.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>

#include "RelatorioTeste.h"
#include "reports/TRelDocumento.h"
#include "reports/TRelGerador.h"
#include "reports/TRelPintor.h"
#include "reports/TRelSaidaPDF.h"
#include "reports/TRelatorio.h"
#include "uT_TipoComumException.h"

namespace {

// A line turned a quarter in a narrow, tall box: it prints inside the box, along its height,
// from the bottom upwards (90) or from the top downwards (270).

struct TCasoTextoGirado {
    const char *Nome;
    int Rotacao;
};

class TextoGirado : public testing::TestWithParam<TCasoTextoGirado> {};

TEST_P(TextoGirado, CorreAoLongoDaAlturaDaCaixa)
{
    const TCasoTextoGirado &c = GetParam();
    TRelatorio r;
    // The page has its own size and no margins, so the layout's numbers are page positions: the
    // box spans x 20 to 24 and y 5 to 75 mm.
    r.LoadFromBytes(QStringLiteral(R"(zelnar-relatorio 2
relatorio {
  pagina papel="" largura=40 altura=80 margem-esquerda=0 margem-topo=0 margem-direita=0 margem-base=0
  banda tipo=detalhe altura=80 {
    texto nome="T" x=20 y=5 largura=4 altura=70 texto="SOFTWARE HOUSE ZELNAR" alinhamento=centro alinhamento-vertical=centro rotacao=%1 tamanho=8
  }
}
)")
                        .arg(c.Rotacao)
                        .toUtf8());
    TRelGerador g(r);
    const auto d = g.Gerar();
    ASSERT_EQ(d->QuantidadePaginas(), 1);
    const TRelComando *t = nullptr;
    // t points into the page's command list, so it is valid only while d holds the page.
    for (const TRelComando &k : d->Pagina(0)->Comandos)
        if (k.Tipo == TRelComando::Texto)
            t = &k;
    ASSERT_TRUE(t);
    EXPECT_EQ(t->Rotacao, c.Rotacao);
    EXPECT_EQ(t->Conteudo, QStringLiteral("SOFTWARE HOUSE ZELNAR"));
    // The baseline starts inside the box, below its middle upwards, above it downwards.
    EXPECT_GT(t->Origem.x(), 20);
    EXPECT_LT(t->Origem.x(), 24);
    // The middle is 5 + 70 / 2 = 40 mm, with y growing downwards, so one comparison serves both
    // turns.
    EXPECT_EQ(t->Origem.y() > 40, c.Rotacao == 90) << t->Origem.y();

    // The ink: taller than wide, inside the box.
    const QImage i = TRelPintor::Imagem(*d, 0, 200).convertToFormat(QImage::Format_RGB32);
    const double lPx = 200 / 25.4;
    // Starts as a null rectangle; uniting it with each dark pixel leaves the bounding box of the
    // ink.
    QRect lTinta;
    for (int y = 0; y < i.height(); ++y)
        for (int x = 0; x < i.width(); ++x)
            if (qGray(i.pixel(x, y)) < 128)
                lTinta |= QRect(x, y, 1, 1);
    ASSERT_FALSE(lTinta.isEmpty());
    EXPECT_GT(lTinta.height(), 4 * lTinta.width());
    // Half a millimetre of slack for antialiasing and rounding: at 7.87 pixels per mm the left
    // limit is int(19.5 * 7.87) = 153.
    EXPECT_GE(lTinta.left(), int(19.5 * lPx));
    EXPECT_LE(lTinta.right(), int(24.5 * lPx));
    EXPECT_GE(lTinta.top(), int(4.5 * lPx));
    EXPECT_LE(lTinta.bottom(), int(75.5 * lPx));
    // A reader still finds the words in the PDF.
    QTemporaryDir lPasta;
    ASSERT_TRUE(lPasta.isValid());
    const QString lPdf = lPasta.filePath(QStringLiteral("girado.pdf"));
    TRelSaidaPDF::Gravar(*d, lPdf);
    EXPECT_TRUE(RelatorioTeste::PdfParaTexto(lPdf).contains(QStringLiteral("SOFTWARE HOUSE ZELNAR")));
}

const TCasoTextoGirado kCasos[] = {{"para_cima", 90}, {"para_baixo", 270}};
INSTANTIATE_TEST_SUITE_P(Rotacoes, TextoGirado, testing::ValuesIn(kCasos),
                         [](const auto &info) { return std::string(info.param.Nome); });

TEST(TextoGirado, SoUmQuartoDeVoltaEUmaLinha)
{
    // Each entry breaks one rule: an angle other than 90 or 270, or a turned text that may stretch
    // or wrap.
    for (const char *lExtra : {"rotacao=45", "rotacao=180", "rotacao=90 esticar=sim", "rotacao=90 quebra-linha=sim"}) {
        SCOPED_TRACE(lExtra);
        TRelatorio r;
        QString lErro;
        // Loading and generating are both inside the try, so the refusal may come from either. If
        // neither throws, lErro stays empty and the check fails.
        try {
            r.LoadFromBytes(QStringLiteral(R"(zelnar-relatorio 2
relatorio {
  pagina papel="" largura=40 altura=80
  banda tipo=detalhe altura=20 {
    texto nome="T" x=2 y=2 largura=4 altura=15 texto="X" %1
  }
}
)")
                                .arg(QLatin1String(lExtra))
                                .toUtf8());
            TRelGerador(r).Gerar();
        } catch (const Exception &e) {
            lErro = e.Message();
        }
        EXPECT_TRUE(lErro.contains(QStringLiteral("\"T\""))) << lErro.toStdString();
    }
}

}  // namespace
