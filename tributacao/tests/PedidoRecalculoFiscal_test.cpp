/*
 * Checks the fiscal recalculation of an order, from choosing a class for a database build to the
 * values left in PEDIDO and PEDIDO_ITEM. The usual path is to store an order with GravarPedido,
 * run Execute and read the rows back with Numero or Valor. Expected taxes are not written out:
 * RespostaDoItem gives the answer for the same item, and the stored columns must equal it. Tests
 * of the older classes go through BuildAntiga, which switches the ST setting on first. A table of
 * bar codes for TUnidadeTributaria closes the set and needs no order.
 */
#include <gtest/gtest.h>

#include <memory>

#include "BaseRecalculo.h"
#include "TAbsSchema.h"
#include "TAbsTransaction.h"
#include "TBaseDadosPadrao.h"
#include "TCacheTBase.h"
#include "config/settings/TSysCfgGeral.h"
#include "tributacao/TOtr_PedidoRecalculoFiscal.h"
#include "tributacao/TOtr_PedidoRecalculoFiscalBaseFactory.h"
#include "tributacao/TOtr_PedidoRecalculoFiscalLegado.h"
#include "TPZ_Numeric.h"
#include "tributacao/TUnidadeTributaria.h"
#include "uT_TipoComumException.h"

namespace {

using Fabrica = TOtr_PedidoRecalculoFiscalBaseFactory;

struct CasoBuild {
    int build;
    const char *classe;
};

// The edges are uneven: 5000 and 116000 are the last builds of their ranges, while 16000 and 26000
// already open the next one. Build 16000 therefore gives the B26000 class, not the B16000 one. A
// build of -1 falls to the current class, not to the oldest.
const CasoBuild kBuilds[] = {
    {0, "TOtr_PedidoRecalculoFiscal_B2673"},       {5000, "TOtr_PedidoRecalculoFiscal_B2673"},
    {5001, "TOtr_PedidoRecalculoFiscal_B16000"},   {15999, "TOtr_PedidoRecalculoFiscal_B16000"},
    {16000, "TOtr_PedidoRecalculoFiscal_B26000"},  {25999, "TOtr_PedidoRecalculoFiscal_B26000"},
    {26000, "TOtr_PedidoRecalculoFiscal_B116000"}, {116000, "TOtr_PedidoRecalculoFiscal_B116000"},
    {116001, "TOtr_PedidoRecalculoFiscal"},        {-1, "TOtr_PedidoRecalculoFiscal"},
};

// BaseRecalculo already brings the gtest fixture base, so only WithParamInterface is added.
// TestWithParam would bring in testing::Test a second time and make the class ambiguous.
class EscolhaPorBuild : public BaseRecalculo, public testing::WithParamInterface<CasoBuild> {};

TEST_P(EscolhaPorBuild, ClasseDaFaixa)
{
    // The name and the object come from two factory calls, so both are compared with the table; a
    // range changed in only one of them fails here.
    EXPECT_EQ(Fabrica::NomeDaClasse(GetParam().build), QLatin1String(GetParam().classe));
    std::unique_ptr<TOtr_PedidoRecalculoFiscalBase> l(Fabrica::getVersion(GetParam().build, nullptr));
    EXPECT_EQ(l->ClassName(), QLatin1String(GetParam().classe));
}

// The index keeps the test names unique, which gtest demands: every class stands twice in kBuilds,
// so the name alone would collide.
INSTANTIATE_TEST_SUITE_P(Builds, EscolhaPorBuild, testing::ValuesIn(kBuilds),
                         [](const auto &info) { return std::string(info.param.classe) + "_" +
                                                       std::to_string(info.index); });

TEST_F(BaseRecalculo, BaseDoProgramaEscolheAClasseAtual)
{
    EXPECT_EQ(Fabrica::getBuildBD(), TAbsSchema::BuildBD());
    // Tests that pass getBuildBD() to the factory expect the current class. With a base at 116000
    // or below they would run an older one.
    EXPECT_GT(TAbsSchema::BuildBD(), 116000);
    EXPECT_EQ(Fabrica::NomeDaClasse(Fabrica::getBuildBD()), QLatin1String("TOtr_PedidoRecalculoFiscal"));
}

// E3 sells to C1 inside SP: 101 with ST and 10 % IPI, 104 (CST 70), 105 on the price list.
const std::vector<TItemGravado> kTresItens = {{101, 2, 1000, 50, 0, 10, 0}, {104, 1, 500}, {105, 3, 100, 0, 15}};

TEST_F(BaseRecalculo, AtualGravaNosItensORespostaDoCalculoEOTotal)
{
    // Item IDs are the order number times 100 plus the position, so order 1 holds items 101, 102
    // and 103. They are not product codes: item 102 holds product 104.
    GravarPedido(1, 23, 31, 1, kTresItens);
    std::unique_ptr<TOtr_PedidoRecalculoFiscalBase> r(Fabrica::getVersion(Fabrica::getBuildBD(), nullptr));
    QStringList lAvisos;
    // The listener only collects. An empty list after Execute shows that no item was reported as
    // divergent.
    r->onError = [&](const QString &m) { lAvisos << m; };
    EXPECT_TRUE(r->Execute(1));
    EXPECT_TRUE(lAvisos.isEmpty());

    double lTotal = 0;
    for (int s = 1; s <= 3; ++s) {
        SCOPED_TRACE(s);
        // The same parties, order type and item go to the tax answer, so the comparison follows
        // the rates in the base instead of fixed numbers.
        const TRespostaImposto g = RespostaDoItem(QStringLiteral("GET_IMPOSTOS"), 23, 31, 1, kTresItens[s - 1]);
        const QString w = QStringLiteral(" from PEDIDO_ITEM where ID = %1").arg(100 + s);
        EXPECT_DOUBLE_EQ(Numero(QStringLiteral("select VALOR_IPI") + w), g.Valor(QStringLiteral("VALOR_IPI")));
        EXPECT_DOUBLE_EQ(Numero(QStringLiteral("select SUBS_TRIB_BASE") + w), g.Valor(QStringLiteral("SUBS_TRIB_BASE")));
        EXPECT_DOUBLE_EQ(Numero(QStringLiteral("select SUBS_TRIB_VALOR") + w), g.Valor(QStringLiteral("SUBS_TRIB_VALOR")));
        EXPECT_DOUBLE_EQ(Numero(QStringLiteral("select ICMS_VALOR") + w), g.Valor(QStringLiteral("ICMS_VALOR")));
        EXPECT_DOUBLE_EQ(Numero(QStringLiteral("select FCP_ST_VALOR") + w), g.Valor(QStringLiteral("FCP_ST_VALOR")));
        EXPECT_DOUBLE_EQ(Numero(QStringLiteral("select CBS_VALOR") + w), g.Valor(QStringLiteral("CBS_VALOR")));
        // VALOR_TOTAL is the goods value, as the order entity keeps it; the taxes and the
        // other amounts reach the order total through their own header totals.
        EXPECT_DOUBLE_EQ(Numero(QStringLiteral("select VALOR_TOTAL") + w),
                         TPZ_Numeric::ValorBruto(kTresItens[s - 1].Quantidade, kTresItens[s - 1].Unitario));
        // Adds up the answers' TOTAL, not the stored VALOR_TOTAL, which holds goods only and would
        // leave taxes out of the order total checked below.
        lTotal += g.Valor(QStringLiteral("TOTAL"));
    }
    // Guards the comparisons in the loop, which would also pass if both sides were zero.
    EXPECT_GT(Numero(QStringLiteral("select SUBS_TRIB_VALOR from PEDIDO_ITEM where ID = 101")), 0);
    EXPECT_GT(Numero(QStringLiteral("select VALOR_IPI from PEDIDO_ITEM where ID = 101")), 0);
    // Half a cent of tolerance, since lTotal is a sum of doubles.
    EXPECT_NEAR(Numero(QStringLiteral("select TOTAL_PEDIDO from PEDIDO where ID = 1")), lTotal, 0.005);

    // Read back item by item, in order.
    std::unique_ptr<TFiscalItemLista> l(r->ExecuteRetorno(1));
    ASSERT_EQ(l->size(), 3);
    EXPECT_EQ(l->at(0)->Identificacao, 101);
    // The percentage is worked back from the stored amount: a discount of 50 on 2 x 1000 is 2.5 %.
    // For the third item, 15 on 3 x 100 gives the 5 % surcharge checked below.
    EXPECT_DOUBLE_EQ(l->at(0)->DescontoPerc, 2.5);
    EXPECT_DOUBLE_EQ(l->at(0)->SubstTribValor,
                     Numero(QStringLiteral("select SUBS_TRIB_VALOR from PEDIDO_ITEM where ID = 101")));
    EXPECT_DOUBLE_EQ(l->at(2)->AcrescimoPerc, 5);
    // The unique_ptr frees the list but not the items it points to, so they are deleted here.
    qDeleteAll(*l);
}

TEST_F(BaseRecalculo, ProdutoSemFiscalAvisaEMantemOItem)
{
    GravarPedido(1, 23, 31, 1, {{101}, {107, 1, 10}});
    // A recognisable value is planted in the item of product 107. Finding 9.99 afterwards proves
    // the row was left alone, which a zero or null could not show.
    Executar(QStringLiteral("update PEDIDO_ITEM set SUBS_TRIB_VALOR = 9.99 where ID = 102"));
    TOtr_PedidoRecalculoFiscal r(nullptr);
    QStringList lAvisos;
    r.onError = [&](const QString &m) { lAvisos << m; };
    // A divergent item does not make the run fail: Execute still returns true, the warning comes
    // once, and item 101 of the same order gets its ST.
    EXPECT_TRUE(r.Execute(1, TpPedTp_Venda));
    ASSERT_EQ(lAvisos.size(), 1);
    EXPECT_EQ(lAvisos.first(), TOtr_PedidoRecalculoFiscal::MensagemDivergencia());
    EXPECT_DOUBLE_EQ(Numero(QStringLiteral("select SUBS_TRIB_VALOR from PEDIDO_ITEM where ID = 102")), 9.99);
    EXPECT_GT(Numero(QStringLiteral("select SUBS_TRIB_VALOR from PEDIDO_ITEM where ID = 101")), 0);
    // Without a listener nothing is said and the recalculation stands.
    TOtr_PedidoRecalculoFiscal r2(nullptr);
    EXPECT_TRUE(r2.Execute(1, TpPedTp_Venda));
}

// Type 99 is stored in the order, and Execute without a type argument has to find it there and
// refuse it. The builds cover the current class, the last older one and the oldest.
TEST_F(BaseRecalculo, TipoDePedidoInexistenteAntesDeQualquerTransacao)
{
    GravarPedido(1, 23, 31, 99, {{101}});
    for (int build : {116001, 116000, 0}) {
        SCOPED_TRACE(build);
        std::unique_ptr<TOtr_PedidoRecalculoFiscalBase> r(Fabrica::getVersion(build, nullptr));
        try {
            r->Execute(1);
            // ADD_FAILURE lets the loop go on to the remaining builds, whereas FAIL would leave
            // the test at the first one.
            ADD_FAILURE() << "no exception";
        } catch (const TExceptionErroInterno &E) {
            EXPECT_EQ(E.Message(), QStringLiteral("Tipo de pedido não encontrado"));
        }
        EXPECT_FALSE(r->Transaction()->InTransaction());
    }
    // Null, not zero, shows that no build got as far as writing to the item.
    EXPECT_TRUE(Valor(QStringLiteral("select VALOR_TOTAL from PEDIDO_ITEM where ID = 101")).IsNull());
}

// Calcular is more lenient than Execute: type 99 raises nothing and gives the same values as type
// 1.
TEST_F(BaseRecalculo, CalcularComTipoInexistenteCalculaComoVenda)
{
    TOtr_PedidoRecalculoFiscal r(nullptr);
    TFiscalItem a, b;
    a.ProdutoId = b.ProdutoId = 101;
    a.Qtde = b.Qtde = 1;
    a.ValorUnitario = b.ValorUnitario = 1000;
    // The list only borrows the items, which live on the stack; Calcular puts its results straight
    // into them, so nothing is deleted here.
    TFiscalItemLista l{&a};
    r.Calcular(23, 31, 1, l);
    TFiscalItemLista l2{&b};
    r.Calcular(23, 31, 99, l2);
    EXPECT_GT(a.SubstTribValor, 0);
    EXPECT_DOUBLE_EQ(a.SubstTribValor, b.SubstTribValor);
    EXPECT_DOUBLE_EQ(a.IPIValor, b.IPIValor);
}

// ------------------------------------------------------------ older builds

class BuildAntiga : public BaseRecalculo {
protected:
    void SetUp() override
    {
        BaseRecalculo::SetUp();
        // A fatal failure in the base SetUp returns only from that function, so it must be tested
        // before the settings are touched.
        if (HasFatalFailure())
            return;
        GSysCfg()->Geral()->Venda()->PedidoSubstituicaoTributaria = true;
    }
};

// The older path works through a temporary invoice, so the expected values come from
// GET_IMPOSTOS_NOTA_FISCAL. Its answer calls the IPI IPI_VALOR, where GET_IMPOSTOS says VALOR_IPI.
TEST_F(BuildAntiga, NotaTemporariaCalculaOSTDosItensEDescartaANota)
{
    GravarPedido(1, 23, 31, 1, kTresItens);
    std::unique_ptr<TOtr_PedidoRecalculoFiscalBase> r(Fabrica::getVersion(116000, nullptr));
    EXPECT_TRUE(r->Execute(1, TpPedTp_Venda));
    for (int s = 1; s <= 3; ++s) {
        SCOPED_TRACE(s);
        const TRespostaImposto g =
            RespostaDoItem(QStringLiteral("GET_IMPOSTOS_NOTA_FISCAL"), 23, 31, 1, kTresItens[s - 1],
                           s == 2 ? 0 : 10);
        const QString w = QStringLiteral(" from PEDIDO_ITEM where ID = %1").arg(100 + s);
        EXPECT_DOUBLE_EQ(Numero(QStringLiteral("select SUBS_TRIB_VALOR") + w), g.Valor(QStringLiteral("SUBS_TRIB_VALOR")));
        EXPECT_DOUBLE_EQ(Numero(QStringLiteral("select IVA_PERCENTUAL") + w), g.Valor(QStringLiteral("IVA_PERCENTUAL")));
        EXPECT_DOUBLE_EQ(Numero(QStringLiteral("select VALOR_IPI") + w), g.Valor(QStringLiteral("IPI_VALOR")));
    }
    EXPECT_GT(Numero(QStringLiteral("select SUBS_TRIB_VALOR from PEDIDO_ITEM where ID = 101")), 0);
    // Temporary invoices carry negative IDs, so none below zero may remain after the run.
    EXPECT_EQ(Numero(QStringLiteral("select count(*) from NOTA_FISCAL where ID < 0")), 0);
    EXPECT_FALSE(Valor(QStringLiteral("select NRO_PEDIDO from PEDIDO where ID = 1")).AsString().trimmed().isEmpty());
    EXPECT_GT(Numero(QStringLiteral("select TOTAL_PEDIDO from PEDIDO where ID = 1")), 0);
}

struct CasoStatus {
    int status;
};

class PedidoFechado : public BuildAntiga, public testing::WithParamInterface<int> {};

// For a closed order Execute reports success without doing anything. One order serves all four
// older classes, since none of them may change it; the nulls at the end show that no number, total
// or ST was written.
TEST_P(PedidoFechado, VerdadeiroSemNumeroNemProcedimento)
{
    GravarPedido(1, 23, 31, 1, {{101}}, GetParam());
    for (int build : {0, 5001, 16000, 116000}) {
        std::unique_ptr<TOtr_PedidoRecalculoFiscalBase> r(Fabrica::getVersion(build, nullptr));
        EXPECT_TRUE(r->Execute(1, TpPedTp_Venda)) << build;
    }
    EXPECT_TRUE(Valor(QStringLiteral("select NRO_PEDIDO from PEDIDO where ID = 1")).IsNull());
    EXPECT_TRUE(Valor(QStringLiteral("select TOTAL_PEDIDO from PEDIDO where ID = 1")).IsNull());
    EXPECT_TRUE(Valor(QStringLiteral("select SUBS_TRIB_VALOR from PEDIDO_ITEM where ID = 101")).IsNull());
}

INSTANTIATE_TEST_SUITE_P(Status, PedidoFechado, testing::Values(2, 3, 4));

// The trigger acts on rows of temporary invoices as they are updated, and position 99 puts it
// after triggers with lower positions. The -1 thus replaces the calculated ST before the
// recalculation copies it to the order.
TEST_F(BuildAntiga, STNegativoDaNotaViraZeroNaUltimaBuild)
{
    // The invoice procedure is made to answer -1 for the temporary items.
    Executar(QStringLiteral("create trigger TG_TESTE_ST_NEGATIVO for NOTA_FISCAL_ITEM active before update position 99 as "
                            "begin if (new.FK_NOTA_FISCAL < 0 and new.SUBS_TRIB_VALOR > 0) then begin "
                            "new.SUBS_TRIB_VALOR = -1; new.FCP_ST_VALOR = -1; new.FCP_ST_BASE = 50; end end"));
    GravarPedido(1, 23, 31, 1, {{101}});
    // A second, untouched order for the oldest class, whose item is 201, so that the first run
    // cannot influence its result.
    GravarPedido(2, 23, 31, 1, {{101}});
    TOtr_PedidoRecalculoFiscal_B116000 r(nullptr);
    EXPECT_TRUE(r.Execute(1, TpPedTp_Venda));
    EXPECT_DOUBLE_EQ(Numero(QStringLiteral("select SUBS_TRIB_VALOR from PEDIDO_ITEM where ID = 101")), 0);
    // A negative ST clears its base as well, and the FCP base of 50 set by the trigger also ends
    // as 0.
    EXPECT_DOUBLE_EQ(Numero(QStringLiteral("select SUBS_TRIB_BASE from PEDIDO_ITEM where ID = 101")), 0);
    EXPECT_DOUBLE_EQ(Numero(QStringLiteral("select FCP_ST_BASE from PEDIDO_ITEM where ID = 101")), 0);
    // The oldest build copies what it gets.
    TOtr_PedidoRecalculoFiscal_B2673 r2(nullptr);
    EXPECT_TRUE(r2.Execute(2, TpPedTp_Venda));
    EXPECT_DOUBLE_EQ(Numero(QStringLiteral("select SUBS_TRIB_VALOR from PEDIDO_ITEM where ID = 201")), -1);
}

TEST_F(BuildAntiga, CompraNaoRecalculaEOrcamentoSoNaPrimeiraBuildNaoRodaOPedido)
{
    GravarPedido(1, 23, 31, 1, {{101}});
    TOtr_PedidoRecalculoFiscal_B2673 b2673(nullptr);
    TOtr_PedidoRecalculoFiscal_B16000 b16000(nullptr);
    EXPECT_FALSE(b2673.Execute(1, TpPedTp_Compra));
    EXPECT_FALSE(b2673.ExecutePedido(1, TpPedTp_OrcamentoVenda));
    // Still null after both refusals, so the total found below can only come from the B16000 run.
    EXPECT_TRUE(Valor(QStringLiteral("select TOTAL_PEDIDO from PEDIDO where ID = 1")).IsNull());
    // ExecutePedido of this class accepts even a purchase, which Execute of the oldest class turns
    // down.
    EXPECT_TRUE(b16000.ExecutePedido(1, TpPedTp_Compra));
    EXPECT_DOUBLE_EQ(Numero(QStringLiteral("select TOTAL_PEDIDO from PEDIDO where ID = 1")), 1000);
}

TEST_F(BuildAntiga, PedidoInexistenteDesfazTudo)
{
    TOtr_PedidoRecalculoFiscal_B116000 r(nullptr);
    try {
        r.Execute(77, TpPedTp_Venda);
        ADD_FAILURE() << "no exception";
    } catch (const TExceptionValidacao &E) {
        EXPECT_EQ(E.Message(), QStringLiteral("O Pedido: 77 não existe!"));
    }
    // The older classes work with two transactions, one of them for the temporary data. An error
    // must leave neither open.
    EXPECT_FALSE(r.Transaction()->InTransaction());
    EXPECT_FALSE(r.TransactionTemp()->InTransaction());
}

TEST_F(BuildAntiga, SemSTConfiguradoNaoMontaNotaMasNumeraERoda)
{
    GSysCfg()->Geral()->Venda()->PedidoSubstituicaoTributaria = false;
    GravarPedido(1, 23, 31, 1, {{101}});
    // A number made only of blanks counts as missing and is replaced, hence the trimmed() in the
    // check below.
    Executar(QStringLiteral("update PEDIDO set NRO_PEDIDO = '   ' where ID = 1"));
    TOtr_PedidoRecalculoFiscal_B116000 r(nullptr);
    EXPECT_TRUE(r.Execute(1, TpPedTp_Venda));
    EXPECT_TRUE(Valor(QStringLiteral("select SUBS_TRIB_VALOR from PEDIDO_ITEM where ID = 101")).IsNull());
    EXPECT_FALSE(Valor(QStringLiteral("select NRO_PEDIDO from PEDIDO where ID = 1")).AsString().trimmed().isEmpty());
    EXPECT_DOUBLE_EQ(Numero(QStringLiteral("select TOTAL_PEDIDO from PEDIDO where ID = 1")), 1000);
}

TEST_F(BuildAntiga, CalcularDevolveOsValoresSemGravar)
{
    TOtr_PedidoRecalculoFiscal_B116000 r(nullptr);
    TFiscalItem a, b;
    a.ProdutoId = b.ProdutoId = 101;
    a.Qtde = b.Qtde = 1;
    a.ValorUnitario = b.ValorUnitario = 1000;
    // Matching results to items by identification would fill only one of the two; both must
    // receive the ST.
    TFiscalItemLista l{&a, &b};  // the same identification twice
    r.Calcular(23, 31, 1, l);
    const TRespostaImposto g = RespostaDoItem(QStringLiteral("GET_IMPOSTOS_NOTA_FISCAL"), 23, 31, 1, {101}, 10);
    EXPECT_DOUBLE_EQ(a.SubstTribValor, g.Valor(QStringLiteral("SUBS_TRIB_VALOR")));
    EXPECT_DOUBLE_EQ(b.SubstTribValor, g.Valor(QStringLiteral("SUBS_TRIB_VALOR")));
    EXPECT_GT(a.SubstTribValor, 0);
    // Counts all invoice items, not just those with negative keys, as this test stores no invoice
    // of its own.
    EXPECT_EQ(Numero(QStringLiteral("select count(*) from NOTA_FISCAL_ITEM")), 0);
}

struct CasoGtin {
    const char *codigo;
    bool valido;
};

class TribEan : public testing::TestWithParam<CasoGtin> {};

TEST_P(TribEan, SoGtinValidoForaDaFaixaInterna)
{
    EXPECT_EQ(TUnidadeTributaria::EanValido(QLatin1String(GetParam().codigo)), GetParam().valido);
}

// The check digit of 7891000315507 follows from weights 1 and 3: the first twelve digits add up to
// 73, and 7 completes 80, so the same code ending in 8 fails. 2000000000015 has a correct digit
// but starts with 2, the range for internal use. Eight digits are accepted too, outer blanks are
// ignored, and five digits or none are refused.
INSTANTIATE_TEST_SUITE_P(Codigos, TribEan,
                         testing::Values(CasoGtin{"7891000315507", true}, CasoGtin{"2000000000015", false},
                                         CasoGtin{"7891000315508", false}, CasoGtin{"96385074", true},
                                         CasoGtin{" 7891000315507 ", true}, CasoGtin{"12345", false},
                                         CasoGtin{"", false}));

}  // namespace
