#pragma once
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

// A profile picture in a circle of pLado pixels, transparent around it (empty for no picture).
inline QPixmap ImagemCircular(const QImage &pImagem, int pLado)
{
    QPixmap r(pLado, pLado);
    r.fill(Qt::transparent);
    if (pImagem.isNull())
        return r;
    QPainter p(&r);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath c;
    c.addEllipse(0, 0, pLado, pLado);
    p.setClipPath(c);
    p.drawImage(QRect(0, 0, pLado, pLado), pImagem);
    return r;
}
