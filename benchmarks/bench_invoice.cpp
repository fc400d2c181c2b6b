// Invoices: billing an order of 200 items (insert, database tax recalculation,
// observation texts, REDF, payment), loading that invoice with its items into
// the entities, one quantity change through the item rules, the observation
// texts of the 200-item invoice and freight spread over its items; the invoice
// screen opening, loading and saving that invoice, and its first search page over
// 100,000 invoices.
#include <QApplication>
#include <QElapsedTimer>

#include <QSet>

#include <atomic>
#include <cmath>
#include <memory>
#include <thread>
#include <vector>

#include "BaseNoServidor.h"
#include "BenchPrograma.h"
#include "notafiscal/TOtr_NotaFiscalNumero.h"
#include "FixtureImpostos.h"
#include "TAbsDataBase.h"
#include "TAbsDtSet.h"
#include "TBaseDadosPadrao.h"
#include "TDadosGerais.h"
#include "ZelnarBench.h"
#include "ZelnarCore.h"
#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "notafiscal/TMov_NotaFiscal.h"
#include "notafiscal/TMov_NotaFiscalItem.h"
#include "notafiscal/TOtr_NotaFiscalObservacaoSet.h"
#include "notafiscal/TOtr_PedidoToNotaFiscal.h"
#include "tributacao/TOtr_NotaFiscalRecalculo.h"
#include "TAbsTransaction.h"
#include "notafiscal/forms/TfMov_NotaFiscal.h"
#include "notafiscal/TOtr_NotaFiscalDivisao.h"
#include "notafiscal/uTOtr_CopiaNotaFiscal.h"
#include "notafiscal/uTOtr_PedidoExcluir.h"
#include "TPZ_Interface.h"
#include "TAbsDataSetPaginado.h"
#include "TComponent.h"

