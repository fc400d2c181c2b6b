#pragma once
#include "principal/forms/uTMain.h"

#include <functional>
#include <memory>

class TfOtr_AtualizacaoMeuSistema;
class TfMain;

// The builder of the classic window's dynamic menu (the layouts and themes
// register one); the window hands it its title line, the module bar's title and
// the menu tool bar when shown, and asks it again after each move.
class IConstrutorMenuDinamico {
public:
    virtual ~IConstrutorMenuDinamico() = default;
    virtual void ConstruirMenuDinamico(TfMain *pMain, QWidget *pTitulo, QWidget *pTituloBarra, QToolBar *pMenus) = 0;
    virtual void AtivaDesativaMenuDinamico(TfMain *pMain) = 0;
};

// The classic main window: title line, the tool bar that shows the menu bar's
// top-level entries, the module bar, the screens, and the status line.
class TfMain : public TMain {
    Q_OBJECT
public:
    TfMain(TComponent *AOwner, TOtr_MainControllerGenerica *pControlador);
    ~TfMain() override;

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
    // After the title line was dragged: the window takes the work area of the
    // monitor nearest to it, the tool bar its narrow height, the dynamic menu its state.
    void MoverTela();
    void AtivaDesativaMenuDinamico() override;
    // Who builds the dynamic menu (none until the dynamic layouts register theirs).
    using TFabricaMenuDinamico = std::function<std::unique_ptr<IConstrutorMenuDinamico>()>;
    static void SetConstrutorMenuDinamico(const TFabricaMenuDinamico &pFabrica);
    IConstrutorMenuDinamico *CriarMenuDinamico() const { return FCriarMenuDinamico.get(); }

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
    bool eventFilter(QObject *AObjeto, QEvent *AEvento) override;

private:
    void AjustarBarraDeMenus();
    TfOtr_AtualizacaoMeuSistema *FTelaInicial = nullptr;
    std::unique_ptr<IConstrutorMenuDinamico> FCriarMenuDinamico;
    // The title line being dragged: where the mouse took the window.
    bool FArrastando = false;
    QPoint FPegada;
};
