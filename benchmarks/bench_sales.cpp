// Sales orders: one item posted with its taxes, an order of 200 items saved and
// settled, the stock balance of a product with a million moves, the order
// screen: opened, its first page of orders, an item keyed on it; and the sales
// rules: the discount engine on an item change among 1,000 cached rules, and
// the grade discounts of an order of 200 items, the sale limit of a customer
// with 10,000 open instalments, and a quote of 200 items turned into a sale.
#include <QApplication>
#include <QElapsedTimer>

#include <memory>

#include "BenchPrograma.h"
#include "BenchTempo.h"
#include "FixtureImpostos.h"
#include "TAbsDataBase.h"
#include "TBaseDadosPadrao.h"
#include "TDadosGerais.h"
#include "ZelnarBench.h"
#include "ZelnarCore.h"
#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "pedido/TMov_Pedido.h"
#include "pedido/TMov_PedidoItem.h"
#include "pedido/TMov_VendaPedido.h"
#include "pedido/TMov_VendaPedidoItem.h"
#include "TAbsDataSetPaginado.h"
#include "TPZ_Interface.h"
#include "pedido/forms/TfMov_VendaPedido.h"
#include "pedido/uTOtr_PedidoDesconto.h"
#include "pedido/uTOtr_PedidoDescontoGrade.h"
#include "pedido/uTOtr_LimiteDeVenda.h"
#include "pedido/uTMov_OrcamentoToPedido.h"
#include "TAbsDtSet.h"
#include "TAbsTransaction.h"
#include "config/settings/TSysCfgGeral.h"
#include "enums/TControlaCreditoLocal.h"
#include "enums/TPedidoDesconto.h"
#include "enums/TVlrLimiteVendasTipo.h"

namespace {

// Number of lines in the orders built here. The checks depend on it as well: settling must lower
// the stock by 200, and the grade discount must reach 200 / 3 = 66 lines.
constexpr int kItens = 200;
// Zero means that the stock moves are not inserted yet. The library may call a benchmark function
// several times while it settles the number of iterations, so the count is kept outside to insert
// them only once.
int gMovimentos = 0;

// Prepares the database for the order benchmarks and is handed to BenchPrograma::Base as a
// callback. The fixture has to be loaded first, since the updates below change rows that must
// already be there. The numbers set here, company 21, product 101, order type 1 and price table 1,
// are repeated as literals throughout the benchmarks and have to change together.
void PrepararBase(TAbsDataBase *b)
{
    CarregarFixtureImpostos(b);
    b->ExecuteSQL(nullptr, QStringLiteral("update TIPO_PEDIDO set GERA_ESTOQUE = 'S', ESTOQUE_ENTRADA_SAIDA = 'S', "
                                          "STATUS_TP_PEDIDO = 0 where ID = 1"));
    b->ExecuteSQL(nullptr, QStringLiteral("insert into TABELA_PRECO (ID, DESCRICAO, STATUS) values (1, 'VAREJO', 0)"));
    b->ExecuteSQL(nullptr, QStringLiteral("insert into PRODUTO_PRECO (ID, FK_PRODUTO, FK_TABELA_PRECO, VALOR) "
                                          "values (1, 101, 1, 100)"));
    // The price table is set twice, here in the database parameters and below in the configuration
    // held in memory; the two must name the same table.
    b->ExecuteSQL(nullptr, QStringLiteral("update PARAMETROS set FK_PDV_TIPO_PEDIDO = 1, FK_TABELA_PRECO = 1"));
    DadosGerais->SetEmpresaID(21);
    GSysCfg()->Geral()->Venda()->TabelaPrecoId = 1;
}

// Gives the database under one fixed name with PrepararBase as its setup, so the benchmarks share
// their data. What one of them inserts or changes is there for the next, which is why several use
// products, customers or ID ranges of their own.
TAbsDataBase *Base()
{
    return BenchPrograma::Base(QStringLiteral("vendas.fdb"), PrepararBase);
}

using BenchTempo::Ms;

// An order model with its item model. The items are created with the order as their parent and
// held by a plain pointer, which is not deleted here; it must not be used after Pedido is gone.
struct TPedido {
    std::unique_ptr<TMov_VendaPedido> Pedido;
    TMov_VendaPedidoItem *Itens = nullptr;
    TPedido()
    {
        Pedido.reset(TBase::Create<TMov_VendaPedido>(nullptr, Base()));
        Itens = TBase::Create<TMov_VendaPedidoItem>(Pedido.get());
    }
    // Starts a new order for customer 31. It has to run before the first call to Item, which adds
    // lines to the order that is open.
    void Novo()
    {
        Pedido->Incluir();
        Pedido->Campo(QStringLiteral("FK_CADASTRO"))->SetAsInteger(31);
    }
    // Adds one line of product 101 with a quantity of 1 and posts it. The unit quantity is what
    // lets the checks count lines as units, both for the stock and for the free units of the
    // grade.
    void Item()
    {
        Itens->Incluir();
        Itens->Campo(QStringLiteral("FK_PRODUTO"))->SetAsInteger(101);
        Itens->Campo(QStringLiteral("QUANTIDADE"))->SetAsFloat(1);
        Itens->Gravar();
    }
};

// The operator leaves an item row: its rules, the taxes of the database and the header totals.
void BM_OrderItemPost(benchmark::State &state)
{
    // All iterations add to the same order, so the first posts into an empty one and the hundredth
    // into one of 99 items. Any cost that grows with the order is therefore part of the average.
    TPedido p;
    p.Novo();
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        p.Item();
        state.SetIterationTime(Ms(t) / 1000);
    }
    // Checked after the loop: without a line in the header count or with a zero tax value, the
    // readings would have measured a post that skipped the work of interest.
    if (p.Pedido->Campo(QStringLiteral("NRO_ITENS"))->AsInteger() < 1 || p.Itens->Campo(QStringLiteral("VALOR_ICMS"))->AsFloat() == 0)
        state.SkipWithError("the item has no taxes");
}
ZELNAR_BENCHMARK(BM_OrderItemPost)->Unit(benchmark::kMillisecond)->UseManualTime();

