#pragma once
#include <QtGlobal>

class TMov_VendaPedido;
class TMov_VendaPedidoItem;

// Remembers the order type last accepted for an order, and runs the whole
// order's stock check when the type changes to one that moves stock.
class TOtr_PedidoEstoqueTrava {
public:
    void SetTipoPedido(qint32 pTipoID) { OldTipoPedido = pTipoID; }
    // True when changing to pTipoID needs the stock check.
    bool CheckTipoPedido(qint32 pTipoID);
    // True when the new type is accepted; a refusal puts the old type back and warns.
    bool Execute(TMov_VendaPedido *pPedido, TMov_VendaPedidoItem *pPedidoItem);

    qint32 OldTipoPedido = 0;
};
