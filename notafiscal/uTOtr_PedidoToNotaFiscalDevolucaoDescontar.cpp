/*
 * Collects the destination orders of the PEDIDO_LOTE links that start at the given orders and
 * returns the ids gathered so far as one text list.
 */
#include "notafiscal/uTOtr_PedidoToNotaFiscalDevolucaoDescontar.h"

#include "TAbsQuery.h"
#include "TPZ_String.h"
#include "uT_TipoComumException.h"

TOtr_PedidoToNotaFiscalDevolucaoDescontar::TOtr_PedidoToNotaFiscalDevolucaoDescontar(TBaseOwner AOwner,
                                                                                     TAbsDataBase *pBase)
    : TBase(AOwner, pBase), FQr_SelPedidoLote(std::make_unique<TAbsQuery>(Transaction()))
{
}

TOtr_PedidoToNotaFiscalDevolucaoDescontar::~TOtr_PedidoToNotaFiscalDevolucaoDescontar() = default;

QString TOtr_PedidoToNotaFiscalDevolucaoDescontar::VerificarDevolucoes(const QList<qint32> &pPedidos)
{
    // An empty list would leave the "in" clause without values, so it is refused before the query
    // is touched.
    if (pPedidos.isEmpty())
        throw TExceptionErroInterno(QStringLiteral("Nenhum pedido informado!"));
    // The list is made of numbers only: the text cannot carry anything else.
    FQr_SelPedidoLote->Close();
    FQr_SelPedidoLote->SQL().SetText(QStringLiteral("select * from PEDIDO_LOTE where FK_PEDIDO_ORIGEM in %1 order by ID")
                                         .arg(TPZ_String::RetornaSeqNumero(pPedidos)));
    for (FQr_SelPedidoLote->Open(); !FQr_SelPedidoLote->Eof(); FQr_SelPedidoLote->Next()) {
        const auto &f = FQr_SelPedidoLote->FieldByName(QStringLiteral("FK_PEDIDO_DESTINO"));
        // A link without a destination adds 0 instead of being skipped: two links, one to order 12
        // and one open, give 12 and 0, in the order of the link IDs.
        FDevolucaoIDs << (f.IsNull() ? 0 : f.AsInteger());
    }
    return FDevolucaoIDs.isEmpty() ? QString() : TPZ_String::RetornaSeqNumero(FDevolucaoIDs);
}
