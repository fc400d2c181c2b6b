// The seventh group of the component's bank classes: a C6 CNAB 400 remittance (710-character
// details) and a BTG Pactual CNAB 240 remittance of 10,000 titles and a 10,000-title Money Plus
// CNAB 400 return, each against copying the same lines.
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

// Keeps each component next to the lines it is compared with. Only the reader needs raw bytes as
// well, because the remittances start from titles already held in their components.
struct TCenarioBancos7 {
    std::unique_ptr<TDOZuBoleto> C6400, BTG240, LeitorMoneyPlus400;
    QStringList LinhasC6400, LinhasBTG240, LinhasRetornoMoneyPlus400;
    QByteArray RetornoMoneyPlus400;
};

// The returned object is shared and mutable, and the readings change the state of its reader. The
// benchmarks therefore depend on each pass leaving the same number of titles.
TCenarioBancos7 &Cenario()
{
    static TCenarioBancos7 lCenario = [] {
        TCenarioBancos7 c;
        c.C6400 = Componente(cobBancoC6, c400);
        PreencherTitulos(*c.C6400, QStringLiteral("10"), {0, 8, true, true});
        // Captured from a real run, so the baseline copies the longer C6 details at their actual
        // length instead of assuming 400 characters.
        c.LinhasC6400 = LinhasDe(Remessa(*c.C6400));
        c.BTG240 = Componente(cobBTGPactual, c240);
        PreencherTitulos(*c.BTG240, QStringLiteral("01"), {0, 8, true, true});
        c.LinhasBTG240 = LinhasDe(Remessa(*c.BTG240));

        // A Money Plus return of one detail a title, as the bank fills it.
        c.LeitorMoneyPlus400 = Componente(cobMoneyPlus, c400);
        c.LeitorMoneyPlus400->SetLeCedenteRetorno(true);
        QStringList l;
        QString h(400, u' ');
        h.replace(0, 19, QStringLiteral("02RETORNO01COBRANCA"));
        h.replace(26, 20, Zeros(1234567, 20));
        h.replace(76, 3, QStringLiteral("274"));
        h.replace(94, 6, QStringLiteral("261225"));
        h.replace(108, 5, QStringLiteral("00042"));
        // The sequence number of the header. The details continue from 2 and the trailer closes
        // the count.
        h.replace(394, 6, QStringLiteral("000001"));
        l << h;
        for (int i = 0; i < Titulos(); ++i) {
            QString d(400, u' ');
            d.replace(0, 17, QStringLiteral("10211222333000181"));
            // Split into 4, 7 and 1 digits only for reading. The compiler joins the pieces into 12
            // characters, the width of the slot.
            d.replace(23, 12, QStringLiteral("1234" "1300012" "3"));
            // Padding to 25 keeps the later fields in their columns, since SEU- and eight digits
            // take only 12.
            d.replace(37, 25, (QStringLiteral("SEU-") + Zeros(i, 8)).leftJustified(25));
            d.replace(70, 11, Zeros(i + 1, 11));
            // 2 + 6 + 3 + 7 characters fill the 18 columns. Title 14 begins with 03 and title 15
            // with 06.
            d.replace(108, 18, (i % 7 ? QStringLiteral("06") : QStringLiteral("03")) + QStringLiteral("121225") + QStringLiteral("DOC") + Zeros(i, 7));
            d.replace(146, 19, QStringLiteral("100126") + Zeros(1000 + i * 37 % 100000, 13));
            d.replace(253, 13, Zeros(1000 + i * 37 % 100000, 13));
            d.replace(295, 6, QStringLiteral("150126"));
            // Follows the same cycle of 7 as the code at offset 108: entries with 03 carry 0412
            // and six zeros, and those with 06 carry ten zeros.
            d.replace(318, 10, i % 7 ? QStringLiteral("0000000000") : QStringLiteral("0412000000"));
            d.replace(394, 6, Zeros(i + 2, 6));
            l << d;
        }
        // Padding to 394 leaves exactly the last six columns for the sequence number. With 10,000
        // titles it is 10002, one after the last detail, which has 10001.
        l << QStringLiteral("9").leftJustified(394) + Zeros(Titulos() + 2, 6);
        c.RetornoMoneyPlus400 = ArquivoDe(l);
        c.LinhasRetornoMoneyPlus400 = l;
        return c;
    }();
    return lCenario;
}

