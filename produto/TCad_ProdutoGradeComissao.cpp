/*
 * Adapts the inherited commission bands to PRODUTO_GRADE_COMISSAO, keyed and filtered by grade and
 * read in order of VALOR. New bands get a UUID at once, and posting fills a missing one and
 * refuses a band of zero.
 */
#include "produto/TCad_ProdutoGradeComissao.h"

#include "Auxiliares.h"
#include "TAbsDtSet.h"
#include "TPZ_Sistema.h"
#include "uT_TipoComumException.h"

void TCad_ProdutoGradeComissao::CreateBefore()
{
    TCad_ProdutoComissao::CreateBefore();
    SetPrimaryKeys({S("FK_PRODUTO_GRADE"), S("ID")});
    DefTabela().TableName = S("PRODUTO_GRADE_COMISSAO");
    DefTabela().Generator = S("GEN_PRODUTO_GRADE_COMISSAO");
    DefTabela().FieldKeyDetail = S("FK_PRODUTO_GRADE");
    DefTabela().SQL_Select =
        S("select PrC.* from PRODUTO_GRADE_COMISSAO PrC where PrC.FK_PRODUTO_GRADE = :FK_PRODUTO_GRADE order by PrC.VALOR");
}

void TCad_ProdutoGradeComissao::CreateAfter()
{
    TCad_ProdutoComissao::CreateAfter();
    // Assigned after the inherited CreateAfter, so these handlers are the ones left in place.
    DtSet()->OnNewRecord = [](TDataSet *d) { d->FieldByName(S("UUID"))->SetAsString(TPZ_Sistema::GetUID(true)); };
    DtSet()->BeforePost = [this](TDataSet *d) {
        if (DtSet()->Status() != DtSetSt_Browsing || DtSet()->RegStatus() == RegSt_Deleting)
            return;
        // Covers rows that did not pass through OnNewRecord; an existing UUID is never replaced.
        if (d->FieldByName(S("UUID"))->IsNull())
            d->FieldByName(S("UUID"))->SetAsString(TPZ_Sistema::GetUID(true));
        if (d->FieldByName(S("VALOR"))->AsFloat() == 0)
            throw TExceptionValidacao(S("Faixa de Valor da Comissão não pode ser zero!"));
    };
}
