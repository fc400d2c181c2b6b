/*
 * Sets item fields one at a time and checks what the rules derive, refuse or leave alone, and then
 * what a posted item does to the totals of its order. The fixture adds a boxed product and starts
 * an order; Produto opens an item on it, and Erro turns an exception into text that can be
 * compared. Rules run on each assignment, so the sequence of assignments is part of what a test
 * says. Two tables feed the parameterised suites for the quantity rule and for negative amounts.
 */
#include <gtest/gtest.h>

#include "BasePedido.h"
#include "TCacheTBase.h"
#include "TPortaMensagem.h"
#include "config/settings/TSysCfgGeral.h"
#include "uT_TipoComumException.h"
#include "enums/TUtlzIPIEmbutidoValUnitario.h"

// The item arithmetic as an operator types, on the sales item of a sales order.

namespace {

class ItemPedido : public BasePedido {
protected:
    void SetUp() override
    {
        BasePedido::SetUp();
        if (HasFatalFailure())
            return;
        // 108 comes in boxes of 12 (it has a second unit), 109 in a unit without decimals.
        Executar(QStringLiteral("insert into PRODUTO_UNIDADE (ID, SIGLA, DESCRICAO, UTILIZA_CASADECIMAL) "
                                "values (1, 'UN', 'UNIDADE', 'N')"));
        Executar(QStringLiteral("insert into PRODUTO_UNIDADE (ID, SIGLA, DESCRICAO, UTILIZA_CASADECIMAL) "
                                "values (3, 'CX', 'CAIXA', 'N')"));
        Executar(QStringLiteral("insert into PRODUTO (ID, DESCRICAO, TIPO, FK_CLASSIFICACAO_FISCAL, FK_PRODUTO_UNIDADE, "
                                "FK_PRODUTO_UNIDADE_2, ITENS_CAIXA) values (108, 'PARAFUSO', 0, 1, 1, 3, 12)"));
        Executar(QStringLiteral("insert into PRODUTO_FISCAL (ID, FK_PRODUTO, FK_PRODUTO_FISCAL_GRUPO, ORIGEM_MERCADORIA, "
                                "FK_ICMS, ICMS_CST_INTERNO, ICMS_CST_INTERESTADUAL) values (20, 108, 1, 0, 1, '00', '00')"));
        // The order starts after the units and products are in the tables, so the tests can pick
        // 108 straight away.
        Incluir();
    }
    void Produto(int pProduto = 101)
    {
        i->Incluir();
        I("FK_PRODUTO")->SetAsInteger(pProduto);
    }
    // Success gives a marker text instead of an empty string, so an exception with an empty
    // message cannot pass for no error.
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

TEST_F(ItemPedido, QuantidadeCascateiaTotalDescontoIpiIcmsELiquido)
{
    Produto();
    EXPECT_DOUBLE_EQ(I("VALOR_UNITARIO")->AsFloat(), 100);  // the order's price table
    I("VALOR_UNITARIO")->SetAsFloat(10);
    I("PERCENTUAL_DESCONTO")->SetAsFloat(10);
    I("PERCENTUAL_IPI")->SetAsFloat(5);
    I("PERCENTUAL_ICMS")->SetAsFloat(18);
    // Quantity comes last, so this one assignment has to work out each amount from the percentages
    // already typed.
    I("QUANTIDADE")->SetAsFloat(3);
    EXPECT_DOUBLE_EQ(I("VALOR_TOTAL")->AsFloat(), 30);
    EXPECT_DOUBLE_EQ(I("VALOR_ACRESCIMO")->AsFloat(), 0);
    EXPECT_DOUBLE_EQ(I("VALOR_DESCONTO")->AsFloat(), 3);
    EXPECT_DOUBLE_EQ(I("PERCENTUAL_DESCONTO")->AsFloat(), 10);
    EXPECT_DOUBLE_EQ(I("VALOR_IPI")->AsFloat(), 1.35);
    EXPECT_DOUBLE_EQ(I("VALOR_ICMS")->AsFloat(), 4.86);
    EXPECT_DOUBLE_EQ(I("VALOR_TOTAL_LIQUIDO")->AsFloat(), 28.35);
    EXPECT_DOUBLE_EQ(I("VALOR_UNITARIO_LIQUIDO")->AsFloat(), 9.45);
}

TEST_F(ItemPedido, DescontoEmValorDaPercentualComCincoCasas)
{
    Produto();
    I("VALOR_UNITARIO")->SetAsFloat(10);
    I("QUANTIDADE")->SetAsFloat(3);
    I("VALOR_DESCONTO")->SetAsFloat(1);
    // 1 out of 30 is kept as 3.33333, since two places would not lead back to the typed amount on
    // large totals.
    EXPECT_DOUBLE_EQ(I("PERCENTUAL_DESCONTO")->AsFloat(), 3.33333);
    I("VALOR_ACRESCIMO")->SetAsFloat(1);
    // The surcharge percentage keeps two places, unlike that of the discount.
    EXPECT_DOUBLE_EQ(I("PERCENTUAL_ACRESCIMO")->AsFloat(), 3.33);
    // Compared with quantity times price, and the refused value stays in the field.
    EXPECT_EQ(Erro([&] { I("VALOR_DESCONTO")->SetAsFloat(31); }), "Desconto não pode ser maior que total do produto!");
    EXPECT_DOUBLE_EQ(I("VALOR_DESCONTO")->AsFloat(), 31);
}

// One row of the quantity rule: what is typed, the message expected and what the field holds
// afterwards.
struct CasoQuantidade {
    const char *nome;
    int produto;
    double quantidade;
    const char *erro;  // nullptr: accepted
    double fica;       // the quantity after the rule
};

// A quantity must fill whole boxes, and the message suggests the multiples on either side: 30 lies
// between 2 x 12 = 24 and 3 x 12 = 36. Product 101 counts as one per box, so 1.5 is refused with 1
// or 2 suggested. A broken box resets the field to 0, while a quantity above the limit of
// 99,999,999 stays in it.
const CasoQuantidade kQuantidades[] = {
    {"caixa_de_12_recusa_30", 108, 30, "Para o produto \"108 - PARAFUSO\" a caixa contém: 12 Itens.\rSugestão: 24 ou 36", 0},
    {"caixa_de_12_aceita_24", 108, 24, nullptr, 24},
    {"sem_segunda_unidade_uma_por_caixa", 101, 1.5, "Para o produto \"101 - NOTEBOOK\" a caixa contém: 1 Item.\rSugestão: 1 ou 2", 0},
    {"limite_aceito", 101, 99999999, nullptr, 99999999},
    {"acima_do_limite", 101, 100000000, "Quantidade de itens superior ao limite! (99.999.999)", 100000000},
};

class QuantidadeItem : public ItemPedido, public testing::WithParamInterface<CasoQuantidade> {};

TEST_P(QuantidadeItem, RegraDaQuantidade)
{
    const CasoQuantidade &c = GetParam();
    Produto(c.produto);
    I("VALOR_UNITARIO")->SetAsFloat(1);
    const std::string lErro = Erro([&] { I("QUANTIDADE")->SetAsFloat(c.quantidade); });
    EXPECT_EQ(lErro, c.erro ? std::string(c.erro) : std::string("<sem erro>"));
    EXPECT_DOUBLE_EQ(I("QUANTIDADE")->AsFloat(), c.fica);
}

// The case name becomes part of the test name, where gtest accepts letters, digits and underscores
// and requires each name to be unique.
INSTANTIATE_TEST_SUITE_P(Casos, QuantidadeItem, testing::ValuesIn(kQuantidades),
                         [](const auto &info) { return std::string(info.param.nome); });

// At four places 0.00004 would round to zero and is refused, while 0.00006 rounds up to 0.0001. A
// typed 0 is accepted, because nothing is lost in rounding it.
TEST_F(ItemPedido, ValorPequenoDemaisParaAsCasasDoUnitario)
{
    // The unit value kept with four places, as an installation may set it.
    Executar(QStringLiteral("alter table PEDIDO_ITEM alter VALOR_UNITARIO type numeric(18,4)"));
    // The cache is emptied and the order built anew, so neither goes on using the column's former
    // scale.
    TCacheTBase::DaBase(FBase.get())->Clear();
    Novo();
    Incluir();
    Produto();
    EXPECT_EQ(Erro([&] { I("VALOR_UNITARIO")->SetAsFloat(0.00004); }), "Valor muito pequeno para ser arredondado!");
    EXPECT_EQ(Erro([&] { I("VALOR_UNITARIO")->SetAsFloat(0); }), "<sem erro>");
    I("VALOR_UNITARIO")->SetAsFloat(0.00006);
    EXPECT_DOUBLE_EQ(I("VALOR_UNITARIO")->AsFloat(), 0.0001);
}

// The header totals are kept by difference: opening an item for edit subtracts it, posting adds
// its new values and cancelling adds the old ones back. Here 2 x 15 = 30 falls to 0 during the
// edit and returns as 3 x 15 = 45. Deleting subtracts for good.
TEST_F(ItemPedido, OsItensMantemOsTotaisDoPedido)
{
    Produto();
    I("QUANTIDADE")->SetAsFloat(2);
    I("VALOR_UNITARIO")->SetAsFloat(15);
    i->Gravar();
    EXPECT_DOUBLE_EQ(P("TOTAL_QUANTIDADE")->AsFloat(), 2);
    EXPECT_DOUBLE_EQ(P("TOTAL_PRODUTO")->AsFloat(), 30);
    EXPECT_EQ(P("NRO_ITENS")->AsInteger(), 1);
    // Editing takes the row out; cancelling puts it back.
    i->Editar();
    EXPECT_DOUBLE_EQ(P("TOTAL_PRODUTO")->AsFloat(), 0);
    EXPECT_EQ(P("NRO_ITENS")->AsInteger(), 0);
    i->Cancelar();
    EXPECT_DOUBLE_EQ(P("TOTAL_PRODUTO")->AsFloat(), 30);
    i->Editar();
    I("QUANTIDADE")->SetAsFloat(3);
    i->Gravar();
    EXPECT_DOUBLE_EQ(P("TOTAL_PRODUTO")->AsFloat(), 45);
    EXPECT_DOUBLE_EQ(P("TOTAL_QUANTIDADE")->AsFloat(), 3);
    // The totals of the header follow: order total, taxes, percentages.
    EXPECT_DOUBLE_EQ(P("TOTAL_PEDIDO")->AsFloat(), 45);
    i->Excluir();
    EXPECT_DOUBLE_EQ(P("TOTAL_PRODUTO")->AsFloat(), 0);
    EXPECT_EQ(P("NRO_ITENS")->AsInteger(), 0);
    EXPECT_TRUE(p->FPermitirRateio);
}

// A field on the exception list is skipped when an item is added to the header, while the others
// go on counting: the 30 of VALOR_TOTAL stays out, the quantity of 2 goes in. Names match in
// either case, since the entry added in lower case is removed in upper case.
TEST_F(ItemPedido, CampoNaListaDeExcecoesNaoEntraNoTotal)
{
    i->DtSetCalcRegExcecao(QStringLiteral("valor_total"), TOpAdd);
    Produto();
    I("QUANTIDADE")->SetAsFloat(2);
    I("VALOR_UNITARIO")->SetAsFloat(15);
    i->Gravar();
    EXPECT_DOUBLE_EQ(P("TOTAL_PRODUTO")->AsFloat(), 0);
    EXPECT_DOUBLE_EQ(P("TOTAL_QUANTIDADE")->AsFloat(), 2);
    i->DtSetCalcRegExcecao(QStringLiteral("VALOR_TOTAL"), TOpRmv);
    EXPECT_TRUE(i->DtSetCalcRegExcecoes().isEmpty());
}

// Numbering starts at 1 and goes up with each item posted in the order.
TEST_F(ItemPedido, SequenciaDosItensNovos)
{
    for (int n = 1; n <= 2; ++n) {
        Produto();
        I("QUANTIDADE")->SetAsFloat(1);
        i->Gravar();
        EXPECT_EQ(I("SEQUENCIA")->AsInteger(), n);
    }
}

struct CasoNegativo {
    const char *campo;
    const char *mensagem;
};

const CasoNegativo kNegativos[] = {
    {"VALOR_UNITARIO", "Valor Unitário não pode ser negativo!"},
    {"QUANTIDADE", "Quantidade não pode ser negativo!"},
    {"VALOR_DESCONTO", "Valor de Desconto não pode ser negativo!"},
    {"FRETE_VALOR", "Valor do Frete não pode ser negativo!"},
};

class NegativoItem : public ItemPedido, public testing::WithParamInterface<CasoNegativo> {};

// The item holds 2 at 10 with a discount of 1, and -5 goes into one field per case. The field
// keeps its former value, unlike a discount above the total, which is refused but stays typed. The
// total remains 20 because it is taken before the discount.
TEST_P(NegativoItem, RecusadoSemTocarOsOutrosValores)
{
    Produto();
    I("QUANTIDADE")->SetAsFloat(2);
    I("VALOR_UNITARIO")->SetAsFloat(10);
    I("VALOR_DESCONTO")->SetAsFloat(1);
    EXPECT_EQ(Erro([&] { I(GetParam().campo)->SetAsFloat(-5); }), GetParam().mensagem);
    EXPECT_DOUBLE_EQ(I("QUANTIDADE")->AsFloat(), 2);
    EXPECT_DOUBLE_EQ(I("VALOR_UNITARIO")->AsFloat(), 10);
    EXPECT_DOUBLE_EQ(I("VALOR_DESCONTO")->AsFloat(), 1);
    EXPECT_DOUBLE_EQ(I("VALOR_TOTAL")->AsFloat(), 20);
}

INSTANTIATE_TEST_SUITE_P(Campos, NegativoItem, testing::ValuesIn(kNegativos),
                         [](const auto &info) { return std::string(info.param.campo); });

// These rules wait for the post, so the assignments themselves pass. A refused post leaves the
// item open, which lets the next lines correct the value and try again.
TEST_F(ItemPedido, ChecagensDoPost)
{
    Produto();
    I("QUANTIDADE")->SetAsFloat(1);
    I("VALOR_UNITARIO")->SetAsFloat(0);
    EXPECT_EQ(Erro([&] { i->Gravar(); }), "Informe o valor unitário!");
    I("VALOR_UNITARIO")->SetAsFloat(10000000);
    EXPECT_EQ(Erro([&] { i->Gravar(); }), "Valor Unitário não pode ser maior que R$9.999.999,99");
    I("VALOR_UNITARIO")->SetAsFloat(9999999.99);
    EXPECT_EQ(Erro([&] { i->Gravar(); }), "<sem erro>");
    i->Incluir();
    I("FK_PRODUTO")->SetAsInteger(101);
    // The price table has already filled the unit value, so the missing quantity is what stops
    // this post.
    EXPECT_EQ(Erro([&] { i->Gravar(); }), "Informe a quantidade! Produto: 101 - NOTEBOOK");
}

// An unknown product leaves its field null and must not wipe the quantity typed before it.
TEST_F(ItemPedido, ProdutoQueNaoExisteEDito)
{
    i->Incluir();
    I("QUANTIDADE")->SetAsFloat(2);
    EXPECT_EQ(Erro([&] { I("FK_PRODUTO")->SetAsInteger(999); }), "Produto 999 não cadastrado ou inativo!");
    EXPECT_TRUE(I("FK_PRODUTO")->IsNull());
    EXPECT_DOUBLE_EQ(I("QUANTIDADE")->AsFloat(), 2);
}

// The price is typed with the tax inside: 11 / 1.10 gives a unit value of 10 and an IPI of 1. The
// item total stays at 10 without the tax, and the order total takes it in, giving 11.
TEST_F(ItemPedido, UnitarioComIpiEmbutido)
{
    GSysCfg()->Geral()->Venda()->DigitaValorUnitarioComIpi = tpUtlzIPIEmbutidoValUnitarioSimManual;
    Produto();
    I("QUANTIDADE")->SetAsFloat(1);
    I("PERCENTUAL_IPI")->SetAsFloat(10);
    I("VALOR_UNITARIO_IPI")->SetAsFloat(11);
    i->Gravar();
    EXPECT_DOUBLE_EQ(I("VALOR_UNITARIO")->AsFloat(), 10);
    EXPECT_DOUBLE_EQ(I("VALOR_IPI")->AsFloat(), 1);
    EXPECT_DOUBLE_EQ(I("VALOR_TOTAL")->AsFloat(), 10);
    EXPECT_DOUBLE_EQ(P("TOTAL_PEDIDO")->AsFloat(), 11);
}

// These fields store a code and show a text. Setting a text looks its code up, and a text that is
// not on the list stores -1 instead of raising an error.
TEST_F(ItemPedido, TextosDosCodigos)
{
    Produto();
    I("ICMS_ALIQUOTA")->SetAsInteger(24);
    EXPECT_EQ(I("ICMS_ALIQUOTA")->DisplayText(), QStringLiteral("Desativado"));
    I("ICMS_ALIQUOTA")->SetText(QStringLiteral("não existe"));
    EXPECT_EQ(I("ICMS_ALIQUOTA")->AsInteger(), -1);
    I("DEVOLUCAO_TIPO")->SetText(QStringLiteral("Troca"));
    EXPECT_EQ(I("DEVOLUCAO_TIPO")->AsInteger(), 1);
}

} // namespace
