/*
 * Points the inherited unit conversions at PRODUTO_GRADE_CONVERSAO and widens the duplicate test
 * from the inherited check to the rows stored in the database.
 */
#include "produto/TCad_ProdutoGradeConversao.h"

#include "Auxiliares.h"
#include "TAbsDataBase.h"
#include "TAbsDtSet.h"

void TCad_ProdutoGradeConversao::CreateBefore()
{
    TCad_ProdutoConversao::CreateBefore();
    SetPrimaryKeys({S("ID"), S("FK_PRODUTO_GRADE")});
    DefTabela().TableName = S("PRODUTO_GRADE_CONVERSAO");
    DefTabela().Generator = S("GEN_PRODUTO_GRADE_CONVERSAO");
    DefTabela().FieldKeyDetail = S("FK_PRODUTO_GRADE");
    DefTabela().SQL_Select = S("SELECT pc.ID,\rpc.FK_PRODUTO_GRADE,\rpc.FK_PRODUTO_UNIDADE,\rpu.SIGLA LKP_PRODUTO_UNIDADE,\r"
                               "pc.OPERACAO,\rpc.FATOR,\rpc.FATOR_CONVERSAO,\rpc.UUID\rFROM PRODUTO_GRADE_CONVERSAO pc\r"
                               "LEFT JOIN PRODUTO_UNIDADE pu on pu.ID=pc.FK_PRODUTO_UNIDADE\r"
                               "WHERE FK_PRODUTO_GRADE = :FK_PRODUTO_GRADE");
}

bool TCad_ProdutoGradeConversao::Repetida(qint32 pUnidade) const
{
    // The inherited test comes first and spares the query when it already finds the unit.
    if (TCad_ProdutoConversao::Repetida(pUnidade))
        return true;
    TAbsDtSet *d = DtSet();
    // A new row takes its grade's key only when it is sent.
    Variant lGrade = d->FieldByName(S("FK_PRODUTO_GRADE"))->AsVariant();
    auto *lDono = dynamic_cast<TBaseSistema *>(Owner());
    // Until then the key is taken from the owning grade's current row.
    if ((lGrade.IsNull() || lGrade.AsInteger() == 0) && lDono && lDono->DtSet())
        lGrade = lDono->DtSet()->FieldByName(S("ID"))->AsVariant();
    // A grade without a key has no stored rows to compare with, so the inherited test decides
    // alone.
    if (lGrade.IsNull() || lGrade.AsInteger() == 0)
        return false;
    // The row's own ID is excluded, so saving it again with the same unit does not count as a
    // repetition.
    const Variant lTotal = DefTabela().DataBase->GetLookup(
        lGrade, S("FK_PRODUTO_GRADE"), S("PRODUTO_GRADE_CONVERSAO"), S("COUNT(ID)"),
        S("FK_PRODUTO_UNIDADE=%1 AND ID <>%2").arg(pUnidade).arg(d->FieldByName(S("ID"))->AsInteger()),
        Transaction(), false);
    return !lTotal.IsNull() && lTotal.AsInteger() > 0;
}
