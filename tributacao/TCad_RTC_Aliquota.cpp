/*
 * Edits the periods of the IBS and CBS rates and builds two queries over them: the full list, and
 * the state rates in force today. The second turns the per-state columns of one period into rows,
 * one select for each state, all sharing the condition of EmVigorHoje.
 */
#include "tributacao/TCad_RTC_Aliquota.h"

#include "TAbsDtSet.h"
#include "TPZ_Validacao.h"
#include "uT_TipoComumException.h"

namespace {

// Both ends are inclusive and a null DATA_FIM leaves the period open. The database supplies the
// date when the query runs.
const QString &EmVigorHoje()
{
    static const QString k =
        QStringLiteral("DATA_INI <= current_date and (DATA_FIM >= current_date or DATA_FIM is null)");
    return k;
}

}  // namespace

void TCad_RTC_Aliquota::CreateBefore()
{
    TBaseSistema::CreateBefore();
    DefTabela().TableName = QStringLiteral("RTC_ALIQUOTA");
    DefTabela().Generator = QStringLiteral("GEN_RTC_ALIQUOTA");
    DefTabela().GeneratorField = QStringLiteral("ID");
    SetPrimaryKeys({QStringLiteral("ID")});
    DefTabela().SQL_Select = QStringLiteral("select * from RTC_ALIQUOTA where ID = :ID");
}

void TCad_RTC_Aliquota::CreateAfter()
{
    TBaseSistema::CreateAfter();
    DtSet()->OnNewRecord = [this](TDataSet *d) { DataSetNewRecord(d); };
    DtSet()->BeforePost = [this](TDataSet *d) { DataSetBeforePost(d); };
}

void TCad_RTC_Aliquota::DataSetNewRecord(TDataSet *) {}

void TCad_RTC_Aliquota::DataSetBeforePost(TDataSet *pDataSet)
{
    if (DtSet()->Status() != DtSetSt_Browsing || DtSet()->RegStatus() == RegSt_Deleting)
        return;
    TField *f = pDataSet->FieldByName(QStringLiteral("DATA_INI"));
    // Only the start date is required, as the end may stay open.
    ExigirCampo(!f->IsNull(), f, QStringLiteral("Por Favor Preencha a Data de Início!"));
}

QString TCns_RTC_Aliquota::RetornaSQL()
{
    return QStringLiteral("select * from RTC_ALIQUOTA\norder by DATA_INI desc, DATA_FIM");
}

QString TCns_IBSUF::RetornaFiltro()
{
    return EmVigorHoje();
}

QString TCns_IBSUF::RetornaSQL()
{
    // The abbreviations come from the program's own list, never from input.
    QStringList lSelects;
    const QString lFiltro = RetornaFiltro();
    int lOrdem = 0;
    for (const QString &lUF : TPZ_Validacao::ListaUF()) {
        // Skipped before lOrdem advances, so the numbering has no gap. Every other entry needs its
        // own IBS_UF_ALIQUOTA_ column, or the whole query fails.
        if (lUF == QLatin1String("EX"))
            continue;
        const QString lColuna = QStringLiteral("IBS_UF_ALIQUOTA_") + lUF;
        // A null state rate also fails the "> 0" test and falls to the default. The last three
        // values go in with one arg call, so inserted text is not searched for further markers.
        lSelects << QStringLiteral("select first 1 %1 as ORDEM, cast('%2' as varchar(2)) as UF,\n"
                                   "       cast(case when %3 > 0 then %3 else IBS_UF_ALIQUOTA_PADRAO end "
                                   "as numeric(18, 4)) as ALIQUOTA\n"
                                   "from RTC_ALIQUOTA where %4")
                        .arg(lOrdem++)
                        .arg(lUF, lColuna, lFiltro);
    }
    // Each select is a derived table so that FIRST applies to it alone.
    QStringList lPartes;
    for (const QString &s : lSelects)
        lPartes << QStringLiteral("select * from (%1)").arg(s);
    // A union promises no order, so ORDEM restores the list's order outside and is left out of the
    // result.
    return QStringLiteral("select UF, ALIQUOTA from (\n") + lPartes.join(QStringLiteral("\nunion all\n")) +
           QStringLiteral("\n) order by ORDEM");
}
