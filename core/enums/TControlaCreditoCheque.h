#pragma once
#include "TEnumTraits.h"

// Its ordinals are stored data: values are only ever appended, never reordered.
ZELNAR_ENUM(TControlaCreditoCheque,
    TCtCrCh_NaoControla, TCtCrCh_SemFundo_Devolvido, TCtCrCh_Aberto);
