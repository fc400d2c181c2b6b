#pragma once
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>

#include "ExtCtrls.h"
#include "Menus.h"
#include "TPZ_Interface.h"
#include "kvwTaskbarTabMgr.h"
#include "principal/uTOtr_MainControllerMenu.h"
#include "uT_ModulosSistema.h"
#include "uT_TipoComumInterface.h"
#include "enums/TSysPermicao.h"

class QTabBar;

// The one object behind the main window: builds the main menu, dispatches its
// clicks, counts the uses of each entry for the favourites, keeps the taskbar
// tabs, runs the start-up steps that wait for the window, the tab context menu,
// the help and link actions, and closes the system or logs the operator out.
namespace uTOtr_MainController {

// The access record of one counted menu entry.
class TEventos {
public:
    TNotifyEvent FEvento;
    TMenuItem *FMenu = nullptr;
    qint32 FAcessos = 0;
};

} // namespace uTOtr_MainController

class TOtr_MainControllerGenerica : public TObjectComponent {
    Q_OBJECT
public:
    using TEventos = uTOtr_MainController::TEventos;
    explicit TOtr_MainControllerGenerica(TComponent *AOwner = nullptr);
    ~TOtr_MainControllerGenerica() override;

    virtual void AtualizarDashboard() = 0;
    virtual void CarregarPermissaoAdministrador() {}
    virtual void ShowPedido(int) {}
    virtual void ShowPedidoCompra(int) {}
    virtual void ShowPedidoDevolucao(int) {}
    virtual void Inicializar(IMainFormMenus *pMain);
    virtual void SetMenus(IMainFormMenus *pMain) = 0;
    virtual void ClickMenu(QObject *Sender) = 0;

    // The after-show start-up, run once by its timer.
    void InicializaAfterShow();
    void InicializaMenus();

    // Favourites.
    void ShowClickGenerico(QObject *Sender);
    void ShowClickBarraDinamica(QObject *Sender);
    void OrdernarLista();
    // The window's wrapping of its menu entries: a record per entry with a click
    // handler, the count read from PESQUISA.INI, the click rebound to ShowClickGenerico.
    void EmbrulharMenus(const QList<TMenuItem *> &pItens);
    // A favourite's caption: grandparent " ->", parent " ->", own caption.
    static QString CaptionMaisAcessado(const TMenuItem *pMenu);
    static QString CodigoMenu(const QString &pModulo) { return uTOtr_MainController::CodigoMenu(pModulo); }

    TSysPermicao PermissaoTipo(const TSysModulo &pModulo);
    void clickFechar(QObject *Sender);
    void clickLogout(QObject *Sender);
    void clickMinimize(QObject *Sender);
    void ShowSearchMenu(QObject *Sender);

    // Tab context menu.
    void PopupMenuPgCtrlOnClick(QObject *Sender);
    // Closes one screen as the tab menu does; false when it refused.
    bool FecharTela(TForm *pTela);
    QString CapturarTela(bool toTemp);
    // Where the messaging folder takes the current screen's picture ("Compartilhar por
    // E-mail"); the tab menu's entry stays hidden while unset.
    static std::function<void(const QString &pArquivo)> &CompartilharEmail();
    // The same for "Compartilhar por WhatsApp".
    static std::function<void(const QString &pArquivo)> &CompartilharWhatsApp();
    // Where the dashboard folder prints the active screen's picture file ("Imprimir");
    // the tab menu's entry stays hidden while unset.
    static std::function<void(const QString &pCaption, const QString &pArquivo)> &ImprimirAba();
    TForm *DuplicarTela();
    // The tab menu's close entries around pTela's tab: 0 every other tab, 1 those to
    // its right, 2 those to its left (screens that refuse stay open).
    void FecharOutrasTelas(TForm *pTela, int pModo);
    // "Salvar": the current screen's picture in a file the operator names.
    void SalvarImagemTela();

