// Sicredi CNAB 400 and Caixa CNAB 240 remittances of 10,000 titles and a 10,000-title Caixa
// CNAB 240 return, each against copying the same lines.
#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QMap>
#include <QStringList>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>

#include "Windows1252.h"
#include "ZelnarBench.h"
#include "ZelnarBenchMemoria.h"
#include "boleto/TDOZuBoleto.h"

namespace {

int Quantidade() { return ZelnarBench::Tamanho(10000, 50); }

QString Zeros(qint64 AValor, int ATamanho) { return QString::number(AValor).rightJustified(ATamanho, u'0'); }

// A component of ABanco with ATitulos titles of its portfolio, varied as a day's billing is.
std::unique_ptr<TDOZuBoleto> Componente(TDOZuTipoCobranca ABanco, TDOZuLayoutRemessa ALayout, const char *ACarteira)
{
    auto b = std::make_unique<TDOZuBoleto>();
    b->Banco().SetTipoCobranca(ABanco);
    b->SetLayoutRemessa(ALayout);
    TDOZuCedente &c = b->Cedente();
    c.SetNome(QStringLiteral("Empresa Bench Ltda"));
    c.SetTipoInscricao(pJuridica);
    c.SetCNPJCPF(QStringLiteral("11.222.333/0001-81"));
    c.SetAgencia(QStringLiteral("0100"));
    c.SetAgenciaDigito(QStringLiteral("02"));
    c.SetConta(QStringLiteral("54321"));
    c.SetContaDigito(QStringLiteral("7"));
    c.SetCodigoCedente(QStringLiteral("12345"));
    for (int i = 0; i < Quantidade(); ++i) {
        TDOZuTitulo &t = *b->CriarTituloNaLista();
        t.SetCarteira(QString::fromLatin1(ACarteira));
        t.SetNossoNumero(QString::number(i % 99999 + 1));
        t.SetNumeroDocumento(QStringLiteral("DOC") + Zeros(i, 7));
        t.SetSeuNumero(QStringLiteral("SEU-") + Zeros(i, 6));
        t.SetVencimento(EncodeDate(2026, 1, 10) + i % 90);
        t.SetDataDocumento(EncodeDate(2025, 12, 20));
        t.SetValorDocumento(Currency(1000 + i * 37 % 100000) / 100);
        t.SetValorMoraJuros(i % 3 ? 0.5 : 0);
        t.SetPercentualMulta(i % 4 ? 0 : 2);
        if (i % 7 == 3)
            t.Mensagem().SetText(QStringLiteral("Não receber após o vencimento"));
        t.Sacado().SetPessoa(pFisica);
        t.Sacado().SetNomeSacado(QStringLiteral("Pagador Número ") + QString::number(i));
        t.Sacado().SetCNPJCPF(QStringLiteral("123.456.789-09"));
        t.Sacado().SetLogradouro(QStringLiteral("Rua das Flores"));
        t.Sacado().SetNumero(QString::number(i % 500));
        t.Sacado().SetBairro(QStringLiteral("Centro"));
        t.Sacado().SetCEP(QStringLiteral("01310-100"));
        t.Sacado().SetCidade(QStringLiteral("São Paulo"));
        t.Sacado().SetUF(QStringLiteral("SP"));
    }
    return b;
}

QByteArray Remessa(TDOZuBoleto &b)
{
    QBuffer lBuffer;
    lBuffer.open(QIODevice::WriteOnly);
    b.GerarRemessaStream(1, &lBuffer);
    return lBuffer.data();
}

struct TCenarioII {
    std::unique_ptr<TDOZuBoleto> Sicredi400, Caixa240, LeitorCaixa240;
    QByteArray RetornoCaixa240;
    QStringList LinhasSicredi400, LinhasCaixa240, LinhasRetornoCaixa240;
};

// A Caixa return of one segment T and one U a title, at the bank's positions.
QStringList RetornoCaixa240()
{
    QStringList l;
    QString h(240, u' ');
    h.replace(0, 8, QStringLiteral("10400000"));
    h.replace(17, 1, QStringLiteral("2"));
    h.replace(52, 12, QStringLiteral("001002123450"));
    h.replace(142, 1, QStringLiteral("2"));
    h.replace(157, 9, QStringLiteral("000042050"));
    QString lote(240, u' ');
    lote.replace(0, 8, QStringLiteral("10400011"));
    lote.replace(17, 16, QStringLiteral("2011222333000181"));
    l << h << lote;
    for (int i = 0; i < Quantidade(); ++i) {
        QString t(240, u' ');
        t.replace(0, 17, QStringLiteral("10400013") + Zeros(2 * i + 1, 5) + QStringLiteral("T 06"));
        t.replace(39, 17, QStringLiteral("14") + Zeros(i + 1, 15));
        t.replace(58, 11, QStringLiteral("DOC") + Zeros(i, 8));
        t.replace(73, 23, QStringLiteral("10012026") + Zeros(1000 + i * 37 % 100000, 15));
        t.replace(96, 3, QStringLiteral("000"));
        t.replace(105, 25, (QStringLiteral("SEU-") + Zeros(i, 6)).leftJustified(25));
        t.replace(213, 4, i % 7 ? QStringLiteral("0301") : QStringLiteral("0201"));
        QString u(240, u' ');
        u.replace(0, 17, QStringLiteral("10400013") + Zeros(2 * i + 2, 5) + QStringLiteral("U 06"));
        u.replace(77, 30, Zeros(1000 + i * 37 % 100000, 15) + Zeros(1000 + i * 37 % 100000, 15));
        u.replace(137, 16, QStringLiteral("1501202616012026"));
        l << t << u;
    }
    l << QStringLiteral("10400015").leftJustified(240) << QStringLiteral("10499999").leftJustified(240);
    return l;
}

TCenarioII &Cenario()
{
    static TCenarioII lCenario = [] {
        TCenarioII c;
        c.Sicredi400 = Componente(cobSicred, c400, "1");
        c.Caixa240 = Componente(cobCaixaEconomica, c240, "RG");
        c.Caixa240->Cedente().SetCodigoCedente(QStringLiteral("123450"));
        const auto lLinhas = [](const QByteArray &AArquivo) { return FromWindows1252(AArquivo).split(QStringLiteral("\r\n")); };
        c.LinhasSicredi400 = lLinhas(Remessa(*c.Sicredi400));
        c.LinhasCaixa240 = lLinhas(Remessa(*c.Caixa240));
        c.LeitorCaixa240 = Componente(cobCaixaEconomica, c240, "RG");
        c.LeitorCaixa240->Cedente().SetCodigoCedente(QStringLiteral("123450"));
        c.LinhasRetornoCaixa240 = RetornoCaixa240();
        for (const QString &x : c.LinhasRetornoCaixa240)
            c.RetornoCaixa240 += ToWindows1252(x) + "\r\n";
        return c;
    }();
    return lCenario;
}

void LerRetornoCaixa240()
{
    TCenarioII &c = Cenario();
    QBuffer lBuffer(&c.RetornoCaixa240);
    lBuffer.open(QIODevice::ReadOnly);
    c.LeitorCaixa240->LerRetorno(&lBuffer);
}

// The reference: new lines holding the same characters.
QStringList Copia(const QStringList &ALinhas)
{
    QStringList l;
    l.reserve(ALinhas.size());
    std::transform(ALinhas.begin(), ALinhas.end(), std::back_inserter(l),
                   [](const QString &x) { return QString(x.constData(), x.size()); });
    return l;
}

void BM_RemessaSicredi400_10k(benchmark::State &AState)
{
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
        if (Cenario().LeitorCaixa240->ListadeBoletos().Count() != Quantidade())
            AState.SkipWithError("the reader lost titles");
    }
}
ZELNAR_BENCHMARK(BM_RetornoCaixa240_10k)->Unit(benchmark::kMillisecond)->Repetitions(5);

