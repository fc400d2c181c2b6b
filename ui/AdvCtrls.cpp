/*
 * Paints the dashboard panel, gauge and spinner straight from their public fields. Panel and gauge
 * share one fill routine, which draws the background and border before the caption or progress arc
 * goes on top. The spinner has no fill: a timer advances its step and asks for a repaint, and the
 * paint derives each dot's colour from that step. Assigning a field does not itself request a
 * repaint.
 */
#include "AdvCtrls.h"

#include <QPainter>
#include <QPainterPath>
#include <QTimer>
#include <cmath>

#include "TPZ_Fontes.h"

namespace {

QColor ComOpacidade(TColor c, int a)
{
    QColor q = ColorToQColor(c);
    q.setAlpha(qBound(0, a, 255));
    return q;
}

}  // namespace

// The gradient needs both a gradient type and a second colour; otherwise the fill is plain Color.
// Any gradient type other than horizontal runs from top to bottom. With a border the painter keeps
// the border's pen on return, so callers set their own afterwards.
void PintarFillTMS(QPainter &p, const QRectF &r, const TGDIPFill &f, qreal pRaio)
{
    QBrush lPincel;
    const bool lDegrade = f.GradientType != gtSolid && f.GradientType != gtNone && f.ColorTo != clNone;
    if (lDegrade) {
        QLinearGradient g(r.topLeft(), f.GradientType == gtHorizontal ? r.topRight() : r.bottomLeft());
        g.setColorAt(0, ComOpacidade(f.Color, f.Opacity));
        g.setColorAt(1, ComOpacidade(f.ColorTo, f.OpacityTo));
        lPincel = QBrush(g);
    } else {
        lPincel = QBrush(ComOpacidade(f.Color, f.Opacity));
    }
    QPainterPath lForma;
    lForma.addRoundedRect(r, pRaio, pRaio);
    p.fillPath(lForma, lPincel);
    if (f.BorderColor != clNone) {
        p.setPen(ColorToQColor(f.BorderColor));
        p.drawPath(lForma);
    }
}

TAdvSmoothPanel::TAdvSmoothPanel(TComponent *AOwner, QWidget *AParent) : TControlBase<QWidget>(AOwner, AParent)
{
    resize(250, 150);
}

void TAdvSmoothPanel::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The half-pixel inset centres the one-pixel border on whole pixels, so the widget's edge does
    // not clip it.
    PintarFillTMS(p, QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), Fill, 4);
    if (!Caption.Text.isEmpty()) {
        QFont f(TPZ_Fontes::Familia(Caption.Font.Name()));
        // Qt accepts only point sizes above zero.
        f.setPointSize(qMax(1, Caption.Font.Size()));
        f.setBold(Caption.Font.Bold());
        p.setFont(f);
        p.setPen(ColorToQColor(Caption.Font.Color()));
        p.drawText(rect().adjusted(8, 4, -8, -4), Qt::AlignLeft | Qt::AlignTop, Caption.Text);
    }
}

TAdvGaugeCircle::TAdvGaugeCircle(TComponent *AOwner, QWidget *AParent) : TControlBase<QWidget>(AOwner, AParent)
{
    resize(120, 120);
}

void TAdvGaugeCircle::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Leaves 4 pixels on each side: a 120 by 120 control gets a circle 112 across, starting at (4,
    // 4).
    const int d = qMin(width(), height()) - 8;
    const QRectF r((width() - d) / 2.0, (height() - d) / 2.0, d, d);
    PintarFillTMS(p, r, Fill, d / 2.0);
    // Value is held within the range, and an empty or inverted range gives 0 instead of a division
    // by zero.
    const double lFaixa = MaxValue > MinValue ? (qBound(MinValue, Value, MaxValue) - MinValue) / (MaxValue - MinValue) : 0;
    p.setPen(QPen(ColorToQColor(ProgressColor), qMax(3, d / 12), Qt::SolidLine, Qt::RoundCap));
    // Qt counts arcs in sixteenths of a degree, from three o'clock and anticlockwise. Starting at
    // 90 * 16 puts zero at the top, and the minus sign turns it clockwise: 25 of 100 sweeps -1440,
    // a quarter turn.
    p.drawArc(r.adjusted(d / 12.0, d / 12.0, -d / 12.0, -d / 12.0), 90 * 16, -int(lFaixa * 360 * 16));
    if (!ShowText)
        return;
    p.setPen(ColorToQColor(Font().Color() == clWindowText ? clBlack : Font().Color()));
    p.drawText(r, Qt::AlignCenter, QString::number(Value, 'f', 0) + QLatin1Char('%'));
}

TAdvCircularProgress::TAdvCircularProgress(TComponent *AOwner, QWidget *AParent) : TControlBase<QWidget>(AOwner, AParent)
{
    resize(120, 120);
    // The timer stays stopped until SetActive(true). At 100 ms a step, a full turn takes 1.2
    // seconds.
    FTimer = new QTimer(this);
    FTimer->setInterval(100);
    QObject::connect(FTimer, &QTimer::timeout, this, [this]() {
        FPasso = (FPasso + 1) % 12;
        update();
    });
}

int TAdvCircularProgress::Interval() const
{
    return FTimer->interval();
}

void TAdvCircularProgress::SetInterval(int AValue)
{
    FTimer->setInterval(AValue);
}

bool TAdvCircularProgress::Active() const
{
    return FTimer->isActive();
}

void TAdvCircularProgress::SetActive(bool AValue)
{
    if (AValue)
        FTimer->start();
    else
        FTimer->stop();
}

void TAdvCircularProgress::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal d = qMin(width(), height());
    const QPointF c(width() / 2.0, height() / 2.0);
    const qreal r = d / 2.0 - d / 10.0;
    for (int i = 0; i < 12; ++i) {
        // Clockwise distance from the leading dot. Adding 12 keeps the remainder from going
        // negative: dot 0 at step 1 gives 11, the dot just left behind. Distances 1 to 3 take the
        // active colour, 4 to 10 the inactive one.
        const int lDistancia = (i - FPasso + 12) % 12;
        const TColor lCor = lDistancia == 0 ? ProgressColor : lDistancia == 11 ? TransitionColor
                            : lDistancia < 4                ? ActiveColor
                                                            : InactiveColor;
        const qreal a = i * M_PI / 6.0;
        p.setBrush(ColorToQColor(lCor));
        p.setPen(Qt::NoPen);
        // Sine for x and minus cosine for y put dot 0 at the top and run clockwise, as y grows
        // downwards.
        p.drawEllipse(c + QPointF(r * std::sin(a), -r * std::cos(a)), d / 14.0, d / 14.0);
    }
}
