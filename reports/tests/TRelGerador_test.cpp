/*
 * Checks the pages and exports that the generator makes from text layouts and small in-memory
 * tables. A test loads a layout, ties a data set to each pipeline by name, generates, and then
 * reads the document back as text lines, drawing commands or exported fields. Data sets are
 * attached as raw pointers, so the test keeps their owners alive for the whole run. Expected
 * positions are in millimetres; the layouts written here are checked against a page 297 high with
 * margins of 10, which leaves 277 for the bands. Most expected values follow from row counts and
 * band heights, so a change to a layout's heights or to its data moves them too.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QRegularExpression>
#include <map>

#include "RelatorioTeste.h"
#include "ZipTeste.h"
#include "TField.h"
#include "reports/TRelCodigoBarras.h"
#include "reports/TRelGerador.h"
#include "reports/TRelSaida.h"
#include "reports/TRelSaidaTexto.h"
#include "reports/TRelatorio.h"
#include "uT_TipoComumException.h"
#include "enums/TExportarRel.h"

using RelatorioTeste::Tabela;

namespace {

// The text runs of a page, in drawing order.
std::vector<const TRelComando *> Textos(const TRelPaginaGerada &p)
{
    // The pointers refer to commands inside p, so they are good only while the page exists.
    std::vector<const TRelComando *> r;
    for (const TRelComando &c : p.Comandos)
        if (c.Tipo == TRelComando::Texto)
            r.push_back(&c);
    return r;
}

// Compares the text as it reads in the finished document, since a run that shows the page count is
// completed only once that count is known. Returns the first match in drawing order, or null. The
// result points into the page, not to a copy, so it relies on the document keeping that page: hold
// the document while using it.
const TRelComando *AcharTexto(const TRelDocumento &d, int pPagina, const QString &pTexto)
{
    const auto p = d.Pagina(pPagina);
    for (const TRelComando *c : Textos(*p))
        if (d.TextoFinal(*p, *c) == pTexto)
            return c;
    return nullptr;
}

// A default QSizeF is empty and turns the size filter off. An empty size is one where either side
// is zero or less, so passing the size of a horizontal rule, such as 70 by 0, would also count
// every command of that type. With a real size, both sides must match within 0.01 mm.
int Contar(const TRelPaginaGerada &p, TRelComando::TTipo pTipo, const QSizeF &pTamanho = QSizeF())
{
    int n = 0;
    for (const TRelComando &c : p.Comandos)
        if (c.Tipo == pTipo && (pTamanho.isEmpty() || (std::abs(c.Ret.width() - pTamanho.width()) < 0.01 &&
                                                       std::abs(c.Ret.height() - pTamanho.height()) < 0.01)))
            ++n;
    return n;
}

// The generator is gone when this returns, while the shared document lives on. Tests that look at
// the document after Gerar() has thrown make their own generator instead, because nothing is
// returned from here in that case.
std::shared_ptr<TRelDocumento> Gerar(TRelatorio &r)
{
    TRelGerador g(r);
    return g.Gerar();
}

// Sales of two regions and three sellers, in report order.
std::unique_ptr<TAbsMemDataSet> Vendas()
{
    // The ID runs on across the groups: Ana has 1 to 3, Bruno 4 and 5, Carla 6 to 9. The value is
    // ID * 10 + 0.25, so the sums are 60.75, 90.50 and 301.00, and 452.25 over all nine rows.
    // Several tests below count on these figures.
    std::vector<std::vector<Variant>> lLinhas;
    const struct {
        const char *Regiao, *Vendedor;
        int Quantidade;
    } kGrupos[] = {{"Norte", "Ana", 3}, {"Norte", "Bruno", 2}, {"Sul", "Carla", 4}};
    int lId = 1;
    for (const auto &g : kGrupos)
        for (int i = 0; i < g.Quantidade; ++i, ++lId)
            lLinhas.push_back({Variant(lId), Variant(QString::fromUtf8(g.Regiao)), Variant(QString::fromUtf8(g.Vendedor)),
                               Variant(Currency(lId * 10 + 0.25))});
    return Tabela({{"ID", ftInteger}, {"REGIAO", ftString, 20}, {"VENDEDOR", ftString, 20}, {"VALOR", ftBCD, 2}}, lLinhas);
}

// The same SOMA(VALOR) stands in four kinds of place, and the band decides its scope: the group's
// rows in a group footer, all rows so far in the detail, the whole report in the summary. Groups
// nest in the order written, so a change of REGIAO also closes the seller inside it.
const char *kLayoutGrupos = R"zrl(zelnar-relatorio 1
relatorio pipeline="Vendas" {
  pipeline nome="Vendas"
  grupo nome="Regiao" quebra="REGIAO" {
    banda tipo=cabecalho-grupo altura=6 {
      texto largura=100 altura=5 expressao="'Região: ' + REGIAO"
    }
    banda tipo=rodape-grupo altura=6 {
      texto largura=150 altura=5 expressao="'Total ' + REGIAO + ': ' + FORMATAR(',0.00', SOMA(VALOR)) + ' em ' + CONTAGEM()"
    }
  }
  grupo nome="Vendedor" quebra="VENDEDOR" {
    banda tipo=cabecalho-grupo altura=6 {
      texto x=5 largura=100 altura=5 expressao="'Vendedor: ' + VENDEDOR"
    }
    banda tipo=rodape-grupo altura=6 {
      texto x=5 largura=150 altura=5 expressao="'Subtotal ' + VENDEDOR + ': ' + FORMATAR(',0.00', SOMA(VALOR))"
    }
  }
  banda tipo=detalhe altura=5 {
    texto x=10 largura=20 altura=5 campo="ID"
    texto x=40 largura=40 altura=5 campo="VALOR" formato=",0.00" alinhamento=direita
    texto x=90 largura=40 altura=5 expressao="FORMATAR(',0.00', SOMA(VALOR))" alinhamento=direita
  }
  banda tipo=sumario altura=6 {
    texto largura=150 altura=5 expressao="'Geral: ' + FORMATAR(',0.00', SOMA(VALOR)) + ' / ' + CONTAGEM()"
  }
}
)zrl";

TEST(TRelGerador, GruposComCabecalhosSubtotaisETotalGeral)
{
    auto lVendas = Vendas();
    TRelatorio r;
    r.LoadFromBytes(kLayoutGrupos);
    r.PipelinePorNome(QStringLiteral("Vendas"))->SetDataSet(lVendas.get());
    const auto d = Gerar(r);
    // The bands add up to 9 * 5 + 5 * 12 + 6 = 111 mm, well inside the 277 mm of one page.
    ASSERT_EQ(d->QuantidadePaginas(), 1);
    // The page's text comes out one line per printed row, with texts that stand side by side
    // joined by a space.
    const QStringList lLinhas = d->TextoDaPagina(0).split(QLatin1Char('\n'));
    // Row 4 changes only the seller, so just the inner group closes and reopens. Row 6 changes the
    // region: Bruno's subtotal comes first, then the total of Norte, then the two new headers. The
    // footers still name Bruno and Norte although the next row belongs to Sul. The last detail
    // column does not restart with a group: row 4 shows 60.75 + 40.25 = 101.00.
    const QStringList lEsperado = {
        QStringLiteral("Região: Norte"),         QStringLiteral("Vendedor: Ana"),
        QStringLiteral("1 10,25 10,25"),         QStringLiteral("2 20,25 30,50"),
        QStringLiteral("3 30,25 60,75"),         QStringLiteral("Subtotal Ana: 60,75"),
        QStringLiteral("Vendedor: Bruno"),       QStringLiteral("4 40,25 101,00"),
        QStringLiteral("5 50,25 151,25"),        QStringLiteral("Subtotal Bruno: 90,50"),
        QStringLiteral("Total Norte: 151,25 em 5"), QStringLiteral("Região: Sul"),
        QStringLiteral("Vendedor: Carla"),       QStringLiteral("6 60,25 211,50"),
        QStringLiteral("7 70,25 281,75"),        QStringLiteral("8 80,25 362,00"),
        QStringLiteral("9 90,25 452,25"),        QStringLiteral("Subtotal Carla: 301,00"),
        QStringLiteral("Total Sul: 301,00 em 4"), QStringLiteral("Geral: 452,25 / 9"),
    };
    EXPECT_EQ(lLinhas, lEsperado);
    // The record set's cursor is back where the caller left it.
    EXPECT_EQ(lVendas->RecNo(), 1);
}

// With no pipeline there are no rows to walk, yet the detail prints once, so a fixed text can be a
// whole report.
TEST(TRelGerador, RelatorioSemPipelineImprimeODetalheUmaVez)
{
    TRelatorio r;
    r.LoadFromBytes("zelnar-relatorio 1\nrelatorio {\n  banda tipo=detalhe altura=5 {\n    texto largura=50 altura=5 "
                    "texto=\"Olá\"\n  }\n}\n");
    const auto d = Gerar(r);
    ASSERT_EQ(d->QuantidadePaginas(), 1);
    EXPECT_EQ(d->TextoDaPagina(0), QStringLiteral("Olá"));
}

TEST(TRelGerador, PipelineSemDadosEErroComONome)
{
    // The generator is a local here so that its document can still be read after the exception.
    TRelatorio r;
    r.LoadFromBytes("zelnar-relatorio 1\nrelatorio pipeline=\"P\" {\n  pipeline nome=\"P\"\n}\n");
    TRelGerador g(r);
    try {
        g.Gerar();
        FAIL();
    } catch (const TExceptionValidacao &E) {
        EXPECT_EQ(E.Message(), QStringLiteral("O pipeline \"P\" do relatório não tem dados."));
    }
    // The failure reaches the caller as an exception and is also stored in the document, which is
    // marked concluded. Code that waits on the document from another thread therefore sees the end
    // of the run and the reason for it.
    EXPECT_TRUE(g.Documento()->Concluido());
    EXPECT_EQ(g.Documento()->Erro(), QStringLiteral("O pipeline \"P\" do relatório não tem dados."));
}

// The table has rows to print, so zero pages shows that field names are checked before the first
// page is laid out. The message gives both the field and the item that uses it, which makes the
// place in the layout easy to find.
TEST(TRelGerador, CampoInexistenteEErroAntesDeGerar)
{
    auto lVendas = Vendas();
    TRelatorio r;
    r.LoadFromBytes("zelnar-relatorio 1\nrelatorio pipeline=\"V\" {\n  pipeline nome=\"V\"\n  banda tipo=detalhe altura=5 {\n"
                    "    texto nome=\"Preco\" largura=50 altura=5 campo=\"PRECO\"\n  }\n}\n");
    r.PipelinePorNome(QStringLiteral("V"))->SetDataSet(lVendas.get());
    TRelGerador g(r);
    EXPECT_THROW(g.Gerar(), TExceptionValidacao);
    EXPECT_EQ(g.Documento()->QuantidadePaginas(), 0);
    EXPECT_EQ(g.Documento()->Erro(), QStringLiteral("O campo \"PRECO\" do item Preco não existe nos dados."));
}

// Many rows: every footer reads "Página i de N" once the document is complete,
// and the right-aligned count ends at the box's right edge whatever its width.
TEST(TRelGerador, PaginaNDeMEmTodasAsPaginas)
{
    std::vector<std::vector<Variant>> lLinhas;
    // At 51 rows a page the 130 rows split into 51, 51 and 28, so page 2 opens with row 52 and
    // page 3 with row 103.
    for (int i = 1; i <= 130; ++i)
        lLinhas.push_back({Variant(i)});
    auto t = Tabela({{"N", ftInteger}}, lLinhas);
    TRelatorio r;
    r.LoadFromBytes(R"zrl(zelnar-relatorio 1
relatorio pipeline="P" {
  pipeline nome="P"
  banda tipo=cabecalho-pagina altura=10 {
    texto largura=100 altura=5 texto="Cabeçalho"
  }
  banda tipo=detalhe altura=5 {
    texto largura=30 altura=5 campo="N"
  }
  banda tipo=rodape-pagina altura=8 {
    texto x=90 y=2 largura=100 altura=5 expressao="'Página ' + PAGINA + ' de ' + PAGINAS" alinhamento=direita
  }
}
)zrl");
    r.PipelinePorNome(QStringLiteral("P"))->SetDataSet(t.get());
    const auto d = Gerar(r);
    // (297 - 20 - 10 - 8) / 5 = 51.8: 51 rows a page.
    ASSERT_EQ(d->QuantidadePaginas(), 3);
    // Page indexes start at 0, while the printed numbers start at 1.
    for (int p = 0; p < 3; ++p) {
        const QString lEsperado = QStringLiteral("Página %1 de 3").arg(p + 1);
        const TRelComando *c = AcharTexto(*d, p, lEsperado);
        ASSERT_TRUE(c) << lEsperado.toStdString();
        const auto lPagina = d->Pagina(p);
        // The right end is the final left edge plus the width of the final text. Both must be
        // taken after the count is filled in: the run is right-aligned, so its start depends on
        // how wide the number turned out to be.
        const double lFim = d->OrigemFinal(*lPagina, *c).x() +
                            TRelMedidas::Largura(lPagina->Fontes[size_t(c->Fonte)], d->TextoFinal(*lPagina, *c));
        // Left margin, the item's x and its width: the text must end at 200 mm.
        EXPECT_NEAR(lFim, 10 + 90 + 100, 0.01);
        // The footer sits at the bottom margin.
        EXPECT_NEAR(c->Ret.top(), 297 - 10 - 8 + 2, 0.01);
    }
    EXPECT_TRUE(d->TextoDaPagina(0).startsWith(QStringLiteral("Cabeçalho\n1\n2\n")));
    EXPECT_TRUE(d->TextoDaPagina(1).startsWith(QStringLiteral("Cabeçalho\n52\n")));
    EXPECT_TRUE(d->TextoDaPagina(2).contains(QStringLiteral("\n130\n")));
}

// The badge sheet: two columns 105 mm wide, rows of 55 mm under a 9.525 mm
// column header, filled across; eleven users fill one page and one cell.
TEST(TRelGerador, FolhaDeCrachasDuasColunasOnzeRegistros)
{
    std::vector<std::vector<Variant>> lLinhas;
    // The photo column starts as null in every row; only two rows get one below.
    for (int i = 1; i <= 11; ++i)
        lLinhas.push_back({Variant(i), Variant(QStringLiteral("Usuário %1 de Sobrenome Longo").arg(i)),
                           Variant(QStringLiteral("Vendas")), Variant::Null()});
    auto t = Tabela({{"ID", ftInteger}, {"LKP_CADASTRO", ftString, 60}, {"LKP_DEPARTAMENTO", ftString, 30},
                     {"FOTO_FUNCIONARIO", ftBlob}},
                    lLinhas);
    // Users 2 and 3 have photos (PNG and JPEG: the format is read from the bytes).
    for (const auto &[lLinha, lFormato] : {std::pair{1, "PNG"}, std::pair{2, "JPG"}}) {
        QImage lFoto(40, 60, QImage::Format_RGB32);
        lFoto.fill(Qt::darkCyan);
        QByteArray lBytes;
        QBuffer lBuffer(&lBytes);
        lBuffer.open(QIODevice::WriteOnly);
        lFoto.save(&lBuffer, lFormato);
        // GotoRow() counts from zero, unlike RecNo(): rows 1 and 2 are the users with ID 2 and 3.
        t->GotoRow(lLinha);
        // The record is put in edit mode before the field is written, and Post() then stores the
        // change.
        t->Edit();
        t->FieldByName(QStringLiteral("FOTO_FUNCIONARIO"))->SetAsBytes(lBytes);
        t->Post();
    }
    // Filling in the photos moved the cursor, so it is put back on the first record before the
    // report runs.
    t->First();
    TRelatorio r;
    r.LoadFromFile(RelatorioTeste::Dados(QStringLiteral("cracha-folha.zrl")));
    r.PipelinePorNome(QStringLiteral("Usuarios"))->SetDataSet(t.get());
    // As the sheet's print handler does: the code of the row's user, or nothing.
    const std::map<int, QString> lCodigos = {{1, QStringLiteral("1001")}, {2, QStringLiteral("1002")},
                                             {11, QStringLiteral("1011")}};
    // The pipeline belongs to the report. The handler below reads the current row through it, so r
    // must outlive every use of p.
    TRelPipeline *p = r.PipelinePorNome(QStringLiteral("Usuarios"));
    auto *lBarras = static_cast<TRelCodigoBarras *>(r.ItemPorNome(QStringLiteral("CodigoBarras")));
    // Runs before the bar code of each cell prints. The text has to be set on every call, also to
    // nothing, because the item is one object shared by all cells: without that, the cells of
    // users 3 to 10 would repeat the code of user 2.
    lBarras->BeforePrint = [&](TRelItem *) {
        const auto it = lCodigos.find(p->Valor(QStringLiteral("ID")).AsInteger());
        lBarras->SetTexto(it == lCodigos.end() ? QString() : it->second);
    };
    const auto d = Gerar(r);
    // Under the column header five rows of 55 mm reach 9.525 + 275 = 284.525 mm, and a sixth would
    // pass the 297 mm of the page. Two columns of five make ten cells, so user 11 goes to page 2.
    ASSERT_EQ(d->QuantidadePaginas(), 2);
    // The size of the frame drawn once in each cell, so counting rectangles of this size counts
    // the printed cells.
    const QSizeF lMoldura(92.608, 47.36);
    EXPECT_EQ(Contar(*d->Pagina(0), TRelComando::Retangulo, lMoldura), 10);
    EXPECT_EQ(Contar(*d->Pagina(1), TRelComando::Retangulo, lMoldura), 1);
    // Only users 1, 2 and 11 have a code, and a bar code without text draws no modules: two on the
    // first page, one on the second.
    EXPECT_EQ(Contar(*d->Pagina(0), TRelComando::Modulos), 2);
    EXPECT_EQ(Contar(*d->Pagina(1), TRelComando::Modulos), 1);
    // Cells: columns at 0 and 105, rows every 55 mm under the column header.
    std::vector<QPointF> lCantos;
    for (const TRelComando &c : d->Pagina(0)->Comandos)
        if (c.Tipo == TRelComando::Retangulo && std::abs(c.Ret.width() - lMoldura.width()) < 0.01)
            lCantos.push_back(c.Ret.topLeft());
    // Fatal on purpose, because the loop below indexes ten corners.
    ASSERT_EQ(lCantos.size(), 10u);
    // Cells come in record order, across and then down: i % 2 gives the column and i / 2 the row.
    // For i = 3 that is column 1, row 1: x = 5.76 + 105 = 110.76 and y = 9.525 + 3.946 + 55 =
    // 68.471.
    for (int i = 0; i < 10; ++i) {
        EXPECT_NEAR(lCantos[size_t(i)].x(), 5.76 + (i % 2) * 105, 0.001) << i;
        EXPECT_NEAR(lCantos[size_t(i)].y(), 9.525 + 3.946 + (i / 2) * 55, 0.001) << i;
    }
    // Photos stretched to their box; a user without one prints none.
    std::vector<QRectF> lFotos;
    for (const TRelComando &c : d->Pagina(0)->Comandos)
        if (c.Tipo == TRelComando::Imagem)
            lFotos.push_back(c.Ret);
    ASSERT_EQ(lFotos.size(), 2u);
    // The first photo is that of user 2, in the right-hand column of the first row. That of user 3
    // is one row lower, at 9.525 + 55 + 8.612 = 73.137.
    EXPECT_NEAR(lFotos[0].left(), 105 + 11.43, 0.001);
    EXPECT_NEAR(lFotos[0].top(), 9.525 + 8.612, 0.001);
    // The picture is 40 by 60 pixels, a ratio of 0.667, while the box has about 0.729. Filling
    // both sides exactly means the proportions are not kept.
    EXPECT_NEAR(lFotos[0].width(), 27.467, 0.001);
    EXPECT_NEAR(lFotos[0].height(), 37.657, 0.001);
    EXPECT_NEAR(lFotos[1].top(), 9.525 + 55 + 8.612, 0.001);
    // The name wraps inside its box, without breaking words.
    const QString lPagina1 = d->TextoDaPagina(0);
    EXPECT_TRUE(lPagina1.contains(QStringLiteral("Usuário 1 de"))) << lPagina1.toStdString();
    // The full name must not appear on one line: had it not wrapped, this text would be found.
    EXPECT_FALSE(lPagina1.contains(QStringLiteral("Usuário 1 de Sobrenome Longo")));
}

TEST(TRelGerador, SubrelatorioMostraOsItensDeCadaMestre)
{
    auto lMestre = Tabela({{"ID", ftInteger}, {"CLIENTE", ftString, 20}},
                          {{Variant(1), Variant(QStringLiteral("Alfa"))},
                           {Variant(2), Variant(QStringLiteral("Beta"))},
                           {Variant(3), Variant(QStringLiteral("Gama"))}});
    // The rows of the two masters are interleaved on purpose. The link has to pick the matching
    // rows wherever they stand and keep their order, so Arruela still follows Parafuso although a
    // row of master 3 lies between them.
    auto lItens = Tabela({{"FK", ftInteger}, {"PRODUTO", ftString, 20}, {"QTD", ftInteger}},
                         {{Variant(1), Variant(QStringLiteral("Parafuso")), Variant(10)},
                          {Variant(3), Variant(QStringLiteral("Porca")), Variant(5)},
                          {Variant(1), Variant(QStringLiteral("Arruela")), Variant(7)},
                          {Variant(3), Variant(QStringLiteral("Prego")), Variant(1)}});
    TRelatorio r;
    // In the link the master's field is on the left and the detail's on the right. CLIENTE is not
    // a field of Itens, so inside the sub-report it is read from the master's current row.
    r.LoadFromBytes(R"zrl(zelnar-relatorio 1
relatorio pipeline="Pedidos" {
  pipeline nome="Pedidos"
  pipeline nome="Itens" mestre="Pedidos" ligacao="ID=FK"
  banda tipo=detalhe altura=10 {
    texto largura=50 altura=5 expressao="'Pedido ' + ID + ' ' + CLIENTE"
    subrelatorio x=10 y=5 largura=100 altura=5 pipeline="Itens" {
      banda tipo=detalhe altura=4 {
        texto largura=60 altura=4 expressao="PRODUTO + ' x' + QTD + ' (' + CLIENTE + ')'"
      }
      banda tipo=sumario altura=4 {
        texto largura=60 altura=4 expressao="'Itens: ' + CONTAGEM() + ' soma ' + SOMA(QTD)"
      }
    }
  }
}
)zrl");
    r.PipelinePorNome(QStringLiteral("Pedidos"))->SetDataSet(lMestre.get());
    r.PipelinePorNome(QStringLiteral("Itens"))->SetDataSet(lItens.get());
    const auto d = Gerar(r);
    ASSERT_EQ(d->QuantidadePaginas(), 1);
    // Count and sum start again for each master: 10 + 7 = 17 for Alfa, 5 + 1 = 6 for Gama. Beta
    // has no items, and then the sub-report prints nothing at all, not even a summary with zero.
    EXPECT_EQ(d->TextoDaPagina(0).split(QLatin1Char('\n')),
              QStringList({QStringLiteral("Pedido 1 Alfa"), QStringLiteral("Parafuso x10 (Alfa)"),
                           QStringLiteral("Arruela x7 (Alfa)"), QStringLiteral("Itens: 2 soma 17"),
                           QStringLiteral("Pedido 2 Beta"), QStringLiteral("Pedido 3 Gama"),
                           QStringLiteral("Porca x5 (Gama)"), QStringLiteral("Prego x1 (Gama)"),
                           QStringLiteral("Itens: 2 soma 6")}));
    // The master's band grows by what the sub-report printed: Beta follows Alfa's
    // three lines (5 mm caption, 12 mm of items and summary) and no more.
    const TRelComando *lAlfa = AcharTexto(*d, 0, QStringLiteral("Pedido 1 Alfa"));
    const TRelComando *lBeta = AcharTexto(*d, 0, QStringLiteral("Pedido 2 Beta"));
    const TRelComando *lGama = AcharTexto(*d, 0, QStringLiteral("Pedido 3 Gama"));
    // The sub-report starts 5 mm down the band and prints two items and a summary of 4 mm each.
    // That ends at 17 mm, past the 10 mm the band was given.
    EXPECT_NEAR(lBeta->Ret.top() - lAlfa->Ret.top(), 5 + 4 + 4 + 4, 0.001);
    // A master without items keeps its band's own height.
    EXPECT_NEAR(lGama->Ret.top() - lBeta->Ret.top(), 10, 0.001);
    const TRelComando *lItem = AcharTexto(*d, 0, QStringLiteral("Parafuso x10 (Alfa)"));
    // The left margin plus the sub-report's own x: positions inside a sub-report are counted from
    // its left edge.
    EXPECT_NEAR(lItem->Ret.left(), 10 + 10, 0.001);
}

// A long sub-report crosses pages; its page header prints again at the top of
// each page it goes on, under the report's own page header.
TEST(TRelGerador, SubrelatorioAtravessaPaginasRepetindoSeuCabecalho)
{
    auto lMestre = Tabela({{"ID", ftInteger}}, {{Variant(1)}});
    std::vector<std::vector<Variant>> lLinhas;
    // All 80 rows link to the single master, so the page break can only fall inside the
    // sub-report.
    for (int i = 1; i <= 80; ++i)
        lLinhas.push_back({Variant(1), Variant(i)});
    auto lItens = Tabela({{"FK", ftInteger}, {"N", ftInteger}}, lLinhas);
    TRelatorio r;
    r.LoadFromBytes(R"zrl(zelnar-relatorio 1
relatorio pipeline="M" {
  pipeline nome="M"
  pipeline nome="I" mestre="M" ligacao="ID=FK"
  banda tipo=cabecalho-pagina altura=10 {
    texto largura=50 altura=5 expressao="'Página ' + PAGINA"
  }
  banda tipo=detalhe altura=10 {
    texto largura=50 altura=5 expressao="'Mestre ' + ID"
    subrelatorio y=5 largura=100 altura=5 pipeline="I" {
      banda tipo=cabecalho-pagina altura=5 {
        texto largura=50 altura=5 texto="Item"
      }
      banda tipo=detalhe altura=5 {
        texto largura=50 altura=5 campo="N"
      }
    }
  }
}
)zrl");
    r.PipelinePorNome(QStringLiteral("M"))->SetDataSet(lMestre.get());
    // A linked pipeline needs its own data set as well; the link only selects rows from it.
    r.PipelinePorNome(QStringLiteral("I"))->SetDataSet(lItens.get());
    const auto d = Gerar(r);
    ASSERT_EQ(d->QuantidadePaginas(), 2);
    // Page 1: 277 mm less the page header (10), the master's line (5) and the items' header (5): 51 rows.
    EXPECT_TRUE(d->TextoDaPagina(0).startsWith(QStringLiteral("Página 1\nMestre 1\nItem\n1\n2\n")));
    // After the three headings 257 mm are left, and 257 / 5 = 51.4, so row 51 is the last whole
    // one.
    EXPECT_TRUE(d->TextoDaPagina(0).endsWith(QStringLiteral("\n51")));
    // The master's line is not repeated on the second page; only the two page headers come back
    // before row 52.
    EXPECT_TRUE(d->TextoDaPagina(1).startsWith(QStringLiteral("Página 2\nItem\n52\n")));
    EXPECT_TRUE(d->TextoDaPagina(1).endsWith(QStringLiteral("\n80")));
}

// Groups 30 and 25 rows of 5 mm: the second does not fit after the first and,
// kept together, starts on page 2 instead of breaking.
TEST(TRelGerador, GrupoMantidoJuntoComecaNaPaginaSeguinte)
{
    std::vector<std::vector<Variant>> lLinhas;
    // The rows of A add up to 465 and those of B, 31 to 55, to 25 * 43 = 1075. The footers show
    // these sums, so a row lost or counted twice at the break would change them.
    for (int i = 1; i <= 55; ++i)
        lLinhas.push_back({Variant(i <= 30 ? QStringLiteral("A") : QStringLiteral("B")), Variant(i)});
    auto t = Tabela({{"G", ftString, 5}, {"N", ftInteger}}, lLinhas);
    const QString lLayout = QStringLiteral(R"zrl(zelnar-relatorio 1
relatorio pipeline="P" {
  pipeline nome="P"
  grupo nome="G" quebra="G" manter-junto=%1 {
    banda tipo=cabecalho-grupo altura=5 {
      texto largura=50 altura=5 expressao="'Grupo ' + G"
    }
    banda tipo=rodape-grupo altura=5 {
      texto largura=50 altura=5 expressao="'Fim ' + G + ' ' + SOMA(N)"
    }
  }
  banda tipo=detalhe altura=5 {
    texto largura=50 altura=5 campo="N"
  }
  banda tipo=rodape-pagina altura=5 {
    texto largura=50 altura=5 expressao="'Página ' + PAGINA + ' de ' + PAGINAS"
  }
}
)zrl");
    // The run without the option is the control. Both runs take two pages, so it is the place
    // where B starts that tells them apart. The same table serves both, as a run hands the cursor
    // back where it was.
    for (const bool lJunto : {false, true}) {
        TRelatorio r;
        r.LoadFromBytes(lLayout.arg(lJunto ? QStringLiteral("sim") : QStringLiteral("nao")).toUtf8());
        r.PipelinePorNome(QStringLiteral("P"))->SetDataSet(t.get());
        const auto d = Gerar(r);
        ASSERT_EQ(d->QuantidadePaginas(), 2) << lJunto;
        const QString p1 = d->TextoDaPagina(0);
        const QString p2 = d->TextoDaPagina(1);
        EXPECT_TRUE(p1.contains(QStringLiteral("Fim A 465"))) << lJunto;
        EXPECT_TRUE(p2.contains(QStringLiteral("Fim B 1075"))) << lJunto;
        EXPECT_TRUE(p2.endsWith(QStringLiteral("Página 2 de 2")));
        // Group A takes 32 bands of 5 mm, 160 mm of the 272 above the footer. B needs 27 bands,
        // 135 mm, and only 112 are left. Kept together it moves to page 2 as a whole; otherwise
        // its header and first rows fill the rest of page 1.
        if (lJunto) {
            EXPECT_FALSE(p1.contains(QStringLiteral("Grupo B")));
            EXPECT_TRUE(p2.startsWith(QStringLiteral("Grupo B\n31\n")));
        } else {
            EXPECT_TRUE(p1.contains(QStringLiteral("Grupo B")));
        }
    }
}

// A page holds 277 / 5 = 55 bands, the group header and 54 rows. Group A therefore continues on
// page 2 with its header printed again and rows 55 to 60. B then opens page 3 although page 2 is
// mostly free. The first group gets no blank page before it.
TEST(TRelGerador, CabecalhoDeGrupoRepetidoENovaPaginaPorGrupo)
{
    std::vector<std::vector<Variant>> lLinhas;
    for (int i = 1; i <= 70; ++i)
        lLinhas.push_back({Variant(i <= 60 ? QStringLiteral("A") : QStringLiteral("B")), Variant(i)});
    auto t = Tabela({{"G", ftString, 5}, {"N", ftInteger}}, lLinhas);
    TRelatorio r;
    r.LoadFromBytes(R"zrl(zelnar-relatorio 1
relatorio pipeline="P" {
  pipeline nome="P"
  grupo nome="G" quebra="G" nova-pagina=sim repetir-cabecalho=sim {
    banda tipo=cabecalho-grupo altura=5 {
      texto largura=50 altura=5 expressao="'Grupo ' + G"
    }
  }
  banda tipo=detalhe altura=5 {
    texto largura=50 altura=5 campo="N"
  }
}
)zrl");
    r.PipelinePorNome(QStringLiteral("P"))->SetDataSet(t.get());
    const auto d = Gerar(r);
    ASSERT_EQ(d->QuantidadePaginas(), 3);
    EXPECT_TRUE(d->TextoDaPagina(0).startsWith(QStringLiteral("Grupo A\n1\n")));
    EXPECT_TRUE(d->TextoDaPagina(1).startsWith(QStringLiteral("Grupo A\n55\n")));
    EXPECT_TRUE(d->TextoDaPagina(1).endsWith(QStringLiteral("\n60")));
    EXPECT_EQ(d->TextoDaPagina(2).split(QLatin1Char('\n')).first(), QStringLiteral("Grupo B"));
}

// A page-scoped sum in the footer counts the rows of that page only: the row
// that no longer fits is carried to the next page's sum.
TEST(TRelGerador, SomaDaPaginaNoRodapeContaSoAsLinhasDaPagina)
{
    std::vector<std::vector<Variant>> lLinhas;
    // Every value is 1, so a sum is simply the number of rows it covers.
    for (int i = 1; i <= 60; ++i)
        lLinhas.push_back({Variant(1)});
    auto t = Tabela({{"V", ftInteger}}, lLinhas);
    TRelatorio r;
    r.LoadFromBytes(R"zrl(zelnar-relatorio 1
relatorio pipeline="P" {
  pipeline nome="P"
  banda tipo=detalhe altura=10 {
    texto largura=50 altura=5 expressao="'acumulado ' + SOMA(V)"
  }
  banda tipo=rodape-pagina altura=7 {
    texto largura=80 altura=5 expressao="'nesta página ' + SOMA(V)"
  }
}
)zrl");
    r.PipelinePorNome(QStringLiteral("P"))->SetDataSet(t.get());
    const auto d = Gerar(r);
    // (297 - 20 - 7) / 10 = 27 rows a page: 27, 27, 6.
    ASSERT_EQ(d->QuantidadePaginas(), 3);
    EXPECT_TRUE(AcharTexto(*d, 0, QStringLiteral("nesta página 27")));
    EXPECT_TRUE(AcharTexto(*d, 1, QStringLiteral("nesta página 27")));
    EXPECT_TRUE(AcharTexto(*d, 2, QStringLiteral("nesta página 6")));
    // The same expression in the detail is not tied to the page: the first row of page 2 continues
    // from 27 to 28.
    EXPECT_TRUE(AcharTexto(*d, 1, QStringLiteral("acumulado 28")));
}

// A memo grows downwards with its wrapped text and takes the band with it. The expected heights
// come from the measured line height rather than fixed numbers, because they depend on the font.
TEST(TRelGerador, MemoQuebraLinhasEABandaCresce)
{
    auto t = Tabela({{"T", ftString, 200}},
                    {{Variant(QStringLiteral("um dois três quatro cinco seis sete oito nove dez onze doze treze"))},
                     {Variant(QStringLiteral("curto"))}});
    TRelatorio r;
    r.LoadFromBytes(R"zrl(zelnar-relatorio 1
relatorio pipeline="P" {
  pipeline nome="P"
  banda tipo=detalhe altura=6 {
    memo largura=30 altura=5 campo="T" fonte="Liberation Sans"
    forma y=5.5 largura=30 forma=linha-horizontal
  }
}
)zrl");
    r.PipelinePorNome(QStringLiteral("P"))->SetDataSet(t.get());
    const auto d = Gerar(r);
    const auto p = d->Pagina(0);
    const auto lTextos = Textos(*p);
    // Guarantees that the first memo really wrapped, and that the loop bound below, an unsigned
    // subtraction, cannot go under zero.
    ASSERT_GT(lTextos.size(), 3u);
    // The layout uses one font only, so index 0 is the font of every text on the page.
    const double lLinha = TRelMedidas::AlturaLinha(p->Fontes[0]);
    // The last text is the second row's. The bound stops the loop before the step from the memo's
    // last line to that row, where the distance is more than one line.
    for (size_t i = 0; i + 1 < lTextos.size() - 1; ++i) {
        EXPECT_LE(TRelMedidas::Largura(p->Fontes[0], lTextos[i]->Conteudo), 30.001) << lTextos[i]->Conteudo.toStdString();
        EXPECT_NEAR(lTextos[i + 1]->Origem.y() - lTextos[i]->Origem.y(), lLinha, 0.001);
    }
    // The second row starts below every line of the first: the band grew, keeping its 1 mm below the memo.
    const size_t n = lTextos.size() - 1;
    // The texts before this one are the n lines of the first memo. The new row thus stands at the
    // margin of 10, plus n lines, plus the 1 mm by which the 6 mm band exceeds its 5 mm memo.
    const TRelComando *lCurto = lTextos.back();
    EXPECT_EQ(lCurto->Conteudo, QStringLiteral("curto"));
    EXPECT_NEAR(lCurto->Ret.top(), 10 + n * lLinha + 1, 0.001);
}

// The cells of a row keep one height beside a text that wrapped, and a column footer that closes
// the details prints under the last row, not at the column's foot.
TEST(TRelGerador, CelulasCrescemComABandaERodapeDeColunaAposODetalhe)
{
    // Only the first row has a text too long for its 30 mm cell, so the second row shows the
    // height of a row that did not grow.
    auto t = Tabela({{"T", ftString, 200}, {"N", ftString, 10}},
                    {{Variant(QStringLiteral("um dois três quatro cinco seis sete oito nove dez onze doze")), Variant(QStringLiteral("A"))},
                     {Variant(QStringLiteral("curto")), Variant(QStringLiteral("B"))}});
    TRelatorio r;
    r.LoadFromBytes(R"zrl(zelnar-relatorio 1
relatorio pipeline="P" {
  pipeline nome="P"
  banda tipo=detalhe altura=5 {
    texto largura=30 altura=5 campo="T" quebra-linha=sim esticar=sim bordas=esquerda,direita fonte="Liberation Sans"
    texto x=30 largura=20 altura=5 campo="N" esticar-com-banda=sim bordas=esquerda,direita fonte="Liberation Sans"
    texto x=50 largura=20 altura=5 texto="fixo" bordas=direita fonte="Liberation Sans"
  }
  banda tipo=rodape-coluna altura=1 apos-detalhe=sim {
    forma largura=70 forma=linha-horizontal
  }
}
)zrl");
    // The new properties are kept as written.
    EXPECT_TRUE(QString::fromUtf8(r.SaveToBytes()).contains(QStringLiteral("esticar-com-banda=sim")));
    EXPECT_TRUE(QString::fromUtf8(r.SaveToBytes()).contains(QStringLiteral("apos-detalhe=sim")));
    r.PipelinePorNome(QStringLiteral("P"))->SetDataSet(t.get());
    const auto d = Gerar(r);
    const auto p = d->Pagina(0);
    // A stands in the first row and B in the second, so the distance between their tops is the
    // height of the first row. The fixed text prints in both rows; the search returns the first,
    // the one beside the wrapped text.
    const TRelComando *a = AcharTexto(*d, 0, QStringLiteral("A"));
    const TRelComando *b = AcharTexto(*d, 0, QStringLiteral("B"));
    const TRelComando *lFixo = AcharTexto(*d, 0, QStringLiteral("fixo"));
    ASSERT_TRUE(a && b && lFixo);
    const double lAltura = b->Ret.top() - a->Ret.top();
    EXPECT_GT(lAltura, 5.5) << "the first row grew with its wrapped text";
    EXPECT_NEAR(a->Ret.height(), lAltura, 0.001) << "the cell that follows its band is as tall as the row";
    EXPECT_NEAR(lFixo->Ret.height(), 5, 0.001) << "a cell that does not keeps its height";
    // The borders of the following cell run down the whole row.
    bool lBordaInteira = false;
    for (const TRelComando &c : p->Comandos)
        if (c.Tipo == TRelComando::Linha && std::abs(c.Ret.left() - (a->Ret.left() + 20)) < 0.001 &&
            std::abs(c.Ret.height() - lAltura) < 0.001)
            lBordaInteira = true;
    EXPECT_TRUE(lBordaInteira);
    // The footer's rule right under the second row.
    double lRegra = -1;
    for (const TRelComando &c : p->Comandos)
        if (c.Tipo == TRelComando::Linha && std::abs(c.Ret.width() - 70) < 0.001)
            lRegra = c.Ret.top();
    EXPECT_NEAR(lRegra, b->Ret.bottom(), 0.001);
}

// A memo longer than a page goes on over the next pages, every line once and
// inside the printable area, and the next row follows its last line.
TEST(TRelGerador, MemoMaiorQueAPaginaContinuaNasSeguintes)
{
    // The lines are numbered so that one dropped, repeated or out of order at a page break shows
    // up when the printed list is compared with this one.
    QStringList lLinhas;
    for (int i = 1; i <= 150; ++i)
        lLinhas << QStringLiteral("observação %1").arg(i);
    auto t = Tabela({{"N", ftInteger}, {"OBS", ftMemo}},
                    {{Variant(1), Variant(QStringLiteral("curta"))},
                     {Variant(2), Variant(lLinhas.join(QLatin1Char('\n')))},
                     {Variant(3), Variant(QStringLiteral("curta"))}});
    TRelatorio r;
    r.LoadFromBytes(R"zrl(zelnar-relatorio 1
relatorio pipeline="P" {
  pipeline nome="P"
  banda tipo=cabecalho-pagina altura=10 {
    texto largura=100 altura=6 texto="Observações"
  }
  banda tipo=detalhe altura=8 {
    texto largura=20 altura=5 expressao="'Pedido ' + N"
    memo x=30 y=1 largura=120 altura=5 campo="OBS" bordas=todos
    forma y=7 largura=190 forma=linha-horizontal
  }
  banda tipo=rodape-pagina altura=8 {
    texto x=100 largura=90 altura=5 expressao="'Página ' + PAGINA + ' de ' + PAGINAS" alinhamento=direita
  }
}
)zrl");
    r.PipelinePorNome(QStringLiteral("P"))->SetDataSet(t.get());
    const auto d = Gerar(r);
    ASSERT_EQ(d->QuantidadePaginas(), 3);
    QStringList lImpressas;
    // Ends up as the bottom of the last line of the long memo, whichever page it is on; the
    // position of the third row is measured from it.
    double lUltimaBase = 0;
    for (int i = 0; i < d->QuantidadePaginas(); ++i) {
        const auto p = d->Pagina(i);
        for (const TRelComando *c : Textos(*p)) {
            const QString lTexto = d->TextoFinal(*p, *c);
            if (!lTexto.startsWith(QStringLiteral("observação")))
                continue;
            lImpressas << lTexto;
            // Origem.y() is the baseline. Taking off the ascent gives the top of the line, and the
            // line height from there gives its bottom.
            const double lTopo = c->Origem.y() - TRelMedidas::Ascendente(p->Fontes[size_t(c->Fonte)]);
            lUltimaBase = lTopo + TRelMedidas::AlturaLinha(p->Fontes[size_t(c->Fonte)]);
            // Below the page header, above the page footer.
            EXPECT_GE(lTopo, 10 + 10 - 0.001) << lTexto.toStdString();
            // The footer starts at 297 - 10 - 8 = 279 mm, and a line that crossed it would
            // overprint the page number.
            EXPECT_LE(lUltimaBase, 297 - 10 - 8 + 0.001) << lTexto.toStdString();
        }
        EXPECT_TRUE(d->TextoDaPagina(i).contains(QStringLiteral("Página %1 de 3").arg(i + 1)));
    }
    // Every line was printed exactly once and in order.
    EXPECT_EQ(lImpressas, lLinhas);
    // The long row starts right below the first one, not on a page of its own,
    // and fills the first page; its caption prints once, where it stands.
    const TRelComando *lLongo = AcharTexto(*d, 0, QStringLiteral("Pedido 2"));
    ASSERT_NE(lLongo, nullptr);
    // Top margin 10, page header 10 and the 8 mm band of the first row: the long row begins at 28
    // mm.
    EXPECT_NEAR(lLongo->Ret.top(), 10 + 10 + 8, 0.01);
    EXPECT_FALSE(d->TextoDaPagina(1).contains(QStringLiteral("Pedido 2")));
    EXPECT_TRUE(d->TextoDaPagina(0).contains(QStringLiteral("observação 55")));
    // Its band is 8 mm high and the memo ends at 1 + 5 = 6, which leaves the 2 mm checked below.
    // The line count after that adds up to 19: three rules, four sides for each of the two short
    // memos, and for the long one two sides on three pages plus one top and one bottom.
    const TRelComando *lTerceiro = AcharTexto(*d, 2, QStringLiteral("Pedido 3"));
    ASSERT_NE(lTerceiro, nullptr);
    // The band keeps its 2 mm below the memo's box before the next row.
    EXPECT_NEAR(lTerceiro->Ret.top(), lUltimaBase + 2, 0.01);
    // Rules of the three rows, the short memos' four sides; the long memo's box
    // is open where it goes on: its sides on each page, its top and bottom once.
    EXPECT_EQ(Contar(*d->Pagina(0), TRelComando::Linha) + Contar(*d->Pagina(1), TRelComando::Linha) +
                  Contar(*d->Pagina(2), TRelComando::Linha),
              3 + 4 + 4 + 2 * 3 + 1 + 1);
}

// The first row takes the normal colour, the second the alternate one and the third the normal one
// again.
TEST(TRelGerador, FundosAlternadosNoDetalhe)
{
    auto t = Tabela({{"N", ftInteger}}, {{Variant(1)}, {Variant(2)}, {Variant(3)}});
    TRelatorio r;
    r.LoadFromBytes("zelnar-relatorio 1\nrelatorio pipeline=\"P\" {\n  pipeline nome=\"P\"\n  banda tipo=detalhe "
                    "altura=5 fundo=#ffffff fundo-alternado=#e0e0e0 {\n    texto largura=20 altura=5 campo=\"N\"\n  }\n}\n");
    r.PipelinePorNome(QStringLiteral("P"))->SetDataSet(t.get());
    const auto d = Gerar(r);
    // The texts have neither border nor fill, so the only rectangles on the page are the band
    // backgrounds, one per row. The colours are read back as QRgb, where the leading ff is full
    // opacity.
    std::vector<QRgb> lFundos;
    for (const TRelComando &c : d->Pagina(0)->Comandos)
        if (c.Tipo == TRelComando::Retangulo)
            lFundos.push_back(c.Fundo);
    EXPECT_EQ(lFundos, std::vector<QRgb>({0xffffffff, 0xffe0e0e0, 0xffffffff}));
}

// Handlers: an item's runs at each print of its band, also while hidden, so it
// can show the item again; a text handler rewrites the text; a band handler
// hides the band for some rows.
TEST(TRelGerador, EventosAntesDeImprimirEDeTexto)
{
    auto lVendas = Vendas();
    TRelatorio r;
    r.LoadFromBytes(R"zrl(zelnar-relatorio 1
relatorio pipeline="V" {
  pipeline nome="V"
  banda tipo=detalhe altura=5 {
    texto nome="Id" largura=20 altura=5 campo="ID"
    texto nome="Vendedor" x=30 largura=40 altura=5 campo="VENDEDOR"
  }
}
)zrl");
    TRelPipeline *p = r.PipelinePorNome(QStringLiteral("V"));
    p->SetDataSet(lVendas.get());
    auto *lVendedor = r.ItemPorNome(QStringLiteral("Vendedor"));
    int lVezes = 0;
    // Sets the visibility both ways on every call. The setting stays on the item, so hiding it at
    // row 7 would otherwise also hide it at row 8.
    lVendedor->BeforePrint = [&](TRelItem *pItem) {
        ++lVezes;
        pItem->SetVisivel(p->Valor(QStringLiteral("ID")).AsInteger() % 2 == 0);
    };
    // The lookup returns the base item, while OnGetText belongs to the text class, hence the cast.
    // The handler receives the text already read from the field and changes it in place.
    static_cast<TRelTexto *>(r.ItemPorNome(QStringLiteral("Id")))->OnGetText = [](TRelTexto *, QString &pTexto) {
        pTexto = QStringLiteral("#") + pTexto;
    };
    r.Banda(TRelTipoBanda::Detalhe)->BeforePrint = [&](TRelBanda *b) {
        b->SetVisivel(p->Valor(QStringLiteral("REGIAO")).AsString() == QLatin1String("Sul"));
    };
    const auto d = Gerar(r);
    // The band handler lets only the rows of Sul through, 6 to 9, and among them only the even
    // ones show the seller.
    EXPECT_EQ(d->TextoDaPagina(0), QStringLiteral("#6 Carla\n#7\n#8 Carla\n#9"));
    // A hidden band does not call its items' handlers: four calls for nine rows. The two calls for
    // rows 7 and 9 count even though the item ends up hidden.
    EXPECT_EQ(lVezes, 4);
}

// The maximum restarts with each region and the average runs over the whole report. Norte must
// show 50.25, the value of ID 5: its footer prints before row 6, with 60.25, enters the variable.
// The average is 452.25 / 9 = 50.25, the same figure by chance.
TEST(TRelGerador, VariavelNomeadaReiniciadaPorGrupo)
{
    auto lVendas = Vendas();
    TRelatorio r;
    r.LoadFromBytes(R"zrl(zelnar-relatorio 1
relatorio pipeline="V" {
  pipeline nome="V"
  variavel nome="MaiorDaRegiao" calculo=maximo expressao="VALOR" reinicio=grupo grupo="R"
  variavel nome="Media" calculo=media expressao="VALOR"
  grupo nome="R" quebra="REGIAO" {
    banda tipo=rodape-grupo altura=5 {
      texto largura=80 altura=5 expressao="REGIAO + ' maior ' + MaiorDaRegiao"
    }
  }
  banda tipo=sumario altura=5 {
    texto largura=80 altura=5 expressao="'média ' + FORMATAR('0.00', Media)"
  }
}
)zrl");
    r.PipelinePorNome(QStringLiteral("V"))->SetDataSet(lVendas.get());
    const auto d = Gerar(r);
    EXPECT_EQ(d->TextoDaPagina(0), QStringLiteral("Norte maior 50,25\nSul maior 90,25\nmédia 50,25"));
}

TEST(TRelGerador, ExportacaoDeCamposDelimitadaEDeTamanhoFixo)
{
    auto lVendas = Vendas();
    // The placeholder takes the options of the export block, so the two runs below differ only in
    // the output format. The exported fields name items from two bands, the detail and the
    // summary.
    const QString lLayout = QStringLiteral(R"zrl(zelnar-relatorio 1
relatorio pipeline="V" {
  pipeline nome="V"
  banda tipo=detalhe altura=5 {
    texto nome="Id" largura=20 altura=5 campo="ID"
    texto nome="Nome" x=20 largura=20 altura=5 campo="VENDEDOR"
    texto nome="Valor" x=40 largura=20 altura=5 campo="VALOR" formato=",0.00"
  }
  banda tipo=sumario altura=5 {
    texto nome="Total" largura=20 altura=5 expressao="FORMATAR(',0.00', SOMA(VALOR))"
  }
  exportacao %1 {
    campo item="Id" tamanho=4 alinhamento=direita preenchimento="0"
    campo item="Nome" titulo="Vendedor" tamanho=6
    campo item="Valor" tamanho=8 alinhamento=direita
    campo item="Total" tamanho=9 alinhamento=direita
  }
}
)zrl");
    {
        TRelatorio r;
        r.LoadFromBytes(lLayout.arg(QStringLiteral("cabecalho=sim")).toUtf8());
        r.PipelinePorNome(QStringLiteral("V"))->SetDataSet(lVendas.get());
        const auto d = Gerar(r);
        const QStringList l = TRelSaidaTexto::TextoCampos(*d).split(QStringLiteral("\r\n"));
        // Captions, nine records and the summary make 11 lines; a line end after the last one may
        // add an empty entry.
        ASSERT_GE(l.size(), 11);
        // A field uses its title as caption when it has one, and otherwise the name of its item.
        EXPECT_EQ(l[0], QStringLiteral("Id;Vendedor;Valor;Total"));
        // Each printed band becomes a line with all four columns. Those of items in another band
        // stay empty: Total in the records, and the first three in the summary line.
        EXPECT_EQ(l[1], QStringLiteral("1;Ana;10,25;"));
        EXPECT_EQ(l[9], QStringLiteral("9;Carla;90,25;"));
        EXPECT_EQ(l[10], QStringLiteral(";;;452,25"));
        // The exported rows do not include the captions, so row 0 is the first record. Its value
        // is still a currency here, not formatted text, and that is what lets the spreadsheet
        // store numbers.
        EXPECT_EQ(d->LinhasExportacao[0][2].VarType(), varCurrency);
        // The spreadsheet of the same fields: captions, then typed values.
        const QString lXlsx = RelatorioTeste::PastaSaida(QStringLiteral("exportacao")) + QStringLiteral("/campos.xlsx");
        TRelSaida::Gravar(*d, ExpRel_ExcelData, lXlsx);
        QFile f(lXlsx);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray lZip = f.readAll();
        // Texts are kept in the shared strings part of the workbook and only referred to from the
        // sheet, so captions and names are looked for there and numbers in the sheet itself.
        const QString lTextos = QString::fromUtf8(ZipTeste::Membro(lZip, QStringLiteral("xl/sharedStrings.xml")));
        const QString lFolha = QString::fromUtf8(ZipTeste::Membro(lZip, QStringLiteral("xl/worksheets/sheet1.xml")));
        EXPECT_TRUE(lTextos.contains(QStringLiteral("<t>Vendedor</t>")));
        EXPECT_TRUE(lTextos.contains(QStringLiteral("<t>Carla</t>")));
        // Row 1 holds the captions, so C2 is the value of the first record. It is written as a
        // plain number with a point, not with the comma of the item's format.
        EXPECT_TRUE(lFolha.contains(QStringLiteral("<c r=\"C2\"><v>10.25</v></c>"))) << lFolha.left(1500).toStdString();
        // Record 9 is on row 10, one below its number because of the caption row.
        EXPECT_TRUE(lFolha.contains(QStringLiteral("<c r=\"A10\"><v>9</v></c>")));
    }
    {
        TRelatorio r;
        r.LoadFromBytes(lLayout.arg(QStringLiteral("formato=tamanho-fixo")).toUtf8());
        r.PipelinePorNome(QStringLiteral("V"))->SetDataSet(lVendas.get());
        const auto d = Gerar(r);
        const QStringList l = TRelSaidaTexto::TextoCampos(*d).split(QStringLiteral("\r\n"));
        // The columns have fixed widths of 4, 6, 8 and 9, 27 characters in all, with no separator.
        // The ID is filled with zeros on the left, the name with blanks on the right, the value
        // with blanks on the left, and the empty Total is nine blanks. No captions were asked for,
        // so the first line is already a record.
        EXPECT_EQ(l[0], QStringLiteral("0001Ana      10,25         "));
        // The summary line follows the nine records. An empty field is padded like any other, so
        // the missing ID reads 0000.
        EXPECT_EQ(l[9], QStringLiteral("0000                 452,25"));
    }
}

}  // namespace
