// The product registry: the product search's first page with three price
// columns, its keyword search over many products, a product loaded with its
// children and the product screen opened.
#include <QApplication>
#include <QElapsedTimer>
#include <QObject>

#include "BenchPrograma.h"
#include "BenchTela.h"
#include "TAbsDataSetPaginado.h"
#include "TAbsDtSet.h"
#include "TBaseDadosPadrao.h"
#include "ZelnarBench.h"
#include "config/TSysCfgGlobals.h"
#include "config/TSysCfg.h"
#include "TPZ_Interface.h"
#include "config/settings/TSysCfgGeral.h"
#include "produto/TCad_Produto.h"
#include "produto/TCad_ProdutoCodigoBarra.h"
#include "produto/TCad_ProdutoConversao.h"
#include "produto/TCad_ProdutoFiscal.h"
#include "produto/TCad_ProdutoFornecedor.h"
#include "produto/TCad_ProdutoPreco.h"
#include "produto/TCad_ProdutoRTC.h"
#include "produto/TCns_Produto.h"
#include "produto/TOtr_AtualizacaoLote.h"
#include "produto/forms/TfCad_Produto.h"

namespace {

// Times six product operations against a Firebird base and reports each one beside a budget in
// milliseconds. A benchmark first calls Povoar, or PovoarLote, which builds on it; both fill the
// base once and return at once afterwards, so seeding stays outside the timings. gProdutos and
// gGrades serve twice, as row counts the checks compare against and as the marks that seeding was
// done. Apart from the screen benchmark, which hands its state to BenchTela, each pass times the
// operation alone, stores the time by hand and then checks the result. main reads the times back
// by benchmark name.
int gProdutos = 0;

// gProdutos products "PRODUTO <n> <word> <word>", each with a barcode, a supplier and a
// price in each of three active tables. One transaction, one block.
void Povoar()
{
    // The library may call a benchmark function several times and every benchmark calls this one,
    // while the rows below have fixed IDs. A second fill would insert the same IDs again.
    if (gProdutos > 0)
        return;
    TConexao c;
    c.Alias = BenchFirebird::CaminhoBase(QStringLiteral("produtos.fdb"));
    c.User = QStringLiteral("SYSDBA");
    TBaseDadosPadrao::BD()->Conectar(c);
    // Set before the inserts because the block below takes its loop limit from it, and the
    // sequence restart and the later checks use the same number.
    gProdutos = ZelnarBench::Tamanho(100000, 2000);
    auto *bd = TBaseDadosPadrao::BD();
    // The unit with ID 1 and the supplier with ID 50 are written first because the rows of every
    // product below point to them.
    bd->ExecuteSQL(nullptr, QStringLiteral("insert into PRODUTO_UNIDADE (ID, SIGLA, DESCRICAO) values (1, 'UN', 'UNIDADE')"));
    bd->ExecuteSQL(nullptr, QStringLiteral("insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_FORNECEDOR, STATUS) values (50, 'FORNECEDOR', 'S', 1)"));
    for (int t = 1; t <= 3; ++t)
        bd->ExecuteSQL(nullptr, QStringLiteral("insert into TABELA_PRECO (ID, DESCRICAO, STATUS) values (%1, 'TABELA %1', 0)").arg(t));
    // IDs are computed from the loop counter rather than drawn from sequences. Prices use 3 * i to
    // 3 * i + 2, so product 1 takes 3, 4 and 5 and product 2 takes 6, 7 and 8, with no overlap.
    // The words follow i modulo 7: product 8 leaves 1 and becomes "PRODUTO 000008 CABO HDMI".
    bd->ExecuteSQL(
        nullptr, QStringLiteral("execute block as declare i integer = 1; begin\n"
                                "  while (i <= %1) do begin\n"
                                "    insert into PRODUTO (ID, DESCRICAO, TIPO, REFERENCIA, STATUS, FK_PRODUTO_UNIDADE) values "
                                "(:i, 'PRODUTO ' || lpad(:i, 6, '0') || ' ' || decode(mod(:i, 7), 0, 'CABO USB', 1, 'CABO HDMI', "
                                "2, 'PARAFUSO INOX', 3, 'ARRUELA LISA', 4, 'TOMADA DUPLA', 5, 'FITA ISOLANTE', 'LAMPADA LED'), "
                                "0, 'R' || :i, 0, 1);\n"
                                "    insert into PRODUTO_CODIGO_BARRA (ID, FK_PRODUTO, CODIGO_BARRA, COD_BAR_CAIXA) values "
                                "(:i, :i, '789' || lpad(:i, 10, '0'), 'N');\n"
                                "    insert into PRODUTO_FORNECEDOR (ID, FK_PRODUTO, FK_FORNECEDOR, PRINCIPAL, PRECO_COMPRA) "
                                "values (:i, :i, 50, 'S', 1);\n"
                                "    insert into PRODUTO_PRECO (ID, FK_PRODUTO, FK_TABELA_PRECO, VALOR) values (3 * :i, :i, 1, 10);\n"
                                "    insert into PRODUTO_PRECO (ID, FK_PRODUTO, FK_TABELA_PRECO, VALOR) values (3 * :i + 1, :i, 2, 9);\n"
                                "    insert into PRODUTO_PRECO (ID, FK_PRODUTO, FK_TABELA_PRECO, VALOR) values (3 * :i + 2, :i, 3, 8);\n"
                                "    i = i + 1;\n"
                                "  end\n"
                                "end")
                     .arg(gProdutos));
    // The block wrote product IDs without the sequence, so the sequence is moved past them. With
    // 2000 products it restarts at 3000, and a product created later cannot draw an ID already in
    // use.
    bd->ExecuteSQL(nullptr, QStringLiteral("alter sequence GEN_PRODUTO restart with %1").arg(gProdutos + 1000));
    // Product 1 has a fiscal row in each of two groups.
    for (int g = 1; g <= 2; ++g) {
        bd->ExecuteSQL(nullptr, QStringLiteral("insert into PRODUTO_FISCAL_GRUPO (ID, DESCRICAO, STATUS) values (%1, 'GRUPO %1', 0)")
                                    .arg(g));
        // The group number is also the row's ID, so IDs 1 and 2 are taken here. PovoarLote starts
        // its sequence at 10 and stays clear of them.
        bd->ExecuteSQL(nullptr, QStringLiteral("insert into PRODUTO_FISCAL (ID, FK_PRODUTO, FK_PRODUTO_FISCAL_GRUPO, "
                                               "ORIGEM_MERCADORIA, ICMS_CST_INTERNO, PIS_CST, COFINS_CST) "
                                               "values (%1, 1, %1, 0, '00', '01', '01')")
                                    .arg(g));
    }
    // The prices' tax preview runs for the default company and customer.
    GSysCfg()->Geral()->CfgDefault()->EmpresaId = 1;
    GSysCfg()->Geral()->CfgDefault()->ClienteId = 1;
}

using BenchTempo::Ms;

// The screen's list: a search owned by a form pages, so only the first hundred rows come.
void BM_ProductQuery(benchmark::State &state)
{
    Povoar();
    // Declared before the search it is passed to, so it is destroyed after it: locals go in
    // reverse order.
    QObject lForm;
    std::unique_ptr<TCns_Produto> q(TBase::Create<TCns_Produto>(nullptr, nullptr, &lForm));
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        q->Abrir();
        // SetIterationTime expects seconds, so the milliseconds are divided by 1000 and 20 ms is
        // stored as 0.02. UseManualTime in the registration makes this the reported time, which
        // keeps the check and Fechar out of it.
        state.SetIterationTime(Ms(t) / 1000);
        if (q->DtSet()->RecordCount() == 0 || !q->DtSet()->FindField(QStringLiteral("VALOR_TABELA2")))
            state.SkipWithError("no page with three price columns");
        // Runs even after a failed check, since SkipWithError marks the run but does not leave the
        // function. The next pass then opens a closed search again.
        q->Fechar();
    }
}
ZELNAR_BENCHMARK(BM_ProductQuery)->Unit(benchmark::kMillisecond)->UseManualTime();

