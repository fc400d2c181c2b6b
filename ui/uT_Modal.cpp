/*
 * Measures what a dialog adds around its content, preferring the height of its own title panel
 * over that of the window frame.
 */
#include "uT_Modal.h"

int TModal::GetBorderWidth() const
{
    return frameGeometry().width() - width();
}

int TModal::GetTitleHeight() const
{
    for (TComponent *lComponente : ComponentList())
        if (lComponente->Name().compare(QStringLiteral("Pnl_Titulo_Topo_Form"), Qt::CaseInsensitive) == 0)
            if (auto *lPainel = qobject_cast<const QWidget *>(lComponente->ComponentObject()))
                return lPainel->height();
    return frameGeometry().height() - height();
}
