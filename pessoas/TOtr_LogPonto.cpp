/*
 * Answers from REPN_APURACAO whether the time clock is in use and adds rows to CADASTRO_LOG_PONTO.
 * InserirLog neither starts nor commits anything, so its row stands or falls with the caller's
 * transaction.
 */
#include "pessoas/TOtr_LogPonto.h"

#include <QDateTime>

#include "DateUtils.h"
#include "TAbsDataBase.h"
#include "TAbsQuery.h"
#include "TAbsTransaction.h"
#include "TDadosGerais.h"

bool TOtr_LogPonto::UsaPontoUltimos6Meses(TAbsTransaction *pTrans)
{
    // Paired with the Commit below; a caller already inside a transaction only nests one level
    // deeper.
    pTrans->StartTransaction();
    TAbsQuery q(pTrans);
    q.SQL().SetText(QStringLiteral("select first 1 ID from REPN_APURACAO where DATA_INI >= dateadd(month, -6, current_date) "
                                   "order by DATA_INI desc"));
    q.Open();
    const bool r = !q.Eof();
    q.Close();
    pTrans->Commit();
    return r;
}

void TOtr_LogPonto::InserirLog(TAbsTransaction *pTrans, qint32 pCadastroID, TRepCadastroLogTipo pTipo,
                               const QString &pJsonAnterior)
{
    TAbsDataBase *lBase = pTrans->AbsDataBase();
    const qint32 lId = lBase->GetAutoIncrement(QStringLiteral("GEN_CADASTRO_LOG_PONTO"), pTrans);
    // Without DadosGerais there is no current user and the row is written with user 0.
    const qint32 lUsuario = DadosGerais ? DadosGerais->UsuarioAtual()->ID : 0;
    // REGISTRO is 0 when there was no earlier text and 1 when OLD_VALOR holds one.
    lBase->ExecuteSQL(pTrans,
                      QStringLiteral("insert into CADASTRO_LOG_PONTO (ID, TIPO, REGISTRO, FK_CADASTRO, FK_USUARIO, "
                                     "DATA_HORA, OLD_VALOR) values (?, ?, ?, ?, ?, ?, ?)"),
                      {Variant(lId), Variant(int(pTipo)), Variant(pJsonAnterior.isEmpty() ? 0 : 1), Variant(pCadastroID),
                       Variant(lUsuario), Variant::FromDate(QDateTimeToDateTime(QDateTime::currentDateTime())),
                       Variant(pJsonAnterior)});
}
