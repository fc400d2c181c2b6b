#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include "DBCtrls.h"
#include "DBGrids.h"
#include "TGridDataLink.h"
#include "TPZInterfaceGridListener.h"
#include "TPZ_Interface.h"

// Grids and edits bound to a data source: what the screen shows follows the
// record set, and what the operator types goes back through the fields.

namespace {

class DadosVinculados : public testing::Test {
protected:
    void SetUp() override
    {
        FForm = TComponent::Create<TForm>(nullptr);
        FDados.FieldDefs().Add(QStringLiteral("ID"), ftInteger);
        FDados.FieldDefs().Add(QStringLiteral("NOME"), ftString, 40);
        FDados.FieldDefs().Add(QStringLiteral("FONE"), ftString, 20);
        FDados.CreateDataSet();
        Incluir(1, "Maria", "41 3333-0001");
        Incluir(2, "José", "41 3333-0002");
        Incluir(3, "Ana", "41 3333-0003");
        FDados.First();
        FFonte.SetDataSet(&FDados);
    }
    void TearDown() override { delete FForm; }
    void Incluir(int id, const char *nome, const char *fone)
    {
        FDados.Append();
        FDados.FieldByName(QStringLiteral("ID"))->SetAsInteger(id);
        FDados.FieldByName(QStringLiteral("NOME"))->SetAsString(QString::fromUtf8(nome));
        FDados.FieldByName(QStringLiteral("FONE"))->SetAsString(QString::fromUtf8(fone));
        FDados.Post();
    }
    TDBGrid *Grade()
    {
        auto *g = new TDBGrid(FForm);
        g->AddColumn(QStringLiteral("NOME"), QStringLiteral("Contato"), 200);
        g->AddColumn(QStringLiteral("FONE"), QStringLiteral("Telefone"), 120);
        g->SetDataSource(&FFonte);
        return g;
    }

