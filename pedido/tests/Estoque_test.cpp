/*
 * Runs orders through SQL alone and reads the resulting stock back through the stored procedures.
 * The parameterised test replays a table of steps on one order, and each step starts from the
 * state the previous one left. The SaldoProduto tests write settled sales with Venda, then check
 * the balance per company, the movement log, the digits procedure, the balance operation and the
 * per-company query. Expected balances are negative because these sales take from a stock that
 * starts at zero.
 */
#include <gtest/gtest.h>

#include "BasePedido.h"
#include "pedido/TCns_ProdutoSaldo.h"
#include "pedido/TOtr_ProdutoSaldo.h"
#include "uT_TipoComumException.h"

// What the stock triggers count: one table of order lives, each step with the
// balance it leaves.

namespace {

// Anything from 0 up is written and only a negative means "keep", so {0, -1, 0, 0} really sets
// status 0. Both balances are totals after the step, not changes.
struct PassoEstoque {
    int status;           // the order's status after the step, -1 to keep it
    double quantidade;    // the item's quantity after the step, -1 to keep it
    double saldo;         // SP_GET_PRODUTO_SALDO afterwards
    double orcamento;     // SP_GET_PROD_SALDO_ORC afterwards
};

struct CasoEstoque {
    const char *nome;
    int tipoPedido;     // 1 sale (exit), 2 quote, 3 purchase (entry)
    // With 0 a sale counts from status 2 on; with 1 it already counts at status 1, as the first
    // two cases show.
    int statusTipo;     // STATUS_TP_PEDIDO of the type
    std::vector<PassoEstoque> passos;
};

const CasoEstoque kCasos[] = {
    {"saida_conta_ao_baixar", 1, 0,
     {{1, 3, 0, 0},     // open: nothing yet
      {2, -1, -3, 0},   // settled takes 3
      {3, -1, 0, 0},    // cancelled gives it back
      {2, -1, -3, 0},   // settled again
      {-1, 5, -5, 0},   // 3 to 5 when settled takes 2 more
      {4, -1, -5, 0}}}, // invoiced keeps counting
    {"saida_conta_aberto_quando_o_tipo_diz", 1, 1, {{1, 3, -3, 0}, {0, -1, 0, 0}, {2, -1, -3, 0}}},
    {"orcamento_nunca_move_o_estoque", 2, 1, {{1, 2, 0, 2}, {2, -1, 0, 0}}},
    {"entrada_soma", 3, 0, {{2, 4, 4, 0}, {-1, 1, 1, 0}}},
};

// BasePedido already brings the gtest fixture, so the parameter comes in through
// WithParamInterface; TestWithParam would add a second testing::Test base.
class EstoquePedido : public BasePedido, public testing::WithParamInterface<CasoEstoque> {};

TEST_P(EstoquePedido, SaldoAcompanhaOPedido)
{
    const CasoEstoque &c = GetParam();
    // Set before the order exists, so the whole life of the order runs under one rule.
    Executar(QStringLiteral("update TIPO_PEDIDO set STATUS_TP_PEDIDO = %1 where ID = %2").arg(c.statusTipo).arg(c.tipoPedido));
    // The order is written as any workstation writes it: the triggers do the counting.
    Executar(QStringLiteral("insert into PEDIDO (ID, FK_EMPRESA, FK_CADASTRO, FK_TIPO_PEDIDO, STATUS) values (7, 21, 31, %1, 0)")
                 .arg(c.tipoPedido));
    // The item starts at quantity 0, so inserting it moves nothing and the first step supplies the
    // real quantity.
    Executar(QStringLiteral("insert into PEDIDO_ITEM (ID, FK_PEDIDO, FK_PRODUTO, QUANTIDADE, VALOR_UNITARIO) "
                            "values (70, 7, 101, 0, 10)"));
    int n = 0;
    for (const PassoEstoque &s : c.passos) {
        ++n;
        // The quantity goes first and the status second: {2, 4, 4, 0} writes 4 units while the
        // order is still at status 0, then settles it.
        if (s.quantidade >= 0)
            Executar(QStringLiteral("update PEDIDO_ITEM set QUANTIDADE = %1 where ID = 70").arg(s.quantidade));
        if (s.status >= 0)
            Executar(QStringLiteral("update PEDIDO set STATUS = %1 where ID = 7").arg(s.status));
        // A mismatch does not stop the loop. As state carries over, the first failing "passo" is
        // the one to look at; the later ones may only be its echo.
        EXPECT_DOUBLE_EQ(Saldo(), s.saldo) << "passo " << n;
        EXPECT_DOUBLE_EQ(Valor(QStringLiteral("select SALDO from SP_GET_PROD_SALDO_ORC(21, 101)")).AsDouble(), s.orcamento)
            << "passo " << n;
    }
    // Deleting the order takes its items and their stock with it.
    Executar(QStringLiteral("delete from PEDIDO where ID = 7"));
    // The cases end at -5, -3, 0 and 1, and each must come back to 0 here.
    EXPECT_DOUBLE_EQ(Saldo(), 0);
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from PEDIDO_ITEM")).AsInteger(), 0);
}

// nome becomes part of the gtest name, so it must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Casos, EstoquePedido, testing::ValuesIn(kCasos),
                         [](const auto &info) { return std::string(info.param.nome); });

