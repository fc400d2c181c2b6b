/*
 * Carries the fields' display settings across a re-open in two hashes keyed by field name, filled
 * by CapturarFormatacao and read back by RestaurarFormatacao. Separately, QueryAfterOpen and
 * IndexChange decide column by column which titles are bold, set them through Negrito and then
 * refresh the grid. Both check the grid first, as Negrito does not.
 */
#include "TPZInterfaceGridListener.h"

#include "TDataSet.h"

TPZInterfaceGridListener::TPZInterfaceGridListener(TComponent *AOwner, TDBGrid *pGrid)
    : TObjectComponent(AOwner), FGrid(pGrid)
{
}

void TPZInterfaceGridListener::CapturarFormatacao(TDataSet *pDataSet)
{
    // Cleared before the null check, so a null data set leaves nothing to restore instead of an
    // older capture.
    FGetText.clear();
    FDisplayFormat.clear();
    if (!pDataSet)
        return;
    for (int i = 0; i < pDataSet->Fields().Count(); ++i) {
        TField *f = pDataSet->Fields()[i];
        if (f->OnGetText)
            FGetText.insert(f->FieldName(), f->OnGetText);
        // Blank formats are not kept, so restoring does not touch those fields.
        if (f->IsNumeric() && !f->DisplayFormat().trimmed().isEmpty())
            FDisplayFormat.insert(f->FieldName(), f->DisplayFormat());
    }
}

void TPZInterfaceGridListener::RestaurarFormatacao(TDataSet *pDataSet)
{
    if (!pDataSet)
        return;
    for (auto i = FGetText.cbegin(); i != FGetText.cend(); ++i)
        pDataSet->FieldByName(i.key())->OnGetText = i.value();
    for (auto i = FDisplayFormat.cbegin(); i != FDisplayFormat.cend(); ++i)
        pDataSet->FieldByName(i.key())->SetDisplayFormat(i.value());
}

void TPZInterfaceGridListener::Negrito(int pColuna, bool pValor)
{
    FGrid->Columns(pColuna).Title.Font.SetBold(pValor);
}

void TPZInterfaceGridListener::QueryAfterOpen(TDataSet *pDataSet, const QString &pSQL)
{
    if (!FGrid || !pDataSet)
        return;
    try {
        for (int i = 0; i < FGrid->ColumnCount(); ++i) {
            TField *f = pDataSet->FindField(FGrid->Columns(i).FieldName);
            const int n = f ? f->Index() + 1 : 0;
            Negrito(i, pSQL.contains(QStringLiteral("/*INDEX_%1_*/").arg(n)));
        }
    } catch (...) {
        // the titles are decoration: a failure leaves the rest as it was
    }
    FGrid->Atualizar();
}

void TPZInterfaceGridListener::IndexChange(TDataSet *pDataSet)
{
    if (!FGrid || !pDataSet)
        return;
    try {
        const QStringList lCampos = pDataSet->IndexFieldList();
        for (int i = 0; i < FGrid->ColumnCount(); ++i)
            Negrito(i, lCampos.contains(FGrid->Columns(i).FieldName, Qt::CaseInsensitive));
    } catch (...) {
    }
    FGrid->Atualizar();
}
