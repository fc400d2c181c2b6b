/*
 * Checks which discount rules can be saved and with which message the others are refused, going
 * through the entity and a real database. A test describes a rule as a function that fills the
 * fields; the fixture builds the entity with its product and gift lists, runs that function,
 * posts, sends and hands back the refusal text or an empty string. Single-rule refusals come from
 * a table of cases, while conflicts between rules are tested by saving several in a row, so the
 * order of the saves matters there. The last tests look at what the two lists store and load, and
 * at how texts and campaigns change the fields.
 */
#include <gtest/gtest.h>

#include <functional>

#include "BasePedido.h"
#include "pedido/uTCad_PedidoDesconto.h"
#include "uT_TipoComumException.h"
#include "enums/TPedidoDesconto_MultiProd_Tipo.h"

// GoogleTest finds this by argument-dependent lookup, so it must stand in the global namespace,
// where QString is; inside the unnamed namespace below it would not be found, and a failed
// comparison would not show the text readably.
inline void PrintTo(const QString &s, std::ostream *os)
{
    *os << s.toStdString();
}

namespace {

// Builds the date through QDate and QVariant, so a date column receives a real date and no text
// that depends on a format.
Variant Dia(int pAno, int pMes, int pDia)
{
    return Variant::FromQVariant(QVariant(QDate(pAno, pMes, pDia)));
}

using TPreencher = std::function<void(TCad_PedidoDesconto *r, TCad_PedidoDescontoItem *pPadrao,
                                      TCad_PedidoDescontoItem *pBrinde)>;

// Rules of company 21 saved through the entity with its two item lists.
class CadastroRegraDesconto : public BasePedido {
protected:
    // A new rule filled by pPreencher, posted and sent; the refusal, or empty.
    QString Gravar(const TPreencher &pPreencher, qint32 pId = 0)
    {
        // A new entity for each save, so nothing typed for one rule leaks into the next. Both
        // lists are created with the rule as parent, which is how loading, posting and sending the
        // rule reach them.
        std::unique_ptr<TCad_PedidoDesconto> r(TBase::Create<TCad_PedidoDesconto>(nullptr, FBase.get()));
        auto *lPadrao = TBase::Create<TCad_PedidoDescontoItem>(r.get());
        auto *lBrinde = TBase::Create<TCad_PedidoDescontoItem>(r.get());
        // Set before the load, because the kind decides which item rows this list takes; the other
        // list keeps its default kind, stored as TIPO 0.
        lBrinde->FTipo = TPdDscMlt_Brinde;
        // The load comes first for a new rule too: with ID 0 it brings no row, and Incluir then
        // starts one. With a real ID it brings the stored rule that Editar opens.
        r->LoadFromDBChildrens({Variant(pId)});
        try {
            if (pId == 0)
                r->Incluir();
            else
                r->Editar();
            // Filling stands inside the try, so a refusal raised while a field is being set is
            // returned just like one raised by Gravar or SendToDB.
            pPreencher(r.get(), lPadrao, lBrinde);
            r->Gravar();
            r->SendToDB();
            return QString();
        } catch (const std::exception &e) {
            return QString::fromUtf8(e.what());
        }
    }
    static void Colunas(TCad_PedidoDesconto *r, std::initializer_list<std::pair<const char *, Variant>> pValores)
    {
        for (const auto &[c, v] : pValores)
            r->Campo(QLatin1String(c))->SetAsVariant(v);
    }
    // Turns column and value pairs into a filler for Gravar. The pairs are written in the order
    // given, which matters when setting one field changes another.
    static TPreencher Regra(std::initializer_list<std::pair<const char *, Variant>> pValores)
    {
        // An initializer_list does not own its elements, and they are gone by the time the filler
        // runs, so they are copied into a vector that the lambda keeps by value.
        const std::vector<std::pair<const char *, Variant>> l(pValores);
        return [l](TCad_PedidoDesconto *r, TCad_PedidoDescontoItem *, TCad_PedidoDescontoItem *) {
            for (const auto &[c, v] : l)
                r->Campo(QLatin1String(c))->SetAsVariant(v);
        };
    }
};

// One row of the table: the columns to set, in order, and the exact message expected. An empty
// recusa means that the rule must be stored.
struct CasoRegra {
    const char *nome;
    std::vector<std::pair<const char *, Variant>> colunas;
    QString recusa;
};

const QString kPagueIgual = QStringLiteral("Quantidade \"Pague\" não pode ser a mesma que a quantidade \"Leve\"!");

// Several rows work in pairs. A discount of 150 is refused for TIPO 4, where it is a percentage,
// and accepted for TIPO 7, where it is money. Taking 3 and paying 3 gives one message, taking 3
// and paying 4 another. A start date without an end is refused as if the start were later than the
// end. The inactive rule passes with neither company nor quantities, while the active one without
// a company is stopped.
std::vector<CasoRegra> Casos()
{
    return {
        {"inativa_sem_empresa_e_sem_quantidade_passa",
         {{"STATUS", Variant(1)}, {"FK_EMPRESA", Variant::Null()}, {"TIPO", Variant(0)}}, QString()},
        {"ativa_sem_empresa", {{"FK_EMPRESA", Variant::Null()}, {"TIPO", Variant(4)}},
         QStringLiteral("Selecione a Empresa!")},
        {"valor_de_150_e_dinheiro",
         {{"TIPO", Variant(7)}, {"FK_PRODUTO", Variant(101)}, {"PRODUTO_DESCONTO", Variant(150)}}, QString()},
        {"percentual_de_150_recusado",
         {{"TIPO", Variant(4)}, {"FK_PRODUTO", Variant(101)}, {"PRODUTO_DESCONTO", Variant(150)}},
         QStringLiteral("O Desconto não pode ser igual ou maior do que 100%!")},
        {"leve_tres_pague_tres",
         {{"TIPO", Variant(0)}, {"FK_PRODUTO", Variant(101)}, {"LEVEX_QUANT_LEVE", Variant(3)}, {"LEVEX_QUANT_PAGUE", Variant(3)}},
         kPagueIgual},
        {"leve_tres_pague_quatro",
         {{"TIPO", Variant(0)}, {"FK_PRODUTO", Variant(101)}, {"LEVEX_QUANT_LEVE", Variant(3)}, {"LEVEX_QUANT_PAGUE", Variant(4)}},
         QStringLiteral("Quantidade \"Pague\" deve ser menor que a quantidade de \"Leve\"!")},
        {"sem_produto", {{"TIPO", Variant(4)}, {"PRODUTO_DESCONTO", Variant(5)}}, QStringLiteral("Selecione o Produto!")},
        {"inicio_sem_fim", {{"TIPO", Variant(4)}, {"FK_PRODUTO", Variant(101)}, {"PRODUTO_DESCONTO", Variant(5)},
                            {"DATA_INICIO", Dia(2026, 1, 1)}},
         QStringLiteral("Data inicial maior que data final!")},
        {"semanal_sem_dia",
         {{"TIPO", Variant(4)}, {"FK_PRODUTO", Variant(101)}, {"PRODUTO_DESCONTO", Variant(5)}, {"UTILIZA_SEMANAL", Variant(QStringLiteral("S"))}},
         QStringLiteral("Para desconto semanal é necessário marcar pelo menos um dia da semana!")},
        {"valor_do_pedido_mesma_tabela",
         {{"TIPO", Variant(8)}, {"VALOR_XVALOR", Variant(1000)}, {"FK_TABELA_ORGM_XVALOR", Variant(1)}, {"FK_TABELA_DSTN_XVALOR", Variant(1)}},
         QStringLiteral("A tabela de preco de destino nao pode ser a mesma da origem.\rPor favor, verifique.")},
        {"multiproduto_sem_produtos", {{"TIPO", Variant(12)}, {"MULTI_QUANTIDADE", Variant(3)}, {"MULTI_QUANTIDADE_PAGAR", Variant(2)}},
         QStringLiteral("Selecione pelo menos um produto para fazer parte dessa promoção!")},
        {"loja_virtual_desligada", {{"TIPO", Variant(3)}, {"FK_PRODUTO", Variant(101)}},
         QStringLiteral("Não habilitado as configurações de utilização de loja virtual!")},
    };
}

class RegraPorTipo : public CadastroRegraDesconto, public testing::WithParamInterface<CasoRegra> {};

// The row count backs up the message: a refused rule must leave nothing in the table, and an
// accepted one exactly one row. This relies on the table being empty when the test starts.
TEST_P(RegraPorTipo, RecusaOuGrava)
{
    const CasoRegra &c = GetParam();
    EXPECT_EQ(Gravar([&c](TCad_PedidoDesconto *r, TCad_PedidoDescontoItem *, TCad_PedidoDescontoItem *) {
                  for (const auto &[lCampo, v] : c.colunas)
                      r->Campo(QLatin1String(lCampo))->SetAsVariant(v);
              }),
              c.recusa);
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from PEDIDO_DESCONTO")).AsInteger(), c.recusa.isEmpty() ? 1 : 0);
}

// The case name becomes part of the test name, so it must be unique and made of ASCII letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Casos, RegraPorTipo, testing::ValuesIn(Casos()),
                         [](const auto &info) { return std::string(info.param.nome); });

