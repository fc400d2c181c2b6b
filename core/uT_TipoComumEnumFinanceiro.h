#pragma once
// Enumerations of receivables and payables.
// Ordinals are stored data: values are only ever appended, never reordered.
// One header per enumeration (enums/), so that a new value recompiles only the files
// that name that enumeration; this one gathers the group.
#include "enums/TContaPagarCentroCustoObrig.h"
#include "enums/TContaPagarUtilizaAprovacaoPagto.h"
#include "enums/TContaReceberCentroCustoObrig.h"
#include "enums/TDescontoContaReceber.h"
#include "enums/TStatusConta.h"
#include "enums/TNfeAnexaBoletoEmail.h"
