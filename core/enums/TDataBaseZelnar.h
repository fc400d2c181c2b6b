#pragma once
#include "TEnumTraits.h"

// Its ordinals are stored data: values are only ever appended, never reordered.
// The vendor's central database servers; with no server asked for, one of the
// first four is picked at random.
ZELNAR_ENUM(TDataBaseZelnar,
    TDbZl_Servidor1, TDbZl_Servidor2, TDbZl_Servidor3, TDbZl_Servidor4, TDbZl_Servidor2Interno,
    TDbZl_Local, TDbZl_Servidor1Interno, TDbZl_Backup, TDbZl_Dns);
