// An item's goods value, quantity times unit value to the cent: the program's rule
// (TPZ_Numeric::ValorBruto, the order and invoice items) and the database's
// (FN_PRODUTO_VALOR, the invoice item trigger and the order recalculation) answer alike.
#include <gtest/gtest.h>

#include "BaseTemporaria.h"
#include "TPZ_Numeric.h"

namespace {

struct Caso {
    const char *nome;
    double quantidade, unitario, bruto;
};

const Caso kCasos[] = {
    {"inteiros", 2, 100, 200},
    {"meio_centavo_para_cima", 3, 10.005, 30.02},
    {"meio_centavo_negativo", -3, 10.005, -30.02},
    // Exact at ten places; rounding at six first would make it 1.24.
    {"sem_duplo_arredondamento", 0.5, 2.469999, 1.23},
    {"quatro_casas_de_quantidade", 1.2345, 3.33, 4.11},
    {"seis_casas_de_unitario", 1000, 1.234567, 1234.57},
    {"zero", 0, 99.99, 0},
    {"grande", 1000, 999999.99, 999999990},
};

class ValorBruto : public BaseTemporaria, public testing::WithParamInterface<Caso> {};

TEST_P(ValorBruto, ProgramaEBancoDaoOMesmo)
{
    const Caso &c = GetParam();
    EXPECT_DOUBLE_EQ(TPZ_Numeric::ValorBruto(c.quantidade, c.unitario), c.bruto);
    const Variant v = Valor(QStringLiteral("select FN_PRODUTO_VALOR(%1, %2) from RDB$DATABASE")
                                .arg(QString::number(c.quantidade, 'g', 17), QString::number(c.unitario, 'g', 17)));
    EXPECT_DOUBLE_EQ(v.AsDouble(), c.bruto);
}

INSTANTIATE_TEST_SUITE_P(Casos, ValorBruto, testing::ValuesIn(kCasos),
                         [](const auto &info) { return std::string(info.param.nome); });

}  // namespace
