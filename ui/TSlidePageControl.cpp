#include "TSlidePageControl.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <algorithm>
#include <cmath>

namespace {

constexpr qreal kLimiarArrasto = 8;        // units before a movement counts as a drag
constexpr qreal kFatorVertical = 1.15;     // |dy| × 1.15 ≥ |dx|: not horizontal enough
constexpr qreal kResistencia = 0.18;       // travel followed at the first and the last page
constexpr qreal kResistenciaMaxima = 0.25; // of the width
constexpr qreal kVelocidadeTroca = 700;    // units per second that change the page anyway
constexpr quint32 kGestoParado = 2500;     // ms without input that end a gesture

bool Finito(qreal v)
{
    return std::isfinite(v);
}

}  // namespace

// ---- TSlidePageContainer ----

TSlidePageControl *TSlidePageContainer::Slide() const
{
    return qobject_cast<TSlidePageControl *>(PageControl());
}

void TSlidePageContainer::CaptureForSlide()
{
    if (isVisible())
        grabMouse();
}

void TSlidePageContainer::ReleaseForSlide()
{
    if (QWidget::mouseGrabber() == this)
        releaseMouse();
}

void TSlidePageContainer::mousePressEvent(QMouseEvent *AEvent)
{
    TTMSFNCPageControlContainer::mousePressEvent(AEvent);
    TSlidePageControl *s = Slide();
    if (AEvent->button() == Qt::LeftButton && s && s->SlideActive()
        && s->BeginGesture(this, AEvent->globalPosition(), nullptr))
        CaptureForSlide();
}

void TSlidePageContainer::mouseMoveEvent(QMouseEvent *AEvent)
{
    TTMSFNCPageControlContainer::mouseMoveEvent(AEvent);
    if (TSlidePageControl *s = Slide())
        s->HandlePointerMove(AEvent->globalPosition(), AEvent->buttons());
}

void TSlidePageContainer::mouseReleaseEvent(QMouseEvent *AEvent)
{
    struct TSoltar {
        TSlidePageContainer *c;
        bool Esquerdo;
        ~TSoltar()
        {
            if (Esquerdo)
                c->ReleaseForSlide();
        }
    } lSoltar{this, AEvent->button() == Qt::LeftButton};
    TTMSFNCPageControlContainer::mouseReleaseEvent(AEvent);
    if (lSoltar.Esquerdo)
        if (TSlidePageControl *s = Slide())
            s->HandlePointerUp();
}

// ---- TSlidePageControl ----

std::function<quint32()> &TSlidePageControl::Relogio()
{
    static std::function<quint32()> lRelogio = [] {
        static QElapsedTimer t = [] {
            QElapsedTimer e;
            e.start();
            return e;
        }();
        return quint32(t.elapsed());
    };
    return lRelogio;
}

TSlidePageControl::TSlidePageControl(TComponent *AOwner, QWidget *AParent) : TTMSFNCPageControl(AOwner, AParent)
{
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("TSlidePageControl { background: white; border: none; }"));
    SetTabHeight(48);
    TabBar()->setExpanding(false);
    TabBar()->setStyleSheet(QStringLiteral(
        "QTabBar { background: white; }"
        "QTabBar::tab { height: 48px; margin: 0; padding: 0 16px; border: none; background: white;"
        " color: #667085; font-size: 14px; }"
        "QTabBar::tab:selected { color: #2563EB; background: white; }"
        "QTabBar::tab:hover { color: #344054; }"
        "QTabBar::tab:pressed { color: #2563EB; }"
        "QTabBar::tab:disabled { background: white; }"));
    FAnimationTimer = new QTimer(this);
    FAnimationTimer->setInterval(16);
    QObject::connect(FAnimationTimer, &QTimer::timeout, this, [this]() { AnimationTimerTimer(); });
}

TSlidePageControl::~TSlidePageControl()
{
    FDestroying = true;
    ResetGestureState();
    for (auto i = FHookedControls.cbegin(); i != FHookedControls.cend(); ++i) {
        QObject::disconnect(i.value());
        i.key()->removeEventFilter(this);
    }
    FHookedControls.clear();
}

TTMSFNCPageControlContainer *TSlidePageControl::CreatePageContainer()
{
    auto *c = new TSlidePageContainer(this, PageArea());
    QPalette lPaleta = c->palette();
    lPaleta.setColor(QPalette::Window, Qt::white);
    c->setPalette(lPaleta);
    // A page going away in the middle of a gesture ends it.
    QObject::connect(c, &QObject::destroyed, this, [this]() {
        if (FPointerDown || FAnimating)
            ResetGestureState();
    });
    return c;
}

