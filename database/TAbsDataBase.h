#pragma once
#include <QHash>
#include <QList>
#include <QString>
#include <functional>
#include <memory>
#include <vector>
#include "DateUtils.h"
#include "TStringList.h"
#include "Variant.h"

namespace Firebird {
class IMaster;
class IProvider;
class IAttachment;
class IUtil;
}  // namespace Firebird

class TAbsDataBase;
class TAbsTransaction;
class TAbsTransactionReadOnly;
class TAbsQuery;
class TAbsSQL;
struct TCfcDatabase;

// The parameters of one connection.
struct TConexao {
    QString IP;       // server host; empty when the path alone names the database
    QString Alias;    // database path or alias on the server
    QString User;
    QString Senha;    // in clear: never log it
    QString CharSet;  // empty means WIN1252
    qint32 Porta = 0; // 0 or less: the client's default
};

using TAfterConnect = std::function<void(TAbsDataBase *)>;
// The configuration tree is not passed yet: the loader reads the global one.
using TAfterConnectConfig = std::function<void(TAbsDataBase *)>;
// Delphi's TNotifyEvent with the connection as sender; the widget one lives in ui/TForm.h.
using TAbsDataBaseNotifyEvent = std::function<void(TAbsDataBase *)>;
// Called on the worker thread when a background statement has run.
using TAoConcluirSegundoPlano = std::function<void(bool pSucesso, const QString &pErro)>;
// Statement trace: class, object and message, on the thread that runs the statement.
using TMonitorSQL = std::function<void(const QString &pClasse, const QString &pObjeto, const QString &pMensagem)>;

// Something bound to a connection that must follow it across reconnections
// (the event alerter, the lookup caches). The database calls it after every
// successful connection and before its attachment goes away.
class TAbsDataBaseAnexo {
public:
    virtual ~TAbsDataBaseAnexo() = default;
    virtual void AoConectar(TAbsDataBase *pDataBase) = 0;
    virtual void AoDesconectar(TAbsDataBase *pDataBase) = 0;
};

// One Firebird database: one attachment, a write and a read-only transaction of
// its own, shared internal statements, and the small services every caller needs
// (server time, generators, catalogue, single statements).
class TAbsDataBase {
public:
    TAbsDataBase();
    explicit TAbsDataBase(void *AOwner, bool pDisconectOnDemand = false);
    virtual ~TAbsDataBase();
    TAbsDataBase(const TAbsDataBase &) = delete;
    TAbsDataBase &operator=(const TAbsDataBase &) = delete;

    // Obtains the default database once so that it exists before it is needed.
    static void INICIALIZAR();

    bool Conectar(qint32 pPorta, const QString &pIP, const QString &pPath, const QString &pUsuario,
                  const QString &pSenha, const QString &pCharacterSet, const QString &pSenhaCript);
    bool Conectar(const TConexao &pConexao);
    // A start-up file entry: port, server and path; user, password and character set from the login.
    bool Conectar(const TCfcDatabase &pBase, const QString &pUsuario, const QString &pSenha,
                  const QString &pCharacterSet = QString());
    void SetConexaoPadrao(const TConexao &pConexao);
    void Desconectar(bool pForcar);
    bool Connected() const;
    bool TestConnected();
    bool FullTestConnected();
    void SetUserContexto();

    const TConexao &UltimaConexao() const { return FUltimaConexao; }
    QString IP() const { return FIP; }
    QString DataBase() const { return FDataBase; }
    // WIN1252 or UTF8: how text crosses this connection.
    bool Utf8() const { return FUtf8; }

    void AddOnConectAfter(TAfterConnect pAfterConnect);
    void AddOnConectAfterConfig(TAfterConnectConfig pAfterConnectConfig);
    TAbsDataBaseNotifyEvent ConnectBefore;
    TAbsDataBaseNotifyEvent ConnectAfter;

    // Owned by this database until the caller deletes them (which callers normally do).
    TAbsTransaction *GetNewAbsTransaction();
    TAbsTransactionReadOnly *GetNewAbsTransactionReadOnly();
    TAbsTransaction *Transaction() const { return FTransaction; }
    TAbsTransactionReadOnly *TransactionReadOnly() const { return FTransactionReadOnly; }

    // Server time, generators, catalogue and single statements.
    TDateTime GetDateTime();
    qint32 GetAutoIncrement(const QString &pAutoIncrement);
    qint32 GetAutoIncrement(const QString &pAutoIncrement, TAbsTransaction *pTrans);
    qint64 GetAutoIncrementInt64(const QString &pAutoIncrement);
    qint32 GetAutoIncrementNbr(const QString &pAutoIncrement);
    QString GetAutoIncrementStr(const QString &pAutoIncrement);
    void GetFields(const QString &pTblName, TStringList &pStrLst, bool pSomenteNaoCalculado = false,
                   TAbsTransaction *pTrans = nullptr);
    void GetFieldsFromSQL(const QString &pSQL, TStringList &pStrLst);
    void GetFieldsDID64(TStringList &pStrLst);
    bool FieldCalculated(const QString &pTblName, const QString &pField);
    bool ExecuteSQL(TAbsTransaction *pTransaction, const QString &pSQL, const std::vector<Variant> &pValues = {});
    // Runs on a connection of its own in the background and returns at once (true:
    // the work was handed over). Its outcome reaches pAoConcluir, or the log when
    // none is given: a failure never vanishes.
    bool ExecuteSQLSegundoPlano(TAbsTransaction *pTransaction, const QString &pSQL,
                                const std::vector<Variant> &pValues = {},
                                TAoConcluirSegundoPlano pAoConcluir = {});
    // Waits for every background statement of the process (tests, program end).
    static void AguardarSegundoPlano();

