#pragma once
#include "TEnumTraits.h"

// Its ordinals are stored data: values are only ever appended, never reordered.
ZELNAR_ENUM(TContaPagarUtilizaAprovacaoPagto, CtPagarUtlAprPagto_Nao, CtPagarUtlAprPagto_Sim);