namespace {

// Times the life of an invoice against one seeded database: billing an order, loading and editing
// the result, using its screen, searching, cancelling, merging, splitting and numbering.
// NovoPedido supplies settled orders and the billing class turns them into invoices. Several
// benchmarks share the last billed invoice through gUltimaNota and bill one themselves if there is
// none, so each can run alone. Preparation and checks sit outside the clock, and a wrong result
// marks the run as an error. Numbering uses a separate loopback server, since it needs real
// concurrent connections.
int gItens = 0;
// The last order id handed out. It also forms the item ids, so it has to keep rising through the
// run.
int gPedido = 0;
// Id of the shared invoice, 0 until one is billed. The cancel, merge and split benchmarks bill
// their own and leave this one alone, so its item count stays at gItens for the checks that rely
// on it.
qint32 gUltimaNota = 0;

// The fixture comes first because the updates below change rows such as order type 1. Company 21,
// made current here, is the one the orders and invoices of this source are written for.
void PrepararBase(TAbsDataBase *b)
{
    CarregarFixtureImpostos(b);
    b->ExecuteSQL(nullptr, QStringLiteral("update TIPO_PEDIDO set NOTA_FISCAL_IMPRIME = 'S', FISCAL_CALCULO = 0 where ID = 1"));
    b->ExecuteSQL(nullptr, QStringLiteral("update PARAMETROS set DOC_FISCAL_NFE_MODELO55 = 'S'"));
    b->ExecuteSQL(nullptr, QStringLiteral("update or insert into PARAMETROS_IMPRESSO (FK_EMPRESA, NOTA_FISCAL_SERIE) "
                                          "values (21, '1') matching (FK_EMPRESA)"));
    b->ExecuteSQL(nullptr, QStringLiteral("update or insert into SITUACAO_TRIB (ID, CODIGO, DESCRICAO) "
                                          "values (1, '000', 'TRIBUTADA') matching (ID)"));
    DadosGerais->SetEmpresaID(21);
    // Both sizes are 200, matching the benchmark names. gItens is 0 until the first Base() call
    // has run this.
    gItens = ZelnarBench::Tamanho(200, 200);
}

TAbsDataBase *Base()
{
    return BenchPrograma::Base(QStringLiteral("notas.fdb"), PrepararBase);
}

// Gives milliseconds, while SetIterationTime wants seconds, hence the division by 1000 at the
// callers: 2,500,000 ns is 2.5 here and 0.0025 there.
double Ms(const QElapsedTimer &t)
{
    return t.nsecsElapsed() / 1e6;
}

// A settled order of gItens items of 10.00 each, written as the order model writes it.
int NovoPedido()
{
    const int lId = ++gPedido;
    Base()->ExecuteSQL(nullptr, QStringLiteral("insert into PEDIDO (ID, NRO_PEDIDO, FK_EMPRESA, FK_TIPO_PEDIDO, FK_CADASTRO, "
                                               "STATUS, DATA_EMISSAO, TOTAL_PRODUTO, TOTAL_PEDIDO, TOTAL_DESCONTO, "
                                               "TOTAL_ACRESCIMO, TOTAL_FRETE, TOTAL_SEGURO, FRETE_POR_CONTA, FINALIDADE_NFE) "
                                               "values (?, ?, 21, 1, 31, 2, current_timestamp, ?, ?, 0, 0, 0, 0, 1, 0)"),
                       {Variant(lId), Variant(QString::number(lId)), Variant(10.0 * gItens), Variant(10.0 * gItens)});
    // One block inserts all items in a single call. Item i of order P gets id P * 10000 + i, so
    // item 7 of order 3 is 30007; ids stay apart while an order has fewer than 10,000 items.
    Base()->ExecuteSQL(nullptr, QStringLiteral("execute block (P integer = ?, N integer = ?) as declare i integer = 1; begin\n"
                                               "  while (i <= N) do begin\n"
                                               "    insert into PEDIDO_ITEM (ID, FK_PEDIDO, FK_PRODUTO, SEQUENCIA, QUANTIDADE, "
                                               "VALOR_UNITARIO, VALOR_DESCONTO, VALOR_ACRESCIMO, FRETE_VALOR, SEGURO_VALOR) "
                                               "values (:P * 10000 + :i, :P, 101, :i, 1, 10, 0, 0, 0, 0);\n"
                                               "    i = i + 1;\n"
                                               "  end\n"
                                               "end"),
                       {Variant(lId), Variant(gItens)});
    return lId;
}

void BM_Billing200Items(benchmark::State &state)
{
    for (auto _ : state) {
        // Each pass bills an order of its own, created before the clock starts.
        const int lPedido = NovoPedido();
        std::unique_ptr<TOtr_PedidoToNotaFiscal> c(TBase::Create<TOtr_PedidoToNotaFiscal>(nullptr, Base()));
        c->SetPedidoID(lPedido);
        QElapsedTimer t;
        t.start();
        // Execute returns a list of invoice ids; the first is kept for the benchmarks that need a
        // billed invoice.
        gUltimaNota = c->Execute().first();
        state.SetIterationTime(Ms(t) / 1000);
        // Read back from the database after the timing. A positive ICMS total shows that the tax
        // recalculation ran, so a billing that left it out cannot pass as a fast one.
        const double lIcms = Base()->GetLookup(Variant(gUltimaNota), QStringLiteral("ID"), QStringLiteral("NOTA_FISCAL"),
                                               QStringLiteral("TOTAL_ICMS_VALOR"), {}, nullptr, false)
                                 .AsDouble();
        if (lIcms <= 0)
            state.SkipWithError("the invoice has no taxes");
    }
}
ZELNAR_BENCHMARK(BM_Billing200Items)->Unit(benchmark::kMillisecond)->UseManualTime();

void BM_InvoiceLoad200Items(benchmark::State &state)
{
    // Covers a run in which the billing benchmark was filtered out; this billing is not timed.
    if (gUltimaNota == 0) {
        std::unique_ptr<TOtr_PedidoToNotaFiscal> c(TBase::Create<TOtr_PedidoToNotaFiscal>(nullptr, Base()));
        c->SetPedidoID(NovoPedido());
        gUltimaNota = c->Execute().first();
    }
    for (auto _ : state) {
        std::unique_ptr<TMov_NotaFiscal> n(TBase::Create<TMov_NotaFiscal>(nullptr, Base()));
        // Created under the invoice before the load, so that LoadFromDBChildrens has an item
        // entity to fill. The row count is then read from it.
        auto *i = TBase::Create<TMov_NotaFiscalItem>(n.get());
        QElapsedTimer t;
        t.start();
        n->LoadFromDBChildrens({Variant(gUltimaNota)});
        state.SetIterationTime(Ms(t) / 1000);
        if (i->DtSet()->RecordCount() != gItens)
            state.SkipWithError("the invoice did not load its items");
    }
}
ZELNAR_BENCHMARK(BM_InvoiceLoad200Items)->Unit(benchmark::kMillisecond)->UseManualTime();

// Returns the shared invoice, billing one if needed, with tax situation, CFOP and tax amounts
// filled in. It can be called repeatedly: the statements overwrite with the same values or fill
// gaps, and add no second row.
qint32 NotaComSituacao()
{
    if (gUltimaNota == 0) {
        std::unique_ptr<TOtr_PedidoToNotaFiscal> c(TBase::Create<TOtr_PedidoToNotaFiscal>(nullptr, Base()));
        c->SetPedidoID(NovoPedido());
        gUltimaNota = c->Execute().first();
    }
    // The situation row must exist before the items are pointed at it.
    Base()->ExecuteSQL(nullptr, QStringLiteral("update or insert into SITUACAO_TRIB (ID, CODIGO, DESCRICAO) values (1, '000', "
                                               "'TRIBUTADA') matching (ID)"));
    // The two amounts agree with each other: 1.5 is 15 percent of an item of 10.00.
    Base()->ExecuteSQL(nullptr, QStringLiteral("update NOTA_FISCAL_ITEM set FK_SITUACAO_TRIB = 1, TRIBUTOS_VALOR = 1.5, "
                                               "TRIBUTOS_PERCENTUAL = 15 where FK_NOTA_FISCAL = ?"),
                       {Variant(gUltimaNota)});
    // coalesce keeps a CFOP the billing already set and writes 1 where there is none.
    Base()->ExecuteSQL(nullptr, QStringLiteral("update NOTA_FISCAL set FK_CFOP = coalesce(FK_CFOP, 1) where ID = ?"),
                       {Variant(gUltimaNota)});
    return gUltimaNota;
}

// The invoice as a screen holds it: owned, so its items keep the header totals running.
struct TNotaNaTela {
    // Members are initialised in the order they are declared, and each one needs the one before:
    // the invoice takes this owner and the items take the invoice. Reordering them would pass on a
    // pointer not yet set.
    std::unique_ptr<TComponent> Dono = std::make_unique<TComponent>();
    TMov_NotaFiscal *Nota = TBase::Create<TMov_NotaFiscal>(Dono.get(), Base());
    TMov_NotaFiscalItem *Itens = TBase::Create<TMov_NotaFiscalItem>(Nota);
    TNotaNaTela()
    {
        // The items entity already exists at this point, so the load fills it too. Editar follows,
        // leaving the header ready for the field changes the benchmarks make.
        Nota->LoadFromDBChildrens({Variant(NotaComSituacao())});
        Nota->Editar();
    }
};

void BM_InvoiceItemRules(benchmark::State &state)
{
    TNotaNaTela t;
    t.Itens->DtSet()->First();
    // The first item is put in edit once, outside the loop, so each pass measures a single field
    // assignment with the rules it sets off.
    t.Itens->Editar();
    TField *lQuantidade = t.Itens->Campo(QStringLiteral("QUANTIDADE"));
    TField *lTotal = t.Itens->Campo(QStringLiteral("TOTAL_ITEM"));
    double q = 1;
    for (auto _ : state) {
        // Switches between 3 and 1 so that each pass is a real change. Items are loaded with
        // quantity 1, so starting at 3 makes the first pass count as well.
        q = q == 1 ? 3 : 1;
        QElapsedTimer c;
        c.start();
        lQuantidade->SetAsFloat(q);
        state.SetIterationTime(Ms(c) / 1000);
        // The unit price is 10.00, so quantity 3 must give 30 and quantity 1 must give 10. The
        // total is read straight after the assignment, which means the rules have to run inside
        // it.
        if (lTotal->AsFloat() != 10 * q)
            state.SkipWithError("the item total did not follow the quantity");
    }
    // Ends the edit without keeping the last quantity tried.
    t.Itens->Cancelar();
}
ZELNAR_BENCHMARK(BM_InvoiceItemRules)->Unit(benchmark::kMillisecond)->UseManualTime();

// The texts as every save writes them: inside its transaction, after the tax
// procedure has rewritten the items; the commit is the save's.
void BM_InvoiceObservations200(benchmark::State &state)
{
    const qint32 lNota = NotaComSituacao();
    std::unique_ptr<TOtr_NotaFiscalObservacaoSet> o(TBase::Create<TOtr_NotaFiscalObservacaoSet>(nullptr, Base()));
    // Created under the observation object, whose transaction the loop starts and commits around
    // both steps.
    auto *lRecalculo = TBase::Create<TOtr_NotaFiscalRecalculo>(o.get());
    TAbsTransaction *t = o->Transaction();
    for (auto _ : state) {
        // The order is that of a save: start, recalculate, write the texts, commit. The
        // recalculation is repeated in each pass so the texts meet freshly rewritten items; its
        // cost and the commit's stay off the clock.
        t->StartTransaction();
        lRecalculo->NotaFiscalId = lNota;
        lRecalculo->ExecuteStoredProcedure();
        o->NotaFiscalId = lNota;
        QElapsedTimer c;
        c.start();
        o->SendToDB();
        state.SetIterationTime(Ms(c) / 1000);
        t->Commit();
        // Looks up an item by its invoice and samples its text, after the commit. It shows that
        // texts were written, not that they are right.
        if (Base()->GetLookup(Variant(lNota), QStringLiteral("FK_NOTA_FISCAL"), QStringLiteral("NOTA_FISCAL_ITEM"),
                              QStringLiteral("INFORMACOES_ADICIONAIS"), {}, nullptr, false)
                .AsString()
                .isEmpty())
            state.SkipWithError("the items got no text");
    }
}
ZELNAR_BENCHMARK(BM_InvoiceObservations200)->Unit(benchmark::kMillisecond)->UseManualTime();

void BM_InvoiceFreightApportion200(benchmark::State &state)
{
    TNotaNaTela t;
    double lFrete = 100;
    for (auto _ : state) {
        // The first pass sets 73.33, the next 100. Over 200 items 100 gives an even 0.50 each,
        // while 73.33 gives 0.36665, which does not come out in whole cents.
        lFrete = lFrete == 100 ? 73.33 : 100;
        QElapsedTimer c;
        c.start();
        // One assignment to the header sets off the whole spread; the item values are read right
        // after it, with no further call.
        t.Nota->Campo(QStringLiteral("TOTAL_FRETE"))->SetAsFloat(lFrete);
        state.SetIterationTime(Ms(c) / 1000);
        double lSoma = 0;
        TAbsDtSet *d = t.Itens->DtSet();
        for (d->First(); !d->Eof(); d->Next())
            lSoma += t.Itens->Campo(QStringLiteral("FRETE_VALOR"))->AsFloat();
        // Rounding must not lose or add money. If each of 200 shares of 73.33 were simply rounded
        // to 0.37, the sum would be 74.00 and this check would fail.
        if (std::abs(lSoma - lFrete) > 0.001)
            state.SkipWithError("the freight was not spread");
    }
}
ZELNAR_BENCHMARK(BM_InvoiceFreightApportion200)->Unit(benchmark::kMillisecond)->UseManualTime();

// CreateForm sets the pointer passed to it. Pending events are then processed, so work the form
// queued while opening is done before the return. The callers delete the form.
TfMov_NotaFiscal *AbrirTela()
{
    TfMov_NotaFiscal *t = nullptr;
    TPZ_Interface::CreateForm(t, wsNormal);
    QApplication::processEvents();
    return t;
}

// Readies the shared invoice for the screen benchmarks. Unlike NotaComSituacao it fills empty item
// codes and leaves existing ones as they are, then writes the observation texts.
qint32 NotaDe200()
{
    if (gUltimaNota == 0) {
        std::unique_ptr<TOtr_PedidoToNotaFiscal> c(TBase::Create<TOtr_PedidoToNotaFiscal>(nullptr, Base()));
        c->SetPedidoID(NovoPedido());
        gUltimaNota = c->Execute().first();
    }
    // The CFOP and situation the fixture's sale type leaves empty: the screen's save checks them.
    Base()->ExecuteSQL(nullptr, QStringLiteral("update NOTA_FISCAL_ITEM set FK_CFOP = coalesce(FK_CFOP, 1), "
                                               "FK_SITUACAO_TRIB = coalesce(FK_SITUACAO_TRIB, 1) where FK_NOTA_FISCAL = ?"),
                       {Variant(gUltimaNota)});
    Base()->ExecuteSQL(nullptr, QStringLiteral("update NOTA_FISCAL set FK_CFOP = coalesce(FK_CFOP, 1) where ID = ?"),
                       {Variant(gUltimaNota)});
    // Its texts as a save would have left them, so the timed save writes what an edit does.
    std::unique_ptr<TOtr_NotaFiscalObservacaoSet> o(TBase::Create<TOtr_NotaFiscalObservacaoSet>(nullptr, Base()));
    o->NotaFiscalId = gUltimaNota;
    o->SendToDB();
    return gUltimaNota;
}

// From the menu's click to the screen shown, built from its description and bound.
void BM_InvoiceScreenOpen(benchmark::State &state)
{
    // Seeds the database before the loop; otherwise the first opening would carry that cost.
    Base();
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        TfMov_NotaFiscal *lTela = AbrirTela();
        // Taken before the delete, so closing the screen is not counted.
        state.SetIterationTime(Ms(t) / 1000);
        delete lTela;
    }
}
ZELNAR_BENCHMARK(BM_InvoiceScreenOpen)->Unit(benchmark::kMillisecond)->UseManualTime();

