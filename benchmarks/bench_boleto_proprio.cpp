// The own CNAB layer: Itaú CNAB 400 and 240 remittances of 10,000 titles and the CNAB 240
// return of the same titles; the CNAB 240 remittances of Caixa, Santander (with the PIX
// segment) and Sicredi and a Sicoob return of as many titles; each against copying the same
// bytes.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QMap>

#include "BenchTitulosProprio.h"
#include "BoletoBench.h"
#include "ZelnarBench.h"
#include "boleto/proprio/bancos/uTOtr_CobBanc_IntArq_Caixa.h"
#include "boleto/proprio/bancos/uTOtr_CobBanc_IntArq_Itau.h"
#include "boleto/proprio/bancos/uTOtr_CobBanc_IntArq_Santander.h"
#include "boleto/proprio/bancos/uTOtr_CobBanc_IntArq_Sicoob.h"
#include "boleto/proprio/bancos/uTOtr_CobBanc_IntArq_Sicredi.h"

namespace {

using BoletoBench::CopiarLinhas;

// 10,000 titles when measuring; a few in the one-iteration mode.
int TitulosProprio() { return ZelnarBench::Tamanho(10000, 50); }

// Builds title i from the index alone, so a given i yields the same title in any scenario and the
// generated lines can be compared between runs. PreencherPartesBench fills its part first and the
// setters after it add the rest. TituloDoBanco starts from this result and overwrites some of its
// fields.
TOtr_CobBanc_TiTulo TituloItau(int i)
{
    TOtr_CobBanc_TiTulo t;
    PreencherPartesBench(t, i, "341", "1234", "12345", "6");
    t.SetLocalPagamento(QStringLiteral("PAGAVEL EM QUALQUER BANCO"));
    t.SetCarteira(QStringLiteral("109"));
    t.SetNossoNumero(QString::number(10000000 + i));
    t.SetSeuNumero(QStringLiteral("PED-%1").arg(i));
    t.SetNumeroDocumento(QString::number(50000 + i));
    t.SetDataDocumento(EncodeDate(2025, 2, 10));
    t.SetDataProcessamento(EncodeDate(2025, 2, 10));
    // The due dates run through 90 days and start again: title 0 falls on 10 March 2025, title 89
    // on 7 June and title 90 on 10 March once more.
    t.SetDataVencimento(EncodeDate(2025, 3, 10) + i % 90);
    // Dividing the Currency keeps the cents that an integer division would drop. Title 1 gives 10
    // + 37 = 47, so 0.47; title 2703 wraps round at 100000 to 10 + 11 = 21, so 0.21.
    t.SetValorDocumento(Currency(10 + (i * 37) % 100000) / 100);
    t.SetEspecieDocumento(TEspT_DM_DuplicatMercant);
    // Interest on every fourth title and a fine on every fifth give the writer all four mixes:
    // title 0 has both, title 4 interest, title 5 a fine and title 1 neither.
    if (i % 4 == 0) {
        t.SetValorMoraJuros(Currency(0.05));
        t.SetDataMoraJuros(EncodeDate(2025, 3, 11));
    }
    if (i % 5 == 0)
        t.SetValorMoraMulta(Currency(2));
    return t;
}

// Keeps the Itaú titles together with the lines generated from them. The three lists are filled
// once and feed the return reader and the copy benchmarks, while the layout stored in Controle
// changes with the remittance being timed.
struct TCenarioProprio {
    TOtr_CobBanc_Controle Controle;
    QStringList Remessa240, Remessa400, Retorno240;
};

// A return as the bank would answer the CNAB 240 remittance: a T and a U for each P.
QStringList RetornoDe(const QStringList &ARemessa)
{
    // The remittance must open with the file and batch headers and close with the two trailers,
    // since these four lines are taken by position.
    QStringList r;
    r.reserve(ARemessa.size());
    QString h = ARemessa[0];
    // Indexes are zero-based, so this is column 143, where CNAB 240 puts 1 for a remittance and 2
    // for a return. h is a copy, so the remittance keeps its own value.
    h[142] = u'2';
    QString lote = ARemessa[1];
    // Columns 9 to 11 turn the batch header into one of a collection return: T for the operation,
    // 01 for the service.
    lote.replace(8, 3, QStringLiteral("T01"));
    r << h << lote;
    for (const QString &p : ARemessa) {
        // Column 14 holds the segment letter of a detail record. Details of another segment, such
        // as Santander's Y-03, add nothing to the return.
        if (p.at(13) != u'P')
            continue;
        QString t(240, u' ');
        // Three bank digits and fourteen fixed characters fill the 17 columns exactly; a
        // replacement of another length would shift what follows. The sequence number stays 00000
        // in all details.
        t.replace(0, 17, h.left(3) + QStringLiteral("0001300000T 06"));
        t.replace(37, 12, p.mid(37, 12));
        // The due date and the amount sit four columns earlier in a T than in a P, hence 77 to 73
        // here and 85 to 81 on the next line.
        t.replace(73, 8, p.mid(77, 8));
        t.replace(81, 15, p.mid(85, 15));
        t.replace(105, 25, p.mid(195, 25));
        t.replace(132, 16, QStringLiteral("1000011144477735"));
        t.replace(148, 30, QStringLiteral("CLIENTE DA SILVA"));
        t.replace(198, 17, QStringLiteral("00000000000025000"));
        // Filled with zeros instead of blanks, so the amounts not set below read as zero.
        QString u(240, u'0');
        u.replace(0, 17, h.left(3) + QStringLiteral("0001300000U 06"));
        // The paid amount repeats the nominal amount of the P, so each title comes back settled in
        // full.
        u.replace(77, 15, p.mid(85, 15));
        // Two ddmmyyyy dates side by side: 12 March 2025, then 13 March 2025.
        u.replace(137, 16, QStringLiteral("1203202513032025"));
        r << t << u;
    }
    r << ARemessa[ARemessa.size() - 2] << ARemessa.last();
    return r;
}

TCenarioProprio &CenarioProprio()
{
    // The first call builds the scenario and later calls share it, so the titles are filled in
    // once per run.
    static TCenarioProprio lCenario = [] {
        TCenarioProprio c;
        c.Controle.SetNumeroArquivo(42);
        c.Controle.SetDataArquivo(EncodeDateTime(2025, 2, 11, 8, 30, 15, 0));
        c.Controle.Titulos().Reservar(TitulosProprio());
        for (int i = 0; i < TitulosProprio(); ++i)
            c.Controle.Titulos().Add(TituloItau(i));
        TOtr_CobBanc_IntArq_Itau b;
        // The layout has to be set before each generation, because both files come from the same
        // Controle. RetornoDe needs the CNAB 240 lines, so it runs after them. Controle is left at
        // CNAB 400.
        c.Controle.SetLayoutArquivo(CobBancLA_CNAB240);
        b.GerarRemessa(c.Controle, c.Remessa240);
        c.Controle.SetLayoutArquivo(CobBancLA_CNAB400);
        b.GerarRemessa(c.Controle, c.Remessa400);
        c.Retorno240 = RetornoDe(c.Remessa240);
        return c;
    }();
    return lCenario;
}

// The Itaú titles moved to another bank, with the fields its numbers need.
TOtr_CobBanc_TiTulo TituloDoBanco(int i, const char *ABanco)
{
    // What is not set below stays as in the Itaú title, including portfolio 109, which the
    // Santander scenario replaces later.
    TOtr_CobBanc_TiTulo t = TituloItau(i);
    t.Cedente().ContaBancaria().Banco().SetCodigo(QString::fromLatin1(ABanco));
    t.Cedente().SetCodigoCedente(QStringLiteral("12345"));
    t.Cedente().SetDigitoCodigoCedente(QStringLiteral("6"));
    t.Cedente().ContaBancaria().SetPostoBeneficiario(QStringLiteral("03"));
    t.SetByteGeracao(QStringLiteral("2"));
    t.SetNroParcela(1);
    return t;
}

// One bank's 10,000 titles, its CNAB 240 remittance and the return answering it.
template <typename TBanco>
struct TCenarioBanco {
    // TBanco must be default-constructible and offer GerarRemessa and LerRetorno callable as they
    // are below.
    TOtr_CobBanc_Controle Controle;
    QStringList Remessa240, Retorno240;

