#include <QHeaderView>
#include <climits>
#include <tuple>
#include <QStandardItemModel>
#include <QTest>
#include <gtest/gtest.h>

#include "Grids.h"
#include "RzGroupBar.h"
#include "TGridDataLink.h"
#include "TMultiSelect.h"
#include "cxControles.h"
#include "cxGrid.h"

// The string grid, the multi-select, the DevExpress grid views, tree list and
// lookup combo, and the group bar: what screens do with them.

namespace {

class Controles : public testing::Test {
protected:
    void SetUp() override { FForm = TComponent::Create<TForm>(nullptr); }
    void TearDown() override { delete FForm; }
    TForm *FForm = nullptr;
};

// ---- string grid ----

TEST_F(Controles, StringGridCellsCountTheFixedOnesAndOnlyThoseAreNotEditable)
{
    auto *g = new TStringGrid(FForm);
    g->SetColCount(3);
    g->SetRowCount(4);
    g->SetOptions(g->Options() | goEditing);
    g->SetCells(0, 0, QStringLiteral("Código"));
    g->SetCells(2, 3, QStringLiteral("X"));
    EXPECT_EQ(g->Cells(0, 0), QStringLiteral("Código"));
    EXPECT_EQ(g->Cells(2, 3), QStringLiteral("X"));
    EXPECT_EQ(g->Cells(1, 1), QString());
    EXPECT_FALSE(g->item(0, 1)->flags() & Qt::ItemIsEditable);
    EXPECT_FALSE(g->item(2, 0)->flags() & Qt::ItemIsEditable);
    EXPECT_TRUE(g->item(1, 1)->flags() & Qt::ItemIsEditable);
    g->SetOptions(g->Options() & ~goEditing);
    EXPECT_FALSE(g->item(1, 1)->flags() & Qt::ItemIsEditable);
}

TEST_F(Controles, StringGridKeepsCellsWhenItGrowsAndRefusesWritesOutside)
{
    auto *g = new TStringGrid(FForm);
    g->SetCells(1, 1, QStringLiteral("A"));
    g->SetRowCount(10);
    g->SetColCount(8);
    EXPECT_EQ(g->Cells(1, 1), QStringLiteral("A"));
    g->SetCells(7, 9, QStringLiteral("Z"));
    EXPECT_EQ(g->Cells(7, 9), QStringLiteral("Z"));
    EXPECT_THROW(g->SetCells(8, 0, QStringLiteral("!")), Exception);
    EXPECT_EQ(g->Cells(8, 0), QString());
}

// ---- multi-select ----

class MultiSelect : public Controles {
protected:
    void SetUp() override
    {
        Controles::SetUp();
        FSel = new TMultiSelect(FForm, FForm);
        FSel->SetBounds(10, 10, 450, 25);
        FH = FSel->AlturaFaixa();
    }
    TMultiSelect *FSel = nullptr;
    int FH = 21;
};

TEST_F(MultiSelect, AddingAnItemMakesASizedTagWithItsKey)
{
    FSel->Add(QStringLiteral("ABC"), Variant(7));
    ASSERT_EQ(FSel->Count(), 1);
    EXPECT_EQ(FSel->RetornaListaKeyItem(0), Variant(7));
    EXPECT_EQ(FSel->RetornaListaLookupItem(0), QStringLiteral("ABC"));
    TPanel *t = FSel->UltimoTag();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->Left(), 0);
    EXPECT_EQ(t->Width(), 30 + (FH - 2));
    EXPECT_EQ(FSel->TabOrder(t), 0);
    EXPECT_EQ(t->findChild<TRzLabel *>()->Caption(), QStringLiteral(" ABC "));
}

TEST_F(MultiSelect, RepeatedKeyIsIgnoredUnlessAllowed)
{
    FSel->Add(QStringLiteral("ABC"), Variant(7));
    FSel->Add(QStringLiteral("ABC"), Variant(7));
    EXPECT_EQ(FSel->Count(), 1);
    FSel->SetInsereValorRepetido(true);
    FSel->Add(QStringLiteral("ABC"), Variant(7));
    EXPECT_EQ(FSel->Count(), 2);
}

