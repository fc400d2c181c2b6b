#pragma once
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>

#include "TDataSource.h"

// The binding of one data-aware control to one field of its data source: shows
// the field when the row or the field changes, and writes the control's value
// back when the operator changed it (on exit, or when the row is posted).
class TFieldDataLink : public TDataLink {
public:
    QString FieldName() const { return FFieldName; }
    void SetFieldName(const QString &pValue);
    // The bound field; nullptr while unbound, closed or when the field is gone.
    TField *Field() const;
    bool Editing() const;
    bool CanModify() const;
    // Puts the data set into edit (AutoEdit); true when it ends in edit or insert.
    bool Edit();
    // The operator changed the control: its value is written on the next update.
    void Modified() { FModified = true; }
    bool IsModified() const { return FModified; }
    // Writes the control's value now, when modified.
    void UpdateRecord();
    // Shows the field again, dropping what the operator typed.
    void Reset();

    // The control that takes the focus when the field asks (TField::FocusControl).
    QWidget *Control() const { return FControl; }
    void SetControl(QWidget *pValue) { FControl = pValue; }

    std::function<void()> OnDataChange;  // show Field() (or blank when unbound)
    std::function<void()> OnUpdateData;  // write the control's value into Field()

protected:
    void DataEvent(TDataEvent pEvent, TField *pField) override;

private:
    QString FFieldName;
    bool FModified = false;
    bool FOcupado = false;  // our own edit or write: the echoes are not data changes
    bool FAtivo = false;
    QPointer<QWidget> FControl;
};

// Brings a control into view and gives it the focus: every tab page and stacked
// page it sits on becomes the current one first, outermost first.
void MostrarEFocar(QWidget *pControle);
