#pragma once
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <initializer_list>

#include "TEnumTraits.h"
#include "uT_TipoComumRecord.h"

// Order kinds as the settings code groups them, and the IBGE code of a state.

// Ordinals are stored: values are only ever appended.
ZELNAR_ENUM(TTipoPedidoTipo,
    TpPedTp_Venda, TpPedTp_Compra, TpPedTp_DevVenda, TpPedTp_DevCompra, TpPedTp_MovInterna,
    TpPedTp_AquiServicos, TpPedTp_Complementar, TpPedTp_AjusteEstoque, TpPedTp_OrcamentoVenda,
    TpPedTp_CompraConsumo, TpPedTp_Transferencia, TpPedTp_Remessa, TpPedTp_Importacao, TpPedTp_Ativo,
    TpPedTp_Amostra, TpPedTp_ComplementarImportacao, TpPedTp_Representacao, TpPedTp_AjusteFiscal,
    TpPedTp_CreditoICMS, TpPedTp_Bonificacao, TpPedTp_PrestacaoServico,
    TpPedTp_MercadoriaNaoEntregue, TpPedTp_RetornoRemessa, TpPedTp_Consignacao,
    TpPedTp_ConsignacaoDevolucao, TpPedTp_ConsignacaoDevolucaoSimbolica, TpPedTp_Encomenda,
    TpPedTp_Ajuste, TpPedTp_Comodato, TpPedTp_ComodatoDevolucao);

// A set of order kinds: bit n stands for ordinal n.
using TTipoPedidoTipos = quint32;

constexpr TTipoPedidoTipos TipoPedidoTipos(std::initializer_list<TTipoPedidoTipo> pTipos)
{
    TTipoPedidoTipos lSet = 0;
    for (const TTipoPedidoTipo lTipo : pTipos)
        lSet |= TTipoPedidoTipos(1) << lTipo;
    return lSet;
}

class TPZ_ConfiguracaoTipos {
public:
    TPZ_ConfiguracaoTipos() = delete;
    // Ordinals of the members, ascending; bits past the last kind are ignored.
    static TArrayOfInteger GetArrayFromTTipoPedidoTipos(TTipoPedidoTipos pTipoPedidoTipos);
    // Exact, upper-case match only; anything else (abroad "EX" included) gives 0.
    static quint8 SiglaEstatoToCodIBGE(const QString &pSigla);
};
