/*
 * Checks the pictures and videos a product owns: a test opens a new product, adds a child row,
 * feeds it a generated file or a typed link, then compares the fields, the error text and, in some
 * tests, the rows that saving wrote. Image files are made on the spot in a temporary folder, and
 * stored pictures are measured by decoding their bytes again. Taking the id out of a video address
 * is tested from a table of cases, with no product involved. The progress test replaces a window
 * factory shared by the whole process, so it has to clear it before it ends.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include "BaseCadastroProduto.h"
#include "produto/TCad_ProdutoImage.h"
#include "produto/TCad_ProdutoVideo.h"
#include "produto/forms/RegistrarFormulariosProduto.h"
#include "if_Progress.h"
#include <QApplication>

// Pictures in their three sizes and videos by their YouTube id, owned by the
// product and saved with it.

namespace {

class Imagem : public BaseCadastroProduto {
protected:
    void SetUp() override
    {
        BaseCadastroProduto::SetUp();
        // A failed ASSERT in the base SetUp ends only that function, so without this check the
        // rows would be created on a product that may not exist.
        if (HasFatalFailure())
            return;
        // The product owns both rows, so the fixture keeps plain pointers and deletes neither.
        img = TBase::Create<TCad_ProdutoImage>(p.get());
        video = TBase::Create<TCad_ProdutoVideo>(p.get());
    }
    // A picture pLargura pixels wide (and half as high) saved as pNome.
    QString Arquivo(const char *pNome, int pLargura, const char *pFormato)
    {
        QImage i(pLargura, pLargura / 2, QImage::Format_RGB32);
        i.fill(Qt::darkCyan);
        const QString lCaminho = FPasta.filePath(QLatin1String(pNome));
        // EXPECT and not ASSERT, because a fatal assertion can only be used in a function
        // returning void. The format is passed explicitly, so the content does not depend on the
        // file's suffix.
        EXPECT_TRUE(i.save(lCaminho, pFormato));
        return lCaminho;
    }
    // Decodes what the field holds. Bytes that are missing or are no image leave the QImage null
    // with width 0, so a match with a positive width also proves that a readable picture was
    // stored.
    int Largura(const char *pCampo)
    {
        QImage i;
        i.loadFromData(img->Campo(QLatin1String(pCampo))->AsBytes());
        return i.width();
    }
    // The folder and the files in it are removed with the fixture, which is built anew for each
    // test.
    QTemporaryDir FPasta;
    TCad_ProdutoImage *img = nullptr;
    TCad_ProdutoVideo *video = nullptr;
};

}  // namespace

TEST_F(Imagem, JpegEstreitoGuardadoNasTresLargurasEComOProduto)
{
    Novo();
    img->Incluir();
    QStringList lPassos;
    // The callback refers to a local list while the picture row lives on in the fixture, so no
    // load may run after this test body ends.
    img->OnProgresso = [&lPassos](const QString &t, int, int) { lPassos << t; };
    img->CarregaImagem(Arquivo("foto.jpg", 300, "JPG"));
    // From one source 300 wide, FOTO is enlarged to 600, FOTO_LOW reduced to 100 and FOTO_HIGH
    // left at 300. A JPG this narrow is accepted, while a PNG below 600 is refused.
    EXPECT_EQ(Largura("FOTO"), 600);
    EXPECT_EQ(Largura("FOTO_LOW"), 100);
    EXPECT_EQ(Largura("FOTO_HIGH"), 300);  // a narrower source keeps its width
    EXPECT_EQ(img->Campo(QStringLiteral("FOTO_EXTENSAO"))->AsString(), QStringLiteral("JPG"));
    EXPECT_EQ(img->Campo(QStringLiteral("PRINCIPAL"))->AsString(), QStringLiteral("N"));
    EXPECT_TRUE(img->Campo(QStringLiteral("UUID"))->AsString().startsWith(QLatin1Char('{')));
    EXPECT_FALSE(img->Campo(QStringLiteral("FOTO_BITMAP"))->IsNull());
    EXPECT_EQ(lPassos.first(), QStringLiteral("Carregando imagem..."));
    EXPECT_EQ(lPassos.size(), 6);  // five steps and the end
    EXPECT_EQ(Salvar(), "<sem erro>");
    // The join finds a row only if FK_PRODUTO received the ID of the product saved along with it.
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from PRODUTO_IMAGEM I join PRODUTO P on P.ID = I.FK_PRODUTO "
                                   "where P.DESCRICAO = 'CABO USB' and I.FOTO is not null and I.FOTO_HIGH_EXTENSAO = 'JPG'"))
                  .AsInteger(),
              1);
}

TEST_F(Imagem, PngAbaixoDe600RecusadoEMinusculoTomaOCaminhoPng)
{
    Novo();
    img->Incluir();
    // 599 is the widest width still refused, one pixel below the limit in the message.
    EXPECT_EQ(Mensagem([&] { img->CarregaImagem(Arquivo("estreita.PNG", 599, "PNG")); }),
              QStringLiteral("São permitidas apenas imagens com largura a partir de 600!"));
    EXPECT_TRUE(img->Campo(QStringLiteral("FOTO"))->IsNull());
    // The same open row takes a second file after the refusal. At 800 wide, FOTO shrinks to 600
    // and FOTO_HIGH keeps 800.
    img->CarregaImagem(Arquivo("larga.png", 800, "PNG"));
    EXPECT_EQ(img->Campo(QStringLiteral("FOTO_EXTENSAO"))->AsString(), QStringLiteral("PNG"));
    EXPECT_EQ(Largura("FOTO"), 600);
    EXPECT_EQ(Largura("FOTO_HIGH"), 800);
}

TEST_F(Imagem, TextoNoLugarDaFotoRecusadoSoComValidar)
{
    Novo();
    img->Incluir();
    EXPECT_EQ(Mensagem([&] { img->Campo(QStringLiteral("FOTO"))->SetAsBytes("isto nao e uma imagem"); }),
              QStringLiteral("Imagem Inválida!"));
    // With validation off the same bytes are accepted by FOTO, but they decode to no picture, so
    // FOTO_BITMAP stays null.
    img->SetValidar(false);
    EXPECT_EQ(Mensagem([&] { img->Campo(QStringLiteral("FOTO"))->SetAsBytes("isto nao e uma imagem"); }),
              QStringLiteral("<sem erro>"));
    EXPECT_TRUE(img->Campo(QStringLiteral("FOTO_BITMAP"))->IsNull());
}

TEST_F(Imagem, ArquivoQueNaoEImagemRecusado)
{
    Novo();
    img->Incluir();
    QFile f(FPasta.filePath(QStringLiteral("nada.jpg")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("nada");
    // Closing flushes the four bytes to disk before the load opens the file by name.
    f.close();
    // Only the start is compared: what follows the last \r is the detail of the underlying error.
    EXPECT_TRUE(Mensagem([&] { img->CarregaImagem(f.fileName()); })
                    .startsWith(QStringLiteral("Não foi possível carregar a imagem!\rerro extendido:\r")));
}

struct CasoVideo {
    const char *nome;
    const char *endereco;
    const char *id;  // null: refused
};

// GoogleTest finds this overload through the type's namespace and prints the case name in failures
// instead of a dump of the struct's bytes.
void PrintTo(const CasoVideo &c, std::ostream *os)
{
    *os << c.nome;
}

// A site address yields what follows its first "=", a short link what follows "be/"; an address
// offering neither is refused. The name of each case also becomes part of the test name, so it
// must be unique and made of letters, digits and underscores.
const CasoVideo kVideos[] = {
    {"endereco_do_site", "https://www.youtube.com/watch?v=dQw4w9WgXcQ", "dQw4w9WgXcQ"},
    // Everything after the first "=": a time parameter stays in the id.
    {"endereco_com_tempo", "https://www.youtube.com/watch?v=dQw4w9WgXcQ&t=42", "dQw4w9WgXcQ&t=42"},
    {"link_curto", "https://youtu.be/dQw4w9WgXcQ", "dQw4w9WgXcQ"},
    // The short link's path is read as typed: in capitals there is no "be/".
    {"link_curto_em_maiusculas", "HTTPS://YOUTU.BE/DQW4W9WGXCQ", nullptr},
    {"site_sem_igual", "https://www.youtube.com/channel", nullptr},
    {"outro_site", "https://vimeo.com/123", nullptr},
};

// Not derived from the product fixture: GetVideoID is static and needs neither a row nor a
// database.
class Video : public testing::TestWithParam<CasoVideo> {};

TEST_P(Video, IdDoEndereco)
{
    const CasoVideo &c = GetParam();
    QString lId;
    // When the call is refused lId stays empty, so an unexpected error in an accepted case still
    // fails the comparison of ids.
    const QString lErro = Mensagem([&] { lId = TCad_ProdutoVideo::GetVideoID(QLatin1String(c.endereco)); });
    if (c.id)
        EXPECT_EQ(lId.toStdString(), c.id);
    else
        EXPECT_EQ(lErro, QStringLiteral("Link Incompatível! Por favor verifique."));
}

INSTANTIATE_TEST_SUITE_P(TCad_ProdutoVideo, Video, testing::ValuesIn(kVideos),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST_F(Imagem, VideoDigitadoComoEnderecoGuardaOIdEMostraOLinkCurto)
{
    Novo();
    video->Incluir();
    EXPECT_EQ(video->Campo(QStringLiteral("LINK"))->AsString(), QString());
    // A title of blanks is refused before the link is looked at.
    video->Campo(QStringLiteral("DESCRICAO"))->SetAsString(QStringLiteral("   "));
    EXPECT_EQ(Mensagem([&] { video->Gravar(); }), QStringLiteral("É necessário preencher a descrição"));
    video->Campo(QStringLiteral("DESCRICAO"))->SetAsString(QStringLiteral("DEMONSTRAÇÃO"));
    EXPECT_EQ(Mensagem([&] { video->Gravar(); }), QStringLiteral("É necessário preencher o link!"));
    // The address goes in as typed text; AsString then gives the bare id that is stored, and Text
    // the short link built from it.
    video->Campo(QStringLiteral("LINK"))->SetText(QStringLiteral("https://www.youtube.com/watch?v=abc123"));
    EXPECT_EQ(video->Campo(QStringLiteral("LINK"))->AsString(), QStringLiteral("abc123"));
    EXPECT_EQ(video->Campo(QStringLiteral("LINK"))->Text(), QStringLiteral("http://youtu.be/abc123"));
    EXPECT_EQ(video->GetVideoURL(QStringLiteral("abc123")),
              QStringLiteral("https://videos.zelnar.com.br/utilitarios/video_youtube/video.php?videoid=abc123"));
    // Posts the row before the product is saved. The picture test saves without this step, so
    // saving the product also takes a row still being typed.
    video->Gravar();
    EXPECT_EQ(Salvar(), "<sem erro>");
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from PRODUTO_VIDEO V join PRODUTO P on P.ID = V.FK_PRODUTO "
                                   "where P.DESCRICAO = 'CABO USB' and V.LINK = 'abc123'"))
                  .AsInteger(),
              1);
}

TEST_F(Imagem, VideosDaGradeNaSuaTabelaENoSeuEndereco)
{
    // No grade entity yet: any owner with an ID stands for it.
    auto *g = TBase::Create<TCad_ProdutoGradeVideo>(p.get());
    // The grade's videos differ from the product's in table, foreign key and host of the player
    // address.
    EXPECT_EQ(g->DefTabela().TableName, QStringLiteral("PRODUTO_GRADE_VIDEO"));
    EXPECT_EQ(g->DefTabela().FieldKeyDetail, QStringLiteral("FK_PRODUTO_GRADE"));
    EXPECT_EQ(g->GetVideoURL(QStringLiteral("x")),
              QStringLiteral("https://videosgrade.zelnar.com.br/utilitarios/video_youtube/video.php?videoid=x"));
}

// Without a report of its own, a loading picture shows the screens' progress window: titled
// "Por favor, aguarde...", stepping to 4, closed at the end even when the load fails.
TEST_F(Imagem, SemRelatorioProprioAJanelaDeProgressoMostraOsPassos)
{
    RegistrarFormulariosProduto();
    // A copy is needed because the factory is replaced just below: a wrapper that asked
    // JanelaProgresso() again would call itself without end.
    const auto lFabrica = TCad_ProdutoImage::JanelaProgresso();
    QStringList lTitulos, lPassos;
    QList<int> lMaximos;
    TCad_ProdutoImage::JanelaProgresso() = [&] {
        const TCad_ProdutoImage::TProgresso lJanela = lFabrica();
        // lJanela is captured by value, since it is local to the factory call and the returned
        // callback outlives it. The lists are captured by reference and belong to the test.
        return TCad_ProdutoImage::TProgresso([&, lJanela](const QString &t, int pos, int max) {
            lJanela(t, pos, max);
            const auto lAbertas = QApplication::topLevelWidgets();
            // The real window has already handled this step, so the scan sees its result: the step
            // that closes it adds no title, giving six steps but five titles. Hidden windows can
            // still be listed, hence the visibility test.
            for (QWidget *w : lAbertas)
                if (auto *p = dynamic_cast<IJanelaProgresso *>(w); p && w->isVisible())
                    lTitulos << p->Titulo();
            lPassos << t;
            lMaximos << max;
        });
    };
    Novo();
    img->Incluir();
    img->CarregaImagem(Arquivo("foto.jpg", 300, "JPG"));
    EXPECT_EQ(lPassos.first(), QStringLiteral("Carregando imagem..."));
    EXPECT_EQ(lPassos.size(), 6);
    EXPECT_EQ(lMaximos.first(), 4);
    // Shown at each step, gone after the last.
    EXPECT_EQ(lTitulos, QStringList(5, QStringLiteral("Por favor, aguarde...")));
    lTitulos.clear();
    EXPECT_FALSE(Mensagem([&] { img->CarregaImagem(Arquivo("estreita.PNG", 599, "PNG")); }).isEmpty());
    // The refused load showed the window at one step only; the loop below proves that it did not
    // stay open.
    EXPECT_EQ(lTitulos.size(), 1);
    for (QWidget *w : QApplication::topLevelWidgets())
        EXPECT_FALSE(dynamic_cast<IJanelaProgresso *>(w) && w->isVisible());
    // The wrapper refers to locals of this test, so leaving it in place would make a later load in
    // the same process call into dead variables.
    TCad_ProdutoImage::JanelaProgresso() = nullptr;
    p->Cancelar();
}
