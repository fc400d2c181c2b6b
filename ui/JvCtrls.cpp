/*
 * Adds buttons to a Qt tool bar and colours their text from a font that a handler may change.
 */
#include "JvCtrls.h"

#include <QAction>

TJvToolBar::TJvToolBar(TComponent *AOwner, QWidget *AParent) : TControlBase<QToolBar>(AOwner, AParent)
{
    SetCtl3D(true);
}

QToolButton *TJvToolBar::AddButton(const QString &ACaption)
{
    QAction *a = addAction(ACaption);
    auto *b = qobject_cast<QToolButton *>(widgetForAction(a));
    // The new button has not been through the drawing handler yet, so the appearance is marked as
    // pending.
    FAparenciaPendente = true;
    return b;
}

void TJvToolBar::AplicarAparenciaExtra()
{
    // Each button is drawn with the font the handler gives it.
    for (QAction *a : actions()) {
        // A separator is an action too, but its widget is no QToolButton and the cast gives null.
        auto *b = qobject_cast<QToolButton *>(widgetForAction(a));
        if (!b)
            continue;
        TFont lFonte = Font();
        DispararEvento(OnAdvancedCustomDrawButton, this, b, lFonte);
        QPalette p = b->palette();
        p.setColor(QPalette::ButtonText, ColorToQColor(lFonte.Color() == clWindowText ? clBlack : lFonte.Color()));
        b->setPalette(p);
        b->setAutoRaise(Flat());
    }
}
