#pragma once
// Enumerations of the tax calculation and the products' fiscal data.
// Ordinals are stored data (and the NF-e's codes where they say so): values are
// only ever appended, never reordered.
// One header per enumeration (enums/), so that a new value recompiles only the files
// that name that enumeration; this one gathers the group.
#include "enums/TNotaFiscalOperacaoFinalidade.h"
#include "enums/TModalidadeICMSST.h"
#include "enums/TMercadoriaOrigem.h"
#include "enums/TNotaItemIndicadorEscala.h"
