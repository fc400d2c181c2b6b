#pragma once
#include <QStackedWidget>

#include "StdCtrls.h"
#include "TForm.h"
#include "enums/TLoginTipo.h"

class T_RecuperaSenha;

// The login screen: name and password or access code, the remembered login,
// the first password of a user without one, and the password recovery by an
// e-mailed code on three more pages. Closes with mrOk once the login succeeded,
// mrNo when closed.
class Tf_Login : public TForm {
    Q_OBJECT
public:
    explicit Tf_Login(TComponent *AOwner);
    ~Tf_Login() override;

    TLoginTipo vLoginTipo = LgnTabela;
    bool vCarregaCores = true;
    T_RecuperaSenha *FRecuperaSenha = nullptr;
    int FPropagandaAtual = 0;

    QStackedWidget *PgCtrl_Principal = nullptr;
    QWidget *TbSht_Login = nullptr;
    QWidget *TbSht_RecuperaSenha = nullptr;
    QWidget *TbSht_RecuperaSenhaCodigo = nullptr;
    QWidget *TbSht_RecuperaSenhaRedefinir = nullptr;
    TComboBox *CmbBox_BaseDados = nullptr;
    TLabel *Lbl_BaseDados = nullptr;
    TPanel *Pnl_Usuario = nullptr;
    TEdit *Ed_Nome = nullptr;
    TEdit *Ed_Senha = nullptr;
    TPanel *Pnl_Codigo = nullptr;
    TEdit *Ed_Codigo = nullptr;
    TLabel *Chk_LembrarSenha = nullptr;
    TButton *Btn_Confirmar = nullptr;
    TButton *Btn_LoginChange = nullptr;
    TButton *Btn_EsqueciSenha = nullptr;
    TButton *Btn_Cancelar = nullptr;
    TPanel *Pnl_Logando = nullptr;
    TEdit *Ed_DadoCadastro = nullptr;
    TButton *Btn_ConfirmarRecuperacao = nullptr;
    TButton *Btn_VoltarRecuperacao = nullptr;
    TLabel *Lbl_EnviandoEmail = nullptr;
    TEdit *Ed_RecuperacaoCodigo = nullptr;
    TButton *Btn_ConfirmarCodigoRecuperacao = nullptr;
    TButton *Btn_CancelarRecuperacao = nullptr;
    TButton *Lbl_Reenviar = nullptr;
    TLabel *Lbl_EnviandoEmail2 = nullptr;
    TLabel *Lbl_TituloRedefinir = nullptr;
    TEdit *Ed_SenhaNova = nullptr;
    TEdit *Ed_confirmacao = nullptr;
    TButton *Btn_ConfirmaNovaSenha = nullptr;
    TButton *Btn_CancelaRecuperaNovaSenha = nullptr;

    // Start mode of the login controller: true opens in code mode.
    void ModoInicial(bool pCodigo);
    void setLoginChangeCaption(const QString &pCaption);
    bool ModoCodigo() const;

    void Btn_ConfirmarClick();
    void Btn_LoginChangeClick();
    void Btn_EsqueciSenhaClick();
    void Btn_ConfirmarRecuperacaoClick();
    void Btn_VoltarRecuperacaoClick();
    void Btn_ConfirmarCodigoRecuperacaoClick();
    void Btn_ConfirmaNovaSenhaClick();
    void Chk_LembrarSenhaClick();
    void Btn_CancelarClick();
    void LoginAutomatico();

protected:
    explicit Tf_Login(TComponent *AOwner, bool pDashboard);
    void DoShow() override;
    void DoClose(TCloseAction &Action) override;
    void keyPressEvent(QKeyEvent *AEvent) override;

    bool FDashboard = false;

private:
    void Montar();
    void Enviar(TLabel *pIndicador);
    void MostrarLogin();
    qint32 FPrimeiraSenhaId = 0;  // the user without a password whose first one is being set
    QString FPrimeiraSenhaNome;
};

// The dashboard-style twin: the same behaviour with its own texts.
class Tf_LoginDashboard2 : public Tf_Login {
    Q_OBJECT
public:
    explicit Tf_LoginDashboard2(TComponent *AOwner);
};
