/*
 * Adds one to an order's PEDIDO_NRO_VIAS with a single update, in the transaction passed in or in
 * one created for the call.
 */
#include "pedido/TOtr_VendaPedidoIncrementarVia.h"

#include <memory>

#include "TAbsDataBase.h"
#include "TAbsQuery.h"
#include "TAbsTransaction.h"
#include "TBaseDadosPadrao.h"

void TOtr_VendaPedidoIncrementarVia::Executar(qint32 pPedidoID, TAbsTransaction *pTransaction)
{
    // Declared before the query, so a transaction created here is destroyed only after the query
    // that uses it.
    std::unique_ptr<TAbsTransaction> lPropria;
    TAbsTransaction *lTrans = pTransaction;
    if (!lTrans) {
        lPropria = std::make_unique<TAbsTransaction>(TBaseDadosPadrao::BD(),
                                                     QStringLiteral("TOtr_VendaPedidoIncrementarVia"));
        lTrans = lPropria.get();
    }
    TAbsQuery q(lTrans);
    lTrans->StartTransaction();
    try {
        // The database adds to its own stored value, so the counter is not read here first.
        q.SQL().SetText(QStringLiteral("Update PEDIDO\r   Set PEDIDO_NRO_VIAS = ( PEDIDO_NRO_VIAS + 1 )\r   Where ID = :ID;"));
        q.ParamByName(QStringLiteral("ID")).SetAsInteger(pPedidoID);
        q.ExecSQL();
        lTrans->Commit();
    } catch (...) {
        lTrans->Rollback();
        throw;
    }
}