    // Help, links and outside tools.
    void OpenAjuda();
    // The online manual's page of a screen class (its index page when it has none).
    void AbrirAjudaTela(const QString &pClasse);
    void OpenSuporte();
    void OpenPatternPrinters();
    void ClickHistoricoNotificacao(QObject *Sender);
    virtual void ClickPainelAviso(QObject *Sender);
    void showLinkUteis(int pTag);
    void ClickGerarAssinatura(QObject *Sender);
    void clickAcessoRemoto(QObject *Sender);
    bool verificaZelnarUtil();
    void showZelnarUtil(int pTag);
    void showOutrasSolucoes(int pTag);
    void showModuloChines(int) {}
    void clickShowStatusReplicacao(QObject *Sender);
    static QString GetLinkAjudaTela(const QString &pClasse, const QString &pProduto)
    {
        return uTOtr_MainController::GetLinkAjudaTela(pClasse, pProduto);
    }

    TMenuRecDictionary &RecMenu() { return FRecMenu; }
    QList<TEventos *> &Eventos() { return FEventos; }
    TkvwTaskbarTabMgr *ActTaskBar() const { return FActTaskBar; }
    TPopupMenu *PopupMenuPgCtrl() const { return FPopupMenuPgCtrl; }
    TForm *MainForm() const { return FMainForm; }
    bool Iniciado() const { return FIniciado; }
    const QStringList &PermissaoAdministradorLista() const { return FPermissaoAdministrador; }
    TTimer *TimerInicializacao() const { return FTimerInicializacao; }
    // The global variable of a screen class: where its single instance lives.
    TForm **VariavelForm(const QString &pClasse);
    // The main window's tab strip of open screens (tab data: the screen).
    QTabBar *TabCtrl() const;
    static TForm *FormDaAba(QTabBar *pAbas, int pIndice);
    // The registered class of a screen's meta-object.
    static const TFormClass *ClassePorMeta(const QMetaObject *pMeta);

    // Where pages open: the embedded browser's stand-in (the desktop browser by default).
    using TNavegador = std::function<void(const QString &pTitulo, const QString &pUrl)>;
    static void SetNavegador(const TNavegador &pNavegador);
    static void Navegar(const QString &pTitulo, const QString &pUrl);
    // How the logout starts the program again (a detached new process by default).
    static void SetNovaInstancia(const std::function<void()> &pNovaInstancia);
    static QString Endereco(const char *pNome) { return uTOtr_MainController::Endereco(pNome); }

protected:
    bool FecharTelas(bool pDashboards);
    QTimer *FTimerVencimento = nullptr;
    QPointer<TTimer> FTimerInicializacao;
    TkvwTaskbarTabMgr *FActTaskBar = nullptr;
    QList<TEventos *> FEventos;
    bool FIniciado = false;
    QPointer<TPopupMenu> FPopupMenuPgCtrl;
    QStringList FPermissaoAdministrador;
    QPointer<TForm> FMainForm;
    IMainFormMenus *FMain = nullptr;
    TMenuRecDictionary FRecMenu;
    bool FFlagNotificacaoCliente = false;
    bool FFlagPainelAviso = false;
    std::map<QString, TForm *> FVariaveis;
    // The click each counted entry had before it was wrapped, so a second wrapping counts once.
    QHash<TMenuItem *, TNotifyEvent> FOriginais;
};

class TOtr_MainController : public TOtr_MainControllerGenerica {
    Q_OBJECT
public:
    explicit TOtr_MainController(TComponent *AOwner = nullptr);
    static TOtr_MainController *getInstance();
    static void INICIALIZAR();
    static void FINALIZAR();

    void AtualizarDashboard() override;
    void CarregarPermissaoAdministrador() override;
    void SetMenus(IMainFormMenus *pMain) override;
    void ClickMenu(QObject *Sender) override;
    void ClickPainelAviso(QObject *Sender) override;
    static bool EntradaDisponivel(const QString &pNome) { return uTOtr_MainController::EntradaDisponivel(pNome); }
};
