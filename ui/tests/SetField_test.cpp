/*
 * Binds controls of many classes to a data set of two rows and checks what they show, what they
 * write back and which of them are refused. SetField looks up the handlers for the control's class
 * and passes source and field names on to them; FinalizarLotesDataSource runs before the tests
 * read what bound controls display. SetValue goes the other way, from a Variant into a field, a
 * bound control or a caption. The EtapasSetup hooks are shared by the whole process, so the tests
 * that set one here empty it again.
 */
#include <QTest>
#include <gtest/gtest.h>

#include "DBGrids.h"
#include "ExtCtrls.h"
#include "RzDBCtrls.h"
#include "TPZ_Interface.h"
#include "cxControles.h"
#include "cxGrid.h"
#include "uT_TipoComumException.h"
#include "uT_TipoComumRecord.h"

// SetField binds whatever control it gets, by its class, and SetValue writes a
// lookup's answer back into whatever asked for it.

namespace {

class SetField : public testing::Test {
protected:
    void SetUp() override
    {
        // The caches are reached without an object and so outlive a test. Each test brings a new
        // data set with the same field names, and must not meet entries left by the one before.
        TPZ_Interface::LimparCachesCampos();
        FForm = TComponent::Create<TForm>(nullptr);
        FDados.FieldDefs().Add(QStringLiteral("ID"), ftInteger);
        FDados.FieldDefs().Add(QStringLiteral("NOME"), ftString, 40);
        FDados.FieldDefs().Add(QStringLiteral("ATIVO"), ftString, 1);
        FDados.FieldDefs().Add(QStringLiteral("QTDE"), ftInteger);
        FDados.CreateDataSet();
        FDados.AppendRecord({12, QStringLiteral("Ana"), QStringLiteral("S"), 3});
        FDados.AppendRecord({13, QStringLiteral("Bia"), QStringLiteral("N"), 4});
        // Back to Ana's row, which the tests take as the current one; the appending had moved on
        // to Bia.
        FDados.First();
        FFonte.SetDataSet(&FDados);
    }
    void TearDown() override
    {
        // The form goes before the members FFonte and FDados are destroyed, so no bound control
        // outlives its source.
        delete FForm;
        TPZ_Interface::FinalizarLotesDataSource();
    }
    TForm *FForm = nullptr;
    TDataSet FDados;
    TDataSource FFonte;
};

struct CasoDispatch {
    const char *nome;
    std::function<TComponent *(TComponent *)> criar;
    // The exact set of handlers, one bit each. A handler too many fails as much as one missing,
    // and 0 means that the class has none.
    TSetFieldHandlers esperado;
};

// Turns a handler's number into its bit, so that sets can be joined with "|": numbers 1 and 3 give
// 2 and 8, together 10. The number must stay below the width of TSetFieldHandlers.
constexpr TSetFieldHandlers B(TSetFieldHandler h) { return TSetFieldHandlers(1) << h; }

// Some classes collect more than one handler, as the button edit does with the plain edit's. The
// banded view must get its own bit alone, without that of the table view.
const CasoDispatch kDispatch[] = {
    {"RzDBEdit", [](TComponent *o) { return new TRzDBEdit(o); }, B(sfRzDBEdit)},
    {"ButtonEditIsAlsoAnEdit", [](TComponent *o) { return new TRzDBButtonEdit(o); }, B(sfRzDBEdit) | B(sfRzDBButtonEdit)},
    {"RzDBMemoIsAlsoADBMemo", [](TComponent *o) { return new TRzDBMemo(o); }, B(sfRzDBMemo) | B(sfDBMemo)},
    {"DBMemo", [](TComponent *o) { return new TDBMemo(o); }, B(sfDBMemo)},
    {"BandedViewIsNotThePlainTable", [](TComponent *o) { return new TcxGridDBBandedTableView(o); }, B(sfCxGridBanded)},
    {"TableView", [](TComponent *o) { return new TcxGridDBTableView(o); }, B(sfCxGridTable)},
    {"CardView", [](TComponent *o) { return new TcxGridDBCardView(o); }, B(sfCxGridCard)},
    {"DBGrid", [](TComponent *o) { return new TDBGrid(o); }, B(sfDBGrid)},
    {"CxDBLabel", [](TComponent *o) { return new TcxDBLabel(o); }, B(sfCxDBLabel)},
    {"RzDBCheckBox", [](TComponent *o) { return new TRzDBCheckBox(o); }, B(sfRzDBCheckBox)},
    {"DBCheckBox", [](TComponent *o) { return new TDBCheckBox(o); }, B(sfDBCheckBox)},
    {"DBImage", [](TComponent *o) { return new TDBImage(o); }, B(sfDBImage)},
    {"PlainEditNone", [](TComponent *o) { return new TRzEdit(o); }, 0},
};

class SetFieldDispatch : public SetField, public testing::WithParamInterface<CasoDispatch> {};

TEST_P(SetFieldDispatch, HandlersFollowTheClassTable)
{
    // Created with the fixture's form as owner, so TearDown frees it.
    TComponent *c = GetParam().criar(FForm);
    EXPECT_EQ(TPZ_Interface::ObterSetFieldDispatch(c).Handlers, GetParam().esperado);
    // The check boxes stand on a template the class-name table cannot read: their names here.
    if (dynamic_cast<TDBCheckBox *>(c))
        EXPECT_EQ(c->ClassName(), QStringLiteral("TDBCheckBox"));
    if (dynamic_cast<TRzDBCheckBox *>(c))
        EXPECT_EQ(c->ClassName(), QStringLiteral("TRzDBCheckBox"));
}
INSTANTIATE_TEST_SUITE_P(Classes, SetFieldDispatch, testing::ValuesIn(kDispatch),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST_F(SetField, SingleFieldControlsShowTheFirstNameAndWriteBack)
{
    auto *e = new TRzDBEdit(FForm);
    auto *b = new TRzDBButtonEdit(FForm);
    auto *chk = new TRzDBCheckBox(FForm);
    chk->SetValueChecked(QStringLiteral("S"));
    chk->SetValueUnchecked(QStringLiteral("N"));
    // "ignorado" is no field of the data set; it raises no error because a control for a single
    // field looks at the first name only.
    TPZ_Interface::SetField(&FFonte, {QStringLiteral("NOME"), QStringLiteral("ignorado")}, e);
    TPZ_Interface::SetField(&FFonte, {QStringLiteral("ID")}, b);
    TPZ_Interface::SetField(&FFonte, {QStringLiteral("ATIVO")}, chk);
    TPZ_Interface::FinalizarLotesDataSource();
    EXPECT_EQ(e->DataField(), QStringLiteral("NOME"));
    EXPECT_EQ(e->Text(), QStringLiteral("Ana"));
    EXPECT_EQ(b->Text(), QStringLiteral("12"));
    EXPECT_TRUE(chk->Checked());
    // A click by code counts as the user's: S turns into N, and the data set goes into edit state
    // by itself. The next row holds an N of its own, so the box is unchecked there too.
    chk->click();
    EXPECT_EQ(FDados.State(), dsEdit);
    EXPECT_EQ(FDados.FieldByName(QStringLiteral("ATIVO"))->AsString(), QStringLiteral("N"));
    FDados.Next();
    EXPECT_FALSE(chk->Checked());
}

TEST_F(SetField, GridColumnsTakeTheNamesInOrderAndATitleClickReachesTheOrdering)
{
    auto *g = new TDBGrid(FForm);
    g->AddColumn(QString(), QStringLiteral("Código"));
    g->AddColumn(QString(), QStringLiteral("Nome"));
    int lClicada = -1;
    // Takes the place of the real ordering and only notes the column that was clicked.
    TPZ_Interface::EtapasSetup().GridTitleClick = [&](TDBGrid *, int c) { lClicada = c; };
    TPZ_Interface::SetField(&FFonte, {QStringLiteral("ID"), QStringLiteral("NOME")}, g);
    TPZ_Interface::FinalizarLotesDataSource();
    EXPECT_EQ(g->Columns(1).FieldName, QStringLiteral("NOME"));
    ASSERT_EQ(g->model()->columnCount(), 2);
    EXPECT_EQ(g->model()->index(0, 1).data().toString(), QStringLiteral("Ana"));
    // Emitted by hand in place of a mouse click; section 1 is the second column.
    emit g->horizontalHeader()->sectionClicked(1);
    EXPECT_EQ(lClicada, 1);
    // The hook refers to a local variable, so it must not stay behind after the test.
    TPZ_Interface::EtapasSetup().GridTitleClick = {};
}

TEST_F(SetField, GridWithAShortListRaisesAndOneWithASavedConfigurationKeepsItsFields)
{
    auto *g = new TDBGrid(FForm);
    g->AddColumn(QString(), QStringLiteral("A"));
    g->AddColumn(QString(), QStringLiteral("B"));
    g->AddColumn(QString(), QStringLiteral("C"));
    try {
        // Two names for three columns: the grid refuses a list that would leave a column without a
        // field.
        TPZ_Interface::SetField(&FFonte, {QStringLiteral("ID"), QStringLiteral("NOME")}, g);
        // FAIL() ends the test with a return and, by default, throws nothing, so the handler below
        // cannot mistake it for the expected error.
        FAIL() << "no error";
    } catch (const Exception &E) {
        EXPECT_EQ(E.Message(), QStringLiteral("Erro Interno: Contate A Zelnar Sistemas.\rProblema na Atribuição de Campo no TDBGrid"));
    }
    // The saved configuration is asked once per grid; its columns are never overwritten.
    auto *h = new TDBGrid(FForm);
    h->AddColumn(QStringLiteral("NOME"), QStringLiteral("Nome"));
    int lPerguntas = 0;
    // Returning true reports that a saved configuration was loaded. The second SetField does not
    // ask again, and NOME stays in the column although ID was passed, while the data source is set
    // all the same.
    TPZ_Interface::EtapasSetup().CarregaConfigGrid = [&](TDBGrid *) { ++lPerguntas; return true; };
    TPZ_Interface::SetField(&FFonte, {QStringLiteral("ID")}, h);
    TPZ_Interface::SetField(&FFonte, {QStringLiteral("ID")}, h);
    TPZ_Interface::EtapasSetup().CarregaConfigGrid = {};
    EXPECT_EQ(lPerguntas, 1);
    EXPECT_EQ(h->Columns(0).FieldName, QStringLiteral("NOME"));
    EXPECT_EQ(h->DataSource(), &FFonte);
}

TEST_F(SetField, ViewFailuresNameTheirViewAndUnknownClassesAreRefused)
{
    auto *v = new TcxGridDBBandedTableView(FForm);
    v->CreateColumn();
    v->CreateColumn();
    try {
        // One name for two columns, the same shortage as in the grid above.
        TPZ_Interface::SetField(&FFonte, {QStringLiteral("ID")}, v);
        FAIL() << "no error";
    } catch (const Exception &E) {
        EXPECT_TRUE(E.Message().endsWith(QStringLiteral("TcxGridDBTableView"))) << E.Message().toStdString();
    }
    // The plain edit has no handler in the class table, and SetField names the class in an error
    // instead of passing over it.
    auto *e = new TRzEdit(FForm);
    try {
        TPZ_Interface::SetField(&FFonte, {QStringLiteral("ID")}, e);
        FAIL() << "no error";
    } catch (const Exception &E) {
        EXPECT_EQ(E.Message(), QStringLiteral("Erro Interno: Contate A Zelnar Sistemas.\rClasse de componente: 'TRzEdit'\rNão Cadastrada no Sistema."));
    }
}

TEST_F(SetField, MasterDetailViewTakesItsKeysAndFields)
{
    auto *v = new TcxGridDBTableView(FForm);
    v->CreateColumn();
    // The key names are stored as given and not looked up: PEDIDO_ID is not a field of this data
    // set, and nothing is raised.
    TPZ_Interface::SetField(&FFonte, {QStringLiteral("NOME")}, v, TFieldMasterDetail{QStringLiteral("ID"), QStringLiteral("PEDIDO_ID")});
    EXPECT_EQ(v->DataController().MasterKeyFieldNames, QStringLiteral("ID"));
    EXPECT_EQ(v->DataController().DetailKeyFieldNames, QStringLiteral("PEDIDO_ID"));
    EXPECT_FALSE(v->DataController().DataModeController.SyncInsert);
    EXPECT_TRUE(v->DataController().Filter.AutoDataSetFilter);
    EXPECT_EQ(v->Columns(0).DataBinding.FieldName, QStringLiteral("NOME"));
    EXPECT_EQ(v->DataController().DataSource(), &FFonte);
}

TEST_F(SetField, SetValueOnAFieldStoresNullForAnEmptyTextAndLeavesAnEqualValue)
{
    TField *f = FDados.FieldByName(QStringLiteral("NOME"));
    int lMudancas = 0;
    f->OnChange = [&](TField *) { ++lMudancas; };
    Variant v(QStringLiteral("Ana"));
    // The row goes into edit state, but as the field already holds "Ana" it is not assigned, and
    // OnChange stays quiet.
    TPZ_Interface::SetValue(f, v);
    EXPECT_EQ(FDados.State(), dsEdit);
    EXPECT_EQ(lMudancas, 0);
    // The Variant is taken by reference: an empty text turns the caller's own value into Null as
    // well as the field.
    Variant vazio(QString{});
    TPZ_Interface::SetValue(f, vazio);
    EXPECT_TRUE(vazio.IsNull());
    EXPECT_TRUE(f->IsNull());
    EXPECT_EQ(lMudancas, 1);
}

TEST_F(SetField, SetValueOnControls)
{
    TDataSet lVazio;
    lVazio.FieldDefs().Add(QStringLiteral("ID"), ftInteger);
    lVazio.CreateDataSet();
    TDataSource lFonteVazia(&lVazio);
    auto *b = new TRzDBButtonEdit(FForm);
    TPZ_Interface::SetField(&lFonteVazia, {QStringLiteral("ID")}, b);
    Variant v(7);
    TPZ_Interface::SetValue(b, v);
    EXPECT_EQ(lVazio.State(), dsInsert);  // an empty data set gets a row first
    EXPECT_EQ(lVazio.FieldByName(QStringLiteral("ID"))->AsInteger(), 7);

    auto *cx = new TcxTextEdit(FForm);
    cx->setText(QStringLiteral("x"));
    // Null empties the control's text; the old "x" must not stay.
    Variant nulo = Variant::Null();
    TPZ_Interface::SetValue(cx, nulo);
    EXPECT_EQ(cx->text(), QString());
    auto *r = new TRzLabel(FForm);
    Variant t(QStringLiteral("Ana"));
    TPZ_Interface::SetValue(r, t);
    EXPECT_EQ(r->Caption(), QStringLiteral("Ana"));
    // A panel has nowhere to put a value, so SetValue raises an internal error.
    auto *p = new TPanel(FForm);
    try {
        TPZ_Interface::SetValue(p, t);
        FAIL() << "no error";
    } catch (const TExceptionErroInterno &E) {
        EXPECT_EQ(E.Message(), QStringLiteral("Componente de retorno não previsto!"));
    }
}

TEST_F(SetField, HabilitaCamposEntersOnlyMemoLinkPanelsAndValidaCamposMarksBlanks)
{
    auto *lPainel = new TPanel(FForm);
    auto *lEdit = new TRzDBEdit(FForm, lPainel);
    auto *lInterno = new TPanel(FForm, lPainel);
    auto *lEditInterno = new TRzDBEdit(FForm, lInterno);
    auto *lSimples = new TRzEdit(FForm, lPainel);
    // Only the bound edit placed directly on the panel is switched off. The edit on the inner
    // panel and the edit of an unbound class keep their state.
    TPZ_Interface::HabilitaCampos(lPainel, false);
    EXPECT_FALSE(lEdit->isEnabled());
    EXPECT_TRUE(lEditInterno->isEnabled());
    EXPECT_TRUE(lSimples->isEnabled());

    // Blanks count as empty. This edit is still disabled from the step above and is marked all the
    // same; the inner one holds "x" and keeps its colour.
    lEdit->SetText(QStringLiteral("   "));
    lEditInterno->SetText(QStringLiteral("x"));
    lEditInterno->SetColor(clWindow);
    TPZ_Interface::ValidaCampos(FForm);
    EXPECT_EQ(lEdit->Color(), TColor(0x9595FF));
    EXPECT_EQ(lEditInterno->Color(), clWindow);
}

TEST_F(SetField, OnDBGridKeyDownSwallowsCtrlDeleteOnly)
{
    // The key goes in by reference and 0 means swallowed. One variable serves both calls, because
    // the first must leave it untouched.
    int k = Qt::Key_Delete;
    TPZ_Interface::OnDBGridKeyDown(nullptr, k, Qt::NoModifier);
    EXPECT_EQ(k, int(Qt::Key_Delete));
    TPZ_Interface::OnDBGridKeyDown(nullptr, k, Qt::ControlModifier);
    EXPECT_EQ(k, 0);
}

}  // namespace
