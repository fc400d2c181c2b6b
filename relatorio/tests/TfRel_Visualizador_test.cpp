/*
 * Works the preview window as an operator would, with reports whose pages are ready as soon as the
 * opening call returns, so no test here waits for a load. Each test opens the window through the
 * service, finds it again by its data module, sends keys or clicks and reads the state of the
 * viewer. The modules carry a pointer to a counter in the fixture, and that count proves when a
 * module has been released. The file dialog and the settings file are replaced, so saving and
 * stored positions stay inside a temporary folder.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>

#include "BaseRelatorio.h"
#include "TPZ_Sistema.h"
#include "TelasRelatorio.h"
#include "login/uT_PesquisaIni.h"
#include "relatorio/forms/RegistrarFormulariosRelatorio.h"
#include "relatorio/forms/TRelVisor.h"
#include "relatorio/forms/ifRel_Visualizador.h"
#include "relatorio/uTRel_Visualisador.h"
#include "reports/TRelDocumento.h"
#include "enums/TExportarRel.h"

using namespace TelasRelatorio;

// The preview as the operator uses it: the service opens it, keys page, zoom
// and search, the toolbar saves; it closes only once its pages are done and
// then releases the report's module.

namespace {

// Needs no database: the rows come from the module, as many as the test asks for.
class Preview : public testing::Test {
protected:
    void SetUp() override
    {
        RegistrarFormulariosRelatorio();
        // A fresh file for each test, so a panel position stored by one test is not found by the
        // next.
        TOtr_Consulta::SetArquivo(FPasta.filePath(QStringLiteral("PESQUISA.INI")));
        // Answers in place of the save dialog with whatever FEscolhido holds at that moment; an
        // empty string plays the operator who cancelled.
        TfRel_Visualizador::EscolherArquivo() = [this](QWidget *, const QString &, const QString &, const QString &) {
            return FEscolhido;
        };
    }
    void TearDown() override
    {
        // Windows left open by a test go while FLiberados still exists, because their modules hold
        // its address.
        FecharJanelas();
    }
    // Opens a report with pLinhas rows and returns its window. Several previews may be open at
    // once, so the window is recognised by its module and not by its place in the list; null means
    // that none was opened for it.
    TfRel_Visualizador *Abrir(int pLinhas, const QString &pTitulo = QStringLiteral("Relatório de Vendas"))
    {
        auto *m = new TModulo(nullptr, pLinhas, LayoutLista());
        m->Liberados = &FLiberados;
        TRel_Visualisador::SetReportForm(m->Relatorio, m, pTitulo);
        for (TfRel_Visualizador *w : Janelas<TfRel_Visualizador>())
            if (w->FDataModule == m)
                return w;
        return nullptr;
    }
    QTemporaryDir FPasta;
    QString FEscolhido;
    // Counts released modules. Each module opened through Abrir is expected to add exactly one,
    // after its window is gone.
    int FLiberados = 0;
};

}  // namespace

// The opening titles are different, "Relatório de Vendas" and "Relatorio - Vendas", yet both
// reduce to "Relatório: Vendas". Numbers are given per reduced name, which is why the second
// window is #2.
TEST_F(Preview, LegendasNumeradasPaginasTeclasELiberacaoDoModulo)
{
    TfRel_Visualizador *a = Abrir(120);
    ASSERT_NE(a, nullptr);
    TfRel_Visualizador *b = Abrir(10, QStringLiteral("Relatorio - Vendas"));
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(a->Caption(), QStringLiteral("Relatório: Vendas #1"));
    EXPECT_EQ(b->Caption(), QStringLiteral("Relatório: Vendas #2"));
    EXPECT_EQ(a->FRelatorioName, QStringLiteral("Relatório: Vendas"));
    EXPECT_TRUE(a->FCanClose);
    // The 120 rows fill three pages; the paging checks below rely on that number.
    EXPECT_EQ(a->ppViewer->QuantidadePaginas(), 3);
    EXPECT_TRUE(a->pnlStatusBar->Caption().endsWith(QStringLiteral(" (Modo de Compatibilidade)")))
        << a->pnlStatusBar->Caption().toStdString();
    // Keys page the preview.
    Tecla(a, Qt::Key_PageDown);
    EXPECT_EQ(a->ppViewer->AbsolutePageNo(), 2);
    // The page box has to follow the keys. The mask may pad the number with blanks, hence the
    // trim.
    EXPECT_EQ(a->mskPreviewPage->text().trimmed(), QStringLiteral("2"));
    Tecla(a, Qt::Key_End);
    EXPECT_EQ(a->ppViewer->AbsolutePageNo(), 3);
    Tecla(a, Qt::Key_Home);
    EXPECT_EQ(a->ppViewer->AbsolutePageNo(), 1);
    a->mskPreviewPage->setText(QStringLiteral("3"));
    // Runs the handler that takes the number from the box, without sending a key.
    a->mskPreviewPageKeyPress();
    EXPECT_EQ(a->ppViewer->AbsolutePageNo(), 3);
    // Zoom typed: 250 %, the zoom buttons up; nothing typed is 100 %.
    a->mskPreviewPercentage->setText(QStringLiteral("250"));
    a->mskPreviewPercentageKeyPress();
    EXPECT_EQ(a->ppViewer->CalculatedZoom(), 250);
    // A typed percentage belongs to none of the three fixed modes, so none of their buttons may
    // stay down.
    EXPECT_FALSE(a->spbPreviewWidth->isChecked() || a->spbPreviewWhole->isChecked() ||
                 a->spbPreview100Percent->isChecked());
    a->mskPreviewPercentage->clear();
    a->mskPreviewPercentageKeyPress();
    EXPECT_EQ(a->ppViewer->CalculatedZoom(), 100);
    a->spbPreviewWidth->click();
    EXPECT_TRUE(a->spbPreviewWidth->isChecked());
    a->resize(1084, 712);
    // Leaves a picture of the window in the build folder for the eye; its result is not checked.
    a->grab().save(QStringLiteral(ZELNAR_BUILD_DIR "/tela_TfRel_Visualizador.png"));
    // The second closes; the next preview takes its number again.
    b->Close();
    QApplication::processEvents();
    // The module is released along with the window, so the deferred deletion has to be delivered
    // before the counter is read.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(FLiberados, 1);
    TfRel_Visualizador *c = Abrir(5);
    ASSERT_NE(c, nullptr);
    // The first window still holds #1, so the lowest free number is the 2 that was just given
    // back.
    EXPECT_EQ(c->Caption(), QStringLiteral("Relatório: Vendas #2"));
    // Esc closes the window.
    Tecla(c, Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(FLiberados, 2);
}

// Esc has two meanings that depend on the search panel: while it is open Esc closes only the
// panel, and the next Esc closes the window.
TEST_F(Preview, PesquisaComCtrlFF3EEscFechaOPainelAntesDaJanela)
{
    TfRel_Visualizador *w = Abrir(120);
    ASSERT_NE(w, nullptr);
    w->resize(1084, 712);
    // The visibility checks that follow hold only for a window that is really shown, so it is
    // shown and its events are handled first.
    w->show();
    QApplication::processEvents();
    ASSERT_TRUE(w->FPanelSearch);
    EXPECT_FALSE(w->FPanelSearch->isVisible());
    Tecla(w, Qt::Key_F, Qt::ControlModifier);
    ASSERT_TRUE(w->FPanelSearch->isVisible());
    EXPECT_TRUE(w->spbSearch->isChecked());
    auto *e = w->findChild<QLineEdit *>(QStringLiteral("Ed_Localizar"));
    ASSERT_NE(e, nullptr);
    e->setText(QStringLiteral("Cliente 00"));
    QTest::keyClick(e, Qt::Key_Return);
    // Cliente 0001 to 0099 on the first two pages.
    EXPECT_EQ(w->ppViewer->QuantidadeOcorrencias(), 99);
    // Occurrences count from zero: the first match is current as soon as the search has run.
    EXPECT_EQ(w->ppViewer->OcorrenciaAtual(), 0);
    // Sixty steps from occurrence 0 lead to occurrence 60, the 61st match, which is on the second
    // page; the viewer must turn the page to show it.
    for (int i = 0; i < 60; ++i)
        Tecla(w, Qt::Key_F3);
    EXPECT_EQ(w->ppViewer->OcorrenciaAtual(), 60);
    EXPECT_EQ(w->ppViewer->AbsolutePageNo(), 2);
    w->grab().save(QStringLiteral(ZELNAR_BUILD_DIR "/tela_TfRel_Visualizador_pesquisa.png"));
    Tecla(w, Qt::Key_Escape);
    EXPECT_FALSE(w->FPanelSearch->isVisible());
    EXPECT_FALSE(w->spbSearch->isChecked());
    // Closing the panel also drops the matches, so no highlight is left without a search.
    EXPECT_EQ(w->ppViewer->QuantidadeOcorrencias(), 0);
    EXPECT_TRUE(w->isVisible());
    // The panel's place is kept for the next preview.
    EXPECT_FALSE(TOtr_Consulta::GetIniStr(QStringLiteral("Localizar"), QStringLiteral("Left"), QString()).isEmpty());
    Tecla(w, Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(FLiberados, 1);
}

// The chosen format decides the extension, whatever the operator typed. A known extension of
// another format is replaced, so relatorio.PDF saved as Excel becomes relatorio.xlsx, and a name
// without one, such as saida, gets it added.
TEST_F(Preview, SalvaComAExtensaoDoFormato)
{
    TfRel_Visualizador *w = Abrir(10);
    ASSERT_NE(w, nullptr);
    struct {
        TExportarRel Formato;
        const char *Escolhido, *Gravado;
    } const kCasos[] = {
        {ExpRel_Excel, "relatorio.PDF", "relatorio.xlsx"},
        {ExpRel_RTF, "relatorio.pdf", "relatorio.RTF"},
        {ExpRel_Pdf, "saida", "saida.pdf"},
        {ExpRel_Text, "texto.TXT", "texto.txt"},
    };
    for (const auto &c : kCasos) {
        FEscolhido = FPasta.filePath(QString::fromLatin1(c.Escolhido));
        // The enum value is used as the index of the list, so the entries of Cmb_Tipo must stay in
        // the order of TExportarRel.
        w->Cmb_Tipo->SetItemIndex(int(c.Formato));
        w->spbGeraArquivo->click();
        // The file is looked for right after the click, so the export has to be finished when the
        // click returns.
        EXPECT_TRUE(QFileInfo::exists(FPasta.filePath(QString::fromLatin1(c.Gravado)))) << c.Gravado;
    }
    // Cancelled: nothing written.
    FEscolhido.clear();
    w->spbGeraArquivo->click();
    // A cancelled save must give back the button and leave the window free to close, as if nothing
    // had been started.
    EXPECT_TRUE(w->spbGeraArquivo->isEnabled());
    EXPECT_TRUE(w->FCanClose);
}

// The e-mail button hands the send form the report in the chosen format, named after it and
// the moment, with the caller's HTML text; a preview's own e-mail road takes its place.
TEST_F(Preview, EmailNoFormatoEscolhidoComOTextoDoChamador)
{
    // Filled through references by the service below, so these lists must outlive every call of
    // it.
    QStringList lArquivos, lTextos;
    TRel_Visualisador::Servicos().EnviarEmail = [&](const QString &a, const QString &t) {
        lArquivos << a;
        lTextos << t;
    };
    auto *m = new TModulo(nullptr, 10, LayoutLista());
    TRel_Visualisador::SetReportForm(m->Relatorio, m, QStringLiteral("Vendas"), QString(), QString(),
                                     [] { return QStringLiteral("<p>Segue o relatório</p>"); });
    TfRel_Visualizador *w = nullptr;
    // The module is made here and not by Abrir, because the e-mail text has to be passed when the
    // report is opened; the window is therefore searched for again.
    for (TfRel_Visualizador *j : Janelas<TfRel_Visualizador>())
        if (j->FDataModule == m)
            w = j;
    ASSERT_NE(w, nullptr);
    // isHidden tells whether the button itself was hidden; isVisible would also depend on the
    // windows around it.
    ASSERT_FALSE(w->Btn_EnviarViaEMail->isHidden());
    w->Cmb_Tipo->SetItemIndex(int(ExpRel_Excel));
    w->Btn_EnviarViaEMail->click();
    // The hook refers to local lists, so it is emptied before the next assertions, any of which
    // may leave the test early.
    TRel_Visualisador::Servicos().EnviarEmail = {};
    ASSERT_EQ(lArquivos.size(), 1);
    const QFileInfo f(lArquivos.first());
    EXPECT_TRUE(f.exists());
    EXPECT_EQ(f.absolutePath(), QDir(TPZ_Sistema::GetTempDir()).absolutePath());
    // The name is the title followed by the moment in brackets, in digit groups of 2, 2, 4, 2, 2
    // and 2 joined by underscores, and then the extension of the chosen format.
    EXPECT_TRUE(f.fileName().contains(QRegularExpression(QStringLiteral(
        "Vendas \\(\\d{2}_\\d{2}_\\d{4}_\\d{2}_\\d{2}_\\d{2}\\)\\.xlsx$"))))
        << f.fileName().toStdString();
    EXPECT_EQ(lTextos, QStringList{QStringLiteral("<p>Segue o relatório</p>")});
    // The file lies in the system's temporary folder and not in FPasta, so the test has to delete
    // it itself.
    QFile::remove(lArquivos.first());
    int lProprio = 0;
    // Once a handler of its own is set, the button must call that one, and the list of files sent
    // must not grow.
    w->SetEnviarEmail([&] { ++lProprio; });
    w->Btn_EnviarViaEMail->click();
    EXPECT_EQ(lProprio, 1);
    EXPECT_EQ(lArquivos.size(), 1);
}

// With no rows the window opens without toolbar or printing and can be closed at once. It still
// owns its module and has to release it.
TEST_F(Preview, RelatorioVazioDizQueNaoHaDadosEFechaLogo)
{
    TfRel_Visualizador *w = Abrir(0);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->FReportEmpty);
    EXPECT_TRUE(w->FCanClose);
    EXPECT_FALSE(w->pnlPreviewBar->isVisible());
    EXPECT_FALSE(w->spbPreviewPrint->isEnabled());
    // The wording carries accents here, unlike the empty message of a background report, and it is
    // compared in full.
    EXPECT_EQ(w->findChild<QLabel *>(QStringLiteral("Lbl_Aguarde"))->text(),
              QStringLiteral("O relatório não retornou nenhuma informação com os filtros selecionados."));
    EXPECT_EQ(w->pnlStatusBar->Caption(), QStringLiteral("Concluido (modo compatibilidade)"));
    // Ctrl+F does nothing and no panel position is stored.
    Tecla(w, Qt::Key_F, Qt::ControlModifier);
    w->Close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(FLiberados, 1);
    EXPECT_TRUE(TOtr_Consulta::GetIniStr(QStringLiteral("Localizar"), QStringLiteral("Left"), QString()).isEmpty());
}

// A stored position is text and may be missing, unreadable or from a larger screen. With a screen
// of 1920 and a panel of 244, empty text gives the default 1000, "40" stays 40, "abc" and "-15"
// become 0, and "1900" is pulled back to 1920 - 244 = 1676.
TEST(PosicaoPesquisa, GuardadaDentroDaTela)
{
    struct {
        const char *Guardado;
        int Padrao, Esperado;
    } const kCasos[] = {
        {"", 1000, 1000}, {"40", 1000, 40}, {"abc", 1000, 0}, {"-15", 1000, 0}, {"1900", 1000, 1920 - 244},
    };
    for (const auto &c : kCasos)
        EXPECT_EQ(TfRel_Visualizador::PosicaoPesquisa(QString::fromLatin1(c.Guardado), c.Padrao, 1920, 244), c.Esperado)
            << c.Guardado;
}

// Two roads that have finished with the module by the time they return: writing straight to a
// file, and a modal preview.
TEST_F(Preview, ArquivoEModalLiberamOModulo)
{
    auto *m = new TModulo(nullptr, 30, LayoutLista());
    m->Liberados = &FLiberados;
    const QString a =
        TRel_Visualisador::SetReportFile(m, m->Relatorio, QStringLiteral("Relatório: Lista"), FPasta.path() + QLatin1Char('/'), ExpRel_Pdf);
    EXPECT_EQ(FLiberados, 1);
    // Characters unfit for a file name are replaced: the accent is dropped and the colon becomes a
    // blank, which together with the blank already there gives two.
    EXPECT_TRUE(QFileInfo(a).fileName().startsWith(QStringLiteral("Relatorio  Lista"))) << a.toStdString();
    EXPECT_GT(QFileInfo(a).size(), 0);
    // The modal preview returns when it closes, with the module released.
    auto *n = new TModulo(nullptr, 30, LayoutLista());
    n->Liberados = &FLiberados;
    QString lCaption;
    int lPaginas = 0;
    // The modal call does not return until its window closes, so this must be queued beforehand;
    // it fires inside the modal window's own event loop. Caption and pages are copied out because
    // the window is gone afterwards.
    QTimer::singleShot(0, [&] {
        for (TfRel_Visualizador *w : Janelas<TfRel_Visualizador>())
            if (w->IsModal()) {
                lCaption = w->Caption();
                lPaginas = w->ppViewer->QuantidadePaginas();
                w->Close();
            }
    });
    TRel_Visualisador::SetReportFormShowModal(n->Relatorio, n, QStringLiteral("Lista de clientes"));
    // A modal preview shows the title as given, without prefix or number.
    EXPECT_EQ(lCaption, QStringLiteral("Lista de clientes"));
    EXPECT_EQ(lPaginas, 1);
    EXPECT_EQ(FLiberados, 2);
}
