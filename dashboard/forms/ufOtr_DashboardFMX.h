#pragma once
#include "StdCtrls.h"
#include "enums/TDashboardPeriodoTipo.h"

class QScrollArea;
class QStackedWidget;
class QGraphicsBlurEffect;
class TOtr_DashboardItemControllerFMX;
class TFrm_ItemDashboardFMX;
class TFrm_DashVendasGeralFMX;
class TFrm_DashVendasTotalFMX;
class TFrm_DashVendasTotalFaturadoFMX;
class TFrm_DashVendasNroVendasFMX;
class TFrm_DashVendasTicketMedioFMX;
class TFrm_DashVendaClienteRegiaoFMX;
class TFrm_DashVendaTopClientesFMX;
class TFrm_DashNovosClientesFMX;
class TFrm_DashVendasClienteAtivacaoFMX;
class TFrm_DashVendaClientesNovosAntigosFMX;
class TFrm_DashCarteiraClientesFMX;

// The fixed chart sets the page prints: the eleven sales tiles, the six customer tiles.
enum class TDashboardConjunto { Vendas, Clientes };

// The sales page of the dashboard: the tiles in a vertical scroll, the tile loader,
// the overlay for a user without the right to the general sales report, the print
// of the whole page and its online help. The dashboard screen holds it as a widget.
class TfOtr_DashboardFMX : public TFrame {
    Q_OBJECT
public:
    explicit TfOtr_DashboardFMX(TComponent *AOwner, QWidget *AParent = nullptr);
    ~TfOtr_DashboardFMX() override;

    TOtr_DashboardItemControllerFMX *DashController() const { return FDashController; }
    void FormShow();
    void AbrirVendas();
    void Reload(TDashboardPeriodoTipo pPeriodoTipo, const QString &pPeriodo, qint32 pEmpresa, bool pForce);
    // Locks the page when the current user lacks the right to the general sales report.
    void VerificaPermissao();
    void Print(const QString &pEmpresa);
    // The tiles' pictures in the fixed layout of the set.
    void PrintGraficos(TDashboardConjunto pConjunto, const QString &pEmpresa);
    void InfoAjuda();
    QList<TFrm_ItemDashboardFMX *> Tiles() const;
    bool Bloqueada() const;

    QWidget *Vw_Geral = nullptr;
    QStackedWidget *TbCtrl_Principal = nullptr;
    QWidget *TbIt_Vendas = nullptr;
    QScrollArea *Scrl_Venda = nullptr;
    QWidget *Vw_Permissao = nullptr;
    TLabel *Lbl_PermissaoTexto = nullptr;
    TLabel *Lbl_Permissao = nullptr;
    QGraphicsBlurEffect *EfeitoBlur = nullptr;

    TFrm_DashVendasGeralFMX *Frm_DashVendasGeralFMX = nullptr;
    TFrm_DashVendasTotalFMX *Frm_DashVendasTotalFMX = nullptr;
    TFrm_DashVendasTotalFaturadoFMX *Frm_DashTotalFaturadoFMX = nullptr;
    TFrm_DashVendasNroVendasFMX *Frm_DashVendasNroVendasFMX = nullptr;
    TFrm_DashVendasTicketMedioFMX *Frm_VendasTicketMedioFMX = nullptr;
    TFrm_DashVendaClienteRegiaoFMX *Frm_DashVendaClienteRegiaoFMX = nullptr;
    TFrm_DashVendaTopClientesFMX *Frm_DashVendaTopClientesFMX = nullptr;
    TFrm_DashNovosClientesFMX *Frm_DashNovosClientesFMX = nullptr;
    TFrm_DashVendasClienteAtivacaoFMX *Frm_DashVendasClienteAtivacaoFMX = nullptr;
    TFrm_DashVendaClientesNovosAntigosFMX *Frm_DashVendaClientesNovosAntigosFMX = nullptr;
    TFrm_DashCarteiraClientesFMX *Frm_DashCarteiraClientesFMX = nullptr;

    // Where the print's picture is written (the system's temporary folder unless a test says).
    static QString &PastaTemporaria();

protected:
    void resizeEvent(QResizeEvent *e) override;

private:
    void PosicionarAviso();
    TOtr_DashboardItemControllerFMX *FDashController = nullptr;
};
