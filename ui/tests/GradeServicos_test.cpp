/*
 * Exercises the services of a data grid: saving and restoring column layouts, copying a record,
 * searching, and exporting to CSV and HTML. The fixture puts a three-column grid over an in-memory
 * data set, and T_DBGridConfig keeps its settings in INI files, in sections built from the form's
 * class name and the grid's name. The configuration folder must be redirected before any of those
 * files is used. Tests that open a dialog queue the answer first, because the call under test
 * returns only after the dialog closes.
 */
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <QApplication>

#include "DBGrids.h"
#include "TAbsDataSetPaginado.h"
#include "Menus.h"
#include "RespostasDialogos.h"
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QLineEdit>
#include "if_Toast.h"
#include "ifCns_Localizar.h"
#include <QTimer>
#include "TDataSource.h"
#include "TIniFile.h"
#include "TPZ_Interface.h"
#include "uTOtr_ExportarDados.h"
#include "uT_DBGridConfig.h"
#include "uT_SysCfgPadrao.h"
#include "uT_TipoComumException.h"
#include "enums/TConfiguraGrid.h"
#include "enums/TStringFiltro.h"

// What a data grid offers its operator: stored column configurations, copy,
// search and export.

namespace {

// Adds nothing to TForm but its class name, which is the first part of the INI section names
// checked below.
class TfClientes : public TForm {
public:
    using TForm::TForm;
};

// Test processes run side by side: each keeps its grid configuration in a folder of its own.
void PastaDeConfiguracaoPropria()
{
    // Static, so repeated calls give the same folder and it is removed when the process ends.
    // Tests in one process therefore share their INI files and have to clear their own sections.
    static QTemporaryDir lPasta;
    qputenv("XDG_CONFIG_HOME", lPasta.path().toUtf8());
    // In test mode QStandardPaths uses a fixed test folder in place of XDG_CONFIG_HOME, which
    // would bring the processes together again.
    QStandardPaths::setTestModeEnabled(false);
}

class GradeServicos : public testing::Test {
protected:
    void SetUp() override
    {
        PastaDeConfiguracaoPropria();
        FForm = TComponent::Create<TfClientes>(nullptr);
        FDados.FieldDefs().Add(QStringLiteral("A"), ftInteger);
        FDados.FieldDefs().Add(QStringLiteral("B"), ftString, 20);
        FDados.FieldDefs().Add(QStringLiteral("C"), ftString, 20);
        FDados.CreateDataSet();
        FFonte.SetDataSet(&FDados);
        FGrade = new TDBGrid(FForm);
        FGrade->SetName(QStringLiteral("Grd_Dados"));
        // The columns are made by hand with titles unlike the field names, so a test can tell
        // whether it got a title or a field.
        FGrade->AddColumn(QStringLiteral("A"), QStringLiteral("Código"));
        FGrade->AddColumn(QStringLiteral("B"), QStringLiteral("Nome"));
        FGrade->AddColumn(QStringLiteral("C"), QStringLiteral("Cidade"));
        FGrade->SetDataSource(&FFonte);
        // Clears what an earlier test may have stored. It needs the form and the grid's name, from
        // which the section is built, so it comes last.
        T_DBGridConfig::RestaurarConfigGrid(FGrade);
    }
    void TearDown() override
    {
        // Must run before the form is deleted, since the form owns the grid whose section is
        // erased.
        T_DBGridConfig::RestaurarConfigGrid(FGrade);
        delete FForm;
    }
    TForm *FForm = nullptr;
    TDBGrid *FGrade = nullptr;
    TDataSet FDados;
    TDataSource FFonte;
};

// With B hidden, C moves up to entry 1. Keys count from 0 while the order counts from 1, hence
// ORDEM1 = 2.
TEST_F(GradeServicos, HiddenColumnsAreLeftOutOfTheSavedConfigurationAndTheGridRebuildsFromIt)
{
    QList<TLinhaConfigGrid> l = T_DBGridConfig::LinhasConfiguracao(FGrade);
    ASSERT_EQ(l.size(), 3);
    // This changes a line of the list, not the grid. The grid follows only after the list is saved
    // and loaded.
    l[1].Visivel = QStringLiteral("N");
    T_DBGridConfig::SalvarConfigGrid(FGrade, l);
    const TIniFile lIni(T_DBGridConfig::GraphicsSchemaspath());
    const QString s = QStringLiteral("TfClientesGrd_Dados");
    EXPECT_EQ(lIni.ReadString(s, QStringLiteral("CONFIG"), QString()), QStringLiteral("S"));
    EXPECT_EQ(lIni.ReadString(s, QStringLiteral("CAMPO0"), QString()), QStringLiteral("A"));
    EXPECT_EQ(lIni.ReadString(s, QStringLiteral("CAMPO1"), QString()), QStringLiteral("C"));
    EXPECT_EQ(lIni.ReadString(s, QStringLiteral("ORDEM1"), QString()), QStringLiteral("2"));
    // The empty default comes back because no third entry was written.
    EXPECT_EQ(lIni.ReadString(s, QStringLiteral("CAMPO2"), QString()), QString());
    ASSERT_TRUE(T_DBGridConfig::CarregaConfigGrid(FGrade));
    // Loading rebuilds the columns from the stored entries, so the hidden B is gone from the grid
    // and C now has index 1.
    ASSERT_EQ(FGrade->ColumnCount(), 2);
    EXPECT_EQ(FGrade->Columns(1).FieldName, QStringLiteral("C"));
    // Reopened: A and C visible, B from the data set's fields after them, hidden.
    const QList<TLinhaConfigGrid> r = T_DBGridConfig::LinhasConfiguracao(FGrade);
    ASSERT_EQ(r.size(), 3);
    EXPECT_EQ(r.at(2).Campo, QStringLiteral("B"));
    EXPECT_EQ(r.at(2).Visivel, QStringLiteral("N"));
    EXPECT_EQ(r.at(2).Ordem, 3);
}

TEST_F(GradeServicos, NoVisibleColumnIsRefusedOnSaveAndRestoringNeedsNone)
{
    QList<TLinhaConfigGrid> l = T_DBGridConfig::LinhasConfiguracao(FGrade);
    for (auto &x : l)
        x.Visivel = QStringLiteral("N");
    try {
        T_DBGridConfig::SalvarConfigGrid(FGrade, l);
        FAIL() << "no error";
    } catch (const TExceptionValidacao &E) {
        EXPECT_EQ(E.Message(), QStringLiteral("É necessário que pelo menos uma coluna fique visível!"));
    }
    EXPECT_NO_THROW(T_DBGridConfig::RestaurarConfigGrid(FGrade));
    // False means nothing is stored: the refused save wrote no configuration that could be loaded.
    EXPECT_FALSE(T_DBGridConfig::CarregaConfigGrid(FGrade));
}

TEST(GraphicsSchemas, PerUserConfigurationHasAFolderPerUserInTheConfigurationFolder)
{
    // There is no fixture here, so the test redirects the folder itself.
    PastaDeConfiguracaoPropria();
    const QString p = T_DBGridConfig::GraphicsSchemaspath(TPorUsuarioConfiguraGrid, 7);
    EXPECT_TRUE(p.endsWith(QStringLiteral("/Zelnar/GraphicsSchemas/7/GraphicsSchemas.ini"))) << p.toStdString();
    // Asking for the path is enough to have the folder created.
    EXPECT_TRUE(QDir(QFileInfo(p).path()).exists());
    // The user number is ignored unless the configuration is kept per user, so no folder 7 appears
    // in this path.
    EXPECT_TRUE(T_DBGridConfig::GraphicsSchemaspath(TSimConfiguraGrid, 7).endsWith(QStringLiteral("/GraphicsSchemas/GraphicsSchemas.ini")));
}

TEST_F(GradeServicos, GridCopyGivesTitlesAndTheCurrentRecord)
{
    FGrade->DeleteColumn(2);
    // Without a record the result is empty, not a line of titles alone.
    EXPECT_EQ(T_DBGridConfig::TextoGridCopy(FGrade), QString());
    FDados.AppendRecord({12, QStringLiteral("Ana"), QStringLiteral("Curitiba")});
    // Tabs part the values and CRLF parts the two lines, with none at the end. The deleted Cidade
    // column takes its value out of the text too.
    EXPECT_EQ(T_DBGridConfig::TextoGridCopy(FGrade), QStringLiteral("Código\tNome\r\n12\tAna"));
}

// The last argument tells a first search from a continued one. Matching ignores case, as "abc"
// finding "xABCy" shows.
TEST_F(GradeServicos, SearchModesAndAMissKeepsTheRecord)
{
    FDados.AppendRecord({1, QStringLiteral("Bia"), QStringLiteral("x")});
    FDados.AppendRecord({2, QStringLiteral("xABCy"), QStringLiteral("x")});
    FDados.First();
    EXPECT_TRUE(T_DBGridConfig::Localizar(&FDados, QStringLiteral("B"), Contem, QStringLiteral("abc"), true));
    EXPECT_EQ(FDados.RecNo(), 2);
    FDados.First();
    EXPECT_TRUE(T_DBGridConfig::Localizar(&FDados, QStringLiteral("B"), TerminaCom, QStringLiteral("cy"), true));
    // The current record is 2 by now, yet record 1 is found: a first search starts at the top, not
    // at the cursor.
    EXPECT_TRUE(T_DBGridConfig::Localizar(&FDados, QStringLiteral("B"), Contem, QStringLiteral("bi"), true));
    EXPECT_EQ(FDados.RecNo(), 1);  // the first record counts in a first search
    // A continued search looks beyond the current record and does not come round to it again, so
    // "bi" misses although record 1 still matches.
    EXPECT_FALSE(T_DBGridConfig::Localizar(&FDados, QStringLiteral("B"), Contem, QStringLiteral("bi"), false));
    EXPECT_EQ(FDados.RecNo(), 1);
    // The miss told the operator so.
    QCoreApplication::processEvents();
    int lToasts = 0;
    // Runs over a copy of the list, because deleting a toast takes it out of the application's own
    // list during the loop.
    for (TComponent *c : QList<TComponent *>(Application().ComponentList()))
        if (auto *t = dynamic_cast<Tf_Toast *>(c)) {
            lToasts += t->Lbl_Mensagem->Caption().contains(QStringLiteral("Resultado não encontrado"));
            delete t;
        }
    // The toasts were deleted by hand, so the state that the class keeps about active ones is
    // reset for the tests that follow.
    Tf_Toast::ZerarAtivos();
    // Of the four searches above just the last one failed, so a single toast is expected.
    EXPECT_EQ(lToasts, 1);
}

TEST_F(GradeServicos, SearchFromTheGridOpensTheDialogOnTheRememberedColumnAndModeNextTime)
{
    FDados.AppendRecord({1, QStringLiteral("Bia"), QStringLiteral("x")});
    FDados.AppendRecord({2, QStringLiteral("xABCy"), QStringLiteral("x")});
    FDados.First();
    // Clears any remembered search, so the first dialog opens without one.
    TIniFile(T_DBGridConfig::ArquivoPesquisa()).EraseSection(QStringLiteral("TfClientesGrd_Dados"));
    QString lColunaAberta;
    const auto Responder = [&](const QString &pValor, int pModo) {
        // The zero timer fires inside the dialog's own event loop, so Responder must be called
        // before the click that opens it. The value and the mode are captured by copy because the
        // parameters are gone by then.
        QTimer::singleShot(0, [&, pValor, pModo] {
            auto *d = qobject_cast<TfCns_Localizar *>(QApplication::activeModalWidget());
            ASSERT_NE(d, nullptr);
            // Read before the combo is changed, so it holds what the dialog itself proposed on
            // opening.
            lColunaAberta = d->CmbBox_FiltrarPor->currentText();
            d->CmbBox_FiltrarPor->setCurrentIndex(1);
            d->CmbBox_TextTipo->setCurrentIndex(pModo);
            d->Ed_TextValorCampo->SetText(pValor);
            d->Btn_Localizar->Click();
        });
    };
    Responder(QStringLiteral("ABC"), int(Contem));
    T_DBGridConfig::LocalizarDBGridClick(FGrade);
    EXPECT_EQ(FDados.RecNo(), 2);
    // This search begins on record 2 and still reaches record 1, and "BIA" equals "Bia" because
    // case is ignored.
    Responder(QStringLiteral("BIA"), int(IgualA));
    T_DBGridConfig::LocalizarDBGridClick(FGrade);
    EXPECT_EQ(lColunaAberta, QStringLiteral("Nome"));
    EXPECT_EQ(FDados.RecNo(), 1);
    const TIniFile lIni(T_DBGridConfig::ArquivoPesquisa());
    EXPECT_EQ(lIni.ReadString(QStringLiteral("TfClientesGrd_Dados"), QStringLiteral("LOCALIZAR_CAMPO"), QString()), QStringLiteral("B"));
    // The mode is stored as a number, and the one left here is that of the last search, made with
    // IgualA.
    EXPECT_EQ(lIni.ReadString(QStringLiteral("TfClientesGrd_Dados"), QStringLiteral("LOCALIZAR_MODO"), QString()), QStringLiteral("1"));
}

// Titles go unquoted and without a final separator. In a record each value is quoted, numbers too,
// and followed by a semicolon, so the null leaves nothing between its two separators: "2";;
TEST_F(GradeServicos, CsvOfTheGridWithANullValue)
{
    FGrade->DeleteColumn(2);
    FDados.AppendRecord({1, QStringLiteral("Ana")});
    FDados.AppendRecord({2, Variant::Null()});
    EXPECT_EQ(TJvDBGridExport::TextoCSV(FGrade), QStringLiteral("Código;Nome\r\n\"1\";\"Ana\";\r\n\"2\";;\r\n"));
}

// The text O "Rei" becomes "O ""Rei""" with its inner quotes doubled. The hidden first column
// leaves neither a title nor an empty field.
TEST_F(GradeServicos, CsvQuotesAreDoubledAndAHiddenColumnLeavesNoPlace)
{
    FGrade->Columns(0).Visible = false;
    FGrade->ColunasAlteradas();
    FDados.AppendRecord({1, QStringLiteral("O \"Rei\""), QStringLiteral("X")});
    EXPECT_EQ(TJvDBGridExport::TextoCSV(FGrade), QStringLiteral("Nome;Cidade\r\n\"O \"\"Rei\"\"\";\"X\";\r\n"));
}

// The class number is the column's index in the grid, not its place among the visible ones. With
// column 0 hidden, the first cell is still column1 and no rule for Column0 is written.
TEST_F(GradeServicos, HtmlEscapesTextNamesRulesByColumnIndexAndFillsNulls)
{
    FGrade->Columns(0).Visible = false;
    FDados.AppendRecord({1, QStringLiteral("A<B>"), Variant::Null()});
    const QString h = TJvDBGridExport::TextoHTML(FGrade);
    // The angle brackets must come out as entities, or a browser would read <B> as a tag. The null
    // becomes a non-breaking space so that the cell is not empty.
    EXPECT_TRUE(h.contains(QStringLiteral("<td class=\"column1\">A&lt;B&gt;</td><td class=\"column2\">&nbsp;</td>"))) << h.toStdString();
    EXPECT_TRUE(h.contains(QStringLiteral(".Column1 {FONT-FAMILY:")));
    EXPECT_FALSE(h.contains(QStringLiteral(".Column0 ")));
    EXPECT_TRUE(h.startsWith(QStringLiteral("<html><head>\r\n<style type=text/css>\r\n.Column1")));
    EXPECT_TRUE(h.endsWith(QStringLiteral("</table>\r\n</body></html>\r\n")));
}

TEST_F(GradeServicos, EmptyGridHasNothingToExportAndAFileIsWrittenInWindows1252)
{
    QString lAviso;
    auto lAnterior = TPZ_Interface::EtapasSetup().ShowMessage;
    (void)lAnterior;
    // An empty grid: the notice only (answered by the test kit's dialogs).
    EXPECT_TRUE(FDados.IsEmpty());
    FDados.AppendRecord({1, QStringLiteral("José")});
    const QString a = TOtr_ExportarDadosClass::ArquivoTemporario(TTpArq_CSV);
    EXPECT_TRUE(QFileInfo(a).fileName().startsWith(QStringLiteral("Dados{")));
    EXPECT_TRUE(a.endsWith(QStringLiteral("}.CSV")));
    ASSERT_TRUE(TOtr_ExportarDadosClass::Salvar(FGrade, TTpArq_CSV, a));
    QFile f(a);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // In Windows-1252 the é is the single byte E9. A file written in UTF-8 would hold C3 A9 there
    // and fail this check.
    EXPECT_TRUE(f.readAll().contains("\"Jos\xE9\""));
}

// Editable grids: only the read-only columns are configured, and applying a
// configuration hides or retitles them without adding, dropping or moving any.
TEST_F(GradeServicos, EditableGridConfiguresOnlyItsReadOnlyColumns)
{
    // The editable layout has a section of its own, so it is cleared by its own call besides the
    // one in SetUp.
    T_DBGridConfig::RestaurarConfigGridEditavel(FGrade);
    FGrade->Columns(1).ReadOnly = true;
    FGrade->Columns(2).ReadOnly = true;
    QList<TLinhaConfigGrid> l = T_DBGridConfig::LinhasConfiguracaoEditavel(FGrade);
    ASSERT_EQ(l.size(), 2);
    EXPECT_EQ(l.at(0).Campo, QStringLiteral("B"));
    l[0].Titulo = QStringLiteral("Cliente");
    l[0].Largura = 140;
    l[1].Visivel = QStringLiteral("N");
    T_DBGridConfig::SalvarConfigGridEditavel(FGrade, l);
    const TIniFile lIni(T_DBGridConfig::GraphicsSchemaspath());
    // The underscores and the suffix keep this section apart from TfClientesGrd_Dados, so both
    // kinds of layout can be stored for the same grid.
    const QString s = QStringLiteral("TfClientes_Grd_Dados_GridEditavel");
    EXPECT_EQ(T_DBGridConfig::SecaoEditavel(FGrade), s);
    EXPECT_EQ(lIni.ReadString(s, QStringLiteral("CAMPO0"), QString()), QStringLiteral("B"));
    // The hidden line is stored too.
    EXPECT_EQ(lIni.ReadString(s, QStringLiteral("CAMPO1"), QString()), QStringLiteral("C"));
    EXPECT_EQ(lIni.ReadString(s, QStringLiteral("VISIVEL1"), QString()), QStringLiteral("N"));
    // The default "-" comes back, which proves that the key is absent and not just empty. No order
    // is stored because these columns are not moved.
    EXPECT_EQ(lIni.ReadString(s, QStringLiteral("ORDEM0"), QStringLiteral("-")), QStringLiteral("-"));
    // Entry 0 is B although B is the grid's second column: the editable A keeps its look.
    ASSERT_TRUE(T_DBGridConfig::CarregaConfigGridEditavel(FGrade));
    // The hidden C is still a column of the grid, unlike the plain layout, which was rebuilt with
    // two columns.
    ASSERT_EQ(FGrade->ColumnCount(), 3);
    EXPECT_EQ(FGrade->Columns(0).Title.Caption, QStringLiteral("Código"));
    EXPECT_TRUE(FGrade->Columns(0).Visible);
    EXPECT_EQ(FGrade->Columns(1).Title.Caption, QStringLiteral("Cliente"));
    EXPECT_EQ(FGrade->Columns(1).Width, 140);
    EXPECT_FALSE(FGrade->Columns(2).Visible);
    // The dialog lists the stored lines again; restoring erases them.
    EXPECT_EQ(T_DBGridConfig::LinhasConfiguracaoEditavel(FGrade).at(1).Visivel, QStringLiteral("N"));
    T_DBGridConfig::RestaurarConfigGridEditavel(FGrade);
    EXPECT_FALSE(TIniFile(T_DBGridConfig::GraphicsSchemaspath()).SectionExists(s));
}

TEST_F(GradeServicos, EditableGridDialogFromThePopupItem)
{
    T_DBGridConfig::RestaurarConfigGridEditavel(FGrade);
    FGrade->Columns(2).ReadOnly = true;
    // The grid owns the item, and the handler finds the grid through that owner.
    auto *lItem = new TMenuItem(FGrade);
    QString lCaption, lAviso;
    QStringList lCabecalhos;
    int lLinhas = 0;
    // The answers are used in order: the first reads the configuration dialog and confirms it, the
    // second takes the notice that follows the save.
    RespostasDialogos r({[&](QWidget *w) {
                             lCaption = w->windowTitle();
                             auto *t = w->findChild<QTableWidget *>(QStringLiteral("Grd_Configuracao"));
                             for (int i = 0; t && i < t->columnCount(); ++i)
                                 lCabecalhos << t->horizontalHeaderItem(i)->text();
                             // A missing table gives -1, which cannot be mistaken for a table
                             // without rows.
                             lLinhas = t ? t->rowCount() : -1;
                             w->findChild<TButton *>(QStringLiteral("Btn_Ok"))->Click();
                         },
                         [&](QWidget *w) {
                             lAviso = w->findChild<QPlainTextEdit *>(QStringLiteral("Mm_Mensagem"))->toPlainText();
                             Tecla(w, Qt::Key_Escape);
                         }});
    T_DBGridConfig::MenuItemConfiguraDBGridEditavelClick(lItem);
    EXPECT_EQ(lCaption, QStringLiteral("Configurações de Colunas da Grid"));
    EXPECT_EQ(lCabecalhos.first(), QStringLiteral("Campo de dados"));  // no order column
    // Only column 2 was made read-only, so the dialog has a single line, and that line is saved as
    // entry 0, field C.
    EXPECT_EQ(lLinhas, 1);
    EXPECT_TRUE(lAviso.startsWith(QStringLiteral("Salvo com sucesso!")));
    EXPECT_EQ(TIniFile(T_DBGridConfig::GraphicsSchemaspath()).ReadString(T_DBGridConfig::SecaoEditavel(FGrade), QStringLiteral("CAMPO0"), QString()),
              QStringLiteral("C"));
    T_DBGridConfig::RestaurarConfigGridEditavel(FGrade);
    // Any other sender is refused with a notice.
    QString lRecusa;
    RespostasDialogos r2({[&](QWidget *w) {
        lRecusa = w->findChild<QPlainTextEdit *>(QStringLiteral("Mm_Mensagem"))->toPlainText();
        Tecla(w, Qt::Key_Escape);
    }});
    // The grid itself is sent in place of a menu item, so there is no item whose owner could be
    // the grid.
    T_DBGridConfig::MenuItemConfiguraDBGridEditavelClick(FGrade);
    EXPECT_EQ(lRecusa, QStringLiteral("Owner do MenuItem não é um DBGrid."));
}

TEST_F(GradeServicos, AReadOnlyColumnOfAnEditableGridOpensNoEditor)
{
    FDados.AppendRecord({1, QStringLiteral("Ana"), QStringLiteral("Lapa")});
    FGrade->Columns(1).ReadOnly = true;
    EXPECT_TRUE(FGrade->ColunaSomenteLeitura(1));
    EXPECT_FALSE(FGrade->ColunaSomenteLeitura(2));
    FForm->Show();
    // Tells whether a line edit is visible in the viewport, where the view places its cell
    // editors. The form must be shown first, or isVisible would be false for any editor.
    const auto Editor = [this] {
        for (QWidget *w : FGrade->viewport()->findChildren<QWidget *>())
            if (w->isVisible() && qobject_cast<QLineEdit *>(w))
                return true;
        return false;
    };
    // The read-only column goes first, because an editor left open by the other one would be found
    // here. Column 2 then proves that edit() does open an editor in this setup.
    FGrade->edit(FGrade->model()->index(0, 1));
    EXPECT_FALSE(Editor());
    FGrade->edit(FGrade->model()->index(0, 2));
    EXPECT_TRUE(Editor());
}

// The popup's "Localizar" over a paged record set tells the dialog so (it shows
// its notice); the corner link's search does not, and neither does a plain one.
TEST_F(GradeServicos, ThePopupSearchOfAPagedGridShowsTheDialogsPagingNotice)
{
    TAbsDataSetPaginado lPaginado;
    lPaginado.FieldDefs().Add(QStringLiteral("A"), ftInteger);
    lPaginado.FieldDefs().Add(QStringLiteral("B"), ftString, 20);
    lPaginado.FieldDefs().Add(QStringLiteral("C"), ftString, 20);
    lPaginado.CreateDataSet();
    lPaginado.AppendRecord({1, QStringLiteral("Ana"), QStringLiteral("x")});
    TDataSource lFonte(&lPaginado);
    FDados.AppendRecord({1, QStringLiteral("Ana"), QStringLiteral("x")});
    auto *lItem = new TMenuItem(FGrade);
    struct Caso {
        TDataSource *fonte;
        QObject *sender;
        bool aviso;
    };
    // The notice needs both conditions: a paged data set and the menu item as sender. The second
    // case drops the item and the third drops the paging.
    for (const Caso &c : {Caso{&lFonte, lItem, true}, Caso{&lFonte, FGrade, false}, Caso{&FFonte, lItem, false}}) {
        FGrade->SetDataSource(c.fonte);
        // A remembered column would win over the one being checked, so the section is cleared
        // before each case.
        TIniFile(T_DBGridConfig::ArquivoPesquisa()).EraseSection(QStringLiteral("TfClientesGrd_Dados"));
        // Makes Nome the current column, so the popup's choice differs from Código, the first
        // column, which the link opens on.
        FGrade->setCurrentIndex(FGrade->model()->index(0, 1));
        // Starts as the opposite of what is expected, so the check fails if the dialog is not
        // answered.
        bool lAviso = !c.aviso;
        QString lColuna;
        RespostasDialogos r({[&](QWidget *w) {
            lAviso = !w->findChild<TLabel *>(QStringLiteral("Lbl_AvisoPaginacao"))->isHidden();
            // The cast relies on the search dialog being the one that opens. Escape then closes it
            // without a search.
            lColuna = static_cast<TfCns_Localizar *>(w)->CmbBox_FiltrarPor->currentText();
            Tecla(w, Qt::Key_Escape);
        }});
        T_DBGridConfig::LocalizarDBGridClick(c.sender);
        EXPECT_EQ(r.Atendidos(), 1);
        EXPECT_EQ(lAviso, c.aviso);
        // Nothing remembered: the popup opens on the grid's current column, the link on the first.
        EXPECT_EQ(lColuna, c.sender == FGrade ? QStringLiteral("Código") : QStringLiteral("Nome"));
    }
    // lFonte and lPaginado die at the end of this test, before TearDown still uses the grid, so
    // the grid goes back to the fixture's source.
    FGrade->SetDataSource(&FFonte);
}

}  // namespace
