#pragma once
#include "TEnumTraits.h"

// Its ordinals are stored data: values are only ever appended, never reordered.
ZELNAR_ENUM(TBaseLegalDestino, BsLglDest_Interno, BsLglDest_Interestadual, BsLglDest_Antecipacao);
