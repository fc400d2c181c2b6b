#pragma once
#include <QColor>
#include <QMap>
#include <QWidget>

#include "dashboard/forms/uFrm_ItemDashboardFMX.h"

class QChart;
class QChartView;
class QPieSeries;
class QBarSet;

// The map of the five regions of Brazil, drawn from the outlines of an SVG resource:
// each hot spot (0 Norte, 1 Nordeste, 2 CentroOeste, 3 Sudeste, 4 Sul) fills in its
// colour and, while selected, shows its name at its centre.
class TMapaRegioes : public QWidget {
    Q_OBJECT
public:
    explicit TMapaRegioes(QWidget *pParent = nullptr);
    static QString Regiao(int pHotSpot);
    // The hot spot of a region name, -1 for any other.
    static int GetHotSpotRegiao(const QString &pRegiao);
    void SetHotSpot(int pHotSpot, const QColor &pCor, const QString &pNome, bool pSelecionado);
    QColor Cor(int pHotSpot) const { return FCor.value(pHotSpot); }
    QString Nome(int pHotSpot) const { return FNome.value(pHotSpot); }
    bool Selecionado(int pHotSpot) const { return FSelecionado.value(pHotSpot); }

protected:
    void paintEvent(QPaintEvent *) override;

private:
    QMap<int, QColor> FCor;
    QMap<int, QString> FNome;
    QMap<int, bool> FSelecionado;
};

// "Mapa de Vendas": the period's sales by the region of the customer's billing state,
// on the map darkened by share, and a list of counts and totals, largest first.
class TFrm_DashVendaClienteRegiaoFMX : public TFrm_ItemDashboardFMX {
    Q_OBJECT
public:
    explicit TFrm_DashVendaClienteRegiaoFMX(TComponent *AOwner, QWidget *AParent = nullptr);
    void onLoading(TAbsTransaction *pTransaction, TAbsQuery *pQuery, bool pForce, TDashboardPeriodoTipo pPeriodoTipo,
                   const QString &pPeriodo, qint32 pEmpresa) override;
    void onLoadComplete(TAbsTransaction *pTransaction, TAbsQuery *pQuery, TDashboardPeriodoTipo pPeriodoTipo) override;
    // The base colour darkened by max(Trunc(pPercentual), 5).
    static QColor CorRegiao(double pPercentual);
    // The region rows in the list's order, top first (their suffixes: "Norte"...).
    QStringList OrdemLista() const;

    QWidget *Vw_Mapa = nullptr;
    TMapaRegioes *Mapa = nullptr;
    QWidget *Pnl_Lista = nullptr;

protected:
    void FrameResize() override;
};

// "Top 10 – Clientes em Vendas Brutas": the ten customers who bought most, each with
// its total, share and a bar proportional to the share.
class TFrm_DashVendaTopClientesFMX : public TFrm_ItemDashboardFMX {
    Q_OBJECT
public:
    explicit TFrm_DashVendaTopClientesFMX(TComponent *AOwner, QWidget *AParent = nullptr);
    void onLoading(TAbsTransaction *pTransaction, TAbsQuery *pQuery, bool pForce, TDashboardPeriodoTipo pPeriodoTipo,
                   const QString &pPeriodo, qint32 pEmpresa) override;
    void onLoadComplete(TAbsTransaction *pTransaction, TAbsQuery *pQuery, TDashboardPeriodoTipo pPeriodoTipo) override;
    // Trunc(Trunc(row width × share / 100) × factor), at least 10.
    static int LarguraBarra(int pLarguraLinha, double pPercentual, double pFator);

    QWidget *Pnl_Lista = nullptr;
    TLabel *Lbl_SemInformacoes = nullptr;
};

// The ring of the activation rate.
class TAnelAtivacao : public QWidget {
    Q_OBJECT
public:
    explicit TAnelAtivacao(QWidget *pParent = nullptr);
    void SetValor(int pValor);
    int Valor() const { return FValor; }

protected:
    void paintEvent(QPaintEvent *) override;

private:
    int FValor = 0;
};

// "Taxa de Ativação": the share of the customers that bought in the period.
class TFrm_DashVendasClienteAtivacaoFMX : public TFrm_ItemDashboardFMX {
    Q_OBJECT
public:
    explicit TFrm_DashVendasClienteAtivacaoFMX(TComponent *AOwner, QWidget *AParent = nullptr);
    void onLoading(TAbsTransaction *pTransaction, TAbsQuery *pQuery, bool pForce, TDashboardPeriodoTipo pPeriodoTipo,
                   const QString &pPeriodo, qint32 pEmpresa) override;
    void onLoadComplete(TAbsTransaction *pTransaction, TAbsQuery *pQuery, TDashboardPeriodoTipo pPeriodoTipo) override;

    TAnelAtivacao *Pgrs_Cliente = nullptr;
    TLabel *Lbl_Percentual = nullptr;
    TLabel *Lbl_Cliente = nullptr;
};

// "Vendas por Clientes": the period's orders to existing and to new customers, a donut
// on Qt Charts; slices under 5 % of the whole join into "Outros".
class TFrm_DashVendaClientesNovosAntigosFMX : public TFrm_ItemDashboardFMX {
    Q_OBJECT
public:
    explicit TFrm_DashVendaClientesNovosAntigosFMX(TComponent *AOwner, QWidget *AParent = nullptr);
    void onLoading(TAbsTransaction *pTransaction, TAbsQuery *pQuery, bool pForce, TDashboardPeriodoTipo pPeriodoTipo,
                   const QString &pPeriodo, qint32 pEmpresa) override;
    void onLoadComplete(TAbsTransaction *pTransaction, TAbsQuery *pQuery, TDashboardPeriodoTipo pPeriodoTipo) override;

    QChartView *TChrt_GraficoVendas = nullptr;
    QPieSeries *SeriePie = nullptr;
    TLabel *Lbl_SemInformacoes = nullptr;

protected:
    void FrameResize() override;
};

// "Carteira de Clientes": today's portfolio in five stacked parts, whatever the period.
class TFrm_DashCarteiraClientesFMX : public TFrm_ItemDashboardFMX {
    Q_OBJECT
public:
    explicit TFrm_DashCarteiraClientesFMX(TComponent *AOwner, QWidget *AParent = nullptr);
    void onLoading(TAbsTransaction *pTransaction, TAbsQuery *pQuery, bool pForce, TDashboardPeriodoTipo pPeriodoTipo,
                   const QString &pPeriodo, qint32 pEmpresa) override;
    void onLoadComplete(TAbsTransaction *pTransaction, TAbsQuery *pQuery, TDashboardPeriodoTipo pPeriodoTipo) override;
    // The part's value as the bar shows it (Ativos: the remainder, never below 0).
    double ValorSerie(int pSerie) const;

    QChartView *TChrt_GraficoPgto = nullptr;
    QList<QBarSet *> Series;  // S_Ativo, S_6Meses, S_1Ano, S_SemCompra, S_Inativo
    TLabel *Lbl_Rodape = nullptr;
};