void BM_CopiaSicredi400(benchmark::State &AState)
{
    for (auto _ : AState)
        benchmark::DoNotOptimize(Copia(Cenario().LinhasSicredi400));
}
ZELNAR_BENCHMARK(BM_CopiaSicredi400)->Unit(benchmark::kMillisecond)->Repetitions(5);

void BM_CopiaCaixa240(benchmark::State &AState)
{
    for (auto _ : AState)
        benchmark::DoNotOptimize(Copia(Cenario().LinhasCaixa240));
}
ZELNAR_BENCHMARK(BM_CopiaCaixa240)->Unit(benchmark::kMillisecond)->Repetitions(5);

void BM_CopiaRetornoCaixa240(benchmark::State &AState)
{
    for (auto _ : AState)
        benchmark::DoNotOptimize(Copia(Cenario().LinhasRetornoCaixa240));
}
ZELNAR_BENCHMARK(BM_CopiaRetornoCaixa240)->Unit(benchmark::kMillisecond)->Repetitions(5);

struct TFiguraII {
    const char *Benchmark, *Referencia, *Figura;
    std::function<void()> Operacao;
    double MiB = 0;
};

std::vector<TFiguraII> &Figuras()
{
    static std::vector<TFiguraII> lFiguras{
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
    Cenario();
    for (TFiguraII &f : Figuras())
        f.MiB = ZelnarBench::MiBDe(f.Operacao);
}

void ImprimirFigurasBoletoBancosII(const QMap<QString, double> &ATempos)
{
    for (const TFiguraII &f : Figuras()) {
        const QString lNome = QLatin1String(f.Benchmark);
        if (!ATempos.contains(lNome))
            continue;
        std::printf("figure %s %.2f ms\n", f.Figura, ATempos.value(lNome));
        std::printf("figure %s_memoria %.1f MiB\n", f.Figura, f.MiB);
        const double lReferencia = ATempos.value(QLatin1String(f.Referencia));
        if (lReferencia > 0)
            std::printf("ratio %s_vs_copia %.2f\n", f.Figura, ATempos.value(lNome) / lReferencia);
    }
}
