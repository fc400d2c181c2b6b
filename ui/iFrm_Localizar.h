#pragma once
#include <QPoint>

#include "ExtCtrls.h"
#include "StdCtrls.h"
#include "uT_TipoComumEvento.h"

// The small "Localizar" frame a viewer places over its preview: the owner puts
// its search controls into PnContent. Dragging the frame (or PnContent) moves the
// frame's parent; the close picture hides the parent and tells OnWindowEvent.
class TFrm_Search : public TFrame {
    Q_OBJECT
public:
    explicit TFrm_Search(TComponent *AOwner, QWidget *AParent = nullptr);

    TLabel *LblCaption = nullptr;
    TLabel *LblInformation = nullptr;
    TImage *Img_Close = nullptr;
    TPanel *PnContent = nullptr;
    // Called with no sender after the close picture was clicked.
    TAbsStartEvent OnWindowEvent;

    void FrameMouseDown(const QPoint &pGlobal);
    void Img_CloseClick();

protected:
    void mousePressEvent(QMouseEvent *AEvent) override;
    void mouseMoveEvent(QMouseEvent *AEvent) override;
    void mouseReleaseEvent(QMouseEvent *AEvent) override;
    bool eventFilter(QObject *AObjeto, QEvent *AEvento) override;

private:
    void Arrastar(const QPoint &pGlobal);

    bool FArrastando = false;
    QPoint FMouseInicial;
    QPoint FPaiInicial;
};
