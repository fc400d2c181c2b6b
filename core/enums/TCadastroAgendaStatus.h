#pragma once
#include "TEnumTraits.h"

// Its ordinals are stored data: values are only ever appended, never reordered.
ZELNAR_ENUM(TCadastroAgendaStatus, CadAgeSt_Programado, CadAgeSt_Realizado, CadAgeSt_Cancelado);
