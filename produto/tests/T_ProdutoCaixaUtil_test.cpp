/*
 * Checks how a scanned box barcode is turned into the barcode of the unit and a quantity in units.
 * Each case runs Execute on a code and passes its result, with the typed amount, to Quantidade.
 * The fixture's rows decide which codes count as boxes, so the table of cases and the inserts must
 * change together.
 */
#include <gtest/gtest.h>

#include "BaseProduto.h"
#include "produto/T_ProdutoCaixaUtil.h"

namespace {

// Product 1 with its unit barcode 10 and two boxes: 20 of 12 units, 30 counted by quarters.
class CodigoCaixa : public BaseProduto {
protected:
    void SetUp() override
    {
        BaseProduto::SetUp();
        if (HasFatalFailure())
            return;
        Executar(QStringLiteral("insert into PRODUTO (ID, DESCRICAO) values (1, 'REFRIGERANTE')"));
        // Barcodes come before the box rows that refer to them by ID. OPERACAO 0 is the
        // multiplying factor and 1 the dividing one, as the expected results show.
        for (const char *s : {"insert into PRODUTO_CODIGO_BARRA (ID, FK_PRODUTO, CODIGO_BARRA) values (10, 1, '7891000315507')",
                              "insert into PRODUTO_CODIGO_BARRA (ID, FK_PRODUTO, CODIGO_BARRA) values (20, 1, '17891000315504')",
                              "insert into PRODUTO_CODIGO_BARRA (ID, FK_PRODUTO, CODIGO_BARRA) values (30, 1, '27891000315501')",
                              "insert into PRODUTO_CODIGO_CAIXA (ID, FK_COD_BAR_CAIXA, FK_COD_BAR_PRODUTO, OPERACAO, "
                              "FATOR_CONVERSAO) values (1, 20, 10, 0, 12)",
                              "insert into PRODUTO_CODIGO_CAIXA (ID, FK_COD_BAR_CAIXA, FK_COD_BAR_PRODUTO, OPERACAO, "
                              "FATOR_CONVERSAO) values (2, 30, 10, 1, 4)"})
            Executar(QString::fromUtf8(s));
    }
};

struct CasoCaixa {
    const char *nome;
    const char *codigo;
    const char *unidade;
    TFatorConversaoTipo operacao;
    double fator;
    // What the operator typed, before conversion.
    double digitada;
    double quantidade;
};
// GoogleTest finds this overload through the argument's namespace and prints the case name instead
// of the struct's bytes.
inline void PrintTo(const CasoCaixa &c, std::ostream *os)
{
    *os << c.nome;
}
class Caixas : public CodigoCaixa, public testing::WithParamInterface<CasoCaixa> {};

TEST_P(Caixas, CodigoDaUnidadeEQuantidade)
{
    const CasoCaixa &c = GetParam();
    const T_ProdutoCaixaResult r = T_ProdutoCaixaUtil::Execute(QString::fromUtf8(c.codigo));
    EXPECT_EQ(r.FCodigoBarra, QString::fromUtf8(c.unidade));
    EXPECT_EQ(r.FOperacao, c.operacao);
    EXPECT_DOUBLE_EQ(r.FFator, c.fator);
    // For code 17891000315504, 2 boxes times 12 give 24; for 27891000315501, 8 divided by 4 gives
    // 2.
    EXPECT_DOUBLE_EQ(T_ProdutoCaixaUtil::Quantidade(r, c.digitada), c.quantidade);
}

// A code that is no box gives an empty unit code and factor 0, and the quantity must then come
// back as typed: 3 stays 3 and does not become 0. A negative amount also skips the factor, so -1
// stays -1, not -12.
const CasoCaixa kCaixas[] = {
    {"caixa_de_doze_multiplica", "17891000315504", "7891000315507", TpFatorMultiplicacao, 12, 2, 24},
    {"fator_de_divisao_divide", "27891000315501", "7891000315507", TpFatorDivisao, 4, 8, 2},
    {"codigo_da_unidade_nao_e_caixa", "7891000315507", "", TpFatorMultiplicacao, 0, 3, 3},
    {"codigo_desconhecido", "999", "", TpFatorMultiplicacao, 0, 3, 3},
    {"quantidade_negativa_fica_como_digitada", "17891000315504", "7891000315507", TpFatorMultiplicacao, 12, -1, -1},
};
INSTANTIATE_TEST_SUITE_P(CodigoCaixa, Caixas, testing::ValuesIn(kCaixas),
                         [](const auto &info) { return std::string(info.param.nome); });

}  // namespace
