/*
 * Draws bar and line series on one plot, each paint recomputing everything from the stored series.
 * A first pass finds the highest value and the longest series; these fix the vertical scale and
 * the width of each point's slot, which the second pass uses to place bars, lines and labels. The
 * legend comes last, in space reserved at the right beforehand.
 */
#include "Chart.h"

#include <QPainter>
#include <algorithm>

TChart::TChart(TComponent *AOwner, QWidget *AParent) : TControlBase<QWidget>(AOwner, AParent)
{
    SetColor(clBtnFace);
    resize(400, 250);
}

TChartSeries &TChart::AddSeries(const QString &ATitle, TChartSeriesKind AKind)
{
    TChartSeries s;
    s.Title = ATitle;
    s.Kind = AKind;
    FSeries.append(s);
    update();
    // The reference points into the list, so a later AddSeries may invalidate it: fill one series
    // before adding the next. The repaint is only queued, so points added right away are in it.
    return FSeries.last();
}

void TChart::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), ColorToQColor(Color()));
    QRect lArea = rect().adjusted(30, Title.isEmpty() ? 10 : 28, -10, -24);
    if (Legend.Visible && !FSeries.isEmpty())
        lArea.setRight(lArea.right() - 100);
    p.fillRect(lArea, ColorToQColor(BackColor));
    if (!Title.isEmpty())
        p.drawText(QRect(0, 4, width(), 20), Qt::AlignHCenter, Title);

    double lMaximo = 0;
    int lPontos = 0;
    for (const TChartSeries &s : FSeries) {
        for (const TChartPonto &pt : s.Pontos)
            lMaximo = std::max(lMaximo, pt.Valor);
        lPontos = std::max(lPontos, int(s.Pontos.size()));
    }
    // With no value above zero there is no scale to divide by; painting stops here, before the
    // legend too.
    if (lMaximo <= 0 || lPontos == 0)
        return;
    const double lPasso = double(lArea.width()) / lPontos;
    int lBarras = 0;
    for (const TChartSeries &s : FSeries)
        lBarras += s.Kind == skBarra;
    // Counts bar series only, so a line series between two bar series leaves no gap.
    int lBarra = 0;
    for (const TChartSeries &s : FSeries) {
        const QColor c = ColorToQColor(s.SeriesColor);
        QPolygonF lLinha;
        for (int i = 0; i < s.Pontos.size(); ++i) {
            const double h = s.Pontos.at(i).Valor / lMaximo * lArea.height();
            if (s.Kind == skBarra) {
                // The bars of a slot share its middle 70%. With a 100-pixel slot and two bar
                // series, each bar is 35 wide, at offsets 15 and 50.
                const double w = lPasso * 0.7 / std::max(1, lBarras);
                p.fillRect(QRectF(lArea.left() + i * lPasso + lPasso * 0.15 + lBarra * w, lArea.bottom() - h, w, h), c);
            } else {
                lLinha << QPointF(lArea.left() + (i + 0.5) * lPasso, lArea.bottom() - h);
            }
            // Labels come from the first series alone, or the others would print over them.
            if (!s.Pontos.at(i).Rotulo.isEmpty() && &s == &FSeries.first())
                p.drawText(QRectF(lArea.left() + i * lPasso, lArea.bottom() + 4, lPasso, 16), Qt::AlignCenter,
                           s.Pontos.at(i).Rotulo);
        }
        if (s.Kind == skBarra)
            ++lBarra;
        else
            p.setPen(QPen(c, 2)), p.drawPolyline(lLinha), p.setPen(Qt::black);
    }
    if (Legend.Visible) {
        const QRect lLegenda(lArea.right() + 8, lArea.top(), 92, 18 * FSeries.size() + 6);
        p.fillRect(lLegenda, ColorToQColor(Legend.Color));
        for (int i = 0; i < FSeries.size(); ++i) {
            p.fillRect(QRect(lLegenda.left() + 4, lLegenda.top() + 6 + 18 * i, 10, 10), ColorToQColor(FSeries.at(i).SeriesColor));
            p.drawText(QRect(lLegenda.left() + 18, lLegenda.top() + 3 + 18 * i, 72, 16), Qt::AlignLeft | Qt::AlignVCenter,
                       FSeries.at(i).Title);
        }
    }
}
