/*
 * Exercises the warranty and serial-number rows kept under the items of an order, in memory and in
 * the tables. Each fixture seeds an order by SQL, creates the order entity p, then g with p as its
 * parent, and loads both by the same order key. Rows are entered through g, and the tests send
 * them on by editing and saving p and calling its SendToDB. The purchase fixture checks that
 * repeated serials are refused, while the order fixture checks validity dates, filling rows up to
 * the item quantity, numbering, and removal. Tests that care about stored data query the tables or
 * load again instead of trusting the rows in memory.
 */
#include <gtest/gtest.h>

#include <memory>

#include "BaseCompras.h"
#include "compras/TMov_CompraPedido.h"
#include "pedido/TMov_PedidoItemGarantia.h"
#include "DateUtils.h"
#include "TAbsDtSet.h"
#include "pedido/TMov_Pedido.h"

namespace {

// Holds one purchase of type 3 whose item has the same ID as the order, 1001, so that number in
// Linha is the item and in LoadFromDB it is the order.
class GarantiaDaCompra : public BaseCompras {
protected:
    void SetUp() override
    {
        BaseCompras::SetUp();
        // A fatal failure inside the base SetUp only leaves that function, so without this check
        // the inserts below would run on a fixture that was not built.
        if (HasFatalFailure())
            return;
        // A settled purchase of 2 units of product 101.
        Executar(QStringLiteral("insert into PEDIDO (ID, FK_EMPRESA, FK_CADASTRO, FK_TIPO_PEDIDO, STATUS, DATA_EMISSAO) "
                                "values (1001, 21, 41, 3, 2, current_date)"));
        Executar(QStringLiteral("insert into PEDIDO_ITEM (ID, FK_PEDIDO, FK_PRODUTO, QUANTIDADE) values (1001, 1001, "
                                "101, 2)"));
        p.reset(TBase::Create<TMov_CompraPedido>(nullptr, FBase.get()));
        // g is a raw pointer to a child of p; the fixture never deletes it and must not use it
        // once p is reset.
        g = TBase::Create<TMov_PedidoItemGarantia>(p.get());
        p->LoadFromDB({Variant(1001)});
        g->LoadFromDB({Variant(1001)});
    }
    void TearDown() override
    {
        // The entities work over FBase, so they go before the base class takes its fixture down.
        p.reset();
        BaseCompras::TearDown();
    }
    QString Linha(const char *pSerie)
    {
        // Gives back the error text of the save, empty when the row was accepted. After a refusal
        // the row is still pending, so a caller that goes on has to call Cancelar first, as the
        // test below does.
        return Erro([&] {
            g->Incluir();
            g->Campo(QStringLiteral("FK_PEDIDO_ITEM"))->SetAsInteger(1001);
            g->Campo(QStringLiteral("PR_NRO_SERIE"))->SetAsString(QLatin1String(pSerie));
            g->Gravar();
        });
    }
    std::unique_ptr<TMov_CompraPedido> p;
    TMov_PedidoItemGarantia *g = nullptr;
};

TEST_F(GarantiaDaCompra, SerieRepetidaRecusadaEASalvaEntraNoRegistro)
{
    EXPECT_EQ(Linha("S-1"), QString());
    // SendToDB has not run yet, so the first S-1 is known only from g's own rows; the refusal at
    // the end of the test has another text because it comes from the stored serials.
    EXPECT_EQ(Linha("S-1"), QStringLiteral("Esse Nro de Serie ja foi cadastrado: S-1"));
    g->Cancelar();
    EXPECT_EQ(Linha("S-2"), QString());
    // Nothing changes in the order itself; it is edited and saved so that SendToDB takes g's new
    // rows with it.
    p->Editar();
    p->Gravar();
    p->SendToDB();
    // LIST has no ordering of its own, so the rows are sorted in the inner select to give a text
    // that can be compared.
    EXPECT_EQ(Valor(QStringLiteral("select list(NRO_SERIE) from (select NRO_SERIE from PRODUTO_NRO_SERIE order by "
                                   "NRO_SERIE)")).AsString(),
              QStringLiteral("S-1,S-2"));
    // The registry row was created by the save, so its key is looked up and not assumed.
    const int lSerie = Valor(QStringLiteral("select ID from PRODUTO_NRO_SERIE where NRO_SERIE = 'S-1'")).AsInteger();
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from PEDIDO_ITEM_GARANTIA where FK_PRODUTO_NRO_SERIE = %1").arg(lSerie))
                  .AsInteger(),
              1);
    // Bought and settled: the serial counts one in stock.
    EXPECT_DOUBLE_EQ(Numero(QStringLiteral("select SALDO from SP_GET_NRO_SERIE_SALDO(%1)").arg(lSerie)), 1);
    // A new row of the same purchase with a serial already linked is refused by the registry check.
    g->LoadFromDB({Variant(1001)});
    EXPECT_EQ(Linha("S-1"), QStringLiteral("Já Existe Pedido Com Esse Mesmo Número de Série e Produto: S-1"));
}

