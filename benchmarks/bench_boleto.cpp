// The boleto core: barcodes and typeable lines of 10,000 titles, against assembling the
// same digit strings with nothing computed; a CNAB 400 return of 10,000 titles through the
// base reader, against splitting the same file into lines. Each later boleto area adds its
// benchmark and one row to kFiguras (and kRazoes when it has a reference of its own).
#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QMap>
#include <cstdio>
#include <memory>
#include <vector>

#include "Windows1252.h"
#include "ZelnarBench.h"
#include "ZelnarCore.h"
#include "boleto/TDOZuBoleto.h"

// The bank classes' figures (bench_boleto_bancos.cpp).
void PrepararBoletoBancos();
void ImprimirFigurasBoletoBancos(const QMap<QString, double> &ATempos);
// Banrisul, Sicoob and Caixa SICOB (bench_boleto_bancos3.cpp).
void PrepararBoletoBancos3();
void ImprimirFigurasBoletoBancos3(const QMap<QString, double> &ATempos);
// Sicredi's and Caixa's figures (bench_boleto_bancos_ii.cpp).
void PrepararBoletoBancosII();
void PrepararBoletoBancos5();
void ImprimirFigurasBoletoBancos5(const QMap<QString, double> &ATempos);
// Banese, CrediSIS and ABC Brasil (bench_boleto_bancos6.cpp).
void PrepararBoletoBancos6();
void ImprimirFigurasBoletoBancos6(const QMap<QString, double> &ATempos);
// Sulcredi, Vortx and Pefisa (bench_boleto_bancos8.cpp).
void PrepararBoletoBancos8();
void ImprimirFigurasBoletoBancos8(const QMap<QString, double> &ATempos);
// C6, BTG Pactual and Money Plus (bench_boleto_bancos7.cpp).
void PrepararBoletoBancos7();
void ImprimirFigurasBoletoBancos7(const QMap<QString, double> &ATempos);
void ImprimirFigurasBoletoBancosII(const QMap<QString, double> &ATempos);
// The own CNAB layer's figures (bench_boleto_proprio.cpp).
void ImprimirFigurasBoletoProprio(const QMap<QString, double> &ATempos);
// Safra's files and the code tables' lookups (bench_boleto_codigos.cpp).
void ImprimirFigurasBoletoCodigos(const QMap<QString, double> &ATempos);
// The bank web services' figures (bench_boleto_ws.cpp).
void PrepararBoletoWS();
void ImprimirFigurasBoletoWS(const QMap<QString, double> &ATempos);

