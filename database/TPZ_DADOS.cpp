/*
 * Reads and writes text values in SYS_ATUALIZACAO, found by UUID, parameter and user, or without a
 * user for a global value. The public Get and Set functions pass through Ler and Gravar, which
 * choose a transaction, build the condition and bind its parameters. The work joins a transaction
 * that is already open and leaves its ending to the caller; otherwise it starts and ends one
 * itself. TOtr_AtualizacaoConfig fixes the UUID and the user, and makes a transaction object for
 * each access.
 */
#include "TPZ_DADOS.h"

#include <memory>
#include <optional>

#include "Exception.h"
#include "TAbsDataBase.h"
#include "TAbsQuery.h"
#include "TAbsTransaction.h"
#include "TBaseDadosPadrao.h"
#include "TDadosGerais.h"

namespace {

const QString CR = QStringLiteral("\r");

// The caller's transaction comes first and the default database's is the fallback; with neither,
// the call raises.
TAbsTransaction *Escolher(TAbsTransaction *pTransaction)
{
    if (pTransaction)
        return pTransaction;
    TAbsDataBase *b = TBaseDadosPadrao::BD();
    // A default database that is not connected has no transaction to lend.
    if (!b || !b->Connected() || !b->Transaction())
        throw Exception(QStringLiteral("Transacao deve ser informada."));
    return b->Transaction();
}

// Runs pCorpo in the chosen transaction: one of its own started and ended here.
template <class F>
auto NaTransacao(TAbsTransaction *t, F pCorpo)
{
    // Noted before the body runs, because afterwards an open transaction would no longer show who
    // started it.
    const bool lPropria = !t->InTransaction();
    if (lPropria)
        t->StartTransaction();
    try {
        auto r = pCorpo();
        if (lPropria)
            t->Commit();
        return r;
    } catch (...) {
        // In a joined transaction the error just passes through, and whoever opened it decides
        // whether to roll back.
        if (lPropria && t->InTransaction())
            t->Rollback();
        throw;
    }
}

// The flags must agree with what Chave binds: :PARAMETRO appears only with pParametro, and
// :FK_SYS_USUARIO only without pGlobal. A global row needs IS NULL because an SQL comparison with
// = does not match null. The order makes FIRST 1 take the lowest ID when several rows match.
QString Condicao(bool pParametro, bool pGlobal)
{
    QString c = QStringLiteral("WHERE UUID = :UUID");
    if (pParametro)
        c += CR + QStringLiteral("AND PARAMETRO = :PARAMETRO");
    c += CR + (pGlobal ? QStringLiteral("AND FK_SYS_USUARIO IS NULL") : QStringLiteral("AND FK_SYS_USUARIO = :FK_SYS_USUARIO"));
    return c + CR + QStringLiteral("ORDER BY ID");
}

void Chave(TAbsQuery &q, const QString &pUUID, const QString &pParametro, bool pComParametro, std::optional<int> pUsuario)
{
    q.ParamByName(QStringLiteral("UUID")).SetAsString(pUUID.trimmed());
    // The parameter is searched trimmed and in upper case, so " cor " finds "COR"; the UUID is
    // trimmed but keeps its case.
    if (pComParametro)
        q.ParamByName(QStringLiteral("PARAMETRO")).SetAsString(pParametro.trimmed().toUpper());
    // No user means a global value and leaves nothing to bind, whereas user 0 is bound like any
    // other number.
    if (pUsuario)
        q.ParamByName(QStringLiteral("FK_SYS_USUARIO")).SetAsInteger(*pUsuario);
}

QString Ler(const QString &pUUID, const QString &pParametro, std::optional<int> pUsuario, TAbsTransaction *pTransaction)
{
    // Answered before a transaction is chosen, so a blank UUID gives empty text even when no
    // database is connected.
    if (pUUID.trimmed().isEmpty())
        return QString();
    TAbsTransaction *t = Escolher(pTransaction);
    // A blank parameter drops that condition, and the row with the lowest ID for the UUID and user
    // answers, whatever its parameter.
    const bool lComParametro = !pParametro.trimmed().isEmpty();
    return NaTransacao(t, [&] {
        TAbsQuery q(t);
        q.SQL().SetText(QStringLiteral("SELECT FIRST 1 VALOR FROM SYS_ATUALIZACAO") + CR
                        + Condicao(lComParametro, !pUsuario));
        Chave(q, pUUID, pParametro, lComParametro, pUsuario);
        q.Open();
        // A missing row, a null value and a stored empty text all reach the caller as an empty
        // string.
        const QString v = q.Eof() || q.Field(0).IsNull() ? QString() : q.Field(0).AsString();
        q.Close();
        return v;
    });
}

int Gravar(const QString &pUUID, const QString &pParametro, const QString &pValor, std::optional<int> pUsuario,
           TAbsTransaction *pTransaction)
{
    TAbsTransaction *t = Escolher(pTransaction);
    if (pUUID.trimmed().isEmpty())
        throw Exception(QStringLiteral("UUID deve ser informado."));
    if (pParametro.trimmed().isEmpty())
        throw Exception(QStringLiteral("Parametro deve ser informado."));
    return NaTransacao(t, [&] {
        TAbsQuery q(t);
        q.SQL().SetText(QStringLiteral("SELECT FIRST 1 ID FROM SYS_ATUALIZACAO") + CR + Condicao(true, !pUsuario));
        Chave(q, pUUID, pParametro, true, pUsuario);
        q.Open();
        // Zero stands for "no row found" and leads to the insert below.
        int lId = q.Eof() ? 0 : q.Field(0).AsInteger();
        q.Close();
        if (lId != 0) {
            q.SQL().SetText(QStringLiteral("UPDATE SYS_ATUALIZACAO") + CR + QStringLiteral("SET VALOR = :VALOR") + CR
                            + QStringLiteral("WHERE ID = :ID"));
            q.ParamByName(QStringLiteral("VALOR")).SetAsString(pValor);
            q.ParamByName(QStringLiteral("ID")).SetAsInteger(lId);
            q.ExecSQL();
            return lId;
        }
        // RDB$DATABASE holds a single row, so this yields one new number. Generators work outside
        // transaction control: a rollback does not give the number back and leaves a gap.
        q.SQL().SetText(QStringLiteral("SELECT GEN_ID(GEN_SYS_ATUALIZACAO, 1) FROM RDB$DATABASE"));
        q.Open();
        lId = q.Field(0).AsInteger();
        q.Close();
        q.SQL().SetText(QStringLiteral("INSERT INTO SYS_ATUALIZACAO (ID, FK_SYS_USUARIO, UUID, PARAMETRO, VALOR)") + CR
                        + QStringLiteral("VALUES (:ID, :FK_SYS_USUARIO, :UUID, :PARAMETRO, :VALOR)"));
        q.ParamByName(QStringLiteral("ID")).SetAsInteger(lId);
        // A null user marks the row as global, which is what the IS NULL condition looks for.
        if (pUsuario)
            q.ParamByName(QStringLiteral("FK_SYS_USUARIO")).SetAsInteger(*pUsuario);
        else
            q.ParamByName(QStringLiteral("FK_SYS_USUARIO")).Clear();
        // Stored in the same form that Chave searches for, so the next write finds this row and
        // updates it instead of inserting another.
        q.ParamByName(QStringLiteral("UUID")).SetAsString(pUUID.trimmed());
        q.ParamByName(QStringLiteral("PARAMETRO")).SetAsString(pParametro.trimmed().toUpper());
        q.ParamByName(QStringLiteral("VALOR")).SetAsString(pValor);
        q.ExecSQL();
        return lId;
    });
}

}  // namespace

