#pragma once
#include <QHash>
#include <QString>
#include <functional>
#include <vector>
#include "DateUtils.h"
#include "TAbsDataBase.h"
#include "Variant.h"

// A cached answer of TAbsDataBase::GetLookup.
struct TCacheLockup {
    TDateTime DataHora = 0;  // when stored; 0 after invalidation
    QString Table;           // upper-cased table text of the lookup
    Variant Valor;
};

// A cached answer of the column-list form.
struct TCacheLockupMult {
    TDateTime DataHora = 0;
    QString Table;
    std::vector<Variant> Valor;
};

// The two lookup caches of one database (its FCacheLookup). Answers of the
// parameter and reference tables never expire; others live CacheMinutes;
// tables of documents, money and stock are never cached, so a stale balance
// or status can never be shown.
class TCacheLockupBase : public TAbsDataBaseAnexo {
public:
    // The caches of a database, created on first use.
    static TCacheLockupBase *DaBase(TAbsDataBase *pDataBase);

    QHash<QString, TCacheLockup> FCacheLockup;
    QHash<QString, TCacheLockupMult> FCacheLockupMult;

    // Reconnecting keeps the answers: they describe the data, not the attachment.
    // Connecting the same object to another database drops them, or it would
    // answer with the other database's rows.
    void AoConectar(TAbsDataBase *pDataBase) override;
    void AoDesconectar(TAbsDataBase *) override {}

    // The rules, exposed for tests and callers that need to know.
    static bool TabelaFixa(const QString &pTable);
    static bool Cacheavel(const QString &pTable, const QString &pColunas);
    static QString Chave(const QString &pKeyValue, const QString &pLookupKey, const QString &pLookupTbl,
                         const QString &pColunas, const QString &pCondicao);

    // The clock of expiry; tests move it forward. Empty restores Now().
    static void SetRelogio(std::function<TDateTime()> pRelogio);
    static TDateTime Agora();

private:
    static QString Destino(const TAbsDataBase *pDataBase);
    QString FDestino;  // server and path the answers came from
};
