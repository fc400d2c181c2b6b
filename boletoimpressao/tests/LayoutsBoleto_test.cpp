// Every boleto layout prints two titles: the typeable lines, amount, due date, payer and
// "Ficha de Compensação" read back by pdftotext, each Interleaved 2 of 5 barcode read back by
// zbarimg at 300 dpi as the title's 44 digits, the PIX QR code as its copy-and-paste text.
#include <gtest/gtest.h>

#include <QColor>
#include <QFile>
#include <QImage>

#include "BoletoImpressaoTeste.h"
#include "RelatorioTeste.h"
#include "TField.h"
#include "TAbsMemDataSet.h"
#include "boleto/proprio/uTOtr_CobBanc_TiTulo.h"
#include "boletoimpressao/mDMRel_BoletoImpressao.h"
#include "boletoimpressao/uTOtr_BoletoRegistro.h"
#include "reports/TRelDocumento.h"
#include "reports/TRelGerador.h"
#include "reports/TRelSaidaPDF.h"

using BoletoTeste::Titulo;
using namespace RelatorioTeste;

namespace {

// Renders boletos with the real layouts and checks what a reader or a scanner would get from them.
// The parameterized test loads two titles into the data module, generates the layout named in its
// row, writes the PDF and compares the text and codes read back with the values in the record set.
// The later tests cover cases tied to one bank, one layout or one field, some on the generated
// document directly and some through the PDF. Titles are loaded before generating, because a
// layout belongs to the module and reads its record set.
struct TCasoLayout {
    const char *Layout;
    // Bank codes of the first and second title. Where they differ, each boleto has to take its
    // bank data from its own record.
    const char *Banco1, *Banco2;
    int Paginas;      // of the two boletos
    bool Pix;         // the layout prints the PIX QR code
    bool Paisagem;
};

// RBoleto4 and RBoletoSicoob fit both boletos on one page, and RBoleto4 is the one landscape
// layout. A new layout needs its row here to be covered by the test below.
const TCasoLayout kLayouts[] = {
    {"RBoleto", "001", "341", 2, true, false},       {"RBoleto2", "001", "341", 2, false, false},
    {"RBoleto3", "001", "341", 2, false, false},     {"RBoleto4", "001", "341", 1, false, true},
    {"RBoleto5", "001", "341", 2, false, false},     {"RBoleto6", "001", "341", 2, false, false},
    {"RBoletoItau", "341", "341", 2, false, false},  {"RBoletoCaixa", "104", "104", 2, false, false},
    {"RBoletoHSBC", "399", "399", 2, false, false},  {"RBoletoSicoob", "756", "756", 1, false, false},
    {"RBoletoZelnar", "001", "341", 2, true, false}, {"RBoletoFaturaMensal", "001", "341", 2, true, false},
};

// Given to the first title only and compared whole after decoding, so it has to survive printing
// unchanged.
const char *kPix = "00020101021226860014br.gov.bcb.pix2564pix.example.com/qr/v2/9d36b84f-c70b-478f-b95c-12729b90ca255204"
                   "000053039865406100.005802BR5913ZELNAR LTDA6008CURITIBA62070503***6304ABCD";

class LayoutBoleto : public testing::TestWithParam<TCasoLayout> {};

TEST_P(LayoutBoleto, ImprimeOsDoisTitulosLegiveis)
{
    const TCasoLayout &c = GetParam();
    TOtr_CobBanc_TiTuloList l;
    TOtr_CobBanc_TiTulo a = Titulo(c.Banco1, "101", 1);
    a.SetQrCodePix(QString::fromLatin1(kPix));
    l.Add(a);
    TOtr_CobBanc_TiTulo b = Titulo(c.Banco2, "202", 2);
    // A different payer name on the second title proves that both records were printed, not the
    // first one twice.
    b.Sacado().SetNome(QStringLiteral("Maria Souza"));
    l.Add(b);
    TDMRel_BoletoImpressao m;
    m.CarregarTitulos(l);
    m.DtSet().First();
    QStringList lLinhas, lBarras;
    for (; !m.DtSet().Eof(); m.DtSet().Next()) {
        // The expected values come from the record set, so this test covers printing and not the
        // calculation of the numbers. The loop leaves the set at its end, and generation must
        // still print from the first record.
        lLinhas << m.DtSet().FieldByName(QStringLiteral("LinhaDigitavel"))->AsString();
        lBarras << m.DtSet().FieldByName(QStringLiteral("CodigoBarra"))->AsString();
    }
    const auto lDoc = TRelGerador(m.Layout(QString::fromLatin1(c.Layout))).Gerar();
    ASSERT_EQ(lDoc->QuantidadePaginas(), c.Paginas);
    const QString lPasta = PastaSaida(QStringLiteral("boleto"));
    // The layout's name in the path keeps the cases from overwriting each other's output.
    const QString lPdf = lPasta + u'/' + QString::fromLatin1(c.Layout) + QStringLiteral(".pdf");
    TRelSaidaPDF::Gravar(*lDoc, lPdf);
    const QString lTexto = PdfParaTexto(lPdf);
    for (const QString &s : lLinhas)
        EXPECT_TRUE(lTexto.contains(s)) << s.toStdString();
    // Case is ignored here because a layout may print these in capitals; the typeable lines above
    // must match exactly.
    for (const char *s : {"1.234,56", "15/03/2027", "José da Silva", "Maria Souza", "Ficha de Compensação"})
        EXPECT_TRUE(lTexto.contains(QString::fromUtf8(s), Qt::CaseInsensitive)) << s;
    QStringList lLidos;
    for (const QString &png : PdfParaPng(lPdf, lPasta + u'/' + QString::fromLatin1(c.Layout), 300))
        lLidos << Decodificar(png);
    // The list is searched for whole entries, so one misread digit or another barcode type fails.
    for (const QString &s : lBarras)
        EXPECT_TRUE(lLidos.contains(QStringLiteral("I2/5:") + s)) << s.toStdString() << " em " << lLidos.join(u' ').toStdString();
    // Works both ways: the title carries the PIX text in every row, so a layout without PIX must
    // leave it out.
    EXPECT_EQ(lLidos.contains(QStringLiteral("QR-Code:") + QString::fromLatin1(kPix)), c.Pix) << lLidos.join(u' ').toStdString();
    EXPECT_EQ(lDoc->Pagina(0)->Tamanho.width() > lDoc->Pagina(0)->Tamanho.height(), c.Paisagem);
}

// The layout's name becomes part of the test's name, so it must be unique and hold only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Layouts, LayoutBoleto, testing::ValuesIn(kLayouts),
                         [](const auto &info) { return std::string(info.param.Layout); });

}  // namespace

