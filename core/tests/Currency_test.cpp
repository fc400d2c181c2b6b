/*
 * Pins down the arithmetic, conversions and text forms of Currency, a signed 64-bit count of
 * ten-thousandths: raw 10000 is 1. Tables feed doubles, operand pairs, raw values and texts into
 * short parameterised bodies, which mostly compare Raw() so that no formatting or floating point
 * hides a wrong last digit. Plain tests cover range errors, mixed operands and explicit settings.
 * Results round half to even at the fourth place, while formatting to two places rounds half away
 * from zero. Texts without explicit settings expect a decimal comma, a thousands point and R$.
 */
#include <gtest/gtest.h>

#include "Currency.h"
#include "SysUtils.h"

#include <cmath>
#include <limits>

namespace {

std::string T(const QString &S) { return S.toStdString(); }
// Decodes as UTF-8 so that the row holding U+0661 reaches the parser as one Arabic digit, not as
// two Latin-1 characters.
QString Q(const char *S) { return QString::fromUtf8(S); }
constexpr qint64 kMax = std::numeric_limits<qint64>::max();
// The negative side reaches one count further than kMax, so the magnitude of kMin does not fit in
// a qint64.
constexpr qint64 kMin = std::numeric_limits<qint64>::min();

struct CasoDouble {
    const char *nome;
    double valor;
    qint64 bruto;
};

// Exact binary halves (1/32, 3/32) show the tie rule; 0.00005 is stored a hair
// above the half and so rounds up, as the FPU does with the stored value.
const CasoDouble kDoubles[] = {
    {"simples", 1.5, 15000},
    {"quatro_casas", 1.2345, 12345},
    {"meio_exato_para_par_desce", 0.03125, 312},
    {"meio_exato_para_par_sobe", 0.09375, 938},
    {"meio_exato_negativo", -0.03125, -312},
    {"armazenado_acima_do_meio", 0.00005, 1},
    {"quinta_casa_abaixo_do_meio", 1.23454, 12345},
    {"quinta_casa_acima_do_meio", 1.23456, 12346},
    {"centavos_binarios", 0.1 + 0.2, 3000},
    {"maior_inteiro_de_reais", 922337203685477.0, 9223372036854770000LL},
    {"zero_negativo", -0.0, 0},
};

class CurrencyDeDouble : public testing::TestWithParam<CasoDouble> {};

TEST_P(CurrencyDeDouble, ArredondaMeioParaParNaQuartaCasa)
{
    const auto &C = GetParam();
    // The row 922337203685477.0 needs more precision than a double product has: doubles just below
    // 2^63 are 1024 apart, and 9223372036854770000 is not one of them.
    EXPECT_EQ(Currency(C.valor).Raw(), C.bruto);
}

// The nome column becomes the test name suffix, so it must be unique within its table and use only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Currency, CurrencyDeDouble, testing::ValuesIn(kDoubles),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST(Currency, ConversoesForaDaFaixaLevantamEmVezDeDarVolta)
{
    // 1e15 would need raw 1e19, beyond the limit of about 9.22e18.
    EXPECT_THROW(Currency(1e15), EOverflow);
    EXPECT_THROW(Currency(-1e15), EOverflow);
    EXPECT_THROW(Currency(std::numeric_limits<double>::infinity()), EOverflow);
    // NaN has no magnitude to overflow with, so it raises a different class from infinity.
    EXPECT_THROW(Currency(std::numeric_limits<double>::quiet_NaN()), EInvalidOp);
    // One unit too many: 9223372036854780000 exceeds kMax, while 922337203685477 below still fits
    // with 5807 counts to spare.
    EXPECT_THROW(Currency(922337203685478LL), EOverflow);
    // Cast to a signed integer this value would become -1 and pass as a valid amount, so the
    // unsigned range has to be checked before any such cast.
    EXPECT_THROW(Currency(std::numeric_limits<quint64>::max()), EOverflow);
    EXPECT_EQ(Currency(922337203685477LL).Raw(), 9223372036854770000LL);
    EXPECT_EQ(Currency(-7).Raw(), -70000);
    EXPECT_EQ(Currency(0.5f).Raw(), 5000);
    try {
        Currency(1e300);
    } catch (const EOverflow &E) {
        EXPECT_EQ(T(E.Message()), "Floating point overflow");
    }
}

// Operands and result are raw counts, so a product is a*b/10000 and a quotient a*10000/b. For
// 12345 times 12345 that is 152399025/10000 = 15239.9025, rounded to 15240. The rows with
// 9000000000000000000 and kMax pass 64 bits before the final division, so the intermediate must be
// wider.
struct CasoConta {
    const char *nome;
    qint64 a, b;
    char operacao;
    qint64 esperado;
};

// Raw values: 10000 is 1,0000.
const CasoConta kContas[] = {
    {"soma", 12345, 10000, '+', 22345},
    {"subtracao_negativa", 10000, 12345, '-', -2345},
    {"produto_exato", 15000, 20000, '*', 30000},
    {"produto_quinta_casa_acima", 12345, 12345, '*', 15240},          // 1,52399025
    {"produto_meio_para_par_desce", 1, 5000, '*', 0},                 // 0,00005
    {"produto_meio_para_par_sobe", 3, 5000, '*', 2},                  // 0,00015
    {"produto_meio_negativo", -3, 5000, '*', -2},
    {"produto_grande_sem_perda", 9000000000000000000LL, 10000, '*', 9000000000000000000LL},
    {"divisao_dizima", 10000, 30000, '/', 3333},
    {"divisao_dizima_sobe", 20000, 30000, '/', 6667},
    {"divisao_negativa", -20000, 30000, '/', -6667},
    {"divisao_meio_para_par", 1, 20000, '/', 0},                      // 0,00005
    {"divisao_meio_para_par_sobe", 3, 20000, '/', 2},
    {"divisao_grande", kMax, 10000, '/', kMax},
};

class CurrencyAritmetica : public testing::TestWithParam<CasoConta> {};

TEST_P(CurrencyAritmetica, ArredondaUmaVezNoFim)
{
    const auto &C = GetParam();
    // FromRaw sets the exact count, which keeps conversion rounding out of the operands.
    const Currency A = Currency::FromRaw(C.a), B = Currency::FromRaw(C.b);
    Currency R;
    switch (C.operacao) {
    case '+': R = A + B; break;
    case '-': R = A - B; break;
    case '*': R = A * B; break;
    default: R = A / B; break;
    }
    EXPECT_EQ(R.Raw(), C.esperado);
}

INSTANTIATE_TEST_SUITE_P(Currency, CurrencyAritmetica, testing::ValuesIn(kContas),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST(Currency, EstouroEDivisaoPorZeroLevantam)
{
    const Currency Max = Currency::FromRaw(kMax), Min = Currency::FromRaw(kMin);
    EXPECT_THROW(Max + Currency::FromRaw(1), EOverflow);
    EXPECT_THROW(Min - Currency::FromRaw(1), EOverflow);
    // The range is not symmetric: the negated minimum would be 9223372036854775808, one above
    // kMax.
    EXPECT_THROW(-Min, EOverflow);
    EXPECT_THROW(Max * Currency(2), EOverflow);
    EXPECT_THROW(Max * 2, EOverflow);
    EXPECT_THROW(Max * 1.5, EOverflow);
    // Dividing by the smallest positive amount multiplies the raw count by 10000.
    EXPECT_THROW(Max / Currency::FromRaw(1), EOverflow); // / 0,0001
    EXPECT_THROW(Currency(1) / Currency(), EZeroDivide);
    EXPECT_THROW(Currency(1) / 0, EZeroDivide);
    EXPECT_THROW(Currency(1) / 0.0, EZeroDivide);
    // Zero over zero is an invalid operation, not a division by zero, so the numerator must be
    // looked at too.
    EXPECT_THROW(Currency() / Currency(), EInvalidOp);
    try {
        Currency(1) / Currency();
    } catch (const EZeroDivide &E) {
        EXPECT_EQ(T(E.Message()), "Floating point division by zero");
    }
}

TEST(Currency, EscalarRealEntraInteiroNaConta)
{
    // Delphi multiplies by the whole double and rounds once.
    EXPECT_EQ((Currency(10) * 1.23456).Raw(), 123456);
    // Rounding the factor to 1.2346 first would give 123460, so the double has to enter the
    // product unrounded, on either side of the operator.
    EXPECT_EQ((1.23456 * Currency(10)).Raw(), 123456);
    EXPECT_EQ((Currency(1) / 3.0).Raw(), 3333);
    EXPECT_EQ((Currency(1) + 0.00004).Raw(), 10000);
    EXPECT_EQ((Currency(1) - 0.25).Raw(), 7500);
    EXPECT_EQ((Currency(3) * 2).Raw(), 60000);
    EXPECT_EQ((2 * Currency(3)).Raw(), 60000);
    EXPECT_EQ((Currency(1) / 3).Raw(), 3333);
    EXPECT_EQ((Currency(1) + 2).Raw(), 30000);
    EXPECT_EQ((5 - Currency(1)).Raw(), 40000);
    Currency Soma;
    // Each 0.1 converts to raw 1000, so ten additions reach exactly 10000.
    for (int I = 0; I < 10; ++I)
        Soma += Currency(0.1);
    EXPECT_EQ(Soma, Currency(1)); // where ten doubles of 0.1 miss 1.0
    EXPECT_DOUBLE_EQ(Currency::FromRaw(12345).ToDouble(), 1.2345);
}

TEST(Currency, ComparacoesEConversoesImplicitas)
{
    EXPECT_TRUE(Currency(1.5) == 1.5);
    EXPECT_TRUE(Currency(1) < Currency(1.0001));
    EXPECT_TRUE(Currency(-1) < 0);
    EXPECT_TRUE(Currency(2) >= 2);
    EXPECT_NE(Currency(1), Currency(1.0001));
    // Copy-initialisation from a plain 0 compiles only while the integer constructor stays
    // implicit and unambiguous.
    const Currency Zero = 0;
    EXPECT_EQ(Zero.Raw(), 0);
}

// One raw value and its five renderings. Raw 1250 is 0,125 and becomes 0,13 at two places, where
// half to even would give 0,12. Raw -10 keeps its sign as -0,001 but loses it once it rounds to
// 0,00.
struct CasoTexto {
    const char *nome;
    qint64 bruto;
    const char *curr, *fixo2, *numero2, *moeda, *mascara;
};

const CasoTexto kTextos[] = {
    {"inteiro", 10000, "1", "1,00", "1,00", "R$ 1,00", "1,00"},
    {"sem_zeros_no_fim", 15000, "1,5", "1,50", "1,50", "R$ 1,50", "1,50"},
    {"quatro_casas", 12345, "1,2345", "1,23", "1,23", "R$ 1,23", "1,23"},
    {"meio_centavo_para_longe_do_zero", 1250, "0,125", "0,13", "0,13", "R$ 0,13", "0,13"},
    {"negativo", -12345678900LL, "-1234567,89", "-1234567,89", "-1.234.567,89", "-R$ 1.234.567,89", "-1.234.567,89"},
    {"zero", 0, "0", "0,00", "0,00", "R$ 0,00", "0,00"},
    {"negativo_que_vira_zero", -10, "-0,001", "0,00", "0,00", "R$ 0,00", "0,00"},
    {"maximo", kMax, "922337203685477,5807", "922337203685477,58", "922.337.203.685.477,58",
     "R$ 922.337.203.685.477,58", "922.337.203.685.477,58"},
    {"minimo", kMin, "-922337203685477,5808", "-922337203685477,58", "-922.337.203.685.477,58",
     "-R$ 922.337.203.685.477,58", "-922.337.203.685.477,58"},
};

class CurrencyTexto : public testing::TestWithParam<CasoTexto> {};

TEST_P(CurrencyTexto, FormataOsDigitosExatos)
{
    const auto &C = GetParam();
    const Currency V = Currency::FromRaw(C.bruto);
    EXPECT_EQ(T(CurrToStr(V)), C.curr);
    EXPECT_EQ(T(CurrToStrF(V, ffFixed, 2)), C.fixo2);
    EXPECT_EQ(T(CurrToStrF(V, ffNumber, 2)), C.numero2);
    EXPECT_EQ(T(CurrToStrF(V, ffCurrency, 2)), C.moeda);
    // In the mask the comma and point are placeholders; the output takes its separators from the
    // settings.
    EXPECT_EQ(T(FormatCurr(QStringLiteral("#,##0.00"), V)), C.mascara);
    // Every value survives the trip through its own text.
    EXPECT_EQ(StrToCurr(CurrToStr(V)), V);
}

INSTANTIATE_TEST_SUITE_P(Currency, CurrencyTexto, testing::ValuesIn(kTextos),
                         [](const auto &info) { return std::string(info.param.nome); });

// bruto counts only when ok is true. Digits past the fifth place still decide a tie: 0,00005 falls
// to 0, but 0,000050001 rises to 1. Thousands separators and currency signs are refused, and a
// huge negative exponent gives zero instead of an error.
struct CasoLeitura {
    const char *nome;
    const char *texto;
    bool ok;
    qint64 bruto;
};

const CasoLeitura kLeituras[] = {
    {"simples", "1,5", true, 15000},
    {"brancos_em_volta", "  -2,25 ", true, -22500},
    {"mais", "+3", true, 30000},
    {"sem_parte_inteira", ",5", true, 5000},
    {"quinta_casa_meio_para_par_desce", "0,00005", true, 0},
    {"quinta_casa_meio_para_par_sobe", "0,00015", true, 2},
    {"quinta_casa_pouco_acima_do_meio", "0,000050001", true, 1},
    {"quinta_casa_meio_negativo", "-0,00015", true, -2},
    {"muitas_casas", "1,23456789", true, 12346},
    {"expoente", "1,5e3", true, 15000000},
    {"expoente_negativo", "15E-1", true, 15000},
    {"abaixo_do_centesimo_de_centavo", "1e-9", true, 0},
    {"expoente_enorme_negativo", "1e-99999999999999", true, 0},
    {"zeros", "000,000", true, 0},
    {"maximo", "922337203685477,5807", true, kMax},
    {"minimo", "-922337203685477,5808", true, kMin},
    {"acima_do_maximo", "922337203685477,5808", false, 0},
    {"arredonda_para_fora_da_faixa", "922337203685477,58075", false, 0},
    {"enorme", "1e30", false, 0},
    {"expoente_enorme", "1e99999999999999", false, 0},
    {"vazio", "", false, 0},
    {"so_brancos", "  ", false, 0},
    {"ponto_decimal", "1.5", false, 0},
    {"milhar", "1.000,00", false, 0},
    {"moeda", "R$ 1,00", false, 0},
    {"expoente_sem_digitos", "1e", false, 0},
    {"so_virgula", ",", false, 0},
    {"texto", "abc", false, 0},
    {"digitos_arabes", "\u0661", false, 0},
};

class StrToCurrDelphi : public testing::TestWithParam<CasoLeitura> {};

TEST_P(StrToCurrDelphi, LeOTextoExatoOuRecusa)
{
    const auto &C = GetParam();
    const QString S = Q(C.texto);
    // -99 is not the expected value of any row, so it cannot be mistaken for a parsed result.
    Currency V = Currency::FromRaw(-99);
    ASSERT_EQ(TryStrToCurr(S, V), C.ok);
    EXPECT_EQ(StrToCurrDef(S, Currency::FromRaw(-99)).Raw(), C.ok ? C.bruto : -99);
    if (C.ok) {
        EXPECT_EQ(V.Raw(), C.bruto);
        EXPECT_EQ(StrToCurr(S).Raw(), C.bruto);
    } else {
        try {
            StrToCurr(S);
            // Without this line a call that returned normally would pass the refusal rows
            // unnoticed.
            ADD_FAILURE() << "nothing raised";
        } catch (const EConvertError &E) {
            // The message quotes the input untouched, blanks included.
            EXPECT_EQ(T(E.Message()), "'" + std::string(C.texto) + "' is not a valid floating point value");
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Currency, StrToCurrDelphi, testing::ValuesIn(kLeituras),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST(Currency, SettingsExplicitas)
{
    // Explicit settings replace the process ones: the point, refused in the table above, is now
    // the decimal separator.
    const TFormatSettings Ponto = TFormatSettings::Invariant();
    EXPECT_EQ(StrToCurr(QStringLiteral("1.25"), Ponto).Raw(), 12500);
    EXPECT_EQ(T(CurrToStr(Currency(1.25), Ponto)), "1.25");
    EXPECT_EQ(T(FormatCurr(QStringLiteral("#,##0.00"), Currency(1234.5), Ponto)), "1,234.50");
}

} // namespace
