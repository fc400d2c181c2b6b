#pragma once
#include <QString>

class TMov_Pedido;
class TMov_PedidoItem;

// Whether a typed discount stays within what may be granted: the operator's
// limit, the product's maximum or both, by the sales setting; flex discounts
// are measured against the reference price table and the seller's flex
// maximum, and warn when the seller's balance does not cover them.
class TMov_ValidaDesconto {
public:
    TMov_ValidaDesconto() = delete;

    // The header discount, after it was spread over the items.
    static void ConcedeDesconto(TMov_Pedido *pPedido);
    // The discount of the item's current row.
    static void ConcedeDescontoItem(TMov_PedidoItem *pPedidoItem);
    // A flex item's price or surcharge changed (pFieldName).
    static void ValidaDescontoFlex(TMov_PedidoItem *pPedidoItem, const QString &pFieldName);
};
