/*
 * Types at a grid as an operator would and checks the events, the data set's state and the rows
 * that result. The fixture loads three records, hooks the events to a log and shows the grid with
 * focus; Teclar then sends a script of keys to whatever has the focus. Grid and data set act on
 * each other: keys in the grid edit, post or cancel the record, and changes made in the data set
 * show in the grid's model. The last part covers the way back from a refused save to the control
 * of the field at fault.
 */
#include <QAbstractItemModelTester>
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>
#include <tuple>

#include "ComCtrls.h"
#include "DBCtrls.h"
#include "DBGrids.h"
#include "RespostasDialogos.h"
#include "TDtSetTemp.h"
#include "TTMSFNCPageControl.h"
#include "cxGrid.h"
#include "TGridDataLink.h"

// The grid editing contract: a row stays in edit while the operator moves
// between its cells and is posted when it is left; the row being inserted shows
// in the grid; the editing keys insert, delete, cancel and append.

namespace {

class GradeEdicao : public testing::Test {
protected:
    void SetUp() override
    {
        FForm = TComponent::Create<TForm>(nullptr);
        FDados.FieldDefs().Add(QStringLiteral("NOME"), ftString, 40);
        FDados.FieldDefs().Add(QStringLiteral("VALOR"), ftInteger);
        FDados.CreateDataSet();
        // Records posted while loading keep RegSt 0. In the browsing status set afterwards, the
        // same calls mark a record as inserted.
        FDados.SetStatus(DtSetSt_Loading);
        Incluir("Maria", 10);
        Incluir("José", 20);
        Incluir("Ana", 30);
        FDados.SetStatus(DtSetSt_Browsing);
        FDados.First();
        FFonte.SetDataSet(&FDados);
        // Makes a handler that logs the given name. The handlers are attached after the loading,
        // so FEventos starts empty and holds just what the test causes.
        const auto registrar = [this](const char *nome) {
            return [this, nome](TDataSet *) { FEventos << QString::fromLatin1(nome); };
        };
        FDados.BeforeInsert = registrar("BeforeInsert");
        FDados.AfterInsert = registrar("AfterInsert");
        FDados.BeforeEdit = registrar("BeforeEdit");
        FDados.AfterEdit = registrar("AfterEdit");
        FDados.BeforePost = registrar("BeforePost");
        FDados.AfterPost = registrar("AfterPost");
        FDados.BeforeCancel = registrar("BeforeCancel");
        FDados.AfterCancel = registrar("AfterCancel");
        FDados.BeforeDelete = registrar("BeforeDelete");
        FDados.AfterDelete = registrar("AfterDelete");
        // Shows the totals being kept: an edit first takes the old values out (Subtrai), and the
        // post or cancel puts values back in (Soma). An insert adds on its post and does nothing
        // when cancelled; a delete takes out and adds nothing.
        FDados.OnCalcReg = [this](TOperadorMatematico op) { FEventos << (op == Soma ? "Soma" : "Subtrai"); };

        FGrade = new TDBGrid(FForm);
        FGrade->AddColumn(QStringLiteral("NOME"), QStringLiteral("Nome"), 120);
        FGrade->AddColumn(QStringLiteral("VALOR"), QStringLiteral("Valor"), 60);
        // Without this, Ctrl+Del would open a question that the key scripts have no answer for.
        // The tests about the question turn the option on again.
        FGrade->SetOptions(FGrade->Options() & ~dgConfirmDelete);
        FGrade->SetDataSource(&FFonte);
        FForm->resize(400, 300);
        FGrade->resize(380, 260);
        FForm->show();
        // Focus goes to widgets of the active window, and the keys go to the focus widget, so the
        // form is shown and activated before the grid takes the focus.
        QApplication::setActiveWindow(FForm);
        FGrade->setFocus();
        // Created after the grid is connected, so resets from the setup do not count.
        FResets = std::make_unique<QSignalSpy>(FGrade->model(), &QAbstractItemModel::modelReset);
        // Checks the model's consistency on each change. In fatal mode a wrong row insertion or
        // removal ends the run on the spot.
        FTester = std::make_unique<QAbstractItemModelTester>(FGrade->model(),
                                                             QAbstractItemModelTester::FailureReportingMode::Fatal);
    }
    void TearDown() override
    {
        // The tester and the spy watch the grid's model, so they go before the form takes the grid
        // and its model away.
        FTester.reset();
        FResets.reset();
        delete FForm;
    }
    void Incluir(const char *nome, int valor)
    {
        FDados.Append();
        FDados.FieldByName(QStringLiteral("NOME"))->SetAsString(QString::fromUtf8(nome));
        FDados.FieldByName(QStringLiteral("VALOR"))->SetAsInteger(valor);
        FDados.Post();
    }
    // Keys as the operator presses them, to whatever has the focus (the cell
    // editor once one is open). Tokens: Down Up Insert CtrlDel Esc Tab Enter F2;
    // anything else is typed text.
    void Teclar(const QString &pRoteiro)
    {
        // Token names are matched exactly, so none of these words can be typed as text. A script
        // is split at spaces, which means typed text cannot contain one.
        static const QHash<QString, std::pair<Qt::Key, Qt::KeyboardModifiers>> kTeclas = {
            {QStringLiteral("Down"), {Qt::Key_Down, Qt::NoModifier}},
            {QStringLiteral("Up"), {Qt::Key_Up, Qt::NoModifier}},
            {QStringLiteral("Insert"), {Qt::Key_Insert, Qt::NoModifier}},
            {QStringLiteral("CtrlDel"), {Qt::Key_Delete, Qt::ControlModifier}},
            {QStringLiteral("Esc"), {Qt::Key_Escape, Qt::NoModifier}},
            {QStringLiteral("Tab"), {Qt::Key_Tab, Qt::NoModifier}},
            {QStringLiteral("Enter"), {Qt::Key_Return, Qt::NoModifier}},
            {QStringLiteral("F2"), {Qt::Key_F2, Qt::NoModifier}},
        };
        for (const QString &lPasso : pRoteiro.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            if (kTeclas.contains(lPasso)) {
                // The target is looked up again for each key, because the key before it may have
                // opened or closed a cell editor.
                QTest::keyClick(Foco(), kTeclas[lPasso].first, kTeclas[lPasso].second);
                continue;
            }
            // One letter at a time: the first goes to the grid and opens the editor, the rest must
            // go to that editor. Sent together, they would all go to the grid.
            for (const QChar c : lPasso)
                QTest::keyClicks(Foco(), QString(c));
        }
    }
    QWidget *Foco() const
    {
        QWidget *w = QApplication::focusWidget();
        // The grid stands in when nothing has the focus.
        return w ? w : FGrade;
    }
    // Every row, those flagged as deleted too, in their natural order: "name/RegSt".
    QString Linhas()
    {
        QStringList r;
        // Loading status brings back the rows flagged as deleted, which browsing hides: after one
        // delete the grid shows 2 rows and this reads 3. The switch can post a pending record, so
        // do not call it in the middle of an edit.
        FDados.SetStatus(DtSetSt_Loading);
        for (int i = 0; i < FDados.RecordCount(); ++i)
            r << FDados.ValueAt(i, FDados.FieldByName(QStringLiteral("NOME"))->Index()).ToQVariant().toString() + QLatin1Char('/')
                     + QString::number(FDados.ValueAt(i, FDados.FieldByName(QStringLiteral("RegSt"))->Index()).AsInteger());
        FDados.SetStatus(DtSetSt_Browsing);
        return r.join(QLatin1Char(' '));
    }

