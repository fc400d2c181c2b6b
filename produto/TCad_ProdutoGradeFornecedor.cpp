/*
 * Reworks the product supplier table for use by a grade: the base class does its full setup first,
 * then the table, generator, detail key, select and supplier lookup are replaced. A UUID reaches a
 * row in three ways: when the row is created, just before it is posted if it has none, and through
 * ValidaUUID, which walks the loaded rows and fills the gaps.
 */
#include "produto/TCad_ProdutoGradeFornecedor.h"

#include "Auxiliares.h"
#include "TAbsDtSet.h"
#include "TPZ_Sistema.h"
#include "enums/TTipoLookup.h"

void TCad_ProdutoGradeFornecedor::CreateBefore()
{
    TCad_ProdutoFornecedor::CreateBefore();
    DefTabela().TableName = S("PRODUTO_GRADE_FORNECEDOR");
    DefTabela().Generator = S("GEN_PRODUTO_GRADE_FORNECEDOR");
    DefTabela().FieldKeyDetail = S("FK_PRODUTO_GRADE");
    DefTabela().SQL_Select = S("select PrForn.*, Cad.RAZAO_SOCIAL LKP_FORNECEDOR\r"
                               "from PRODUTO_GRADE_FORNECEDOR PrForn\r"
                               "inner join CADASTRO Cad on (Cad.ID = PrForn.FK_FORNECEDOR)\r"
                               "where PrForn.FK_PRODUTO_GRADE = :FK_PRODUTO_GRADE");
    // The grade shows the supplier by its company name, as its select reads it.
    RemoveLookup(S("CADASTRO"), S("ID"), S("FANTASIA"), S("FK_FORNECEDOR"), S("LKP_FORNECEDOR"));
    // This lookup fills the same LKP_FORNECEDOR as the one just removed, so the removal has to
    // come first.
    AddLookup(S("CADASTRO"), S("ID"), S("RAZAO_SOCIAL"), S("FK_FORNECEDOR"), S("LKP_FORNECEDOR"), ftString, 50,
              S("STATUS = 1"), true, TpLk_Fornecedor);
}

void TCad_ProdutoGradeFornecedor::DataSetNewRecord(TDataSet *d)
{
    // The cost columns start at 0 as a product's do; the first supplier is the principal one.
    TCad_ProdutoFornecedor::DataSetNewRecord(d);
    // With 0 rows counted the new one gets "S"; with 1 or more it gets "N".
    d->FieldByName(S("PRINCIPAL"))->SetAsString(DtSet()->RecordCount() == 0 ? S("S") : S("N"));
    d->FieldByName(S("UUID"))->SetAsString(TPZ_Sistema::GetUID(true));
}

void TCad_ProdutoGradeFornecedor::DataSetBeforePost(TDataSet *d)
{
    // A post outside the browsing status leaves a missing UUID missing; ValidaUUID is what fills
    // such rows later.
    if (DtSet()->Status() != DtSetSt_Browsing || DtSet()->RegStatus() == RegSt_Deleting)
        return;
    if (d->FieldByName(S("UUID"))->IsNull())
        d->FieldByName(S("UUID"))->SetAsString(TPZ_Sistema::GetUID(true));
}

void TCad_ProdutoGradeFornecedor::ValidaUUID(TCad_ProdutoGradeFornecedor *pFornecedor)
{
    TAbsDtSet *d = pFornecedor->DtSet();
    d->Last();
    for (d->First(); !d->Eof(); d->Next()) {
        if (!d->FieldByName(S("UUID"))->AsString().isEmpty())
            continue;
        // Rows that have a UUID were skipped above and keep it, so a second run changes nothing.
        pFornecedor->Editar();
        pFornecedor->Campo(S("UUID"))->SetAsString(TPZ_Sistema::GetUID(true));
        pFornecedor->Gravar();
    }
}
