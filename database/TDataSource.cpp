/*
 * Passes the events of one data set on to handlers and to any number of bound links. A TDataSource
 * registers itself with its data set, which calls DataEvent; that runs the matching handler first
 * and then each TDataLink. Links and sources hold plain pointers to each other, so whichever is
 * destroyed first clears the other's side.
 */
#include "TDataSource.h"

#include <algorithm>

TDataLink::~TDataLink()
{
    SetDataSource(nullptr);
}

void TDataLink::SetDataSource(TDataSource *pValue)
{
    if (FDataSource == pValue)
        return;
    if (FDataSource)
        FDataSource->FLinks.erase(std::remove(FDataSource->FLinks.begin(), FDataSource->FLinks.end(), this),
                                  FDataSource->FLinks.end());
    FDataSource = pValue;
    if (FDataSource)
        FDataSource->FLinks.push_back(this);
}

TDataSet *TDataLink::DataSet() const
{
    return FDataSource ? FDataSource->DataSet() : nullptr;
}

bool TDataLink::Active() const
{
    return FDataSource && FDataSource->State() != dsInactive;
}

TDataSource::TDataSource(TDataSet *pDataSet)
{
    SetDataSet(pDataSet);
}

TDataSource::TDataSource(TComponent *AOwner, TDataSet *pDataSet) : TComponent(AOwner)
{
    SetDataSet(pDataSet);
}

TDataSource::~TDataSource()
{
    // Handlers may capture objects already gone by now: a dying source tells no one.
    OnStateChange = nullptr;
    OnDataChange = nullptr;
    OnUpdateData = nullptr;
    SetDataSet(nullptr);
    // The links are not owned and may outlive the source; clearing their pointer keeps their own
    // destructor from touching it.
    for (TDataLink *l : FLinks)
        l->FDataSource = nullptr;
}

void TDataSource::SetDataSet(TDataSet *pValue)
{
    if (FDataSet == pValue)
        return;
    if (FDataSet)
        FDataSet->RemoveDataSource(this);
    FDataSet = pValue;
    if (FDataSet)
        FDataSet->AddDataSource(this);
    // Sent after the switch, so listeners already read the new data set, or none, when they react.
    DataEvent(deUpdateState, nullptr);
    DataEvent(deLayoutChange, nullptr);
}

void TDataSource::SetEnabled(bool pValue)
{
    if (FEnabled == pValue)
        return;
    FEnabled = pValue;
    FEnabled = true;  // let the state change through, then settle
    DataEvent(deUpdateState, nullptr);
    FEnabled = pValue;
}

TDataSetState TDataSource::State() const
{
    return FDataSet && FEnabled ? FDataSet->State() : dsInactive;
}

void TDataSource::Edit()
{
    if (FAutoEdit && FDataSet && FDataSet->State() == dsBrowse)
        FDataSet->Edit();
}

void TDataSource::DataEvent(TDataEvent pEvent, TField *pField)
{
    if (!FEnabled)
        return;
    if (pEvent == deUpdateState) {
        const TDataSetState estado = State();
        // FEstado holds the last state reported, so repeated events in the same state call
        // OnStateChange once.
        if (estado != FEstado) {
            FEstado = estado;
            if (OnStateChange)
                OnStateChange(this);
        }
    } else if (pEvent == deUpdateRecord) {
        if (OnUpdateData)
            OnUpdateData(this);
    } else if (pEvent == deFieldChange || pEvent == deRecordChange || pEvent == deDataSetChange ||
               pEvent == deDataSetScroll || pEvent == deLayoutChange) {
        if (OnDataChange)
            OnDataChange(this, pEvent == deFieldChange ? pField : nullptr);
    }
    // Iterates over a copy, because a link may bind or unbind in its handler and so change FLinks
    // during the loop.
    const std::vector<TDataLink *> links = FLinks;
    for (TDataLink *l : links)
        l->DataEvent(pEvent, pField);
}
