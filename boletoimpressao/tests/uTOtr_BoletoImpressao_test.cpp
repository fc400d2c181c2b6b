// The report-free boleto PDF and its layout generator: layer order, styles, baselines,
// pictures fetched once from the utility service (a fake on loopback), the file written
// whole under a name of its own.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <thread>

#include "BoletoImpressaoTeste.h"
#include "FakeHttpServer.h"
#include "RelatorioTeste.h"
#include "TPZ_Sistema.h"
#include "boleto/proprio/uTOtr_CobBanc_TiTulo.h"
#include "boletoimpressao/uTOtr_BoletoImpressao.h"
#include "boletoimpressao/uTOtr_FPDFGenerator.h"

using BoletoTeste::Mensagem;
using BoletoTeste::Titulo;
using namespace RelatorioTeste;

namespace {

QString Pasta()
{
    return PastaSaida(QStringLiteral("boleto"));
}

// The file name comes from pNome, so tests that share the folder need different names to keep from
// overwriting each other's PDF.
QString Gravar(TOtr_FPDFGenerator &g, const char *pNome)
{
    const QString lPdf = Pasta() + u'/' + QLatin1String(pNome) + QStringLiteral(".pdf");
    g.SavePdf(lPdf);
    return lPdf;
}

// Rendering at 72 dpi makes one pixel equal one point, so layout coordinates can be used directly
// as pixel positions. Only the first page is returned, and a null image if none was rendered,
// which callers must check before reading pixels.
QImage Pagina(const QString &pPdf, const char *pNome)
{
    const QStringList p = PdfParaPng(pPdf, Pasta() + u'/' + QLatin1String(pNome), 72);
    return p.isEmpty() ? QImage() : QImage(p.first());
}

// Wraps the elements in the smallest design used here, a single A4 page. Style tags inside a text
// element must be written as entities, such as &lt;b&gt;, or the XML reader would take them for
// elements.
QString Bloco(const char *pElementos)
{
    return QStringLiteral("<design><page><format>a4</format></page>") + QString::fromUtf8(pElementos) +
           QStringLiteral("</design>");
}

// The text written last is white on the black box listed after it: drawn above it, it shows.
TEST(GeradorPdf, RetanguloFicaSobOTextoEmQualquerOrdem)
{
    TOtr_FPDFGenerator g;
    g.LoadFromXML(Bloco("<text><x>110</x><y>110</y><text>&lt;b&gt;MMMMMMMM&lt;/b&gt;</text><font>Arial</font><size>20</size>"
                        "<color>#FFFFFF</color></text>"
                        "<rectangle><x>100</x><y>100</y><width>200</width><height>50</height>"
                        "<fillcolor>#000000</fillcolor><linecolor>#000000</linecolor></rectangle>"
                        "<rectangle><x>100</x><y>300</y><width>200</width><height>50</height>"
                        "<fillcolor>#FFFFFF</fillcolor><linecolor>#000000</linecolor></rectangle>"));
    // The order matters: the design is loaded, GeneratePDF draws it, and Gravar then saves the
    // result.
    g.GeneratePDF();
    const QImage p = Pagina(Gravar(g, "camadas"), "camadas");
    ASSERT_FALSE(p.isNull());
    // Points at 72 dpi are pixels: white glyphs inside the black box, a white inside in the outlined one.
    int lBrancos = 0;
    // The scan covers 178 by 28 pixels, 4984 in all, well inside the black box that spans 100 to
    // 300 across and 100 to 150 down. More than 50 light pixels can only be glyphs, as the box
    // itself is black.
    for (int x = 112; x < 290; ++x)
        for (int y = 112; y < 140; ++y)
            lBrancos += qGray(p.pixel(x, y)) > 200;
    EXPECT_GT(lBrancos, 50);
    // Row 325 is halfway down the second box, which runs from 300 to 350.
    EXPECT_GT(qGray(p.pixel(200, 325)), 200);
    // The top edge lies at y 300, but rounding and smoothing can move or spread the stroke. The
    // darkest of rows 298 to 302 is therefore taken, starting from white (255).
    int lContorno = 255;
    for (int y = 298; y <= 302; ++y)
        lContorno = std::min(lContorno, qGray(p.pixel(200, y)));
    EXPECT_LT(lContorno, 100);
    // A point near the lower right corner of the first box, away from the text, must still be
    // black: the fill covers the whole box.
    EXPECT_LT(qGray(p.pixel(285, 145)), 100);
}

TEST(GeradorPdf, EstilosEBaselinesDoTexto)
{
    TOtr_FPDFGenerator g;
    // The first text mixes bold, italic and a line break; the second uses an upper-case tag, which
    // is not recognised and must be printed as plain characters.
    g.LoadFromXML(Bloco("<text><x>100</x><y>100</y><text>&lt;b&gt;Primeira&lt;/b&gt; &lt;i&gt;linha&lt;/i&gt;\nSegunda</text>"
                        "<font>Arial</font><size>10</size><color>#000000</color></text>"
                        "<text><x>100</x><y>300</y><text>&lt;B&gt;Maiuscula</text><font>Arial</font><size>10</size>"
                        "<color>#000000</color></text>"));
    g.GeneratePDF();
    const QString lPdf = Gravar(g, "estilos");
    const QString t = PdfParaTexto(lPdf);
    EXPECT_TRUE(t.contains(QStringLiteral("Primeira linha")));
    EXPECT_FALSE(t.contains(QStringLiteral("<b>")));
    EXPECT_TRUE(t.contains(QStringLiteral("<B>Maiuscula")));
    const QString lFontes = Executar(QStringLiteral("pdffonts"), {lPdf});
    // The font list must hold a face that is both bold and italic, although the tags in the design
    // are not nested. Either word for the slant is accepted, since it depends on the font
    // installed.
    EXPECT_TRUE(lFontes.contains(QRegularExpression(QStringLiteral("Bold(Italic|Oblique)")))) << lFontes.toStdString();
    // The second line one font size (10 points) under the first.
    const QString lCaixas = Executar(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), lPdf, QStringLiteral("-")});
    // Returns the bottom edge of a word's box from the pdftotext output, or -1 if the word is
    // missing. A missing word puts the difference below far from 10, so the check fails instead of
    // passing by accident.
    auto Y = [&](const char *w) {
        const auto m = QRegularExpression(QStringLiteral("yMax=\"([0-9.]+)\"[^>]*>%1<").arg(QLatin1String(w))).match(lCaixas);
        return m.hasMatch() ? m.captured(1).toDouble() : -1;
    };
    EXPECT_NEAR(Y("Segunda") - Y("Primeira"), 10.0, 0.15);
}

