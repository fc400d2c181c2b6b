/*
 * Drives the legend module through real TShape controls on a visible form. CreateComponentsTask
 * links the tagged shapes later, from the event loop, while FinalizarComponentes has them linked
 * by the time it returns; in both cases the link is found as a named component of the shape. The
 * hooks and the wait are shared by the whole module, so the fixture sets the wait and puts both
 * back after each test.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>

#include "TForm.h"
#include "ui/layout/themes/uTOtr_LegendaConfig.h"

// Colour-legend swatches: which shapes get a link, the batches of four, the
// gear's delays and the click order.

namespace {

using namespace uTOtr_LegendaConfig;

class Legendas : public testing::Test {
protected:
    void SetUp() override
    {
        FForm = std::make_unique<TForm>(nullptr);
        FForm->resize(400, 300);
        FForm->show();
        SetEsperaMs(20);
    }
    void TearDown() override
    {
        // The hooks may capture locals of the test body by reference, and those are already gone
        // here, so they are cleared before the form is destroyed.
        DefinirHookShapeOnClick({});
        DefinirHookAplicarCor({});
        SetEsperaMs(1000);
        FForm.reset();
    }
    // pDono replaces the form only as the first constructor argument; the second is the form
    // either way.
    TShape *Amostra(int pTag, TComponent *pDono = nullptr)
    {
        auto *s = new TShape(pDono ? pDono : FForm.get(), FForm.get());
        s->SetTag(pTag);
        s->show();
        return s;
    }
    static bool Vinculada(TShape *s) { return s->FindComponent(QStringLiteral("PZLegendaConfigLink")) != nullptr; }
    std::unique_ptr<TForm> FForm;
};

TEST_F(Legendas, DezAmostrasEmTresPassos)
{
    QList<TShape *> l;
    for (int i = 0; i < 10; ++i)
        l << Amostra(kTagLegenda);
    TShape *lOutra = Amostra(0);
    CreateComponentsTask(FForm.get());
    CreateComponentsTask(FForm.get());  // pending: not scheduled twice
    // Waiting for the last of the ten shapes covers the third batch, as 10 splits into 4, 4 and 2.
    ASSERT_TRUE(QTest::qWaitFor([&] { return Vinculada(l.last()); }, 3000));
    EXPECT_EQ(LotesDoUltimoPasse(), (QList<int>{4, 4, 2}));
    EXPECT_FALSE(Vinculada(lOutra));
    FinalizarComponentes(FForm.get());  // concluded: nothing linked twice
    // A second link would be another component of the shape and raise this count to 2.
    EXPECT_EQ(l.first()->ComponentCount(), 1);
}

TEST_F(Legendas, AmostraDeUmFrameTambemECorAplicada)
{
    auto *lFrame = new TObjectComponent(FForm.get());
    TShape *s = Amostra(kTagLegenda, lFrame);
    DefinirHookAplicarCor([](TShape *p) { p->SetBrushColor(0x0000FF); });
    FinalizarComponentes(FForm.get());
    EXPECT_TRUE(Vinculada(s));
    EXPECT_EQ(s->BrushColor(), 0x0000FF);
}

TEST_F(Legendas, EngrenagemComAtrasoECliqueNaOrdem)
{
    TShape *s = Amostra(kTagLegenda);
    QStringList lOrdem;
    s->OnClick = [&](QObject *) { lOrdem << QStringLiteral("propria"); };
    DefinirHookShapeOnClick([&](TShape *) { lOrdem << QStringLiteral("seletor"); });
    FinalizarComponentes(FForm.get());
    auto *lLink = dynamic_cast<T_LegendaConfigLink *>(s->FindComponent(QStringLiteral("PZLegendaConfigLink")));
    ASSERT_NE(lLink, nullptr);
    lLink->AtualizarVisibilidadeIcone(true);
    // The waits add up: the gear is still hidden after 100 ms and visible by 250 ms. On leaving,
    // it is still visible after 250 ms and gone by 450 ms, so hiding takes longer than showing.
    QTest::qWait(100);
    EXPECT_FALSE(lLink->Icone()->isVisible());
    QTest::qWait(150);
    EXPECT_TRUE(lLink->Icone()->isVisible());
    lLink->AtualizarVisibilidadeIcone(false);
    QTest::qWait(250);
    EXPECT_TRUE(lLink->Icone()->isVisible());
    QTest::qWait(200);
    EXPECT_FALSE(lLink->Icone()->isVisible());
    // The shape's own OnClick must still run, and before the hook, although the link was attached
    // after the handler was set.
    QTest::mouseClick(s, Qt::LeftButton);
    EXPECT_EQ(lOrdem, (QStringList{"propria", "seletor"}));
}

}  // namespace
