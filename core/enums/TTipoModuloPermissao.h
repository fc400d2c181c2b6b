#pragma once
#include "TEnumTraits.h"

// Its ordinals are stored data: values are only ever appended, never reordered.
ZELNAR_ENUM(TTipoModuloPermissao,
    PrmssMdl_Acesso, PrmssMdl_Acesso_Novo_Editar_Excluir, PrmssMdl_Acesso_Novo_Editar,
    PrmssMdl_Acesso_Editar_Excluir, PrmssMdl_Acesso_Novo, PrmssMdl_Acesso_Editar,
    PrmssMdl_Acesso_Novo_Excluir);
