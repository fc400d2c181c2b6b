#include <benchmark/benchmark.h>

#include "ZelnarBench.h"

#include <QApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "AdvCtrls.h"
#include "Chart.h"
#include "ComCtrls.h"
#include "DBCtrls.h"
#include "DBGrids.h"
#include "Grids.h"
#include "JvCtrls.h"
#include "RzDiversos.h"
#include "TMultiSelect.h"
#include "cxControles.h"
#include "cxGrid.h"
#include "ExtCtrls.h"
#include "RzCtrls.h"
#include "TPZ_Interface.h"
#include "TabelaTemas.h"

namespace {

// A large screen: 300 controls of every kind the theming knows, on panels and pages
// (standard, Raize, data-aware, DevExpress, TMS, TeeChart and JVCL).
TForm *FormGrande()
{
    auto *f = TComponent::Create<TForm>(nullptr);
    f->resize(1200, 800);
    auto *lPaginas = new TRzPageControl(f);
    auto *lAba = new TRzTabSheet(f);
    lAba->SetPageControl(lPaginas);
    int n = 2;
    for (int i = 0; n < 300; ++i) {
        auto *p = new TRzPanel(f, lAba);
        p->SetTag(i % 3);
        auto *l = new TRzLabel(f, p);
        l->SetTag(11 + i % 10);
        auto *e = new TRzEdit(f, p);
        e->SetTag(i % 2);
        auto *m = new TRzMaskEdit(f, p);
        m->SetEditMask(QStringLiteral("99/99/9999;1; "));
        auto *c = new TRzComboBox(f, p);
        auto *b = new TRzButton(f, p);
        b->SetCaption(QStringLiteral("Gravar"));
        b->SetTag(i % 4);
        auto *lp = new TLabel(f, p);
        auto *ed = new TEdit(f, p);
        auto *ch = new TRzCheckBox(f, p);
        auto *mm = new TRzMemo(f, p);
        (void)lp, (void)ed, (void)ch, (void)mm, (void)c;
        new TcxTextEdit(f, p);
        new TcxLabel(f, p);
        new TRzDBEdit(f, p);
        new TRzSpinEdit(f, p);
        n += 14;
        if (i % 10 == 0) {
            auto *g = new TDBGrid(f, p);
            g->AddColumn(QStringLiteral("A"), QStringLiteral("Coluna A"));
            auto *cx = new TcxGrid(f, p);
            cx->AddLevel(new TcxGridDBTableView(f, cx));
            new TStringGrid(f, p);
            new TChart(f, p);
            new TAdvSmoothPanel(f, p);
            new TMultiSelect(f, p);
            new TRzGroupBox(f, p);
            new TJvToolBar(f, p);
            n += 9;
        }
    }
    return f;
}

TCoresSistema Tema()
{
    TCoresSistema c = TabelaTemas()[TemaPadraoDashboard2];
    c.Flat = true;
    return c;
}

void BM_SetupInterfacePrimeira(benchmark::State &state)
{
    CoresSistemaAtual() = Tema();
    for (auto _ : state) {
        state.PauseTiming();
        TForm *f = FormGrande();
        state.ResumeTiming();
        TPZ_Interface::SetupInterface(f);
        state.PauseTiming();
        delete f;
        state.ResumeTiming();
    }
}
ZELNAR_BENCHMARK(BM_SetupInterfacePrimeira)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_SetupInterfaceSegunda(benchmark::State &state)
{
    CoresSistemaAtual() = Tema();
    TForm *f = FormGrande();
    TPZ_Interface::SetupInterface(f);
    for (auto _ : state)
        TPZ_Interface::SetupInterface(f);
    delete f;
}
ZELNAR_BENCHMARK(BM_SetupInterfaceSegunda)->Unit(benchmark::kMicrosecond);

// Median of a few runs, for the figure lines.
double Mediana(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

}  // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication lApp(argc, argv);
    ZelnarBench::Inicializar(&argc, argv);
    ZelnarBench::Executar();
    benchmark::Shutdown();

    CoresSistemaAtual() = Tema();
    std::vector<double> lPrimeira, lSegunda, lControles;
    for (int i = 0, n = ZelnarBench::Tamanho(15, 1); i < n; ++i) {
        TForm *f = FormGrande();
        lControles.push_back(f->ComponentCount());
        QElapsedTimer t;
        t.start();
        TPZ_Interface::SetupInterface(f);
        lPrimeira.push_back(t.nsecsElapsed() / 1e6);
        t.restart();
        TPZ_Interface::SetupInterface(f);
        lSegunda.push_back(t.nsecsElapsed() / 1e6);
        delete f;
    }
    std::printf("figure setup_form_controls %.0f count\n", Mediana(lControles));
    std::printf("figure setup_first_call %.2f ms\n", Mediana(lPrimeira));
    std::printf("figure setup_second_call %.4f ms\n", Mediana(lSegunda));
    return ZelnarBench::Resultado();
}
