/*
 * Times heavy user-interface work twice over: first as registered Google Benchmark cases, then as
 * hand-timed samples that main reduces to medians and prints. FormGrande supplies the large form
 * behind the set-up, binding, layout and link timings, and the grid figures use GradeGrande and
 * GradeMemoria, which own their data. The current theme returned by CoresSistemaAtual is shared
 * state: a case that depends on it assigns it first, and the assignment outlasts the case. Modal
 * questions need a live TOperador, because Perguntar does not return until something answers the
 * dialog. Untimed first runs come before several of the sampled figures, so one-off loading stays
 * out of the medians.
 */
#include <benchmark/benchmark.h>

#include "ZelnarBench.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSet>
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
#include "TDataSource.h"
#include "TPZ_Interface.h"
#include "TabelaTemas.h"
#include "bPZ_Mensagem.h"
#include "uT_ErrosConhecidos.h"
#include "TAbsMemDataSet.h"
#include "uTOtr_ExportarDados.h"
#include "BenchCadastro.h"
#include "BenchFirebird.h"
#include "TBaseDadosPadrao.h"
#include "produto/forms/TfCad_Unidade.h"
#include "layoutcampos/forms/uT_ManipulaLayout.h"
#include "links/forms/RegistrarLinks.h"
#include "links/forms/uT_ButtonMemoLink.h"

#include <QAbstractButton>
#include <QPointer>
#include <QTimer>

