// The sixth group of the component's bank classes: an ABC Brasil CNAB 240 and a CrediSIS CNAB 400
// remittance of 10,000 titles and a 10,000-title Banese CNAB 240 return, each against copying the
// same lines.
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

// One scenario serves two remittances and one return. Since the unique_ptr members prevent
// copying, callers work through the reference that Cenario() returns.
struct TCenarioBancos6 {
    std::unique_ptr<TDOZuBoleto> ABC240, Credisis400, LeitorBanese240;
    QStringList LinhasABC240, LinhasCredisis400, LinhasRetornoBanese240;
    QByteArray RetornoBanese240;
};

// The build happens on the first call and is the expensive part: two remittances are generated for
// their lines and a return of 20,004 lines is composed. Later calls only return the reference.
TCenarioBancos6 &Cenario()
{
    static TCenarioBancos6 lCenario = [] {
        TCenarioBancos6 c;
        c.ABC240 = Componente(cobBancoABCBrasil, c240);
        PreencherTitulos(*c.ABC240, QStringLiteral("110"), {0, 8, true, false});
        c.LinhasABC240 = LinhasDe(Remessa(*c.ABC240));
        c.Credisis400 = Componente(cobCrediSIS, c400);
        // Has to precede the Remessa call below, because the lines it returns are stored and not
        // generated again for the copy benchmark.
        c.Credisis400->Cedente().SetConvenio(QStringLiteral("123456"));
        PreencherTitulos(*c.Credisis400, QStringLiteral("17"), {1000000, 8, true, false});
        c.LinhasCredisis400 = LinhasDe(Remessa(*c.Credisis400));

        // A Banese return of one segment T and one U a title, as the bank fills them.
        c.LeitorBanese240 = Componente(cobBanese, c240);
        // Set once on the shared reader, so the memory pass and all timed passes read under the
        // same setting.
        c.LeitorBanese240->SetLeCedenteRetorno(true);
        QStringList l;
        QString h(240, u' ');
        h.replace(0, 8, QStringLiteral("04700000"));
        h.replace(17, 15, QStringLiteral("211222333000181"));
        h.replace(142, 21, QStringLiteral("225122025103000000042"));
        QString lLote(240, u' ');
        lLote.replace(0, 8, QStringLiteral("04700011"));
        // Two eight-digit dates side by side, 25-12-2025 and 26-12-2025, fill the 16 columns.
        lLote.replace(191, 16, QStringLiteral("2512202526122025"));
        l << h << lLote;
        for (int i = 0; i < Titulos(); ++i) {
            QString t(240, u' ');
            // The parentheses around the choice are needed: + binds tighter than ?:, so without
            // them the text on the left would become part of the condition. Titles divisible by 7
            // get movement 03 and the rest get 06.
            t.replace(0, 17, QStringLiteral("04700013") + Zeros(2 * i + 1, 5) + (i % 7 ? QStringLiteral("T 06") : QStringLiteral("T 03")));
            // 2 + 9 + 6 characters fill the 17 columns, the last six being blanks. The remainder
            // keeps the counter between 1 and 1000000, and with 10,000 titles it simply runs from
            // 1 to 10000.
            t.replace(39, 17, QStringLiteral("01") + Zeros(i % 1000000 + 1, 9) + QString(6, u' '));
            t.replace(58, 11, QStringLiteral("DOC") + Zeros(i, 8));
            t.replace(73, 23, QStringLiteral("10012026") + Zeros(1000 + i * 37 % 100000, 15));
            t.replace(96, 8, QStringLiteral("00101234"));
            // The text has only 12 characters, SEU- and eight digits, so it is padded to the full
            // 25. Without the padding the line would lose 13 columns.
            t.replace(105, 25, (QStringLiteral("SEU-") + Zeros(i, 8)).leftJustified(25));
            // Uses the same test as the movement code above, so the two agree: title 7 has 03 with
            // 08 and two blanks, and title 8 has 06 with 0401. Change both together.
            t.replace(213, 4, i % 7 ? QStringLiteral("0401") : QStringLiteral("08  "));
            QString u(240, u' ');
            u.replace(0, 17, QStringLiteral("04700013") + Zeros(2 * i + 2, 5) + QStringLiteral("U 06"));
            u.replace(17, 15, Zeros(i % 150, 15));
            u.replace(77, 15, Zeros(1000 + i * 37 % 100000, 15));
            u.replace(137, 16, QStringLiteral("1501202616012026"));
            l << t << u;
        }
        l << QStringLiteral("04700015").leftJustified(240) << QStringLiteral("04799999").leftJustified(240);
        // The reader gets the joined bytes and the baseline the separate lines, both from the same
        // list.
        c.RetornoBanese240 = ArquivoDe(l);
        c.LinhasRetornoBanese240 = l;
        return c;
    }();
    return lCenario;
}

