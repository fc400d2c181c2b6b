// The database's tax procedures on an order's worth of items: 100 items through
// GET_IMPOSTOS with one prepared statement (budget 50 ms) and through
// GET_IMPOSTOS_NOTA_FISCAL (budget 60 ms), on a database made by the schema with
// the tax fixture's companies, customers and products: ST by margin and by price
// list, the destination's difference, the Simples Nacional, reductions,
// deferral and the tax reform, mixed.
#include <benchmark/benchmark.h>

#include "ZelnarBench.h"

#include <QCoreApplication>

#include <cstdio>
#include <memory>
#include <vector>

#include "BenchFirebird.h"
#include "FixtureImpostos.h"
#include "TAbsDataBase.h"
#include "TAbsQuery.h"
#include "TAbsTransaction.h"
#include "ZelnarCore.h"

namespace {

int Itens()
{
    return ZelnarBench::Tamanho(100, 10);
}

TAbsDataBase &Base()
{
    static std::unique_ptr<TAbsDataBase> lBase = [] {
        auto b = BenchFirebird::ConectarBase(BenchFirebird::CaminhoBase(QStringLiteral("fiscal.fdb")));
        CarregarFixtureImpostos(b.get());
        return b;
    }();
    return *lBase;
}

struct TItemBench {
    int Empresa, Cliente, Produto;
    double Unitario, Quantidade;
};

// The kinds of item of the tax tests, over and over.
const TItemBench kItens[] = {
    {21, 31, 101, 1000, 1}, {21, 32, 101, 500, 2}, {21, 33, 101, 845, 1}, {21, 31, 102, 1000, 1},
    {21, 31, 103, 1000, 1}, {23, 32, 101, 1000, 1}, {23, 32, 105, 4, 100}, {23, 31, 101, 1000, 1},
    {23, 31, 104, 1000, 1}, {22, 31, 101, 1000, 1}, {22, 32, 101, 1000, 1}, {21, 31, 106, 1000, 1},
};

// One statement prepared once, the items of an order bound and read in one transaction.
void Calcular(benchmark::State &state, const QString &pProcedimento)
{
    TAbsTransaction t(&Base());
    TAbsQuery q(&t);
    q.SQL().SetText(QStringLiteral("select R_ERRO, R_ICMS_VALOR from %1(:E, :C, 1, 0, :P, :V, :Q, 0, 0, 0, 0, 0, 0)")
                        .arg(pProcedimento));
    t.StartTransaction();
    q.Prepare();
    double lSoma = 0;
    for (auto _ : state) {
        for (int i = 0; i < Itens(); ++i) {
            const TItemBench &lItem = kItens[size_t(i) % std::size(kItens)];
            q.ParamByName(QStringLiteral("E")).SetAsInteger(lItem.Empresa);
            q.ParamByName(QStringLiteral("C")).SetAsInteger(lItem.Cliente);
            q.ParamByName(QStringLiteral("P")).SetAsInteger(lItem.Produto);
            q.ParamByName(QStringLiteral("V")).SetAsFloat(lItem.Unitario);
            q.ParamByName(QStringLiteral("Q")).SetAsFloat(lItem.Quantidade);
            q.Open();
            if (q.Eof() || q.Field(0).AsString() != QLatin1String("N")) {
                state.SkipWithError("the procedure refused an item of the fixture");
                break;
            }
            lSoma += q.Field(1).AsFloat();
            q.Close();
        }
    }
    t.Commit();
    benchmark::DoNotOptimize(lSoma);
}

void BM_GetImpostos100Itens(benchmark::State &state)
{
    Calcular(state, QStringLiteral("GET_IMPOSTOS"));
}
ZELNAR_BENCHMARK(BM_GetImpostos100Itens)->Unit(benchmark::kMillisecond)->Iterations(20)->Repetitions(3)->UseRealTime();

void BM_GetImpostosNotaFiscal100Itens(benchmark::State &state)
{
    Calcular(state, QStringLiteral("GET_IMPOSTOS_NOTA_FISCAL"));
}
ZELNAR_BENCHMARK(BM_GetImpostosNotaFiscal100Itens)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20)
    ->Repetitions(3)
    ->UseRealTime();

}  // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    InicializarZelnarCore();
    ZelnarBench::Inicializar(&argc, argv);
    Base();  // schema and fixture, outside every timing
    BenchFirebird::TColetor coletor;
    ZelnarBench::Executar(&coletor);
    benchmark::Shutdown();
    std::fflush(stdout);
    std::printf("\n");
    ZelnarBench::FiguraNoOrcamento("get_impostos_100_items", coletor.Tempos.value(QStringLiteral("BM_GetImpostos100Itens")),
                                   "ms", 2, "get_impostos_100_items_of_budget", 50);
    ZelnarBench::FiguraNoOrcamento("get_impostos_nf_100_items",
                                   coletor.Tempos.value(QStringLiteral("BM_GetImpostosNotaFiscal100Itens")), "ms", 2,
                                   "get_impostos_nf_100_items_of_budget", 60);
    return ZelnarBench::Resultado();
}