TEST(GeradorPdf, TextoEmBrancoNadaDesenhaESemPaginaSaiUmaVazia)
{
    TOtr_FPDFGenerator g;
    g.LoadFromXML(Bloco(""));
    g.GeneratePDF();
    // Text can still be added after GeneratePDF; a string of blanks must leave nothing on the
    // page, even with a style set.
    g.WriteText(10, 10, QStringLiteral("   "), 8, QStringLiteral("b"), QStringLiteral("Arial"), Qt::black);
    EXPECT_TRUE(PdfParaTexto(Gravar(g, "branco")).trimmed().isEmpty());
    // Nothing is loaded or drawn here, yet saving must still give a valid PDF with one page.
    TOtr_FPDFGenerator v;
    const QString lVazio = Gravar(v, "vazio");
    EXPECT_TRUE(Executar(QStringLiteral("pdfinfo"), {lVazio}).contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))));
}

TEST(GeradorPdf, ImagemNoTamanhoPedidoEBaixadaUmaVez)
{
    QImage lLogo(284, 64, QImage::Format_RGB32);
    lLogo.fill(Qt::red);
    QByteArray lPng;
    {
        // The buffer writes the PNG straight into lPng, and the inner block closes it before the
        // bytes are handed to the server.
        QBuffer b(&lPng);
        b.open(QIODevice::WriteOnly);
        lLogo.save(&b, "PNG");
    }
    TFakeHttpServer lServico;
    lServico.Responder(QStringLiteral("/resources/logo.png"), 200, lPng, QStringLiteral("image/png"));
    TOtr_FPDFGenerator g;
    g.LoadFromXML(Bloco(""));
    g.GeneratePDF();
    // The same address is drawn at two heights with the same size. The server must see a single
    // request, so the second drawing has to reuse the picture already fetched.
    g.GenerateImage(16, 4, 142, 32, lServico.Url() + QStringLiteral("/resources/logo.png"));
    g.GenerateImage(16, 370, 142, 32, lServico.Url() + QStringLiteral("/resources/logo.png"));
    const QString lPdf = Gravar(g, "imagem");
    EXPECT_EQ(lServico.Quantidade(), 1);
    // 284 pixels in 142 points: 144 pixels per inch each way.
    const QString lLista = Executar(QStringLiteral("pdfimages"), {QStringLiteral("-list"), lPdf});
    // The pattern reads the pixel width and height first, then the horizontal and vertical
    // resolution. It shows that the picture was embedded at its own size and scaled by the page,
    // not resampled to 142 by 32.
    EXPECT_TRUE(lLista.contains(QRegularExpression(QStringLiteral("\\s284\\s+64\\s.*\\s144\\s+144\\s")))) << lLista.toStdString();
}

