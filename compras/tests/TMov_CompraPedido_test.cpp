/*
 * Follows a purchase order from a new header to a settled purchase, through the order entity and
 * the item entity created on it. The header is filled first, because the item takes its price from
 * the supplier chosen there; then the items are posted, and the order is posted and sent as a
 * whole. Refusals are compared by their message. Stock and product cost are read from the
 * database, and they move only when the order is saved with status 2.
 */
#include <gtest/gtest.h>

#include <memory>

#include "BaseCompras.h"
#include "compras/TMov_CompraPedido.h"

namespace {

class PedidoDeCompra : public BaseCompras {
protected:
    void SetUp() override
    {
        BaseCompras::SetUp();
        if (HasFatalFailure())
            return;
        p.reset(TBase::Create<TMov_CompraPedido>(nullptr, FBase.get()));
        // Created on p and held by a plain pointer, so it must not be used once p has been reset.
        i = TBase::Create<TMov_CompraPedidoItem>(p.get());
    }
    void TearDown() override
    {
        p.reset();
        BaseCompras::TearDown();
    }
    // Leaves the header unposted, so that a test can still change its fields before Salvar.
    void Incluir(int pFornecedor = 41, int pTipo = 3)
    {
        p->Incluir();
        P("FK_TIPO_PEDIDO")->SetAsInteger(pTipo);
        P("FK_CADASTRO")->SetAsInteger(pFornecedor);
    }
    // The product goes first because choosing it fills in the supplier's price; pUnitario stands
    // only because it is written afterwards.
    void Item(double pQtde, double pUnitario, int pProduto = 101)
    {
        i->Incluir();
        I("FK_PRODUTO")->SetAsInteger(pProduto);
        I("QUANTIDADE")->SetAsFloat(pQtde);
        I("VALOR_UNITARIO")->SetAsFloat(pUnitario);
        i->Gravar();
    }
    // Returns the message of whichever step fails first, or an empty string when the order was
    // written. It serves a new order as well as one reopened with Editar.
    QString Salvar()
    {
        return Erro([this] {
            p->Gravar();
            p->SendToDB();
        });
    }
    TField *P(const char *c) { return p->Campo(QLatin1String(c)); }
    TField *I(const char *c) { return i->Campo(QLatin1String(c)); }

