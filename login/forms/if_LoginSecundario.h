#pragma once
#include <QPointer>

#include "StdCtrls.h"
#include "TForm.h"
#include "uT_ModulosSistema.h"

// The secondary (authorising) login: identifies a user of SYS_USUARIO by name
// and password or by access code, or checks typed credentials against those a
// caller requires (kept as a salted hash). Never changes the current user.
// Three variants behave alike and differ in texts and keys: the classic dialog,
// the dashboard one and the touch one; the current style picks one per call.
class Tf_LoginSecundario : public TForm {
    Q_OBJECT
public:
    enum TVariante { Classico, Dashboard2, Touch };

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
    // The classic button; the dashboard's label Lbl_LoginChange and the touch switch behave as it.
    TButton *Btn_LoginChange = nullptr;
    TButton *Btn_Confirmar = nullptr;
    TButton *Btn_Cancelar = nullptr;
    // The purpose of the login (TxtVw_Permissao in the touch dialog).
    TLabel *Lbl_Permissao = nullptr;
    // The super administrator's picture and the padlock (dashboard and touch).
    TLabel *Img_SuperAdm = nullptr;
    TLabel *Img_Cadeado = nullptr;

    TVariante Variante() const { return FVariante; }
    void Btn_ConfirmarClick();
    void Btn_LoginChangeClick();
    bool ModoCodigo() const;

    // The variant of the current style: touch, else dashboard, else classic.
    static TVariante VarianteAtual();
    // Registers the dialog with the permission logic (the variant chosen at each call).
    static void Registrar();
    // The three operations in a given variant: the ID identified (0 when cancelled),
    // or whether the required credentials were typed.
    static qint32 ExecuteModulo(TVariante pVariante, const TSysModulo &pModulo, const QString &pCaption,
                                const QString &pUsuario);
    static qint32 ExecuteIdentificar(TVariante pVariante, const QString &pCaption, const QString &pUsuario);
    static bool ExecuteRequerido(TVariante pVariante, const QString &pCaption, const QString &pUsuarioRequerido,
                                 const QString &pSaltRequerido, const QString &pHashRequerido);

protected:
    Tf_LoginSecundario(TComponent *AOwner, TVariante pVariante);
    void DoShow() override;
    void keyPressEvent(QKeyEvent *AEvent) override;

private:
    QString TextoTroca(bool pParaCodigo) const;
    TVariante FVariante = Classico;
};

class Tf_LoginSecundarioDashboard2 : public Tf_LoginSecundario {
    Q_OBJECT
public:
    explicit Tf_LoginSecundarioDashboard2(TComponent *AOwner) : Tf_LoginSecundario(AOwner, Dashboard2) {}
};

class Tf_LoginSecundarioFMX : public Tf_LoginSecundario {
    Q_OBJECT
public:
    explicit Tf_LoginSecundarioFMX(TComponent *AOwner) : Tf_LoginSecundario(AOwner, Touch) {}
    bool FLoginPorUsuarioSelecionado = true;
};
