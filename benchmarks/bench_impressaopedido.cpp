#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <algorithm>
#include <functional>

#include "BenchPrograma.h"
#include "FixtureImpostos.h"
#include "TAbsQuery.h"
#include "ZelnarBench.h"
#include "impressaopedido/RegistrarImpressaoPedido.h"
#include "impressaopedido/mDMRel_OrcamentoPedidoModelo.h"
#include "impressaopedido/mDMRel_VendaPedidoModelo.h"
#include "impressaopedido/uTCns_PedidoVendaImpSQL.h"
#include "impressaopedido/uTOtr_PedidoOrcamentoImp.h"
#include "impressaopedido/uTOtr_PedidoVendaImp.h"

// The sales-order printouts at their sizes: model 1 of one order of 50 items from the
// job's file output to the PDF; 200 orders of 10 items in one printout of model 1; and
// the statements of 1,500 orders written and their six queries opened. The quote printouts:
// model 001 of one quote of 50 items from the job's file output to the PDF, and the 22 quote
// models one after another on one quote of 20 items (the median per model).

namespace {

int gItens = 0;      // items of the single order
int gPedidos = 0;    // orders of the batch, 10 items each
int gFiltro = 0;     // orders in the statements' filter
int gItensOrcamento = 0;  // items of the quote of the 22 models

double Ms(const QElapsedTimer &t)
{
    return double(t.nsecsElapsed()) / 1e6;
}

// Order 500000 with gItens items; orders 600000.. with 10 items each (the first gPedidos
// print as the batch, all gFiltro fill the filter); all of company 21 and customer 31.
void Preparar(TAbsDataBase *b)
{
    gItens = ZelnarBench::Tamanho(50, 5);
    gPedidos = ZelnarBench::Tamanho(200, 3);
    gFiltro = ZelnarBench::Tamanho(1500, 20);
    gItensOrcamento = ZelnarBench::Tamanho(20, 3);
    CarregarFixtureImpostos(b);
    b->ExecuteSQL(nullptr,
                  QStringLiteral("execute block as declare p integer = 0; declare i integer; declare n integer = 1000000; begin\n"
                                 "  while (p <= %1) do begin\n"
                                 "    insert into PEDIDO (ID, NRO_PEDIDO, FK_EMPRESA, FK_TIPO_PEDIDO, FK_CADASTRO, STATUS, "
                                 "DATA_EMISSAO, FRETE_POR_CONTA, TOTAL_PRODUTO, TOTAL_PEDIDO, TOTAL_DESCONTO, PEDIDO_NRO_VIAS) "
                                 "values (iif(:p = 0, 500000, 600000 + :p), iif(:p = 0, 500000, 600000 + :p), 21, 1, 31, 1, "
                                 "current_date, 1, 1000, 1000, 0, 0);\n"
                                 "    i = 0;\n"
                                 "    while (i < iif(:p = 0, %2, 10)) do begin\n"
                                 "      insert into PEDIDO_ITEM (ID, FK_PEDIDO, FK_PRODUTO, SEQUENCIA, QUANTIDADE, VALOR_UNITARIO, "
                                 "VALOR_DESCONTO, VALOR_IPI, SUBS_TRIB_VALOR) values (:n, "
                                 "iif(:p = 0, 500000, 600000 + :p), 101, :i + 1, 1 + mod(:i, 4), 12.5, 0, 0, 0);\n"
                                 "      i = i + 1;\n"
                                 "      n = n + 1;\n"
                                 "    end\n"
                                 "    p = p + 1;\n"
                                 "  end\n"
                                 "end")
                      .arg(gFiltro)
                      .arg(gItens));
    // Quote 700000 (gItens items) and 700001 (gItensOrcamento items), of a quote order type.
    b->ExecuteSQL(nullptr, QStringLiteral("insert into TIPO_PEDIDO (ID, DESCRICAO, TIPO) values (9008, 'ORCAMENTO', 8)"));
    b->ExecuteSQL(nullptr,
                  QStringLiteral("execute block as declare p integer = 0; declare i integer; declare n integer = 2000000; begin\n"
                                 "  while (p <= 1) do begin\n"
                                 "    insert into PEDIDO (ID, NRO_PEDIDO, FK_EMPRESA, FK_TIPO_PEDIDO, FK_CADASTRO, STATUS, "
                                 "DATA_EMISSAO, FRETE_POR_CONTA, TOTAL_PRODUTO, TOTAL_PEDIDO, TOTAL_DESCONTO, TOTAL_IPI, "
                                 "TOTAL_CBS, PEDIDO_NRO_VIAS) values (700000 + :p, 700000 + :p, 21, 9008, 31, 1, current_date, "
                                 "1, 1000, 1000, 0, 10, 2, 0);\n"
                                 "    i = 0;\n"
                                 "    while (i < iif(:p = 0, %1, %2)) do begin\n"
                                 "      insert into PEDIDO_ITEM (ID, FK_PEDIDO, FK_PRODUTO, SEQUENCIA, QUANTIDADE, VALOR_UNITARIO, "
                                 "VALOR_DESCONTO, VALOR_IPI, SUBS_TRIB_VALOR) values (:n, 700000 + :p, 101, :i + 1, "
                                 "1 + mod(:i, 4), 12.5, 0, 1, 0);\n"
                                 "      i = i + 1;\n"
                                 "      n = n + 1;\n"
                                 "    end\n"
                                 "    p = p + 1;\n"
                                 "  end\n"
                                 "end")
                      .arg(gItens)
                      .arg(gItensOrcamento));
    RegistrarImpressaoPedido();
}

TAbsDataBase *Base()
{
    return BenchPrograma::Base(QStringLiteral("impressaopedido.fdb"), &Preparar);
}

TArrayOfInteger Lote(int pQuantidade)
{
    TArrayOfInteger l;
    for (int i = 1; i <= pQuantidade; ++i)
        l << 600000 + i;
    return l;
}

// A model made and its PDF written, in milliseconds.
double ArquivoModelo(int pNumero, TFamiliaPedido pFamilia, const TArrayOfInteger &pPedidos, benchmark::State &state)
{
    QTemporaryDir lPasta;
    QElapsedTimer t;
    t.start();
    TDMRel_VendaPedidoModelo *m = TDMRel_VendaPedidoModelo::Criar(pNumero, pFamilia);
    const QString a = m->ExecuteArquivo(pPedidos, QString(), lPasta.path(), ExpRel_Pdf);
    const double r = Ms(t);
    if (!QFileInfo(a).size())
        state.SkipWithError("no PDF was written");
    return r;
}

// The job as the order screen calls it, from its file output to the PDF; pAntes and the queuing
// (for orders: taxes, copy count) are not timed.
template <class TJob>
void ArquivoDoJob(benchmark::State &state, qint32 pPedido, int pModelo, const std::function<void()> &pAntes = {})
{
    Base();
    for (auto _ : state) {
        if (pAntes)
            pAntes();
        TJob j(nullptr);
        j.AddPedidoId(pPedido);
        QTemporaryDir lPasta;
        QElapsedTimer t;
        t.start();
        const QString a = j.ExecuteArquivo(lPasta.path(), ExpRel_Pdf, pModelo, 0);
        state.SetIterationTime(Ms(t) / 1000);
        if (!QFileInfo(a).size())
            state.SkipWithError("no PDF was written");
    }
}

void BM_Modelo1Pedido50Itens(benchmark::State &state)
{
    ArquivoDoJob<TOtr_PedidoVendaImp>(state, 500000, 1, [] {
        Base()->ExecuteSQL(nullptr, QStringLiteral("update PEDIDO set PEDIDO_NRO_VIAS = 0 where ID = 500000"));
    });
}
ZELNAR_BENCHMARK(BM_Modelo1Pedido50Itens)->Unit(benchmark::kMillisecond)->UseManualTime()->Repetitions(3);

void BM_Modelo1Lote200Pedidos(benchmark::State &state)
{
    Base();
    for (auto _ : state)
        state.SetIterationTime(ArquivoModelo(1, TFamiliaPedido::Venda, Lote(gPedidos), state) / 1000);
}
ZELNAR_BENCHMARK(BM_Modelo1Lote200Pedidos)->Unit(benchmark::kMillisecond)->UseManualTime()->Repetitions(3);

void BM_SQL1500Pedidos(benchmark::State &state)
{
    Base();
    const TArrayOfInteger lIds = Lote(gFiltro);
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        TCns_PedidoVendaImpSQLMod001 s(nullptr);
        s.SetPedidoIds(&lIds);
        s.SetModelo(1);
        s.GerarSQL();
        // Opened as the report opens them: each query run to its first row.
        for (TAbsQuery *q : {s.Qr_Pedido(), s.Qr_Pedidoitem(), s.Qr_Pagamento(), s.Qr_TpPagamento(),
                             s.Qr_TrocaDevolucoes(), s.Qr_ResumoPedido()})
            q->Open();
        state.SetIterationTime(Ms(t) / 1000);
        const bool lLidos = !s.Qr_Pedido()->Eof() && !s.Qr_Pedidoitem()->Eof() && !s.Qr_ResumoPedido()->Eof();
        if (!lLidos)
            state.SkipWithError("the orders were not read");
    }
}
ZELNAR_BENCHMARK(BM_SQL1500Pedidos)->Unit(benchmark::kMillisecond)->UseManualTime()->Repetitions(3);

