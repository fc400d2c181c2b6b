#pragma once
#include "StdCtrls.h"

// The TMS panels and gauges the dashboards use: a panel filled with a gradient
// under a caption, and a circular gauge. Only their fill and caption settings
// matter to the screens; they paint themselves from them.

enum TGDIPGradient { gtVertical, gtHorizontal, gtAngle, gtRadial, gtSolid, gtNone };

struct TGDIPFill {
    TColor Color = clWhite;
    TColor ColorTo = clNone;
    TColor ColorMirror = clNone;
    TColor ColorMirrorTo = clNone;
    TGDIPGradient GradientType = gtVertical;
    TGDIPGradient GradientMirrorType = gtSolid;
    bool Glow = false;  // glow "none" when false
    TColor ShadowColor = clNone;
    int Opacity = 255;
    int OpacityTo = 255;
    TColor BorderColor = clNone;
};

struct TAdvSmoothPanelCaption {
    QString Text;
    TFont Font;
};

class TAdvSmoothPanel : public TControlBase<QWidget>, public TWinControl {
    Q_OBJECT
public:
    explicit TAdvSmoothPanel(TComponent *AOwner, QWidget *AParent = nullptr);
    TGDIPFill Fill;
    TAdvSmoothPanelCaption Caption;

protected:
    void paintEvent(QPaintEvent *AEvent) override;
};

class TAdvGaugeCircle : public TControlBase<QWidget>, public TWinControl {
    Q_OBJECT
public:
    explicit TAdvGaugeCircle(TComponent *AOwner, QWidget *AParent = nullptr);
    TGDIPFill Fill;
    double Value = 0;
    double MinValue = 0;
    double MaxValue = 100;
    TColor ProgressColor = 0x00B050;
    bool ShowText = true;  // the percentage in the middle

protected:
    void paintEvent(QPaintEvent *AEvent) override;
};

// An endless circular spinner: segments around a ring, one step every Interval ms.
class TAdvCircularProgress : public TControlBase<QWidget>, public TWinControl {
    Q_OBJECT
public:
    explicit TAdvCircularProgress(TComponent *AOwner, QWidget *AParent = nullptr);
    int Interval() const;
    void SetInterval(int AValue);
    bool Active() const;
    void SetActive(bool AValue);
    int Passo() const { return FPasso; }
    TColor ActiveColor = 0xC0C0C0;
    TColor InactiveColor = 0xE0E0E0;
    TColor ProgressColor = 0x808080;
    TColor TransitionColor = 0x404040;

protected:
    void paintEvent(QPaintEvent *AEvent) override;

private:
    class QTimer *FTimer = nullptr;
    int FPasso = 0;
};

// Paints a TMS fill into a rectangle (shared by the panel and the gauge).
void PintarFillTMS(class QPainter &p, const QRectF &r, const TGDIPFill &f, qreal pRaio);
