#pragma once
#include "TForm.h"

// The base of the system's dialogs: while one is open the main window is
// dimmed (when the main window can and the theme is dashboard 2), and the
// dialog's own show handler reports errors with where they came from.
class TModalEscurecer : public TForm {
    Q_OBJECT
public:
    explicit TModalEscurecer(TComponent *pOwner, QWidget *AParent = nullptr);
    ~TModalEscurecer() override;

    // Takes over the show and close handlers assigned during construction, then runs OnCreate.
    void AfterConstruction() override;

    virtual void FormShow(QObject *Sender);
    virtual void FormClose(QObject *Sender, TCloseAction &Action);

    bool Escureceu() const { return FEscureceu; }
    bool Aberto() const { return FAberto; }

protected:
    bool FDesabilitarEscurecimento = false;  // set in a descendant's constructor to opt out
    bool FHabilitarOverlayClicavel = false;

private:
    void Clarear();

    bool FEscureceu = false;
    bool FAberto = false;
    TCloseEvent FOnClose;
    TNotifyEvent FOnShow;
};
