#pragma once
#include <QtGlobal>

class TMov_PedidoItem;

// Whether a product is already an item of the order: read from the rows
// without moving the entity's cursor or changing its state.
class TOtr_PedidoItemRepetido {
public:
    TOtr_PedidoItemRepetido() = delete;
    static bool Verificar(qint32 pProdutoID, TMov_PedidoItem *pMov_PedidoItem);
};
