/*
 * Runs typed SQL in one long transaction and keeps a text log of it. Abrir and Executar check the
 * user's rights, note the statement, start the transaction if none is open and then run it; Commit
 * stores the log through TOtr_SysScriptLog before committing, and Rollback throws it away. FQuery
 * is shared by both kinds of statement and is closed before each reuse, while select rows are
 * copied into FResultado so they outlive the cursor.
 */
#include "suporte/uTOtr_SQLDML.h"

#include "DateUtils.h"
#include "TAbsDataBase.h"
#include "TAbsDtSet.h"
#include "TAbsDtSrc.h"
#include "TAbsLoader.h"
#include "TAbsMemDataSet.h"
#include "TAbsQuery.h"
#include "TAbsTransaction.h"
#include "TBaseDadosPadrao.h"
#include "TDadosGerais.h"
#include "uT_TipoComumException.h"
#include "enums/TUsuarioTipo.h"

void TOtr_SysScriptLog::CreateBefore()
{
    TBaseSistema::CreateBefore();
    SetPrimaryKeys({QStringLiteral("ID")});
    DefTabela().TableName = QStringLiteral("SYS_SCRIPT");
    DefTabela().Generator = QStringLiteral("GEN_SYS_SCRIPT_ID");
    DefTabela().GeneratorField = QStringLiteral("ID");
    DefTabela().SQL_Select = QStringLiteral("SELECT * FROM SYS_SCRIPT WHERE ID = :ID");
}

void TOtr_SysScriptLog::CreateAfter()
{
    TBaseSistema::CreateAfter();
    // Runs when Commit adds the row, so DATA_HORA is the time of the commit, not of the first
    // statement.
    DtSet()->OnNewRecord = [this](TDataSet *) {
        Campo(QStringLiteral("FK_USUARIO"))->SetAsInteger(DadosGerais->UsuarioAtual()->ID);
        Campo(QStringLiteral("DATA_HORA"))->SetAsDateTime(Now());
    };
}

TOtr_SQLDML::TOtr_SQLDML(TBaseOwner AOwner, TAbsDataBase *pBase)
    : TBase(AOwner, pBase),
      FQuery(std::make_unique<TAbsQuery>(Transaction())),
      FResultado(std::make_unique<TAbsMemDataSet>()),
      FDtSrc(std::make_unique<TAbsDtSrc>())
{
    FDtSrc->SetDataSet(FResultado.get());
    // Owned by the console, so its row is written in the console's transaction.
    FSysScript = TBase::Create<TOtr_SysScriptLog>(this);
}

TOtr_SQLDML::~TOtr_SQLDML()
{
    FDtSrc->SetDataSet(nullptr);
    // The query works on this transaction, so it is released before the rollback below.
    FQuery.reset();
    // A transaction left open at destruction is the caller's fault: never commit it silently.
    if (Transaction()->InTransaction())
        try {
            // A failing rollback is swallowed because an exception leaving a destructor would end
            // the program.
            Transaction()->Rollback();
        } catch (...) {
        }
}

bool TOtr_SQLDML::TransacaoAtiva() const
{
    return Transaction()->InTransaction();
}

bool TOtr_SQLDML::UsuarioAdministrador(TAbsDataBase *pBase)
{
    // The cheap session test comes first; a user it refuses costs no query.
    if (DadosGerais->UsuarioAtual()->Tipo != UsTp_Administrador)
        return false;
    TAbsDataBase *lBase = pBase ? pBase : TBaseDadosPadrao::BD();
    // The check has its own read-only transaction, so it neither opens nor ends the console's one.
    TAbsTransactionReadOnly lTrans(lBase);
    lTrans.StartTransaction();
    TAbsQuery q(&lTrans);
    q.SQL().SetText(QStringLiteral("select TIPO, STATUS from SYS_USUARIO where ID = :ID"));
    q.ParamByName(QStringLiteral("ID")).SetValue(Variant(DadosGerais->UsuarioAtual()->ID));
    q.Open();
    // Eof is tested first, so a deleted user gives false without reading fields. TIPO 1 with
    // STATUS 0 passes; TIPO 1 with STATUS 1 does not.
    const bool lAdmin = !q.Eof() && q.Field(0).AsInteger() == 1 && q.Field(1).AsInteger() == 0;
    q.Close();
    lTrans.Commit();
    return lAdmin;
}

void TOtr_SQLDML::ExigirAdministrador(TAbsDataBase *pBase)
{
    if (!UsuarioAdministrador(pBase))
        throw TExceptionValidacao(QStringLiteral("ACESSO RESTRITO!"));
}

void TOtr_SQLDML::Anotar(const QString &pMarca, const QString &pTexto)
{
    // A null text adds the mark alone, as Commit needs; an empty but non-null text still adds its
    // carriage return.
    FLog += QLatin1Char('\r') + pMarca;
    if (!pTexto.isNull())
        FLog += QLatin1Char('\r') + pTexto;
}

void TOtr_SQLDML::Abrir()
{
    ExigirAdministrador(Transaction()->AbsDataBase());
    // Noted before it runs, so a statement that fails is in the log as well.
    Anotar(QStringLiteral("-- Abrir-----"), SQLTexto);
    if (!Transaction()->InTransaction())
        Transaction()->StartTransaction();
    FQuery->Close();
    FResultado->Close();
    // The previous select's columns must go, or they would mix with those of the new one.
    FResultado->FieldDefs().Clear();
    FQuery->SQL().SetText(SQLTexto);
    FQuery->Open();
    if (FQuery->Active()) {
        // Structure first, then rows. Once copied, the cursor can close and the grid keeps its
        // rows even after a commit or rollback.
        TAbsLoader::CriarEstruturaDe(*FQuery, Transaction(), SQLTexto, FResultado.get());
        TAbsLoader::CopiarLinhasDe(*FQuery, FResultado.get());
        FResultado->First();
        FQuery->Close();
    }
}

void TOtr_SQLDML::Executar()
{
    ExigirAdministrador(Transaction()->AbsDataBase());
    Anotar(QStringLiteral("-- Execute---"), SQLTexto);
    if (!Transaction()->InTransaction())
        Transaction()->StartTransaction();
    FQuery->Close();
    FQuery->SQL().SetText(SQLTexto);
    // Cleared before running, so a failing statement leaves 0 and not the count of the one before.
    FLinhasAfetadas = 0;
    FQuery->ExecSQL();
    FLinhasAfetadas = FQuery->RowsAffected();
}

void TOtr_SQLDML::Commit()
{
    ExigirAdministrador(Transaction()->AbsDataBase());
    if (!Transaction()->InTransaction())
        return;
    FQuery->Close();
    Anotar(QStringLiteral("-- Commit----"), QString());
    // "-- Commit----" alone means nothing was sent: no row then.
    if (FLog != QStringLiteral("\r-- Commit----")) {
        FSysScript->Incluir();
        FSysScript->Campo(QStringLiteral("SCRIPT"))->SetAsString(FLog);
        FSysScript->Gravar();
        FSysScript->SendToDB();
    }
    // Cleared so that the next transaction starts a log of its own.
    FLog.clear();
    Transaction()->Commit();
}

void TOtr_SQLDML::Rollback()
{
    // No rights are checked here, so a user demoted meanwhile can still undo. The log is dropped
    // even when no transaction is open.
    FLog.clear();
    FQuery->Close();
    if (Transaction()->InTransaction())
        Transaction()->Rollback();
}