// Four rules for the same product, differing in their dates alone. 1 to 31 January is stored; 10
// to 15 January falls inside it and is refused; 1 to 15 February touches nothing and is stored.
// Without dates a rule has no limits, so it meets both stored ones.
TEST_F(CadastroRegraDesconto, PeriodosQueSeCruzamConflitam)
{
    const auto Percentual = [](Variant pInicio, Variant pFim) {
        return Regra({{"TIPO", Variant(4)}, {"FK_PRODUTO", Variant(101)}, {"PRODUTO_DESCONTO", Variant(5)},
                      {"DATA_INICIO", pInicio}, {"DATA_FINAL", pFim}});
    };
    const QString kConflito =
        QStringLiteral("Já existe um desconto global configurado ou um desconto de outro tipo para este produto");
    // ASSERT and not EXPECT: without this stored rule the refusals below would have nothing to
    // conflict with.
    ASSERT_EQ(Gravar(Percentual(Dia(2026, 1, 1), Dia(2026, 1, 31))), QString());
    EXPECT_EQ(Gravar(Percentual(Dia(2026, 1, 10), Dia(2026, 1, 15))), kConflito) << "inside the stored one";
    EXPECT_EQ(Gravar(Percentual(Dia(2026, 2, 1), Dia(2026, 2, 15))), QString());
    EXPECT_EQ(Gravar(Percentual(Variant::Null(), Variant::Null())), kConflito) << "no dates meet every period";
}

