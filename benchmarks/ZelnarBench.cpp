#include "ZelnarBench.h"

#include <QByteArray>
#include <QThread>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

namespace ZelnarBench {

namespace {

bool GUmaVez = false;
bool GFalhou = false;

std::vector<benchmark::internal::Benchmark *> &Registrados()
{
    static std::vector<benchmark::internal::Benchmark *> lLista;
    return lLista;
}

bool VariavelLigada()
{
    const char *lValor = std::getenv("ZELNAR_BENCH_UMA_VEZ");
    return lValor && *lValor && std::strcmp(lValor, "0") != 0;
}

// Passes everything on to the program's own reporter and notes what went wrong.
class TVerificador : public benchmark::BenchmarkReporter {
public:
    explicit TVerificador(benchmark::BenchmarkReporter *ADestino) : FDestino(ADestino) {}

    bool ReportContext(const Context &AContexto) override { return FDestino->ReportContext(AContexto); }
    void ReportRuns(const std::vector<Run> &ARuns) override
    {
        for (const Run &r : ARuns) {
            if (r.error_occurred) {
                std::fprintf(stderr, "benchmark %s failed: %s\n", r.benchmark_name().c_str(), r.error_message.c_str());
                GFalhou = true;
            } else if (GUmaVez && r.run_type == Run::RT_Iteration && r.iterations != 1) {
                std::fprintf(stderr,
                             "benchmark %s ran %lld iterations in the one-iteration mode: register it with "
                             "ZELNAR_BENCHMARK\n",
                             r.benchmark_name().c_str(), static_cast<long long>(r.iterations));
                GFalhou = true;
            }
        }
        FDestino->ReportRuns(ARuns);
    }
    void Finalize() override { FDestino->Finalize(); }

private:
    benchmark::BenchmarkReporter *FDestino;
};

}  // namespace

bool UmaVez()
{
    return GUmaVez || VariavelLigada();
}

void Registrar(benchmark::internal::Benchmark *ABenchmark)
{
    Registrados().push_back(ABenchmark);
}

void Inicializar(int *argc, char **argv)
{
    int j = 1;
    for (int i = 1; i < *argc; ++i) {
        if (std::strcmp(argv[i], "--uma-vez") == 0)
            GUmaVez = true;
        else
            argv[j++] = argv[i];
    }
    *argc = j;
    GUmaVez = GUmaVez || VariavelLigada();
    // The benchmarks' databases start with empty reference tables, as the tests' do: their
    // fixtures bring their own rows. A benchmark of a new installation turns them on.
    if (qEnvironmentVariableIsEmpty("ZELNAR_CARGA_INICIAL"))
        qputenv("ZELNAR_CARGA_INICIAL", "0");
    if (GUmaVez)
        for (benchmark::internal::Benchmark *b : Registrados())
            b->Iterations(1)->Repetitions(1);
    benchmark::Initialize(argc, argv);
}

void Executar(benchmark::BenchmarkReporter *ARelator)
{
    TRelatorConsole lConsole;
    TVerificador lVerificador(ARelator ? ARelator : &lConsole);
    benchmark::RunSpecifiedBenchmarks(&lVerificador);
    // The table goes through std::cout, the figures through printf: both out before a figure.
    std::cout.flush();
    std::fflush(stdout);
    // The machine is shared by several builds: the load the figures were taken under goes with them.
    double lCarga = 0;
    if (std::FILE *f = std::fopen("/proc/loadavg", "r")) {
        if (std::fscanf(f, "%lf", &lCarga) == 1)
            std::printf("figure load_average_1min %.2f of_%d_processors\n", lCarga, QThread::idealThreadCount());
        std::fclose(f);
    }
}

int Resultado()
{
    return GFalhou ? 1 : 0;
}

void FiguraNoOrcamento(const char *AFigura, double AValor, const char *AUnidade, int ACasas, const char *ARazao,
                       double AOrcamento)
{
    if (AValor <= 0)
        return;
    std::printf("figure %s %.*f %s\n", AFigura, ACasas, AValor, AUnidade);
    std::printf("ratio %s %.3f\n", ARazao, AValor / AOrcamento);
}

}  // namespace ZelnarBench