// Points the utility service at a local server for the length of a test, so that no test here
// needs the real one. SetUp must run before a PDF is generated, because the address is taken from
// the environment.
class BoletoSemRelatorio : public testing::Test {
protected:
    void SetUp() override
    {
        // One blue picture answers for the three paths registered below; the tests count requests
        // and do not look at the picture.
        QImage lLogo(142, 32, QImage::Format_RGB32);
        lLogo.fill(Qt::blue);
        QBuffer b(&FPng);
        b.open(QIODevice::WriteOnly);
        lLogo.save(&b, "PNG");
        for (const char *c : {"/resources/Banco341.png", "/resources/Banco001.png", "/resources/Santander.png"})
            FServico.Responder(QLatin1String(c), 200, FPng, QStringLiteral("image/png"));
        qputenv("ZELNAR_CHAVE_API_UTIL_URL", FServico.Url().toUtf8());
    }
    // The variable belongs to the whole process. Without this, later tests would be sent to a
    // server that has stopped with its fixture.
    void TearDown() override { qunsetenv("ZELNAR_CHAVE_API_UTIL_URL"); }

    // Two titles in reverse client order: bank 341 for client 2, then bank 001 for client 1. Only
    // the first has a Pix code, and only the second has the accented name and the telephone that
    // the text check looks for.
    TOtr_CobBanc_TiTuloList Lista()
    {
        TOtr_CobBanc_TiTuloList l;
        TOtr_CobBanc_TiTulo a = Titulo("341", "101", 2);
        // 1234.5 has one decimal place, so the printed R$1.234,50 proves both the thousands point
        // and the two fixed decimals.
        a.SetValorDocumento(Currency(1234.5));
        a.SetQrCodePix(QStringLiteral("00020101021226860014br.gov.bcb.pix2564pix.example.com/qr/v2/abc5204000053039865802BR6304ABCD"));
        l.Add(a);
        TOtr_CobBanc_TiTulo b = Titulo("001", "202", 1);
        b.Cedente().SetNome(QStringLiteral("Beneficiário do Brasil Ltda"));
        b.Cedente().Endereco().SetTelefone(QStringLiteral("(41) 3333-4444"));
        b.SetValorDocumento(Currency(1234.5));
        l.Add(b);
        return l;
    }

    TFakeHttpServer FServico;
    QByteArray FPng;
};

TEST_F(BoletoSemRelatorio, CadaBancoComSeuCodigoLinhaECodigoDeBarras)
{
    TOtr_CobBanc_TiTuloList l = Lista();
    // The expected lines come from the titles themselves, which keeps this test on what is printed
    // and not on how the bank computes it.
    const QString lLinha341 = l.GetItem(0).RepresentacaoNumerica(), lLinha001 = l.GetItem(1).RepresentacaoNumerica();
    const QString lPdf = TOtr_BoletoImpressao::GerarArquivo(QString(), ExpRel_Pdf, l, false, 1520);
    EXPECT_EQ(lPdf, TPZ_Sistema::GetTempDir() + QStringLiteral("Boleto NF 1520 seq.pdf"));
    const QString t = PdfParaTexto(lPdf);
    for (const QString &s : {QStringLiteral("341-7"), QStringLiteral("001-9"), lLinha341, lLinha001,
                             QStringLiteral("R$1.234,50"), QStringLiteral("Beneficiário do Brasil Ltda"),
                             QStringLiteral("Financeiro: (41) 3333-4444")})
        EXPECT_TRUE(t.contains(s)) << s.toStdString();
    // Client 1 (Banco do Brasil) first, whatever the list order.
    EXPECT_LT(t.indexOf(lLinha001), t.indexOf(lLinha341));
    // At 300 dpi the bars are fine enough to decode. The codes from the pages go into one list, so
    // the checks do not depend on which page holds which title.
    QStringList lLidos;
    for (const QString &png : PdfParaPng(lPdf, Pasta() + QStringLiteral("/sem-relatorio"), 300))
        lLidos << Decodificar(png);
    // The decoder puts the kind of symbol before the content, so this also fixes the type:
    // Interleaved 2 of 5 for the bar code and QR for the Pix text.
    EXPECT_TRUE(lLidos.contains(QStringLiteral("I2/5:") + l.GetItem(0).CodigoBarra())) << lLidos.join(u' ').toStdString();
    EXPECT_TRUE(lLidos.contains(QStringLiteral("I2/5:") + l.GetItem(1).CodigoBarra())) << lLidos.join(u' ').toStdString();
    EXPECT_TRUE(lLidos.contains(QStringLiteral("QR-Code:") + l.GetItem(0).QrCodePix())) << lLidos.join(u' ').toStdString();
    // Two logos and the background, each fetched once for the file.
    EXPECT_EQ(FServico.Quantidade(), 3);
    QFile::copy(lPdf, Pasta() + QStringLiteral("/sem-relatorio.pdf"));
    // The temporary file is deleted after the copy, so that the name the test expects is free on
    // the next run.
    QFile::remove(lPdf);
}

