// The dashboard's tiles over many customers, orders and invoices: the sales tiles and the
// customer tiles with the tile cache empty, loads served by fresh cache rows, the print of
// the whole page, and the classic window's "Meu Sistema" placing twenty items.
#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include "BenchPrograma.h"
#include "TAbsDataBase.h"
#include "TDadosGerais.h"
#include "TPZ_DADOS.h"
#include "dashboard/forms/uFrm_DashClientes.h"
#include "dashboard/forms/uFrm_DashVendasFiguras.h"
#include "dashboard/forms/uFrm_DashVendasGeralFMX.h"
#include "dashboard/mDMRel_Dashboard.h"
#include "dashboard/uTOtr_DashboardItemControllerFMX.h"
#include "principal/forms/if_AtualizacaoMeuSistema.h"
#include "principal/forms/uFrm_AtualizacaoItem.h"
#include "principal/forms/uTOtr_AtualizacaoMeuSistema.h"

namespace {

// Customers registered over three years with billing addresses in every region, some of
// them inactive; orders over two years for five companies, one item each, each to one of
// the customers; and an invoice for every other order, written by the server itself.
void Preparar(TAbsDataBase *b)
{
    // The first size is for measured runs and the second for the one-iteration mode. Both pairs
    // hold five orders per customer, so the shape of the data stays the same when it shrinks.
    const int lPedidos = ZelnarBench::Tamanho(1000000, 2000);
    const int lClientes = ZelnarBench::Tamanho(200000, 400);
    // One block fills both tables inside the server, so no row crosses the client. Ids run from
    // 100001 up to 100000 + %1, the range the orders draw from. UF cuts two letters out of the
    // list by the last digit of i: i = 13 starts at 1 + 2 * 3 = 7 and gives 'BA'. Every twentieth
    // customer gets STATUS 2, and as those numbers end in 0 they all fall in 'SP'.
    b->ExecuteSQL(nullptr, QStringLiteral(
        "execute block as declare i integer = 1; begin while (i <= %1) do begin "
        "insert into CADASTRO (ID, RAZAO_SOCIAL, FANTASIA, CHK_CLIENTE, STATUS, DATA_CADASTRO) values "
        "(100000 + :i, 'CLIENTE ' || :i, 'CLIENTE ' || :i, 'S', iif(mod(:i, 20) = 0, 2, 1), "
        "dateadd(-mod(:i, 1100) day to current_timestamp)); "
        "insert into CADASTRO_ENDERECO (ID, FK_CADASTRO, TIPO_ENDERECO, UF) values (100000 + :i, 100000 + :i, 0, "
        "substring('SPRJMGBAPERSPRAMGODF' from 1 + 2 * mod(:i, 10) for 2)); i = i + 1; end end").arg(lClientes));
    // Ids 9001 to 9005, the same five that 9001 + mod(:i, 5) yields for orders and invoices. One
    // arg() call replaces all three %1 marks.
    for (int e = 1; e <= 5; ++e)
        b->ExecuteSQL(nullptr, QStringLiteral("insert into CADASTRO (ID, RAZAO_SOCIAL, FANTASIA, CHK_EMPRESA, STATUS) "
                                              "values (%1, 'EMPRESA %1', 'EMPRESA %1', 'S', 1)")
                                   .arg(9000 + e));
    b->ExecuteSQL(nullptr, QStringLiteral("insert into TIPO_PEDIDO (ID, DESCRICAO, TIPO) values (9101, 'VENDA', 0)"));
    // Order 10 goes to company 9001 with STATUS 2, a total of 20, a date ten days back, customer
    // 100001 + 70 and quantity 2; being even, it also gets an invoice. Odd orders get STATUS 4 and
    // none. The factor 7 shares no divisor with either customer count, so the orders spread evenly
    // over all customers. %1 must be filled before %2, in the order of the two arg() calls.
    b->ExecuteSQL(nullptr, QStringLiteral(
        "execute block as declare i integer = 1; begin while (i <= %1) do begin "
        "insert into PEDIDO (ID, FK_EMPRESA, FK_TIPO_PEDIDO, STATUS, TOTAL_PEDIDO, DATA_SAIDA_ENTRADA, FK_CADASTRO) "
        "values (:i, 9001 + mod(:i, 5), 9101, 2 + 2 * mod(:i, 2), 10 + mod(:i, 97), dateadd(-mod(:i, 730) day to "
        "current_date), 100001 + mod(:i * 7, %2)); "
        "insert into PEDIDO_ITEM (ID, FK_PEDIDO, QUANTIDADE) values (:i, :i, 1 + mod(:i, 3)); "
        "if (mod(:i, 2) = 0) then insert into NOTA_FISCAL (ID, FK_PEDIDO, FK_EMPRESA, FK_CADASTRO, FK_TIPO_PEDIDO, "
        "STATUS, TOTAL_NOTA, DATA_COMPETENCIA) values (:i, :i, 9001 + mod(:i, 5), 9001, 9101, 1, 10 + mod(:i, 97), "
        "dateadd(-mod(:i, 730) day to current_date)); i = i + 1; end end").arg(lPedidos).arg(lClientes));
}

TAbsDataBase *Base()
{
    // Each benchmark here goes through this call, so they share one file name and one filling
    // routine.
    return BenchPrograma::Base(QStringLiteral("dashboard.fdb"), Preparar);
}

enum class TCards { Vendas, Clientes, Todos };

// The page's tiles: the chart and the four figures, the six customer tiles, or all eleven.
struct TPagina {
    // Members are destroyed in reverse order, so Controlador goes while the tiles it was given
    // still exist; Janela, their parent, deletes them last.
    QWidget Janela;
    TOtr_DashboardItemControllerFMX Controlador;
    QList<TFrm_ItemDashboardFMX *> Tiles;
    explicit TPagina(TCards pCards = TCards::Vendas)
    {
        auto *l = new QVBoxLayout(&Janela);
        // Lays one row of tiles side by side and records them in Tiles, so a tile placed by
        // another route would be missed by both the controller and the error check. The row layout
        // starts without a parent and passes to the column through addLayout.
        auto Linha = [&](const QList<TFrm_ItemDashboardFMX *> &pTiles) {
            auto *lLinha = new QHBoxLayout;
            for (TFrm_ItemDashboardFMX *t : pTiles)
                lLinha->addWidget(t);
            l->addLayout(lLinha);
            Tiles << pTiles;
        };
        if (pCards != TCards::Clientes) {
            Linha({new TFrm_DashVendasGeralFMX(nullptr, &Janela)});
            Linha({new TFrm_DashVendasTotalFMX(nullptr, &Janela), new TFrm_DashVendasTotalFaturadoFMX(nullptr, &Janela),
                   new TFrm_DashVendasNroVendasFMX(nullptr, &Janela),
                   new TFrm_DashVendasTicketMedioFMX(nullptr, &Janela)});
        }
        if (pCards != TCards::Vendas) {
            Linha({new TFrm_DashVendaClienteRegiaoFMX(nullptr, &Janela),
                   new TFrm_DashVendaTopClientesFMX(nullptr, &Janela)});
            Linha({new TFrm_DashNovosClientesFMX(nullptr, &Janela),
                   new TFrm_DashVendasClienteAtivacaoFMX(nullptr, &Janela),
                   new TFrm_DashVendaClientesNovosAntigosFMX(nullptr, &Janela)});
            Linha({new TFrm_DashCarteiraClientesFMX(nullptr, &Janela)});
        }
        // The window is never shown, so its size has to be set by hand; BM_ImpressaoPagina grabs
        // the page at this size.
        Janela.resize(1300, pCards == TCards::Vendas ? 650 : 1400);
        for (TFrm_ItemDashboardFMX *t : Tiles)
            Controlador.Add(t);
    }
    // Runs one complete load and returns its duration in seconds, the unit SetIterationTime
    // expects.
    double Carregar(bool pForce)
    {
        QElapsedTimer t;
        t.start();
        // The load the screen starts by itself: this month, all companies.
        Controlador.Reload(pForce, TDshbdPrdTp_Mensal, QDate::currentDate().toString(QStringLiteral("MM/yyyy")), 0);
        // Reload returns before the tiles are done, so the events must be pumped here for the load
        // to move on. Both conditions are needed: the load counts as finished only when no thread
        // is active and the controller no longer reports loading. Each pass handles events for up
        // to 5 ms and then tests again.
        while (Controlador.ThreadsAtivas() > 0 || Controlador.isLoading())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        return t.nsecsElapsed() / 1e9;
    }
};

void CardsSemCache(benchmark::State &state, TCards pCards)
{
    TAbsDataBase *b = Base();
    TPagina p(pCards);
    for (auto _ : state) {
        // Emptying the table is what makes the load cold, since Carregar is called without force.
        // The delete stays out of the result because only the time Carregar returns is reported.
        b->ExecuteSQL(nullptr, QStringLiteral("delete from CACHE_DASHBOARD"));
        state.SetIterationTime(p.Carregar(false));
    }
    // A tile that failed could finish early and look fast, so an error left on any tile
    // invalidates the run.
    for (TFrm_ItemDashboardFMX *t : p.Tiles)
        if (!t->Erro().isEmpty())
            state.SkipWithError(t->Erro().toStdString().c_str());
}
void BM_CardsVendasSemCache(benchmark::State &state)
{
    CardsSemCache(state, TCards::Vendas);
}
// UseManualTime makes the library take the value given to SetIterationTime instead of its own
// clock, which would also count the cache delete.
ZELNAR_BENCHMARK(BM_CardsVendasSemCache)->Unit(benchmark::kMillisecond)->UseManualTime()->Repetitions(3);

void BM_CardsClientesSemCache(benchmark::State &state)
{
    CardsSemCache(state, TCards::Clientes);
}
ZELNAR_BENCHMARK(BM_CardsClientesSemCache)->Unit(benchmark::kMillisecond)->UseManualTime()->Repetitions(3);

void BM_TodosCardsComCache(benchmark::State &state)
{
    Base();
    TPagina p(TCards::Todos);
    // The untimed first load fills the cache for all eleven tiles; the cold benchmarks cannot be
    // relied on for this, as a filter may leave them out.
    p.Carregar(false);
    for (auto _ : state)
        state.SetIterationTime(p.Carregar(false));
}
ZELNAR_BENCHMARK(BM_TodosCardsComCache)->Unit(benchmark::kMillisecond)->UseManualTime()->Repetitions(3);

// An item of the panel: its size class and identifier, the rest the base's.
class TItemBench : public TFrm_AtualizacaoItem {
public:
    TItemBench(TComponent *AOwner, int pNumero) : TFrm_AtualizacaoItem(AOwner), FNumero(pNumero)
    {
        // The container must exist before Inicializar, as GetContainer hands it out. Inicializar
        // is called here and not from the base constructor because the overrides below answer only
        // once construction has reached this class.
        FConteudo = new QWidget(this);
        Inicializar();
    }
    TTamanho GetTamanho() const override { return Tm_P; }
    QWidget *GetContainer() const override { return FConteudo; }
    // Must give the same text the benchmark stores the settings under, or the item would not match
    // its stored position.
    QString GetUUID() const override { return QStringLiteral("BENCH-%1").arg(FNumero); }

private:
    int FNumero;
    QWidget *FConteudo;
};

void BM_PainelMeuSistema20Itens(benchmark::State &state)
{
    Base();
    // The items take the user logged in: a context of one user for the run.
    if (!DadosGerais)
        TDadosGerais::INICIALIZAR();
    DadosGerais->UsuarioAtual()->ID = 1;
    for (int i = 0; i < 20; ++i) {
        const QString u = QStringLiteral("BENCH-%1").arg(i);
        // Positions are staggered so that no two items share a place: item 3 gets LEFT 60 and TOP
        // 30. All of this setup is outside the timing.
        TPZ_DADOS::SetValor(u, QStringLiteral("LEFT"), QString::number(20 * i), 1);
        TPZ_DADOS::SetValor(u, QStringLiteral("TOP"), QString::number(10 * i), 1);
        TPZ_DADOS::SetValor(u, QStringLiteral("VISIBLE"), QStringLiteral("TRUE"), 1);
        TPZ_DADOS::SetValor(u, QStringLiteral("COR"), QStringLiteral("clWhite"), 1);
        // i is captured by value because the factory runs after the loop has ended, and each one
        // needs its own number.
        TOtr_AtualizacaoMeuSistema::Fabricas() << [i](TComponent *d) { return new TItemBench(d, i); };
    }
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        TfOtr_AtualizacaoMeuSistema *f = TfOtr_AtualizacaoMeuSistema::GetInstance();
        // The time is taken right after GetInstance, so the count check and the delete below are
        // not part of it.
        state.SetIterationTime(t.nsecsElapsed() / 1e9);
        if (f->Containers().size() != 20)
            state.SkipWithError("the panel did not place its twenty items");
        delete f;
    }
    // The list outlives this function, which runs again for each repetition. Left uncleared, the
    // second run would register 40 factories and fail the check for 20.
    TOtr_AtualizacaoMeuSistema::Fabricas().clear();
}
ZELNAR_BENCHMARK(BM_PainelMeuSistema20Itens)->Unit(benchmark::kMillisecond)->UseManualTime()->Repetitions(3);

