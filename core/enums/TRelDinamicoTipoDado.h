#pragma once
#include "TEnumTraits.h"

// Its ordinals are stored data: values are only ever appended, never reordered.
ZELNAR_ENUM(TRelDinamicoTipoDado,
    RelDinTpDt_Integer, RelDinTpDt_String, RelDinTpDt_DataPeriodo, RelDinTpDt_Enumerado,
    RelDinTpDt_Lookup, RelDinTpDt_Data, RelDinTpDt_LookupLista, RelDinTpDt_SimNao,
    RelDinTpDt_DataPeriodoComposto, RelDinTpDt_DataMesAno, RelDinTpDt_EnumeradoSemTodos);
