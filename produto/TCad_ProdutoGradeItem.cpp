/*
 * Binds the class to the single PRODUTO_GRADE_ITEM row whose ID is given, with new IDs drawn from
 * the table's own generator.
 */
#include "produto/TCad_ProdutoGradeItem.h"

void TCad_ProdutoGradeItem::CreateBefore()
{
    TBaseSistema::CreateBefore();
    SetPrimaryKeys({QStringLiteral("ID")});
    DefTabela().TableName = QStringLiteral("PRODUTO_GRADE_ITEM");
    DefTabela().Generator = QStringLiteral("GEN_PRODUTO_GRADE_ITEM");
    DefTabela().GeneratorField = QStringLiteral("ID");
    DefTabela().SQL_Select = QStringLiteral("select * from PRODUTO_GRADE_ITEM where ID = :ID");
}