namespace {

// Generates in memory, without a PDF. The text is extracted before the local module, which owns
// the layout, is destroyed.
QString TextoDoLayout(TOtr_CobBanc_TiTuloList &l, const char *pLayout, int *pPaginas = nullptr)
{
    TDMRel_BoletoImpressao m;
    m.CarregarTitulos(l);
    const auto lDoc = TRelGerador(m.Layout(QString::fromLatin1(pLayout))).Gerar();
    if (pPaginas)
        *pPaginas = lDoc->QuantidadePaginas();
    return Texto(*lDoc);
}

TEST(LayoutBoletoCasos, SicrediImprimeXNoDigito)
{
    TOtr_CobBanc_TiTuloList l;
    l.Add(Titulo("748"));
    const QString t = TextoDoLayout(l, "RBoleto");
    EXPECT_TRUE(t.contains(QStringLiteral("748-X"))) << t.toStdString();
    // Excludes the numeric form of the digit, so printing both would fail too.
    EXPECT_FALSE(t.contains(QStringLiteral("748-0")));
}

TEST(LayoutBoletoCasos, SafraChamaOBeneficiarioFinal)
{
    TOtr_CobBanc_TiTuloList l;
    l.Add(Titulo("422"));
    EXPECT_TRUE(TextoDoLayout(l, "RBoleto").contains(QStringLiteral("Beneficiário Final")));
}

// Six boletos on two pages mean that a page takes at least three.
TEST(LayoutBoletoCasos, SeisBoletosSicoobEmDuasPaginas)
{
    TOtr_CobBanc_TiTuloList l;
    // The temporary byte array lives until the end of the whole statement, so its pointer stays
    // valid while Titulo copies the text.
    for (int i = 0; i < 6; ++i)
        l.Add(Titulo("756", QByteArray::number(100 + i).constData(), i));
    int lPaginas = 0;
    TextoDoLayout(l, "RBoletoSicoob", &lPaginas);
    EXPECT_EQ(lPaginas, 2);
}

TEST(LayoutBoletoCasos, PixAindaNaoDisponivelSemQrCode)
{
    TOtr_CobBanc_TiTuloList l;
    TOtr_CobBanc_TiTulo t = Titulo("001");
    // A status text in place of a code. The notice expected below has other words, so the layout
    // must print its own notice and not this field.
    t.SetQrCodePix(QStringLiteral("QR CODE AINDA NÃO DISPONÍVEL."));
    l.Add(t);
    TDMRel_BoletoImpressao m;
    m.CarregarTitulos(l);
    const auto lDoc = TRelGerador(m.Layout(QStringLiteral("RBoleto"))).Gerar();
    const QString lPdf = PastaSaida(QStringLiteral("boleto")) + QStringLiteral("/pix-indisponivel.pdf");
    TRelSaidaPDF::Gravar(*lDoc, lPdf);
    const QString lTexto = PdfParaTexto(lPdf);
    EXPECT_TRUE(lTexto.contains(QStringLiteral("PIX AINDA NÃO")));
    EXPECT_FALSE(lTexto.contains(QStringLiteral("Pague com Pix")));
    QStringList lLidos;
    for (const QString &png : PdfParaPng(lPdf, PastaSaida(QStringLiteral("boleto")) + QStringLiteral("/pix-indisponivel"), 150))
        lLidos << Decodificar(png);
    // Tests the prefix alone, so a QR code with any content fails.
    for (const QString &s : lLidos)
        EXPECT_FALSE(s.startsWith(QStringLiteral("QR-Code:"))) << s.toStdString();
}

}  // namespace

