#pragma once
#include "TEnumTraits.h"

// Enumerations of service orders.
// Ordinals are stored data: values are only ever appended, never reordered.

ZELNAR_ENUM(TCategoriaOrdemServico, TCtgOrSrv_AutoCenter, TCtgOrSrv_EletroEletronicos);
ZELNAR_ENUM(TInterfaceOS, TIntOS_Nao, TIntOS_Novo, TIntOS_Legado);
