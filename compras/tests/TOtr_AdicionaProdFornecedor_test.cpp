/*
 * Runs the update that follows the purchase of a product and checks by SQL what it leaves in the
 * product, its price row, its supplier links and its grid. Each test sets PARAMETROS and, where
 * needed, the options on Compra(), fills in a TOtr_AdicionaProdFornecedor and calls Execute. The
 * case table covers how cost, price and margin follow each other. The FornecedorDaCompra tests
 * cover the main supplier, the variants of a grid, and runs that are refused or fail halfway and
 * must leave nothing behind.
 */
#include <gtest/gtest.h>

#include <memory>

#include "BaseCompras.h"
#include "compras/TOtr_AdicionaProdFornecedor.h"
#include "enums/TPedidoCompraAlteraFornecedor.h"

// The supplier link, the cost and the prices after one purchased product: one
// table of settings and what each leaves in the product's rows.

namespace {

// One combination of settings with one purchase. The inputs come first, up to liquido; the rest is
// what the rows must hold after Execute.
struct CasoCusto {
    const char *nome;
    // With 1 the margin is kept and the price is worked out again; with 0 or null the price is
    // kept and the margin is worked out again; with 2 neither is touched.
    int atualizaCusto;        // PARAMETROS.ATUALIZA_CUSTO (-1 null)
    // Chooses what the margin is a percentage of. For a cost of 12 and a price of 15, formula 0
    // gives 3 / 12 = 25 and formula 1 gives 3 / 15 = 20.
    int formula;              // PARAMETROS.FORMULA_PERCENTUAL
    // Decides whether the purchase may change the product's cost and an existing link; a first
    // purchase records its link under any of the values used here.
    TAtualizaUltCompra ultCompra;
    bool linkExistente;       // F1 already supplies 101 at 7.00
    double liquido;           // net purchase cost
    double custo;             // PRODUTO.CUSTO afterwards
    double valor, lucro;      // the price row afterwards
    double precoCompra;       // the link's PRECO_COMPRA afterwards
};

// Product 101 starts with cost 8, price 15 and margin 50. In the first case 10 plus 50 % gives 15
// again. The purchase at 7.5 is above the old link's 7 but below the cost of 8: the cost stays and
// the link moves, so the comparison is with the cost. When the cost is left alone, price and
// margin are too. A free purchase does not bring the price to 0: it stays 15 and the margin
// becomes 100.
const CasoCusto kCasos[] = {
    {"margem_refaz_o_preco", 1, 0, TAtUltCompra_Todos, false, 10, 10, 15, 50, 10},
    {"preco_refaz_a_margem", 0, 0, TAtUltCompra_Todos, false, 12, 12, 15, 25, 12},
    {"preco_refaz_a_margem_sobre_o_preco", 0, 1, TAtUltCompra_Todos, false, 12, 12, 15, 20, 12},
    {"vazio_conta_como_zero", -1, 0, TAtUltCompra_Todos, false, 12, 12, 15, 25, 12},
    {"outro_valor_nao_mexe_nos_precos", 2, 0, TAtUltCompra_Todos, false, 12, 12, 15, 50, 12},
    {"so_quando_maior_menor_fica", 1, 0, TAtUltCompra_AtualMaiorAntigo, true, 7.5, 8, 15, 50, 7.5},
    {"so_quando_maior_maior_atualiza", 1, 0, TAtUltCompra_AtualMaiorAntigo, true, 10, 10, 15, 50, 10},
    {"nunca_o_custo_mas_o_link", 1, 0, TAtUltCompra_NuncaAtualizarValorCusto, true, 10, 8, 15, 50, 10},
    {"nada_com_link_existente", 1, 0, TAtUltCompra_NaoAtualizar, true, 10, 8, 15, 50, 7},
    {"primeira_compra_sempre_grava_o_link", 1, 0, TAtUltCompra_NaoAtualizar, false, 10, 8, 15, 50, 10},
    {"compra_gratis_margem_100", 1, 0, TAtUltCompra_Todos, false, 0, 0, 15, 100, 0},
};

class CustoDaCompra : public BaseCompras, public testing::WithParamInterface<CasoCusto> {};

TEST_P(CustoDaCompra, LinkCustoEPrecos)
{
    const CasoCusto &c = GetParam();
    // A negative value in the case means null, which needs its own statement because the other one
    // can only insert a number.
    Executar(c.atualizaCusto < 0 ? QStringLiteral("update PARAMETROS set ATUALIZA_CUSTO = null")
                                 : QStringLiteral("update PARAMETROS set ATUALIZA_CUSTO = %1").arg(c.atualizaCusto));
    Executar(QStringLiteral("update PARAMETROS set FORMULA_PERCENTUAL = %1").arg(c.formula));
    if (c.linkExistente)
        Executar(QStringLiteral("insert into PRODUTO_FORNECEDOR (ID, FK_PRODUTO, FK_FORNECEDOR, PRECO_COMPRA, PRINCIPAL) "
                                "values (900, 101, 41, 7, 'N')"));
    // This option belongs to the shared Compra() object and not to the object being run, so every
    // case sets it before Execute.
    Compra()->AtualizaPrecoUltCompra = c.ultCompra;
    std::unique_ptr<TOtr_AdicionaProdFornecedor> a(new TOtr_AdicionaProdFornecedor(nullptr, FBase.get()));
    a->ProdutoID = 101;
    a->FornecedorID = 41;
    // Gross and net are given the same value, so these cases say nothing about which of the two is
    // used.
    a->PrecoCompraBruto = c.liquido;
    a->PrecoCompraLiquido = c.liquido;
    a->Execute();
    EXPECT_DOUBLE_EQ(Numero(QStringLiteral("select CUSTO from PRODUTO where ID = 101")), c.custo);
    EXPECT_NEAR(Numero(QStringLiteral("select VALOR from PRODUTO_PRECO where ID = 1")), c.valor, 1e-6);
    EXPECT_NEAR(Numero(QStringLiteral("select LUCRO from PRODUTO_PRECO where ID = 1")), c.lucro, 1e-4);
    // Holds with and without an earlier link: an existing one is updated, not repeated. It also
    // makes sure the next select has a single row to read.
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from PRODUTO_FORNECEDOR where FK_PRODUTO = 101")).AsInteger(), 1);
    EXPECT_DOUBLE_EQ(Numero(QStringLiteral("select PRECO_COMPRA from PRODUTO_FORNECEDOR where FK_PRODUTO = 101")),
                     c.precoCompra);
    // The context says nothing of an invoiced purchase once the run is over.
    EXPECT_EQ(Valor(QStringLiteral("select rdb$get_context('USER_SESSION', 'LOG_PRODUTO_PRECO_TIPO') from rdb$database"))
                  .AsString(),
              QStringLiteral("0"));
}

INSTANTIATE_TEST_SUITE_P(Casos, CustoDaCompra, testing::ValuesIn(kCasos),
                         [](const auto &info) { return std::string(info.param.nome); });

class FornecedorDaCompra : public BaseCompras {};

TEST_F(FornecedorDaCompra, FornecedorPassaASerOPrincipal)
{
    // Supplier 42 begins as the main one, and 41 is the supplier of the purchase.
    Executar(QStringLiteral("insert into PRODUTO_FORNECEDOR (ID, FK_PRODUTO, FK_FORNECEDOR, PRINCIPAL) "
                            "values (900, 101, 42, 'S')"));
    std::unique_ptr<TOtr_AdicionaProdFornecedor> a(new TOtr_AdicionaProdFornecedor(nullptr, FBase.get()));
    a->ProdutoID = 101;
    a->FornecedorID = 41;
    a->PrecoCompraLiquido = 9;
    // With this option the new link of 41 is still created, but as "N", and 42 keeps its place.
    Compra()->AlterarFornecedorPrincipal = TPedCOmpAltFrn_MantemFornecedor;
    a->Execute();
    EXPECT_EQ(Valor(QStringLiteral("select list(FK_FORNECEDOR || PRINCIPAL) from (select * from PRODUTO_FORNECEDOR "
                                   "order by FK_FORNECEDOR)")).AsString(),
              QStringLiteral("41N,42S"));
    // The same object is run again with the other option: 41 takes over and 42 is brought down to
    // "N", so the product still has one main supplier.
    Compra()->AlterarFornecedorPrincipal = TPedCompAltFrn_AtualizaFornecedor;
    a->Execute();
    EXPECT_EQ(Valor(QStringLiteral("select list(FK_FORNECEDOR || PRINCIPAL) from (select * from PRODUTO_FORNECEDOR "
                                   "order by FK_FORNECEDOR)")).AsString(),
              QStringLiteral("41S,42N"));
}

// Products 102 and 103 are variants of grid 1 and only 102 is bought. The grid follows the
// purchase in both runs; the other variant follows only when the grid's CHK_ATUALIZA_PRECO is "S".
TEST_F(FornecedorDaCompra, GradeSegueOCustoEAsVariantesQuandoPermitido)
{
    Executar(QStringLiteral("update PARAMETROS set ATUALIZA_CUSTO = 1"));
    Executar(QStringLiteral("insert into PRODUTO_GRADE (ID, CUSTO, CHK_ATUALIZA_PRECO) values (1, 5, 'N')"));
    Executar(QStringLiteral("update PRODUTO set TIPO = 14, CUSTO = 5 where ID in (102, 103)"));
    Executar(QStringLiteral("insert into PRODUTO_GRADE_ITEM (ID, FK_PRODUTO_GRADE, FK_PRODUTO) values (1, 1, 102)"));
    Executar(QStringLiteral("insert into PRODUTO_GRADE_ITEM (ID, FK_PRODUTO_GRADE, FK_PRODUTO) values (2, 1, 103)"));
    // Starts at 0 with a margin of 50, so the 15 expected after the first run can only come from
    // the new cost: 10 plus 50 %.
    Executar(QStringLiteral("insert into PRODUTO_GRADE_VALOR (ID, FK_PRODUTO_GRADE, FK_TABELA_PRECO, VALOR, LUCRO) "
                            "values (1, 1, 1, 0, 50)"));
    Executar(QStringLiteral("insert into PRODUTO_PRECO (ID, FK_PRODUTO, FK_TABELA_PRECO, VALOR, LUCRO) "
                            "values (3, 103, 1, 7.5, 50)"));
    std::unique_ptr<TOtr_AdicionaProdFornecedor> a(new TOtr_AdicionaProdFornecedor(nullptr, FBase.get()));
    a->ProdutoID = 102;
    a->FornecedorID = 41;
    a->PrecoCompraLiquido = 10;
    a->Execute();
    EXPECT_DOUBLE_EQ(Numero(QStringLiteral("select CUSTO from PRODUTO_GRADE where ID = 1")), 10);
    EXPECT_DOUBLE_EQ(Numero(QStringLiteral("select VALOR from PRODUTO_GRADE_VALOR where ID = 1")), 15);
    // With the flag at "N", variant 103 keeps both its cost of 5 and its price of 7.5.
    EXPECT_DOUBLE_EQ(Numero(QStringLiteral("select CUSTO from PRODUTO where ID = 103")), 5);
    EXPECT_DOUBLE_EQ(Numero(QStringLiteral("select VALOR from PRODUTO_PRECO where ID = 3")), 7.5);
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from PRODUTO_GRADE_FORNECEDOR where FK_PRODUTO_GRADE = 1 and "
                                   "FK_FORNECEDOR = 41 and PRINCIPAL = 'S'")).AsInteger(), 1);

    Executar(QStringLiteral("update PRODUTO_GRADE set CHK_ATUALIZA_PRECO = 'S' where ID = 1"));
    // Now 12 reaches variant 103 as well, and its own margin of 50 makes the price 12 * 1.5 = 18.
    a->PrecoCompraLiquido = 12;
    a->Execute();
    EXPECT_DOUBLE_EQ(Numero(QStringLiteral("select CUSTO from PRODUTO where ID = 103")), 12);
    EXPECT_DOUBLE_EQ(Numero(QStringLiteral("select VALOR from PRODUTO_PRECO where ID = 3")), 18);
    // The second run finds the grid's supplier already there and adds no other row.
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from PRODUTO_GRADE_FORNECEDOR")).AsInteger(), 1);
}

