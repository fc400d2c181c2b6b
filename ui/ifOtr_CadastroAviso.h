#pragma once
#include "StdCtrls.h"
#include "uT_Modal.h"

class QTimer;

// The notice stored for a customer or supplier, kept in front of the operator
// for a few seconds: "Confirmar" unlocks when the count reaches zero and is
// the only way out.
class TfOtr_CadastroAviso : public TModal {
    Q_OBJECT
public:
    explicit TfOtr_CadastroAviso(TComponent *AOwner);

    void SetSegundos(int pSegundos);
    int Segundos() const { return FSegundos; }
    QTimer *Timer() const { return FTimer; }

    TLabel *Lbl_Topo = nullptr;
    TMemo *Mm_Texto = nullptr;
    TPanel *RzPanel1 = nullptr;
    TButton *Btn_Confirmar = nullptr;

protected:
    void DoShow() override;

private:
    void Tique();

    QTimer *FTimer = nullptr;
    int FSegundos = 0;
};

class T_CadastroAviso {
public:
    T_CadastroAviso() = delete;
    // Shows the notice modally; an empty or blank notice shows nothing.
    static void Execute(const QString &pAviso, int pSegundos);
};
