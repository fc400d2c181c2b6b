// What the benchmarks on the program's own database share: that database on a file of the
// run's folder, prepared once, and the run with the program's settings loaded.
#pragma once
#include <QLatin1String>
#include <QString>

#include <cstdio>
#include <functional>

#include "BenchFirebird.h"
#include "TBaseDadosPadrao.h"
#include "ZelnarBench.h"
#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"

namespace BenchPrograma {

// The program's database on a new file AArquivo: connected on the first call, when APreparar
// loads the benchmark's rows (a call from inside it gets the database as it stands); later
// calls just return it.
inline TAbsDataBase *Base(const QString &AArquivo, void (*APreparar)(TAbsDataBase *) = nullptr)
{
    static bool lPronta = false;
    TAbsDataBase *b = TBaseDadosPadrao::BD();
    if (lPronta)
        return b;
    lPronta = true;
    TConexao c;
    c.Alias = BenchFirebird::CaminhoBase(AArquivo);
    c.User = QStringLiteral("SYSDBA");
    b->Conectar(c);
    if (APreparar)
        APreparar(b);
    return b;
}

// A benchmark's time in milliseconds, by its name without arguments.
using TTempo = std::function<double(const char *)>;

// Runs the benchmarks with the program's settings loaded (AAjustar may change them first), then
// hands AFiguras the times for its figure lines; closes the database and the settings after.
inline int Executar(int *argc, char **argv, const std::function<void(const TTempo &)> &AFiguras,
                    const std::function<void()> &AAjustar = {})
{
    // ZELNAR_BENCH_SQL=1 writes every statement the run executes to stderr, for reading plans.
    if (qEnvironmentVariableIntValue("ZELNAR_BENCH_SQL") == 1)
        TAbsDataBase::SetMonitorSQL([](const QString &, const QString &, const QString &pMensagem) {
            std::fprintf(stderr, "SQL> %s\n", pMensagem.toUtf8().constData());
        });
    TSysCfgGlobals::INICIALIZAR();
    GSysCfg()->Carregado = true;
    if (AAjustar)
        AAjustar();
    ZelnarBench::Inicializar(argc, argv);
    BenchFirebird::TColetor lColetor;
    ZelnarBench::Executar(&lColetor);
    benchmark::Shutdown();
    AFiguras([&lColetor](const char *pNome) { return lColetor.Tempos.value(QLatin1String(pNome)); });
    TBaseDadosPadrao::BD()->Desconectar(true);
    TSysCfgGlobals::FINALIZAR();
    return ZelnarBench::Resultado();
}

}  // namespace BenchPrograma