namespace {

// A large screen: 300 controls of every kind the theming knows, on panels and pages
// (standard, Raize, data-aware, DevExpress, TMS, TeeChart and JVCL).
TForm *FormGrande()
{
    // The form is the owner passed to every control below, so callers free the whole screen with
    // one delete of the form.
    auto *f = TComponent::Create<TForm>(nullptr);
    f->resize(1200, 800);
    auto *lPaginas = new TRzPageControl(f);
    auto *lAba = new TRzTabSheet(f);
    lAba->SetPageControl(lPaginas);
    // A hand-kept count that starts at 2 for the page control and the tab sheet. Each pass adds
    // 14, and passes 0 and 10 add 9 more, so after 20 passes n is 2 + 280 + 18 = 300 and the loop
    // stops. A control added to the body must be added to these sums too, or the screen grows
    // without the loop noticing.
    int n = 2;
    for (int i = 0; n < 300; ++i) {
        auto *p = new TRzPanel(f, lAba);
        // The tags cycle so that the set-up meets different values of each kind: 0 to 2 on panels,
        // 11 to 20 on labels, 0 to 1 on edits and 0 to 3 on buttons.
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
        // The costlier controls come on one pass in ten, which is twice in the 20 passes. The
        // table view inside the cxGrid counts as one of the nine.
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
    // A copy, so switching Flat on leaves the shared theme table as it was.
    TCoresSistema c = TabelaTemas()[TemaPadraoDashboard2];
    c.Flat = true;
    return c;
}

// Every iteration gets a new form, because a form already set up would measure the repeated call
// instead. Building and deleting the form happen with the timer paused.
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
// The count is fixed because the library otherwise chooses it from the timed part alone, and the
// paused building of a form would then stretch the run.
ZELNAR_BENCHMARK(BM_SetupInterfacePrimeira)->Unit(benchmark::kMillisecond)->Iterations(20);

// The call before the loop does the first set-up, so the timed calls all meet a form that has been
// through it.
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

// A grid over a large record set, as a movement screen's items grid grows.
struct GradeGrande {
    TDataSet FDados;
    TDataSource FFonte;
    TForm *FForm = nullptr;
    TDBGrid *FGrade = nullptr;
    int FResets = 0;
    int FLinhasRepintadas = 0;   // distinct rows each post asked to repaint, summed
    // A set, because one post may announce the same row more than once and it must count once.
    QSet<int> FLinhasDoPost;

    explicit GradeGrande(int pLinhas)
    {
        FDados.FieldDefs().Add(QStringLiteral("ID"), ftInteger);
        FDados.FieldDefs().Add(QStringLiteral("DESCRICAO"), ftString, 60);
        FDados.FieldDefs().Add(QStringLiteral("VALOR"), ftFloat);
        FDados.CreateDataSet();
        // The rows go in before the data source and the grid are attached, so filling the set
        // involves no grid.
        FDados.DisableControls();
        for (int i = 0; i < pLinhas; ++i)
            FDados.AppendRecord({i, QStringLiteral("Item %1").arg(i), i * 1.5});
        FDados.EnableControls();
        FFonte.SetDataSet(&FDados);
        FForm = TComponent::Create<TForm>(nullptr);
        FForm->resize(800, 600);
        FGrade = new TDBGrid(FForm);
        FGrade->resize(780, 580);
        FGrade->SetDataSource(&FFonte);
        FForm->show();
        // The current row sits in the middle, at 50,000 of 100,000. Moving there and draining the
        // events come before the connections below, so what the opening itself raises is not
        // counted as a reset or a repaint.
        FDados.SetRecNo(pLinhas / 2);
        QApplication::processEvents();
        // The handlers capture this, so the object must stay where it was built while the grid
        // lives.
        QObject::connect(FGrade->model(), &QAbstractItemModel::modelReset, [this] { ++FResets; });
        QObject::connect(FGrade->model(), &QAbstractItemModel::dataChanged,
                         [this](const QModelIndex &a, const QModelIndex &b) {
                             // Both ends of the range are included: a change from row 3 to row 5
                             // inserts 3, 4 and 5.
                             for (int r = a.row(); r <= b.row(); ++r)
                                 FLinhasDoPost.insert(r);
                         });
    }
    // The form and its grid go first, while the data source and the record set are still alive.
    // The members follow in reverse order of declaration, so FFonte goes before the FDados it
    // points to.
    ~GradeGrande() { delete FForm; }

    // The operator changes a cell of the current row and leaves it: one post.
    void GravarUmaLinha(int pValor)
    {
        // Emptied before the edit, so the set holds only the rows announced from this edit up to
        // the end of the event processing below.
        FLinhasDoPost.clear();
        FDados.Edit();
        FDados.FieldByName(QStringLiteral("VALOR"))->SetAsFloat(pValor);
        FDados.Post();
        QApplication::processEvents();  // the repaint the post asked for
        FLinhasRepintadas += FLinhasDoPost.size();
    }
};

// Posting one edited row of a 100,000-row grid repaints that row: no reset.
void BM_GradeGravaUmaLinha(benchmark::State &state)
{
    GradeGrande lGrade(ZelnarBench::Tamanho(100000, 1000));
    // The counter doubles as the value written, so successive posts store different numbers in the
    // same row.
    int i = 0;
    for (auto _ : state)
        lGrade.GravarUmaLinha(++i);
    // Checked once after the loop, since FResets is never cleared and a reset in any iteration is
    // still visible here.
    if (lGrade.FResets > 0)
        state.SkipWithError("a post reset the grid's model");
}
ZELNAR_BENCHMARK(BM_GradeGravaUmaLinha)->Unit(benchmark::kMicrosecond);
// The operator: each modal window that shows is answered by a click on its
// "yes" button as soon as its modal loop runs.
class TOperador : public QObject {
public:
    // A filter on the application object sees the events of all widgets, so dialogs created deep
    // inside a call are caught without a pointer to them. It works only while this object lives.
    TOperador() { qApp->installEventFilter(this); }
    ~TOperador() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject *AObjeto, QEvent *AEvento) override
    {
        // The widget check is also what makes the static_cast below valid.
        if (AEvento->type() != QEvent::Show || !AObjeto->isWidgetType())
            return false;
        auto *w = static_cast<QWidget *>(AObjeto);
        // Child widgets and non-modal windows pass untouched. Without this test the forms being
        // measured would be clicked or closed as they show.
        if (!w->isWindow() || w->windowModality() == Qt::NonModal)
            return false;
        // The window may be destroyed before the timer fires; the guarded pointer then reads null
        // and nothing is clicked.
        QPointer<QWidget> lJanela(w);
        // The show event arrives before the dialog's loop is running, so the click is queued with
        // a zero timer and delivered by that loop. Giving this as the context cancels the click if
        // the operator is destroyed first.
        QTimer::singleShot(0, this, [lJanela]() {
            if (!lJanela)
                return;
            // The names are tried in this order and the first one found is clicked. A window with
            // neither button is closed instead of being left waiting.
            for (const char *lNome : {"Btn_Fechar", "Btn_6"})
                if (auto *b = lJanela->findChild<QAbstractButton *>(QString::fromLatin1(lNome))) {
                    b->click();
                    return;
                }
            lJanela->close();
        });
        // The event is only observed; returning true would keep the window from receiving its own
        // show event.
        return false;
    }
};

// One question asked and answered yes, in the style given.
bool Perguntar(const TCoresSistema &pTema)
{
    // The theme is set before the dialog is built and is not restored afterwards, so the last
    // style asked for remains the current one. The caller must hold a TOperador, or the question
    // waits for a person.
    CoresSistemaAtual() = pTema;
    return TPZ_Mensagem::Confirmacao(QStringLiteral("Deseja realmente excluir o cliente JOSÉ DA SILVA?"), false);
}

void BM_ConfirmacaoDashboard2(benchmark::State &state)
{
    TOperador lOperador;
    for (auto _ : state)
        if (!Perguntar(Tema()))
            state.SkipWithError("confirmação não respondida");
}
ZELNAR_BENCHMARK(BM_ConfirmacaoDashboard2)->Unit(benchmark::kMillisecond);

void BM_ConfirmacaoClassica(benchmark::State &state)
{
    TOperador lOperador;
    // Copied once outside the loop, so an iteration pays only for the assignment inside Perguntar
    // and for the dialog.
    TCoresSistema lClassico = TabelaTemas()[0];
    for (auto _ : state)
        if (!Perguntar(lClassico))
            state.SkipWithError("confirmação não respondida");
}
ZELNAR_BENCHMARK(BM_ConfirmacaoClassica)->Unit(benchmark::kMillisecond);

// Messages that walk the whole known-error table: a violated constraint that
// no row names (every foreign-key row is compared in full) and a text no row knows.
const QString kChaveNaoListada = QStringLiteral(
    "violation of FOREIGN KEY constraint \"FK_PEDIDO_ITEM_99\" on table \"PEDIDO_ITEM\"\n"
    "Foreign key reference target does not exist\nProblematic key value is (\"FK_PEDIDO\" = 123456)");
const QString kTextoDesconhecido = QStringLiteral(
    "Unable to complete network request to host \"servidor\".\nFailed to establish a connection.");

void BM_ErroConhecidoChaveNaoListada(benchmark::State &state)
{
    // The result is handed to DoNotOptimize so that the compiler cannot drop a call whose value
    // nobody uses.
    for (auto _ : state)
        benchmark::DoNotOptimize(TErrosConhecidos::Localizar(kChaveNaoListada));
}
ZELNAR_BENCHMARK(BM_ErroConhecidoChaveNaoListada)->Unit(benchmark::kMicrosecond);

void BM_ErroConhecidoTextoDesconhecido(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(TErrosConhecidos::Localizar(kTextoDesconhecido));
}
ZELNAR_BENCHMARK(BM_ErroConhecidoTextoDesconhecido)->Unit(benchmark::kMicrosecond);

// A screen of about 300 controls with 200 data-aware edits, bound to 200 fields
// of one record: created, set up and bound. Milliseconds.
double AbrirTelaVinculada(TDataSource &pFonte, int pCampos)
{
    // The clock starts before the form is built and stops after the binding, so creation is part
    // of the figure and deletion is not.
    QElapsedTimer t;
    t.start();
    TForm *f = FormGrande();
    // These edits sit directly on the form and come on top of the controls FormGrande made.
    std::vector<TRzDBEdit *> lEdits;
    for (int i = 0; i < pCampos; ++i)
        lEdits.push_back(new TRzDBEdit(f, f));
    TPZ_Interface::SetupInterface(f);
    // Edit i is bound to field C followed by i, from C0 to C199 for 200 fields. The record set
    // behind pFonte must therefore hold at least pCampos fields named that way, as the one in main
    // does.
    for (int i = 0; i < pCampos; ++i)
        TPZ_Interface::SetField(&pFonte, {QStringLiteral("C%1").arg(i)}, lEdits[i]);
    // Called once after the last SetField and before the clock is read, so whatever it does for
    // the bindings counts in the figure.
    TPZ_Interface::FinalizarLotesDataSource();
    const double r = t.nsecsElapsed() / 1e6;
    delete f;
    return r;
}

// A grid over an in-memory record set of pLinhas rows (ID, NOME, VALOR).
struct GradeMemoria {
    explicit GradeMemoria(int pLinhas)
    {
        FDados.FieldDefs().Add(QStringLiteral("ID"), ftInteger);
        FDados.FieldDefs().Add(QStringLiteral("NOME"), ftString, 40);
        FDados.FieldDefs().Add(QStringLiteral("VALOR"), ftFloat);
        FDados.CreateDataSet();
        FDados.DisableControls();
        // The multiplier shuffles the names: with 100,000 rows, row 1 gets 7919 and row 13 gets
        // 102947 % 100000 = 2947. It shares no factor with 100,000 or 1,000, so no name repeats
        // and a sort on NOME has real work to do. The product is an int and would overflow above
        // roughly 271,000 rows.
        for (int i = 0; i < pLinhas; ++i)
            FDados.AppendRecord({i, QStringLiteral("Cliente %1").arg((i * 7919) % pLinhas), i * 1.25});
        FDados.EnableControls();
        FDados.First();
        FFonte.SetDataSet(&FDados);
        FForm = TComponent::Create<TForm>(nullptr);
        FGrade = new TDBGrid(FForm);
        // The columns stand in the same order as the three field names given to SetField below,
        // which makes index 1 the NOME column that main sorts by.
        FGrade->AddColumn(QString(), QStringLiteral("Código"));
        FGrade->AddColumn(QString(), QStringLiteral("Nome"));
        FGrade->AddColumn(QString(), QStringLiteral("Valor"));
        TPZ_Interface::SetField(&FFonte, {QStringLiteral("ID"), QStringLiteral("NOME"), QStringLiteral("VALOR")}, FGrade);
        TPZ_Interface::FinalizarLotesDataSource();
    }
    // The grid is deleted with its form before the data source and record set it reads from are
    // destroyed.
    ~GradeMemoria() { delete FForm; }
    TAbsMemDataSet FDados;
    TDataSource FFonte;
    TForm *FForm = nullptr;
    TDBGrid *FGrade = nullptr;
};

using BenchCadastro::GarantirBase;
using BenchCadastro::Mediana;

// A registration screen from its description: created, bound to its entity and search, shown.
double AbrirCadastro()
{
    // Done before the clock starts, so preparing the database is not charged to the screen.
    GarantirBase();
    QElapsedTimer t;
    t.start();
    // CreateForm takes this pointer and fills it in; the screen is then deleted here, after the
    // clock has been read.
    TfCad_Unidade *lTela = nullptr;
    TPZ_Interface::CreateForm(lTela, wsNormal);
    // Inside the timing, so the painting and other work queued by the opening are part of the
    // figure.
    QApplication::processEvents();
    const double lMs = t.nsecsElapsed() / 1e6;
    delete lTela;
    return lMs;
}

void BM_CadastroAbrir(benchmark::State &state)
{
    // The library expects manual time in seconds and the function returns milliseconds: 12 ms
    // becomes 0.012.
    for (auto _ : state)
        state.SetIterationTime(AbrirCadastro() / 1000);
}
ZELNAR_BENCHMARK(BM_CadastroAbrir)->Unit(benchmark::kMillisecond)->UseManualTime();

// A stored field layout applied to a 300-control screen: its document read,
// the controls' events taken over, a hundred fields moved, preset and ordered.
double AplicarLayoutGravado()
{
    GarantirBase();
    TForm *f = FormGrande();
    const QString lId = QStringLiteral("FS_BenchLayoutCampos");
    TLayoutJson lDoc = TLayoutJson::array();
    int i = 0;
    // Each component gets a unique name, which is how the document's entries refer to controls.
    // The counter has already moved on when the entry is written, so C6 is described with i = 7:
    // top 12, left 10, tab order 2, and hidden because 7 % 7 is 0. The document stops growing at
    // 100 entries.
    for (TComponent *c : f->ComponentList()) {
        c->SetName(QStringLiteral("C%1").arg(i++));
        if (lDoc.size() < 100 && (dynamic_cast<TRzEdit *>(c) || dynamic_cast<TRzLabel *>(c)))
            lDoc.push_back({{"NOME", c->Name().toStdString()}, {"WIDTH", 80}, {"HEIGHT", 21}, {"TOP", 5 + i % 40},
                            {"LEFT", 3 + i % 50}, {"VISIBLE", i % 7 != 0}, {"DEFAULT_VALUE", "[DATA] - 1"},
                            {"ENABLED", true}, {"TABORDER", i % 5}});
    }
    // The document is stored once per process. Later calls build an identical screen with the same
    // names, so the stored entries still match. The flag is set after the write, so a write that
    // throws is tried again on the next call.
    static bool lGravado = false;
    if (!lGravado) {
        TLayoutCamposDocumento::Gravar(TBaseDadosPadrao::BD(), lId, lDoc);
        lGravado = true;
    }
    // The form is shown and painted before the clock starts, leaving only the taking over of the
    // controls and the applying of the layout in the figure.
    f->show();
    QApplication::processEvents();
    QElapsedTimer t;
    t.start();
    auto *m = new T_ManipulaLayout(f, f, {}, lId, true);
    m->Resetar();
    // Read without processing events first, unlike in AbrirCadastro, so repaints still waiting in
    // the queue are left out.
    const double lMs = t.nsecsElapsed() / 1e6;
    delete f;
    return lMs;
}

void BM_LayoutCamposAplicado(benchmark::State &state)
{
    for (auto _ : state)
        state.SetIterationTime(AplicarLayoutGravado() / 1000);
}
ZELNAR_BENCHMARK(BM_LayoutCamposAplicado)->Unit(benchmark::kMillisecond)->UseManualTime();

void FiguraLayoutCamposAplicado()
{
    // This call also stores the document, so no sampled call has to write it.
    AplicarLayoutGravado();  // the first opening loads fonts and styles
    std::vector<double> lTempos;
    for (int i = 0, n = ZelnarBench::Tamanho(9, 1); i < n; ++i)
        lTempos.push_back(AplicarLayoutGravado());
    ZelnarBench::FiguraNoOrcamento("field_layout_applied", Mediana(lTempos), "ms", 2,
                                   "field_layout_applied_of_budget_20ms", 20);
}

}  // namespace

