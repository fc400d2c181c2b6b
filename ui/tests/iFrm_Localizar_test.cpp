/*
 * Checks a small frame that moves its parent widget when dragged and hides it when its picture is
 * clicked. The fixture puts a panel in a window and the frame in the panel, then hands mouse
 * events built by the test straight to the widgets, so no real pointer takes part. A drag shifts
 * the panel and not the frame inside it, which is why the tests read the panel's position. The
 * last test calls the handlers on a frame with no parent.
 */
#include <QApplication>
#include <QMouseEvent>
#include <gtest/gtest.h>

#include "iFrm_Localizar.h"

// The search frame a viewer places over its preview: dragged by its body, closed
// by its picture.

namespace {

class FrameLocalizar : public testing::Test {
protected:
    void SetUp() override
    {
        FJanela.resize(600, 400);
        FPainel = new QWidget(&FJanela);
        // The base for the positions expected after a drag is (100, 80). The size is the 234 by
        // 128 minimum of the frame plus 3 pixels on each side, matching the move to (3, 3) below.
        FPainel->setGeometry(100, 80, 240, 134);
        FFrame = new TFrm_Search(nullptr, FPainel);
        FFrame->move(3, 3);
        FJanela.show();
    }
    // Deleted while the panel still lives: the frame leaves its parent's child list, so the
    // window's own destruction does not delete it again.
    void TearDown() override { delete FFrame; }
    // A press, a move by pDelta and a release, as the mouse sends them.
    void Arrastar(QWidget *pAlvo, const QPoint &pInicio, const QPoint &pDelta)
    {
        // The global start is mapped once. The panel moves under the pointer during the drag, so
        // mapping again for the release would count the shift twice.
        const QPoint g = pAlvo->mapToGlobal(pInicio);
        QMouseEvent lPress(QEvent::MouseButtonPress, pInicio, g, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(pAlvo, &lPress);
        // A move is caused by no button, hence NoButton, while the set of held buttons still has
        // the left one.
        QMouseEvent lMove(QEvent::MouseMove, pInicio + pDelta, g + pDelta, Qt::NoButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(pAlvo, &lMove);
        QMouseEvent lSolta(QEvent::MouseButtonRelease, pInicio + pDelta, g + pDelta, Qt::LeftButton, Qt::NoButton,
                           Qt::NoModifier);
        QApplication::sendEvent(pAlvo, &lSolta);
    }
    void Clicar(QWidget *pAlvo)
    {
        const QPoint p = pAlvo->rect().center();
        QMouseEvent lPress(QEvent::MouseButtonPress, p, pAlvo->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton,
                           Qt::NoModifier);
        QApplication::sendEvent(pAlvo, &lPress);
        QMouseEvent lSolta(QEvent::MouseButtonRelease, p, pAlvo->mapToGlobal(p), Qt::LeftButton, Qt::NoButton,
                           Qt::NoModifier);
        QApplication::sendEvent(pAlvo, &lSolta);
    }

    QWidget FJanela;
    QWidget *FPainel = nullptr;
    TFrm_Search *FFrame = nullptr;
};

}  // namespace

TEST_F(FrameLocalizar, TextosEPosicoes)
{
    // The designed size is a minimum: the frame grows until its hint fits.
    const int w = FFrame->width();
    EXPECT_GE(w, 234);
    EXPECT_EQ(FFrame->height(), 128);
    EXPECT_EQ(FFrame->LblCaption->Caption(), QStringLiteral("Localizar"));
    EXPECT_EQ(FFrame->LblInformation->Caption(), QStringLiteral("[F3] para continuar a busca"));
    EXPECT_GE(FFrame->LblInformation->width(), FFrame->LblInformation->sizeHint().width());
    // Both rectangles follow the real width and end 8 pixels from the right edge: at 234 the
    // content is 219 wide from x 7, and the picture starts at 195.
    EXPECT_EQ(FFrame->PnContent->geometry(), QRect(7, 41, w - 15, 56));
    EXPECT_EQ(FFrame->Img_Close->geometry(), QRect(w - 39, 8, 31, 31));
    EXPECT_FALSE(FFrame->Img_Close->pixmap().isNull());
    FFrame->grab().save(QStringLiteral(ZELNAR_BUILD_DIR "/frame_localizar.png"));
}

TEST_F(FrameLocalizar, ArrastarOFrameOuOConteudoMoveOPai)
{
    Arrastar(FFrame, QPoint(20, 20), QPoint(30, 15));
    EXPECT_EQ(FPainel->pos(), QPoint(130, 95));
    // The second drag goes on from (130, 95), so 130 - 50 and 95 + 5 give (80, 100). Pressing on
    // the child moves the same panel.
    Arrastar(FFrame->PnContent, QPoint(10, 10), QPoint(-50, 5));
    EXPECT_EQ(FPainel->pos(), QPoint(80, 100));
    // A move after the release drags nothing.
    QMouseEvent lMove(QEvent::MouseMove, QPoint(5, 5), FFrame->mapToGlobal(QPoint(60, 60)), Qt::NoButton,
                      Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(FFrame, &lMove);
    EXPECT_EQ(FPainel->pos(), QPoint(80, 100));
}

TEST_F(FrameLocalizar, FecharEscondeOPaiEAvisaSemRemetente)
{
    int lAvisos = 0;
    // Starts as a non-null pointer, so the null checked below can only come from the callback.
    QObject *lRemetente = FFrame;
    FFrame->OnWindowEvent = [&](QObject *pSender) {
        ++lAvisos;
        lRemetente = pSender;
    };
    const QPoint lAntes = FPainel->pos();
    Clicar(FFrame->Img_Close);
    EXPECT_FALSE(FPainel->isVisible());
    EXPECT_EQ(lAvisos, 1);
    EXPECT_EQ(lRemetente, nullptr);
    EXPECT_EQ(FPainel->pos(), lAntes);  // the picture never drags
}

TEST(FrameLocalizarSemPai, ArrastarEFecharSemPaiNaoFazemNada)
{
    TFrm_Search f(nullptr);
    int lAvisos = 0;
    f.OnWindowEvent = [&](QObject *) { ++lAvisos; };
    f.FrameMouseDown(QPoint(10, 10));
    f.Img_CloseClick();
    EXPECT_EQ(lAvisos, 1);
}
