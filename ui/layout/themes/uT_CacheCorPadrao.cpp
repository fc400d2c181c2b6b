/*
 * Keeps each user's shape colours in memory, read from the database at the first look-up. One
 * process-wide cache maps user to key to colour behind a mutex; it must be created at start, and
 * look-ups and changes first make sure the user is loaded. The colour picker is a second shared
 * object, a dialog kept and reused between calls, which works on the GUI thread outside that lock.
 */
#include "ui/layout/themes/uT_CacheCorPadrao.h"

#include <QHash>
#include <QMutex>
#include <QPointer>
#include <memory>

#include "Exception.h"
#include "TAbsQuery.h"
#include "TAbsTransaction.h"
#include "TBaseDadosPadrao.h"
#include "ui/layout/themes/uTFormCorPadrao.h"

namespace {

struct TCache {
    QMutex Trava;
    QHash<int, QHash<QString, TColor>> Usuarios;
};

// Created once and kept for the process, as the threads may still ask it at exit.
TCache *GCache = nullptr;
QPointer<TFormCorPadrao> GSeletor;

TCache &Cache()
{
    if (!GCache)
        throw Exception(QStringLiteral("Cache de cores nao foi inicializado pela Biblioteca."));
    return *GCache;
}

QHash<QString, TColor> Ler(int pUsuario, TAbsTransaction *pTransacao)
{
    std::unique_ptr<TAbsTransactionReadOnly> lPropria;
    // Without a caller's transaction a read-only one is opened on the default database and lives
    // until the function returns.
    if (!pTransacao) {
        TAbsDataBase *lBase = TBaseDadosPadrao::BD();
        if (!lBase)
            throw Exception(QStringLiteral("Transacao deve ser informada."));
        lPropria = std::make_unique<TAbsTransactionReadOnly>(lBase);
        pTransacao = lPropria.get();
    }
    // Ends just what it began: a transaction already running stays open for its owner, on success
    // and on failure.
    const bool lIniciou = !pTransacao->InTransaction();
    if (lIniciou)
        pTransacao->StartTransaction();
    QHash<QString, TColor> lCores;
    try {
        TAbsQuery q(pTransacao);
        q.SQL().SetText(QStringLiteral("SELECT UUID, VALOR FROM SYS_ATUALIZACAO\r"
                                       " WHERE FK_SYS_USUARIO = :FK_SYS_USUARIO\r"
                                       "   AND PARAMETRO STARTING WITH :PREFIXO"));
        q.ParamByName(QStringLiteral("FK_SYS_USUARIO")).SetAsInteger(pUsuario);
        q.ParamByName(QStringLiteral("PREFIXO")).SetAsString(QStringLiteral("[XSHP]"));
        for (q.Open(); !q.Eof(); q.Next()) {
            const QString lChave = q.Field(0).AsString().trimmed();
            bool lOk = false;
            const int lCor = q.Field(1).AsString().trimmed().toInt(&lOk);
            // A value that is not a whole number, such as "abc" or an empty one, is skipped and
            // the shape counts as having no stored colour.
            if (!lChave.isEmpty() && lOk)
                lCores.insert(lChave, lCor);
        }
        q.Close();
        if (lIniciou)
            pTransacao->Commit();
    } catch (...) {
        if (lIniciou && pTransacao->InTransaction())
            pTransacao->Rollback();
        throw;
    }
    return lCores;
}

}  // namespace

void InicializarCacheCorPadrao()
{
    if (!GCache)
        GCache = new TCache;
}

void GarantirCoresUsuario(int pUsuario, TAbsTransaction *pTransacao)
{
    TCache &c = Cache();
    // The load runs under the lock, so two first look-ups of a user load once.
    QMutexLocker lTrava(&c.Trava);
    if (c.Usuarios.contains(pUsuario))
        return;
    c.Usuarios.insert(pUsuario, Ler(pUsuario, pTransacao));
}

bool ObterCorPadrao(int pUsuario, const QString &pChave, TAbsTransaction *pTransacao, TColor &pCor)
{
    // Loads before locking: GarantirCoresUsuario takes the same mutex, which is not recursive, so
    // calling it under the lock would hang.
    GarantirCoresUsuario(pUsuario, pTransacao);
    TCache &c = Cache();
    QMutexLocker lTrava(&c.Trava);
    const auto &lCores = c.Usuarios[pUsuario];
    const auto it = lCores.constFind(pChave.trimmed());
    if (it == lCores.constEnd())
        return false;
    pCor = *it;
    return true;
}

void DefinirCorPadrao(int pUsuario, const QString &pChave, TColor pCor)
{
    // Without this load, operator[] below would create the user with one colour, and contains()
    // would then treat the stored ones as loaded.
    GarantirCoresUsuario(pUsuario);
    TCache &c = Cache();
    QMutexLocker lTrava(&c.Trava);
    c.Usuarios[pUsuario].insert(pChave.trimmed(), pCor);
}

TColor SelecionarCorPadrao(TColor pCor)
{
    if (!GSeletor)
        GSeletor = new TFormCorPadrao(nullptr);
    // Resets text and result left from the previous use.
    GSeletor->Preparar(pCor);
    return GSeletor->exec() == QDialog::Accepted ? GSeletor->CorSelecionada() : pCor;
}