// A sale order (the order model, not a purchase) with items of three products:
// 301 with a warranty of 90 days, 302 with a shelf life of 30 days, 303 without validity.
class GarantiaDoPedido : public BaseCompras {
protected:
    // Items 2001 (3 units) and 2004 (1 unit) share product 301, so tests can see rows spill from
    // one item to the next. Issue on 10 March and departure on 12 March differ so that an expected
    // date tells which of the two was used.
    void SetUp() override
    {
        BaseCompras::SetUp();
        if (HasFatalFailure())
            return;
        for (const char *c : {
                 "insert into PRODUTO (ID, DESCRICAO, TIPO, VALIDADE_TIPO, VALIDADE_DIAS) values (301, 'FURADEIRA', 0, 0, 90)",
                 "insert into PRODUTO (ID, DESCRICAO, TIPO, VALIDADE_TIPO, VALIDADE_DIAS) values (302, 'VACINA', 0, 1, 30)",
                 "insert into PRODUTO (ID, DESCRICAO, TIPO, VALIDADE_TIPO, VALIDADE_DIAS) values (303, 'PARAFUSO', 0, 2, 0)",
                 "insert into PEDIDO (ID, FK_EMPRESA, FK_CADASTRO, FK_TIPO_PEDIDO, STATUS, DATA_EMISSAO, DATA_SAIDA_ENTRADA) "
                 "values (2001, 21, 41, 1, 0, '2026-03-10', '2026-03-12')",
                 "insert into PEDIDO_ITEM (ID, FK_PEDIDO, FK_PRODUTO, QUANTIDADE, SEQUENCIA) values (2001, 2001, 301, 3, 1)",
                 "insert into PEDIDO_ITEM (ID, FK_PEDIDO, FK_PRODUTO, QUANTIDADE, SEQUENCIA) values (2002, 2001, 302, 2, 2)",
                 "insert into PEDIDO_ITEM (ID, FK_PEDIDO, FK_PRODUTO, QUANTIDADE, SEQUENCIA) values (2003, 2001, 303, 1, 3)",
                 "insert into PEDIDO_ITEM (ID, FK_PEDIDO, FK_PRODUTO, QUANTIDADE, SEQUENCIA) values (2004, 2001, 301, 1, 4)",
                 "insert into PRODUTO_NRO_SERIE (ID, FK_PRODUTO, NRO_SERIE) values (501, 301, 'F-501')",
                 "insert into PRODUTO_NRO_SERIE (ID, FK_PRODUTO, NRO_SERIE) values (502, 301, 'F-502')",
             })
            Executar(QString::fromUtf8(c));
        p.reset(TBase::Create<TMov_Pedido>(nullptr, FBase.get()));
        g = TBase::Create<TMov_PedidoItemGarantia>(p.get());
        Abrir();
    }
    void TearDown() override
    {
        p.reset();
        BaseCompras::TearDown();
    }
    void Abrir()
    {
        // The owner is loaded before its child. Tests also call this after a save, to go on from
        // what was stored and not from the rows left in memory.
        p->LoadFromDB({Variant(2001)});
        g->LoadFromDB({Variant(2001)});
    }
    TField *G(const char *c) { return g->Campo(QLatin1String(c)); }
    void Linha(int pItem, const char *pSerie = nullptr)
    {
        // There is no Erro around this one, so a refused row ends the test with the exception.
        // Without pSerie the serial stays null, which is the state SetSequenca looks for.
        g->Incluir();
        G("FK_PEDIDO_ITEM")->SetAsInteger(pItem);
        if (pSerie)
            G("PR_NRO_SERIE")->SetAsString(QLatin1String(pSerie));
        g->Gravar();
    }
    int Linhas(int pItem)
    {
        // Walks the whole dataset and leaves it at the end, so anything to be read from the
        // current row must be read before this is called.
        int n = 0;
        TAbsDtSet *d = g->DtSet();
        // G reads the current row, and the comparison adds 1 or 0 for it.
        for (d->First(); !d->Eof(); d->Next())
            n += G("FK_PEDIDO_ITEM")->AsInteger() == pItem;
        return n;
    }
    // Shows null as "-", so a date that was cleared cannot be mistaken for a text.
    QString Data(const char *c) { return G(c)->IsNull() ? QStringLiteral("-") : G(c)->AsString(); }
    void Gravar()
    {
        // The order is put in edit only to let SendToDB carry the changes made in g.
        p->Editar();
        p->Gravar();
        p->SendToDB();
    }
    std::unique_ptr<TMov_Pedido> p;
    TMov_PedidoItemGarantia *g = nullptr;
};

