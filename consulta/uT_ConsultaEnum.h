#pragma once
#include "TEnumTraits.h"

// The address kinds of CADASTRO_ENDERECO.TIPO_ENDERECO.
ZELNAR_ENUM(TEnderecoTipo, EndTp_Fatura, EndTp_Cobranca, EndTp_Entrega, EndTp_Emprego, EndTp_PrestacaoServico);

// The STATUS of PRODUTO the product lookups compare with.
ZELNAR_ENUM(TProdutoStatus, PrSt_Ativo, PrSt_Inativo);
