/*
 * Maps the stand-alone rows as details of the invoice: FK_NOTA_FISCAL takes the invoice's ID, the
 * generator numbers the row's own ID, and the select returns one invoice's rows in ID order.
 */
#include "notafiscal/TMov_NotaFiscalAvulsa.h"

void TMov_NotaFiscalAvulsa::CreateBefore()
{
    TBaseSistema::CreateBefore();
    SetPrimaryKeys({QStringLiteral("FK_NOTA_FISCAL"), QStringLiteral("ID")});
    DefTabela().TableName = QStringLiteral("NOTA_FISCAL_AVULSA");
    DefTabela().Generator = QStringLiteral("GEN_NOTA_FISCAL_AVULSA");
    DefTabela().GeneratorField = QStringLiteral("ID");
    DefTabela().FieldKeyMaster = QStringLiteral("ID");
    DefTabela().FieldKeyDetail = QStringLiteral("FK_NOTA_FISCAL");
    DefTabela().SQL_Select = QStringLiteral(
        "select A.* from NOTA_FISCAL_AVULSA A where A.FK_NOTA_FISCAL = :FK_NOTA_FISCAL order by A.ID");
}