void BM_Order200ItemsSave(benchmark::State &state)
{
    // Each round needs a fresh order, because saving is what is measured. Filling it with 200
    // lines happens before the clock starts, and only Gravar and SendToDB are timed. The saved
    // orders are not removed here, so the tables grow with the rounds.
    for (auto _ : state) {
        TPedido p;
        p.Novo();
        for (int n = 0; n < kItens; ++n)
            p.Item();
        QElapsedTimer t;
        t.start();
        p.Pedido->Gravar();
        p.Pedido->SendToDB();
        state.SetIterationTime(Ms(t) / 1000);
    }
}
ZELNAR_BENCHMARK(BM_Order200ItemsSave)->Unit(benchmark::kMillisecond)->UseManualTime();

// Settling moves the stock of every item, in the triggers of the save.
void BM_Order200ItemsSettle(benchmark::State &state)
{
    for (auto _ : state) {
        TPedido p;
        p.Novo();
        for (int n = 0; n < kItens; ++n)
            p.Item();
        // Saves the order in its first state outside the reading, so that the timed part holds
        // only the change of status and its effects.
        p.Pedido->Gravar();
        p.Pedido->SendToDB();
        // The stock before settling. The procedure takes the place of a table and has no key to
        // search by, so the lookup compares the constant 0 with the literal 0, which always
        // matches.
        const double lAntes = Base()->GetLookup(Variant(0), QStringLiteral("0"),
                                                QStringLiteral("SP_GET_PRODUTO_SALDO(21, 101, 0, 0)"),
                                                QStringLiteral("SALDO"), {}, nullptr, false).AsDouble();
        QElapsedTimer t;
        t.start();
        p.Pedido->Editar();
        // This change of status is what makes the save below move the stock.
        p.Pedido->Campo(QStringLiteral("STATUS"))->SetAsInteger(2);
        p.Pedido->Gravar();
        p.Pedido->SendToDB();
        state.SetIterationTime(Ms(t) / 1000);
        const double lDepois = Base()->GetLookup(Variant(0), QStringLiteral("0"),
                                                 QStringLiteral("SP_GET_PRODUTO_SALDO(21, 101, 0, 0)"),
                                                 QStringLiteral("SALDO"), {}, nullptr, false).AsDouble();
        // Compares the difference and not the balance itself, since earlier rounds have already
        // moved the same product: going from -200 to -400 is as right as going from 0 to -200. The
        // quantities are whole numbers, so the doubles compare exactly.
        if (lAntes - lDepois != kItens)
            state.SkipWithError("the settled order did not move its items");
    }
}
ZELNAR_BENCHMARK(BM_Order200ItemsSettle)->Unit(benchmark::kMillisecond)->UseManualTime();

