#pragma once
#include <QPointer>

#include "JvCtrls.h"
#include "Menus.h"
#include "StdCtrls.h"
#include "uT_TipoComumInterface.h"

class Tfrm_BarraModularMainController;
class TOtr_MainControllerGenerica;
class QTabBar;

// The frame every screen opens in: an MDI parent whose screens are maximised
// children, one tab each. Screens open once per global variable after the
// permission check; a closed screen is hidden and kept unless it must be freed.
class TMain : public TForm, public IMainForm, public IMainFormMenus {
    Q_OBJECT
    Q_INTERFACES(IMainForm IMainFormMenus)
public:
    TMain(TComponent *AOwner, TOtr_MainControllerGenerica *pControlador);
    ~TMain() override;

    virtual Tfrm_BarraModularMainController *getBarraModular() = 0;
    virtual QToolBar *getjtbMenus() = 0;
    virtual TMainMenu *getMainMenu() = 0;
    virtual QTabBar *getTbCtrl() = 0;
    virtual TPanel *getPnlCarregandoTela() = 0;
    virtual void AtivaDesativaMenuDinamico() {}

    // IMainForm
    void ShowModuloChines(QObject *Sender) override;
    void ShowForm(void *pFormVariavel, const QMetaObject *pFormClass) override;
    void AddFormLista(void *pFormVariavel) override;
    void SetActiveClose(void *pFormVariavel) override;
    void FecharTelaAtiva(QObject *Sender) override;
    void ShowTelaCaption(const QString &pCaption) override;
    void CriarMenuRelatorioDinamico() override;

    // IMainFormMenus
    void CriarDivisoria(const QStringList &pCaminho) override;
    void CriarMenu(const QStringList &pCaminho, const QString &pMenu, bool pEnabled) override;
    void CriarMenu(const QStringList &pCaminho, void *pFormVariavel, const QMetaObject *pFormClass,
                   const QString &pMenu, bool pEnabled) override;
    void SetMenuItens() override;
    QWidget *getFaturaVencida() override;
    QWidget *getFaturaAberta() override;
    QWidget *getEdPesquisa() override;
    TMenuRecDictionary *getRecMenu() override;
    void PreencheTelasMaisAcessadas() override;
    void ShowPedido(int pPedidoID) override;

    // The screens inside the window, in creation order.
    QList<TForm *> TelasAbertas() const;
    TForm *TelaAtiva() const;
    // The open screens that would refuse to close now (still editing), by caption.
    QStringList TelasQueRecusam() const;
    TOtr_MainControllerGenerica *Controlador() const { return FControlador; }

protected:
    void DoCreate() override;
    void DoShow() override;
    void DoClose(TCloseAction &Action) override;
    // Shows the home screen (when the last tab closes).
    void MostrarTelaInicial();
    void FormCloseFilho(QObject *Sender, TCloseAction &Action);
    // The tab of a screen: the module bar's in the classic window, the window's own strip otherwise.
    virtual void AbaAdicionar(TForm *pTela);
    virtual void AbaRemover(TForm *pTela);
    virtual void AbaAtivar(TForm *pTela);
    virtual void AbaTitulo(TForm *pTela);
    void FormActivateFilho(TForm *pTela);
    // The active screen closed: the screen of the tab now chosen comes forward, or the home screen.
    void MostrarProxima(TForm *pRetirada);
    // Ctrl+Tab / Ctrl+F6 (and with Shift, backwards): the next tab's screen, as a click on it.
    void ProximaAba(bool pAvancar);
    bool eventFilter(QObject *AObjeto, QEvent *AEvento) override;
    void FormCloseMain(TCloseAction &Action);
    TMenuItem *Caminhar(const QStringList &pCaminho, bool pUltimoNovo);
    void RegistrarMenu(TMenuItem *pItem, void *pFormVariavel, const QMetaObject *pFormClass);
    void ReconstruirBarraMenus();
    // Greys out every branch of the menu whose entries are all greyed out; true when usable.
    static bool DesabilitarRamosSemEntradas(TMenuItem *pItem);

    TOtr_MainControllerGenerica *FControlador;
    QTimer *FTimerAfterShow = nullptr;
};