// Compares two kinds of rule that treat a repeated quantity differently: TIPO 1 first, then, on an
// emptied table, TIPO 2.
TEST_F(CadastroRegraDesconto, MesmaQuantidadeDoMesmoTipoNaEmpresa)
{
    const auto Acima = [](int q) {
        return Regra({{"TIPO", Variant(1)}, {"ACIMAX_QUANTIDADE", Variant(q)}, {"ACIMAX_DESCONTO", Variant(5)}});
    };
    // 10 is stored, a second 10 is refused and 12 passes, so it is the equal quantity that is
    // refused and not a second rule of the kind.
    ASSERT_EQ(Gravar(Acima(10)), QString());
    EXPECT_EQ(Gravar(Acima(10)), QStringLiteral("Quantidade \"Acima X\" já cadastrada em outro desconto!"));
    EXPECT_EQ(Gravar(Acima(12)), QString());

    // The table switch refuses a repeated quantity only on insertion.
    Executar(QStringLiteral("delete from PEDIDO_DESCONTO"));
    // The price table that the next rules switch to; it must exist before they name it as their
    // destination.
    Executar(QStringLiteral("insert into TABELA_PRECO (ID, DESCRICAO, STATUS) values (2, 'ATACADO', 0)"));
    const auto Troca = [](int q) {
        return Regra({{"TIPO", Variant(2)}, {"TRTB_QUANTIDADE", Variant(q)}, {"TRTB_FK_TABELA_DESTINO", Variant(2)}});
    };
    ASSERT_EQ(Gravar(Troca(5)), QString());
    ASSERT_EQ(Gravar(Troca(6)), QString());
    EXPECT_EQ(Gravar(Troca(5)), QStringLiteral("Quantidade para trocar a tabela de preço já cadastrada em outro desconto!"));
    // The refused third rule left no row, so the highest ID belongs to the rule with quantity 6.
    const qint32 lSegunda = Valor(QStringLiteral("select max(ID) from PEDIDO_DESCONTO")).AsInteger();
    // Passing an ID makes Gravar edit instead of insert. Changing 6 to 5 repeats the first rule's
    // quantity and is still accepted.
    EXPECT_EQ(Gravar(Regra({{"TRTB_QUANTIDADE", Variant(5)}}), lSegunda), QString());
}