void BM_StockBalance1MMoves(benchmark::State &state)
{
    TAbsDataBase *b = Base();
    // The moves go to product 102, which the orders here do not sell, so its balance does not
    // depend on which other benchmarks have run.
    if (gMovimentos == 0) {
        gMovimentos = ZelnarBench::Tamanho(1000000, 10000);
        // Moves of product 102, each appended and folded as a save appends it.
        b->ExecuteSQL(nullptr, QStringLiteral("execute block as declare i integer = 1; begin\n"
                                              "  while (i <= %1) do begin\n"
                                              "    execute procedure SP_ESTOQUE_MOVIMENTAR(21, 102, null, null, "
                                              "iif(mod(:i, 3) = 0, 2, -1));\n"
                                              "    i = i + 1;\n"
                                              "  end\n"
                                              "end")
                                   .arg(gMovimentos));
    }
    // Every third move adds 2 and the others take 1. For 1000000 moves, 333333 add 666666 and
    // 666667 take 666667, which leaves -1. For 10000 moves the result is also -1, from 6666 -
    // 6667.
    const double lEsperado = -(gMovimentos - gMovimentos / 3) + 2.0 * (gMovimentos / 3);
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        const double lSaldo = b->GetLookup(Variant(0), QStringLiteral("0"), QStringLiteral("SP_GET_PRODUTO_SALDO(21, 102, 0, 0)"),
                                           QStringLiteral("SALDO"), {}, nullptr, false)
                                  .AsDouble();
        state.SetIterationTime(Ms(t) / 1000);
        // The expected balance is a whole number that a double holds exactly, so a plain
        // comparison is enough.
        if (lSaldo != lEsperado)
            state.SkipWithError("wrong balance");
    }
}
ZELNAR_BENCHMARK(BM_StockBalance1MMoves)->Unit(benchmark::kMillisecond)->UseManualTime();

// Opens the order screen and runs the event loop once, so that events queued by its creation are
// handled before it returns. CreateForm fills in the pointer, and the callers delete the form.
TfMov_VendaPedido *AbrirTela()
{
    TfMov_VendaPedido *t = nullptr;
    TPZ_Interface::CreateForm(t, wsNormal);
    QApplication::processEvents();
    return t;
}

// From the menu's click to a screen shown, built from its description and bound.
void BM_OrderScreenOpen(benchmark::State &state)
{
    // Called only for its effect: the database is connected and filled before the clock starts, so
    // the first opening does not pay for it.
    Base();
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        TfMov_VendaPedido *lTela = AbrirTela();
        state.SetIterationTime(Ms(t) / 1000);
        // Destroying the screen comes after the reading, and each round builds a new one.
        delete lTela;
    }
}
ZELNAR_BENCHMARK(BM_OrderScreenOpen)->Unit(benchmark::kMillisecond)->UseManualTime();

// As with the stock moves, zero means not inserted yet, so repeated calls of the benchmark do not
// insert the same IDs again.
int gPedidos = 0;

