/*
 * Builds grids on a throwaway form, lets T_ButtonGridLink add its links and looks them up by name
 * to check their place, their icon and which ones a grid gets. CriarLinks makes the links at once,
 * while CreateComponentsTask leaves them to the event loop until its delay has passed or
 * FinalizarComponentes is called. The settings reader outlives a single test, so the fixture
 * empties it after each one.
 */
#include <QScrollBar>
#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

#include "DBGrids.h"
#include "TPZ_Fontes.h"
#include "TPZ_Interface.h"
#include "config/settings/TSysCfgGeral.h"
#include "uT_ButtonGridLink.h"
#include "uT_SysCfgPadrao.h"
#include "enums/TConfiguraGrid.h"

// The share, configuration and search links of data grids.

namespace {

class ButtonGridLink : public testing::Test {
protected:
    void SetUp() override { FForm = TComponent::Create<TForm>(nullptr); }
    void TearDown() override
    {
        delete FForm;
        // An empty reader goes back in, otherwise the one set by the tags test would still rule
        // the tests run after it.
        SetLeitorSysCfgGeralPadrao({});
    }
    TDBGrid *Grade(const char *pNome, qintptr pTag)
    {
        auto *g = new TDBGrid(FForm);
        g->SetName(QLatin1String(pNome));
        g->SetTag(pTag);
        // Without a border the expected offsets count from the full 400 by 200.
        g->SetBorderStyle(bsNoneBorder);
        g->resize(400, 200);
        return g;
    }
    // Searches the form, not the grid, for the grid's name plus the suffix, as in Grd_Itens_SHARE.
    // Null means the link was not created, and grids on one form need distinct names.
    QWidget *Link(TDBGrid *g, const char *pSufixo)
    {
        return dynamic_cast<QWidget *>(FForm->FindComponent(g->Name() + QLatin1String(pSufixo)));
    }
    TForm *FForm = nullptr;
};

TEST_F(ButtonGridLink, ThreeLinksSitRightToLeftThreePixelsApart)
{
    TDBGrid *g = Grade("Grd_Itens", 0);
    T_ButtonGridLink::CriarLinks(g);
    ASSERT_NE(Link(g, "_SHARE"), nullptr);
    // Each link lies 22 pixels further left: 400 - 22 = 378, then 356, then 334.
    EXPECT_EQ(Link(g, "_SHARE")->x(), 378);
    EXPECT_EQ(Link(g, "_CONFIG")->x(), 356);
    EXPECT_EQ(Link(g, "_SEARCH")->x(), 334);
    EXPECT_EQ(Link(g, "_SEARCH")->y(), 200 - 17);
    EXPECT_EQ(Link(g, "_SEARCH")->parentWidget(), g);
    // Anchored to the right: a grown grid keeps them in its corner.
    FForm->resize(600, 300);
    FForm->Show();
    g->resize(500, 200);
    EXPECT_EQ(Link(g, "_SHARE")->x(), 478);
    // A horizontal scroll bar coming: the icons rise above it, inside the rows' area.
    g->horizontalScrollBar()->setRange(0, 100);
    g->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QApplication::processEvents();
    // Mapped into the grid's coordinates, which the links' geometry also uses, so the rectangles
    // can be compared.
    const QRect lBarra(g->horizontalScrollBar()->mapTo(g, QPoint()), g->horizontalScrollBar()->size());
    EXPECT_TRUE(g->horizontalScrollBar()->isVisible());
    EXPECT_LT(Link(g, "_SEARCH")->geometry().bottom(), lBarra.top());
    EXPECT_FALSE(Link(g, "_SHARE")->geometry().intersects(lBarra));
}

// Each link shows an icon the installed icon font has: the search link once showed a blank box.
TEST_F(ButtonGridLink, EveryLinkIconIsInTheIconFont)
{
    if (!TPZ_Fontes::FonteIconesRegistrada())
        TPZ_Fontes::RegistrarFonteIcones(TPZ_Fontes::ArquivoFonteIcones({}));
    ASSERT_TRUE(TPZ_Fontes::FonteIconesRegistrada()) << "the icon font of the install step";
    TDBGrid *g = Grade("Grd_Itens", 0);
    T_ButtonGridLink::CriarLinks(g);
    const QFontMetrics lMetricas{QFont(TPZ_Fontes::FamiliaIcones())};
    for (const char *lSufixo : {"_SHARE", "_CONFIG", "_SEARCH"}) {
        auto *lLink = dynamic_cast<TcxLabel *>(Link(g, lSufixo));
        ASSERT_NE(lLink, nullptr) << lSufixo;
        // Counted in code points, as an icon above U+FFFF takes two UTF-16 units and is still one
        // character.
        const QList<uint> lCodigo = lLink->Caption().toUcs4();
        ASSERT_EQ(lCodigo.size(), 1) << lSufixo;
        EXPECT_TRUE(lMetricas.inFontUcs4(lCodigo.first())) << lSufixo << " U+" << std::hex << lCodigo.first();
    }
}

// Tag -1 gives no links and tag 1 leaves out the configuration link. Tag 0 gives all three, unless
// the setting is TNaoConfiguraGrid.
TEST_F(ButtonGridLink, TagsAndTheSettingDecideWhichLinksAGridGets)
{
    TDBGrid *lSem = Grade("Grd_Sem", -1);
    TDBGrid *lUm = Grade("Grd_Um", 1);
    T_ButtonGridLink::CriarLinks(lSem);
    T_ButtonGridLink::CriarLinks(lUm);
    EXPECT_EQ(Link(lSem, "_SHARE"), nullptr);
    EXPECT_NE(Link(lUm, "_SHARE"), nullptr);
    EXPECT_EQ(Link(lUm, "_CONFIG"), nullptr);
    EXPECT_NE(Link(lUm, "_SEARCH"), nullptr);
    SetLeitorSysCfgGeralPadrao([] {
        TSysCfgGeralPadrao c;
        c.ParametroConfiguraGrid = TNaoConfiguraGrid;
        return c;
    });
    TDBGrid *lZero = Grade("Grd_Zero", 0);
    T_ButtonGridLink::CriarLinks(lZero);
    EXPECT_EQ(Link(lZero, "_CONFIG"), nullptr);
}

TEST_F(ButtonGridLink, DeferredCreationWaitsASecondAndFinishingAtOnceEndsIt)
{
    TDBGrid *a = Grade("Grd_A", 0);
    T_ButtonGridLink::CreateComponentsTask(FForm);
    EXPECT_EQ(Link(a, "_SHARE"), nullptr);
    T_ButtonGridLink::FinalizarComponentes(FForm);
    EXPECT_NE(Link(a, "_SHARE"), nullptr);
    TDBGrid *b = Grade("Grd_B", 0);
    T_ButtonGridLink::CreateComponentsTask(FForm);  // the form's links are done: nothing more
    // Longer than the one second delay, so a creation still pending would have happened by now.
    QTest::qWait(1100);
    EXPECT_EQ(Link(b, "_SHARE"), nullptr);
}

TEST_F(ButtonGridLink, TenGridsGetTheirLinksInBatchesAfterTheWait)
{
    QList<TDBGrid *> lGrades;
    for (int i = 0; i < 10; ++i)
        lGrades << Grade(qPrintable(QStringLiteral("Grd_%1").arg(i)), 0);
    T_ButtonGridLink::CreateComponentsTask(FForm);
    QTest::qWait(1100);
    // Lets batches still queued after the wait run before the grids are checked.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    for (TDBGrid *g : lGrades)
        EXPECT_NE(Link(g, "_SEARCH"), nullptr) << g->Name().toStdString();
}

}  // namespace
