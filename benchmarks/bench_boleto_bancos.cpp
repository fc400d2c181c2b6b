// The bank classes of the boleto component on the CNAB engine: a Banco do Brasil CNAB 400
// and a Santander CNAB 240 remittance of 10,000 titles, and a 10,000-title Banco do Brasil
// CNAB 240 return, each against copying the same lines.
#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QFile>
#include <QMap>
#include <QStringList>
#include <memory>
#include <vector>

#include "BoletoBench.h"
#include "Windows1252.h"
#include "ZelnarBench.h"
#include "boleto/TDOZuBoleto.h"

// Safra's remittances and HSBC's return (bench_boleto_safra_hsbc.cpp).
void PrepararBoletoSafraHSBC();
// These are declared at global scope, ahead of the anonymous namespace, because a declaration
// inside it would name a different function with internal linkage and the link would fail. The
// figures table further down calls all three.
void GerarRemessaSafra400();
void GerarRemessaSafra240();
void LerRetornoHSBC400();

namespace {

using namespace BoletoBench;

// Owns the components through unique_ptr, so a scenario can be moved but not copied. The return is
// held twice, as the bytes the reader parses and as the lines the copy benchmark duplicates.
struct TCenario {
    std::unique_ptr<TDOZuBoleto> BB400, ST240, LeitorBB240;
    QByteArray RetornoBB240;
    QStringList LinhasBB400, LinhasST240, LinhasRetornoBB240;
};

// Builds the scenario on the first call and hands out the same object from then on, so every
// benchmark and the memory pass work on the same components. Whoever calls first pays for the
// build.
TCenario &Cenario()
{
    static TCenario lCenario = [] {
        TCenario c;
        c.BB400 = Componente(cobBancoDoBrasil, c400);
        PreencherTitulos(*c.BB400, QStringLiteral("17"));
        c.ST240 = Componente(cobSantander, c240);
        PreencherTitulos(*c.ST240, QStringLiteral("101"));
        // The titles must be in the component before this run, since the lines kept for copying
        // are the ones the remittance itself produces. That way the baseline handles the same text
        // as the operation it is compared with.
        c.LinhasBB400 = LinhasDe(Remessa(*c.BB400));
        c.LinhasST240 = LinhasDe(Remessa(*c.ST240));

        // A return of one segment T and one U a title, filled as the bank fills them.
        c.LeitorBB240 = Componente(cobBancoDoBrasil, c240);
        QStringList l;
        QString h(240, u' ');
        // Each header text is exactly as wide as the slot it replaces, 8, 24 and 21 characters, so
        // the line stays 240 long. QString::replace would shift everything to the right if the
        // widths differed.
        h.replace(0, 8, QStringLiteral("00100000"));
        h.replace(17, 24, QStringLiteral("211222333000181001234567"));
        h.replace(142, 21, QStringLiteral("226122025103000000042"));
        l << h << QStringLiteral("00100011").leftJustified(240);
        // Two lines a title between two headers and two trailers: 10,000 titles give 20,004 lines.
        for (int i = 0; i < Titulos(); ++i) {
            QString t(240, u' ');
            // Bank 001, lot 0001 and record type 3, then the sequence number in the lot. T takes
            // the odd numbers and U the even ones, so title 0 gets 00001 and 00002, and title 9999
            // gets 19999 and 20000, still within five digits.
            t.replace(0, 17, QStringLiteral("00100013") + Zeros(2 * i + 1, 5) + QStringLiteral("T 06"));
            t.replace(37, 20, QStringLiteral("1234567") + Zeros(i + 1, 10) + QStringLiteral("   "));
            t.replace(57, 39, QStringLiteral("7DOC") + Zeros(i, 11) + QStringLiteral("10012026") +
                                  Zeros(1000 + i * 37 % 100000, 15));
            t.replace(105, 25, QStringLiteral("SEU-") + Zeros(i, 8));
            // Titles 0, 7, 14 and so on carry a filled motive, 1,429 of the 10,000, so the reader
            // meets both the blank and the filled case.
            t.replace(213, 4, i % 7 ? QStringLiteral("    ") : QStringLiteral("A302"));
            QString u(240, u' ');
            u.replace(0, 17, QStringLiteral("00100013") + Zeros(2 * i + 2, 5) + QStringLiteral("U 06"));
            u.replace(17, 15, Zeros(i % 150, 15));
            // Since * and % bind alike from left to right, this is 1000 + ((i * 37) % 100000),
            // between 1000 and 100999. Title 3000 gives 111000, then 11000, then 12000. The same
            // amount fills both 15-digit halves.
            u.replace(77, 30, Zeros(1000 + i * 37 % 100000, 15) + Zeros(1000 + i * 37 % 100000, 15));
            u.replace(137, 16, QStringLiteral("1501202616012026"));
            l << t << u;
        }
        // The eighth character is the record type: 5 closes the lot and 9 closes the file, whose
        // lot number is 9999.
        l << QStringLiteral("00100015").leftJustified(240) << QStringLiteral("00199999").leftJustified(240);
        // File and line list come from the same l, so a change to the layout above reaches the
        // reader and its baseline together.
        c.RetornoBB240 = ArquivoDe(l);
        c.LinhasRetornoBB240 = l;
        return c;
    }();
    return lCenario;
}

// One full pass over the return, kept apart so that the timed benchmark and the memory figure run
// exactly the same work.
void LerRetornoBB240()
{
    TCenario &c = Cenario();
    LerRetorno(*c.LeitorBB240, c.RetornoBB240);
}

void BM_RemessaBB400_10k(benchmark::State &AState)
{
    // Once the scenario exists, Cenario() only returns a reference, so its cost in the loop is
    // negligible. DoNotOptimize keeps the result in use so that the work can't be dropped.
    for (auto _ : AState)
        benchmark::DoNotOptimize(Remessa(*Cenario().BB400));
}
ZELNAR_BENCHMARK(BM_RemessaBB400_10k)->Unit(benchmark::kMillisecond)->Repetitions(5);

void BM_RemessaST240_10k(benchmark::State &AState)
{
    for (auto _ : AState)
        benchmark::DoNotOptimize(Remessa(*Cenario().ST240));
}
ZELNAR_BENCHMARK(BM_RemessaST240_10k)->Unit(benchmark::kMillisecond)->Repetitions(5);

void BM_RetornoBB240_10k(benchmark::State &AState)
{
    for (auto _ : AState) {
        LerRetornoBB240();
        // The reader is reused from one iteration to the next, so this count catches titles left
        // over from the previous pass as well as lost ones. A mismatch reports the run as an error
        // instead of a time.
        if (Cenario().LeitorBB240->ListadeBoletos().Count() != Titulos())
            AState.SkipWithError("the reader lost titles");
    }
}
ZELNAR_BENCHMARK(BM_RetornoBB240_10k)->Unit(benchmark::kMillisecond)->Repetitions(5);

void BM_CopiaBB400(benchmark::State &AState)
{
    // The baseline walks lines prepared in the scenario and formats or parses nothing.
    for (auto _ : AState)
        CopiarLinhas(Cenario().LinhasBB400);
}
ZELNAR_BENCHMARK(BM_CopiaBB400)->Unit(benchmark::kMillisecond)->Repetitions(5);

void BM_CopiaST240(benchmark::State &AState)
{
    for (auto _ : AState)
        CopiarLinhas(Cenario().LinhasST240);
}
ZELNAR_BENCHMARK(BM_CopiaST240)->Unit(benchmark::kMillisecond)->Repetitions(5);

void BM_CopiaRetornoBB240(benchmark::State &AState)
{
    for (auto _ : AState)
        CopiarLinhas(Cenario().LinhasRetornoBB240);
}
ZELNAR_BENCHMARK(BM_CopiaRetornoBB240)->Unit(benchmark::kMillisecond)->Repetitions(5);


// Itaú CNAB 400 and Bradesco CNAB 240 remittances and a Bradesco CNAB 400 return of the
// same size, with assignors of those banks' widths.
struct TCenarioItauBradesco {
    std::unique_ptr<TDOZuBoleto> Itau400, Bradesco240, LeitorBradesco400;
    QByteArray RetornoBradesco400;
    QStringList LinhasItau400, LinhasBradesco240, LinhasRetornoBradesco400;
};

// Has its own static, apart from Cenario(), so either scenario can be built without the other. It
// also builds once, on first use.
TCenarioItauBradesco &CenarioItauBradesco()
{
    static TCenarioItauBradesco lCenario = [] {
        TCenarioItauBradesco c;
        c.Itau400 = Componente(cobItau, c400);
        // The account is five digits here and seven for Bradesco below. It has to be set before
        // Remessa runs, because the lines captured from that run become the copy baseline.
        c.Itau400->Cedente().SetConta(QStringLiteral("12345"));
        PreencherTitulos(*c.Itau400, QStringLiteral("109"));
        c.Bradesco240 = Componente(cobBradesco, c240);
        c.Bradesco240->Cedente().SetConta(QStringLiteral("0012345"));
        PreencherTitulos(*c.Bradesco240, QStringLiteral("09"));
        c.LinhasItau400 = LinhasDe(Remessa(*c.Itau400));
        c.LinhasBradesco240 = LinhasDe(Remessa(*c.Bradesco240));

        // One detail of type 1 a title, as the bank fills it, settled with its motive.
        c.LeitorBradesco400 = Componente(cobBradesco, c400);
        // The same account is written into every detail below, at offset 29, after the three
        // digits and the five-digit branch.
        c.LeitorBradesco400->Cedente().SetConta(QStringLiteral("0012345"));
        QStringList l;
        QString h(400, u' ');
        h.replace(0, 19, QStringLiteral("02RETORNO01COBRANCA"));
        h.replace(26, 20, Zeros(1234567, 20));
        h.replace(76, 3, QStringLiteral("237"));
        h.replace(94, 6, QStringLiteral("261225"));
        l << h;
        for (int i = 0; i < Titulos(); ++i) {
            QString d(400, u' ');
            d.replace(0, 17, QStringLiteral("10211222333000181"));
            d.replace(21, 15, QStringLiteral("009" "01234" "0012345"));
            d.replace(37, 12, QStringLiteral("SEU-") + Zeros(i, 8));
            d.replace(70, 12, Zeros(i + 1, 11) + QStringLiteral("0"));
            d.replace(108, 18, QStringLiteral("06150126DOC") + Zeros(i, 7));
            // A six-digit date and a 13-digit amount fill the 19 columns. The amount follows the
            // same formula as in the CNAB 240 return, and the later 13-digit slot repeats it.
            d.replace(146, 19, QStringLiteral("100126") + Zeros(1000 + i * 37 % 100000, 13));
            d.replace(253, 13, Zeros(1000 + i * 37 % 100000, 13));
            d.replace(295, 6, QStringLiteral("160126"));
            d.replace(318, 2, QStringLiteral("00"));
            d.replace(394, 6, Zeros(i + 2, 6));
            l << d;
        }
        l << QStringLiteral("9").leftJustified(400);
        // The content is plain ASCII, so each line takes 400 bytes plus CR and LF. The 10,002
        // lines make 4,020,804 bytes.
        for (const QString &x : l)
            c.RetornoBradesco400 += ToWindows1252(x) + "\r\n";
        c.LinhasRetornoBradesco400 = l;
        return c;
    }();
    return lCenario;
}

void LerRetornoBradesco400()
{
    TCenarioItauBradesco &c = CenarioItauBradesco();
    // The buffer reads the scenario's bytes in place and is new on each call, so every pass starts
    // at position 0. It ends with this function, so nothing may keep a pointer to it.
    QBuffer lBuffer(&c.RetornoBradesco400);
    lBuffer.open(QIODevice::ReadOnly);
    c.LeitorBradesco400->LerRetorno(&lBuffer);
}

void BM_RemessaItau400_10k(benchmark::State &AState)
{
    for (auto _ : AState)
        benchmark::DoNotOptimize(Remessa(*CenarioItauBradesco().Itau400));
}
ZELNAR_BENCHMARK(BM_RemessaItau400_10k)->Unit(benchmark::kMillisecond)->Repetitions(5);

void BM_RemessaBradesco240_10k(benchmark::State &AState)
{
    for (auto _ : AState)
        benchmark::DoNotOptimize(Remessa(*CenarioItauBradesco().Bradesco240));
}
ZELNAR_BENCHMARK(BM_RemessaBradesco240_10k)->Unit(benchmark::kMillisecond)->Repetitions(5);

void BM_RetornoBradesco400_10k(benchmark::State &AState)
{
    for (auto _ : AState) {
        LerRetornoBradesco400();
        // Compared after every pass on the shared reader, so a pass that added to the previous
        // list would fail here too.
        if (CenarioItauBradesco().LeitorBradesco400->ListadeBoletos().Count() != Titulos())
            AState.SkipWithError("the reader lost titles");
    }
}
ZELNAR_BENCHMARK(BM_RetornoBradesco400_10k)->Unit(benchmark::kMillisecond)->Repetitions(5);

void BM_CopiaItau400(benchmark::State &AState)
{
    for (auto _ : AState)
        CopiarLinhas(CenarioItauBradesco().LinhasItau400);
}
ZELNAR_BENCHMARK(BM_CopiaItau400)->Unit(benchmark::kMillisecond)->Repetitions(5);

void BM_CopiaBradesco240(benchmark::State &AState)
{
    for (auto _ : AState)
        CopiarLinhas(CenarioItauBradesco().LinhasBradesco240);
}
ZELNAR_BENCHMARK(BM_CopiaBradesco240)->Unit(benchmark::kMillisecond)->Repetitions(5);

void BM_CopiaRetornoBradesco400(benchmark::State &AState)
{
    for (auto _ : AState)
        CopiarLinhas(CenarioItauBradesco().LinhasRetornoBradesco400);
}
ZELNAR_BENCHMARK(BM_CopiaRetornoBradesco400)->Unit(benchmark::kMillisecond)->Repetitions(5);

// Each entry names an operation, its copy baseline and its figure, and holds the call to measure.
// The first two strings repeat benchmark function names, so renaming a function means changing its
// string as well. The lambdas capture nothing, so creating the table builds no scenario.
std::vector<TFiguraBanco> &LinhasFiguras()
{
    static std::vector<TFiguraBanco> lLinhas{
        {"BM_RemessaBB400_10k", "BM_CopiaBB400", "boleto_bb400_10k", [] { Remessa(*Cenario().BB400); }},
        {"BM_RemessaST240_10k", "BM_CopiaST240", "boleto_st240_10k", [] { Remessa(*Cenario().ST240); }},
        {"BM_RetornoBB240_10k", "BM_CopiaRetornoBB240", "boleto_bbret240_10k", [] { LerRetornoBB240(); }},
        {"BM_RemessaItau400_10k", "BM_CopiaItau400", "boleto_itau400_10k", [] { Remessa(*CenarioItauBradesco().Itau400); }},
        {"BM_RemessaBradesco240_10k", "BM_CopiaBradesco240", "boleto_bradesco240_10k",
         [] { Remessa(*CenarioItauBradesco().Bradesco240); }},
        {"BM_RetornoBradesco400_10k", "BM_CopiaRetornoBradesco400", "boleto_bradescoret400_10k",
         [] { LerRetornoBradesco400(); }},
        {"BM_RemessaSafra400_10k", "BM_CopiaSafra400", "boleto_safra400_10k", [] { GerarRemessaSafra400(); }},
        {"BM_RemessaSafra240_10k", "BM_CopiaSafra240", "boleto_safra240_10k", [] { GerarRemessaSafra240(); }},
        {"BM_RetornoHSBC400_10k", "BM_CopiaRetornoHSBC400", "boleto_hsbcret400_10k", [] { LerRetornoHSBC400(); }},
    };
    return lLinhas;
}

}  // namespace

// The memory of each operation is measured once, before any timing has warmed the heap: the
// peak it adds when it first runs.
void PrepararBoletoBancos()
{
    // All scenarios have to exist before MedirMemoria runs. A lambda that found its scenario
    // missing would build 10,000 titles inside its own measurement. The Safra and HSBC data is
    // prepared here too, because the table holds their operations.
    Cenario();
    CenarioItauBradesco();
    PrepararBoletoSafraHSBC();
    MedirMemoria(LinhasFiguras());
}

// Takes the same static table that was passed to MedirMemoria, so anything stored in its entries
// during preparation is still there when the figures are printed.
void ImprimirFigurasBoletoBancos(const QMap<QString, double> &ATempos)
{
    ImprimirFiguras(LinhasFiguras(), ATempos);
}
