// Safra's CNAB 400 and CNAB 240 remittances of 10,000 titles and a 10,000-title HSBC CNAB 400
// return, each against copying the same lines. Their figures are rows of the bank classes'
// table (bench_boleto_bancos.cpp).
#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QStringList>
#include <cstring>
#include <memory>

#include "BoletoBench.h"
#include "Windows1252.h"
#include "ZelnarBench.h"
#include "boleto/TDOZuBoleto.h"

// Times writing two Safra remittances and reading one HSBC return, with plain copies of the same
// lines as the baseline. Everything hangs on one static scenario, built on first use, that owns
// the components, the return's bytes and the lines to copy. The return is assembled by hand,
// column by column, while the Safra lines come from running the writer once. The functions after
// the namespace repeat the same work for callers elsewhere. LerRetornoHSBC400 is declared ahead
// because its benchmark calls it before the definition, then checks the title count left in the
// shared reader.
void LerRetornoHSBC400();

namespace {

using namespace BoletoBench;

// Safra's and HSBC's assignor: a five-digit account.
std::unique_ptr<TDOZuBoleto> ComponenteSafraHSBC(TDOZuTipoCobranca ATipo, TDOZuLayoutRemessa ALayout)
{
    // Starts from the common component and overrides just the assignor fields that differ for
    // these two banks.
    auto b = Componente(ATipo, ALayout);
    TDOZuCedente &c = b->Cedente();
    c.SetAgenciaDigito(QStringLiteral("0"));
    c.SetConta(QStringLiteral("12345"));
    c.SetContaDigito(QStringLiteral("6"));
    c.SetCodigoTransmissao(QString());
    c.SetConvenio(QString());
    return b;
}




struct TCenario {
    // Each layout has a component of its own, so neither Safra benchmark has to switch the other's
    // settings.
    std::unique_ptr<TDOZuBoleto> Safra400, Safra240, LeitorHSBC;
    QByteArray RetornoHSBC;
    QStringList LinhasSafra400, LinhasSafra240, LinhasRetornoHSBC;
};

// A CSB return of one detail a title, filled as the bank fills it.
QStringList RetornoHSBC()
{
    QStringList l;
    QString h(400, u' ');
    // Offsets are zero-based and each replacement is as long as the span it covers, which keeps
    // the record at 400 characters.
    h.replace(0, 19, QStringLiteral("02RETORNO01COBRANCA"));
    h.replace(27, 4, QStringLiteral("1234"));
    h.replace(37, 7, QStringLiteral("1234506"));
    h.replace(46, 18, QStringLiteral("EMPRESA BENCH LTDA"));
    h.replace(76, 7, QStringLiteral("399HSBC"));
    h.replace(94, 6, QStringLiteral("261225"));
    h.replace(108, 17, QStringLiteral("00001234567271225"));
    h.replace(394, 6, QStringLiteral("000001"));
    l << h;
    for (int i = 0; i < Titulos(); ++i) {
        QString d(400, u' ');
        d.replace(0, 17, QStringLiteral("11411222333000181"));
        d.replace(37, 12, QStringLiteral("SEU-") + Zeros(i, 8));
        // Titles divisible by 7 come back with occurrence 03 and the others with 06. The reason
        // field at offset 318 follows the same test: title 0 carries 03 and 1400000000, title 1
        // carries 06 and ten zeros.
        d.replace(107, 19, QStringLiteral("1") + (i % 7 ? QStringLiteral("06") : QStringLiteral("03")) +
                                QStringLiteral("261225DOC") + Zeros(i, 7));
        d.replace(126, 11, QStringLiteral("01234") + Zeros(i % 100000, 5) + u'0');
        // The remainder is taken before 1000 is added, so amounts run from 1000 upwards in cents.
        // Title 1 gives 1037, written as 0000000001037, and the same digits are repeated at offset
        // 253.
        d.replace(146, 19, QStringLiteral("100126") + Zeros(1000 + i * 37 % 100000, 13));
        d.replace(253, 13, Zeros(1000 + i * 37 % 100000, 13));
        d.replace(318, 10, i % 7 ? QStringLiteral("0000000000") : QStringLiteral("1400000000"));
        // The header is record 000001, so title 0 is record 000002.
        d.replace(394, 6, Zeros(i + 2, 6));
        l << d;
    }
    l << QStringLiteral("9").leftJustified(400);
    return l;
}

TCenario &Cenario()
{
    static TCenario lCenario = [] {
        TCenario c;
        c.Safra400 = ComponenteSafraHSBC(cobBancoSafra, c400);
        PreencherTitulos(*c.Safra400, QStringLiteral("1"), {.DatasMoraMulta = true});
        c.Safra240 = ComponenteSafraHSBC(cobBancoSafra, c240);
        PreencherTitulos(*c.Safra240, QStringLiteral("1"), {.DatasMoraMulta = true});
        // The remittance is generated once here so that the copy benchmark has the very lines the
        // writer produces.
        c.LinhasSafra400 = LinhasDe(Remessa(*c.Safra400));
        c.LinhasSafra240 = LinhasDe(Remessa(*c.Safra240));
        c.LeitorHSBC = ComponenteSafraHSBC(cobHSBC, c400);
        c.LinhasRetornoHSBC = RetornoHSBC();
        // The reader gets the joined bytes and the copy benchmark the separate lines, both from
        // the same list.
        c.RetornoHSBC = ArquivoDe(c.LinhasRetornoHSBC);
        return c;
    }();
    return lCenario;
}

void BM_RemessaSafra400_10k(benchmark::State &AState)
{
    for (auto _ : AState)
        benchmark::DoNotOptimize(Remessa(*Cenario().Safra400));
}
ZELNAR_BENCHMARK(BM_RemessaSafra400_10k)->Unit(benchmark::kMillisecond)->Repetitions(5);

void BM_RemessaSafra240_10k(benchmark::State &AState)
{
    for (auto _ : AState)
        benchmark::DoNotOptimize(Remessa(*Cenario().Safra240));
}
ZELNAR_BENCHMARK(BM_RemessaSafra240_10k)->Unit(benchmark::kMillisecond)->Repetitions(5);

void BM_RetornoHSBC400_10k(benchmark::State &AState)
{
    for (auto _ : AState) {
        LerRetornoHSBC400();
        // The reader is reused between iterations, so this also shows that a new reading replaces
        // the old titles: appending would give 20,000 after the second pass instead of 10,000.
        if (Cenario().LeitorHSBC->ListadeBoletos().Count() != Titulos())
            AState.SkipWithError("the reader lost titles");
    }
}
ZELNAR_BENCHMARK(BM_RetornoHSBC400_10k)->Unit(benchmark::kMillisecond)->Repetitions(5);

void BM_CopiaSafra400(benchmark::State &AState)
{
    for (auto _ : AState)
        CopiarLinhas(Cenario().LinhasSafra400);
}
ZELNAR_BENCHMARK(BM_CopiaSafra400)->Unit(benchmark::kMillisecond)->Repetitions(5);

void BM_CopiaSafra240(benchmark::State &AState)
{
    for (auto _ : AState)
        CopiarLinhas(Cenario().LinhasSafra240);
}
ZELNAR_BENCHMARK(BM_CopiaSafra240)->Unit(benchmark::kMillisecond)->Repetitions(5);

void BM_CopiaRetornoHSBC400(benchmark::State &AState)
{
    for (auto _ : AState)
        CopiarLinhas(Cenario().LinhasRetornoHSBC);
}
ZELNAR_BENCHMARK(BM_CopiaRetornoHSBC400)->Unit(benchmark::kMillisecond)->Repetitions(5);

}  // namespace

// Lets a caller build the scenario ahead, outside its own timing.
void PrepararBoletoSafraHSBC() { Cenario(); }
void GerarRemessaSafra400() { Remessa(*Cenario().Safra400); }
void GerarRemessaSafra240() { Remessa(*Cenario().Safra240); }
void LerRetornoHSBC400()
{
    TCenario &c = Cenario();
    LerRetorno(*c.LeitorHSBC, c.RetornoHSBC);
}
