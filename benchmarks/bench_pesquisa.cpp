// The paged search over 200,000 rows ordered by an indexed column, as a search
// screen uses it: the first page, every further page as the operator scrolls
// down to row 10,000, and the count of the whole result.
#include <benchmark/benchmark.h>

#include "ZelnarBench.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QObject>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>

#include "BenchFirebird.h"
#include "SoltarDependencias.h"
#include "TAbsDataBase.h"
#include "TAbsDataSetPaginado.h"
#include "TAbsQuery.h"
#include "TAbsTransaction.h"
#include "TBasePesquisaPaginada.h"
#include "ZelnarCore.h"

namespace {

// The measured sizes; small ones in the one-iteration mode.
int Linhas()
{
    return ZelnarBench::Tamanho(200000, 5000);
}
int Profundidade()
{
    // Must be a multiple of the page size of 100 and no more than Linhas(), because the walk below
    // checks that it lands exactly on this row.
    return ZelnarBench::Tamanho(10000, 500);
}  // as deep as an operator scrolls

TAbsDataBase &Base()
{
    // Filled on the first call and then shared by the searches, so they all read the same table
    // over one connection.
    static std::unique_ptr<TAbsDataBase> lBase = [] {
        auto b = BenchFirebird::ConectarBase(BenchFirebird::CaminhoBase(QStringLiteral("pesquisa.fdb")));
        // The next statement drops a PRODUTO left by an earlier run, which Firebird refuses while
        // other objects depend on it.
        SoltarDependencias(b.get(), {QStringLiteral("PRODUTO")});
        b->ExecuteSQL(nullptr, QStringLiteral("recreate table PRODUTO (ID integer not null primary key, "
                                              "DESCRICAO varchar(60) not null, PRECO numeric(18,2))"));
        // 7919 shares no factor with 200,000 or 5,000, so the descriptions are all different and
        // come in scattered order: row 1 gets 007919 and row 26 gets 005894 (205,894 mod 200,000).
        // Without ties the order of the pages is fixed.
        b->ExecuteSQL(nullptr, QStringLiteral(
                                   "execute block as declare i integer = 1; begin "
                                   "while (i <= %1) do begin "
                                   "insert into PRODUTO values (:i, 'Produto ' || lpad(mod(:i * 7919, %1), 6, '0'), "
                                   ":i * 0.25); i = i + 1; end end")
                                   .arg(Linhas()));
        // Created after the rows, so it is built once instead of being updated at each insert.
        b->ExecuteSQL(nullptr, QStringLiteral("create index IX_PRODUTO_DESCRICAO on PRODUTO (DESCRICAO)"));
        return b;
    }();
    return *lBase;
}

class TPesquisaProduto : public TBasePesquisaPaginada {
public:
    using TBasePesquisaPaginada::TBasePesquisaPaginada;
    // Gives the whole ordered query without any paging; the page limits are added by
    // MontarSQLPaginacao.
    QString RetornaSQL() override
    {
        return QStringLiteral("select ID, DESCRICAO, PRECO from PRODUTO") + RetornaFiltro() +
               QStringLiteral(" order by DESCRICAO");
    }
    // No filter, so the count of the result must equal Linhas().
    QString RetornaFiltro() override { return QString(); }
    void LimpaFiltro() override {}
};

QObject &Tela()
{
    static QObject lTela;
    return lTela;
}

std::unique_ptr<TPesquisaProduto> NovaPesquisa()
{
    return std::unique_ptr<TPesquisaProduto>(TBase::Create<TPesquisaProduto>(nullptr, &Base(), &Tela()));
}

void BM_PrimeiraPagina(benchmark::State &state)
{
    auto p = NovaPesquisa();
    for (auto _ : state) {
        p->Abrir();
        if (p->DtSet()->RecordCount() != 100)
            state.SkipWithError("wrong page size");
    }
}
// The iteration count is fixed, so the library does not search for one.
ZELNAR_BENCHMARK(BM_PrimeiraPagina)->Unit(benchmark::kMillisecond)->Iterations(20)->Repetitions(3)->UseRealTime();

// Scrolls to row 10,000 page by page; the time is the slowest page of the walk.
void BM_PiorPaginaAte10000(benchmark::State &state)
{
    auto p = NovaPesquisa();
    for (auto _ : state) {
        state.PauseTiming();
        p->Abrir();
        state.ResumeTiming();
        double lPior = 0;
        QElapsedTimer lTempo;
        // The first page is already loaded, so reaching row 10,000 takes 99 more pages, or 4 to
        // reach row 500. The loop ends because each Last() adds rows.
        while (p->DtSet()->RecordCount() < Profundidade()) {
            lTempo.start();
            p->DtSet()->Last();  // the scroll that asks for the next page
            lPior = std::max(lPior, lTempo.nsecsElapsed() / 1e6);
        }
        // lPior is in milliseconds and the library expects seconds. With manual time this is the
        // value reported, whatever the rest of the walk took.
        state.SetIterationTime(lPior / 1000.0);
        if (p->DtSet()->RecordCount() != Profundidade())
            state.SkipWithError("wrong row count");
    }
}
ZELNAR_BENCHMARK(BM_PiorPaginaAte10000)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(3)->UseManualTime();

// The page the deepest scroll loads, on its own.
void BM_PaginaNaLinha10000(benchmark::State &state)
{
    auto p = NovaPesquisa();
    p->Abrir();
    // The page of 100 rows after skipping 9,900, that is rows 9,901 to 10,000. The text is built
    // once, outside the timing.
    const QString lSQL = p->MontarSQLPaginacao(p->SQLPaginacaoBase(), 100, Profundidade() - 100);
    for (auto _ : state) {
        TAbsTransactionReadOnly t(&Base());
        t.StartTransaction();
        TAbsQuery q(&t);
        q.SQL().SetText(lSQL);
        q.Open();
        int lLinhas = 0;
        // Reads the rows to the end, so that fetching them is timed and not just opening the
        // cursor.
        for (; !q.Eof(); q.Next())
            ++lLinhas;
        q.Close();
        t.Commit();
        if (lLinhas != 100)
            state.SkipWithError("wrong page size");
    }
}
ZELNAR_BENCHMARK(BM_PaginaNaLinha10000)->Unit(benchmark::kMillisecond)->Iterations(20)->Repetitions(3)->UseRealTime();

void BM_Contagem(benchmark::State &state)
{
    auto p = NovaPesquisa();
    p->Abrir();
    // Each iteration asks for the count again on the same open search and compares it with the
    // number of rows inserted.
    for (auto _ : state)
        if (p->QuantidadeRegistros() != Linhas())
            state.SkipWithError("wrong count");
}
ZELNAR_BENCHMARK(BM_Contagem)->Unit(benchmark::kMillisecond)->Iterations(10)->Repetitions(3)->UseRealTime();


}  // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    InicializarZelnarCore();
    ZelnarBench::Inicializar(&argc, argv);
    Base();  // the 200,000 rows, outside every timing
    BenchFirebird::TColetor coletor;
    ZelnarBench::Executar(&coletor);
    benchmark::Shutdown();
    // Ties each printed figure to the benchmark that measures it and to its limit in milliseconds.
    // A renamed benchmark has to be renamed here too.
    const struct {
        const char *figura, *benchmark;
        double limite;
    } kFiguras[] = {
        {"paged_search_first_page_200k", "BM_PrimeiraPagina", 20},
        {"paged_search_worst_page_to_row_10000", "BM_PiorPaginaAte10000", 20},
        {"paged_search_page_at_row_10000", "BM_PaginaNaLinha10000", 20},
        {"paged_search_count_200k", "BM_Contagem", 50},
    };
    for (const auto &f : kFiguras)
        ZelnarBench::FiguraNoOrcamento(f.figura, coletor.Tempos.value(QString::fromLatin1(f.benchmark)), "ms", 2,
                                       (std::string(f.figura) + "_of_budget").c_str(), f.limite);
    return ZelnarBench::Resultado();
}
