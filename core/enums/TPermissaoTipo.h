#pragma once
#include "TEnumTraits.h"

// Its ordinals are stored data: values are only ever appended, never reordered.
ZELNAR_ENUM(TPermissaoTipo, TPrmssTp_Acesso, TPrmssTp_Novo, TPrmssTp_Editar, TPrmssTp_Excluir);
