#pragma once
#include <QPointer>

#include "TDialogoDashboard2.h"

// The yes/no question of the dashboard-2 theme: "Confirmar" and "Cancelar".
class Tf_ConfirmacaoDashboard2 : public TDialogoDashboard2 {
    Q_OBJECT
public:
    explicit Tf_ConfirmacaoDashboard2(TComponent *AOwner);

    // Frees the instance made last unless it is still showing, and makes a new one.
    static Tf_ConfirmacaoDashboard2 *GetInstance();
    // True exactly when the operator confirmed.
    bool Confirmacao(const QString &pConfirmacao, const QString &pTitulo, bool pDefaultYes);

    TButton *Btn_Fechar = nullptr;
    TButton *Btn_Cancelar = nullptr;
    bool DefaultYes() const { return FDefaultYes; }

protected:
    void DoShow() override;
    void Escape() override { Btn_Cancelar->click(); }
    // Where the default answer is, set directly rather than by a synthesised key.
    QWidget *FocoInicial() override { return FDefaultYes ? Btn_Fechar : Btn_Cancelar; }

private:
    bool FDefaultYes = false;
    static inline QPointer<Tf_ConfirmacaoDashboard2> FInstancia;
};
