#pragma once
#include <QChartView>
#include <QColor>

#include "dashboard/forms/uFrm_ItemDashboardFMX.h"

class QAreaSeries;
class QChart;

// The chart view of the sales chart: a click that hits no series hides every
// series' value labels.
class TChrt_GraficoVendas : public QChartView {
    Q_OBJECT
public:
    explicit TChrt_GraficoVendas(QWidget *pParent = nullptr);
    bool FCliqueSerie = false;
    std::function<void()> OnClickBackground;

protected:
    void mousePressEvent(QMouseEvent *e) override;
};

// The sales chart tile: an area series per company, one point per month of the year
// or per day of the month, coloured from a 20-colour palette by the company's place
// in the data; a click on a series toggles its value labels.
class TFrm_DashVendasGeralFMX : public TFrm_ItemDashboardFMX {
    Q_OBJECT
public:
    explicit TFrm_DashVendasGeralFMX(TComponent *AOwner, QWidget *AParent = nullptr);

    void onLoading(TAbsTransaction *pTransaction, TAbsQuery *pQuery, bool pForce, TDashboardPeriodoTipo pPeriodoTipo,
                   const QString &pPeriodo, qint32 pEmpresa) override;
    void onLoadComplete(TAbsTransaction *pTransaction, TAbsQuery *pQuery, TDashboardPeriodoTipo pPeriodoTipo) override;

    // Palette entry pPosicao (from 1); the 21st and later take the palette from its start.
    static QColor CorSerie(int pPosicao);
    // Each of red, green and blue less 20, not below 0.
    static QColor CorEscura(const QColor &pCor);

    void TChrt_GraficoVendasClickSeries(QAreaSeries *pSerie);
    void TChrt_GraficoVendasClickBackground();

    TChrt_GraficoVendas *TChrt_GraficoVendasView = nullptr;
    QChart *Grafico() const;
    TLabel *Lbl_SemInformacoes = nullptr;
};
