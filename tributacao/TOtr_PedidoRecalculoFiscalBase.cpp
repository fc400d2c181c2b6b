/*
 * Gives the recalculation variants a neutral default for each operation and the steps that find an
 * order's type. Execute with an order alone follows PEDIDO to TIPO_PEDIDO, then hands the kind to
 * the virtual Execute, so a derived class does the work. The defaults write nothing and return
 * false or null.
 */
#include "tributacao/TOtr_PedidoRecalculoFiscalBase.h"

#include "TAbsDataBase.h"
#include "TAbsTransaction.h"
#include "uT_TipoComumException.h"

TOtr_PedidoRecalculoFiscalBase::TOtr_PedidoRecalculoFiscalBase(TBaseOwner AOwner, TAbsDataBase *pBase)
    : TBase(AOwner, pBase)
{
}

TFiscalItemLista *TOtr_PedidoRecalculoFiscalBase::ExecuteRetorno(qint32)
{
    return nullptr;
}

bool TOtr_PedidoRecalculoFiscalBase::TipoDoTipoPedido(qint32 pTipoPedidoId, TTipoPedidoTipo &pTipo)
{
    const Variant lTipo = Transaction()->AbsDataBase()->GetLookup(Variant(pTipoPedidoId), QStringLiteral("ID"),
                                                                  QStringLiteral("TIPO_PEDIDO"), QStringLiteral("TIPO"));
    // pTipo is left untouched on false, which lets a caller preset a fallback.
    if (lTipo.IsNull() || lTipo.IsEmpty())
        return false;
    pTipo = static_cast<TTipoPedidoTipo>(lTipo.AsInteger());
    return true;
}

bool TOtr_PedidoRecalculoFiscalBase::Execute(qint32 pPedido)
{
    const Variant lTipoPedido = Transaction()->AbsDataBase()->GetLookup(
        Variant(pPedido), QStringLiteral("ID"), QStringLiteral("PEDIDO"), QStringLiteral("FK_TIPO_PEDIDO"));
    TTipoPedidoTipo lTipo = TpPedTp_Venda;
    // The tests run left to right, so AsInteger is not reached with a null or empty value.
    if (lTipoPedido.IsNull() || lTipoPedido.IsEmpty() || !TipoDoTipoPedido(lTipoPedido.AsInteger(), lTipo))
        throw TExceptionErroInterno(QStringLiteral("Tipo de pedido não encontrado"));
    return Execute(pPedido, lTipo);
}

bool TOtr_PedidoRecalculoFiscalBase::Execute(qint32, TTipoPedidoTipo)
{
    return false;
}

bool TOtr_PedidoRecalculoFiscalBase::ExecutePedido(qint32, TTipoPedidoTipo)
{
    return false;
}

void TOtr_PedidoRecalculoFiscalBase::Calcular(qint32, qint32, qint32, TFiscalItemLista &) {}
