#pragma once
// What the NF-e component asks of a DANFE report: the DANFE report base, which the
// printing subsystem's renderers derive from. A QObject, so that a component linked to
// it forgets it when it is destroyed.
#include "DOZuDFeDANFeReport.h"

using TDOZuNFeDANFE = TDOZuDFeDANFeReport;
