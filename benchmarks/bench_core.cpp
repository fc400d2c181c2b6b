// Speed of the core run-time: number formatting, parsing and Currency.
//
// After Google Benchmark's table the program prints its headline figures as
// "figure <name> <value> <unit>" and comparisons with a reference measured in
// the same run as "ratio <name> <value>" (ours / reference: below 1 is faster).
// To add one: write the benchmark function, register it with ZELNAR_BENCHMARK(), and
// name its figure with ZELNAR_FIGURE (the rate from SetItemsProcessed, in a unit) or its
// comparison with ZELNAR_RATIO. Anything else can call Figura() directly.
#include <benchmark/benchmark.h>

#include "ZelnarBench.h"

#include "Currency.h"
#include "SysUtils.h"
#include "TPZ_Criptografia.h"
#include "TPZ_Numeric.h"
#include "TPZ_String.h"
#include "ZelnarCore.h"

#include <openssl/evp.h>

#include <QCoreApplication>
#include <array>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// One headline value measured outside Google Benchmark's rates. ImprimirFiguras prints these after
// the rates, in the order in which they were added.
struct TFigura {
    std::string Nome;
    double Valor;
    std::string Unidade;
};

// The list is built on the first call, so it exists whenever a caller needs it, even during static
// initialisation before main.
std::vector<TFigura> &Figuras()
{
    static std::vector<TFigura> Lista;
    return Lista;
}

[[maybe_unused]] void Figura(const std::string &ANome, double AValor, const std::string &AUnidade)
{
    Figuras().push_back({ANome, AValor, AUnidade});
}

// What the ZELNAR_FIGURE and ZELNAR_RATIO lines declared. Benchmarks are known here by their C++
// function name as text, and TReporter looks its measurements up by the same text.
struct TRegistro {
    // One entry per benchmark: registering a second figure under the same key replaces the first.
    std::map<std::string, std::pair<std::string, std::string>> Taxas; // benchmark -> figure, unit
    std::vector<std::array<std::string, 3>> Razoes;                    // name, ours, reference
};

// The registering calls run as initialisers of namespace-scope constants, before main. A static
// inside the function is constructed by the first of them, so no caller can meet an unbuilt
// registry.
TRegistro &Registro()
{
    static TRegistro R;
    return R;
}

// The return value carries nothing. It exists so that the call can initialise a constant, which is
// the way to run code at namespace scope.
int RegistrarTaxa(const char *ABenchmark, const char *AFigura, const char *AUnidade)
{
    Registro().Taxas[ABenchmark] = {AFigura, AUnidade};
    return 0;
}

// Appends, so ratios are printed in the order of their ZELNAR_RATIO lines, and a pair registered
// through two calls gives two lines.
int RegistrarRazao(const char *ANome, const char *ANosso, const char *AReferencia)
{
    Registro().Razoes.push_back({ANome, ANosso, AReferencia});
    return 0;
}

// Turns the function name into both the registry key and part of a variable name:
// ZELNAR_FIGURE(BM_Format, ...) declares BM_Format_figura and files the figure under "BM_Format".
// A second figure for the same function in this scope would redefine that variable and not
// compile.
#define ZELNAR_FIGURE(func, figure, unit) \
    [[maybe_unused]] const int func##_figura = RegistrarTaxa(#func, figure, unit)
// The variable name joins both functions, so one reference can serve several ratios, as
// BM_EVP_AES256CBC_64K does below. The order of the arguments matters: the second is divided by
// the third.
#define ZELNAR_RATIO(name, ours, reference) \
    [[maybe_unused]] const int ours##_razao_##reference = RegistrarRazao(name, #ours, #reference)

// Keeps Google Benchmark's console table and collects the rates it measured.
class TReporter : public benchmark::ConsoleReporter {
public:
    // No colours: their escape codes would stick to the start of the figure lines.
    TReporter() : ConsoleReporter(OO_None) {}