// Leaves its result in the reader's own list, where the benchmark counts it afterwards.
void LerRetornoBanese240()
{
    TCenarioBancos6 &c = Cenario();
    LerRetorno(*c.LeitorBanese240, c.RetornoBanese240);
}

void BM_RemessaABC240_10k(benchmark::State &AState)
{
    for (auto _ : AState)
        benchmark::DoNotOptimize(Remessa(*Cenario().ABC240));
}
ZELNAR_BENCHMARK(BM_RemessaABC240_10k)->Unit(benchmark::kMillisecond)->Repetitions(5);

void BM_CopiaABC240(benchmark::State &AState)
{
    for (auto _ : AState)
        CopiarLinhas(Cenario().LinhasABC240);
}
ZELNAR_BENCHMARK(BM_CopiaABC240)->Unit(benchmark::kMillisecond)->Repetitions(5);

void BM_RemessaCredisis400_10k(benchmark::State &AState)
{
    for (auto _ : AState)
        benchmark::DoNotOptimize(Remessa(*Cenario().Credisis400));
}
ZELNAR_BENCHMARK(BM_RemessaCredisis400_10k)->Unit(benchmark::kMillisecond)->Repetitions(5);

void BM_CopiaCredisis400(benchmark::State &AState)
{
    for (auto _ : AState)
        CopiarLinhas(Cenario().LinhasCredisis400);
}
ZELNAR_BENCHMARK(BM_CopiaCredisis400)->Unit(benchmark::kMillisecond)->Repetitions(5);

void BM_RetornoBanese240_10k(benchmark::State &AState)
{
    for (auto _ : AState) {
        LerRetornoBanese240();
        // Movement 03 titles have to be counted too: the check expects all 10,000, not only those
        // with movement 06.
        if (Cenario().LeitorBanese240->ListadeBoletos().Count() != Titulos())
            AState.SkipWithError("the reader lost titles");
    }
}
ZELNAR_BENCHMARK(BM_RetornoBanese240_10k)->Unit(benchmark::kMillisecond)->Repetitions(5);

void BM_CopiaRetornoBanese240(benchmark::State &AState)
{
    for (auto _ : AState)
        CopiarLinhas(Cenario().LinhasRetornoBanese240);
}
ZELNAR_BENCHMARK(BM_CopiaRetornoBanese240)->Unit(benchmark::kMillisecond)->Repetitions(5);

// Ties each operation to its baseline by name and keeps the call that the memory pass runs. A new
// benchmark pair needs an entry here to be included in that pass.
std::vector<TFiguraBanco> &Figuras()
{
    static std::vector<TFiguraBanco> lFiguras{
        {"BM_RemessaABC240_10k", "BM_CopiaABC240", "boleto_abc240_10k", [] { Remessa(*Cenario().ABC240); }},
        {"BM_RemessaCredisis400_10k", "BM_CopiaCredisis400", "boleto_credisis400_10k",
         [] { Remessa(*Cenario().Credisis400); }},
        {"BM_RetornoBanese240_10k", "BM_CopiaRetornoBanese240", "boleto_baneseret240_10k", [] { LerRetornoBanese240(); }},
    };
    return lFiguras;
}

}  // namespace

// The peak memory of each operation, measured once before any timing warms the heap.
void PrepararBoletoBancos6()
{
    // Called for its side effect only. The reference is ignored, but the scenario now exists
    // before any figure is taken.
    Cenario();
    MedirMemoria(Figuras());
}

// Meant to follow PrepararBoletoBancos6 and the timed runs, since it gets the finished times and
// the list that the memory pass worked on.
void ImprimirFigurasBoletoBancos6(const QMap<QString, double> &ATempos)
{
    ImprimirFiguras(Figuras(), ATempos);
}
