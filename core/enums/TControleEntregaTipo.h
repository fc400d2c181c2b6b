#pragma once
#include "TEnumTraits.h"

// Its ordinals are stored data: values are only ever appended, never reordered.
ZELNAR_ENUM(TControleEntregaTipo, TCtrlEnt_Nenhum, TCtrlEnt_Completo, TCtrlEnt_Simples);