// "Pesquisar" with every filter empty over 100,000 sales orders: the first page, newest first.
void BM_OrderSearch100k(benchmark::State &state)
{
    TAbsDataBase *b = Base();
    if (gPedidos == 0) {
        gPedidos = ZelnarBench::Tamanho(100000, 2000);
        // The IDs start at 1000001, a range of their own above the other IDs written out here. The
        // status runs through 0 to 4 and the issue dates spread over 3000 days, so the rows are
        // not in date order by ID: order 2999 is the oldest of its cycle and order 3000 falls on
        // the newest day.
        b->ExecuteSQL(nullptr, QStringLiteral("execute block as declare i integer = 1; begin\n"
                                              "  while (i <= %1) do begin\n"
                                              "    insert into PEDIDO (ID, NRO_PEDIDO, FK_EMPRESA, FK_CADASTRO, FK_TIPO_PEDIDO, "
                                              "STATUS, DATA_EMISSAO, TOTAL_PEDIDO) values (1000000 + :i, 'B' || :i, 21, 31, 1, "
                                              "mod(:i, 5), dateadd(-mod(:i, 3000) day to date '2026-01-01'), :i);\n"
                                              "    i = i + 1;\n"
                                              "  end\n"
                                              "end")
                                   .arg(gPedidos));
    }
    // The screen is opened once, outside the loop, so the readings hold the search alone.
    TfMov_VendaPedido *lTela = AbrirTela();
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        lTela->Pesquisar();
        state.SetIterationTime(Ms(t) / 1000);
        // A page must bring at least 100 rows, or all of them if there were fewer. Even the short
        // mode inserts 2000, so 100 is the limit that applies.
        if (lTela->FConsulta->DtSet()->RecordCount() < qMin(100, gPedidos))
            state.SkipWithError("the first page is short");
        // Closes the result after each reading, so the next search opens its query anew.
        lTela->FConsulta->Fechar();
    }
    delete lTela;
}
ZELNAR_BENCHMARK(BM_OrderSearch100k)->Unit(benchmark::kMillisecond)->UseManualTime();

// Ctrl+N, the product and its quantity, Ctrl+G: the panel's row posted with its taxes.
void BM_OrderItemKeyed(benchmark::State &state)
{
    Base();
    TfMov_VendaPedido *lTela = AbrirTela();
    // One order is kept for all rounds and gains a line in each, so later rounds work on a longer
    // order, as in BM_OrderItemPost.
    lTela->Novo();
    lTela->FPedido->Campo(QStringLiteral("FK_CADASTRO"))->SetAsInteger(31);
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        lTela->NovoItem();
        lTela->FPedidoItem->Campo(QStringLiteral("FK_PRODUTO"))->SetAsInteger(101);
        lTela->FPedidoItem->Campo(QStringLiteral("QUANTIDADE"))->SetAsFloat(2);
        lTela->GravarItem();
        // Inside the reading, so that screen updates queued by the post are counted too.
        QApplication::processEvents();
        state.SetIterationTime(Ms(t) / 1000);
    }
    if (lTela->FPedido->Campo(QStringLiteral("TOTAL_PRODUTO"))->AsFloat() <= 0)
        state.SkipWithError("the item did not reach the totals");
    // Drops the order before the screen is deleted; it is not meant to be saved.
    lTela->FPedido->Cancelar();
    delete lTela;
}
ZELNAR_BENCHMARK(BM_OrderItemKeyed)->Unit(benchmark::kMillisecond)->UseManualTime();

