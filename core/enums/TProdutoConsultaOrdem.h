#pragma once
#include "TEnumTraits.h"

// Its ordinals are stored data: values are only ever appended, never reordered.
ZELNAR_ENUM(TProdutoConsultaOrdem,
    CnsProOrdem_Descricao, CnsProOrdem_ID, CnsProOrdem_CodBarra, cnsProOrdem_Referencia,
    CnsProOrdem_MenorPreco, CnsProOrdem_MaiorPreco);