namespace {

// Model 3 has the bank's logo on both slips and the company's beside the payer: the bank's
// picture goes only where the bank's logo goes, the company's spot keeps the company's.
TEST(LayoutBoletoCasos, LogoDoBancoNaoOcupaOLugarDaEmpresa)
{
    const QString lPasta = PastaSaida(QStringLiteral("boleto-logos"));
    // Plain red makes the bank's picture recognisable by a single pixel once it is on the page.
    QImage lVermelho(200, 45, QImage::Format_RGB32);
    lVermelho.fill(Qt::red);
    ASSERT_TRUE(lVermelho.save(lPasta + QStringLiteral("/001.png")));
    // Set before the titles are loaded and removed only after generation, so the logo is found
    // whichever step reads it and later tests in this process do not inherit the folder.
    qputenv("ZELNAR_CHAVE_BOLETO_PASTA_LOGOS", lPasta.toLocal8Bit());
    TOtr_CobBanc_TiTuloList l;
    l.Add(Titulo("001"));
    TDMRel_BoletoImpressao m;
    m.CarregarTitulos(l);
    const auto lDoc = TRelGerador(m.Layout(QStringLiteral("RBoleto3"))).Gerar();
    qunsetenv("ZELNAR_CHAVE_BOLETO_PASTA_LOGOS");
    const auto &p = *lDoc->Pagina(0);
    QList<double> lAlturasDoBanco;
    // Looks at image commands whose index points into the page's pictures and samples the centre,
    // away from edges that scaling could blur.
    for (const TRelComando &c : p.Comandos)
        if (c.Tipo == TRelComando::Imagem && c.Indice >= 0 && size_t(c.Indice) < p.Imagens.size()) {
            const QImage &i = p.Imagens[size_t(c.Indice)];
            if (!i.isNull() && QColor(i.pixel(i.width() / 2, i.height() / 2)) == QColor(Qt::red))
                lAlturasDoBanco << c.Ret.height();
        }
    // Logo1 and Logo2 are 9 mm tall; the company's spot is 22 mm.
    ASSERT_EQ(lAlturasDoBanco.size(), 2);
    for (double h : lAlturasDoBanco)
        EXPECT_LT(h, 10.0);
}

}  // namespace
