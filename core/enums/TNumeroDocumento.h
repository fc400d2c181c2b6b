#pragma once
#include "TEnumTraits.h"

// Its ordinals are stored data: values are only ever appended, never reordered.
ZELNAR_ENUM(TNumeroDocumento,
    TNmDoc_PrefNroPed_NroNt, TNmDoc_PrefSeuNro_NroNt, TNmDoc_PrefNroNt_NroPed,
    TNmDoc_PrefNroNt_SeuNro);
