#pragma once
#include <QString>

#include "TBase.h"

class TAbsTransaction;

// Settings of arranged screen elements in SYS_ATUALIZACAO, as text by element
// identifier (UUID), parameter name (kept upper-case) and user, or global (no user).
// Where a key repeats, the row with the lower ID counts. Without pTransaction the
// default database's transaction is used; a transaction that is not running is
// started, committed at the end and rolled back on failure, a running one is left
// to its owner.
class TPZ_DADOS {
public:
    TPZ_DADOS() = delete;

    static QString Get(const QString &pUUID, int pUsuario, TAbsTransaction *pTransaction = nullptr);
    static QString Get(const QString &pUUID, const QString &pParametro, int pUsuario,
                       TAbsTransaction *pTransaction = nullptr);
    static QString GetGlobal(const QString &pUUID, TAbsTransaction *pTransaction = nullptr);
    static QString GetGlobal(const QString &pUUID, const QString &pParametro, TAbsTransaction *pTransaction = nullptr);
    // The value is stored as passed; returns the row's ID.
    static int SetValor(const QString &pUUID, const QString &pParametro, const QString &pValor, int pUsuario,
                        TAbsTransaction *pTransaction = nullptr);
    static int SetGlobal(const QString &pUUID, const QString &pParametro, const QString &pValor,
                         TAbsTransaction *pTransaction = nullptr);
};

// The settings of one panel item for the user logged in when it was made: parameter
// names and values are both stored upper-case, so readers compare without case.
class TOtr_AtualizacaoConfig : public TBase {
public:
    TOtr_AtualizacaoConfig(TComponent *AOwner, const QString &pUUID);

    QString getConfig(const QString &pParametro) const;
    void setConfig(const QString &pParametro, const QString &pValor);
    int Usuario() const { return FUser; }
    QString UUID() const { return FUUID; }

private:
    int FUser = 0;
    QString FUUID;
};
