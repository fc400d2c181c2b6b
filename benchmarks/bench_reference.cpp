// A new installation's database: created embedded with its schema, every reference
// table (NCM, CEST, CFOP, municipalities...) and its initial rows, as the program
// does on a first start; and the start of a database already up to date, with every
// shipped row compared to what the database holds.
#include <QCoreApplication>
#include <QFile>

#include <memory>

#include "BenchFirebird.h"
#include "TAbsDataBase.h"
#include "TAbsReferencia.h"
#include "ZelnarBench.h"
#include "ZelnarCore.h"

namespace {

// The program's own setting: a new database receives the tables.
struct TCargaLigada {
    TCargaLigada() { qputenv("ZELNAR_CARGA_INICIAL", "1"); }
};

int gBase = 0;

void BM_BaseNova(benchmark::State &state)
{
    TCargaLigada lCarga;
    for (auto _ : state) {
        state.PauseTiming();
        const QString lCaminho = BenchFirebird::CaminhoBase(QStringLiteral("nova-%1.fdb").arg(++gBase));
        state.ResumeTiming();
        auto b = BenchFirebird::ConectarBase(lCaminho);
        b->Desconectar(false);
        state.PauseTiming();
        QFile::remove(lCaminho);
        state.ResumeTiming();
    }
}
ZELNAR_BENCHMARK(BM_BaseNova)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3)->UseRealTime();

void BM_ReferenciaInalterada(benchmark::State &state)
{
    TCargaLigada lCarga;
    static std::unique_ptr<TAbsDataBase> lBase = BenchFirebird::ConectarBase(BenchFirebird::CaminhoBase(QStringLiteral("atual.fdb")));
    for (auto _ : state) {
        const TAbsReferencia::TResultado r = TAbsReferencia::Atualizar(lBase.get(), true);
        if (r.Inseridas + r.Atualizadas != 0 || !r.Erros.isEmpty() ||
            r.TabelasFeitas != int(TAbsReferencia::Tabelas().size()))
            state.SkipWithError("an up-to-date database changed");
    }
}
ZELNAR_BENCHMARK(BM_ReferenciaInalterada)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(3)->UseRealTime();

}  // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    InicializarZelnarCore();
    ZelnarBench::Inicializar(&argc, argv);
    BenchFirebird::TColetor coletor;
    ZelnarBench::Executar(&coletor);
    benchmark::Shutdown();
    ZelnarBench::FiguraNoOrcamento("new_database_create", coletor.Tempos.value(QStringLiteral("BM_BaseNova")) / 1000, "s", 2,
                                   "new_database_create_of_budget_20s", 20);
    ZelnarBench::FiguraNoOrcamento("reference_update_unchanged",
                                   coletor.Tempos.value(QStringLiteral("BM_ReferenciaInalterada")) / 1000, "s", 3,
                                   "reference_update_unchanged_of_budget_2s", 2);
    return ZelnarBench::Resultado();
}
