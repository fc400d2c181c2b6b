#pragma once
#include "RzCtrls.h"

// The group box of the dynamic layouts: a Raize group box whose caption has a
// font of its own, so a layout can set off its groups without enlarging the
// controls inside. It draws its frame and caption itself for that reason.
class TGroupBoxDinamico : public TRzGroupBox {
    Q_OBJECT
public:
    explicit TGroupBoxDinamico(TComponent *AOwner, QWidget *AParent = nullptr);
    TFont &CaptionFont()
    {
        FAparenciaPendente = true;
        return FCaptionFont;
    }
    const TFont &CaptionFont() const { return FCaptionFont; }

protected:
    void paintEvent(QPaintEvent *AEvent) override;
    void AplicarAparenciaExtra() override;

private:
    TFont FCaptionFont;
};
