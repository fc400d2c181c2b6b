#pragma once
#include <functional>
#include <vector>

#include "TDataSet.h"

class TDataSource;

// A listener bound to a data source: grids and edits derive from it.
class TDataLink {
public:
    TDataLink() = default;
    virtual ~TDataLink();
    TDataLink(const TDataLink &) = delete;
    TDataLink &operator=(const TDataLink &) = delete;

    TDataSource *DataSource() const { return FDataSource; }
    void SetDataSource(TDataSource *pValue);
    TDataSet *DataSet() const;
    bool Active() const;

protected:
    friend class TDataSource;
    virtual void DataEvent(TDataEvent pEvent, TField *pField) = 0;

private:
    TDataSource *FDataSource = nullptr;
};

using TDataChangeEvent = std::function<void(TDataSource *Sender, TField *Field)>;
using TDataSourceNotifyEvent = std::function<void(TDataSource *Sender)>;

// What screens bind to: follows a data set and reports its changes. Nothing is
// reported while the data set's controls are disabled or the source is disabled.
class TDataSource : public TComponent {
public:
    explicit TDataSource(TDataSet *pDataSet = nullptr);
    // Owned (a form's data source, freed with the form).
    TDataSource(TComponent *AOwner, TDataSet *pDataSet);
    ~TDataSource() override;

    TDataSet *DataSet() const { return FDataSet; }
    void SetDataSet(TDataSet *pValue);
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool pValue);
    bool AutoEdit() const { return FAutoEdit; }
    void SetAutoEdit(bool pValue) { FAutoEdit = pValue; }
    // The data set's state, dsInactive without one or when disabled.
    TDataSetState State() const;
    // Puts the data set into edit when AutoEdit and it is browsing.
    void Edit();

    // OnDataChange: Field is the changed field, nullptr for a row or data-set change.
    TDataChangeEvent OnDataChange;
    TDataSourceNotifyEvent OnStateChange;
    TDataSourceNotifyEvent OnUpdateData;

private:
    friend class TDataSet;
    friend class TDataLink;
    void DataEvent(TDataEvent pEvent, TField *pField);

    TDataSet *FDataSet = nullptr;
    bool FEnabled = true;
    bool FAutoEdit = true;
    TDataSetState FEstado = dsInactive;
    std::vector<TDataLink *> FLinks;
};
