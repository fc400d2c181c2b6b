#pragma once
#include "TEnumTraits.h"

// Its ordinals are stored data: values are only ever appended, never reordered.
ZELNAR_ENUM(TRevisaCadastro, TRevCad_Nao, TRevCad_AoAdicionarCliente, TRevCad_AoBaixarPedido);
