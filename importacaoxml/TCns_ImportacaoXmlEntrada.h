#pragma once
#include <QString>
#include <QtGlobal>

// What the entry screen of a supplier NF-e import reads: the order types an
// import may use (those that do not issue their own invoices, and the import
// kind) and the orders of a type. Every entered value is a bound parameter.
namespace ImportacaoXmlEntrada {

// The order-type search's condition, for the lookups' own filter text.
QString FiltroTipoPedido();
// The order search's condition for the order type pTipoPedido.
QString FiltroPedido(qint32 pTipoPedido);

// The description of an order type the import may use; empty for none.
QString DescricaoTipoPedido(qint32 pTipoPedido);
// The number of order pPedido when it is of type pTipoPedido; empty for none.
QString NumeroPedido(qint32 pPedido, qint32 pTipoPedido);
QString ClientePedido(qint32 pPedido);
qint32 TipoPedidoDoPedido(qint32 pPedido);
// The description of product pProduto; empty for none.
QString DescricaoProduto(qint32 pProduto);
// Confirmed only for a type the import may use, never the services kind.
bool TipoPedidoPermitido(qint32 pTipoPedido);

}  // namespace ImportacaoXmlEntrada
