#pragma once
#include "TEnumTraits.h"

// The address kinds of CADASTRO_ENDERECO.TIPO_ENDERECO.
ZELNAR_ENUM(TEnderecoTipo, EndTp_Fatura, EndTp_Cobranca, EndTp_Entrega, EndTp_Emprego, EndTp_PrestacaoServico);