void TSlidePageControl::SetSlideActive(bool AValue)
{
    if (AValue == FSlideActive)
        return;
    FSlideActive = AValue;
    if (!AValue && (FPointerDown || FAnimating))
        CancelGesture();
}

void TSlidePageControl::SetSwipeThreshold(float AValue)
{
    FSwipeThreshold = std::isnan(AValue) ? 0.22f : std::clamp(AValue, 0.0f, 1.0f);
}

void TSlidePageControl::SetAnimationDuration(float AValue)
{
    FAnimationDuration = std::isnan(AValue) ? 0.2f : std::clamp(AValue, 0.0f, 5.0f);
}

void TSlidePageControl::SetIndicatorColor(QRgb AValue)
{
    if (AValue == FIndicatorColor)
        return;
    FIndicatorColor = AValue;
    Repaint();
}

void TSlidePageControl::Repaint()
{
    TabBar()->update();
    update();
}

void TSlidePageControl::Loaded()
{
    FLoaded = true;
    LayoutPages();
    for (int i = 0; i < PageCount(); ++i)
        WrapControls(Pages(i));
}

void TSlidePageControl::showEvent(QShowEvent *AEvent)
{
    TTMSFNCPageControl::showEvent(AEvent);
    if (!FLoaded)
        Loaded();
}

void TSlidePageControl::WrapControls(QWidget *AParent)
{
    for (QObject *o : AParent->children()) {
        auto *w = qobject_cast<QWidget *>(o);
        if (!w || qobject_cast<TSlidePageControl *>(w))
            continue;  // a nested sliding control keeps its own gestures
        if (!FHookedControls.contains(w)) {
            w->installEventFilter(this);
            // The source pointer clears itself when its control goes.
            FHookedControls.insert(w, QObject::connect(w, &QObject::destroyed, this, [this, w]() { FHookedControls.remove(w); }));
        }
        WrapControls(w);
    }
}

TTMSFNCPageControlContainer *TSlidePageControl::ContainerOf(QWidget *AControl) const
{
    for (QWidget *w = AControl ? AControl->parentWidget() : nullptr; w; w = w->parentWidget())
        if (auto *c = qobject_cast<TTMSFNCPageControlContainer *>(w); c && c->PageControl() == this)
            return c;
    return nullptr;
}

bool TSlidePageControl::ActiveValid() const
{
    return FActiveContainer && FActiveContainer == ActivePageContainer();
}

bool TSlidePageControl::LarguraValida() const
{
    return Finito(FContentWidth) && FContentWidth > 0;
}

bool TSlidePageControl::BeginGesture(TTMSFNCPageControlContainer *AContainer, const QPointF &AScreenPos, QWidget *ASource)
{
    if (!FSlideActive || FAnimating || FPointerDown || !AContainer || AContainer != ActivePageContainer()
        || !Finito(AScreenPos.x()) || !Finito(AScreenPos.y()) || AContainer->width() <= 0 || AContainer->height() <= 0)
        return false;
    if (std::abs(AContainer->PositionX()) > 0.01 || !AContainer->AlignClient())
        LayoutPages();
    FPointerDown = true;
    FDragging = false;
    FDownScreenX = AScreenPos.x();
    FDownScreenY = AScreenPos.y();
    FDownTick = FLastInputTick = Relogio()();
    FDragOffset = 0;
    FDirection = 0;
    FActiveContainer = AContainer;
    FAdjacentContainer = nullptr;
    FChildGestureSource = ASource;
    FChildCaptureTransferred = false;
    FContentTop = AContainer->y();
    FContentWidth = AContainer->width();
    FContentHeight = AContainer->height();
    FAnimationTimer->start(50);
    return true;
}

void TSlidePageControl::HandlePointerMove(const QPointF &AScreenPos, Qt::MouseButtons AButtons)
{
    if (!FPointerDown || FAnimating || !FActiveContainer)
        return;
    if (!(AButtons & Qt::LeftButton)) {
        HandlePointerUp();
        return;
    }
    FLastInputTick = Relogio()();
    if (!ActiveValid() || !Finito(AScreenPos.x()) || !Finito(AScreenPos.y()) || !LarguraValida()) {
        CancelGesture();
        return;
    }
    const qreal W = FContentWidth;
    const qreal dx = AScreenPos.x() - FDownScreenX;
    const qreal dy = AScreenPos.y() - FDownScreenY;
    if (!FDragging) {
        if (std::abs(dx) < kLimiarArrasto)
            return;
        if (std::abs(dy) * kFatorVertical >= std::abs(dx)) {
            // Not horizontal: the controls under the finger keep the gesture.
            CancelGesture();
            return;
        }
        FDragging = true;
        FActiveContainer->SetAlignClient(false);
        FActiveContainer->SetBoundsF(0, FContentTop, W, FContentHeight);
    }
    const int lDirecao = dx < 0 ? 1 : -1;
    if (lDirecao != FDirection) {
        FDirection = lDirecao;
        ChooseAdjacent(lDirecao);
    }
    const qreal lOffset = FAdjacentContainer ? std::clamp(dx, -W, W)
                                             : std::clamp(kResistencia * dx, -kResistenciaMaxima * W, kResistenciaMaxima * W);
    FActiveContainer->SetPositionX(lOffset);
    if (FAdjacentContainer)
        FAdjacentContainer->SetPositionX(lOffset + FDirection * W);
    FDragOffset = lOffset;
    Repaint();
    if (FChildGestureSource && !FChildCaptureTransferred)
        TransferChildCapture(AScreenPos);
}

