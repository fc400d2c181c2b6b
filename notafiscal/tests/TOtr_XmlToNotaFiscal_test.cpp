/*
 * Checks how a pedido is generated from a stored nota fiscal, end to end against a database. The
 * fixture inserts the invoice with plain SQL, loads it into entities, runs the generator for order
 * 500 and reads the result back with SQL. The order of calls matters: rows go in through Nota,
 * Carregar then builds the entities and the generator, callbacks are hung on that generator, and
 * Gerar comes last. Tables of cases cover the order number, the unit conversion and the refusals,
 * one run per row.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "BaseNotaFiscal.h"
#include "TAbsDtSet.h"
#include "TComponent.h"
#include "TField.h"
#include "notafiscal/TMov_NotaFiscal.h"
#include "notafiscal/TMov_NotaFiscalItem.h"
#include "notafiscal/TMov_NotaFiscalItemDetalhes.h"
#include "notafiscal/TOtr_NfeXmlToNotaFiscal.h"
#include "pedido/TMov_Pedido.h"
#include "pedido/TMov_PedidoItem.h"
#include "pedido/TMov_PedidoItemGarantia.h"
#include "enums/TProgressOperacao.h"

// An order generated from an issued invoice: invoice 10 of E1 to C1, dated
// 2026-03-10, its order type chosen per test (1 sale, 3 purchase, 4 import, 5 return).

namespace {

// The raw pointers mirror the entity tree: the invoice hangs from FDono, the items from the
// invoice, the three detail entities from the items. Nothing here deletes them one by one.
class GerarPedido : public BaseNotaFiscal {
protected:
    void SetUp() override
    {
        BaseNotaFiscal::SetUp();
        // A fatal assertion in the base SetUp only returns from that function, so without this
        // check the inserts below would run on a half-prepared database.
        if (HasFatalFailure())
            return;
        // Tests pass the ID, not TIPO: order type 3 has TIPO 1, 4 has TIPO 12 and 5 has TIPO 2.
        // Order type 1 and unit 1 are not inserted here, so the base SetUp must have left them in
        // place.
        for (const char *c : {
                 "insert into TIPO_PEDIDO (ID, TIPO, DESCRICAO) values (3, 1, 'COMPRA')",
                 "insert into TIPO_PEDIDO (ID, TIPO, DESCRICAO) values (4, 12, 'IMPORTACAO')",
                 "insert into TIPO_PEDIDO (ID, TIPO, DESCRICAO) values (5, 2, 'DEVOLUCAO')",
                 "insert into PRODUTO_UNIDADE (ID, SIGLA, DESCRICAO) values (2, 'CX', 'CAIXA')",
                 "insert into PRODUTO_UNIDADE (ID, SIGLA, DESCRICAO) values (3, 'PC', 'PECA')",
             })
            Executar(QString::fromUtf8(c));
    }
    void TearDown() override
    {
        // The entities were created over FBase, so their owner goes before the base fixture takes
        // its own state down.
        FDono.reset();
        BaseNotaFiscal::TearDown();
    }
    // The invoice, then its items as "product, unit, quantity, unit price" plus extra columns.
    void Nota(int pTipoPedido, const QStringList &pItens = {QStringLiteral("101, 1, 2, 50")})
    {
        // Only the order type varies. The ID 10 is the one Carregar loads, and the issue and exit
        // dates differ by a day so that a test can tell which of them reached each date of the
        // order.
        Executar(QStringLiteral("insert into NOTA_FISCAL (ID, FK_EMPRESA, FK_CADASTRO, FK_TIPO_PEDIDO, STATUS, CALCULO_TIPO, "
                                "MODELO_DOC_FISCAL, NRO_NOTA, SERIE, FK_CFOP, DATA_EMISSAO, DATA_SAIDA_ENTRADA, "
                                "FK_TABELA_PRECO, QUANTIDADE, ESPECIE) values (10, 21, 31, %1, 1, 2, 24, 77, '1', 1, "
                                "'2026-03-10', '2026-03-11', 1, 3, 'CAIXAS')")
                     .arg(pTipoPedido));
        // Inside this method n, i and v are locals that hide the entity members of the same names.
        int n = 0;
        for (const QString &i : pItens) {
            ++n;
            // The separator is a comma plus a space, so "101,1" would not split. The first four
            // parts are read without a check and must be present.
            QStringList v = i.split(QStringLiteral(", "));
            QString lColunas, lValores;
            // From the fifth part on, each is COLUMN=value and feeds two lists in step:
            // "FRETE_VALOR=3" adds ", FRETE_VALOR" to the columns and ", 3" to the values. A value
            // cannot hold a comma and space or an equals sign.
            for (int k = 4; k < v.size(); ++k) {
                const QStringList par = v.at(k).split(QLatin1Char('='));
                lColunas += QStringLiteral(", ") + par.at(0);
                lValores += QStringLiteral(", ") + par.at(1);
            }
            // Each arg call fills the lowest marker left, so the calls must follow the numbering:
            // columns, ID, sequence, the four fixed parts, values. Both lists begin with a comma,
            // which is why their markers touch the text before them. IDs run from 1001 in list
            // order, and tests that add item details rely on that.
            Executar(QStringLiteral("insert into NOTA_FISCAL_ITEM (ID, FK_NOTA_FISCAL, SEQUENCIA, FK_PRODUTO, "
                                    "FK_PRODUTO_UNIDADE, QUANTIDADE, VALOR_UNITARIO, FK_CFOP, FK_SITUACAO_TRIB%1) values "
                                    "(%2, 10, %3, %4, %5, %6, %7, 1, 1%8)")
                         .arg(lColunas)
                         .arg(1000 + n)
                         .arg(n)
                         .arg(v.at(0), v.at(1), v.at(2), v.at(3))
                         .arg(lValores));
        }
    }
    // Call it after every row is in place, since it takes its picture of the invoice from the
    // database.
    void Carregar()
    {
        FDono = std::make_unique<TComponent>();
        n = TBase::Create<TMov_NotaFiscal>(FDono.get(), FBase.get());
        // The items and details are created under the invoice before the load, because the single
        // load on n is the only one: i, v, a and m get no load call of their own.
        i = TBase::Create<TMov_NotaFiscalItem>(n);
        v = TBase::Create<TMov_NotaFiscalItemVeiculosNovos>(i);
        a = TBase::Create<TMov_NotaFiscalItemArmamentos>(i);
        m = TBase::Create<TMov_NotaFiscalItemMedicamento>(i);
        n->LoadFromDBChildrens({Variant(10)});
        // Created with no owner, so the unique_ptr alone holds it. Until this line g is null, and
        // a callback assigned earlier would go through a null pointer.
        g.reset(TBase::Create<TOtr_NfeXmlToNotaFiscal>(nullptr, FBase.get()));
    }
    // Generates order 500, written; the refusal's text, empty when none.
    QString Gerar(bool pSendToDb = true)
    {
        // Turning the exception into text lets a test compare with "" and, on failure, print the
        // refusal itself. Only types derived from std::exception are turned into text.
        try {
            g->ExecuteGerarPedido(500, pSendToDb, n, i, v, a, m);
            return QString();
        } catch (const std::exception &e) {
            // The messages carry accents, so the bytes are read as UTF-8 to match the expected
            // literals.
            return QString::fromUtf8(e.what());
        }
    }
    QString Texto(const QString &pSQL) { return Valor(pSQL).AsString(); }
    void Confere(const QString &pSQL, const QString &pEsperado)
    {
        // Both sides become std::string so that a mismatch prints as readable text, with the query
        // beside it. Being an EXPECT, it lets the later checks still run.
        EXPECT_EQ(Texto(pSQL).toStdString(), pEsperado.toStdString()) << pSQL.toStdString();
    }

    std::unique_ptr<TComponent> FDono;
    std::unique_ptr<TOtr_NfeXmlToNotaFiscal> g;
    TMov_NotaFiscal *n = nullptr;
    TMov_NotaFiscalItem *i = nullptr;
    TMov_NotaFiscalItemVeiculosNovos *v = nullptr;
    TMov_NotaFiscalItemArmamentos *a = nullptr;
    TMov_NotaFiscalItemMedicamento *m = nullptr;
};

TEST_F(GerarPedido, CabecalhoEItensEspelhamANota)
{
    // The first item fills every amount under test with a different value, so a swapped column
    // shows. The second gives none, which pins what the order gets when the invoice has no amount.
    Nota(1, {QStringLiteral("101, 1, 2, 50, DESCONTO_VALOR=4, ACRESCIMO_VALOR=6, FRETE_VALOR=3, SEGURO_VALOR=1, "
                            "IPI_PERCENTUAL=10, IPI_VALOR=9.6, ICMS_PERCENTUAL=18, ICMS_VALOR=18.36, FCP_ST_VALOR=2, "
                            "RTC_BC=100, CBS_VALOR=0.9, IS_VALOR=1.5"),
             QStringLiteral("102, 1, 1, 30")});
    Carregar();
    QStringList lProgresso;
    // An operation other than ProgressOp_Atualizar would add "!" to the entry, so the plain texts
    // expected below also check the operation. The header reports 0/0, then each item its position
    // out of two.
    g->OnProgress = [&lProgresso](QObject *, const QString &t, int p, int x, TProgressOperacao o) {
        lProgresso << QStringLiteral("%1 %2/%3%4").arg(t).arg(p).arg(x).arg(o == ProgressOp_Atualizar ? "" : "!");
    };
    bool lChamado = false;
    g->OnPedidoItemComplete = [&lChamado](qint32) { lChamado = true; };
    // A step of 0 reads the generator without moving it. It must be read before Gerar, as the
    // order is expected to take the next value.
    const int lNumero = Inteiro(QStringLiteral("select gen_id(GEN_PEDIDO_NRO, 0) from RDB$DATABASE"));
    ASSERT_EQ(Gerar().toStdString(), "");
    // In SQL one null operand makes the whole concatenation null, so a field left unfilled fails
    // the comparison. The forecast date is expected to equal the issue date, the 10th, while the
    // exit date stays the 11th.
    Confere((QStringLiteral("select NRO_PEDIDO || ';' || FK_CADASTRO || ';' || FK_EMPRESA || ';' || FK_TIPO_PEDIDO "
                                   "|| ';' || STATUS || ';' || cast(DATA_EMISSAO as date) || ';' || cast(DATA_PREVISAO "
                                   "as date) || ';' || cast(DATA_SAIDA_ENTRADA as date) || ';' || QUANTIDADE_VOLUME || "
                                   "';' || ESPECIE || ';' || FK_TABELA_PRECO from PEDIDO where ID = 500")),
              QStringLiteral("%1;31;21;1;4;2026-03-10;2026-03-10;2026-03-11;3;CAIXAS;1").arg(lNumero + 1));
    // Only the barcode is coalesced, as these items have none. The amounts are not, so the zeros
    // of the second item must be stored zeros: a null would drop its line from the list. The casts
    // fix two decimals whatever the column's scale.
    Confere((QStringLiteral(
                  "select list(L, ' | ') from (select FK_PRODUTO || ';' || coalesce(FK_CODIGO_BARRA, 0) || ';' || "
                  "cast(QUANTIDADE as numeric(9,2)) || ';' || cast(VALOR_UNITARIO as numeric(9,2)) || ';' || "
                  "cast(VALOR_DESCONTO as numeric(9,2)) || ';' || cast(VALOR_ACRESCIMO as numeric(9,2)) || ';' || "
                  "cast(FRETE_VALOR as numeric(9,2)) || ';' || cast(SEGURO_VALOR as numeric(9,2)) || ';' || "
                  "cast(VALOR_IPI as numeric(9,2)) || ';' || cast(VALOR_ICMS as numeric(9,2)) || ';' || "
                  "cast(FCP_ST_VALOR as numeric(9,2)) || ';' || cast(RTC_BASE as numeric(9,2)) || ';' || "
                  "cast(CBS_VALOR as numeric(9,2)) || ';' || cast(ISEL_VALOR as numeric(9,2)) L from PEDIDO_ITEM "
                  "where FK_PEDIDO = 500 order by ID)")),
              QStringLiteral("101;0;2.00;50.00;4.00;6.00;3.00;1.00;9.60;18.36;2.00;100.00;0.90;1.50 | "
                             "102;0;1.00;30.00;0.00;0.00;0.00;0.00;0.00;0.00;0.00;0.00;0.00;0.00"));
    EXPECT_EQ(lProgresso, (QStringList{QStringLiteral("Importando pedido 0/0"),
                                       QStringLiteral("Importando Itens do Pedido 1/2"),
                                       QStringLiteral("Importando Itens do Pedido 2/2")}));
    // The purchase-only callback stays silent for a sale.
    EXPECT_FALSE(lChamado);
}

struct CasoNumero {
    // Becomes the suffix of the test name, so it must be unique in its table and use only letters,
    // digits and underscores.
    const char *nome;
    int tipoPedido;
    const char *gerador;  // the generator that numbers it; null: the order ID
    bool chamado;         // the purchase callback ran
};
const CasoNumero kNumeros[] = {
    {"venda_pela_serie_de_vendas", 1, "GEN_PEDIDO_NRO", false},
    {"compra_pela_serie_de_compras", 3, "GEN_COMPRA_PEDIDO_NRO", true},
    {"importacao_pelo_id", 4, nullptr, false},
    {"devolucao_pelo_id", 5, nullptr, false},
};

// Each row of the table runs as a test of its own, with its own SetUp and TearDown.
class NumeroDoPedido : public GerarPedido, public testing::WithParamInterface<CasoNumero> {};

TEST_P(NumeroDoPedido, PeloTipo)
{
    const CasoNumero &c = GetParam();
    Nota(c.tipoPedido);
    Carregar();
    const auto Gen = [this](const char *s) {
        return Inteiro(QStringLiteral("select gen_id(%1, 0) from RDB$DATABASE").arg(QLatin1String(s)));
    };
    // Both series are read before generating, whichever the case uses, so that the one that should
    // stand still can be checked too.
    const int lVenda = Gen("GEN_PEDIDO_NRO"), lCompra = Gen("GEN_COMPRA_PEDIDO_NRO");
    QList<qint32> lChamadas;
    // Collecting the arguments in a list checks the count as well as the value: a purchase must
    // report order 500 exactly once.
    g->OnPedidoItemComplete = [&lChamadas](qint32 p) { lChamadas << p; };
    ASSERT_EQ(Gerar().toStdString(), "");
    // The 1 is added to whichever series was picked. With the sales series at 7 a sale expects
    // "8", while an import or a return expects "500", the ID handed to Gerar.
    const QString lEsperado = !c.gerador ? QStringLiteral("500")
                                         : QString::number((QLatin1String(c.gerador) == QLatin1String("GEN_PEDIDO_NRO")
                                                                ? lVenda
                                                                : lCompra) +
                                                           1);
    Confere((QStringLiteral("select NRO_PEDIDO from PEDIDO where ID = 500")), lEsperado);
    // The other series are untouched.
    EXPECT_EQ(Gen("GEN_PEDIDO_NRO"), lVenda + (c.tipoPedido == 1 ? 1 : 0));
    // For an import or a return both additions are 0, so neither series may move.
    EXPECT_EQ(Gen("GEN_COMPRA_PEDIDO_NRO"), lCompra + (c.tipoPedido == 3 ? 1 : 0));
    EXPECT_EQ(lChamadas, c.chamado ? QList<qint32>{500} : QList<qint32>{});
}
INSTANTIATE_TEST_SUITE_P(Tipos, NumeroDoPedido, testing::ValuesIn(kNumeros),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST_F(GerarPedido, ImportacaoSomaOsCustosNoAcrescimoSemIPI)
{
    // The ICMS of 3 is counted in the surcharge and also kept in its own column. A sale, by
    // contrast, keeps surcharge and IPI apart, as the header and items test shows.
    Nota(4, {QStringLiteral("101, 1, 1, 100, ACRESCIMO_VALOR=10, II_VALOR=5, ICMS_VALOR=3, IPI_PERCENTUAL=10, "
                            "IPI_VALOR=7")});
    Carregar();
    ASSERT_EQ(Gerar().toStdString(), "");
    // 10 + 5 + 3 + the IPI of 7: every cost of the item; its IPI rate and value stay off the order.
    Confere((QStringLiteral("select cast(VALOR_ACRESCIMO as numeric(9,2)) || ';' || cast(VALOR_ICMS as "
                                   "numeric(9,2)) || ';' || cast(coalesce(VALOR_IPI, 0) as numeric(9,2)) || ';' || "
                                   "cast(coalesce(PERCENTUAL_IPI, 0) as numeric(9,2)) from PEDIDO_ITEM where FK_PEDIDO = 500")),
              QStringLiteral("25.00;3.00;0.00;0.00"));
}

struct CasoUnidade {
    const char *nome;
    int tipoPedido;
    int unidade;           // of the invoice item
    const char *segunda;   // the product's second unit
    // Kept as text because it is pasted into the update: "null" becomes an SQL null, which a
    // number could not express.
    const char *porCaixa;  // ITENS_CAIXA
    const char *resultado; // order quantity;unit price
};
// Two boxes at 24 with 12 units each become 2 x 12 = 24 units at 24 / 12 = 2, and the total stays
// 48. Where no conversion applies, the row keeps 2 at 24.
const CasoUnidade kUnidades[] = {
    {"segunda_unidade_vira_unidades", 3, 2, "2", "12", "24.00;2.00"},
    // A sale of whole boxes: the units of two boxes pass the whole-box rule.
    {"venda_pela_segunda_unidade", 1, 2, "2", "12", "24.00;2.00"},
    {"sem_itens_por_caixa", 3, 2, "2", "0", "2.00;24.00"},
    {"itens_por_caixa_vazio", 3, 2, "2", "null", "2.00;24.00"},
    {"unidade_que_nao_e_do_produto", 3, 3, "2", "12", "2.00;24.00"},
    {"unidade_principal", 3, 1, "2", "12", "2.00;24.00"},
};

class UnidadeDoItem : public GerarPedido, public testing::WithParamInterface<CasoUnidade> {};

// Conversion needs both conditions: the item's unit is the product's second unit, and ITENS_CAIXA
// is neither zero nor null. The last four rows each break one of them.
TEST_P(UnidadeDoItem, ConverteSoPelaSegunda)
{
    const CasoUnidade &c = GetParam();
    // Overwrites the packing of product 101 before the order is generated, so the case does not
    // depend on what the base fixture gave it.
    Executar(QStringLiteral("update PRODUTO set FK_PRODUTO_UNIDADE_2 = %1, ITENS_CAIXA = %2 where ID = 101")
                 .arg(QLatin1String(c.segunda), QLatin1String(c.porCaixa)));
    Nota(c.tipoPedido, {QStringLiteral("101, %1, 2, 24").arg(c.unidade)});
    Carregar();
    ASSERT_EQ(Gerar().toStdString(), "");
    Confere((QStringLiteral("select cast(QUANTIDADE as numeric(9,2)) || ';' || cast(VALOR_UNITARIO as "
                                   "numeric(9,2)) from PEDIDO_ITEM where FK_PEDIDO = 500")),
              QLatin1String(c.resultado));
}
INSTANTIATE_TEST_SUITE_P(Unidades, UnidadeDoItem, testing::ValuesIn(kUnidades),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST_F(GerarPedido, GarantiasDeVeiculoEArmasLotesDeMedicamento)
{
    // 301 a vehicle with a shelf life of 30 days, 302 a weapon with a warranty, 303 a medicine.
    for (const char *c : {
             "insert into PRODUTO (ID, DESCRICAO, TIPO, FK_PRODUTO_UNIDADE, VALIDADE_TIPO, VALIDADE_DIAS) values (301, "
             "'MOTO', 0, 1, 1, 30)",
             "insert into PRODUTO (ID, DESCRICAO, TIPO, FK_PRODUTO_UNIDADE, VALIDADE_TIPO, VALIDADE_DIAS) values (302, "
             "'PISTOLA', 0, 1, 0, 90)",
             "insert into PRODUTO (ID, DESCRICAO, TIPO, FK_PRODUTO_UNIDADE) values (303, 'VACINA', 0, 1)",
         })
        Executar(QString::fromUtf8(c));
    // The list order fixes the item IDs: 1001 the vehicle, 1002 the weapon, 1003 the medicine. The
    // quantities match the details below: one chassis, two weapon serials, and lots of 1 + 2 + 3 =
    // 6.
    Nota(1, {QStringLiteral("301, 1, 1, 1000"), QStringLiteral("302, 1, 2, 500"), QStringLiteral("303, 1, 6, 10")});
    for (const char *c : {
             "insert into NOTA_FISCAL_ITEM_VEICULO (ID, FK_NOTA_FISCAL_ITEM, SERIE_VEICULO) values (1, 1001, 'CHASSI-9')",
             "insert into NOTA_FISCAL_ITEM_ARMAMENTOS (ID, FK_NOTA_FISCAL_ITEM, NRO_SERIE_ARMA, TIPO_ARMA) "
             "values (1, 1002, 'ARMA-1', 0)",
             "insert into NOTA_FISCAL_ITEM_ARMAMENTOS (ID, FK_NOTA_FISCAL_ITEM, NRO_SERIE_ARMA, TIPO_ARMA) "
             "values (2, 1002, 'ARMA-2', 0)",
             "insert into NOTA_FISCAL_ITEM_MEDICAMENTO (ID, FK_NOTA_FISCAL_ITEM, NUMERO_LOTE, QUANTIDADE_LOTE, "
             "DATA_FABRICACAO, DATA_VALIDADE) values (1, 1003, 'L1', 1, '2026-01-01', '2027-01-01')",
             "insert into NOTA_FISCAL_ITEM_MEDICAMENTO (ID, FK_NOTA_FISCAL_ITEM, NUMERO_LOTE, QUANTIDADE_LOTE, "
             "DATA_FABRICACAO, DATA_VALIDADE) values (2, 1003, 'L2', 2, '2026-01-02', '2027-01-02')",
             "insert into NOTA_FISCAL_ITEM_MEDICAMENTO (ID, FK_NOTA_FISCAL_ITEM, NUMERO_LOTE, QUANTIDADE_LOTE, "
             "DATA_FABRICACAO, DATA_VALIDADE) values (3, 1003, 'L3', 3, '2026-01-03', '2027-01-03')",
         })
        Executar(QString::fromUtf8(c));
    Carregar();
    // The vehicle falls due 30 days after 2026-03-10, on 2026-04-09. The weapon has 90 days filled
    // in but VALIDADE_TIPO 0, so its due date stays null and prints as "-". Sorting by serial puts
    // the weapons before the vehicle.
    ASSERT_EQ(Gerar().toStdString(), "");
    // Each warranty on its order item: the serial, made on the invoice date, due only for the shelf-life product.
    Confere((QStringLiteral("select list(L, ' | ') from (select I.FK_PRODUTO || ';' || S.NRO_SERIE || ';' || "
                                   "cast(G.DATA_FABRICACAO as date) || ';' || coalesce(cast(G.DATA_VENCIMENTO as date), "
                                   "'-') L from PEDIDO_ITEM_GARANTIA G join PEDIDO_ITEM I on I.ID = G.FK_PEDIDO_ITEM "
                                   "join PRODUTO_NRO_SERIE S on S.ID = G.FK_PRODUTO_NRO_SERIE where I.FK_PEDIDO = 500 "
                                   "order by S.NRO_SERIE)")),
              QStringLiteral("302;ARMA-1;2026-03-10;- | 302;ARMA-2;2026-03-10;- | 301;CHASSI-9;2026-03-10;2026-04-09"));
    // The quantity is read from the order item's lot row and the dates from the product lot it
    // points to. Each lot has its own quantity and dates, so a mix-up between lots would show.
    Confere((QStringLiteral("select list(L, ' | ') from (select I.FK_PRODUTO || ';' || L.NRO_LOTE || ';' || "
                                   "cast(B.QUANTIDADE as integer) || ';' || L.DATA_FABRICACAO || ';' || L.DATA_VALIDADE L "
                                   "from PEDIDO_ITEM_LOTE B join PEDIDO_ITEM I on I.ID = B.FK_PEDIDO_ITEM join "
                                   "PRODUTO_LOTE L on L.ID = B.FK_PRODUTO_LOTE where I.FK_PEDIDO = 500 order by L.NRO_LOTE)")),
              QStringLiteral("303;L1;1;2026-01-01;2027-01-01 | 303;L2;2;2026-01-02;2027-01-02 | "
                             "303;L3;3;2026-01-03;2027-01-03"));
}

TEST_F(GerarPedido, SemEnviarFicaNasEntidades)
{
    Nota(1);
    Carregar();
    // With false the order is built in the entities only, which the next two checks confirm from
    // both sides: no row in the table, yet ID 500 in the entity.
    ASSERT_EQ(Gerar(false).toStdString(), "");
    EXPECT_EQ(Inteiro(QStringLiteral("select count(*) from PEDIDO")), 0);
    EXPECT_EQ(g->FMov_Pedido->Campo(QStringLiteral("ID"))->AsInteger(), 500);
    // Sending the order alone is expected to write its item as well; nothing is sent through the
    // item entity.
    g->FMov_Pedido->SendToDB();
    EXPECT_EQ(Inteiro(QStringLiteral("select count(*) from PEDIDO_ITEM where FK_PEDIDO = 500")), 1);
}

struct CasoInativo {
    const char *nome;
    // A statement run after the invoice is inserted and before it is loaded, so the invoice
    // already exists when its customer or product turns inactive.
    const char *preparo;
    const char *mensagem;
};
// The status that means inactive differs by table: 2 in CADASTRO, 1 in PRODUTO. The messages are
// compared whole, including the registered names, so renaming those rows in the base data breaks
// these cases.
const CasoInativo kInativos[] = {
    {"cliente_inativo", "update CADASTRO set STATUS = 2 where ID = 31", "O Cliente: 31 - C1 LOJA SP está Inativo"},
    {"produto_inativo_no_segundo_item", "update PRODUTO set STATUS = 1 where ID = 102",
     "O Produto: 102 - NOTEBOOK REDUZIDO está Inativo"},
};

class Inativo : public GerarPedido, public testing::WithParamInterface<CasoInativo> {};

TEST_P(Inativo, RecusaSemDeixarNada)
{
    // The first item is acceptable in both cases. With the second product inactive, the checks
    // below show that no part of the order, not even that first item, is left behind.
    Nota(1, {QStringLiteral("101, 1, 1, 10"), QStringLiteral("102, 1, 1, 10")});
    Executar(QString::fromUtf8(GetParam().preparo));
    Carregar();
    EXPECT_EQ(Gerar().toStdString(), std::string(GetParam().mensagem));
    // Counts the whole table rather than order 500, so it relies on the base data holding no
    // orders.
    EXPECT_EQ(Inteiro(QStringLiteral("select count(*) from PEDIDO")), 0);
    EXPECT_EQ(Inteiro(QStringLiteral("select count(*) from PEDIDO_ITEM")), 0);
    // The entities must end empty too, so that a later send has no half-built order to write.
    EXPECT_TRUE(g->FMov_Pedido->DtSet()->IsEmpty());
    EXPECT_TRUE(g->FMov_PedidoItem->DtSet()->IsEmpty());
}
INSTANTIATE_TEST_SUITE_P(Recusas, Inativo, testing::ValuesIn(kInativos),
                         [](const auto &info) { return std::string(info.param.nome); });

}  // namespace
