// The administration screens: each source registers its benchmarks and its
// figure lines (BenchAdmin.h); this one runs them on one embedded database.
#include <QApplication>

#include "BenchAdmin.h"
#include "BenchPrograma.h"
#include "TBaseDadosPadrao.h"
#include "ZelnarBench.h"
#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication lApp(argc, argv);
    TSysCfgGlobals::INICIALIZAR();
    GSysCfg()->Carregado = true;
    ZelnarBench::Inicializar(&argc, argv);
    BenchPrograma::Base(QStringLiteral("admin.fdb"));
    BenchFirebird::TColetor lColetor;
    ZelnarBench::Executar(&lColetor);
    benchmark::Shutdown();
    for (const auto &f : BenchAdmin::Figuras())
        f(lColetor.Tempos);
    TBaseDadosPadrao::BD()->Desconectar(true);
    TSysCfgGlobals::FINALIZAR();
    return ZelnarBench::Resultado();
}