TEST_F(MultiSelect, RemovingTheMiddleTagClosesTheGapAndKeepsListsInStep)
{
    FSel->Add(QStringLiteral("A"), Variant(1));
    FSel->Add(QStringLiteral("BB"), Variant(2));
    TPanel *lB = FSel->UltimoTag();
    FSel->Add(QStringLiteral("C"), Variant(3));
    TPanel *lC = FSel->UltimoTag();
    const int lEsquerdaC = lC->Left();
    const int lLarguraB = lB->Width();
    // The "X" label of B (its second label).
    QList<TRzLabel *> lRotulos = lB->findChildren<TRzLabel *>(QString(), Qt::FindDirectChildrenOnly);
    TRzLabel *lX = nullptr;
    for (TRzLabel *l : lRotulos)
        if (l->Caption() == QLatin1String("X"))
            lX = l;
    ASSERT_NE(lX, nullptr);
    FSel->Remove(lX);
    EXPECT_EQ(FSel->Count(), 2);
    EXPECT_EQ(FSel->RetornaListaKeyItem(0), Variant(1));
    EXPECT_EQ(FSel->RetornaListaKeyItem(1), Variant(3));
    EXPECT_EQ(FSel->RetornarListaLookup(), (QStringList{QStringLiteral("A"), QStringLiteral("C")}));
    EXPECT_EQ(lC->Left(), lEsquerdaC - lLarguraB);
    EXPECT_EQ(FSel->TabOrder(lC), 1);
    EXPECT_THROW(FSel->RetornaListaKeyItem(2), Exception);
}

