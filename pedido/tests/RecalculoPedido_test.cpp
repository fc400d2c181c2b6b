/*
 * Checks how an order is repriced when its price table changes, both for an order still open in
 * memory and for one already saved and named by id. The fixture builds two items on table 1, and
 * the tests compare unit price and table of each item after Recalcular, along with the totals and
 * the warnings shown. An item keeps its old price and table when the new table has no price for it
 * or the new price falls below an enforced minimum. The form of Recalcular that takes just an id
 * is checked on the service charge and cover charge of an order.
 */
#include <gtest/gtest.h>

#include "BaseTravas.h"
#include "pedido/uTOtr_RecalculoPedido.h"
#include "enums/TTravaValorMinVenda.h"

// Repricing an order to price table 2, where product 101 (minimum 90.00)
// costs 80.00 and product 102 has no price.

namespace {

class RecalculoPedido : public TravasDeVenda {
protected:
    void SetUp() override
    {
        TravasDeVenda::SetUp();
        // A fatal failure in the base SetUp returns from that function alone, so it has to be
        // tested here before the database is used.
        if (HasFatalFailure())
            return;
        Executar(QStringLiteral("insert into TABELA_PRECO (ID, DESCRICAO, STATUS) values (2, 'ATACADO', 0)"));
        Executar(QStringLiteral("insert into PRODUTO_PRECO (ID, FK_PRODUTO, FK_TABELA_PRECO, VALOR) values (2, 101, 2, 80)"));
        // Judged only where the minimum lock is switched on.
        Executar(QStringLiteral("update PRODUTO set VALOR_MINIMO_VENDA = 90 where ID = 101"));
        Incluir();
        // The arguments are quantity, unit price and product: 2 x 100.00 of product 101, then 1 x
        // 50.00 of product 102.
        Abrir(2, 100, 101);
        i->Gravar();
        Abrir(1, 50, 102);
        I("FK_TABELA_PRECO")->SetAsInteger(1);
        i->Gravar();
    }
    // "unit/table" of each item in order.
    QString Itens()
    {
        QStringList r;
        for (i->DtSet()->First(); !i->DtSet()->Eof(); i->DtSet()->Next())
            r << QStringLiteral("%1/%2").arg(I("VALOR_UNITARIO")->AsFloat()).arg(I("FK_TABELA_PRECO")->AsInteger());
        return r.join(QLatin1Char(' '));
    }
    TOtr_RecalculoPedido *R() { return TOtr_RecalculoPedido::GetIntance(nullptr); }
};

TEST_F(RecalculoPedido, SoOsItensComPrecoNaTabelaMudam)
{
    R()->Recalcular(p.get(), i, 2, false, false);
    EXPECT_EQ(Itens(), QStringLiteral("80/2 50/1"));
    // 2 x 80 for the repriced item plus 1 x 50 for the untouched one. The price of 80 is under the
    // minimum of 90 but passes, as the lock is off.
    EXPECT_DOUBLE_EQ(P("TOTAL_PRODUTO")->AsFloat(), 210);
    EXPECT_TRUE(V()->DescontoGlobalQuantidadeAtivo) << "switched on again at the end";
}

TEST_F(RecalculoPedido, AbaixoDoMinimoFicaEAvisa)
{
    // The minimum is enforced through these two settings together: a mode that compares the unit
    // price, and the switch itself.
    V()->TravaValorMinVenda = TTrvVlrMnVnd_ValorUnitario;
    V()->TravaMinimoVenda = true;
    // Must be alive before Recalcular starts, since the dialog is answered from within that call.
    RespostasDialogos r({Clicar("Btn_Continuar")});
    R()->Recalcular(p.get(), i, 2, false, true);
    EXPECT_EQ(r.Atendidos(), 1);
    EXPECT_EQ(Itens(), QStringLiteral("100/1 50/1"));
    EXPECT_EQ(Avisos, QStringList{QStringLiteral("Produtos que não atingiram o valor mínimo, não trocaram de tabela!")});
}

TEST_F(RecalculoPedido, PedidoGravadoPelaSentenca)
{
    // The form that takes an id works on the stored rows, so the items have to reach the database
    // first.
    ASSERT_EQ(Salvar(), QString());
    const qint32 lId = P("ID")->AsInteger();
    R()->Recalcular(lId, 2);
    EXPECT_DOUBLE_EQ(Valor(QStringLiteral("select VALOR_UNITARIO from PEDIDO_ITEM where FK_PEDIDO = %1 and FK_PRODUTO = 101")
                               .arg(lId))
                         .AsDouble(),
                     80);
    EXPECT_EQ(Valor(QStringLiteral("select FK_TABELA_PRECO from PEDIDO_ITEM where FK_PEDIDO = %1 and FK_PRODUTO = 102")
                        .arg(lId))
                  .AsInteger(),
              1);
    // A table id of zero is refused with a message and not taken as "keep the current table".
    EXPECT_EQ(Erro([&] { R()->Recalcular(lId, 0); }), QStringLiteral("Cód. da Tabela de Preço Inválida!"));
}

TEST_F(RecalculoPedido, TaxaDeServicoECouvertDoRestaurante)
{
    Executar(QStringLiteral("insert into PEDIDO (ID, FK_EMPRESA, FK_CADASTRO, FK_TIPO_PEDIDO, STATUS, ORIGEM, TOTAL_PRODUTO, "
                            "SERVICO_TAXA_PERCENTUAL, COVER_VALOR_UNIT, COVER_QUANT) values (700, 21, 31, 1, 1, 5, 250, 10, 5, 3)"));
    // The same amounts as order 700, with IFOOD_ID filled in, so a different result can come only
    // from that column.
    Executar(QStringLiteral("insert into PEDIDO (ID, FK_EMPRESA, FK_CADASTRO, FK_TIPO_PEDIDO, STATUS, ORIGEM, TOTAL_PRODUTO, "
                            "SERVICO_TAXA_PERCENTUAL, COVER_VALOR_UNIT, COVER_QUANT, IFOOD_ID) values (701, 21, 31, 1, 1, 5, "
                            "250, 10, 5, 3, 'IF-1')"));
    R()->Recalcular(700);
    R()->Recalcular(701);
    // The service charge is 10% of 250, and the cover is 3 x 5. Order 701 keeps its service charge
    // null.
    EXPECT_DOUBLE_EQ(Valor(QStringLiteral("select SERVICO_TAXA_VALOR from PEDIDO where ID = 700")).AsDouble(), 25);
    EXPECT_DOUBLE_EQ(Valor(QStringLiteral("select COVER_VALOR_TOTAL from PEDIDO where ID = 700")).AsDouble(), 15);
    EXPECT_TRUE(Valor(QStringLiteral("select SERVICO_TAXA_VALOR from PEDIDO where ID = 701")).IsNull());
    // The message for a missing order goes out as a warning, and the call then ends by an abort
    // that carries no message of its own.
    EXPECT_EQ(Erro([&] { R()->Recalcular(0); }), QStringLiteral("(abortado)"));
    EXPECT_EQ(Avisos, QStringList{QStringLiteral("Cód. do Pedido Inválido!")});
}

}  // namespace
