#pragma once
// Enumerations of the dashboard: periods, filters and items.
// Ordinals are stored data: values are only ever appended, never reordered.
// One header per enumeration (enums/), so that a new value recompiles only the files
// that name that enumeration; this one gathers the group.
#include "enums/TDashboardPeriodoTipo.h"
#include "enums/TDashboardFiltro.h"
#include "enums/TDashboardItem.h"
