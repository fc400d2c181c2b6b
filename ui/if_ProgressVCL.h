/*
 * Declares the window through which callers follow a running job. The title, message and
 * visibility getters read straight from the widgets below, which hold that state themselves, so
 * there is no separate field to keep in step. Mostrar and Esconder only switch the window on and
 * off, while Fechar goes through the form's Close.
 */
#pragma once
#include "AdvCtrls.h"
#include "StdCtrls.h"
#include "if_Progress.h"
#include "uT_Modal.h"
#include "enums/TProgressOperacao.h"

// The desktop progress window: title, a percentage gauge or an endless
// spinner, the message and an optional "Cancelar".
class Tf_ProgressVCL : public TModal, public IJanelaProgresso {
    Q_OBJECT
public:
    explicit Tf_ProgressVCL(TComponent *AOwner);

    QString Titulo() const override { return Lbl_Titulo->Caption(); }
    void SetTitulo(const QString &pValor) override;
    QString Mensagem() const override { return Lbl_Status->Caption(); }
    void SetMensagem(const QString &pValor) override;
    // isHidden reads the panel's own flag, so a panel left on counts as present even while the
    // window is off screen; isVisible would be false then.
    bool ButtonCancelar() const override { return !Pnl_CancelarNovo->isHidden(); }
    void SetButtonCancelar(bool pValor) override;
    bool ProgressBarVisivel() const override { return !ProgressDinamico->isHidden(); }
    void SetProgressBarVisivel(bool pValor) override;
    void Progress(QObject *pSender, const QString &pMensagem, int pPos, int pMax,
                  TProgressOperacao pOperacao) override;
    void Mostrar() override { Show(); }
    void Esconder() override { hide(); }
    void Fechar() override { Close(); }
    bool Mostrando() const override { return isVisible(); }
    QObject *Objeto() override { return this; }

    TPanel *Pnl_ProgressNovo = nullptr;
    TPanel *Pnl_GeralNovo = nullptr;
    TPanel *Pnl_CancelarNovo = nullptr;
    TButton *Btn_Cancelar = nullptr;
    TLabel *Lbl_Titulo = nullptr;
    TAdvCircularProgress *ProgressFixo = nullptr;
    TAdvGaugeCircle *ProgressDinamico = nullptr;
    TLabel *Lbl_Status = nullptr;

private:
    void AjustarAltura();
    void Cancelar();
    void MostrarVCL(QObject *Sender);
};
