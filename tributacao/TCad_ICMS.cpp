/*
 * Maps the ICMS tables and their per-state rows to the database, fills in the flags of new rows
 * and keeps the operator from adding any. The rows follow their table through FK_ICMS, matched to
 * the master's ID. BloqueiaInsert is the shared switch: the header's two hooks lower and raise it
 * around the insertion of the states, and DataSetBeforeInsert reads it.
 */
#include "tributacao/TCad_ICMS.h"

#include "Exception.h"
#include "TAbsDtSet.h"

void TCad_ICMS::CreateBefore()
{
    TBaseSistema::CreateBefore();
    DefTabela().TableName = QStringLiteral("ICMS");
    DefTabela().Generator = QStringLiteral("GEN_ICMS_ID");
    DefTabela().GeneratorField = QStringLiteral("ID");
    SetPrimaryKeys({QStringLiteral("ID")});
    DefTabela().SQL_Select = QStringLiteral("select * from ICMS where ID = :ID");
}

void TCad_ICMSUF::CreateBefore()
{
    TBaseSistema::CreateBefore();
    DefTabela().TableName = QStringLiteral("ICMS_UF");
    DefTabela().Generator = QStringLiteral("GEN_ICMS_UF_ID");
    DefTabela().GeneratorField = QStringLiteral("ID");
    SetPrimaryKeys({QStringLiteral("FK_ICMS"), QStringLiteral("ID")});
    DefTabela().FieldKeyMaster = QStringLiteral("ID");
    DefTabela().FieldKeyDetail = QStringLiteral("FK_ICMS");
    DefTabela().SQL_Select = QStringLiteral(
        "select IUF.*, O.DESCRICAO LKP_OBS_DESCRICAO, I.DESCRICAO LKP_ICMS from ICMS_UF IUF "
        "left join OBSERVACAO O on (O.ID = IUF.FK_OBSERVACAO) left join ICMS I on (I.ID = IUF.FK_ICMS) "
        "where IUF.FK_ICMS = :FK_ICMS order by IUF.ID");
    // Both lookup names repeat aliases of the select above, so a change to one must be made in the
    // other.
    AddLookup(QStringLiteral("OBSERVACAO"), QStringLiteral("ID"), QStringLiteral("DESCRICAO"),
              QStringLiteral("FK_OBSERVACAO"), QStringLiteral("LKP_OBS_DESCRICAO"), ftString, 250);
    AddLookup(QStringLiteral("ICMS"), QStringLiteral("ID"), QStringLiteral("DESCRICAO"), QStringLiteral("FK_ICMS"),
              QStringLiteral("LKP_ICMS"), ftString, 30);
}

void TCad_ICMSUF::CreateAfter()
{
    TBaseSistema::CreateAfter();
    DtSet()->OnNewRecord = [this](TDataSet *d) { DataSetNewRecord(d); };
    DtSet()->BeforeInsert = [this](TDataSet *d) { DataSetBeforeInsert(d); };
}

QStringList TCad_ICMSUF::CamposZerados() const
{
    return {QStringLiteral("ICMS_PERCENTUAL"), QStringLiteral("ICMS_REDUCAO")};
}

void TCad_ICMSUF::DataSetNewRecord(TDataSet *pDataSet)
{
    // Starts the flags at "N" so that a new row does not carry them as null.
    for (const char *lFlag : {"APLICAR_REDUCAO", "REDUCAO_SIMPLES_NACIONAL", "REDUCAO_CONSUMIDOR_FINAL"})
        pDataSet->FieldByName(QLatin1String(lFlag))->SetAsString(QStringLiteral("N"));
}

// Blocks only when the flag is set and the dataset is browsing. The exception leaves before the
// row exists, and its text is empty because there is nothing to tell the operator.
void TCad_ICMSUF::DataSetBeforeInsert(TDataSet *)
{
    // A load or a send inserts what it must.
    if (BloqueiaInsert && DtSet()->Status() == DtSetSt_Browsing)
        throw EAbort(QString());
}