TEST_F(BoletoSemRelatorio, ServicoForaDoArAindaGravaOBoleto)
{
    // Replaces the address from SetUp by a port where nothing listens, so the pictures cannot be
    // fetched. The boleto must still be written, with its typeable line.
    qputenv("ZELNAR_CHAVE_API_UTIL_URL", QStringLiteral("http://127.0.0.1:%1").arg(TFakeHttpServer::PortaFechada()).toUtf8());
    TOtr_CobBanc_TiTuloList l = Lista();
    const QString lPdf = TOtr_BoletoImpressao::GerarArquivo(QString(), ExpRel_Pdf, l, false, 7);
    EXPECT_TRUE(PdfParaTexto(lPdf).contains(l.GetItem(1).RepresentacaoNumerica()));
    QFile::remove(lPdf);
}

TEST_F(BoletoSemRelatorio, ListaSemBoletoNaoGravaNada)
{
    TOtr_CobBanc_TiTuloList l;
    TOtr_CobBanc_TiTulo ws = Titulo("341");
    ws.SetTipoGeracao(CobBancTpGer_WebService);
    l.Add(ws);
    // Unlike TRel_Boleto::GerarArquivo, which returns an empty path for such a list, this class
    // stops with a message.
    const QString m = Mensagem([&] { TOtr_BoletoImpressao::GerarArquivo(QString(), ExpRel_Pdf, l, false, 31); });
    EXPECT_EQ(m, QStringLiteral("Nenhum boleto para imprimir"));
    EXPECT_FALSE(QFile::exists(TPZ_Sistema::GetTempDir() + QStringLiteral("Boleto NF 31 seq.pdf")));
}

TEST_F(BoletoSemRelatorio, FalhaNoMeioNaoDeixaArquivo)
{
    TOtr_CobBanc_TiTuloList l = Lista();
    // Client 9 sorts after clients 2 and 1, so the bad title comes last, behind two good ones. Its
    // bar code, 3419X, has five characters, one of them not a digit, where a bar code has 44
    // digits.
    TOtr_CobBanc_TiTulo ws = Titulo("341", "303", 9);
    ws.SetTipoGeracao(CobBancTpGer_WebService);
    ws.SetWsConfirmado(true);
    ws.SetWsCodBarras(QStringLiteral("3419X"));
    l.Add(ws);
    EXPECT_FALSE(Mensagem([&] { TOtr_BoletoImpressao::GerarArquivo(QString(), ExpRel_Pdf, l, false, 32); }).isEmpty());
    // The two good titles must not be left behind as a partial file under the final name.
    EXPECT_FALSE(QFile::exists(TPZ_Sistema::GetTempDir() + QStringLiteral("Boleto NF 32 seq.pdf")));
}

TEST_F(BoletoSemRelatorio, DuasThreadsMesmoNumeroDoisArquivosInteiros)
{
    // Each thread gets a list of its own, so that the two calls share only the number 44 and the
    // temporary folder.
    TOtr_CobBanc_TiTuloList a = Lista(), b = Lista();
    QString lPdfA, lPdfB;
    std::thread ta([&] { lPdfA = TOtr_BoletoImpressao::GerarArquivo(QString(), ExpRel_Pdf, a, false, 44); });
    std::thread tb([&] { lPdfB = TOtr_BoletoImpressao::GerarArquivo(QString(), ExpRel_Pdf, b, false, 44); });
    // Both threads write their path into a local variable by reference; the paths may be read only
    // after the joins.
    ta.join();
    tb.join();
    EXPECT_NE(lPdfA, lPdfB);
    for (const QString &p : {lPdfA, lPdfB}) {
        // Two titles make two pages, so an exact count of 2 shows that neither file was cut short
        // or mixed with the other. The line break in the pattern keeps 20 or 21 from matching.
        EXPECT_TRUE(Executar(QStringLiteral("pdfinfo"), {p}).contains(QRegularExpression(QStringLiteral("Pages:\\s+2\\n"))))
            << p.toStdString();
        QFile::remove(p);
    }
}

}  // namespace
