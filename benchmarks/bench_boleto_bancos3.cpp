// The third group of the component's bank classes: a Banrisul CNAB 400 and a Sicoob CNAB
// 240 remittance of 10,000 titles and a 10,000-title Caixa SICOB CNAB 240 return, each
// against copying the same lines.
#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QMap>
#include <QStringList>
#include <memory>
#include <vector>

#include "Windows1252.h"
#include "ZelnarBench.h"
#include "BoletoBench.h"
#include "boleto/TDOZuBoleto.h"

namespace {

using namespace BoletoBench;




// Move-only because of the unique_ptr members. The two remittance components stay filled with
// their titles, while the reader gets its list from each LerRetorno.
struct TCenarioBancos3 {
    std::unique_ptr<TDOZuBoleto> Banrisul400, Sicoob240, LeitorSicob240;
    QStringList LinhasBanrisul400, LinhasSicoob240, LinhasRetornoSicob240;
    QByteArray RetornoSicob240;
};

// The lambda runs once, when the function is first called, and later calls return the same object.
// The anonymous namespace keeps this Cenario() apart from the functions of the same name in the
// sibling benchmarks.
TCenarioBancos3 &Cenario()
{
    static TCenarioBancos3 lCenario = [] {
        TCenarioBancos3 c;
        c.Banrisul400 = Componente(cobBanrisul, c400);
        // Set before Remessa runs, so that the captured lines and the timed remittances come from
        // the same assignor.
        c.Banrisul400->Cedente().SetModalidade(QStringLiteral("01"));
        PreencherTitulos(*c.Banrisul400, QStringLiteral("1"));
        c.LinhasBanrisul400 = LinhasDe(Remessa(*c.Banrisul400));
        c.Sicoob240 = Componente(cobBancoSicoob, c240);
        c.Sicoob240->Cedente().SetModalidade(QStringLiteral("01"));
        PreencherTitulos(*c.Sicoob240, QStringLiteral("1"));
        c.LinhasSicoob240 = LinhasDe(Remessa(*c.Sicoob240));

        // A Caixa SICOB return of one segment T and one U a title, as the bank fills them.
        c.LeitorSicob240 = Componente(cobCaixaSicob, c240);
        c.LeitorSicob240->Cedente().SetModalidade(QStringLiteral("01"));
        // The same branch, 01234, stands in the file header at offset 52, so a change to one has
        // to be made to the other.
        c.LeitorSicob240->Cedente().SetAgencia(QStringLiteral("01234"));
        QStringList l;
        QString h(240, u' ');
        h.replace(0, 8, QStringLiteral("10400000"));
        h.replace(52, 5, QStringLiteral("01234"));
        h.replace(62, 10, QStringLiteral("13000123 4"));
        h.replace(142, 21, QStringLiteral("225122025103000000042"));
        QString lLote = QStringLiteral("10400011").leftJustified(240);
        // The lot header holds the registration number with a leading zero, 15 digits after the
        // type digit 2, which fills the 16 columns exactly.
        lLote.replace(17, 16, QStringLiteral("2011222333000181"));
        l << h << lLote;
        for (int i = 0; i < Titulos(); ++i) {
            QString t(240, u' ');
            // Bank 104, lot 0001, record type 3. Title 5 gets sequence 00011 on its T line and
            // 00012 on its U line.
            t.replace(0, 17, QStringLiteral("10400013") + Zeros(2 * i + 1, 5) + QStringLiteral("T 06"));
            // A fixed 9 and a nine-digit counter from 1, so each title has its own number:
            // 9000000001 for title 0 and 9000010000 for title 9999.
            t.replace(46, 10, QStringLiteral("9") + Zeros(i + 1, 9));
            t.replace(58, 11, QStringLiteral("SEU-") + Zeros(i, 7));
            // An eight-digit date and a 15-digit amount, 23 characters in all. Title 2 gives 1000
            // + 74 = 1074, and the U segment repeats that amount at offset 77.
            t.replace(73, 23, QStringLiteral("10012026") + Zeros(1000 + i * 37 % 100000, 15));
            t.replace(105, 10, QStringLiteral("DOC") + Zeros(i, 7));
            // Every seventh title, starting with title 0, gets 04 and the others get 00, so the
            // reader doesn't see the same motive on every line.
            t.replace(213, 2, i % 7 ? QStringLiteral("00") : QStringLiteral("04"));
            QString u(240, u' ');
            u.replace(0, 17, QStringLiteral("10400013") + Zeros(2 * i + 2, 5) + QStringLiteral("U 06"));
            // Cycles from 0 to 149, so titles 0, 150, 300 and so on carry zero in this slot.
            u.replace(17, 15, Zeros(i % 150, 15));
            u.replace(77, 15, Zeros(1000 + i * 37 % 100000, 15));
            u.replace(137, 16, QStringLiteral("1501202616012026"));
            l << t << u;
        }
        l << QStringLiteral("10400015").leftJustified(240) << QStringLiteral("10499999").leftJustified(240);
        // Made from the finished list, trailers included. Lines added after this point would reach
        // the copy baseline but not the file that is read.
        c.RetornoSicob240 = ArquivoDe(l);
        c.LinhasRetornoSicob240 = l;
        return c;
    }();
    return lCenario;
}

// Shared by the timed benchmark and the memory table, so both figures describe the same read.
void LerRetornoSicob240()
{
    TCenarioBancos3 &c = Cenario();
    LerRetorno(*c.LeitorSicob240, c.RetornoSicob240);
}

void BM_RemessaBanrisul400_10k(benchmark::State &AState)
{
    for (auto _ : AState)
        benchmark::DoNotOptimize(Remessa(*Cenario().Banrisul400));
}
ZELNAR_BENCHMARK(BM_RemessaBanrisul400_10k)->Unit(benchmark::kMillisecond)->Repetitions(5);

void BM_CopiaBanrisul400(benchmark::State &AState)
{
    // Copies the lines that one run of the same component produced, which gives the remittance
    // time a floor to be compared with.
    for (auto _ : AState)
        CopiarLinhas(Cenario().LinhasBanrisul400);
}
ZELNAR_BENCHMARK(BM_CopiaBanrisul400)->Unit(benchmark::kMillisecond)->Repetitions(5);

void BM_RemessaSicoob240_10k(benchmark::State &AState)
{
    for (auto _ : AState)
        benchmark::DoNotOptimize(Remessa(*Cenario().Sicoob240));
}
ZELNAR_BENCHMARK(BM_RemessaSicoob240_10k)->Unit(benchmark::kMillisecond)->Repetitions(5);

void BM_CopiaSicoob240(benchmark::State &AState)
{
    for (auto _ : AState)
        CopiarLinhas(Cenario().LinhasSicoob240);
}
ZELNAR_BENCHMARK(BM_CopiaSicoob240)->Unit(benchmark::kMillisecond)->Repetitions(5);

void BM_RetornoSicob240_10k(benchmark::State &AState)
{
    for (auto _ : AState) {
        LerRetornoSicob240();
        // The reader lives in the scenario and is used again in every iteration, so equality also
        // shows that a pass replaces the earlier titles rather than adding to them.
        if (Cenario().LeitorSicob240->ListadeBoletos().Count() != Titulos())
            AState.SkipWithError("the reader lost titles");
    }
}
ZELNAR_BENCHMARK(BM_RetornoSicob240_10k)->Unit(benchmark::kMillisecond)->Repetitions(5);

void BM_CopiaRetornoSicob240(benchmark::State &AState)
{
    for (auto _ : AState)
        CopiarLinhas(Cenario().LinhasRetornoSicob240);
}
ZELNAR_BENCHMARK(BM_CopiaRetornoSicob240)->Unit(benchmark::kMillisecond)->Repetitions(5);

// Returned as a reference to one static list, so the preparation and the printing work on the same
// entries. The strings have to follow the names of the benchmark functions above.
std::vector<TFiguraBanco> &Figuras()
{
    static std::vector<TFiguraBanco> lFiguras{
        {"BM_RemessaBanrisul400_10k", "BM_CopiaBanrisul400", "boleto_banrisul400_10k",
         [] { Remessa(*Cenario().Banrisul400); }},
        {"BM_RemessaSicoob240_10k", "BM_CopiaSicoob240", "boleto_sicoob240_10k", [] { Remessa(*Cenario().Sicoob240); }},
        {"BM_RetornoSicob240_10k", "BM_CopiaRetornoSicob240", "boleto_sicobret240_10k", [] { LerRetornoSicob240(); }},
    };
    return lFiguras;
}

}  // namespace

// The peak memory of each operation, measured once before any timing warms the heap.
void PrepararBoletoBancos3()
{
    // Forces the build now, which keeps it out of the first operation's memory figure and out of
    // the first timed iteration.
    Cenario();
    MedirMemoria(Figuras());
}

void ImprimirFigurasBoletoBancos3(const QMap<QString, double> &ATempos)
{
    ImprimirFiguras(Figuras(), ATempos);
}
