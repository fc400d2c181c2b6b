#include "TGroupBoxDinamico.h"

#include <QFontMetrics>
#include <QPainter>

TGroupBoxDinamico::TGroupBoxDinamico(TComponent *AOwner, QWidget *AParent) : TRzGroupBox(AOwner, AParent)
{
    resize(185, 105);
}

void TGroupBoxDinamico::AplicarAparenciaExtra()
{
    // Children sit below the caption drawn in its own font.
    const int lTitulo = QFontMetrics(FCaptionFont.ParaQFont()).height();
    setContentsMargins(2, lTitulo + 2, 2, 2);
    update();
}

void TGroupBoxDinamico::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QFont lFonte = FCaptionFont.ParaQFont();
    const QFontMetrics lMetricas(lFonte);
    const int lMeio = lMetricas.height() / 2;
    p.setPen(ColorToQColor(FlatColor()));
    p.drawRect(rect().adjusted(0, lMeio, -1, -1));
    if (title().isEmpty())
        return;
    const QRect lTexto(8, 0, lMetricas.horizontalAdvance(title()) + 8, lMetricas.height());
    p.fillRect(lTexto, palette().window());
    p.setFont(lFonte);
    const TColor lCor = FCaptionFont.Color();
    p.setPen(lCor == clWindowText ? palette().color(QPalette::WindowText) : ColorToQColor(lCor));
    p.drawText(lTexto, Qt::AlignCenter, title());
}