    // APreparar is optional and adjusts one title at a time. As a plain function pointer it
    // accepts a lambda only if that captures nothing.
    explicit TCenarioBanco(const char *ABanco, void (*APreparar)(TOtr_CobBanc_TiTulo &, int) = nullptr)
    {
        Controle.SetNumeroArquivo(42);
        Controle.SetDataArquivo(EncodeDateTime(2025, 2, 11, 8, 30, 15, 0));
        Controle.SetLayoutArquivo(CobBancLA_CNAB240);
        Controle.Titulos().Reservar(TitulosProprio());
        for (int i = 0; i < TitulosProprio(); ++i)
            Controle.Titulos().Add(TituloDoBanco(i, ABanco));
        // A null APreparar ends this loop before its first pass. The changes are made on the
        // titles already in the list, and before the remittance is generated from them.
        for (int i = 0; APreparar && i < TitulosProprio(); ++i)
            APreparar(Controle.Titulos().GetItem(i), i);
        TBanco b;
        b.GerarRemessa(Controle, Remessa240);
        Retorno240 = RetornoDe(Remessa240);
    }

    // Writer and list are new in each call, so growing the list from empty is part of the measured
    // work.
    void Remessa()
    {
        TBanco b;
        QStringList l;
        b.GerarRemessa(Controle, l);
        benchmark::DoNotOptimize(l);
    }

