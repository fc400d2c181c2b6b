/*
 * Maps nested start, commit and rollback calls onto a single Firebird transaction, opened when the
 * level count leaves 0 and ended when it returns there. Isolation, wait mode and access are kept
 * as a list of names that IniciarInterna turns into Firebird's parameter block. Statements
 * register here so that their cursors can be released before the server transaction ends. The
 * count and the server handle are separate state: a lost connection clears the handle while the
 * open levels still have to be closed by their callers.
 */
#include "TAbsTransaction.h"
#include <QThread>
#include <QtDebug>
#include <algorithm>
#include <atomic>
#include "FbApi.h"
#include "TAbsDataBase.h"
#include "TAbsQuery.h"
#include "uT_TipoComumException.h"

using namespace Firebird;

namespace {

// Shared by the whole process, hence atomic: one thread may set it while another starts or
// destroys a transaction.
std::atomic<bool> gAplicacaoTerminando{false};

TAbsTransaction::TAoTransacaoNaoConcluida &AoNaoConcluida()
{
    static TAbsTransaction::TAoTransacaoNaoConcluida lHandler;
    return lHandler;
}

}  // namespace

TAbsTransaction::TAbsTransaction(TAbsDataBase *pDataBase, const QString &pOwnerClass) : FOwnerClass(pOwnerClass)
{
    SetAbsDataBase(pDataBase);
}

TAbsTransactionReadOnly::TAbsTransactionReadOnly(TAbsDataBase *pDataBase, const QString &pOwnerClass)
    : TAbsTransaction(pDataBase, pOwnerClass)
{
    AddReadOnly();
}

// Ends the server transaction first, then the statements, then the registration in the database.
// Statements from GetNewAbsQuery and GetNewAbsSQL are deleted; the remaining ones belong to their
// callers and are only detached.
TAbsTransaction::~TAbsTransaction()
{
    if (FInternalTransaction) {
        const bool lSomenteLeitura = ReadOnly();
        for (TAbsStatement *lStmt : FStatements)
            lStmt->LiberarCursor();
        FbApi::TStatus lStatus;
        FInternalTransaction->rollback(&lStatus);
        // A successful rollback releases the interface itself; after a failed one the reference is
        // still held and must be dropped here.
        if (lStatus.Falhou())
            FInternalTransaction->release();
        FInternalTransaction = nullptr;
        if (!gAplicacaoTerminando && !lSomenteLeitura) {
            QString lMensagem = QStringLiteral("Ocorreu o seguinte Erro Interno: Transações não concluídas - RollBack Automático!");
            if (!FOwnerClass.isEmpty())
                lMensagem += QStringLiteral("\rClasse: ") + FOwnerClass;
            if (AoNaoConcluida())
                AoNaoConcluida()(lMensagem);
            else
                qWarning().noquote() << lMensagem;
        }
    }
    // Loops over a copy, because RemoverStatement erases from both lists and would invalidate
    // iterators over the member.
    for (TAbsStatement *lStmt : std::vector<TAbsStatement *>(FStatementsProprios))
        delete lStmt;
    for (TAbsStatement *lStmt : std::vector<TAbsStatement *>(FStatements))
        lStmt->SetAbsTransaction(nullptr);
    if (FAbsDataBase)
        FAbsDataBase->RemoverTransacao(this);
}

void TAbsTransaction::SetAbsDataBase(TAbsDataBase *pDataBase)
{
    if (pDataBase == FAbsDataBase)
        return;
    if (FAbsDataBase)
        FAbsDataBase->RemoverTransacao(this);
    FAbsDataBase = pDataBase;
    if (FAbsDataBase)
        FAbsDataBase->RegistrarTransacao(this);
    for (TAbsStatement *lStmt : FStatements)
        lStmt->SetAbsDataBase(pDataBase);
}

void TAbsTransaction::IniciarInterna()
{
    if (!FAbsDataBase || !FAbsDataBase->FbAttachment())
        throw TExceptionBancoDados(QStringLiteral("Sem conexão com a base de dados."), 0, TTipoErroBanco::ConexaoPerdida);
    std::vector<unsigned char> lTpb{isc_tpb_version3};
    for (const QString &lParam : FParams) {
        if (lParam == QLatin1String("read_committed"))
            lTpb.push_back(isc_tpb_read_committed);
        else if (lParam == QLatin1String("rec_version"))
            lTpb.push_back(isc_tpb_rec_version);
        else if (lParam == QLatin1String("concurrency"))
            lTpb.push_back(isc_tpb_concurrency);
        else if (lParam == QLatin1String("nowait"))
            lTpb.push_back(isc_tpb_nowait);
        else if (lParam == QLatin1String("wait"))
            lTpb.push_back(isc_tpb_wait);
        else if (lParam == QLatin1String("write"))
            lTpb.push_back(isc_tpb_write);
        else if (lParam == QLatin1String("read"))
            lTpb.push_back(isc_tpb_read);
    }
    if (FEsperaTrava > 0) {
        // The time-out's value: a length byte, then the seconds, least significant byte first.
        lTpb.push_back(isc_tpb_lock_timeout);
        // For example, 300 seconds is 0x0000012C and goes out as 4, then 2C 01 00 00.
        lTpb.push_back(4);
        for (int i = 0; i < 4; ++i)
            lTpb.push_back(static_cast<unsigned char>((unsigned(FEsperaTrava) >> (8 * i)) & 0xFF));
    }
    FbApi::TStatus lStatus;
    ITransaction *lTra =
        FAbsDataBase->FbAttachment()->startTransaction(&lStatus, unsigned(lTpb.size()), lTpb.data());
    lStatus.Verificar();
    // Stored only after Verificar has passed, so a refused start leaves the handle null.
    FInternalTransaction = lTra;
}

