#pragma once
#include "TModalFullScreenFMX.h"

class QTimer;

// The party notice on the new touch screens: the same count, on a full-screen card.
class TfOtr_CadastroAvisoFMX : public TModalFullScreenFMX {
    Q_OBJECT
public:
    explicit TfOtr_CadastroAvisoFMX(TComponent *AOwner);
    ~TfOtr_CadastroAvisoFMX() override;

    void SetSegundos(int pSegundos);
    int Segundos() const { return FSegundos; }
    QTimer *Timer() const { return FTimer; }
    static TfOtr_CadastroAvisoFMX *Instancia() { return FInstancia; }

    TLabel *TxtVw_Titulo = nullptr;
    TMemo *Mm_Texto = nullptr;
    TButton *Btn_Confirmar = nullptr;

protected:
    void DoShow() override;
    // The window system's close request while counting changes nothing.
    TModalResult ResultadoPadrao() const override { return mrCancel; }
    void closeEvent(QCloseEvent *AEvent) override;

private:
    void Tique();
    void Destravar();

    QTimer *FTimer = nullptr;
    int FSegundos = 0;
    static inline TfOtr_CadastroAvisoFMX *FInstancia = nullptr;
};

class T_CadastroAvisoFMX {
public:
    T_CadastroAvisoFMX() = delete;
    static void Execute(const QString &pAviso, int pSegundos);
};
