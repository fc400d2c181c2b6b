#include "pedido/uTOtr_PedidoEstoqueTrava.h"

#include "Auxiliares.h"
#include "Exception.h"
#include "TAbsDataBase.h"
#include "TBaseDadosPadrao.h"
#include "TField.h"
#include "TPortaMensagem.h"
#include "pedido/TMov_VendaPedido.h"
#include "pedido/uT_Pedido.h"

namespace {

QString GeraEstoque(qint32 pTipo)
{
    const Variant v = TBaseDadosPadrao::BD()->GetLookup(Variant(pTipo), S("ID"), S("TIPO_PEDIDO"), S("GERA_ESTOQUE"));
    return v.IsNull() || v.IsEmpty() ? QString() : v.AsString();
}

}  // namespace

bool TOtr_PedidoEstoqueTrava::CheckTipoPedido(qint32 pTipoID)
{
    const QString lNovo = GeraEstoque(pTipoID);
    if (lNovo == QLatin1String("S") || (lNovo.isEmpty() && GeraEstoque(OldTipoPedido) == QLatin1String("S")))
        return true;
    OldTipoPedido = pTipoID;
    return false;
}

bool TOtr_PedidoEstoqueTrava::Execute(TMov_VendaPedido *pPedido, TMov_VendaPedidoItem *pPedidoItem)
{
    try {
        if (RegrasVenda().TravaOrcamentoToVenda)
            RegrasVenda().TravaOrcamentoToVenda(pPedido, pPedidoItem);
        OldTipoPedido = pPedido->Campo(S("FK_TIPO_PEDIDO"))->AsInteger();
        return true;
    } catch (const std::exception &e) {
        const auto *x = dynamic_cast<const Exception *>(&e);
        pPedido->Campo(S("FK_TIPO_PEDIDO"))->SetAsInteger(OldTipoPedido);
        TPortaMensagem::Avisar(S("Não é possível alterar o tipo de pedido pois ") +
                              (x ? x->Message() : QString::fromUtf8(e.what())));
        return false;
    }
}
