/*
 * Checks stock adjustments made by an operation that receives a target balance, by the header and
 * item entities, and by an edit in the grade items grid. A purchase written by SQL first sets a
 * known balance; the operation then reaches its target with a single order, whose type gives the
 * direction and whose item holds the difference. Results are mostly read back by SQL. Order ids
 * tell the two apart: the seeded ones start above 1000, and those below 1000 come from the code
 * under test. The serial number and inventory tests query stored procedures over the same tables.
 */
#include <gtest/gtest.h>

#include <memory>

#include "BaseCompras.h"
#include "compras/TMov_AjusteEstoque.h"
#include "compras/forms/RegistrarFormulariosCompras.h"
#include "config/settings/TSysCfgGeral.h"
#include "produto/TOtr_ProdutoGradeItemOutrasInfo.h"
#include "enums/TProdutoGradeExibirEstoque.h"

namespace {

class AcertoDeEstoque : public BaseCompras {
protected:
    // A settled purchase of pQtde of product 101 by company 21, clear of the generator's ids.
    void Entrada(int pId, double pQtde)
    {
        Executar(QStringLiteral("insert into PEDIDO (ID, FK_EMPRESA, FK_CADASTRO, FK_TIPO_PEDIDO, STATUS) "
                                "values (%1, 21, 41, 3, 2)").arg(pId + 1000));
        // The item takes the order's id, so Entrada(1, ...) makes order 1001 and item 1001; the
        // serial number test relies on this.
        Executar(QStringLiteral("insert into PEDIDO_ITEM (ID, FK_PEDIDO, FK_PRODUTO, QUANTIDADE) values (%1, %1, 101, %2)")
                     .arg(pId + 1000).arg(pQtde));
    }
    // pSaldo is the balance wanted, not the amount to move. Returns the id of the adjustment, or 0
    // when the balance is already there.
    qint32 Acertar(double pSaldo, qint32 pEmpresa = 21)
    {
        TOtr_AcertoEstoque a(nullptr, FBase.get());
        a.IDEmpresa = pEmpresa;
        a.IDProduto = 101;
        a.Saldo = pSaldo;
        return a.Execute();
    }
};

// quantidade is never negative, as the direction lies in tipo: 5 brings stock in and 6 takes it
// out.
struct CasoAcerto {
    const char *nome;
    double alvo;
    int tipo;         // the adjustment's order type, 0 none
    double quantidade;
};

// Each case starts from a balance of 7. Target 12 brings in 12 - 7 = 5, target 2 takes out 7 - 2 =
// 5, and target -1 takes out 7 + 1 = 8, so a balance below zero can be reached.
const CasoAcerto kAcertos[] = {
    {"alvo_acima_entra_a_diferenca", 12, 5, 5},
    {"alvo_abaixo_sai_a_diferenca", 2, 6, 5},
    {"alvo_igual_nada", 7, 0, 0},
    {"alvo_negativo", -1, 6, 8},
};

class AcertoAlvo : public AcertoDeEstoque, public testing::WithParamInterface<CasoAcerto> {};

TEST_P(AcertoAlvo, UmAjusteAoCusto)
{
    const CasoAcerto &c = GetParam();
    Entrada(1, 7);
    const qint32 lId = Acertar(c.alvo);
    EXPECT_DOUBLE_EQ(Saldo(), c.alvo);
    EXPECT_EQ(lId != 0, c.tipo != 0);
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from PEDIDO where ID < 1000")).AsInteger(), c.tipo != 0 ? 1 : 0);
    // Without an adjustment lId is 0, and the queries below would find no row.
    if (c.tipo == 0)
        return;
    EXPECT_EQ(Valor(QStringLiteral("select FK_TIPO_PEDIDO from PEDIDO where ID = %1").arg(lId)).AsInteger(), c.tipo);
    EXPECT_EQ(Valor(QStringLiteral("select STATUS from PEDIDO where ID = %1").arg(lId)).AsInteger(), 2);
    // The adjustment is numbered with its own id, and its FK_CADASTRO is the company itself, 21,
    // not the supplier 41 of the seeded purchase.
    EXPECT_EQ(Valor(QStringLiteral("select NRO_PEDIDO from PEDIDO where ID = %1").arg(lId)).AsInteger(), lId);
    EXPECT_EQ(Valor(QStringLiteral("select FK_CADASTRO from PEDIDO where ID = %1").arg(lId)).AsInteger(), 21);
    EXPECT_DOUBLE_EQ(Numero(QStringLiteral("select QUANTIDADE from PEDIDO_ITEM where FK_PEDIDO = %1").arg(lId)),
                     c.quantidade);
    // 8 is the CUSTO of product 101 in the base data.
    EXPECT_DOUBLE_EQ(Numero(QStringLiteral("select VALOR_UNITARIO from PEDIDO_ITEM where FK_PEDIDO = %1").arg(lId)), 8);
}

INSTANTIATE_TEST_SUITE_P(Casos, AcertoAlvo, testing::ValuesIn(kAcertos),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST_F(AcertoDeEstoque, RecusasSemTipoSemEmpresaESemCusto)
{
    Entrada(1, 7);
    // The target equals the balance, so this also shows that the company is checked when nothing
    // would move.
    EXPECT_EQ(Erro([this] { Acertar(7, 0); }), QStringLiteral("Empresa não selecionada"));
    // The exit type is looked for even when nothing would change.
    Executar(QStringLiteral("delete from TIPO_PEDIDO where ID = 6"));
    EXPECT_EQ(Erro([this] { Acertar(7); }),
              QStringLiteral("Não foi encontrado o tipo de pedido \"AJUSTE DE ESTOQUE\" para executar a operação !"));
    // Without a cost the adjustment is at 0.
    Executar(QStringLiteral("update PRODUTO set CUSTO = null where ID = 101"));
    TOtr_AcertoEstoque a(nullptr, FBase.get());
    a.IDEmpresa = 21;
    a.IDProduto = 101;
    // Type 6 stays deleted from here on. The targets 9 and 10 both lie above the balance at hand,
    // so only the entry type is needed.
    a.Saldo = 9;
    const qint32 lId = a.Execute();
    EXPECT_DOUBLE_EQ(Numero(QStringLiteral("select VALOR_UNITARIO from PEDIDO_ITEM where FK_PEDIDO = %1").arg(lId)), 0);
    // The same operation again, for another target.
    a.Saldo = 10;
    // The balance is 9 by now, so the run must read it again and add 1. Repeating a difference
    // taken from the first balance, 10 - 7 = 3, would end at 12.
    a.Execute();
    EXPECT_DOUBLE_EQ(Saldo(), 10);
}

// The operation works in a transaction that its caller has started and must leave the end of it to
// the caller. A commit inside would keep the balance at 3 after the rollback.
TEST_F(AcertoDeEstoque, DentroDaTransacaoDoDono)
{
    Entrada(1, 7);
    std::unique_ptr<TAbsTransaction> t(FBase->GetNewAbsTransaction());
    t->StartTransaction();
    {
        // The inner scope destroys the operation before the rollback, so its destructor is covered
        // as well.
        TOtr_AcertoEstoque a(t.get());
        a.IDEmpresa = 21;
        a.IDProduto = 101;
        a.Saldo = 3;
        a.Execute();
    }
    t->Rollback();
    EXPECT_DOUBLE_EQ(Saldo(), 7);
}

TEST_F(AcertoDeEstoque, ItemDoAjuste)
{
    std::unique_ptr<TMov_AjusteEstoque> h(TBase::Create<TMov_AjusteEstoque>(nullptr, FBase.get()));
    // Created on the header, from which it takes the company: clearing FK_EMPRESA there makes the
    // item's calculation fail at the end of this test.
    auto *i = TBase::Create<TMov_AjusteEstoqueItem>(h.get());
    h->Incluir();
    // An adjustment starts out settled, with status 2, whereas a new purchase order starts at 1.
    EXPECT_EQ(h->Campo(QStringLiteral("STATUS"))->AsInteger(), 2);
    h->Campo(QStringLiteral("FK_TIPO_PEDIDO"))->SetAsInteger(1);  // a sale is no adjustment
    // A type that does not fit is emptied without an error, so code that sets the key has to check
    // it afterwards.
    EXPECT_TRUE(h->Campo(QStringLiteral("FK_TIPO_PEDIDO"))->IsNull());
    h->Campo(QStringLiteral("FK_TIPO_PEDIDO"))->SetAsInteger(5);
    EXPECT_EQ(h->Campo(QStringLiteral("LKP_ENTRADA_SAIDA"))->AsString(), QStringLiteral("E"));
    i->Incluir();
    EXPECT_EQ(Erro([i] { i->CalculaEstoque(); }), QStringLiteral("Produto não selecionado!"));
    Executar(QStringLiteral("update PRODUTO set STATUS = 1, REFERENCIA = 'NB-1' where ID = 101"));
    // Writing the lookup field fills the key behind it: NB-1 is found and FK_PRODUTO becomes 101.
    i->Campo(QStringLiteral("LKP_REFERENCIA"))->SetAsString(QStringLiteral("NB-1"));
    EXPECT_EQ(i->Campo(QStringLiteral("FK_PRODUTO"))->AsInteger(), 101);
    TField *m = i->Campo(QStringLiteral("MOTIVO_PERDA"));
    // The field stores a number but is typed as text: Avaria becomes 1 and Outro becomes -1. Blank
    // text clears it, so null and -1 are different results.
    m->SetText(QStringLiteral("Avaria"));
    EXPECT_EQ(m->AsInteger(), 1);
    EXPECT_EQ(m->DisplayText(), QStringLiteral("Avaria"));
    m->SetText(QStringLiteral("Outro"));
    EXPECT_EQ(m->AsInteger(), -1);
    m->SetText(QStringLiteral(" "));
    EXPECT_TRUE(m->IsNull());
    // Zero counts as no quantity. The refused row stays in edit, so its fields can be corrected
    // and posted again.
    i->Campo(QStringLiteral("QUANTIDADE"))->SetAsFloat(0);
    EXPECT_EQ(Erro([i] { i->Gravar(); }), QStringLiteral("Informe a quantidade!"));
    i->Campo(QStringLiteral("QUANTIDADE"))->SetAsFloat(2);
    // Cleared and not set to 0, because it is the null that is refused; the adjustment of a
    // product without cost is expected at 0.
    i->Campo(QStringLiteral("VALOR_UNITARIO"))->Clear();
    EXPECT_EQ(Erro([i] { i->Gravar(); }), QStringLiteral("Informe o valor unitario!"));
    h->Campo(QStringLiteral("FK_EMPRESA"))->Clear();
    EXPECT_EQ(Erro([i] { i->CalculaEstoque(); }), QStringLiteral("Empresa não selecionada"));
}

TEST_F(AcertoDeEstoque, OrdemDeProducaoSeguraOAjuste)
{
    Entrada(1, 7);
    const qint32 lId = Acertar(10);
    // With this link in place Excluir has to raise before it changes anything: the balance stays
    // at 10 and does not fall back to 7.
    Executar(QStringLiteral("insert into ORDEM_PRODUCAO (ID, FK_PEDIDO_ENTRADA) values (1, %1)").arg(lId));
    std::unique_ptr<TMov_AjusteEstoque> h(TBase::Create<TMov_AjusteEstoque>(nullptr, FBase.get()));
    h->LoadFromDB({Variant(lId)});
    EXPECT_EQ(Erro([&] { h->Excluir(); }),
              QStringLiteral("Não foi possivel excluir o Ajuste de Estoque pois esta vinculado a uma Ordem de Producao"));
    EXPECT_DOUBLE_EQ(Saldo(), 10);
}

// The purchase of 7 is not inventory, so the procedure gives 10 - 7 = 3 while the ordinary balance
// is 10. With no adjustment up to the given day it raises an error instead of returning 0, which
// is why asking for yesterday fails.
TEST_F(AcertoDeEstoque, InventarioAteUmDia)
{
    // Only the adjustments make inventory here.
    EXPECT_TRUE(Erro([this] { Valor(QStringLiteral("select SALDO from SP_GET_INVENTARIO_SALDO(21, 101, current_date)")); })
                    .contains(QStringLiteral("Nao ha inventario para este produto no periodo informado")));
    Entrada(1, 7);
    Acertar(10);
    EXPECT_DOUBLE_EQ(Numero(QStringLiteral("select SALDO from SP_GET_INVENTARIO_SALDO(21, 101, current_date)")), 3);
    EXPECT_TRUE(Erro([this] { Valor(QStringLiteral("select SALDO from SP_GET_INVENTARIO_SALDO(21, 101, current_date - 1)")); })
                    .contains(QStringLiteral("Nao ha inventario")));
}

} // namespace

namespace {

TEST_F(AcertoDeEstoque, NumeroDeSerieCompradoEVendidoFicaComSaldoZero)
{
    Executar(QStringLiteral("insert into PRODUTO_NRO_SERIE (ID, FK_PRODUTO, NRO_SERIE) values (1, 101, 'S-1')"));
    // A lambda, so that the procedure is queried anew after each step.
    const auto lSaldo = [this] { return Numero(QStringLiteral("select SALDO from SP_GET_NRO_SERIE_SALDO(1)")); };
    // A serial with no movement reads as 0 here, with no error, unlike the inventory procedure.
    EXPECT_DOUBLE_EQ(lSaldo(), 0);
    Entrada(1, 1);
    // Ties the serial to item 1001, the one the purchase above has just made, and so raises its
    // balance from 0 to 1.
    Executar(QStringLiteral("insert into PEDIDO_ITEM_GARANTIA (ID, FK_PEDIDO_ITEM, FK_PRODUTO_NRO_SERIE) values (1, 1001, 1)"));
    EXPECT_DOUBLE_EQ(lSaldo(), 1);
    // The sale is entered open, with status 1, so that the later change to 2 is the only thing
    // that separates a balance of 1 from 0.
    Executar(QStringLiteral("insert into PEDIDO (ID, FK_EMPRESA, FK_CADASTRO, FK_TIPO_PEDIDO, STATUS) values (1002, 21, 31, 1, 1)"));
    Executar(QStringLiteral("insert into PEDIDO_ITEM (ID, FK_PEDIDO, FK_PRODUTO, QUANTIDADE) values (1002, 1002, 101, 1)"));
    Executar(QStringLiteral("insert into PEDIDO_ITEM_GARANTIA (ID, FK_PEDIDO_ITEM, FK_PRODUTO_NRO_SERIE) values (2, 1002, 1)"));
    // An open sale does not take it yet; settled it does.
    EXPECT_DOUBLE_EQ(lSaldo(), 1);
    Executar(QStringLiteral("update PEDIDO set STATUS = 2 where ID = 1002"));
    EXPECT_DOUBLE_EQ(lSaldo(), 0);
    // The same serial twice for a product meets the registry's unique index.
    EXPECT_FALSE(Erro([this] {
                     Executar(QStringLiteral("insert into PRODUTO_NRO_SERIE (ID, FK_PRODUTO, NRO_SERIE) values (2, 101, 'S-1')"));
                 }).isEmpty());
}

} // namespace

// The grade items grid reaches the correction through the hook purchasing installs.
class AcertoPelaGrade : public AcertoDeEstoque {};

TEST_F(AcertoPelaGrade, SaldoDe10Para7AjustaTresNaEmpresaDaColuna)
{
    // Has to run before the grid is used, since it installs the hook that turns an edited balance
    // into an adjustment.
    RegistrarFormulariosCompras();
    Entrada(1, 10);
    // Leaves 21 as the only company marked and makes 101 an item of grade 7, so that the balance
    // edited below belongs to that company and product.
    for (const char *s : {"update CADASTRO set CHK_EMPRESA = 'N' where ID <> 21",
                          "update CADASTRO set CHK_EMPRESA = 'S', STATUS = 1, FANTASIA = 'LOJA' where ID = 21",
                          "insert into PRODUTO_GRADE (ID, DESCRICAO) values (7, 'CAMISETA')",
                          "update PRODUTO set STATUS = 0 where ID = 101",
                          "insert into PRODUTO_GRADE_ITEM (ID, FK_PRODUTO_GRADE, FK_PRODUTO) values (1, 7, 101)",
                          "insert into PRODUTO_CODIGO_BARRA (ID, FK_PRODUTO, CODIGO_BARRA) values (900, 101, '7891000100103')"})
        Executar(QString::fromUtf8(s));
    GSysCfg()->Geral()->GradeExibirEstoque = TPrgEE_Sim;
    const auto Ajustes = [this] { return Valor(QStringLiteral("select count(*) from PEDIDO where ID < 1000")).AsInteger(); };
    {
        std::unique_ptr<TOtr_ProdutoGradeItemOutrasInfo> g(TBase::Create<TOtr_ProdutoGradeItemOutrasInfo>(nullptr, FBase.get()));
        g->LoadFromDB(7);
        TField *lSaldo = g->Campo(QStringLiteral("ESTOQUE_SALDO_9"));
        EXPECT_DOUBLE_EQ(lSaldo->AsFloat(), 10);
        // Unchanged, nothing is recorded.
        g->Gravar();
        EXPECT_EQ(Ajustes(), 0);
        g->Editar();
        // The column takes the balance wanted: 7 typed over 10 gives an exit of 3.
        lSaldo->SetAsFloat(7);
        g->Gravar();
    }
    EXPECT_DOUBLE_EQ(Saldo(), 7);
    ASSERT_EQ(Ajustes(), 1);
    // The grid does not hand back the id of the adjustment, so it is found by its range. The
    // assertion above makes sure that only one order is there.
    EXPECT_DOUBLE_EQ(Numero(QStringLiteral("select QUANTIDADE from PEDIDO_ITEM where FK_PEDIDO < 1000")), 3);
}