namespace {

// 10,000 titles when measuring; a few in the one-iteration mode.
int Titulos() { return ZelnarBench::Tamanho(10000, 50); }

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
        for (int i = 0; i < Titulos(); ++i) {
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
ZELNAR_BENCHMARK(BM_BarrasLinha10k)->Unit(benchmark::kMillisecond)->Repetitions(5);

// The same two texts per title from ready pieces: what remains when no digit is computed.
void BM_Texto10k(benchmark::State &AState)
{
    TCenario &c = Cenario();
    for (auto _ : AState) {
        for (int i = 0; i < Titulos(); ++i) {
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
ZELNAR_BENCHMARK(BM_Texto10k)->Unit(benchmark::kMillisecond)->Repetitions(5);

// The component of the return: the bench bank live behind the facade, an assignor that the
// file matches, and a CNAB 400 return of one detail per title.
class TBancoFacadeBench : public TDOZuBanco {
public:
    explicit TBancoFacadeBench(TDOZuBoleto *AOwner) : TDOZuBanco(AOwner) {}

protected:
    std::unique_ptr<TDOZuBancoClass> CriarBancoClass(TDOZuTipoCobranca ATipo) override
    {
        if (ATipo == cobBancoSisprimeAPI)
            return std::make_unique<TBancoBench>(this);
        return TDOZuBanco::CriarBancoClass(ATipo);
    }
};

QString Campo(QString &ALinha, int ADe, const QString &ATexto)
{
    return ALinha.replace(ADe - 1, ATexto.size(), ATexto);
}

struct TCenarioRetorno {
    std::unique_ptr<TDOZuBoleto> Boleto;
    QByteArray Arquivo;
};

TCenarioRetorno &CenarioRetorno()
{
    static TCenarioRetorno lCenario = [] {
        TCenarioRetorno c;
        c.Boleto = std::make_unique<TDOZuBoleto>();
        c.Boleto->SetBanco(std::make_unique<TBancoFacadeBench>(c.Boleto.get()));
        c.Boleto->Banco().SetTipoCobranca(cobBancoSisprimeAPI);
        c.Boleto->Cedente().SetAgencia(QStringLiteral("1234"));
        c.Boleto->Cedente().SetConta(QStringLiteral("567890"));
        c.Boleto->Cedente().SetCodigoCedente(QStringLiteral("123456"));
        QString lHeader(400, u' ');
        Campo(lHeader, 1, QStringLiteral("02RETORNO01COBRANCA"));
        Campo(lHeader, 27, QStringLiteral("00000000000000123456EMPRESA BENCH"));
        Campo(lHeader, 77, QStringLiteral("999BANCO BENCH"));
        Campo(lHeader, 95, QStringLiteral("201225"));
        Campo(lHeader, 395, QStringLiteral("000001"));
        QByteArray lArquivo = ToWindows1252(lHeader) + "\r\n";
        const auto lNumero = [](qint64 AValor, int ATamanho) {
            return QString::number(AValor).rightJustified(ATamanho, u'0');
        };
        for (int i = 0; i < Titulos(); ++i) {
            QString d(400, u' ');
            Campo(d, 1, QStringLiteral("102112223330001810000009"));
            Campo(d, 26, QStringLiteral("12340000567890"));
            Campo(d, 41, QStringLiteral("SEU-") + lNumero(i, 8));
            Campo(d, 71, lNumero(1000003LL * i % 9999999999LL, 10));
            Campo(d, 109, QStringLiteral("06191225DOC") + lNumero(i, 7));
            Campo(d, 147, QStringLiteral("100126") + lNumero(1000 + i * 37 % 100000, 13) + QStringLiteral("3411234"));
            Campo(d, 254, lNumero(1000 + i * 37 % 100000, 13) + lNumero(i % 150, 13));
            Campo(d, 296, QStringLiteral("221225"));
            Campo(d, 319, i % 7 ? QStringLiteral("0000000000") : QStringLiteral("01  00A302"));
            Campo(d, 395, lNumero(i + 2, 6));
            lArquivo += ToWindows1252(d) + "\r\n";
        }
        QString lTrailer(400, u' ');
        Campo(lTrailer, 1, QStringLiteral("9"));
        Campo(lTrailer, 395, lNumero(Titulos() + 2, 6));
        lArquivo += ToWindows1252(lTrailer) + "\r\n";
        c.Arquivo = lArquivo;
        return c;
    }();
    return lCenario;
}

void BM_Retorno400_10k(benchmark::State &AState)
{
    TCenarioRetorno &c = CenarioRetorno();
    for (auto _ : AState) {
        QBuffer lBuffer(&c.Arquivo);
        lBuffer.open(QIODevice::ReadOnly);
        c.Boleto->LerRetorno(&lBuffer);
        if (c.Boleto->ListadeBoletos().Count() != Titulos())
            AState.SkipWithError("the reader lost titles");
    }
}
ZELNAR_BENCHMARK(BM_Retorno400_10k)->Unit(benchmark::kMillisecond)->Repetitions(5);

// The same file decoded and split into its lines, nothing read from them.
void BM_Retorno400Linhas_10k(benchmark::State &AState)
{
    TCenarioRetorno &c = CenarioRetorno();
    for (auto _ : AState) {
        TStringList lLinhas;
        lLinhas.SetText(FromWindows1252(c.Arquivo));
        benchmark::DoNotOptimize(lLinhas.Count());
    }
}
ZELNAR_BENCHMARK(BM_Retorno400Linhas_10k)->Unit(benchmark::kMillisecond)->Repetitions(5);

struct TFigura {
    const char *Benchmark;
    const char *Figura;
};
// Every figure in milliseconds.
const TFigura kFiguras[] = {
    {"BM_BarrasLinha10k", "boleto_barras_linha_10k"},
    {"BM_Retorno400_10k", "boleto_retorno400_10k"},
};

struct TRazao {
    const char *Benchmark;
    const char *Referencia;
    const char *Razao;
};
const TRazao kRazoes[] = {
    {"BM_BarrasLinha10k", "BM_Texto10k", "boleto_barras_linha_vs_texto"},
    {"BM_Retorno400_10k", "BM_Retorno400Linhas_10k", "boleto_retorno400_vs_split"},
};

}  // namespace

int main(int argc, char **argv)
{
    QCoreApplication lApp(argc, argv);
    InicializarZelnarCore();
    ZelnarBench::Inicializar(&argc, argv);
    // Built before timing.
    Cenario();
    CenarioRetorno();
    PrepararBoletoBancos();
    PrepararBoletoBancos3();
    PrepararBoletoBancosII();
    PrepararBoletoBancos5();
    PrepararBoletoBancos6();
    PrepararBoletoBancos8();
    PrepararBoletoBancos7();
    PrepararBoletoWS();
    ZelnarBench::TColetorMediana lColetor;
    ZelnarBench::Executar(&lColetor);
    for (const TFigura &f : kFiguras)
        if (lColetor.Tempos.contains(QLatin1String(f.Benchmark)))
            std::printf("figure %s %.2f ms\n", f.Figura, lColetor.Tempos.value(QLatin1String(f.Benchmark)));
    for (const TRazao &r : kRazoes) {
        const double lReferencia = lColetor.Tempos.value(QLatin1String(r.Referencia));
        if (lColetor.Tempos.contains(QLatin1String(r.Benchmark)) && lReferencia > 0)
            std::printf("ratio %s %.2f\n", r.Razao, lColetor.Tempos.value(QLatin1String(r.Benchmark)) / lReferencia);
    }
    ImprimirFigurasBoletoBancos(lColetor.Tempos);
    ImprimirFigurasBoletoBancos3(lColetor.Tempos);
    ImprimirFigurasBoletoBancosII(lColetor.Tempos);
    ImprimirFigurasBoletoBancos5(lColetor.Tempos);
    ImprimirFigurasBoletoBancos6(lColetor.Tempos);
    ImprimirFigurasBoletoBancos8(lColetor.Tempos);
    ImprimirFigurasBoletoBancos7(lColetor.Tempos);
    ImprimirFigurasBoletoProprio(lColetor.Tempos);
    ImprimirFigurasBoletoCodigos(lColetor.Tempos);
    ImprimirFigurasBoletoWS(lColetor.Tempos);
    return ZelnarBench::Resultado();
}
