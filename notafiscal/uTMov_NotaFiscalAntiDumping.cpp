/*
 * Ties the rows of NOTA_FISCAL_ANTI_DUMPING to their invoice, whose ID goes into FK_NOTA_FISCAL.
 */
#include "notafiscal/uTMov_NotaFiscalAntiDumping.h"

void TMov_NotaFiscalAntiDumping::CreateBefore()
{
    TBaseSistema::CreateBefore();
    SetPrimaryKeys({QStringLiteral("ID")});
    DefTabela().TableName = QStringLiteral("NOTA_FISCAL_ANTI_DUMPING");
    DefTabela().Generator = QStringLiteral("GEN_NOTA_FISCAL_ANTI_DUMPING");
    DefTabela().GeneratorField = QStringLiteral("ID");
    DefTabela().FieldKeyMaster = QStringLiteral("ID");
    DefTabela().FieldKeyDetail = QStringLiteral("FK_NOTA_FISCAL");
    // The parameter is called NtId, unlike the detail field, so it must be filled under that name.
    DefTabela().SQL_Select = QStringLiteral("Select * from NOTA_FISCAL_ANTI_DUMPING\rwhere (FK_NOTA_FISCAL = :NtId)");
}