    TForm *FForm = nullptr;
    // Declared before its data source and outside the form, so it outlives both the source and the
    // grid that read it.
    TDtSetTemp FDados;
    TDataSource FFonte;
    TDBGrid *FGrade = nullptr;
    QStringList FEventos;
    std::unique_ptr<QSignalSpy> FResets;
    std::unique_ptr<QAbstractItemModelTester> FTester;
};

// A key script and what must be true after it. The number after a name is the record's RegSt as
// the cases show it: 0 untouched, 1 inserted, 2 edited, 3 deleted.
struct Roteiro {
    const char *nome;
    const char *teclas;
    // Compared just for cases that end in dsBrowse; in the others it is not looked at.
    const char *linhas;     // every row afterwards, "name/RegSt"
    const char *eventos;    // the data set's events, in order
    TDataSetState estado;
    // Counts from 0, and counts the row being inserted.
    int linhaAtual;         // the grid's current row
    // Deleted rows are left out, a row being inserted is counted.
    int linhasGrade;        // rows the grid shows
};

// In the first case Zeca replaces Maria's name, Tab stores it and moves to the value, Enter stores
// 15, and Down leaves the row, which posts it: Zeca/2, current row 1. With Insert the new row
// takes position 0 and pushes Maria to 1. Leaving it untouched cancels it, so Down ends on row 0
// with 3 rows again. On the last row Down appends a row, but not a second one while the new row is
// still empty.
const Roteiro kRoteiros[] = {
    {"duas_celulas_e_desce", "Zeca Tab 15 Enter Down", "Zeca/2 José/0 Ana/0",
     "Subtrai BeforeEdit AfterEdit BeforePost AfterPost Soma", dsBrowse, 1, 3},
    {"duas_linhas_editadas", "Zeca Enter Down Rui Enter Up", "Zeca/2 Rui/2 Ana/0",
     "Subtrai BeforeEdit AfterEdit BeforePost AfterPost Soma Subtrai BeforeEdit AfterEdit BeforePost AfterPost Soma",
     dsBrowse, 0, 3},
    {"linha_fica_em_edicao_entre_celulas", "Zeca Tab 15 Enter", "Maria/0 José/0 Ana/0",
     "Subtrai BeforeEdit AfterEdit", dsEdit, 0, 3},
    {"esc_cancela_a_linha", "Zeca Tab 15 Enter Esc", "Maria/0 José/0 Ana/0",
     "Subtrai BeforeEdit AfterEdit BeforeCancel AfterCancel Soma", dsBrowse, 0, 3},
    {"insert_mostra_a_linha_e_sair_grava", "Insert Novo Tab 5 Enter Down", "Novo/1 Maria/0 José/0 Ana/0",
     "BeforeInsert AfterInsert BeforePost AfterPost Soma", dsBrowse, 1, 4},
    {"insert_e_esc", "Down Insert Novo Enter Esc", "Maria/0 José/0 Ana/0",
     "BeforeInsert AfterInsert BeforeCancel AfterCancel", dsBrowse, 1, 3},
    {"esc_no_editor_alterado_so_desfaz_o_texto", "Zeca Esc", "Maria/0 José/0 Ana/0",
     "Subtrai BeforeEdit AfterEdit", dsEdit, 0, 3},
    {"esc_no_editor_intacto_cancela_a_linha", "Insert Novo Tab F2 Esc", "Maria/0 José/0 Ana/0",
     "BeforeInsert AfterInsert BeforeCancel AfterCancel", dsBrowse, 0, 3},
    {"insert_sem_digitar_e_sair_cancela", "Insert Down", "Maria/0 José/0 Ana/0",
     "BeforeInsert AfterInsert BeforeCancel AfterCancel", dsBrowse, 0, 3},
    {"down_na_ultima_acrescenta", "Down Down Down", "Maria/0 José/0 Ana/0", "BeforeInsert AfterInsert", dsInsert, 3, 4},
    {"down_na_linha_nova_vazia_nao_acrescenta_outra", "Down Down Down Down", "Maria/0 José/0 Ana/0",
     "BeforeInsert AfterInsert", dsInsert, 3, 4},
    {"acrescenta_digita_e_sobe", "Down Down Down Novo Tab 7 Enter Up", "Maria/0 José/0 Ana/0 Novo/1",
     "BeforeInsert AfterInsert BeforePost AfterPost Soma", dsBrowse, 2, 4},
    {"down_na_ultima_editada_grava_e_acrescenta", "Down Down Zeca Enter Down", "Maria/0 José/0 Zeca/2",
     "Subtrai BeforeEdit AfterEdit BeforePost AfterPost Soma BeforeInsert AfterInsert", dsInsert, 3, 4},
    {"ctrl_del_marca_a_linha", "Down CtrlDel", "Maria/0 José/3 Ana/0",
     "Subtrai BeforeDelete BeforeEdit AfterEdit BeforePost AfterPost AfterDelete", dsBrowse, 1, 2},
    {"ctrl_del_na_linha_nova_cancela", "Insert CtrlDel", "Maria/0 José/0 Ana/0",
     "BeforeInsert AfterInsert BeforeCancel AfterCancel", dsBrowse, 0, 3},
};

// Combines the fixture with a parameter, so the scripts start from the same three records as the
// tests written out below.
class RoteiroNaGrade : public GradeEdicao, public testing::WithParamInterface<Roteiro> {};

TEST_P(RoteiroNaGrade, DaOStatusEOsEventosEsperados)
{
    const Roteiro &r = GetParam();
    Teclar(QString::fromUtf8(r.teclas));
    // The log is compared as one string, so a missing, extra or misplaced event fails the case.
    EXPECT_EQ(FEventos.join(QLatin1Char(' ')).toStdString(), r.eventos);
    EXPECT_EQ(FDados.State(), r.estado);
    EXPECT_EQ(FGrade->currentIndex().row(), r.linhaAtual);
    EXPECT_EQ(FGrade->model()->rowCount(), r.linhasGrade);
    EXPECT_EQ(FResets->count(), 0);  // rows move one by one; nothing starts over
    // Reading every row changes the filter, which posts: only once nothing is pending.
    if (r.estado == dsBrowse)
        EXPECT_EQ(Linhas().toStdString(), r.linhas);
}

// A case's name becomes the end of its test name, so it must be unique and use letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Teclas, RoteiroNaGrade, testing::ValuesIn(kRoteiros),
                         [](const auto &info) { return std::string(info.param.nome); });

