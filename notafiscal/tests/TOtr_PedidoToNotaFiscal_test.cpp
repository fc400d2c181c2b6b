/*
 * Bills orders through the converter against a test database and checks by SQL what it leaves:
 * invoices, items, payments, addresses, vehicles and the order's own status. The fixture replaces
 * the operator's message port with functions that collect the texts and give a set answer, and its
 * Faturar turns the converter's exceptions into text that can be compared. A test creates an order
 * with items, adjusts rows or settings, bills, and reads the tables back. Variants of one scenario
 * are kept in case tables that feed parameterised suites. The message port outlives a single test,
 * so the fixture clears it on the way out.
 */
#include <gtest/gtest.h>

#include "BaseNotaFiscal.h"
#include "TPortaMensagem.h"
#include "config/settings/TSysCfgEmpresa.h"
#include "config/settings/TSysCfgGeral.h"
#include "notafiscal/TOtr_PedidoToNotaFiscal.h"

// Billing orders: the invoice rows the converter writes, what the database's
// recalculation makes of them, and that a failure leaves nothing behind.

namespace {

class PedidoToNotaFiscal : public BaseNotaFiscal {
protected:
    void SetUp() override
    {
        BaseNotaFiscal::SetUp();
        // A fatal assertion in the base only leaves the base's own function, so this check is what
        // keeps the rest of the set-up from running on a broken base.
        if (HasFatalFailure())
            return;
        TPortaMensagem::SetAvisar([this](const QString &t) { FAvisos << t; });
        // Questions go into the same list as notices, so an empty FAvisos proves that neither was
        // sent. FResposta is read when the question comes, so a test may still change it after the
        // set-up.
        TPortaMensagem::SetPerguntar([this](const QString &t, bool) {
            FAvisos << t;
            return FResposta;
        });
    }
    void TearDown() override
    {
        // Both functions captured this fixture; left in place, a later message would call into a
        // destroyed object.
        TPortaMensagem::SetAvisar({});
        TPortaMensagem::SetPerguntar({});
        BaseNotaFiscal::TearDown();
    }
    // Bills the orders; the error text, or empty.
    QString Faturar(std::initializer_list<int> pPedidos, const std::function<void(TOtr_PedidoToNotaFiscal &)> &pAjuste = {})
    {
        std::unique_ptr<TOtr_PedidoToNotaFiscal> c(TBase::Create<TOtr_PedidoToNotaFiscal>(nullptr));
        // Each call adds one more order to the run, so an empty list leaves the converter with no
        // order at all.
        for (int p : pPedidos)
            c->SetPedidoID(p);
        // Set before pAjuste runs, so that a test can still override it.
        c->UtilizaFretePorContaPedido = true;
        if (pAjuste)
            pAjuste(*c);
        try {
            // Assigned only when Execute returns: after a refused run FNotas still holds the
            // invoices of the run before, and a successful run replaces them.
            FNotas = c->Execute();
            return QString();
        } catch (const std::exception &e) {
            // The expected messages contain accented letters, so the bytes of what() have to be
            // read as UTF-8 before they are compared.
            return QString::fromUtf8(e.what());
        }
    }
    int Linhas(const char *pTabela) { return Inteiro(QStringLiteral("select count(*) from %1").arg(QLatin1String(pTabela))); }
    int StatusPedido(int pId) { return Inteiro(QStringLiteral("select STATUS from PEDIDO where ID = %1").arg(pId)); }
    // Turns on the automatic split for company 21 with at most pMaximo items per invoice; 3 makes
    // seven items into invoices of 3, 3 and 1.
    void Quebra(int pMaximo)
    {
        auto *c = GSysCfg()->Empresa(21)->Fiscal()->NotaFiscal();
        c->QuebraNotaAuto = ParImpQuebraNt_Sim;
        c->MercadoriaQtdeMax = pMaximo;
    }

