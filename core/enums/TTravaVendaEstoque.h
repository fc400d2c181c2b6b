#pragma once
#include "TEnumTraits.h"

// Its ordinals are stored data: values are only ever appended, never reordered.
ZELNAR_ENUM(TTravaVendaEstoque,
    TravaVendaEst_Nao, TravaVendaEst_Avisa, TravaVendaEst_Sim, TravaVendaEst_ComSenha);
