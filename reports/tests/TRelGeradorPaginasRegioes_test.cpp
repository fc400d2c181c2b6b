/*
 * Generates small reports from layouts written in the tests and checks where things land on the
 * page. Most tests bind in-memory tables to the layout's pipelines, run the generator and then
 * look at the result in one of two ways: through the PDF, using pdftotext and the barcode reader,
 * or directly through the document's drawing commands and page texts. Expected positions are
 * worked out in millimetres from the layout's own numbers plus a 10 mm page margin. Some layouts
 * are variants of a shared one, made by filling placeholders or replacing exact pieces of its
 * text.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>

#include "RelatorioTeste.h"
#include "reports/TRelCodigoBarras.h"
#include "reports/TRelGerador.h"
#include "reports/TRelSaidaPDF.h"
#include "reports/TRelSubRelatorio.h"
#include "reports/TRelatorio.h"
#include "uT_TipoComumException.h"

using RelatorioTeste::Tabela;

namespace {

// Page numbers that restart per group, regions moved by handlers, turned barcodes, section
// sub-reports and sub-report columns, read back from the PDF where a reader would see them.

QString Pdf(const TRelDocumento &d, const QString &pNome)
{
    // File names must differ between tests, since the whole suite writes into this one folder.
    const QString lPdf = RelatorioTeste::PastaSaida(QStringLiteral("paginas-regioes")) + QLatin1Char('/') + pNome;
    TRelSaidaPDF::Gravar(d, lPdf);
    return lPdf;
}

// The generator lives only for this call; the shared pointer keeps the document alive after it.
std::shared_ptr<TRelDocumento> Gerar(TRelatorio &r)
{
    TRelGerador g(r);
    return g.Gerar();
}

// Each page's text as pdftotext reads it.
QStringList PaginasDoPdf(const QString &pPdf)
{
    // pdftotext ends each page with a form feed, so the split leaves an empty piece after the last
    // page. Just that one piece is dropped, which keeps the list's size equal to the page count
    // even if the last real page is blank.
    QStringList lPaginas = RelatorioTeste::PdfParaTexto(pPdf).split(QLatin1Char('\f'));
    if (!lPaginas.isEmpty() && lPaginas.last().trimmed().isEmpty())
        lPaginas.removeLast();
    return lPaginas;
}

// A word as printed, with its position converted from PDF points to millimetres so that it
// compares directly with layout coordinates.
struct TPalavra {
    int Pagina;  // 1-based
    QString Texto;
    double Topo;  // mm from the page's top
    double Esquerda;
};

// Every word of the PDF with its box, as pdftotext -bbox finds it.
std::vector<TPalavra> Palavras(const QString &pPdf)
{
    const QString lHtml = RelatorioTeste::Executar(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pPdf, QStringLiteral("-")});
    // One pattern matches either a page's opening tag or a word, so a single pass over the output
    // sees both in order. For a word, group 1 is the left edge, group 2 the top and group 3 the
    // text, kept as escaped in the markup.
    static const QRegularExpression kPalavraOuPagina(
        QStringLiteral(R"re(<page |<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="[\d.]+" yMax="[\d.]+">([^<]*)</word>)re"));
    std::vector<TPalavra> r;
    int lPagina = 0;
    for (auto it = kPalavraOuPagina.globalMatch(lHtml); it.hasNext();) {
        const auto m = it.next();
        // A page's tag precedes its words, so counting tags gives the 1-based page of the words
        // that follow.
        if (m.captured(0).startsWith(QLatin1String("<page"))) {
            ++lPagina;
            continue;
        }
        // A PDF point is 1/72 inch: a word 72 points down the page is 25.4 mm from the top.
        constexpr double kMmPorPonto = 25.4 / 72;
        r.push_back({lPagina, m.captured(3), m.captured(2).toDouble() * kMmPorPonto, m.captured(1).toDouble() * kMmPorPonto});
    }
    return r;
}

// Matches whole words exactly. pdftotext splits text at spaces, so a text of several words is
// never found here; a printed label has to be a single word, as "TotalGeral" is.
std::vector<TPalavra> Achar(const std::vector<TPalavra> &pPalavras, const QString &pTexto)
{
    std::vector<TPalavra> r;
    for (const TPalavra &p : pPalavras)
        if (p.Texto == pTexto)
            r.push_back(p);
    return r;
}

// Builds rows already sorted by PEDIDO, as the group breaks need. Orders count from 1 and ITEM
// runs on across them: {70, 10} gives order 1 the items 1 to 70 and order 2 the items 71 to 80.
std::unique_ptr<TAbsMemDataSet> Pedidos(const std::vector<int> &pLinhasPorPedido)
{
    std::vector<std::vector<Variant>> lLinhas;
    int lId = 0;
    for (size_t p = 0; p < pLinhasPorPedido.size(); ++p)
        for (int i = 0; i < pLinhasPorPedido[p]; ++i)
            lLinhas.push_back({Variant(int(p) + 1), Variant(++lId)});
    return Tabela({{"PEDIDO", ftInteger}, {"ITEM", ftInteger}}, lLinhas);
}

// ---- Page numbers per group ---------------------------------------------------------

const char *kPorPedido = R"zrl(zelnar-relatorio 2
relatorio pipeline="P" {
  pipeline nome="P"
  grupo nome="Pedido" quebra="PEDIDO" nova-pagina=sim reinicia-paginas=sim {
    banda tipo=cabecalho-grupo altura=6 {
      texto largura=80 altura=5 expressao="'Pedido ' + PEDIDO"
    }
  }
  banda tipo=cabecalho-pagina altura=6 {
    texto x=120 largura=70 altura=5 expressao="'Folha ' + PAGINA + '/' + PAGINAS" alinhamento=direita
  }
  banda tipo=detalhe altura=5 {
    texto largura=30 altura=5 campo="ITEM"
  }
  banda tipo=rodape-pagina altura=8 {
    texto x=100 y=2 largura=90 altura=5 expressao="'Página ' + PAGINA + ' de ' + PAGINAS" alinhamento=direita
  }
}
)zrl";

// 70 rows of 5 mm take two A4 pages, 10 one.
TEST(ReinicioDePaginas, CadaGrupoContaAsSuasPaginas)
{
    // Three orders of 70, 10 and 70 rows take 2 + 1 + 2 = 5 pages. PAGINAS must give each group's
    // own total, never 5.
    auto t = Pedidos({70, 10, 70});
    TRelatorio r;
    r.LoadFromBytes(kPorPedido);
    r.PipelinePorNome(QStringLiteral("P"))->SetDataSet(t.get());
    const auto d = Gerar(r);
    const QStringList lPaginas = PaginasDoPdf(Pdf(*d, QStringLiteral("reinicio.pdf")));
    const QStringList lEsperadas = {QStringLiteral("Página 1 de 2"), QStringLiteral("Página 2 de 2"),
                                    QStringLiteral("Página 1 de 1"), QStringLiteral("Página 1 de 2"),
                                    QStringLiteral("Página 2 de 2")};
    // The loop below indexes both lists by page, so a wrong page count has to stop the test here.
    ASSERT_EQ(lPaginas.size(), lEsperadas.size());
    for (int i = 0; i < lPaginas.size(); ++i) {
        SCOPED_TRACE(i + 1);
        EXPECT_TRUE(lPaginas[i].contains(lEsperadas[i])) << lPaginas[i].toStdString();
        // The header must agree with the footer: "Página 1 de 2" turns into "Folha 1/2". The
        // header is laid out at the top of the page, before the group's last page is known.
        EXPECT_TRUE(lPaginas[i].contains(QString(lEsperadas[i]).replace(QStringLiteral("Página "), QStringLiteral("Folha "))
                                             .replace(QStringLiteral(" de "), QStringLiteral("/"))));
    }
    // Index 3 is the fourth page, the first one of order 3.
    EXPECT_TRUE(lPaginas[3].contains(QStringLiteral("Pedido 3")));
}

// An outer group breaks the page first, so the inner one finds a page already begun with
// the running number in its header: that page is laid out again as page 1.
TEST(ReinicioDePaginas, PaginaJaAbertaPorOutroGrupoRecomecaComoPrimeira)
{
    QByteArray lLayout(kPorPedido);
    // The one group becomes two that break on the same field: the outer starts the page, the inner
    // only restarts the numbers. QByteArray::replace leaves the text unchanged when the pattern is
    // missing, so this must match kPorPedido to the letter, indentation included.
    lLayout.replace("  grupo nome=\"Pedido\" quebra=\"PEDIDO\" nova-pagina=sim reinicia-paginas=sim {",
                    "  grupo nome=\"Cliente\" quebra=\"PEDIDO\" nova-pagina=sim\n"
                    "  grupo nome=\"Pedido\" quebra=\"PEDIDO\" reinicia-paginas=sim {");
    auto t = Pedidos({70, 10});
    TRelatorio r;
    r.LoadFromBytes(lLayout);
    r.PipelinePorNome(QStringLiteral("P"))->SetDataSet(t.get());
    const auto d = Gerar(r);
    ASSERT_EQ(d->QuantidadePaginas(), 3) << RelatorioTeste::Texto(*d).toStdString();
    EXPECT_TRUE(d->TextoDaPagina(2).contains(QStringLiteral("Folha 1/1"))) << d->TextoDaPagina(2).toStdString();
    EXPECT_TRUE(d->TextoDaPagina(2).contains(QStringLiteral("Página 1 de 1")));
    // The running number must be gone and not merely joined by the new one, which would show a
    // header drawn twice.
    EXPECT_FALSE(d->TextoDaPagina(2).contains(QStringLiteral("Folha 3")));
}

// The orders' items in a sub-report whose group restarts the numbers, as in the order models
// whose visible order lies wholly in the items sub-report.
TEST(ReinicioDePaginas, GrupoDentroDeSubrelatorio)
{
    // The footer showing the numbers belongs to the outer report, while the group that restarts
    // them sits inside the sub-report, so the restart has to reach the enclosing report's pages.
    const char *lLayout = R"zrl(zelnar-relatorio 2
relatorio pipeline="Lote" {
  pipeline nome="Lote"
  pipeline nome="P"
  banda tipo=detalhe altura=5 {
    subrelatorio largura=190 altura=5 pipeline="P" {
      grupo nome="Pedido" quebra="PEDIDO" nova-pagina=sim reinicia-paginas=sim {
        banda tipo=cabecalho-grupo altura=6 {
          texto largura=80 altura=5 expressao="'Pedido ' + PEDIDO"
        }
      }
      banda tipo=detalhe altura=5 {
        texto largura=30 altura=5 campo="ITEM"
      }
    }
  }
  banda tipo=rodape-pagina altura=8 {
    texto x=100 y=2 largura=90 altura=5 expressao="'Página ' + PAGINA + ' de ' + PAGINAS" alinhamento=direita
  }
}
)zrl";
    // A single row, so the outer detail band, and with it the sub-report, prints once.
    auto lLote = Tabela({{"ID", ftInteger}}, {{Variant(1)}});
    // The short order comes first: 10 rows fill page 1, and the 70 rows of order 2 take pages 2
    // and 3, numbered 1 and 2 of 2.
    auto t = Pedidos({10, 70});
    TRelatorio r;
    r.LoadFromBytes(lLayout);
    r.PipelinePorNome(QStringLiteral("Lote"))->SetDataSet(lLote.get());
    r.PipelinePorNome(QStringLiteral("P"))->SetDataSet(t.get());
    const auto d = Gerar(r);
    ASSERT_EQ(d->QuantidadePaginas(), 3) << RelatorioTeste::Texto(*d).toStdString();
    EXPECT_TRUE(d->TextoDaPagina(0).contains(QStringLiteral("Página 1 de 1")));
    EXPECT_TRUE(d->TextoDaPagina(1).contains(QStringLiteral("Pedido 2")));
    EXPECT_TRUE(d->TextoDaPagina(1).contains(QStringLiteral("Página 1 de 2")));
    EXPECT_TRUE(d->TextoDaPagina(2).contains(QStringLiteral("Página 2 de 2")));
}

// ---- Regions ------------------------------------------------------------------------

// The totals of an order as the order models stack them: the discount row, hidden in the
// layout, shows only when there is a discount; the total row moves up under the quantity.
const char *kRegioes = R"zrl(zelnar-relatorio 2
relatorio pipeline="P" {
  pipeline nome="P"
  banda tipo=detalhe altura=40 {
    texto largura=40 altura=5 expressao="'Pedido ' + PEDIDO"
    regiao nome="Desconto" y=10 largura=100 altura=6 visivel=nao
    texto y=10 largura=40 altura=5 regiao="Desconto" texto="Desconto"
    regiao nome="Total" y=20 largura=100 altura=6
    texto y=20 largura=40 altura=5 regiao="Total" texto="TotalGeral"
    forma y=25 largura=40 altura=1 regiao="Total" forma=linha-horizontal
  }
}
)zrl";

// Covers both directions of a handler's change: it applies to the band being printed and is undone
// before the next row. Neither handler restores anything itself, so row 2 comes out as designed
// only if the generator puts the values back.
TEST(Regioes, OManipuladorMoveEMostraSoNaquelaImpressaoDaBanda)
{
    auto t = Tabela({{"PEDIDO", ftInteger}, {"DESCONTO", ftInteger}}, {{Variant(1), Variant(5)}, {Variant(2), Variant(0)}});
    TRelatorio r;
    r.LoadFromBytes(kRegioes);
    TRelPipeline *p = r.PipelinePorNome(QStringLiteral("P"));
    p->SetDataSet(t.get());
    TRelItem *lDesconto = r.ItemPorNome(QStringLiteral("Desconto"));
    TRelItem *lTotal = r.ItemPorNome(QStringLiteral("Total"));
    // Order 1 has a discount of 5 and shows the region. For order 2, with 0, the handler does
    // nothing and the region must be hidden again.
    lDesconto->BeforePrint = [&](TRelItem *Sender) {
        if (p->Valor(QStringLiteral("DESCONTO")).AsInteger() > 0)
            Sender->SetVisivel(true);
    };
    // Only order 1 moves its total, from 20 to 14 mm; order 2 must print it at 20.
    lTotal->BeforePrint = [&](TRelItem *Sender) {
        if (p->Valor(QStringLiteral("PEDIDO")).AsInteger() == 1)
            Sender->SetY(14);
    };
    const auto d = Gerar(r);
    const auto lPalavras = Palavras(Pdf(*d, QStringLiteral("regioes.pdf")));
    // Band tops: 10 mm (order 1) and 50 mm (order 2).
    const auto lTotais = Achar(lPalavras, QStringLiteral("TotalGeral"));
    ASSERT_EQ(lTotais.size(), 2u);
    // pdftotext reports the box of the word, not of the layout's text item, hence the wide
    // tolerance of 1.5 mm.
    EXPECT_NEAR(lTotais[0].Topo, 10 + 14, 1.5);
    EXPECT_NEAR(lTotais[1].Topo, 50 + 20, 1.5);
    const auto lDescontos = Achar(lPalavras, QStringLiteral("Desconto"));
    // A single match means the discount was printed for order 1 and not for order 2.
    ASSERT_EQ(lDescontos.size(), 1u);
    EXPECT_NEAR(lDescontos[0].Topo, 10 + 10, 1.5);
    // The line of the total region moved with it.
    const auto lPagina = d->Pagina(0);
    std::vector<double> lLinhas;
    // Commands hold the laid-out position itself, so these checks can be as tight as 0.01 mm.
    for (const TRelComando &c : lPagina->Comandos)
        if (c.Tipo == TRelComando::Linha)
            lLinhas.push_back(c.Ret.top());
    ASSERT_EQ(lLinhas.size(), 2u);
    // The line is designed at 25, 5 mm below its region's top. With the region at 14 it must sit
    // at 19, which is 29 mm on the page.
    EXPECT_NEAR(lLinhas[0], 10 + 19, 0.01);
    EXPECT_NEAR(lLinhas[1], 50 + 25, 0.01);
    // The layout itself is as designed after the run.
    EXPECT_FALSE(lDesconto->Visivel());
    EXPECT_DOUBLE_EQ(lTotal->Y(), 20);
}

TEST(Regioes, RegiaoMovidaParaBaixoFazABandaCrescer)
{
    auto t = Tabela({{"PEDIDO", ftInteger}, {"DESCONTO", ftInteger}}, {{Variant(1), Variant(0)}, {Variant(2), Variant(0)}});
    TRelatorio r;
    r.LoadFromBytes(kRegioes);
    r.PipelinePorNome(QStringLiteral("P"))->SetDataSet(t.get());
    // The handler runs for both rows. The region, 6 mm high, then ends at 50 + 6 = 56 mm in each
    // band.
    r.ItemPorNome(QStringLiteral("Total"))->BeforePrint = [](TRelItem *Sender) { Sender->SetY(50); };
    const auto d = Gerar(r);
    const auto lPagina = d->Pagina(0);
    std::vector<double> lPedidos;
    // Detail bands follow one another without a gap, so the distance between the two "Pedido"
    // texts is the height the first band really took.
    for (const TRelComando &c : lPagina->Comandos)
        if (c.Tipo == TRelComando::Texto && c.Conteudo.startsWith(QStringLiteral("Pedido")))
            lPedidos.push_back(c.Ret.top());
    ASSERT_EQ(lPedidos.size(), 2u);
    // The total row ends 56 mm down the band, below its designed 40.
    EXPECT_NEAR(lPedidos[1] - lPedidos[0], 56, 0.01);
}

// ---- Turned barcodes ------------------------------------------------------------------

struct TCasoGirado {
    // A barcode to print at one rotation, with Lido as the type and data line the reader must
    // return for it.
    const char *Nome;
    const char *Simbologia;
    int Rotacao;
    const char *Lido;
};

// The same text is used throughout: turning a symbol must not change what is read from it.
const TCasoGirado kGirados[] = {
    {"code39_90", "code39", 90, "CODE-39:PED12345"},
    {"code39_180", "code39", 180, "CODE-39:PED12345"},
    {"code39_270", "code39", 270, "CODE-39:PED12345"},
    {"code128_90", "code128", 90, "CODE-128:PED12345"},
    {"code128_180", "code128", 180, "CODE-128:PED12345"},
    {"code128_270", "code128", 270, "CODE-128:PED12345"},
};

class CodigoGirado : public testing::TestWithParam<TCasoGirado> {};

// A label of the label sheet: 30 x 70 mm, no margins.
TEST_P(CodigoGirado, LidoPeloLeitorDepoisDeImpresso)
{
    const TCasoGirado &c = GetParam();
    // A quarter turn either way lays the symbol along the label's height; 180 degrees keeps it
    // along the width.
    const bool lDeitado = c.Rotacao != 180;
    // Both boxes stay inside the 30 x 70 label. Turned a quarter, the box starts at (8, 3) and
    // measures 14 x 64, ending at 22 and 67; at 180 degrees it starts at (1, 25) and measures 28 x
    // 14, ending at 29 and 39. The layout names no pipeline, and its detail band still prints
    // once.
    const QByteArray lLayout = QStringLiteral(R"(zelnar-relatorio 2
relatorio {
  pagina papel="" largura=30 altura=70 margem-esquerda=0 margem-topo=0 margem-direita=0 margem-base=0
  banda tipo=detalhe altura=70 {
    codigo-barras nome="B" x=%1 y=%2 largura=%3 altura=%4 texto="PED12345" simbologia=%5 rotacao=%6
  }
}
)")
                                   .arg(lDeitado ? 8 : 1)
                                   .arg(lDeitado ? 3 : 25)
                                   .arg(lDeitado ? 14 : 28)
                                   .arg(lDeitado ? 64 : 14)
                                   .arg(QLatin1String(c.Simbologia))
                                   .arg(c.Rotacao)
                                   .toUtf8();
    TRelatorio r;
    r.LoadFromBytes(lLayout);
    const auto d = Gerar(r);
    ASSERT_EQ(d->QuantidadePaginas(), 1);
    ASSERT_TRUE(d->Avisos().isEmpty()) << d->Avisos().join(QLatin1Char('\n')).toStdString();
    // The symbol runs along the box's height when turned a quarter.
    const auto lPagina = d->Pagina(0);
    // Points into the page's command list, which lPagina keeps alive for the checks below.
    const TRelComando *lModulos = nullptr;
    for (const TRelComando &k : lPagina->Comandos)
        if (k.Tipo == TRelComando::Modulos)
            lModulos = &k;
    ASSERT_TRUE(lModulos);
    // Compares two booleans, so it also fails if the symbol is taller than wide at 180 degrees.
    EXPECT_EQ(lModulos->Ret.height() > lModulos->Ret.width(), lDeitado);
    const QString lPdf = Pdf(*d, QStringLiteral("girado-%1.pdf").arg(QLatin1String(c.Nome)));
    const QStringList lPngs = RelatorioTeste::PdfParaPng(lPdf, lPdf + QStringLiteral("-leitura"), 300);
    ASSERT_EQ(lPngs.size(), 1);
    EXPECT_EQ(RelatorioTeste::Decodificar(lPngs.first()), QStringList{QLatin1String(c.Lido)});
    // PdfParaPng lists files by prefix, so an image left behind under this name would be among
    // those the next run finds.
    QFile::remove(lPngs.first());
}

// These cases are listed under Tabela/CodigoGirado, apart from the plain CodigoGirado tests below.
INSTANTIATE_TEST_SUITE_P(Tabela, CodigoGirado, testing::ValuesIn(kGirados),
                         [](const auto &info) { return std::string(info.param.Nome); });

// A quarter turn to the left: the symbol's start is at the bottom, reading upwards.
TEST(CodigoGirado, NoventaGrausLeDeBaixoParaCima)
{
    // Works on the encoded symbol alone, with no layout or PDF involved.
    const TRelSimbolo s = TRelCodigoBarras::Codificar(TRelSimbologia::Code39, QStringLiteral("1"));
    const TRelSimbolo g = TRelCodigoBarras::Girar(s, 90);
    ASSERT_TRUE(g.Valido());
    // A quarter turn swaps the symbol's width and height.
    EXPECT_EQ(g.Largura, s.Altura);
    EXPECT_EQ(g.Altura, s.Largura);
    // The first bar of the symbol (at x 0) ends at the bottom edge of the turned one.
    const QRectF &lPrimeira = s.Modulos.front();
    ASSERT_DOUBLE_EQ(lPrimeira.x(), 0);
    const QRectF &lGirada = g.Modulos.front();
    // The bar's distance from the left becomes its distance from the bottom. A bar at x 0 with
    // width w therefore covers the last w units of the turned height.
    EXPECT_DOUBLE_EQ(lGirada.bottom(), g.Altura);
    EXPECT_DOUBLE_EQ(lGirada.height(), lPrimeira.width());
    // 90 + 180 + 90 makes a full turn, so the bars must return to their places. They are compared
    // by index, which also requires Girar to keep their order.
    const TRelSimbolo lVolta = TRelCodigoBarras::Girar(TRelCodigoBarras::Girar(g, 180), 90);
    for (size_t i = 0; i < s.Modulos.size(); ++i)
        EXPECT_EQ(lVolta.Modulos[i], s.Modulos[i]);
}

// A layout built in code is held to the same rules when it runs.
TEST(CodigoGirado, RotacaoInvalidaMontadaEmCodigoERecusadaAoGerar)
{
    TRelatorio r;
    auto *cb = r.Corpo().CriarBanda(TRelTipoBanda::Detalhe).Adicionar<TRelCodigoBarras>();
    cb->SetNome(QStringLiteral("Valor"));
    cb->SetTexto(QStringLiteral("1"));
    // The setter accepts 45 without complaint, as it runs outside the try block; the refusal has
    // to come from Gerar.
    cb->SetRotacao(45);
    TRelGerador g(r);
    try {
        g.Gerar();
        FAIL() << "gerou";
    } catch (const TExceptionValidacao &E) {
        // The item's name must appear in the message, so that the barcode at fault can be found in
        // the layout.
        EXPECT_TRUE(E.Message().contains(QStringLiteral("rotação 45 inválida no código de barras \"Valor\"")))
            << E.Message().toStdString();
    }
}

// ---- Sections -------------------------------------------------------------------------

// The contract of an order in two sections over the orders' own pipeline: the form with
// its page header and footer, then the clauses with theirs.
const char *kContrato = R"zrl(zelnar-relatorio 2
relatorio pipeline="Pedido" {
  pipeline nome="Pedido"
  banda tipo=cabecalho-pagina altura=8 {
    texto largura=100 altura=5 texto="CabecalhoDoRelatorio"
  }
  banda tipo=detalhe altura=6 {
    subrelatorio nome="Formulario" largura=190 altura=6 pipeline="Pedido" secao=sim reinicia-paginas=sim {
      banda tipo=cabecalho-pagina altura=10 {
        texto largura=100 altura=5 expressao="'CONTRATO ' + PEDIDO"
        texto x=120 largura=70 altura=5 expressao="'Folha ' + PAGINA + ' de ' + PAGINAS" alinhamento=direita
      }
      banda tipo=detalhe altura=5 {
        memo largura=100 altura=5 texto=%1
      }
      banda tipo=rodape-pagina altura=10 {
        texto largura=100 altura=5 texto="AssinaturaDoCliente"
      }
    }
    subrelatorio nome="Clausulas" y=3 largura=190 altura=3 pipeline="Pedido" secao=sim {
      banda tipo=cabecalho-pagina altura=8 {
        texto largura=100 altura=5 texto="CLAUSULAS"
      }
      banda tipo=detalhe altura=20 {
        texto largura=100 altura=5 expressao="'Clausulas do pedido ' + PEDIDO"
      }
      banda tipo=rodape-pagina altura=8 {
        texto largura=100 altura=5 texto="RodapeDasClausulas"
      }
    }
  }
  banda tipo=rodape-pagina altura=8 {
    texto largura=100 altura=5 texto="RodapeDoRelatorio"
  }
}
)zrl";

// The layout with a form of so many lines of text.
QByteArray Contrato(int pLinhas)
{
    // The lines are joined by a backslash and an n, two characters, and not by a real line break.
    // That keeps the memo's text within one quoted value of the layout, which takes the place of
    // %1.
    QStringList lLinhas;
    for (int i = 1; i <= pLinhas; ++i)
        lLinhas << QStringLiteral("Item %1 do contrato").arg(i);
    return QString::fromUtf8(kContrato).arg(QLatin1Char('"') + lLinhas.join(QStringLiteral("\\n")) + QLatin1Char('"')).toUtf8();
}

// Both sections use the same pipeline as the report around them, so each must print the current
// order only. Two orders with a two-page form and one page of clauses then give 2 x (2 + 1) = 6
// pages.
TEST(Secoes, CadaSecaoComecaPaginaComCabecalhoERodapeProprios)
{
    auto t = Tabela({{"PEDIDO", ftInteger}}, {{Variant(7)}, {Variant(8)}});
    TRelatorio r;
    // The form's text is longer than a page less its header and footer: two pages.
    r.LoadFromBytes(Contrato(70));
    r.PipelinePorNome(QStringLiteral("Pedido"))->SetDataSet(t.get());
    const auto d = Gerar(r);
    const QStringList lPaginas = PaginasDoPdf(Pdf(*d, QStringLiteral("secoes.pdf")));
    // Per order: two form pages, one clauses page; nothing of the report's own bands.
    ASSERT_EQ(lPaginas.size(), 6) << lPaginas.join(QStringLiteral("\n----\n")).toStdString();
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i + 1);
        const QString &p = lPaginas[i];
        // Pages come in threes: indexes 2 and 5 are the clauses, the others the form.
        const bool lClausulas = i % 3 == 2;
        EXPECT_FALSE(p.contains(QStringLiteral("CabecalhoDoRelatorio")));
        EXPECT_FALSE(p.contains(QStringLiteral("RodapeDoRelatorio")));
        // Each comparison demands the text on its own section's pages and its absence from the
        // other's. The search is case-sensitive, so "Clausulas do pedido" and "RodapeDasClausulas"
        // do not count as "CLAUSULAS", nor "do contrato" as "CONTRATO ".
        EXPECT_EQ(p.contains(QStringLiteral("CLAUSULAS")), lClausulas);
        EXPECT_EQ(p.contains(QStringLiteral("RodapeDasClausulas")), lClausulas);
        EXPECT_EQ(p.contains(QStringLiteral("AssinaturaDoCliente")), !lClausulas);
        EXPECT_EQ(p.contains(QStringLiteral("CONTRATO ")), !lClausulas);
    }
    EXPECT_TRUE(lPaginas[0].contains(QStringLiteral("CONTRATO 7")));
    EXPECT_TRUE(lPaginas[0].contains(QStringLiteral("Folha 1 de 2")));
    EXPECT_TRUE(lPaginas[1].contains(QStringLiteral("Folha 2 de 2")));
    EXPECT_TRUE(lPaginas[2].contains(QStringLiteral("Clausulas do pedido 7")));
    EXPECT_TRUE(lPaginas[3].contains(QStringLiteral("CONTRATO 8")));
    // The form restarts the numbers for each order, so the fourth page is again 1 of 2.
    EXPECT_TRUE(lPaginas[3].contains(QStringLiteral("Folha 1 de 2")));
    EXPECT_TRUE(lPaginas[5].contains(QStringLiteral("Clausulas do pedido 8")));
}

// The report's own bands come back on the page after a section, and what printed before
// the section keeps its page.
TEST(Secoes, RelatorioVoltaAoSeuCabecalhoDepoisDaSecao)
{
    // Three lines keep the form to one page. The summary band goes in ahead of the report's own
    // footer, matched by its text because the clauses section has a footer of the same height.
    QByteArray lLayout = Contrato(3);
    lLayout.replace("  banda tipo=rodape-pagina altura=8 {\n    texto largura=100 altura=5 texto=\"RodapeDoRelatorio\"",
                    "  banda tipo=sumario altura=8 {\n    texto largura=100 altura=5 texto=\"Resumo\"\n  }\n"
                    "  banda tipo=rodape-pagina altura=8 {\n    texto largura=100 altura=5 texto=\"RodapeDoRelatorio\"");
    // Matches only the outer report's opening line, since the sub-reports have a name before their
    // pipeline.
    lLayout.replace("relatorio pipeline=\"Pedido\" {\n",
                    "relatorio pipeline=\"Pedido\" {\n  banda tipo=titulo altura=8 {\n    texto largura=100 altura=5 "
                    "texto=\"TituloDoRelatorio\"\n  }\n");
    auto t = Tabela({{"PEDIDO", ftInteger}}, {{Variant(7)}});
    TRelatorio r;
    r.LoadFromBytes(lLayout);
    r.PipelinePorNome(QStringLiteral("Pedido"))->SetDataSet(t.get());
    const auto d = Gerar(r);
    // One page each for the title, the form, the clauses and the summary.
    ASSERT_EQ(d->QuantidadePaginas(), 4) << RelatorioTeste::Texto(*d).toStdString();
    EXPECT_TRUE(d->TextoDaPagina(0).contains(QStringLiteral("TituloDoRelatorio")));
    EXPECT_TRUE(d->TextoDaPagina(0).contains(QStringLiteral("RodapeDoRelatorio")));
    // The second page of the document, yet sheet 1 of 1, because the form restarts the numbers.
    EXPECT_TRUE(d->TextoDaPagina(1).contains(QStringLiteral("Folha 1 de 1")));
    EXPECT_TRUE(d->TextoDaPagina(2).contains(QStringLiteral("CLAUSULAS")));
    EXPECT_TRUE(d->TextoDaPagina(3).contains(QStringLiteral("CabecalhoDoRelatorio")));
    EXPECT_TRUE(d->TextoDaPagina(3).contains(QStringLiteral("Resumo")));
    EXPECT_TRUE(d->TextoDaPagina(3).contains(QStringLiteral("RodapeDoRelatorio")));
}

// ---- Sub-report columns ---------------------------------------------------------------

const char *kParcelas = R"zrl(zelnar-relatorio 2
relatorio pipeline="Pedido" {
  pipeline nome="Pedido"
  pipeline nome="Parcelas" mestre="Pedido" ligacao="ID=PEDIDO"
  banda tipo=detalhe altura=20 {
    subrelatorio x=0 y=5 largura=197.4 altura=10 pipeline="Parcelas" colunas=6 largura-coluna=32.9 ordem-colunas=%1 {
      banda tipo=titulo altura=5 {
        texto largura=60 altura=5 texto="Condições de Pagamento"
      }
      banda tipo=detalhe altura=10 {
        texto largura=30 altura=5 expressao="'P' + PARCELA"
      }
    }
  }
  banda tipo=sumario altura=5 {
    texto largura=60 altura=5 texto="Depois das parcelas"
  }
}
)zrl";

// An instalment's text and the top left corner of its box, in mm from the page's corner.
struct TCelula {
    QString Texto;
    double X, Y;
};

// Reads the first page only. The pattern takes just "P" followed by digits, which leaves out the
// sub-report's title and the summary. Cells come in the order of the drawing commands, and the
// tests rely on that being the instalments' order.
std::vector<TCelula> Parcelas(const TRelDocumento &d)
{
    std::vector<TCelula> r;
    const auto p = d.Pagina(0);
    for (const TRelComando &c : p->Comandos)
        if (c.Tipo == TRelComando::Texto && QRegularExpression(QStringLiteral("^P\\d+$")).match(c.Conteudo).hasMatch())
            r.push_back({c.Conteudo, c.Ret.left(), c.Ret.top()});
    return r;
}

// Fills the two data sets into the caller's pointers, because the pipelines receive bare pointers
// and ownership stays with the caller. pOrdem replaces the layout's %1 and is either "atravessar"
// or "descer" in these tests.
std::shared_ptr<TRelDocumento> GerarParcelas(TRelatorio &r, const char *pOrdem, int pParcelas,
                                             std::unique_ptr<TAbsMemDataSet> &pPedido,
                                             std::unique_ptr<TAbsMemDataSet> &pParcelasDoPedido)
{
    r.LoadFromBytes(QString::fromUtf8(kParcelas).arg(QLatin1String(pOrdem)).toUtf8());
    pPedido = Tabela({{"ID", ftInteger}}, {{Variant(1)}});
    // All instalments carry PEDIDO 1, the ID of the single order, so the link ID=PEDIDO brings
    // every one of them into its sub-report.
    std::vector<std::vector<Variant>> lLinhas;
    for (int i = 1; i <= pParcelas; ++i)
        lLinhas.push_back({Variant(1), Variant(i)});
    pParcelasDoPedido = Tabela({{"PEDIDO", ftInteger}, {"PARCELA", ftInteger}}, lLinhas);
    r.PipelinePorNome(QStringLiteral("Pedido"))->SetDataSet(pPedido.get());
    r.PipelinePorNome(QStringLiteral("Parcelas"))->SetDataSet(pParcelasDoPedido.get());
    return Gerar(r);
}

TEST(ColunasDoSubrelatorio, OitoParcelasEmSeisColunasAtravessando)
{
    TRelatorio r;
    std::unique_ptr<TAbsMemDataSet> lPedido, lParcelas;
    const auto d = GerarParcelas(r, "atravessar", 8, lPedido, lParcelas);
    const auto c = Parcelas(*d);
    ASSERT_EQ(c.size(), 8u);
    // Margin 10, sub-report at 5 in a band at 10, its title 5 high: the first row at 20.
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i + 1);
        EXPECT_EQ(c[size_t(i)].Texto, QStringLiteral("P%1").arg(i + 1));
        // Six instalments fill the first row and the other two go to the next, 10 mm lower. P7, at
        // i = 6, is back at x 10 and y 30.
        EXPECT_NEAR(c[size_t(i)].Y, i < 6 ? 20 : 30, 0.01);
        EXPECT_NEAR(c[size_t(i)].X, 10 + (i % 6) * 32.9, 0.01);
    }
    // The band goes on below the second row.
    const auto lDepois = d->Localizar(QStringLiteral("Depois das parcelas"));
    ASSERT_EQ(lDepois.size(), 1u);
    // The second row covers 30 to 40 mm. The band is designed to end at 30, so the summary lands
    // below the instalments only if the band grew.
    EXPECT_GE(lDepois.front().Ret.top(), 40 - 0.01);
}

// Down the columns: to the page's end, then the next column from the top of the rows.
TEST(ColunasDoSubrelatorio, DescendoEnchemAColunaAteOFimDaPagina)
{
    TRelatorio r;
    std::unique_ptr<TAbsMemDataSet> lPedido, lParcelas;
    // Rows start 20 mm down; 26 rows of 10 mm fill 260 of the 277 mm to the bottom margin.
    const auto d = GerarParcelas(r, "descer", 30, lPedido, lParcelas);
    // What follows goes below the tallest column, here on the next page.
    ASSERT_EQ(d->QuantidadePaginas(), 2);
    EXPECT_TRUE(d->TextoDaPagina(1).contains(QStringLiteral("Depois das parcelas")));
    const auto c = Parcelas(*d);
    // All 30 are found on the first page: 26 in the first column and 4 in the second.
    ASSERT_EQ(c.size(), 30u);
    EXPECT_NEAR(c[0].X, 10, 0.01);
    EXPECT_NEAR(c[25].X, 10, 0.01);
    // P26 covers 270 to 280 mm. Another row would reach 290, past the 287 mm where the bottom
    // margin of an A4 page begins.
    EXPECT_NEAR(c[25].Y, 20 + 25 * 10, 0.01);
    // P27 opens the second column, level with the first row and below the sub-report's title.
    EXPECT_NEAR(c[26].X, 10 + 32.9, 0.01);
    EXPECT_NEAR(c[26].Y, 20, 0.01);
}

}  // namespace
