#pragma once
#include <functional>
#include <vector>

#include "TDataSet.h"

class TAbsMemDataSet;
using TOnAfterPOst = std::function<void(TAbsMemDataSet *pDataSet)>;
using TOnIndexChange = std::function<void(TAbsMemDataSet *pDataSet)>;

// The common base of the system's memory record sets: named indexes with change
// listeners, after-post listeners and decimal precision per field.
class TAbsMemDataSet : public TDataSet {
public:
    explicit TAbsMemDataSet(TComponent *AOwner = nullptr);
    ~TAbsMemDataSet() override;

    // Builds the table from its definitions; no change log is kept.
    void CreateDataSet() override;
    bool LogChanges() const { return false; }
    void SetLogChanges(bool) {}
    void MergeChangeLog() {}

    // pFields separated by ';'. Makes the index current, then tells the listeners.
    void IndexAdd(const QString &pName, const QString &pFields, bool pDecrescente = false,
                  const QString &pFieldsDescrescente = QString());
    void ClearIndex();
    TIndexDef *IndexFind(const QString &pIndexName);
    void AddEventIndex(TOnIndexChange pEvent);
    void AddAfterPost(TOnAfterPOst pEvent);

    // Floats take it at once; BCD only while closed; other types raise.
    void SetPrecision(const QString &pFieldName, int pPrecision);

    // Switching the filter on moves to the first row.
    void SetFiltered(bool pValue) override;

protected:
    void DoAfterPost() override;
    const std::type_info &TipoCargaDireta() const override { return typeid(TAbsMemDataSet); }
    bool EventosPorLinha() const override;
    // The after-post listeners, in registration order; their errors are swallowed.
    void ExecutarListenersAfterPost();

private:
    void AvisarIndices();
    std::vector<TOnAfterPOst> FListAfterPost;
    std::vector<TOnIndexChange> FListIndex;
};
