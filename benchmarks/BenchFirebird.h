// What the Firebird benchmarks share: an embedded database in a folder of its own, and the
// reporter that keeps each benchmark's median for the figure lines.
#pragma once
#include <benchmark/benchmark.h>

#include <QDir>
#include <QMap>
#include <QString>
#include <QTemporaryDir>

#include <memory>
#include <vector>

#include "TAbsDataBase.h"
#include "ZelnarBench.h"

namespace BenchFirebird {

// A file in a temporary folder removed at exit; the file itself is created on connecting.
// With ZELNAR_BENCH_PASTA set, the file goes to that folder and stays, so that the plans of
// the run's statements can be read afterwards (isql-fb, SET PLANONLY).
inline QString CaminhoBase(const QString &AArquivo)
{
    const QString lFixa = qEnvironmentVariable("ZELNAR_BENCH_PASTA");
    if (!lFixa.isEmpty())
        return QDir(lFixa).filePath(AArquivo);
    static QTemporaryDir lPasta;
    return lPasta.filePath(AArquivo);
}

inline std::unique_ptr<TAbsDataBase> ConectarBase(const QString &ACaminho)
{
    auto b = std::make_unique<TAbsDataBase>();
    TConexao c;
    c.Alias = ACaminho;
    c.User = QStringLiteral("SYSDBA");
    b->Conectar(c);
    return b;
}

class TColetor : public ZelnarBench::TRelatorConsole {
public:
    void ReportRuns(const std::vector<Run> &ARuns) override
    {
        // The median of the repetitions: other work on the machine moves single runs a lot.
        // Without repetitions (the one-iteration mode) the single run stands for itself.
        for (const Run &r : ARuns) {
            const QString nome = QString::fromStdString(r.run_name.function_name);
            if (r.error_occurred)
                continue;
            if (r.run_type == Run::RT_Aggregate ? r.aggregate_name == "median" : !Tempos.contains(nome)) {
                Tempos[nome] = r.GetAdjustedRealTime();
                TemposCPU[nome] = r.GetAdjustedCPUTime();
            }
        }
        ConsoleReporter::ReportRuns(ARuns);
    }
    QMap<QString, double> Tempos;  // milliseconds, by benchmark name without arguments
    // The calling thread's processor time: the embedded engine works in it, so this is the
    // work itself, without the waits that a busy shared machine adds to the clock.
    QMap<QString, double> TemposCPU;
};

}  // namespace BenchFirebird
