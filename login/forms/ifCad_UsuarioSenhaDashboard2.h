#pragma once
#include "StdCtrls.h"
#include "uT_Modal.h"
#include "ui/cadastro/TDescricaoTela.h"

class TCad_Usuario;

// The dashboard-style password change: checks the current password of the user
// the caller edits and puts the new one into the entity; OK means the caller
// holds the new password and saves the entity itself.
class TfCad_UsuarioSenhaDashboard2 : public TModal {
    Q_OBJECT
public:
    TfCad_UsuarioSenhaDashboard2(TComponent *AOwner, TCad_Usuario *pUsuario);
    ~TfCad_UsuarioSenhaDashboard2() override;

    TCad_Usuario *FCad_Usuario = nullptr;  // the caller's, not owned

    TEdit *Ed_SenhaAntiga = nullptr;
    TEdit *Ed_SenhaNova = nullptr;
    TEdit *Ed_confirmacao = nullptr;
    TButton *RzButton1 = nullptr;
    TButton *Btn_Cancelar = nullptr;

    void RzButton1Click(QObject *Sender);
    void Btn_CancelarClick(QObject *Sender);

protected:
    void DoShow() override;

private:
    TConstrutorTela FConstrutor;
};

extern TfCad_UsuarioSenhaDashboard2 *fCad_UsuarioSenhaDashboard2;