// One date typed on a new row of an item, and both dates expected once the field has reacted.
struct CasoDatas {
    const char *nome;
    int item;
    const char *campo;  // the date typed
    const char *data;
    const char *fabricacao, *vencimento;  // afterwards ("-": none)
};
// GoogleTest finds this by argument type and prints the case name in messages instead of the raw
// bytes of the struct.
inline void PrintTo(const CasoDatas &c, std::ostream *os)
{
    *os << c.nome;
}

class DatasDaGarantia : public GarantiaDoPedido, public testing::WithParamInterface<CasoDatas> {};

// Works on field changes alone: nothing is saved, and the row is cancelled at the end.
TEST_P(DatasDaGarantia, UmaDataDaOutra)
{
    const CasoDatas &c = GetParam();
    g->Incluir();
    // The item goes in before the date because its product decides the kind of validity and the
    // number of days used to work out the other date.
    G("FK_PEDIDO_ITEM")->SetAsInteger(c.item);
    G(c.campo)->SetAsString(QLatin1String(c.data));
    EXPECT_EQ(Data("DATA_FABRICACAO"), QLatin1String(c.fabricacao));
    EXPECT_EQ(Data("DATA_VENCIMENTO"), QLatin1String(c.vencimento));
    g->Cancelar();
}

// Product 302 has 30 days: 01/03 plus 30 is 31/03, and 31/03 less 30 is 01/03. Product 301 is a
// warranty, so a typed manufacturing date is dropped and both stay null; product 303 has no
// validity, so a typed expiry is dropped too.
const CasoDatas kCasosDatas[] = {
    {"validade_fabricacao_da_o_vencimento", 2002, "DATA_FABRICACAO", "01/03/2026", "01/03/2026", "31/03/2026"},
    {"validade_vencimento_da_a_fabricacao", 2002, "DATA_VENCIMENTO", "31/03/2026", "01/03/2026", "31/03/2026"},
    {"garantia_nao_aceita_data", 2001, "DATA_FABRICACAO", "01/03/2026", "-", "-"},
    {"indeterminada_nao_aceita_vencimento", 2003, "DATA_VENCIMENTO", "31/03/2026", "-", "-"},
};
// The case name becomes part of the test name, so it has to be unique and made of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Casos, DatasDaGarantia, testing::ValuesIn(kCasosDatas),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST_F(GarantiaDoPedido, TextoDaValidadeETrocaDeProdutoLimpaAsDatas)
{
    // Goes from product 302 to 301 and back in one pending row. The dates are read only after the
    // way back, so they prove that returning to the first product does not revive what was typed
    // for it.
    g->Incluir();
    G("FK_PEDIDO_ITEM")->SetAsInteger(2002);
    EXPECT_EQ(G("LKP_VALIDADE_TIPO")->DisplayText(), QStringLiteral("Validade"));
    G("DATA_FABRICACAO")->SetAsString(QStringLiteral("01/03/2026"));
    G("FK_PEDIDO_ITEM")->SetAsInteger(2001);
    EXPECT_EQ(G("LKP_VALIDADE_TIPO")->DisplayText(), QStringLiteral("Garantia"));
    // Back on a shelf-life product its days arrive again, and both dates start over.
    G("FK_PEDIDO_ITEM")->SetAsInteger(2002);
    EXPECT_EQ(Data("DATA_FABRICACAO"), QStringLiteral("-"));
    EXPECT_EQ(Data("DATA_VENCIMENTO"), QStringLiteral("-"));
    g->Cancelar();
}

