#pragma once
#include <QPointer>

#include "bPZ_Interface.h"
#include "cxControles.h"

class TComboBox;

// The eraser icon inside a data-bound combo box (Tag 2): a click empties the
// bound field, so the operator can take a choice back without a blank item.
class T_EmptyComboboxLabel : public TcxLabel, public TComponenteAuxiliar {
    Q_OBJECT
public:
    explicit T_EmptyComboboxLabel(TComponent *AOwner, QWidget *AParent = nullptr);
    TComboBox *ComboBox() const { return FComboBox; }
    void SetComboBox(TComboBox *AValue) { FComboBox = AValue; }
    // Hung on the combo box's enabled-change event: the icon follows it.
    void ComboBoxEnabled(QObject *Sender);
    // What a click does: the bound field becomes Null; never reports an error.
    void LimparCampo();

private:
    QPointer<TComboBox> FComboBox;
};
