/*
 * Reads one column of the current row from a record set or an open statement, whichever the row
 * object wraps.
 */
#include "config/TSysCfgColunas.h"

#include "TAbsQuery.h"
#include "TDataSet.h"
#include "TField.h"

Variant TLinhaCfg::Valor(const QString &pColuna) const
{
    if (FDataSet) {
        // The column is looked up before the emptiness test, so an unknown name raises even when
        // there is no row to read.
        const TField *lCampo = FDataSet->FieldByName(pColuna);
        return FDataSet->IsEmpty() ? Variant::Null() : lCampo->AsVariant();
    }
    const TAbsField &lCampo = FStatement->FieldByName(pColuna);
    return FStatement->Eof() ? Variant::Null() : lCampo.AsVariant();
}

QByteArray TLinhaCfg::Bytes(const QString &pColuna) const
{
    if (FDataSet) {
        const TField *lCampo = FDataSet->FieldByName(pColuna);
        return FDataSet->IsEmpty() || lCampo->IsNull() ? QByteArray() : lCampo->AsBytes();
    }
    const TAbsField &lCampo = FStatement->FieldByName(pColuna);
    return FStatement->Eof() || lCampo.IsNull() ? QByteArray() : lCampo.AsBytes();
}

bool TLinhaCfg::TemLinha() const
{
    return FDataSet ? !FDataSet->IsEmpty() : !FStatement->Eof();
}