// An item change among 1,000 above-X rules of other companies, the product's
// own take-3-pay-2 rule cached: what the operator waits for on each field.
void BM_DiscountEngineItem(benchmark::State &state)
{
    // The rules are put straight into the configuration held in memory, which is shared by the
    // whole process. The list is emptied first so that it holds exactly the 1000 rules added here.
    TSysCfgGeralVenda *v = GSysCfg()->Geral()->Venda();
    v->DescontoAcumulativoAcimaX.clear();
    for (int n = 0; n < 1000; ++n) {
        TRecordPedidoDesconto r;
        // Companies 1000 to 1999, so none of these rules belongs to company 21, whose order is
        // priced below. They make the list long without changing the result.
        r.EMPRESA = 1000 + n;
        r.ID = 10000 + n;
        r.TIPO = n % 2 ? TPdDs_AcimaXdescontoY : TPdDs_AcimaXtrocaTabela;
        r.QTD_ACIMA = r.QTD_TRTB = 5;
        v->DescontoAcumulativoAcimaX.append(r);
    }
    TRecordPedidoDesconto lRegra;
    lRegra.EMPRESA = 21;
    lRegra.ID = 1;
    lRegra.TIPO = TPdDs_LeveXpagueY;
    lRegra.PRODUTO = 101;
    lRegra.QTD_LEVE = 3;
    lRegra.QTD_PAGUE = 2;
    // The key joins company and product with a bar. It must agree with the EMPRESA and PRODUTO of
    // the rule and with the order and item below.
    v->ListaDesconto.insert(QStringLiteral("21|101"), lRegra);
    TPedido p;
    p.Novo();
    p.Pedido->Campo(QStringLiteral("FK_EMPRESA"))->SetAsInteger(21);
    p.Itens->Incluir();
    p.Itens->Campo(QStringLiteral("FK_PRODUTO"))->SetAsInteger(101);
    // Three units reach the QTD_LEVE of the rule, so it applies: take three, pay for two. The item
    // is left open and not posted, since the engine works on the row being edited.
    p.Itens->Campo(QStringLiteral("QUANTIDADE"))->SetAsFloat(3);
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        // Runs again and again on the same open item, so from the second round on the discount is
        // already in place when it is called.
        TOtr_PedidoDesconto::SetDesconto(p.Itens);
        state.SetIterationTime(Ms(t) / 1000);
    }
    // 1 is the ID given to the product's rule above; the 1000 others start at 10000, so the check
    // also tells which rule was chosen.
    if (p.Itens->Campo(QStringLiteral("FK_DESC_AUTO"))->AsInteger() != 1)
        state.SkipWithError("the product's rule was not applied");
    // Drops the open item and empties both rule lists, so that the benchmarks that follow in the
    // same process do not price with these rules.
    p.Itens->Cancelar();
    v->DescontoAcumulativoAcimaX.clear();
    v->ListaDesconto.clear();
}
ZELNAR_BENCHMARK(BM_DiscountEngineItem)->Unit(benchmark::kMillisecond)->UseManualTime();

// The fiscal recalculation's grade step over a saved order of 200 items of one
// grade: the free units handed out and the order written back.
void BM_GradeDiscount200(benchmark::State &state)
{
    TAbsDataBase *b = Base();
    // These statements update when the ID exists, so the function can be called several times on
    // the same database without a duplicate key.
    b->ExecuteSQL(nullptr, QStringLiteral("update or insert into PRODUTO_GRADE (ID, DESCRICAO) values (1, 'GRADE') "
                                          "matching (ID)"));
    b->ExecuteSQL(nullptr, QStringLiteral("update or insert into PRODUTO_GRADE_ITEM (ID, FK_PRODUTO_GRADE, FK_PRODUTO) "
                                          "values (1, 1, 101) matching (ID)"));
    b->ExecuteSQL(nullptr, QStringLiteral("update or insert into PEDIDO_DESCONTO (ID, FK_EMPRESA, TIPO, STATUS, "
                                          "FK_PRODUTO_GRADE, LEVEX_QUANT_LEVE, LEVEX_QUANT_PAGUE) "
                                          "values (1, 21, 10, 0, 1, 3, 2) matching (ID)"));
    // The rules are remembered between calls, so the memory is cleared to make the rule just
    // written take part.
    TOtr_PedidoDescontoGrade::EsquecerRegras();
    for (auto _ : state) {
        TPedido p;
        p.Novo();
        for (int n = 0; n < kItens; ++n)
            p.Item();
        p.Pedido->Gravar();
        p.Pedido->SendToDB();
        // Read after the order has been sent to the database, because the lookup and the second
        // model below find the order by this ID.
        const qint32 lId = p.Pedido->Campo(QStringLiteral("ID"))->AsInteger();
        // The saved order as the recalculation holds it; its load is the order model's.
        TAbsTransaction lTransacao(b);
        lTransacao.StartTransaction();
        // A second model of the same order, on a transaction of its own. It is declared after
        // lTransacao and so destroyed before it. The item model is created before the load, so
        // that it is there when the children are read.
        std::unique_ptr<TMov_Pedido> lPedido(TBase::Create<TMov_Pedido>(&lTransacao));
        auto *lItens = TBase::Create<TMov_PedidoItem>(lPedido.get());
        lPedido->LoadFromDBChildrens({Variant(lId)});
        QElapsedTimer t;
        t.start();
        lPedido->Editar();
        TOtr_PedidoDescontoGrade::SetDescontoGrade(lPedido.get(), lItens);
        lPedido->Gravar();
        lPedido->SendToDB();
        // The commit is part of the reading. It also has to come before the lookup below, which
        // runs outside this transaction and checks what was really written.
        lTransacao.Commit();
        state.SetIterationTime(Ms(t) / 1000);
        const int lLivres = b->GetLookup(Variant(lId), QStringLiteral("FK_PEDIDO"), QStringLiteral("PEDIDO_ITEM"),
                                         QStringLiteral("count(*)"), QStringLiteral("VALOR_DESCONTO > 0"), nullptr, false)
                                .AsInteger();
        // Taking three and paying two frees one unit in three: 200 lines of one unit hold 66 full
        // sets, or 198 units, and the last 2 free nothing. Integer division gives the same 66.
        if (lLivres != kItens / 3)
            state.SkipWithError("the grade's free units were not handed out");
    }
    // Removes the rule from the shared database, so that orders of other benchmarks are not
    // discounted by it; the grade itself stays.
    b->ExecuteSQL(nullptr, QStringLiteral("delete from PEDIDO_DESCONTO where ID = 1"));
}
ZELNAR_BENCHMARK(BM_GradeDiscount200)->Unit(benchmark::kMillisecond)->UseManualTime();

