/*
 * Exercises the list entities from typing to storage, and then the bookkeeping that ties a list
 * item to an order item. Items are children of a list entity, and saving, changing or deleting one
 * recalculates the totals on the list header. The link test works in the other direction: it finds
 * lists for a saved order, validates the chosen quantities, writes the link and undoes it. It
 * depends on the order being stored first, because the link is looked up by order ID.
 */
#include <gtest/gtest.h>

#include "BasePedido.h"
#include "Exception.h"
#include "TAbsMemDataSet.h"
#include "pedido/uTOtr_ListaCasamento.h"

// Sale and wedding lists of product 101 (100.00 on price table 1) and their
// link to a sales order.

namespace {

class ListasDeVenda : public BasePedido {
protected:
    // Runs an action and gives back its exception text, or empty when nothing was thrown, so
    // acceptance and refusal are compared the same way.
    QString Erro(const std::function<void()> &pAcao)
    {
        try {
            pAcao();
            return QString();
        } catch (const std::exception &e) {
            return QString::fromUtf8(e.what());
        }
    }
    // Opens a new list in insert mode with the item entity attached to it. The caller owns the
    // list; the item pointer is a plain one and must not be used after the list is gone.
    template <class TLista, class TItem>
    std::unique_ptr<TLista> Nova(TItem *&pItens, const char *pDescricao)
    {
        std::unique_ptr<TLista> l(TBase::Create<TLista>(nullptr, FBase.get()));
        pItens = TBase::Create<TItem>(l.get());
        l->Incluir();
        l->Campo(QStringLiteral("DESCRICAO"))->SetAsString(QString::fromUtf8(pDescricao));
        // Items take their price from this table, so each unit of product 101 adds 100.00 to the
        // totals.
        l->Campo(QStringLiteral("FK_TABELA_PRECO"))->SetAsInteger(1);
        return l;
    }
};

TEST_F(ListasDeVenda, ListaConfereETotaisSeguemOsItens)
{
    TOtr_ListaVendaItem *i = nullptr;
    // A description of blanks counts as empty, so the first save is refused. The list stays open
    // after each refusal, and the same record is corrected and tried again.
    auto l = Nova<TOtr_ListaVenda>(i, "   ");
    EXPECT_EQ(Erro([&] { l->Gravar(); }), QStringLiteral("Informe a Descrição!"));
    l->Campo(QStringLiteral("DESCRICAO"))->SetAsString(QStringLiteral("ANIVERSARIO"));
    l->Campo(QStringLiteral("DESCONTO_PERCENTUAL"))->SetAsFloat(-1);
    EXPECT_EQ(Erro([&] { l->Gravar(); }), QStringLiteral("Percentual de desconto não pode ser menor que zero!"));
    // An empty percentage is accepted, and the query after the save shows it stored as 0, not as
    // null.
    l->Campo(QStringLiteral("DESCONTO_PERCENTUAL"))->Clear();
    const auto Item = [&](double q) {
        i->Incluir();
        i->Campo(QStringLiteral("FK_PRODUTO"))->SetAsInteger(101);
        i->Campo(QStringLiteral("QUANTIDADE"))->SetAsFloat(q);
        i->Gravar();
    };
    Item(2);
    Item(1);
    // The second line gets number 2, and the header already holds 3 units and 300.00 without the
    // list being saved.
    EXPECT_EQ(i->Campo(QStringLiteral("SEQUENCIA"))->AsInteger(), 2);
    EXPECT_DOUBLE_EQ(l->Campo(QStringLiteral("TOTAL_QUANTIDADE"))->AsFloat(), 3);
    EXPECT_DOUBLE_EQ(l->Campo(QStringLiteral("TOTAL_PRODUTO"))->AsFloat(), 300);
    i->DtSet()->First();
    // Changing 2 to 5 must replace the line's old share of the totals: 5 and 1 give 600.00. Adding
    // the new value on top would give 800.00.
    i->Editar();
    i->Campo(QStringLiteral("QUANTIDADE"))->SetAsFloat(5);
    i->Gravar();
    EXPECT_DOUBLE_EQ(l->Campo(QStringLiteral("TOTAL_PRODUTO"))->AsFloat(), 600);
    // Removes the line of 5, the current one. What remains is the line numbered 2, which matters
    // for the numbering checked further down.
    i->Excluir();
    EXPECT_DOUBLE_EQ(l->Campo(QStringLiteral("TOTAL_QUANTIDADE"))->AsFloat(), 1);
    EXPECT_EQ(Erro([&] {
                  l->Gravar();
                  l->SendToDB();
              }),
              QString());
    EXPECT_DOUBLE_EQ(Valor(QStringLiteral("select DESCONTO_PERCENTUAL from PRODUTO_LISTA")).AsDouble(), 0);
    // Read again: the totals come from the price table; a new item follows the last number.
    const Variant lId = l->Campo(QStringLiteral("ID"))->AsVariant();
    l->LoadFromDBChildrens({lId});
    EXPECT_DOUBLE_EQ(l->Campo(QStringLiteral("TOTAL_PRODUTO"))->AsFloat(), 100);
    l->Editar();
    Item(1);
    // One line is left and its number is 2. Counting lines would give 2 again, while continuing
    // from the highest number gives 3.
    EXPECT_EQ(i->Campo(QStringLiteral("SEQUENCIA"))->AsInteger(), 3);
    i->Incluir();
    EXPECT_EQ(Erro([&] { i->Gravar(); }), QStringLiteral("Informe o Produto!"));
    // The refused item is still open, so the product is filled in on the same line to reach the
    // quantity check.
    i->Campo(QStringLiteral("FK_PRODUTO"))->SetAsInteger(101);
    i->Campo(QStringLiteral("QUANTIDADE"))->SetAsFloat(-1);
    EXPECT_EQ(Erro([&] { i->Gravar(); }), QStringLiteral("Quantidade não pode ser menor que zero!"));
}

TEST_F(ListasDeVenda, DescontoDoItemDeCasamento)
{
    TOtr_ListaCasamentoItem *i = nullptr;
    auto l = Nova<TOtr_ListaCasamento>(i, "ANA E JOAO");
    i->Incluir();
    i->Campo(QStringLiteral("FK_PRODUTO"))->SetAsInteger(101);
    i->Campo(QStringLiteral("QUANTIDADE"))->SetAsFloat(2);
    // Typing the amount fills in the percentage: 10 off 2 at 100.00 is 5 %, leaving 190.00.
    i->Campo(QStringLiteral("VALOR_DESCONTO"))->SetAsFloat(10);
    EXPECT_DOUBLE_EQ(i->Campo(QStringLiteral("PERCENTUAL_DESCONTO"))->AsFloat(), 5);
    EXPECT_DOUBLE_EQ(i->Campo(QStringLiteral("VALOR_LIQUIDO"))->AsFloat(), 190);
    // 200 equals the whole value of the line, and a discount that leaves nothing to pay is refused
    // on saving.
    i->Campo(QStringLiteral("VALOR_DESCONTO"))->SetAsFloat(200);
    EXPECT_EQ(Erro([&] { i->Gravar(); }), QStringLiteral("Desconto não pode ser igual ao total do produto!"));
    i->Campo(QStringLiteral("VALOR_DESCONTO"))->SetAsFloat(10);
    i->Gravar();
    // The header repeats the line's figures, its percentage being worked out over the whole list:
    // 10 of 200.
    EXPECT_DOUBLE_EQ(l->Campo(QStringLiteral("TOTAL_LIQUIDO"))->AsFloat(), 190);
    EXPECT_DOUBLE_EQ(l->Campo(QStringLiteral("PERCENTUAL_DESCONTO"))->AsFloat(), 5);
}

TEST_F(ListasDeVenda, PedidoVinculadoADaListaEDesfeito)
{
    Executar(QStringLiteral("insert into PRODUTO_LISTA (ID, TIPO, DESCRICAO, STATUS, FK_TABELA_PRECO) values (7, 8, "
                            "'ANA E JOAO', 0, 1)"));
    // The list wants 3 and has 1 sold, so 2 are left, just what the order below brings.
    Executar(QStringLiteral("insert into PRODUTO_LISTA_ITEM (ID, FK_PRODUTO_LISTA, SEQUENCIA, FK_PRODUTO, QUANTIDADE, "
                            "QUANTIDADE_VENDIDA) values (70, 7, 1, 101, 3, 1)"));
    Incluir();
    Item(2);
    ASSERT_EQ(Salvar(), QString());
    const qint32 lPedido = P("ID")->AsInteger();
    // Gives a fresh link entity for each use, so later lookups read the tables and not rows kept
    // from an earlier step.
    const auto Vinculo = [&] { return std::unique_ptr<TOtr_ListaCasamentoVinculo>(TBase::Create<TOtr_ListaCasamentoVinculo>(nullptr, FBase.get())); };
    auto v = Vinculo();
    EXPECT_EQ(v->EncontrarListas(lPedido), QStringLiteral("7"));
    v->SetPedido(lPedido);
    ASSERT_EQ(v->DtSet()->RecordCount(), 1);
    v->DtSet()->First();
    v->DtSet()->Edit();
    // The row is changed directly in the dataset, so it must be in edit mode first and posted
    // before validation reads it.
    v->Campo(QStringLiteral("LISTA_ID"))->SetAsInteger(7);
    v->DtSet()->Post();
    EXPECT_EQ(Erro([&] { v->ValidarDtSet(); }), QString());
    // Wanting 3 of the 2 left is refused with what is left.
    v->DtSet()->Edit();
    v->Campo(QStringLiteral("QUANTIDADE"))->SetAsFloat(3);
    v->DtSet()->Post();
    EXPECT_EQ(Erro([&] { v->ValidarDtSet(); }),
              QStringLiteral("O Produto NOTEBOOK\rda lista ANA E JOAO\rjá foi totalmente (ou parcialmente) adquirido!\r"
                             "Quantidade restante: 2,00"));
    v->DtSet()->Edit();
    // Put back to a quantity that fits, since linking uses the same row that was just refused.
    v->Campo(QStringLiteral("QUANTIDADE"))->SetAsFloat(2);
    v->DtSet()->Post();
    EXPECT_EQ(Erro([&] { v->Vincular(); }), QString());
    // The order's 2 units are added to the 1 already sold, and the order item now points to list
    // item 70.
    EXPECT_DOUBLE_EQ(Valor(QStringLiteral("select QUANTIDADE_VENDIDA from PRODUTO_LISTA_ITEM where ID = 70")).AsDouble(), 3);
    EXPECT_EQ(Valor(QStringLiteral("select FK_PRODUTO_LISTA_ITEM from PEDIDO_ITEM where FK_PEDIDO = %1").arg(lPedido))
                  .AsInteger(),
              70);
    // Sold out: no list wants the order's product any more.
    EXPECT_EQ(Vinculo()->EncontrarListas(lPedido), QString());
    // Undoing takes off just this order's 2 units, leaving the 1 sold before, and empties the
    // reference on the order item.
    Vinculo()->RemoveCalc(lPedido);
    EXPECT_DOUBLE_EQ(Valor(QStringLiteral("select QUANTIDADE_VENDIDA from PRODUTO_LISTA_ITEM where ID = 70")).AsDouble(), 1);
    EXPECT_TRUE(Valor(QStringLiteral("select FK_PRODUTO_LISTA_ITEM from PEDIDO_ITEM where FK_PEDIDO = %1").arg(lPedido))
                    .IsNull());
}

}  // namespace
