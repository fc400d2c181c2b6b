#pragma once
#include "uT_ModalEscurecer.h"

// A dialog with a drop shadow, also without a border. Qt leaves the shadow to
// the window manager, so the Windows composition calls are no-ops here.
class TModal : public TModalEscurecer {
    Q_OBJECT
public:
    explicit TModal(TComponent *pOwner, QWidget *AParent = nullptr) : TModalEscurecer(pOwner, AParent) {}

    // Dialog sizes: wanted client width plus this, rows' height plus GetTitleHeight.
    int GetBorderWidth() const;
    int GetTitleHeight() const;

protected:
    // Desktop composition is a Windows service; elsewhere it is never available.
    bool EnableDwmShadow() { return false; }
};
