/*
 * Pins down rounding, truncation, price formulas, conversions, amounts in words and random values,
 * largely through tables of named cases run as parameterized tests. Rounded results are compared
 * exactly, without a tolerance, while the price formulas allow the small margin of
 * EXPECT_DOUBLE_EQ. Rounding is also compared with ArredondarPeloTexto, a reference that goes
 * through 15-digit text, first on line totals and then on random values of widely different size.
 * EmpateNoDecimoSextoDigito leaves out the random inputs on which the two may rightly differ. The
 * nome of a case becomes part of its test name, so it must be unique in its table and use only
 * letters, digits and underscores.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <random>
#include <set>

#include "FormatSettings.h"
#include "SysUtils.h"
#include "TPZ_Numeric.h"
#include "enums/TPercentualTipo.h"

namespace {

// --- Arredondar ------------------------------------------------------------

struct CasoArredondar {
    const char *nome;
    double valor;
    // Negative places round to the left of the point: with -2, 1250 becomes 1300 or 1200.
    int casas;
    // Decides exact halves only: true moves them away from zero, false toward it. Past the half
    // both go away from zero, so 2.3451 at two places gives 2.35 even with false.
    bool paraMais;
    double esperado;
};

const CasoArredondar kArredondar[] = {
    // The double holds 1.005 × 100 as 100.49999999999999: the cleaning sees 100.5.
    {"meio_com_ruido_binario_sobe", 1.005, 2, true, 1.01},
    {"2_675_sobe_como_no_papel", 2.675, 2, true, 2.68},
    {"1_015_sobe", 1.015, 2, true, 1.02},
    {"8_325_sobe", 8.325, 2, true, 8.33},
    {"0_285_sobe", 0.285, 2, true, 0.29},
    {"tres_casas", 1.2345, 3, true, 1.235},
    // 2.345 × 100 is 234.50000000000003: without the cleaning "toward zero" would go up.
    {"meio_para_menos_fica", 2.345, 2, false, 2.34},
    {"meio_para_mais_sobe", 2.345, 2, true, 2.35},
    {"negativo_meio_para_mais_afasta", -2.345, 2, true, -2.35},
    {"negativo_meio_para_menos_aproxima", -2.345, 2, false, -2.34},
    {"acima_do_meio_para_menos_sobe", 2.3451, 2, false, 2.35},
    {"abaixo_do_meio_desce", 2.344, 2, true, 2.34},
    {"negativo_abaixo_do_meio", -2.344, 2, true, -2.34},
    {"zero_casas_meio_para_mais", 2.5, 0, true, 3},
    {"zero_casas_meio_para_menos", 2.5, 0, false, 2},
    {"zero_casas_negativo_para_mais", -0.5, 0, true, -1},
    {"zero_casas_negativo_para_menos", -0.5, 0, false, 0},
    {"soma_com_ruido", 0.1 + 0.2, 1, true, 0.3},
    {"oito_casas", 0.123456785, 8, true, 0.12345679},
    {"dez_casas", 0.00000000005, 10, true, 0.0000000001},
    {"valor_grande_com_centavos", 123456789.125, 2, true, 123456789.13},
    {"quinze_digitos_escalados", 999999999999.995, 2, true, 1000000000000.0},
    {"ja_arredondado", 19.9, 2, true, 19.9},
    {"zero", 0.0, 2, true, 0.0},
    // Past 15 digits the text keeps only 15 of them.
    {"acima_de_quinze_digitos", 12345678901234567.0, 0, true, 12345678901234600.0},
    {"casas_negativas_centenas", 1234, -2, true, 1200},
    {"casas_negativas_meio_para_mais", 1250, -2, true, 1300},
    {"casas_negativas_meio_para_menos", 1250, -2, false, 1200},
};

class TPZ_NumericArredondar : public testing::TestWithParam<CasoArredondar> {};

TEST_P(TPZ_NumericArredondar, DaOValorDoPapel)
{
    const auto &C = GetParam();
    // Exact: the result is the double nearest to the written decimal, as the division
    // of the rounded integer by the power of ten gives it.
    EXPECT_EQ(TPZ_Numeric::Arredondar(C.valor, C.casas, C.paraMais), C.esperado);
}

INSTANTIATE_TEST_SUITE_P(TPZ_Numeric, TPZ_NumericArredondar, testing::ValuesIn(kArredondar),
                         [](const auto &info) { return std::string(info.param.nome); });

// Money in ten-thousandths: halves go away from zero on the exact stored value.
TEST(TPZ_NumericArredondarCurrency, MeiosSeAfastamDoZeroSemRuido)
{
    // The amounts are text so that they reach Currency without passing through a double. "100.005"
    // is exactly 1000050 ten-thousandths, a true half cent, and must give 100.01, while 100.0049
    // falls below the half and gives 100.
    struct Caso { const char *valor; int casas; const char *esperado; };
    const Caso kCasos[] = {
        {"100.005", 2, "100.01"}, {"100.0049", 2, "100"},   {"-100.005", 2, "-100.01"}, {"-100.0049", 2, "-100"},
        {"2.675", 2, "2.68"},     {"1.2345", 3, "1.235"},   {"1.5", 0, "2"},            {"-0.5", 0, "-1"},
        {"0.0001", 4, "0.0001"},  {"19.9", 2, "19.9"},      {"0", 2, "0"},
    };
    // Works on a copy of the process settings, so the point used in the table can be read without
    // changing the separator for other tests.
    TFormatSettings ponto = FormatSettings();
    ponto.DecimalSeparator = QLatin1Char('.');
    for (const Caso &c : kCasos)
        EXPECT_EQ(TPZ_Numeric::ArredondarCurrency(StrToCurr(QString::fromLatin1(c.valor), ponto), c.casas),
                  StrToCurr(QString::fromLatin1(c.esperado), ponto))
            << c.valor << " " << c.casas;
}

// A computed price keeps its value when the setting is outside 1 to 5 places.
TEST(TPZ_NumericArredondarPrecoCalculado, SoDeUmACincoCasas)
{
    struct Caso { double valor; int casas; double esperado; };
    // Places 0, 6 and -1 hand the value back untouched, so 12.3456789 becomes 12.34568 at five
    // places and stays whole at six.
    const Caso kCasos[] = {
        {12.34567, 0, 12.34567}, {12.34567, 1, 12.3}, {12.34567, 2, 12.35}, {12.345, 2, 12.35},
        {12.3456789, 5, 12.34568}, {12.3456789, 6, 12.3456789}, {-1.005, 2, -1.01}, {12.34567, -1, 12.34567},
    };
    for (const Caso &c : kCasos)
        EXPECT_EQ(TPZ_Numeric::ArredondarPrecoCalculado(c.valor, c.casas), c.esperado) << c.valor << " " << c.casas;
}

// Cents without binary noise: 1.005 is one cent and half, rounded up as money is.
TEST(TPZ_NumericCentavos, MeiosSeAfastamDoZero)
{
    struct Caso { double valor; qint64 esperado; };
    // 1.005 × 100 is held as 100.49999999999999, and rounding that directly would give 100 instead
    // of 101. The last amount gives 9999999999 cents, which is why the result has 64 bits.
    const Caso kCasos[] = {
        {0, 0}, {0.01, 1}, {1.005, 101}, {1.0049, 100}, {-1.005, -101}, {900.0 + 100.0, 100000},
        {0.1 + 0.2, 30}, {99999999.99, 9999999999},
    };
    for (const Caso &c : kCasos)
        EXPECT_EQ(TPZ_Numeric::Centavos(c.valor), c.esperado) << c.valor;
}

// The rule as written: the scaled value through its 15-digit text and back, then split.
double ArredondarPeloTexto(double pValor, int pCasas, bool pParaMais, bool pTruncar = false)
{
    // For 1.005 at two places the power is 100. The value is scaled first so that the digit to
    // round stands right after the point.
    const double lPot = std::pow(10.0, pCasas);
    char lTexto[64];
    // Fifteen digits drop the binary noise: 100.49999999999999 is written as "100.5". Read back,
    // it splits into 100 and exactly 0.5, so it is seen as a half and goes to 101, which gives
    // 1.01.
    std::snprintf(lTexto, sizeof lTexto, "%.15g", pValor * lPot);
    const double lLimpo = std::strtod(lTexto, nullptr);
    double lInteiro = std::trunc(lLimpo);
    const double lFracao = lLimpo - lInteiro;
    // Truncation skips the half test but still uses the cleaned value, so 0.29 × 100 counts as 29
    // and not as 28.
    if (!pTruncar) {
        if (pParaMais ? lFracao >= 0.5 : lFracao > 0.5)
            lInteiro += 1;
        else if (pParaMais ? lFracao <= -0.5 : lFracao < -0.5)
            lInteiro -= 1;
    }
    // Adding 0.0 turns a negative zero into a plain one and changes no other value. Without it
    // -0.001 at two places would end as -0.0.
    return lInteiro / lPot + 0.0;
}

TEST(TPZ_Numeric, ArredondarConcordaComOTextoEmPrecosEQuantidades)
{
    // Line totals as the program makes them: price × quantity, full of binary noise.
    int lDiferencas = 0;
    // The step of 37 cents takes 8109 amounts from 0.01 up to nearly 3000.00, with cents that keep
    // changing. With eight quantities, five places and both directions, that makes 648720
    // comparisons.
    for (int lCentavos = 1; lCentavos <= 300000; lCentavos += 37) {
        for (const double lQuantidade : {1.0, 3.0, 0.1, 0.35, 1.005, 7.777, 12.5, -2.25}) {
            const double lValor = lCentavos / 100.0 * lQuantidade;
            for (int lCasas = 0; lCasas <= 4; ++lCasas) {
                for (const bool lParaMais : {true, false}) {
                    const double lObtido = TPZ_Numeric::Arredondar(lValor, lCasas, lParaMais);
                    const double lEsperado = ArredondarPeloTexto(lValor, lCasas, lParaMais);
                    // The counter moves only on a difference, because of the short circuit. Five
                    // are printed at most, yet the total still fails the check at the end.
                    if (lObtido != lEsperado && ++lDiferencas <= 5)
                        ADD_FAILURE() << "Arredondar(" << lValor << ", " << lCasas << ", "
                                      << lParaMais << ") = " << lObtido << ", texto dá "
                                      << lEsperado;
                    // The reference ignores the direction when it truncates, so the third argument
                    // has no effect here.
                    EXPECT_EQ(TPZ_Numeric::Truncar(lValor, lCasas),
                              ArredondarPeloTexto(lValor, lCasas, true, true));
                }
            }
        }
    }
    EXPECT_EQ(lDiferencas, 0);
}

// True when the value's exact decimal expansion is a tie at the 16th significant digit;
// printf breaks those ties to even, the run-time's text (and Arredondar) away from zero.
bool EmpateNoDecimoSextoDigito(double pValor)
{
    char lTexto[64];
    // The sign is removed because it would shift every index by one. Forty decimals show what
    // follows the 16th digit, and the text still fits in the buffer.
    std::snprintf(lTexto, sizeof lTexto, "%.40e", std::fabs(pValor));
    // "d.ddddddddddddddd5000...e+xx": the 16th digit is at index 16.
    if (lTexto[16] != '5')
        return false;
    // Another digit than zero after the 5 puts the value above the half, where both ways of
    // rounding agree.
    for (const char *c = lTexto + 17; *c != 'e'; ++c) {
        if (*c != '0')
            return false;
    }
    return true;
}

TEST(TPZ_Numeric, ArredondarConcordaComOTextoEmTodaAEscala)
{
    // The fixed seed makes the generator repeat its sequence, so a failure can be reproduced.
    std::mt19937_64 lGerador(20240611);
    // The exponent is drawn, not the value, so small and large magnitudes get equal weight.
    // Drawing the value itself up to 1e32 would hardly ever give a price-sized number.
    std::uniform_real_distribution<double> lExpoente(-9, 32);
    std::uniform_int_distribution<int> lCasas(0, 6);
    int lDiferencas = 0;
    int lComparados = 0;
    for (int i = 0; i < 200000; ++i) {
        const int lDec = lCasas(lGerador);
        // Odd turns are negative, and below one turn in three rounds halves toward zero, so both
        // signs meet both directions.
        const double lValor = std::pow(10.0, lExpoente(lGerador)) * (i % 2 ? -1 : 1);
        // The tie is looked for in the scaled value, since that is the number the reference prints
        // with 15 digits.
        if (EmpateNoDecimoSextoDigito(lValor * std::pow(10.0, lDec)))
            continue;
        ++lComparados;
        const bool lParaMais = i % 3 != 0;
        const double lObtido = TPZ_Numeric::Arredondar(lValor, lDec, lParaMais);
        const double lEsperado = ArredondarPeloTexto(lValor, lDec, lParaMais);
        if (lObtido != lEsperado && ++lDiferencas <= 5)
            ADD_FAILURE() << "Arredondar(" << lValor << ", " << lDec << ") = " << lObtido
                          << ", texto dá " << lEsperado;
    }
    EXPECT_EQ(lDiferencas, 0);
    // Watches the filter: if it left out 10000 or more of the 200000 values, the test could pass
    // while comparing too little.
    EXPECT_GT(lComparados, 190000);
}

TEST(TPZ_Numeric, ArredondarNaoDevolveZeroNegativo)
{
    // The sign bit is read because -0.0 == 0.0 is true and EXPECT_EQ would not notice the
    // difference.
    EXPECT_FALSE(std::signbit(TPZ_Numeric::Arredondar(-0.001, 2, true)));
    EXPECT_FALSE(std::signbit(TPZ_Numeric::Arredondar(-1e-12, 2, false)));
    EXPECT_FALSE(std::signbit(TPZ_Numeric::Truncar(-0.009, 2)));
}

TEST(TPZ_Numeric, ArredondarDevolveComoVeioOQueNaoEhNumeroFinito)
{
    const double lInf = std::numeric_limits<double>::infinity();
    // NaN differs from itself, so it needs isnan in place of a comparison.
    EXPECT_TRUE(std::isnan(TPZ_Numeric::Arredondar(std::nan(""), 2, true)));
    EXPECT_EQ(TPZ_Numeric::Arredondar(lInf, 2, true), lInf);
    EXPECT_EQ(TPZ_Numeric::Arredondar(-lInf, 2, false), -lInf);
    // Scaling would overflow: nothing left to round at that size.
    EXPECT_EQ(TPZ_Numeric::Arredondar(1e300, 10, true), 1e300);
    // 1e300 × 1e10 is beyond the largest double, about 1.8e308, so the value must come back
    // without being scaled to infinity.
    EXPECT_EQ(TPZ_Numeric::Truncar(1e300, 10), 1e300);
}

struct CasoTruncar {
    const char *nome;
    double valor;
    int casas;
    double esperado;
};

// The cut goes toward zero for both signs: -2.999 gives -2.99 and not -3. With -2 places 1299
// drops to 1200.
const CasoTruncar kTruncar[] = {
    {"corta_positivo", 2.999, 2, 2.99},
    {"corta_negativo_para_zero", -2.999, 2, -2.99},
    // 0.29 × 100 is 28.999999999999996: a plain cut would give 0.28.
    {"ruido_nao_perde_um_centavo", 0.29, 2, 0.29},
    {"ruido_negativo", -0.29, 2, -0.29},
    {"4_35_com_ruido", 4.35, 2, 4.35},
    {"zero_casas", 7.9, 0, 7},
    {"casas_negativas", 1299, -2, 1200},
};

class TPZ_NumericTruncar : public testing::TestWithParam<CasoTruncar> {};

TEST_P(TPZ_NumericTruncar, CortaDepoisDeLimpar)
{
    const auto &C = GetParam();
    EXPECT_EQ(TPZ_Numeric::Truncar(C.valor, C.casas), C.esperado);
}

INSTANTIATE_TEST_SUITE_P(TPZ_Numeric, TPZ_NumericTruncar, testing::ValuesIn(kTruncar),
                         [](const auto &info) { return std::string(info.param.nome); });

// --- percentages and prices ------------------------------------------------

struct CasoPreco {
    const char *nome;
    // The same two numbers feed both functions in different roles: a is the cost for GetValorVenda
    // and the selling price for GetLucro.
    double a, b;
    TPercentualTipo tipo;
    double valorVenda;  // GetValorVenda(a = custo, b = percentual)
    double lucro;       // GetLucro(a = venda, b = custo)
};

// In the first case 100 plus 30% is 130, and selling at 100 what cost 30 earns 70 / 30, or
// 233.33%. Based on the selling price, the cost is the remaining 70%, so 100 / 0.7 gives 142.857,
// and the profit is 70 / 100, or 70%. At 100% that divisor would be zero, and the expected price
// is 0.
const CasoPreco kPrecos[] = {
    {"normal", 100, 30, PerTp_Normal, 130, 233.33333333333334},
    {"baseado_no_preco", 100, 30, PerTp_BaseadoPrecoVenda, 142.85714285714286, 70},
    {"cem_por_cento_do_preco_nao_divide", 100, 100, PerTp_BaseadoPrecoVenda, 0, 0},
    {"percentual_zero_da_zero_e_nao_o_custo", 100, 0, PerTp_Normal, 0, 0},
    {"percentual_zero_baseado", 100, 0, PerTp_BaseadoPrecoVenda, 0, 0},
    {"custo_zero", 0, 30, PerTp_BaseadoPrecoVenda, 0, 0},
    {"venda_150_custo_100_normal", 150, 100, PerTp_Normal, 300, 50},
    {"venda_150_custo_100_baseado", 150, 100, PerTp_BaseadoPrecoVenda, 0, 33.333333333333329},
};

class TPZ_NumericPrecos : public testing::TestWithParam<CasoPreco> {};

TEST_P(TPZ_NumericPrecos, ValorVendaELucro)
{
    const auto &C = GetParam();
    EXPECT_DOUBLE_EQ(TPZ_Numeric::GetValorVenda(C.a, C.b, C.tipo), C.valorVenda);
    EXPECT_DOUBLE_EQ(TPZ_Numeric::GetLucro(C.a, C.b, C.tipo), C.lucro);
}

INSTANTIATE_TEST_SUITE_P(TPZ_Numeric, TPZ_NumericPrecos, testing::ValuesIn(kPrecos),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST(TPZ_Numeric, ValorEPercentualComZeroNaoDividem)
{
    // The two are inverses: 15% of 200 is 30, and 30 is 15% of 200.
    EXPECT_DOUBLE_EQ(TPZ_Numeric::GetValor(200, 15), 30);
    EXPECT_DOUBLE_EQ(TPZ_Numeric::GetPerc(200, 30), 15);
    // A zero in either argument gives 0, including the calls in which it would be the divisor.
    EXPECT_EQ(TPZ_Numeric::GetValor(0, 15), 0);
    EXPECT_EQ(TPZ_Numeric::GetValor(200, 0), 0);
    EXPECT_EQ(TPZ_Numeric::GetPerc(0, 30), 0);
    EXPECT_EQ(TPZ_Numeric::GetPerc(200, 0), 0);
    EXPECT_EQ(TPZ_Numeric::GetLucro(0, 100, PerTp_BaseadoPrecoVenda), 0);
    EXPECT_EQ(TPZ_Numeric::GetLucro(150, 0, PerTp_Normal), 0);
}

// --- conversions -----------------------------------------------------------

struct CasoInteiro {
    const char *nome;
    const char *texto;
    bool inteiro;
};

// The limits are those of a signed 32-bit integer, so 2147483648 is refused by one. Digits of
// another script are refused although Unicode counts them as digits.
const CasoInteiro kInteiros[] = {
    {"positivo", "123", true},
    {"negativo_minimo", "-2147483648", true},
    {"maximo", "2147483647", true},
    {"acima_de_32_bits", "2147483648", false},
    {"decimal", "1,5", false},
    {"letras", "12a", false},
    {"vazio", "", false},
    {"nao_ascii", "١٢٣", false},
};

class TPZ_NumericIsInteger : public testing::TestWithParam<CasoInteiro> {};

TEST_P(TPZ_NumericIsInteger, SoTextoDeInteiroDe32Bits)
{
    // The table holds digits outside ASCII, so the text must be read as UTF-8.
    EXPECT_EQ(TPZ_Numeric::IsInteger(QString::fromUtf8(GetParam().texto)), GetParam().inteiro);
}

INSTANTIATE_TEST_SUITE_P(TPZ_Numeric, TPZ_NumericIsInteger, testing::ValuesIn(kInteiros),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST(TPZ_Numeric, VariantToIntEFloatCaemNoPadraoSemLancar)
{
    // A Null and unreadable text fall back to the default, but a Variant never assigned gives 0
    // even when a default is passed.
    EXPECT_EQ(TPZ_Numeric::VariantToInt(Variant::Null(), 7), 7);
    EXPECT_EQ(TPZ_Numeric::VariantToInt(Variant("abc"), 7), 7);
    EXPECT_EQ(TPZ_Numeric::VariantToInt(Variant(), 7), 0);
    EXPECT_EQ(TPZ_Numeric::VariantToInt(Variant("42"), 7), 42);
    // 2 to the 40th does not fit in an int; it gives the default and not a cut-off value.
    EXPECT_EQ(TPZ_Numeric::VariantToInt(Variant(qint64(1) << 40), 7), 7);

    EXPECT_EQ(TPZ_Numeric::VariantToFloat(Variant::Null(), 3), 3);
    EXPECT_EQ(TPZ_Numeric::VariantToFloat(Variant(), 3), 0);
    EXPECT_EQ(TPZ_Numeric::VariantToFloat(Variant("x1"), 3), 3);
    EXPECT_EQ(TPZ_Numeric::VariantToFloat(Variant("2,5"), 3), 2.5);
    EXPECT_EQ(TPZ_Numeric::VariantToFloat(Variant(12), 3), 12);
}

struct CasoParidade {
    const char *nome;
    double numero;
    bool par;
};

// The last character of the number's text decides, not a division by two: 2.5 ends in 5 and counts
// as odd, 1e20 ends in 0 and counts as even.
const CasoParidade kParidade[] = {
    {"doze", 12, true},
    {"nove", 9, false},
    // Zero is even: striped grids alternate between rows 9 and 10.
    {"dez_termina_em_zero_e_par", 10, true},
    {"zero", 0, true},
    {"decimal_termina_em_cinco", 2.5, false},
    {"negativo_impar", -3, false},
    {"expoente_termina_em_zero", 1e20, true},
};

class TPZ_NumericVerificarParidade : public testing::TestWithParam<CasoParidade> {};

TEST_P(TPZ_NumericVerificarParidade, OlhaOUltimoCaractere)
{
    EXPECT_EQ(TPZ_Numeric::VerificarParidade(GetParam().numero), GetParam().par);
}

INSTANTIATE_TEST_SUITE_P(TPZ_Numeric, TPZ_NumericVerificarParidade, testing::ValuesIn(kParidade),
                         [](const auto &info) { return std::string(info.param.nome); });

// --- amount in words -------------------------------------------------------

struct CasoExtenso {
    const char *nome;
    double valor;
    const char *texto;
};

// The blanks belong to the result. A group without hundreds starts with one, as in " Um Real", and
// the cents bring their own after " e ", hence the two blanks in "e  Cinquenta". The value is
// first taken to two places: 2.999 reads as three, and -0.001 becomes zero and gives an empty
// text.
const CasoExtenso kExtenso[] = {
    {"um_real", 1, " Um Real"},
    {"cento_e_vinte_e_cinco_e_cinquenta", 125.50,
     "Cento e Vinte e Cinco Reais e  Cinquenta Centavos"},
    {"mil_e_cem", 1100, " Um mil  e Cem Reais"},
    {"um_centavo", 0.01, "  Um Centavo"},
    {"zero_da_vazio", 0, ""},
    {"cem", 100, "Cem Reais"},
    {"cento_e_cinco_sem_e", 105, "Cento Cinco Reais"},
    {"duzentos", 200, "Duzentos Reais"},
    {"vinte_e_um", 21, " Vinte e Um Reais"},
    {"onze_e_onze_centavos", 11.11, " Onze Reais e  Onze Centavos"},
    {"dois_milhoes", 2000000, " Dois milhões  Reais"},
    {"um_milhao_e_um_centavo", 1000000.01, " Um milhão  Reais e  Um Centavo"},
    {"mil_e_um", 1001, " Um mil  Um Reais"},
    {"um_bilhao", 1e9, " Um bilhão  Reais"},
    {"tres_sem_acento", 3, " Tres Reais"},
    {"centavos_arredondados_pelo_formato", 2.999, " Tres Reais"},
    {"maximo", 999999999999.99,
     "Novecentos e Noventa e Nove bilhões Novecentos e Noventa e Nove milhões "
     "Novecentos e Noventa e Nove mil Novecentos e Noventa e Nove Reais e  Noventa e Nove "
     "Centavos"},
    {"negativo_sem_centavo_eh_zero", -0.001, ""},
};

class TPZ_NumericNroExtenso : public testing::TestWithParam<CasoExtenso> {};

TEST_P(TPZ_NumericNroExtenso, EscreveComOsEspacosImpressos)
{
    EXPECT_EQ(TPZ_Numeric::NroExtenso(GetParam().valor), QString::fromUtf8(GetParam().texto));
}

INSTANTIATE_TEST_SUITE_P(TPZ_Numeric, TPZ_NumericNroExtenso, testing::ValuesIn(kExtenso),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST(TPZ_Numeric, NroExtensoRecusaValorForaDaFaixaEmVezDeTrocarOsGrupos)
{
    // Both ends are tested after rounding to cents. 999999999999.996 becomes 1000000000000.00 and
    // is too large, while 999999999999.99 is accepted in the table above; -0.01 is still negative
    // after rounding, unlike -0.001.
    for (const double lValor : {-1.0, -0.01, 1e12, 999999999999.996, 1e15,
                                std::numeric_limits<double>::quiet_NaN(),
                                std::numeric_limits<double>::infinity()}) {
        EXPECT_THROW(TPZ_Numeric::NroExtenso(lValor), EArgumentException) << lValor;
    }
}

// --- random ----------------------------------------------------------------

TEST(TPZ_Numeric, GetRandomFicaNaFaixa)
{
    for (int i = 0; i < 300; ++i) {
        // The upper bound is excluded: 34 gives whole numbers from 0 to 33.
        const double lInteiro = TPZ_Numeric::GetRandom(34, 0);
        EXPECT_GE(lInteiro, 0);
        EXPECT_LE(lInteiro, 33);
        EXPECT_EQ(lInteiro, std::trunc(lInteiro));
    }
    // Two places give fraction digits 0 to 18, written after the separator as they are.
    std::set<double> lPermitidos;
    // The fraction is not padded with zeros: 5 is written 0,5 and 12 is written 0,12. So 1 and 10
    // give the same number, and the 19 texts leave 18 distinct values in the set.
    for (int f = 0; f <= 18; ++f)
        lPermitidos.insert(StrToFloat(QStringLiteral("0") + FormatSettings().DecimalSeparator
                                      + QString::number(f)));
    for (int i = 0; i < 300; ++i)
        EXPECT_TRUE(lPermitidos.count(TPZ_Numeric::GetRandom(1, 2))) << i;
    // A range of zero or less gives 0 and raises no error.
    EXPECT_EQ(TPZ_Numeric::GetRandom(0, 0), 0);
    EXPECT_EQ(TPZ_Numeric::GetRandom(-5, -1), 0);
}

}  // namespace
