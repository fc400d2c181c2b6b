#pragma once
#include <QString>
#include <functional>

#include "uT_TipoComumRecordPedido.h"

class TAbsMemDataSet;
class TMov_Pedido;
class TMov_PedidoItem;

// The automatic discounts of order items: the company's rules (PEDIDO_DESCONTO)
// applied while an order is typed. The rules live in caches of the sales
// settings: one product's rules are read once per company until a reload, and
// products without rules are remembered, so an item change costs a look-up.
class TOtr_PedidoDesconto {
public:
    TOtr_PedidoDesconto() = delete;

    // The price table of the last table-bound rule a rule load met.
    static qint32 UltimaTabelaPrecoDesconto;

    // The rules of the item's product (and the above-X rules) on its current row.
    static void SetDesconto(TMov_PedidoItem *pPedidoItem);
    // One product's rules of a company into the caches.
    static void SetRecordDesconto(qint32 pProduto, qint32 pEmpresa);
    // Empties the caches and reads the order-wide and above-X lists again.
    static void ReloadDesconto();
    // A move of the product between the two price tables is explained by a
    // quantity rule (grouping of items at different prices).
    static bool CheckDescontoTabela(qint32 pProduto, qint32 pEmpresa, qint32 pTabelaOrigem, qint32 pTabelaDestino);
    // Moves the order to another price table by its number of items, total
    // quantity or value, after an item is posted.
    static void SetDescontoVariedades(TMov_PedidoItem *pPedidoItem);
    // The company's multi-product promotions over every item of the order.
    static void SetDescontoMultiProd(qint32 pEmpresa, TMov_PedidoItem *pPedidoItem);
    // Takes away what the multi-product promotions did.
    static void ClearDescultoMulti(TMov_Pedido *pPedido, TMov_PedidoItem *pPedidoItem);

    // Whether an automatic discount of pPercentual may go on the product, by
    // the maximum-discount setting; a refusal warns the operator.
    static bool PermiteDesconto(qint32 pProduto, double pPercentual);
    // Writes the rule that gave the item's discount into the item.
    static void GravarRegra(TMov_PedidoItem *pPedidoItem, qint32 pRegra, int pTipo);

    // The operator's choice of gift quantities: pLista has PRODUTO, QUANTIDADE
    // and FK_PRODUTO; the screens install the gift form.
    using TEscolherBrindes = std::function<void(TAbsMemDataSet *pLista, double pLimite)>;
    static void SetEscolherBrindes(TEscolherBrindes pEscolher);
    static const TEscolherBrindes &Escolhedor();

    // Repricing of an order moved to another table, installed by the repricing rules.
    using TRecalcular = std::function<void(TMov_Pedido *pPedido, TMov_PedidoItem *pItem, qint32 pTabela)>;
    static void SetRecalcular(TRecalcular pRecalcular);
};