class SaldoProduto : public BasePedido {
protected:
    // A settled sale of pQuantidade of product 101 by company pEmpresa.
    void Venda(int pId, int pEmpresa, double pQuantidade)
    {
        Executar(QStringLiteral("insert into PEDIDO (ID, FK_EMPRESA, FK_CADASTRO, FK_TIPO_PEDIDO, STATUS) "
                                "values (%1, %2, 31, 1, 2)").arg(pId).arg(pEmpresa));
        // The first %1 and the second are both pId: the item gets the same ID as its order. Each
        // call in a test therefore needs a new pId, and "ID = 1" finds either row.
        Executar(QStringLiteral("insert into PEDIDO_ITEM (ID, FK_PEDIDO, FK_PRODUTO, QUANTIDADE) values (%1, %1, 101, %2)")
                     .arg(pId)
                     .arg(pQuantidade));
    }
};

TEST_F(SaldoProduto, EmpresaZeroEGrupoDeEstoque)
{
    Venda(1, 21, 2);
    Venda(2, 22, 3);
    Venda(3, 23, 4);
    EXPECT_DOUBLE_EQ(Saldo(101, 21), -2);
    // Company 0 means the sum over the companies: -2 - 3 - 4 = -9.
    EXPECT_DOUBLE_EQ(Saldo(101, 0), -9);
    Executar(QStringLiteral("insert into CADASTRO_GRUPO_ESTOQUE (ID, DESCRICAO) values (1, 'LOJAS')"));
    Executar(QStringLiteral("insert into CADASTRO_GRUPO_ESTOQUE_ITEM (ID, FK_CADASTRO_GRUPO_ESTOQUE, FK_EMPRESA) values (1, 1, 21)"));
    Executar(QStringLiteral("insert into CADASTRO_GRUPO_ESTOQUE_ITEM (ID, FK_CADASTRO_GRUPO_ESTOQUE, FK_EMPRESA) values (2, 1, 22)"));
    // Companies in one stock group share a balance, so 21 now reads -2 - 3 = -5 with no new order
    // written, while 23, outside the group, stays at -4. Leaving out item 1, which took 2, gives
    // the -3 below.
    EXPECT_DOUBLE_EQ(Saldo(101, 21), -5);
    EXPECT_DOUBLE_EQ(Saldo(101, 23), -4);
    // The item left out is the one being edited.
    EXPECT_DOUBLE_EQ(Valor(QStringLiteral("select SALDO from SP_GET_PRODUTO_SALDO(21, 101, 1, 0)")).AsDouble(), -3);
    EXPECT_DOUBLE_EQ(Valor(QStringLiteral("select SALDO_MATERIA_PRIMA from SP_GET_MATERIA_PRIMA_SALDO(21, 101)")).AsDouble(), 0);
    EXPECT_DOUBLE_EQ(Valor(QStringLiteral("select SALDO from SP_GET_PRODUTO_SALDO_POR_DATA(21, 101, current_date, "
                                          "current_date)")).AsDouble(), -5);
    // The sales were written today, so a range that ends yesterday finds nothing.
    EXPECT_DOUBLE_EQ(Valor(QStringLiteral("select SALDO from SP_GET_PRODUTO_SALDO_POR_DATA(21, 101, current_date - 9, "
                                          "current_date - 1)")).AsDouble(), 0);
}

TEST_F(SaldoProduto, MovimentosSoSeAcrescentam)
{
    Venda(1, 21, 2);
    Executar(QStringLiteral("update PEDIDO_ITEM set QUANTIDADE = 5 where ID = 1"));
    Executar(QStringLiteral("update PEDIDO set STATUS = 3 where ID = 1"));
    // A change appends the difference and leaves earlier rows alone: the sale writes -2, going
    // from 2 to 5 writes -3, and cancelling writes +5.
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from ESTOQUE_MOVIMENTO")).AsInteger(), 3);
    // The inner select fixes the order in which list() joins the rows; without it the text could
    // come out in another sequence.
    EXPECT_EQ(Valor(QStringLiteral("select list(QUANTIDADE, ' ') from (select QUANTIDADE from ESTOQUE_MOVIMENTO order by ID)"))
                  .AsString(),
              QStringLiteral("-2.0000 -3.0000 5.0000"));
    // One connection folded them into one cache row.
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from PRODUTO_ESTOQUE_CACHE")).AsInteger(), 1);
    EXPECT_DOUBLE_EQ(Saldo(), 0);
}