    // The library calls this with finished runs. The base class prints its table first, then each
    // usable run is filed by function name. Take three repetitions of 10, 12 and 11: the first
    // stores 10, the next two are skipped, and the median aggregate then overwrites it with 11.
    void ReportRuns(const std::vector<Run> &ARuns) override
    {
        ConsoleReporter::ReportRuns(ARuns);
        // With --benchmark_repetitions the median stands for the benchmark.
        for (const Run &R : ARuns) {
            // Repetitions also yield aggregates such as the mean and the standard deviation. Only
            // the median is let through, as the others would overwrite the stored time. Runs that
            // ended in an error are dropped too, so they give neither a figure nor a ratio.
            const bool Mediana = R.run_type == Run::RT_Aggregate && R.aggregate_name == "median";
            if ((R.run_type != Run::RT_Iteration && !Mediana) || R.error_occurred)
                continue;
            // The bare function name, without suffixes such as the repetition count, because that
            // is what the macros registered. Variants of one function with different arguments
            // would therefore share an entry.
            const std::string Nome = R.run_name.function_name;
            if (R.run_type == Run::RT_Iteration && FMedidos.count(Nome) && R.repetitions > 1)
                continue;
            // The insertion succeeds only the first time a name is seen, so FOrdem holds each name
            // once although the median comes back to it later.
            if (FMedidos.insert(Nome).second)
                FOrdem.push_back(Nome);
            // Real time per iteration, in the time unit of the benchmark. A ratio divides two of
            // these directly, so both of its benchmarks must use the same unit.
            FTempos[Nome] = R.GetAdjustedRealTime();
            // A rate is kept only if the benchmark has a registered figure and also set
            // items_per_second. Those that serve purely as a reference have no figure and leave
            // just their time.
            const auto Taxa = Registro().Taxas.find(Nome);
            const auto Itens = R.counters.find("items_per_second");
            if (Taxa != Registro().Taxas.end() && Itens != R.counters.end())
                FTaxas[Nome] = Itens->second.value;
        }
    }
    // Call it after the benchmarks have run, since it only reads what ReportRuns gathered. Rates
    // come first, then the directly added figures, then the ratios.
    void ImprimirFiguras() const
    {
        // The table goes through a C++ stream and the figures through printf. Flushing the stream
        // first keeps the table ahead of the figure lines.
        GetOutputStream().flush();
        for (const std::string &Nome : FOrdem) {
            const auto Taxa = FTaxas.find(Nome);
            if (Taxa == FTaxas.end())
                continue;
            // at() finds its key here, because ReportRuns puts a name in FTaxas only after finding
            // it in Taxas.
            const auto &[NomeFigura, Unidade] = Registro().Taxas.at(Nome);
            std::printf("figure %s %.6g %s\n", NomeFigura.c_str(), Taxa->second, Unidade.c_str());
        }
        for (const TFigura &F : Figuras())
            std::printf("figure %s %.6g %s\n", F.Nome.c_str(), F.Valor, F.Unidade.c_str());
        // A ratio needs both times, so it is left out when a filter on the command line excluded
        // one side, or when the reference time is zero. With 150 ns for ours and 100 ns for the
        // reference it prints 1.5.
        for (const auto &[Nome, Nosso, Referencia] : Registro().Razoes) {
            const auto A = FTempos.find(Nosso), B = FTempos.find(Referencia);
            if (A != FTempos.end() && B != FTempos.end() && B->second > 0)
                std::printf("ratio %s %.4g\n", Nome.c_str(), A->second / B->second);
        }
    }

private:
    std::map<std::string, double> FTempos;
    // Holds only benchmarks with a registered figure, unlike FTempos, which holds every one that
    // was measured.
    std::map<std::string, double> FTaxas;
    std::set<std::string> FMedidos;
    std::vector<std::string> FOrdem; // as the benchmarks ran
};

