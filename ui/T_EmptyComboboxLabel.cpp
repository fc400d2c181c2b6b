#include "T_EmptyComboboxLabel.h"

#include "DBCtrls.h"
#include "TDataSet.h"
#include "TDataSource.h"
#include "TField.h"

T_EmptyComboboxLabel::T_EmptyComboboxLabel(TComponent *AOwner, QWidget *AParent) : TcxLabel(AOwner, AParent)
{
    OnClick = [this](QObject *) { LimparCampo(); };
}

void T_EmptyComboboxLabel::ComboBoxEnabled(QObject *)
{
    if (!FComboBox)
        return;
    SetEnabled(FComboBox->isEnabled());
    SetTransparent(true);
    StyleFocused.BorderStyle = ebsNone;
    StyleDisabled.BorderStyle = ebsNone;
    Atualizar();
}

void T_EmptyComboboxLabel::LimparCampo()
{
    auto *lVinculo = dynamic_cast<TDBControlLink *>(FComboBox.data());
    if (!lVinculo)
        return;
    try {
        TDataSet *d = lVinculo->DataSource() ? lVinculo->DataSource()->DataSet() : nullptr;
        // A read-only set (a query's rows) has nothing to clear.
        if (!d || !d->CanModify())
            return;
        if (FComboBox->isEnabled() && d->State() != dsEdit && d->State() != dsInsert)
            d->Edit();
        if (TField *f = d->FindField(lVinculo->DataField()))
            f->SetAsVariant(Variant::Null());
    } catch (const std::exception &) {
        // Clearing is a convenience: a refusal leaves the field as it was, silently.
    }
}
