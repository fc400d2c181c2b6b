#pragma once
#include <functional>

#include "StdCtrls.h"
#include "dashboard/forms/ufOtr_DashboardFMX.h"
#include "dashboard/uT_DashboardFiltrosDados.h"

class QLineEdit;
class QMenu;
class TfOtr_DashboardFMX;

// The filter bar in the dashboard screen's header: company ("Todas" for all),
// "Mensal"/"Anual", month and year, reload, print and help. It turns the choice into
// a company id (0 for all) and a period text ("MM/YYYY" or "YYYY") for a load of the
// page, and remembers the last choice of each kind of dashboard while the screen lives.
class TFrm_DashboardFiltros : public TFrame {
    Q_OBJECT
public:
    explicit TFrm_DashboardFiltros(TComponent *AOwner, QWidget *AParent = nullptr);

    void Inicializar(TfOtr_DashboardFMX *pForm);
    void Destruir();
    void CarregarEmpresas();
    void setFiltro(bool pDia);
    void CmbBox_TipoChange();
    void Recarregar(TDashboardFiltro pTipo);
    void RecarregarDashboard(bool pForce);
    void CheckFiltroCache(TDashboardFiltro pTipo);
    void SaveFiltroCache(TDashboardFiltro pTipo);
    void Btn_RecarregarClick();
    void Btn_PrintClick();
    // One of the fixed chart sets, with the same checks as the page's print.
    void Btn_PrintGraficosClick(TDashboardConjunto pConjunto);
    void Btn_InfoClick();

    // The kind provider: which dashboard is showing (the screen assigns it).
    std::function<TDashboardFiltro()> OnGetTipo;
    TfOtr_DashboardFMX *FormFMX() const { return FForm; }
    // The period and company of the current choice, as a load sends them.
    QString Periodo() const;
    qint32 Empresa() const;
    const TDashboardFiltroMemoria &Memoria() const { return FMemoria; }

    QWidget *Pnl_Filtros = nullptr;
    QWidget *Pnl_Empresa = nullptr;
    TLabel *RzLabel1 = nullptr;
    TComboBox *CmbBox_Empresas = nullptr;
    QWidget *Pnl_MesAno = nullptr;
    TComboBox *CmbBox_Tipo = nullptr;
    TComboBox *CmbBox_Meses = nullptr;
    TComboBox *CmbBox_Anos = nullptr;
    QWidget *Pnl_Data = nullptr;
    QLineEdit *MskEd_Data = nullptr;
    TLabel *Lbl_Calendario = nullptr;
    QWidget *Pnl_Botoes = nullptr;
    TSpeedButton *Btn_Recarregar = nullptr;
    TSpeedButton *Btn_Print = nullptr;
    TSpeedButton *Btn_Info = nullptr;
    QMenu *Mnu_Print = nullptr;

private:
    void Imprimir(const std::function<void(const QString &pEmpresa)> &pImpressao);
    void Padroes();
    bool ModoData() const;

    std::vector<qint32> FListaEmpresasID;
    TfOtr_DashboardFMX *FForm = nullptr;
    TDashboardFiltro FTipo = TDshbdFltr_FiltroVendas;
    TDashboardFiltroMemoria FMemoria;
};
