#pragma once
#include <QHash>
#include <QString>
#include <QStringList>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <variant>

class TAbsDataBase;

// A catalogue answer: a yes/no or a list of names.
using TPZDataBaseMetadataValue = std::variant<bool, QStringList>;

enum TPZDataBaseMetadataCacheEntryState { ceLoading, ceReady, ceFailed };

// One cached answer. It leaves ceLoading once, to ceReady or ceFailed, and
// never moves again, so waiters can rely on a single signal.
class IPZDataBaseMetadataCacheEntry {
public:
    virtual ~IPZDataBaseMetadataCacheEntry() = default;
    virtual QString GetConnectionKey() const = 0;
    // Blocks until the entry left ceLoading; true (and a copy) when ready.
    virtual bool WaitForValue(TPZDataBaseMetadataValue &pValue) = 0;
    virtual void SetValue(const TPZDataBaseMetadataValue &pValue) = 0;
    virtual void Cancel() = 0;
};

class TPZDataBaseMetadataCacheEntry final : public IPZDataBaseMetadataCacheEntry {
public:
    explicit TPZDataBaseMetadataCacheEntry(const QString &pConnectionKey) : FConnectionKey(pConnectionKey) {}
    QString GetConnectionKey() const override { return FConnectionKey; }
    bool WaitForValue(TPZDataBaseMetadataValue &pValue) override;
    void SetValue(const TPZDataBaseMetadataValue &pValue) override;
    void Cancel() override;
    TPZDataBaseMetadataCacheEntryState State() const;

private:
    const QString FConnectionKey;
    std::condition_variable FEvent;
    mutable std::mutex FLock;
    TPZDataBaseMetadataCacheEntryState FState = ceLoading;
    TPZDataBaseMetadataValue FValue;
};

// Catalogue answers per physical database, computed once even when several
// threads ask at the same moment. The map lock is never held while a value is
// computed: different answers load in parallel, equal ones wait on their entry.
class TPZDataBaseMetadataCache {
public:
    using TLoader = std::function<TPZDataBaseMetadataValue()>;

    TPZDataBaseMetadataCache() = default;
    ~TPZDataBaseMetadataCache();
    TPZDataBaseMetadataCache(const TPZDataBaseMetadataCache &) = delete;
    TPZDataBaseMetadataCache &operator=(const TPZDataBaseMetadataCache &) = delete;

    // The process-wide cache. Never destroyed: connections freed at program end
    // still clear their entries safely.
    static TPZDataBaseMetadataCache &Instance();

    TPZDataBaseMetadataValue GetOrAdd(const QString &pConnectionKey, const QString &pKey, const TLoader &pLoader);
    // The entries of one connection key; the empty key clears everything.
    void Clear(const QString &pConnectionKey);
    int Count() const;

    // SHA-256 of the server, port and path the connection last used (empty without a database).
    static QString ConnectionKey(const TAbsDataBase *pDataBase);
    static QString ConnectionKeyText(const QString &pIP, int pPorta, const QString &pPath);
    // SHA-256 of the operation name and its arguments, each prefixed by its length.
    static QString EntryKey(const QString &pOperacao, const QStringList &pArgumentos);
    static QString EntryKeyText(const QString &pOperacao, const QStringList &pArgumentos);
    // A list argument as one text: each item prefixed by its length.
    static QString ListText(const QStringList *pLista);
    static QString BoolText(bool pValor) { return pValor ? QStringLiteral("True") : QStringLiteral("False"); }

private:
    mutable std::mutex FLock;
    QHash<QString, std::shared_ptr<IPZDataBaseMetadataCacheEntry>> FValues;
};

// What TAbsDataBase calls when it connects, changes its connection data,
// disconnects or is destroyed. Never raises.
void ClearMetadataCacheOf(const TAbsDataBase *pDataBase) noexcept;
