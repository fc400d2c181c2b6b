#pragma once
// Enumerations of the point of sale: its credit sales, customers, card payments,
// order slips and credit limits.
// Ordinals are stored data: values are only ever appended, never reordered.
// One header per enumeration (enums/), so that a new value recompiles only the files
// that name that enumeration; this one gathers the group.
#include "enums/TPDVCrediarioRecebimento.h"
#include "enums/TPdv_CadCliente.h"
#include "enums/TCampoChavePDV.h"
#include "enums/TTEFCartaoDocumento.h"
#include "enums/TTipoCartao.h"
#include "enums/TNroFichaComanda.h"
#include "enums/TControlaCreditoCheque.h"
#include "enums/TControlaCreditoLocal.h"