    // Invoice IDs in the order the converter returned them; the split test relies on the first one
    // being the invoice that keeps the order's ID.
    QList<qint32> FNotas;
    QStringList FAvisos;
    // The answer given to each question; Yes unless a test changes it before billing.
    bool FResposta = true;
};

TEST_F(PedidoToNotaFiscal, TresItensViramUmaNotaComImpostosETotais)
{
    // The items below are 1, 2 and 3 units at 100, which add up to the order's 600.
    Pedido(10, 600);
    Item(10, 1, 1, 100);
    Item(10, 2, 2, 100);
    Item(10, 3, 3, 100);
    ASSERT_EQ(Faturar({10}), QString());
    // Asserted and not merely expected, because first() must not be called on an empty list.
    ASSERT_EQ(FNotas.size(), 1);
    const int n = FNotas.first();
    EXPECT_EQ(Linhas("NOTA_FISCAL"), 1);
    EXPECT_EQ(Inteiro(QStringLiteral("select count(*) from NOTA_FISCAL_ITEM where FK_NOTA_FISCAL = %1").arg(n)), 3);
    EXPECT_EQ(Valor(QStringLiteral("select list(SEQUENCIA) from (select SEQUENCIA from NOTA_FISCAL_ITEM order by SEQUENCIA)"))
                  .AsString(),
              QStringLiteral("1,2,3"));
    // Joining the columns checks six of them at once, and also that none is null, since a null in
    // an SQL concatenation makes the whole result null.
    EXPECT_EQ(Valor(QStringLiteral("select FK_PEDIDO || '/' || SERIE || '/' || STATUS || '/' || MODELO_DOC_FISCAL || '/' || "
                                   "ENTRADA_SAIDA || '/' || FRETE_POR_CONTA from NOTA_FISCAL"))
                  .AsString(),
              QStringLiteral("10/1/0/24/S/1"));
    // The recalculation: ICMS of SP to SP at 18 %, the header the sum of its items.
    EXPECT_DOUBLE_EQ(Real(QStringLiteral("select sum(ICMS_VALOR) from NOTA_FISCAL_ITEM")), 108);
    // 18 % of 600 is 108, made up of 18, 36 and 54 on the three items; the header has to arrive at
    // the same sum.
    EXPECT_DOUBLE_EQ(Real(QStringLiteral("select TOTAL_ICMS_VALOR from NOTA_FISCAL")), 108);
    EXPECT_DOUBLE_EQ(Real(QStringLiteral("select TOTAL_PRODUTO from NOTA_FISCAL")),
                     Real(QStringLiteral("select sum(TOTAL_ITEM) from NOTA_FISCAL_ITEM")));
    EXPECT_DOUBLE_EQ(Real(QStringLiteral("select TOTAL_NOTA from NOTA_FISCAL")), 600);
    EXPECT_EQ(StatusPedido(10), 4);
    // Packs two columns into one number: 50 reads as process 5 with status 0.
    EXPECT_EQ(Inteiro(QStringLiteral("select PROCESSO_ATUAL * 10 + PROCESSO_STATUS from PEDIDO where ID = 10")), 50);
    // No till entries, no receivable: one "other" payment of the invoice total.
    EXPECT_EQ(Valor(QStringLiteral("select TIPO || '/' || XPAG || '/' || VALOR || '/' || TBAND from NOTA_FISCAL_PAGAMENTO"))
                  .AsString(),
              QStringLiteral("11/Outro Pagamento/600.00/61"));
    // The invoice itself has STATUS 0, as checked above, yet its row here has 1, since waiting for
    // print is registered as printed.
    EXPECT_EQ(Valor(QStringLiteral("select list(STATUS) from NOTA_FISCAL_REDF")).AsString(), QStringLiteral("1"));
    EXPECT_TRUE(FAvisos.isEmpty());
}

// The order's discount is shared by the items' own shares; the last one takes
// what is left. Item discounts are stored with 2 places, so 3.333 is 3.33.
TEST_F(PedidoToNotaFiscal, DescontoDoPedidoFechaNoUltimoItem)
{
    // The shares 3.333, 3.333 and 3.334 add up to 10. Rounded one by one they would each give
    // 3.33, 9.99 in all, so the last item takes 10 - 6.66 = 3.34 instead of its own rounded share.
    Pedido(10, 300, 10);
    Item(10, 1, 1, 100, 3.333);
    Item(10, 2, 1, 100, 3.333);
    Item(10, 3, 1, 100, 3.334);
    // With the services the header's discount is the order's own, not the items' sum.
    ASSERT_EQ(Faturar({10}, [](TOtr_PedidoToNotaFiscal &c) { c.IncluiServico = true; }), QString());
    EXPECT_EQ(Valor(QStringLiteral("select list(DESCONTO_VALOR) from (select DESCONTO_VALOR from NOTA_FISCAL_ITEM order by "
                                   "SEQUENCIA)"))
                  .AsString(),
              QStringLiteral("3.33,3.33,3.34"));
    EXPECT_DOUBLE_EQ(Real(QStringLiteral("select TOTAL_DESCONTO from NOTA_FISCAL")), 10);
    // 300 of goods less the order's discount of 10.
    EXPECT_DOUBLE_EQ(Real(QStringLiteral("select TOTAL_NOTA from NOTA_FISCAL")), 290);
}

TEST_F(PedidoToNotaFiscal, FreteSemPartesVaiTodoAoUltimo)
{
    // The fourth argument is the freight, 10. No item is given a share of it, so the first item
    // gets 0 and the whole amount is still left for the last one.
    Pedido(10, 200, 0, 10);
    Item(10, 1, 1, 100);
    Item(10, 2, 1, 100);
    ASSERT_EQ(Faturar({10}), QString());
    EXPECT_EQ(Valor(QStringLiteral("select list(FRETE_VALOR) from (select FRETE_VALOR from NOTA_FISCAL_ITEM order by "
                                   "SEQUENCIA)"))
                  .AsString(),
              QStringLiteral("0.0000,10.0000"));
}

TEST_F(PedidoToNotaFiscal, QuebraDeTresEmSeteItensDaTresNotas)
{
    Quebra(3);
    Pedido(10, 700, 7);
    // Each item carries a discount of 1, which together make the order's 7; that lets the sum over
    // the three invoices show a discount counted twice or lost.
    for (int i = 1; i <= 7; ++i)
        Item(10, i, 1, 100, 1);
    ASSERT_EQ(Faturar({10}), QString());
    ASSERT_EQ(FNotas.size(), 3);
    EXPECT_EQ(Valor(QStringLiteral("select list(N) from (select count(*) N from NOTA_FISCAL_ITEM group by FK_NOTA_FISCAL "
                                   "order by FK_NOTA_FISCAL)"))
                  .AsString(),
              QStringLiteral("3,3,1"));
    // Of the three invoices one alone carries the order in FK_PEDIDO, and it is the first. A query
    // by FK_PEDIDO therefore does not find the others of a split order.
    EXPECT_EQ(Inteiro(QStringLiteral("select count(*) from NOTA_FISCAL where FK_PEDIDO = 10")), 1);
    EXPECT_EQ(Inteiro(QStringLiteral("select FK_PEDIDO from NOTA_FISCAL where ID = %1").arg(FNotas.first())), 10);
    // Each invoice is paid "other" by its own total.
    EXPECT_EQ(Inteiro(QStringLiteral("select count(*) from NOTA_FISCAL_PAGAMENTO P inner join NOTA_FISCAL N on (N.ID = "
                                     "P.FK_NOTA_FISCAL) where P.XPAG = 'Outro Pagamento' and P.TIPO = 11 and P.VALOR = "
                                     "N.TOTAL_NOTA")),
              3);
    // The order's discount once across the invoices.
    EXPECT_DOUBLE_EQ(Real(QStringLiteral("select sum(TOTAL_DESCONTO) from NOTA_FISCAL")), 7);
    ASSERT_EQ(FAvisos.size(), 1);
    // The arg calls fill %1 to %3 in the order of FNotas, so the notice has to list the IDs in the
    // order in which they were returned.
    EXPECT_EQ(FAvisos.first(), QStringLiteral("Foram geradas mais de uma nota fiscal para o pedido:, sendo elas: \r\nID: %1"
                                              "\r\nID: %2\r\nID: %3")
                                   .arg(FNotas[0])
                                   .arg(FNotas[1])
                                   .arg(FNotas[2]));
}

// Refusals and failures: each leaves no invoice, no item, no payment, no REDF
// row, and the order as it was.
struct CasoFalha {
    // Becomes part of the test's name, where GoogleTest accepts only ASCII letters, digits and
    // underscores.
    const char *nome;
    const char *preparo;  // SQL run before billing, or null
    // True bills an empty list of orders, although order 10 is in the database all the same.
    bool pedidoVazio;
    const char *erro;
};
const CasoFalha kFalhas[] = {
    {"lista_vazia", nullptr, true, "Erro ao gerar Nota Fiscal!\r\nPedido invalido!"},
    {"nfe_impressa_do_pedido",
     "insert into NOTA_FISCAL (ID, FK_EMPRESA, FK_CADASTRO, FK_TIPO_PEDIDO, FK_PEDIDO, STATUS, MODELO_DOC_FISCAL, "
     "CALCULO_TIPO) values (900, 21, 31, 1, 10, 1, 24, 1)",
     false, "Já existe Nota Fiscal para este pedido!"},
    {"sem_serie", "update PARAMETROS_IMPRESSO set NOTA_FISCAL_SERIE = null", false, "Campo Serie Inválido!"},
    {"veiculo_duplo",
     "insert into PRODUTO_DETALHAMENTO (ID, FK_PRODUTO, TIPO_ESPECIFICACAO) values (1, 101, 1)", false,
     "Não é possível incluir dois ou mais Veiculos iguais na nota fiscal!"},
};

class FaturamentoRecusado : public PedidoToNotaFiscal, public testing::WithParamInterface<CasoFalha> {};

TEST_P(FaturamentoRecusado, NadaFicaGravado)
{
    Pedido(10, 200);
    // Two units of one product. The other cases do not depend on the quantity, but once product
    // 101 has the vehicle detail row of "veiculo_duplo", the two units are two equal vehicles on
    // one invoice and are refused.
    Item(10, 1, 2, 100);
    if (GetParam().preparo)
        Executar(QString::fromUtf8(GetParam().preparo));
    // One case inserts invoice 900 as its preparation, so the count is compared with the one taken
    // before billing and not with 0.
    const int lNotasAntes = Linhas("NOTA_FISCAL");
    EXPECT_EQ(Faturar(GetParam().pedidoVazio ? std::initializer_list<int>{} : std::initializer_list<int>{10}),
              QString::fromUtf8(GetParam().erro));
    EXPECT_EQ(Linhas("NOTA_FISCAL"), lNotasAntes);
    EXPECT_EQ(Linhas("NOTA_FISCAL_ITEM"), 0);
    EXPECT_EQ(Linhas("NOTA_FISCAL_PAGAMENTO"), 0);
    EXPECT_EQ(Linhas("NOTA_FISCAL_REDF"), 0);
    // 2 is the status the order had before; a billed order would have 4.
    EXPECT_EQ(StatusPedido(10), 2);
}
INSTANTIATE_TEST_SUITE_P(Casos, FaturamentoRecusado, testing::ValuesIn(kFalhas),
                         [](const auto &i) { return std::string(i.param.nome); });

TEST_F(PedidoToNotaFiscal, NotaCanceladaNaoImpedeEImpressaEReferenciada)
{
    Pedido(10, 100);
    Item(10, 1, 1, 100);
    // A cancelled NF-e and a printed NFC-e of the order.
    Executar(QStringLiteral("insert into NOTA_FISCAL (ID, FK_EMPRESA, FK_CADASTRO, FK_TIPO_PEDIDO, FK_PEDIDO, STATUS, "
                            "MODELO_DOC_FISCAL, CALCULO_TIPO) values (900, 21, 31, 1, 10, 2, 24, 1)"));
    Executar(QStringLiteral("insert into NOTA_FISCAL (ID, FK_EMPRESA, FK_CADASTRO, FK_TIPO_PEDIDO, FK_PEDIDO, STATUS, "
                            "MODELO_DOC_FISCAL, CALCULO_TIPO) values (901, 21, 31, 1, 10, 1, 33, 1)"));
    // Invoice 900 has the same model 24 as the one that blocks billing in the failure table, but
    // STATUS 2 instead of 1. Being cancelled, it must not stop the order from being billed.
    ASSERT_EQ(Faturar({10}), QString());
    // The link has the new invoice as its origin and the printed 901 as its destination; swapping
    // the two columns would reverse the reference.
    EXPECT_EQ(Valor(QStringLiteral("select FK_NOTA_FISCAL_ORIGEM || '>' || FK_NOTA_FISCAL_DESTINO from NOTA_FISCAL_LOTE"))
                  .AsString(),
              QStringLiteral("%1>901").arg(FNotas.first()));
}

TEST_F(PedidoToNotaFiscal, ReceitaDeCupomPerguntaEAceitaOuCancela)
{
    Pedido(10, 100);
    Item(10, 1, 1, 100);
    Executar(QStringLiteral("insert into NOTA_FISCAL (ID, FK_EMPRESA, FK_CADASTRO, FK_TIPO_PEDIDO, FK_PEDIDO, STATUS, "
                            "MODELO_DOC_FISCAL, CALCULO_TIPO) values (900, 21, 31, 1, 10, 1, 26, 1)"));
    FResposta = false;
    EXPECT_EQ(Faturar({10}), QStringLiteral("Operação cancelada pelo usuario !"));
    // value(0) gives an empty string if no question was asked, so the test then fails on the
    // comparison instead of reading past the end of the list.
    EXPECT_EQ(FAvisos.value(0), QStringLiteral("Esse pedido já possui cupom fiscal, deseja realmente gerar a nota?"));
    // The refused run left no invoice, so the same order can be billed now. FResposta is still
    // false, which means this run succeeds only if turning VerificarCupom off skips the question.
    EXPECT_EQ(Faturar({10}, [](TOtr_PedidoToNotaFiscal &c) { c.VerificarCupom = false; }), QString());
}

TEST_F(PedidoToNotaFiscal, DinheiroComTrocoViraPagamentoEmEspecie)
{
    Pedido(10, 80);
    Item(10, 1, 1, 80);
    Executar(QStringLiteral("insert into TIPO_PAGAMENTO (ID, DESCRICAO, TIPO) values (1, 'DINHEIRO', 0)"));
    Executar(QStringLiteral("insert into CAIXA_ITEM (ID, FK_PEDIDO, FK_TIPO_PAGAMENTO, VALOR, ENTRADA_SAIDA) values "
                            "(1, 10, 1, 100, 0)"));
    // ENTRADA_SAIDA 0 is the money received and 1 the change handed back: 100 in and 20 out leave
    // the 80 of the sale.
    Executar(QStringLiteral("insert into CAIXA_ITEM (ID, FK_PEDIDO, FK_TIPO_PAGAMENTO, VALOR, ENTRADA_SAIDA) values "
                            "(2, 10, 1, 20, 1)"));
    ASSERT_EQ(Faturar({10}), QString());
    // The payment row has the full 100 received and not the net 80; the 20 of change appears in
    // the invoice header. The coalesce is needed because a null CAUT would turn the whole joined
    // text into null.
    EXPECT_EQ(Valor(QStringLiteral("select TIPO || '/' || VALOR || '/' || coalesce(CAUT, '-') from NOTA_FISCAL_PAGAMENTO"))
                  .AsString(),
              QStringLiteral("0/100.00/-"));
    EXPECT_DOUBLE_EQ(Real(QStringLiteral("select TOTAL_PAGAMENTO_TROCO from NOTA_FISCAL")), 20);
}

TEST_F(PedidoToNotaFiscal, DuasNotasDoMesmoPedidoNaoExistem)
{
    Pedido(10, 100);
    Item(10, 1, 1, 100);
    ASSERT_EQ(Faturar({10}), QString());
    // The invoice of the first run has STATUS 0, not yet printed, and it blocks a second one just
    // as the printed invoice in the failure table does.
    EXPECT_EQ(Faturar({10}), QStringLiteral("Já existe Nota Fiscal para este pedido!"));
    EXPECT_EQ(Linhas("NOTA_FISCAL"), 1);
}

// Deleting an invoice takes its items, payments and detail rows; an item another
// item took goods from stops it.
TEST_F(PedidoToNotaFiscal, ExcluirLevaOsFilhosSalvoItemUsadoPorOutro)
{
    // Gives product 101 weapon details. It has to be there before the orders are billed, because
    // the converter then writes one weapon row per unit.
    Executar(QStringLiteral("insert into PRODUTO_DETALHAMENTO (ID, FK_PRODUTO, TIPO_ESPECIFICACAO, ARM_TIPO_ARMA, "
                            "ARM_DESCRICAO) values (1, 101, 3, 0, 'PISTOLA')"));
    Pedido(10, 300);
    Item(10, 1, 3, 100);
    // The order's delivery address goes to the invoice.
    Executar(QStringLiteral("insert into CADASTRO_ENDERECO (ID, FK_CADASTRO, TIPO_ENDERECO, UF, LOGRADOURO, CEP) values "
                            "(99, 31, 2, 'SP', 'RUA A', '01001000')"));
    Executar(QStringLiteral("update PEDIDO set FK_CADASTRO_ENDERECO = 99 where ID = 10"));
    Pedido(11, 100);
    Item(11, 1, 1, 100);
    ASSERT_EQ(Faturar({10}), QString());
    const int a = FNotas.first();
    // The customer's address has TIPO_ENDERECO 2 and the invoice's row has 1, so this column is
    // not carried over unchanged, while the street is.
    EXPECT_EQ(Valor(QStringLiteral("select LOGRADOURO || '/' || TIPO_ENDERECO || '/' || FK_NOTA_FISCAL from "
                                   "NOTA_FISCAL_ENDERECO"))
                  .AsString(),
              QStringLiteral("RUA A/1/%1").arg(a));
    ASSERT_EQ(Faturar({11}), QString());
    // Faturar has replaced FNotas by now, which is why the first invoice's ID had to be put into a
    // before the second run.
    const int b = FNotas.last();
    // One weapon row per unit: 3 of the first order, 1 of the second.
    EXPECT_EQ(Linhas("NOTA_FISCAL_ITEM_ARMAMENTOS"), 4);
    // Each of the two orders has a single item, so these queries by invoice give exactly one ID.
    const int lItemA = Inteiro(QStringLiteral("select ID from NOTA_FISCAL_ITEM where FK_NOTA_FISCAL = %1").arg(a));
    const int lItemB = Inteiro(QStringLiteral("select ID from NOTA_FISCAL_ITEM where FK_NOTA_FISCAL = %1").arg(b));
    // Records that the item of invoice b used 1 unit of the item of invoice a; a's item is the
    // origin, and so the one that must not disappear.
    Executar(QStringLiteral("insert into NOTA_FISCAL_ITEM_LOTE (ID, TIPO, FK_NF_ITEM_ORIGEM, FK_NF_ITEM_DESTINO, "
                            "QUANTIDADE_USADA) values (1, 0, %1, %2, 1)")
                 .arg(lItemA)
                 .arg(lItemB));
    try {
        Executar(QStringLiteral("delete from NOTA_FISCAL where ID = %1").arg(a));
        ADD_FAILURE() << "apagou";
    } catch (const std::exception &e) {
        // Looks for the constraint's name, so that a delete failing for another reason does not
        // pass for the protection tested here.
        EXPECT_NE(std::string(e.what()).find("FK_NOTA_FISCAL_ITEM_LOTE_1"), std::string::npos) << e.what();
    }
    // The invoice that took the goods goes with its link.
    Executar(QStringLiteral("delete from NOTA_FISCAL where ID = %1").arg(b));
    // The same delete that was refused above: it goes through now because deleting b also removed
    // the link to a's item.
    Executar(QStringLiteral("delete from NOTA_FISCAL where ID = %1").arg(a));
    // The two invoices were the only source of rows in these tables, so each one has to be empty
    // again; a child table that the delete does not reach would show up here by name.
    for (const char *t : {"NOTA_FISCAL", "NOTA_FISCAL_ITEM", "NOTA_FISCAL_PAGAMENTO", "NOTA_FISCAL_ITEM_ARMAMENTOS",
                          "NOTA_FISCAL_ITEM_LOTE", "NOTA_FISCAL_REDF", "NOTA_FISCAL_ENDERECO"})
        EXPECT_EQ(Linhas(t), 0) << t;
}

TEST_F(PedidoToNotaFiscal, DoisPedidosUmaNotaComTotaisDoLote)
{
    Pedido(10, 100);
    Item(10, 1, 1, 100);
    Pedido(11, 300);
    Item(11, 1, 3, 100);
    // Both orders had a receipt of till 2: the observation names them together.
    Executar(QStringLiteral("insert into ECF_EQUIPAMENTO (ID, NUMERO_CAIXA) values (1, '2')"));
    // Without a where clause this reaches both orders. ECF_CCF takes each order's ID, so the
    // receipts are 10 and 11, while both share COO 45, which the observation names once.
    Executar(QStringLiteral("update PEDIDO set FK_ECF_EQUIPAMENTO = 1, ECF_CCF = ID, ECF_COO = 45"));
    ASSERT_EQ(Faturar({10, 11},
                      [](TOtr_PedidoToNotaFiscal &c) {
                          // A discount of 40 on 400 of products is 10 %, so the item of 100 gets
                          // 10 and the item of 300 gets 30. These totals cover the whole batch,
                          // not a single order.
                          c.LoteTotalProdutos = 400;
                          c.LoteDescontoValor = 40;
                      }),
              QString());
    ASSERT_EQ(FNotas.size(), 1);
    // An invoice made from two orders names neither of them in FK_PEDIDO, so it cannot be found
    // from an order through that column.
    EXPECT_TRUE(Valor(QStringLiteral("select FK_PEDIDO from NOTA_FISCAL")).IsNull());
    // Sorted by the item's value, so the check does not depend on which order's item was written
    // first.
    EXPECT_EQ(Valor(QStringLiteral("select list(DESCONTO_VALOR) from (select DESCONTO_VALOR from NOTA_FISCAL_ITEM order by "
                                   "VALOR_UNITARIO * QUANTIDADE)"))
                  .AsString(),
              QStringLiteral("10.00,30.00"));
    EXPECT_EQ(StatusPedido(10), 4);
    EXPECT_EQ(StatusPedido(11), 4);
    // The runs with a single order write an "other" payment when nothing else is known; this
    // invoice of two orders gets no payment row.
    EXPECT_EQ(Linhas("NOTA_FISCAL_PAGAMENTO"), 0);
    // Only the end of the observation is compared, as other text may come before it. The
    // separators count, including the carriage return after the COO number.
    EXPECT_TRUE(Valor(QStringLiteral("select OBSERVACAO_1 from NOTA_FISCAL"))
                    .AsString()
                    .endsWith(QStringLiteral(" Conforme Cupom Fiscal :  CCF: CAIXA: 2,  CCF: 10; CAIXA: 2,  CCF: 11;; "
                                             "COO: 45\r; Nro E.C.F.: ;")))
        << Valor(QStringLiteral("select OBSERVACAO_1 from NOTA_FISCAL")).AsString().toStdString();
}

}  // namespace

