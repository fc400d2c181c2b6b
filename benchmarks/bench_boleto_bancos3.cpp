// The third group of the component's bank classes: a Banrisul CNAB 400 and a Sicoob CNAB
// 240 remittance of 10,000 titles and a 10,000-title Caixa SICOB CNAB 240 return, each
// against copying the same lines.
#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QMap>
#include <QStringList>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "Windows1252.h"
#include "ZelnarBench.h"
#include "ZelnarBenchMemoria.h"
#include "boleto/TDOZuBoleto.h"

namespace {

int Quantos() { return ZelnarBench::Tamanho(10000, 50); }

QString Zeros(qint64 AValor, int ATamanho) { return QString::number(AValor).rightJustified(ATamanho, u'0'); }

std::unique_ptr<TDOZuBoleto> Componente(TDOZuTipoCobranca ATipo, TDOZuLayoutRemessa ALayout)
{
    auto b = std::make_unique<TDOZuBoleto>();
    b->Banco().SetTipoCobranca(ATipo);
    b->SetLayoutRemessa(ALayout);
    TDOZuCedente &c = b->Cedente();
    c.SetNome(QStringLiteral("Empresa Bench Ltda"));
    c.SetCNPJCPF(QStringLiteral("11.222.333/0001-81"));
    c.SetAgencia(QStringLiteral("1234"));
    c.SetAgenciaDigito(QStringLiteral("5"));
    c.SetConta(QStringLiteral("13000123"));
    c.SetContaDigito(QStringLiteral("4"));
    c.SetCodigoCedente(QStringLiteral("1234567"));
    c.SetConvenio(QStringLiteral("1234567"));
    c.SetModalidade(QStringLiteral("01"));
    return b;
}

// Titles varied as a day's collection is: interest on two in three, a fine on one in four.
void Preencher(TDOZuBoleto &b, const QString &ACarteira)
{
    for (int i = 0; i < Quantos(); ++i) {
        TDOZuTitulo &t = *b.CriarTituloNaLista();
        t.SetCarteira(ACarteira);
        t.SetNossoNumero(QString::number(i + 1));
        t.SetNumeroDocumento(QStringLiteral("DOC") + Zeros(i, 7));
        t.SetSeuNumero(QStringLiteral("SEU-") + Zeros(i, 8));
        t.SetVencimento(EncodeDate(2026, 1, 10) + i % 90);
        t.SetDataDocumento(EncodeDate(2025, 12, 20));
        t.SetValorDocumento(Currency(1000 + i * 37 % 100000) / 100);
        t.SetValorMoraJuros(i % 3 ? 0.5 : 0);
        t.SetPercentualMulta(i % 4 ? 0 : 2);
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
}

QByteArray Remessa(TDOZuBoleto &b)
{
    QBuffer lBuffer;
    lBuffer.open(QIODevice::WriteOnly);
    b.GerarRemessaStream(1, &lBuffer);
    return lBuffer.data();
}

QStringList LinhasDe(const QByteArray &AArquivo) { return FromWindows1252(AArquivo).split(QStringLiteral("\r\n")); }

struct TCenarioBancos3 {
    std::unique_ptr<TDOZuBoleto> Banrisul400, Sicoob240, LeitorSicob240;
    QStringList LinhasBanrisul400, LinhasSicoob240, LinhasRetornoSicob240;
    QByteArray RetornoSicob240;
};

TCenarioBancos3 &Cenario()
{
    static TCenarioBancos3 lCenario = [] {
        TCenarioBancos3 c;
        c.Banrisul400 = Componente(cobBanrisul, c400);
        Preencher(*c.Banrisul400, QStringLiteral("1"));
        c.LinhasBanrisul400 = LinhasDe(Remessa(*c.Banrisul400));
        c.Sicoob240 = Componente(cobBancoSicoob, c240);
        Preencher(*c.Sicoob240, QStringLiteral("1"));
        c.LinhasSicoob240 = LinhasDe(Remessa(*c.Sicoob240));

        // A Caixa SICOB return of one segment T and one U a title, as the bank fills them.
        c.LeitorSicob240 = Componente(cobCaixaSicob, c240);
        c.LeitorSicob240->Cedente().SetAgencia(QStringLiteral("01234"));
        QStringList l;
        QString h(240, u' ');
        h.replace(0, 8, QStringLiteral("10400000"));
        h.replace(52, 5, QStringLiteral("01234"));
        h.replace(62, 10, QStringLiteral("13000123 4"));
        h.replace(142, 21, QStringLiteral("225122025103000000042"));
        QString lLote = QStringLiteral("10400011").leftJustified(240);
        lLote.replace(17, 16, QStringLiteral("2011222333000181"));
        l << h << lLote;
        for (int i = 0; i < Quantos(); ++i) {
            QString t(240, u' ');
            t.replace(0, 17, QStringLiteral("10400013") + Zeros(2 * i + 1, 5) + QStringLiteral("T 06"));
            t.replace(46, 10, QStringLiteral("9") + Zeros(i + 1, 9));
            t.replace(58, 11, QStringLiteral("SEU-") + Zeros(i, 7));
            t.replace(73, 23, QStringLiteral("10012026") + Zeros(1000 + i * 37 % 100000, 15));
            t.replace(105, 10, QStringLiteral("DOC") + Zeros(i, 7));
            t.replace(213, 2, i % 7 ? QStringLiteral("00") : QStringLiteral("04"));
            QString u(240, u' ');
            u.replace(0, 17, QStringLiteral("10400013") + Zeros(2 * i + 2, 5) + QStringLiteral("U 06"));
            u.replace(17, 15, Zeros(i % 150, 15));
            u.replace(77, 15, Zeros(1000 + i * 37 % 100000, 15));
            u.replace(137, 16, QStringLiteral("1501202616012026"));
            l << t << u;
        }
        l << QStringLiteral("10400015").leftJustified(240) << QStringLiteral("10499999").leftJustified(240);
        for (const QString &x : l)
            c.RetornoSicob240 += ToWindows1252(x) + "\r\n";
        c.LinhasRetornoSicob240 = l;
        return c;
    }();
    return lCenario;
}

void LerRetornoSicob240()
{
    TCenarioBancos3 &c = Cenario();
    QBuffer lBuffer(&c.RetornoSicob240);
    lBuffer.open(QIODevice::ReadOnly);
    c.LeitorSicob240->LerRetorno(&lBuffer);
}

// The reference: the same lines' characters copied into new lines.
void CopiarLinhas(const QStringList &ALinhas)
{
    QStringList l;
    l.reserve(ALinhas.size());
    for (const QString &x : ALinhas) {
        QString y(x.size(), Qt::Uninitialized);
        std::memcpy(y.data(), x.constData(), x.size() * sizeof(QChar));
        l.append(std::move(y));
    }
    benchmark::DoNotOptimize(l);
}

void BM_RemessaBanrisul400_10k(benchmark::State &AState)
{
    for (auto _ : AState)
        benchmark::DoNotOptimize(Remessa(*Cenario().Banrisul400));
}
ZELNAR_BENCHMARK(BM_RemessaBanrisul400_10k)->Unit(benchmark::kMillisecond)->Repetitions(5);

void BM_CopiaBanrisul400(benchmark::State &AState)
{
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
        if (Cenario().LeitorSicob240->ListadeBoletos().Count() != Quantos())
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

struct TFiguraBancos3 {
    const char *Benchmark, *Referencia, *Figura;
    std::function<void()> Operacao;
    double MiB = 0;
};

std::vector<TFiguraBancos3> &Figuras()
{
    static std::vector<TFiguraBancos3> lFiguras{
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
    Cenario();
    for (TFiguraBancos3 &f : Figuras())
        f.MiB = ZelnarBench::MiBDe(f.Operacao);
}

void ImprimirFigurasBoletoBancos3(const QMap<QString, double> &ATempos)
{
    for (const TFiguraBancos3 &f : Figuras()) {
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
