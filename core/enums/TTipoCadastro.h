#pragma once
#include "TEnumTraits.h"

// Its ordinals are stored data: values are only ever appended, never reordered.
ZELNAR_ENUM(TTipoCadastro,
    TpCad_Empresa, TpCad_Cliente, TpCad_Fornecedor, TpCad_Transportadora, TpCad_Contabilidade,
    TpCad_Vendedor, TpCad_Funcionario, TpCad_Representante);
