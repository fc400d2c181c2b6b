#pragma once
#include <QDateTime>
#include <QString>

#include "login/uT_Usuario.h"
#include "enums/TLoginTipoPass.h"

// The remembered login of this workstation: "prefer.dat" (a JSON array of one
// credential per edition, enciphered with the CREDENCIAIS key) and a stamp that
// stands in for the Windows registry value; both owner-only, in the user's
// configuration folder. A copy for another machine, user or database is refused,
// and so is a file that others than its owner can read (the operator is told).
class TLoginCredencialAutomatica {
public:
    TLoginCredencialAutomatica() = delete;

    static bool CredencialExiste();
    // Raises TExceptionErroInterno "Dados insuficientes para salvar a credencial." and
    // the like; true when stored.
    static bool Salvar(const QString &pAliasBase, const QString &pUsuario, const QString &pSenha,
                       TLoginTipoPass pTipoLogin);
    // Logs in with the stored credential (through the login hook); a refused,
    // foreign or expired (over 30 days) credential is removed.
    static bool LoginAuto(const QString &pAlias, int pIndex);
    static void Excluir();

    static bool LoginAutomatico();
    static void SetLoginAutomatico(bool pValor);

    // The folder of the file and of the stamps (default: the user's configuration
    // folder + "/Zelnar"); the clock, for the expiry.
    static void SetPasta(const QString &pPasta);
    static QString Pasta();
    static void SetAgora(std::function<QDateTime()> pAgora);

    // How the automatic login enters: T_Login.Login with the credential's kind.
    using TLogin = std::function<bool(TLoginTipoPass pTipo, const QString &pUsuario, const QString &pSenha, int pIndex)>;
    static void SetLogin(TLogin pLogin);
};
