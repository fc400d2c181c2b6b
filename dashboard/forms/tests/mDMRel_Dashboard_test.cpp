/*
 * Prints dashboard pictures to PDF and checks both the computed layout heights and the text that
 * ends up on paper. The parameterised test first measures a prepared report without printing it,
 * then prints through a second module and reads the PDF back with pdftotext. The other test covers
 * printing a single tab and the refusal of a picture that does not exist. Pictures live in a
 * QTemporaryDir local to each test, so they vanish with it.
 */
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include "dashboard/mDMRel_Dashboard.h"
#include "reports/TRelBanda.h"
#include "reports/TRelItem.h"
#include "reports/TRelatorio.h"

namespace {

QString TextoPdf(const QString &pPdf)
{
    // The external pdftotext gets up to 60 seconds. If it cannot start, the text is empty and the
    // checks for expected words fail.
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pPdf, QStringLiteral("-")});
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

QString Imagem(const QTemporaryDir &d, int pLargura, int pAltura)
{
    QImage i(pLargura, pAltura, QImage::Format_RGB32);
    i.fill(Qt::darkGreen);
    // The name is fixed, so a second call on the same folder overwrites the first picture.
    const QString f = d.filePath(QStringLiteral("pagina.jpg"));
    i.save(f, "JPG");
    return f;
}

struct CasoPagina {
    const char *nome;
    int largura, altura;
    // Expected heights. In both cases the band is 22 above the picture and the page 10 above the
    // band: 602, 624, 634 and 200, 222, 232.
    double imagem, banda, pagina;
};

const CasoPagina kPaginas[] = {
    {"alta_1000_por_3000", 1000, 3000, 602, 624, 634},
    {"quadrada_1000_por_1000", 1000, 1000, 200, 222, 232},
};

class ImpressaoDashboard : public testing::TestWithParam<CasoPagina> {};

TEST_P(ImpressaoDashboard, PaginaCresceComAImagemEMostraAEmpresa)
{
    const CasoPagina &c = GetParam();
    QTemporaryDir d;
    const QString lImagem = Imagem(d, c.largura, c.altura);
    TDMRel_Dashboard lMedidas;
    lMedidas.PrepararDashboard(QStringLiteral("X"), QString(), lImagem, c.largura, c.altura);
    TRelatorio &r = lMedidas.Relatorio(QStringLiteral("ppRepDashboard"));
    EXPECT_DOUBLE_EQ(r.ItemPorNome(QStringLiteral("ppPrintDashboard"))->Altura(), c.imagem);
    EXPECT_DOUBLE_EQ(r.Banda(TRelTipoBanda::Detalhe)->Altura(), c.banda);
    EXPECT_DOUBLE_EQ(r.Pagina().Tamanho().height(), c.pagina);
    // Printed, the viewer frees the module with the file written.
    auto *m = new TDMRel_Dashboard();
    m->SetPastaArquivo(d.path());
    const QString lPdf = m->ImprimirDashboard(QStringLiteral("Gráficos de Vendas"), QStringLiteral("LOJA MODELO"),
                                              lImagem, c.largura, c.altura);
    // An assert, because without a path there is no PDF for the text checks to read.
    ASSERT_FALSE(lPdf.isEmpty());
    const QString t = TextoPdf(lPdf);
    EXPECT_TRUE(t.contains(QStringLiteral("LOJA MODELO"))) << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("Gráficos de Vendas")));
    EXPECT_FALSE(t.contains(QStringLiteral("LABEL_EMPRESA")));
}

TEST(ImpressaoDashboardAba, TituloDaTelaEImagemIlegivelRecusada)
{
    QTemporaryDir d;
    auto *m = new TDMRel_Dashboard();
    m->SetPastaArquivo(d.path());
    const QString lPdf = m->ImprimirAba(QStringLiteral("Cadastro de Produtos"), QStringLiteral("LOJA MODELO"),
                                        Imagem(d, 800, 600));
    EXPECT_TRUE(QFileInfo(lPdf).fileName().startsWith(QStringLiteral("Tela"))) << lPdf.toStdString();
    const QString t = TextoPdf(lPdf);
    EXPECT_TRUE(t.contains(QStringLiteral("Cadastro de Produtos")));
    EXPECT_FALSE(t.contains(QStringLiteral("GRÁFICOS DE CHECKOUT")));
    // On the stack, since this call must throw: nada.jpg is never written to the folder.
    TDMRel_Dashboard n;
    EXPECT_ANY_THROW(n.ImprimirAba(QStringLiteral("X"), QString(), d.filePath(QStringLiteral("nada.jpg"))));
}

// The lambda turns nome into the test's suffix, so each nome must be unique and hold just letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Dashboard, ImpressaoDashboard, testing::ValuesIn(kPaginas),
                         [](const auto &info) { return std::string(info.param.nome); });

}  // namespace
