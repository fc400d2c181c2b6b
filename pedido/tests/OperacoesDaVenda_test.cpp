/*
 * Checks what a sales order does around saving: counting printed copies, finding a customer's last
 * price, changing discount types, converting units, posting flex and watching the sales limit.
 * Most tests store an order through a shared helper and then compare the entity with what the
 * tables hold. Flex and limit rules are replaced by callbacks that record their arguments, so a
 * test sees both when the save calls them and what follows from their answer. Those callbacks live
 * in shared state and must be removed after each test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <tuple>

#include "BasePedido.h"
#include "TAbsTransaction.h"
#include "TPortaMensagem.h"
#include "config/settings/TSysCfgGeral.h"
#include "uT_TipoComumException.h"
#include "pedido/TOtr_VendaPedidoIncrementarVia.h"
#include "enums/TControlaCreditoLocal.h"
#include "enums/TPedDescontoTipo.h"

namespace {

class OperacoesDaVenda : public BasePedido {
protected:
    void TearDown() override
    {
        // The callbacks capture local variables of the test body, which are already gone here; a
        // later save that called them would use dead references.
        RegrasVenda().InserirFlex = {};
        RegrasVenda().PermiteVenda = {};
        TPortaMensagem::SetAvisar({});
        BasePedido::TearDown();
    }
    // Stores a new order with one unit at the given price and returns its ID. Incluir starts on
    // the current entity, so call Novo before using this for another order.
    qint32 PedidoGravado(double pUnitario)
    {
        Incluir();
        Item(1);
        // The line is reopened to replace the price that Item gave it.
        i->Editar();
        I("VALOR_UNITARIO")->SetAsFloat(pUnitario);
        i->Gravar();
        // Not a fatal assertion, because those return without a value and cannot be used in a
        // function that returns one.
        EXPECT_EQ(Salvar(), QString());
        return P("ID")->AsInteger();
    }
    int Vias(qint32 pPedido)
    {
        // Read from the table, since the counter is raised there and the loaded entity does not
        // show it.
        return Valor(QStringLiteral("select PEDIDO_NRO_VIAS from PEDIDO where ID = %1").arg(pPedido)).AsInteger();
    }
};

TEST_F(OperacoesDaVenda, CadaViaImpressaSomaUmEComATransacaoDoChamadorSegueEla)
{
    const qint32 lPedido = PedidoGravado(100);
    ASSERT_EQ(Vias(lPedido), 1);
    // Without a transaction from the caller each call keeps its own result, so the count goes from
    // 1 to 3.
    TOtr_VendaPedidoIncrementarVia::Executar(lPedido, nullptr);
    TOtr_VendaPedidoIncrementarVia::Executar(lPedido, nullptr);
    EXPECT_EQ(Vias(lPedido), 3);

    TAbsTransaction lChamador(TBaseDadosPadrao::BD());
    lChamador.StartTransaction();
    TOtr_VendaPedidoIncrementarVia::Executar(lPedido, &lChamador);
    // The caller's transaction must be left open: ending it is the caller's task, and its rollback
    // takes the fourth copy back.
    EXPECT_TRUE(lChamador.InTransaction());
    lChamador.Rollback();
    EXPECT_EQ(Vias(lPedido), 3);
}

// The latest sale of the product to the customer, other than the item itself.
TEST_F(OperacoesDaVenda, UltimoPrecoDoClienteENuloQuemNuncaComprou)
{
    const qint32 lAntigo = PedidoGravado(100);
    // Both orders would otherwise share the same date. Two days back makes the one at 90.00
    // clearly the latest.
    Executar(QStringLiteral("update PEDIDO set DATA_EMISSAO = DATA_EMISSAO - 2 where ID = %1").arg(lAntigo));
    Novo();
    PedidoGravado(90);

    Novo();
    Incluir();
    i->Incluir();
    I("FK_PRODUTO")->SetAsInteger(101);
    i->GetUltimoPrecoVenda();
    EXPECT_DOUBLE_EQ(I("ULTIMO_PRECO_PROD_CLIENTE")->AsFloat(), 90);

    Novo();
    // A customer without earlier purchases. The price must be null, because 0 would read as a sale
    // made for nothing.
    Incluir(33);
    i->Incluir();
    I("FK_PRODUTO")->SetAsInteger(101);
    i->GetUltimoPrecoVenda();
    EXPECT_TRUE(I("ULTIMO_PRECO_PROD_CLIENTE")->IsNull());
}

TEST_F(OperacoesDaVenda, TipoDeDescontoDeTodosOsItensVoltandoALinhaAtual)
{
    Incluir();
    for (double q : {1.0, 2.0, 3.0})
        Item(q);
    // Moves to the second line, so that returning to the first or last line would be noticed.
    i->DtSet()->First();
    i->DtSet()->Next();
    i->AtualizaTodosDescontoTipo(TPdDscTp_Flex);
    EXPECT_EQ(I("SEQUENCIA")->AsInteger(), 2);
    // The loop suspends the dataset's controls, and they must be active again afterwards.
    EXPECT_FALSE(i->DtSet()->ControlsDisabled());
    int lFlex = 0;
    for (i->DtSet()->First(); !i->DtSet()->Eof(); i->DtSet()->Next())
        lFlex += I("TIPO_DESCONTO")->AsInteger() == int(TPdDscTp_Flex);
    EXPECT_EQ(lFlex, 3);
    ASSERT_EQ(Salvar(), QString());
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from PEDIDO_ITEM where TIPO_DESCONTO = 1")).AsInteger(), 3);
}

} // namespace

namespace {

// Choosing the conversion unit of an item: the product's second unit keeps its
// box size, another unit takes its factor from the product's conversions.
TEST_F(OperacoesDaVenda, UnidadeDeConversaoTrocaOFatorEASigla)
{
    Executar(QStringLiteral("insert into PRODUTO_UNIDADE (ID, SIGLA) values (901, 'CX')"));
    Executar(QStringLiteral("insert into PRODUTO_UNIDADE (ID, SIGLA) values (902, 'FD')"));
    Executar(QStringLiteral("update PRODUTO set ITENS_CAIXA = 12, FK_PRODUTO_UNIDADE_2 = 901 where ID = 101"));
    // Unit 901 is the product's own second unit with 12 per box, while 902 exists only as a
    // conversion with factor 6.
    Executar(QStringLiteral("insert into PRODUTO_CONVERSAO (ID, FK_PRODUTO, FK_PRODUTO_UNIDADE, FATOR_CONVERSAO) "
                            "values (1, 101, 902, 6)"));
    Incluir();
    i->Incluir();
    I("FK_PRODUTO")->SetAsInteger(101);
    EXPECT_EQ(I("FK_UNIDADE_CONVERSAO")->AsInteger(), 901);
    I("QUANTIDADE")->SetAsFloat(24);
    // Boxes are quantity divided by factor: 24 over 12 gives 2, and over 6 it gives 4.
    EXPECT_DOUBLE_EQ(I("QUANT_POR_CAIXA")->AsFloat(), 2);

    I("FK_UNIDADE_CONVERSAO")->SetAsInteger(902);
    EXPECT_DOUBLE_EQ(I("LKP_PRODUTO_ITENS_CAIXA")->AsFloat(), 6);
    EXPECT_EQ(I("LKP_SIGLA_UNIDADE2")->AsString(), QStringLiteral("FD"));
    EXPECT_DOUBLE_EQ(I("QUANT_POR_CAIXA")->AsFloat(), 4);

    // Going back must restore the product's box size of 12, as unit 901 has no conversion row to
    // take a factor from.
    I("FK_UNIDADE_CONVERSAO")->SetAsInteger(901);
    EXPECT_DOUBLE_EQ(I("LKP_PRODUTO_ITENS_CAIXA")->AsFloat(), 12);
    EXPECT_EQ(I("LKP_SIGLA_UNIDADE2")->AsString(), QStringLiteral("CX"));
    EXPECT_DOUBLE_EQ(I("QUANT_POR_CAIXA")->AsFloat(), 2);
    // Changing the unit recalculates the boxes and leaves the quantity sold alone.
    EXPECT_DOUBLE_EQ(I("QUANTIDADE")->AsFloat(), 24);
}

// A settled order records its seller's flex in the save's own transaction; a
// failure there leaves the order unsaved.
TEST_F(OperacoesDaVenda, FlexDoPedidoBaixadoNaMesmaTransacao)
{
    GSysCfg()->Geral()->SistemaFlex()->UtilizaSistemaFlex = true;
    GSysCfg()->Geral()->SistemaFlex()->TabelaPrecoReferencia = 1;
    QList<qint32> lCreditados;
    bool lFalha = false;
    RegrasVenda().InserirFlex = [&](qint32 pPedido, TAbsTransaction *pTransacao) {
        // p is read when the save runs, so after Novo the comparison uses the new order's
        // transaction.
        EXPECT_EQ(pTransacao, p->Transaction());
        EXPECT_TRUE(pTransacao->InTransaction());
        lCreditados << pPedido;
        if (lFalha)
            throw TExceptionValidacao(QStringLiteral("Erro 100903."));
    };
    const qint32 lAberto = PedidoGravado(100);
    EXPECT_EQ(lCreditados, QList<qint32>());  // an open order earns nothing yet
    p->Editar();
    P("STATUS")->SetAsInteger(2);
    // Moving the stored order to status 2 is what triggers the posting, once and with that order's
    // ID.
    ASSERT_EQ(Salvar(), QString());
    EXPECT_EQ(lCreditados, QList<qint32>({lAberto}));

    Novo();
    Incluir();
    P("STATUS")->SetAsInteger(2);
    Item(1);
    // Set after the first order was settled, so only the new order meets the error. The count of 1
    // then shows that its insert was undone.
    lFalha = true;
    EXPECT_EQ(Salvar(), QStringLiteral("Erro 100903."));
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from PEDIDO")).AsInteger(), 1);
}

// The limit sees the total rounded up to whole reais; over it, a sale is warned
// about once per entity, and a quote becoming a sale is refused.
TEST_F(OperacoesDaVenda, LimiteDeVendaAvisaUmaVezERecusaOrcamentoQueViraVenda)
{
    Executar(QStringLiteral("update TIPO_PEDIDO set CALCULA_IPI = 'N' where ID = 2"));
    QStringList lAvisos;
    TPortaMensagem::SetAvisar([&](const QString &t) { lAvisos << t; });
    QList<std::tuple<int, int, int>> lConsultas;
    // Stands in for the limit rule with a ceiling of 100. An order of 100.01 reaches it as 101 or
    // more and is refused; rounded to the nearest it would arrive as 100 and pass.
    RegrasVenda().PermiteVenda = [&](qint32 pCliente, int pTotal, TControlaCreditoLocal pLocal) {
        lConsultas << std::make_tuple(int(pCliente), pTotal, int(pLocal));
        return pTotal <= 100;
    };
    const qint32 lPedido = PedidoGravado(100.01);
    const int lTotal = int(std::ceil(P("TOTAL_PEDIDO")->AsFloat()));
    // Guards the scenario: with a total within 100 there would be no warning to observe.
    ASSERT_GT(lTotal, 100);
    const QString kCliente = QStringLiteral("Aviso: Esse pedido excede o limite de vendas do Cliente !");
    EXPECT_EQ(lAvisos, QStringList({kCliente}));
    ASSERT_FALSE(lConsultas.isEmpty());
    EXPECT_EQ(lConsultas.first(), std::make_tuple(31, lTotal, int(TCtCrLcl_Venda)));
    // A second save of the same entity is over the limit again, but the entity remembers that it
    // has warned.
    p->Editar();
    ASSERT_EQ(Salvar(), QString());
    EXPECT_EQ(lAvisos.size(), 1);  // warned once per entity

    // As a quote it is not checked; back to a sale it is refused, by the group's limit.
    Executar(QStringLiteral("update PARAMETROS set LIMITE_VENDAS_POR = 1"));
    // Turned into a quote by SQL and loaded into a new entity, so the stored type is the quote and
    // the change to type 1 is seen as a conversion.
    Executar(QStringLiteral("update PEDIDO set FK_TIPO_PEDIDO = 2 where ID = %1").arg(lPedido));
    Novo();
    p->LoadFromDBChildrens({Variant(lPedido)});
    p->Editar();
    P("FK_TIPO_PEDIDO")->SetAsInteger(1);
    EXPECT_EQ(Salvar(), QStringLiteral("Aviso: Esse pedido excede o limite de vendas do Grupo de Empresas !"));
    // The rule is told that this is a conversion, the case in which an excess stops the save
    // instead of only warning.
    EXPECT_EQ(std::get<2>(lConsultas.last()), int(TCtCrLcl_OrcamentoParaVenda));
    p->Cancelar();
}

}  // namespace
