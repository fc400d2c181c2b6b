#pragma once
#include <QString>
#include <memory>

#include "TControlBase.h"
#include "uT_TipoComumEvento.h"
#include "enums/TProgressOperacao.h"

// What both progress windows (desktop and new touch) offer the facade.
class IJanelaProgresso {
public:
    virtual ~IJanelaProgresso() = default;
    virtual QString Titulo() const = 0;
    virtual void SetTitulo(const QString &pValor) = 0;
    virtual QString Mensagem() const = 0;
    virtual void SetMensagem(const QString &pValor) = 0;
    virtual bool ButtonCancelar() const = 0;
    virtual void SetButtonCancelar(bool pValor) = 0;
    virtual bool ProgressBarVisivel() const = 0;
    virtual void SetProgressBarVisivel(bool pValor) = 0;
    virtual void Progress(QObject *pSender, const QString &pMensagem, int pPos, int pMax,
                          TProgressOperacao pOperacao) = 0;
    virtual void Mostrar() = 0;
    virtual void Esconder() = 0;
    virtual void Fechar() = 0;
    virtual bool Mostrando() const = 0;
    virtual QObject *Objeto() = 0;
    TAbsCancelEvent OnCancel;

    // pPos of pMax in per cent, 0 to 100 (0 when pMax is below 1).
    static double Percentual(int pPos, int pMax);
};

// The progress dialog of a long operation on the GUI thread: create, set the
// title, Show, call Progress at each step (each call lets the dialog paint and
// hear Cancel), then Hide, Close and free. The desktop or the touch window is
// chosen once, at creation.
class Tf_Progress : public TObjectComponent {
    Q_OBJECT
public:
    explicit Tf_Progress(TComponent *AOwner);
    ~Tf_Progress() override;

    void Show();
    void Hide();
    void Close();
    void Progress(QObject *pSender, const QString &pMensagem, int pPos, int pMax, TProgressOperacao pOperacao);
    // Progress as an event for operations that report through one.
    TAbsProgressEvent EventoProgresso();

    QString Titulo() const { return FProgress->Titulo(); }
    void SetTitulo(const QString &pValor) { FProgress->SetTitulo(pValor); }
    QString Mensagem() const { return FProgress->Mensagem(); }
    void SetMensagem(const QString &pValor) { FProgress->SetMensagem(pValor); }
    bool ButtonCancelar() const { return FProgress->ButtonCancelar(); }
    void SetButtonCancelar(bool pValor) { FProgress->SetButtonCancelar(pValor); }
    bool ProgressBarVisivel() const { return FProgress->ProgressBarVisivel(); }
    void SetProgressBarVisivel(bool pValor) { FProgress->SetProgressBarVisivel(pValor); }
    bool Showing() const { return FProgress->Mostrando(); }
    bool Visible() const { return Showing(); }
    void SetVisible(bool pValor) { pValor ? Show() : Hide(); }
    bool UsaFMX() const { return FUsaFMX; }
    IJanelaProgresso *Janela() const { return FProgress.get(); }

    TAbsCancelEvent OnCancel;

private:
    bool FUsaFMX = false;
    std::unique_ptr<IJanelaProgresso> FProgress;
};