namespace {

// Split mode with only services (left out) writes no invoice: the run fails and
// nothing stays; without the split the same order gets a header without items.
TEST_F(PedidoToNotaFiscal, SoServicosNaQuebraNaoGeraNotaESemQuebraGeraCabecalho)
{
    // Makes the product a service. The test leaves IncluiServico alone, so the order's only item
    // is not taken to the invoice.
    Executar(QStringLiteral("update PRODUTO set TIPO = 1 where ID = 101"));
    Pedido(10, 100);
    Item(10, 1, 1, 100);
    Quebra(3);
    EXPECT_EQ(Faturar({10}),
              QStringLiteral("Erro ao gerar Nota Fiscal!\r\nO pedido não tem itens que possam ir para a nota."));
    EXPECT_EQ(Linhas("NOTA_FISCAL"), 0);
    EXPECT_EQ(StatusPedido(10), 2);
    // The refused run left the order at status 2, so the same order serves for the second half,
    // with only the split setting changed.
    GSysCfg()->Empresa(21)->Fiscal()->NotaFiscal()->QuebraNotaAuto = ParImpQuebraNt_Nao;
    EXPECT_EQ(Faturar({10}), QString());
    EXPECT_EQ(Linhas("NOTA_FISCAL"), 1);
    EXPECT_EQ(Linhas("NOTA_FISCAL_ITEM"), 0);
}

}  // namespace