// Only the step from 0 to 1 contacts the server; deeper calls just count. If the first start
// fails, the connection is tested, reopened when it is down, and the start is tried once more. The
// count rises last, so a start that raises leaves no level for the caller to close.
void TAbsTransaction::StartTransaction()
{
    if (FNroTransactionAberta == 0) {
        FCommitFalhou = false;
        try {
            IniciarInterna();
        } catch (const Exception &) {
            if (gAplicacaoTerminando || !FAbsDataBase)
                throw;
            bool lConectado = false;
            try {
                lConectado = FAbsDataBase->TestConnected();
            } catch (...) {
                lConectado = false;
            }
            if (!lConectado) {
                try {
                    FAbsDataBase->Desconectar(true);
                } catch (...) {
                    QThread::msleep(1);
                }
                // The outcome is seen by the second start below.
                try {
                    TConexao lConexao = FAbsDataBase->UltimaConexao();
                    FAbsDataBase->Conectar(lConexao);
                } catch (...) {
                }
            }
            IniciarInterna();
        }
    }
    ++FNroTransactionAberta;
}

void TAbsTransaction::EncerrarInterna(bool pCommit)
{
    // The handle is null here when DescartarTransacaoInterna ran while levels were open. A commit
    // must then raise, since the work is lost, but a rollback already has what it wanted.
    if (!FInternalTransaction) {
        if (pCommit)
            throw TExceptionBancoDados(QStringLiteral("A transação foi perdida com a conexão; nada foi gravado."), 0,
                                       TTipoErroBanco::ConexaoPerdida);
        return;
    }
    for (TAbsStatement *lStmt : FStatements)
        lStmt->LiberarCursor();
    FbApi::TStatus lStatus;
    if (pCommit)
        FInternalTransaction->commit(&lStatus);
    else
        FInternalTransaction->rollback(&lStatus);
    if (!lStatus.Falhou()) {
        FInternalTransaction = nullptr;  // commit and rollback release the interface
        return;
    }
    // The error is copied out before the clean-up rollback, which uses a status of its own, so the
    // caller receives the original failure.
    TExceptionBancoDados lErro = lStatus.Erro();
    // Never leave a live server transaction behind at depth 0: undo it and drop the handle.
    FbApi::TStatus lDesfazer;
    FInternalTransaction->rollback(&lDesfazer);
    if (lDesfazer.Falhou())
        FInternalTransaction->release();
    FInternalTransaction = nullptr;
    // A rollback on a connection that is gone has nothing left to undo.
    if (!pCommit && lErro.ConexaoPerdida())
        return;
    throw lErro;
}

// With two nested starts the count is 2: the inner Commit lowers it to 1 and sends nothing, the
// outer one lowers it to 0 and commits on the server. The count drops before the attempt, so a
// failed commit still closes the level; FCommitFalhou then lets the usual Rollback in the caller's
// error handler pass.
void TAbsTransaction::Commit()
{
    --FNroTransactionAberta;
    if (FNroTransactionAberta == 0) {
        try {
            EncerrarInterna(true);
        } catch (...) {
            FCommitFalhou = true;
            throw;
        }
    } else if (FNroTransactionAberta < 0) {
        throw TExceptionErroInterno(QStringLiteral("Erro no Controle de Transação! [Commit]"));
    }
}

// An inner Rollback undoes nothing by itself: going from 2 to 1 only lowers the count. The failure
// has to be passed outwards so that the outermost level rolls back too; if that level commits
// instead, the inner work is committed with it.
void TAbsTransaction::Rollback()
{
    if (FNroTransactionAberta == 0 && FCommitFalhou) {
        // The failed commit already rolled back; keep the server's error in front.
        FCommitFalhou = false;
        return;
    }
    --FNroTransactionAberta;
    if (FNroTransactionAberta == 0)
        EncerrarInterna(false);
    else if (FNroTransactionAberta < 0)
        throw TExceptionErroInterno(QStringLiteral("Erro no Controle de Transação! [Rollback]"));
}

