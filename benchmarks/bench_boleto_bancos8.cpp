// The eighth group of the component's bank classes: a Sulcredi CNAB 240 and a Vortx CNAB 400
// remittance of 10,000 titles and a 10,000-title Pefisa CNAB 400 return, each against copying the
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

// Everything the three operations need, built once and shared. The components are move-only
// through their unique_ptr, so the struct can be moved out of the building lambda but not copied.
// The line lists serve the copying baselines, and the byte array is what the return reader is fed.
struct TCenarioBancos8 {
    std::unique_ptr<TDOZuBoleto> Sulcredi240, Vortx400, LeitorPefisa400;
    QStringList LinhasSulcredi240, LinhasVortx400, LinhasRetornoPefisa400;
    QByteArray RetornoPefisa400;
};

TCenarioBancos8 &Cenario()
{
    // The lambda runs on the first call only, and every later call returns the same object.
    // PrepararBoletoBancos8 makes that first call, which keeps the building of titles and return
    // lines out of the timed loops.
    static TCenarioBancos8 lCenario = [] {
        TCenarioBancos8 c;
        c.Sulcredi240 = Componente(cobBancoSulcredi, c240);
        c.Sulcredi240->Cedente().SetConvenio(QStringLiteral("1234567"));
        PreencherTitulos(*c.Sulcredi240, QStringLiteral("1"), {0, 8, true, true});
        c.LinhasSulcredi240 = LinhasDe(Remessa(*c.Sulcredi240));
        // Vortx takes numeric documents and interest by the day only.
        c.Vortx400 = Componente(cobBancoVortx, c400);
        c.Vortx400->Cedente().SetConta(QStringLiteral("1234567"));
        PreencherTitulos(*c.Vortx400, QStringLiteral("1"), {0, 8, true, false});
        // The documents and interest code are replaced after PreencherTitulos and before Remessa,
        // since the baseline lines have to come from the same titles that the benchmark writes.
        // The first title gets number 1 padded to ten digits, not 0.
        for (int i = 0; i < c.Vortx400->ListadeBoletos().Count(); ++i) {
            TDOZuTitulo &t = *c.Vortx400->ListadeBoletos().GetObject(i);
            t.SetNumeroDocumento(Zeros(i + 1, 10));
            t.SetCodigoMoraJuros(cjValorDia);
        }
        c.LinhasVortx400 = LinhasDe(Remessa(*c.Vortx400));

        // A Pefisa return of one detail a title, as the bank fills them.
        c.LeitorPefisa400 = Componente(cobBancoPefisa, c400);
        c.LeitorPefisa400->SetLeCedenteRetorno(true);
        QStringList l;
        // Each record starts as 400 spaces and is filled with replace(position, length, text). The
        // text must be exactly as long as the length given: a shorter or longer one would shift
        // every later field and change the record's width.
        QString h(400, u' ');
        h.replace(0, 9, QStringLiteral("02RETORNO"));
        // The three literals join into 11 + 1 + 12 = 24 characters, the length being replaced.
        h.replace(26, 24, QStringLiteral("00013000123" "4" "000000445566"));
        h.replace(76, 3, QStringLiteral("174"));
        h.replace(94, 6, QStringLiteral("261225"));
        h.replace(108, 5, QStringLiteral("00042"));
        l << h;
        for (int i = 0; i < Titulos(); ++i) {
            QString t(400, u' ');
            t.replace(0, 17, QStringLiteral("102" "11222333000181"));
            t.replace(21, 3, QStringLiteral("009"));
            t.replace(37, 25, (QStringLiteral("SEU-") + Zeros(i, 8)).leftJustified(25));
            // The remainder is taken before adding 1, so the number runs from 1 to 1,000,000 and
            // is never zero.
            t.replace(70, 10, Zeros(i % 1000000 + 1, 10));
            // Titles 0, 7, 14 and so on get code 03 and the rest 06. The field at 318 tests the
            // same i % 7, so only the 03 records carry non-zero digits there; change both
            // conditions together.
            t.replace(108, 8, (i % 7 ? QStringLiteral("06") : QStringLiteral("03")) + QStringLiteral("151225"));
            t.replace(116, 10, QStringLiteral("DOC") + Zeros(i, 7));
            // The amount is 1000 + (i * 37) % 100000, as * and % bind before + and go left to
            // right. Title 3 gives 1111; title 2703 gives 100011, which wraps to 11 and so 1011.
            // The field at 253 repeats the formula, so both amounts of a record agree.
            t.replace(146, 19, QStringLiteral("100126") + Zeros(1000 + i * 37 % 100000, 13));
            t.replace(165, 7, QStringLiteral("3410123"));
            t.replace(253, 13, Zeros(1000 + i * 37 % 100000, 13));
            t.replace(295, 6, QStringLiteral("160126"));
            t.replace(318, 10, i % 7 ? QStringLiteral("0000000000") : QStringLiteral("9021999900"));
            // The header counts as record 1, so title 0 is record 2. With 10,000 titles the last
            // detail is 10001 and the trailer 10002, which is why the trailer uses Titulos() + 2.
            t.replace(394, 6, Zeros(i + 2, 6));
            l << t;
        }
        l << QStringLiteral("9").leftJustified(394) + Zeros(Titulos() + 2, 6);
        // The reader gets the joined bytes while the baseline copies the separate lines, both made
        // from the same list.
        c.RetornoPefisa400 = ArquivoDe(l);
        c.LinhasRetornoPefisa400 = l;
        return c;
    }();
    return lCenario;
}