// The row being inserted shows the edit buffer, and the indicator marks it.
TEST_F(GradeEdicao, InsertedRowShowsTheEditBuffer)
{
    // Gives the new record a value nobody typed; seeing 99 in the grid shows that the cell reads
    // the buffer before the post.
    FDados.OnNewRecord = [](TDataSet *d) { d->FieldByName(QStringLiteral("VALOR"))->SetAsInteger(99); };
    // Down makes José current at row 1. The new row takes that place and José moves to 2.
    Teclar(QStringLiteral("Down Insert"));
    QAbstractItemModel *m = FGrade->model();
    ASSERT_EQ(m->rowCount(), 4);
    EXPECT_EQ(FGrade->currentIndex().row(), 1);
    EXPECT_EQ(m->index(1, 1).data().toString(), QStringLiteral("99"));
    EXPECT_EQ(m->index(2, 0).data().toString(), QStringLiteral("José"));
    EXPECT_EQ(m->headerData(1, Qt::Vertical).toString(), QStringLiteral("*"));
    // Set from code, not through the grid: the cell has to follow the buffer here too.
    FDados.FieldByName(QStringLiteral("NOME"))->SetAsString(QStringLiteral("Lia"));
    EXPECT_EQ(m->index(1, 0).data().toString(), QStringLiteral("Lia"));
}

