/*
 * Checks the weighted-sum calculator behind the check digits through a table of hand-worked cases
 * and three separate tests. Each table case sets the weight range, starting weight and formula,
 * hands over the document, calls Calcular and then compares sum, remainder and digit. The separate
 * tests cover the state the object keeps between calls: its initial settings, what CalculoPadrao
 * resets, and a calculation over text that is not its stored document.
 */
#include <gtest/gtest.h>

#include "TDOZuCalcDigito.h"

namespace {

// The first fields are inputs, the last three the expected results. With atual 5, "11" gives 1*5 +
// 1*6 = 11, remainder 0 and digit 0; with atual 12, outside 2 to 9, it starts at 2 and gives 2 + 3
// = 5, digit 6.
struct CasoCalculo {
    const char *nome;
    const char *documento;
    int inicial, final, atual;
    TDOZuCalcDigFormula formula;
    int soma, modulo, digito;
};

// Sums worked by hand from the weights the rightmost character gets first.
const CasoCalculo kCasos[] = {
    {"vazio_modulo11", "", 2, 9, 0, frModulo11, 0, 0, 0},
    {"vazio_modulo10pis", "", 2, 9, 0, frModulo10PIS, 0, 0, 0},
    {"vazio_modulo10", "", 2, 9, 0, frModulo10, 0, 0, 0},
    // 1*9 + 1*8 + ... + 1*2 = 44, then weights restart at 2: 9 ones and a 2-weighted one.
    {"pesos_reiniciam_apos_9", "111111111", 2, 9, 0, frModulo11, 46, 2, 9},
    {"resto_0_da_zero", "0000", 2, 9, 0, frModulo11, 0, 0, 0},
    {"resto_1_da_zero", "6", 2, 9, 0, frModulo11, 12, 1, 0},
    {"resto_10_da_1", "5", 2, 9, 0, frModulo11, 10, 10, 1},
    {"cpf_primeiro_digito", "529982247", 2, 11, 0, frModulo11, 295, 9, 2},
    {"cnpj_primeiro_digito", "112223330001", 2, 9, 0, frModulo11, 102, 3, 8},
    {"cnpj_alfanumerico_letras_valem_codigo_menos_48", "12ABC34501DE", 2, 9, 0, frModulo11, 459, 8, 3},
    {"ponto_pesa_menos_dois_soma_negativa", ".", 2, 9, 0, frModulo11, -4, -4, 0},
    {"soma_negativa_pis", "..", 2, 9, 0, frModulo10PIS, -10, -10, 0},
    {"pis_igual_modulo11", "1203456789", 2, 9, 0, frModulo10PIS, 189, 2, 9},
    // Weights 2,1,2,1 (descending cycle); 8*2 = 16 counts 1 + 6.
    {"modulo10_produto_soma_algarismos", "8", 2, 1, 0, frModulo10, 7, 7, 3},
    {"modulo10_soma_30_da_zero", "5555555555", 2, 1, 0, frModulo10, 30, 0, 0},
    {"modulo10_soma_31_da_9", "5555555551", 2, 1, 0, frModulo10, 31, 1, 9},
    {"descendente_ignora_atual", "8", 2, 1, 1, frModulo10, 7, 7, 3},
    {"atual_5_comeca_em_5", "11", 2, 9, 5, frModulo11, 11, 0, 0},
    {"atual_12_fora_da_faixa_ignorado", "11", 2, 9, 12, frModulo11, 5, 5, 6},
    {"pesos_5_a_15", "11111111111", 5, 15, 0, frModulo11, 110, 0, 0},
    {"letra_z_modulo10_primeiros_dois_algarismos", "Z", 9, 9, 0, frModulo10, 10, 0, 0},
};

// The table cases register as Formulas/CalcDigito, so the plain TESTs below can use the same suite
// name without a clash.
class CalcDigito : public testing::TestWithParam<CasoCalculo> {};

TEST_P(CalcDigito, CalculaSomaRestoEDigito)
{
    const CasoCalculo &c = GetParam();
    TDOZuCalcDigito lCalc;
    lCalc.SetMultiplicadorInicial(c.inicial);
    lCalc.SetMultiplicadorFinal(c.final);
    lCalc.SetMultiplicadorAtual(c.atual);
    lCalc.SetFormulaDigito(c.formula);
    lCalc.SetDocumento(QString::fromLatin1(c.documento));
    lCalc.Calcular();
    EXPECT_EQ(lCalc.SomaDigitos(), c.soma);
    EXPECT_EQ(lCalc.ModuloFinal(), c.modulo);
    EXPECT_EQ(lCalc.DigitoFinal(), c.digito);
    EXPECT_EQ(lCalc.MultiplicadorAtual(), c.atual) << "Calcular never moves MultiplicadorAtual";
}

// nome becomes part of the test name, so it has to be unique and limited to letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Formulas, CalcDigito, testing::ValuesIn(kCasos),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST(CalcDigito, ValoresIniciais)
{
    TDOZuCalcDigito lCalc;
    EXPECT_EQ(lCalc.MultiplicadorInicial(), 2);
    EXPECT_EQ(lCalc.MultiplicadorFinal(), 9);
    EXPECT_EQ(lCalc.MultiplicadorAtual(), 0);
    EXPECT_EQ(lCalc.FormulaDigito(), frModulo11);
    EXPECT_TRUE(lCalc.Documento().isEmpty());
    EXPECT_EQ(lCalc.DigitoFinal(), 0);
    EXPECT_EQ(lCalc.SomaDigitos(), 0);
    EXPECT_EQ(lCalc.ModuloFinal(), 0);
}

// Every setting is first moved away from its default; otherwise the checks after CalculoPadrao
// would pass even if it did nothing.
TEST(CalcDigito, CalculoPadraoRestauraPesosEMantemDocumentoEResultados)
{
    TDOZuCalcDigito lCalc;
    lCalc.SetMultiplicadorInicial(5);
    lCalc.SetMultiplicadorFinal(15);
    lCalc.SetMultiplicadorAtual(7);
    lCalc.SetFormulaDigito(frModulo10);
    lCalc.SetDocumento(QStringLiteral("123"));
    lCalc.Calcular();
    // Kept for comparison, since CalculoPadrao must leave the results of the previous calculation
    // in place.
    const int lSoma = lCalc.SomaDigitos();
    lCalc.CalculoPadrao();
    EXPECT_EQ(lCalc.MultiplicadorInicial(), 2);
    EXPECT_EQ(lCalc.MultiplicadorFinal(), 9);
    EXPECT_EQ(lCalc.MultiplicadorAtual(), 0);
    EXPECT_EQ(lCalc.FormulaDigito(), frModulo11);
    EXPECT_EQ(lCalc.Documento(), QStringLiteral("123"));
    EXPECT_EQ(lCalc.SomaDigitos(), lSoma);
    // Same settings, new document: the next Calcular starts from zero.
    lCalc.SetDocumento(QStringLiteral("1"));
    lCalc.Calcular();
    // One digit times the restored weight 2; the earlier starting weight 7 would have given 7.
    EXPECT_EQ(lCalc.SomaDigitos(), 2);
}

// The overload taking a view updates sum and digit but leaves the stored document alone, so 999 is
// never calculated here.
TEST(CalcDigito, CalcularSobreTextoExternoNaoTrocaDocumento)
{
    TDOZuCalcDigito lCalc;
    lCalc.SetDocumento(QStringLiteral("999"));
    lCalc.Calcular(QStringView(u"112223330001"));
    EXPECT_EQ(lCalc.SomaDigitos(), 102);
    EXPECT_EQ(lCalc.DigitoFinal(), 8);
    EXPECT_EQ(lCalc.Documento(), QStringLiteral("999"));
}

}  // namespace