    TForm *FForm = nullptr;
    TDataSet FDados;
    TDataSource FFonte;
};

// A value the field refuses, whose message names no field, brings the operator back to
// the edit that holds it, its text selected, as the VCL's data-aware edits do.
TEST_F(DadosVinculados, RefusedValueKeepsTheFocusInItsEdit)
{
    auto *lId = new TDBEdit(FForm, FForm);
    lId->SetDataSource(&FFonte);
    lId->SetDataField(QStringLiteral("ID"));
    auto *lNome = new TDBEdit(FForm, FForm);
    lNome->SetDataSource(&FFonte);
    lNome->SetDataField(QStringLiteral("NOME"));
    lNome->move(0, 40);
    FForm->show();
    QApplication::setActiveWindow(FForm);
    QStringList lMensagens;
    const auto lAntes = Application().OnException;
    Application().OnException = [&](const std::exception &E) { lMensagens << QString::fromUtf8(E.what()); };
    lId->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(lId, QStringLiteral("12a"));
    QTest::keyClick(lId, Qt::Key_Tab);
    QApplication::processEvents();
    Application().OnException = lAntes;
    ASSERT_EQ(lMensagens.size(), 1);
    EXPECT_TRUE(lMensagens.first().contains(QStringLiteral("is not a valid integer value"))) << lMensagens.first().toStdString();
    EXPECT_EQ(QApplication::focusWidget(), lId);
    EXPECT_TRUE(lId->text().endsWith(QStringLiteral("12a"))) << lId->text().toStdString();
    EXPECT_EQ(lId->selectedText(), lId->text());
    EXPECT_EQ(FDados.FieldByName(QStringLiteral("ID"))->AsInteger(), 1);
}

TEST_F(DadosVinculados, GridShowsTheColumnsFieldsUnderTheirTitles)
{
    TDBGrid *g = Grade();
    ASSERT_EQ(g->model()->rowCount(), 3);
    ASSERT_EQ(g->model()->columnCount(), 2);
    EXPECT_EQ(g->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Contato"));
    EXPECT_EQ(g->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Telefone"));
    EXPECT_EQ(g->model()->index(1, 0).data().toString(), QStringLiteral("José"));
    EXPECT_EQ(g->columnWidth(0), 200);
}

TEST_F(DadosVinculados, ColumnOfAMissingFieldIsLeftOutWithoutShiftingTitles)
{
    auto *g = new TDBGrid(FForm);
    g->AddColumn(QStringLiteral("NAO_EXISTE"), QStringLiteral("Fantasma"));
    g->AddColumn(QStringLiteral("FONE"), QStringLiteral("Telefone"));
    g->SetDataSource(&FFonte);
    ASSERT_EQ(g->model()->columnCount(), 1);
    EXPECT_EQ(g->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Telefone"));
}

TEST_F(DadosVinculados, CurrentRowFollowsTheCursorBothWays)
{
    TDBGrid *g = Grade();
    EXPECT_EQ(g->currentIndex().row(), 0);
    FDados.Next();
    EXPECT_EQ(g->currentIndex().row(), 1);
    FDados.Last();
    EXPECT_EQ(g->currentIndex().row(), 2);

    g->setCurrentIndex(g->model()->index(0, 1));
    EXPECT_EQ(FDados.RecNo(), 1);
    EXPECT_EQ(FDados.FieldByName(QStringLiteral("NOME"))->AsString(), QStringLiteral("Maria"));
}

TEST_F(DadosVinculados, BatchUpdateReachesTheGridAsOneRefresh)
{
    TDBGrid *g = Grade();
    QSignalSpy lResets(g->model(), &QAbstractItemModel::modelReset);
    QSignalSpy lMudancas(g->model(), &QAbstractItemModel::dataChanged);
    FDados.DisableControls();
    for (int i = 0; i < 50; ++i)
        Incluir(100 + i, "Lote", "0");
    FDados.First();
    FDados.Edit();
    FDados.FieldByName(QStringLiteral("NOME"))->SetAsString(QStringLiteral("Mariana"));
    FDados.Post();
    EXPECT_EQ(lResets.count(), 0);
    FDados.EnableControls();
    EXPECT_EQ(lResets.count(), 1);
    EXPECT_EQ(lMudancas.count(), 0);
    EXPECT_EQ(g->DataLink()->Recargas(), 1);
    EXPECT_EQ(g->model()->rowCount(), 53);
    EXPECT_EQ(g->model()->index(0, 0).data().toString(), QStringLiteral("Mariana"));
    EXPECT_EQ(g->currentIndex().row(), 0);
}

TEST_F(DadosVinculados, EditOfOneRowRepaintsOnlyThatRow)
{
    TDBGrid *g = Grade();
    QSignalSpy lResets(g->model(), &QAbstractItemModel::modelReset);
    FDados.SetRecNo(2);
    FDados.Edit();
    FDados.FieldByName(QStringLiteral("FONE"))->SetAsString(QStringLiteral("41 9999-0000"));
    FDados.Post();
    EXPECT_EQ(g->model()->index(1, 1).data().toString(), QStringLiteral("41 9999-0000"));
    EXPECT_EQ(g->currentIndex().row(), 1);
}

TEST_F(DadosVinculados, SwitchingTheSourceToAnotherDataSetShowsItsRows)
{
    TDBGrid *g = Grade();
    TDataSet lOutro;
    lOutro.FieldDefs().Add(QStringLiteral("NOME"), ftString, 40);
    lOutro.CreateDataSet();
    lOutro.Append();
    lOutro.Fields()[0]->SetAsString(QStringLiteral("Outro"));
    lOutro.Post();
    FFonte.SetDataSet(&lOutro);
    ASSERT_EQ(g->model()->rowCount(), 1);
    EXPECT_EQ(g->model()->index(0, 0).data().toString(), QStringLiteral("Outro"));
    FFonte.SetDataSet(nullptr);
    EXPECT_EQ(g->model()->rowCount(), 0);
}

// ---- the data-source batch ----

TEST_F(DadosVinculados, BurstOfBindingsDisablesOnceAndEnablesAfterTheLast)
{
    TDBGrid *g = Grade();
    const int lRecargas = g->DataLink()->Recargas();
    TPZ_Interface::IniciarLoteDataSource(&FFonte);
    // Rows come in during the batch; the grid catches up once, at its end.
    Incluir(4, "Lia", "0");
    QTest::qWait(60);
    TPZ_Interface::IniciarLoteDataSource(&FFonte);
    Incluir(5, "Rui", "0");
    TPZ_Interface::IniciarLoteDataSource(&FFonte);
    EXPECT_TRUE(FDados.ControlsDisabled());
    EXPECT_EQ(TPZ_Interface::QuantidadeLotesDataSource(), 1);
    QTest::qWait(60);  // 120 ms after the first, 60 after the last: still disabled
    EXPECT_TRUE(FDados.ControlsDisabled());
    EXPECT_TRUE(QTest::qWaitFor([this] { return !FDados.ControlsDisabled(); }, 1000));
    // One disable: a single enable brings the controls back.
    EXPECT_EQ(TPZ_Interface::QuantidadeLotesDataSource(), 0);
    EXPECT_EQ(g->DataLink()->Recargas(), lRecargas + 1);
    EXPECT_EQ(g->model()->rowCount(), 5);
}

TEST_F(DadosVinculados, NilSourceIsIgnored)
{
    TPZ_Interface::IniciarLoteDataSource(nullptr);
    EXPECT_EQ(TPZ_Interface::QuantidadeLotesDataSource(), 0);
}

TEST_F(DadosVinculados, SourceDestroyedDuringABatchLeavesNothingAndGivesTheControlsBack)
{
    auto lFonte = std::make_unique<TDataSource>(&FDados);
    TPZ_Interface::IniciarLoteDataSource(lFonte.get());
    EXPECT_TRUE(FDados.ControlsDisabled());
    lFonte.reset();
    EXPECT_FALSE(FDados.ControlsDisabled());
    EXPECT_EQ(TPZ_Interface::QuantidadeLotesDataSource(), 0);
    QTest::qWait(150);  // the pending evaluation finds nothing to do
    EXPECT_FALSE(FDados.ControlsDisabled());
}

TEST_F(DadosVinculados, SourceMovedToAnotherDataSetReleasesTheFirst)
{
    TDataSet lOutro;
    lOutro.FieldDefs().Add(QStringLiteral("X"), ftInteger);
    lOutro.CreateDataSet();
    TPZ_Interface::IniciarLoteDataSource(&FFonte);
    FFonte.SetDataSet(&lOutro);
    EXPECT_FALSE(FDados.ControlsDisabled());
    EXPECT_TRUE(QTest::qWaitFor([] { return TPZ_Interface::QuantidadeLotesDataSource() == 0; }, 1000));
    EXPECT_FALSE(lOutro.ControlsDisabled());
}

// ---- data-aware edits ----

TEST_F(DadosVinculados, EditShowsTheFieldAndFollowsTheRow)
{
    auto *e = new TRzDBEdit(FForm);
    e->SetDataSource(&FFonte);
    e->SetDataField(QStringLiteral("NOME"));
    EXPECT_EQ(e->text(), QStringLiteral("Maria"));
    FDados.Next();
    EXPECT_EQ(e->text(), QStringLiteral("José"));
    FDados.Edit();
    FDados.FieldByName(QStringLiteral("NOME"))->SetAsString(QStringLiteral("José Carlos"));
    EXPECT_EQ(e->text(), QStringLiteral("José Carlos"));
    FDados.Cancel();
    EXPECT_EQ(e->text(), QStringLiteral("José"));
}

TEST_F(DadosVinculados, TypingEditsTheRowAndExitWritesTheField)
{
    auto *e = new TRzDBEdit(FForm);
    e->SetDataSource(&FFonte);
    e->SetDataField(QStringLiteral("NOME"));
    QTest::keyClicks(e, QStringLiteral(" Silva"));
    EXPECT_EQ(FDados.State(), dsEdit);
    EXPECT_EQ(e->text(), QStringLiteral("Maria Silva"));
    EXPECT_EQ(FDados.FieldByName(QStringLiteral("NOME"))->AsString(), QStringLiteral("Maria"));
    emit e->editingFinished();
    EXPECT_EQ(FDados.FieldByName(QStringLiteral("NOME"))->AsString(), QStringLiteral("Maria Silva"));
    FDados.Post();
    EXPECT_EQ(FDados.ValueAt(0, 1).ToQVariant().toString(), QStringLiteral("Maria Silva"));
}

TEST_F(DadosVinculados, PostingWritesWhatIsStillBeingTyped)
{
    auto *e = new TDBEdit(FForm);
    e->SetDataSource(&FFonte);
    e->SetDataField(QStringLiteral("FONE"));
    e->selectAll();
    QTest::keyClicks(e, QStringLiteral("41 1234-5678"));
    FDados.Post();
    EXPECT_EQ(FDados.FieldByName(QStringLiteral("FONE"))->AsString(), QStringLiteral("41 1234-5678"));
    EXPECT_EQ(FDados.State(), dsBrowse);
}

TEST_F(DadosVinculados, WithoutAutoEditTypingChangesNothing)
{
    FFonte.SetAutoEdit(false);
    auto *e = new TRzDBEdit(FForm);
    e->SetDataSource(&FFonte);
    e->SetDataField(QStringLiteral("NOME"));
    QTest::keyClicks(e, QStringLiteral("X"));
    EXPECT_EQ(FDados.State(), dsBrowse);
    EXPECT_EQ(e->text(), QStringLiteral("Maria"));
}

TEST_F(DadosVinculados, MemoAndLabelAndComboAreBoundToo)
{
    auto *m = new TRzDBMemo(FForm);
    m->SetDataSource(&FFonte);
    m->SetDataField(QStringLiteral("NOME"));
    auto *l = new TRzDBLabel(FForm);
    l->SetDataSource(&FFonte);
    l->SetDataField(QStringLiteral("FONE"));
    auto *c = new TRzDBComboBox(FForm);
    c->addItems({QStringLiteral("Maria"), QStringLiteral("Ana"), QStringLiteral("Outra")});
    c->SetDataSource(&FFonte);
    c->SetDataField(QStringLiteral("NOME"));
    EXPECT_EQ(m->toPlainText(), QStringLiteral("Maria"));
    EXPECT_EQ(l->text(), QStringLiteral("41 3333-0001"));
    EXPECT_EQ(c->currentText(), QStringLiteral("Maria"));

    m->SetText(QStringLiteral("Maria das Dores"));
    EXPECT_EQ(FDados.State(), dsEdit);
    FDados.Post();
    EXPECT_EQ(FDados.FieldByName(QStringLiteral("NOME"))->AsString(), QStringLiteral("Maria das Dores"));

    c->setCurrentIndex(2);
    EXPECT_EQ(FDados.FieldByName(QStringLiteral("NOME"))->AsString(), QStringLiteral("Outra"));
    FDados.Post();
    FDados.Last();
    EXPECT_EQ(l->text(), QStringLiteral("41 3333-0003"));
    EXPECT_EQ(c->currentText(), QStringLiteral("Ana"));
}

TEST_F(DadosVinculados, InvalidTextKeepsTheFieldAndTheOperatorsText)
{
    auto *e = new TRzDBEdit(FForm);
    e->SetDataSource(&FFonte);
    e->SetDataField(QStringLiteral("ID"));
    QTest::keyClicks(e, QStringLiteral("x"));
    EXPECT_THROW(e->DataLink().UpdateRecord(), Exception);
    EXPECT_EQ(FDados.FieldByName(QStringLiteral("ID"))->AsInteger(), 1);
    EXPECT_TRUE(e->DataLink().IsModified());
    EXPECT_EQ(e->text(), QStringLiteral("1x"));
}

// Cancel drops what the operator typed: a text the field would refuse must not
// keep the row in edit.
TEST_F(DadosVinculados, CancelDropsAnInvalidTypedTextAndShowsTheFieldAgain)
{
    auto *e = new TRzDBEdit(FForm);
    e->SetDataSource(&FFonte);
    e->SetDataField(QStringLiteral("ID"));
    QTest::keyClicks(e, QStringLiteral("x"));
    ASSERT_EQ(FDados.State(), dsEdit);
    EXPECT_NO_THROW(FDados.Cancel());
    EXPECT_EQ(FDados.State(), dsBrowse);
    EXPECT_FALSE(e->DataLink().IsModified());
    EXPECT_EQ(e->text(), QStringLiteral("1"));
}

// Moving off the row posts what is still being typed, even before the edit
// left the control: the row had no field written yet, and must not be cancelled.
TEST_F(DadosVinculados, LeavingTheRowPostsWhatIsStillBeingTyped)
{
    auto *e = new TRzDBEdit(FForm);
    e->SetDataSource(&FFonte);
    e->SetDataField(QStringLiteral("NOME"));
    QTest::keyClicks(e, QStringLiteral(" Silva"));
    ASSERT_EQ(FDados.State(), dsEdit);
    FDados.Next();
    EXPECT_EQ(FDados.State(), dsBrowse);
    EXPECT_EQ(FDados.ValueAt(0, 1).ToQVariant().toString(), QStringLiteral("Maria Silva"));
    EXPECT_EQ(e->text(), QStringLiteral("José"));
}

// A row the grid cannot leave keeps the cursor, and the operator is told why.
TEST_F(DadosVinculados, GridRowThatCannotBeLeftReportsTheError)
{
    TDBGrid *g = Grade();
    QStringList lErros;
    Application().OnException = [&](const std::exception &E) { lErros << QString::fromUtf8(E.what()); };
    FDados.BeforePost = [](TDataSet *) { throw Exception(QStringLiteral("Telefone obrigatório")); };
    FDados.Edit();
    FDados.FieldByName(QStringLiteral("FONE"))->SetAsString(QString());
    g->setCurrentIndex(g->model()->index(2, 0));
    Application().OnException = nullptr;
    FDados.BeforePost = nullptr;
    EXPECT_EQ(FDados.RecNo(), 1);
    EXPECT_EQ(FDados.State(), dsEdit);
    EXPECT_EQ(g->currentIndex().row(), 0);
    EXPECT_EQ(lErros.size(), 1);
}

// ---- the grid listener ----

TEST_F(DadosVinculados, ListenerBoldsTheTitlesOfTheOrderAndKeepsFormats)
{
    TDBGrid *g = Grade();
    auto *lOuvinte = new TPZInterfaceGridListener(FForm, g);
    EXPECT_TRUE(lOuvinte->EhDaGrid(g));
    FDados.SetIndexFieldNames(QStringLiteral("FONE"));
    lOuvinte->IndexChange(&FDados);
    EXPECT_FALSE(g->Columns(0).Title.Font.Bold());
    EXPECT_TRUE(g->Columns(1).Title.Font.Bold());
    EXPECT_TRUE(g->model()->headerData(1, Qt::Horizontal, Qt::FontRole).value<QFont>().bold());

    lOuvinte->QueryAfterOpen(&FDados, QStringLiteral("SELECT * FROM T ORDER BY 2 /*INDEX_2_*/"));
    EXPECT_TRUE(g->Columns(0).Title.Font.Bold());  // NOME is field 2
    EXPECT_FALSE(g->Columns(1).Title.Font.Bold());

    FDados.FieldByName(QStringLiteral("ID"))->SetDisplayFormat(QStringLiteral("000"));
    FDados.FieldByName(QStringLiteral("NOME"))->OnGetText = [](TField *, QString &t, bool) { t = QStringLiteral("*"); };
    lOuvinte->CapturarFormatacao(&FDados);
    FDados.FieldByName(QStringLiteral("ID"))->SetDisplayFormat(QString());
    FDados.FieldByName(QStringLiteral("NOME"))->OnGetText = nullptr;
    lOuvinte->RestaurarFormatacao(&FDados);
    EXPECT_EQ(FDados.FieldByName(QStringLiteral("ID"))->DisplayFormat(), QStringLiteral("000"));
    EXPECT_EQ(FDados.FieldByName(QStringLiteral("NOME"))->DisplayText(), QStringLiteral("*"));
}

}  // namespace
