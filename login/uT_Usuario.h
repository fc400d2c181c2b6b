#pragma once
#include <QString>

#include "enums/TLoginTipo.h"
#include "enums/TUsuarioTipo.h"

class TAbsDataBase;


// Checks credentials against the users table and answers a user's status and type.
// Reads the default database of the calling thread.
class TOtr_Usuario {
public:
    TOtr_Usuario() = delete;

    // Given a name and password (empty code) or a code (empty name and password).
    // On success pIDUsuario is the user's ID, pUsuario the stored name, pSenha the
    // current-scheme hash (never the clear password) and pUsuarioCodigo the code
    // hash. A legacy row is converted at its first successful validation.
    static bool ValidaUsuario(QString &pUsuario, QString &pSenha, QString &pUsuarioCodigo, qint32 &pIDUsuario,
                              TLoginTipo pLoginTipo);
    static bool ValidaUsuario(const QString &pUsuario, const QString &pSenha, qint32 &pIDUsuario,
                              TLoginTipo pLoginTipo);
    // The user who authorises an operation for another (the secondary login): by name and
    // password in the current scheme only, or by access code; 0 when none answers.
    // Neither converts a legacy row nor looks at the status: the caller checks it.
    static qint32 AutorizadorPorSenha(const QString &pUsuario, const QString &pSenha);
    static qint32 AutorizadorPorCodigo(const QString &pCodigo);
    static int StatusUsuario(qint32 pIDUsuario, TLoginTipo pLoginTipo);
    static TUsuarioTipo TipoUsuario(qint32 pIDUsuario, TLoginTipo pLoginTipo);
    // Whether the logged-in user may open a screen of the module whose CODIGO is
    // pFK_Modulo: an administrator always; another user when he has its row.
    static bool AcessoUsuario(const QString &pFK_Modulo);

    // A user whose row holds no password and no access code in either scheme (the
    // administrator of a new database): its first login sets one before anything else.
    static bool SemSenha(const QString &pUsuario, qint32 *pIDUsuario = nullptr);
    // Stores a new password (hash with the user's salt, a new salt when it has
    // none), empties the legacy SENHA and rewrites MODULO, in a transaction of its own.
    static void DefinirSenha(qint32 pIDUsuario, const QString &pSenha);

    // After a login: the logged-in user's company (else the session's), employee, seller
    // flag and kind, and colour scheme, from the user row and its employee.
    static void CarregarDadosUsuario();
    // Stamps the login time and the verification value on the user row, in the
    // background; a failure never fails the login.
    static void RegistrarLogin();
    // The database holds the homologation-only invoice table.
    static bool BaseSomenteHomologacao();
};