void BM_Orcamento001Com50Itens(benchmark::State &state)
{
    ArquivoDoJob<TOtr_PedidoOrcamentoImp>(state, 700000, 1);
}
ZELNAR_BENCHMARK(BM_Orcamento001Com50Itens)->Unit(benchmark::kMillisecond)->UseManualTime()->Repetitions(3);

// The 22 models one after another; each iteration reports the median of its 22 times.
void BM_Orcamento22Modelos(benchmark::State &state)
{
    Base();
    const TArrayOfInteger lOrcamento{700001};
    for (auto _ : state) {
        std::vector<double> lTempos;
        for (int m : TDMRel_OrcamentoPedidoModelo::Numeros())
            lTempos.push_back(ArquivoModelo(m, TFamiliaPedido::Orcamento, lOrcamento, state));
        std::sort(lTempos.begin(), lTempos.end());
        const size_t k = lTempos.size();
        const double lMediana = k % 2 ? lTempos[k / 2] : (lTempos[k / 2 - 1] + lTempos[k / 2]) / 2;
        state.SetIterationTime(lMediana / 1000);
    }
}
ZELNAR_BENCHMARK(BM_Orcamento22Modelos)->Unit(benchmark::kMillisecond)->UseManualTime()->Repetitions(3);

}  // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication lApp(argc, argv);
    return BenchPrograma::Executar(&argc, argv, [](const BenchPrograma::TTempo &T) {
        ZelnarBench::FiguraNoOrcamento("orderprint_mod1_50_items_pdf", T("BM_Modelo1Pedido50Itens"), "ms", 1,
                                       "orderprint_mod1_50_items_pdf_of_budget_150ms", 150);
        ZelnarBench::FiguraNoOrcamento("orderprint_batch_200_orders_pdf", T("BM_Modelo1Lote200Pedidos"), "ms", 1,
                                       "orderprint_batch_200_orders_pdf_of_budget_3000ms", 3000);
        ZelnarBench::FiguraNoOrcamento("orderprint_sql_1500_ids", T("BM_SQL1500Pedidos"), "ms", 1,
                                       "orderprint_sql_1500_ids_of_budget_500ms", 500);
        ZelnarBench::FiguraNoOrcamento("quoteprint_mod001_50_items_pdf", T("BM_Orcamento001Com50Itens"), "ms", 1,
                                       "quoteprint_mod001_50_items_pdf_of_budget_150ms", 150);
        ZelnarBench::FiguraNoOrcamento("quoteprint_models_median_pdf", T("BM_Orcamento22Modelos"), "ms", 1,
                                       "quoteprint_models_median_pdf_of_budget_120ms", 120);
    });
}