// Values of the kinds an ERP shows: prices, quantities, totals, small rates.
const double kValores[] = {0,         1.5,        -1234.5,       10.1,     2.0 / 3,       1234567.891,
                           0.0001234, 99.99,      1e15,          0.1 + 0.2, 123456789.125, -0.005,
                           42,        3.14159265, 1.5e-7,        987654.321};
// Taken from the array, so values can be added or removed without touching the loops. With the
// present 16 values, the modulo by a compile-time constant costs next to nothing inside the timed
// loops.
constexpr size_t kNValores = sizeof kValores / sizeof kValores[0];

// --- number formatting ----------------------------------------------------

void BM_FloatToStr(benchmark::State &State)
{
    // Each pass takes the next value, so the result is an average over all the kinds in kValores
    // and not the cost of one easy number. DoNotOptimize keeps the compiler from dropping a result
    // that nobody reads.
    size_t I = 0;
    for (auto _ : State)
        benchmark::DoNotOptimize(FloatToStr(kValores[I++ % kNValores]));
    State.SetItemsProcessed(State.iterations());
}
ZELNAR_BENCHMARK(BM_FloatToStr);
ZELNAR_FIGURE(BM_FloatToStr, "floattostr_calls_per_s", "calls/s");

// Reference: Qt's shortest form with 15 digits, no Delphi rules.
void BM_QStringNumber(benchmark::State &State)
{
    size_t I = 0;
    for (auto _ : State)
        benchmark::DoNotOptimize(QString::number(kValores[I++ % kNValores], 'g', 15));
    State.SetItemsProcessed(State.iterations());
}
ZELNAR_BENCHMARK(BM_QStringNumber);
ZELNAR_RATIO("floattostr_vs_qstring_number", BM_FloatToStr, BM_QStringNumber);

void BM_FloatToStrF_Number(benchmark::State &State)
{
    size_t I = 0;
    for (auto _ : State)
        benchmark::DoNotOptimize(FloatToStrF(kValores[I++ % kNValores], ffNumber, 15, 2));
    State.SetItemsProcessed(State.iterations());
}
ZELNAR_BENCHMARK(BM_FloatToStrF_Number);
ZELNAR_FIGURE(BM_FloatToStrF_Number, "floattostrf_number_calls_per_s", "calls/s");

void BM_FormatFloat(benchmark::State &State)
{
    // The mask is made before the loop, so only the formatting is timed.
    const QString Mascara = QStringLiteral("#,##0.00");
    size_t I = 0;
    for (auto _ : State)
        benchmark::DoNotOptimize(FormatFloat(Mascara, kValores[I++ % kNValores]));
    State.SetItemsProcessed(State.iterations());
}
ZELNAR_BENCHMARK(BM_FormatFloat);
ZELNAR_FIGURE(BM_FormatFloat, "formatfloat_calls_per_s", "calls/s");

void BM_FormatFloat_Secoes(benchmark::State &State)
{
    // Three sections, for positive, negative and zero values. kValores has values of all three
    // kinds, so the choice of section is part of what is measured.
    const QString Mascara = QStringLiteral("'R$ '#,##0.00;'R$ '(#,##0.00);\"zero\"");
    size_t I = 0;
    for (auto _ : State)
        benchmark::DoNotOptimize(FormatFloat(Mascara, kValores[I++ % kNValores]));
    State.SetItemsProcessed(State.iterations());
}
ZELNAR_BENCHMARK(BM_FormatFloat_Secoes);
ZELNAR_FIGURE(BM_FormatFloat_Secoes, "formatfloat_sections_calls_per_s", "calls/s");

void BM_Format(benchmark::State &State)
{
    const QString Formato = QStringLiteral("Item %d: %s x %.3f = %m");
    const QString Nome = QStringLiteral("PARAFUSO 3/8");
    size_t I = 0;
    for (auto _ : State) {
        const double V = kValores[I % kNValores];
        benchmark::DoNotOptimize(Format(Formato, {static_cast<int>(I++ & 1023), Nome, V, V}));
    }
    State.SetItemsProcessed(State.iterations());
}
ZELNAR_BENCHMARK(BM_Format);
ZELNAR_FIGURE(BM_Format, "format_calls_per_s", "calls/s");

