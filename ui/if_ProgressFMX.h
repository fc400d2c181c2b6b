#pragma once
#include "AdvCtrls.h"
#include "TModalFullScreenFMX.h"
#include "if_Progress.h"
#include "enums/TProgressOperacao.h"

class QScrollArea;

// The progress overlay of the new touch screens: a card over the dimmed work
// area with a percentage ring or a spinner, the message and "Cancelar".
class Tf_ProgressFMX : public TModalFullScreenFMX, public IJanelaProgresso {
    Q_OBJECT
public:
    explicit Tf_ProgressFMX(TComponent *AOwner);

    QString Titulo() const override { return Txt_Titulo->Caption(); }
    void SetTitulo(const QString &pValor) override;
    QString Mensagem() const override { return Txt_Mensagem->Caption(); }
    void SetMensagem(const QString &pValor) override;
    bool ButtonCancelar() const override { return !Ll_Botoes->isHidden(); }
    void SetButtonCancelar(bool pValor) override { Ll_Botoes->setVisible(pValor); }
    bool ProgressBarVisivel() const override { return FProgressBarVisivel; }
    void SetProgressBarVisivel(bool pValor) override;
    void Progress(QObject *pSender, const QString &pMensagem, int pPos, int pMax,
                  TProgressOperacao pOperacao) override;
    void Mostrar() override { Show(); }
    void Esconder() override;
    void Fechar() override { Esconder(); }
    bool Mostrando() const override { return isVisible(); }
    QObject *Objeto() override { return this; }

    // The message label's height: 27 per line or per 48 characters, at least 54.
    static int AlturaMensagem(const QString &pTexto);

    QWidget *Ll_Titulo = nullptr;
    TLabel *Txt_Titulo = nullptr;
    TAdvGaugeCircle *Prg_Determinado = nullptr;
    TLabel *Txt_Percentual = nullptr;
    TAdvCircularProgress *Ani_Indeterminado = nullptr;
    QScrollArea *Vsv_Mensagem = nullptr;
    TLabel *Txt_Mensagem = nullptr;
    QWidget *Ll_Botoes = nullptr;
    TButton *Btn_Cancelar = nullptr;

protected:
    void DoShow() override;
    void closeEvent(QCloseEvent *AEvent) override;

private:
    void Cancelar();
    void AplicarTema();
    void AjustarSpinner();

    bool FProgressBarVisivel = true;
};
