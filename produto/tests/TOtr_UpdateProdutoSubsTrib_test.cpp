/*
 * Runs the two updaters of PRODUTO_FISCAL, one for tax substitution values and one for the goods'
 * origin, and reads the columns back with SQL. Each test fills the updater's public fields, calls
 * Atualizar, and checks the row picked by product and fiscal group. The parameter tables hold the
 * limits at which a write happens or a CST changes. A last test covers a product and group without
 * a row, and the refusal of field access.
 */
#include <gtest/gtest.h>

#include "BaseTemporaria.h"
#include "FixtureImpostos.h"
#include "produto/TOtr_UpdateProdutoSubsTrib.h"
#include "uT_TipoComumException.h"
#include "enums/TMercadoriaOrigem.h"

namespace {

class EscritaFiscal : public BaseTemporaria {
protected:
    void SetUp() override
    {
        BaseTemporaria::SetUp();
        // A fatal assertion in the base SetUp only returns from that function, so without this
        // check the fixture would be loaded into a database that may not be ready.
        if (HasFatalFailure())
            return;
        CarregarFixtureImpostos(FBase.get());
    }
    // The defaults name the row that the parameterised tests update; passing another group lets a
    // test look at a neighbouring row.
    Variant Coluna(const char *pColuna, int pProduto = 101, int pGrupo = 1)
    {
        return Valor(QStringLiteral("select %1 from PRODUTO_FISCAL where FK_PRODUTO = %2 and FK_PRODUTO_FISCAL_GRUPO = %3")
                         .arg(QLatin1String(pColuna)).arg(pProduto).arg(pGrupo));
    }
};

struct CasoST {
    const char *nome;
    double valor;
    double base;
    bool grava;
};

class EscritaST : public EscritaFiscal, public testing::WithParamInterface<CasoST> {};

// Value and base must both round to more than zero, or nothing is written, the FCP fields
// included. With two decimals 0.004 becomes 0.00 and is skipped, while 0.005 becomes 0.01 and
// passes. The rounding only decides: the tolerance of 1e-4 requires 0.005 itself in the column,
// not 0.01.
TEST_P(EscritaST, SoValorEBaseQueArredondamAcimaDeZero)
{
    TOtr_UpdateProdutoSubsTrib u(nullptr, FBase.get());
    u.FProdutoID = 101;
    u.FFiscalGrupoID = 1;
    u.FValorSubTrib = GetParam().valor;
    u.FBaseCalcSubTrib = GetParam().base;
    u.FValorFCPSubTrib = 0.4;
    u.FBaseCalcFCPSubTrib = 20;
    u.FALIQ_ICMS_FCP = 18;
    u.FVALOR_ICMS = 1.2;
    u.FPERC_RED_ICMS_ST = 30;
    u.Atualizar();
    if (GetParam().grava) {
        EXPECT_NEAR(Coluna("VALOR_SUBS_TRIBUTARIA").AsDouble(), GetParam().valor, 1e-4);
        EXPECT_NEAR(Coluna("BC_SUBS_TRIBUTARIA").AsDouble(), GetParam().base, 1e-4);
        EXPECT_NEAR(Coluna("FCP_ST").AsDouble(), 0.4, 1e-6);
        EXPECT_NEAR(Coluna("FCP_ST_BASE").AsDouble(), 20, 1e-6);
        EXPECT_NEAR(Coluna("ALIQ_ICMS_FCP").AsDouble(), 18, 1e-6);
        EXPECT_NEAR(Coluna("VALOR_ICMS").AsDouble(), 1.2, 1e-6);
        EXPECT_NEAR(Coluna("PERC_RED_ICMS_ST").AsDouble(), 30, 1e-6);
    } else {
        // Null proves a skipped write only as long as the fixture leaves these columns empty for
        // product 101 in group 1.
        EXPECT_TRUE(Coluna("VALOR_SUBS_TRIBUTARIA").IsNull());
        EXPECT_TRUE(Coluna("FCP_ST").IsNull());
    }
    EXPECT_TRUE(Coluna("VALOR_SUBS_TRIBUTARIA", 101, 2).IsNull());  // another group's row
}

INSTANTIATE_TEST_SUITE_P(Valores, EscritaST,
                         testing::Values(CasoST{"valor_0_004", 0.004, 10, false}, CasoST{"valor_0_005", 0.005, 10, true},
                                         CasoST{"base_zero", 5, 0, false}, CasoST{"valor_negativo", -1, 10, false},
                                         CasoST{"valores_cheios", 7.2, 140.5, true}),
                         [](const auto &info) { return std::string(info.param.nome); });

struct CasoOrigem {
    const char *nome;
    TMercadoriaOrigem origem;
    bool comBaseLegal;
    const char *cst;
};

class EscritaOrigem : public EscritaFiscal, public testing::WithParamInterface<CasoOrigem> {};

TEST_P(EscritaOrigem, ImportacaoDiretaTrocaCst60Por10ComBaseLegal)
{
    // ID 1 has to be the row of product 101 in group 1, since that is the one updated and read
    // below. CST 60 is the starting point of each case; only the legal basis varies.
    Executar(QStringLiteral("update PRODUTO_FISCAL set ICMS_CST_INTERNO = '60', FK_BL_DESC_INTERNO = %1 where ID = 1")
                 .arg(GetParam().comBaseLegal ? QStringLiteral("2") : QStringLiteral("null")));
    TOtr_UpdateProdutoOrigem u(nullptr, FBase.get());
    u.FProdutoID = 101;
    u.FFiscalGrupoID = 1;
    u.FOrigem = GetParam().origem;
    u.Atualizar();
    EXPECT_EQ(Coluna("ORIGEM_MERCADORIA").AsInteger(), int(GetParam().origem));
    // Direct import with a legal basis turns 60 into 10; lacking either condition, 60 stays.
    // Trimming keeps column padding out of the comparison.
    EXPECT_EQ(Coluna("ICMS_CST_INTERNO").AsString().trimmed(), QLatin1String(GetParam().cst));
}

INSTANTIATE_TEST_SUITE_P(Origens, EscritaOrigem,
                         testing::Values(CasoOrigem{"importacao_com_base", MercOr_ImportacaoDireta, true, "10"},
                                         CasoOrigem{"importacao_sem_base", MercOr_ImportacaoDireta, false, "60"},
                                         CasoOrigem{"origem_2", MercOr_ImportadoIndiretamente, true, "60"}),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST_F(EscritaFiscal, SemLinhaDoGrupoNaoEErroECampoNaoExiste)
{
    TOtr_UpdateProdutoOrigem u(nullptr, FBase.get());
    u.FProdutoID = 107;
    u.FFiscalGrupoID = 1;
    // No row to update must pass without an exception.
    u.Atualizar();
    try {
        u.Campo(QStringLiteral("ID"));
        // Reached only if Campo returns normally, which turns a missing exception into a failure.
        ADD_FAILURE();
    } catch (const TExceptionRecursoNaoDisponivel &E) {
        EXPECT_EQ(E.Message(), QStringLiteral("Recurso indisponivel para esta Unit"));
    }
    TOtr_UpdateProdutoSubsTrib s(nullptr, FBase.get());
    EXPECT_THROW(s.Campo(QStringLiteral("ID")), TExceptionRecursoNaoDisponivel);
}

}  // namespace
