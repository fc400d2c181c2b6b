// "Parâmetros" opened: the screen built from its rows, its 23 search entries
// registered, the parameters row and the system theme loaded.
#include <QElapsedTimer>

#include "BenchAdmin.h"
#include "TPZ_Interface.h"
#include "ZelnarBench.h"
#include "TAbsDtSet.h"
#include "config/parameters/uTCfg_Parametro.h"
#include "parametros/forms/TfCfg_Parametro.h"

namespace {

void BM_ParametrosOpen(benchmark::State &state)
{
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        TfCfg_Parametro *f = nullptr;
        TPZ_Interface::CreateForm(f, wsNormal);
        state.SetIterationTime(t.nsecsElapsed() / 1e9);
        if (!f || f->Parametro()->DtSet()->IsEmpty())
            state.SkipWithError("parameters row not loaded");
        delete f;
    }
}
ZELNAR_BENCHMARK(BM_ParametrosOpen)->Unit(benchmark::kMillisecond)->UseManualTime();

const BenchAdmin::TRegistrarFiguras kFiguras([](const QMap<QString, double> &ATempos) {
    ZelnarBench::FiguraNoOrcamento("admin_parametros_open", ATempos.value(QStringLiteral("BM_ParametrosOpen")), "ms", 2,
                                   "admin_parametros_open_of_budget_50ms", 50);
});
}  // namespace
