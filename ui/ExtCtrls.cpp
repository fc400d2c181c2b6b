/*
 * Sets up picture labels, bevel lines and a timer on top of Qt's label, frame and QTimer. The
 * database picture is redrawn by its data link's callback, and each timer setter ends in
 * Atualizar, which alone starts or stops the clock.
 */
#include "ExtCtrls.h"

#include "TField.h"

TImage::TImage(TComponent *AOwner, QWidget *AParent) : TControlBase<QLabel>(AOwner, AParent)
{
    SetTransparent(true);
    setAlignment(Qt::AlignCenter);
}

TDBImage::TDBImage(TComponent *AOwner, QWidget *AParent) : TControlBase<QLabel>(AOwner, AParent)
{
    setFrameShape(QFrame::StyledPanel);
    setAlignment(Qt::AlignCenter);
    FDataLink.OnDataChange = [this] {
        TField *f = Field();
        // Starts empty, so a missing field, a null or bytes that are no image clear the previous
        // record's picture.
        QPixmap lImagem;
        if (f && !f->IsNull())
            lImagem.loadFromData(f->AsBytes());
        setPixmap(lImagem);
    };
}

TBevel::TBevel(TComponent *AOwner, QWidget *AParent) : TControlBase<QFrame>(AOwner, AParent)
{
    SetTransparent(true);
    SetShape(bsBox);
}

void TBevel::SetShape(TBevelShape AValue)
{
    FShape = AValue;
    switch (AValue) {
    case bsSpacer: setFrameShape(QFrame::NoFrame); break;
    // A frame line has no top or bottom, so both shapes give the same horizontal line.
    case bsTopLine:
    case bsBottomLine: setFrameShape(QFrame::HLine); break;
    case bsLeftLine:
    case bsRightLine: setFrameShape(QFrame::VLine); break;
    default: setFrameShape(QFrame::Box); break;
    }
    setFrameShadow(QFrame::Sunken);
}

TTimer::TTimer(TComponent *AOwner) : TObjectComponent(AOwner)
{
    QObject::connect(&FTimer, &QTimer::timeout, this, [this] { DispararEvento(OnTimer, this); });
    Atualizar();
}

void TTimer::SetEnabled(bool AValue)
{
    FEnabled = AValue;
    Atualizar();
}

void TTimer::SetInterval(int AValue)
{
    FInterval = AValue;
    Atualizar();
}

// Starting a running QTimer begins its count again. An interval of zero stops it, where QTimer
// itself would fire on each pass of the event loop.
void TTimer::Atualizar()
{
    if (FEnabled && FInterval > 0)
        FTimer.start(FInterval);
    else
        FTimer.stop();
}
