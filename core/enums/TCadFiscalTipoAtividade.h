#pragma once
#include "TEnumTraits.h"

// Its ordinals are stored data: values are only ever appended, never reordered.
ZELNAR_ENUM(TCadFiscalTipoAtividade,
    CadFsTipoAt_Industrial, CadFsTipoAt_PrestServic, CadFsTipoAt_Atvd_Comerc,
    CadFsTipoAt_Atvd_Financeira, CadFsTipoAt_Atvd_Imobiliaria, CadFsTipoAt_Outros);