// Reference: Qt's printf-style formatting of the same line, C locale.
void BM_QStringAsprintf(benchmark::State &State)
{
    // A byte array, because %s in asprintf takes a char pointer and not a QString. The conversion
    // is thereby kept out of the reference's time.
    const QByteArray Nome = QByteArrayLiteral("PARAFUSO 3/8");
    size_t I = 0;
    for (auto _ : State) {
        const double V = kValores[I % kNValores];
        benchmark::DoNotOptimize(
            QString::asprintf("Item %d: %s x %.3f = R$ %.2f", static_cast<int>(I++ & 1023), Nome.constData(), V, V));
    }
    State.SetItemsProcessed(State.iterations());
}
ZELNAR_BENCHMARK(BM_QStringAsprintf);
ZELNAR_RATIO("format_vs_qstring_asprintf", BM_Format, BM_QStringAsprintf);

void BM_FormatInteiro(benchmark::State &State)
{
    // The precision asks for at least six digits, so 42 comes out as 000042.
    const QString Formato = QStringLiteral("%.6d");
    int I = 0;
    for (auto _ : State)
        benchmark::DoNotOptimize(Format(Formato, {I++}));
    State.SetItemsProcessed(State.iterations());
}
ZELNAR_BENCHMARK(BM_FormatInteiro);
ZELNAR_FIGURE(BM_FormatInteiro, "format_integer_calls_per_s", "calls/s");

// --- parsing --------------------------------------------------------------

void BM_StrToFloat(benchmark::State &State)
{
    // The texts are written by FloatToStr, so they follow the same number format that StrToFloat
    // reads, and they are made before the loop to keep formatting out of the time.
    std::vector<QString> Textos;
    for (const double V : kValores)
        Textos.push_back(FloatToStr(V));
    size_t I = 0;
    for (auto _ : State)
        benchmark::DoNotOptimize(StrToFloat(Textos[I++ % Textos.size()]));
    State.SetItemsProcessed(State.iterations());
}
ZELNAR_BENCHMARK(BM_StrToFloat);
ZELNAR_FIGURE(BM_StrToFloat, "strtofloat_calls_per_s", "calls/s");

// --- Currency -------------------------------------------------------------

void BM_CurrencyArithmetic(benchmark::State &State)
{
    // A line total: quantity x price, less a discount, plus a rate.
    const Currency Preco = 19.9, Desconto = 0.5, Aliquota = 0.18;
    // Changes on every pass, so the compiler cannot work the total out once and reuse it. It goes
    // up by one raw unit at a time and starts again at 1 after passing 100000, which keeps the
    // products in a bounded range.
    Currency Quantidade = 1;
    const Currency Um = 1;
    for (auto _ : State) {
        const Currency Total = (Quantidade * Preco - Desconto) * (Um + Aliquota);
        benchmark::DoNotOptimize(Total);
        Quantidade += Currency::FromRaw(1);
        if (Quantidade > 100000)
            Quantidade = 1;
    }
    // The four are two multiplications, a subtraction and an addition. Stepping and testing
    // Quantidade is timed as well but not counted.
    State.SetItemsProcessed(State.iterations() * 4); // four operations a line
}
ZELNAR_BENCHMARK(BM_CurrencyArithmetic);
ZELNAR_FIGURE(BM_CurrencyArithmetic, "currency_ops_per_s", "ops/s");

void BM_CurrencyDivisao(benchmark::State &State)
{
    // 1000 / 3 does not come out even, so the division has a remainder to deal with. The raw step
    // then gives each pass a new dividend.
    Currency Total = 1000;
    const Currency Parcelas = 3;
    for (auto _ : State) {
        benchmark::DoNotOptimize(Total / Parcelas);
        Total += Currency::FromRaw(7);
    }
    State.SetItemsProcessed(State.iterations());
}
ZELNAR_BENCHMARK(BM_CurrencyDivisao);
ZELNAR_FIGURE(BM_CurrencyDivisao, "currency_div_per_s", "ops/s");

