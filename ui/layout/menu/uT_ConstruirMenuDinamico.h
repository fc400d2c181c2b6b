#pragma once
#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <functional>

class QEvent;
class QLabel;
class QWidget;
class T_MenuDinamico;

// The folding bars of both main windows: the bar of menus and search folds
// away and comes back when the pointer rests near the top of the screen, as
// each user's "Menu Dinâmico" setting says (0 automatic: folds on monitors
// lower than 1080 pixels; 1 always; 2 never). The same objects show the badge
// of pending notifications while the bar is folded.
class T_MenuDinamicoGenerico : public QObject {
    Q_OBJECT
public:
    ~T_MenuDinamicoGenerico() override;

    // MENU_DINAMICO of the current user's SYS_CORES row; no row or null is 0.
    static int GetMenuDinamicoUsuario();
    // Where the setting comes from (tests); empty: the default database.
    static void SetLeitorMenuDinamico(std::function<int()> pLeitor);
    // Whether the global search's window is showing: the bar never folds under it.
    static void SetBuscaVisivel(std::function<bool()> pVisivel);

    virtual void AtivaDesativaMenuDinamico(QObject *Sender);
    void AppMessage(QObject *Receiver, QEvent *Msg, bool &Handled);
    // y is the pointer's screen coordinate.
    void MonitorarMouse(int y);
    virtual void AbrirMenu() = 0;
    virtual void FecharMenu() = 0;
    void ShowAlertNotify(int pCount);

    bool Dobravel() const { return FDobravel; }
    int AlturaAbrir() const { return FAlturaAbrir; }
    int AlturaFechar() const { return FAlturaFechar; }
    QLabel *Notify() const { return FNotify; }
    // The delay before a fold or unfold, 700 ms.
    static constexpr int kEspera = 700;

protected:
    T_MenuDinamicoGenerico() = default;
    void Construir(QWidget *pForm, QWidget *pBarraSuperior, QWidget *pBarraPesquisa);
    // Whether anything open forbids folding (menus, the search window).
    virtual bool PodeFechar() const;
    virtual bool MaisAcessadasAberto() const { return false; }
    virtual void DefinirZonas() = 0;
    virtual void FixarBarras() = 0;
    virtual void AtualizarAlertas();
    bool Escutando() const { return FEscutando; }
    void Escutar(bool pEscutar);
    void Congelado(const std::function<void()> &pPasso);

    int FAlturaAbrir = 0;
    int FAlturaFechar = 0;
    int FUltimaPosY = 0;
    bool FManteveOnTop = false;
    bool FManteveOnBotton = false;
    QElapsedTimer FDataAbriu;
    QElapsedTimer FDataFechou;
    QPointer<QLabel> FNotify;
    QPointer<QWidget> FForm;
    int FNumberOfNotify = 0;
    QPointer<QWidget> FBarraSuperior;
    QPointer<QWidget> FBarraPesquisa;
    bool FDobravel = false;
    bool FClassico = true;

private:
    bool FEscutando = false;
};

// The classic window: its title line, the module bar's title and the menu bar.
class T_ConstruirMenuDinamico : public T_MenuDinamicoGenerico {
    Q_OBJECT
public:
    void ConstruirMenuDinamico(QWidget *pForm, QWidget *pBarraSuperior, QWidget *pBarraPesquisa, QWidget *pBarraMenus);
    static T_ConstruirMenuDinamico *getInstance();
    ~T_ConstruirMenuDinamico() override;

    void AbrirMenu() override;
    void FecharMenu() override;
    void ShowAlertFaturaVencida(bool pFaturaVencida);
    void ShowAlertFaturaAVencer(bool pFaturaAVencer);
    QLabel *FaturaVencida() const { return FFaturaVencida; }
    QLabel *FaturaAVencer() const { return FFaturaAVencer; }

protected:
    void DefinirZonas() override;
    void FixarBarras() override;
    void AtualizarAlertas() override;

private:
    QPointer<QWidget> FBarraMenus;
    bool FExisteFaturaAVencer = false;
    bool FExisteFaturaVencida = false;
    QPointer<QLabel> FFaturaVencida;
    QPointer<QLabel> FFaturaAVencer;
};

// The dashboard window: its thin top bar, the bar of search and menus, the menu
// panel, the strip that drags it, and its four dynamic menus.
class T_ConstruirMenuDinamicoDashboard : public T_MenuDinamicoGenerico {
    Q_OBJECT
public:
    void ConstruirMenuDinamicoDashboard(QWidget *pForm, QWidget *pBarraSuperior, QWidget *pBarraPesquisa,
                                        QWidget *pBarraMenus, QWidget *pBarraMoverTela, T_MenuDinamico *pMainMenu,
                                        T_MenuDinamico *pMenuMaisAcessadas, T_MenuDinamico *pMenuInfoUsuario,
                                        T_MenuDinamico *pMenuMaisInfo);
    static T_ConstruirMenuDinamicoDashboard *getInstance();
    ~T_ConstruirMenuDinamicoDashboard() override;

    void AtivaDesativaMenuDinamico(QObject *Sender) override;
    void AbrirMenu() override;
    void FecharMenu() override;

protected:
    bool PodeFechar() const override;
    bool MaisAcessadasAberto() const override;
    void DefinirZonas() override;
    void FixarBarras() override;

private:
    void Reencontrar();
    QPointer<QWidget> FBarraMenus;
    QPointer<QWidget> FBarraMoverTela;
    QPointer<T_MenuDinamico> FMainMenu;
    QPointer<T_MenuDinamico> FMenuMaisAcessadas;
    QPointer<T_MenuDinamico> FMenuInfoUsuario;
    QPointer<T_MenuDinamico> FMenuMaisInfo;
};