    // Cached lookups.
    bool CacheEnabled() const { return FCacheEnabled; }
    void SetCacheEnabled(bool pValue) { FCacheEnabled = pValue; }
    int CacheMinutes() const { return FCacheMinutes; }
    void SetCacheMinutes(int pValue) { FCacheMinutes = pValue; }
    Variant GetLookup(const Variant &pKeyValue, const QString &pLookupKey, const QString &pLookupTbl,
                      const QString &pLookupField, const QString &pCondicao = QString(),
                      TAbsTransaction *pTransaction = nullptr, bool pCache = true);
    std::vector<Variant> GetLookup(const Variant &pKeyValue, const QString &pLookupKey, const QString &pLookupTbl,
                                   const QStringList &pLookupFields, const QString &pCondicao = QString(),
                                   TAbsTransaction *pTransaction = nullptr, bool pCache = true);
    void CacheInvalidate(const QString &pTable);
    // A read statement prepared once and kept by its text while the attachment
    // lives, bound to pTransaction for this call: lookups repeated for every item
    // of an order would otherwise prepare the same text each time. Main thread only;
    // elsewhere (and for texts beyond the cache's size) the caller gets nullptr.
    TAbsQuery *SentencaLeitura(const QString &pSQL, TAbsTransaction *pTransaction);
    // The transaction a plain read runs in: the caller's while it is running (its
    // own writes must be seen), otherwise the read-only one. An idle write
    // transaction started for a read would see the same commits at a far higher cost.
    // A transaction of another database stays the caller's.
    TAbsTransaction *TransacaoDeLeitura(TAbsTransaction *pTransaction) const;
    // Storage of the lookup caches and of the event alerter; their owners create them on first use.
    std::unique_ptr<TAbsDataBaseAnexo> FCacheLookup;
    std::unique_ptr<TAbsDataBaseAnexo> FEvent;

    // Extra listeners that follow the attachment (not owned).
    void AdicionarAnexo(TAbsDataBaseAnexo *pAnexo);
    void RemoverAnexo(TAbsDataBaseAnexo *pAnexo);

    // Statement trace of every connection of the process; empty switches it off.
    static void SetMonitorSQL(TMonitorSQL pMonitor);
    static bool MonitorAtivo();
    static void Monitorar(const QString &pClasse, const QString &pObjeto, const QString &pMensagem);

    // When true (the default), Conectar creates a missing embedded database and
    // applies the schema scripts the database has not seen yet.
    static void SetAtualizarEsquema(bool pValue);
    static bool AtualizarEsquema();
    // A database of someone else (the vendor's model): never created nor
    // brought to this program's schema by Conectar, whatever the above says.
    void SetBaseExterna(bool pValue) { FBaseExterna = pValue; }
    bool BaseExterna() const { return FBaseExterna; }

    // The platform handles, for the parts of this layer that talk to Firebird directly.
    static Firebird::IMaster *FbMaster();
    static Firebird::IUtil *FbUtil();
    Firebird::IAttachment *FbAttachment() const { return FAttachment; }
    // Changes with every new attachment; statements prepared on an older one prepare again.
    quint64 Geracao() const { return FGeracao; }

    // Internal bookkeeping of owned transactions.
    void RegistrarTransacao(TAbsTransaction *pTransaction);
    void RemoverTransacao(TAbsTransaction *pTransaction);

protected:
    virtual void AbrirConexao(const QString &pPath, const QString &pIP, qint32 pPorta, const QString &pUsuario,
                              const QString &pSenha, const QString &pCharSet);

private:
    void Construir();
    void FecharAnexos();
    QString SenhaEfetiva(const QString &pSenha, const QString &pSenhaCript) const;
    void FecharConexao(bool pForcar);

    Firebird::IAttachment *FAttachment = nullptr;
    quint64 FGeracao = 0;
    bool FUtf8 = false;
    TAbsTransaction *FTransaction = nullptr;
    TAbsTransactionReadOnly *FTransactionReadOnly = nullptr;
    bool FBaseExterna = false;
    TAbsQuery *FQuery = nullptr;
    TAbsSQL *FSQL = nullptr;
    TAbsSQL *FSQLRead = nullptr;
    TAbsSQL *FStrPrc_Generator = nullptr;
    QString FIP;
    QString FDataBase;
    TConexao FUltimaConexao;
    std::vector<TAfterConnectConfig> FListAfterConnectConfig;
    std::vector<TAfterConnect> FListAfterConnect;
    bool FCacheEnabled = true;
    int FCacheMinutes = 7;
    std::vector<TAbsTransaction *> FTransacoes;  // every transaction bound to this database
    std::vector<TAbsTransaction *> FTransacoesProprias;  // handed out and still owned here
    std::vector<TAbsDataBaseAnexo *> FAnexos;
    bool FDestruindo = false;
    QHash<QString, TAbsQuery *> FSentencasLeitura;
};

// Keeps the read-only transaction of a database open while a burst of reads runs
// (an order item posted: product, units, fiscal row, taxes). Reads stay read
// committed, so each still sees what other workstations committed before it; the
// burst just starts and ends one server transaction instead of one per read.
class TLeituraAgrupada {
public:
    explicit TLeituraAgrupada(TAbsDataBase *pDataBase);
    ~TLeituraAgrupada();
    TLeituraAgrupada(const TLeituraAgrupada &) = delete;
    TLeituraAgrupada &operator=(const TLeituraAgrupada &) = delete;

private:
    TAbsTransaction *FTransacao = nullptr;
};