// Customer C2 (32) owes 1.00 on each of its open instalments, half of them
// tied to its own orders.
void BM_SaleLimit10k(benchmark::State &state)
{
    TAbsDataBase *b = Base();
    // Zero until the instalments exist, so they are inserted once however often the library calls
    // this function. The parameters changed with them are not put back and stay in force for
    // whatever runs later on this database.
    static int lParcelas = 0;
    if (lParcelas == 0) {
        lParcelas = ZelnarBench::Tamanho(10000, 500);
        b->ExecuteSQL(nullptr, QStringLiteral("update PARAMETROS set UTILIZA_LIMITE_VENDAS_CLIENTE = 2, LIMITE_VENDAS_POR = 0"));
        b->ExecuteSQL(nullptr, QStringLiteral("update CADASTRO set LIMITE_VENDA_VALOR = 1000000 where ID = 32"));
        // The one order that the instalments with an even number point to; it must be inserted
        // before them. The odd ones have no order, so the total has to gather both kinds.
        b->ExecuteSQL(nullptr, QStringLiteral("insert into PEDIDO (ID, FK_EMPRESA, FK_CADASTRO, FK_TIPO_PEDIDO, STATUS) "
                                              "values (990001, 21, 32, 1, 2)"));
        b->ExecuteSQL(nullptr, QStringLiteral("execute block as declare i integer = 1; begin\n"
                                              "  while (i <= %1) do begin\n"
                                              "    insert into CONTA (ID, FK_CADASTRO, ORIGEM, DATA_EMISSAO, FK_PEDIDO)\n"
                                              "      values (800000 + :i, 32, 0, current_timestamp, iif(mod(:i, 2) = 0, 990001, null));\n"
                                              "    insert into CONTA_PARCELA (ID, FK_CONTA, VALOR_PARCELA, STATUS)\n"
                                              "      values (800000 + :i, 800000 + :i, 1, 0);\n"
                                              "    i = i + 1;\n"
                                              "  end\n"
                                              "end")
                                   .arg(lParcelas));
    }
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        // Both calls are made for customer 32, while the orders built by the other benchmarks
        // belong to customer 31 and so do not add to this debt.
        const double lAberto = TOtr_LimiteDeVenda::TotaldeVenda(32, VlrLimiteVenda_Acumulativo);
        const bool lPermite = TOtr_LimiteDeVenda::PermiteVenda(32, 100, TCtCrLcl_Venda);
        // Two questions are asked per round, so the time is halved to give the average of one: 8
        // ms for both is recorded as 0.004 seconds.
        state.SetIterationTime(Ms(t) / 2 / 1000);
        // At 1 per instalment the open total equals their number, 10000 in the full run. A further
        // sale of 100 stays far below the limit of 1000000, so it must be allowed.
        if (lAberto != lParcelas || !lPermite)
            state.SkipWithError("wrong open amount");
    }
}
ZELNAR_BENCHMARK(BM_SaleLimit10k)->Unit(benchmark::kMillisecond)->UseManualTime();