// A post keeps the grid's selection and current cell; only the posted row repaints.
TEST_F(GradeEdicao, PostKeepsTheCurrentCellAndRepaintsOneRow)
{
    // Puts the current cell at row 1, column 1. The spy comes after it, so signals caused by these
    // keys are not counted.
    Teclar(QStringLiteral("Down Tab"));
    QSignalSpy lMudancas(FGrade->model(), &QAbstractItemModel::dataChanged);
    // The record is changed behind the grid's back, as code of a screen would do it.
    FDados.Edit();
    FDados.FieldByName(QStringLiteral("VALOR"))->SetAsInteger(21);
    FDados.Post();
    EXPECT_EQ(FResets->count(), 0);
    EXPECT_EQ(FGrade->currentIndex(), FGrade->model()->index(1, 1));
    EXPECT_TRUE(FGrade->selectionModel()->isSelected(FGrade->model()->index(1, 1)));
    for (const QList<QVariant> &s : lMudancas) {
        // The first two arguments are the top left and bottom right cell of the change; both on
        // row 1 means no other row was repainted.
        EXPECT_EQ(s.at(0).toModelIndex().row(), 1);
        EXPECT_EQ(s.at(1).toModelIndex().row(), 1);
    }
}

// A grid that does not allow editing leaves the keys alone.
TEST_F(GradeEdicao, ReadOnlyGridIgnoresTheEditingKeys)
{
    FGrade->SetReadOnly(true);
    // On an editable grid these keys would insert, append and delete. Here the log must stay
    // empty, so not even a cancelled insert is accepted.
    Teclar(QStringLiteral("Insert Down Down Down CtrlDel"));
    EXPECT_TRUE(FEventos.isEmpty());
    EXPECT_EQ(FGrade->model()->rowCount(), 3);
}

