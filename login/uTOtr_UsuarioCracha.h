#pragma once
#include <QString>
#include <map>
#include <memory>

class TAbsDataBase;
class TAbsTransaction;
class TCad_Usuario;

// The user registry's credential commands that are not plain edits.
class TOtr_UsuarioCracha {
public:
    TOtr_UsuarioCracha() = delete;

    // An access code: the decimal digits of a new GUID.
    static QString NovoCodigo();
    // Six random decimal digits, drawn anew for every reset: a fixed reset password
    // would let anyone who learnt it into every reset account.
    static QString SenhaAleatoria();
    // "Resetar Senha": only an administrator; the user shown gets a new random
    // password (kept as its hash) and the clear one is returned to be shown once.
    static QString ResetarSenha(TCad_Usuario *pUsuario);
};

// "Reg. todos Crachás": every active user gets a new access code in one
// transaction, kept open until the badge sheet exists; Confirmar commits it, and
// anything else (a failed sheet, an error) leaves every old code working.
class TOtr_RegerarCrachas {
public:
    explicit TOtr_RegerarCrachas(TAbsDataBase *pBase = nullptr);
    ~TOtr_RegerarCrachas();

    // The new clear codes by user ID; only their hashes reach the database.
    const std::map<int, QString> &Regerar();
    void Confirmar();

private:
    std::unique_ptr<TAbsTransaction> FTransacao;
    std::map<int, QString> FCodigos;
};
