/*
 * Checks the SysUtils routines that round doubles and turn numbers and booleans into text and
 * back, against fixed expected results. Most groups have the same shape: a const table of rows, a
 * fixture parameterized on the row type, a TEST_P body that runs once per row, and an
 * instantiation that names each run after its row. Where a conversion has Try, Def and raising
 * forms, the body feeds the same text to them and requires them to agree. Calls without explicit
 * settings are expected to use a decimal comma, a point between thousands and the R$ prefix. Plain
 * TEST bodies cover what does not fit a table: out-of-range input, random text, long results and
 * explicit settings.
 */
#include <gtest/gtest.h>

#include "SysUtils.h"

#include <cfloat>
#include <cmath>
#include <limits>
#include <random>
#include <vector>

namespace {

// Results are compared as UTF-8 std::string, so non-ASCII text matches the literals byte for byte
// and gtest prints it readably when a check fails.
std::string T(const QString &S) { return S.toStdString(); }
QString Q(const char *S) { return QString::fromUtf8(S); }
// NaN is unequal to itself, so it serves here only as input whose outcome is an exception or a
// text, not as a value for EXPECT_EQ.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// Runs the callable and returns the text of the EConvertError it raises. The fallback string
// equals no expected message, so a call that raises nothing shows up as a plain mismatch. Another
// exception type is not caught here and fails the running test through gtest.
template <typename F>
std::string MensagemDe(F &&AFuncao)
{
    try {
        AFuncao();
    } catch (const EConvertError &E) {
        return T(E.Message());
    }
    return "(nothing raised)";
}

// --- rounding -------------------------------------------------------------

struct CasoRound {
    const char *nome;
    double valor;
    qint64 round, trunc;
};

// Exact halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4. Other rows catch the shortcut
// of adding 0.5 and cutting: 0.49999999999999994 + 0.5 becomes 1.0 in binary, and 4503599627370497
// + 0.5 becomes 4503599627370498, as doubles of that size have no fraction bits. The last row is
// the lowest qint64, which is exactly a double and must still be accepted.
const CasoRound kRound[] = {
    {"meio_par_desce", 2.5, 2, 2},
    {"meio_impar_sobe", 3.5, 4, 3},
    {"meio_zero", 0.5, 0, 0},
    {"meio_negativo_par", -2.5, -2, -2},
    {"meio_negativo_impar", -3.5, -4, -3},
    {"acima_do_meio", 2.5000000000000004, 3, 2},
    {"logo_abaixo_do_meio", 0.49999999999999994, 0, 0},
    {"abaixo_do_meio_negativo", -1.4, -1, -1},
    {"grande_exato", 4503599627370497.0, 4503599627370497LL, 4503599627370497LL},
    {"limite_inferior", -9223372036854775808.0, std::numeric_limits<qint64>::min(), std::numeric_limits<qint64>::min()},
};

class RoundDelphi : public testing::TestWithParam<CasoRound> {};

TEST_P(RoundDelphi, MeioParaParETruncaParaZero)
{
    const auto &C = GetParam();
    EXPECT_EQ(Round(C.valor), C.round);
    EXPECT_EQ(Trunc(C.valor), C.trunc);
    // Int gives its result as a double. The cast loses nothing, because each trunc value in the
    // table is exactly representable as one.
    EXPECT_EQ(Int(C.valor), static_cast<double>(C.trunc));
}

// gtest accepts only ASCII letters, digits and underscores in these names and requires them to be
// unique within the suite, so a new row's nome must respect both.
INSTANTIATE_TEST_SUITE_P(SysUtils, RoundDelphi, testing::ValuesIn(kRound),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST(SysUtilsRound, ForaDaFaixaLevantaEInvalidOp)
{
    // 9223372036854775808.0 is 2^63, one more than the largest qint64, so it is the first double
    // too big to convert. The range is lopsided: -2^63 is a valid row in kRound, while +2^63 has
    // to raise.
    for (const double V : {kNaN, kInf, -kInf, 9223372036854775808.0, 1e19, -1e19}) {
        EXPECT_THROW(Round(V), EInvalidOp) << V;
        EXPECT_THROW(Trunc(V), EInvalidOp) << V;
    }
    // The loop above already requires NaN to raise, so this call is only there to read the
    // message.
    try {
        Round(kNaN);
    } catch (const EInvalidOp &E) {
        EXPECT_EQ(T(E.Message()), "Invalid floating point operation");
    }
}

// The fraction keeps the sign of its input and Int cuts toward zero, so -1.25 leaves -0.25 and
// -1.75 becomes -1. The inputs are exact in binary, which is why plain equality works.
TEST(SysUtilsRound, FracGuardaOSinal)
{
    EXPECT_EQ(Frac(1.25), 0.25);
    EXPECT_EQ(Frac(-1.25), -0.25);
    EXPECT_EQ(Frac(3.0), 0.0);
    EXPECT_EQ(Int(-1.75), -1.0);
}

// digito is a power of ten: -2 rounds to hundredths, 3 to thousands, so 1234567 becomes 1235000.
// Each row carries two results because the functions differ on exact halves: roundTo takes the
// even neighbour, simples goes away from zero. For 1250 at digit 2 that means 1200 against 1300,
// and for 0.125 at -2 it means 0.12 against 0.13.
struct CasoRoundTo {
    const char *nome;
    double valor;
    int digito;
    double roundTo, simples;
};

// Halves in the table are exact binary values; 2.675 and 1.245 are not halves
// once stored (2.67499999... and 1.24500000...1), so they round by what is stored.
const CasoRoundTo kRoundTo[] = {
    {"centesimos", 1.234, -2, 1.23, 1.23},
    {"milhares", 1234567, 3, 1235000, 1235000},
    {"meio_exato_par", 0.125, -2, 0.12, 0.13},
    {"meio_exato_impar", 0.375, -2, 0.38, 0.38},
    {"meio_exato_negativo", -0.125, -2, -0.12, -0.13},
    {"inteiro_meio_par", 2.5, 0, 2, 3},
    {"centena_meio", 1250, 2, 1200, 1300},
    {"binario_abaixo_do_meio", 2.675, -2, 2.67, 2.67},
    {"binario_acima_do_meio", 1.245, -2, 1.25, 1.25},
    {"zero", 0, -2, 0, 0},
    {"quatro_casas", 1.23456, -4, 1.2346, 1.2346},
};

class RoundToDelphi : public testing::TestWithParam<CasoRoundTo> {};

TEST_P(RoundToDelphi, BancarioESimples)
{
    const auto &C = GetParam();
    // The result is the double nearest the decimal, so equality is exact.
    EXPECT_EQ(RoundTo(C.valor, C.digito), C.roundTo);
    EXPECT_EQ(SimpleRoundTo(C.valor, C.digito), C.simples);
}

INSTANTIATE_TEST_SUITE_P(SysUtils, RoundToDelphi, testing::ValuesIn(kRoundTo),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST(SysUtilsRound, SimpleRoundToPorPadraoEmCentavosENaoArredondaQuaseMeio)
{
    // Called without a digit, SimpleRoundTo works to hundredths.
    EXPECT_EQ(SimpleRoundTo(10.005), 10.01); // 10.005 is stored as 10.0050000000000007
    EXPECT_EQ(SimpleRoundTo(-10.005), -10.01);
    // Int(x + 0.5) would make this 1: the sum rounds up in binary.
    EXPECT_EQ(SimpleRoundTo(0.49999999999999994, 0), 0.0);
}

TEST(SysUtilsRound, SameValueEIsZeroComToleranciaDoDelphi)
{
    // 0.1 + 0.2 is stored slightly above 0.3, so == would be false here; the default tolerance
    // must absorb that.
    EXPECT_TRUE(SameValue(0.1 + 0.2, 0.3));
    // At this size the tolerance is about 1e15 * 1E-12 = 1000, far more than the difference of
    // 0.5.
    EXPECT_TRUE(SameValue(1e15, 1e15 + 0.5)); // relative: 1E-12 of the smaller
    EXPECT_FALSE(SameValue(1.0, 1.000001));
    // An explicit third argument replaces the default tolerance: 0.05 apart is within 0.1.
    EXPECT_TRUE(SameValue(1.0, 1.05, 0.1));
    EXPECT_FALSE(SameValue(1.0, -1.0));
    // This pair brackets the default tolerance of IsZero: 1e-13 counts as zero and 1e-11 does not.
    EXPECT_TRUE(IsZero(1e-13));
    EXPECT_FALSE(IsZero(1e-11));
    EXPECT_TRUE(IsZero(0.05, 0.1));
    EXPECT_TRUE(IsZero(-0.0));
}

// --- integers -------------------------------------------------------------

TEST(SysUtilsInteiros, IntToStrEIntToHex)
{
    EXPECT_EQ(T(IntToStr(-42)), "-42");
    EXPECT_EQ(T(IntToStr(std::numeric_limits<qint64>::min())), "-9223372036854775808");
    EXPECT_EQ(T(IntToStr(static_cast<long>(7))), "7");
    // This value exceeds the largest 32-bit int, so it would print as negative if it were narrowed
    // to a signed int on the way.
    EXPECT_EQ(T(IntToStr(4000000000u)), "4000000000");
    // The second argument is a minimum width: 255 is padded to 00FF at 4 and is never cut at 0.
    EXPECT_EQ(T(IntToHex(255, 4)), "00FF");
    EXPECT_EQ(T(IntToHex(255, 0)), "FF");
    // The argument's type sets how many digits a negative number has: -1 as int is 8 F's, as
    // qint64 it is 16, even though 2 were asked for.
    EXPECT_EQ(T(IntToHex(-1, 2)), "FFFFFFFF");
    EXPECT_EQ(T(IntToHex(static_cast<qint64>(-1), 2)), "FFFFFFFFFFFFFFFF");
    EXPECT_EQ(T(IntToHex(static_cast<qint64>(0xABCDEF0123LL), 12)), "00ABCDEF0123");
}

// One text is judged by both the 32-bit and the 64-bit parser, so each has its own flag and value.
// v32 and v64 are ignored when their flag is false.
struct CasoInt {
    const char *nome;
    const char *texto;
    bool ok32;
    int v32;
    bool ok64;
    qint64 v64;
};

// Leading spaces are accepted, but trailing spaces, inner spaces and tabs are not. Hex may start
// with $, 0x or X, after an optional sign. A hex text that fills 32 bits is taken as a bit
// pattern, so $FFFFFFFF is -1 as int but 4294967295 as qint64, whereas decimal 2147483648 is
// refused as int. Digits outside ASCII are refused although Unicode classes them as digits.
const CasoInt kInts[] = {
    {"simples", "42", true, 42, true, 42},
    {"brancos_a_esquerda", "   42", true, 42, true, 42},
    {"mais", "+7", true, 7, true, 7},
    {"menos", "-7", true, -7, true, -7},
    {"zeros_a_esquerda", "007", true, 7, true, 7},
    {"hex_cifrao", "$FF", true, 255, true, 255},
    {"hex_0x", "0x1f", true, 31, true, 31},
    {"hex_x", "X10", true, 16, true, 16},
    {"hex_negativo", "-$10", true, -16, true, -16},
    {"hex_padrao_de_bits", "$FFFFFFFF", true, -1, true, 4294967295LL},
    {"maximo_32", "2147483647", true, 2147483647, true, 2147483647},
    {"minimo_32", "-2147483648", true, std::numeric_limits<int>::min(), true, -2147483648LL},
    {"acima_de_32", "2147483648", false, 0, true, 2147483648LL},
    {"maximo_64", "9223372036854775807", false, 0, true, std::numeric_limits<qint64>::max()},
    {"minimo_64", "-9223372036854775808", false, 0, true, std::numeric_limits<qint64>::min()},
    {"acima_de_64", "9223372036854775808", false, 0, false, 0},
    {"enorme", "99999999999999999999999999", false, 0, false, 0},
    {"hex_acima_de_64", "$10000000000000000", false, 0, false, 0},
    {"vazio", "", false, 0, false, 0},
    {"so_brancos", "   ", false, 0, false, 0},
    {"so_sinal", "-", false, 0, false, 0},
    {"so_cifrao", "$", false, 0, false, 0},
    {"so_0x", "0x", false, 0, false, 0},
    {"branco_a_direita", "42 ", false, 0, false, 0},
    {"tabulacao", "\t42", false, 0, false, 0},
    {"decimal", "1,5", false, 0, false, 0},
    {"milhar", "1.000", false, 0, false, 0},
    {"letra_no_fim", "12a", false, 0, false, 0},
    {"hex_invalido", "$FG", false, 0, false, 0},
    {"dois_sinais", "--1", false, 0, false, 0},
    {"digitos_arabes", "\u0661\u0662", false, 0, false, 0},
    {"digitos_largos", "\uFF11\uFF12", false, 0, false, 0},
    {"branco_no_meio", "1 2", false, 0, false, 0},
};

class StrToIntDelphi : public testing::TestWithParam<CasoInt> {};

TEST_P(StrToIntDelphi, LeComoValOuRecusaComOTextoDoDelphi)
{
    const auto &C = GetParam();
    const QString S = Q(C.texto);
    int V32 = -99;
    EXPECT_EQ(TryStrToInt(S, V32), C.ok32);
    // No row has -99 as its value, so getting it back can only mean that the default was used.
    EXPECT_EQ(StrToIntDef(S, -99), C.ok32 ? C.v32 : -99);
    qint64 V64 = -99;
    EXPECT_EQ(TryStrToInt64(S, V64), C.ok64);
    EXPECT_EQ(StrToInt64Def(S, -99), C.ok64 ? C.v64 : -99);
    // The message quotes the input as it was given, blanks included: "42 " is reported as '42 '.
    // Both widths share this wording.
    const std::string Mensagem = "'" + std::string(C.texto) + "' is not a valid integer value";
    // The two widths are decided separately: 2147483648 must raise in StrToInt and still be
    // returned by StrToInt64. The gtest macros are built to be used in an if/else without braces.
    if (C.ok32)
        EXPECT_EQ(StrToInt(S), C.v32);
    else
        EXPECT_EQ(MensagemDe([&] { StrToInt(S); }), Mensagem);
    if (C.ok64)
        EXPECT_EQ(StrToInt64(S), C.v64);
    else
        EXPECT_EQ(MensagemDe([&] { StrToInt64(S); }), Mensagem);
}

INSTANTIATE_TEST_SUITE_P(SysUtils, StrToIntDelphi, testing::ValuesIn(kInts),
                         [](const auto &info) { return std::string(info.param.nome); });

// --- StrToFloat -----------------------------------------------------------

struct CasoFloat {
    const char *nome;
    const char *texto;
    bool ok;
    double valor;
};

// Unlike the integer parser, this one accepts blanks on both sides. A point is refused even as a
// thousands separator, so "1.000,5" fails. Digits may be missing on one side of the comma but not
// on both, and an exponent needs at least one digit. Too small a number becomes 0, while too large
// a number is an error: 1e-400 is accepted and 1e400 is refused.
const CasoFloat kFloats[] = {
    {"virgula_decimal", "1,5", true, 1.5},
    {"brancos_em_volta", "  -1,5  ", true, -1.5},
    {"mais", "+2", true, 2},
    {"sem_parte_inteira", ",5", true, 0.5},
    {"sem_decimais", "5,", true, 5},
    {"expoente", "1e3", true, 1000},
    {"expoente_maiusculo_com_sinal", "1E+3", true, 1000},
    {"expoente_negativo", "1,5e-3", true, 0.0015},
    {"zero_negativo", "-0", true, 0},
    {"zeros_a_esquerda", "0000012", true, 12},
    {"decimo_mais_proximo", "0,1", true, 0.1},
    {"muitos_digitos", "123456789012345678901234567890", true, 1.2345678901234568e29},
    {"maior_double", "1,7976931348623157e308", true, DBL_MAX},
    {"subfluxo_vira_zero", "1e-400", true, 0},
    {"expoente_enorme_negativo", "1e-99999999999999999999", true, 0},
    {"vazio", "", false, 0},
    {"so_brancos", "   ", false, 0},
    {"ponto_decimal_recusado", "1.5", false, 0},
    {"separador_de_milhar_recusado", "1.000,5", false, 0},
    {"duas_virgulas", "1,5,0", false, 0},
    {"expoente_sem_digitos", "1e", false, 0},
    {"expoente_so_sinal", "1e+", false, 0},
    {"so_expoente", "e5", false, 0},
    {"so_virgula", ",", false, 0},
    {"so_sinal", "-", false, 0},
    {"dois_sinais", "+-1", false, 0},
    {"branco_no_meio", "1 000", false, 0},
    {"branco_antes_do_expoente", "1,5 e3", false, 0},
    {"hex", "$10", false, 0},
    {"hex_0x", "0x10", false, 0},
    {"infinito_por_extenso", "INF", false, 0},
    {"nan_por_extenso", "NAN", false, 0},
    {"letra_no_fim", "1,5a", false, 0},
    {"texto", "abc", false, 0},
    {"estouro", "1e400", false, 0},
    {"estouro_negativo", "-1e400", false, 0},
    {"estouro_por_digitos", "1e99999999999999999999", false, 0},
    {"digitos_arabes", "\u0661\u066B\u0665", false, 0},
    {"digito_largo", "\uFF11", false, 0},
    {"espaco_inseparavel", "1\u00A0000", false, 0},
    {"moeda", "R$ 1,00", false, 0},
    {"percentual", "10%", false, 0},
};

class StrToFloatDelphi : public testing::TestWithParam<CasoFloat> {};

TEST_P(StrToFloatDelphi, LeOuRecusaSemQuebrar)
{
    const auto &C = GetParam();
    const QString S = Q(C.texto);
    double V = -99;
    // ASSERT ends this row on a mismatch. Going on would call StrToFloat in the branch for the
    // wrong outcome, where a raised exception would hide the real difference.
    ASSERT_EQ(TryStrToFloat(S, V), C.ok);
    EXPECT_EQ(StrToFloatDef(S, -99), C.ok ? C.valor : -99);
    if (C.ok) {
        // Equality is exact on purpose: the parser has to give the same double as the compiler
        // gives for the literal. The row "-0" passes with 0 because the two zeros compare equal.
        EXPECT_EQ(V, C.valor);
        EXPECT_EQ(StrToFloat(S), C.valor);
    } else {
        EXPECT_EQ(MensagemDe([&] { StrToFloat(S); }), "'" + std::string(C.texto) + "' is not a valid floating point value");
    }
}

INSTANTIATE_TEST_SUITE_P(SysUtils, StrToFloatDelphi, testing::ValuesIn(kFloats),
                         [](const auto &info) { return std::string(info.param.nome); });

// Feeds short random strings to both forms of the parser. They must agree on whether a text is a
// number and on its value. Only EConvertError is caught, so another exception type escaping from
// StrToFloat fails the test.
TEST(SysUtilsStrToFloat, TextoAleatorioNuncaQuebraETryConcordaComAExcecao)
{
    // The characters are chosen to form near-numbers: digits, both separators, exponent letters,
    // signs, blanks and hex markers. Indexing with sizeof minus 1 leaves out the terminating null,
    // which gives 20 choices.
    const char kAlfabeto[] = "0123456789,.eE+- $x\t";
    // The fixed seed gives the same strings on each run, so a failure can be repeated.
    std::mt19937 Gerador(20240611);
    for (int I = 0; I < 20000; ++I) {
        QString S;
        // Lengths run from 0 to 11, so the empty string is tried as well.
        const int N = static_cast<int>(Gerador() % 12);
        for (int K = 0; K < N; ++K)
            S.append(QLatin1Char(kAlfabeto[Gerador() % (sizeof kAlfabeto - 1)]));
        double V = 0;
        const bool Ok = TryStrToFloat(S, V);
        bool Lancou = false;
        try {
            const double W = StrToFloat(S);
            EXPECT_TRUE(W == V || (std::isnan(W) && std::isnan(V))) << T(S);
            // Text that parses must give a finite number; overflow has to raise instead of
            // returning infinity.
            EXPECT_TRUE(std::isfinite(W)) << T(S);
        } catch (const EConvertError &) {
            Lancou = true;
        }
        // Catches a disagreement in either direction: Try accepting what the raising form refuses,
        // or the reverse.
        EXPECT_EQ(Ok, !Lancou) << T(S);
    }
}

// FloatToStr keeps 15 significant digits, which is not enough to restore each double bit for bit,
// so this checks closeness and not equality.
TEST(SysUtilsStrToFloat, FloatToStrVoltaAoMesmoValorEm15Digitos)
{
    std::mt19937_64 Gerador(7);
    std::uniform_real_distribution<double> Mantissa(-10, 10);
    std::uniform_int_distribution<int> Expoente(-300, 300);
    for (int I = 0; I < 5000; ++I) {
        // The product stays below 1e301 in size, well inside the range of double. The standard
        // leaves the output of the distributions to the library, so the numbers may differ between
        // platforms; the bound below does not depend on which ones are drawn.
        const double X = Mantissa(Gerador) * std::pow(10.0, Expoente(Gerador));
        const QString S = FloatToStr(X);
        const double Y = StrToFloat(S);
        // Rounding to 15 digits shifts a value by at most half a unit in the last one, a relative
        // error of up to 5e-15. The limit of 1e-14 leaves room for that and for the parser's own
        // rounding.
        EXPECT_LE(std::abs(Y - X), std::abs(X) * 1e-14) << T(S);
    }
}

// The separator comes from the settings passed in: with a decimal point configured, the comma that
// the default calls accept becomes an error.
TEST(SysUtilsStrToFloat, SettingsExplicitasUsamOSeparadorDelas)
{
    const TFormatSettings Ponto = TFormatSettings::Invariant();
    EXPECT_EQ(StrToFloat(QStringLiteral("1.5"), Ponto), 1.5);
    EXPECT_THROW(StrToFloat(QStringLiteral("1,5"), Ponto), EConvertError);
    EXPECT_EQ(StrToFloatDef(QStringLiteral("x"), 3.5, Ponto), 3.5);
}

// --- FloatToStr / FloatToStrF ---------------------------------------------

struct CasoFloatToStr {
    const char *nome;
    double valor;
    const char *esperado;
};

// Plain notation holds from 0.0001 up to below 1E15, with exponents outside that range. Rounding
// to 15 digits comes before the choice of form, so 9999999999999999 carries over to 1E16. A half
// in the 16th digit goes up even after an even digit: 123456789012344.5 ends in 345. Trailing
// zeros are dropped, which leaves DBL_MIN with 14 digits, and negative zero prints without its
// sign.
const CasoFloatToStr kFloatToStr[] = {
    {"zero", 0, "0"},
    {"zero_negativo", -0.0, "0"},
    {"inteiro", 42, "42"},
    {"negativo", -1234.5, "-1234,5"},
    {"erro_binario_some", 0.1 + 0.2, "0,3"},
    {"dois_tercos_arredonda_na_15a", 2.0 / 3, "0,666666666666667"},
    {"um_terco", 1.0 / 3, "0,333333333333333"},
    {"meio_na_16a_sobe", 123456789012345.5, "123456789012346"},
    {"meio_na_16a_sobe_mesmo_impar", 123456789012344.5, "123456789012345"},
    {"quinze_digitos_fixo", 999999999999999.0, "999999999999999"},
    {"1E15_exponencial", 1e15, "1E15"},
    {"arredonda_para_1E16", 9999999999999999.0, "1E16"},
    {"grande_com_mantissa", 1.23456789012345678e20, "1,23456789012346E20"},
    {"0_0001_fixo", 0.0001, "0,0001"},
    {"0_00001_exponencial", 0.00001, "1E-5"},
    {"1_5E_menos_5", 1.5e-5, "1,5E-5"},
    {"negativo_pequeno", -1.5e-7, "-1,5E-7"},
    {"centavos", 10.1, "10,1"},
    {"1_005", 1.005, "1,005"},
    {"maior_double", DBL_MAX, "1,79769313486232E308"},
    {"menor_normal", DBL_MIN, "2,2250738585072E-308"},
    {"subnormal", 4.9406564584124654e-324, "4,94065645841247E-324"},
    {"nan", kNaN, "NAN"},
    {"infinito", kInf, "INF"},
    {"menos_infinito", -kInf, "-INF"},
};

class FloatToStrDelphi : public testing::TestWithParam<CasoFloatToStr> {};

TEST_P(FloatToStrDelphi, QuinzeDigitosSemZerosNoFim)
{
    EXPECT_EQ(T(FloatToStr(GetParam().valor)), GetParam().esperado);
}

INSTANTIATE_TEST_SUITE_P(SysUtils, FloatToStrDelphi, testing::ValuesIn(kFloatToStr),
                         [](const auto &info) { return std::string(info.param.nome); });

struct CasoFloatToStrF {
    const char *nome;
    double valor;
    TFloatFormat formato;
    // precisao counts significant digits. digitos depends on the format: decimals for ffFixed,
    // ffNumber and ffCurrency, but the minimum number of exponent digits for ffExponent and
    // ffGeneral. So 1234.5 as ffExponent with 4 and 2 gives 1,235E+03.
    int precisao, digitos;
    const char *esperado;
};

// Rounding happens before the sign and the thousands groups are placed. -0.001 at two decimals
// becomes 0,00 with no sign, and -999999.999 carries into a new group as -1.000.000,00. Halves go
// away from zero, judged by the stored value: 0.125 gives 0,13, but 2.675 is stored just below the
// half and gives 2,67. A number too large for the fixed form falls back to the general one, as
// 1e20 does.
const CasoFloatToStrF kFloatToStrF[] = {
    {"exponencial", 1234.5, ffExponent, 4, 2, "1,235E+03"},
    {"exponencial_zero", 0, ffExponent, 15, 3, "0,00000000000000E+000"},
    {"exponencial_negativo_pequeno", -0.00012345, ffExponent, 3, 0, "-1,23E-4"},
    {"fixo", 1234567.891, ffFixed, 15, 2, "1234567,89"},
    {"fixo_completa_zeros", 1.5, ffFixed, 15, 4, "1,5000"},
    {"fixo_meio_para_longe_do_zero", 2.5, ffFixed, 15, 0, "3"},
    {"fixo_binario_abaixo_do_meio", 2.675, ffFixed, 15, 2, "2,67"},
    {"fixo_meio_exato", 0.125, ffFixed, 15, 2, "0,13"},
    {"fixo_negativo_que_vira_zero_sem_sinal", -0.001, ffFixed, 15, 2, "0,00"},
    {"fixo_grande_demais_vira_geral", 1e20, ffFixed, 15, 2, "1E20"},
    {"numero", 1234567.891, ffNumber, 15, 2, "1.234.567,89"},
    {"numero_sem_milhar", 999, ffNumber, 15, 2, "999,00"},
    {"numero_mil", 1000, ffNumber, 15, 0, "1.000"},
    {"numero_vai_um_cria_milhar", -999999.999, ffNumber, 15, 2, "-1.000.000,00"},
    {"moeda", 1234.5, ffCurrency, 15, 2, "R$ 1.234,50"},
    {"moeda_negativa", -1234567.891, ffCurrency, 15, 2, "-R$ 1.234.567,89"},
    {"geral_precisao_4", 123.456, ffGeneral, 4, 0, "123,5"},
    {"geral_expoente_minimo", 1234567, ffGeneral, 4, 2, "1,235E06"},
    {"geral_nan", kNaN, ffGeneral, 15, 0, "NAN"},
    {"fixo_infinito", -kInf, ffFixed, 15, 2, "-INF"},
};

class FloatToStrFDelphi : public testing::TestWithParam<CasoFloatToStrF> {};

TEST_P(FloatToStrFDelphi, FormataComoODelphi)
{
    const auto &C = GetParam();
    EXPECT_EQ(T(FloatToStrF(C.valor, C.formato, C.precisao, C.digitos)), C.esperado);
}

INSTANTIATE_TEST_SUITE_P(SysUtils, FloatToStrFDelphi, testing::ValuesIn(kFloatToStrF),
                         [](const auto &info) { return std::string(info.param.nome); });

// --- FormatFloat ----------------------------------------------------------

struct CasoMascara {
    const char *nome;
    const char *mascara;
    double valor;
    const char *esperado;
};

// A mask always uses . and , as its markers, and the output shows the configured separators
// instead. Sections split by ; serve positive, negative and zero values, and the choice follows
// rounding: 0.001 under two decimals uses the zero section, and -0.001 uses the positive one. An
// empty negative section falls back to the first, with a minus sign. Digits beyond the mask go in
// at the first placeholder, so 1234 under 0-0 is 123-4. A ; inside quotes does not split.
const CasoMascara kMascaras[] = {
    {"meio_para_longe_do_zero", "0", 2.5, "3"},
    {"meio_negativo", "0", -2.5, "-3"},
    {"meio_zero_sobe", "0", 0.5, "1"},
    {"meio_exato_nos_centavos", "0.00", 0.125, "0,13"},
    {"binario_abaixo_do_meio", "0.00", 2.675, "2,67"},
    {"milhar", "#,##0.00", 1234567.891, "1.234.567,89"},
    {"milhar_negativo", "#,##0.00", -1234567.891, "-1.234.567,89"},
    {"milhar_zero", "#,##0.00", 0, "0,00"},
    {"milhar_abaixo_de_mil", "#,##0", 999, "999"},
    {"milhar_trilhao", "#,##0", 1e12, "1.000.000.000.000"},
    {"secao_negativa", "0.00;(0.00)", -1.5, "(1,50)"},
    {"secao_zero", "0.00;(0.00);\"zero\"", 0, "zero"},
    {"secao_zero_por_arredondamento", "0.00;(0.00);\"zero\"", 0.001, "zero"},
    {"negativo_que_vira_zero_usa_a_positiva", "0.00;(0.00)", -0.001, "0,00"},
    {"secao_negativa_vazia_usa_a_positiva_com_sinal", "0.00;;\"zero\"", -1.5, "-1,50"},
    {"ponto_e_virgula_entre_aspas", "\"a;b\"0", 5, "a;b5"},
    {"cerquilha_zero_e_vazio", "#", 0, ""},
    {"cerquilha_sem_inteiro", "#.##", 0.5, ",5"},
    {"decimal_opcional", "0.0#", 1.2, "1,2"},
    {"decimal_opcional_corta", "0.0#", 1.234, "1,23"},
    {"decimal_minimo", "0.0#", 1, "1,0"},
    {"literal_entre_digitos", "00-00", 1234, "12-34"},
    {"digitos_a_mais_no_primeiro", "0-0", 1234, "123-4"},
    {"zeros_a_esquerda", "000000", 123, "000123"},
    {"cientifico", "0.00E+00", 1234.5, "1,23E+03"},
    {"cientifico_sinal_so_negativo", "0.00E-00", 1234.5, "1,23E03"},
    {"cientifico_expoente_negativo", "0.00E-00", 0.0012345, "1,23E-03"},
    {"cientifico_zero", "0.00E+00", 0, "0,00E+00"},
    {"sinal_antes_do_literal", "R$ #,##0.00", -5, "-R$ 5,00"},
    {"literal_com_apostrofo", "'R$' 0.00", 5, "R$ 5,00"},
    {"literal_com_aspas", "\"Total: \"0", 7, "Total: 7"},
    {"literal_nao_ascii", "0.00 \u20AC", 1.5, "1,50 \u20AC"},
    {"percentual_literal", "0%", 50, "50%"},
    {"mascara_vazia_e_floattostr", "", 1.5, "1,5"},
    {"so_decimais", ".00", 12.5, "12,50"},
    {"quinze_digitos_depois_zeros", "0.000000000000000000", 0.1, "0,100000000000000000"},
    {"grande_demais_vira_geral", "0", 1e20, "1E20"},
    {"nan", "0.00", kNaN, "NAN"},
    {"aspas_sem_fim", "0 \"abc", 1, "1 abc"},
};

class FormatFloatDelphi : public testing::TestWithParam<CasoMascara> {};

TEST_P(FormatFloatDelphi, AplicaAMascara)
{
    const auto &C = GetParam();
    EXPECT_EQ(T(FormatFloat(Q(C.mascara), C.valor)), C.esperado);
}

INSTANTIATE_TEST_SUITE_P(SysUtils, FormatFloatDelphi, testing::ValuesIn(kMascaras),
                         [](const auto &info) { return std::string(info.param.nome); });

// --- Format ---------------------------------------------------------------

struct CasoFormat {
    const char *nome;
    const char *formato;
    // Each element records the C++ type it was built from, and the specifiers check that type: 1
    // and 1.5 are not interchangeable in a row. The vector owns the records, and the test body
    // passes only a span over them.
    std::vector<TVarRec> args;
    const char *esperado;
};

// An explicit index also moves the position for what follows: "%1:s %0:s %s" prints b, a, then b
// again. Each * takes an argument of its own before the value, so the asterisk row uses six
// arguments for three specifiers. Precision means zero padding for integers, a cut for strings and
// decimals for reals. Width only pads and never cuts. Currency::FromRaw(12345) prints as 1,2345,
// so its raw unit is a ten-thousandth.
const CasoFormat kFormats[] = {
    {"inteiro", "%d", {42}, "42"},
    {"largura", "[%5d]", {42}, "[   42]"},
    {"esquerda", "[%-5d]", {42}, "[42   ]"},
    {"precisao_completa_zeros", "%.3d", {-5}, "-005"},
    {"int64", "%d", {std::numeric_limits<qint64>::min()}, "-9223372036854775808"},
    {"sem_sinal", "%u", {-1}, "4294967295"},
    {"hex", "%x|%.4x|%X", {255, 255, static_cast<qint64>(-1)}, "FF|00FF|FFFFFFFFFFFFFFFF"},
    {"texto", "[%s|%6s|%-6s|%.2s]", {"abc", "abc", "abc", "abc"}, "[abc|   abc|abc   |ab]"},
    {"texto_nao_ascii", "%s!", {Q("ação")}, "ação!"},
    {"fixo_padrao_duas_casas", "%f", {1.5}, "1,50"},
    {"fixo_tres_casas", "%.3f", {2.0 / 3}, "0,667"},
    {"fixo_meio_para_longe_do_zero", "%.0f", {2.5}, "3"},
    {"exponencial", "%e", {1234.5}, "1,23450000000000E+003"},
    {"exponencial_precisao", "%.3e", {-0.00012345}, "-1,23E-004"},
    {"geral", "%g", {0.5}, "0,5"},
    {"numero", "%n", {1234567.891}, "1.234.567,89"},
    {"numero_sem_decimais", "%.0n", {1234567.891}, "1.234.568"},
    {"moeda", "%m", {1234.5}, "R$ 1.234,50"},
    {"moeda_negativa", "%m", {-1234.5}, "-R$ 1.234,50"},
    {"moeda_currency", "%m", {Currency(1234.5)}, "R$ 1.234,50"},
    {"currency_em_fixo", "%.4f", {Currency::FromRaw(12345)}, "1,2345"},
    {"indice", "%1:s %0:s %s", {"a", "b"}, "b a b"},
    {"asteriscos", "[%*d|%-*d|%.*f]", {5, 42, 5, 42, 3, 1.23456}, "[   42|42   |1,235]"},
    {"percentual", "100%%", {}, "100%"},
    {"tipo_minusculo_ou_maiusculo", "%S %D", {"x", 1}, "x 1"},
    {"largura_menor_que_o_texto", "%2s", {"abcdef"}, "abcdef"},
    {"ponteiro", "%p", {reinterpret_cast<const void *>(0x1234)}, "0000000000001234"},
};

class FormatDelphi : public testing::TestWithParam<CasoFormat> {};

TEST_P(FormatDelphi, FormataOsArgumentos)
{
    const auto &C = GetParam();
    EXPECT_EQ(T(Format(Q(C.formato), std::span<const TVarRec>(C.args))), C.esperado);
}

INSTANTIATE_TEST_SUITE_P(SysUtils, FormatDelphi, testing::ValuesIn(kFormats),
                         [](const auto &info) { return std::string(info.param.nome); });

// Uses the same row type, but esperado now holds the error message, which quotes the whole format
// string. No conversion is made between kinds: an int is refused by %f and the text "1" by %d. The
// width 99999999999 does not fit in a 32-bit int and has to be refused, not wrapped. Running out
// of arguments has a message of its own.
const CasoFormat kFormatsInvalidos[] = {
    {"real_em_d", "%d", {1.5}, "Format '%d' invalid or incompatible with argument"},
    {"inteiro_em_f", "%f", {1}, "Format '%f' invalid or incompatible with argument"},
    {"texto_em_d", "%d", {"1"}, "Format '%d' invalid or incompatible with argument"},
    {"inteiro_em_s", "%s", {1}, "Format '%s' invalid or incompatible with argument"},
    {"booleano", "%s", {true}, "Format '%s' invalid or incompatible with argument"},
    {"tipo_desconhecido", "%z", {1}, "Format '%z' invalid or incompatible with argument"},
    {"porcento_no_fim", "abc%", {1}, "Format 'abc%' invalid or incompatible with argument"},
    {"asterisco_nao_inteiro", "%*d", {"x", 1}, "Format '%*d' invalid or incompatible with argument"},
    {"largura_enorme", "%99999999999d", {1}, "Format '%99999999999d' invalid or incompatible with argument"},
    {"falta_argumento", "%d %d", {1}, "No argument for format '%d %d'"},
    {"indice_alem_dos_argumentos", "%5:d", {1}, "No argument for format '%5:d'"},
    {"sem_argumentos", "%s", {}, "No argument for format '%s'"},
};

// A separate fixture keeps the tables apart. gtest runs each TEST_P of a fixture with every table
// instantiated for it, so sharing FormatDelphi would send the failing rows through the success
// test too.
class FormatDelphiInvalido : public testing::TestWithParam<CasoFormat> {};

TEST_P(FormatDelphiInvalido, LevantaEConvertErrorComOTextoDoDelphi)
{
    const auto &C = GetParam();
    EXPECT_EQ(MensagemDe([&] { Format(Q(C.formato), std::span<const TVarRec>(C.args)); }), C.esperado);
}

INSTANTIATE_TEST_SUITE_P(SysUtils, FormatDelphiInvalido, testing::ValuesIn(kFormatsInvalidos),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST(SysUtilsFormat, ResultadoLongoPassaDoBufferDaPilha)
{
    const QString Longo(200, QLatin1Char('a'));
    EXPECT_EQ(Format(QStringLiteral("%s%5d|"), {Longo, 7}), Longo + QStringLiteral("    7|"));
    // The 300 padded characters plus the two angle brackets make 302.
    const QString Largo = Format(QStringLiteral("<%300s>"), {"x"});
    EXPECT_EQ(Largo.size(), 302);
    EXPECT_EQ(T(Largo.right(3)), " x>");
    // Left alignment fills positions 0 to 299, so the bar lands at index 300.
    EXPECT_EQ(Format(QStringLiteral("%-300d|"), {1}).indexOf(QLatin1Char('|')), 300);
    // Each 0 in the mask yields a character, so 12 comes out as 148 zeros followed by its two
    // digits.
    EXPECT_EQ(FormatFloat(QString(150, QLatin1Char('0')), 12).size(), 150);
}

TEST(SysUtilsFormat, ListaEntreChavesESettingsExplicitas)
{
    // The same 1.5 is printed twice, here with the default comma and below with the point from the
    // settings passed in.
    EXPECT_EQ(T(Format(QStringLiteral("%s=%d (%.2f)"), {"qtd", 3, 1.5})), "qtd=3 (1,50)");
    EXPECT_EQ(T(Format(QStringLiteral("%.2f"), {1.5}, TFormatSettings::Invariant())), "1.50");
}

// --- booleans -------------------------------------------------------------

struct CasoBool {
    const char *nome;
    const char *texto;
    bool ok, valor;
};

// The words are matched without regard to case but also without trimming, so " True" fails.
// Otherwise the text is read as a float, with its tolerance for outer blanks and its decimal
// comma, and a nonzero number means true. That is why " 1 " and "2,5" pass while "1.5" is refused.
const CasoBool kBools[] = {
    {"true", "True", true, true},
    {"true_minusculo", "true", true, true},
    {"false_maiusculo", "FALSE", true, false},
    {"zero", "0", true, false},
    {"menos_um", "-1", true, true},
    {"um", "1", true, true},
    {"fracao", "2,5", true, true},
    {"zero_com_decimais", "0,0", true, false},
    {"numero_com_brancos", " 1 ", true, true},
    {"vazio", "", false, false},
    {"sim", "yes", false, false},
    {"letra", "T", false, false},
    {"true_com_brancos", " True", false, false},
    {"ponto_decimal", "1.5", false, false},
};

class StrToBoolDelphi : public testing::TestWithParam<CasoBool> {};

TEST_P(StrToBoolDelphi, TextoOuNumero)
{
    const auto &C = GetParam();
    // Starts as the opposite of the expected value, so an accepted row passes only if TryStrToBool
    // really writes its result.
    bool V = !C.valor;
    EXPECT_EQ(TryStrToBool(Q(C.texto), V), C.ok);
    if (C.ok) {
        EXPECT_EQ(V, C.valor);
        EXPECT_EQ(StrToBool(Q(C.texto)), C.valor);
    } else {
        EXPECT_EQ(MensagemDe([&] { StrToBool(Q(C.texto)); }), "'" + std::string(C.texto) + "' is not a valid boolean value");
        // Refused rows have valor false, so true coming back can only be the default.
        EXPECT_TRUE(StrToBoolDef(Q(C.texto), true));
    }
}

INSTANTIATE_TEST_SUITE_P(SysUtils, StrToBoolDelphi, testing::ValuesIn(kBools),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST(SysUtilsBool, BoolToStrNumericoOuPorExtenso)
{
    EXPECT_EQ(T(BoolToStr(true)), "-1");
    EXPECT_EQ(T(BoolToStr(false)), "0");
    EXPECT_EQ(T(BoolToStr(true, true)), "True");
    EXPECT_EQ(T(BoolToStr(false, true)), "False");
    // Closes the loop between the two directions: the numeric form "-1" is read back as a nonzero
    // number and so as true.
    EXPECT_TRUE(StrToBool(BoolToStr(true)));
}

} // namespace
