#pragma once
#include "TEnumTraits.h"

// Its ordinals are stored data: values are only ever appended, never reordered.
ZELNAR_ENUM(TTipoModulo, TpMdl_Sistema, TpMdl_AcessoTela, TpMdl_Funcao, TpMdl_Tablet, TpMdl_Kiosk);
