#pragma once
#include <QList>

#include "StdCtrls.h"

// The chart of the dashboards as far as the screens set it up: panning and
// zoom switches, colours, a legend and a few series painted as bars or lines.

enum TPanningMode { pmNone, pmHorizontal, pmVertical, pmBoth };
enum TChartSeriesKind { skBarra, skLinha };

struct TChartPonto {
    QString Rotulo;
    double Valor = 0;
};

struct TChartSeries {
    QString Title;
    TColor SeriesColor = 0xC97A4A;
    TChartSeriesKind Kind = skBarra;
    QList<TChartPonto> Pontos;
    void Add(double AValor, const QString &ARotulo = QString()) { Pontos.append({ARotulo, AValor}); }
};

struct TChartLegend {
    bool Visible = true;
    TColor Color = clWhite;
};

class TChart : public TControlBase<QWidget>, public TWinControl {
    Q_OBJECT
public:
    explicit TChart(TComponent *AOwner, QWidget *AParent = nullptr);
    TPanningMode AllowPanning = pmBoth;
    bool AllowZoom = true;
    TColor BackColor = clWhite;
    TChartLegend Legend;
    QString Title;
    TChartSeries &AddSeries(const QString &ATitle, TChartSeriesKind AKind = skBarra);
    int SeriesCount() const { return FSeries.size(); }
    TChartSeries &Series(int AIndex) { return FSeries[AIndex]; }

protected:
    void paintEvent(QPaintEvent *AEvent) override;

private:
    QList<TChartSeries> FSeries;
};
