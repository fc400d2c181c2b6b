/*
 * Tells the menus and windows how much screen they have, taking the monitor under the window's
 * centre; a valid size set through FixarTamanho replaces the real screens in both answers.
 */
#include "ui/layout/menu/uT_Monitor.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace uT_Monitor {

namespace {
QSize GFixo;

QScreen *Monitor(const QWidget *pJanela)
{
    if (pJanela)
        if (QScreen *s = QGuiApplication::screenAt(pJanela->mapToGlobal(pJanela->rect().center())))
            return s;
    // Reached when the centre lies off every screen, as with a window dragged out of view.
    if (pJanela && pJanela->screen())
        return pJanela->screen();
    return QGuiApplication::primaryScreen();
}
}  // namespace

QRect AreaDeTrabalho(const QWidget *pJanela)
{
    if (GFixo.isValid())
        return QRect(QPoint(0, 0), GFixo);
    QScreen *s = Monitor(pJanela);
    return s ? s->availableGeometry() : QRect(0, 0, 1366, 768);
}

QSize Tamanho(const QWidget *pJanela)
{
    if (GFixo.isValid())
        return GFixo;
    QScreen *s = Monitor(pJanela);
    return s ? s->geometry().size() : QSize(1366, 768);
}

void FixarTamanho(const QSize &pTamanho)
{
    GFixo = pTamanho;
}

}  // namespace uT_Monitor
