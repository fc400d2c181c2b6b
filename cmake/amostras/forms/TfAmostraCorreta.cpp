// A screen that asks its operation to save.
#include <QWidget>

#include "pedido/TOtr_PedidoFaturar.h"

void Faturar(TMov_VendaPedido *pPedido)
{
    TOtr_PedidoFaturar(pPedido).Execute();
}
