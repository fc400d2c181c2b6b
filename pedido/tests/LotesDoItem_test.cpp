/*
 * Splits an order item's quantity into batches and checks the rules on the total, the batch number
 * and the dates. The batch entity is a child of the item entity, so a batch belongs to the item
 * that is current when it is added. Saving the order stores the batches and creates or reuses one
 * batch record for each product and number. A test that starts a new order has to attach a new
 * batch entity to it before adding anything.
 */
#include <gtest/gtest.h>

#include "BasePedido.h"
#include "Exception.h"
#include "pedido/uTMov_PedidoItemLote.h"

// An order of 10 units of product 101 split into batches.

namespace {

class LotesDoItem : public BasePedido {
protected:
    void SetUp() override
    {
        BasePedido::SetUp();
        if (HasFatalFailure())
            return;
        // Attached before the order is opened, so the batches take part in the item's life from
        // its first line.
        l = TBase::Create<TMov_PedidoItemLote>(i);
        Incluir();
        Item(10);
    }
    // Adds and saves one batch. A null date leaves the field untouched, which is different from an
    // empty text; a refusal in Gravar leaves the batch open, and the caller must cancel it.
    void Lote(const char *pNumero, double pQuantidade, const char *pFabricacao = nullptr, const char *pValidade = nullptr)
    {
        l->Incluir();
        L("LOTE_NRO_LOTE")->SetAsString(QString::fromUtf8(pNumero));
        L("QUANTIDADE")->SetAsFloat(pQuantidade);
        if (pFabricacao)
            L("LOTE_DATA_FABRICACAO")->SetAsString(QString::fromUtf8(pFabricacao));
        if (pValidade)
            L("LOTE_DATA_VALIDADE")->SetAsString(QString::fromUtf8(pValidade));
        l->Gravar();
    }
    QString Erro(const std::function<void()> &pAcao)
    {
        try {
            pAcao();
            return QString();
        } catch (const std::exception &e) {
            return QString::fromUtf8(e.what());
        }
    }
    TField *L(const char *c) { return l->Campo(QLatin1String(c)); }
    // Not owned here. It hangs from an item entity and has to be replaced when the test changes to
    // another order or item.
    TMov_PedidoItemLote *l = nullptr;
};

TEST_F(LotesDoItem, SomaDosLotesAteAQuantidadeDoItem)
{
    const QString kAcima = QStringLiteral("Quantidade digitada no saldo inicial é menor que a quantidade digitada no "
                                          "lote, por favor informe a quantidade correta!");
    // 4 and 6 make up the item's 10. Raising the second batch to 7 gives 11 and is refused.
    Lote("L1", 4);
    Lote("L2", 6);
    EXPECT_EQ(Erro([&] { l->ValidarTotal(); }), QString());
    l->Editar();
    L("QUANTIDADE")->SetAsFloat(7);
    // Saving a batch does not compare it with the item; the excess is found only by ValidarTotal.
    l->Gravar();
    EXPECT_EQ(Erro([&] { l->ValidarTotal(); }), kAcima);
    l->Editar();
    L("QUANTIDADE")->SetAsFloat(0);
    l->Gravar();
    // 4 + 0 fits, but a batch without quantity stops it.
    EXPECT_EQ(Erro([&] { l->ValidarTotal(); }), QStringLiteral("Não é possível continuar, pois há lotes sem quantidade"));
}

TEST_F(LotesDoItem, NumeroEPeriodoConferidos)
{
    EXPECT_EQ(Erro([&] { Lote(" ", 1); }), QStringLiteral("O Nro de lote não pode ser vazio!"));
    // The refused batch is still in insert mode and has to be dropped before another is added.
    l->Cancelar();
    EXPECT_EQ(Erro([&] { Lote("L1", 1, "10/05/2026", "01/05/2026"); }),
              QStringLiteral("Periodo de Fabricação e validade invalido!"));
    l->Cancelar();
    // The period is compared only when both dates are given, so an expiry date alone passes.
    EXPECT_EQ(Erro([&] { Lote("L1", 1, nullptr, "01/05/2027"); }), QString());
}

TEST_F(LotesDoItem, RegistroDoLoteReusadoPorProduto)
{
    Lote("L1", 4, "01/01/2026", "01/01/2027");
    ASSERT_EQ(Salvar(), QString());
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from PRODUTO_LOTE")).AsInteger(), 1);
    // Kept so that later queries can tell a reused record from a new one with the same number.
    const Variant lRegistro = Valor(QStringLiteral("select ID from PRODUTO_LOTE where NRO_LOTE = 'L1'"));
    EXPECT_EQ(Valor(QStringLiteral("select FK_PRODUTO_LOTE from PEDIDO_ITEM_LOTE")).AsInteger(), lRegistro.AsInteger());

    // Another order with the same number of the same product overwrites its dates;
    // of another product it is another batch.
    Novo();
    l = TBase::Create<TMov_PedidoItemLote>(i);
    Incluir();
    Item(10);
    // Same product and number, so no record is added. Its manufacture date moves from January to
    // February, which the month query below confirms; dates are read day first.
    Lote("L1", 2, "01/02/2026", "01/02/2027");
    i->Incluir();
    I("FK_PRODUTO")->SetAsInteger(102);
    I("QUANTIDADE")->SetAsFloat(1);
    I("VALOR_UNITARIO")->SetAsFloat(50);
    i->Gravar();
    Lote("L1", 1);
    ASSERT_EQ(Salvar(), QString());
    // One shared record for product 101 and one for 102. Matching by number alone would give 1,
    // and never reusing would give 3.
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from PRODUTO_LOTE")).AsInteger(), 2);
    EXPECT_EQ(Valor(QStringLiteral("select extract(month from DATA_FABRICACAO) from PRODUTO_LOTE where ID = %1")
                        .arg(lRegistro.AsInteger()))
                  .AsInteger(),
              2);
    // Both orders point to the same record, one row each for their 4 and 2 units.
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from PEDIDO_ITEM_LOTE where FK_PRODUTO_LOTE = %1").arg(lRegistro.AsInteger()))
                  .AsInteger(),
              2);
}

TEST_F(LotesDoItem, LoteSegueAQuantidadeDoItem)
{
    Novo();
    // This item class adjusts its batch when the quantity changes, so it takes the place of the
    // usual item entity, and the batches are attached to it.
    auto *lItem = TBase::Create<TMov_LotePedidoItem>(p.get());
    l = TBase::Create<TMov_PedidoItemLote>(lItem);
    // The test now works through lItem alone, so the usual item pointer is cleared.
    i = nullptr;
    Incluir();
    lItem->Incluir();
    lItem->Campo(QStringLiteral("FK_PRODUTO"))->SetAsInteger(101);
    lItem->Campo(QStringLiteral("QUANTIDADE"))->SetAsFloat(10);
    lItem->Campo(QStringLiteral("VALOR_UNITARIO"))->SetAsFloat(100);
    lItem->Gravar();
    Lote("L1", 10);
    // The batch of 10 is not touched by hand: halving the item to 5 must bring the stored batch
    // down to 5 as well.
    lItem->Editar();
    lItem->Campo(QStringLiteral("QUANTIDADE"))->SetAsFloat(5);
    lItem->Gravar();
    ASSERT_EQ(Salvar(), QString());
    EXPECT_DOUBLE_EQ(Valor(QStringLiteral("select QUANTIDADE from PEDIDO_ITEM_LOTE")).AsDouble(), 5);
}

}  // namespace
