#pragma once
#include <QtGlobal>
#include <memory>

#include "TComponent.h"
#include "uT_TipoComumEvento.h"

class TMov_Pedido;
class TMov_PedidoItem;
class TOtr_PedidoRecalculoFiscalBase;

// Moves an order's items to another price table (each item whose product has a
// price there takes it, and the table), then recomputes the restaurant fees and
// the order's taxes.
class TOtr_RecalculoPedido : public TComponent {
public:
    explicit TOtr_RecalculoPedido(TComponent *AOwner = nullptr);
    ~TOtr_RecalculoPedido() override;

    // The main thread shares one; another thread gets a new one owned by Owner.
    static TOtr_RecalculoPedido *GetIntance(TComponent *Owner, TAbsStringEvent pOnError = {});

    // A saved order, in the database.
    void Recalcular(qint32 pPedidoID, qint32 pTabelaPrecoID);
    // Loaded entities; with pTravaMinVenda items that would fall below their
    // minimum keep their price unless released; with pSendToDB saved and recalculated.
    void Recalcular(TMov_Pedido *pMov_Pedido, TMov_PedidoItem *pMov_PedidoItem, qint32 pTabelaPrecoID,
                    bool pSendToDB, bool pTravaMinVenda);
    // The restaurant fees where they apply, then the fiscal recalculation.
    void Recalcular(qint32 pPedidoID, bool pSat = false, bool pECF = false);

private:
    std::unique_ptr<TOtr_PedidoRecalculoFiscalBase> FRecalculoFiscal;
};