// With dgConfirmDelete the operator is asked; a no keeps the row.
TEST_F(GradeEdicao, CtrlDelAsksFirstWhenTheGridSaysSo)
{
    FGrade->SetOptions(FGrade->Options() | dgConfirmDelete);
    int lPerguntas = 0;
    bool lResposta = false;
    // Takes the place of the message box. The answer is captured by reference, so changing
    // lResposta below changes what the same hook returns.
    FGrade->DataLink()->ConfirmarExclusao = [&] { ++lPerguntas; return lResposta; };
    Teclar(QStringLiteral("CtrlDel"));
    EXPECT_EQ(lPerguntas, 1);
    EXPECT_EQ(FGrade->model()->rowCount(), 3);
    lResposta = true;
    Teclar(QStringLiteral("CtrlDel"));
    EXPECT_EQ(FGrade->model()->rowCount(), 2);
    // The deleted row is flagged, not removed: the grid shows 2 rows while the data set still has
    // Maria with status 3.
    EXPECT_EQ(Linhas().toStdString(), "Maria/3 José/0 Ana/0");
}

// Without a question of the screen's own, the system asks "Excluir registro?".
TEST_F(GradeEdicao, CtrlDelAsksTheSystemsQuestion)
{
    FGrade->SetOptions(FGrade->Options() | dgConfirmDelete);
    QStringList lTextos;
    // Builds a window answer that notes the text of a message box and presses the given key. The
    // key is captured by value, because the parameter is gone when the answer runs.
    const auto responder = [&](Qt::Key pTecla) {
        return [&lTextos, pTecla](QWidget *w) {
            if (auto *m = qobject_cast<QMessageBox *>(w))
                lTextos << m->text();
            Tecla(w, pTecla);
        };
    };
    {
        // Each question has its own block, so the first script is finished before the second
        // begins. Escape counts as no and the row stays; Return below takes it as yes.
        RespostasDialogos r({responder(Qt::Key_Escape)});
        Teclar(QStringLiteral("CtrlDel"));
        EXPECT_EQ(r.Atendidos(), 1);
    }
    EXPECT_EQ(FGrade->model()->rowCount(), 3);
    {
        RespostasDialogos r({responder(Qt::Key_Return)});
        Teclar(QStringLiteral("CtrlDel"));
        EXPECT_EQ(r.Atendidos(), 1);
    }
    EXPECT_EQ(FGrade->model()->rowCount(), 2);
    // Two entries: the question came up both times, before the no and before the yes.
    EXPECT_EQ(lTextos, (QStringList{QStringLiteral("Excluir registro?"), QStringLiteral("Excluir registro?")}));
}

// A post the data set refuses keeps the operator on the row, in edit.
TEST_F(GradeEdicao, RefusedPostKeepsTheRowInEdit)
{
    QStringList lErros;
    // The post fails inside a key event, with no caller to catch it, so the error arrives here.
    // The handler captures a local by reference and is cleared again before the checks.
    Application().OnException = [&](const std::exception &E) { lErros << QString::fromUtf8(E.what()); };
    // Replaces the logging handler of the fixture; throwing before the post is how a data set's
    // code refuses a record.
    FDados.BeforePost = [](TDataSet *) { throw Exception(QStringLiteral("Valor inválido")); };
    Teclar(QStringLiteral("Zeca Enter Down"));
    Application().OnException = nullptr;
    EXPECT_EQ(lErros, QStringList{QStringLiteral("Valor inválido")});
    EXPECT_EQ(FDados.State(), dsEdit);
    EXPECT_EQ(FGrade->currentIndex().row(), 0);
    // The refused record keeps what was typed, so the operator can correct it instead of starting
    // over.
    EXPECT_EQ(FGrade->model()->index(0, 0).data().toString(), QStringLiteral("Zeca"));
}

