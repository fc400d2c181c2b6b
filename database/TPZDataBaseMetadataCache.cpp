/*
 * Keeps catalogue answers under a connection key and a question key, so that callers asking the
 * same thing at once share one load. The first caller inserts an entry in the loading state,
 * releases the map lock and runs the loader. Others find that entry and sleep on its condition
 * variable until it is filled or cancelled. A failed load and a clear both cancel the entry, which
 * wakes the waiters and sends them round the loop again.
 */
#include "TPZDataBaseMetadataCache.h"
#include <QCryptographicHash>
#include <vector>
#include "TAbsDataBase.h"

namespace {

QString Sha256Hex(const QString &pTexto)
{
    return QString::fromLatin1(QCryptographicHash::hash(pTexto.toUtf8(), QCryptographicHash::Sha256).toHex());
}

// The length prefix keeps different splits apart: "ab" and "c" give "2:ab1:c", while "a" and "bc"
// give "1:a2:bc".
QString ComTamanho(const QString &pTexto)
{
    return QString::number(pTexto.size()) + QLatin1Char(':') + pTexto;
}

}  // namespace

bool TPZDataBaseMetadataCacheEntry::WaitForValue(TPZDataBaseMetadataValue &pValue)
{
    std::unique_lock lLock(FLock);
    // The condition is tested before sleeping, so a signal sent before this thread arrived is not
    // missed.
    FEvent.wait(lLock, [this] { return FState != ceLoading; });
    if (FState != ceReady)
        return false;
    pValue = FValue;
    return true;
}

void TPZDataBaseMetadataCacheEntry::SetValue(const TPZDataBaseMetadataValue &pValue)
{
    {
        std::lock_guard lLock(FLock);
        // A Cancel that came first wins: the late value is dropped and the entry stays failed.
        if (FState == ceLoading) {
            FValue = pValue;
            FState = ceReady;
        }
    }
    FEvent.notify_all();
}

void TPZDataBaseMetadataCacheEntry::Cancel()
{
    {
        std::lock_guard lLock(FLock);
        if (FState == ceLoading)
            FState = ceFailed;
    }
    FEvent.notify_all();
}

TPZDataBaseMetadataCacheEntryState TPZDataBaseMetadataCacheEntry::State() const
{
    std::lock_guard lLock(FLock);
    return FState;
}

TPZDataBaseMetadataCache::~TPZDataBaseMetadataCache()
{
    Clear(QString());
}

TPZDataBaseMetadataCache &TPZDataBaseMetadataCache::Instance()
{
    static TPZDataBaseMetadataCache *lCache = new TPZDataBaseMetadataCache;
    return *lCache;
}

TPZDataBaseMetadataValue TPZDataBaseMetadataCache::GetOrAdd(const QString &pConnectionKey, const QString &pKey,
                                                            const TLoader &pLoader)
{
    const QString lChave = pConnectionKey + QLatin1Char(':') + pKey;
    for (;;) {
        std::shared_ptr<IPZDataBaseMetadataCacheEntry> lEntrada;
        bool lCalcular = false;
        {
            std::lock_guard lLock(FLock);
            auto lIt = FValues.constFind(lChave);
            if (lIt == FValues.constEnd()) {
                // The entry carries its own connection key so that Clear can select by connection
                // without taking the combined map key apart.
                lEntrada = std::make_shared<TPZDataBaseMetadataCacheEntry>(pConnectionKey);
                FValues.insert(lChave, lEntrada);
                lCalcular = true;
            } else {
                lEntrada = lIt.value();
            }
        }
        // Removes the entry if the map still holds this very one. After a Clear, another thread
        // may have inserted a new entry under the same key, and that one must stay.
        auto lRemoverSeMesma = [&] {
            std::lock_guard lLock(FLock);
            auto lIt = FValues.find(lChave);
            if (lIt != FValues.end() && lIt.value() == lEntrada)
                FValues.erase(lIt);
        };
        if (lCalcular) {
            try {
                // The loader must not ask this cache for the same key: it would wait on the entry
                // it is itself meant to fill.
                TPZDataBaseMetadataValue lValor = pLoader();
                // If Clear cancelled the entry during the load, the value is not cached, yet this
                // caller still receives it.
                lEntrada->SetValue(lValor);
                return lValor;
            } catch (...) {
                // The error goes to the caller whose loader failed. Waiters wake up, loop and may
                // then run their own loader.
                lEntrada->Cancel();
                lRemoverSeMesma();
                throw;
            }
        }
        TPZDataBaseMetadataValue lValor;
        if (lEntrada->WaitForValue(lValor))
            return lValor;
        // Failed or cleared while we waited: whoever finds it removes it and computes again.
        lRemoverSeMesma();
    }
}

