/*
 * Checks the ST a buyer has to collect in advance on goods from another state, first on one item's
 * figures and then on a stored invoice. CalculaValorItem is called directly with plain arguments,
 * while Execute works on the entities that Carregar builds from rows written beforehand. A test
 * therefore writes its rows, calls Carregar, then FCalculo->Execute, and reads the result from the
 * calculator or from the tables. The expected figures share one worked example: 1,000 of goods at
 * an interstate rate of 12 % leave 150.439 to collect.
 */
#include <gtest/gtest.h>

#include <memory>

#include "BaseRecalculo.h"
#include "EntidadesRecalculo.h"
#include "tributacao/TOtr_NotaFiscalAntecipacaoSTCalculo.h"
#include "tributacao/T_ProdutoFiscal.h"
#include "uT_TipoComumException.h"

namespace {

// E3 (SP) buys product 101 (internal legal basis: MVA 40, internal rate 18)
// from C2 in RJ, which withheld no ST.
class AntecipacaoST : public BaseRecalculo {
protected:
    void SetUp() override
    {
        BaseRecalculo::SetUp();
        // A fatal failure in the base SetUp returns from that function alone; without this check
        // the statements below would still run on a database that may not be ready.
        if (HasFatalFailure())
            return;
        // The schema's table keeps cents; this one keeps the calculation's full figures.
        Executar(QStringLiteral("drop table NOTA_FISCAL_ANTECIPACAO_ST"));
        // The value columns accept null and the tests insert just the two keys, so a null found
        // after Execute means that the calculation wrote nothing to the row.
        Executar(QStringLiteral("create table NOTA_FISCAL_ANTECIPACAO_ST (ID integer not null primary key, "
                                "FK_NOTA_FISCAL integer, BASE_CALC_OPERACAO_SUBSEQUENTE double precision, "
                                "ICMS_SUBSEQUENTE double precision, VALOR_ANTECIPADO double precision, "
                                "VALOR_RECOLHIDO double precision)"));
    }
    void TearDown() override
    {
        // The invoice, and with it the calculator it owns, has to be gone before the base fixture
        // cleans up.
        FNota.reset();
        BaseRecalculo::TearDown();
    }
    void Carregar(int pNota)
    {
        FNota.reset(CriarNotaFiscal());
        FItens = CriarNotaFiscalItem(FNota.get());
        FAntecipacao = TBase::Create<TEntidadeTabela>(
            FNota.get(), QStringLiteral("NOTA_FISCAL_ANTECIPACAO_ST"),
            QStringLiteral("select * from NOTA_FISCAL_ANTECIPACAO_ST where FK_NOTA_FISCAL = :ID"), QStringLiteral("ID"),
            QStringLiteral("FK_NOTA_FISCAL"));
        // The load comes after the detail entities exist, as they are filled along with the
        // header. A second call replaces the invoice and renews the raw pointers, so none of them
        // may be kept from one call to the next.
        FNota->LoadFromDBChildrens({Variant(pNota)});
        FCalculo = TBase::Create<TOtr_NotaFiscalAntecipacaoSTCalculo>(FNota.get());
        FCalculo->NotaFiscal = FNota.get();
        FCalculo->NotaFiscalItem = FItens;
        FCalculo->NotaFiscalAntecipacaoST = FAntecipacao;
    }
    void GravarCompra(int pFornecedor)
    {
        // Ten units at 100 make the 1,000 of goods the expected figures rest on. The items get the
        // IDs 101 and 102; that the first equals its product's number is a coincidence.
        GravarNota(1, 23, pFornecedor, 1, {{101, 10, 100}, {104, 1, 500}});
        Executar(QStringLiteral("update NOTA_FISCAL_ITEM set ICMS_PERCENTUAL = 12 where ID = 101"));
        Executar(QStringLiteral("update NOTA_FISCAL_ITEM set SUBS_TRIB_VALOR = 5 where ID = 102"));
        Executar(QStringLiteral("insert into NOTA_FISCAL_ANTECIPACAO_ST (ID, FK_NOTA_FISCAL) values (1, 1)"));
    }
    std::unique_ptr<TEntidadeTabela> FNota;
    TEntidadeTabela *FItens = nullptr;
    TEntidadeTabela *FAntecipacao = nullptr;
    TOtr_NotaFiscalAntecipacaoSTCalculo *FCalculo = nullptr;  // owned by the invoice
};

TEST_F(AntecipacaoST, ExemploDoCalculoDoItem)
{
    // No entities are needed, since CalculaValorItem works from its arguments. The outputs start
    // at -1 to show that they are written; the margin starts at 0, which asks for the one of the
    // legal basis and gets the adjusted value back.
    TOtr_NotaFiscalAntecipacaoSTCalculo c(nullptr);
    const TProdutoFiscalDetalhe lFiscal = T_ProdutoFiscal::GetDadosProdutoFiscal(101, 23);
    double lAntecipado = -1, lRecolhido = -1, lBase = -1, lSub = -1, lIVA = 0;
    qint32 lBaseLegal = -1;
    c.CalculaValorItem(101, 1, 1000, 0, 12, 0, QStringLiteral("SP"), lAntecipado, lRecolhido, lBase, lSub, lIVA, 0,
                       lFiscal, lBaseLegal);
    // The MVA of 40 is adjusted from the 18 % internal rate to the 12 % interstate one. The base
    // is then 1,000 x 1.502439 = 1,502.439, 18 % of it is 270.439, and taking off the 120 of the
    // supplier's ICMS leaves 150.439.
    EXPECT_NEAR(lIVA, 140.0 * 88 / 82 - 100, 1e-9);
    EXPECT_NEAR(lIVA, 50.2439, 1e-4);
    EXPECT_NEAR(lBase, 1502.439, 1e-3);
    EXPECT_NEAR(lSub, 270.439, 1e-3);
    EXPECT_NEAR(lAntecipado, 120.00, 1e-9);
    EXPECT_NEAR(lRecolhido, 150.439, 1e-3);
    EXPECT_EQ(lBaseLegal, lFiscal.FK_BaseLegalDescInterno);

    // A margin given is used as it is, without a legal basis.
    double lDada = 40;
    c.CalculaValorItem(101, 1, 1000, 0, 12, 0, QStringLiteral("SP"), lAntecipado, lRecolhido, lBase, lSub, lDada, 0,
                       lFiscal, lBaseLegal);
    EXPECT_DOUBLE_EQ(lBase, 1400);
    // The first call left the key of the legal basis in this variable, so the 0 shows that it is
    // cleared and not merely left alone.
    EXPECT_EQ(lBaseLegal, 0);
}

TEST_F(AntecipacaoST, CompraDeOutroEstadoGuardaPorUnidadeSomaEGrava)
{
    GravarCompra(32);
    Carregar(1);
    FCalculo->Execute();
    // Item 1 only: item 2 carries ST already. T = 1000, r = 12.
    EXPECT_NEAR(FCalculo->BaseCalculoOpSubsequente(), 1502.439, 1e-3);
    EXPECT_NEAR(FCalculo->ValorRecolhido(), 150.439, 1e-3);
    EXPECT_NEAR(Numero(QStringLiteral("select VALOR_RECOLHIDO from NOTA_FISCAL_ANTECIPACAO_ST where ID = 1")), 150.439,
                1e-3);
    EXPECT_NEAR(Numero(QStringLiteral("select VALOR_ANTECIPADO from NOTA_FISCAL_ANTECIPACAO_ST where ID = 1")), 120, 1e-9);
    // The product's record holds figures for one unit: 1,502.439 / 10 = 150.2439 and 150.439 / 10
    // = 15.0439.
    EXPECT_NEAR(Numero(QStringLiteral("select BC_SUBS_TRIBUTARIA from PRODUTO_FISCAL where FK_PRODUTO = 101 and "
                                      "FK_PRODUTO_FISCAL_GRUPO = 3")),
                150.2439, 1e-4);
    EXPECT_NEAR(Numero(QStringLiteral("select VALOR_SUBS_TRIBUTARIA from PRODUTO_FISCAL where FK_PRODUTO = 101 and "
                                      "FK_PRODUTO_FISCAL_GRUPO = 3")),
                15.0439, 1e-4);
    EXPECT_TRUE(Valor(QStringLiteral("select BC_SUBS_TRIBUTARIA from PRODUTO_FISCAL where FK_PRODUTO = 104")).IsNull());
}

TEST_F(AntecipacaoST, QuantidadeZeroSomaMasNaoGuardaPorUnidade)
{
    GravarCompra(32);
    // A manual invoice keeps the item total typed beside a quantity of 0.
    Executar(QStringLiteral("update NOTA_FISCAL set CALCULO_TIPO = 1 where ID = 1"));
    // This has to follow the switch to manual: on an automatic invoice the item total would be
    // derived again as 0 x 100 = 0, with nothing left to sum.
    Executar(QStringLiteral("update NOTA_FISCAL_ITEM set QUANTIDADE = 0, TOTAL_ITEM = 1000 where ID = 101"));
    Carregar(1);
    FCalculo->Execute();
    EXPECT_NEAR(FCalculo->ValorRecolhido(), 150.439, 1e-3);
    EXPECT_TRUE(Valor(QStringLiteral("select BC_SUBS_TRIBUTARIA from PRODUTO_FISCAL where FK_PRODUTO = 101 and "
                                     "FK_PRODUTO_FISCAL_GRUPO = 3")).IsNull());
}

TEST_F(AntecipacaoST, FornecedorDoSimplesSemAliquotaUsaAInterestadual)
{
    Executar(QStringLiteral("update CADASTRO set REGIME_APURACAO_ICMS = 2 where ID = 32"));
    Executar(QStringLiteral("insert into SYS_ICMS_INTERESTADUAL (ID, UF_ORIGEM, UF_DESTINO, ICMS_ALIQUOTA) "
                            "values (1, 'RJ', 'SP', 12)"));
    // The opposite route has a different rate so that swapped states show up: 7 % would give an
    // adjusted margin of 58.7805 and 215.805 to collect.
    Executar(QStringLiteral("insert into SYS_ICMS_INTERESTADUAL (ID, UF_ORIGEM, UF_DESTINO, ICMS_ALIQUOTA) "
                            "values (2, 'SP', 'RJ', 7)"));
    GravarCompra(32);
    // Set after GravarCompra, which writes 12 on this item; the zero is what sends the calculation
    // to the interstate table.
    Executar(QStringLiteral("update NOTA_FISCAL_ITEM set ICMS_PERCENTUAL = 0 where ID = 101"));
    Carregar(1);
    FCalculo->Execute();
    EXPECT_NEAR(FCalculo->ValorRecolhido(), 150.439, 1e-3);
}

TEST_F(AntecipacaoST, MesmoEstadoOuSemFornecedorNaoFazNada)
{
    GravarNota(1, 23, 31, 1, {{101, 10, 100}});
    Executar(QStringLiteral("insert into NOTA_FISCAL_ANTECIPACAO_ST (ID, FK_NOTA_FISCAL) values (1, 1)"));
    Carregar(1);
    FCalculo->Execute();
    EXPECT_TRUE(Valor(QStringLiteral("select VALOR_RECOLHIDO from NOTA_FISCAL_ANTECIPACAO_ST where ID = 1")).IsNull());
    // The row must not be left open for editing when there is nothing to calculate.
    EXPECT_EQ(FAntecipacao->DtSet()->State(), dsBrowse);

    Executar(QStringLiteral("update NOTA_FISCAL set FK_CADASTRO = null where ID = 1"));
    // Loaded again because the entities in memory still carry the supplier read before the update;
    // the new calculator also starts with its sum at 0.
    Carregar(1);
    FCalculo->Execute();
    EXPECT_EQ(FAntecipacao->DtSet()->State(), dsBrowse);
    EXPECT_DOUBLE_EQ(FCalculo->ValorRecolhido(), 0);
}

TEST_F(AntecipacaoST, SemEntidadesFalhaNaAtribuicao)
{
    TOtr_NotaFiscalAntecipacaoSTCalculo c(nullptr);
    try {
        c.Execute();
        ADD_FAILURE();
    } catch (const TExceptionErroInterno &E) {
        EXPECT_EQ(E.Message(), QStringLiteral("Falha na atribuição!"));
    }
}

TEST_F(AntecipacaoST, BaseLegalSemIVAOuProdutoSemICMSSaoRecusados)
{
    TOtr_NotaFiscalAntecipacaoSTCalculo c(nullptr);
    TProdutoFiscalDetalhe lFiscal = T_ProdutoFiscal::GetDadosProdutoFiscal(101, 23);
    double a, r, b, s, iva = 0;
    qint32 bl;
    // The margin is erased after lFiscal was read, so the refusal has to come from a lookup made
    // during the call, with iva at 0 asking for the legal basis.
    Executar(QStringLiteral("update BASE_LEGAL_DESCRICAO_CF set NEW_IVA_ORIGINAL = null where ID = 2"));
    EXPECT_THROW(c.CalculaValorItem(101, 1, 1000, 0, 12, 0, QStringLiteral("SP"), a, r, b, s, iva, 0, lFiscal, bl),
                 TExceptionValidacao);
    lFiscal.FK_ICMS = 0;
    // A given margin keeps the legal basis out of this call, which leaves the missing ICMS as the
    // reason for the refusal.
    iva = 40;
    try {
        c.CalculaValorItem(101, 1, 1000, 0, 12, 0, QStringLiteral("SP"), a, r, b, s, iva, 0, lFiscal, bl);
        ADD_FAILURE();
    } catch (const TExceptionValidacao &E) {
        EXPECT_EQ(E.Message(), QStringLiteral("Informe no cadastro do produto 101 o ICMS do mesmo!"));
    }
}

}  // namespace