// Reads the stored bytes from the start each time and generates nothing, so the measured work is
// the parsing alone.
void LerRetornoMoneyPlus400()
{
    TCenarioBancos7 &c = Cenario();
    LerRetorno(*c.LeitorMoneyPlus400, c.RetornoMoneyPlus400);
}

void BM_RemessaC6400_10k(benchmark::State &AState)
{
    for (auto _ : AState)
        benchmark::DoNotOptimize(Remessa(*Cenario().C6400));
}
ZELNAR_BENCHMARK(BM_RemessaC6400_10k)->Unit(benchmark::kMillisecond)->Repetitions(5);

void BM_CopiaC6400(benchmark::State &AState)
{
    // Copies the stored lines, whose total length depends on what the C6 remittance produced.
    for (auto _ : AState)
        CopiarLinhas(Cenario().LinhasC6400);
}
ZELNAR_BENCHMARK(BM_CopiaC6400)->Unit(benchmark::kMillisecond)->Repetitions(5);

void BM_RemessaBTG240_10k(benchmark::State &AState)
{
    for (auto _ : AState)
        benchmark::DoNotOptimize(Remessa(*Cenario().BTG240));
}
ZELNAR_BENCHMARK(BM_RemessaBTG240_10k)->Unit(benchmark::kMillisecond)->Repetitions(5);

void BM_CopiaBTG240(benchmark::State &AState)
{
    for (auto _ : AState)
        CopiarLinhas(Cenario().LinhasBTG240);
}
ZELNAR_BENCHMARK(BM_CopiaBTG240)->Unit(benchmark::kMillisecond)->Repetitions(5);

void BM_RetornoMoneyPlus400_10k(benchmark::State &AState)
{
    for (auto _ : AState) {
        LerRetornoMoneyPlus400();
        // Without this check, a reader that stopped early would only show up as a better time.
        if (Cenario().LeitorMoneyPlus400->ListadeBoletos().Count() != Titulos())
            AState.SkipWithError("the reader lost titles");
    }
}
ZELNAR_BENCHMARK(BM_RetornoMoneyPlus400_10k)->Unit(benchmark::kMillisecond)->Repetitions(5);

void BM_CopiaRetornoMoneyPlus400(benchmark::State &AState)
{
    for (auto _ : AState)
        CopiarLinhas(Cenario().LinhasRetornoMoneyPlus400);
}
ZELNAR_BENCHMARK(BM_CopiaRetornoMoneyPlus400)->Unit(benchmark::kMillisecond)->Repetitions(5);

// The same vector is handed out on every call and isn't const, so the memory pass can write to the
// entries that are printed later.
std::vector<TFiguraBanco> &Figuras()
{
    static std::vector<TFiguraBanco> lFiguras{
        {"BM_RemessaC6400_10k", "BM_CopiaC6400", "boleto_c6400_10k", [] { Remessa(*Cenario().C6400); }},
        {"BM_RemessaBTG240_10k", "BM_CopiaBTG240", "boleto_btg240_10k", [] { Remessa(*Cenario().BTG240); }},
        {"BM_RetornoMoneyPlus400_10k", "BM_CopiaRetornoMoneyPlus400", "boleto_moneyplusret400_10k",
         [] { LerRetornoMoneyPlus400(); }},
    };
    return lFiguras;
}

}  // namespace

// The peak memory of each operation, measured once before any timing warms the heap.
void PrepararBoletoBancos7()
{
    // Comes before MedirMemoria so that composing the return and filling 20,000 titles in the two
    // remittance components isn't counted as part of an operation.
    Cenario();
    MedirMemoria(Figuras());
}

void ImprimirFigurasBoletoBancos7(const QMap<QString, double> &ATempos)
{
    ImprimirFiguras(Figuras(), ATempos);
}
