/*
 * Times report layout, PDF output, the preview, the catalogue menus, the customer lookup and the
 * designer, and prints the results as named figures. Timed helpers return milliseconds and are
 * used twice: by the registered benchmarks, which hand the value over in seconds, and by main,
 * which runs them again and reports medians. Expensive fixtures, namely the sales database, the
 * lookup database and the stored layout, are built on first use and kept in function statics, so
 * later calls find them ready. The lookup and designer helpers share the default connection, which
 * main closes only after the forms using it are gone.
 */
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <memory>
#include <vector>

#include "BenchFirebird.h"
#include "Menus.h"
#include "TAbsMemDataSet.h"
#include "TAbsTransaction.h"
#include "TBaseDadosPadrao.h"
#include "TDataSet.h"
#include "T_ControleTBaseRegistro.h"
#include "ZelnarBench.h"
#include "config/TSysCfgGlobals.h"
#include "consulta/forms/ifCns_Generica.h"
#include "login/uT_PesquisaIni.h"
#include "relatorio/consultas/bPZ_ConsultaRelatorioDinamico.h"
#include "relatorio/forms/RegistrarFormulariosRelatorio.h"
#include "relatorio/forms/TRelVisor.h"
#include "relatorio/forms/ifRel_DesignerDinamico.h"
#include "relatorio/forms/ifRel_Visualizador.h"
#include "relatorio/uTRel_ExploradorDinamico.h"
#include "relatorio/forms/uTOtr_RelatorioDinamicoMenu.h"
#include "relatorio/uTMenuRelatorioDinamico.h"
#include "relatorio/uTRel_Visualisador.h"
#include "reports/TRelGerador.h"
#include "reports/TRelPintor.h"
#include "reports/TRelSaidaPDF.h"
#include "reports/TRelatorio.h"

namespace {

// 50 rows of 5 mm a page (A4, 10 mm margins, 27 mm of page header and footer),
// each with three texts, an amount and a Code 128 barcode; groups of 25 rows.
const char *kLayout = R"zrl(zelnar-relatorio 1
relatorio pipeline="P" {
  pipeline nome="P"
  grupo nome="G" quebra="G" {
    banda tipo=rodape-grupo {
      texto largura=100 altura=5 expressao="SOMA(V)"
    }
  }
  banda tipo=cabecalho-pagina altura=14 {
    texto largura=120 altura=7 texto="Relatório de desempenho" tamanho=14 negrito=sim
    texto x=130 largura=60 altura=5 expressao="'Emitido em ' + FORMATAR('dd/mm/yyyy', DATA)" alinhamento=direita
  }
  banda tipo=detalhe altura=5 fundo-alternado=#f2f2f2 {
    texto largura=15 altura=5 campo="N"
    texto x=16 largura=60 altura=5 campo="CLIENTE"
    texto x=78 largura=30 altura=5 campo="CIDADE"
    texto x=110 largura=30 altura=5 campo="V" formato=",0.00" alinhamento=direita
    codigo-barras x=142 y=0.5 largura=48 altura=4 campo="CODIGO" barra-fina=0.2
  }
  banda tipo=rodape-pagina altura=13 {
    texto x=100 y=4 largura=90 altura=5 expressao="'Página ' + PAGINA + ' de ' + PAGINAS" alinhamento=direita
  }
}
)zrl";

// Builds the in-memory rows behind the layouts in this file. The columns are filled by position,
// so the indexes 0 to 5 below must follow the order of the FieldDefs calls. Their names must also
// stay equal to those the layouts and expressions use: N, G, CLIENTE, CIDADE, V and CODIGO.
std::unique_ptr<TAbsMemDataSet> Dados(int pLinhas)
{
    auto t = std::make_unique<TAbsMemDataSet>();
    t->FieldDefs().Add(QStringLiteral("N"), ftInteger);
    t->FieldDefs().Add(QStringLiteral("G"), ftInteger);
    t->FieldDefs().Add(QStringLiteral("CLIENTE"), ftString, 60);
    t->FieldDefs().Add(QStringLiteral("CIDADE"), ftString, 30);
    t->FieldDefs().Add(QStringLiteral("V"), ftBCD, 2);
    t->FieldDefs().Add(QStringLiteral("CODIGO"), ftString, 20);
    t->CreateDataSet();
    for (int i = 1; i <= pLinhas; ++i) {
        t->Append();
        t->Fields()[0]->SetAsInteger(i);
        // Integer division makes the group number: rows 1 to 25 get 0, row 26 gets 1, and row 50
        // still gets 1, so a 50-row page holds two groups.
        t->Fields()[1]->SetAsInteger((i - 1) / 25);
        t->Fields()[2]->SetAsString(QStringLiteral("Cliente %1 Comércio de Peças Ltda").arg(i));
        t->Fields()[3]->SetAsString(QStringLiteral("São José dos Campos"));
        t->Fields()[4]->SetAsFloat(i * 12.34);
        // Pads the number with zeros to eight digits, so row 42 becomes PED00000042 and the
        // barcodes here have the same number of characters on each row.
        t->Fields()[5]->SetAsString(QStringLiteral("PED%1").arg(i, 8, 10, QLatin1Char('0')));
        t->Post();
    }
    // Appending leaves the cursor on the last row; this puts it back on the first for whoever
    // reads the table next.
    t->First();
    return t;
}

