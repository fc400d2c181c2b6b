#pragma once
#include "StdCtrls.h"
#include "TForm.h"

// The secondary (authorising) login: identifies a user of SYS_USUARIO by name
// and password or by access code, or checks typed credentials against those a
// caller requires (kept as a salted hash). Never changes the current user.
class Tf_LoginSecundario : public TForm {
    Q_OBJECT
public:
    explicit Tf_LoginSecundario(TComponent *AOwner);

    qint32 FIDUsuario = 0;
    bool FLoginBaseDados = true;
    QString FUsuario;       // required user name
    QString FSaltRequerido; // required password: salt and hash
    QString FHashRequerido;

    TPanel *Pnl_Usuario = nullptr;
    TEdit *Ed_Nome = nullptr;
    TEdit *Ed_Senha = nullptr;
    TPanel *Pnl_Codigo = nullptr;
    TEdit *Ed_Codigo = nullptr;
    TButton *Btn_LoginChange = nullptr;
    TButton *Btn_Confirmar = nullptr;
    TButton *Btn_Cancelar = nullptr;
    TLabel *Lbl_Permissao = nullptr;

    void Btn_ConfirmarClick();
    void Btn_LoginChangeClick();
    bool ModoCodigo() const;

    // Registers the dialog with the permission logic.
    static void Registrar();

protected:
    void DoShow() override;
    void keyPressEvent(QKeyEvent *AEvent) override;
};
