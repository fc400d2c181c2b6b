#pragma once
#include "DBCtrls.h"
#include "StdCtrls.h"
#include "uT_Modal.h"
#include "ui/cadastro/TDescricaoTela.h"

class TCad_Usuario;

// The operator changes the own password: the current one is checked as the
// login checks it, the new one follows the password rules and is stored as its
// hash. The row is the first user of the process (the one who logged in).
class TfCad_UsuarioSenha : public TModal {
    Q_OBJECT
public:
    explicit TfCad_UsuarioSenha(TComponent *AOwner);
    ~TfCad_UsuarioSenha() override;

    TCad_Usuario *FCad_Usuario = nullptr;

    TRzDBEdit *DBEd_Codigo = nullptr;
    TRzDBEdit *DBEd_Nome = nullptr;
    TEdit *Ed_SenhaAntiga = nullptr;
    TEdit *Ed_SenhaNova = nullptr;
    TEdit *Ed_confirmacao = nullptr;
    TButton *Btn_Editar = nullptr;
    TButton *Btn_Gravar = nullptr;
    TButton *Btn_Cancelar = nullptr;
    TLabel *lbl_MsgPdvPAFNFce = nullptr;

    void FormCreate(QObject *Sender);
    void FormKeyDown(QObject *Sender, int &Key, Qt::KeyboardModifiers Shift);
    void FormCloseQuery(QObject *Sender, bool &CanClose);
    void Btn_EditarClick(QObject *Sender);
    void Btn_GravarClick(QObject *Sender);
    void Btn_CancelarClick(QObject *Sender);
    void HabilitaForm(bool pEnabled);
    void LimpaEdits();

protected:
    void DoShow() override;
    void closeEvent(QCloseEvent *AEvent) override;

private:
    void Recarregar();
    TConstrutorTela FConstrutor;
};

// Both password forms: the current password must be the user's, then the new
// one follows the rules; the field at fault takes the focus before the error.
void ConferirTrocaDeSenha(TCad_Usuario *pUsuario, TEdit *pAntiga, TEdit *pNova, TEdit *pConfirmacao);

// The screen's single instance, cleared when it is destroyed.
extern TfCad_UsuarioSenha *fCad_UsuarioSenha;
