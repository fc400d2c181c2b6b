#pragma once
#include <QLabel>
#include <QListWidget>
#include <QStringList>

#include "StdCtrls.h"
#include "TForm.h"

// The full-screen touch picker: a dimmed screen, a card with the title, a
// "Cancelar" button and one large row per choice (number badge, text, ">").
// A tap, a double tap, Enter, the numeric keypad and the arrows answer.
class TfOtr_ConsultaTipoFMX : public TForm {
    Q_OBJECT
public:
    explicit TfOtr_ConsultaTipoFMX(TComponent *pOwner);

    // The 0-based row chosen, or -1 on cancel (or with nothing to choose).
    int Execute(int pWidth);
    void AssignItems(const QStringList &pItems);
    void SetItemIndex(int pIndex);
    int ItemIndex() const { return FItemIndex; }
    const QStringList &Items() const { return FItems; }

    // Card width and list height for a list of pLinhas on a work area pAreaTrabalho high.
    static int LarguraCartao(int pWidth);
    static int AlturaLista(int pLinhas, int pAreaTrabalho);
    static constexpr int kAlturaLinha = 68;

    QWidget *Ll_Content = nullptr;
    QLabel *TxtVw_Titulo = nullptr;
    QLabel *TxtVw_Rodape = nullptr;
    TButton *Btn_Cancelar = nullptr;
    QListWidget *ListBox_Principal = nullptr;

private:
    void ListBox_PrincipalKeyDown(int &Key, Qt::KeyboardModifiers Shift);
    void ListBox_PrincipalItemClick(int pRow);

    int FItemIndex = -1;
    QStringList FItems;
};
