#pragma once
#include <QString>

#include "enums/TLoginTipo.h"
#include "enums/TLoginTipoPass.h"

class QComboBox;

// The login controller: shows a login screen, connects the chosen database,
// validates the user and fills the session; raises the before- and after-login
// events of the system controller.
class T_Login {
public:
    T_Login() = delete;

    // pModo 1 opens the screen in code mode. True: a user is logged in.
    static bool Executar(TLoginTipo pTipo, int pModo);
    // The name, password and code come from UsuarioAtual (set by the screens),
    // except for LgnBancoDados, which takes pUser and pSenha as Firebird's.
    static bool Login(TLoginTipoPass pTipoPass, TLoginTipo pTipo, const QString &pUser, const QString &pSenha,
                      int pBaseIndex);
    static bool LoginInterno(TLoginTipoPass pTipoPass, TLoginTipo pTipo, const QString &pUser, const QString &pSenha,
                             bool pCarregaCores);
    static bool ConexaoBD(int pBDIndex, const QString &pBDUser, const QString &pBDPassWord);
    static void GetBaseDadosDefault(QComboBox *pComboBox);
    static void CarregaCores(qint32 pIDUser = 0);
    static void INICIALIZAR();
    static int IndicePropaganda();

    // SYSDBA's password for a base: its own, else the installation's default (empty without one).
    static QString SenhaBase(int pBDIndex);

    // The name and password given on the command line, taken before the
    // application saw them; the login screen confirms them once, then forgets them.
    static void SetCredencialLinhaComando(const QString &pUsuario, const QString &pSenha);
    static bool TomarCredencialLinhaComando(QString &pUsuario, QString &pSenha);
};
