// Purchasing: the suggestions of a whole product registry in one company, and the
// supplier link and cost update of a settled 200-line purchase.
#include <QCoreApplication>
#include <QElapsedTimer>

#include <memory>

#include "BenchPrograma.h"
#include "FixtureImpostos.h"
#include "TAbsDataBase.h"
#include "TAbsTransaction.h"
#include "TBaseDadosPadrao.h"
#include "TDadosGerais.h"
#include "ZelnarBench.h"
#include "ZelnarCore.h"
#include "compras/TMov_CompraPedido.h"
#include "compras/TOtr_AdicionaProdFornecedor.h"
#include "compras/TOtr_CompraSugestao.h"
#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"

namespace {

// Times two purchasing operations on one prepared base: computing the purchase suggestions of a
// company, and writing supplier links and costs from a settled purchase. Base hands PrepararBase
// to the shared helper, and that function also sets gProdutos and gLinhas, so a benchmark has to
// call Base before it reads either count. Each pass stores its own time and then checks known
// figures of product 10000, so a change to the seeded quantities or prices has to be carried into
// the checks. main prints both times against their budgets.
int gProdutos = 0;
int gLinhas = 0;

void PrepararBase(TAbsDataBase *b)
{
    // Comes first because the statements below build on its rows: company 21 and party 31 are used
    // without being inserted here, and an update of a missing row would change nothing without an
    // error.
    CarregarFixtureImpostos(b);
    // The same company as in the seeded orders and stock rows, and the one the suggestions are
    // asked for.
    DadosGerais->SetEmpresaID(21);
    for (const char *s : {
             "insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_FORNECEDOR, STATUS, FISICA_JURIDICA) values (41, 'F1', 'S', 1, 'J')",
             "update TIPO_PEDIDO set GERA_ESTOQUE = 'S', ESTOQUE_ENTRADA_SAIDA = 'S', STATUS_TP_PEDIDO = 0 where ID = 1",
             "insert into TIPO_PEDIDO (ID, TIPO, DESCRICAO, GERA_ESTOQUE, ESTOQUE_ENTRADA_SAIDA, STATUS_TP_PEDIDO) "
             "values (3, 1, 'COMPRA', 'S', 'E', 0)",
             "insert into TABELA_PRECO (ID, DESCRICAO, STATUS) values (1, 'VAREJO', 0)",
             "insert into TABELA_PRECO (ID, DESCRICAO, STATUS) values (2, 'ATACADO', 0)",
             "update PARAMETROS set ATUALIZA_CUSTO = 1"})
        b->ExecuteSQL(nullptr, QString::fromUtf8(s));
    // Products with a minimum, two prices, a purchase on its way and a sale every
    // tenth product; one 200-line purchase settled over the first products.
    gProdutos = ZelnarBench::Tamanho(10000, 300);
    // Must not exceed gProdutos: the purchase lines are inserted inside the product loop, one for
    // each of the first gLinhas products, so a larger number would leave fewer lines than the
    // check expects.
    gLinhas = ZelnarBench::Tamanho(200, 20);
    // Product IDs start at 10000, since i starts at 0. Sale and open purchase items take i + 1 and
    // i + 2 on every tenth product, giving 1, 2, 11, 12 and so on, while the settled lines start
    // at 500000, so the ranges stay apart. The prices agree with the cost of 10: 50 percent profit
    // gives 15 and 30 percent gives 13.
    b->ExecuteSQL(nullptr, QStringLiteral("execute block (N integer = ?, L integer = ?) as declare i integer = 0; begin\n"
                                          "  insert into PEDIDO (ID, FK_EMPRESA, FK_CADASTRO, FK_TIPO_PEDIDO, STATUS, DATA_EMISSAO) "
                                          "values (900001, 21, 31, 1, 2, current_date - 10);\n"
                                          "  insert into PEDIDO (ID, FK_EMPRESA, FK_CADASTRO, FK_TIPO_PEDIDO, STATUS, DATA_EMISSAO) "
                                          "values (900002, 21, 41, 3, 1, current_date);\n"
                                          "  insert into PEDIDO (ID, FK_EMPRESA, FK_CADASTRO, FK_TIPO_PEDIDO, STATUS, DATA_EMISSAO) "
                                          "values (900003, 21, 41, 3, 2, current_date);\n"
                                          "  while (i < N) do begin\n"
                                          "    insert into PRODUTO (ID, DESCRICAO, TIPO, CUSTO) values (:i + 10000, 'P ' || :i, 0, 10);\n"
                                          "    insert into PRODUTO_ESTOQUE (ID, FK_PRODUTO, FK_EMPRESA, ESTOQUE_MINIMO) values (:i + 1, :i + 10000, 21, 5);\n"
                                          "    insert into PRODUTO_PRECO (ID, FK_PRODUTO, FK_TABELA_PRECO, VALOR, LUCRO) values (2 * :i + 10, :i + 10000, 1, 15, 50);\n"
                                          "    insert into PRODUTO_PRECO (ID, FK_PRODUTO, FK_TABELA_PRECO, VALOR, LUCRO) values (2 * :i + 11, :i + 10000, 2, 13, 30);\n"
                                          "    if (mod(i, 10) = 0) then begin\n"
                                          "      insert into PEDIDO_ITEM (ID, FK_PEDIDO, FK_PRODUTO, QUANTIDADE) values (:i + 1, 900001, :i + 10000, 30);\n"
                                          "      insert into PEDIDO_ITEM (ID, FK_PEDIDO, FK_PRODUTO, QUANTIDADE) values (:i + 2, 900002, :i + 10000, 3);\n"
                                          "    end\n"
                                          "    if (i < L) then\n"
                                          "      insert into PEDIDO_ITEM (ID, FK_PEDIDO, FK_PRODUTO, QUANTIDADE, VALOR_UNITARIO, VALOR_IPI, FRETE_VALOR) "
                                          "values (:i + 500000, 900003, :i + 10000, 4, 11, 4, 2);\n"
                                          "    i = i + 1;\n"
                                          "  end\n"
                                          "end"),
                  {Variant(gProdutos), Variant(gLinhas)});
}

TAbsDataBase *Base()
{
    // Both benchmarks reach the base through this call, which names the file and the function that
    // fills it.
    return BenchPrograma::Base(QStringLiteral("compras.fdb"), PrepararBase);
}

double Ms(const QElapsedTimer &t)
{
    // Works from nanoseconds to keep the fraction: 2500000 ns gives 2.5, where whole milliseconds
    // would lose the half.
    return t.nsecsElapsed() / 1e6;
}

void BM_PurchaseSuggestion10k(benchmark::State &state)
{
    // Called for its effect, so that the base is ready and the counts are set before the loop.
    Base();
    for (auto _ : state) {
        // A new object for every pass, built before the timer starts, so no pass reuses the
        // figures of the one before and only AbrirTodos is measured.
        TOtr_CompraSugestao s(nullptr, Base());
        QElapsedTimer t;
        t.start();
        // The result is keyed by product ID. The check asks for at least gProdutos entries, which
        // leaves room for products that were not seeded here.
        const QHash<qint32, TOtr_CompraSugestao::TFiguras> r = s.AbrirTodos(21);
        state.SetIterationTime(Ms(t) / 1000);
        // Product 10000 sold 30 and has 3 on its way: a suggestion above 0.
        if (r.size() < gProdutos || r.value(10000).Sugestao <= 0 || r.value(10000).Compras != 3)
            state.SkipWithError("the suggestions were not computed");
    }
}
ZELNAR_BENCHMARK(BM_PurchaseSuggestion10k)->Unit(benchmark::kMillisecond)->UseManualTime();

void BM_CostUpdate200(benchmark::State &state)
{
    Base();
    for (auto _ : state) {
        // Each pass has its own transaction, created and started before the timer. The commit is
        // inside the measured time, and the lookups that follow need it to see the new rows.
        std::unique_ptr<TAbsTransaction> tr(Base()->GetNewAbsTransaction());
        tr->StartTransaction();
        QElapsedTimer t;
        t.start();
        TMov_CompraPedido::AtualizaFornecedorCusto(tr.get(), 900003, 41, false, TCustoOrigem_PedidoCompra);
        tr->Commit();
        state.SetIterationTime(Ms(t) / 1000);
        // The purchase has one line per product, so supplier 41 must end with exactly gLinhas
        // links. The same purchase is applied in every pass, so the count also shows that
        // repeating it adds no second link.
        const int lLinks = Base()->GetLookup(Variant(41), QStringLiteral("FK_FORNECEDOR"),
                                             QStringLiteral("PRODUTO_FORNECEDOR"), QStringLiteral("count(*)"), {},
                                             nullptr, false)
                               .AsInteger();
        // 11.00 a unit plus 1.00 of IPI and 0.50 of freight a unit.
        const double lCusto = Base()->GetLookup(Variant(10000), QStringLiteral("ID"), QStringLiteral("PRODUTO"),
                                                QStringLiteral("CUSTO"), {}, nullptr, false)
                                  .AsDouble();
        // The line holds 4 units with 4 of IPI and 2 of freight, so the cost is 11 + 4 / 4 + 2 / 4
        // = 12.5. That value is exact in binary, which is why a plain comparison is enough.
        if (lLinks != gLinhas || lCusto != 12.5)
            state.SkipWithError("the supplier links and costs were not updated");
    }
}
ZELNAR_BENCHMARK(BM_CostUpdate200)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace

int main(int argc, char **argv)
{
    QCoreApplication lApp(argc, argv);
    // Runs before any benchmark, because preparing the base already uses the program's global
    // objects.
    InicializarZelnarCore();
    return BenchPrograma::Executar(&argc, argv, [](const BenchPrograma::TTempo &T) {
        // The names passed to T must match the benchmark functions, and the budget in each label
        // must match the last argument: 1000 ms for the suggestions and 200 ms for the cost
        // update.
        ZelnarBench::FiguraNoOrcamento("purchase_suggestion_10k", T("BM_PurchaseSuggestion10k"), "ms", 2,
                                       "purchase_suggestion_10k_of_budget_1000ms", 1000);
        ZelnarBench::FiguraNoOrcamento("cost_update_200", T("BM_CostUpdate200"), "ms", 2,
                                       "cost_update_200_of_budget_200ms", 200);
    });
}
