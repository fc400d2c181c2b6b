/*
 * Connects the order folder's print port to the printout jobs for sales orders and quotes. For
 * each kind the models are registered first, then the port receives its job.
 */
#include "impressaopedido/RegistrarImpressaoPedido.h"

#include "impressaopedido/mDMRel_OrcamentoPedidoModelo.h"
#include "impressaopedido/mDMRel_VendaPedidoModelos.h"
#include "impressaopedido/uTOtr_PedidoOrcamentoImp.h"
#include "impressaopedido/uTOtr_PedidoVendaImp.h"
#include "pedido/TPortaImpressaoPedido.h"

namespace {

// A job for one print: the orders queued, then the model shown.
template <class TJob>
TPortaImpressaoPedido::TImprimirModelo Imprimir()
{
    // The job lives for one call only, so orders queued for one print never reach the next.
    return [](const QList<qint32> &pPedidos, qint32 pModelo, qint32 pEmpresa) {
        TJob lJob(nullptr);
        for (qint32 p : pPedidos)
            lJob.AddPedidoId(p);
        lJob.Execute(pModelo, pEmpresa);
    };
}

}  // namespace

void RegistrarImpressaoPedido()
{
    RegistrarModelosVendaPedido();
    TPortaImpressaoPedido::SetImprimirModelo(Imprimir<TOtr_PedidoVendaImp>());
    RegistrarModelosOrcamentoPedido();
    TPortaImpressaoPedido::SetImprimirOrcamento(Imprimir<TOtr_PedidoOrcamentoImp>());
}
