// Safra's CNAB 400 and CNAB 240 remittances of 10,000 titles and a 10,000-title HSBC CNAB 400
// return, each against copying the same lines. Their figures are rows of the bank classes'
// table (bench_boleto_bancos.cpp).
#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QStringList>
#include <cstring>
#include <memory>

#include "Windows1252.h"
#include "ZelnarBench.h"
#include "boleto/TDOZuBoleto.h"

void LerRetornoHSBC400();

namespace {

int Titulos() { return ZelnarBench::Tamanho(10000, 50); }

QString Numero(qint64 AValor, int ATamanho) { return QString::number(AValor).rightJustified(ATamanho, u'0'); }

std::unique_ptr<TDOZuBoleto> Boleto(TDOZuTipoCobranca ATipo, TDOZuLayoutRemessa ALayout)
{
    auto b = std::make_unique<TDOZuBoleto>();
    b->Banco().SetTipoCobranca(ATipo);
    b->SetLayoutRemessa(ALayout);
    TDOZuCedente &c = b->Cedente();
    c.SetNome(QStringLiteral("Empresa Bench Ltda"));
    c.SetTipoInscricao(pJuridica);
    c.SetCNPJCPF(QStringLiteral("11.222.333/0001-81"));
    c.SetAgencia(QStringLiteral("1234"));
    c.SetAgenciaDigito(QStringLiteral("0"));
    c.SetConta(QStringLiteral("12345"));
    c.SetContaDigito(QStringLiteral("6"));
    c.SetCodigoCedente(QStringLiteral("1234567"));
    return b;
}

void Titulos(TDOZuBoleto &b, const QString &ACarteira)
{
    for (int i = 0; i < Titulos(); ++i) {
        TDOZuTitulo &t = *b.CriarTituloNaLista();
        t.SetCarteira(ACarteira);
        t.SetNossoNumero(QString::number(i + 1));
        t.SetNumeroDocumento(QStringLiteral("DOC") + Numero(i, 7));
        t.SetSeuNumero(QStringLiteral("SEU-") + Numero(i, 8));
        t.SetVencimento(EncodeDate(2026, 1, 10) + i % 90);
        t.SetDataDocumento(EncodeDate(2025, 12, 20));
        t.SetValorDocumento(Currency(1000 + i * 37 % 100000) / 100);
        t.SetValorMoraJuros(i % 3 ? 0.5 : 0);
        t.SetDataMoraJuros(t.Vencimento() + 1);
        t.SetPercentualMulta(i % 4 ? 0 : 2);
        t.SetDataMulta(t.Vencimento() + 1);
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

QByteArray Gerar(TDOZuBoleto &b)
{
    QBuffer lBuffer;
    lBuffer.open(QIODevice::WriteOnly);
    b.GerarRemessaStream(1, &lBuffer);
    return lBuffer.data();
}

QStringList Linhas(const QByteArray &AArquivo) { return FromWindows1252(AArquivo).split(QStringLiteral("\r\n")); }

struct TCenario {
    std::unique_ptr<TDOZuBoleto> Safra400, Safra240, LeitorHSBC;
    QByteArray RetornoHSBC;
    QStringList LinhasSafra400, LinhasSafra240, LinhasRetornoHSBC;
};

// A CSB return of one detail a title, filled as the bank fills it.
QStringList RetornoHSBC()
{
    QStringList l;
    QString h(400, u' ');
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
        d.replace(37, 12, QStringLiteral("SEU-") + Numero(i, 8));
        d.replace(107, 19, QStringLiteral("1") + (i % 7 ? QStringLiteral("06") : QStringLiteral("03")) +
                                QStringLiteral("261225DOC") + Numero(i, 7));
        d.replace(126, 11, QStringLiteral("01234") + Numero(i % 100000, 5) + u'0');
        d.replace(146, 19, QStringLiteral("100126") + Numero(1000 + i * 37 % 100000, 13));
        d.replace(253, 13, Numero(1000 + i * 37 % 100000, 13));
        d.replace(318, 10, i % 7 ? QStringLiteral("0000000000") : QStringLiteral("1400000000"));
        d.replace(394, 6, Numero(i + 2, 6));
        l << d;
    }
    l << QStringLiteral("9").leftJustified(400);
    return l;
}

TCenario &Cenario()
{
    static TCenario lCenario = [] {
        TCenario c;
        c.Safra400 = Boleto(cobBancoSafra, c400);
        Titulos(*c.Safra400, QStringLiteral("1"));
        c.Safra240 = Boleto(cobBancoSafra, c240);
        Titulos(*c.Safra240, QStringLiteral("1"));
        c.LinhasSafra400 = Linhas(Gerar(*c.Safra400));
        c.LinhasSafra240 = Linhas(Gerar(*c.Safra240));
        c.LeitorHSBC = Boleto(cobHSBC, c400);
        c.LinhasRetornoHSBC = RetornoHSBC();
        for (const QString &x : c.LinhasRetornoHSBC)
            c.RetornoHSBC += ToWindows1252(x) + "\r\n";
        return c;
    }();
    return lCenario;
}

void Copiar(const QStringList &ALinhas)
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

void BM_RemessaSafra400_10k(benchmark::State &AState)
{
    for (auto _ : AState)
        benchmark::DoNotOptimize(Gerar(*Cenario().Safra400));
}
ZELNAR_BENCHMARK(BM_RemessaSafra400_10k)->Unit(benchmark::kMillisecond)->Repetitions(5);

void BM_RemessaSafra240_10k(benchmark::State &AState)
{
    for (auto _ : AState)
        benchmark::DoNotOptimize(Gerar(*Cenario().Safra240));
}
ZELNAR_BENCHMARK(BM_RemessaSafra240_10k)->Unit(benchmark::kMillisecond)->Repetitions(5);

void BM_RetornoHSBC400_10k(benchmark::State &AState)
{
    for (auto _ : AState) {
        LerRetornoHSBC400();
        if (Cenario().LeitorHSBC->ListadeBoletos().Count() != Titulos())
            AState.SkipWithError("the reader lost titles");
    }
}
ZELNAR_BENCHMARK(BM_RetornoHSBC400_10k)->Unit(benchmark::kMillisecond)->Repetitions(5);

void BM_CopiaSafra400(benchmark::State &AState)
{
    for (auto _ : AState)
        Copiar(Cenario().LinhasSafra400);
}
ZELNAR_BENCHMARK(BM_CopiaSafra400)->Unit(benchmark::kMillisecond)->Repetitions(5);

void BM_CopiaSafra240(benchmark::State &AState)
{
    for (auto _ : AState)
        Copiar(Cenario().LinhasSafra240);
}
ZELNAR_BENCHMARK(BM_CopiaSafra240)->Unit(benchmark::kMillisecond)->Repetitions(5);

void BM_CopiaRetornoHSBC400(benchmark::State &AState)
{
    for (auto _ : AState)
        Copiar(Cenario().LinhasRetornoHSBC);
}
ZELNAR_BENCHMARK(BM_CopiaRetornoHSBC400)->Unit(benchmark::kMillisecond)->Repetitions(5);

}  // namespace

void PrepararBoletoSafraHSBC() { Cenario(); }
void GerarRemessaSafra400() { Gerar(*Cenario().Safra400); }
void GerarRemessaSafra240() { Gerar(*Cenario().Safra240); }
void LerRetornoHSBC400()
{
    TCenario &c = Cenario();
    QBuffer lBuffer(&c.RetornoHSBC);
    lBuffer.open(QIODevice::ReadOnly);
    c.LeitorHSBC->LerRetorno(&lBuffer);
}