namespace {

// The links of a 300-control screen: memo links made with the screen, then the
// set-up that adds the calendar and help icons (the units attached as at start).
double MontarLinks()
{
    // Built before the clock starts: the figure covers the links and the set-up, not the creation
    // of the controls. The caller must have run RegistrarLinks.
    TForm *f = FormGrande();
    QElapsedTimer t;
    t.start();
    T_ButtonMemoLink::FinalizarComponentes(f);
    TPZ_Interface::SetupInterface(f);
    const double lMs = t.nsecsElapsed() / 1e6;
    delete f;
    return lMs;
}

void BM_LinksSetup300Controles(benchmark::State &state)
{
    CoresSistemaAtual() = Tema();
    // Paired with RemoverLinks after the loop. The library may call this function several times
    // while it settles the iteration count, and links left attached would add their cost to other
    // timings of SetupInterface.
    RegistrarLinks();
    for (auto _ : state)
        benchmark::DoNotOptimize(MontarLinks());
    RemoverLinks();
}
ZELNAR_BENCHMARK(BM_LinksSetup300Controles)->Unit(benchmark::kMillisecond);

void FiguraLinksSetup300Controles()
{
    // Assigned again because the questions asked earlier in main leave another theme current.
    CoresSistemaAtual() = Tema();
    RegistrarLinks();
    MontarLinks();  // fonts and styles load once
    std::vector<double> lTempos;
    for (int i = 0, n = ZelnarBench::Tamanho(15, 1); i < n; ++i)
        lTempos.push_back(MontarLinks());
    RemoverLinks();
    ZelnarBench::FiguraNoOrcamento("links_layout_setup_300_controls", BenchCadastro::Mediana(lTempos), "ms", 2,
                                   "links_layout_setup_300_controls_budget", 30.0);
}

}  // namespace

