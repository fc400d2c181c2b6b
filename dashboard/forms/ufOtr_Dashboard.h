#pragma once
#include "StdCtrls.h"
#include "uT_TipoComumInterface.h"
#include "enums/TDashboardFiltro.h"

class TFrm_DashboardFiltros;
class TfOtr_DashboardFMX;

// "Meu Sistema" of the dashboard window: a narrow bar with one button per dashboard
// (here the sales charts), the title and the filter bar in the header, and the
// dashboard page below. At most one exists.
class TfOtr_Dashboard : public TForm, public IDashboard {
    Q_OBJECT
    Q_INTERFACES(IDashboard)
public:
    explicit TfOtr_Dashboard(TComponent *AOwner);
    ~TfOtr_Dashboard() override;

    static TfOtr_Dashboard *GetInstance();
    static TfOtr_Dashboard *Instancia();
    void Atualizar() override {}
    void Btn_DashboardVendasClick();
    TDashboardFiltro SetTipoDashboard() const;

    QWidget *Pnl_Selecao = nullptr;
    QWidget *Pnl_Opcoes = nullptr;
    QWidget *Pnl_Divisoria = nullptr;
    TSpeedButton *Btn_DashboardVendas = nullptr;
    QWidget *Pnl_Principal = nullptr;
    QWidget *Pnl_Header = nullptr;
    TLabel *Lbl_TituloTela = nullptr;
    QWidget *Pnl_Filtros = nullptr;
    TFrm_DashboardFiltros *Frm_DashboardFiltros1 = nullptr;
    TfOtr_DashboardFMX *FForm = nullptr;

protected:
    void DoShow() override;
    void resizeEvent(QResizeEvent *e) override;
    void DoClose(TCloseAction &Action) override;

private:
    void Centralizar(int pLarguraTela);
};
