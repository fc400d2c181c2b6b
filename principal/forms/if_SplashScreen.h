#pragma once
#include "ExtCtrls.h"
#include "StdCtrls.h"

// The full-screen progress screen of the start-up after login, with one line
// that the callers change step by step.
class TfOtr_SplashScreen : public TForm {
    Q_OBJECT
public:
    explicit TfOtr_SplashScreen(TComponent *AOwner);
    void updateProgress(const QString &pTexto);
    TImage *Image1 = nullptr;
    TPanel *Pnl_Conteudo = nullptr;
    TLabel *Lbl_Processo = nullptr;
    TLabel *Lbl_ProcessoTexto = nullptr;

protected:
    void DoCreate() override;
};
