// What every bench_<area> shares: registration, the one-iteration mode and the
// check that makes a broken benchmark fail.
//
// The test command runs each benchmark program once in the one-iteration mode
// ("--uma-vez" on the command line, or ZELNAR_BENCH_UMA_VEZ=1): every benchmark
// runs one iteration, without repetitions, on the small sizes its program picks
// with Tamanho(), so a run takes a few seconds and measures nothing. Run by hand
// without the flag, the programs measure at the sizes their targets name.
#pragma once
#include <benchmark/benchmark.h>

#include <QMap>
#include <QString>

namespace ZelnarBench {

// True in the one-iteration mode.
bool UmaVez();
// The measured size, or the small one in the one-iteration mode.
template <class T>
T Tamanho(T ANormal, T AReduzido)
{
    return UmaVez() ? AReduzido : ANormal;
}

// Keeps the benchmark, so the one-iteration mode can set it to one iteration.
// ZELNAR_BENCHMARK calls it; a benchmark registered otherwise fails the run.
void Registrar(benchmark::internal::Benchmark *ABenchmark);

// Takes out our flag, then runs Google Benchmark's own initialisation. Call it first in main.
void Inicializar(int *argc, char **argv);

// The console table without terminal colours, the base of every program's reporter. The
// figure and ratio lines that follow it are read by tools that look for lines starting with
// "figure"; Google Benchmark's coloured table ends with a colour reset that would stick to
// the first of them, and it colours even when the output is not a terminal.
class TRelatorConsole : public benchmark::ConsoleReporter {
public:
    TRelatorConsole() : ConsoleReporter(OO_Tabular) {}
};

// The console table that also keeps each benchmark's time (in its unit): the median of its
// repetitions where there are some, so one pause of a shared host does not make a figure.
class TColetorMediana : public TRelatorConsole {
public:
    void ReportRuns(const std::vector<Run> &ARuns) override
    {
        for (const Run &r : ARuns) {
            if (r.error_occurred)
                continue;
            const QString lNome = QString::fromStdString(r.run_name.function_name);
            if (r.run_type == Run::RT_Aggregate ? r.aggregate_name == "median" : !Tempos.contains(lNome))
                Tempos[lNome] = r.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(ARuns);
    }
    QMap<QString, double> Tempos;
};

// Runs the benchmarks, reporting through ARelator (a console table when null).
// A benchmark that reports an error, or runs more than once in the
// one-iteration mode, is written to stderr and makes Resultado() non-zero. Then prints the
// machine's one-minute load average as `figure load_average_1min`, so that figures taken on a
// shared machine say how loaded it was.
void Executar(benchmark::BenchmarkReporter *ARelator = nullptr);

// The exit status of the program: 0 when every benchmark ran soundly.
int Resultado();

// Prints `figure AFigura <AValor> AUnidade` with ACasas decimals and `ratio ARazao <AValor / AOrcamento>`;
// nothing when the benchmark did not run (a zero value).
void FiguraNoOrcamento(const char *AFigura, double AValor, const char *AUnidade, int ACasas, const char *ARazao,
                       double AOrcamento);

}  // namespace ZelnarBench

#define ZELNAR_BENCHMARK(...) BENCHMARK(__VA_ARGS__)->Apply(ZelnarBench::Registrar)