// Keeps a report together with the rows it prints. The report only receives a raw pointer to the
// table, so Tabela is declared first: members are destroyed in reverse order, and the report goes
// before the data it points to.
struct TExecucao {
    std::unique_ptr<TAbsMemDataSet> Tabela;
    TRelatorio Relatorio;
    explicit TExecucao(int pLinhas) : Tabela(Dados(pLinhas))
    {
        // The layout has to be loaded first, because it is what declares the pipeline named P that
        // the next line looks up.
        Relatorio.LoadFromBytes(kLayout);
        Relatorio.PipelinePorNome(QStringLiteral("P"))->SetDataSet(Tabela.get());
        // A constant print moment instead of the clock, so repeated runs get the same input.
        Relatorio.SetMomentoImpressao(45000);
    }
    std::shared_ptr<TRelDocumento> Gerar()
    {
        // Each call makes a new generator over the same report and table, so every reading pays
        // for a whole layout and none reuses the pages of an earlier call.
        TRelGerador g(Relatorio);
        return g.Gerar();
    }
};

// 5,000 rows make the 100 pages; the one-iteration mode lays out two.
int LinhasDeCem()
{
    // At 50 rows a page, 5000 gives 100 pages and 100 gives 2. ReferenciaQPainter divides this
    // same number by 50, which keeps both PDFs at the same page count in either mode.
    return ZelnarBench::Tamanho(5000, 100);
}

// One page of 50 rows with their barcodes: laid out and drawn at 150 dpi.
double PaginaCom50Linhas(TExecucao &e)
{
    QElapsedTimer t;
    t.start();
    const auto d = e.Gerar();
    const QImage lImagem = TRelPintor::Imagem(*d, 0, 150);
    // The image is not used afterwards; this keeps the compiler from treating the drawing as work
    // without a result.
    benchmark::DoNotOptimize(lImagem.constBits());
    // Nanoseconds divided by 1e6 are milliseconds, the unit of all the timed helpers here; the
    // benchmarks divide by 1e3 once more because SetIterationTime takes seconds. A reading of 8 ms
    // is passed on as 0.008.
    return t.nsecsElapsed() / 1e6;
}

// 5,000 rows, 100 pages, into a PDF file.
double CemPaginasEmPdf(TExecucao &e, const QString &pArquivo)
{
    QElapsedTimer t;
    t.start();
    const auto d = e.Gerar();
    TRelSaidaPDF::Gravar(*d, pArquivo);
    return t.nsecsElapsed() / 1e6;
}

// The time until a viewer shows page 1 of the 100: laid out, published and
// drawn at screen resolution while the other pages are still to come.
double PrimeiraPagina(TExecucao &e)
{
    // The timer is only declared here. It starts after the callback is installed, so building the
    // generator is not part of the reading.
    QElapsedTimer t;
    TRelGerador g(e.Relatorio);
    // Starts at -1 so that a run in which page 0 is never published gives a negative result
    // instead of a plausible time. It is atomic so that the store remains well defined if the
    // callback runs on another thread than the final load.
    std::atomic<qint64> lPronta{-1};
    // Called with the index of a published page. It draws only page 0 and ignores the rest. It
    // captures locals by reference, which works because they are still alive when Gerar returns
    // below.
    g.Documento()->AoPublicarPagina = [&](int p) {
        if (p != 0)
            return;
        const QImage lTela = TRelPintor::Imagem(*g.Documento(), 0, 96);
        benchmark::DoNotOptimize(lTela.constBits());
        lPronta = t.nsecsElapsed();
    };
    t.start();
    // Lays out the whole report, not just the first page; the value returned afterwards is the
    // moment recorded in the callback, so the remaining pages do not count.
    g.Gerar();
    return lPronta.load() / 1e6;
}

