#pragma once
#include "TEnumTraits.h"

// Its ordinals are stored data: values are only ever appended, never reordered.
ZELNAR_ENUM(TVendaDescontoTipo,
    TVendaDescTp_Nenhum, TVendaDescTp_ClienteSempre, TVendaDescTp_ClienteQuandoZero,
    TVendaDescTP_DescontoAutomatico);
