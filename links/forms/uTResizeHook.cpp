/*
 * Repositions a form's link icons after a resize, through one event filter that the form owns and
 * that is found again by its component name.
 */
#include "links/forms/uTResizeHook.h"

#include <QEvent>
#include <QTimer>

#include "TPZ_Interface.h"

TFormResizeHook::TFormResizeHook(TForm *AForm) : TObjectComponent(AForm), FForm(AForm)
{
    SetName(QStringLiteral("FormResizeHook"));
    AForm->installEventFilter(this);
}

bool TFormResizeHook::eventFilter(QObject *pObjeto, QEvent *pEvento)
{
    // The layouts place the controls after the resize: the icons follow them then.
    if (pEvento->type() == QEvent::Resize && pObjeto == FForm)
        QTimer::singleShot(0, this, [this] { TPZ_Interface::FixAllIconPosition(FForm); });
    // The filter only observes; the form still receives its resize.
    return false;
}

void TResizeHook::Inject(TForm *AForm)
{
    if (AForm && !AForm->FindComponent(QStringLiteral("FormResizeHook")))
        new TFormResizeHook(AForm);
}