// The invoice of 200 items onto the typing page: header, items in GridItens, instalments.
void BM_InvoiceScreenLoad200(benchmark::State &state)
{
    const qint32 lNota = NotaDe200();
    TfMov_NotaFiscal *lTela = AbrirTela();
    for (auto _ : state) {
        // Done off the clock before each load, so that a pass does not start straight from the
        // invoice the previous one left on the screen.
        lTela->LoadDados(0);
        QElapsedTimer t;
        t.start();
        lTela->GetNotaFiscal(lNota);
        // Still timed: events queued by the load are part of what the user waits for.
        QApplication::processEvents();
        state.SetIterationTime(Ms(t) / 1000);
        if (lTela->FMov_NtFiscalItem->DtSet()->RecordCount() != gItens)
            state.SkipWithError("the items did not load");
    }
    delete lTela;
}
ZELNAR_BENCHMARK(BM_InvoiceScreenLoad200)->Unit(benchmark::kMillisecond)->UseManualTime();

// F3, the observation changed, F10 on that invoice: the write, its read-back and what the screen shows after.
void BM_InvoiceScreenSave200(benchmark::State &state)
{
    const qint32 lNota = NotaDe200();
    TfMov_NotaFiscal *lTela = AbrirTela();
    int n = 0;
    for (auto _ : state) {
        // The invoice is fetched again before each edit, untimed, so each save starts from what
        // the database holds.
        lTela->GetNotaFiscal(lNota);
        lTela->FMov_NtFiscal->Editar();
        // The counter makes the text differ in each pass ("bench 1", "bench 2"), so there is a
        // real change to save.
        lTela->FMov_NtFiscal->Campo(QStringLiteral("OBSERVACAO_1"))->SetAsString(QStringLiteral("bench %1").arg(++n));
        QElapsedTimer t;
        t.start();
        // The order matters: Gravar closes the edit, SendToDB writes it to the database, and
        // MostrarGravada then shows the stored invoice. All three are timed.
        lTela->FMov_NtFiscal->Gravar();
        lTela->FMov_NtFiscal->SendToDB();
        lTela->MostrarGravada(lNota);
        state.SetIterationTime(Ms(t) / 1000);
        // The items entity must hold all 200 rows again after the save, which shows that the
        // read-back included them.
        if (lTela->FMov_NtFiscalItem->DtSet()->RecordCount() != gItens)
            state.SkipWithError("the items did not reload");
    }
    delete lTela;
}
ZELNAR_BENCHMARK(BM_InvoiceScreenSave200)->Unit(benchmark::kMillisecond)->UseManualTime();

