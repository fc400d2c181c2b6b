#pragma once
#include <QPointer>
#include <functional>

#include "TForm.h"
#include "bPZ_Interface.h"
#include "cxControles.h"

class TPopupMenu;
class TMenuItem;
class TOptionsFormLink;
class T_CloneFormLink;

// The two icons of a screen of the main window, in its top right corner: the
// options menu (close other screens, edit the layout, a picture of the screen,
// its manual page) and the duplicate. Their operations are the main window's
// own tab routines, run for this screen.
class T_ControlOptionsFormLink : public TObjectComponent {
    Q_OBJECT
public:
    T_ControlOptionsFormLink(TForm *pForm, bool pHabilitarManipulaLayout);
    TOptionsFormLink *OptionsLink() const { return FOptionsLink; }
    T_CloneFormLink *CloneLink() const { return FCloneLink; }
    // For screens that put controls over the icons afterwards.
    static void BringToFront(TForm *pForm);

protected:
    bool eventFilter(QObject *pObjeto, QEvent *pEvento) override;

private:
    QPointer<TForm> FForm;
    T_CloneFormLink *FCloneLink = nullptr;
    TOptionsFormLink *FOptionsLink = nullptr;
};

class TOptionsFormLink : public TcxLabel, public TComponenteAuxiliar {
    Q_OBJECT
public:
    TOptionsFormLink(TComponent *pAowner, TForm *pForm, bool pHabilitarManipulaLayout);
    TPopupMenu *PopupMenu() const { return FPopupMenu; }
    // The entry of that caption ("Fechar todas", "Editar", ...), or null.
    TMenuItem *Item(const QString &pCaption) const;
    void setPosicao();
    // What a click on the icon does: the menu at the mouse.
    void AbrirMenu(const QPoint &pGlobal);

    void FecharTodas(int pModo);
    void Editar();
    void Salvar();
    void Informacoes();
    // The picture of the screen as a JPEG in the temporary folder, handed to the print.
    void Imprimir();

    // The print of a screen's picture (the caption without special characters and the
    // JPEG's path), installed at start by the management reports, a folder above this
    // one; without it "Imprimir" is not offered.
    using TImprimirTela = std::function<void(const QString &pCaption, const QString &pArquivo)>;
    static TImprimirTela &ImprimirTela();

protected:
    void mouseReleaseEvent(QMouseEvent *AEvent) override;

private:
    QPointer<TForm> FForm;
    TPopupMenu *FPopupMenu = nullptr;
};

class T_CloneFormLink : public TcxLabel, public TComponenteAuxiliar {
    Q_OBJECT
public:
    T_CloneFormLink(TComponent *pAowner, TForm *pForm);
    void setPosicao();
    // The copy of the screen, as the tab menu's "Duplicar Tela" makes it.
    TForm *DuplicarTelaClick();

private:
    QPointer<TForm> FForm;
};