// TIPO 5 and TIPO 6 exclude each other while their periods meet. The stored rule is of TIPO 6, and
// the refusal of TIPO 5 names the kind that stands in the way.
TEST_F(CadastroRegraDesconto, VariedadeEQuantidadeTotalSeExcluem)
{
    Executar(QStringLiteral("insert into TABELA_PRECO (ID, DESCRICAO, STATUS) values (2, 'ATACADO', 0)"));
    const auto Troca = [](int pTipo) {
        return Regra({{"TIPO", Variant(pTipo)}, {"QUANTIDADE_VARIEDADE", Variant(3)}, {"FK_TABELA_PRECO_VARIEDADE", Variant(2)}});
    };
    ASSERT_EQ(Gravar(Troca(6)), QString());
    EXPECT_EQ(Gravar(Troca(5)),
              QStringLiteral("Não é possível inserir este tipo de desconto pois há um desconto com o tipo \"Acima de X "
                             "quantidade total de produtos, troca a tabela\" válido!"));
    // Moves the stored rule into the past, from ten days ago to yesterday, without going through
    // the entity.
    Executar(QStringLiteral("update PEDIDO_DESCONTO set DATA_INICIO = current_date - 10, DATA_FINAL = current_date - 1"));
    // Dated from today, it meets the expired rule in no search.
    const QDate lHoje = QDate::currentDate();
    // Runs the common filler first and adds the dates after it. They are needed: a rule without
    // dates meets every period, the expired one included. Capturing by reference works because
    // Gravar calls the filler before it returns.
    EXPECT_EQ(Gravar([&](TCad_PedidoDesconto *r, TCad_PedidoDescontoItem *p, TCad_PedidoDescontoItem *b) {
                  Troca(5)(r, p, b);
                  r->Campo(QStringLiteral("DATA_INICIO"))->SetAsVariant(Variant::FromQVariant(QVariant(lHoje)));
                  r->Campo(QStringLiteral("DATA_FINAL"))->SetAsVariant(Variant::FromQVariant(QVariant(lHoje.addDays(10))));
              }),
              QString())
        << "a rule that ended yesterday does not block";
}

// A TIPO 14 rule needs products and gifts. Both refusals come first and leave no rows, so the last
// save is the only one whose items are read back.
TEST_F(CadastroRegraDesconto, ListasDeProdutosEDeBrindes)
{
    const auto Presente = [](std::initializer_list<int> pProdutos, std::initializer_list<int> pBrindes) {
        // Copied for the same reason as in Regra: the filler runs after the braced lists are gone.
        const std::vector<int> lProdutos(pProdutos), lBrindes(pBrindes);
        return [=](TCad_PedidoDesconto *r, TCad_PedidoDescontoItem *p, TCad_PedidoDescontoItem *b) {
            r->Campo(QStringLiteral("TIPO"))->SetAsInteger(14);
            r->Campo(QStringLiteral("MULTI_QUANTIDADE"))->SetAsFloat(3);
            for (int x : lProdutos) {
                // Every item is inserted and posted by itself, before Gravar posts the rule that
                // owns it.
                p->Incluir();
                p->Campo(QStringLiteral("FK_PRODUTO"))->SetAsInteger(x);
                p->Gravar();
            }
            for (int x : lBrindes) {
                b->Incluir();
                b->Campo(QStringLiteral("FK_PRODUTO"))->SetAsInteger(x);
                b->Gravar();
            }
        };
    };
    EXPECT_EQ(Gravar(Presente({101}, {})),
              QStringLiteral("Selecione pelo menos um produto para fazer parte dos brindes dessa promoção!"));
    EXPECT_EQ(Gravar(Presente({101}, {101})),
              QStringLiteral("Já existe um desconto global configurado ou um desconto de outro tipo para este produto"))
        << "one product in both lists";
    ASSERT_EQ(Gravar(Presente({101}, {102})), QString());
    // The list a product was posted in decides the TIPO of its row: 101 from the product list is
    // stored with 0, 102 from the gift list with 1. The inner select orders the rows so that the
    // joined text is predictable.
    EXPECT_EQ(Valor(QStringLiteral("select list(FK_PRODUTO || ':' || TIPO) from (select * from PEDIDO_DESCONTO_ITEM "
                                   "order by TIPO)")).AsString(),
              QStringLiteral("101:0,102:1"));

    // Each list loads its own kind.
    std::unique_ptr<TCad_PedidoDesconto> r(TBase::Create<TCad_PedidoDesconto>(nullptr, FBase.get()));
    // This time the rule gets a gift list and no product list. The stored rule has two item rows,
    // so a count of one shows that the load filtered by kind.
    auto *lBrinde = TBase::Create<TCad_PedidoDescontoItem>(r.get());
    lBrinde->FTipo = TPdDscMlt_Brinde;
    r->LoadFromDBChildrens({Valor(QStringLiteral("select max(ID) from PEDIDO_DESCONTO"))});
    ASSERT_EQ(lBrinde->DtSet()->RecordCount(), 1);
    EXPECT_EQ(lBrinde->Campo(QStringLiteral("FK_PRODUTO"))->AsInteger(), 102);
}