void TSlidePageControl::TransferChildCapture(const QPointF &AScreenPos)
{
    FChildCaptureTransferred = true;
    QWidget *lFonte = FChildGestureSource;
    const QPointF lLocal = lFonte->mapFromGlobal(AScreenPos);
    // The control ends its press here; a button is let go without a click.
    if (auto *b = qobject_cast<QAbstractButton *>(lFonte))
        b->setDown(false);
    QMouseEvent lSoltar(QEvent::MouseButtonRelease, lLocal, AScreenPos, Qt::LeftButton, Qt::NoButton,
                        QApplication::keyboardModifiers());
    FCancelingChildMouseUp = true;
    QApplication::sendEvent(lFonte, &lSoltar);
    FCancelingChildMouseUp = false;
    if (FDragging && ActiveValid())
        if (auto *c = qobject_cast<TSlidePageContainer *>(FActiveContainer.data()))
            c->CaptureForSlide();
}

void TSlidePageControl::GiveUpAdjacent()
{
    if (!FAdjacentContainer)
        return;
    FAdjacentContainer->SetPositionX(0);
    FAdjacentContainer->SetAlignClient(true);
    FAdjacentContainer->hide();
    FAdjacentContainer = nullptr;
}

void TSlidePageControl::ChooseAdjacent(int ADirection)
{
    GiveUpAdjacent();
    int i = ActivePageIndex() + ADirection;
    while (i >= 0 && i < PageCount() && (!TabVisible(i) || !TabEnabled(i)))
        i += ADirection;
    if (i < 0 || i >= PageCount())
        return;
    TTMSFNCPageControlContainer *c = Pages(i);
    c->SetAlignClient(false);
    c->SetBoundsF(ADirection * FContentWidth, FContentTop, FContentWidth, FContentHeight);
    c->show();
    c->raise();
    FActiveContainer->raise();
    FAdjacentContainer = c;
}

void TSlidePageControl::HandlePointerUp()
{
    // The mouse-up sent to the source control (which may pass it on to the page) ends nothing.
    if (!FPointerDown || FCancelingChildMouseUp)
        return;
    FPointerDown = false;
    if (!FDragging) {
        ResetGestureState();
        return;
    }
    if (!ActiveValid() || !LarguraValida()) {
        CancelGesture();
        return;
    }
    const quint32 lDecorrido = qMax<quint32>(1, Relogio()() - FDownTick);
    const qreal lVelocidade = std::abs(FDragOffset) * 1000 / lDecorrido;
    const bool lTroca = FAdjacentContainer
                        && (std::abs(FDragOffset) >= FContentWidth * FSwipeThreshold || lVelocidade >= kVelocidadeTroca);
    StartAnimation(lTroca);
}

void TSlidePageControl::StartAnimation(bool ACommit)
{
    if (!ActiveValid() || !LarguraValida()) {
        CancelGesture();
        return;
    }
    const qreal W = FContentWidth;
    FAnimationCommit = ACommit && FAdjacentContainer && PageIndex(FAdjacentContainer) >= 0;
    FAnimationStartActiveX = FActiveContainer->PositionX();
    FAnimationStartAdjacentX = FAdjacentContainer ? FAdjacentContainer->PositionX() : 0;
    if (FAnimationCommit) {
        FAnimationTargetActiveX = -FDirection * W;
        FAnimationTargetAdjacentX = 0;
    } else {
        FAnimationTargetActiveX = 0;
        FAnimationTargetAdjacentX = FDirection * W;
    }
    FAnimationStartTick = Relogio()();
    FAnimating = true;
    if (FAnimationDuration <= 0) {
        FinishAnimation();
        return;
    }
    FAnimationTimer->start(16);
}

