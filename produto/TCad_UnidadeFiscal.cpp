/*
 * Stores the fiscal units. New rows get their key and creation moment in OnNewRecord, and
 * BeforePost requires both texts before a save.
 */
#include "produto/TCad_UnidadeFiscal.h"

#include "DateUtils.h"
#include "TAbsDataBase.h"
#include "TAbsDtSet.h"

void TCad_UnidadeFiscal::CreateBefore()
{
    TBaseSistema::CreateBefore();
    DefTabela().TableName = QStringLiteral("SYS_PRODUTO_UNIDADE");
    DefTabela().Generator = QStringLiteral("GEN_SYS_PRODUTO_UNIDADE");
    DefTabela().GeneratorField = QStringLiteral("ID");
    SetPrimaryKeys({QStringLiteral("ID")});
    // DATE_TIME is read too: the update writes every column, and a unit saved
    // again must keep the moment it was created.
    DefTabela().SQL_Select = QStringLiteral("select SPU.ID, SPU.SIGLA, SPU.DESCRICAO, SPU.DATE_TIME "
                                            "from SYS_PRODUTO_UNIDADE SPU where SPU.ID = :ID");
}

void TCad_UnidadeFiscal::CreateAfter()
{
    TBaseSistema::CreateAfter();
    DtSet()->OnNewRecord = [this](TDataSet *d) {
        // Rows that appear while the dataset is in another status, such as loading, must keep
        // their own ID and DATE_TIME, and would otherwise use up generator values.
        if (DtSet()->Status() != DtSetSt_Browsing)
            return;
        d->FieldByName(QStringLiteral("ID"))->SetAsInteger(DefTabela().DataBase->GetAutoIncrement(DefTabela().Generator));
        d->FieldByName(QStringLiteral("DATE_TIME"))->SetAsDateTime(Now());
    };
    DtSet()->BeforePost = [this](TDataSet *d) {
        // A deletion must go through even when the row lacks a text, so the two required fields
        // are checked only for rows being saved.
        if (DtSet()->Status() != DtSetSt_Browsing || DtSet()->RegStatus() == RegSt_Deleting)
            return;
        ExigirCampo(d->FieldByName(QStringLiteral("SIGLA")), QStringLiteral("Por favor, Digita a sigla!"));
        ExigirCampo(d->FieldByName(QStringLiteral("DESCRICAO")), QStringLiteral("Por favor, Digita a descrição!"));
    };
}