void BM_CurrToStr(benchmark::State &State)
{
    // Starts and steps exactly as in BM_FormatCurr, so the two figures compare plain conversion
    // with a mask over the same sequence of values.
    Currency V = 1234.5678;
    for (auto _ : State) {
        benchmark::DoNotOptimize(CurrToStr(V));
        V += Currency::FromRaw(12345);
    }
    State.SetItemsProcessed(State.iterations());
}
ZELNAR_BENCHMARK(BM_CurrToStr);
ZELNAR_FIGURE(BM_CurrToStr, "currtostr_calls_per_s", "calls/s");

void BM_FormatCurr(benchmark::State &State)
{
    const QString Mascara = QStringLiteral("#,##0.00");
    Currency V = 1234.5678;
    for (auto _ : State) {
        benchmark::DoNotOptimize(FormatCurr(Mascara, V));
        V += Currency::FromRaw(12345);
    }
    State.SetItemsProcessed(State.iterations());
}
ZELNAR_BENCHMARK(BM_FormatCurr);
ZELNAR_FIGURE(BM_FormatCurr, "formatcurr_calls_per_s", "calls/s");

// --- rounding and text cleaning ---------------------------------------------

// Line totals as the program rounds them: price x quantity, full of binary noise.
std::vector<double> TotaisDeLinha()
{
    std::vector<double> Totais;
    // The count must stay a power of two, as the loops below pick an element with & 4095 instead
    // of a modulo. The first total is 1 * 0.37 * 2.005 = 0.74185.
    for (int I = 1; I <= 4096; ++I)
        Totais.push_back(I * 0.37 * (I % 7 + 1.005));
    return Totais;
}

void BM_Arredondar(benchmark::State &State)
{
    const std::vector<double> Totais = TotaisDeLinha();
    size_t I = 0;
    for (auto _ : State)
        benchmark::DoNotOptimize(TPZ_Numeric::Arredondar(Totais[I++ & 4095], 2, true));
    State.SetItemsProcessed(State.iterations());
}
ZELNAR_BENCHMARK(BM_Arredondar);
ZELNAR_FIGURE(BM_Arredondar, "arredondar_calls_per_s", "calls/s");

// Reference: the same rounding through the 15-digit text and back, as first written.
void BM_ArredondarPeloTexto(benchmark::State &State)
{
    const std::vector<double> Totais = TotaisDeLinha();
    size_t I = 0;
    for (auto _ : State) {
        // Writing the scaled value as text and reading it back drops the binary noise: 0.74185
        // becomes 74.185. Int leaves 74 and the fraction 0.185 rounds nothing up, giving 0.74.
        const double Limpo = StrToFloat(FloatToStr(Totais[I++ & 4095] * 100));
        const double Inteiro = Int(Limpo);
        const double Fracao = Limpo - Inteiro;
        // Rounds halves away from zero by adding or subtracting a comparison, which counts as 1 or
        // 0. A fraction of 0.5 raises 2 to 3, and one of -0.5 takes -2 to -3.
        benchmark::DoNotOptimize((Inteiro + (Fracao >= 0.5) - (Fracao <= -0.5)) / 100);
    }
    State.SetItemsProcessed(State.iterations());
}
ZELNAR_BENCHMARK(BM_ArredondarPeloTexto);
ZELNAR_RATIO("arredondar_vs_text_round_trip", BM_Arredondar, BM_ArredondarPeloTexto);

void BM_GetNumber(benchmark::State &State)
{
    const QString Documento = QStringLiteral("12.345.678/0001-95");
    for (auto _ : State)
        benchmark::DoNotOptimize(TPZ_String::GetNumber(Documento));
    State.SetItemsProcessed(State.iterations());
}
ZELNAR_BENCHMARK(BM_GetNumber);
ZELNAR_FIGURE(BM_GetNumber, "getnumber_calls_per_s", "calls/s");

