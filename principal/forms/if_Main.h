#pragma once
#include "principal/forms/uTMain.h"

class TfOtr_AtualizacaoMeuSistema;

// The classic main window: title line, the tool bar that shows the menu bar's
// top-level entries, the module bar, the screens, and the status line.
class TfMain : public TMain {
    Q_OBJECT
public:
    TfMain(TComponent *AOwner, TOtr_MainControllerGenerica *pControlador);

    Tfrm_BarraModularMainController *getBarraModular() override { return frm_BarraModular; }
    QToolBar *getjtbMenus() override { return jtbMenus; }
    TMainMenu *getMainMenu() override { return MainMenu; }
    QTabBar *getTbCtrl() override;
    TPanel *getPnlCarregandoTela() override { return Pnl_CarregandoTela; }
    IDashboard *getDashboard() override;
    // Enables the list of open screens, its tabs, its close button and the exit together.
    void HabilitaControles(bool pEnabled);
    // The exit button: confirmation, then every screen that agrees closes.
    void Btn_FinalizarClick();

    TPanel *pnTituloPrincipal = nullptr;
    TLabel *lbl_Versao = nullptr;
    TButton *Btn_Minimizar = nullptr;
    TButton *Btn_Finalizar = nullptr;
    TJvToolBar *jtbMenus = nullptr;
    Tfrm_BarraModularMainController *frm_BarraModular = nullptr;
    TLabel *Lbl_Usuario = nullptr;
    TPanel *Pnl_CarregandoTela = nullptr;
    TJvMainMenu *MainMenu = nullptr;

protected:
    void DoCreate() override;
    void DoShow() override;

private:
    TfOtr_AtualizacaoMeuSistema *FTelaInicial = nullptr;
};
