// Document validation throughput: ValidarCPF, ValidarCNPJ and ValidarIE over a million
// generated numbers each (about half valid, typed with and without punctuation).
#include <benchmark/benchmark.h>

#include "ZelnarBench.h"

#include <QCoreApplication>
#include <QMap>
#include <cstdio>
#include <random>
#include <vector>

#include "TDOZuValidador.h"
#include "ZelnarCore.h"

namespace {

// A million of each, timed; a few thousand in the one-iteration mode.
int Quantidade()
{
    return ZelnarBench::Tamanho(1000000, 2000);
}

// Modulo 11 check digit: weights start at 2 on the last digit, grow leftwards and return to 2
// after APesoFinal. For 100000000 with final weight 11, the 1 has weight 10, the sum is 10 and the
// digit is 11 - 10 = 1. Remainders 0 and 1 give 0, since 11 - r would not fit in one digit.
int Digito11(const QString &ADigitos, int APesoFinal)
{
    int lSoma = 0, lPeso = 2;
    for (qsizetype i = ADigitos.size() - 1; i >= 0; --i) {
        // Subtracting the code of '0' also gives letters a value, as alphanumeric CNPJs need: 'A'
        // counts as 17.
        lSoma += (ADigitos.at(i).unicode() - u'0') * lPeso;
        lPeso = lPeso == APesoFinal ? 2 : lPeso + 1;
    }
    const int r = lSoma % 11;
    return r < 2 ? 0 : 11 - r;
}

// A valid number, then half of them spoiled in one check digit.
QString Estragar(QString ANumero, std::mt19937 &AGerador)
{
    // Adding 1 modulo 10 always changes the digit, 9 becoming 0, so a spoiled number can never
    // stay valid.
    if (AGerador() % 2)
        ANumero.back() = QChar(char16_t(u'0' + (ANumero.back().unicode() - u'0' + 1) % 10));
    return ANumero;
}

const std::vector<QString> &CPFs()
{
    static const std::vector<QString> kLista = [] {
        // The fixed seed produces the same numbers on every run, which keeps the figures
        // comparable.
        std::mt19937 lGerador(11);
        std::vector<QString> l;
        l.reserve(Quantidade());
        for (int n = 0; n < Quantidade(); ++n) {
            // The range is 100000000 to 999999998, always nine digits, so no padding is needed
            // before the check digits.
            QString S = QString::number(100000000 + lGerador() % 899999999);
            // The second check digit is computed over the first, so the order matters: 100000000
            // gets 1, then 9.
            S += QString::number(Digito11(S, 11));
            S += QString::number(Digito11(S, 11));
            S = Estragar(S, lGerador);
            // Odd positions stay plain; even ones are punctuated, as in 100.000.000-19.
            l.push_back(n % 2 ? S : S.left(3) + u'.' + S.mid(3, 3) + u'.' + S.mid(6, 3) + u'-' + S.mid(9));
        }
        return l;
    }();
    return kLista;
}

const std::vector<QString> &CNPJs()
{
    static const std::vector<QString> kLista = [] {
        static const char kAlfa[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
        std::mt19937 lGerador(14);
        std::vector<QString> l;
        l.reserve(Quantidade());
        for (int n = 0; n < Quantidade(); ++n) {
            QString S;
            // One in four draws from all 36 characters. The check digits are numeric even then,
            // which Estragar relies on when it changes the last one.
            const bool lAlfanumerico = n % 4 == 0;
            for (int i = 0; i < 12; ++i)
                S += QChar(kAlfa[lGerador() % (lAlfanumerico ? 36 : 10)]);
            // Final weight 9 makes the weights wrap within the 12 characters: 2 to 9, then 2 to 5.
            S += QString::number(Digito11(S, 9));
            S += QString::number(Digito11(S, 9));
            S = Estragar(S, lGerador);
            l.push_back(n % 2 ? S : FormatarCNPJ(S));
        }
        return l;
    }();
    return kLista;
}

const std::vector<std::pair<QString, QString>> &IEs()
{
    // Valid registrations of every state; one digit of each copy is redrawn, which keeps
    // the whole rule running and leaves about one in ten valid.
    static const std::vector<std::pair<QString, QString>> kLista = [] {
        // Kept as text because leading zeros count and lengths differ, from 8 digits for RJ to 14
        // for RO.
        const std::pair<const char *, const char *> kBase[] = {
            {"AC", "0100482300112"}, {"AL", "240000048"}, {"AP", "030123459"}, {"AM", "041458710"},
            {"BA", "100000306"}, {"CE", "060000015"}, {"DF", "0730000100109"}, {"ES", "082560331"},
            {"GO", "109876547"}, {"MA", "120000385"}, {"MT", "00130000019"}, {"MS", "283123419"},
            {"MG", "0623079040081"}, {"PA", "159999995"}, {"PB", "160000017"}, {"PR", "1234567850"},
            {"PE", "032141840"}, {"PI", "193016567"}, {"RJ", "99999993"}, {"RN", "200400401"},
            {"RS", "2243658792"}, {"RO", "00000000625213"}, {"RR", "240066281"}, {"SC", "251040852"},
            {"SE", "271234563"}, {"SP", "110042490114"}, {"TO", "29010227836"}};
        std::mt19937 lGerador(27);
        std::vector<std::pair<QString, QString>> l;
        l.reserve(Quantidade());
        for (int n = 0; n < Quantidade(); ++n) {
            const auto &[lUF, lIE] = kBase[n % std::size(kBase)];
            QString S = QString::fromLatin1(lIE);
            S.back() = QChar(char16_t(u'0' + lGerador() % 10));
            l.emplace_back(S, QString::fromLatin1(lUF));
        }
        return l;
    }();
    return kLista;
}

void BM_ValidarCPF(benchmark::State &state)
{
    // The list is fetched outside the timed loop. It must not be empty, as l[i] is read before the
    // index is checked.
    const auto &l = CPFs();
    size_t i = 0, lValidos = 0;
    for (auto _ : state) {
        // An empty result counts as a valid number.
        lValidos += ValidarCPF(l[i]).isEmpty();
        if (++i == l.size())
            i = 0;
    }
    // Using the count keeps the compiler from dropping the validation calls as dead code.
    benchmark::DoNotOptimize(lValidos);
    // Gives the run its items_per_second counter, which TColetor reads.
    state.SetItemsProcessed(state.iterations());
}
// With the full list, a million iterations visit each number exactly once; a shorter list is
// repeated.
ZELNAR_BENCHMARK(BM_ValidarCPF)->Iterations(1000000);

void BM_ValidarCNPJ(benchmark::State &state)
{
    const auto &l = CNPJs();
    size_t i = 0, lValidos = 0;
    for (auto _ : state) {
        lValidos += ValidarCNPJ(l[i]).isEmpty();
        if (++i == l.size())
            i = 0;
    }
    benchmark::DoNotOptimize(lValidos);
    state.SetItemsProcessed(state.iterations());
}
ZELNAR_BENCHMARK(BM_ValidarCNPJ)->Iterations(1000000);

void BM_ValidarIE(benchmark::State &state)
{
    const auto &l = IEs();
    size_t i = 0, lValidos = 0;
    for (auto _ : state) {
        // The state goes with each number because it selects the rule, and the list cycles through
        // all 27.
        lValidos += ValidarIE(l[i].first, l[i].second).isEmpty();
        if (++i == l.size())
            i = 0;
    }
    benchmark::DoNotOptimize(lValidos);
    state.SetItemsProcessed(state.iterations());
}
ZELNAR_BENCHMARK(BM_ValidarIE)->Iterations(1000000);

class TColetor : public ZelnarBench::TRelatorConsole {
public:
    void ReportRuns(const std::vector<Run> &ARuns) override
    {
        // Only measured runs are kept; aggregates such as mean or median are skipped. A repeated
        // run overwrites the earlier value under the same name.
        for (const Run &r : ARuns)
            if (r.run_type == Run::RT_Iteration) {
                const auto it = r.counters.find("items_per_second");
                if (it != r.counters.end())
                    PorSegundo[QString::fromStdString(r.run_name.function_name)] = it->second.value;
            }
        // Passes the runs on, so the usual console table is still printed.
        ConsoleReporter::ReportRuns(ARuns);
    }
    QMap<QString, double> PorSegundo;
};

}  // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    InicializarZelnarCore();
    ZelnarBench::Inicializar(&argc, argv);
    // Generated before timing, so the figures are validation alone.
    CPFs();
    CNPJs();
    IEs();
    TColetor coletor;
    ZelnarBench::Executar(&coletor);
    benchmark::Shutdown();
    const std::pair<const char *, const char *> kFiguras[] = {
        {"BM_ValidarCPF", "validar_cpf"},
        {"BM_ValidarCNPJ", "validar_cnpj"},
        {"BM_ValidarIE", "validar_ie"}};
    for (const auto &[lBenchmark, lFigura] : kFiguras) {
        // A benchmark that did not run, for instance because it was filtered out, yields 0 and
        // prints no figure. A rate of 2500000 per second prints as 2.50.
        const double lValor = coletor.PorSegundo.value(QString::fromLatin1(lBenchmark));
        if (lValor > 0)
            std::printf("figure %s %.2f million_per_second\n", lFigura, lValor / 1e6);
    }
    return ZelnarBench::Resultado();
}
