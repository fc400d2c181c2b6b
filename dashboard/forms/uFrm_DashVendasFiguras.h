#pragma once
#include "dashboard/forms/uFrm_ItemDashboardFMX.h"

// The four sales figure tiles and the new customers' tile: one figure of the chosen period in large type and,
// under it, the comparison period's figure, the change in per cent and an arrow.
// They differ only in their row of the table in the source file.
class TFrm_DashVendasFiguraFMX : public TFrm_ItemDashboardFMX {
    Q_OBJECT
public:
    void onLoading(TAbsTransaction *pTransaction, TAbsQuery *pQuery, bool pForce, TDashboardPeriodoTipo pPeriodoTipo,
                   const QString &pPeriodo, qint32 pEmpresa) override;
    void onLoadComplete(TAbsTransaction *pTransaction, TAbsQuery *pQuery, TDashboardPeriodoTipo pPeriodoTipo) override;

    TLabel *Lbl_TotalVendido = nullptr;
    TLabel *Lbl_Anterior = nullptr;
    TLabel *Lbl_TotalVendidoAnt = nullptr;
    TLabel *Lbl_Percentual = nullptr;
    TLabel *Lbl_Seta = nullptr;

protected:
    TFrm_DashVendasFiguraFMX(TComponent *AOwner, QWidget *AParent, TDashboardItem pTipo);
    void FrameResize() override;

private:
    QString Formatar(double pValor) const;
};

class TFrm_DashVendasTotalFMX : public TFrm_DashVendasFiguraFMX {
    Q_OBJECT
public:
    explicit TFrm_DashVendasTotalFMX(TComponent *AOwner, QWidget *AParent = nullptr)
        : TFrm_DashVendasFiguraFMX(AOwner, AParent, TDshbdIt_VendasTotal) {}
};

class TFrm_DashVendasTotalFaturadoFMX : public TFrm_DashVendasFiguraFMX {
    Q_OBJECT
public:
    explicit TFrm_DashVendasTotalFaturadoFMX(TComponent *AOwner, QWidget *AParent = nullptr)
        : TFrm_DashVendasFiguraFMX(AOwner, AParent, TDshbdIt_VendasTotalFaturado) {}
};

class TFrm_DashVendasTicketMedioFMX : public TFrm_DashVendasFiguraFMX {
    Q_OBJECT
public:
    explicit TFrm_DashVendasTicketMedioFMX(TComponent *AOwner, QWidget *AParent = nullptr)
        : TFrm_DashVendasFiguraFMX(AOwner, AParent, TDshbdIt_VendasTicketMedio) {}
};

class TFrm_DashVendasNroVendasFMX : public TFrm_DashVendasFiguraFMX {
    Q_OBJECT
public:
    explicit TFrm_DashVendasNroVendasFMX(TComponent *AOwner, QWidget *AParent = nullptr)
        : TFrm_DashVendasFiguraFMX(AOwner, AParent, TDshbdIt_VendasNroVendas) {}
};

// Registrations of customers (of every company) in the period against the previous one.
class TFrm_DashNovosClientesFMX : public TFrm_DashVendasFiguraFMX {
    Q_OBJECT
public:
    explicit TFrm_DashNovosClientesFMX(TComponent *AOwner, QWidget *AParent = nullptr)
        : TFrm_DashVendasFiguraFMX(AOwner, AParent, TDshbdIt_NovosClientes) {}
};
