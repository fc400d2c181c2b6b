#pragma once
#include <QList>
#include <QPointer>
#include <QString>
#include <functional>

#include "AdvCtrls.h"
#include "TControlBase.h"
#include "TPZ_Interface.h"
#include "enums/TAlinhamento.h"

class QLabel;
class QTimer;
class QVBoxLayout;
class QHBoxLayout;
class T_MenuDinamico;

// Shared by every menu, written by each new one: the entry font and height.
namespace uT_MenuDinamico {
enum TTipoMenu { TTpMn_Completo = 0, TTpMn_Simples = 1 };
// The core has an alignment of its own under the same name.
enum TAlinhamento { TAl_Esquerda = 0, TAl_Direita = 1 };
extern QString NomeFonte;
extern int AlturaItem;
}  // namespace uT_MenuDinamico
using uT_MenuDinamico::TTipoMenu;
using uT_MenuDinamico::TTpMn_Completo;
using uT_MenuDinamico::TTpMn_Simples;
using uT_MenuDinamico::TAl_Esquerda;
using uT_MenuDinamico::TAl_Direita;
using TAlinhamentoMenu = uT_MenuDinamico::TAlinhamento;

using T_MenuDinamicoGetTop = std::function<int()>;

// A panel that places itself when shown: a popup opens where GetTop says.
class TPanelMenuTopDinamico : public TAdvSmoothPanel {
    Q_OBJECT
public:
    using TAdvSmoothPanel::TAdvSmoothPanel;
    T_MenuDinamicoGetTop GetTop;
    void SetVisible(bool pEnabled);
};

// One entry of a hover menu and its sub-entries. The entries are owned by the
// form that hosts the menu; an entry frees only its dictionary.
class T_MenuDinamicoItem : public TObjectComponent {
    Q_OBJECT
public:
    explicit T_MenuDinamicoItem(TComponent *AOwner);

    QString Caption() const { return FCaption; }
    void SetCaption(const QString &pCaption);
    QString Icone;
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool pEnabled);
    bool Visible() const { return FVisible; }
    void SetVisible(bool pVisible);
    TNotifyEvent OnClick() const { return FOnClick; }
    void SetOnClick(const TNotifyEvent &pEvento);
    bool Selected() const { return FSelected; }
    T_MenuDinamico *MenuPrincipal() const { return FMenuPrincipal; }
    TAlinhamentoMenu Alinhamento() const { return FAlinhamento; }
    int Nivel() const { return FNivel; }
    T_MenuDinamicoItem *Parent() const { return FParent; }

    void Add(T_MenuDinamicoItem *pItem);
    T_MenuDinamicoItem *Find(const QString &pCaption) const;
    // Sub-entries in the order they were added, with their keys.
    const QList<QPair<QString, T_MenuDinamicoItem *>> &Items() const { return FItems; }
    // A popup of a direct sub-entry is showing.
    bool MenuAberto() const;

    // The entry's own panel, its caption, and the popup of its sub-entries (the
    // host bar for the root).
    QWidget *PanelPrincipal() const { return FPanelPrincipal; }
    QLabel *Texto() const { return FTexto; }
    QWidget *PanelItens() const { return FPanelItens; }
    // The popup as a panel that places itself (none for the root).
    TPanelMenuTopDinamico *Popup() const { return qobject_cast<TPanelMenuTopDinamico *>(FPanelItens.data()); }
    // Columns of the popup (one until an overflow opens the next).
    int QuantidadeColunas() const { return int(FColunas.size()); }
    bool FirstPanel() const { return FFirstPanel; }

    void OnMouseEnter(QObject *Sender);
    void OnMouseLeave(QObject *Sender);
    void OnTimer();
    void OnTimerEnter();
    void ItemClick();

protected:
    bool eventFilter(QObject *AObjeto, QEvent *AEvento) override;

private:
    friend class T_MenuDinamico;
    T_MenuDinamicoItem *DonoDasColunas();
    void NovaColuna();
    void CriarPopup(T_MenuDinamicoItem *P);
    void CriarPainel(T_MenuDinamicoItem *P);
    void PintarFundo(TColor pCor, TColor pTitulo);
    void AplicarCorTexto();
    void SelecionarAteARaiz(bool pSelecionado);
    void AjustarAltura();
    QWidget *Form() const;

    TColor FCorFont = 0;
    QList<QPair<QString, T_MenuDinamicoItem *>> FItems;
    TNotifyEvent FOnClick;
    QPointer<QWidget> FCurrentPanelItens;
    QList<TPanelMenuTopDinamico *> FColunas;
    QPointer<QWidget> FPanelPrincipal;
    bool FSelected = false;
    QTimer *FTimer = nullptr;
    QTimer *FTimerEnter = nullptr;
    QLabel *FTexto = nullptr;
    QLabel *FIcone = nullptr;
    QLabel *FSeta = nullptr;
    bool FFirstPanel = false;
    bool FEnabled = true;
    bool FVisible = true;
    T_MenuDinamico *FMenuPrincipal = nullptr;
    QString FCaption;
    TTipoMenu FTipo = TTpMn_Completo;
    int FLargura = 200;
    int FFontSize = 8;
    int FFontHeigth = -11;
    int FNivel = -1;
    QPointer<QWidget> FPanelItens;
    T_MenuDinamicoItem *FParent = nullptr;
    TAlinhamentoMenu FAlinhamento = TAl_Esquerda;
    bool FFechando = false;
    bool FAbrindo = false;
};

// A hover menu drawn from panels: a bar of top-level entries, drop-downs under
// them, fly-outs beside their entries that wrap into columns.
class T_MenuDinamico : public TObjectComponent {
    Q_OBJECT
public:
    // AOwner is the form (its monitor sizes the entries); pPanel the host bar.
    T_MenuDinamico(TComponent *AOwner, QWidget *pPanel);

    int Largura() const { return FLargura; }
    void SetLargura(int v);
    int FontSize() const { return FFontSize; }
    void SetFontSize(int v);
    int FontHeigth() const { return FFontHeigth; }
    void SetFontHeigth(int v);
    TTipoMenu Tipo() const { return FTipo; }
    void SetTipo(TTipoMenu v);
    TAlinhamentoMenu Alinhamento() const { return FAlinhamento; }
    void SetAlinhamento(TAlinhamentoMenu v);
    T_MenuDinamicoItem *Items() const { return FItems; }
    QWidget *PanelPrincipal() const { return FPanelPrincipal; }

    // Walks a path of captions from the root, creating the entries that are
    // missing (owned by pDono); the last one gets the click, state and name.
    T_MenuDinamicoItem *AdicionarCaminho(TComponent *pDono, const QStringList &pCaminho, const TNotifyEvent &pClick,
                                         bool pEnabled, const QString &pNome = QString(), const QString &pIcone = QString());

private:
    int FLargura = 200;
    int FFontSize = 8;
    int FFontHeigth = -11;
    TTipoMenu FTipo = TTpMn_Completo;
    TAlinhamentoMenu FAlinhamento = TAl_Esquerda;
    QPointer<QWidget> FPanelPrincipal;
    T_MenuDinamicoItem *FItems = nullptr;
};