void BM_CardsVendasComCache(benchmark::State &state)
{
    Base();
    TPagina p;
    p.Carregar(false);
    for (auto _ : state)
        state.SetIterationTime(p.Carregar(false));
}
ZELNAR_BENCHMARK(BM_CardsVendasComCache)->Unit(benchmark::kMillisecond)->UseManualTime()->Repetitions(3);

void BM_ImpressaoPagina(benchmark::State &state)
{
    Base();
    TPagina p;
    // Loads the tiles before the loop, so the grabbed page shows figures and the load is not
    // counted as printing.
    p.Carregar(false);
    QTemporaryDir lPasta;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        // The measured span covers the whole path: rendering the window, encoding the JPG, and
        // building the PDF from that file with the image's own width and height.
        const QImage lImagem = p.Janela.grab().toImage();
        const QString lArquivo = lPasta.filePath(QStringLiteral("print.jpg"));
        lImagem.save(lArquivo, "JPG", 92);
        auto *m = new TDMRel_Dashboard();
        m->SetPastaArquivo(lPasta.path());
        const QString lPdf = m->ImprimirDashboard(QStringLiteral("Gráficos de Vendas"), QStringLiteral("EMPRESA"),
                                                  lArquivo, lImagem.width(), lImagem.height());
        state.SetIterationTime(t.nsecsElapsed() / 1e9);
        // size() is 0 for a missing file as well as for an empty one, so one test covers both
        // failures.
        if (!QFileInfo(lPdf).size())
            state.SkipWithError("no PDF was written");
        // Both files go after each pass, so a PDF left by an earlier pass cannot satisfy the
        // check.
        QFile::remove(lArquivo);
        QFile::remove(lPdf);
    }
}
ZELNAR_BENCHMARK(BM_ImpressaoPagina)->Unit(benchmark::kMillisecond)->UseManualTime()->Repetitions(3);

}  // namespace

