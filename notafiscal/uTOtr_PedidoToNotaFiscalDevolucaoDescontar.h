#pragma once
#include <QList>
#include <QString>
#include <memory>

#include "TBase.h"

class TAbsQuery;

// The orders the given orders are deducted from: the destinations of their
// PEDIDO_LOTE links, for the order-to-invoice conversion. Every call adds to
// what was found before; it works in the transaction of its owner.
class TOtr_PedidoToNotaFiscalDevolucaoDescontar : public TBase {
public:
    explicit TOtr_PedidoToNotaFiscalDevolucaoDescontar(TBaseOwner AOwner, TAbsDataBase *pBase = nullptr);
    ~TOtr_PedidoToNotaFiscalDevolucaoDescontar() override;

    // "(12,15)" for the destinations found so far, duplicates kept; empty for none.
    // pPedidos holds at least one order.
    QString VerificarDevolucoes(const QList<qint32> &pPedidos);

private:
    std::unique_ptr<TAbsQuery> FQr_SelPedidoLote;
    QList<qint32> FDevolucaoIDs;
};
