#pragma once
// Enumerations of service orders.
// Ordinals are stored data: values are only ever appended, never reordered.
// One header per enumeration (enums/), so that a new value recompiles only the files
// that name that enumeration; this one gathers the group.
#include "enums/TCategoriaOrdemServico.h"
#include "enums/TInterfaceOS.h"
