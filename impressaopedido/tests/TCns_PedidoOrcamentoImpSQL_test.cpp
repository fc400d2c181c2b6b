/*
 * These tests run the statements that TCns_PedidoOrcamentoImpSQLMod001 builds for the quote
 * printout against the fixture's database and check the rows that come back. A test hands the
 * object the quote ids, and a model number where the order of items matters, then calls GerarSQL,
 * and only after that opens the queries through Linhas, which turns them into plain maps. The
 * expected figures are worked out by hand or read straight from PEDIDO. The last two tests look at
 * the statement texts themselves, after a repeated call and after a refused one.
 */
#include <gtest/gtest.h>

#include "BasePedidosImpressao.h"
#include "MensagemDe.h"
#include "TAbsQuery.h"
#include "TAbsTransaction.h"
#include "impressaopedido/uTCns_PedidoOrcamentoImpSQL.h"

namespace {

// The quote data over the quote fixture (801: three items, one of quantity 0; 802: plain; 803: total 0).
class OrcamentoSQL : public OrcamentosImpressao {
protected:
    // Opens the query and returns each row's columns, by name.
    static std::vector<std::map<QString, Variant>> Linhas(TAbsQuery *q, const QStringList &pCampos)
    {
        // The values are copied out so that a test can compare rows by index after the query is
        // closed, and can read several queries of one object in turn.
        std::vector<std::map<QString, Variant>> l;
        q->Open();
        for (; !q->Eof(); q->Next()) {
            std::map<QString, Variant> r;
            // Naming the columns makes the helper check their presence too: a test asks for just
            // what it compares, and later reads it with at(), which throws on a name left out of
            // the list.
            for (const QString &c : pCampos)
                r[c] = q->FieldByName(c).AsVariant();
            l.push_back(r);
        }
        q->Close();
        return l;
    }
    TArrayOfInteger FIds{801, 802, 803};
};

// One print model and the order in which it must list the same three items. The three names follow
// the order of the rows, so index i stands for line i + 1.
struct CasoOrdem {
    const char *nome;
    int modelo;
    std::vector<const char *> produtos;  // quote 801's items in print order
};

// Models 0 and 21 share the alphabetical order, while 16 keeps the entry sequence. ADAPTADOR is
// what tells them apart: it comes first by description and last by sequence.
const CasoOrdem kOrdens[] = {
    {"por_descricao", 0, {"ADAPTADOR", "MOUSE", "NOTEBOOK"}},
    {"modelo_16_por_sequencia", 16, {"MOUSE", "NOTEBOOK", "ADAPTADOR"}},
    {"outro_modelo_por_descricao", 21, {"ADAPTADOR", "MOUSE", "NOTEBOOK"}},
};

class OrdemItensOrcamento : public OrcamentoSQL, public testing::WithParamInterface<CasoOrdem> {};

// The line numbers follow the print order and restart with each quote; the quantity total is the quote's.
TEST_P(OrdemItensOrcamento, LinhaEOrdemPorOrcamento)
{
    TCns_PedidoOrcamentoImpSQLMod001 s(nullptr);
    // The ids go in by address. FIds belongs to the fixture and so outlives the local object, and
    // it has to be set before GerarSQL, which builds the filter from it.
    s.SetPedidoIds(&FIds);
    s.SetModelo(GetParam().modelo);
    s.GerarSQL();
    const auto l = Linhas(s.Qr_Pedidoitem(), {QStringLiteral("FK_PEDIDO"), QStringLiteral("LKP_PRODUTO"),
                                              QStringLiteral("LINHA"), QStringLiteral("TOTAL_QUANTIDADE")});
    // Three items of 801 and two rows for the other quotes. The assertion is fatal because the
    // fixed indexes up to 4 below would otherwise run past the end.
    ASSERT_EQ(l.size(), 5u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(l[i].at(QStringLiteral("FK_PEDIDO")).AsInteger(), 801);
        EXPECT_EQ(l[i].at(QStringLiteral("LKP_PRODUTO")).AsString(), QString::fromLatin1(GetParam().produtos[i]));
        EXPECT_EQ(l[i].at(QStringLiteral("LINHA")).AsInteger(), int(i) + 1);
        // The total repeats on the quote's rows instead of accumulating: 0 for ADAPTADOR, 2 for
        // MOUSE and 1 for NOTEBOOK give 3.0 on all three.
        EXPECT_DOUBLE_EQ(l[i].at(QStringLiteral("TOTAL_QUANTIDADE")).AsDouble(), 3.0);
    }
    // Index 3 is the first row after the items of 801, so a line counter running over the whole
    // result would give 4 here instead of 1.
    EXPECT_EQ(l[3].at(QStringLiteral("LINHA")).AsInteger(), 1);
    EXPECT_DOUBLE_EQ(l[3].at(QStringLiteral("TOTAL_QUANTIDADE")).AsDouble(), 3.0);
    EXPECT_EQ(l[4].at(QStringLiteral("FK_PEDIDO")).AsInteger(), 803);
}

INSTANTIATE_TEST_SUITE_P(Modelos, OrdemItensOrcamento, testing::ValuesIn(kOrdens),
                         [](const auto &info) { return std::string(info.param.nome); });

// A line of quantity 0 reads 0 where it would divide by zero, and the printout goes on.
TEST_F(OrcamentoSQL, LinhaZeradaDaZeroSemErro)
{
    // Declared before the object that receives its address, so it is destroyed after it.
    const TArrayOfInteger lIds{801};
    TCns_PedidoOrcamentoImpSQLMod001 s(nullptr);
    s.SetPedidoIds(&lIds);
    // No model is set here, and the indexes below count on the order by description: ADAPTADOR,
    // MOUSE, NOTEBOOK.
    s.GerarSQL();
    const auto l = Linhas(s.Qr_Pedidoitem(), {QStringLiteral("LKP_PRODUTO"), QStringLiteral("PERIPI"),
                                              QStringLiteral("PERCENTUAL_DESCONTO"), QStringLiteral("SUBS_TRIB_VALOR_UNITARIO"),
                                              QStringLiteral("VALORFINAL"), QStringLiteral("VALORTOTALCTRIBUTOS")});
    ASSERT_EQ(l.size(), 3u);
    const auto &z = l[0];  // ADAPTADOR: 0 x 10.00, IPI 1.00, ST 1.00
    EXPECT_EQ(z.at(QStringLiteral("LKP_PRODUTO")).AsString(), QStringLiteral("ADAPTADOR"));
    EXPECT_DOUBLE_EQ(z.at(QStringLiteral("PERIPI")).AsDouble(), 0);
    EXPECT_DOUBLE_EQ(z.at(QStringLiteral("PERCENTUAL_DESCONTO")).AsDouble(), 0);
    EXPECT_DOUBLE_EQ(z.at(QStringLiteral("SUBS_TRIB_VALOR_UNITARIO")).AsDouble(), 0);
    // The final unit value is the price plus the tax per unit. With quantity 0 the share of IPI
    // counts as 0, which leaves the bare price of 10.
    EXPECT_DOUBLE_EQ(z.at(QStringLiteral("VALORFINAL")).AsDouble(), 10);
    // The line total with taxes needs no division, so the taxes remain even without quantity: 0 x
    // 10 + 1 + 1 = 2.
    EXPECT_DOUBLE_EQ(z.at(QStringLiteral("VALORTOTALCTRIBUTOS")).AsDouble(), 2);
    const auto &m = l[1];  // MOUSE: 2 x 25.00, IPI 5.00, ST 3.00
    // IPI as a percentage of the line's products: 5 x 100 / (2 x 25) = 10.
    EXPECT_DOUBLE_EQ(m.at(QStringLiteral("PERIPI")).AsDouble(), 10);
    // The ST of the line spread over its quantity: 3 / 2 = 1.5.
    EXPECT_DOUBLE_EQ(m.at(QStringLiteral("SUBS_TRIB_VALOR_UNITARIO")).AsDouble(), 1.5);
    // Price plus IPI per unit: 25 + 5 / 2 = 27.5. The ST is not part of this value.
    EXPECT_DOUBLE_EQ(m.at(QStringLiteral("VALORFINAL")).AsDouble(), 27.5);
    // A discount of 10 on a line of 1200, about 0.83 percent; the expression is repeated here
    // instead of a rounded literal.
    EXPECT_DOUBLE_EQ(l[2].at(QStringLiteral("PERCENTUAL_DESCONTO")).AsDouble(), 10.0 * 100 / 1200);
}

// A quote and the descriptions its summary must show, in order. The texts are UTF-8, as one of
// them has an accent, and are converted that way before the comparison.
struct CasoResumo {
    const char *nome;
    int pedido;
    std::vector<const char *> descricoes;
};

// The three quotes cover a summary with all the rows, one where the zero totals drop out, and one
// with a total of 0, which loses even its closing total row.
const CasoResumo kResumos[] = {
    {"completo", 801, {"Total Produtos:", "IPI", "Desconto", "CBS", "IBS Mun", "IBS UF", "Total IBS", "Subst. Tributária",
                       "Frete", "Total Seguro", "Total:"}},
    {"so_produtos", 802, {"Total Produtos:", "Total:"}},
    {"total_zero", 803, {"Total Produtos:"}},
};

class ResumoOrcamento : public OrcamentoSQL, public testing::WithParamInterface<CasoResumo> {};

// The rows of a quote in index order, each total its quote's column.
TEST_P(ResumoOrcamento, LinhasDoOrcamento)
{
    TCns_PedidoOrcamentoImpSQLMod001 s(nullptr);
    s.SetPedidoIds(&FIds);
    s.GerarSQL();
    // Ties each description to the PEDIDO expression its total must equal. Total IBS has no single
    // column here and is the sum of the UF and municipal ones. A new summary row needs an entry,
    // since at() throws on an unknown description.
    const std::map<QString, QString> kColunas = {
        {QStringLiteral("Total Produtos:"), QStringLiteral("TOTAL_PRODUTO")}, {QStringLiteral("IPI"), QStringLiteral("TOTAL_IPI")},
        {QStringLiteral("Desconto"), QStringLiteral("TOTAL_DESCONTO")}, {QStringLiteral("CBS"), QStringLiteral("TOTAL_CBS")},
        {QStringLiteral("IBS Mun"), QStringLiteral("TOTAL_IBS_MUN")}, {QStringLiteral("IBS UF"), QStringLiteral("TOTAL_IBS_UF")},
        {QStringLiteral("Total IBS"), QStringLiteral("TOTAL_IBS_UF + TOTAL_IBS_MUN")},
        {QStringLiteral("Subst. Tributária"), QStringLiteral("TOTAL_SUBS_TRIB_VALOR")},
        {QStringLiteral("Frete"), QStringLiteral("TOTAL_FRETE")}, {QStringLiteral("Total Seguro"), QStringLiteral("TOTAL_SEGURO")},
        {QStringLiteral("Total:"), QStringLiteral("TOTAL_PEDIDO")}};
    const auto l = Linhas(s.Qr_ResumoPedido(), {QStringLiteral("FK_PEDIDO"), QStringLiteral("INDICE"),
                                                QStringLiteral("DESCRICAO"), QStringLiteral("TOTAL")});
    QStringList lDescricoes;
    int lIndice = 0;
    for (const auto &r : l) {
        // The query returns the summaries of all three quotes together, so the rows of the others
        // are skipped.
        if (r.at(QStringLiteral("FK_PEDIDO")).AsInteger() != GetParam().pedido)
            continue;
        // Starting from 0, this demands strictly rising indexes from 1 upwards. Gaps are accepted,
        // as rows may be left out, but a repeated index fails.
        EXPECT_GT(r.at(QStringLiteral("INDICE")).AsInteger(), lIndice);
        lIndice = r.at(QStringLiteral("INDICE")).AsInteger();
        const QString d = r.at(QStringLiteral("DESCRICAO")).AsString();
        lDescricoes << d;
        // The expected total is read from the table by a separate statement, so the test holds no
        // copy of the fixture's amounts.
        const Variant lColuna = Valor(QStringLiteral("select %1 from PEDIDO where ID = %2").arg(kColunas.at(d)).arg(GetParam().pedido));
        EXPECT_DOUBLE_EQ(r.at(QStringLiteral("TOTAL")).AsDouble(), lColuna.AsDouble()) << d.toStdString();
    }
    QStringList lEsperadas;
    for (const char *d : GetParam().descricoes)
        lEsperadas << QString::fromUtf8(d);
    // Comparing the whole lists catches a missing row, an extra one and a wrong order at once.
    EXPECT_EQ(lDescricoes, lEsperadas);
}

INSTANTIATE_TEST_SUITE_P(Orcamentos, ResumoOrcamento, testing::ValuesIn(kResumos),
                         [](const auto &info) { return std::string(info.param.nome); });

// The header row: the address formats, the customer without a main address, the instalment kinds.
TEST_F(OrcamentoSQL, EnderecosEParcelas)
{
    // The new address has number 0, CEP '0' and no complement, the three parts the formats must
    // leave out.
    Executar(QStringLiteral("insert into CADASTRO_ENDERECO (ID, FK_CADASTRO, TIPO_ENDERECO, TIPO, LOGRADOURO, BAIRRO, "
                            "CIDADE, UF, CEP, NUMERO) values (9013, (select FK_EMPRESA from PEDIDO where ID = 802), 0, 'AV', "
                            "'SETE', 'CENTRO', 'LONDRINA', 'PR', '0', 0)"));
    // Removes the company's other addresses of type 0, so 9013 alone can supply the expected text.
    // The insert comes first, and its id is excluded from the delete.
    Executar(QStringLiteral("delete from CADASTRO_ENDERECO where FK_CADASTRO = (select FK_EMPRESA from PEDIDO where ID = 802) "
                            "and TIPO_ENDERECO = 0 and ID <> 9013"));
    TCns_PedidoOrcamentoImpSQLMod001 s(nullptr);
    s.SetPedidoIds(&FIds);
    s.GerarSQL();
    const auto p = Linhas(s.Qr_Pedido(), {QStringLiteral("ID"), QStringLiteral("LKP_CLIENTEENDERECO"),
                                          QStringLiteral("LKP_CLIENTEENDERECOENTREGA"), QStringLiteral("LKP_EMPRESAENDERECO"),
                                          QStringLiteral("LKP_EMPRESAENDERECO2"), QStringLiteral("LKP_CLIENTECIDADE"),
                                          QStringLiteral("TOTAL_QUANTIDADE"), QStringLiteral("TOTAL_IBS")});
    ASSERT_EQ(p.size(), 3u);
    EXPECT_EQ(p[0].at(QStringLiteral("LKP_CLIENTEENDERECO")).AsString(), QStringLiteral("RUA DAS ACACIAS, 45, SALA 2"));
    EXPECT_EQ(p[0].at(QStringLiteral("LKP_CLIENTEENDERECOENTREGA")).AsString(), QStringLiteral("AV BRASIL, CENTRO"));
    // Number 0, no complement, CEP '0': those parts are left out.
    EXPECT_EQ(p[0].at(QStringLiteral("LKP_EMPRESAENDERECO")).AsString(), QStringLiteral("AV SETE"));
    // The comparison is exact, down to the two spaces before the city, so tidying up the
    // separators in the statement breaks it.
    EXPECT_EQ(p[0].at(QStringLiteral("LKP_EMPRESAENDERECO2")).AsString(), QStringLiteral("AV SETE - CENTRO -  LONDRINA/PR"));
    EXPECT_DOUBLE_EQ(p[0].at(QStringLiteral("TOTAL_QUANTIDADE")).AsDouble(), 3);
    EXPECT_DOUBLE_EQ(p[0].at(QStringLiteral("TOTAL_IBS")).AsDouble(), 0.75);
    // No main address: empty fields, the quote still one row.
    EXPECT_TRUE(p[1].at(QStringLiteral("LKP_CLIENTECIDADE")).IsNull());
    // An empty QString equals QString(), so this asks for no text at all, without stray commas or
    // dashes from the format.
    EXPECT_EQ(p[1].at(QStringLiteral("LKP_CLIENTEENDERECOENTREGA")).AsString(), QString());
    const auto c = Linhas(s.Qr_Pagamento(), {QStringLiteral("DOCUMENTO"), QStringLiteral("PARC_NRO"),
                                             QStringLiteral("FATURA_COBRANCA_TIPO")});
    ASSERT_EQ(c.size(), 2u);
    // The instalment number comes as text with the count beside it, 1/2 and then 2/2, so it cannot
    // be read as an integer.
    EXPECT_EQ(c[0].at(QStringLiteral("PARC_NRO")).AsString(), QStringLiteral("1/2"));
    EXPECT_EQ(c[0].at(QStringLiteral("FATURA_COBRANCA_TIPO")).AsString(), QStringLiteral("Boleto"));
    EXPECT_EQ(c[1].at(QStringLiteral("PARC_NRO")).AsString(), QStringLiteral("2/2"));
    // Unlike the first instalment, whose kind reads as a word, this one shows the plain number as
    // text.
    EXPECT_EQ(c[1].at(QStringLiteral("FATURA_COBRANCA_TIPO")).AsString(), QStringLiteral("4"));
    // The statement still has to open without error; it just finds no rows for these quotes.
    EXPECT_TRUE(Linhas(s.Qr_TpPagamento(), {QStringLiteral("VALOR")}).empty());
}

// The base texts are written anew on each call: a second call gives the same statements.
TEST_F(OrcamentoSQL, GerarSQLDuasVezesMesmosTextos)
{
    TCns_PedidoOrcamentoImpSQLMod001 s(nullptr);
    s.SetPedidoIds(&FIds);
    s.GerarSQL();
    // The texts are copied before the second call, because that call writes to the same query
    // objects.
    const QStringList lAntes{s.Qr_Pedido()->SQL().Text(), s.Qr_Pedidoitem()->SQL().Text(), s.Qr_Pagamento()->SQL().Text(),
                             s.Qr_TpPagamento()->SQL().Text(), s.Qr_ResumoPedido()->SQL().Text()};
    s.GerarSQL();
    const QStringList lDepois{s.Qr_Pedido()->SQL().Text(), s.Qr_Pedidoitem()->SQL().Text(), s.Qr_Pagamento()->SQL().Text(),
                              s.Qr_TpPagamento()->SQL().Text(), s.Qr_ResumoPedido()->SQL().Text()};
    EXPECT_EQ(lAntes, lDepois);
    // Equal texts alone would not show a filter doubled within one call, so its occurrences are
    // counted too.
    EXPECT_EQ(lAntes[0].count(QStringLiteral("(Ped.ID in (801,802,803))")), 1);
    EXPECT_TRUE(s.Qr_TrocaDevolucoes()->SQL().Text().isEmpty());
}

// More than 1,500 ids: refused while the first filter is built; the base texts stand, no filter.
TEST_F(OrcamentoSQL, MaisDe1500IdsSemFiltro)
{
    TArrayOfInteger lIds;
    // The same id 1501 times: the limit counts entries, not distinct quotes.
    for (int i = 0; i < 1501; ++i)
        lIds << 801;
    TCns_PedidoOrcamentoImpSQLMod001 s(nullptr);
    s.SetPedidoIds(&lIds);
    EXPECT_EQ(MensagemDe([&] { s.GerarSQL(); }), QStringLiteral("Não pode ser selecionado mais de 1500 itens!"));
    // The text still begins with the base statement, while the next check shows that no filter on
    // the ids was added to it.
    EXPECT_TRUE(s.Qr_Pedido()->SQL().Text().startsWith(TCns_PedidoOrcamentoImpSQLMod001::SqlPedido()));
    EXPECT_FALSE(s.Qr_Pedido()->SQL().Text().contains(QStringLiteral("where (Ped.ID")));
    // The refusal leaves the object's transaction open; it neither commits nor rolls back on the
    // way out.
    EXPECT_TRUE(s.Trans()->InTransaction());
}

}  // namespace
