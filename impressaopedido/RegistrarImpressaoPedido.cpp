#include "impressaopedido/RegistrarImpressaoPedido.h"

#include "impressaopedido/mDMRel_OrcamentoPedidoModelo.h"
#include "impressaopedido/mDMRel_VendaPedidoModelos.h"
#include "impressaopedido/uTOtr_PedidoOrcamentoImp.h"
#include "impressaopedido/uTOtr_PedidoVendaImp.h"
#include "pedido/TPortaImpressaoPedido.h"

void RegistrarImpressaoPedido()
{
    RegistrarModelosVendaPedido();
    TPortaImpressaoPedido::SetImprimirModelo([](const QList<qint32> &pPedidos, qint32 pModelo, qint32 pEmpresa) {
        TOtr_PedidoVendaImp lJob(nullptr);
        for (qint32 p : pPedidos)
            lJob.AddPedidoId(p);
        lJob.Execute(pModelo, pEmpresa);
    });
    RegistrarModelosOrcamentoPedido();
    TPortaImpressaoPedido::SetImprimirOrcamento([](const QList<qint32> &pPedidos, qint32 pModelo, qint32 pEmpresa) {
        TOtr_PedidoOrcamentoImp lJob(nullptr);
        for (qint32 p : pPedidos)
            lJob.AddPedidoId(p);
        lJob.Execute(pModelo, pEmpresa);
    });
}
