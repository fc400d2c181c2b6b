/*
 * Checks two grids that show records as panels inside a scroll box, one fed by a TDataSet and one
 * by an SQL text run on Firebird. Each fixture builds a form, a scroll box and a grid, then hooks
 * IncrementoObjeto, which counts created panels, and IncrementoDados, which notes the records
 * shown. A query with TpCns_Limpar starts over, while the "+" button, ClicarMais or
 * TpCns_Adicionar bring the next slice. The tests compare those notes with ObjectList, where
 * pooled panels stay listed while hidden. The grid must have its parent and its source or SQL text
 * before the first query.
 */
#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>

#include "BaseDadosTeste.h"
#include "RespostasDialogos.h"
#include "StdCtrls.h"
#include "TAbsQuery.h"
#include "TDataSource.h"
#include "uT_GridDinamicoDataSet.h"
#include "uT_GridManualDinamico.h"
#include "uT_TipoComumException.h"

// Records shown as panels in a scroll box: slices, the "+" panel, pooled panels.

namespace {

// Answers one warning, keeping its text.
RespostasDialogos::TAcao AnotarAviso(QStringList &pTextos)
{
    // The list is captured by reference, so it must outlive the RespostasDialogos that holds this
    // answer. The tests declare it outside the inner block for that reason.
    return [&pTextos](QWidget *w) {
        if (auto *m = w->findChild<QPlainTextEdit *>(QStringLiteral("Mm_Mensagem")))
            pTextos << m->toPlainText();
        // Escape is sent even when no message box was found, so an unexpected dialog gets a key
        // too and the missing text shows up in the later comparison.
        Tecla(w, Qt::Key_Escape);
    };
}

// isHidden reads the panel's own flag. isVisible would be false for each panel while the form is
// not shown, and several tests never show it.
int Visiveis(const QList<TPanel *> &pPaineis)
{
    int n = 0;
    for (TPanel *p : pPaineis)
        n += !p->isHidden();
    return n;
}

// The form owns the scroll box and the grid, while the data set and its source are members of the
// fixture. TearDown deletes the form first, so the grid is gone before the data it reads.
class GradeDataSet : public testing::Test {
protected:
    void SetUp() override
    {
        FForm = TComponent::Create<TForm>(nullptr);
        FForm->resize(1100, 600);
        FRolagem = new TScrollBox(FForm, FForm);
        FRolagem->SetName(QStringLiteral("Sb_Cards"));
        // The width of 1000 is what the flow test counts on: three panels of 313 take 939, and a
        // fourth would end at 1252.
        FRolagem->setGeometry(0, 0, 1000, 500);
        FDados.FieldDefs().Add(QStringLiteral("ID"), ftInteger);
        FDados.CreateDataSet();
        FFonte.SetDataSet(&FDados);
        FGrade = TComponent::Create<TGridDinamicoDataSet>(FForm);
        FGrade->SetDataSource(&FFonte);
        FGrade->SetMainParent(FRolagem);
        // Runs when a panel is made, not when a pooled one is refilled, so FCriados tells reuse
        // from creation.
        FGrade->IncrementoObjeto = [this](QWidget *, TDataSet *) { ++FCriados; };
        // pTag is the name of the field to read, ID in these tests. FPainelDe keeps the last panel
        // that showed each ID, so a later fill overwrites the earlier entry.
        FGrade->IncrementoDados = [this](QWidget *p, TDataSet *d, const QString &pTag) {
            FMostrados << d->FieldByName(pTag)->AsInteger();
            FPainelDe[d->FieldByName(pTag)->AsInteger()] = p->objectName();
        };
    }
    void TearDown() override { delete FForm; }
    // IDs run from 1 to n in order, so an ID is also the record's position and FMostrados can be
    // checked for order and gaps.
    void Registros(int n)
    {
        // Emptying first lets a test call this twice, as when 50 records are replaced by 10.
        FDados.EmptyDataSet();
        for (int i = 1; i <= n; ++i)
            FDados.AppendRecord({i});
    }

