#pragma once
#include <QPixmap>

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

// The picture of a record's field; the binding comes with the record sets.
class TDBImage : public TControlBase<QLabel>, public TWinControl {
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
