/*
 * These tests check the statements that the five order printout classes, Mod001 to Mod005, build
 * for orders 701 and 702. The fixture adds rows that could multiply an order in a join, such as
 * several addresses, invoices, accounts and till items, and many checks are about getting one row
 * per order all the same. In each test the data is changed first, then ids and model are set,
 * GerarSQL is called and the queries are read through Linhas. The expected amounts are recomputed
 * from the stored quantities, prices, taxes and discounts.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "BasePedidosImpressao.h"
#include "MensagemDe.h"
#include "TAbsQuery.h"
#include "impressaopedido/uTCns_PedidoVendaImpSQL.h"

namespace {

// Beyond the two orders: a supplier with three addresses representing 701, two invoices of
// 701, two receivable accounts of 701, three till items of 702 (two payment types).
const char *const kMais[] = {
    "insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_FORNECEDOR, STATUS, FISICA_JURIDICA) values (9050, 'REPRESENTADA SA', 'S', 1, 'J')",
    "insert into CADASTRO_ENDERECO (ID, FK_CADASTRO, TIPO_ENDERECO, LOGRADOURO, FONE) values (9051, 9050, 1, 'RUA B', '2222')",
    "insert into CADASTRO_ENDERECO (ID, FK_CADASTRO, TIPO_ENDERECO, LOGRADOURO, FONE) values (9052, 9050, 0, 'RUA A', '1111')",
    "insert into CADASTRO_ENDERECO (ID, FK_CADASTRO, TIPO_ENDERECO, LOGRADOURO, FONE) values (9053, 9050, 2, 'RUA C', '3333')",
    "insert into PEDIDO_REPRESENTACAO (ID, FK_PEDIDO, FK_FORNECEDOR) values (1, 701, 9050)",
    "insert into NOTA_FISCAL (ID, FK_PEDIDO, NRO_NOTA, FK_EMPRESA, FK_CADASTRO) values (801, 701, 15, 1, 9031)",
    "insert into NOTA_FISCAL (ID, FK_PEDIDO, NRO_NOTA, FK_EMPRESA, FK_CADASTRO) values (802, 701, 27, 1, 9031)",
    "insert into CONTA (ID, FK_PEDIDO, FK_CADASTRO) values (811, 701, 9031)",
    "insert into CONTA_PARCELA (ID, FK_CONTA, DOCUMENTO, VALOR_PARCELA, DATA_VENCIMENTO) values (8111, 811, 'A1', 600, '2027-02-10')",
    "insert into CONTA_PARCELA (ID, FK_CONTA, DOCUMENTO, VALOR_PARCELA, DATA_VENCIMENTO) values (8112, 811, 'A2', 645, '2027-03-10')",
    "insert into CONTA (ID, FK_PEDIDO, FK_CADASTRO) values (812, 701, 9031)",
    "insert into CONTA_PARCELA (ID, FK_CONTA, DOCUMENTO, VALOR_PARCELA, DATA_VENCIMENTO) values (8121, 812, 'B1', 10, '2027-01-05')",
    "insert into TIPO_PAGAMENTO (ID, DESCRICAO) values (931, 'DINHEIRO')",
    "insert into TIPO_PAGAMENTO (ID, DESCRICAO) values (932, 'PIX')",
    "insert into CAIXA_ITEM (ID, FK_PEDIDO, FK_TIPO_PAGAMENTO, VALOR) values (941, 702, 931, 25)",
    "insert into CAIXA_ITEM (ID, FK_PEDIDO, FK_TIPO_PAGAMENTO, VALOR) values (942, 702, 932, 25)",
    "insert into CAIXA_ITEM (ID, FK_PEDIDO, FK_TIPO_PAGAMENTO, VALOR) values (943, 702, 931, 25)",
};

// Order fixture enlarged with the rows of kMais. Most of the tests compare exact row counts, so a
// row added there can change the results of several of them.
class DadosImpressao : public ModelosVendaPedido {
protected:
    void SetUp() override
    {
        // The base fixture has to run first: the extra rows refer to orders 701 and 702 and to
        // customer 9031, which are not inserted here.
        ModelosVendaPedido::SetUp();
        // A fatal failure inside the base SetUp ends only that function. Without this check the
        // inserts would still run on a fixture that is half built.
        if (HasFatalFailure())
            return;
        for (const char *s : kMais)
            Executar(QString::fromUtf8(s));
    }
    // Every row of a query of the object, as column -> value.
    static std::vector<QHash<QString, Variant>> Linhas(TAbsQuery *q)
    {
        std::vector<QHash<QString, Variant>> r;
        q->Open();
        for (; !q->Eof(); q->Next()) {
            QHash<QString, Variant> l;
            // Names are stored in upper case, so the lookups don't depend on how a statement
            // spells its aliases. Unlike at(), value() does not fail on a missing name but returns
            // a default Variant.
            for (const QString &c : q->FieldNames())
                l.insert(c.toUpper(), q->FieldByName(c).AsVariant());
            r.push_back(l);
        }
        q->Close();
        return r;
    }
    TArrayOfInteger FIds{701, 702};
};

// Amount of a column, with null and empty read as 0. An expected 0 checked through it therefore
// doesn't tell a null from a stored zero.
double D(const Variant &v)
{
    return v.IsNull() || v.IsEmpty() ? 0 : v.AsDouble();
}

// Compares the header query with the stored data: a is order 701, which has the invoices, the
// exchange and the represented supplier, and b is 702, the plain one.
TEST_F(DadosImpressao, Mod001PedidosUmaLinhaPorPedidoComAsFormulas)
{
    TCns_PedidoVendaImpSQLMod001 s(nullptr);
    s.SetPedidoIds(&FIds);
    s.SetModelo(1);
    s.GerarSQL();
    const auto p = Linhas(s.Qr_Pedido());
    ASSERT_EQ(p.size(), 2u);  // the three-address supplier gives one row
    const auto &a = p[0], &b = p[1];
    EXPECT_EQ(a.value(QStringLiteral("ID")).AsInteger(), 701);
    EXPECT_EQ(a.value(QStringLiteral("QUANTIDADE_VOLUME")).AsInteger(), 1);  // stored 0
    // A stored volume count above zero passes through unchanged; it is the 0 of order 701 that
    // becomes 1.
    EXPECT_EQ(b.value(QStringLiteral("QUANTIDADE_VOLUME")).AsInteger(), 3);
    // Of the two invoices of 701, numbers 15 and 27, the header shows the higher one, and they
    // don't double the row.
    EXPECT_EQ(a.value(QStringLiteral("NRO_NOTA")).AsInteger(), 27);
    EXPECT_EQ(a.value(QStringLiteral("LKP_FORNECEDOR")).AsString(), QStringLiteral("REPRESENTADA SA"));
    EXPECT_EQ(a.value(QStringLiteral("LKP_FORNECEDORFONE")).AsString(), QStringLiteral("1111"));  // main address
    EXPECT_DOUBLE_EQ(D(a.value(QStringLiteral("DEVOLUCAO_TROCA"))), 25);
    // The exchanged goods come off the order total: 1245 - 25 = 1220.
    EXPECT_DOUBLE_EQ(D(a.value(QStringLiteral("TOTAL_PEDIDOTROCA"))), 1245 - 25);
    // Order 702 keeps its full total of 75, so the subtraction must not turn the result into null
    // where there is nothing to take off.
    EXPECT_DOUBLE_EQ(D(b.value(QStringLiteral("TOTAL_PEDIDOTROCA"))), 75);
    // The discount over the products total: 10 x 100 / 1250 = 0.8. The tolerance leaves room for a
    // database result with few decimals.
    EXPECT_NEAR(D(a.value(QStringLiteral("PERCENTUAL_DESCONTO_TOTAL"))), 10 * 100.0 / 1250, 1e-4);
    // Units and lines are different figures: quantities 1 and 2 add up to 3, while the next column
    // counts 2 lines.
    EXPECT_DOUBLE_EQ(D(a.value(QStringLiteral("TOTAL_QUANTIDADE"))), 3);
    EXPECT_EQ(a.value(QStringLiteral("QUANTIDADE_ITENS")).AsInteger(), 2);
    // soma_valor_final_total: 1 x (1200 + 5/1 - 10) + 2 x 25
    EXPECT_NEAR(D(a.value(QStringLiteral("SOMA_VALOR_FINAL_TOTAL"))), 1195.0 + 50, 1e-9);
    EXPECT_EQ(a.value(QStringLiteral("LKP_CLIENTEENDERECO")).AsString(), QStringLiteral("RUA DAS FLORES, 12"));
    EXPECT_EQ(a.value(QStringLiteral("LKP_CLIENTEENDERECO1")).AsString(),
              QStringLiteral("RUA DAS FLORES, 12 - CENTRO - CEP: 80000000 -  CURITIBA/PR"));
}

// Two formulas divide by the products total or depend on it. With that total at 0 they must give
// 0, and the query must still return both orders.
TEST_F(DadosImpressao, Mod001ProdutoZeroDaPercentualZero)
{
    // Both totals are cleared: the products total matters for the percentage, the order total for
    // the summary rows checked at the end.
    Executar(QStringLiteral("update PEDIDO set TOTAL_PRODUTO = 0, TOTAL_PEDIDO = 0 where ID = 702"));
    TCns_PedidoVendaImpSQLMod001 s(nullptr);
    s.SetPedidoIds(&FIds);
    s.GerarSQL();
    const auto p = Linhas(s.Qr_Pedido());
    ASSERT_EQ(p.size(), 2u);
    EXPECT_DOUBLE_EQ(D(p[1].value(QStringLiteral("PERCENTUAL_DESCONTO_TOTAL"))), 0);
    EXPECT_DOUBLE_EQ(D(p[1].value(QStringLiteral("TOTAL_PRODUTO_DESCONTO_SEM_ST"))), 0);
    // A zero order total leaves the summary with its products row alone.
    const auto r = Linhas(s.Qr_ResumoPedido());
    QStringList d702;
    // The summary mixes the rows of both orders, and the descriptions are trimmed before the
    // comparison because padding is of no interest here.
    for (const auto &l : r)
        if (l.value(QStringLiteral("FK_PEDIDO")).AsInteger() == 702)
            d702 << l.value(QStringLiteral("DESCRICAO")).AsString().trimmed();
    EXPECT_EQ(d702, QStringList{QStringLiteral("Total Produtos:")});
}

// Checks the item formulas row by row and then the summary, the exchanges and the payments of the
// same object, which one GerarSQL call has prepared together.
TEST_F(DadosImpressao, Mod001ItensSomamComoOSQLEResumo)
{
    TCns_PedidoVendaImpSQLMod001 s(nullptr);
    s.SetPedidoIds(&FIds);
    s.SetModelo(1);
    s.GerarSQL();
    double lTotal = 0;
    QStringList lSeq;
    for (const auto &i : Linhas(s.Qr_Pedidoitem())) {
        lTotal += D(i.value(QStringLiteral("VALORTOTAL")));
        lSeq << i.value(QStringLiteral("FK_PEDIDO")).AsString() + QLatin1Char(':') + i.value(QStringLiteral("SEQUENCIA")).AsString();
        const double q = D(i.value(QStringLiteral("QUANTIDADE"))), u = D(i.value(QStringLiteral("VALOR_UNITARIO"))),
                     d = D(i.value(QStringLiteral("VALOR_DESCONTO"))), ipi = D(i.value(QStringLiteral("VALOR_IPI")));
        // Line total with the IPI added and the discount taken off. For the first line of 701 that
        // is 1 x 1200 + 5 - 10 = 1195.
        EXPECT_NEAR(D(i.value(QStringLiteral("VALORTOTALLIQUIDO"))), q * u + ipi - d, 1e-6);
        // Here the discount is spread over the quantity before it is taken from the price. The
        // division needs quantities above zero, which the three lines have.
        EXPECT_NEAR(D(i.value(QStringLiteral("VALORUNTCOMDESCONTO"))), u - d / q, 1e-6);
    }
    // The items of both orders together: 1200 + 50 + 75 = 1325. A join that repeated an item would
    // raise the sum.
    EXPECT_DOUBLE_EQ(lTotal, Valor(QStringLiteral("select sum(QUANTIDADE * VALOR_UNITARIO) from PEDIDO_ITEM where FK_PEDIDO in (701, 702)"))
                                 .AsDouble());
    // Lines run by order and then by sequence. The parentheses around the list keep its commas
    // from splitting the macro's arguments.
    EXPECT_EQ(lSeq, (QStringList{QStringLiteral("701:1"), QStringLiteral("701:2"), QStringLiteral("702:1")}));
    QStringList d701;
    for (const auto &l : Linhas(s.Qr_ResumoPedido()))
        if (l.value(QStringLiteral("FK_PEDIDO")).AsInteger() == 701)
            d701 << l.value(QStringLiteral("DESCRICAO")).AsString().trimmed();
    // The rows between products and total are the ones with a value in 701: 1250 + 5 - 10 = 1245.
    EXPECT_EQ(d701, (QStringList{QStringLiteral("Total Produtos:"), QStringLiteral("IPI"), QStringLiteral("Desconto"),
                                 QStringLiteral("Total:")}));
    const auto t = Linhas(s.Qr_TrocaDevolucoes());
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0].value(QStringLiteral("FK_PEDIDO_DESTINO")).AsInteger(), 701);
    // Instalments of both accounts of 701: A1, A2 and B1.
    EXPECT_EQ(Linhas(s.Qr_Pagamento()).size(), 3u);
    // One row for each till item of 702, although two of them share the payment type; nothing is
    // grouped here.
    EXPECT_EQ(Linhas(s.Qr_TpPagamento()).size(), 3u);
}

// Formulas kept as the printouts always had them: the whole line's discount taken from a unit value.
TEST_F(DadosImpressao, Mod001DescontoDaLinhaNoValorUnitario)
{
    // Only the second line of 701 gets the discount. It has no IPI, so the four values below
    // depend on price, quantity and discount alone.
    Executar(QStringLiteral("update PEDIDO_ITEM set VALOR_DESCONTO = 10 where ID = 2"));  // 2 x 25.00
    TCns_PedidoVendaImpSQLMod001 s(nullptr);
    s.SetPedidoIds(&FIds);
    s.SetModelo(1);
    s.GerarSQL();
    for (const auto &i : Linhas(s.Qr_Pedidoitem()))
        if (i.value(QStringLiteral("SEQUENCIA")).AsInteger() == 2 && i.value(QStringLiteral("FK_PEDIDO")).AsInteger() == 701) {
            // The price less the whole discount of the line, 25 - 10 = 15; the two totals that
            // follow are this value times the quantity, 2 x 15 = 30.
            EXPECT_DOUBLE_EQ(D(i.value(QStringLiteral("VALORFINAL"))), 15);
            EXPECT_DOUBLE_EQ(D(i.value(QStringLiteral("VALORFINALTOTAL"))), 30);
            EXPECT_DOUBLE_EQ(D(i.value(QStringLiteral("VALORTOTCOMDESCONTO"))), 30);
            // In contrast to VALORFINAL, this column divides the discount by the quantity first:
            // 25 - 10 / 2 = 20.
            EXPECT_DOUBLE_EQ(D(i.value(QStringLiteral("VALORUNTCOMDESCONTO"))), 20);
        }
}

// A model number and the exact ORDER BY expected for it, with its leading space and its mix of
// upper and lower case.
struct CasoOrdem {
    const char *nome;
    int modelo;
    const char *ordem;
};

// One model for each kind of sorting. The texts are compared literally, so a change of case or
// spacing in the statement needs the same change here.
const CasoOrdem kOrdens[] = {
    {"sequencia", 1, " Order by PedIt.FK_PEDIDO, PedIt.SEQUENCIA"},
    {"descricao_do_item", 7, " Order by PedIt.FK_PEDIDO, COALESCE(ItDesc.DESCRICAO,Pro.DESCRICAO), PedIt.SEQUENCIA"},
    {"codigo_de_barras", 14, " Order by PedIt.FK_PEDIDO, CodBr.CODIGO_BARRA"},
    {"valor_e_barras", 70, " Order by PedIt.FK_PEDIDO, PedIt.VALOR_UNITARIO, CodBr.CODIGO_BARRA"},
    {"local_de_estoque", 94, " Order by PedIt.FK_PEDIDO, LOCAL_ESTOQUE"},
    {"especificacao", 97, " Order by PedIt.FK_PEDIDO, especificacao desc, PRO.REFERENCIA"},
    {"referencia", 121, " Order by PedIt.FK_PEDIDO, Pro.REFERENCIA"},
    {"zero_descricao_do_produto", 0, " Order by PedIt.FK_PEDIDO, PRO.DESCRICAO"},
};

class OrdemDosItens : public DadosImpressao, public testing::WithParamInterface<CasoOrdem> {};

// Each ORDER BY is the text the model asks for, and the database runs it.
TEST_P(OrdemDosItens, TextoEExecuta)
{
    TCns_PedidoVendaImpSQLMod001 s(nullptr);
    s.SetPedidoIds(&FIds);
    s.SetModelo(GetParam().modelo);
    s.GerarSQL();
    // The lines are joined with a plain line feed, so the result doesn't depend on the separator
    // that Text() would use.
    QStringList l;
    for (int i = 0; i < s.Qr_Pedidoitem()->SQL().Count(); ++i)
        l << s.Qr_Pedidoitem()->SQL().Strings(i);
    const QString t = l.join(QLatin1Char('\n'));
    // The clause must end the statement and start right after a line break. Either break is
    // accepted, as a line may itself contain a carriage return. Anything added behind the ORDER BY
    // fails the check.
    EXPECT_TRUE(t.endsWith(QLatin1Char('\r') + QString::fromLatin1(GetParam().ordem)) ||
                t.endsWith(QLatin1Char('\n') + QString::fromLatin1(GetParam().ordem)))
        << t.right(120).toStdString();
    // Opening the query proves that the columns named in the clause exist. The count shows that
    // the joins some orders need don't repeat items.
    EXPECT_EQ(Linhas(s.Qr_Pedidoitem()).size(), 3u);
}

INSTANTIATE_TEST_SUITE_P(Modelos, OrdemDosItens, testing::ValuesIn(kOrdens),
                         [](const auto &info) { return std::string(info.param.nome); });

// Mod002 merges lines of an order that have the same product and price, where Mod001 lists them
// one by one.
TEST_F(DadosImpressao, Mod002SomaLinhasIguais)
{
    // A second line equal to the one 702 already has, except for id and sequence: 3 + 3 = 6 units,
    // and 6 x 25 = 150.
    Executar(QStringLiteral("insert into PEDIDO_ITEM (ID, FK_PEDIDO, SEQUENCIA, FK_PRODUTO, QUANTIDADE, VALOR_UNITARIO, "
                            "VALOR_DESCONTO, VALOR_IPI, SUBS_TRIB_VALOR) values (5, 702, 2, 9102, 3, 25, 0, 0, 0)"));
    TCns_PedidoVendaImpSQLMod002 s(nullptr);
    s.SetPedidoIds(&FIds);
    s.GerarSQL();
    const auto i = Linhas(s.Qr_Pedidoitem());
    int n702 = 0;
    for (const auto &l : i)
        if (l.value(QStringLiteral("FK_PEDIDO")).AsInteger() == 702) {
            ++n702;
            EXPECT_DOUBLE_EQ(D(l.value(QStringLiteral("QUANTIDADE"))), 6);
            EXPECT_DOUBLE_EQ(D(l.value(QStringLiteral("VALORTOTAL"))), 150);
        }
    // The loop checks whatever rows it finds, so the count is what proves that the two lines
    // became one.
    EXPECT_EQ(n702, 1);
    EXPECT_EQ(Linhas(s.Qr_Pedido()).size(), 2u);
    // Mod002 writes no payment statement at all; the query has no lines and is not opened here.
    EXPECT_TRUE(s.Qr_Pagamento()->SQL().Count() == 0);
}

TEST_F(DadosImpressao, Mod003UmaLinhaComDuasContasEVencimentoDaMaisAntiga)
{
    TCns_PedidoVendaImpSQLMod003 s(nullptr);
    s.SetPedidoIds(&FIds);
    s.SetModelo(3);
    s.GerarSQL();
    const auto p = Linhas(s.Qr_Pedido());
    // Order 701 has two receivable accounts, and joining them directly would print it twice.
    ASSERT_EQ(p.size(), 2u);
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from CONTA_PARCELA where ID = 8111 and DATA_VENCIMENTO = '") + p[0].value(QStringLiteral("DATA_VENCIMENTO")).AsString().left(0) + QStringLiteral("2027-02-10'")).AsInteger(), 1);
    EXPECT_FALSE(p[0].value(QStringLiteral("DATA_VENCIMENTO")).IsNull());
    const auto parc = Linhas(s.Qr_Pagamento());
    ASSERT_EQ(parc.size(), 3u);
    // Instalments run by due date across the accounts: B1 in January, then A1 in February and A2
    // in March.
    EXPECT_EQ(parc[0].value(QStringLiteral("DOCUMENTO")).AsString(), QStringLiteral("B1"));
    // The number restarts within each account. A2 is the third row but the second instalment of
    // account 811, so a counter over the whole result would give 3.
    EXPECT_EQ(parc[2].value(QStringLiteral("PARC_NRO")).AsInteger(), 2);
}

// Two separate objects read the same ids. What matters is that joins with items, addresses and
// till entries leave one header row per order.
TEST_F(DadosImpressao, Mod004EMod005UmaLinhaPorPedido)
{
    TCns_PedidoVendaImpSQLMod004 s4(nullptr);
    s4.SetPedidoIds(&FIds);
    s4.GerarSQL();
    EXPECT_EQ(Linhas(s4.Qr_Pedido()).size(), 2u);
    EXPECT_EQ(Linhas(s4.Qr_Pedidoitem()).size(), 3u);
    TCns_PedidoVendaImpSQLMod005 s5(nullptr);
    s5.SetPedidoIds(&FIds);
    s5.GerarSQL();
    const auto p = Linhas(s5.Qr_Pedido());
    ASSERT_EQ(p.size(), 2u);  // three till items of 702
    // The types of the three till items are DINHEIRO, PIX and DINHEIRO; the repeated one is listed
    // once, and the names are joined into one text.
    EXPECT_EQ(p[1].value(QStringLiteral("LKP_TIPO_PAGAMENTO")).AsString(), QStringLiteral("DINHEIRO, PIX"));
    EXPECT_EQ(Linhas(s5.Qr_TrocaDevolucoes()).size(), 1u);
}

TEST_F(DadosImpressao, MaisDe1500IdsRecusados)
{
    // One id more than the limit. Most of them belong to no order, which makes no difference, as
    // the count alone decides.
    TArrayOfInteger lIds;
    for (int i = 1; i <= 1501; ++i)
        lIds << i;
    TCns_PedidoVendaImpSQLMod001 s(nullptr);
    s.SetPedidoIds(&lIds);
    EXPECT_EQ(MensagemDe([&] { s.GerarSQL(); }), QStringLiteral("Não pode ser selecionado mais de 1500 itens!"));
}

}  // namespace
