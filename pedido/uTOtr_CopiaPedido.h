#pragma once
#include <QtGlobal>

class TMov_Pedido;
class TMov_PedidoItem;
class TMov_Vendarepresentacao;

// Builds a new order in the destination entities as a copy of an order: the
// header without what a new order must not inherit (number, status, totals,
// dates, cancellation, situation, delivery and release data), then each item of
// an active product with a quantity, each posted so the item rules, taxes and
// totals run again. Nothing is saved: the caller shows it in insert mode.
class TOtr_CopiaPedido {
public:
    qint32 FPedidoID = 0;
    TMov_Pedido *FMov_PedidoDestino = nullptr;
    TMov_PedidoItem *FMov_ItemDestino = nullptr;
    // Optional: the represented supplier goes along when the sales setting asks
    // for it and the source has a representation.
    TMov_Vendarepresentacao *FMovRepresentacaoDestino = nullptr;
    qint32 FTipoPedido = 0;  // kind of the destination order type, 1 purchase
    qint32 FRepresentacaoID = 0;

    // pOrigem 255 keeps the origin of the copied order.
    void Executar(int pOrigem);
};
