#pragma once
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace Firebird {
class ITransaction;
}

class TAbsDataBase;
class TAbsQuery;
class TAbsSQL;
class TAbsStatement;

// Explicit transaction with a nesting counter: routines that each start and end
// "their" transaction can call one another, and only the outermost start, commit
// and rollback reach the server. Read committed, record version, no wait: a
// locked row fails at once so the operator can retry.
class TAbsTransaction {
public:
    // pOwnerClass names the owner in the "not concluded" report; the database
    // passes its own when it hands a transaction out.
    explicit TAbsTransaction(TAbsDataBase *pDataBase = nullptr, const QString &pOwnerClass = QString());
    virtual ~TAbsTransaction();
    TAbsTransaction(const TAbsTransaction &) = delete;
    TAbsTransaction &operator=(const TAbsTransaction &) = delete;

    TAbsDataBase *AbsDataBase() const { return FAbsDataBase; }
    void SetAbsDataBase(TAbsDataBase *pDataBase);

    void StartTransaction();
    void Commit();
    void Rollback();
    void CommitRetaining();
    bool InTransaction() const { return FNroTransactionAberta != 0; }
    int NroTransactionAberta() const { return FNroTransactionAberta; }
    // The server transaction is running.
    bool Active() const { return FInternalTransaction != nullptr; }

    void AddReadOnly();
    void RemoveReadOnly();
    bool ReadOnly() const;
    // Snapshot isolation instead of read committed: every statement sees the
    // database as it was when the transaction started, so several statements
    // (or one long one) never mix states another commit leaves between them.
    // Takes effect at the next outermost start.
    void AddSnapshot();
    // A held row makes the transaction wait up to pSegundos for it (then
    // "lock time-out on wait transaction"); 0, the default, fails at once.
    // Takes effect at the next outermost start.
    void SetEsperaTrava(int pSegundos);
    int EsperaTrava() const { return FEsperaTrava; }
    // "read_committed", "rec_version" (or "concurrency"), "nowait" (or "wait"), then "write" or "read".
    QStringList Params() const { return FParams; }

    // Owned by this transaction until the caller deletes them.
    TAbsQuery *GetNewAbsQuery();
    TAbsSQL *GetNewAbsSQL();

    // Where the "transactions not concluded" report goes: a destructor cannot
    // raise, so the report is handed here (the log when unset).
    using TAoTransacaoNaoConcluida = std::function<void(const QString &pMensagem)>;
    static void SetAoTransacaoNaoConcluida(TAoTransacaoNaoConcluida pHandler);
    // While true (program end) the report is skipped and a failed start does not reconnect.
    static void SetAplicacaoTerminando(bool pValue);
    static bool AplicacaoTerminando();

    // For the statements of this layer.
    Firebird::ITransaction *FbTransaction() const { return FInternalTransaction; }
    // The database dropped its attachment: the server transaction is gone with it.
    void DescartarTransacaoInterna();
    void RegistrarStatement(TAbsStatement *pStatement);
    void RemoverStatement(TAbsStatement *pStatement);

private:
    void IniciarInterna();
    void EncerrarInterna(bool pCommit);

    int FNroTransactionAberta = 0;
    TAbsDataBase *FAbsDataBase = nullptr;
    Firebird::ITransaction *FInternalTransaction = nullptr;
    QStringList FParams{"read_committed", "rec_version", "nowait", "write"};
    int FEsperaTrava = 0;
    QString FOwnerClass;
    // A failed outermost commit already rolled back: the caller's following
    // Rollback must not replace the server's error with a control error.
    bool FCommitFalhou = false;
    std::vector<TAbsStatement *> FStatements;
    std::vector<TAbsStatement *> FStatementsProprios;
};

class TAbsTransactionReadOnly : public TAbsTransaction {
public:
    explicit TAbsTransactionReadOnly(TAbsDataBase *pDataBase = nullptr, const QString &pOwnerClass = QString());
};
