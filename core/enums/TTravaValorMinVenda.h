#pragma once
#include "TEnumTraits.h"

// Its ordinals are stored data: values are only ever appended, never reordered.
ZELNAR_ENUM(TTravaValorMinVenda,
    TTrvVlrMnVnd_Nao, TTrvVlrMnVnd_ValorTotal, TTrvVlrMnVnd_ValorUnitario);
