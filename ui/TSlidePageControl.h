#pragma once
#include <QHash>
#include <QPointer>
#include <functional>

#include "TTMSFNCPageControl.h"

class QTimer;
class TSlidePageControl;

// A page of the sliding page control: it starts a swipe on its background and
// follows the pointer until the release.
class TSlidePageContainer : public TTMSFNCPageControlContainer {
    Q_OBJECT
public:
    using TTMSFNCPageControlContainer::TTMSFNCPageControlContainer;
    void CaptureForSlide();
    void ReleaseForSlide();

protected:
    void mousePressEvent(QMouseEvent *AEvent) override;
    void mouseMoveEvent(QMouseEvent *AEvent) override;
    void mouseReleaseEvent(QMouseEvent *AEvent) override;

private:
    TSlidePageControl *Slide() const;
};

// A page control for the touch screens whose pages change by swiping: the page
// follows the finger, its neighbour slides in beside it, and on release the
// change completes with an eased animation or springs back. Swipes start on the
// page background or on any control of a page, whose own mouse handling keeps
// working; the active tab's underline follows the movement.
class TSlidePageControl : public TTMSFNCPageControl {
    Q_OBJECT
public:
    explicit TSlidePageControl(TComponent *AOwner, QWidget *AParent = nullptr);
    ~TSlidePageControl() override;

    bool SlideActive() const { return FSlideActive; }
    void SetSlideActive(bool AValue);
    bool SwipeEnabled() const { return FSlideActive; }
    void SetSwipeEnabled(bool AValue) { SetSlideActive(AValue); }
    float SwipeThreshold() const { return FSwipeThreshold; }
    void SetSwipeThreshold(float AValue);
    float AnimationDuration() const { return FAnimationDuration; }
    void SetAnimationDuration(float AValue);
    QRgb IndicatorColor() const { return FIndicatorColor; }
    void SetIndicatorColor(QRgb AValue);

    // After the pages and their controls exist (a form's load): lay the pages
    // out and wrap the mouse handling of every control on them. Controls added
    // later are not wrapped.
    void Loaded();

    // The gesture, in screen coordinates; ASource is the control of the page
    // on which it started (none for the page background).
    bool BeginGesture(TTMSFNCPageControlContainer *AContainer, const QPointF &AScreenPos, QWidget *ASource);
    void HandlePointerMove(const QPointF &AScreenPos, Qt::MouseButtons AButtons);
    void HandlePointerUp();
    void CancelGesture();
    // The timer's tick: the animation step, or the check for a stale gesture.
    void AnimationTimerTimer();

    bool PointerDown() const { return FPointerDown; }
    bool Dragging() const { return FDragging; }
    bool Animating() const { return FAnimating; }
    qreal DragOffset() const { return FDragOffset; }
    int Direction() const { return FDirection; }
    TTMSFNCPageControlContainer *AdjacentContainer() const { return FAdjacentContainer; }
    QTimer *AnimationTimer() const { return FAnimationTimer; }
    bool Wrapped(QWidget *AControl) const { return FHookedControls.contains(AControl); }

    // The system tick counter in milliseconds (tests replace it).
    static std::function<quint32()> &Relogio();

    void PaintActiveTab(QPainter &p, const QRect &ARect) override;

protected:
    TTMSFNCPageControlContainer *CreatePageContainer() override;
    void resizeEvent(QResizeEvent *AEvent) override;
    void showEvent(QShowEvent *AEvent) override;
    bool eventFilter(QObject *AObjeto, QEvent *AEvento) override;

private:
    bool ActiveValid() const;
    bool LarguraValida() const;
    void ChooseAdjacent(int ADirection);
    void GiveUpAdjacent();
    void StartAnimation(bool ACommit);
    void FinishAnimation();
    void ResetGestureState();
    void WrapControls(QWidget *AParent);
    void TransferChildCapture(const QPointF &AScreenPos);
    TTMSFNCPageControlContainer *ContainerOf(QWidget *AControl) const;
    void Repaint();

    bool FSlideActive = true;
    float FSwipeThreshold = 0.22f;
    float FAnimationDuration = 0.2f;
    QRgb FIndicatorColor = 0xFF2563EB;
    bool FPointerDown = false;
    bool FDragging = false;
    bool FAnimating = false;
    qreal FDownScreenX = 0, FDownScreenY = 0;
    qreal FDragOffset = 0;
    quint32 FDownTick = 0;
    quint32 FLastInputTick = 0;
    int FDirection = 0;
    qreal FContentTop = 0, FContentWidth = 0, FContentHeight = 0;
    QPointer<TTMSFNCPageControlContainer> FActiveContainer;
    QPointer<TTMSFNCPageControlContainer> FAdjacentContainer;
    QTimer *FAnimationTimer = nullptr;
    quint32 FAnimationStartTick = 0;
    qreal FAnimationStartActiveX = 0, FAnimationStartAdjacentX = 0;
    qreal FAnimationTargetActiveX = 0, FAnimationTargetAdjacentX = 0;
    bool FAnimationCommit = false;
    QHash<QWidget *, QMetaObject::Connection> FHookedControls;
    QPointer<QWidget> FChildGestureSource;
    bool FChildCaptureTransferred = false;
    bool FCancelingChildMouseUp = false;
    bool FLoaded = false;
    bool FDestroying = false;
};