    TForm *FForm = nullptr;
    TScrollBox *FRolagem = nullptr;
    TDataSet FDados;
    TDataSource FFonte;
    TGridDinamicoDataSet *FGrade = nullptr;
    int FCriados = 0;
    QList<int> FMostrados;
    QHash<int, QString> FPainelDe;
};

// 120 records make slices of 50, 50 and 20. Paging is not switched on here, so the test also fixes
// that this grid pages by default.
TEST_F(GradeDataSet, SlicesOfFiftyThenTheNoticeWhenNothingIsLeft)
{
    Registros(120);
    FGrade->Consultar(TpCns_Limpar);
    EXPECT_EQ(FMostrados.size(), 50);
    EXPECT_EQ(Visiveis(FGrade->ObjectList()), 50);
    ASSERT_NE(FGrade->PanelPaginacao(), nullptr);
    EXPECT_FALSE(FGrade->PanelPaginacao()->isHidden());
    EXPECT_EQ(FGrade->PanelPaginacao()->objectName(), QStringLiteral("Sb_Cards_panelPag"));
    EXPECT_EQ(FGrade->ButtonPaginacao()->Caption(), QStringLiteral("+"));
    FGrade->ButtonPaginacao()->Click();
    // FMostrados keeps growing over the slices, so index 50 is the first record of the second one:
    // 51, neither repeated nor skipped.
    EXPECT_EQ(FMostrados.mid(50).first(), 51);
    EXPECT_EQ(Visiveis(FGrade->ObjectList()), 100);
    FGrade->ButtonPaginacao()->Click();
    EXPECT_EQ(FMostrados.last(), 120);
    EXPECT_EQ(FMostrados.size(), 120);
    EXPECT_EQ(FPainelDe.value(120), QStringLiteral("Sb_Cards_panel119"));  // panel k shows record k + 1
    QStringList lAvisos;
    {
        // The answer has to be in place before the click, because the notice is a dialog that
        // waits for the operator.
        RespostasDialogos r({AnotarAviso(lAvisos)});
        FGrade->ButtonPaginacao()->Click();
    }
    EXPECT_EQ(lAvisos, QStringList{QStringLiteral("Nenhum registro adicional encontrado!")});
    // The click that found nothing must leave the grid as it was: no record shown again, no panel
    // made or hidden.
    EXPECT_EQ(FMostrados.size(), 120);
    EXPECT_EQ(Visiveis(FGrade->ObjectList()), 120);
    EXPECT_EQ(FCriados, 120);
}

// The smallest case with a second slice: the first takes 50 and a single record remains for the
// next.
TEST_F(GradeDataSet, FiftyOneRecordsLeaveOneForThePlus)
{
    Registros(51);
    FGrade->Consultar(TpCns_Limpar);
    FGrade->ClicarMais();
    EXPECT_EQ(FMostrados.last(), 51);
    EXPECT_EQ(Visiveis(FGrade->ObjectList()), 51);
}

TEST_F(GradeDataSet, WithoutPagingEverythingAtOnceAndNoPlus)
{
    Registros(70);
    FGrade->SetPaginacao(false);
    FGrade->Consultar(TpCns_Limpar);
    EXPECT_EQ(Visiveis(FGrade->ObjectList()), 70);
    // The panel of the "+" does not exist at all here, whereas TGridManualDinamico has one and
    // keeps it hidden.
    EXPECT_EQ(FGrade->PanelPaginacao(), nullptr);
}

// 50 panels are made first. Ten records then refill panels 0 to 9, and panels 10 to 49 stay in
// ObjectList, hidden, ready for a later query.
TEST_F(GradeDataSet, AStartOverRefillsThePooledPanelsAndHidesTheRest)
{
    Registros(50);
    FGrade->Consultar(TpCns_Limpar);
    ASSERT_EQ(FCriados, 50);
    Registros(10);
    FMostrados.clear();
    FGrade->Consultar(TpCns_Limpar);
    EXPECT_EQ(FCriados, 50);  // no panel created again
    EXPECT_EQ(FMostrados, (QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    const QList<TPanel *> p = FGrade->ObjectList();
    ASSERT_EQ(p.size(), 50);
    EXPECT_FALSE(p.at(9)->isHidden());
    EXPECT_TRUE(p.at(10)->isHidden());
    EXPECT_TRUE(p.at(49)->isHidden());
    // The "+" takes the place of the first pooled panel that went hidden.
    EXPECT_EQ(FGrade->PanelPaginacao()->geometry().top(), p.at(10)->geometry().top());
}

// nome becomes part of the test's name, so it may hold only letters, digits and underscores.
// recusa says whether the "+" must raise.
struct CasoLimite {
    const char *nome;
    int registros;
    bool recusa;
};
class GradeDataSetLimite : public GradeDataSet, public testing::WithParamInterface<CasoLimite> {};

// 282 stacked panels of 100 put the next at 28482: 28482 + 101 x 25 passes 31000.
TEST_P(GradeDataSetLimite, ThePlusRefusesPastTheContainersCoordinateRange)
{
    Registros(GetParam().registros);
    // Without paging one query stacks all the records, so the top reaches the edge of the range
    // without repeated clicks.
    FGrade->SetPaginacao(false);
    FGrade->Consultar(TpCns_Limpar);
    if (GetParam().recusa) {
        // Caught by hand rather than with EXPECT_THROW so that the message can be compared as
        // well.
        try {
            FGrade->ClicarMais();
            FAIL() << "no refusal at top " << FGrade->TopPanel();
        } catch (const TExceptionValidacao &E) {
            EXPECT_EQ(E.Message(), QStringLiteral("Limite de consulta atingido! Utilize os filtros"));
        }
    } else {
        EXPECT_NO_THROW(FGrade->ClicarMais());
    }
}
// The two cases sit on either side of the limit. With 282 panels the sum is 28482 + 2525 = 31007,
// past 31000; with 281 it is 28381 + 2525 = 30906, still inside.
INSTANTIATE_TEST_SUITE_P(Topos, GradeDataSetLimite,
                         testing::Values(CasoLimite{"Acima", 282, true}, CasoLimite{"Abaixo", 281, false}),
                         [](const auto &info) { return std::string(info.param.nome); });

// In this mode the panel carries the record's own number: record 3 is in panel3, although it is
// the second one shown. With slices, record 3 would be in panel2.
TEST_F(GradeDataSet, ByRecordNumberOnlySelectedRecordsGetAPanel)
{
    TDataSet d;
    d.FieldDefs().Add(QStringLiteral("ID"), ftInteger);
    d.FieldDefs().Add(QStringLiteral("SELECIONADO"), ftBoolean);
    d.CreateDataSet();
    d.AppendRecord({1, true});
    d.AppendRecord({2, false});
    d.AppendRecord({3, true});
    FFonte.SetDataSet(&d);
    FGrade->SetPanelPorRecNo(true);
    FGrade->Consultar(TpCns_Limpar);
    EXPECT_EQ(FMostrados, (QList<int>{1, 3}));
    EXPECT_EQ(FPainelDe.value(3), QStringLiteral("Sb_Cards_panel3"));
    // Again: the same panels are refilled, none made twice.
    FMostrados.clear();
    FGrade->Consultar(TpCns_Limpar);
    EXPECT_EQ(FMostrados, (QList<int>{1, 3}));
    // Two panels after two queries: the unselected record 2 got none, and the second query found
    // the first one's panels again.
    EXPECT_EQ(FCriados, 2);
    // d dies at the end of this test, before TearDown deletes the grid, so the source must be
    // pointed back at the fixture's data set.
    FFonte.SetDataSet(&FDados);
    // A data set without the field shows every record.
    Registros(3);
    FMostrados.clear();
    FGrade->Consultar(TpCns_Limpar);
    EXPECT_EQ(FMostrados, (QList<int>{1, 2, 3}));
}

// The form is shown so that the scroll bar gets a real range. At 101 per panel, 50 panels reach
// 5050 and 100 reach 10100, against a box 500 high.
TEST_F(GradeDataSet, AddingKeepsTheContainerScrolledWhereTheOperatorWas)
{
    FForm->Show();
    Registros(120);
    FGrade->Consultar(TpCns_Limpar);
    QScrollBar *b = FRolagem->verticalScrollBar();
    // setValue clamps to the maximum, so without this range the 1000 would be cut and the later
    // comparison would prove nothing.
    ASSERT_GT(b->maximum(), 1000);
    b->setValue(1000);
    FGrade->ClicarMais();
    EXPECT_GT(b->maximum(), 5000);
    EXPECT_EQ(b->value(), 1000);
    // Stacked in record order.
    const QList<TPanel *> p = FGrade->ObjectList();
    // Indexes 49 and 50 are the seam between the two slices, where a wrong starting top would show
    // first.
    EXPECT_LT(p.at(49)->geometry().top(), p.at(50)->geometry().top());
    EXPECT_LT(p.at(99)->geometry().top(), FGrade->PanelPaginacao()->geometry().top());
}

// The requested 300 is stretched to 313 so that three panels fill the row, at 0, 313 and 626. The
// fourth goes to the next row, at top 101.
TEST_F(GradeDataSet, FlowingPanelsShareTheWidth)
{
    FGrade->SetPanelAlign(alNone);
    FGrade->SetPanelWidth(300);
    FGrade->SetPaginacao(false);
    Registros(4);
    FGrade->Consultar(TpCns_Limpar);
    const QList<TPanel *> p = FGrade->ObjectList();
    ASSERT_EQ(p.size(), 4);
    EXPECT_EQ(p.at(0)->width(), 313);
    EXPECT_EQ(p.at(1)->geometry().left(), 313);
    EXPECT_EQ(p.at(2)->geometry().left(), 626);
    EXPECT_EQ(p.at(3)->geometry().topLeft(), QPoint(0, 101));
}

TEST(GradePaineisDono, TheOwnerMustBeAForm)
{
    TComponent lDono;
    // The same refusal is checked for both grid classes, each with its own try so that the first
    // exception does not end the loop.
    for (int i = 0; i < 2; ++i)
        try {
            if (i == 0)
                delete TComponent::Create<TGridDinamicoDataSet>(&lDono);
            else
                delete TComponent::Create<TGridManualDinamico>(&lDono);
            FAIL() << "accepted";
        } catch (const TExceptionRecursoNaoDisponivel &E) {
            EXPECT_EQ(E.Message(), QStringLiteral("Owner tem que ser o form"));
        }
    // An object that failed in construction must not stay in its owner's list, or the owner would
    // later reach a component that no longer exists.
    EXPECT_EQ(lDono.ComponentCount(), 0);
}

// ---- the grid over an SQL text, on real Firebird ----

class GradeManual : public BaseDadosTeste {
protected:
    void SetUp() override
    {
        BaseDadosTeste::SetUp();
        // An ASSERT that fails in the base SetUp only returns from that function. Without this
        // check the statements below would run on a database that is not ready.
        if (HasFatalFailure())
            return;
        // recreate drops an existing table first, so each test begins with the same rows whatever
        // the previous one left.
        Executar(QStringLiteral("recreate table PRODUTO_IMAGEM (ID integer not null primary key, DESCRICAO varchar(40))"));
        // One statement inserts IDs 1 to 70, which gives a full page of 50 and a short one of 20.
        Executar(QStringLiteral("execute block as declare i integer = 1; begin while (i <= 70) do begin "
                                "insert into PRODUTO_IMAGEM values (:i, 'Imagem ' || :i); i = i + 1; end end"));
        FForm = TComponent::Create<TForm>(nullptr);
        FForm->resize(1100, 600);
        FRolagem = new TScrollBox(FForm, FForm);
        FRolagem->SetName(QStringLiteral("Sb_Imagens"));
        FRolagem->setGeometry(0, 0, 1000, 500);
        FGrade = TComponent::Create<TGridManualDinamico>(FForm, FBase.get());
        FGrade->SetMainParent(FRolagem);
        FGrade->SetSQLText(QStringLiteral("select * from PRODUTO_IMAGEM order by ID"));
        FGrade->IncrementoObjeto = [this](TGridManualDinamico *g, QWidget *p, TAbsQuery *) {
            ++FCriados;
            auto *l = new TLabel(FForm, p);
            // FCriados was already raised, so minus one gives the first panel index 0. The form
            // owns the label, which lets a test find it by this name.
            l->SetName(g->GetCompName(FCriados - 1, QStringLiteral("Lbl")));
        };
        FGrade->IncrementoDados = [this](TGridManualDinamico *, QWidget *p, TAbsQuery *q, const QString &pTag) {
            const int lId = q->FieldByName(pTag).AsInteger();
            FMostrados << lId;
            // Keeps the ID in the panel's own store, from which getDados reads it back later.
            TGridManualDinamico::SetDados(p, QStringLiteral("ID"), Variant(lId));
        };
    }
    void TearDown() override
    {
        // The form goes first, because its grid works on the database that the base class then
        // tears down.
        delete FForm;
        BaseDadosTeste::TearDown();
    }
    TForm *FForm = nullptr;
    TScrollBox *FRolagem = nullptr;
    TGridManualDinamico *FGrade = nullptr;
    int FCriados = 0;
    QList<int> FMostrados;
};

struct CasoSQL {
    const char *nome;
    const char *sql;
    bool paginacao;
    int paginas;  // pages fetched before
    const char *esperado;
};
// skip is 50 times the pages already fetched. Only the first select is rewritten, in whatever case
// it was typed, so the quoted 'select' survives, and a text that has its own first is left as it
// is.
const CasoSQL kSQLs[] = {
    {"PrimeiraPagina", "select * from PRODUTO_IMAGEM", true, 0, "select first 50 skip 0 * from PRODUTO_IMAGEM"},
    {"SegundaPagina", "select * from PRODUTO_IMAGEM", true, 1, "select first 50 skip 50 * from PRODUTO_IMAGEM"},
    {"MaiusculasEComentario", "SELECT ID from PRODUTO_IMAGEM where DESCRICAO <> 'select'", true, 0,
     "select first 50 skip 0 ID from PRODUTO_IMAGEM where DESCRICAO <> 'select'"},
    {"JaTemFirst", "select first 10 * from PRODUTO_IMAGEM", true, 0, "select first 10 * from PRODUTO_IMAGEM"},
    {"SemPaginacao", "select * from PRODUTO_IMAGEM", false, 0, "select * from PRODUTO_IMAGEM"},
};
class GradeManualSQL : public GradeManual, public testing::WithParamInterface<CasoSQL> {};

TEST_P(GradeManualSQL, PagesWithFirstAndSkipAfterTheFirstSelect)
{
    FGrade->SetPaginacao(GetParam().paginacao);
    FGrade->SetSQLText(QString::fromLatin1(GetParam().sql));
    // Fetches the earlier pages for real: the first starts over and any further one adds.
    // SQLPaginado then gives the text for the page that comes next.
    for (int i = 0; i < GetParam().paginas; ++i)
        FGrade->Consultar(i == 0 ? TpCns_Limpar : TpCns_Adicionar);
    EXPECT_EQ(FGrade->SQLPaginado(), QString::fromLatin1(GetParam().esperado));
}
INSTANTIATE_TEST_SUITE_P(Textos, GradeManualSQL, testing::ValuesIn(kSQLs),
                         [](const auto &info) { return std::string(info.param.nome); });

// The second page brings 20 rows, fewer than 50, yet the notice comes only with the third fetch,
// which finds none. Unlike the data set grid, this one scrolls to the new end.
TEST_F(GradeManual, PagesOfFiftyThenTwentyThenTheNotice)
{
    FForm->Show();
    FGrade->SetPaginacao(true);
    FGrade->Instanciar();
    FGrade->Consultar(TpCns_Limpar);
    EXPECT_EQ(FMostrados.size(), 50);
    EXPECT_FALSE(FGrade->PanelPaginacao()->isHidden());
    FGrade->ButtonPaginacao()->Click();
    EXPECT_EQ(FMostrados.size(), 70);
    EXPECT_EQ(FMostrados.last(), 70);
    EXPECT_EQ(FCriados, 70);
    EXPECT_EQ(FGrade->RecordCount(), 70);
    QScrollBar *b = FRolagem->verticalScrollBar();
    EXPECT_GT(b->maximum(), 0);
    EXPECT_EQ(b->value(), b->maximum());  // the view went to the end
    QStringList lAvisos;
    {
        RespostasDialogos r({AnotarAviso(lAvisos)});
        FGrade->ButtonPaginacao()->Click();
    }
    EXPECT_EQ(lAvisos, QStringList{QStringLiteral("Nenhum registro adicional encontrado!")});
    EXPECT_EQ(FGrade->RecordCount(), 70);
}

// SetPaginacao is not called: this grid starts without paging, the opposite of
// TGridDinamicoDataSet.
TEST_F(GradeManual, WithoutPagingTheWholeResultAndThePlusStaysHidden)
{
    FGrade->Instanciar();
    FGrade->Consultar(TpCns_Limpar);
    EXPECT_EQ(FGrade->RecordCount(), 70);
    EXPECT_TRUE(FGrade->PanelPaginacao()->isHidden());
}

TEST_F(GradeManual, UpdatingRefillsPanelsInPlaceAndHidesTheSurplus)
{
    // Set before the first query, since changing the mode destroys the panels already made.
    FGrade->SetAtualizacao(TpAt_Atualizar);
    FGrade->SetSQLText(QStringLiteral("select * from PRODUTO_IMAGEM where ID <= 10 order by ID"));
    FGrade->Consultar(TpCns_Limpar);
    ASSERT_EQ(FCriados, 10);
    FGrade->SetSQLText(QStringLiteral("select * from PRODUTO_IMAGEM where ID > 67 order by ID"));
    FMostrados.clear();
    FGrade->Consultar(TpCns_Limpar);
    EXPECT_EQ(FCriados, 10);
    EXPECT_EQ(FMostrados, (QList<int>{68, 69, 70}));
    const QList<TPanel *> p = FGrade->ObjectList();
    ASSERT_EQ(p.size(), 10);
    EXPECT_FALSE(p.at(2)->isHidden());
    EXPECT_TRUE(p.at(3)->isHidden());
    // RecordCount follows the rows of the current query, not the ten pooled panels.
    EXPECT_EQ(FGrade->RecordCount(), 3);
    // The store seen from a control inside the panel holds that panel's row.
    auto *lRotulo = dynamic_cast<TLabel *>(FForm->FindComponent(FGrade->GetCompName(0, QStringLiteral("Lbl"))));
    ASSERT_NE(lRotulo, nullptr);
    // The value is 68 and no longer 1, so refilling panel 0 also replaced what its store held.
    EXPECT_EQ(TGridManualDinamico::getDados(lRotulo, QStringLiteral("ID")).AsInteger(), 68);
    // A key missing from a store gives null, while a control with no store around it raises, as
    // checked next.
    EXPECT_TRUE(TGridManualDinamico::getDados(lRotulo, QStringLiteral("NADA")).IsNull());
    try {
        TGridManualDinamico::getDados(FRolagem, QStringLiteral("ID"));
        FAIL() << "found a store outside the panels";
    } catch (const TExceptionRecursoNaoDisponivel &E) {
        EXPECT_EQ(E.Message(), QStringLiteral("Dados não encontrado!"));
    }
    // Changing the mode destroys the panels.
    FGrade->SetAtualizacao(TpAt_Criar);
    // p is a copy taken before the change, so its pointers are dead from here on.
    EXPECT_TRUE(FGrade->ObjectList().isEmpty());
}

struct CasoFluxo {
    const char *nome;
    bool linhaUnica;
    QPoint quarto;
};
class GradeManualFluxo : public GradeManual, public testing::WithParamInterface<CasoFluxo> {};

// The fourth panel decides the case: it wraps to (0, 101), or on a single line stays at top 0 and
// starts at 3 x 313 = 939, running past the right edge of the box.
TEST_P(GradeManualFluxo, FlowingPanelsFitTheWidthAndWrapUnlessOnOneLine)
{
    FGrade->SetPanelAlign(alNone);
    FGrade->SetPanelWidth(300);
    FGrade->SetLinhaUnica(GetParam().linhaUnica);
    FGrade->SetSQLText(QStringLiteral("select * from PRODUTO_IMAGEM where ID <= 4 order by ID"));
    FGrade->Instanciar();
    FGrade->Consultar(TpCns_Limpar);
    const QList<TPanel *> p = FGrade->ObjectList();
    ASSERT_EQ(p.size(), 4);
    // After the query PanelWidth gives the fitted width, not the 300 that was set.
    EXPECT_EQ(FGrade->PanelWidth(), 313);
    EXPECT_EQ(p.at(0)->geometry().topLeft(), QPoint(0, 0));
    EXPECT_EQ(p.at(1)->geometry().left(), 313);
    EXPECT_EQ(p.at(2)->geometry().left(), 626);
    EXPECT_EQ(p.at(3)->geometry().topLeft(), GetParam().quarto);
}
INSTANTIATE_TEST_SUITE_P(Linhas, GradeManualFluxo,
                         testing::Values(CasoFluxo{"Quebra", false, QPoint(0, 101)},
                                         CasoFluxo{"LinhaUnica", true, QPoint(939, 0)}),
                         [](const auto &info) { return std::string(info.param.nome); });

// SetPanelAlign takes the value without complaint, and the refusal comes during the query, when a
// panel has to be placed.
TEST_F(GradeManual, AnUnsupportedAlignmentIsRefusedAtTheFirstPanel)
{
    FGrade->SetPanelAlign(alClient);
    try {
        FGrade->Consultar(TpCns_Limpar);
        FAIL() << "accepted";
    } catch (const TExceptionRecursoNaoDisponivel &E) {
        EXPECT_EQ(E.Message(), QStringLiteral("Tipo de alinhamento não implementado!"));
    }
    // The failed query left no transaction open.
    EXPECT_FALSE(FGrade->Transaction()->InTransaction());
}

}  // namespace
