// Sicredi CNAB 400 and Caixa CNAB 240 remittances of 10,000 titles and a 10,000-title Caixa
// CNAB 240 return, each against copying the same lines.
#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QMap>
#include <QStringList>
#include <algorithm>
#include <memory>
#include <vector>

#include "Windows1252.h"
#include "ZelnarBench.h"
#include "BoletoBench.h"
#include "boleto/TDOZuBoleto.h"

namespace {

using namespace BoletoBench;



// A component of ABanco whose assignor has these banks' shorter account, with a day's titles of
// its portfolio; numbers wrap at five digits and one title in seven carries a message.
std::unique_ptr<TDOZuBoleto> ComponenteII(TDOZuTipoCobranca ABanco, TDOZuLayoutRemessa ALayout, const char *ACarteira)
{
    // Componente supplies the defaults and the setters below replace them. They come before
    // PreencherTitulos, so the titles are created on a component whose assignor is already
    // complete.
    auto b = Componente(ABanco, ALayout);
    TDOZuCedente &c = b->Cedente();
    c.SetAgencia(QStringLiteral("0100"));
    c.SetAgenciaDigito(QStringLiteral("02"));
    c.SetConta(QStringLiteral("54321"));
    c.SetContaDigito(QStringLiteral("7"));
    c.SetCodigoCedente(QStringLiteral("12345"));
    c.SetCodigoTransmissao(QString());
    c.SetConvenio(QString());
    // With a modulus of 99999 the title number keeps within the five digits mentioned above.
    PreencherTitulos(*b, QString::fromLatin1(ACarteira), {.ModuloNossoNumero = 99999, .DigitosSeuNumero = 6, .Mensagens = true});
    return b;
}

// Two components write remittances and a third only reads, so a read never changes the titles that
// the remittance benchmarks write.
struct TCenarioII {
    std::unique_ptr<TDOZuBoleto> Sicredi400, Caixa240, LeitorCaixa240;
    QByteArray RetornoCaixa240;
    QStringList LinhasSicredi400, LinhasCaixa240, LinhasRetornoCaixa240;
};

// A Caixa return of one segment T and one U a title, at the bank's positions.
QStringList RetornoCaixa240()
{
    // Builds the file header, the batch header, a T and U pair for each title and the two
    // trailers, 2 * Titulos() + 4 lines in all. As each line starts with 240 spaces, every replace
    // must put in exactly as many characters as it takes out, or the fields after it move.
    QStringList l;
    QString h(240, u' ');
    h.replace(0, 8, QStringLiteral("10400000"));
    h.replace(17, 1, QStringLiteral("2"));
    // The last six digits, 123450, are the assignor code that Cenario() gives to the reader.
    h.replace(52, 12, QStringLiteral("001002123450"));
    h.replace(142, 1, QStringLiteral("2"));
    h.replace(157, 9, QStringLiteral("000042050"));
    QString lote(240, u' ');
    lote.replace(0, 8, QStringLiteral("10400011"));
    lote.replace(17, 16, QStringLiteral("2011222333000181"));
    l << h << lote;
    for (int i = 0; i < Titulos(); ++i) {
        QString t(240, u' ');
        // The prefix is 8 + 5 + 4 = 17 characters. Segments are numbered across the pair, T taking
        // 2i + 1 and U 2i + 2: title 0 has 1 and 2, title 1 has 3 and 4. For 10,000 titles the
        // last is 20000; five digits suffice up to 49,999 titles.
        t.replace(0, 17, QStringLiteral("10400013") + Zeros(2 * i + 1, 5) + QStringLiteral("T 06"));
        t.replace(39, 17, QStringLiteral("14") + Zeros(i + 1, 15));
        t.replace(58, 11, QStringLiteral("DOC") + Zeros(i, 8));
        // Eight digits of date and fifteen of amount fill the 23 places. Title 3 gives 1000 + 111
        // = 1111, and the U segment repeats the same formula twice, so all three amounts of a
        // title agree.
        t.replace(73, 23, QStringLiteral("10012026") + Zeros(1000 + i * 37 % 100000, 15));
        t.replace(96, 3, QStringLiteral("000"));
        t.replace(105, 25, (QStringLiteral("SEU-") + Zeros(i, 6)).leftJustified(25));
        // Titles 0, 7, 14 and so on get 0201 and the others 0301, so the reader meets two
        // different values in this field.
        t.replace(213, 4, i % 7 ? QStringLiteral("0301") : QStringLiteral("0201"));
        QString u(240, u' ');
        u.replace(0, 17, QStringLiteral("10400013") + Zeros(2 * i + 2, 5) + QStringLiteral("U 06"));
        u.replace(77, 30, Zeros(1000 + i * 37 % 100000, 15) + Zeros(1000 + i * 37 % 100000, 15));
        u.replace(137, 16, QStringLiteral("1501202616012026"));
        l << t << u;
    }
    // Both trailers hold just their eight-character prefix, padded with spaces to the 240 of the
    // other lines.
    l << QStringLiteral("10400015").leftJustified(240) << QStringLiteral("10499999").leftJustified(240);
    return l;
}

TCenarioII &Cenario()
{
    // Built on the first call and kept until the program ends. PrepararBoletoBancosII calls it
    // before anything is timed or measured.
    static TCenarioII lCenario = [] {
        TCenarioII c;
        c.Sicredi400 = ComponenteII(cobSicred, c400, "1");
        c.Caixa240 = ComponenteII(cobCaixaEconomica, c240, "RG");
        // This replaces the 12345 set by ComponenteII and has to come before the Remessa call
        // below, so that the baseline lines carry the same code as the lines the benchmark
        // generates.
        c.Caixa240->Cedente().SetCodigoCedente(QStringLiteral("123450"));
        c.LinhasSicredi400 = LinhasDe(Remessa(*c.Sicredi400));
        c.LinhasCaixa240 = LinhasDe(Remessa(*c.Caixa240));
        // ComponenteII also fills the reader with Titulos() titles. The count check in
        // BM_RetornoCaixa240_10k therefore expects a read to leave that many in the list, not to
        // add its own to them.
        c.LeitorCaixa240 = ComponenteII(cobCaixaEconomica, c240, "RG");
        c.LeitorCaixa240->Cedente().SetCodigoCedente(QStringLiteral("123450"));
        // The call is to the free function above; the member of the same name, set on the next
        // line, holds the joined bytes.
        c.LinhasRetornoCaixa240 = RetornoCaixa240();
        c.RetornoCaixa240 = ArquivoDe(c.LinhasRetornoCaixa240);
        return c;
    }();
    return lCenario;
}

void LerRetornoCaixa240()
{
    TCenarioII &c = Cenario();
    LerRetorno(*c.LeitorCaixa240, c.RetornoCaixa240);
}

void BM_RemessaSicredi400_10k(benchmark::State &AState)
{
    // DoNotOptimize keeps the generated remittance in use, so the compiler can't drop work whose
    // result nobody reads.
    for (auto _ : AState)
        benchmark::DoNotOptimize(Remessa(*Cenario().Sicredi400));
}
ZELNAR_BENCHMARK(BM_RemessaSicredi400_10k)->Unit(benchmark::kMillisecond)->Repetitions(5);

void BM_RemessaCaixa240_10k(benchmark::State &AState)
{
    for (auto _ : AState)
        benchmark::DoNotOptimize(Remessa(*Cenario().Caixa240));
}
ZELNAR_BENCHMARK(BM_RemessaCaixa240_10k)->Unit(benchmark::kMillisecond)->Repetitions(5);

void BM_RetornoCaixa240_10k(benchmark::State &AState)
{
    for (auto _ : AState) {
        LerRetornoCaixa240();
        // Each title comes as two lines, T and U, yet must count once: a reader that took each
        // segment for a title would fail here as well as one that lost some.
        if (Cenario().LeitorCaixa240->ListadeBoletos().Count() != Titulos())
            AState.SkipWithError("the reader lost titles");
    }
}
ZELNAR_BENCHMARK(BM_RetornoCaixa240_10k)->Unit(benchmark::kMillisecond)->Repetitions(5);

void BM_CopiaSicredi400(benchmark::State &AState)
{
    // Copies the very lines that the remittance of the same scenario produced, so the ratio of the
    // two times compares equal amounts of text.
    for (auto _ : AState)
        CopiarLinhas(Cenario().LinhasSicredi400);
}
ZELNAR_BENCHMARK(BM_CopiaSicredi400)->Unit(benchmark::kMillisecond)->Repetitions(5);

void BM_CopiaCaixa240(benchmark::State &AState)
{
    for (auto _ : AState)
        CopiarLinhas(Cenario().LinhasCaixa240);
}
ZELNAR_BENCHMARK(BM_CopiaCaixa240)->Unit(benchmark::kMillisecond)->Repetitions(5);

void BM_CopiaRetornoCaixa240(benchmark::State &AState)
{
    for (auto _ : AState)
        CopiarLinhas(Cenario().LinhasRetornoCaixa240);
}
ZELNAR_BENCHMARK(BM_CopiaRetornoCaixa240)->Unit(benchmark::kMillisecond)->Repetitions(5);

std::vector<TFiguraBanco> &Figuras()
{
    // Each row pairs an operation with its copying baseline by function name, and its lambda
    // repeats the timed body. Keep the three in step when a benchmark is renamed or changed.
    static std::vector<TFiguraBanco> lFiguras{
        {"BM_RemessaSicredi400_10k", "BM_CopiaSicredi400", "boleto_sicredi400_10k", [] { Remessa(*Cenario().Sicredi400); }},
        {"BM_RemessaCaixa240_10k", "BM_CopiaCaixa240", "boleto_caixa240_10k", [] { Remessa(*Cenario().Caixa240); }},
        {"BM_RetornoCaixa240_10k", "BM_CopiaRetornoCaixa240", "boleto_caixaret240_10k", [] { LerRetornoCaixa240(); }},
    };
    return lFiguras;
}

}  // namespace

// Memory is measured once, before any timing has warmed the heap.
void PrepararBoletoBancosII()
{
    // Without this call the first measured operation would also be charged with building the whole
    // scenario.
    Cenario();
    MedirMemoria(Figuras());
}

void ImprimirFigurasBoletoBancosII(const QMap<QString, double> &ATempos)
{
    ImprimirFiguras(Figuras(), ATempos);
}
