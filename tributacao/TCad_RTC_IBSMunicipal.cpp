/*
 * Keeps the municipal IBS rates: one class edits a row by ID, one lists every rate and one lists
 * those in force today. The three share one select text, to which each appends its own condition
 * or order. For the editing class, CreateBefore fills in the table definition and CreateAfter
 * hooks the dataset's events, which lead to the check made before a post.
 */
#include "tributacao/TCad_RTC_IBSMunicipal.h"

#include "TAbsDtSet.h"
#include "uT_TipoComumException.h"

namespace {

// The left join keeps a rate whose city code has no match, with LKP_MUNICIPIO null.
const char *const kSelect = "select R.*, cast(substring(M.MUNICIPIO from 1 for 50) as varchar(50)) as LKP_MUNICIPIO\n"
                            "from RTC_IBS_MUNICIPAL R\n"
                            "left join UF_MUNICIPIO_IBGE M on (M.CODIGO_MUNICIPIO = R.CODIGO_MUNICIPIO)";

}  // namespace

void TCad_RTC_IBSMunicipal::CreateBefore()
{
    TBaseSistema::CreateBefore();
    DefTabela().TableName = QStringLiteral("RTC_IBS_MUNICIPAL");
    DefTabela().Generator = QStringLiteral("GEN_RTC_IBS_MUNICIPAL");
    DefTabela().GeneratorField = QStringLiteral("ID");
    SetPrimaryKeys({QStringLiteral("ID")});
    DefTabela().SQL_Select = QLatin1String(kSelect) + QStringLiteral("\nwhere R.ID = :ID");
    AddLookup(QStringLiteral("UF_MUNICIPIO_IBGE"), QStringLiteral("CODIGO_MUNICIPIO"), QStringLiteral("MUNICIPIO"),
              QStringLiteral("CODIGO_MUNICIPIO"), QStringLiteral("LKP_MUNICIPIO"), ftString, 50);
}

void TCad_RTC_IBSMunicipal::CreateAfter()
{
    TBaseSistema::CreateAfter();
    DtSet()->OnNewRecord = [this](TDataSet *d) { DataSetNewRecord(d); };
    DtSet()->BeforePost = [this](TDataSet *d) { DataSetBeforePost(d); };
}

void TCad_RTC_IBSMunicipal::DataSetNewRecord(TDataSet *) {}

void TCad_RTC_IBSMunicipal::DataSetBeforePost(TDataSet *pDataSet)
{
    // Posts made outside the browsing status, and those of a row being deleted, go through without
    // the check.
    if (DtSet()->Status() != DtSetSt_Browsing || DtSet()->RegStatus() == RegSt_Deleting)
        return;
    TField *f = pDataSet->FieldByName(QStringLiteral("DATA_INI"));
    ExigirCampo(!f->IsNull(), f, QStringLiteral("Por Favor Preencha a Data de Início!"));
}

QString TCns_RTC_IBSMunicipal::RetornaSQL()
{
    return QLatin1String(kSelect) + QStringLiteral("\norder by R.DATA_INI desc, R.DATA_FIM");
}

QString TCns_IBSMun::RetornaFiltro()
{
    // Both ends count, so a rate that starts or ends today is listed. A null DATA_FIM means no
    // end, while a null DATA_INI fails the comparison and leaves the row out.
    return QStringLiteral("R.DATA_INI <= current_date and (R.DATA_FIM >= current_date or R.DATA_FIM is null)");
}

QString TCns_IBSMun::RetornaSQL()
{
    return QLatin1String(kSelect) + QStringLiteral("\nwhere ") + RetornaFiltro() +
           QStringLiteral("\norder by M.MUNICIPIO, R.CODIGO_MUNICIPIO");
}
