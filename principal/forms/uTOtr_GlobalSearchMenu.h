#pragma once
#include <QList>
#include <QString>
#include <functional>

#include "Menus.h"

class TCustomIniFile;
class IGlobalSearch;

// The model behind the global screen search: one entry per reachable command of
// the main window's menus, its access count from PESQUISA.INI, the ten most
// used, and the rules that order and match entries against typed text.
namespace uTOtr_GlobalSearchMenu {

// One searchable entry (not the main controller's access record of the same name).
class TEventos {
public:
    TNotifyEvent FEvento;
    TMenuItem *FMenuItem = nullptr;
    qint32 FAcessos = 0;
    qint32 FNiveis = 1;
    bool FEventoFiltrado = false;
};

} // namespace uTOtr_GlobalSearchMenu

enum TTipoPesquisa { TpPsq_MaisAcessadas, TpPsq_Pesquisada };

class TOtr_GlobalSearchMenu : public TObjectComponent {
    Q_OBJECT
public:
    using TEventos = uTOtr_GlobalSearchMenu::TEventos;

    static TOtr_GlobalSearchMenu *getInstance();
    static void INICIALIZAR();
    static void FINALIZAR();
    ~TOtr_GlobalSearchMenu() override;

    // The search window, created on first use by the window factory of the interface style.
    QObject *MenuCentral();
    IGlobalSearch *JanelaPesquisa();
    using TFabricaJanela = std::function<QObject *(TComponent *pDono)>;
    static void SetFabricaJanela(const TFabricaJanela &pFabrica);
    void OpenCentral(const QString &pTexto);
    void SetMenuItens();
    void preencherListaMaisAcessadas();
    void FreeAndNilSearchMenu();

    QList<TEventos *> &Eventos() { return FEventos; }
    QList<TEventos *> &EventosOrdenados() { return FEventosOrdenados; }
    QList<TEventos *> &EventosMaisAcessadas() { return FEventosMaisAcessadas; }

    // Offers a classic menu item: an entry is added unless it has no click handler
    // or it, its parent or its grandparent is hidden. A stored count that is not a
    // number reads as 0.
    void AddListaSetEvento(TMenuItem *pMenu, const TCustomIniFile *pIniFile, const QString &pSecao);

    // The rules, shared by both window styles.
    static int ContarNiveis(const TMenuItem *pMenu);
    static QString TextoPesquisavel(const TMenuItem *pMenu);
    static QString TextoNormalizado(const QString &pTexto);
    // pSemPalavrasCasa: what an entry answers when no word is left to test.
    static bool FiltrarEvento(TEventos *pEvento, const QString &pTextoNormalizado, bool pSemPalavrasCasa);
    static void OrdenarPorNiveis(QList<TEventos *> &pLista);
    // Moves the entries whose own caption holds the text to the front, at most pLimite of them (-1: all).
    static void PriorizarPorTitulo(QList<TEventos *> &pLista, const QString &pTextoNormalizado, int pLimite = -1);
    // The classic search: orders FEventos by levels and title, flags every entry,
    // and returns the first pMaximo matches.
    QList<TEventos *> PesquisarClassico(const QString &pTexto, int pMaximo = 30);

    // The window whose components are gathered (the application's main form when unset).
    void SetJanelaPrincipal(TComponent *pJanela) { FJanela = pJanela; }

private:
    explicit TOtr_GlobalSearchMenu();
    void Limpar();
    QObject *FMenuCentral = nullptr;
    TComponent *FJanela = nullptr;
    QList<TEventos *> FEventos;
    QList<TEventos *> FEventosOrdenados;
    QList<TEventos *> FEventosMaisAcessadas;
};
