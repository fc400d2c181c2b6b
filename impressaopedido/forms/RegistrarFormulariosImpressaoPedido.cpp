/*
 * Registers the printouts, then lets the customer form send its chosen orders to the print port
 * with model and company 0.
 */
#include "impressaopedido/forms/RegistrarFormulariosImpressaoPedido.h"

#include "impressaopedido/RegistrarImpressaoPedido.h"
#include "pedido/TPortaImpressaoPedido.h"
#include "pessoas/forms/TfCad_Cliente.h"

void RegistrarFormulariosImpressaoPedido()
{
    RegistrarImpressaoPedido();
    TfCad_Cliente::ImprimirPedidos() = [](const QList<qint32> &pPedidos) {
        TPortaImpressaoPedido::ImprimirModelo(pPedidos, 0, 0);
    };
}