int main(int argc, char **argv)
{
    // Must precede the QApplication, which picks its platform while it is constructed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication lApp(argc, argv);
    // QApplication has already removed the arguments it recognises from argc and argv, so the
    // benchmark options are read from what is left.
    ZelnarBench::Inicializar(&argc, argv);
    ZelnarBench::Executar();
    benchmark::Shutdown();

    // From here on the samples are timed by hand with QElapsedTimer, without the library, which
    // has been shut down.
    CoresSistemaAtual() = Tema();
    std::vector<double> lPrimeira, lSegunda, lControles;
    // A fresh form per round keeps the first call a true first one, and the second sample is then
    // taken on that same form.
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
    std::vector<double> lDashboard, lClassica, lTabelaChave, lTabelaTexto;
    {
        // The block limits the operator's life: once it ends, no filter answers modal windows any
        // more.
        TOperador lOperador;
        Perguntar(Tema());  // the first dialog loads fonts and styles
        for (int i = 0, n = ZelnarBench::Tamanho(15, 1); i < n; ++i) {
            QElapsedTimer t;
            t.start();
            Perguntar(Tema());
            lDashboard.push_back(t.nsecsElapsed() / 1e6);
            t.restart();
            // The two styles alternate within a round, so slow drift of the machine touches both
            // alike. The last question leaves table entry 0 as the current theme for the code that
            // follows.
            Perguntar(TabelaTemas()[0]);
            lClassica.push_back(t.nsecsElapsed() / 1e6);
        }
    }
    // One search is too short to time alone, so a sample is the mean over many. With 20,000 calls,
    // 40 ms is 40,000 us, which gives 2 us per call.
    const int lVoltas = ZelnarBench::Tamanho(20000, 10);
    for (int r = 0; r < 5; ++r) {
        // The pairs hold pointers, so the messages are not copied and each result lands in the
        // vector that belongs to its message.
        for (auto [lMensagem, lTempos] : {std::pair{&kChaveNaoListada, &lTabelaChave}, std::pair{&kTextoDesconhecido, &lTabelaTexto}}) {
            QElapsedTimer t;
            t.start();
            // A result of zero or more is a hit. The total is not printed; it gives the calls a
            // use so that they are not optimised away.
            int lAchados = 0;
            for (int i = 0; i < lVoltas; ++i)
                lAchados += TErrosConhecidos::Localizar(*lMensagem) >= 0;
            benchmark::DoNotOptimize(lAchados);
            lTempos->push_back(t.nsecsElapsed() / 1e3 / lVoltas);
        }
    }
    std::printf("figure confirmacao_dashboard2_construida_mostrada_respondida %.2f ms\n", Mediana(lDashboard));
    std::printf("figure confirmacao_classica_construida_mostrada_respondida %.2f ms\n", Mediana(lClassica));
    std::printf("figure erro_conhecido_tabela_inteira_chave_nao_listada %.2f us\n", Mediana(lTabelaChave));
    std::printf("figure erro_conhecido_tabela_inteira_texto_desconhecido %.2f us\n", Mediana(lTabelaTexto));
    std::printf("figure setup_form_controls %.0f count\n", Mediana(lControles));
    std::printf("figure setup_first_call %.2f ms\n", Mediana(lPrimeira));
    std::printf("figure setup_second_call %.4f ms\n", Mediana(lSegunda));

    {
        const int lLinhas = ZelnarBench::Tamanho(100000, 1000);
        GradeGrande lGrade(lLinhas);
        const int lPosts = ZelnarBench::Tamanho(200, 5);
        std::vector<double> lTempos;
        // The value written changes with every post, and each sample includes the event processing
        // inside GravarUmaLinha.
        for (int i = 0; i < lPosts; ++i) {
            QElapsedTimer t;
            t.start();
            lGrade.GravarUmaLinha(i);
            lTempos.push_back(t.nsecsElapsed() / 1e3);
        }
        std::printf("figure grid_rows %d count\n", lLinhas);
        std::printf("figure grid_post_one_row %.1f us\n", Mediana(lTempos));
        std::printf("figure grid_post_model_resets %d count\n", lGrade.FResets);
        // The cast keeps the fraction: 300 rows over 200 posts prints 1.5, where integer division
        // would give 1.
        std::printf("figure grid_post_rows_repainted %.1f rows\n", double(lGrade.FLinhasRepintadas) / lPosts);
        // A reset ends the program at once with a failing code, after the grid figures are printed
        // and before the remaining ones are measured.
        if (lGrade.FResets > 0) {
            std::fprintf(stderr, "a post reset the grid's model\n");
            return 1;
        }
    }
    {
        // 200 fields of one record, bound to the edits of a 300-control screen.
        const int lCampos = ZelnarBench::Tamanho(200, 20);
        TDataSet lRegistro;
        for (int i = 0; i < lCampos; ++i)
            lRegistro.FieldDefs().Add(QStringLiteral("C%1").arg(i), ftString, 20);
        lRegistro.CreateDataSet();
        // One blank record is enough: the edits need a current record to bind to, not particular
        // contents.
        lRegistro.Append();
        lRegistro.Post();
        // Declared after the record set and so destroyed before it. Both outlive the forms, which
        // AbrirTelaVinculada deletes on every call.
        TDataSource lFonte(&lRegistro);
        AbrirTelaVinculada(lFonte, lCampos);  // fonts and styles load once
        std::vector<double> lTela;
        for (int i = 0, n = ZelnarBench::Tamanho(9, 1); i < n; ++i)
            lTela.push_back(AbrirTelaVinculada(lFonte, lCampos));
        std::printf("figure screen_300_controls_200_fields_bound %.2f ms\n", Mediana(lTela));

        const int lLinhas = ZelnarBench::Tamanho(100000, 1000);
        GradeMemoria lGrade(lLinhas);
        std::vector<double> lOrdem, lCsv;
        // All rounds share one grid, so each sort starts from the order the previous one left, and
        // the export writes the rows as just sorted.
        for (int i = 0, n = ZelnarBench::Tamanho(5, 1); i < n; ++i) {
            QElapsedTimer t;
            t.start();
            TPZ_Interface::GridTitleClick(lGrade.FGrade, 1);  // NOME, alternating ascending and descending
            lOrdem.push_back(t.nsecsElapsed() / 1e6);
            t.restart();
            const QString lTexto = TJvDBGridExport::TextoCSV(lGrade.FGrade);
            benchmark::DoNotOptimize(lTexto.size());
            lCsv.push_back(t.nsecsElapsed() / 1e6);
        }
        std::printf("figure grid_order_title_click_%d_rows %.2f ms\n", lLinhas, Mediana(lOrdem));
        std::printf("figure grid_csv_export_%d_rows %.2f ms\n", lLinhas, Mediana(lCsv));
    }
    {
        AbrirCadastro();  // fonts, styles and the table's definition load once
        std::vector<double> lAbrir;
        for (int i = 0, n = ZelnarBench::Tamanho(15, 1); i < n; ++i)
            lAbrir.push_back(AbrirCadastro());
        std::printf("figure registration_screen_open %.2f ms\n", Mediana(lAbrir));
        BenchCadastro::FigurasTelaDescrita();
        FiguraLayoutCamposAplicado();
        // Comes after the registration and layout figures, since AplicarLayoutGravado stores its
        // document through this same connection.
        TBaseDadosPadrao::BD()->Desconectar(true);
    }
    FiguraLinksSetup300Controles();
    // Asked last, after the final budget figure has been handed over, and its value becomes the
    // exit code.
    return ZelnarBench::Resultado();
}