// Stays 0 until the search rows are inserted. A later call of the benchmark function sees it set
// and does not insert the same ids again.
int gNotas = 0;

// "Pesquisar" over 100,000 invoices with the default period: the first page, newest first.
void BM_InvoiceSearch100k(benchmark::State &state)
{
    TAbsDataBase *b = Base();
    if (gNotas == 0) {
        gNotas = ZelnarBench::Tamanho(100000, 2000);
        // Ids start at 2,000,001. Status cycles through 0 to 3 and the dates spread over 60 days:
        // row 59 is dated 59 days back, row 60 today and row 61 yesterday. One block does the
        // whole insert.
        b->ExecuteSQL(nullptr, QStringLiteral("execute block as declare i integer = 1; begin\n"
                                              "  while (i <= %1) do begin\n"
                                              "    insert into NOTA_FISCAL (ID, FK_EMPRESA, FK_CADASTRO, FK_TIPO_PEDIDO, STATUS, "
                                              "MODELO_DOC_FISCAL, NRO_NOTA, SERIE, DATA_HORA_EMISSAO, TOTAL_NOTA) values "
                                              "(2000000 + :i, 21, 31, 1, mod(:i, 4), 24, :i, '1', "
                                              "dateadd(-mod(:i, 60) day to current_timestamp), :i);\n"
                                              "    i = i + 1;\n"
                                              "  end\n"
                                              "end")
                                   .arg(gNotas));
    }
    TfMov_NotaFiscal *lTela = AbrirTela();
    // The form is shown and its events processed before the loop, so the first painting does not
    // fall into the first search.
    lTela->show();
    QApplication::processEvents();
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        lTela->Pesquisar();
        state.SetIterationTime(Ms(t) / 1000);
        // Both sizes, 100,000 and 2,000, ask for at least 100 rows; half of gNotas would count
        // only below 200 invoices.
        if (lTela->FConsulta->DtSet()->RecordCount() < qMin(100, gNotas / 2))
            state.SkipWithError("the first page is short");
        // Closes the query off the clock, so the next search has to open it again.
        lTela->FConsulta->Fechar();
    }
    delete lTela;
}
ZELNAR_BENCHMARK(BM_InvoiceSearch100k)->Unit(benchmark::kMillisecond)->UseManualTime();