// The simple box: a code and a word, or another word, ranked by relevance.
void BM_ProductKeywords(benchmark::State &state)
{
    Povoar();
    QObject lForm;
    std::unique_ptr<TCns_Produto> q(TBase::Create<TCns_Produto>(nullptr, nullptr, &lForm));
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        // Product 1235 was seeded with the reference R1235, so the word after OU has a row to find
        // as long as the base holds at least 1235 products. Setting the words is part of the
        // measured time.
        q->FChaveConsulta = {QStringLiteral("001234"), QStringLiteral("CABO"), QStringLiteral("OU"), QStringLiteral("R1235")};
        q->Abrir();
        state.SetIterationTime(Ms(t) / 1000);
        if (q->DtSet()->RecordCount() == 0)
            state.SkipWithError("nothing found");
        q->Fechar();
    }
}
ZELNAR_BENCHMARK(BM_ProductKeywords)->Unit(benchmark::kMillisecond)->UseManualTime();

// A product as its screen loads it: the row, its barcode and supplier, three prices
// each with its tax preview, and two fiscal rows.
void BM_ProductLoadChildren(benchmark::State &state)
{
    Povoar();
    // The children are created with the product as their parent, and its single load call fills
    // them. Only the price and fiscal pointers are kept, because the check reads their row counts.
    std::unique_ptr<TCad_Produto> p(TBase::Create<TCad_Produto>(nullptr));
    TBase::Create<TCad_ProdutoCodigoBarra>(p.get());
    TBase::Create<TCad_ProdutoFornecedor>(p.get());
    auto *lPrecos = TBase::Create<TCad_ProdutoPreco>(p.get());
    TBase::Create<TCad_ProdutoConversao>(p.get());
    auto *lFiscal = TBase::Create<TCad_ProdutoFiscal>(p.get());
    TBase::Create<TCad_ProdutoRTC>(p.get());
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        // Product 1 is the one Povoar gives fiscal rows, and PovoarLote leaves it out. The
        // expected two rows therefore hold whichever benchmark runs first.
        p->LoadFromDBChildrens({Variant(1)});
        state.SetIterationTime(Ms(t) / 1000);
        if (lPrecos->DtSet()->RecordCount() != 3 || lFiscal->DtSet()->RecordCount() != 2)
            state.SkipWithError("product 1 without its three prices and two fiscal rows");
    }
}
ZELNAR_BENCHMARK(BM_ProductLoadChildren)->Unit(benchmark::kMillisecond)->UseManualTime();