namespace {

// Where the payment row comes from: the till's card entry with the stored
// terminal data, the web shop's payment type, the receivable's collection type.
struct CasoPagamentoPedido {
    const char *nome;
    // Up to three statements, run in this order because later ones refer to rows of earlier ones;
    // unused places are null and are skipped.
    const char *preparo[3];
    const char *esperado;  // TIPO/TPINTEGRA/TBAND/CNPJ/CAUT/XPAG
};
// A TEF entry with a CONTA_TEF row takes the type, the NSU 777 as CAUT and the acquirer's CNPJ
// from the terminal data; one without that row falls back to type 11. The CNPJ from CONTA_TEF is
// expected with punctuation, the marketplace's as bare digits. The online cases have no till
// entry: their payment comes from the order's origin and payment type. A receivable with
// COBRANCA_TIPO 1 gives type 9.
const CasoPagamentoPedido kPagamentosPedido[] = {
    {"tef_credito_com_dados_da_conta",
     {"insert into TIPO_PAGAMENTO (ID, DESCRICAO, TIPO) values (1, 'TEF - Crédito', 31)",
      "insert into CAIXA_ITEM (ID, FK_PEDIDO, FK_TIPO_PAGAMENTO, VALOR, ENTRADA_SAIDA) values (1, 10, 1, 100, 0)",
      "insert into CONTA_TEF (ID, FK_PEDIDO, VALOR, NSU, BANDEIRA, TIPO_CARTAO, CNPJ_CREDENCIADORA) values "
      "(1, 10, 100, '777', 1, 0, '11222333000181')"},
     "2/2/1/11.222.333/0001-81/777/-"},
    {"tef_sem_dados_vira_outro",
     {"insert into TIPO_PAGAMENTO (ID, DESCRICAO, TIPO) values (1, 'TEF', 16)",
      "insert into CAIXA_ITEM (ID, FK_PEDIDO, FK_TIPO_PAGAMENTO, VALOR, ENTRADA_SAIDA) values (1, 10, 1, 100, 0)", nullptr},
     "11/0/61/-/-/-"},
    {"marketplace_shopee_cartao",
     {"update PEDIDO set ORIGEM = 8, ECM_TIPO_PAGAMENTO = 2, ECM_TIPO_INTEGRACAO = 6 where ID = 10", nullptr, nullptr},
     "2/1/61/35635824000112/-/-"},
    {"loja_virtual_sem_tipo",
     {"update PEDIDO set ORIGEM = 2 where ID = 10", nullptr, nullptr}, "11/0/61/-/-/Outro pagamento online"},
    {"loja_virtual_mercado_pago",
     {"update PEDIDO set ORIGEM = 2, ECM_TIPO_PAGAMENTO = 14 where ID = 10", nullptr, nullptr}, "11/0/61/-/-/Mercado Pago"},
    {"conta_em_boleto",
     {"insert into CONTA (ID, FK_PEDIDO) values (1, 10)",
      "insert into CONTA_PARCELA (ID, FK_CONTA, COBRANCA_TIPO) values (1, 1, 1)", nullptr},
     "9/0/61/-/-/Outro Pagamento"},
};

class PagamentoDoPedido : public PedidoToNotaFiscal, public testing::WithParamInterface<CasoPagamentoPedido> {};

TEST_P(PagamentoDoPedido, LinhaDePagamentoDaNota)
{
    Pedido(10, 100);
    Item(10, 1, 1, 100);
    // Runs after the order exists, since some statements update order 10 and others insert rows
    // that point to it.
    for (const char *p : GetParam().preparo)
        if (p)
            Executar(QString::fromUtf8(p));
    ASSERT_EQ(Faturar({10}), QString());
    EXPECT_EQ(Valor(QStringLiteral("select TIPO || '/' || TPINTEGRA || '/' || TBAND || '/' || coalesce(CNPJ, '-') || '/' || "
                                   "coalesce(CAUT, '-') || '/' || coalesce(XPAG, '-') from NOTA_FISCAL_PAGAMENTO"))
                  .AsString(),
              QString::fromUtf8(GetParam().esperado));
    // Whatever the source of the payment, its value has to be the order's 100.
    EXPECT_DOUBLE_EQ(Real(QStringLiteral("select VALOR from NOTA_FISCAL_PAGAMENTO")), 100);
}
INSTANTIATE_TEST_SUITE_P(Casos, PagamentoDoPedido, testing::ValuesIn(kPagamentosPedido),
                         [](const auto &i) { return std::string(i.param.nome); });

// A PIX taken at a till names the terminal, the PIX account's bank as the
// institution and the account's company as the receiver; a card paid on the
// terminal names the terminal and the invoice's company.
struct CasoPagamentoCaixa {
    const char *nome;
    int tipoCaixa;  // the till's payment type
    // Six columns joined by '/', with '-' for a null; a punctuated CNPJ contains a '/' itself, so
    // the parts cannot be counted by that sign.
    const char *esperado;  // TIPO/TPINTEGRA/CNPJ/CAUT/IDTERMPAG/CNPJRECEB
};
class PagamentoDoCaixa : public PedidoToNotaFiscal, public testing::WithParamInterface<CasoPagamentoCaixa> {};

TEST_P(PagamentoDoCaixa, TerminalInstituicaoERecebedor)
{
    Pedido(10, 100);
    Item(10, 1, 1, 100);
    // The three cases get the same rows, card data and PIX account alike, so the till's payment
    // type alone decides which of them reach the payment row.
    for (const char *p :
         {"update CADASTRO set CNPJ_CPF = '11444777000161' where ID = 21",
          "insert into CADASTRO (ID, RAZAO_SOCIAL, CNPJ_CPF) values (90, 'LOJA DO PIX', '11222333000181')",
          "insert into BANCO (ID, DESCRICAO, CNPJ) values (1, 'BANCO PIX', '60746948000112')",
          "insert into CONTA_CORRENTE (ID, DESCRICAO, FK_BANCO, FK_EMPRESA) values (1, 'CONTA PIX', 1, 90)",
          "insert into SYS_CONFIG_PIX (ID, PIX_KEY, FK_BANCO, FK_CONTA_CORRENTE) values (1, 'chave', 1, 1)",
          "insert into TERMINAL (ID, COD_TERMINAL, DESCRICAO) values (1, 7, 'CAIXA 7')",
          "insert into CAIXA (ID, FK_TERMINAL, FK_EMPRESA) values (1, 1, 21)",
          "insert into CONTA_TEF (ID, FK_PEDIDO, VALOR, NSU, BANDEIRA, TIPO_CARTAO, CNPJ_CREDENCIADORA) values "
          "(1, 10, 100, '777', 1, 0, '33444555000190')"})
        Executar(QString::fromUtf8(p));
    Executar(QStringLiteral("insert into TIPO_PAGAMENTO (ID, DESCRICAO, TIPO) values (1, 'PAGAMENTO', %1)")
                 .arg(GetParam().tipoCaixa));
    // The entry leads through CAIXA 1 to the terminal, whose code 7 is expected in IDTERMPAG, not
    // its row ID 1. The PIX columns are filled for the card and cash cases too, to show that those
    // ignore them.
    Executar(QStringLiteral("insert into CAIXA_ITEM (ID, FK_PEDIDO, FK_TIPO_PAGAMENTO, VALOR, ENTRADA_SAIDA, FK_CAIXA, "
                            "FK_SYS_CONFIG_PIX, TXID_PIX, E2E_PIX) values (1, 10, 1, 100, 0, 1, 1, 'TX1', 'E2E1')"));
    ASSERT_EQ(Faturar({10}), QString());
    EXPECT_EQ(Valor(QStringLiteral("select TIPO || '/' || TPINTEGRA || '/' || coalesce(CNPJ, '-') || '/' || "
                                   "coalesce(CAUT, '-') || '/' || coalesce(IDTERMPAG, '-') || '/' || "
                                   "coalesce(CNPJRECEB, '-') from NOTA_FISCAL_PAGAMENTO"))
                  .AsString(),
              QString::fromUtf8(GetParam().esperado));
}
// For PIX the CNPJ is the one of BANCO 1, CAUT is E2E1 and not TX1, and the receiver is company
// 90, which owns the account. For the debit card the CNPJ is the acquirer's, CAUT is the NSU 777
// and the receiver is company 21 of the invoice. Cash takes none of this.
INSTANTIATE_TEST_SUITE_P(
    Caixa, PagamentoDoCaixa,
    testing::Values(CasoPagamentoCaixa{"pix", 32, "14/2/60.746.948/0001-12/E2E1/7/11.222.333/0001-81"},
                    CasoPagamentoCaixa{"tef_debito", 30, "3/2/33.444.555/0001-90/777/7/11.444.777/0001-61"},
                    CasoPagamentoCaixa{"dinheiro_sem_terminal", 0, "0/0/-/-/-/-"}),
    [](const auto &i) { return std::string(i.param.nome); });

// A new vehicle sold under a warranty serial takes over its earlier record by that
// serial (an invoice of an order type the company does not print); the product's
// own vehicle columns still win. A serial longer than the column is not looked up.
struct CasoVeiculoGarantia {
    const char *nome;
    const char *serie;  // the warranty's serial, nullptr for no warranty
    const char *esperado;  // SERIE_VEICULO/COR_VEICULO/ANO_FABRICACAO of the new record
};
class VeiculoGarantia : public PedidoToNotaFiscal, public testing::WithParamInterface<CasoVeiculoGarantia> {};

TEST_P(VeiculoGarantia, RegistroAnteriorPelaSerie)
{
    const CasoVeiculoGarantia &c = GetParam();
    // The earlier record has colour '99' and year 1999, the product '01' and 2025. As they differ,
    // the expected text shows which side each column came from.
    for (const char *p :
         {"insert into PRODUTO_DETALHAMENTO (ID, FK_PRODUTO, TIPO_ESPECIFICACAO, VEIC_COR, VEIC_ANO_FABRICACAO) "
          "values (1, 101, 1, '01', 2025)",
          "insert into TIPO_PEDIDO (ID, DESCRICAO, TIPO, NOTA_FISCAL_IMPRIME) values (902, 'SEM IMPRESSAO', 0, 'N')",
          "insert into NOTA_FISCAL (ID, FK_EMPRESA, FK_TIPO_PEDIDO) values (9500, 21, 902)",
          "insert into NOTA_FISCAL_ITEM (ID, FK_NOTA_FISCAL, FK_PRODUTO) values (95000, 9500, 101)",
          "insert into NOTA_FISCAL_ITEM_VEICULO (ID, FK_NOTA_FISCAL_ITEM, SERIE_VEICULO, COR_VEICULO, ANO_FABRICACAO) "
          "values (9001, 95000, 'ABC123456', '99', 1999)"})
        Executar(QString::fromUtf8(p));
    Pedido(10, 100);
    Item(10, 1, 1, 100);
    if (c.serie) {
        Executar(QStringLiteral("insert into PRODUTO_NRO_SERIE (ID, FK_PRODUTO, NRO_SERIE) values (1, 101, '%1')")
                     .arg(QLatin1String(c.serie)));
        // 10001 has to be the ID that Item gave to sequence 1 of order 10; this row is what ties
        // the serial to the item being billed.
        Executar(QStringLiteral("insert into PEDIDO_ITEM_GARANTIA (ID, FK_PEDIDO_ITEM, FK_PRODUTO_NRO_SERIE) "
                                "values (1, 10001, 1)"));
    }
    ASSERT_EQ(Faturar({10}), QString());
    // Leaves out the earlier record 9001, so that the row read is the one written by this run.
    EXPECT_EQ(Valor(QStringLiteral("select coalesce(SERIE_VEICULO, '-') || '/' || COR_VEICULO || '/' || ANO_FABRICACAO "
                                   "from NOTA_FISCAL_ITEM_VEICULO where ID <> 9001"))
                  .AsString(),
              QLatin1String(c.esperado));
}
// ABC123456 finds record 9001: the serial is taken over, while colour and year are the product's.
// ABC1234567 has one character more and is not looked up, so the new record has no serial, the
// same result as without a warranty.
INSTANTIATE_TEST_SUITE_P(Garantia, VeiculoGarantia,
                         testing::Values(CasoVeiculoGarantia{"serie_conhecida", "ABC123456", "ABC123456/01/2025"},
                                         CasoVeiculoGarantia{"serie_longa_nao_procura", "ABC1234567", "-/01/2025"},
                                         CasoVeiculoGarantia{"sem_garantia", nullptr, "-/01/2025"}),
                         [](const auto &i) { return std::string(i.param.nome); });

TEST_F(PedidoToNotaFiscal, TefNaLojaVirtualERecusado)
{
    Pedido(10, 100);
    Item(10, 1, 1, 100);
    // Origin 2 is also used by the web shop cases above, which are billed; here payment type 30
    // makes the converter refuse the order.
    Executar(QStringLiteral("update PEDIDO set ORIGEM = 2, ECM_TIPO_PAGAMENTO = 30 where ID = 10"));
    EXPECT_EQ(Faturar({10}), QStringLiteral("Os tipos TEF, TEF - Débito e TEF - Crédito não estão compatíveis com pedidos "
                                            "vindos do e-commerce!"));
    EXPECT_EQ(Linhas("NOTA_FISCAL"), 0);
}

}  // namespace

