#pragma once
#include "TEnumTraits.h"

// Its ordinals are stored data: values are only ever appended, never reordered.
ZELNAR_ENUM(TPedidoDesconto,
    TPdDs_LeveXpagueY, TPdDs_AcimaXdescontoY, TPdDs_AcimaXtrocaTabela,
    TPdDs_PercentualDescontoEcommerce, TPdDs_PercentualDesconto,
    TPdDs_VariedadeProdutosXTrocaTabela, TPdDs_XQtdProdutosTrocaTabela, TPdDs_ValorDesconto,
    TPdDs_XValorTrocaTabela, TPdDs_PercentualDescontoPorTabela, TPdDs_LeveXpagueYPorGrade,
    TPdDs_CompreXGanheYEcommerce, TPdDs_MultiProduto_LeveXPagueY, TPdDs_MultiProduto_PrecoFixo,
    TPdDs_MultiProduto_PresenteAdicional, TPdDs_MultiProduto_DescontoAdicional,
    TPdDs_MultiProduto_DescontoVariavel, TPdDs_MultiProduto_DescontoFixo,
    TPdDs_MultiProduto_DescontoXAcimaDeYProdutos,
    TPdDs_MultiProduto_DescontoXAcimaDeYProdutosECommerce);