    // Reads into a fresh Controle, so titles from an earlier pass cannot pile up. The count is
    // used just to keep the reading from being optimised away.
    void LerRetorno()
    {
        TOtr_CobBanc_Controle lControle;
        TBanco b;
        b.LerRetorno(lControle, Retorno240);
        benchmark::DoNotOptimize(lControle.Titulos().Count());
    }
};

TCenarioBanco<TOtr_CobBanc_IntArq_Caixa> &CenarioCaixa()
{
    static TCenarioBanco<TOtr_CobBanc_IntArq_Caixa> lCenario("104");
    return lCenario;
}

TCenarioBanco<TOtr_CobBanc_IntArq_Sicredi> &CenarioSicredi()
{
    static TCenarioBanco<TOtr_CobBanc_IntArq_Sicredi> lCenario("748");
    return lCenario;
}

// Every Santander title with its PIX segment Y-03.
TCenarioBanco<TOtr_CobBanc_IntArq_Santander> &CenarioSantander()
{
    static TCenarioBanco<TOtr_CobBanc_IntArq_Santander> lCenario("353", [](TOtr_CobBanc_TiTulo &t, int i) {
        t.SetCarteira(QStringLiteral("101"));
        t.SetCodigoTransmicao(QStringLiteral("432100123456789"));
        t.SetGeracaoPix(true);
        t.SetTipoChavePix(TCobBancChvPx_Email);
        // The titles share seven keys: title 7 gets the same one as title 0.
        t.SetChavePix(QStringLiteral("cobranca%1@zelnar.com.br").arg(i % 7));
    });
    return lCenario;
}

TCenarioBanco<TOtr_CobBanc_IntArq_Sicoob> &CenarioSicoob()
{
    static TCenarioBanco<TOtr_CobBanc_IntArq_Sicoob> lCenario("756");
    return lCenario;
}

void Remessa(TCobBanc_LayoutArquivo ALayout)
{
    TCenarioProprio &c = CenarioProprio();
    // The layout is shared state left over from whichever call came before, so it is set here each
    // time. That lets the CNAB 400 and 240 benchmarks run in any order or alone.
    c.Controle.SetLayoutArquivo(ALayout);
    TOtr_CobBanc_IntArq_Itau b;
    QStringList l;
    b.GerarRemessa(c.Controle, l);
    benchmark::DoNotOptimize(l);
}

void LerRetorno240()
{
    TCenarioProprio &c = CenarioProprio();
    TOtr_CobBanc_Controle lControle;
    TOtr_CobBanc_IntArq_Itau b;
    b.LerRetorno(lControle, c.Retorno240);
    benchmark::DoNotOptimize(lControle.Titulos().Count());
}

void BM_ProprioRemessa400Itau10k(benchmark::State &AState)
{
    for (auto _ : AState)
        Remessa(CobBancLA_CNAB400);
}
// The function name appears again as a string in kFiguras, so a rename must be made in both
// places.
ZELNAR_BENCHMARK(BM_ProprioRemessa400Itau10k)->Unit(benchmark::kMillisecond)->Repetitions(5);

void BM_ProprioRemessa240Itau10k(benchmark::State &AState)
{
    for (auto _ : AState)
        Remessa(CobBancLA_CNAB240);
}
ZELNAR_BENCHMARK(BM_ProprioRemessa240Itau10k)->Unit(benchmark::kMillisecond)->Repetitions(5);

void BM_ProprioRetorno240Itau10k(benchmark::State &AState)
{
    for (auto _ : AState)
        LerRetorno240();
}
ZELNAR_BENCHMARK(BM_ProprioRetorno240Itau10k)->Unit(benchmark::kMillisecond)->Repetitions(5);

// The baseline for BM_ProprioRemessa400Itau10k: it copies the lines which that writer produced, so
// both handle the same amount of text.
void BM_CopiaRemessa400(benchmark::State &AState)
{
    for (auto _ : AState)
        CopiarLinhas(CenarioProprio().Remessa400);
}
ZELNAR_BENCHMARK(BM_CopiaRemessa400)->Unit(benchmark::kMillisecond)->Repetitions(5);

void BM_CopiaRemessa240(benchmark::State &AState)
{
    for (auto _ : AState)
        CopiarLinhas(CenarioProprio().Remessa240);
}
ZELNAR_BENCHMARK(BM_CopiaRemessa240)->Unit(benchmark::kMillisecond)->Repetitions(5);

void BM_CopiaRetorno240(benchmark::State &AState)
{
    for (auto _ : AState)
        CopiarLinhas(CenarioProprio().Retorno240);
}
ZELNAR_BENCHMARK(BM_CopiaRetorno240)->Unit(benchmark::kMillisecond)->Repetitions(5);

void BM_ProprioRemessa240Caixa10k(benchmark::State &AState)
{
    for (auto _ : AState)
        CenarioCaixa().Remessa();
}
ZELNAR_BENCHMARK(BM_ProprioRemessa240Caixa10k)->Unit(benchmark::kMillisecond)->Repetitions(5);

void BM_CopiaRemessa240Caixa(benchmark::State &AState)
{
    for (auto _ : AState)
        CopiarLinhas(CenarioCaixa().Remessa240);
}
ZELNAR_BENCHMARK(BM_CopiaRemessa240Caixa)->Unit(benchmark::kMillisecond)->Repetitions(5);

void BM_ProprioRemessa240Sicredi10k(benchmark::State &AState)
{
    for (auto _ : AState)
        CenarioSicredi().Remessa();
}
ZELNAR_BENCHMARK(BM_ProprioRemessa240Sicredi10k)->Unit(benchmark::kMillisecond)->Repetitions(5);

void BM_CopiaRemessa240Sicredi(benchmark::State &AState)
{
    for (auto _ : AState)
        CopiarLinhas(CenarioSicredi().Remessa240);
}
ZELNAR_BENCHMARK(BM_CopiaRemessa240Sicredi)->Unit(benchmark::kMillisecond)->Repetitions(5);

void BM_ProprioRemessa240Santander10k(benchmark::State &AState)
{
    for (auto _ : AState)
        CenarioSantander().Remessa();
}
ZELNAR_BENCHMARK(BM_ProprioRemessa240Santander10k)->Unit(benchmark::kMillisecond)->Repetitions(5);

void BM_CopiaRemessa240Santander(benchmark::State &AState)
{
    for (auto _ : AState)
        CopiarLinhas(CenarioSantander().Remessa240);
}
ZELNAR_BENCHMARK(BM_CopiaRemessa240Santander)->Unit(benchmark::kMillisecond)->Repetitions(5);

void BM_ProprioRetorno240Sicoob10k(benchmark::State &AState)
{
    for (auto _ : AState)
        CenarioSicoob().LerRetorno();
}
ZELNAR_BENCHMARK(BM_ProprioRetorno240Sicoob10k)->Unit(benchmark::kMillisecond)->Repetitions(5);

void BM_CopiaRetorno240Sicoob(benchmark::State &AState)
{
    for (auto _ : AState)
        CopiarLinhas(CenarioSicoob().Retorno240);
}
ZELNAR_BENCHMARK(BM_CopiaRetorno240Sicoob)->Unit(benchmark::kMillisecond)->Repetitions(5);


}  // namespace

