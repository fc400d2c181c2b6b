// bench_admin: the administration screens' work (permission trees, badges and
// whatever each bench_admin_*.cpp registers). Figures come from the medians.
#include <QApplication>

#include "BenchAdmin.h"
#include "BenchFirebird.h"
#include "ZelnarBench.h"

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication lApp(argc, argv);
    ZelnarBench::Inicializar(&argc, argv);
    BenchFirebird::TColetor lColetor;
    ZelnarBench::Executar(&lColetor);
    for (const auto &f : BenchAdmin::Figuras())
        f(lColetor.Tempos);
    return ZelnarBench::Resultado();
}