// BuscarItens adds rows until each item of the product has as many as its quantity, counting those
// already there, so calling it again is harmless to the count.
TEST_F(GarantiaDoPedido, BuscarItensCompletaAteAQuantidadeUmaVez)
{
    Linha(2001);
    g->BuscarItens(2001, 301, QStringLiteral("L-7"), Variant::FromDate(EncodeDate(2026, 3, 1)));
    // Item 2001 of 3 units had one row; item 2004 of the same product none.
    EXPECT_EQ(Linhas(2001), 3);
    EXPECT_EQ(Linhas(2004), 1);
    EXPECT_EQ(Linhas(2002), 0);
    // Two rows were added to item 2001 and one to 2004, which makes 3 with the batch; the row
    // entered by hand keeps its empty batch and is not counted.
    int lComLote = 0;
    for (g->DtSet()->First(); !g->DtSet()->Eof(); g->DtSet()->Next())
        lComLote += G("PR_NRO_LOTE")->AsString() == QStringLiteral("L-7");
    EXPECT_EQ(lComLote, 3);
    // All 4 units of product 301 have a row by now, so this second call finds nothing to add.
    g->BuscarItens(2001, 301, QStringLiteral("L-7"), Variant());
    EXPECT_EQ(Linhas(2001), 3);
    EXPECT_EQ(Linhas(2004), 1);
    // Of the owner order, without batch.
    g->BuscaItens(302);
    // Product 302 is only in item 2002, with 2 units and no row until now, so both are created
    // here.
    EXPECT_EQ(Linhas(2002), 2);
}

TEST_F(GarantiaDoPedido, SequenciaSoNasLinhasSemSerie)
{
    Linha(2001);
    Linha(2001, "X1");
    Linha(2001);
    Linha(2002);
    // The number moves on only when it is used: the first row takes A7, X1 is kept without using
    // up 8, and the third row takes A8. The row of product 302 is outside the request and stays
    // null.
    g->SetSequenca(301, 7, QStringLiteral("A"));
    QStringList l;
    for (g->DtSet()->First(); !g->DtSet()->Eof(); g->DtSet()->Next())
        l << (G("PR_NRO_SERIE")->IsNull() ? QStringLiteral("-") : G("PR_NRO_SERIE")->AsString());
    EXPECT_EQ(l, (QStringList{QStringLiteral("A7"), QStringLiteral("X1"), QStringLiteral("A8"), QStringLiteral("-")}));
}

