// The fifth group of the component's bank classes: an Ailos CNAB 240 and a Uniprime CNAB 400
// remittance of 10,000 titles and a 10,000-title Unicred ES CNAB 240 return, each against
// copying the same lines.
#include <benchmark/benchmark.h>

#include <QMap>
#include <QStringList>
#include <memory>
#include <vector>

#include "BoletoBench.h"
#include "ZelnarBench.h"
#include "boleto/TDOZuBoleto.h"

namespace {

using namespace BoletoBench;

// Holds both inputs of each comparison: the component or bytes an operation works on, and the
// matching lines for its copy. The components are owned here and live as long as the static
// scenario.
struct TCenarioBancos5 {
    std::unique_ptr<TDOZuBoleto> Ailos240, Uniprime400, LeitorUnicredES240;
    QStringList LinhasAilos240, LinhasUniprime400, LinhasRetornoUnicredES240;
    QByteArray RetornoUnicredES240;
};

// Everything is prepared inside the initializer of a function-local static, which C++ runs exactly
// once. The benchmarks can therefore call it in their loops without building anything again.
TCenarioBancos5 &Cenario()
{
    static TCenarioBancos5 lCenario = [] {
        TCenarioBancos5 c;
        c.Ailos240 = Componente(cobBancoAilos, c240);
        PreencherTitulos(*c.Ailos240, QStringLiteral("1"), {0, 8, true, false});
        // Taken after the titles are filled. With an empty component, the baseline would have no
        // detail lines to copy.
        c.LinhasAilos240 = LinhasDe(Remessa(*c.Ailos240));
        c.Uniprime400 = Componente(cobUniprime, c400);
        PreencherTitulos(*c.Uniprime400, QStringLiteral("09"), {0, 8, true, false});
        c.LinhasUniprime400 = LinhasDe(Remessa(*c.Uniprime400));

        // A Unicred ES return of one segment T and one U a title, as the bank fills them.
        c.LeitorUnicredES240 = Componente(cobUnicredES, c240);
        QStringList l;
        QString h(240, u' ');
        h.replace(0, 8, QStringLiteral("13600000"));
        // One digit for the kind of registration and the 14 digits of the number, 15 in all. The
        // slot is as wide as the text, so the columns after it don't move.
        h.replace(17, 15, QStringLiteral("211222333000181"));
        h.replace(142, 21, QStringLiteral("225122025103000000042"));
        l << h << QStringLiteral("13600011").leftJustified(240);
        for (int i = 0; i < Titulos(); ++i) {
            QString t(240, u' ');
            t.replace(0, 17, QStringLiteral("13600013") + Zeros(2 * i + 1, 5) + QStringLiteral("T 06"));
            // A leading 0, the counter from 1 in 19 digits and a closing 1 that is the same for
            // every title, 21 characters in all. Only the counter tells one title from another.
            t.replace(37, 21, QStringLiteral("0") + Zeros(i + 1, 19) + QStringLiteral("1"));
            t.replace(58, 15, QStringLiteral("DOC") + Zeros(i, 12));
            // For title 2703 the product is 100011, the remainder 11 and the amount 1011, so
            // amounts can repeat close to the low end but never fall below 1000.
            t.replace(73, 23, QStringLiteral("10012026") + Zeros(1000 + i * 37 % 100000, 15));
            // Both alternatives are padded to eight characters, so the line keeps its 240 columns
            // whichever is chosen. C0 goes to the titles divisible by 7.
            t.replace(213, 8, i % 7 ? QStringLiteral("00      ") : QStringLiteral("C0      "));
            QString u(240, u' ');
            u.replace(0, 17, QStringLiteral("13600013") + Zeros(2 * i + 2, 5) + QStringLiteral("U 06"));
            u.replace(17, 15, Zeros(i % 150, 15));
            u.replace(77, 15, Zeros(1000 + i * 37 % 100000, 15));
            // Runs on a cycle of 3, independent of the cycle of 7 in T, so all the pairs occur:
            // title 0 has C0 with 333, title 3 has 00 with 333, title 7 has C0 with 161 and title
            // 1 has 00 with 161.
            u.replace(107, 3, i % 3 ? QStringLiteral("161") : QStringLiteral("333"));
            u.replace(137, 16, QStringLiteral("1501202616012026"));
            l << t << u;
        }
        // The lot trailer has to come before the file trailer, and both follow all the details.
        l << QStringLiteral("13600015").leftJustified(240) << QStringLiteral("13699999").leftJustified(240);
        c.RetornoUnicredES240 = ArquivoDe(l);
        c.LinhasRetornoUnicredES240 = l;
        return c;
    }();
    return lCenario;
}

// The bytes stay in the scenario between calls, so repeated passes read the same return without
// generating it again.
void LerRetornoUnicredES240()
{
    TCenarioBancos5 &c = Cenario();
    LerRetorno(*c.LeitorUnicredES240, c.RetornoUnicredES240);
}

void BM_RemessaAilos240_10k(benchmark::State &AState)
{
    for (auto _ : AState)
        benchmark::DoNotOptimize(Remessa(*Cenario().Ailos240));
}
ZELNAR_BENCHMARK(BM_RemessaAilos240_10k)->Unit(benchmark::kMillisecond)->Repetitions(5);

void BM_CopiaAilos240(benchmark::State &AState)
{
    // Nothing is generated here. The difference from the Ailos remittance time is what building
    // the lines costs beyond copying them.
    for (auto _ : AState)
        CopiarLinhas(Cenario().LinhasAilos240);
}
ZELNAR_BENCHMARK(BM_CopiaAilos240)->Unit(benchmark::kMillisecond)->Repetitions(5);

void BM_RemessaUniprime400_10k(benchmark::State &AState)
{
    for (auto _ : AState)
        benchmark::DoNotOptimize(Remessa(*Cenario().Uniprime400));
}
ZELNAR_BENCHMARK(BM_RemessaUniprime400_10k)->Unit(benchmark::kMillisecond)->Repetitions(5);

void BM_CopiaUniprime400(benchmark::State &AState)
{
    for (auto _ : AState)
        CopiarLinhas(Cenario().LinhasUniprime400);
}
ZELNAR_BENCHMARK(BM_CopiaUniprime400)->Unit(benchmark::kMillisecond)->Repetitions(5);

void BM_RetornoUnicredES240_10k(benchmark::State &AState)
{
    for (auto _ : AState) {
        LerRetornoUnicredES240();
        // Guards the timing: a reader that skipped lines would look faster, so a wrong count turns
        // the run into an error. The comparison itself is inside the timed loop but costs next to
        // nothing beside 20,004 lines.
        if (Cenario().LeitorUnicredES240->ListadeBoletos().Count() != Titulos())
            AState.SkipWithError("the reader lost titles");
    }
}
ZELNAR_BENCHMARK(BM_RetornoUnicredES240_10k)->Unit(benchmark::kMillisecond)->Repetitions(5);

void BM_CopiaRetornoUnicredES240(benchmark::State &AState)
{
    for (auto _ : AState)
        CopiarLinhas(Cenario().LinhasRetornoUnicredES240);
}
ZELNAR_BENCHMARK(BM_CopiaRetornoUnicredES240)->Unit(benchmark::kMillisecond)->Repetitions(5);

// The list is created on first use and kept, so entries filled in during preparation survive until
// printing. Each lambda reaches its component through Cenario() when it is called.
std::vector<TFiguraBanco> &Figuras()
{
    static std::vector<TFiguraBanco> lFiguras{
        {"BM_RemessaAilos240_10k", "BM_CopiaAilos240", "boleto_ailos240_10k", [] { Remessa(*Cenario().Ailos240); }},
        {"BM_RemessaUniprime400_10k", "BM_CopiaUniprime400", "boleto_uniprime400_10k",
         [] { Remessa(*Cenario().Uniprime400); }},
        {"BM_RetornoUnicredES240_10k", "BM_CopiaRetornoUnicredES240", "boleto_unicredesret240_10k",
         [] { LerRetornoUnicredES240(); }},
    };
    return lFiguras;
}

}  // namespace

// The peak memory of each operation, measured once before any timing warms the heap.
void PrepararBoletoBancos5()
{
    // Needed before the measurement, because otherwise the first lambda would also be charged for
    // all three components and the return text.
    Cenario();
    MedirMemoria(Figuras());
}

void ImprimirFigurasBoletoBancos5(const QMap<QString, double> &ATempos)
{
    ImprimirFiguras(Figuras(), ATempos);
}