    std::unique_ptr<TMov_CompraPedido> p;
    TMov_CompraPedidoItem *i = nullptr;
};

TEST_F(PedidoDeCompra, NovoPedidoAbertoNaSerieDeCompraComOPrazoDoFornecedor)
{
    // A step of 0 reads the generator without moving it. This has to come before Incluir, which
    // already takes the next number although nothing is posted yet.
    const int lProximo = Valor(QStringLiteral("select gen_id(GEN_COMPRA_PEDIDO_NRO, 0) from rdb$database")).AsInteger() + 1;
    Incluir();
    EXPECT_EQ(P("STATUS")->AsInteger(), 1);
    EXPECT_EQ(P("NRO_PEDIDO")->AsInteger(), lProximo);
    EXPECT_EQ(P("LKP_CADASTRO")->AsString(), QStringLiteral("F1 FORNECEDOR SP"));
    EXPECT_EQ(P("FK_FATURA_PRAZO")->AsInteger(), 1);
    // A customer is no supplier: the key empties.
    P("FK_CADASTRO")->SetAsInteger(31);
    EXPECT_TRUE(P("FK_CADASTRO")->IsNull());
    // Only purchase and import types.
    P("FK_TIPO_PEDIDO")->SetAsInteger(1);
    EXPECT_TRUE(P("FK_TIPO_PEDIDO")->IsNull());
}

struct CasoRecusa {
    const char *nome;
    int fornecedor, tipo;
    const char *previsao;  // days after the emission, or nullptr
    double minimo;         // the payment term's minimum
    const char *mensagem;  // nullptr: saved
};

// The limits are inclusive: an order of 499.99 meets a minimum of 499.99 but not one of 500, and a
// forecast for the day of emission passes while the day before is refused. For type 4, supplier 42
// counts as foreign and 41 does not.
const CasoRecusa kRecusas[] = {
    {"importacao_de_fornecedor_nacional", 41, 4, nullptr, 0, "No Pedido de Importação o fornecedor deve ser do exterior"},
    {"importacao_do_exterior", 42, 4, nullptr, 0, nullptr},
    {"previsao_antes_da_emissao", 41, 3, "-1", 0,
     "A data de previsão de Entrada/Saida deve ser maior ou igual a data de emissão!"},
    {"previsao_no_dia", 41, 3, "0", 0, nullptr},
    {"abaixo_do_minimo_do_prazo", 41, 3, nullptr, 500,
     "O valor deste pedido não atingiu o valor mínimo para uso desta Forma de Pagamento.\r\rValor mínimo para uso da "
     "Forma de Pagamento: 500,00\rValor do pedido: 499,99"},
    {"no_minimo_do_prazo", 41, 3, nullptr, 499.99, nullptr},
};

class RecusasDaCompra : public PedidoDeCompra, public testing::WithParamInterface<CasoRecusa> {};

TEST_P(RecusasDaCompra, MensagemENadaGravado)
{
    const CasoRecusa &c = GetParam();
    Executar(QStringLiteral("update FATURA_PRAZO set VALOR_MINIMO = %1 where ID = 1").arg(c.minimo));
    Incluir(c.fornecedor, c.tipo);
    // Set in every case, so that the minimum written above applies whatever term the supplier
    // brings.
    P("FK_FATURA_PRAZO")->SetAsInteger(1);
    // The whole part of the date value is the day and the fraction is the time. Taking the floor
    // before adding the days gives midnight, so "0" means the day of emission itself, whatever its
    // hour.
    if (c.previsao)
        P("DATA_PREVISAO")->SetAsDateTime(std::floor(P("DATA_EMISSAO")->AsDateTime()) + QString::fromUtf8(c.previsao).toInt());
    Item(1, 499.99);
    const QString lErro = Salvar();
    EXPECT_EQ(lErro, c.mensagem ? QString::fromUtf8(c.mensagem) : QString());
    // No order is seeded here, so the whole table can be counted: a refusal must leave it empty.
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from PEDIDO")).AsInteger(), c.mensagem ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Casos, RecusasDaCompra, testing::ValuesIn(kRecusas),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST_F(PedidoDeCompra, CompraBaixadaEntraNoEstoqueEAtualizaFornecedorECusto)
{
    Executar(QStringLiteral("update PARAMETROS set ATUALIZA_CUSTO = 1"));
    Incluir();
    Item(10, 9);
    i->Editar();
    // The tax is for the whole line, so 10 over 10 units adds 1 to the cost of each. Item has
    // already posted the row, hence the Editar before it.
    I("VALOR_IPI")->SetAsFloat(10);
    i->Gravar();
    ASSERT_EQ(Salvar(), QString());
    // Open: neither stock nor cost moves.
    EXPECT_DOUBLE_EQ(Saldo(), 0);
    EXPECT_DOUBLE_EQ(Numero(QStringLiteral("select CUSTO from PRODUTO where ID = 101")), 8);
    p->Editar();
    P("STATUS")->SetAsInteger(2);
    ASSERT_EQ(Salvar(), QString());
    EXPECT_DOUBLE_EQ(Saldo(), 10);
    // 9.00 a unit plus 1.00 of IPI a unit; the margin of 50 % makes the price.
    EXPECT_DOUBLE_EQ(Numero(QStringLiteral("select CUSTO from PRODUTO where ID = 101")), 10);
    EXPECT_DOUBLE_EQ(Numero(QStringLiteral("select VALOR from PRODUTO_PRECO where ID = 1")), 15);
    // The supplier's record keeps the two parts separate, 9 before tax and 1 of IPI a unit, where
    // the product's cost holds their sum of 10.
    EXPECT_DOUBLE_EQ(Numero(QStringLiteral("select VALOR_BRUTO from PRODUTO_FORNECEDOR where FK_PRODUTO = 101 and "
                                           "FK_FORNECEDOR = 41")), 9);
    EXPECT_DOUBLE_EQ(Numero(QStringLiteral("select IPI_VALOR from PRODUTO_FORNECEDOR where FK_PRODUTO = 101")), 1);
}

TEST_F(PedidoDeCompra, ItemTomaOPrecoDoFornecedorERecusaNegativos)
{
    Executar(QStringLiteral("insert into PRODUTO_FORNECEDOR (ID, FK_PRODUTO, FK_FORNECEDOR, VALOR_BRUTO) values (1, 101, 41, 7.25)"));
    Incluir();
    i->Incluir();
    I("FK_PRODUTO")->SetAsInteger(101);
    EXPECT_DOUBLE_EQ(I("VALOR_UNITARIO")->AsFloat(), 7.25);
    // Negative values are refused when the field is set, before any post. A valid quantity
    // follows, so that Gravar gets as far as the product's own status.
    EXPECT_EQ(Erro([this] { I("QUANTIDADE")->SetAsFloat(-1); }),
              QStringLiteral("Quantidade não pode ser negativa para pedido de Compra!"));
    EXPECT_EQ(Erro([this] { I("FRETE_VALOR")->SetAsFloat(-1); }),
              QStringLiteral("Frete não pode ser negativo para pedido de Compra!"));
    I("QUANTIDADE")->SetAsFloat(2);
    // Changed after the product was chosen, so the refusal shows that its status is looked up when
    // the item is posted.
    Executar(QStringLiteral("update PRODUTO set PRODUCAO_STATUS = 1 where ID = 101"));
    EXPECT_EQ(Erro([this] { i->Gravar(); }), QStringLiteral("O Produto ID: 101 está descontinuado"));
}

TEST_F(PedidoDeCompra, TextosDoFrete)
{
    Incluir();
    P("FRETE_POR_CONTA")->SetAsInteger(4);
    EXPECT_EQ(P("FRETE_POR_CONTA")->DisplayText(), QStringLiteral("S/ Transporte"));
    P("FRETE_POR_CONTA")->SetText(QStringLiteral("Terceiros"));
    EXPECT_EQ(P("FRETE_POR_CONTA")->AsInteger(), 3);
    // A text that matches no option leaves the stored 3 as it was; it neither clears the field nor
    // raises an error.
    P("FRETE_POR_CONTA")->SetText(QStringLiteral("nenhum"));
    EXPECT_EQ(P("FRETE_POR_CONTA")->AsInteger(), 3);
    // Any date will do here, as it only gives the next line something to clear. The blank mask,
    // with just slashes and spaces, counts as no date.
    P("DATA_PREVISAO")->SetAsDateTime(46000);
    P("DATA_PREVISAO")->SetText(QStringLiteral("  /  /    "));
    EXPECT_TRUE(P("DATA_PREVISAO")->IsNull());
}

} // namespace