TEST_F(GarantiaDoPedido, SerieExistenteEntraNoItemComUnidadeLivreComAsDatasDaGarantia)
{
    // Item 2001 (3 units) full: the serial goes to 2004, the next item of the product.
    Linha(2001);
    Linha(2001);
    Linha(2001);
    // An assertion, because the lines below read the row that this call has just added and left
    // current.
    ASSERT_TRUE(g->InserirNroSerie(501));
    EXPECT_EQ(G("FK_PEDIDO_ITEM")->AsInteger(), 2004);
    EXPECT_EQ(G("FK_PRODUTO_NRO_SERIE")->AsInteger(), 501);
    EXPECT_EQ(G("PR_NRO_SERIE")->AsString(), QStringLiteral("F-501"));
    // A warranty product: from the order's issue date, 90 days on.
    EXPECT_EQ(Data("DATA_FABRICACAO"), QStringLiteral("10/03/2026"));
    // Counting 90 days from 10 March: 21 to the end of March, 30 in April and 31 in May make 82,
    // and 8 more reach 8 June.
    EXPECT_EQ(Data("DATA_VENCIMENTO"), QStringLiteral("08/06/2026"));
    // Nothing left for the product: nothing added.
    EXPECT_FALSE(g->InserirNroSerie(502));
    EXPECT_EQ(Linhas(2004), 1);
}

TEST_F(GarantiaDoPedido, DatasDeSaidaNasLinhasDeGarantiaGravadas)
{
    // One warranty row and one shelf-life row, to show that only the first gets dates.
    Linha(2001);
    Linha(2002);
    g->RecalculaDataSaida(true);
    // Each date is made "-" when null, since one null would turn the whole concatenated text into
    // null.
    const auto lDatas = [this](int pItem) {
        return Valor(QStringLiteral("select coalesce(cast(DATA_FABRICACAO as varchar(10)), '-') || ' ' || "
                                    "coalesce(cast(DATA_VENCIMENTO as varchar(10)), '-') from PEDIDO_ITEM_GARANTIA "
                                    "where FK_PEDIDO_ITEM = %1").arg(pItem))
            .AsString();
    };
    // True counts from the departure date: 12 March plus 90 days is 10 June. The table is read
    // with no save in between, so the call itself has to store the dates.
    EXPECT_EQ(lDatas(2001), QStringLiteral("2026-03-12 2026-06-10"));
    EXPECT_EQ(lDatas(2002), QStringLiteral("- -"));
    // False goes back to the issue date, 10 March, and replaces the dates written before.
    g->RecalculaDataSaida(false);
    EXPECT_EQ(lDatas(2001), QStringLiteral("2026-03-10 2026-06-08"));
}

TEST_F(GarantiaDoPedido, SerieApagadaDesfazOVinculoEItensApagados)
{
    Linha(2001, "N-1");
    Linha(2001, "N-2");
    Gravar();
    Abrir();
    // LIST skips nulls, so a missing link is turned into 0 to remain visible in the text.
    const auto lVinculo = [this] {
        return VarToStr(Valor(QStringLiteral("select list(coalesce(FK_PRODUTO_NRO_SERIE, 0)) from PEDIDO_ITEM_GARANTIA")));
    };
    ASSERT_FALSE(lVinculo().contains(QLatin1Char('0')));
    g->DtSet()->First();
    g->Editar();
    // A serial of blanks only is stored as null, and saving the row in that state drops its link
    // to the registry. Only the first of the two rows is changed, hence the count of 1 below.
    G("PR_NRO_SERIE")->SetAsString(QStringLiteral("  "));
    EXPECT_TRUE(G("PR_NRO_SERIE")->IsNull());
    g->Gravar();
    Gravar();
    EXPECT_EQ(Numero(QStringLiteral("select count(*) from PEDIDO_ITEM_GARANTIA where FK_PRODUTO_NRO_SERIE is null")), 1);
    Abrir();
    // Removes the item's rows from g at once; the table loses them only when the order is sent
    // again.
    g->DeletaItens(2001);
    EXPECT_EQ(Linhas(2001), 0);
    Gravar();
    EXPECT_EQ(Numero(QStringLiteral("select count(*) from PEDIDO_ITEM_GARANTIA")), 0);
}

} // namespace