// Mixes accented letters, digits, spaces and punctuation, and is shared so that both cleaning
// functions are timed on the same text.
const QString kEndereco = QStringLiteral("Avenida São João, 1.234 - Conceição (Apto. 12)");

void BM_SemAcento(benchmark::State &State)
{
    for (auto _ : State)
        benchmark::DoNotOptimize(TPZ_String::SemAcento(kEndereco));
    State.SetItemsProcessed(State.iterations());
}
ZELNAR_BENCHMARK(BM_SemAcento);
ZELNAR_FIGURE(BM_SemAcento, "semacento_calls_per_s", "calls/s");

void BM_GetNumbersAndLetters(benchmark::State &State)
{
    for (auto _ : State)
        benchmark::DoNotOptimize(TPZ_String::GetNumbersAndLetters(kEndereco));
    State.SetItemsProcessed(State.iterations());
}
ZELNAR_BENCHMARK(BM_GetNumbersAndLetters);
ZELNAR_FIGURE(BM_GetNumbersAndLetters, "getnumbersandletters_calls_per_s", "calls/s");

// --- hashing and AES over 64 KB ------------------------------------------------
// The rate counter counts megabytes here, so the figures read in MB/s.

constexpr int kBloco64K = 64 * 1024;

// Fills the counter that ReportRuns reads, in place of SetItemsProcessed. The library divides it
// by the elapsed time: 10000 iterations of 65536 bytes count as 655.36 MB. Call it after the loop,
// when the iteration count is final.
void MegabytesPorSegundo(benchmark::State &State, int ABytes)
{
    State.counters["items_per_second"] =
        benchmark::Counter(double(State.iterations()) * ABytes / 1e6, benchmark::Counter::kIsRate);
}

QByteArray Dados64K()
{
    // Left uninitialised because the loop writes every byte. The letters A to Z are one byte each
    // in Latin-1 and Windows-1252, so the text made from them in BM_CriptografarAES256_64K still
    // stands for 64 KB.
    QByteArray Dados(kBloco64K, Qt::Uninitialized);
    for (int I = 0; I < Dados.size(); ++I)
        Dados[I] = char('A' + I % 26);
    return Dados;
}

// AES-256 takes a 32-byte key and CBC a 16-byte IV. The EVP calls below get bare pointers without
// a length, so shorter values here would make them read past the end.
const QByteArray kChaveAES = QByteArray("0123456789abcdef0123456789abcdef");
const QByteArray kIVAES = QByteArray("ABCDEFGHIJKLMNOP");

void BM_ResumoSHA256_64K(benchmark::State &State)
{
    const QByteArray Dados = Dados64K();
    for (auto _ : State)
        benchmark::DoNotOptimize(TPZ_Criptografia::ResumoSHA256(Dados));
    MegabytesPorSegundo(State, kBloco64K);
}
ZELNAR_BENCHMARK(BM_ResumoSHA256_64K);
ZELNAR_FIGURE(BM_ResumoSHA256_64K, "sha256_64k", "MB/s");

// Reference: OpenSSL's one-shot digest, as `openssl speed -evp sha256` runs it.
void BM_EVP_SHA256_64K(benchmark::State &State)
{
    const QByteArray Dados = Dados64K();
    // Large enough for any EVP digest and reused on each pass, so the reference allocates no
    // result buffer.
    unsigned char Saida[EVP_MAX_MD_SIZE];
    unsigned int Tamanho = 0;
    for (auto _ : State) {
        EVP_Digest(Dados.constData(), size_t(Dados.size()), Saida, &Tamanho, EVP_sha256(), nullptr);
        benchmark::DoNotOptimize(Saida);
    }
    MegabytesPorSegundo(State, kBloco64K);
}
ZELNAR_BENCHMARK(BM_EVP_SHA256_64K);
ZELNAR_RATIO("sha256_64k_vs_evp", BM_ResumoSHA256_64K, BM_EVP_SHA256_64K);