// The same 100 pages of texts and bars drawn straight through QPainter into a
// PDF: what Qt alone costs, for the ratio.
double ReferenciaQPainter(const QString &pArquivo)
{
    QElapsedTimer t;
    t.start();
    QPdfWriter w(pArquivo);
    w.setResolution(1200);
    QPainter p(&w);
    // Dots per millimetre: 1200 / 25.4 is about 47.24, so a position of 10 mm becomes about 472
    // dots. The coordinates below are in millimetres and multiplied by this.
    const double s = 1200 / 25.4;
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(10);
    p.setFont(f);
    for (int lPagina = 0, n = LinhasDeCem() / 50; lPagina < n; ++lPagina) {
        // The painter already starts on a first page, so a new one is asked for only from the
        // second round on; otherwise the file would begin with a blank page.
        if (lPagina > 0)
            w.newPage();
        p.drawText(QPointF(10 * s, 15 * s), QStringLiteral("Relatório de desempenho"));
        for (int r = 0; r < 50; ++r) {
            const int i = lPagina * 50 + r + 1;
            // Text baseline of the row, 5 mm apart: row 0 lies at 28 mm and row 49 at 273 mm,
            // above the footer text at 285 mm.
            const double y = (24 + r * 5 + 4) * s;
            p.drawText(QPointF(10 * s, y), QString::number(i));
            p.drawText(QPointF(26 * s, y), QStringLiteral("Cliente %1 Comércio de Peças Ltda").arg(i));
            p.drawText(QPointF(88 * s, y), QStringLiteral("São José dos Campos"));
            p.drawText(QPointF(130 * s, y), QString::number(i * 12.34, 'f', 2));
            QRectF lBarras[30];
            // Stands in for a barcode with 30 bars of 0.4 mm, one every 1.4 mm. The first starts
            // at 152 mm and the last at 152 + 29 * 1.4 = 192.6 mm.
            for (int b = 0; b < 30; ++b)
                lBarras[b] = QRectF((152 + b * 1.4) * s, y - 3.5 * s, 0.4 * s, 4 * s);
            // Text is drawn with the pen, so the NoPen set for the bars must be undone by the
            // restore below; without it the texts of the following rows would not appear.
            p.save();
            p.setPen(Qt::NoPen);
            p.setBrush(Qt::black);
            p.drawRects(lBarras, 30);
            p.restore();
        }
        p.drawText(QPointF(170 * s, 285 * s), QStringLiteral("Página %1 de 100").arg(lPagina + 1));
    }
    // Ends the painting before the clock is read, so that finishing the PDF is part of the time.
    p.end();
    return t.nsecsElapsed() / 1e6;
}

void BM_PaginaCom50LinhasECodigoDeBarras(benchmark::State &state)
{
    // The fixture is built outside the loop; filling the table and parsing the layout stay out of
    // the readings.
    TExecucao e(50);
    for (auto _ : state)
        state.SetIterationTime(PaginaCom50Linhas(e) / 1e3);
}
// UseManualTime makes the library take the value given to SetIterationTime instead of its own
// clock, and Iterations fixes the number of rounds.
ZELNAR_BENCHMARK(BM_PaginaCom50LinhasECodigoDeBarras)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_CemPaginasEmPdf(benchmark::State &state)
{
    TExecucao e(LinhasDeCem());
    // Each round writes to the same file name in this directory, which is removed with its
    // contents when the object goes out of scope.
    QTemporaryDir d;
    for (auto _ : state)
        state.SetIterationTime(CemPaginasEmPdf(e, d.filePath(QStringLiteral("r.pdf"))) / 1e3);
}
ZELNAR_BENCHMARK(BM_CemPaginasEmPdf)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_PrimeiraPaginaDeCem(benchmark::State &state)
{
    TExecucao e(LinhasDeCem());
    for (auto _ : state)
        state.SetIterationTime(PrimeiraPagina(e) / 1e3);
}
ZELNAR_BENCHMARK(BM_PrimeiraPaginaDeCem)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

// ---- The preview --------------------------------------------------------------------

// The sales of the preview figures, in an embedded database the preview's worker reads.
TAbsDataBase &BaseVendas()
{
    // The static keeps one connection for the whole process, and the table is created only when it
    // is first opened. A second create table on the same base would fail, so both statements must
    // remain inside this branch.
    static std::unique_ptr<TAbsDataBase> lBase;
    if (!lBase) {
        lBase = BenchFirebird::ConectarBase(BenchFirebird::CaminhoBase(QStringLiteral("preview.fdb")));
        lBase->ExecuteSQL(nullptr, QStringLiteral("create table VENDA (N integer, G integer, CLIENTE varchar(60), "
                                                  "CIDADE varchar(30), V numeric(15,2), CODIGO varchar(20))"));
        // Mirrors the rows of Dados in SQL, with the same group division by 25, the same amounts
        // and the same eight-digit codes. It inserts 5000 rows in either mode; the module's query
        // limits how many are read.
        lBase->ExecuteSQL(nullptr, QStringLiteral(
                                       "execute block as declare variable i integer = 1; begin while (i <= 5000) do "
                                       "begin insert into VENDA values (:i, (:i - 1) / 25, 'Cliente ' || :i || "
                                       "' Comércio de Peças Ltda', 'São José dos Campos', :i * 12.34, "
                                       "'PED' || lpad(:i, 8, '0')); i = i + 1; end end"));
    }
    return *lBase;
}

