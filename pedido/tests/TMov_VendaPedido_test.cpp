#include <gtest/gtest.h>

#include "BasePedido.h"

namespace {

class VendaPedido : public BasePedido {};

TEST_F(VendaPedido, TresItensGravamComImpostosENumero)
{
    Incluir();
    EXPECT_EQ(P("STATUS")->AsInteger(), 1);
    EXPECT_EQ(P("FK_TIPO_PEDIDO")->AsInteger(), 1);
    for (double q : {1.0, 2.0, 3.0})
        Item(q);
    EXPECT_DOUBLE_EQ(P("TOTAL_PRODUTO")->AsFloat(), 600);
    EXPECT_EQ(P("NRO_ITENS")->AsInteger(), 3);
    EXPECT_DOUBLE_EQ(I("PERCENTUAL_ICMS")->AsFloat(), 18);
    ASSERT_EQ(Salvar(), QString());
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from PEDIDO_ITEM")).AsInteger(), 3);
    EXPECT_DOUBLE_EQ(Valor(QStringLiteral("select sum(VALOR_ICMS) from PEDIDO_ITEM")).AsDouble(), 108);
    EXPECT_DOUBLE_EQ(Saldo(), 0);
    p->Editar();
    P("STATUS")->SetAsInteger(2);
    ASSERT_EQ(Salvar(), QString());
    EXPECT_DOUBLE_EQ(Saldo(), -6);
}

} // namespace
