#pragma once
#include "TEnumTraits.h"

// Its ordinals are stored data: values are only ever appended, never reordered.
ZELNAR_ENUM(TControlaItens,
    TCI_Nenhum, TCI_NroSerie, TCI_NroLote, TCI_NroSerieAuto, TCI_NroLoteAuto);
