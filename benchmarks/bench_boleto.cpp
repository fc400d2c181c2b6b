// The boleto core: barcodes and typeable lines of 10,000 titles, against assembling the
// same digit strings with nothing computed. Each later boleto area adds its benchmark and
// one row to kFiguras (and kRazoes when it has a reference of its own).
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QMap>
#include <cstdio>
#include <memory>
#include <vector>

#include "ZelnarCore.h"
#include "boleto/TDOZuBoleto.h"

// The own CNAB layer's figures (bench_boleto_proprio.cpp).
void ImprimirFigurasBoletoProprio(const QMap<QString, double> &ATempos);

namespace {

constexpr int kTitulos = 10000;

// A bank with a 25-digit free field of portfolio and nosso número (ten digits, the base's
// size), as real banks build theirs.
class TBancoBench : public TDOZuBancoClass {
public:
    explicit TBancoBench(TDOZuBanco *AOwner) : TDOZuBancoClass(AOwner)
    {
        fpNumero = 999;
        fpNome = QStringLiteral("Banco Bench");
    }

protected:
    QString DefineCampoLivreCodigoBarras(const TDOZuTitulo &ATitulo) override
    {
        QString lCampo;
        lCampo.reserve(25);
        lCampo += QStringLiteral("0000000000000");
        lCampo += ATitulo.Carteira();
        lCampo += ATitulo.NossoNumero();
        return lCampo;
    }
};

struct TCenario {
    std::unique_ptr<TDOZuBoleto> Boleto;
    std::unique_ptr<TBancoBench> Banco;
    // The pieces of each barcode, computed once, for the reference.
    std::vector<QString> Fatores, Valores, Livres, Digitos;
};

TCenario &Cenario()
{
    static TCenario lCenario = [] {
        TCenario c;
        c.Boleto = std::make_unique<TDOZuBoleto>();
        c.Banco = std::make_unique<TBancoBench>(&c.Boleto->Banco());
        for (int i = 0; i < kTitulos; ++i) {
            TDOZuTitulo *t = c.Boleto->CriarTituloNaLista();
            t->SetCarteira(QString::number(10 + i % 80));
            t->SetNossoNumero(QString::number(1000003LL * i % 9999999999LL));
            t->SetVencimento(EncodeDate(2025, 1, 1) + i % 700);
            t->SetValorDocumento(Currency(10 + (i * 37) % 100000) / 100);
            const QString lCodigo = c.Banco->MontarCodigoBarras(*t);
            c.Fatores.push_back(lCodigo.mid(5, 4));
            c.Valores.push_back(lCodigo.mid(9, 10));
            c.Livres.push_back(lCodigo.mid(19));
            c.Digitos.push_back(lCodigo.mid(4, 1));
        }
        return c;
    }();
    return lCenario;
}

void BM_BarrasLinha10k(benchmark::State &AState)
{
    TCenario &c = Cenario();
    for (auto _ : AState) {
        for (const auto &lTitulo : c.Boleto->ListadeBoletos()) {
            const QString lCodigo = c.Banco->MontarCodigoBarras(*lTitulo);
            benchmark::DoNotOptimize(c.Banco->MontarLinhaDigitavel(lCodigo, lTitulo.get()));
        }
    }
}
BENCHMARK(BM_BarrasLinha10k)->Unit(benchmark::kMillisecond);

// The same two texts per title from ready pieces: what remains when no digit is computed.
void BM_Texto10k(benchmark::State &AState)
{
    TCenario &c = Cenario();
    for (auto _ : AState) {
        for (int i = 0; i < kTitulos; ++i) {
            QString lCodigo;
            lCodigo.reserve(44);
            lCodigo += QStringLiteral("999");
            lCodigo += u'9';
            lCodigo += c.Digitos[i];
            lCodigo += c.Fatores[i];
            lCodigo += c.Valores[i];
            lCodigo += c.Livres[i];
            QString lLinha;
            lLinha.reserve(54);
            const QStringView lLivre(c.Livres[i]);
            lLinha += QStringLiteral("99990.");
            lLinha += lLivre.mid(1, 4);
            lLinha += u'0';
            lLinha += u' ';
            lLinha += lLivre.mid(5, 5);
            lLinha += u'.';
            lLinha += lLivre.mid(10, 5);
            lLinha += u'0';
            lLinha += u' ';
            lLinha += lLivre.mid(15, 5);
            lLinha += u'.';
            lLinha += lLivre.mid(20, 5);
            lLinha += u'0';
            lLinha += u' ';
            lLinha += c.Digitos[i];
            lLinha += u' ';
            lLinha += c.Fatores[i];
            lLinha += c.Valores[i];
            benchmark::DoNotOptimize(lCodigo);
            benchmark::DoNotOptimize(lLinha);
        }
    }
}
BENCHMARK(BM_Texto10k)->Unit(benchmark::kMillisecond);

struct TFigura {
    const char *Benchmark;
    const char *Figura;
};
// Every figure in milliseconds.
const TFigura kFiguras[] = {
    {"BM_BarrasLinha10k", "boleto_barras_linha_10k"},
};

struct TRazao {
    const char *Benchmark;
    const char *Referencia;
    const char *Razao;
};
const TRazao kRazoes[] = {
    {"BM_BarrasLinha10k", "BM_Texto10k", "boleto_barras_linha_vs_texto"},
};

class TColetor : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run> &ARuns) override
    {
        for (const Run &r : ARuns) {
            if (r.error_occurred)
                continue;
            const QString lNome = QString::fromStdString(r.run_name.function_name);
            if (r.run_type == Run::RT_Aggregate ? r.aggregate_name == "median" : !Tempos.contains(lNome))
                Tempos[lNome] = r.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(ARuns);
    }
    QMap<QString, double> Tempos;  // milliseconds
};

}  // namespace

int main(int argc, char **argv)
{
    QCoreApplication lApp(argc, argv);
    InicializarZelnarCore();
    Cenario();  // built before timing
    benchmark::Initialize(&argc, argv);
    TColetor lColetor;
    benchmark::RunSpecifiedBenchmarks(&lColetor);
    benchmark::Shutdown();
    for (const TFigura &f : kFiguras)
        if (lColetor.Tempos.contains(QLatin1String(f.Benchmark)))
            std::printf("figure %s %.2f ms\n", f.Figura, lColetor.Tempos.value(QLatin1String(f.Benchmark)));
    for (const TRazao &r : kRazoes) {
        const double lReferencia = lColetor.Tempos.value(QLatin1String(r.Referencia));
        if (lColetor.Tempos.contains(QLatin1String(r.Benchmark)) && lReferencia > 0)
            std::printf("ratio %s %.2f\n", r.Razao, lColetor.Tempos.value(QLatin1String(r.Benchmark)) / lReferencia);
    }
    ImprimirFigurasBoletoProprio(lColetor.Tempos);
    return 0;
}
