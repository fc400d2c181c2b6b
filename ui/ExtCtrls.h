#pragma once
#include <QPixmap>
#include <QTimer>

#include "DBCtrls.h"
#include "StdCtrls.h"

// Pictures and bevels.

class TImage : public TControlBase<QLabel> {
    Q_OBJECT
public:
    explicit TImage(TComponent *AOwner, QWidget *AParent = nullptr);
    void SetPicture(const QPixmap &APicture) { setPixmap(APicture); }
    bool Stretch() const { return hasScaledContents(); }
    void SetStretch(bool AValue) { setScaledContents(AValue); }
};

// The picture of a record's field (a blob holding an image file).
class TDBImage : public TControlBase<QLabel>, public TWinControl, public TDBControlLink {
    Q_OBJECT
public:
    explicit TDBImage(TComponent *AOwner, QWidget *AParent = nullptr);
    void SetPicture(const QPixmap &APicture) { setPixmap(APicture); }
};

enum TBevelShape { bsBox, bsFrame, bsTopLine, bsBottomLine, bsLeftLine, bsRightLine, bsSpacer };

class TBevel : public TControlBase<QFrame> {
    Q_OBJECT
public:
    explicit TBevel(TComponent *AOwner, QWidget *AParent = nullptr);
    TBevelShape Shape() const { return FShape; }
    void SetShape(TBevelShape AValue);

private:
    TBevelShape FShape = bsBox;
};

// Panels that lay their controls out in cells or in a flow; the layout itself
// is the screen's, only their look is set here.
class TGridPanel : public TControlBase<QFrame>, public TWinControl, public TCustomPanel {
    Q_OBJECT
public:
    explicit TGridPanel(TComponent *AOwner, QWidget *AParent = nullptr) : TControlBase<QFrame>(AOwner, AParent) {}
};

class TFlowPanel : public TControlBase<QFrame>, public TWinControl, public TCustomPanel {
    Q_OBJECT
public:
    explicit TFlowPanel(TComponent *AOwner, QWidget *AParent = nullptr) : TControlBase<QFrame>(AOwner, AParent) {}
};

// The on-screen keyboard of touch screens.
class TTouchKeyboard : public TControlBase<QWidget>, public TWinControl {
    Q_OBJECT
public:
    explicit TTouchKeyboard(TComponent *AOwner, QWidget *AParent = nullptr) : TControlBase<QWidget>(AOwner, AParent) {}
};

// The timer: OnTimer every Interval milliseconds while Enabled, fired through
// the guard like every control's handler.
class TTimer : public TObjectComponent {
    Q_OBJECT
public:
    explicit TTimer(TComponent *AOwner);
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool AValue);
    int Interval() const { return FInterval; }
    void SetInterval(int AValue);
    TNotifyEvent OnTimer;

private:
    void Atualizar();
    QTimer FTimer;
    bool FEnabled = true;
    int FInterval = 1000;
};
