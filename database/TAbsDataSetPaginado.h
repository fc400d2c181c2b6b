#pragma once
#include <vector>

#include "TAbsMemDataSet.h"

// The record set of paged searches: while pages are appended (Loading) its
// scroll listeners stay silent.
class TAbsDataSetPaginado : public TAbsMemDataSet {
public:
    using TAbsMemDataSet::TAbsMemDataSet;

    void BeginLoading() { ++FLoadingCount; }
    void EndLoading() { if (FLoadingCount > 0) --FLoadingCount; }
    bool Loading() const { return FLoadingCount > 0; }
    void AddAfterScrollListener(TDataSetNotifyEvent pAfterScroll);

protected:
    void DoAfterScroll() override;

private:
    std::vector<TDataSetNotifyEvent> FAfterScrollListener;
    int FLoadingCount = 0;
};
