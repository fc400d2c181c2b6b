#pragma once
#include <memory>

#include "uT_Modal.h"

class TButton;
class TConstrutorTela;

// Asked when a phone pick finds no linked Google account: "Vincular conta Google"
// links it and closes with OK; "X" or Esc closes with Cancel.
class TfOtr_GoogleContactsLogin : public TModal {
    Q_OBJECT
public:
    explicit TfOtr_GoogleContactsLogin(TComponent *AOwner);
    ~TfOtr_GoogleContactsLogin() override;
    void Btn_LogarClick();

    TButton *Btn_Logar = nullptr;
    TButton *Btn_Fechar = nullptr;

private:
    std::unique_ptr<TConstrutorTela> FConstrutor;
};

// The phone pick of the phone edits: the operator's Google contacts, refreshed (or linked first).
QString EscolherTelefoneGoogle();
// The cache refreshed for a linked operator before a lookup lists it.
void AtualizarContatosDoUsuario();