// Saving while a cell editor is still open takes what is typed in it.
TEST_F(GradeEdicao, PostTakesTheTextOfAnOpenCellEditor)
{
    // There is no Enter or Tab after the text, so nothing has stored it yet.
    Teclar(QStringLiteral("Zeca"));
    ASSERT_NE(Foco(), FGrade);  // the editor has the text, the field not yet
    FDados.Post();
    EXPECT_EQ(FDados.FieldByName(QStringLiteral("NOME"))->AsString(), QStringLiteral("Zeca"));
    // One edit and one post: fetching the text from the editor must not start a second edit or a
    // second post.
    EXPECT_EQ(FEventos.join(QLatin1Char(' ')).toStdString(), "Subtrai BeforeEdit AfterEdit BeforePost AfterPost Soma");
}

// dgCancelOnExit: an inserted row nobody typed in goes when the grid loses the focus.
TEST_F(GradeEdicao, InsertedRowUntouchedGoesWhenTheGridLosesTheFocus)
{
    // A second control on the same form, needed so that the focus has somewhere to go.
    auto *lOutro = new QLineEdit(FForm);
    lOutro->show();
    Teclar(QStringLiteral("Insert"));
    ASSERT_EQ(FGrade->model()->rowCount(), 4);
    lOutro->setFocus();
    // The focus change is handled within setFocus, so the cancelled insert can be checked at once.
    EXPECT_EQ(FDados.State(), dsBrowse);
    EXPECT_EQ(FGrade->model()->rowCount(), 3);
    // A row with something typed stays.
    FGrade->setFocus();
    Teclar(QStringLiteral("Insert Novo Enter"));
    lOutro->setFocus();
    // Losing the focus neither posts nor cancels a row with text in it; the insert stays pending.
    EXPECT_EQ(FDados.State(), dsInsert);
}

