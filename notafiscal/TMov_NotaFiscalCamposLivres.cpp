/*
 * Maps the free-field rows as details of the invoice and refuses to post a row that lacks its name
 * or its text; the check is hooked in after the base creation, when the dataset exists.
 */
#include "notafiscal/TMov_NotaFiscalCamposLivres.h"

#include "Auxiliares.h"
#include "TAbsDtSet.h"

void TMov_NotaFiscalCamposLivres::CreateBefore()
{
    TBaseSistema::CreateBefore();
    SetPrimaryKeys({S("ID")});
    DefTabela().TableName = S("NOTA_FISCAL_OBS_CONT");
    DefTabela().Generator = S("GEN_NOTA_FISCAL_OBS_CONT");
    DefTabela().GeneratorField = S("ID");
    DefTabela().FieldKeyMaster = S("ID");
    DefTabela().FieldKeyDetail = S("FK_NOTA_FISCAL");
    DefTabela().SQL_Select = S("select C.* from NOTA_FISCAL_OBS_CONT C where C.FK_NOTA_FISCAL = :NtId order by C.ID");
}

void TMov_NotaFiscalCamposLivres::CreateAfter()
{
    TBaseSistema::CreateAfter();
    DtSet()->BeforePost = [this](TDataSet *d) { DataSetBeforePost(d); };
}

void TMov_NotaFiscalCamposLivres::DataSetBeforePost(TDataSet *)
{
    // A row being deleted, or one handled outside browsing status, posts without the two checks.
    if (DtSet()->Status() != DtSetSt_Browsing || DtSet()->RegStatus() == RegSt_Deleting)
        return;
    ExigirCampo(S("XCAMPO"), S("Por favor, informe o Nome do Campo."));
    ExigirCampo(S("XTEXTO"), S("Por favor, informe o Valor do Campo."));
}
