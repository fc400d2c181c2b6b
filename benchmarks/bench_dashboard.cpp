// The sales tiles of the dashboard over many orders and invoices: a load with the tile cache
// empty, a load served by fresh cache rows, and the print of the whole page.
#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include "BenchPrograma.h"
#include "TAbsDataBase.h"
#include "dashboard/forms/uFrm_DashVendasFiguras.h"
#include "dashboard/forms/uFrm_DashVendasGeralFMX.h"
#include "dashboard/mDMRel_Dashboard.h"
#include "dashboard/uTOtr_DashboardItemControllerFMX.h"

namespace {

// Orders over two years for five companies, one item each, and an invoice for every
// other order, written by the server itself.
void Preparar(TAbsDataBase *b)
{
    const int lPedidos = ZelnarBench::Tamanho(1000000, 2000);
    for (int e = 1; e <= 5; ++e)
        b->ExecuteSQL(nullptr, QStringLiteral("insert into CADASTRO (ID, RAZAO_SOCIAL, FANTASIA, CHK_EMPRESA, STATUS) "
                                              "values (%1, 'EMPRESA %1', 'EMPRESA %1', 'S', 1)")
                                   .arg(9000 + e));
    b->ExecuteSQL(nullptr, QStringLiteral("insert into TIPO_PEDIDO (ID, DESCRICAO, TIPO) values (9101, 'VENDA', 0)"));
    b->ExecuteSQL(nullptr, QStringLiteral(
        "execute block as declare i integer = 1; begin while (i <= %1) do begin "
        "insert into PEDIDO (ID, FK_EMPRESA, FK_TIPO_PEDIDO, STATUS, TOTAL_PEDIDO, DATA_SAIDA_ENTRADA) values "
        "(:i, 9001 + mod(:i, 5), 9101, 2 + 2 * mod(:i, 2), 10 + mod(:i, 97), dateadd(-mod(:i, 730) day to "
        "current_date)); "
        "insert into PEDIDO_ITEM (ID, FK_PEDIDO, QUANTIDADE) values (:i, :i, 1 + mod(:i, 3)); "
        "if (mod(:i, 2) = 0) then insert into NOTA_FISCAL (ID, FK_PEDIDO, FK_EMPRESA, FK_CADASTRO, FK_TIPO_PEDIDO, "
        "STATUS, TOTAL_NOTA, DATA_COMPETENCIA) values (:i, :i, 9001 + mod(:i, 5), 9001, 9101, 1, 10 + mod(:i, 97), "
        "dateadd(-mod(:i, 730) day to current_date)); i = i + 1; end end").arg(lPedidos));
}

TAbsDataBase *Base()
{
    return BenchPrograma::Base(QStringLiteral("dashboard.fdb"), Preparar);
}

// The page's first two rows: the chart and the four figures.
struct TPagina {
    QWidget Janela;
    TOtr_DashboardItemControllerFMX Controlador;
    QList<TFrm_ItemDashboardFMX *> Tiles;
    TPagina()
    {
        auto *l = new QVBoxLayout(&Janela);
        Tiles << new TFrm_DashVendasGeralFMX(nullptr, &Janela);
        l->addWidget(Tiles.back());
        auto *lLinha = new QHBoxLayout;
        Tiles << new TFrm_DashVendasTotalFMX(nullptr, &Janela) << new TFrm_DashVendasTotalFaturadoFMX(nullptr, &Janela)
              << new TFrm_DashVendasNroVendasFMX(nullptr, &Janela) << new TFrm_DashVendasTicketMedioFMX(nullptr, &Janela);
        for (int i = 1; i < Tiles.size(); ++i)
            lLinha->addWidget(Tiles[i]);
        l->addLayout(lLinha);
        Janela.resize(1300, 650);
        for (TFrm_ItemDashboardFMX *t : Tiles)
            Controlador.Add(t);
    }
    double Carregar(bool pForce)
    {
        QElapsedTimer t;
        t.start();
        // The load the screen starts by itself: this month, all companies.
        Controlador.Reload(pForce, TDshbdPrdTp_Mensal, QDate::currentDate().toString(QStringLiteral("MM/yyyy")), 0);
        while (Controlador.ThreadsAtivas() > 0 || Controlador.isLoading())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        return t.nsecsElapsed() / 1e9;
    }
};

void BM_CardsVendasSemCache(benchmark::State &state)
{
    TAbsDataBase *b = Base();
    TPagina p;
    for (auto _ : state) {
        b->ExecuteSQL(nullptr, QStringLiteral("delete from CACHE_DASHBOARD"));
        state.SetIterationTime(p.Carregar(false));
    }
    for (TFrm_ItemDashboardFMX *t : p.Tiles)
        if (!t->Erro().isEmpty())
            state.SkipWithError(t->Erro().toStdString().c_str());
}
ZELNAR_BENCHMARK(BM_CardsVendasSemCache)->Unit(benchmark::kMillisecond)->UseManualTime()->Repetitions(3);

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
    p.Carregar(false);
    QTemporaryDir lPasta;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        const QImage lImagem = p.Janela.grab().toImage();
        const QString lArquivo = lPasta.filePath(QStringLiteral("print.jpg"));
        lImagem.save(lArquivo, "JPG", 92);
        auto *m = new TDMRel_Dashboard();
        m->SetPastaArquivo(lPasta.path());
        const QString lPdf = m->ImprimirDashboard(QStringLiteral("Gráficos de Vendas"), QStringLiteral("EMPRESA"),
                                                  lArquivo, lImagem.width(), lImagem.height());
        state.SetIterationTime(t.nsecsElapsed() / 1e9);
        if (!QFileInfo(lPdf).size())
            state.SkipWithError("no PDF was written");
        QFile::remove(lArquivo);
        QFile::remove(lPdf);
    }
}
ZELNAR_BENCHMARK(BM_ImpressaoPagina)->Unit(benchmark::kMillisecond)->UseManualTime()->Repetitions(3);

}  // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication lApp(argc, argv);
    return BenchPrograma::Executar(&argc, argv, [](const BenchPrograma::TTempo &T) {
        ZelnarBench::FiguraNoOrcamento("dashboard_sales_tiles_1m_orders_cold", T("BM_CardsVendasSemCache"), "ms", 1,
                                       "dashboard_sales_tiles_1m_orders_cold_of_budget_2500ms", 2500);
        ZelnarBench::FiguraNoOrcamento("dashboard_sales_tiles_cached", T("BM_CardsVendasComCache"), "ms", 1,
                                       "dashboard_sales_tiles_cached_of_budget_150ms", 150);
        ZelnarBench::FiguraNoOrcamento("dashboard_print_page", T("BM_ImpressaoPagina"), "ms", 1,
                                       "dashboard_print_page_of_budget_800ms", 800);
    });
}
