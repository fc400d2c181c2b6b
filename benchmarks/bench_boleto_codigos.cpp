// Safra's CNAB 400 remittance of 10,000 titles and the return answering it, each against
// copying the same bytes; 100,000 return-code and 100,000 occurrence-reason lookups, each
// against a plain scan of the tables in order.
#include <benchmark/benchmark.h>

#include <QMap>
#include <cstdio>
#include <cstdlib>

#include "BenchTitulosProprio.h"
#include "BoletoBench.h"
#include "ZelnarBench.h"
#include "boleto/proprio/bancos/uTOtr_CobBanc_IntArq_Safra.h"
#include "boleto/proprio/uT_CobBanc_RetornoTipos.h"

namespace {

using BoletoBench::CopiarLinhas;

// CenarioSafra() uses this for both the reservation and the loop, so the two sizes can't drift
// apart.
int TitulosSafra() { return ZelnarBench::Tamanho(10000, 50); }
int Consultas() { return ZelnarBench::Tamanho(100000, 500); }

// Title i depends on i alone, so every run writes the same remittance.
TOtr_CobBanc_TiTulo TituloSafra(int i)
{
    TOtr_CobBanc_TiTulo t;
    PreencherPartesBench(t, i, "422", "01234", "00123456", "7");
    t.SetCarteira(QStringLiteral("1"));
    t.SetNossoNumero(QString::number(1000000 + i));
    t.SetSeuNumero(QStringLiteral("PED-%1").arg(i));
    t.SetNumSequencialGenArquivo(QStringLiteral("7"));
    t.SetDataDocumento(EncodeDate(2025, 2, 10));
    t.SetDataProcessamento(EncodeDate(2025, 2, 10));
    // Adding to the date adds days: due dates run from 10 March to 7 June 2025 and then repeat.
    t.SetDataVencimento(EncodeDate(2025, 3, 10) + i % 90);
    // The sum is made in hundredths and then divided. Title 0 is worth 0.10, title 3 (10 + 111) /
    // 100 = 1.21, and no title more than 1,000.09.
    t.SetValorDocumento(Currency(10 + (i * 37) % 100000) / 100);
    t.SetEspecieDocumento(TEspT_DM_DuplicatMercant);
    // Interest, fine and protest follow strides of 4, 5 and 7, so titles carry different mixes of
    // them. Title 0 has all three, titles 1 to 3 none, and the next with all three is 140.
    if (i % 4 == 0) {
        t.SetValorMoraJuros(Currency(0.05));
        t.SetDataMoraJuros(EncodeDate(2025, 3, 11));
    }
    if (i % 5 == 0)
        t.SetPercentualMulta(Currency(2));
    if (i % 7 == 0)
        t.SetDiasParaProtesto(QStringLiteral("5"));
    return t;
}

// The return as the bank would answer the remittance: a liquidation for each detail.
QStringList RetornoSafra(const QStringList &ARemessa)
{
    // ARemessa must hold at least the header and trailer, as its first and last lines are read
    // without a check. The fields copied with mid and left also rely on full 400-character lines:
    // a shorter slice would shift whatever follows it.
    QStringList r;
    r.reserve(ARemessa.size());
    QString h(400, u' ');
    h.replace(0, 19, QStringLiteral("02RETORNO01COBRANCA"));
    h.replace(46, 30, ARemessa[0].mid(46, 30));
    h.replace(76, 14, QStringLiteral("422BANCO SAFRA"));
    h.replace(94, 6, QStringLiteral("120325"));
    h.replace(391, 9, QStringLiteral("007000001"));
    r << h;
    for (qsizetype i = 1; i + 1 < ARemessa.size(); ++i) {
        const QString &d = ARemessa[i];
        // Details are filled with the digit zero, unlike the header's spaces, so fields not set
        // below read as zeros.
        QString l(400, u'0');
        l.replace(0, 31, d.left(31));
        l.replace(62, 8, d.mid(62, 8));
        l.replace(104, 6, QStringLiteral("000106"));
        l.replace(110, 6, QStringLiteral("120325"));
        // The same data sits at different positions in the two files: these ten characters are at
        // 110 in the remittance and 116 in the return.
        l.replace(116, 10, d.mid(110, 10));
        // The remittance's amount at 126 goes to both 152 and 253, so the two amounts of a detail
        // are equal.
        l.replace(152, 13, d.mid(126, 13));
        l.replace(253, 13, d.mid(126, 13));
        l.replace(295, 6, QStringLiteral("130325"));
        l.replace(394, 6, d.mid(394, 6));
        r << l;
    }
    // The remittance's trailer can be reused whole because each detail kept its own sequence
    // number, so the numbering still runs on to the end.
    r << ARemessa.last();
    return r;
}

struct TCenarioSafra {
    TOtr_CobBanc_Controle Controle;
    QStringList Remessa, Retorno;
};

TCenarioSafra &CenarioSafra()
{
    // The steps depend on each other: the titles feed GerarRemessa, and its lines feed
    // RetornoSafra. Only the control and the two line lists are kept; the bank object is local to
    // the lambda.
    static TCenarioSafra lCenario = [] {
        TCenarioSafra c;
        c.Controle.SetLayoutArquivo(CobBancLA_CNAB400);
        c.Controle.SetNumeroArquivo(42);
        c.Controle.Titulos().Reservar(TitulosSafra());
        for (int i = 0; i < TitulosSafra(); ++i)
            c.Controle.Titulos().Add(TituloSafra(i));
        TOtr_CobBanc_IntArq_Safra b;
        b.GerarRemessa(c.Controle, c.Remessa);
        c.Retorno = RetornoSafra(c.Remessa);
        return c;
    }();
    return lCenario;
}

void RemessaSafra()
{
    // The bank object and output list are new in each call, while the control with its titles is
    // shared, so the time covers generating lines and not making titles.
    TOtr_CobBanc_IntArq_Safra b;
    QStringList l;
    b.GerarRemessa(CenarioSafra().Controle, l);
    benchmark::DoNotOptimize(l);
}

void RetornoSafraLido()
{
    // A new control for each read keeps titles from piling up between iterations.
    TOtr_CobBanc_Controle c;
    TOtr_CobBanc_IntArq_Safra b;
    b.LerRetorno(c, CenarioSafra().Retorno);
    benchmark::DoNotOptimize(c.Titulos().Count());
}

// The questions a return log asks: codes of every own bank, found and not, in a fixed mix.
struct TConsulta {
    // Retorno is used by the occurrence lookups only; the return-code lookups ignore it.
    qint32 Banco, Codigo, Retorno;
};

const std::vector<TConsulta> &ConsultasMistas()
{
    // Made once, so the lookups and the scans they are compared with answer the same questions in
    // the same order.
    static const std::vector<TConsulta> lConsultas = [] {
        static constexpr qint32 kBancos[] = {341, 1, 237, 353, 33, 104, 399, 748, 756, 422, 208};
        static constexpr qint32 kRetornos[] = {2, 3, 6, 9, 17, 26, 28, 30};
        std::vector<TConsulta> r;
        r.reserve(Consultas());
        unsigned lSemente = 12345;
        for (int i = 0; i < Consultas(); ++i) {
            // A linear congruential step from a fixed seed: unsigned overflow wraps by definition,
            // so every run gets the same mix. The low bits of such a generator repeat quickly,
            // hence the shift by 8 on the next line.
            lSemente = lSemente * 1103515245u + 12345u;
            const unsigned x = lSemente >> 8;
            // Codes run from -13 to 86, which brings in negative ones that match no ordinary code.
            // The conversion to int comes before the subtraction; in unsigned arithmetic a
            // remainder below 13 would wrap to a huge number.
            r.push_back({kBancos[x % std::size(kBancos)], int((x >> 4) % 100) - 13,
                         kRetornos[(x >> 11) % std::size(kRetornos)]});
        }
        return r;
    }();
    return lConsultas;
}

// The reference: each lookup scans the table rows in order, reading each code as a number.
TCNABFunctionRecord RetornoPorVarredura(qint32 pBanco, qint32 pCodigo)
{
    // Banks 8 and 33 are looked up under 353, and the occurrence scan does the same. The query
    // list contains 33, so this path is exercised.
    const qint32 lBanco = pBanco == 8 || pBanco == 33 ? 353 : pBanco;
    // Rows of bank 0 answer for any bank. The first match in table order wins, so the order of the
    // tables decides between a bank's own row and a general one.
    for (const auto &b : CNABTabelaRetorno())
        if (b.Banco == lBanco || b.Banco == 0)
            for (const auto &l : b.Linhas)
                if (std::atoi(l.Codigo) == pCodigo)
                    return {QString::fromLatin1(l.Codigo), QString::fromUtf8(l.Texto), l.Membro};
    return {};
}

TCNABFunctionRecord OcorrenciaPorVarredura(qint32 pBanco, qint32 pCodigo, qint32 pRetorno)
{
    const qint32 lBanco = pBanco == 8 || pBanco == 33 ? 353 : pBanco;
    char lRetorno[16];
    // The return code is written as the tables spell it, with a leading zero below ten: 2 becomes
    // 02 and 17 stays 17. The longest 32-bit number takes 11 characters, so 16 bytes are enough.
    std::snprintf(lRetorno, sizeof lRetorno, pRetorno >= 0 && pRetorno < 10 ? "0%d" : "%d", pRetorno);
    // Unlike the return-code scan there is no fallback to bank 0. A row has to match the code as a
    // number and also contain the return digits somewhere in Membro.
    for (const auto &b : CNABTabelaOcorrencia())
        if (b.Banco == lBanco)
            for (const auto &l : b.Linhas)
                if (std::atoi(l.Codigo) == pCodigo && std::strstr(l.Membro, lRetorno)) {
                    TCNABFunctionRecord r;
                    r.Codigo = QString::fromLatin1(l.Codigo);
                    r.Descricao = QString::fromUtf8(l.Texto);
                    return r;
                }
    return {};
}

// Taking the lookup as a template parameter lets the compiler inline it, so no indirect call is
// added to either side. Each hit adds 1, and handing the total to DoNotOptimize keeps the lookups
// from being removed.
template <typename F>
void Consultar(F AConsulta)
{
    int lAchados = 0;
    for (const TConsulta &c : ConsultasMistas())
        lAchados += AConsulta(c).Encontrado();
    benchmark::DoNotOptimize(lAchados);
}

void CodigosRetorno()
{
    Consultar([](const TConsulta &c) { return TCNABRetornoFunctions::GetValueRetorno(c.Banco, c.Codigo); });
}
void CodigosOcorrencia()
{
    Consultar([](const TConsulta &c) { return TCNABRetornoFunctions::GetValueOcorrencia(c.Banco, c.Codigo, c.Retorno); });
}

void BM_ProprioRemessa400Safra10k(benchmark::State &AState)
{
    for (auto _ : AState)
        RemessaSafra();
}
ZELNAR_BENCHMARK(BM_ProprioRemessa400Safra10k)->Unit(benchmark::kMillisecond)->Repetitions(5);

void BM_CopiaRemessa400Safra(benchmark::State &AState)
{
    for (auto _ : AState)
        CopiarLinhas(CenarioSafra().Remessa);
}
ZELNAR_BENCHMARK(BM_CopiaRemessa400Safra)->Unit(benchmark::kMillisecond)->Repetitions(5);

void BM_ProprioRetorno400Safra10k(benchmark::State &AState)
{
    for (auto _ : AState)
        RetornoSafraLido();
}
ZELNAR_BENCHMARK(BM_ProprioRetorno400Safra10k)->Unit(benchmark::kMillisecond)->Repetitions(5);

void BM_CopiaRetorno400Safra(benchmark::State &AState)
{
    for (auto _ : AState)
        CopiarLinhas(CenarioSafra().Retorno);
}
ZELNAR_BENCHMARK(BM_CopiaRetorno400Safra)->Unit(benchmark::kMillisecond)->Repetitions(5);

void BM_CodigosRetorno100k(benchmark::State &AState)
{
    for (auto _ : AState)
        CodigosRetorno();
}
ZELNAR_BENCHMARK(BM_CodigosRetorno100k)->Unit(benchmark::kMillisecond)->Repetitions(5);

void BM_VarreduraRetorno100k(benchmark::State &AState)
{
    // Same queries and same counting as CodigosRetorno; only the way of finding the row differs.
    for (auto _ : AState)
        Consultar([](const TConsulta &c) { return RetornoPorVarredura(c.Banco, c.Codigo); });
}
ZELNAR_BENCHMARK(BM_VarreduraRetorno100k)->Unit(benchmark::kMillisecond)->Repetitions(5);

void BM_CodigosOcorrencia100k(benchmark::State &AState)
{
    for (auto _ : AState)
        CodigosOcorrencia();
}
ZELNAR_BENCHMARK(BM_CodigosOcorrencia100k)->Unit(benchmark::kMillisecond)->Repetitions(5);

void BM_VarreduraOcorrencia100k(benchmark::State &AState)
{
    for (auto _ : AState)
        Consultar([](const TConsulta &c) { return OcorrenciaPorVarredura(c.Banco, c.Codigo, c.Retorno); });
}
ZELNAR_BENCHMARK(BM_VarreduraOcorrencia100k)->Unit(benchmark::kMillisecond)->Repetitions(5);

}  // namespace

void ImprimirFigurasBoletoCodigos(const QMap<QString, double> &ATempos)
{
    // If a benchmark that uses them has run, these are already built and the calls cost nothing.
    // Otherwise they are built here, before any function in the table is used.
    CenarioSafra();
    ConsultasMistas();
    // The first two rows compare with copying lines and leave the last field at its default; the
    // lookup rows name vs_varredura because their reference is the table scan.
    const BoletoBench::TFiguraBanco kFiguras[] = {
        {"BM_ProprioRemessa400Safra10k", "BM_CopiaRemessa400Safra", "boleto_proprio_safra400_10k", RemessaSafra},
        {"BM_ProprioRetorno400Safra10k", "BM_CopiaRetorno400Safra", "boleto_proprio_safraret400_10k", RetornoSafraLido},
        {"BM_CodigosRetorno100k", "BM_VarreduraRetorno100k", "boleto_codigos_retorno_100k", CodigosRetorno,
         "vs_varredura"},
        {"BM_CodigosOcorrencia100k", "BM_VarreduraOcorrencia100k", "boleto_codigos_ocorrencia_100k", CodigosOcorrencia,
         "vs_varredura"},
    };
    BoletoBench::ImprimirFiguras(kFiguras, ATempos);
}