// Shared by the timed loop and the memory row in Figuras(), so both exercise the same read.
void LerRetornoPefisa400()
{
    TCenarioBancos8 &c = Cenario();
    LerRetorno(*c.LeitorPefisa400, c.RetornoPefisa400);
}

void BM_RemessaSulcredi240_10k(benchmark::State &AState)
{
    for (auto _ : AState)
        benchmark::DoNotOptimize(Remessa(*Cenario().Sulcredi240));
}
ZELNAR_BENCHMARK(BM_RemessaSulcredi240_10k)->Unit(benchmark::kMillisecond)->Repetitions(5);

void BM_CopiaSulcredi240(benchmark::State &AState)
{
    for (auto _ : AState)
        CopiarLinhas(Cenario().LinhasSulcredi240);
}
ZELNAR_BENCHMARK(BM_CopiaSulcredi240)->Unit(benchmark::kMillisecond)->Repetitions(5);

void BM_RemessaVortx400_10k(benchmark::State &AState)
{
    for (auto _ : AState)
        benchmark::DoNotOptimize(Remessa(*Cenario().Vortx400));
}
ZELNAR_BENCHMARK(BM_RemessaVortx400_10k)->Unit(benchmark::kMillisecond)->Repetitions(5);

void BM_CopiaVortx400(benchmark::State &AState)
{
    for (auto _ : AState)
        CopiarLinhas(Cenario().LinhasVortx400);
}
ZELNAR_BENCHMARK(BM_CopiaVortx400)->Unit(benchmark::kMillisecond)->Repetitions(5);

void BM_RetornoPefisa400_10k(benchmark::State &AState)
{
    for (auto _ : AState) {
        LerRetornoPefisa400();
        // The same reader is used in each iteration, so the count shows that a read neither drops
        // titles nor adds to those of the read before.
        if (Cenario().LeitorPefisa400->ListadeBoletos().Count() != Titulos())
            AState.SkipWithError("the reader lost titles");
    }
}
ZELNAR_BENCHMARK(BM_RetornoPefisa400_10k)->Unit(benchmark::kMillisecond)->Repetitions(5);

void BM_CopiaRetornoPefisa400(benchmark::State &AState)
{
    for (auto _ : AState)
        CopiarLinhas(Cenario().LinhasRetornoPefisa400);
}
ZELNAR_BENCHMARK(BM_CopiaRetornoPefisa400)->Unit(benchmark::kMillisecond)->Repetitions(5);

std::vector<TFiguraBanco> &Figuras()
{
    // The first two strings repeat the benchmark functions' names, so renaming a function means
    // changing its row too. The vector is static and returned by reference: PrepararBoletoBancos8
    // and ImprimirFigurasBoletoBancos8 work on the same rows.
    static std::vector<TFiguraBanco> lFiguras{
        {"BM_RemessaSulcredi240_10k", "BM_CopiaSulcredi240", "boleto_sulcredi240_10k", [] { Remessa(*Cenario().Sulcredi240); }},
        {"BM_RemessaVortx400_10k", "BM_CopiaVortx400", "boleto_vortx400_10k", [] { Remessa(*Cenario().Vortx400); }},
        {"BM_RetornoPefisa400_10k", "BM_CopiaRetornoPefisa400", "boleto_pefisaret400_10k", [] { LerRetornoPefisa400(); }},
    };
    return lFiguras;
}

}  // namespace

// The peak memory of each operation, measured once before any timing warms the heap.
void PrepararBoletoBancos8()
{
    // Building the scenario first keeps its own allocations out of the memory measured for the
    // first row.
    Cenario();
    MedirMemoria(Figuras());
}

void ImprimirFigurasBoletoBancos8(const QMap<QString, double> &ATempos)
{
    ImprimirFiguras(Figuras(), ATempos);
}