// Cancelling an invoiced order: its printed invoice of gItens items cancelled, its
// account of twelve open instalments removed, the order's stock moved back.
void BM_OrderCancel(benchmark::State &state)
{
    for (auto _ : state) {
        // Cancelling uses an order up, so each pass builds and bills a new one before the clock
        // starts.
        const int lPedido = NovoPedido();
        std::unique_ptr<TOtr_PedidoToNotaFiscal> c(TBase::Create<TOtr_PedidoToNotaFiscal>(nullptr, Base()));
        c->SetPedidoID(lPedido);
        const qint32 lNota = c->Execute().first();
        // Sets invoice and order by hand to the statuses this case starts from, 1 and 4. The check
        // after the cancellation expects the order at 3.
        Base()->ExecuteSQL(nullptr, QStringLiteral("update NOTA_FISCAL set STATUS = 1 where ID = ?"), {Variant(lNota)});
        Base()->ExecuteSQL(nullptr, QStringLiteral("update PEDIDO set STATUS = 4 where ID = ?"), {Variant(lPedido)});
        // The account takes the order's id as its own, and instalment i gets P * 100 + i: order 7
        // has instalments 701 to 712. They are inserted with status 0 and the account with nothing
        // paid.
        Base()->ExecuteSQL(nullptr,
                           QStringLiteral("execute block (P integer = ?, N integer = ?) as declare i integer = 1; begin\n"
                                          "  insert into CONTA (ID, FK_PEDIDO, FK_NOTA_FISCAL, TOTAL_PAGO) values (:P, :P, :N, 0);\n"
                                          "  while (i <= 12) do begin\n"
                                          "    insert into CONTA_PARCELA (ID, FK_CONTA, STATUS) values (:P * 100 + :i, :P, 0);\n"
                                          "    i = i + 1;\n"
                                          "  end\n"
                                          "end"),
                           {Variant(lPedido), Variant(lNota)});
        std::unique_ptr<TOtr_PedidoExcluir> e(TBase::Create<TOtr_PedidoExcluir>(nullptr, Base()));
        e->SetJustificativa(QStringLiteral("CLIENTE DESISTIU DA COMPRA"));
        QElapsedTimer t;
        t.start();
        e->ExecutaOperacao(lPedido, 1, 0, nullptr);
        state.SetIterationTime(Ms(t) / 1000);
        const int lStatus = Base()->GetLookup(Variant(lPedido), QStringLiteral("ID"), QStringLiteral("PEDIDO"),
                                              QStringLiteral("STATUS"), {}, nullptr, false)
                                .AsInteger();
        // Searching FK_CONTA by the order's id works because the account was given that same id.
        const int lParcelas = Base()->GetLookup(Variant(lPedido), QStringLiteral("FK_CONTA"), QStringLiteral("CONTA_PARCELA"),
                                                QStringLiteral("count(*)"), {}, nullptr, false)
                                  .AsInteger();
        // Both results are needed: the order at status 3 and none of its twelve instalments left.
        if (lStatus != 3 || lParcelas != 0)
            state.SkipWithError("the order was not cancelled with its instalments");
    }
}
ZELNAR_BENCHMARK(BM_OrderCancel)->Unit(benchmark::kMillisecond)->UseManualTime();

