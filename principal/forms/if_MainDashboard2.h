#pragma once
#include <QPointer>

#include "AdvCtrls.h"
#include "ExtCtrls.h"
#include "StdCtrls.h"
#include "principal/forms/uTMain.h"
#include "ui/layout/menu/uT_MenuDinamico.h"

class QTabBar;
class TOverlayEscurecer;
class T_ConstruirMenuDinamicoDashboard;
class TfOtr_AtualizacaoMeuSistema;

// The main window of the dashboard style: a search bar (logo and version, the
// screen search, the most used, the user area and its menu, the notification,
// help and more-information icons), the tab strip with the home tab, the
// dynamic main menu, the screens, and the notices along the bottom. It dims
// itself while dimming dialogs are open over it.
class TMainDashboard : public TMain, public IMainFormEscurecer {
    Q_OBJECT
    Q_INTERFACES(IMainFormEscurecer)
public:
    TMainDashboard(TComponent *AOwner, TOtr_MainControllerGenerica *pControlador);

    // IMainFormEscurecer: false when asked to dim while dimmed.
    bool EscurecerTela(bool pBoolean, bool pOverlayClicavel) override;
    int CountEscurecida() const { return FCountEscurecida; }
    QWidget *Overlay() const;

    virtual QLabel *getImgUser() = 0;
    virtual QWidget *getPnlTelaMaisAcessadas() = 0;
    virtual QWidget *getPnlMenu() = 0;
    virtual QWidget *getPnlMaisInfo() = 0;
    virtual QWidget *getPnlInfoUsuario() = 0;
    virtual QLabel *getLblDashBoard() = 0;
    virtual QWidget *getPnDashBoardBar() = 0;

    T_MenuDinamico *MainMenuDinamico() const { return FMainMenu; }
    T_MenuDinamico *MenuInfoUsuario() const { return FMenuInfoUsuario; }
    T_MenuDinamico *MenuMaisInfo() const { return FMenuMaisInfo; }
    T_MenuDinamico *MenuMaisAcessadas() const { return FMenuMaisAcessadas; }

    void Lbl_DashBoardClick();
    // The window was dropped: snap to the work area of the nearest monitor and rebuild the menus.
    void MoverTela();

    // IMainFormMenus: the classic menu tree stays the one source; the dynamic
    // menu mirrors it, reports included.
    void SetMenuItens() override;
    void CriarMenuRelatorioDinamico() override;
    void PreencheTelasMaisAcessadas() override;

    // The path of a menu entry, from its top-level caption down.
    static QStringList Caminho(const TMenuItem *pItem);
    // path, menu, glyph, click, Tag, enabled, name.
    T_MenuDinamicoItem *AdicionarItemMenu(const QString &pCaminho, T_MenuDinamico *pMenu, const QString &pIcone,
                                          const TNotifyEvent &pClick, int pTag = 0, bool pEnabled = true,
                                          const QString &pNome = QString());

protected:
    void DoCreate() override;
    void DoShow() override;
    void resizeEvent(QResizeEvent *AEvento) override;
    void AbaAdicionar(TForm *pTela) override;
    void AbaRemover(TForm *pTela) override;
    void AbaAtivar(TForm *pTela) override;
    void AbaTitulo(TForm *pTela) override;
    virtual void CriarMenusUsuario();
    void CriarMenus();
    void LiberarMenus();
    void ReconstruirMenuPrincipal();
    void TbCtrl_FormsChange();
    void FecharAba(int pIndice);
    int IndiceDaAba(const QString &pCaption) const;

    QPointer<T_MenuDinamico> FMainMenu;
    QPointer<T_MenuDinamico> FMenuInfoUsuario;
    QPointer<T_MenuDinamico> FMenuMaisInfo;
    QPointer<T_MenuDinamico> FMenuMaisAcessadas;
    bool FResizing = false;
    int FCountEscurecida = 0;
    TOverlayEscurecer *FOverlay = nullptr;
    bool FTrocandoAba = false;
    bool FSemAba = true;  // the home screen shows: no tab counts as chosen
public:
    bool SemAbaSelecionada() const { return FSemAba || getTbCtrlConst() == nullptr; }
private:
    QTabBar *getTbCtrlConst() const { return const_cast<TMainDashboard *>(this)->getTbCtrl(); }
};