TEST_F(MultiSelect, RemovingTheOnlyTagThenAddingStartsAtTheLeft)
{
    FSel->Add(QStringLiteral("A"), Variant(1));
    FSel->Remove(FSel->UltimoTag()->findChild<TRzLabel *>());
    EXPECT_EQ(FSel->Count(), 0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    FSel->Add(QStringLiteral("B"), Variant(2));
    EXPECT_EQ(FSel->UltimoTag()->Left(), 0);
}

TEST_F(MultiSelect, TagsThatDoNotFitScrollTheStripAndScrollBackStops)
{
    for (int i = 0; i < 12; ++i)
        FSel->Add(QStringLiteral("Cidade %1").arg(i), Variant(i));
    const int lLargura = FSel->LarguraFaixa();
    TPanel *lUltimo = FSel->UltimoTag();
    EXPECT_LE(lUltimo->Left() + lUltimo->Width(), lLargura);
    TPanel *lPrimeiro = FSel->UltimoTag()->parentWidget()->findChild<TPanel *>();
    EXPECT_LT(lPrimeiro->Left(), 0);
    for (int i = 0; i < 1000 && lPrimeiro->Left() < 0; ++i)
        FSel->ScrollBack();
    EXPECT_GE(lPrimeiro->Left(), 0);
    EXPECT_LT(lPrimeiro->Left(), 20);
}

TEST_F(MultiSelect, EnterOnAnEmptySearchMovesOnAndOtherwiseReachesTheScreen)
{
    QObject *lRemetente = nullptr;
    int lChamadas = 0;
    FSel->edtOnKeyDown = [&](QObject *s, int &, Qt::KeyboardModifiers) {
        lRemetente = s;
        ++lChamadas;
    };
    QTest::keyClick(FSel->EdPesquisa(), Qt::Key_Return);
    EXPECT_EQ(lChamadas, 0);
    FSel->EdPesquisa()->SetText(QStringLiteral("Curitiba"));
    QTest::keyClick(FSel->EdPesquisa(), Qt::Key_Return);
    EXPECT_EQ(lChamadas, 1);
    EXPECT_EQ(lRemetente, FSel);
}

TEST_F(MultiSelect, ClearAndDisable)
{
    FSel->Add(QStringLiteral("A"), Variant(1));
    FSel->Add(QStringLiteral("B"), Variant(2));
    bool lBotao = false;
    FSel->OnClickButton = [&](QObject *s) { lBotao = s == FSel; };
    FSel->SetEnabled(false);
    EXPECT_FALSE(FSel->Button()->isEnabled());
    EXPECT_FALSE(FSel->EdPesquisa()->isEnabled());
    EXPECT_FALSE(FSel->UltimoTag()->isEnabled());
    FSel->SetEnabled(true);
    EXPECT_TRUE(FSel->Button()->isEnabled());
    FSel->Button()->click();
    EXPECT_TRUE(lBotao);
    FSel->Clear();
    EXPECT_EQ(FSel->Count(), 0);
    EXPECT_EQ(FSel->UltimoTag(), nullptr);
    EXPECT_TRUE(FSel->Faixa()->findChildren<TPanel *>().isEmpty());
    EXPECT_TRUE(FSel->OnClickButton);
}

TEST_F(MultiSelect, LinkIconWidensTheTagAndTellsTheScreenWhichItem)
{
    FSel->SetExibeSetLink(true);
    FSel->Add(QStringLiteral("SP"), Variant(35));
    FSel->Add(QStringLiteral("PR"), Variant(41));
    TPanel *t = FSel->UltimoTag();
    // " PR " is 4 characters: 6·4 + 2·(H − 2), the "X" after the icon.
    EXPECT_EQ(t->Width(), 24 + 2 * (FH - 2));
    TRzLabel *lLink = nullptr, *lX = nullptr;
    for (TRzLabel *l : t->findChildren<TRzLabel *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (l->Caption() == QLatin1String("X"))
            lX = l;
        else if (l->Caption() != QLatin1String(" PR "))
            lLink = l;
    }
    ASSERT_NE(lLink, nullptr);
    ASSERT_NE(lX, nullptr);
    EXPECT_EQ(lLink->Left(), 24);
    EXPECT_EQ(lX->Left(), 24 + FH - 2);
    QVariant lChave;
    FSel->OnClickLinkButton = [&](QObject *s) {
        // The screen finds the item by the tab order of the icon's tag.
        const int i = FSel->TabOrder(static_cast<QWidget *>(s)->parentWidget());
        lChave = FSel->RetornaListaKeyItem(i).ToQVariant();
    };
    FForm->show();
    QTest::mouseClick(lLink, Qt::LeftButton);
    EXPECT_EQ(lChave.toInt(), 41);
}

TEST_F(MultiSelect, DeleteOnATagRemovesItAndEditPropertiesReachTheEdit)
{
    FSel->Add(QStringLiteral("A"), Variant(1));
    FSel->Add(QStringLiteral("B"), Variant(2));
    int lTecla = Qt::Key_Delete;
    FSel->KeyDown(FSel->UltimoTag(), lTecla, Qt::NoModifier);
    EXPECT_EQ(FSel->RetornarListaLookup(), QStringList{QStringLiteral("A")});
    FSel->SetEditText(QStringLiteral("Cur"));
    FSel->SetEditWidth(120);
    FSel->SetEditTabStop(false);
    EXPECT_EQ(FSel->EdPesquisa()->Text(), QStringLiteral("Cur"));
    EXPECT_EQ(FSel->EditWidth(), 120);
    EXPECT_FALSE(FSel->EditTabStop());
    FSel->SetEditVisible(false);
    EXPECT_FALSE(FSel->EditVisible());
    FSel->EdPesquisa()->clearFocus();
    FSel->SetEditFocus();
    EXPECT_FALSE(FSel->EdPesquisa()->hasFocus());
}

// ---- DevExpress grid, tree list and lookup combo ----

class DadosCx : public Controles {
protected:
    void SetUp() override
    {
        Controles::SetUp();
        FDados.FieldDefs().Add(QStringLiteral("ID"), ftInteger);
        FDados.FieldDefs().Add(QStringLiteral("PAI"), ftInteger);
        FDados.FieldDefs().Add(QStringLiteral("NOME"), ftString, 30);
        FDados.CreateDataSet();
        Incluir(1, 0, "Brasil");
        Incluir(2, 1, "Paraná");
        Incluir(3, 2, "Curitiba");
        Incluir(4, 1, "Santa Catarina");
        FDados.First();
        FFonte.SetDataSet(&FDados);
    }
    void Incluir(int id, int pai, const char *nome)
    {
        FDados.Append();
        FDados.Fields()[0]->SetAsInteger(id);
        if (pai)
            FDados.Fields()[1]->SetAsInteger(pai);
        FDados.Fields()[2]->SetAsString(QString::fromUtf8(nome));
        FDados.Post();
    }
    TDataSet FDados;
    TDataSource FFonte;
};

TEST_F(DadosCx, TableViewShowsItsColumnsAndFollowsTheSource)
{
    auto *lGrade = new TcxGrid(FForm);
    auto *v = new TcxGridDBTableView(FForm);
    lGrade->AddLevel(v);
    TcxGridDBColumn &lNome = v->CreateColumn();
    lNome.DataBinding.FieldName = QStringLiteral("NOME");
    lNome.Caption = QStringLiteral("Nome");
    v->CreateColumn().DataBinding.FieldName = QStringLiteral("ID");
    v->DataController().SetDataSource(&FFonte);
    EXPECT_EQ(v->DataController().DataSource(), &FFonte);
    ASSERT_EQ(v->model()->columnCount(), 2);
    EXPECT_EQ(v->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Nome"));
    EXPECT_EQ(v->model()->index(2, 0).data().toString(), QStringLiteral("Curitiba"));
    FDados.SetRecNo(3);
    EXPECT_EQ(v->currentIndex().row(), 2);
    FDados.DisableControls();
    Incluir(5, 1, "São Paulo");
    FDados.EnableControls();
    // One row came in the batch: the view is told of that row, not reset.
    EXPECT_EQ(v->DataLink()->Recargas(), 0);
    EXPECT_EQ(v->model()->rowCount(), 5);
    FDados.DisableControls();
    Incluir(6, 1, "Santos");
    Incluir(7, 1, "Campinas");
    FDados.EnableControls();
    EXPECT_EQ(v->DataLink()->Recargas(), 1);
    EXPECT_EQ(v->model()->rowCount(), 7);
}

TEST_F(DadosCx, BandedViewOrdersColumnsByBand)
{
    auto *v = new TcxGridDBBandedTableView(FForm);
    v->Bands = {{QStringLiteral("Local"), 0}, {QStringLiteral("Código"), 0}};
    TcxGridDBColumn &a = v->CreateColumn();
    a.DataBinding.FieldName = QStringLiteral("NOME");
    a.Position.BandIndex = 1;
    TcxGridDBColumn &b = v->CreateColumn();
    b.DataBinding.FieldName = QStringLiteral("ID");
    b.Position.BandIndex = 0;
    v->DataController().SetDataSource(&FFonte);
    ASSERT_EQ(v->model()->columnCount(), 2);
    EXPECT_EQ(v->DataLink()->Modelo()->FieldOfColumn(0)->FieldName(), QStringLiteral("ID"));
}

TEST_F(DadosCx, BandedViewDrawsBandCaptionsAboveTheirColumns)
{
    auto *lGrade = new TcxGrid(FForm);
    lGrade->resize(400, 200);
    auto *v = new TcxGridDBBandedTableView(FForm);
    lGrade->AddLevel(v);
    v->Bands = {{QStringLiteral("Local"), 0}, {QStringLiteral("Código"), 0}};
    const auto Coluna = [v](const char *pCampo, int pBanda, int pLargura) {
        TcxGridDBColumn &c = v->CreateColumn();
        c.DataBinding.FieldName = QString::fromLatin1(pCampo);
        c.Position.BandIndex = pBanda;
        c.Width = pLargura;
    };
    Coluna("NOME", 0, 150);
    Coluna("PAI", 0, 50);
    Coluna("ID", 1, 60);
    v->DataController().SetDataSource(&FFonte);
    FForm->resize(500, 300);
    FForm->show();
    QHeaderView *h = v->horizontalHeader();
    EXPECT_EQ(v->BandaDaSecao(0), 0);
    EXPECT_EQ(v->BandaDaSecao(1), 0);
    EXPECT_EQ(v->BandaDaSecao(2), 1);
    // The header holds the band row on top of the column titles.
    QHeaderView lSimples(Qt::Horizontal);
    lSimples.setModel(v->model());
    EXPECT_GT(h->height(), lSimples.sizeHint().height() + h->fontMetrics().height());

    // Each caption is painted in the top row, over the span of its own band's
    // columns only; the column titles below do not move.
    const auto Diferencas = [&](int pBanda) {
        const QImage lAntes = h->grab().toImage();
        v->Bands[pBanda].Caption = QStringLiteral("WWWW");
        h->viewport()->update();
        const QImage lDepois = h->grab().toImage();
        int lMin = INT_MAX, lMax = -1, lMaxY = -1;
        for (int y = 0; y < lAntes.height(); ++y)
            for (int x = 0; x < lAntes.width(); ++x)
                if (lAntes.pixel(x, y) != lDepois.pixel(x, y)) {
                    lMin = qMin(lMin, x);
                    lMax = qMax(lMax, x);
                    lMaxY = qMax(lMaxY, y);
                }
        return std::tuple{lMin, lMax, lMaxY};
    };
    const int lAlturaBandas = h->height() - lSimples.sizeHint().height();
    const auto [lMin0, lMax0, lY0] = Diferencas(0);
    ASSERT_GE(lMax0, 0) << "the caption of band 0 is not drawn";
    EXPECT_LT(lMax0, 200);
    EXPECT_LT(lY0, lAlturaBandas);
    const auto [lMin1, lMax1, lY1] = Diferencas(1);
    ASSERT_GE(lMax1, 0) << "the caption of band 1 is not drawn";
    EXPECT_GE(lMin1, 200);
    EXPECT_LT(lMax1, 260);
    EXPECT_LT(lY1, lAlturaBandas);
    FForm->hide();
}

TEST_F(DadosCx, BandedViewWithoutBandsHasAPlainHeader)
{
    auto *v = new TcxGridDBBandedTableView(FForm);
    v->CreateColumn().DataBinding.FieldName = QStringLiteral("NOME");
    v->DataController().SetDataSource(&FFonte);
    QHeaderView lSimples(Qt::Horizontal);
    lSimples.setModel(v->model());
    EXPECT_EQ(v->horizontalHeader()->sizeHint().height(), lSimples.sizeHint().height());
    EXPECT_EQ(v->BandaDaSecao(0), -1);
}

TEST_F(DadosCx, CardViewShowsOneCardPerRecordWithItsRows)
{
    auto *lGrade = new TcxGrid(FForm);
    lGrade->resize(460, 300);
    auto *v = new TcxGridDBCardView(FForm);
    lGrade->AddLevel(v);
    TcxGridDBCardViewRow &lNome = v->CreateRow();
    lNome.DataBinding.FieldName = QStringLiteral("NOME");
    lNome.Caption = QStringLiteral("Nome");
    v->CreateRow().DataBinding.FieldName = QStringLiteral("ID");
    TcxGridDBCardViewRow &lOculta = v->CreateRow();
    lOculta.DataBinding.FieldName = QStringLiteral("PAI");
    lOculta.Visible = false;
    v->SetCardWidth(200);
    v->DataController().SetDataSource(&FFonte);
    EXPECT_EQ(v->DataController().DataSource(), &FFonte);
    EXPECT_EQ(lGrade->ActiveView(), v);
    ASSERT_EQ(v->model()->rowCount(), 4);
    ASSERT_EQ(v->model()->columnCount(), 2);
    EXPECT_EQ(v->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Nome"));
    FForm->resize(500, 400);
    FForm->show();
    // Two cards of 200 side by side, the next two wrapped below them.
    const QRect c0 = v->visualRect(v->model()->index(0, 0));
    const QRect c1 = v->visualRect(v->model()->index(1, 0));
    const QRect c2 = v->visualRect(v->model()->index(2, 0));
    EXPECT_EQ(c0.width(), 200);
    EXPECT_EQ(c0.top(), c1.top());
    EXPECT_GT(c1.left(), c0.right());
    EXPECT_GT(c2.top(), c0.bottom());
    EXPECT_GE(c0.height(), 2 * v->fontMetrics().height());

    // The card picked is the data set's current record, and the other way round.
    QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, c2.center());
    EXPECT_EQ(FDados.RecNo(), 3);
    FDados.First();
    EXPECT_EQ(v->currentIndex().row(), 0);
    FForm->hide();
}

TEST_F(DadosCx, TreeListNestsRowsByParentAndSurvivesALoop)
{
    auto *t = new TcxDBTreeList(FForm);
    t->KeyField = QStringLiteral("ID");
    t->ParentField = QStringLiteral("PAI");
    t->CreateColumn().DataBinding.FieldName = QStringLiteral("NOME");
    t->SetDataSource(&FFonte);
    QStandardItemModel *m = t->Modelo();
    ASSERT_EQ(m->rowCount(), 1);
    EXPECT_EQ(m->item(0)->text(), QStringLiteral("Brasil"));
    ASSERT_EQ(m->item(0)->rowCount(), 2);
    EXPECT_EQ(m->item(0)->child(0)->child(0)->text(), QStringLiteral("Curitiba"));

    // Brasil under Curitiba: a loop of three. No row may be lost or hang the tree.
    FDados.First();
    FDados.Edit();
    FDados.Fields()[1]->SetAsInteger(3);
    FDados.Post();
    int lTotal = 0;
    std::function<void(QStandardItem *)> Contar = [&](QStandardItem *i) {
        ++lTotal;
        for (int r = 0; r < i->rowCount(); ++r)
            Contar(i->child(r));
    };
    for (int r = 0; r < m->rowCount(); ++r)
        Contar(m->item(r));
    EXPECT_EQ(lTotal, 4);
}

TEST_F(DadosCx, TreeListKeepsBothRowsOfARepeatedKey)
{
    // A row with the key of "Paraná" again: both rows show, nothing empty.
    Incluir(2, 1, "Repetida");
    auto *t = new TcxDBTreeList(FForm);
    t->KeyField = QStringLiteral("ID");
    t->ParentField = QStringLiteral("PAI");
    t->CreateColumn().DataBinding.FieldName = QStringLiteral("NOME");
    t->SetDataSource(&FFonte);
    QStringList lTextos;
    std::function<void(QStandardItem *)> Juntar = [&](QStandardItem *i) {
        lTextos << i->text();
        for (int r = 0; r < i->rowCount(); ++r)
            Juntar(i->child(r));
    };
    for (int r = 0; r < t->Modelo()->rowCount(); ++r)
        Juntar(t->Modelo()->item(r));
    EXPECT_EQ(lTextos.size(), FDados.RecordCount());
    EXPECT_TRUE(lTextos.contains(QStringLiteral("Repetida")));
    EXPECT_FALSE(lTextos.contains(QString()));
}

TEST_F(DadosCx, LookupComboAnswersTheKeyOfTheChosenRow)
{
    auto *c = new TcxLookupComboBox(FForm);
    c->SetKeyFieldNames(QStringLiteral("ID"));
    c->SetListFieldNames(QStringLiteral("NOME"));
    c->SetListSource(&FFonte);
    ASSERT_EQ(c->count(), 4);
    EXPECT_TRUE(c->EditValue().IsNull());
    c->SetEditValue(Variant(3));
    EXPECT_EQ(c->currentText(), QStringLiteral("Curitiba"));
    c->setCurrentIndex(1);
    EXPECT_EQ(c->EditValue(), Variant(2));
    EXPECT_EQ(FDados.RecNo(), 1);  // the list source's cursor is not moved
}

TEST_F(Controles, CurrencyAndDateEditsReadBackWhatTheyShow)
{
    auto *m = new TcxCurrencyEdit(FForm);
    m->SetValue(Currency(1234.5));
    EXPECT_EQ(m->text(), QStringLiteral("1.234,50"));
    EXPECT_EQ(m->Value(), Currency(1234.5));
    m->SetText(QStringLiteral("abc"));
    EXPECT_EQ(m->Value(), Currency());
    auto *d = new TcxDateEdit(FForm);
    d->SetDate(QDateToDateTime(QDate(2024, 2, 29)));
    EXPECT_EQ(d->text(), QStringLiteral("29/02/2024"));
    EXPECT_EQ(d->Date(), QDateToDateTime(QDate(2024, 2, 29)));
    d->SetText(QStringLiteral("31/02/2024"));
    EXPECT_EQ(d->Date(), 0);
}

// ---- group bar ----

TEST_F(Controles, ExclusiveGroupBarKeepsOneGroupOpen)
{
    auto *b = new TRzGroupBar(FForm);
    b->ExclusiveMode = true;
    auto *g1 = new TRzGroup(FForm);
    auto *g2 = new TRzGroup(FForm);
    b->AddGroup(g1);
    b->AddGroup(g2);
    EXPECT_FALSE(g1->Opened());
    EXPECT_TRUE(g2->Opened());
    g1->SetOpened(true);
    EXPECT_FALSE(g2->Opened());
    EXPECT_EQ(g2->y(), g1->y() + g1->height() + b->GroupBorderSize);
    int lItem = -1;
    g1->AddItem(QStringLiteral("Clientes"));
    g1->OnItemClick = [&](QObject *, int i) { lItem = i; };
    QTest::mouseClick(g1, Qt::LeftButton, {}, QPoint(30, g1->CaptionHeight() + 10));
    EXPECT_EQ(lItem, 0);
}

}  // namespace