// Merging two billed invoices of gItens items each into one, with the database's
// tax recalculation of the new invoice.
void BM_InvoiceMerge400(benchmark::State &state)
{
    for (auto _ : state) {
        std::unique_ptr<TOtr_CopiaNotaFiscal> m(TBase::Create<TOtr_CopiaNotaFiscal>(nullptr, Base()));
        // Both invoices are billed and added before the clock starts, so the time is that of the
        // merge alone.
        for (int i = 0; i < 2; ++i) {
            std::unique_ptr<TOtr_PedidoToNotaFiscal> c(TBase::Create<TOtr_PedidoToNotaFiscal>(nullptr, Base()));
            c->SetPedidoID(NovoPedido());
            m->AddNota(c->Execute().first());
        }
        m->Tipo = 1;
        // Customer 31 and company 21 are those NovoPedido writes, so the merged invoice has the
        // same parties as its sources.
        m->ClienteID = 31;
        m->EmpresaID = 21;
        m->PrecoProduto = CpNt_PrecoNfeSelecionada;
        QElapsedTimer t;
        t.start();
        m->ExecutarCopiaMesclada();
        state.SetIterationTime(Ms(t) / 1000);
        // Counts the rows stored under the new invoice's id: two sources of 200 items must give
        // 400.
        const int lItens = Base()->GetLookup(Variant(m->IDGerado), QStringLiteral("FK_NOTA_FISCAL"),
                                             QStringLiteral("NOTA_FISCAL_ITEM"), QStringLiteral("count(*)"), {}, nullptr,
                                             false)
                               .AsInteger();
        if (lItens != 2 * gItens)
            state.SkipWithError("the merged invoice lacks items");
    }
}
ZELNAR_BENCHMARK(BM_InvoiceMerge400)->Unit(benchmark::kMillisecond)->UseManualTime();