// The product screen made, bound and shown, as the menu opens it.
void BM_ProductScreenOpen(benchmark::State &state)
{
    Povoar();
    // The state is passed on because the timed loop is in the helper; this function only makes
    // sure the base is filled.
    BenchTela::Abrir<TfCad_Produto>(state);
}
ZELNAR_BENCHMARK(BM_ProductScreenOpen)->Unit(benchmark::kMillisecond)->UseManualTime();

// Every product but the first holds a fiscal row of group 3 with IPI 12, and
// gGrades variants hold one too; group 4 is empty, the copy's destination.
int gGrades = 0;
void PovoarLote()
{
    // Must come first: the fiscal rows below are selected from PRODUTO, and with no products that
    // insert would add nothing.
    Povoar();
    if (gGrades > 0)
        return;
    gGrades = ZelnarBench::Tamanho(20000, 400);
    auto *bd = TBaseDadosPadrao::BD();
    // Has to precede the insert that draws its IDs from this sequence, because IDs 1 and 2 already
    // belong to the fiscal rows of product 1.
    bd->ExecuteSQL(nullptr, QStringLiteral("alter sequence GEN_PRODUTO_FISCAL restart with 10"));
    bd->ExecuteSQL(nullptr, QStringLiteral("insert into PRODUTO_FISCAL_GRUPO (ID, DESCRICAO, STATUS) values (3, 'LOTE', 0)"));
    bd->ExecuteSQL(nullptr, QStringLiteral("insert into PRODUTO_FISCAL_GRUPO (ID, DESCRICAO, STATUS) values (4, 'DESTINO', 0)"));
    bd->ExecuteSQL(nullptr, QStringLiteral("insert into PRODUTO_FISCAL (ID, FK_PRODUTO, FK_PRODUTO_FISCAL_GRUPO, "
                                           "ORIGEM_MERCADORIA, ICMS_CST_INTERNO, IPI_CST, IPI_PERCENTUAL, PIS_CST, COFINS_CST) "
                                           "select next value for GEN_PRODUTO_FISCAL, ID, 3, 0, '00', '50', 12, '01', '01' "
                                           "from PRODUTO where ID > 1"));
    bd->ExecuteSQL(
        nullptr, QStringLiteral("execute block as declare i integer = 1; begin\n"
                                "  while (i <= %1) do begin\n"
                                "    insert into PRODUTO_GRADE (ID, DESCRICAO) values (:i, 'GRADE ' || :i);\n"
                                "    insert into PRODUTO_GRADE_FISCAL (ID, FK_PRODUTO_GRADE, FK_PRODUTO_FISCAL_GRUPO, "
                                "IPI_PERCENTUAL) values (:i, :i, 3, 12);\n"
                                "    i = i + 1;\n"
                                "  end\n"
                                "end")
                     .arg(gGrades));
    // The variants' fiscal rows took IDs 1 to gGrades directly, so the sequence is moved beyond
    // them: 400 variants give a restart at 410.
    bd->ExecuteSQL(nullptr, QStringLiteral("alter sequence GEN_PRODUTO_GRADE_FISCAL restart with %1").arg(gGrades + 10));
}