// The DevExpress table view takes the same keys once the screen allows them.
TEST_F(GradeEdicao, TableViewTakesTheKeysItsOptionsAllow)
{
    // Bound to the same data source as the fixture's grid, so its keys end up in the same event
    // log.
    auto *v = new TcxGridDBTableView(FForm);
    v->CreateColumn().DataBinding.FieldName = QStringLiteral("NOME");
    v->DataController().SetDataSource(&FFonte);
    v->show();
    // Sent to the view itself; Teclar would deliver it to the grid that has the focus.
    QTest::keyClick(v, Qt::Key_Insert);
    EXPECT_EQ(FDados.State(), dsBrowse);  // a list until editing is on
    // Starts from the defaults and is handed over whole; changing lOpcoes after SetOptionsData
    // would need another call. Confirmation is off because no one here would answer the question.
    TcxGridOptionsData lOpcoes;
    lOpcoes.Editing = lOpcoes.Inserting = lOpcoes.Deleting = true;
    lOpcoes.DeletingConfirmation = false;
    v->SetOptionsData(lOpcoes);
    QTest::keyClick(v, Qt::Key_Insert);
    EXPECT_EQ(FDados.State(), dsInsert);
    EXPECT_EQ(v->model()->rowCount(), 4);
    QTest::keyClick(v, Qt::Key_Escape);
    EXPECT_EQ(v->model()->rowCount(), 3);
    QTest::keyClick(v, Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(v->model()->rowCount(), 2);
    // Covers the whole test: the first Insert left no event, the second was cancelled, and the
    // delete ran without asking.
    EXPECT_EQ(FEventos.join(QLatin1Char(' ')).toStdString(),
              "BeforeInsert AfterInsert BeforeCancel AfterCancel "
              "Subtrai BeforeDelete BeforeEdit AfterEdit BeforePost AfterPost AfterDelete");
}

// ---- FocusControl ----

// A save refused for a field brings its page forward and focuses its control,
// on every kind of page control.
struct PaginasDoCaso {
    const char *nome;
    // Builds two pages on the form; returns them and a reader of the page shown.
    std::function<std::tuple<QWidget *, QWidget *, std::function<QWidget *()>>(TForm *)> montar;
};

// Each entry must leave its first page in front and return the pages in the order they were made.
// The reader is called again after the failed save, so it asks the control each time instead of
// keeping a page.
const PaginasDoCaso kPaginas[] = {
    {"page_control",
     [](TForm *f) {
         auto *p = new TPageControl(f);
         p->resize(300, 200);
         auto *a = new TTabSheet(f);
         a->SetCaption(QStringLiteral("Geral"));
         a->SetPageControl(p);
         auto *b = new TTabSheet(f);
         b->SetCaption(QStringLiteral("Endereço"));
         b->SetPageControl(p);
         return std::tuple<QWidget *, QWidget *, std::function<QWidget *()>>(a, b, [p] { return p->currentWidget(); });
     }},
    {"tms_page_control",
     [](TForm *f) {
         auto *p = new TTMSFNCPageControl(f, f);
         p->resize(300, 200);
         QWidget *a = p->AddPage(QStringLiteral("Geral"));
         QWidget *b = p->AddPage(QStringLiteral("Endereço"));
         // Brings the first page forward explicitly, so the case starts from the same page as the
         // other one.
         p->SetActivePageIndex(0);
         return std::tuple<QWidget *, QWidget *, std::function<QWidget *()>>(a, b, [p]() -> QWidget * { return p->ActivePageContainer(); });
     }},
};

class FocusControl : public testing::TestWithParam<PaginasDoCaso> {};

TEST_P(FocusControl, RefusedSaveFocusesTheFieldsControlOnItsTabPage)
{
    std::unique_ptr<TForm> lForm(TComponent::Create<TForm>(nullptr));
    TDataSet lDados;
    lDados.FieldDefs().Add(QStringLiteral("NOME"), ftString, 40);
    lDados.FieldDefs().Add(QStringLiteral("CIDADE"), ftString, 40);
    lDados.CreateDataSet();
    // Set once the field exists. CIDADE is the one field that can stop the post, and its editor is
    // on the page that is hidden at first.
    lDados.FieldByName(QStringLiteral("CIDADE"))->SetRequired(true);
    TDataSource lFonte(&lDados);
    auto [lGeral, lEndereco, lMostrada] = GetParam().montar(lForm.get());
    auto *lNome = new TDBEdit(lForm.get(), lGeral);
    lNome->SetDataSource(&lFonte);
    lNome->SetDataField(QStringLiteral("NOME"));
    auto *lCidade = new TDBEdit(lForm.get(), lEndereco);
    lCidade->SetDataSource(&lFonte);
    lCidade->SetDataField(QStringLiteral("CIDADE"));
    lForm->resize(300, 200);
    lForm->show();
    // Focus can be read back just for an active window, so the form must be shown and activated
    // before the checks on focusWidget().
    QApplication::setActiveWindow(lForm.get());
    lNome->setFocus();
    // Without this the later check could pass simply because the second page had been in front
    // from the start.
    ASSERT_EQ(lMostrada(), lGeral);

    lDados.Append();
    // Fills NOME and leaves CIDADE empty, which makes the post fail while the focus is on the
    // other page.
    QTest::keyClicks(lNome, QStringLiteral("Maria"));
    EXPECT_THROW(lDados.Post(), Exception);
    EXPECT_EQ(lMostrada(), lEndereco);
    EXPECT_EQ(QApplication::focusWidget(), lCidade);
    // The insert is still open after the refusal, so the record can be completed and posted again.
    EXPECT_EQ(lDados.State(), dsInsert);
}

INSTANTIATE_TEST_SUITE_P(Paginas, FocusControl, testing::ValuesIn(kPaginas),
                         [](const auto &info) { return std::string(info.param.nome); });

}  // namespace
