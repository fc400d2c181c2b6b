#pragma once
#include <QRect>
#include <QSize>

class QWidget;

// The work area of the monitor nearest to a window, as the menus and the main
// windows size themselves by it. Tests fix a size, as a monitor of their own.
namespace uT_Monitor {

QRect AreaDeTrabalho(const QWidget *pJanela);
QSize Tamanho(const QWidget *pJanela);
// An empty size goes back to the real monitors.
void FixarTamanho(const QSize &pTamanho);

}  // namespace uT_Monitor
