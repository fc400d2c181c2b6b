/*
 * Carries values both ways between a control and its field. DataEvent receives the data set's
 * notices: changes go to Reset, which redraws through OnDataChange, and a record about to be
 * written goes to UpdateRecord, which enters edit and calls OnUpdateData. FModified marks typed
 * text not yet written, and FOcupado keeps the link's own actions from coming back as a Reset that
 * would discard it.
 */
#include "TFieldDataLink.h"

#include <QStackedWidget>
#include <QTabWidget>

#include "TField.h"
#include "TTMSFNCPageControl.h"

void MostrarEFocar(QWidget *pControle)
{
    if (!pControle)
        return;
    QList<QWidget *> lPaginas;
    // Climbs from the control to its window; prepending leaves the outermost page first.
    for (QWidget *w = pControle; w && w->parentWidget(); w = w->parentWidget())
        if (qobject_cast<QStackedWidget *>(w->parentWidget()) || qobject_cast<TTMSFNCPageControlContainer *>(w))
            lPaginas.prepend(w);
    for (QWidget *lPagina : lPaginas) {
        if (auto *lTms = qobject_cast<TTMSFNCPageControlContainer *>(lPagina)) {
            if (TTMSFNCPageControl *lControle = lTms->PageControl(); lControle && lControle->PageIndex(lTms) >= 0)
                lControle->SetActivePageIndex(lControle->PageIndex(lTms));
            continue;
        }
        auto *lPilha = static_cast<QStackedWidget *>(lPagina->parentWidget());
        // A QTabWidget holds its pages in an inner stack, so the switch goes through the tab
        // widget to keep its tab bar in step.
        if (auto *lAbas = qobject_cast<QTabWidget *>(lPilha->parentWidget()))
            lAbas->setCurrentWidget(lPagina);
        else
            lPilha->setCurrentWidget(lPagina);
    }
    pControle->setFocus(Qt::OtherFocusReason);
}

void TFieldDataLink::SetFieldName(const QString &pValue)
{
    FFieldName = pValue;
    Reset();
}

TField *TFieldDataLink::Field() const
{
    TDataSet *ds = DataSet();
    if (!ds || !ds->Active() || FFieldName.isEmpty())
        return nullptr;
    return ds->FindField(FFieldName);
}

bool TFieldDataLink::Editing() const
{
    TDataSet *ds = DataSet();
    return ds && (ds->State() == dsEdit || ds->State() == dsInsert);
}

bool TFieldDataLink::CanModify() const
{
    TField *f = Field();
    return f && f->CanModify();
}

bool TFieldDataLink::Edit()
{
    if (Editing())
        return true;
    if (!DataSource() || !CanModify())
        return false;
    // Entering edit can raise data events; without the flag they would redraw the control over the
    // text being typed.
    FOcupado = true;
    try {
        DataSource()->Edit();
    } catch (...) {
        FOcupado = false;
        throw;
    }
    FOcupado = false;
    // The state is asked again, since the request may return without the data set entering edit.
    return Editing();
}

void TFieldDataLink::UpdateRecord()
{
    // The busy test also stops a nested call while a write is under way. Leaving early further
    // down keeps FModified set, so the text stays pending.
    if (!FModified || FOcupado)
        return;
    TField *f = Field();
    if (!f || !OnUpdateData)
        return;
    if (!Edit())
        return;
    FOcupado = true;
    try {
        OnUpdateData();
    } catch (...) {
        FOcupado = false;
        throw;  // the control keeps the operator's text and stays modified
    }
    FOcupado = false;
    FModified = false;
}

void TFieldDataLink::Reset()
{
    FModified = false;
    // Remembered so that deUpdateState can tell opening or closing from a mere change of edit
    // state.
    FAtivo = Active();
    if (OnDataChange)
        OnDataChange();
}

void TFieldDataLink::DataEvent(TDataEvent pEvent, TField *pField)
{
    switch (pEvent) {
    case deFieldChange:
        // A change of another field, or one with no field named, leaves this control's pending
        // text alone.
        if (!FOcupado && pField && pField == Field())
            Reset();
        break;
    case deRecordChange:
    case deDataSetChange:
    case deDataSetScroll:
    case deLayoutChange:
        if (!FOcupado)
            Reset();
        break;
    case deUpdateState:
        // Only opening or closing changes what is shown; entering edit does not.
        if (Active() != FAtivo)
            Reset();
        break;
    case deUpdateRecord:
        UpdateRecord();
        break;
    case deFocusControl:
        if (pField && pField == Field())
            MostrarEFocar(FControl);
        break;
    default:
        break;
    }
}
