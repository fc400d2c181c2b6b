/*
 * Maps the advance rows to their table as details of the invoice's ID, and gives the incoming
 * variant a new-record hook, installed after the base creation has built the dataset, that fills
 * in two defaults.
 */
#include "notafiscal/TMov_NotaFiscalAntecipacaoST.h"

#include "Auxiliares.h"
#include "TAbsDtSet.h"

void TMov_NotaFiscalAntecipacaoST::CreateBefore()
{
    TBaseSistema::CreateBefore();
    SetPrimaryKeys({S("ID")});
    DefTabela().TableName = S("NOTA_FISCAL_ANTECIPACAO_ST");
    DefTabela().Generator = S("GEN_NOTA_FISCAL_ANTECIPACAO_ST");
    DefTabela().GeneratorField = S("ID");
    DefTabela().FieldKeyMaster = S("ID");
    DefTabela().FieldKeyDetail = S("FK_NOTA_FISCAL");
    DefTabela().SQL_Select =
        S("select A.* from NOTA_FISCAL_ANTECIPACAO_ST A where A.FK_NOTA_FISCAL = :NotaFiscalId order by A.ID");
}

void TMov_NotaFiscalAntecipacaoSTEntrada::CreateAfter()
{
    TMov_NotaFiscalAntecipacaoST::CreateAfter();
    DtSet()->OnNewRecord = [this](TDataSet *d) { DataSetNewRecord(d); };
}

void TMov_NotaFiscalAntecipacaoSTEntrada::DataSetNewRecord(TDataSet *)
{
    // The defaults belong to browsing status; in any other status a new row gets neither of them.
    if (DtSet()->Status() != DtSetSt_Browsing)
        return;
    Campo(S("TIPO"))->SetAsInteger(0);
    Campo(S("RECEITA_CODIGO"))->SetAsString(S("063-2"));
}