TEST_F(FornecedorDaCompra, ProdutoDeGradeForaDaGradeEhRecusadoSemGravarNada)
{
    // The product is given a grid type but no row in PRODUTO_GRADE_ITEM, the state Execute has to
    // refuse.
    Executar(QStringLiteral("update PRODUTO set TIPO = 16 where ID = 101"));
    std::unique_ptr<TOtr_AdicionaProdFornecedor> a(new TOtr_AdicionaProdFornecedor(nullptr, FBase.get()));
    a->ProdutoID = 101;
    a->FornecedorID = 41;
    a->PrecoCompraLiquido = 10;
    a->OrigemPedido = true;
    EXPECT_EQ(Erro([&] { a->Execute(); }),
              QStringLiteral("O produto ID: 101 é um produto de grade e não está em nenhuma grade!"));
    // The cost is still the initial 8 and no link exists, so the refusal left no partial work.
    EXPECT_DOUBLE_EQ(Numero(QStringLiteral("select CUSTO from PRODUTO where ID = 101")), 8);
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from PRODUTO_FORNECEDOR")).AsInteger(), 0);
}

TEST_F(FornecedorDaCompra, FalhaNoMeioDesfazTudoEZeraOContexto)
{
    // A price row the cost statement cannot take: the whole run rolls back.
    Executar(QStringLiteral("create exception E_TESTE 'preco travado'"));
    // Makes any update of a price row fail, which stops the run after it has begun and not at its
    // first checks.
    Executar(QStringLiteral("create trigger TG_TESTE for PRODUTO_PRECO before update as begin exception E_TESTE; end"));
    Executar(QStringLiteral("update PARAMETROS set ATUALIZA_CUSTO = 1"));
    // This run is given the default database and not FBase, and the context is read further down
    // through a transaction of that same database.
    std::unique_ptr<TOtr_AdicionaProdFornecedor> a(new TOtr_AdicionaProdFornecedor(nullptr, TBaseDadosPadrao::BD()));
    a->ProdutoID = 101;
    a->FornecedorID = 41;
    a->PrecoCompraLiquido = 10;
    a->OrigemPedido = true;
    EXPECT_TRUE(Erro([&] { a->Execute(); }).contains(QStringLiteral("preco travado")));
    EXPECT_DOUBLE_EQ(Numero(QStringLiteral("select CUSTO from PRODUTO where ID = 101")), 8);
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from PRODUTO_FORNECEDOR")).AsInteger(), 0);
    // USER_SESSION variables belong to the connection and a rollback does not restore them, so the
    // failed run has to set this one to 0 itself. A new transaction on the same database shows
    // whether it did.
    std::unique_ptr<TAbsTransaction> t(TBaseDadosPadrao::BD()->GetNewAbsTransaction());
    t->StartTransaction();
    TAbsQuery q(t.get());
    q.SQL().SetText(QStringLiteral("select rdb$get_context('USER_SESSION', 'LOG_PRODUTO_PRECO_TIPO') from rdb$database"));
    q.Open();
    EXPECT_EQ(q.Field(0).AsString(), QStringLiteral("0"));
    q.Close();
    t->Commit();
}

} // namespace
