#pragma once
#include <QtGlobal>

class TAbsTransaction;

// Counts a printed copy of an order (PEDIDO_NRO_VIAS); the order print layouts call it.
class TOtr_VendaPedidoIncrementarVia {
public:
    // With the caller's transaction the increment commits with the caller's
    // work; without one, a transaction of the default database of its own.
    static void Executar(qint32 pPedidoID, TAbsTransaction *pTransaction = nullptr);
};
