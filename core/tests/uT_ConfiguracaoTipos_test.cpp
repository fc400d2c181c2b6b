/*
 * Checks the lookup from a state abbreviation to its IBGE code and the conversion of a bit set of
 * order kinds into a list of ordinals.
 */
#include <gtest/gtest.h>

#include "uT_ConfiguracaoTipos.h"

namespace {

struct TCasoUF {
    const char *nome;
    const char *sigla;
    int codigo;
};

// Matching is exact, so "sp" and " SP" give 0. "EX" gives 0 as well, so the result alone cannot
// tell abroad from an unknown abbreviation.
const TCasoUF kCasosUF[] = {
    {"sao_paulo", "SP", 35},     {"minusculas_nao_casam", "sp", 0}, {"distrito_federal", "DF", 53},
    {"exterior", "EX", 0},       {"rondonia", "RO", 11},            {"rio_grande_do_sul", "RS", 43},
    {"goias", "GO", 52},         {"vazio", "", 0},                  {"com_espaco", " SP", 0},
};

class CodigoIBGE : public testing::TestWithParam<TCasoUF> {};

TEST_P(CodigoIBGE, DaSigla)
{
    EXPECT_EQ(TPZ_ConfiguracaoTipos::SiglaEstatoToCodIBGE(QString::fromLatin1(GetParam().sigla)), GetParam().codigo);
}

INSTANTIATE_TEST_SUITE_P(Estados, CodigoIBGE, testing::ValuesIn(kCasosUF),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST(TiposDePedido, OrdinaisDoConjunto)
{
    using C = TPZ_ConfiguracaoTipos;
    // Each set bit yields its own position, in ascending order: bits 0, 8 and 28 give {0, 8, 28}.
    EXPECT_EQ(C::GetArrayFromTTipoPedidoTipos(TipoPedidoTipos({TpPedTp_Venda, TpPedTp_OrcamentoVenda, TpPedTp_Comodato})),
              TArrayOfInteger({0, 8, 28}));
    EXPECT_TRUE(C::GetArrayFromTTipoPedidoTipos(0).isEmpty());
    // Bits past the last kind (29) are not kinds.
    const TArrayOfInteger lTodos = C::GetArrayFromTTipoPedidoTipos(0xFFFFFFFFu);
    // All 32 bits are set, yet only 0 to 29 come back.
    ASSERT_EQ(lTodos.size(), 30);
    EXPECT_EQ(lTodos.first(), 0);
    EXPECT_EQ(lTodos.last(), int(TpPedTp_ComodatoDevolucao));
}

}  // namespace
