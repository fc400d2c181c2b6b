/*
 * Declares the three-answer dialog, whose buttons store their result in FResult and whose base
 * class calls back for showing, Escape and the first focus.
 */
#pragma once
#include <QPointer>

#include "TDialogoDashboard2.h"

// The three-way question of the dashboard-2 theme: "Repetir" (4), "Ignorar" (5)
// and "Cancelar" (2); 0 when closed without a button.
class Tf_TriConfirmacaoDashboard2 : public TDialogoDashboard2 {
    Q_OBJECT
public:
    explicit Tf_TriConfirmacaoDashboard2(TComponent *AOwner);

    static Tf_TriConfirmacaoDashboard2 *GetInstance();
    int Confirmacao(const QString &pConfirmacao, const QString &pTitulo, bool pDefaultYes);

    TButton *Btn_Repetir = nullptr;
    TButton *Btn_Ignorar = nullptr;
    TButton *Btn_Cancelar = nullptr;

protected:
    void DoShow() override;
    // Goes through the button's own handler, so Escape returns 2 and not 0.
    void Escape() override { Btn_Cancelar->click(); }
    // Despite its name, FDefaultYes set to true starts on Btn_Ignorar, and false on Btn_Repetir.
    QWidget *FocoInicial() override { return FDefaultYes ? Btn_Ignorar : Btn_Repetir; }

private:
    bool FDefaultYes = false;
    int FResult = 0;
    static inline QPointer<Tf_TriConfirmacaoDashboard2> FInstancia;
};
