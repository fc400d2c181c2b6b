#pragma once
#include "TEnumTraits.h"

// Its ordinals are stored data: values are only ever appended, never reordered.
ZELNAR_ENUM(TTipoReplicacao,
    TTpRep_Normal, TTpRep_Tablet, TTpRep_Web, TTpRep_Franquia, TTpRep_NovaReplicacao);