// Works at any depth of 1 or more and commits the work of the outer levels as well, which a later
// Rollback can no longer undo. The handle and the count stay as they are, so each open level still
// needs its own Commit or Rollback, even when this call raises.
void TAbsTransaction::CommitRetaining()
{
    if (FNroTransactionAberta < 1)
        throw TExceptionErroInterno(QStringLiteral("Erro no Controle de Transação! [CommitRetaining]"));
    if (!FInternalTransaction)
        throw TExceptionBancoDados(QStringLiteral("A transação foi perdida com a conexão; nada foi gravado."), 0,
                                   TTipoErroBanco::ConexaoPerdida);
    FbApi::TStatus lStatus;
    FInternalTransaction->commitRetaining(&lStatus);
    lStatus.Verificar();
}

// Access is either "read" or "write", so adding one removes the other. The list is read when the
// server transaction starts, so one already running keeps its access mode.
void TAbsTransaction::AddReadOnly()
{
    FParams.removeAll(QStringLiteral("write"));
    if (!FParams.contains(QStringLiteral("read")))
        FParams.append(QStringLiteral("read"));
}

void TAbsTransaction::AddSnapshot()
{
    FParams.removeAll(QStringLiteral("read_committed"));
    // Record version only qualifies read committed, so it has to go together with it.
    FParams.removeAll(QStringLiteral("rec_version"));
    if (!FParams.contains(QStringLiteral("concurrency")))
        FParams.prepend(QStringLiteral("concurrency"));
}

void TAbsTransaction::RemoveReadOnly()
{
    FParams.removeAll(QStringLiteral("read"));
    if (!FParams.contains(QStringLiteral("write")))
        FParams.append(QStringLiteral("write"));
}

void TAbsTransaction::SetEsperaTrava(int pSegundos)
{
    FEsperaTrava = pSegundos > 0 ? pSegundos : 0;
    FParams.removeAll(QStringLiteral("nowait"));
    FParams.removeAll(QStringLiteral("wait"));
    // Index 2 always exists: one or two isolation names and one access name remain after the
    // removals. The default list gives read_committed, rec_version, wait, write; after AddSnapshot
    // it is concurrency, write, and the wait mode lands at the end.
    FParams.insert(2, FEsperaTrava > 0 ? QStringLiteral("wait") : QStringLiteral("nowait"));
}

// Answers from the parameter list, not from the running server transaction.
bool TAbsTransaction::ReadOnly() const
{
    return FParams.contains(QStringLiteral("read"));
}

// The extra list marks the query for deletion by the destructor; RemoverStatement takes it off
// again.
TAbsQuery *TAbsTransaction::GetNewAbsQuery()
{
    auto *lQuery = new TAbsQuery(this);
    FStatementsProprios.push_back(lQuery);
    return lQuery;
}

TAbsSQL *TAbsTransaction::GetNewAbsSQL()
{
    auto *lSQL = new TAbsSQL(this);
    FStatementsProprios.push_back(lSQL);
    return lSQL;
}

void TAbsTransaction::SetAoTransacaoNaoConcluida(TAoTransacaoNaoConcluida pHandler)
{
    AoNaoConcluida() = std::move(pHandler);
}

void TAbsTransaction::SetAplicacaoTerminando(bool pValue)
{
    gAplicacaoTerminando = pValue;
}

bool TAbsTransaction::AplicacaoTerminando()
{
    return gAplicacaoTerminando;
}

// Leaves the level count alone, so callers can still unwind: the outermost Commit then raises a
// lost-connection error, while Rollback ends quietly.
void TAbsTransaction::DescartarTransacaoInterna()
{
    for (TAbsStatement *lStmt : FStatements)
        lStmt->LiberarCursor();
    if (FInternalTransaction) {
        FbApi::TStatus lStatus;
        FInternalTransaction->rollback(&lStatus);
        if (lStatus.Falhou())
            FInternalTransaction->release();
        FInternalTransaction = nullptr;
    }
}

// Registering the same statement twice keeps one entry, so its cursor is released once per pass.
void TAbsTransaction::RegistrarStatement(TAbsStatement *pStatement)
{
    if (std::find(FStatements.begin(), FStatements.end(), pStatement) == FStatements.end())
        FStatements.push_back(pStatement);
}

// Forgets the statement in both lists without deleting it; a statement left in FStatementsProprios
// after its deletion would be deleted again by the destructor.
void TAbsTransaction::RemoverStatement(TAbsStatement *pStatement)
{
    FStatements.erase(std::remove(FStatements.begin(), FStatements.end(), pStatement), FStatements.end());
    FStatementsProprios.erase(std::remove(FStatementsProprios.begin(), FStatementsProprios.end(), pStatement),
                              FStatementsProprios.end());
}
