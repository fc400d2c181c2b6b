/*
 * Tests that turn a fake authority answer into guides and check what gets printed. Guias makes the
 * data, Retornadas packs it into a result message and reads it back with the program's own parser,
 * and the printing tests search the text of the PDF or report pages and decode the symbols. The
 * counts follow from the page layout: a text printed once per copy is expected three times, one
 * printed in two boxes six times.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "FakeGnre.h"
#include "RelatorioTeste.h"
#include "dfe/gnre/TDOZuGNRE.h"
#include "dfe/gnre/TGuiasRetorno.h"
#include "gnre/TDMRel_GnreImpressao.h"
#include "gnre/TOtr_DOZuGNREGuiaRL.h"
#include "gnre/TfrlGuiaRL.h"
#include "reports/TRelDocumento.h"
#include "reports/TRelGerador.h"

// The returned guide's official form and the list report, read back from what they print:
// the texts of the three copies, the barcode and the PIX QR code.

using namespace RelatorioTeste;

namespace {

// Guide i carries document number 1519 + i and a value of 15025 * i in cents, so guide 1 is for
// invoice 1520 and R$ 150,25.
QList<TFakeGnre::TGuiaRecebida> Guias(int pQuantidade)
{
    QList<TFakeGnre::TGuiaRecebida> l;
    for (int i = 1; i <= pQuantidade; ++i)
        l.append({QStringLiteral("MG"), QStringLiteral("100099"), QStringLiteral("11222333000181"),
                  QStringLiteral("LOJA MODELO LTDA"), QString::number(i), QStringLiteral("2026-03-20"),
                  QString::number(1519 + i), 15025 * i});
    return l;
}

// With pVersao2 false the guides carry no PIX data. The returned object owns the guides, so
// callers keep it while they use a reference to one of them.
std::unique_ptr<TDOZuGNRE> Retornadas(int pQuantidade, bool pVersao2)
{
    auto c = TDOZuDFe::Create<TDOZuGNRE>();
    TOtr_DOZuGNREGuiaRL::LerGuiasDoResultado(
        QString::fromUtf8(TFakeGnre::RespostaResultado(QStringLiteral("1234567890"), 402, pVersao2, Guias(pQuantidade))),
        c->GuiasRetorno());
    return c;
}

}  // namespace

TEST(GuiaGNRE, FormularioDeTresViasComCodigoDeBarrasEQrCode)
{
    const auto c = Retornadas(1, true);
    ASSERT_EQ(c->GuiasRetorno().Count(), 1);
    const TGNRERetorno &g = c->GuiasRetorno().Items(0).GNRE();
    QTemporaryDir d;
    const QString lPdf = d.filePath(QStringLiteral("guia.pdf"));
    // The 1 is the number of copies to print; the three copies counted below belong to the page
    // layout itself.
    TfrlGuiaRL::SavePDF(nullptr, lPdf, g, QString(), QString(), 1, QString(), QString(), QString(), 0, 0, 0, 0);
    const QString t = PdfParaTexto(lPdf);
    EXPECT_EQ(t.count(QStringLiteral("Guia Nacional de Recolhimento de Tributos Estaduais - GNRE")), 3) << t.toStdString();
    EXPECT_EQ(t.count(QStringLiteral("R$ 150,25")), 6) << "principal and total, three times";
    EXPECT_EQ(t.count(QStringLiteral("20/03/2026")), 6) << "due date and payment limit";
    EXPECT_EQ(t.count(QStringLiteral("LOJA MODELO LTDA")), 3);
    for (const char *v : {"1ª via - Banco", "2ª via - Contribuinte", "3ª via - Contribuinte/Fisco"})
        EXPECT_EQ(t.count(QString::fromUtf8(v)), 1) << v;
    const QString lLinha = TfrlGuiaRL::TextosGuia(g).value(QStringLiteral("RepresentacaoNumerica"));
    // The 48 digits of the line plus 7 characters of formatting, 55 in all.
    EXPECT_EQ(lLinha.size(), 48 + 7);
    EXPECT_EQ(t.count(lLinha), 3) << lLinha.toStdString();
    // Text search cannot see bars and QR codes, so the page is also rendered to an image and
    // decoded. A single image shows too that the three copies share one page.
    const QStringList lPaginas = PdfParaPng(lPdf, d.filePath(QStringLiteral("guia")), 300);
    ASSERT_EQ(lPaginas.size(), 1);
    const QStringList lLidos = Decodificar(lPaginas.first());
    // This asks for at least one readable barcode, while the QR check below asks for exactly
    // three; both compare the whole decoded text.
    EXPECT_TRUE(lLidos.contains(QStringLiteral("I2/5:") + TFakeGnre::CodigoBarras(1))) << lLidos.join(u'|').toStdString();
    EXPECT_EQ(lLidos.count(QStringLiteral("QR-Code:00020101021226880014br.gov.bcb.pix") + TFakeGnre::NossoNumero(1)), 3)
        << lLidos.join(u'|').toStdString();
}

TEST(GuiaGNRE, Versao1SemPixMostraOAvisoNasTresVias)
{
    const auto c = Retornadas(1, false);
    ASSERT_EQ(c->GuiasRetorno().Count(), 1);
    QTemporaryDir d;
    const QString lPdf = d.filePath(QStringLiteral("guia1.pdf"));
    TfrlGuiaRL::SavePDF(nullptr, lPdf, c->GuiasRetorno().Items(0).GNRE(), QString(), QString(), 1, QString(), QString(),
                        QString(), 0, 0, 0, 0);
    // simplified() turns line breaks and runs of blanks into single blanks, so the notice is found
    // even where it wraps.
    const QString t = PdfParaTexto(lPdf).simplified();
    EXPECT_EQ(t.count(QStringLiteral("UF não emite QR")), 3) << t.toStdString();
}

struct CasoTexto {
    const char *nome;
    int tipoDoc;
    const char *doc, *periodo, *mesAno, *vencimento, *limite;
    const char *docEsperado, *periodoEsperado, *limiteEsperado;
};

class GuiaGNRETextos : public testing::TestWithParam<CasoTexto> {};

TEST_P(GuiaGNRETextos, ComoAGuiaOficialImprime)
{
    const CasoTexto &c = GetParam();
    TGNRERetorno g;
    g.TipoDocEmitente = c.tipoDoc;
    g.DocEmitente = QString::fromUtf8(c.doc);
    g.PeriodoReferencia = QString::fromUtf8(c.periodo);
    g.MesAnoReferencia = QString::fromUtf8(c.mesAno);
    g.DataVencimento = QString::fromUtf8(c.vencimento);
    g.DataLimitePagamento = QString::fromUtf8(c.limite);
    g.Juros = Currency();
    g.JurosFCP = Currency(5);
    const QHash<QString, QString> t = TfrlGuiaRL::TextosGuia(g);
    EXPECT_EQ(t.value(QStringLiteral("DocEmitente")), QString::fromUtf8(c.docEsperado));
    EXPECT_EQ(t.value(QStringLiteral("PerMesAnoRef")), QString::fromUtf8(c.periodoEsperado));
    EXPECT_EQ(t.value(QStringLiteral("DataLimitePagamento")), QString::fromUtf8(c.limiteEsperado));
    EXPECT_EQ(t.value(QStringLiteral("Juros")), QString()) << "interest 0 prints nothing, whatever its FCP part";
}

// In the first row type 0 leaves the choice to the length: 11 digits print as a CPF. Its limit of
// eight zeros counts as no date, so the due date 10062024 prints as 10/06/2024. In the second,
// period "1" gives "1a Quinzena" and the limit is its own. In the third, the document only loses
// its leading zeros, the unknown period "x" prints as monthly, and the empty limit stays empty
// although a due date is set.
const CasoTexto kTextos[] = {
    {"cpf_pelo_tamanho", 0, "12345678909", "0", "052024", "10062024", "00000000", "123.456.789-09", "Mensal-05/2024",
     "10/06/2024"},
    {"cnpj", 2, "11222333000181", "1", "", "2024-06-10", "2024-06-12", "11.222.333/0001-81", "1a Quinzena",
     "12/06/2024"},
    {"outro_sem_zeros", 3, "000012345", "x", "112025", "10/06/2024", "", "12345", "Mensal-11/2025", ""},
};

// gtest allows just letters, digits and underscores in these names and wants them unique, so nome
// must keep to that.
INSTANTIATE_TEST_SUITE_P(Guias, GuiaGNRETextos, testing::ValuesIn(kTextos),
                         [](const auto &i) { return std::string(i.param.nome); });

TEST(GuiaGNRE, CaptionPelaReceita)
{
    EXPECT_EQ(TOtr_DOZuGNREGuiaRL::CaptionGuia(100102, QStringLiteral("1234")), QStringLiteral("GNRE (DIFAL) nro:1234"));
    // The trailing blanks of the number are dropped.
    EXPECT_EQ(TOtr_DOZuGNREGuiaRL::CaptionGuia(100099, QStringLiteral("1520  ")), QStringLiteral("GNRE (ST) nro:1520"));
    EXPECT_EQ(TOtr_DOZuGNREGuiaRL::CaptionGuia(100129, QStringLiteral("7")), QStringLiteral("GNRE (FCP) nro:7"));
    EXPECT_EQ(TOtr_DOZuGNREGuiaRL::CaptionGuia(100048, QStringLiteral("7")), QStringLiteral("GNRE nro:7"));
}

TEST(GuiaGNRE, ListaDeTresGuiasProcessadasEmTresPaginas)
{
    QList<TGNREResultadoProcessado> l;
    for (int i = 1; i <= 3; ++i) {
        TGNREResultadoProcessado g;
        g.NumDocOrigem = QString::number(1519 + i);
        g.ValorPrincipal = Currency(100);
        g.AtualizacaoMonetaria = Currency(1);
        g.Juros = Currency(2);
        g.Multa = Currency(3);
        g.RepresentacaoNumerica = TFakeGnre::LinhaDigitavel(i);
        g.CodigoBarras = TFakeGnre::CodigoBarras(i);
        l.append(g);
    }
    // Only the second guide gets a payment date, so page index 1 must show it in its three copies
    // and page 0 not at all.
    l[1].DataLimitePagto = QDateToDateTime(QDate(2026, 3, 31));
    TDMRel_GnreImpressao m;
    // The caption takes the number of the last guide in the list: 1519 + 3 = 1522.
    EXPECT_EQ(m.Preencher(l), QStringLiteral("GNRE REf:1522"));
    TRelGerador g(m.Relatorio());
    const auto lDoc = g.Gerar();
    ASSERT_EQ(lDoc->QuantidadePaginas(), 3);
    EXPECT_EQ(lDoc->TextoDaPagina(0).count(QStringLiteral("106,00")), 3) << "the total of principal, update, interest and fine";
    EXPECT_EQ(lDoc->TextoDaPagina(0).count(QStringLiteral("31/03/2026")), 0);
    EXPECT_EQ(lDoc->TextoDaPagina(1).count(QStringLiteral("31/03/2026")), 3);
    // Three double blanks split the line into four groups.
    EXPECT_EQ(TDMRel_GnreImpressao::LinhaDigitavel(TFakeGnre::LinhaDigitavel(1)).count(QStringLiteral("  ")), 3);
}
