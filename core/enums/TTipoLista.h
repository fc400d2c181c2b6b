#pragma once
#include "TEnumTraits.h"

// Its ordinals are stored data: values are only ever appended, never reordered.
ZELNAR_ENUM(TTipoLista, TMdCns_ListaEscolar, TMdCns_ListaVendas, TMdCns_ListaCasamento);
