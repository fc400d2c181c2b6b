#pragma once
#include "TEnumTraits.h"

// Its ordinals are stored data: values are only ever appended, never reordered.
ZELNAR_ENUM(TPrioridadeEntrega, TPrdEnt_Baixa, TPrdEnt_Media, TPrdEnt_Alta, TPrdEnt_Urgente);