struct CasoNumero {
    const char *texto;
    const char *numero;  // nullptr: no digits
};

// Digits are joined across letters and leading zeros drop out. Text without digits gives null,
// which is not the same as 0 or an empty string.
const CasoNumero kNumeros[] = {{"123A", "123"}, {"A1B2", "12"}, {"000042", "42"}, {"ABC", nullptr}, {"", nullptr}};

TEST_F(SaldoProduto, NumeroDosDigitosDoTexto)
{
    for (const CasoNumero &c : kNumeros) {
        const Variant v = Valor(QStringLiteral("select NUMERO from SP_GET_NUMBER('%1')").arg(QLatin1String(c.texto)));
        if (c.numero)
            EXPECT_EQ(v.AsString(), QLatin1String(c.numero)) << c.texto;
        else
            EXPECT_TRUE(v.IsNull()) << c.texto;
    }
}

TEST_F(SaldoProduto, OperacaoDeSaldoLimpaOsCampos)
{
    Venda(1, 21, 2);
    TOtr_ProdutoSaldo *s = ProdutoSaldo();
    s->ProdutoId = 101;  // the current company, 21
    EXPECT_DOUBLE_EQ(s->Execute(FBase.get()), -2);
    // Execute clears its inputs, so they must be set before each call. The second call below fails
    // for that reason alone.
    EXPECT_EQ(s->EmpresaId, 0);
    EXPECT_EQ(s->ProdutoId, 0);
    try {
        s->Execute(FBase.get());
        FAIL();
    } catch (const TExceptionValidacao &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Informe o produto!"));
    }
    // The product is set again so that the product check passes and the reversed period is what
    // gets refused.
    s->ProdutoId = 101;
    s->DataIni = 46000;
    s->DataFim = 45999;
    try {
        s->ExecutePorData(FBase.get());
        FAIL();
    } catch (const TExceptionValidacao &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Informe um periodo válido!"));
    }
    EXPECT_THROW(TOtr_ProdutoSaldo(), TExceptionErroInterno);
    // The arguments go into the SQL as text, so a column such as Pr.ID works when the result is
    // used as a sub-select.
    EXPECT_EQ(TOtr_ProdutoSaldo::GetSQL(QStringLiteral("1"), QStringLiteral("Pr.ID")),
              QStringLiteral("select cast(SALDO as double precision) from SP_GET_PRODUTO_SALDO(1, Pr.ID)"));
}

// The product screen is the owner the totals are for; a stand-in with its class name.
class TfCad_Produto : public TComponent {};

TEST_F(SaldoProduto, ConsultaPorEmpresaComTotaisSoNaTelaDeProduto)
{
    Venda(1, 21, 2);
    Venda(2, 22, 3);
    // Company 23 is made inactive and has no sales, hence the inactive total of 0.
    Executar(QStringLiteral("update CADASTRO set STATUS = 2 where ID = 23"));
    TfCad_Produto lTela;
    // The same query runs twice, first owned by the product screen and then without an owner; the
    // totals may appear only in the first pass.
    for (TComponent *lDono : {static_cast<TComponent *>(&lTela), static_cast<TComponent *>(nullptr)}) {
        std::unique_ptr<TCns_ProdutoSaldo> c(TBase::Create<TCns_ProdutoSaldo>(lDono, FBase.get()));
        c->ProdutoId = 101;
        c->Abrir();
        QStringList l;
        for (c->DtSet()->First(); !c->DtSet()->Eof(); c->DtSet()->Next())
            l << c->Campo(QStringLiteral("LKP_EmpFantasia"))->AsString().trimmed() + QLatin1Char('=') +
                     QString::number(c->Campo(QStringLiteral("SALDO"))->AsFloat());
        const QStringList lEmpresas{QStringLiteral("E1 COMERCIO NORMAL=-2"), QStringLiteral("E2 COMERCIO SIMPLES=-3")};
        const QStringList lTotais{QStringLiteral("Estoque Total Inativo=0"), QStringLiteral("Estoque Total Geral=-5")};
        // Only the last four rows are compared, so rows listed before them do not matter. The
        // general total is -2 - 3 = -5.
        if (lDono)
            EXPECT_EQ(l.mid(l.size() - 4), lEmpresas + lTotais);
        else
            EXPECT_FALSE(l.contains(QStringLiteral("Estoque Total Geral=-5")));
        // Opening the query clears the product as well, so it has to be set before each Abrir.
        EXPECT_EQ(c->ProdutoId, 0);
        c->Fechar();
    }
}

} // namespace
