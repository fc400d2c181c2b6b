/*
 * Exports the same in-memory records through a data grid and a DevExpress grid, playing the
 * operator in the windows that come up. A test sets up records and sharing hooks first, then
 * builds a RespostasDialogos with one lambda per window it expects, and last calls the export,
 * which blocks until those windows are answered. The lambdas run inside that call, so what they
 * learn travels out through captured locals and is checked afterwards. Both grids hang on one data
 * source, so an appended record reaches either kind of export. The email and Drive hooks are
 * static and outlive a test unless they are cleared.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFileDialog>
#include <QRegularExpression>
#include <QPlainTextEdit>
#include <QTemporaryDir>

#include "DBGrids.h"
#include "RespostasDialogos.h"
#include "TPZ_Sistema.h"
#include "TDataSource.h"
#include "cxGrid.h"
#include "uTOtr_ExportarDados.h"

// The export dialog of data grids and DevExpress grids: when it opens, what a
// cancelled save does, the DevExpress grid's files and the sharing buttons.

namespace {

// Looks the memo up by object name. A window without it gives an empty string, so the caller logs
// "title|" and the comparison fails with the title in view.
QString TextoAviso(QWidget *w)
{
    auto *m = w->findChild<QPlainTextEdit *>(QStringLiteral("Mm_Mensagem"));
    return m ? m->toPlainText() : QString();
}

class ExportarDados : public testing::Test {
protected:
    void SetUp() override
    {
        FForm = TComponent::Create<TForm>(nullptr);
        FDados.FieldDefs().Add(QStringLiteral("ID"), ftInteger);
        FDados.FieldDefs().Add(QStringLiteral("NOME"), ftString, 20);
        FDados.FieldDefs().Add(QStringLiteral("OBS"), ftString, 20);
        // The field definitions have to be in place before this call, which creates the data set
        // from them.
        FDados.CreateDataSet();
        FFonte.SetDataSet(&FDados);
        FGrade = new TDBGrid(FForm);
        FGrade->AddColumn(QStringLiteral("ID"), QStringLiteral("Código"));
        FGrade->AddColumn(QStringLiteral("NOME"), QStringLiteral("Nome"));
        FGrade->SetDataSource(&FFonte);
        FCx = new TcxGrid(FForm);
        FView = new TcxGridDBTableView(FForm);
        // OBS is hidden and sits between the two shown columns, so an export that ignored Visible
        // would put it in the middle. The column order also differs from the field order ID, NOME,
        // OBS that AppendRecord fills.
        for (const auto &[c, t, v] : {std::tuple{"ID", "Código", true}, {"OBS", "Obs", false}, {"NOME", "Nome", true}}) {
            TcxGridDBColumn &k = FView->CreateColumn();
            k.DataBinding.FieldName = QString::fromLatin1(c);
            k.Caption = QString::fromUtf8(t);
            k.Visible = v;
        }
        // The columns were filled in through references, so the view is told about them once the
        // last one is complete.
        FView->ColunasAlteradas();
        FView->DataController().SetDataSource(&FFonte);
        FCx->AddLevel(FView);
    }
    void TearDown() override
    {
        // The tests put lambdas here that capture their own locals by reference. Left in place,
        // they would point at dead variables in the next test.
        TOtr_ExportarDados::EnviarEmail() = nullptr;
        TOtr_ExportarDados::EnviarGoogleDrive() = nullptr;
        // The grids belong to the form and go while FFonte and FDados, which are members, still
        // exist.
        delete FForm;
    }
    TForm *FForm = nullptr;
    TDataSet FDados;
    TDataSource FFonte;
    TDBGrid *FGrade = nullptr;
    TcxGrid *FCx = nullptr;
    TcxGridDBTableView *FView = nullptr;
    QTemporaryDir FPasta;
};

TEST_F(ExportarDados, NothingToExportIsSaidWithoutOpeningTheDialog)
{
    // Never gets a data source. It leaves scope before TearDown deletes the form that owns it.
    TDBGrid lSemFonte(FForm);
    const std::vector<std::function<void()>> lCasos = {
        [&] { TOtr_ExportarDadosClass::ExportarDados(&lSemFonte); },
        [&] { TOtr_ExportarDadosClass::ExportarDados(FGrade); },  // empty data set
        [&] { TOtr_ExportarDadosClass::ExportarDadosCxGrid(nullptr); },
    };
    for (const auto &lCaso : lCasos) {
        QStringList lJanelas;
        RespostasDialogos r({[&](QWidget *w) {
            lJanelas << w->windowTitle() + QLatin1Char('|') + TextoAviso(w);
            Tecla(w, Qt::Key_Escape);
        }});
        lCaso();
        // The list is new for each case and compared whole, so it pins the number of windows as
        // well as the title and text.
        EXPECT_EQ(lJanelas, QStringList{QStringLiteral("Aviso|Não há dados para exportar.")});
    }
}

TEST_F(ExportarDados, AnEmptyDevExpressGridStillOpensTheDialog)
{
    // Stays empty when some other window appears, such as the notice, so the last check fails in
    // that case too.
    QString lJanela;
    RespostasDialogos r({[&](QWidget *w) {
        if (auto *f = qobject_cast<TfOtr_ExportarDados *>(w)) {
            lJanela = f->windowTitle();
            EXPECT_EQ(f->TipoGrid(), TTpGrd_CxGrid);
            EXPECT_EQ(f->CmbBox_Tipo->currentText(), QStringLiteral("CSV (Planilha)"));
            EXPECT_TRUE(f->Btn_EnviarEmail->isHidden());  // no messaging units yet
        }
        Tecla(w, Qt::Key_Escape);
    }});
    TOtr_ExportarDadosClass::ExportarDadosCxGrid(FCx);
    EXPECT_EQ(lJanela, QStringLiteral("Exportar Dados"));
}

// Cancelling the save dialog: the data grid's export dialog stays, the DevExpress one closes.
TEST_F(ExportarDados, CancellingTheSaveDialogByGridKind)
{
    FDados.AppendRecord({1, QStringLiteral("Ana")});
    for (const bool lCx : {false, true}) {
        bool lAindaAberto = false;
        bool lPerguntou = false;
        RespostasDialogos r({[&](QWidget *w) {
                                 auto *f = qobject_cast<TfOtr_ExportarDados *>(w);
                                 // A fatal assertion in a lambda leaves just the lambda, not the
                                 // test, so the counts checked after the export still matter.
                                 ASSERT_NE(f, nullptr);
                                 // The save dialog opens inside this call and the second lambda
                                 // answers it there. On the next line the cancel has already taken
                                 // effect.
                                 f->Btn_Salvar->Click();
                                 lAindaAberto = f->isVisible() && f->ModalResult() == mrNone;
                                 // A dialog that stayed open has to be closed here, or the export
                                 // call below would not return.
                                 if (lAindaAberto)
                                     Tecla(f, Qt::Key_Escape);
                             },
                             [&](QWidget *w) {
                                 auto *d = qobject_cast<QFileDialog *>(w);
                                 ASSERT_NE(d, nullptr);
                                 lPerguntou = d->windowTitle() == QLatin1String("Salvar como");
                                 d->reject();
                             }});
        if (lCx)
            TOtr_ExportarDadosClass::ExportarDadosCxGrid(FCx);
        else
            TOtr_ExportarDadosClass::ExportarDados(FGrade);
        EXPECT_EQ(r.Atendidos(), 2);
        EXPECT_TRUE(lPerguntou);
        // With lCx false the dialog must still be open, with lCx true it must have closed by
        // itself.
        EXPECT_EQ(lAindaAberto, !lCx) << (lCx ? "cx" : "db");
    }
}

TEST_F(ExportarDados, TheDevExpressGridWritesItsShownColumnsToTheChosenFile)
{
    // The last value lands in the hidden column; finding it in the HTML would mean a hidden column
    // was written.
    FDados.AppendRecord({1, QStringLiteral("Ana"), QStringLiteral("oculta")});
    // Holds the separator and quotes. In CSV the field is wrapped in quotes and its own quotes are
    // doubled: A;B "x" becomes "A;B ""x""".
    FDados.AppendRecord({2, QStringLiteral("A;B \"x\""), Variant::Null()});
    FDados.AppendRecord({3, Variant::Null(), Variant::Null()});
    EXPECT_EQ(TcxGridExport::TextoCSV(FCx),
              QStringLiteral("Código;Nome\r\n1;Ana\r\n2;\"A;B \"\"x\"\"\"\r\n3;\r\n"));
    const QString h = TcxGridExport::TextoHTML(FCx);
    EXPECT_TRUE(h.contains(QStringLiteral("<tr><th>Código</th><th>Nome</th></tr>"))) << h.toStdString();
    EXPECT_TRUE(h.contains(QStringLiteral("<tr><td>3</td><td>&nbsp;</td></tr>")));
    EXPECT_FALSE(h.contains(QStringLiteral("oculta")));
    // Through the dialog: HTML, saved where the operator says, with the grid's extension.
    const QString lEscolhido = FPasta.filePath(QStringLiteral("clientes"));
    RespostasDialogos r({[&](QWidget *w) {
                             auto *f = qobject_cast<TfOtr_ExportarDados *>(w);
                             ASSERT_NE(f, nullptr);
                             // The combo opens on CSV; index 1 is the HTML choice.
                             f->CmbBox_Tipo->setCurrentIndex(1);
                             f->Btn_Salvar->Click();
                         },
                         [&](QWidget *w) {
                             auto *d = qobject_cast<QFileDialog *>(w);
                             ASSERT_NE(d, nullptr);
                             // The chosen name has no extension, so the .HTML found later was
                             // added by the export.
                             d->selectFile(lEscolhido);
                             // QFileDialog keeps accept() protected, so the slot is invoked by
                             // name.
                             QMetaObject::invokeMethod(d, "accept");
                         }});
    TOtr_ExportarDadosClass::ExportarDadosCxGrid(FCx);
    ASSERT_EQ(r.Atendidos(), 2);
    const QStringList lGravados = QDir(FPasta.path()).entryList(QDir::Files);
    // One file exactly: neither a second copy nor a stray name without extension may be left in
    // the folder.
    ASSERT_EQ(lGravados.size(), 1) << lGravados.join(QLatin1Char(',')).toStdString();
    QFile lArquivo(FPasta.filePath(lGravados.first()));
    EXPECT_TRUE(lGravados.first().endsWith(QStringLiteral(".HTML"), Qt::CaseInsensitive));
    ASSERT_TRUE(lArquivo.open(QIODevice::ReadOnly));
    // In this grid's HTML the quotes come out as they are, without the doubling of the CSV.
    EXPECT_TRUE(lArquivo.readAll().contains("<td>A;B \"x\"</td>"));
}

TEST_F(ExportarDados, EmailWritesATemporaryHtmlAndHandsItOver)
{
    FDados.AppendRecord({1, QStringLiteral("A<B>")});
    QString lAnexo;
    // The email button shows when this hook is set, so it is assigned before the dialog opens.
    // WhatsApp has no hook here and its button stays hidden.
    TOtr_ExportarDados::EnviarEmail() = [&](const QString &a) { lAnexo = a; };
    RespostasDialogos r({[&](QWidget *w) {
        auto *f = qobject_cast<TfOtr_ExportarDados *>(w);
        ASSERT_NE(f, nullptr);
        EXPECT_FALSE(f->Btn_EnviarEmail->isHidden());
        EXPECT_TRUE(f->Btn_EnviarWhatsapp->isHidden());
        f->CmbBox_Tipo->setCurrentIndex(1);
        f->Btn_EnviarEmail->Click();
    }});
    TOtr_ExportarDadosClass::ExportarDados(FGrade);
    // absolutePath() evens out a trailing separator before the folders are compared.
    EXPECT_EQ(QFileInfo(lAnexo).path(), QDir(TPZ_Sistema::GetTempDir()).absolutePath());
    // The name is Dados, then 36 upper-case hex digits and dashes in braces, the length of a GUID,
    // then .HTML.
    EXPECT_TRUE(QFileInfo(lAnexo).fileName().contains(QRegularExpression(QStringLiteral("^Dados\\{[0-9A-F-]{36}\\}\\.HTML$"))))
        << lAnexo.toStdString();
    QFile f(lAnexo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The data grid's HTML escapes angle brackets, so A<B> cannot be taken for a tag.
    EXPECT_TRUE(f.readAll().contains("A&lt;B&gt;"));
}

// The Drive send takes the file as the chosen type, alone on the sharing row.
TEST_F(ExportarDados, GoogleDriveWritesATemporaryCsvAndHandsItOver)
{
    FDados.AppendRecord({7, QStringLiteral("Zé")});
    // A list rather than one string, so that a file handed over twice would show in the size
    // check.
    QStringList lEnviados;
    TOtr_ExportarDados::EnviarGoogleDrive() = [&](const QString &a) { lEnviados << a; };
    RespostasDialogos r({[&](QWidget *w) {
        auto *f = qobject_cast<TfOtr_ExportarDados *>(w);
        ASSERT_NE(f, nullptr);
        EXPECT_FALSE(f->Pnl_Compartilhar->isHidden());
        EXPECT_FALSE(f->Btn_EnviarGoogleDrive->isHidden());
        EXPECT_TRUE(f->Btn_EnviarEmail->isHidden());
        EXPECT_TRUE(f->Btn_EnviarWhatsapp->isHidden());
        // The type is left as the dialog opened it, which is why the file ends in .CSV.
        f->Btn_EnviarGoogleDrive->Click();
    }});
    TOtr_ExportarDadosClass::ExportarDados(FGrade);
    ASSERT_EQ(lEnviados.size(), 1);
    EXPECT_TRUE(lEnviados.first().endsWith(QStringLiteral(".CSV"))) << lEnviados.first().toStdString();
    QFile f(lEnviados.first());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The data grid's CSV puts even a number in quotes, where the DevExpress one writes a bare 1
    // before the separator.
    EXPECT_TRUE(f.readAll().contains("\"7\";"));
}

}  // namespace