int main(int argc, char **argv)
{
    // Must be set before QApplication is constructed, because that is when Qt picks its platform
    // plugin. It lets the widgets run on a machine without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication lApp(argc, argv);
    return BenchPrograma::Executar(&argc, argv, [](const BenchPrograma::TTempo &T) {
        // T looks a result up by benchmark name, so these strings must follow any renaming of the
        // functions. Each budget appears twice, in the figure's name and as the number, and the
        // two must change together. Times and budgets are both in milliseconds.
        ZelnarBench::FiguraNoOrcamento("dashboard_sales_tiles_1m_orders_cold", T("BM_CardsVendasSemCache"), "ms", 1,
                                       "dashboard_sales_tiles_1m_orders_cold_of_budget_2500ms", 2500);
        ZelnarBench::FiguraNoOrcamento("dashboard_sales_tiles_cached", T("BM_CardsVendasComCache"), "ms", 1,
                                       "dashboard_sales_tiles_cached_of_budget_150ms", 150);
        ZelnarBench::FiguraNoOrcamento("dashboard_print_page", T("BM_ImpressaoPagina"), "ms", 1,
                                       "dashboard_print_page_of_budget_800ms", 800);
        ZelnarBench::FiguraNoOrcamento("dashboard_customer_tiles_cold", T("BM_CardsClientesSemCache"), "ms", 1,
                                       "dashboard_customer_tiles_cold_of_budget_4000ms", 4000);
        ZelnarBench::FiguraNoOrcamento("dashboard_all_tiles_cached", T("BM_TodosCardsComCache"), "ms", 1,
                                       "dashboard_all_tiles_cached_of_budget_200ms", 200);
        ZelnarBench::FiguraNoOrcamento("home_panel_20_items", T("BM_PainelMeuSistema20Itens"), "ms", 1,
                                       "home_panel_20_items_of_budget_100ms", 100);
    });
}