void ImprimirFigurasBoletoProprio(const QMap<QString, double> &ATempos)
{
    // All five scenarios are built up front, so the callables in the table below do not pay for
    // filling titles and generating the first remittance.
    CenarioProprio();
    CenarioCaixa();
    CenarioSicredi();
    CenarioSicoob();
    CenarioSantander();
    // Each row pairs a benchmark with its copy baseline, then gives the figure's name and a
    // callable that does the measured work once. The callables repeat the benchmark bodies and
    // have to change with them.
    const BoletoBench::TFiguraBanco kFiguras[] = {
        {"BM_ProprioRemessa400Itau10k", "BM_CopiaRemessa400", "boleto_proprio_rem400_10k", [] { Remessa(CobBancLA_CNAB400); }},
        {"BM_ProprioRemessa240Itau10k", "BM_CopiaRemessa240", "boleto_proprio_rem240_10k", [] { Remessa(CobBancLA_CNAB240); }},
        {"BM_ProprioRetorno240Itau10k", "BM_CopiaRetorno240", "boleto_proprio_ret240_10k", [] { LerRetorno240(); }},
        {"BM_ProprioRemessa240Caixa10k", "BM_CopiaRemessa240Caixa", "boleto_proprio_cef240_10k",
         [] { CenarioCaixa().Remessa(); }},
        {"BM_ProprioRemessa240Sicredi10k", "BM_CopiaRemessa240Sicredi", "boleto_proprio_sic240_10k",
         [] { CenarioSicredi().Remessa(); }},
        {"BM_ProprioRemessa240Santander10k", "BM_CopiaRemessa240Santander", "boleto_proprio_st240_10k",
         [] { CenarioSantander().Remessa(); }},
        {"BM_ProprioRetorno240Sicoob10k", "BM_CopiaRetorno240Sicoob", "boleto_proprio_sicoobret240_10k",
         [] { CenarioSicoob().LerRetorno(); }},
    };
    BoletoBench::ImprimirFiguras(kFiguras, ATempos);
}