void TPZDataBaseMetadataCache::Clear(const QString &pConnectionKey)
{
    // Cancel takes an entry's lock while the map lock is held. The entry methods do not take the
    // map lock, so the two cannot block each other in reverse order.
    std::lock_guard lLock(FLock);
    if (pConnectionKey.isEmpty()) {
        for (const auto &lEntrada : std::as_const(FValues))
            lEntrada->Cancel();
        FValues.clear();
        return;
    }
    for (auto lIt = FValues.begin(); lIt != FValues.end();) {
        if (lIt.value()->GetConnectionKey() == pConnectionKey) {
            lIt.value()->Cancel();
            lIt = FValues.erase(lIt);
        } else {
            ++lIt;
        }
    }
}

int TPZDataBaseMetadataCache::Count() const
{
    std::lock_guard lLock(FLock);
    return int(FValues.size());
}

// Blanks around the parts and letter case do not matter: " srv ", 3050 and "c:\a.fdb" give
// "3:SRV3050:8:C:\A.FDB".
QString TPZDataBaseMetadataCache::ConnectionKeyText(const QString &pIP, int pPorta, const QString &pPath)
{
    // No separator between address and port: kept as stored keys were computed.
    return ComTamanho(pIP.trimmed().toUpper()) + QString::number(pPorta) + QLatin1Char(':')
           + ComTamanho(pPath.trimmed().toUpper());
}

QString TPZDataBaseMetadataCache::ConnectionKey(const TAbsDataBase *pDataBase)
{
    if (!pDataBase)
        return QString();
    const TConexao &lConexao = pDataBase->UltimaConexao();
    return Sha256Hex(ConnectionKeyText(lConexao.IP, lConexao.Porta, lConexao.Alias));
}

QString TPZDataBaseMetadataCache::EntryKeyText(const QString &pOperacao, const QStringList &pArgumentos)
{
    QString lTexto = ComTamanho(pOperacao);
    for (const QString &lArgumento : pArgumentos)
        lTexto += ComTamanho(lArgumento);
    return lTexto;
}

QString TPZDataBaseMetadataCache::EntryKey(const QString &pOperacao, const QStringList &pArgumentos)
{
    return Sha256Hex(EntryKeyText(pOperacao, pArgumentos));
}

QString TPZDataBaseMetadataCache::ListText(const QStringList *pLista)
{
    QString lTexto;
    // A null list and an empty one give the same empty text, while a list with one empty item
    // gives "0:".
    if (pLista)
        for (const QString &lItem : *pLista)
            lTexto += ComTamanho(lItem);
    return lTexto;
}

void ClearMetadataCacheOf(const TAbsDataBase *pDataBase) noexcept
{
    try {
        // Without the null check the key would be empty, and Clear would drop the entries of all
        // connections.
        if (pDataBase)
            TPZDataBaseMetadataCache::Instance().Clear(TPZDataBaseMetadataCache::ConnectionKey(pDataBase));
    } catch (...) {
        // Called from destructors: a failure here must not escape.
    }
}
