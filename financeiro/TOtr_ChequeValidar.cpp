#include "financeiro/TOtr_ChequeValidar.h"

#include "Auxiliares.h"
#include "TAbsQuery.h"
#include "TAbsTransaction.h"
#include "uT_TipoComumException.h"

namespace {

// The latest state of the cheque CQ, for a statement that names it so.
const char *kUltimoStatus =
    "(select first 1 CS.STATUS from CHEQUE_STATUS CS where CS.FK_CHEQUE = CQ.ID order by CS.DATA_HORA desc, CS.ID desc)";

}  // namespace

TOtr_ChequeValidar::TOtr_ChequeValidar(TBaseOwner AOwner, TAbsDataBase *pBase) : TBase(AOwner, pBase) {}

TField *TOtr_ChequeValidar::Campo(const QString &)
{
    throw TExceptionRecursoNaoDisponivel(S("Função Campo Indisponivel !"));
}

bool TOtr_ChequeValidar::TodosNoStatus(const QString &pSQL, qint32 pID, int pStatus)
{
    TAbsTransaction *t = Transaction();
    t->StartTransaction();
    try {
        TAbsQuery q(t);
        q.SQL().SetText(pSQL);
        q.ParamByName(S("ID")).SetAsInteger(pID);
        q.Open();
        bool r = true;
        // A state never recorded reads 0: a cheque in the company's hands, a blank leaf.
        for (; r && !q.Eof(); q.Next())
            if (q.Field(0).AsInteger() != pStatus)
                r = false;
        q.Close();
        t->Commit();
        return r;
    } catch (...) {
        t->Rollback();
        throw;
    }
}

bool TOtr_ChequeValidar::ValidaCheque(qint32 pIDCheque, int pStatus)
{
    if (pIDCheque == 0)
        throw TExceptionValidacao(S("O Cheque não pode ser zero na validação de cheque!"));
    return TodosNoStatus(S("select first 1 STATUS from CHEQUE_STATUS where FK_CHEQUE = :ID order by DATA_HORA desc, ID desc"),
                         pIDCheque, pStatus);
}

bool TOtr_ChequeValidar::ValidaChequeFinanceiro(qint32 pIDFinanceiro, int pStatus)
{
    if (pIDFinanceiro == 0)
        throw TExceptionValidacao(S("O Financeiro não pode ser zero na validação de cheque!"));
    return TodosNoStatus(S("select ") + S(kUltimoStatus) +
                             S(" CQ_STATUS, CQ.ID CQ_ID, FC.STATUS\r"
                               "from CHEQUE CQ\r"
                               "inner join FINANCEIRO_CHEQUE FC on (FC.FK_CHEQUE = CQ.ID)\r"
                               "inner join FINANCEIRO F on (F.ID = FC.FK_FINANCEIRO)\r"
                               "where F.ID = :ID"),
                         pIDFinanceiro, pStatus);
}

bool TOtr_ChequeValidar::ValidaTalaoChequeFinanceiro(qint32 pIDFinanceiro, int pStatus)
{
    if (pIDFinanceiro == 0)
        throw TExceptionValidacao(S("O Financeiro não pode ser zero na validação de cheque!"));
    return TodosNoStatus(S("select STATUS from TALAO_CHEQUE where FK_FINANCEIRO = :ID"), pIDFinanceiro, pStatus);
}