// Splitting a billed invoice of twice gItens items by half gItens: the items moved
// into three new invoices and the four recalculated.
void BM_InvoiceSplit400(benchmark::State &state)
{
    // Has to come before gItens is read below: the first Base() call is what sets it, and a run of
    // this benchmark alone would otherwise work with 0.
    Base();
    for (auto _ : state) {
        const int lItens = gItens;
        // NovoPedido takes its size from the global, so gItens is doubled for this one call and
        // put back right after, as other benchmarks compare against it.
        gItens = 2 * lItens;
        const int lPedido = NovoPedido();
        gItens = lItens;
        std::unique_ptr<TOtr_PedidoToNotaFiscal> c(TBase::Create<TOtr_PedidoToNotaFiscal>(nullptr, Base()));
        c->SetPedidoID(lPedido);
        const qint32 lNota = c->Execute().first();
        std::unique_ptr<TOtr_NotaFiscalDivisao> d(TBase::Create<TOtr_NotaFiscalDivisao>(nullptr, Base()));
        QElapsedTimer t;
        t.start();
        // With gItens at 200 the invoice has 400 items and is cut by 100. The original keeps one
        // part, so three new ids are expected.
        const QList<qint32> lNovas = d->Dividir(lNota, lItens / 2);
        state.SetIterationTime(Ms(t) / 1000);
        if (lNovas.size() != 3)
            state.SkipWithError("the invoice was not split in four");
    }
}
ZELNAR_BENCHMARK(BM_InvoiceSplit400)->Unit(benchmark::kMillisecond)->UseManualTime();

// Ten workstations, each its own connection to the kit's loopback server, take
// 100 invoice numbers each from one company's counter at the same time: 1,000
// numbers, none twice, none refused. Without a server here, the run says why.
void BM_InvoiceNumber10Workstations(benchmark::State &state)
{
    // Static, so the server is set up once and shared by repeated calls of this function.
    static TBaseNoServidor lServidor(QStringLiteral("bench-numeros"));
    // Both checks return before the loop and pass on the server's own message, so a machine
    // without a usable server gets a reason in place of a time.
    if (!lServidor.Servidor) {
        state.SkipWithError(("no loopback Firebird server: " + lServidor.Motivo).toStdString().c_str());
        return;
    }
    if (!lServidor.Pronta()) {
        state.SkipWithError(lServidor.Erro.toStdString().c_str());
        return;
    }
    // Seeds the server once over a connection of its own, closed before the workstations start.
    // The result is kept too: after a failed connection, later calls report the error without
    // trying again.
    static const bool lPreparada = [] {
        TAbsDataBase b;
        if (!lServidor.Conectar(b))
            return false;
        CarregarFixtureImpostos(&b);
        b.ExecuteSQL(nullptr, QStringLiteral("update or insert into PARAMETROS_IMPRESSO (FK_EMPRESA, NOTA_FISCAL_SERIE) "
                                             "values (21, '1') matching (FK_EMPRESA)"));
        b.Desconectar(false);
        return true;
    }();
    if (!lPreparada) {
        state.SkipWithError("no connection to the loopback server");
        return;
    }
    constexpr int kEstacoes = 10, kPorEstacao = 100;
    for (auto _ : state) {
        // One list per workstation, all created up front. Each thread appends to its own list, so
        // no lock is needed.
        std::vector<std::vector<int>> lNumeros(kEstacoes);
        std::atomic<int> lFalhas{0}, lProntas{0};
        std::vector<std::thread> lEstacoes;
        QElapsedTimer t;
        // Started before the threads, so the time includes connecting and disconnecting as well as
        // taking the numbers.
        t.start();
        for (int e = 0; e < kEstacoes; ++e)
            lEstacoes.emplace_back([&, e] {
                // Each thread opens its own connection, so the numbers are contested between
                // separate database sessions, as between real workstations.
                TAbsDataBase lBase;
                if (!lServidor.Conectar(lBase)) {
                    ++lFalhas;
                    return;
                }
                {
                    // The inner block ends the numbering object's life before the connection it
                    // works on is closed.
                    std::unique_ptr<TOtr_NotaFiscalNumero> n(TBase::Create<TOtr_NotaFiscalNumero>(nullptr, &lBase));
                    ++lProntas;
                    while (lProntas < kEstacoes)
                        std::this_thread::yield();
                    for (int i = 0; i < kPorEstacao; ++i) {
                        try {
                            // An exception leaving a thread would end the whole program, so a
                            // refused number is caught and counted, and the loop goes on to the
                            // next.
                            lNumeros[size_t(e)].push_back(n->Execute(21));
                        } catch (const std::exception &) {
                            ++lFalhas;
                        }
                    }
                }
                lBase.Desconectar(false);
            });
        // The threads use this pass's local variables by reference, so they must all have ended
        // before the lists are read or go out of scope.
        for (std::thread &x : lEstacoes)
            x.join();
        state.SetIterationTime(Ms(t) / 1000);
        QSet<int> lTodos;
        int lTotal = 0;
        for (const auto &l : lNumeros) {
            lTotal += int(l.size());
            for (int x : l)
                lTodos.insert(x);
        }
        // The set drops repeats while lTotal counts each number taken. A clean pass gives 1,000
        // for both; one number handed out twice would leave 999 in the set.
        if (lFalhas > 0 || lTotal != kEstacoes * kPorEstacao || lTodos.size() != lTotal)
            state.SkipWithError("a reservation failed or a number was handed out twice");
    }
}
ZELNAR_BENCHMARK(BM_InvoiceNumber10Workstations)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace

int main(int argc, char **argv)
{
    // Must come before the QApplication, which picks its platform plugin when constructed.
    // Offscreen lets the screen benchmarks run without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication lApp(argc, argv);
    InicializarZelnarCore();
    // Times are looked up by benchmark name as plain text, so a renamed benchmark needs its string
    // changed here. Each budget stands both in the figure's name and as the number after it; the
    // two must agree.
    return BenchPrograma::Executar(&argc, argv, [](const BenchPrograma::TTempo &T) {
        ZelnarBench::FiguraNoOrcamento("billing_200_items", T("BM_Billing200Items"), "ms", 2,
                                       "billing_200_items_of_budget_200ms", 200);
        ZelnarBench::FiguraNoOrcamento("invoice_load_200_items", T("BM_InvoiceLoad200Items"), "ms", 2,
                                       "invoice_load_200_items_of_budget_50ms", 50);
        ZelnarBench::FiguraNoOrcamento("invoice_item_rules", T("BM_InvoiceItemRules"), "ms", 3,
                                       "invoice_item_rules_of_budget_1ms", 1);
        ZelnarBench::FiguraNoOrcamento("invoice_observations_200", T("BM_InvoiceObservations200"), "ms", 2,
                                       "invoice_observations_200_of_budget_50ms", 50);
        ZelnarBench::FiguraNoOrcamento("invoice_freight_apportion_200", T("BM_InvoiceFreightApportion200"), "ms", 2,
                                       "invoice_freight_apportion_200_of_budget_5ms", 5);
        ZelnarBench::FiguraNoOrcamento("invoice_screen_open", T("BM_InvoiceScreenOpen"), "ms", 2,
                                       "invoice_screen_open_of_budget_200ms", 200);
        ZelnarBench::FiguraNoOrcamento("invoice_screen_load_200", T("BM_InvoiceScreenLoad200"), "ms", 2,
                                       "invoice_screen_load_200_of_budget_150ms", 150);
        ZelnarBench::FiguraNoOrcamento("invoice_screen_save_200", T("BM_InvoiceScreenSave200"), "ms", 2,
                                       "invoice_screen_save_200_of_budget_200ms", 200);
        ZelnarBench::FiguraNoOrcamento("invoice_search_100k", T("BM_InvoiceSearch100k"), "ms", 2,
                                       "invoice_search_100k_of_budget_100ms", 100);
        ZelnarBench::FiguraNoOrcamento("invoice_merge_400", T("BM_InvoiceMerge400"), "ms", 2,
                                       "invoice_merge_400_of_budget_300ms", 300);
        ZelnarBench::FiguraNoOrcamento("invoice_split_400", T("BM_InvoiceSplit400"), "ms", 2,
                                       "invoice_split_400_of_budget_500ms", 500);
        ZelnarBench::FiguraNoOrcamento("order_cancel", T("BM_OrderCancel"), "ms", 2, "order_cancel_of_budget_100ms", 100);
        // The time is for the whole pass of 1,000 numbers, so a budget of 10,000 ms allows 10 ms a
        // number on average.
        ZelnarBench::FiguraNoOrcamento("invoice_number_10_workstations", T("BM_InvoiceNumber10Workstations"), "ms", 0,
                                       "invoice_number_10_workstations_of_budget_10000ms", 10000);
    });
}