QString TPZ_DADOS::Get(const QString &pUUID, int pUsuario, TAbsTransaction *pTransaction)
{
    return Ler(pUUID, QString(), pUsuario, pTransaction);
}

QString TPZ_DADOS::Get(const QString &pUUID, const QString &pParametro, int pUsuario, TAbsTransaction *pTransaction)
{
    return Ler(pUUID, pParametro, pUsuario, pTransaction);
}

QString TPZ_DADOS::GetGlobal(const QString &pUUID, TAbsTransaction *pTransaction)
{
    return Ler(pUUID, QString(), std::nullopt, pTransaction);
}

QString TPZ_DADOS::GetGlobal(const QString &pUUID, const QString &pParametro, TAbsTransaction *pTransaction)
{
    return Ler(pUUID, pParametro, std::nullopt, pTransaction);
}

int TPZ_DADOS::SetValor(const QString &pUUID, const QString &pParametro, const QString &pValor, int pUsuario,
                        TAbsTransaction *pTransaction)
{
    return Gravar(pUUID, pParametro, pValor, pUsuario, pTransaction);
}

int TPZ_DADOS::SetGlobal(const QString &pUUID, const QString &pParametro, const QString &pValor,
                         TAbsTransaction *pTransaction)
{
    return Gravar(pUUID, pParametro, pValor, std::nullopt, pTransaction);
}

// The user is read once, at construction, with 0 when there is no current user. A later change of
// user does not affect this object.
TOtr_AtualizacaoConfig::TOtr_AtualizacaoConfig(TComponent *AOwner, const QString &pUUID)
    : TBase(AOwner), FUser(DadosGerais && DadosGerais->UsuarioAtual() ? DadosGerais->UsuarioAtual()->ID : 0),
      FUUID(pUUID)
{
}

QString TOtr_AtualizacaoConfig::getConfig(const QString &pParametro) const
{
    // Ler would take a blank parameter as no filter and could return a value stored under another
    // one.
    if (pParametro.trimmed().isEmpty())
        return QString();
    // The store's reading path, in a read-only transaction of the default database.
    TAbsTransactionReadOnly t(TBaseDadosPadrao::BD());
    return TPZ_DADOS::Get(FUUID, pParametro, FUser, &t);
}

void TOtr_AtualizacaoConfig::setConfig(const QString &pParametro, const QString &pValor)
{
    TAbsTransaction t(TBaseDadosPadrao::BD());
    // The value is put in upper case here, not in SetValor: "Sim" is stored as "SIM", while a
    // direct SetValor call keeps "Sim".
    TPZ_DADOS::SetValor(FUUID, pParametro, pValor.toUpper(), FUser, &t);
}