// "Tributações", IPI "Todos" for group 3: every product's and variant's row, one statement per table.
void BM_BatchIpi(benchmark::State &state)
{
    PovoarLote();
    // Differs from the seeded 12, so the first update after seeding really changes the rows.
    double lIpi = 10;
    for (auto _ : state) {
        TLoteTributos p;
        p.GrupoFiscal = 3;
        // Only the IPI entry is filled in; the other taxes keep the defaults of the structure.
        p.IpiPercentual = {.Atualizar = true, .Todos = true, .Novo = Variant(lIpi)};
        QElapsedTimer t;
        t.start();
        TOtr_AtualizacaoLoteInfoFiscal().ExecutarTributos(p);
        state.SetIterationTime(Ms(t) / 1000);
        // Read after the time is stored, so the count is not measured. It counts the variants'
        // rows of group 3 that hold the new percentage, and all gGrades of them must match.
        const Variant n = TBaseDadosPadrao::BD()->GetLookup(Variant(3), QStringLiteral("FK_PRODUTO_FISCAL_GRUPO"),
                                                            QStringLiteral("PRODUTO_GRADE_FISCAL"), QStringLiteral("count(*)"),
                                                            QStringLiteral("IPI_PERCENTUAL = %1").arg(lIpi), nullptr, false);
        if (n.AsInteger() != gGrades)
            state.SkipWithError("the variants' rows do not hold the new IPI");
        // Alternates the value so that consecutive passes do not write what is already stored: 10,
        // then 11, then 10 again.
        lIpi = lIpi == 10 ? 11 : 10;
    }
}
ZELNAR_BENCHMARK(BM_BatchIpi)->Unit(benchmark::kMillisecond)->UseManualTime();

// "Copia Aba Fiscal": every product's row of group 3 onto group 4, in one transaction.
void BM_BatchTabCopy(benchmark::State &state)
{
    PovoarLote();
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        // Nothing here empties group 4 between passes, so a later pass can meet the rows an
        // earlier one copied.
        const int lLinhas = TOtr_AtualizacaoLoteInfoFiscal().CopiarAbaFiscal(QStringLiteral("3"), QStringLiteral("4"));
        state.SetIterationTime(Ms(t) / 1000);
        // Product 1 has no row in group 3, so 2000 products must give at least 1999 copied rows. A
        // higher count is accepted.
        if (lLinhas < gProdutos - 1)
            state.SkipWithError("not every product's row was copied");
    }
}
ZELNAR_BENCHMARK(BM_BatchTabCopy)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace

int main(int argc, char **argv)
{
    // Must be set before QApplication is constructed, because that is when Qt picks its platform
    // plugin. It lets the screen open without a display and replaces any value already in the
    // environment.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication lApp(argc, argv);
    return BenchPrograma::Executar(&argc, argv, [](const BenchPrograma::TTempo &T) {
        // T finds a time by the benchmark's function name, so renaming a benchmark means changing
        // the string here too. The budget appears twice, in the label and as the last argument,
        // and both must agree.
        ZelnarBench::FiguraNoOrcamento("product_query_100k", T("BM_ProductQuery"), "ms", 2, "product_query_100k_of_budget_20ms", 20);
        ZelnarBench::FiguraNoOrcamento("product_keywords_100k", T("BM_ProductKeywords"), "ms", 2,
                                       "product_keywords_100k_of_budget_100ms", 100);
        ZelnarBench::FiguraNoOrcamento("product_load_children", T("BM_ProductLoadChildren"), "ms", 2,
                                       "product_load_children_of_budget_15ms", 15);
        ZelnarBench::FiguraNoOrcamento("product_screen_open", T("BM_ProductScreenOpen"), "ms", 2,
                                       "product_screen_open_of_budget_30ms", 30);
        // The 120k are the rows of group 3 at 100000 products and 20000 variants: 99999 product
        // rows plus 20000 variant rows.
        ZelnarBench::FiguraNoOrcamento("batch_ipi_120k_rows", T("BM_BatchIpi"), "ms", 2, "batch_ipi_120k_rows_of_budget_3000ms",
                                       3000);
        ZelnarBench::FiguraNoOrcamento("batch_tab_copy_100k", T("BM_BatchTabCopy"), "ms", 2,
                                       "batch_tab_copy_100k_of_budget_5000ms", 5000);
    });
}
