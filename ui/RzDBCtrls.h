#pragma once
#include <QDateTimeEdit>
#include <QListWidget>
#include <QSpinBox>

#include "DBCtrls.h"
#include "RzDiversos.h"

// The remaining data-aware controls the screens bind with SetField: check
// boxes, numeric and date edits, radio groups, list boxes, spinners and date
// pickers, each showing one field and writing the operator's choice back.

// Check boxes: checked when the field is true (Boolean fields) or holds ValueChecked.
template <class TBase>
class TDBCheckBoxBase : public TBase, public TDBControlLink {
public:
    explicit TDBCheckBoxBase(TComponent *AOwner, QWidget *AParent = nullptr);
    QString ValueChecked() const { return FValueChecked; }
    void SetValueChecked(const QString &AValue) { FValueChecked = AValue; FDataLink.Reset(); }
    QString ValueUnchecked() const { return FValueUnchecked; }
    void SetValueUnchecked(const QString &AValue) { FValueUnchecked = AValue; FDataLink.Reset(); }

private:
    QString FValueChecked = QStringLiteral("True");
    QString FValueUnchecked = QStringLiteral("False");
    bool FMostrando = false;
};

class TDBCheckBox : public TDBCheckBoxBase<TCheckBox> {
    Q_OBJECT
public:
    using TDBCheckBoxBase<TCheckBox>::TDBCheckBoxBase;
};

class TRzDBCheckBox : public TDBCheckBoxBase<TRzCheckBox> {
    Q_OBJECT
public:
    using TDBCheckBoxBase<TRzCheckBox>::TDBCheckBoxBase;
};

// Numbers typed in the edit's text; the field converts them.
class TRzDBNumericEdit : public TRzCustomEdit, public TDBControlLink {
    Q_OBJECT
public:
    explicit TRzDBNumericEdit(TComponent *AOwner, QWidget *AParent = nullptr);
};

// A date (and time) typed as text in the locale's format.
class TRzDBDateTimeEdit : public TRzCustomEdit, public TDBControlLink {
    Q_OBJECT
public:
    explicit TRzDBDateTimeEdit(TComponent *AOwner, QWidget *AParent = nullptr);
};

// The standard combo box: its text is the field's text.
class TDBComboBox : public TComboBox, public TDBControlLink {
    Q_OBJECT
public:
    explicit TDBComboBox(TComponent *AOwner, QWidget *AParent = nullptr);

private:
    bool FMostrando = false;
};

// A radio group: the item whose value (Values, else its caption) equals the field's text.
class TRzDBRadioGroup : public TRzRadioGroup, public TDBControlLink {
    Q_OBJECT
public:
    explicit TRzDBRadioGroup(TComponent *AOwner, QWidget *AParent = nullptr);
    QStringList Values;
    void ItemEscolhido(int AIndex);
    void Mostrar();
};

// A list box: the item equal to the field's text is selected.
class TRzDBListBox : public TControlBase<QListWidget>, public TWinControl, public TDBControlLink {
    Q_OBJECT
public:
    explicit TRzDBListBox(TComponent *AOwner, QWidget *AParent = nullptr);

private:
    bool FMostrando = false;
};

// An integer field with up and down arrows.
class TRzDBSpinner : public TControlBase<QSpinBox>, public TWinControl, public TDBControlLink {
    Q_OBJECT
public:
    explicit TRzDBSpinner(TComponent *AOwner, QWidget *AParent = nullptr);

private:
    bool FMostrando = false;
};

// A date picker.
class TRzDBDateTimePicker : public TControlBase<QDateTimeEdit>, public TWinControl, public TDBControlLink {
    Q_OBJECT
public:
    explicit TRzDBDateTimePicker(TComponent *AOwner, QWidget *AParent = nullptr);

private:
    bool FMostrando = false;
};
