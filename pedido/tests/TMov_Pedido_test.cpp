/*
 * Posts items into a new order, sets an amount on the header and reads back both the header and
 * the item rows. An amount is shared out by the value of each item, and the last item takes what
 * rounding leaves, so the parts add up to what was typed. ItemDe posts an item and Valores
 * collects one field from the rows. Further tests cover percentages, refused negatives, the sum
 * that makes the order total and the defaults of a new order.
 */
#include <gtest/gtest.h>

#include "BasePedido.h"

// The header: totals, amounts typed on it and their spreading over the items.

namespace {

class CabecalhoPedido : public BasePedido {
protected:
    void SetUp() override
    {
        BasePedido::SetUp();
        if (HasFatalFailure())
            return;
        Incluir();
    }
    // The unit value is set after the product, because choosing the product fills it from the
    // price table.
    void ItemDe(double pQuantidade, double pUnitario)
    {
        i->Incluir();
        I("FK_PRODUTO")->SetAsInteger(101);
        I("QUANTIDADE")->SetAsFloat(pQuantidade);
        I("VALOR_UNITARIO")->SetAsFloat(pUnitario);
        i->Gravar();
    }
    // Walks the item rows, so it moves the cursor: the data set is left at its end, not on the row
    // it was on.
    std::vector<double> Valores(const char *pCampo)
    {
        std::vector<double> l;
        for (i->DtSet()->First(); !i->DtSet()->Eof(); i->DtSet()->Next())
            l.push_back(I(pCampo)->AsFloat());
        return l;
    }
    std::string Erro(const std::function<void()> &pAcao)
    {
        try {
            pAcao();
            return "<sem erro>";
        } catch (const std::exception &e) {
            return e.what();
        }
    }
};

// One spreading case; partes holds the expected share of each item, in the order of itens.
struct CasoRateio {
    const char *nome;
    std::vector<std::pair<double, double>> itens;  // quantity, unit value
    const char *campoPedido;
    double valor;
    const char *campoItem;
    std::vector<double> partes;
};

// 10 over three equal items gives 3.33 twice and leaves 3.34 for the last; 20 gives 6.67 twice and
// leaves 6.66. Freight of 10 over 50 and 150 splits into 2.5 and 7.5. One cent of insurance gives
// the first item 0.0025, which rounds to 0, so the last takes the whole cent.
const CasoRateio kRateios[] = {
    {"desconto_10_em_tres_de_100", {{1, 100}, {1, 100}, {1, 100}}, "TOTAL_DESCONTO", 10, "VALOR_DESCONTO",
     {3.33, 3.33, 3.34}},
    {"acrescimo_20_ultimo_com_menos", {{1, 100}, {1, 100}, {1, 100}}, "TOTAL_ACRESCIMO", 20, "VALOR_ACRESCIMO",
     {6.67, 6.67, 6.66}},
    {"frete_pelo_peso_de_cada_item", {{1, 50}, {1, 150}}, "TOTAL_FRETE", 10, "FRETE_VALOR", {2.5, 7.5}},
    {"seguro_de_um_centavo", {{1, 50}, {1, 150}}, "TOTAL_SEGURO", 0.01, "SEGURO_VALOR", {0, 0.01}},
};

class RateioPedido : public CabecalhoPedido, public testing::WithParamInterface<CasoRateio> {};

TEST_P(RateioPedido, ItensSomamOValorDoCabecalho)
{
    const CasoRateio &c = GetParam();
    for (const auto &[q, v] : c.itens)
        ItemDe(q, v);
    P(c.campoPedido)->SetAsFloat(c.valor);
    // Comparing vectors compares the doubles exactly, so a share left unrounded, such as 3.3333,
    // fails.
    EXPECT_EQ(Valores(c.campoItem), c.partes);
    EXPECT_DOUBLE_EQ(P(c.campoPedido)->AsFloat(), c.valor);
    // Spreading must leave no item open and no field on the exception list, or later posts would
    // miss that total.
    EXPECT_EQ(i->DtSet()->Status(), DtSetSt_Browsing);
    EXPECT_TRUE(i->DtSetCalcRegExcecoes().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Casos, RateioPedido, testing::ValuesIn(kRateios),
                         [](const auto &info) { return std::string(info.param.nome); });

// 5% of 200 becomes 10 on the header and 5 on each item. Typing 0 afterwards must clear the
// percentage on the items as well as the amount, and the order returns to 200.
TEST_F(CabecalhoPedido, DescontoEmPercentualViraValorEZeroTiraDeTodos)
{
    ItemDe(1, 100);
    ItemDe(1, 100);
    P("PERCENTUAL_DESCONTO_TOTAL")->SetAsFloat(5);
    EXPECT_DOUBLE_EQ(P("TOTAL_DESCONTO")->AsFloat(), 10);
    EXPECT_EQ(Valores("VALOR_DESCONTO"), (std::vector<double>{5, 5}));
    EXPECT_DOUBLE_EQ(P("TOTAL_PEDIDO")->AsFloat(), 190);
    P("TOTAL_DESCONTO")->SetAsFloat(0);
    EXPECT_EQ(Valores("VALOR_DESCONTO"), (std::vector<double>{0, 0}));
    EXPECT_EQ(Valores("PERCENTUAL_DESCONTO"), (std::vector<double>{0, 0}));
    EXPECT_DOUBLE_EQ(P("TOTAL_PEDIDO")->AsFloat(), 200);
}

TEST_F(CabecalhoPedido, FreteNegativoERecusado)
{
    ItemDe(1, 100);
    EXPECT_EQ(Erro([&] { P("TOTAL_FRETE")->SetAsFloat(-5); }), "Frete não pode ser negativo!");
    // The customer and the items stay as typed.
    EXPECT_EQ(P("FK_CADASTRO")->AsInteger(), 31);
    EXPECT_DOUBLE_EQ(P("TOTAL_PRODUTO")->AsFloat(), 100);
    // Zero is accepted where -5 was refused.
    P("TOTAL_FRETE")->SetAsFloat(0);
    EXPECT_EQ(Erro([&] { P("TOTAL_SEGURO")->SetAsFloat(-1); }), "Seguro não pode ser negativo!");
}

// 100 + 5 - 10 + 7 + 1 + 1 = 104. Freight and insurance together make 8, without the other
// expenses. The discount of 10 is measured against the products at 100, not against 105 with the
// surcharge.
TEST_F(CabecalhoPedido, TotalDoPedidoSomaTudo)
{
    ItemDe(1, 100);
    P("TOTAL_ACRESCIMO")->SetAsFloat(5);
    P("TOTAL_DESCONTO")->SetAsFloat(10);
    P("TOTAL_FRETE")->SetAsFloat(7);
    P("TOTAL_SEGURO")->SetAsFloat(1);
    P("DISPESAS_DIVERSAS")->SetAsFloat(1);
    EXPECT_DOUBLE_EQ(P("TOTAL_PEDIDO")->AsFloat(), 104);
    EXPECT_DOUBLE_EQ(P("TOTAL_FRETE_SEGURO")->AsFloat(), 8);
    EXPECT_DOUBLE_EQ(P("PERCENTUAL_DESCONTO_TOTAL")->AsFloat(), 10);
}

TEST_F(CabecalhoPedido, NovoPedidoTemSeusPadroes)
{
    EXPECT_EQ(P("STATUS")->DisplayText(), QStringLiteral("Aberto"));
    EXPECT_EQ(P("ORIGEM")->AsInteger(), 0);
    EXPECT_EQ(P("FRETE_POR_CONTA")->AsInteger(), 2);
    EXPECT_EQ(P("FRETE_POR_CONTA")->DisplayText(), QStringLiteral("Destinatário (FOB)"));
    EXPECT_EQ(P("PEDIDO_NRO_VIAS")->AsInteger(), 1);
    EXPECT_EQ(P("CONTROLE_ITENS")->AsInteger(), -1);
    EXPECT_EQ(P("PROCESSO_STATUS")->AsInteger(), 1);
    EXPECT_EQ(P("PEDIDO_FIDELIDADE")->AsString(), QStringLiteral("N"));
    EXPECT_DOUBLE_EQ(P("TOTAL_PEDIDO")->AsFloat(), 0);
    EXPECT_FALSE(P("DATA_EMISSAO")->IsNull());
    EXPECT_EQ(P("FK_TABELA_PRECO")->AsInteger(), 1);
    EXPECT_FALSE(P("NRO_PEDIDO")->IsNull());
    P("STATUS")->SetText(QStringLiteral("Faturado"));
    EXPECT_EQ(P("STATUS")->AsInteger(), 4);
    // Texts are matched without regard to case, and an unknown one stores -1.
    P("STATUS")->SetText(QStringLiteral("faturado"));
    EXPECT_EQ(P("STATUS")->AsInteger(), 4);
    P("GOURMET_TIPO")->SetText(QStringLiteral("x"));
    EXPECT_EQ(P("GOURMET_TIPO")->AsInteger(), -1);
}

// AlteraCampo is called on a saved order that is not being edited, so it has to open the edit and
// post it itself, ending in browse.
TEST_F(CabecalhoPedido, AlteraCampoGravaSoQuandoEditou)
{
    ItemDe(1, 100);
    ASSERT_EQ(Salvar(), QString());
    p->AlteraCampo(QStringLiteral("OBSERVACAO"), Variant(QStringLiteral("entregar cedo")));
    EXPECT_EQ(p->DtSet()->State(), dsBrowse);
    EXPECT_EQ(P("OBSERVACAO")->AsString(), QStringLiteral("entregar cedo"));
}

} // namespace