void BM_AES256CBC_64K(benchmark::State &State)
{
    const QByteArray Dados = Dados64K();
    for (auto _ : State)
        benchmark::DoNotOptimize(TPZ_Criptografia::AES256CBC(Dados, kChaveAES, kIVAES, true));
    MegabytesPorSegundo(State, kBloco64K);
}
ZELNAR_BENCHMARK(BM_AES256CBC_64K);
ZELNAR_FIGURE(BM_AES256CBC_64K, "aes256cbc_64k", "MB/s");

// The whole stored form: Windows-1252 text, padding, CBC and two Base64 passes.
void BM_CriptografarAES256_64K(benchmark::State &State)
{
    // Text and key are converted before the loop. The rate counts the bytes of the input, not
    // those of the longer Base64 result.
    const QString Texto = QString::fromLatin1(Dados64K());
    const QString Chave = QString::fromLatin1(kChaveAES);
    for (auto _ : State)
        benchmark::DoNotOptimize(TPZ_Criptografia::CriptografarAES256(Texto, Chave));
    MegabytesPorSegundo(State, kBloco64K);
}
ZELNAR_BENCHMARK(BM_CriptografarAES256_64K);
ZELNAR_FIGURE(BM_CriptografarAES256_64K, "criptografar_aes256_64k", "MB/s");

// Reference: one EVP context set up once and fed 64 KB per call, as
// `openssl speed -evp aes-256-cbc` does.
void BM_EVP_AES256CBC_64K(benchmark::State &State)
{
    const QByteArray Dados = Dados64K();
    // EVP_EncryptUpdate may write up to one block more than its input, hence the 16 spare bytes.
    QByteArray Saida(kBloco64K + 16, Qt::Uninitialized);
    EVP_CIPHER_CTX *Ctx = EVP_CIPHER_CTX_new();
    EVP_EncryptInit_ex(Ctx, EVP_aes_256_cbc(), nullptr, reinterpret_cast<const unsigned char *>(kChaveAES.constData()),
                       reinterpret_cast<const unsigned char *>(kIVAES.constData()));
    // 65536 bytes are exactly 4096 blocks, so there is nothing to pad and no closing call is made.
    // The CBC chain simply runs on from one pass to the next, which does not change the work per
    // call.
    EVP_CIPHER_CTX_set_padding(Ctx, 0);
    for (auto _ : State) {
        int Escritos = 0;
        EVP_EncryptUpdate(Ctx, reinterpret_cast<unsigned char *>(Saida.data()), &Escritos,
                          reinterpret_cast<const unsigned char *>(Dados.constData()), kBloco64K);
        benchmark::DoNotOptimize(Saida.data());
    }
    EVP_CIPHER_CTX_free(Ctx);
    MegabytesPorSegundo(State, kBloco64K);
}
ZELNAR_BENCHMARK(BM_EVP_AES256CBC_64K);
ZELNAR_RATIO("aes256cbc_64k_vs_evp", BM_AES256CBC_64K, BM_EVP_AES256CBC_64K);
ZELNAR_RATIO("criptografar_aes256_64k_vs_evp", BM_CriptografarAES256_64K, BM_EVP_AES256CBC_64K);

} // namespace

// The core is initialised before any benchmark runs. Arguments that remain unrecognised end the
// program with 1 before anything is measured. The figures are printed last, from what the reporter
// gathered, and ZelnarBench supplies the exit code.
int main(int argc, char **argv)
{
    QCoreApplication App(argc, argv);
    InicializarZelnarCore();
    ZelnarBench::Inicializar(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    TReporter Reporter;
    ZelnarBench::Executar(&Reporter);
    benchmark::Shutdown();
    Reporter.ImprimirFiguras();
    return ZelnarBench::Resultado();
}