// One unsaved rule goes through all the steps in turn, so each check starts from the values the
// previous ones left behind.
TEST_F(CadastroRegraDesconto, TextosDoTipoEDoStatusECampanha)
{
    // Campaign 1 has both dates but STATUS 1, which is inactive; campaign 2 is active but has no
    // final date. Each one is unsuitable in a different way.
    Executar(QStringLiteral("insert into PEDIDO_PROMOCAO (ID, DESCRICAO, DATA_INICIAL, DATA_FINAL, STATUS, FK_EMPRESA) "
                            "values (1, 'NATAL', '2026-12-01', '2026-12-31', 1, 21)"));
    Executar(QStringLiteral("insert into PEDIDO_PROMOCAO (ID, DESCRICAO, DATA_INICIAL, STATUS, FK_EMPRESA) "
                            "values (2, 'SEM FIM', '2026-12-01', 0, 21)"));
    std::unique_ptr<TCad_PedidoDesconto> r(TBase::Create<TCad_PedidoDesconto>(nullptr, FBase.get()));
    QList<bool> lAvisos;
    // Records each notification in order: false when a campaign takes over the fields, true when
    // they are free again.
    r->OnSetPromocao = [&lAvisos](bool h) { lAvisos << h; };
    r->LoadFromDB({Variant(0)});
    r->Incluir();
    lAvisos.clear();  // the new rule's empty campaign frees the fields
    EXPECT_EQ(r->Campo(QStringLiteral("FK_EMPRESA"))->AsInteger(), 21);
    EXPECT_DOUBLE_EQ(r->Campo(QStringLiteral("MULTI_QUANTIDADE_BRINDE"))->AsFloat(), 1);
    // SetText takes the words the operator sees and stores their number: "Inativo" becomes 1 and
    // "Valor de Desconto" becomes 7, and Text turns 7 back into the words.
    r->Campo(QStringLiteral("STATUS"))->SetText(QStringLiteral("Inativo"));
    EXPECT_EQ(r->Campo(QStringLiteral("STATUS"))->AsInteger(), 1);
    r->Campo(QStringLiteral("TIPO"))->SetText(QStringLiteral("Valor de Desconto"));
    EXPECT_EQ(r->Campo(QStringLiteral("TIPO"))->AsInteger(), 7);
    EXPECT_EQ(r->Campo(QStringLiteral("TIPO"))->Text(), QStringLiteral("Valor de Desconto"));
    // Empty text clears the field to null instead of choosing a default. It also prepares the
    // check on STATUS further down.
    r->Campo(QStringLiteral("STATUS"))->SetText(QString());
    EXPECT_TRUE(r->Campo(QStringLiteral("STATUS"))->IsNull());

    r->Campo(QStringLiteral("FK_PEDIDO_PROMOCAO"))->SetAsInteger(2);
    EXPECT_TRUE(r->Campo(QStringLiteral("DATA_INICIO"))->IsNull()) << "a campaign without an end changes nothing";
    EXPECT_TRUE(lAvisos.isEmpty());
    r->Campo(QStringLiteral("FK_PEDIDO_PROMOCAO"))->SetAsInteger(1);
    // STATUS was null just before, so this 1 can only have come from the campaign.
    EXPECT_EQ(r->Campo(QStringLiteral("STATUS"))->AsInteger(), 1);
    EXPECT_FALSE(r->Campo(QStringLiteral("DATA_FINAL"))->IsNull());
    r->Campo(QStringLiteral("FK_PEDIDO_PROMOCAO"))->Clear();
    // One false for choosing campaign 1 and one true for clearing it; campaign 2 added nothing.
    EXPECT_EQ(lAvisos, (QList<bool>{false, true}));
    r->Campo(QStringLiteral("FK_PEDIDO_PROMOCAO"))->SetAsInteger(1);
    r->Campo(QStringLiteral("TIPO"))->SetAsInteger(4);
    // The campaign may be chosen while inactive; it is Gravar that refuses it. An exception of
    // another type is not caught here and fails the test through GoogleTest.
    try {
        r->Gravar();
        FAIL() << "a rule of an inactive campaign was posted";
    } catch (const TExceptionValidacao &e) {
        EXPECT_STREQ(e.what(), "Promoção selecionada deve estar ativa!");
    }
}

}  // namespace
