/*
 * Maps the FCP tables and their per-state rows to the database and checks what the operator posts
 * in those rows. The rows hang from their table through FK_FCP, which is at once the detail key,
 * part of the primary key and the parameter of the select, so the three must change together.
 */
#include "tributacao/TCad_FCP.h"

#include "TAbsDtSet.h"
#include "uT_TipoComumException.h"

void TCad_FCP::CreateBefore()
{
    TBaseSistema::CreateBefore();
    DefTabela().TableName = QStringLiteral("FCP");
    DefTabela().Generator = QStringLiteral("GEN_FCP");
    DefTabela().GeneratorField = QStringLiteral("ID");
    SetPrimaryKeys({QStringLiteral("ID")});
    DefTabela().SQL_Select = QStringLiteral("select * from FCP where ID = :ID");
}

void TCad_FCPUF::CreateBefore()
{
    TBaseSistema::CreateBefore();
    DefTabela().TableName = QStringLiteral("FCP_UF");
    DefTabela().Generator = QStringLiteral("GEN_FCP_UF");
    DefTabela().GeneratorField = QStringLiteral("ID");
    SetPrimaryKeys({QStringLiteral("FK_FCP"), QStringLiteral("ID")});
    DefTabela().FieldKeyMaster = QStringLiteral("ID");
    DefTabela().FieldKeyDetail = QStringLiteral("FK_FCP");
    DefTabela().SQL_Select = QStringLiteral("select FUF.*, F.DESCRICAO LKP_FCP from FCP_UF FUF "
                                            "left join FCP F on (F.ID = FUF.FK_FCP) "
                                            "where FUF.FK_FCP = :FK_FCP order by FUF.ID");
    AddLookup(QStringLiteral("FCP"), QStringLiteral("ID"), QStringLiteral("DESCRICAO"), QStringLiteral("FK_FCP"),
              QStringLiteral("LKP_FCP"), ftString, 30);
}

void TCad_FCPUF::CreateAfter()
{
    TBaseSistema::CreateAfter();
    DtSet()->BeforePost = [this](TDataSet *d) {
        // The checks are for the operator's own posts; other posts pass as they are.
        if (!PostDoOperador())
            return;
        TField *lPercentual = d->FieldByName(QStringLiteral("FCP_PERCENTUAL"));
        // A blank percentage becomes 0 before the checks below, so it is saved as 0 and not
        // refused.
        if (lPercentual->IsNull())
            lPercentual->SetAsFloat(0);
        // The exception stops the post, so a row without a state is never saved by the operator.
        if (d->FieldByName(QStringLiteral("UF"))->IsNull())
            throw TExceptionValidacao(QStringLiteral("Selecione a UF!"));
        if (lPercentual->AsFloat() < 0)
            throw TExceptionValidacao(QStringLiteral("Percentual não pode ser Negativo !"));
    };
}