namespace {

// A production order's invoice takes the order type's CFOP for the customer's state.
struct CasoProducao {
    const char *nome;
    int cliente;
    // The ID of the CFOP row expected on the invoice: 1 for a customer in the same state, 2 for
    // one in another.
    int cfop;
};
const CasoProducao kProducao[] = {{"mesmo_estado", 31, 1}, {"outro_estado", 32, 2}};

class OrdemDeProducao : public PedidoToNotaFiscal, public testing::WithParamInterface<CasoProducao> {};

TEST_P(OrdemDeProducao, CfopDoTipoDePedido)
{
    // Discount and freight are passed as 0 just to reach the last argument, the customer, whose
    // state decides the CFOP.
    Pedido(10, 100, 0, 0, GetParam().cliente);
    Item(10, 1, 1, 100);
    ASSERT_EQ(Faturar({10}, [](TOtr_PedidoToNotaFiscal &c) { c.OrdemProducao = true; }), QString());
    EXPECT_EQ(Inteiro(QStringLiteral("select FK_CFOP from NOTA_FISCAL")), GetParam().cfop);
}
INSTANTIATE_TEST_SUITE_P(Casos, OrdemDeProducao, testing::ValuesIn(kProducao),
                         [](const auto &i) { return std::string(i.param.nome); });

// The taxable unit: conversion type 0 multiplies the quantity and divides the
// price; a unit not in use leaves both at 0; a factor of 0 is refused.
TEST_F(PedidoToNotaFiscal, UnidadeTributavelConverteQuantidadeEPreco)
{
    Executar(QStringLiteral("insert into PRODUTO_UNIDADE (ID, SIGLA) values (77, 'DZ')"));
    Executar(QStringLiteral("insert into PRODUTO_UN_TRIB (ID, FK_PRODUTO, FK_UNIDADE, UTILIZA, EAN, FATOR_CONVERSAO_TIPO, "
                            "FATOR_CONVERSAO) values (1, 101, 77, 'S', '2000000000015', 0, 12)"));
    Pedido(10, 60);
    Item(10, 1, 2, 30);
    ASSERT_EQ(Faturar({10}), QString());
    // With a factor of 12, 2 units become 2 x 12 = 24 and the price 30 / 12 = 2.5, so the line is
    // still worth 60.
    EXPECT_EQ(Valor(QStringLiteral("select FK_UNIDADE_TRIB || '/' || TRIB_QUANTIDADE || '/' || TRIB_VALOR_UNIT || '/' || "
                                   "coalesce(TRIB_EAN, '-') from NOTA_FISCAL_ITEM"))
                  .AsString(),
              QStringLiteral("77/24.0000/2.5000000000/"));
    // With conversion type 0 the price is divided by the factor, so 0 cannot be used and the run
    // has to be refused.
    Executar(QStringLiteral("update PRODUTO_UN_TRIB set FATOR_CONVERSAO = 0"));
    // A second order is needed, because order 10 has its invoice by now and would be refused for
    // that reason.
    Pedido(11, 60);
    Item(11, 1, 2, 30);
    const QString lErro = Faturar({11});
    // Only the start and the end of the message are compared, which leaves out the product's own
    // text between them. The start names the item's sequence, so the user can find the line to
    // correct.
    EXPECT_TRUE(lErro.startsWith(QStringLiteral("SEQUENCIA: 1 - PRODUTO: "))) << lErro.toStdString();
    EXPECT_TRUE(lErro.endsWith(QStringLiteral("\r\n Fator de conversão, da unidade tributaria igual a 0!")))
        << lErro.toStdString();
}

// Which delivery address an invoice gets: the order's own, else the customer's
// first one when the setting copies it, never one without street or CEP.
struct CasoEndereco {
    const char *nome;
    int enderecoDoPedido;  // 0: none chosen on the order
    bool copiaAutomatica;
    // The CEP given to address 97, the first delivery address of the customer.
    const char *cepPrimeiro;
    const char *esperado;  // "" when no address is written
};
class EnderecoDaNota : public PedidoToNotaFiscal, public testing::WithParamInterface<CasoEndereco> {
protected:
    void TearDown() override
    {
        // This setting is part of the global configuration and would otherwise stay on for the
        // tests that follow.
        GSysCfg()->Geral()->CopiaAutomaticoEndNF = false;
        PedidoToNotaFiscal::TearDown();
    }
};

TEST_P(EnderecoDaNota, VemDoPedidoOuDoPrimeiroDoCliente)
{
    const CasoEndereco &c = GetParam();
    GSysCfg()->Geral()->CopiaAutomaticoEndNF = c.copiaAutomatica;
    Pedido(10, 100);
    Item(10, 1, 1, 100);
    // A decoy: it has the lowest ID of the three, but TIPO_ENDERECO 0 instead of 2, so the
    // automatic copy must pass it over.
    Executar(QStringLiteral("insert into CADASTRO_ENDERECO (ID, FK_CADASTRO, TIPO_ENDERECO, UF, LOGRADOURO, CEP) values "
                            "(96, 31, 0, 'SP', 'RUA COBRANCA', '01001000')"));
    Executar(QStringLiteral("insert into CADASTRO_ENDERECO (ID, FK_CADASTRO, TIPO_ENDERECO, UF, LOGRADOURO, CEP) values "
                            "(97, 31, 2, 'SP', 'RUA PRIMEIRA', '%1')")
                 .arg(QLatin1String(c.cepPrimeiro)));
    // Complete like 97 but later, so it should appear on the invoice only when the order itself
    // names it.
    Executar(QStringLiteral("insert into CADASTRO_ENDERECO (ID, FK_CADASTRO, TIPO_ENDERECO, UF, LOGRADOURO, CEP) values "
                            "(98, 31, 2, 'SP', 'RUA SEGUNDA', '01002000')"));
    if (c.enderecoDoPedido > 0)
        Executar(QStringLiteral("update PEDIDO set FK_CADASTRO_ENDERECO = %1 where ID = 10").arg(c.enderecoDoPedido));
    ASSERT_EQ(Faturar({10}), QString());
    // list joins all the streets found, so a second address written by mistake would show up in
    // the text too. With no row at all list gives null, which the coalesce turns into an empty
    // text.
    EXPECT_EQ(Valor(QStringLiteral("select coalesce(list(LOGRADOURO), '') from NOTA_FISCAL_ENDERECO")).AsString(),
              QLatin1String(c.esperado));
}

// With 98 chosen on the order, RUA SEGUNDA is expected whether the copy setting is on or off: the
// order's choice comes before the customer's first address. With none chosen, the setting alone
// decides between no address and RUA PRIMEIRA.
INSTANTIATE_TEST_SUITE_P(
    Entrega, EnderecoDaNota,
    testing::Values(CasoEndereco{"DoPedido", 98, false, "01001000", "RUA SEGUNDA"},
                    CasoEndereco{"DoPedidoMesmoComCopia", 98, true, "01001000", "RUA SEGUNDA"},
                    CasoEndereco{"SemPedidoESemCopiaNenhum", 0, false, "01001000", ""},
                    CasoEndereco{"CopiaOPrimeiroDeEntrega", 0, true, "01001000", "RUA PRIMEIRA"},
                    CasoEndereco{"PrimeiroSemCepNaoVai", 0, true, "", ""}),
    [](const auto &info) { return std::string(info.param.nome); });

}  // namespace
