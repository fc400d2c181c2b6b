/*
 * Pins down how a form behaves when shown, closed, given keys and positioned, using real Qt events
 * instead of mocks. ShowModal blocks its caller, so the modal tests queue their actions with
 * zero-delay timers beforehand, and those run inside the modal loop. The handlers write to locals
 * captured by reference, and the assertions read them after the form has acted. OnClose takes its
 * action by reference, which is how a test refuses a close, hides the form or has it deleted.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include "StdCtrls.h"

namespace {

void ProcessarExclusoes()
{
    // Deletion through deleteLater waits for an event loop, which a plain test body does not run.
    // The null receiver flushes the pending deletions of all objects of this thread.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace

TEST(TForm, ShowModalRunsOnShowFirstAndReturnsTheButtonsResult)
{
    TForm lForm(nullptr);
    auto *lBotao = new TButton(&lForm);
    lBotao->SetName(QStringLiteral("Btn_Confirmar"));
    lBotao->SetModalResult(mrYes);
    QStringList lEventos;
    lForm.OnShow = [&](QObject *) { lEventos << (lForm.isVisible() ? "OnShow visible" : "OnShow"); };
    lForm.OnClose = [&](QObject *, TCloseAction &Action) {
        lEventos << "OnClose";
        EXPECT_EQ(Action, caHide);
    };
    // Must be queued before ShowModal, which does not return until the form closes. The click then
    // lands inside the loop, and the button's mrYes becomes the return value.
    QTimer::singleShot(0, &lForm, [&]() {
        lEventos << (lForm.isVisible() && lForm.IsModal() ? "in loop" : "not modal");
        lForm.findChild<QPushButton *>(QStringLiteral("Btn_Confirmar"))->click();
    });

    EXPECT_EQ(lForm.ShowModal(), mrYes);
    EXPECT_EQ(lEventos, (QStringList{"OnShow", "in loop", "OnClose"}));
    EXPECT_FALSE(lForm.isVisible());
    EXPECT_FALSE(lForm.IsModal());
}

TEST(TForm, OnCloseCanRefuseAModalClose)
{
    TForm lForm(nullptr);
    int lTentativas = 0;
    lForm.OnClose = [&](QObject *, TCloseAction &Action) {
        // Attempt 1 comes from mrOk and is refused, which leaves the form open with its result
        // back at mrNone. Attempt 2 comes from Close and goes through, so ShowModal returns
        // mrCancel and not the earlier mrOk.
        if (++lTentativas == 1)
            Action = caNone;
    };
    QTimer::singleShot(0, &lForm, [&]() {
        lForm.SetModalResult(mrOk);
        // A second timer lets the loop deal with the refused close before the state is examined.
        QTimer::singleShot(0, &lForm, [&]() {
            EXPECT_TRUE(lForm.isVisible()) << "refused close left the form open";
            EXPECT_EQ(lForm.ModalResult(), mrNone);
            lForm.Close();
        });
    });

    EXPECT_EQ(lForm.ShowModal(), mrCancel);
    EXPECT_EQ(lTentativas, 2);
}

TEST(TForm, ErrorsOfModalHandlersReachTheCaller)
{
    TForm lForm(nullptr);
    lForm.OnShow = [](QObject *) { throw Exception(QStringLiteral("no OnShow")); };
    EXPECT_THROW(lForm.ShowModal(), Exception);
    EXPECT_FALSE(lForm.isVisible());
    EXPECT_FALSE(lForm.IsModal());

    // The throwing OnShow has to go, or the second ShowModal would fail before reaching OnClose.
    lForm.OnShow = nullptr;
    lForm.OnClose = [](QObject *, TCloseAction &) { throw Exception(QStringLiteral("no OnClose")); };
    QTimer::singleShot(0, &lForm, [&]() { lForm.SetModalResult(mrOk); });
    try {
        lForm.ShowModal();
        FAIL() << "the OnClose error was lost";
    } catch (const Exception &E) {
        EXPECT_EQ(E.Message(), QStringLiteral("no OnClose"));
    }
    EXPECT_FALSE(lForm.isVisible());
}

TEST(TForm, ShowModalRefusesAVisibleForm)
{
    TForm lForm(nullptr);
    lForm.Show();
    try {
        lForm.ShowModal();
        FAIL();
    } catch (const EInvalidOperation &E) {
        EXPECT_EQ(E.Message(), QStringLiteral("Cannot make a visible window modal"));
    }
}

TEST(TForm, CloseFollowsTheCloseAction)
{
    TForm lDono(nullptr);
    // QPointer turns null when the form is destroyed, so the caFree step can test for deletion
    // without touching a dead object.
    QPointer<TForm> lForm = TComponent::Create<TForm>(&lDono);
    TCloseAction lAcao = caNone;
    // Reads lAcao at each close, so assigning the variable is enough to steer the next one.
    lForm->OnClose = [&](QObject *, TCloseAction &Action) { Action = lAcao; };
    lForm->Show();

    lForm->Close();
    EXPECT_TRUE(lForm->isVisible()) << "caNone";
    lAcao = caHide;
    lForm->Close();
    EXPECT_FALSE(lForm->isVisible()) << "caHide";
    lForm->Show();
    lAcao = caFree;
    lForm->close();  // the window's own close button takes the same road
    // The form is still pending deletion here; without the flush the pointer would not be null
    // yet.
    ProcessarExclusoes();
    EXPECT_TRUE(lForm.isNull()) << "caFree";
    EXPECT_EQ(lDono.ComponentCount(), 0);
}

TEST(TForm, KeyPreviewLetsTheFormConsumeAKeyBeforeTheFocusedControl)
{
    TForm lForm(nullptr);
    auto *lEdit = new QLineEdit(&lForm);
    QList<int> lTeclas;
    lForm.OnKeyDown = [&](QObject *, int &Key, Qt::KeyboardModifiers) {
        lTeclas << Key;
        if (Key == Qt::Key_F10)
            Key = 0;
    };
    lForm.Show();
    // Qt reports a focus widget only for the active window, so activation has to precede setFocus.
    QApplication::setActiveWindow(&lForm);
    lEdit->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), lEdit);

    QTest::keyClick(lEdit, Qt::Key_A);
    EXPECT_TRUE(lTeclas.isEmpty()) << "without KeyPreview the form does not see the edit's keys";
    lForm.SetKeyPreview(true);
    QTest::keyClick(lEdit, Qt::Key_F10);
    QTest::keyClick(lEdit, Qt::Key_B);
    // The A typed before KeyPreview is missing from the list but present in the edit. F10 is seen
    // and zeroed; B is seen, left as it is and still typed, giving "ab".
    EXPECT_EQ(lTeclas, (QList<int>{Qt::Key_F10, Qt::Key_B}));
    EXPECT_EQ(lEdit->text(), QStringLiteral("ab"));
}

TEST(TForm, PositionCentresOnTheOwnerForm)
{
    TForm lDono(nullptr);
    lDono.setGeometry(100, 100, 800, 600);
    lDono.Show();
    TForm lForm(&lDono);
    lForm.resize(200, 100);
    lForm.SetPosition(poOwnerFormCenter);
    lForm.Show();
    // Leaving frames aside, a 200x100 form centred on the 800x600 owner at (100, 100) sits near
    // (400, 350). Two pixels in total absorb the rounding of integer centres.
    EXPECT_LE((lForm.frameGeometry().center() - lDono.frameGeometry().center()).manhattanLength(), 2);
}
