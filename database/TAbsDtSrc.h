#pragma once
#include "TDataSource.h"

// The data source that entities and screens bind to.
class TAbsDtSrc : public TDataSource {
public:
    using TDataSource::TDataSource;
};