// The conversion checks the quote, saves it under the sale type and runs the
// customer's and every product's rules again, the prices kept.
void BM_QuoteToSale200(benchmark::State &state)
{
    for (auto _ : state) {
        // A conversion changes the order it works on, so each round needs a new quote. Building
        // and saving it is not timed.
        TPedido p;
        p.Novo();
        // Type 2 makes this order a quote, and it is set before the items are added. The
        // conversion is expected to leave type 1, the one PrepararBase stores in the parameters.
        p.Pedido->Campo(QStringLiteral("FK_TIPO_PEDIDO"))->SetAsInteger(2);
        for (int n = 0; n < kItens; ++n)
            p.Item();
        p.Pedido->Gravar();
        p.Pedido->SendToDB();
        QElapsedTimer t;
        t.start();
        const bool lVenda = TOrcamentoToPedido::ExecuteTotal(p.Pedido.get(), p.Itens);
        state.SetIterationTime(Ms(t) / 1000);
        // Checks three things: that the conversion reports success, that the order now has the
        // sale type, and that none of the 200 lines was lost or doubled on the way.
        if (!lVenda || p.Pedido->Campo(QStringLiteral("FK_TIPO_PEDIDO"))->AsInteger() != 1 ||
            p.Itens->DtSet()->RecordCount() != kItens)
            state.SkipWithError("the quote did not become a sale of its items");
    }
}
ZELNAR_BENCHMARK(BM_QuoteToSale200)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace

int main(int argc, char **argv)
{
    // Must come before the application object, which chooses its platform plugin when it is built;
    // the order screens then need no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication lApp(argc, argv);
    // Comes before Executar, because the benchmarks create models and forms as soon as they run.
    InicializarZelnarCore();
    // The callback turns the measured times into figures. T looks a time up by the name of the
    // benchmark, so renaming a function above means changing the text here too.
    return BenchPrograma::Executar(&argc, argv, [](const BenchPrograma::TTempo &T) {
        // The last number is the budget in milliseconds and appears again in the name of the
        // second figure, so the two have to be changed together.
        ZelnarBench::FiguraNoOrcamento("order_item_post", T("BM_OrderItemPost"), "ms", 3, "order_item_post_of_budget_3ms", 3);
        ZelnarBench::FiguraNoOrcamento("order_200_items_save", T("BM_Order200ItemsSave"), "ms", 2,
                                       "order_200_items_save_of_budget_100ms", 100);
        ZelnarBench::FiguraNoOrcamento("order_200_items_settle", T("BM_Order200ItemsSettle"), "ms", 2,
                                       "order_200_items_settle_of_budget_100ms", 100);
        ZelnarBench::FiguraNoOrcamento("stock_balance_1m_moves", T("BM_StockBalance1MMoves"), "ms", 3,
                                       "stock_balance_1m_moves_of_budget_20ms", 20);
        ZelnarBench::FiguraNoOrcamento("order_screen_open", T("BM_OrderScreenOpen"), "ms", 2,
                                       "order_screen_open_of_budget_150ms", 150);
        ZelnarBench::FiguraNoOrcamento("order_search_100k", T("BM_OrderSearch100k"), "ms", 2,
                                       "order_search_100k_of_budget_100ms", 100);
        ZelnarBench::FiguraNoOrcamento("order_item_keyed", T("BM_OrderItemKeyed"), "ms", 2,
                                       "order_item_keyed_of_budget_20ms", 20);
        ZelnarBench::FiguraNoOrcamento("discount_engine_item", T("BM_DiscountEngineItem"), "ms", 3,
                                       "discount_engine_item_of_budget_1ms", 1);
        ZelnarBench::FiguraNoOrcamento("grade_discount_200", T("BM_GradeDiscount200"), "ms", 2,
                                       "grade_discount_200_of_budget_50ms", 50);
        ZelnarBench::FiguraNoOrcamento("sale_limit_10k", T("BM_SaleLimit10k"), "ms", 2, "sale_limit_10k_of_budget_20ms", 20);
        ZelnarBench::FiguraNoOrcamento("quote_to_sale_200", T("BM_QuoteToSale200"), "ms", 2,
                                       "quote_to_sale_200_of_budget_300ms", 300);
    });
}