// A report module of the 5,000 sales (fewer in the one-iteration mode) on a data view.
class TModuloPreview : public TComponent {
public:
    // Loads the layout first, because the query is set on the pipeline that the layout declares.
    // The limit in the where clause uses N, which runs from 1 without gaps, so pLinhas is also the
    // number of rows returned.
    explicit TModuloPreview(int pLinhas) : TComponent(nullptr)
    {
        Relatorio.LoadFromBytes(kLayout);
        Relatorio.PipelinePorNome(QStringLiteral("P"))
            ->SetSQL(QStringLiteral("select * from VENDA where N <= %1 order by N").arg(pLinhas));
        Relatorio.SetConexao(QString(), &BaseVendas());
        Relatorio.SetMomentoImpressao(45000);
    }
    TRelatorio Relatorio;
};

// Finds the preview by its type among the top-level widgets, or gives null when none is open. It
// returns the first match, so each preview has to be closed before the next is opened for the
// result to be the new one.
TfRel_Visualizador *JanelaAberta()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *v = qobject_cast<TfRel_Visualizador *>(w))
            return v;
    return nullptr;
}

// From the service's call to the first page drawn in the preview, the data read
// in the background and the rest of the pages still being laid out.
double PrimeiraPaginaNoPreview(TfRel_Visualizador *&pJanela)
{
    // Allocated on the heap because the window handed back through pJanela is still working with
    // this report after the function returns. It is passed on together with the report and is not
    // deleted here.
    auto *m = new TModuloPreview(ZelnarBench::Tamanho(5000, 100));
    QElapsedTimer t;
    t.start();
    TRel_Visualisador::SetReportForm(m->Relatorio, m, QStringLiteral("Relatório de desempenho"));
    pJanela = JanelaAberta();
    // The page count changes only while events are processed, so the wait has to run the event
    // loop, in slices of about 1 ms. It ends at the first page or after 60 seconds.
    while (pJanela && pJanela->ppViewer->QuantidadePaginas() == 0 && t.elapsed() < 60000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    // One more pass handles the events that the arrival of the page left in the queue before the
    // viewport is captured.
    QCoreApplication::processEvents();
    const QImage lTela = pJanela->ppViewer->viewport()->grab().toImage();
    benchmark::DoNotOptimize(lTela.constBits());
    return t.nsecsElapsed() / 1e6;
}

// Keeps the event loop running until the window reports that it can close, then deletes it. There
// is no time limit. A null pointer skips the loop, and deleting null does nothing.
void FecharJanela(TfRel_Visualizador *pJanela)
{
    while (pJanela && !pJanela->FCanClose)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    delete pJanela;
}

// The next page drawn, on average over the pages of the report.
double TrocaDePagina(TfRel_Visualizador *pJanela)
{
    TRelVisor *v = pJanela->ppViewer;
    // Starts from a known page so that the loop makes exactly n - 1 changes. For 100 pages the
    // time is divided by 99, and a report of one page or none gives 0 instead of dividing by zero.
    v->FirstPage();
    const int n = v->QuantidadePaginas();
    QElapsedTimer t;
    t.start();
    for (int i = 1; i < n; ++i) {
        v->NextPage();
        // repaint draws at once, whereas update would only queue the drawing and could merge
        // several pages into one, leaving most of them out of the time.
        v->viewport()->repaint();
    }
    return n > 1 ? t.nsecsElapsed() / 1e6 / (n - 1) : 0;
}

void BM_PrimeiraPaginaNoPreview(benchmark::State &state)
{
    for (auto _ : state) {
        TfRel_Visualizador *w = nullptr;
        state.SetIterationTime(PrimeiraPaginaNoPreview(w) / 1e3);
        // Comes after the time has been set, so waiting for the remaining pages and destroying the
        // window are not measured.
        FecharJanela(w);
    }
}
ZELNAR_BENCHMARK(BM_PrimeiraPaginaNoPreview)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

// ---- The catalogue in the menus -----------------------------------------------------

std::vector<TSysRelatorio> Catalogo(int n)
{
    std::vector<TSysRelatorio> l;
    for (int i = 1; i <= n; ++i) {
        TSysRelatorio r;
        r.ID = i;
        r.NAVEGACAO_MENU = QStringLiteral("Relatórios>Grupo %1>Seção %2>Relatório %3").arg(i % 10).arg(i % 7).arg(i);
        r.PERMISSAO_MODULO = QStringLiteral("RelModulo%1").arg(i % 20);
        l.push_back(r);
    }
    return l;
}

// The classic menu's items of every entry, then the side menu's walk of the same entries.
double CatalogoNoMenu(int n)
{
    // The entries, the form and the empty menu are prepared before the clock starts, so only the
    // building of the two menus is measured.
    const std::vector<TSysRelatorio> lEntradas = Catalogo(n);
    TForm lJanela(nullptr);
    TMainMenu lMenu(&lJanela);
    auto *r = new TMenuItem(&lJanela);
    // The same text as the first part of every path in Catalogo, so the menu already has that top
    // entry when the reports are added.
    r->SetCaption(QStringLiteral("Relatórios"));
    lMenu.Add(r);
    QElapsedTimer t;
    t.start();
    // The callback gives each entry a number from 0 to 2 by its ID: 3 gives 0, 4 gives 1 and 5
    // gives 2.
    TOtr_RelatorioDinamicoMenu::MontarMenu(&lJanela, &lMenu, lEntradas, [](const TSysRelatorio &e) { return e.ID % 3; });
    TNoMenuDinamico lLateral;
    // One path object serves all the entries and is not recreated per entry, so whatever it keeps
    // from one call to Adicionar is there for the next.
    TCaminhoMenuDinamico lCaminho(TEstiloMenuDinamico::Lateral, true);
    for (const TSysRelatorio &e : lEntradas)
        lCaminho.Adicionar(lLateral, e, {});
    return t.nsecsElapsed() / 1e6;
}

void BM_CatalogoNoMenu(benchmark::State &state)
{
    for (auto _ : state)
        state.SetIterationTime(CatalogoNoMenu(500) / 1e3);
}
ZELNAR_BENCHMARK(BM_CatalogoNoMenu)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// Takes the vector by value, so sorting leaves the caller's order alone. It returns the element at
// size / 2: the third of five, the only one of one, the upper of the two middle ones when the
// count is even. The vector must not be empty.
double Mediana(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// ---- The report lookups ---------------------------------------------------------------

int PartesDaConsulta()
{
    // Both the rows inserted and the code searched for are derived from this number, so the row
    // looked for exists in the short mode too.
    return ZelnarBench::Tamanho(100000, 1000);
}

// The parties, every one an active customer, on the default connection the lookups use.
void PrepararConsultas()
{
    // Runs its body once per process, since both the lookup and the designer call it. The flag is
    // set before the work, so a failure halfway is not tried again on the next call.
    static bool lPronta = false;
    if (lPronta)
        return;
    lPronta = true;
    // The two are started in this order and main ends them in the reverse one.
    T_ControleTBaseRegistro::INICIALIZAR();
    TBaseDadosPadrao::INICIALIZAR();
    TConexao c;
    c.Alias = BenchFirebird::CaminhoBase(QStringLiteral("consultas.fdb"));
    c.User = QStringLiteral("SYSDBA");
    TBaseDadosPadrao::BD()->Conectar(c);
    // The IDs start at 1001. The names are scattered against the IDs: 7919 has no common factor
    // with 100000 or 1000, so the remainder takes each value once. Row 1 is CLIENTE 007919 and,
    // with 100000 rows, row 13 is CLIENTE 002947. The one arg call fills both places marked %1.
    TBaseDadosPadrao::BD()->ExecuteSQL(
        nullptr, QStringLiteral("execute block as declare i integer = 1; begin while (i <= %1) do begin "
                                "insert into CADASTRO (ID, RAZAO_SOCIAL, FANTASIA, CNPJ_CPF, CHK_CLIENTE, STATUS) values "
                                "(1000 + :i, 'CLIENTE ' || lpad(mod(:i * 7919, %1), 6, '0'), 'LOJA ' || :i, "
                                "lpad(:i, 11, '0'), 'S', 1); i = i + 1; end end")
                     .arg(PartesDaConsulta()));
    // Static, so the directory holding the INI file remains after this function returns, for as
    // long as the lookups may use it.
    static QTemporaryDir lPasta;
    TOtr_Consulta::SetArquivo(lPasta.filePath(QStringLiteral("PESQUISA.INI")));
}

// The report filters' customer lookup as a run builds it, its form left open and
// searching by a typed code ("Código", the third option).
std::unique_ptr<TfCns_Generica> FormClienteDoRelatorio()
{
    PrepararConsultas();
    std::unique_ptr<TfCns_Generica> f;
    // Replaces what happens when a generic lookup is run: the lookup is built into a form that is
    // kept in f, and an empty Variant is returned as the answer. The transaction is started before
    // Montar and left open for the searches, so the caller must end it.
    TConsultaGenerica::Interceptador() = [&](TConsultaGenerica &c) {
        f.reset(TComponent::Create<TfCns_Generica>(nullptr, false, c.Paginada(), TAbsDataSetFiltroDinamico()));
        f->ConsultaTransaction()->StartTransaction();
        f->Montar(c);
        return Variant();
    };
    RelatorioDinamico::TPZ_Consulta::Cliente(QString(), true);
    // The interceptor is global and refers to the local f, so it has to be removed before this
    // function returns.
    TConsultaGenerica::Interceptador() = nullptr;
    f->CmbBox_FiltrarPor->SetItemIndex(2);
    // A code from the middle of the range: 1000 + 50000 = 51000 in the full run and 1500 in the
    // short one.
    f->NumEd_IntValorCampo->setText(QString::number(1000 + PartesDaConsulta() / 2));
    return f;
}

// One search over every party; the key's index finds the one row. Negative: wrong result.
double PesquisaNaConsultaDoRelatorio(TfCns_Generica &f)
{
    QElapsedTimer t;
    t.start();
    f.Pesquisar();
    // The clock is read before the record count is checked, which keeps the check out of the
    // reading.
    const double lMs = t.nsecsElapsed() / 1e6;
    return f.ConsultaDataSet()->RecordCount() == 1 ? lMs : -1;
}

void BM_PesquisaConsultaRelatorio(benchmark::State &state)
{
    auto f = FormClienteDoRelatorio();
    for (auto _ : state) {
        const double lMs = PesquisaNaConsultaDoRelatorio(*f);
        // SkipWithError marks the benchmark as failed but does not leave the loop body, so the
        // line after it still runs; the max there keeps the -1 from being recorded as a time.
        if (lMs < 0)
            state.SkipWithError("wrong search");
        state.SetIterationTime(std::max(lMs, 0.0) / 1e3);
    }
    // Ends the transaction that FormClienteDoRelatorio opened, while the form that owns it still
    // exists.
    f->ConsultaTransaction()->Rollback();
}
ZELNAR_BENCHMARK(BM_PesquisaConsultaRelatorio)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

// ---- Groups that restart their page numbers, regions moved per row ----------------------

// 200 orders of 10 items, each order on pages numbered of its own, each item's totals
// region moved up by its handler, as the order models stack theirs.
const char *kLayoutGrupos = R"zrl(zelnar-relatorio 2
relatorio pipeline="P" {
  pipeline nome="P"
  grupo nome="Pedido" quebra="G" nova-pagina=sim reinicia-paginas=sim {
    banda tipo=cabecalho-grupo altura=10 {
      texto largura=120 altura=7 expressao="'Pedido ' + G" tamanho=14 negrito=sim
    }
    banda tipo=rodape-grupo altura=6 {
      texto largura=100 altura=5 expressao="'Total: ' + FORMATAR(',0.00', SOMA(V))"
    }
  }
  banda tipo=detalhe altura=12 {
    texto largura=15 altura=5 campo="N"
    texto x=16 largura=60 altura=5 campo="CLIENTE"
    texto x=110 largura=30 altura=5 campo="V" formato=",0.00" alinhamento=direita
    regiao nome="Totais" y=6 largura=190 altura=5
    texto y=6 largura=40 altura=5 regiao="Totais" texto="Subtotal"
    texto x=42 y=6 largura=30 altura=5 regiao="Totais" campo="V" formato=",0.00"
    forma y=11 largura=72 altura=1 regiao="Totais" forma=linha-horizontal
  }
  banda tipo=rodape-pagina altura=8 {
    texto x=100 y=2 largura=90 altura=5 expressao="'Página ' + PAGINA + ' de ' + PAGINAS" alinhamento=direita
  }
}
)zrl";

// Fixture of the grouped report. As in TExecucao, the table is declared before the report that
// points to it, so it is destroyed after it.
struct TExecucaoGrupos {
    std::unique_ptr<TAbsMemDataSet> Tabela = Dados(2000);
    TRelatorio Relatorio;
    TExecucaoGrupos()
    {
        for (Tabela->First(); !Tabela->Eof(); Tabela->Next()) {
            Tabela->Edit();
            // Dados groups by 25, so G is rewritten here to groups of ten: N 1 to 10 become 0 and
            // N 1991 to 2000 become 199, which makes 200 orders. The rows are already in order of
            // N, so each group remains contiguous, as a break on G needs.
            Tabela->Fields()[1]->SetAsInteger((Tabela->Fields()[0]->AsInteger() - 1) / 10);
            Tabela->Post();
        }
        Tabela->First();
        Relatorio.LoadFromBytes(kLayoutGrupos);
        TRelPipeline *p = Relatorio.PipelinePorNome(QStringLiteral("P"));
        p->SetDataSet(Tabela.get());
        Relatorio.SetMomentoImpressao(45000);
        // Can be set only after the layout is loaded, since the item is found by its name in it.
        // The handler reads the current row through p, which belongs to the report, and moves the
        // region from its y of 6 to 5 when N is even.
        Relatorio.ItemPorNome(QStringLiteral("Totais"))->BeforePrint = [p](TRelItem *Sender) {
            if (p->Valor(QStringLiteral("N")).AsInteger() % 2 == 0)
                Sender->SetY(5);
        };
    }
};

// Laid out and written to a PDF file; negative when the pages are not the 200 orders'.
double GruposERegioesEmPdf(TExecucaoGrupos &e, const QString &pArquivo)
{
    QElapsedTimer t;
    t.start();
    TRelGerador g(e.Relatorio);
    const auto d = g.Gerar();
    TRelSaidaPDF::Gravar(*d, pArquivo);
    const double lMs = t.nsecsElapsed() / 1e6;
    // Ten items of 12 mm with a 10 mm header and a 6 mm footer take 136 mm, so an order fits on
    // one page and 200 orders make 200 pages. The last page, index 199, must read as page 1 of 1,
    // which shows that both the number and the total restart with the group.
    return d->QuantidadePaginas() == 200 && d->TextoDaPagina(199).contains(QStringLiteral("Página 1 de 1")) ? lMs : -1;
}

void BM_GruposERegioesEmPdf(benchmark::State &state)
{
    TExecucaoGrupos e;
    QTemporaryDir lPasta;
    for (auto _ : state) {
        const double lMs = GruposERegioesEmPdf(e, lPasta.filePath(QStringLiteral("g.pdf")));
        if (lMs < 0)
            state.SkipWithError("wrong pages");
        state.SetIterationTime(std::max(lMs, 0.0) / 1e3);
    }
}
ZELNAR_BENCHMARK(BM_GruposERegioesEmPdf)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

// ---- The designer ---------------------------------------------------------------------

// A stored layout of 100 texts over ten bands, kept in the lookups' database.
qint32 LayoutDe100Itens(TRel_ExploradorDinamico &e)
{
    static qint32 lID = 0;
    if (lID)
        return lID;
    TRelatorio r;
    r.SetNome(QStringLiteral("Cem itens"));
    const TRelTipoBanda lTipos[] = {TRelTipoBanda::Titulo, TRelTipoBanda::CabecalhoPagina, TRelTipoBanda::Detalhe,
                                    TRelTipoBanda::RodapePagina, TRelTipoBanda::Sumario};
    for (int b = 0; b < 5; ++b) {
        TRelBanda &lBanda = r.Corpo().CriarBanda(lTipos[b]);
        lBanda.SetAltura(40);
        for (int i = 0; i < 20; ++i) {
            auto *t = lBanda.Adicionar<TRelTexto>();
            t->SetNome(QStringLiteral("t%1_%2").arg(b).arg(i));
            // Four columns 45 apart and five rows 7 apart. Text 19 lies at x 135 and y 28 and ends
            // at 33, inside the band height of 40, and no two texts overlap.
            t->SetPosicao((i % 4) * 45, (i / 4) * 7, 40, 5);
            t->SetCampo(QStringLiteral("CAMPO%1").arg(i));
        }
    }
    const qint32 lPasta = e.NovaPasta(0, QStringLiteral("Bench"));
    lID = e.NovoItem(lPasta, QStringLiteral("Cem itens"), r.SaveToBytes());
    return lID;
}

// From the stored row to the designer shown with every item on its canvas.
double AbrirDesigner()
{
    // Has to come before the explorer is built, because it connects the default database that
    // TBaseDadosPadrao::BD returns.
    PrepararConsultas();
    TRel_ExploradorDinamico e(TBaseDadosPadrao::BD());
    const qint32 lID = LayoutDe100Itens(e);
    QElapsedTimer t;
    t.start();
    // The designer gets a pointer to the explorer, and being declared later it is destroyed first.
    // Its destruction also falls after the clock has been read.
    TfRel_DesignerDinamico d(nullptr, &e, lID);
    d.show();
    // Handles the events that show leaves in the queue, so that they are counted as part of
    // opening.
    QCoreApplication::processEvents();
    return t.nsecsElapsed() / 1e6;
}

void BM_AbrirDesigner(benchmark::State &state)
{
    for (auto _ : state)
        state.SetIterationTime(AbrirDesigner() / 1e3);
}
ZELNAR_BENCHMARK(BM_AbrirDesigner)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char **argv)
{
    // Qt picks its platform plugin when the application object is built, so this must be set
    // before it. With offscreen the windows need no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication lApp(argc, argv);
    ZelnarBench::Inicializar(&argc, argv);
    TSysCfgGlobals::INICIALIZAR();
    RegistrarFormulariosRelatorio();
    // Runs the registered benchmarks first. The figures below are measured again by main itself
    // and do not come from their results.
    ZelnarBench::Executar();

    QTemporaryDir lPasta;
    TExecucao lUmaPagina(50);
    TExecucao lCem(LinhasDeCem());
    std::vector<double> lPagina, lPdf, lPrimeira, lReferencia;
    // The value is thrown away on purpose:
    PaginaCom50Linhas(lUmaPagina);  // fonts and glyph caches warm
    for (int i = 0, n = ZelnarBench::Tamanho(5, 1); i < n; ++i)
        lPagina.push_back(PaginaCom50Linhas(lUmaPagina));
    for (int i = 0, n = ZelnarBench::Tamanho(3, 1); i < n; ++i) {
        // The three are measured in turn within each round, so a slow moment of the machine tends
        // to touch all of them and disturbs the ratio less.
        lPdf.push_back(CemPaginasEmPdf(lCem, lPasta.filePath(QStringLiteral("r.pdf"))));
        lPrimeira.push_back(PrimeiraPagina(lCem));
        lReferencia.push_back(ReferenciaQPainter(lPasta.filePath(QStringLiteral("q.pdf"))));
    }
    std::vector<double> lPreview, lTroca, lMenu;
    for (int i = 0, n = ZelnarBench::Tamanho(3, 1); i < n; ++i) {
        TfRel_Visualizador *w = nullptr;
        lPreview.push_back(PrimeiraPaginaNoPreview(w));
        // Waits until the window can close before turning pages, so the background work does not
        // slow down the readings.
        while (w && !w->FCanClose)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        if (w)
            lTroca.push_back(TrocaDePagina(w));
        FecharJanela(w);
    }
    CatalogoNoMenu(500);  // the fonts and the menus' first use
    for (int i = 0, n = ZelnarBench::Tamanho(5, 1); i < n; ++i)
        lMenu.push_back(CatalogoNoMenu(500));
    std::printf("figure page_50_rows_barcode_render %.2f ms\n", Mediana(lPagina));
    std::printf("figure pdf_100_pages_5000_rows %.1f ms\n", Mediana(lPdf));
    std::printf("figure first_page_of_100 %.2f ms\n", Mediana(lPrimeira));
    std::printf("figure qpainter_pdf_100_pages_reference %.1f ms\n", Mediana(lReferencia));
    // Above 1 the report engine is slower than plain Qt: 300 ms against 200 ms would print 1.50.
    std::printf("ratio pdf_100_pages_vs_qpainter %.2f\n", Mediana(lPdf) / Mediana(lReferencia));
    std::printf("figure report_preview_first_page_5000_rows %.1f ms\n", Mediana(lPreview));
    std::printf("figure report_preview_page_change %.2f ms\n", lTroca.empty() ? 0.0 : Mediana(lTroca));
    std::printf("figure report_catalogue_500_menu_entries %.1f ms\n", Mediana(lMenu));
    {
        TExecucaoGrupos lGrupos;
        std::vector<double> lTempos;
        for (int i = 0, n = ZelnarBench::Tamanho(3, 1); i < n; ++i)
            lTempos.push_back(GruposERegioesEmPdf(lGrupos, lPasta.filePath(QStringLiteral("g.pdf"))));
        // Looks at the smallest reading because a single -1 among good ones would not show in the
        // median. One wrong run is enough to withhold the figure.
        if (*std::min_element(lTempos.begin(), lTempos.end()) > 0)
            ZelnarBench::FiguraNoOrcamento("report_groups_regions_200_pdf", Mediana(lTempos), "ms", 1,
                                           "report_groups_regions_200_pdf_of_budget", 1500);
        else
            std::fprintf(stderr, "report_groups_regions_200_pdf: wrong pages\n");
    }
    {
        auto f = FormClienteDoRelatorio();
        PesquisaNaConsultaDoRelatorio(*f);  // the statement prepared once
        std::vector<double> lPesquisa;
        for (int i = 0, n = ZelnarBench::Tamanho(21, 1); i < n; ++i)
            lPesquisa.push_back(PesquisaNaConsultaDoRelatorio(*f));
        // The rollback and the reset free the form before the default connection it used is closed
        // further down.
        f->ConsultaTransaction()->Rollback();
        f.reset();
        if (Mediana(lPesquisa) > 0)
            ZelnarBench::FiguraNoOrcamento("report_lookup_search_100k_rows", Mediana(lPesquisa), "ms", 2,
                                           "report_lookup_search_100k_rows_of_budget", 20);
        AbrirDesigner();  // fonts and the first widgets
        std::vector<double> lDesigner;
        for (int i = 0, n = ZelnarBench::Tamanho(5, 1); i < n; ++i)
            lDesigner.push_back(AbrirDesigner());
        ZelnarBench::FiguraNoOrcamento("report_designer_open_100_items", Mediana(lDesigner), "ms", 1,
                                       "report_designer_open_100_items_of_budget", 200);
        // By now the form is freed and the explorers of AbrirDesigner have gone out of scope. The
        // disconnection comes first, then the two FINALIZAR calls in the reverse of the order in
        // PrepararConsultas.
        TBaseDadosPadrao::BD()->Desconectar(true);
        TBaseDadosPadrao::FINALIZAR();
        T_ControleTBaseRegistro::FINALIZAR();
    }
    return ZelnarBench::Resultado();
}
