/*
 * Draws a picture of each case's width and format, saves it to a temporary folder and loads it
 * into a picture row under a new grade. A refused case must give its message and leave the picture
 * empty; an accepted one is checked by decoding the stored bytes and measuring them. The grade is
 * cancelled at the end and never sent to the database, so the whole test works on rows in memory.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>

#include "BaseCadastroProduto.h"
#include "produto/TCad_ProdutoGrade.h"
#include "produto/TCad_ProdutoImage.h"

// A grade's pictures: every kind narrower than 600 pixels is refused; the
// others are kept in three widths and carry a UUID for the variants' copies.

namespace {

struct CasoImagem {
    const char *nome;
    const char *arquivo;
    const char *formato;
    int largura;
    const char *mensagem;     // null: loaded
    int padrao, baixa, alta;  // widths stored
};
// GoogleTest finds this by name and uses it to show the case in a failure; otherwise it would dump
// the struct's raw bytes.
inline void PrintTo(const CasoImagem &c, std::ostream *os)
{
    *os << c.nome;
}

class ImagemDaGrade : public BaseCadastroProduto, public testing::WithParamInterface<CasoImagem> {
public:
    // Measures what was really stored by decoding the field. Bytes that are no picture, or an
    // empty field, give a width of 0.
    int Largura(TCad_ProdutoGradeImagem *e, const char *pCampo)
    {
        QImage i;
        i.loadFromData(e->Campo(QLatin1String(pCampo))->AsBytes());
        return i.width();
    }
    // Removed with its contents when the fixture object ends, and each case gets a fixture of its
    // own.
    QTemporaryDir FPasta;
};

TEST_P(ImagemDaGrade, TresLarguras)
{
    const CasoImagem &c = GetParam();
    std::unique_ptr<TCad_ProdutoGrade> g(TBase::Create<TCad_ProdutoGrade>(nullptr, FBase.get()));
    auto *img = TBase::Create<TCad_ProdutoGradeImagem>(g.get());
    g->Incluir();
    img->Incluir();
    EXPECT_EQ(img->Campo(QStringLiteral("PRINCIPAL"))->AsString(), QStringLiteral("N"));
    // The height is half the width, so the cases differ in width and format but not in proportion.
    QImage i(c.largura, c.largura / 2, QImage::Format_RGB32);
    i.fill(Qt::darkCyan);
    const QString lCaminho = FPasta.filePath(QLatin1String(c.arquivo));
    ASSERT_TRUE(i.save(lCaminho, c.formato));
    // A refusal is caught as text here, so both outcomes can be checked below.
    const QString lErro = Mensagem([&] { img->CarregaImagem(lCaminho); });
    if (c.mensagem) {
        EXPECT_EQ(lErro.toStdString(), c.mensagem);
        EXPECT_TRUE(img->Campo(QStringLiteral("FOTO"))->IsNull());
    } else {
        ASSERT_EQ(lErro.toStdString(), "<sem erro>");
        EXPECT_EQ(Largura(img, "FOTO"), c.padrao);
        EXPECT_EQ(Largura(img, "FOTO_LOW"), c.baixa);
        EXPECT_EQ(Largura(img, "FOTO_HIGH"), c.alta);
        EXPECT_EQ(img->Campo(QStringLiteral("FOTO_HIGH_EXTENSAO"))->AsString(), QStringLiteral("JPG"));
        EXPECT_FALSE(img->Campo(QStringLiteral("FOTO_BITMAP"))->IsNull());
        // Emptied so that the UUID found after Gravar must have been made by Gravar. Its 38
        // characters are the 36 of a hyphenated UUID plus two braces.
        img->Campo(QStringLiteral("UUID"))->Clear();
        img->Gravar();
        EXPECT_EQ(img->Campo(QStringLiteral("UUID"))->AsString().size(), 38);
        EXPECT_TRUE(QFileInfo::exists(lCaminho));  // the source stays, only the copies go
    }
    g->Cancelar();
}

// A refused case leaves its three widths at zero and they are not read. The high copy is capped at
// 1400, so 2000 shrinks to 1400, while 1000 stays 1000 and is not enlarged.
const CasoImagem kImagens[] = {
    {"jpeg_estreito", "estreita.jpg", "JPG", 500,
     "Não foi possível carregar a imagem!\rerro extendido:\rSão permitidas apenas imagens com largura a partir de 600!"},
    {"png_estreito", "estreita.png", "PNG", 500, "São permitidas apenas imagens com largura a partir de 600!"},
    {"jpeg_largo", "larga.jpg", "JPG", 2000, nullptr, 600, 100, 1400},
    {"jpeg_de_1000_fica_no_alto", "media.jpg", "JPG", 1000, nullptr, 600, 100, 1000},
};
// The case name becomes part of the test name, so it must be unique and use just letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Grade, ImagemDaGrade, testing::ValuesIn(kImagens),
                         [](const auto &info) { return std::string(info.param.nome); });

}  // namespace
