/*
 * Prepares a marked search statement: empties the work table, then puts the filter in as a quoted
 * literal.
 */
#include "consulta/uT_ConsultaBlocoAntes.h"

#include "StrUtils.h"
#include "TAbsDataBase.h"
#include "TAbsTransaction.h"

QString PrepararBlocoAntes(TAbsTransaction *pTransacao, const QString &pSelect, const QString &pFiltro)
{
    if (!pSelect.trimmed().contains(QStringLiteral("/*<executar_antes>"), Qt::CaseInsensitive))
        return pSelect;
    // Uses the caller's transaction, so its rollback restores the rows.
    pTransacao->AbsDataBase()->ExecuteSQL(pTransacao, QStringLiteral("delete from ESTOQUE_TEMP"));
    return QString(pSelect).replace(QStringLiteral("#OUTROS_FILTROS"), QuotedStr(pFiltro));
}
