/*
 * Exercises the overlay that covers a window on request, through paired calls that ask for it and
 * give it back. Only the first request is granted until it is given back, and the overlay follows
 * the window's size meanwhile.
 */
#include <gtest/gtest.h>

#include <QTest>

#include "TOverlayEscurecer.h"

TEST(TOverlayEscurecer, GrantsOnlyTheFirstRequestAndNeverCountsBelowZero)
{
    QWidget lJanela;
    lJanela.resize(640, 480);
    lJanela.show();
    TOverlayEscurecer lOverlay(&lJanela);

    // The counter stays at 0 here. Had it dropped to -1, two later requests could both look like
    // the first.
    EXPECT_TRUE(lOverlay.EscurecerTela(false, false));  // a stray give-back
    EXPECT_TRUE(lOverlay.EscurecerTela(true, false));
    EXPECT_FALSE(lOverlay.EscurecerTela(true, false)) << "a stray give-back must not allow a second grant";
    EXPECT_TRUE(lOverlay.isVisible());
    EXPECT_EQ(lOverlay.geometry(), lJanela.rect());
    lJanela.resize(800, 600);
    EXPECT_EQ(lOverlay.geometry(), lJanela.rect()) << "follows the window";
    // One give-back is enough to hide it, even after the refused request.
    lOverlay.EscurecerTela(false, false);
    EXPECT_FALSE(lOverlay.isVisible());
    EXPECT_EQ(lOverlay.Contador(), 0);
}

TEST(TOverlayEscurecer, ClickReachesTheHandlerOnlyWhenAskedClickable)
{
    QWidget lJanela;
    lJanela.resize(640, 480);
    lJanela.show();
    TOverlayEscurecer lOverlay(&lJanela);
    int lCliques = 0;
    lOverlay.OnClick = [&]() { ++lCliques; };

    lOverlay.EscurecerTela(true, false);
    QTest::mouseClick(&lOverlay, Qt::LeftButton);
    // Given back first, because a second request would be refused. Only the click made under the
    // clickable grant is counted.
    lOverlay.EscurecerTela(false, false);
    lOverlay.EscurecerTela(true, true);
    QTest::mouseClick(&lOverlay, Qt::LeftButton);
    EXPECT_EQ(lCliques, 1);
}