void TSlidePageControl::AnimationTimerTimer()
{
    if (FAnimating) {
        // The duration in whole microseconds: 0.2f must give exactly 200 ms.
        const qreal lDuracaoMs = std::round(double(FAnimationDuration) * 1e6) / 1e3;
        const qreal t = std::min<qreal>(1, (Relogio()() - FAnimationStartTick) / lDuracaoMs);
        const qreal e = 1 - std::pow(1 - t, 3);
        if (FActiveContainer)
            FActiveContainer->SetPositionX(FAnimationStartActiveX + (FAnimationTargetActiveX - FAnimationStartActiveX) * e);
        if (FAdjacentContainer)
            FAdjacentContainer->SetPositionX(FAnimationStartAdjacentX
                                             + (FAnimationTargetAdjacentX - FAnimationStartAdjacentX) * e);
        FDragOffset = FActiveContainer ? FActiveContainer->PositionX() : 0;
        Repaint();
        if (t >= 1)
            FinishAnimation();
        return;
    }
    if (FPointerDown) {
        if (!ActiveValid() || Relogio()() - FLastInputTick >= kGestoParado)
            CancelGesture();
        return;
    }
    FAnimationTimer->stop();
}

void TSlidePageControl::FinishAnimation()
{
    FAnimationTimer->stop();
    const int lNova = FAnimationCommit && FAdjacentContainer ? PageIndex(FAdjacentContainer) : -1;
    for (TTMSFNCPageControlContainer *c : {FActiveContainer.data(), FAdjacentContainer.data()})
        if (c) {
            c->SetPositionX(0);
            c->SetAlignClient(true);
        }
    struct TFim {
        TSlidePageControl *s;
        ~TFim()
        {
            s->LayoutPages();
            s->ResetGestureState();
            s->Repaint();
        }
    } lFim{this};
    if (lNova >= 0)
        SetActivePageIndex(lNova);
}

void TSlidePageControl::CancelGesture()
{
    QPointer<TTMSFNCPageControlContainer> lAtiva = FActiveContainer;
    ResetGestureState();
    if (auto *c = qobject_cast<TSlidePageContainer *>(lAtiva.data()))
        c->ReleaseForSlide();
    if (!FDestroying) {
        LayoutPages();
        Repaint();
    }
}

void TSlidePageControl::ResetGestureState()
{
    if (FAnimationTimer)
        FAnimationTimer->stop();
    FPointerDown = FDragging = FAnimating = FAnimationCommit = false;
    FChildCaptureTransferred = FCancelingChildMouseUp = false;
    FDirection = 0;
    FDragOffset = 0;
    FActiveContainer = nullptr;
    FAdjacentContainer = nullptr;
    FChildGestureSource = nullptr;
}

void TSlidePageControl::resizeEvent(QResizeEvent *AEvent)
{
    if (FPointerDown || FAnimating)
        CancelGesture();
    TTMSFNCPageControl::resizeEvent(AEvent);
}

bool TSlidePageControl::eventFilter(QObject *AObjeto, QEvent *AEvento)
{
    auto *w = qobject_cast<QWidget *>(AObjeto);
    if (!w || !FHookedControls.contains(w))
        return TTMSFNCPageControl::eventFilter(AObjeto, AEvento);
    switch (AEvento->type()) {
    case QEvent::MouseButtonPress: {
        auto *m = static_cast<QMouseEvent *>(AEvento);
        if (m->button() == Qt::LeftButton && FSlideActive)
            BeginGesture(ContainerOf(w), m->globalPosition(), w);
        break;  // the control's own handling follows
    }
    case QEvent::MouseMove:
        if (FPointerDown && FChildGestureSource == w) {
            const bool lJaTransferido = FChildCaptureTransferred;
            auto *m = static_cast<QMouseEvent *>(AEvento);
            HandlePointerMove(m->globalPosition(), m->buttons());
            // Once the page holds the pointer the control sees no more of it.
            return lJaTransferido || FChildCaptureTransferred;
        }
        break;
    case QEvent::MouseButtonRelease: {
        auto *m = static_cast<QMouseEvent *>(AEvento);
        if (FCancelingChildMouseUp || m->button() != Qt::LeftButton || FChildGestureSource != w)
            break;
        const bool lTransferido = FChildCaptureTransferred;
        HandlePointerUp();
        if (lTransferido)
            return true;
        break;
    }
    default:
        break;
    }
    return TTMSFNCPageControl::eventFilter(AObjeto, AEvento);
}

void TSlidePageControl::PaintActiveTab(QPainter &p, const QRect &ARect)
{
    qreal lDesvio = 0;
    if ((FDragging || FAnimating) && FAdjacentContainer && LarguraValida())
        lDesvio = -(FDragOffset / FContentWidth) * ARect.width();
    // A line 2 units wide, one unit above the tab's bottom.
    p.fillRect(QRectF(ARect.left() + lDesvio, ARect.y() + ARect.height() - 3, ARect.width(), 2),
               QColor::fromRgba(FIndicatorColor));
}