class TfMainDashboard2 : public TMainDashboard {
    Q_OBJECT
public:
    TfMainDashboard2(TComponent *AOwner, TOtr_MainControllerGenerica *pControlador);
    ~TfMainDashboard2() override;

    Tfrm_BarraModularMainController *getBarraModular() override { return nullptr; }
    QToolBar *getjtbMenus() override { return nullptr; }
    TMainMenu *getMainMenu() override { return MainMenu; }
    QTabBar *getTbCtrl() override { return TbCtrl_Forms; }
    TPanel *getPnlCarregandoTela() override { return Pnl_CarregandoTela; }
    IDashboard *getDashboard() override;
    QWidget *getEdPesquisa() override { return Ed_ConsultaTelas; }
    QWidget *getFaturaVencida() override { return Pnl_FaturasVencidas; }
    QWidget *getFaturaAberta() override { return Pnl_FaturasAbertas; }
    QLabel *getImgUser() override { return Img_User; }
    QWidget *getPnlTelaMaisAcessadas() override { return Pnl_TelaMaisAcessadas; }
    QWidget *getPnlMenu() override { return Pnl_Menu; }
    QWidget *getPnlMaisInfo() override { return Pnl_MaisInfo; }
    QWidget *getPnlInfoUsuario() override { return Pnl_InfoUsuario; }
    QLabel *getLblDashBoard() override { return Lbl_DashBoard; }
    QWidget *getPnDashBoardBar() override { return Pn_DashBoardBar; }
    void AtivaDesativaMenuDinamico() override;
    T_ConstruirMenuDinamicoDashboard *CriarMenuDinamico() const { return FCriarMenuDinamico; }

    TPanel *Pnl_MoverTela = nullptr;
    TPanel *Pnl_BarraSuperior = nullptr;
    TLabel *lbl_versao_reduzida = nullptr;
    TLabel *lbl_Usuario_reduzida = nullptr;
    TPanel *Pnl_PesquisaMenu = nullptr;
    TLabel *Lbl_Versao = nullptr;
    TEdit *Ed_ConsultaTelas = nullptr;
    TAdvSmoothPanel *Pnl_TelaMaisAcessadas = nullptr;
    TLabel *Lbl_Path = nullptr;
    TLabel *Lbl_Usuario = nullptr;
    TLabel *Img_User = nullptr;
    TAdvSmoothPanel *Pnl_InfoUsuario = nullptr;
    TLabel *Lbl_Notificacoes = nullptr;
    TLabel *Lbl_Ajuda = nullptr;
    TLabel *Lbl_Tema = nullptr;
    TLabel *Lbl_MessageCount = nullptr;
    TAdvSmoothPanel *Pnl_MaisInfo = nullptr;
    TPanel *Menu = nullptr;
    TPanel *Pnl_Abas = nullptr;
    TLabel *Lbl_DashBoard = nullptr;
    TPanel *Pn_DashBoardBar = nullptr;
    QTabBar *TbCtrl_Forms = nullptr;
    TAdvSmoothPanel *Pnl_Menu = nullptr;
    TPanel *Pnl_FaturasVencidas = nullptr;
    TPanel *Pnl_FaturasAbertas = nullptr;
    TPanel *Pnl_CarregandoTela = nullptr;
    TButton *Btn_Minimizar = nullptr;
    TButton *Btn_Fechar = nullptr;
    TJvMainMenu *MainMenu = nullptr;

protected:
    void DoCreate() override;
    void DoShow() override;
    bool eventFilter(QObject *AObjeto, QEvent *AEvento) override;

private:
    void CarregarFotoUsuario();
    // The registered dashboard screen, or the classic home screen while none is registered.
    TForm *FTelaInicial = nullptr;
    T_ConstruirMenuDinamicoDashboard *FCriarMenuDinamico = nullptr;
    bool FArrastando = false;
    QPoint FPegada;
};
