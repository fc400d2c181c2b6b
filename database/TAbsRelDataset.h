#pragma once
#include "TDataSet.h"

// The plain record set of report data: a memory table with no extra rules.
class TAbsRelDataset : public TDataSet {
public:
    using TDataSet::TDataSet;
};
