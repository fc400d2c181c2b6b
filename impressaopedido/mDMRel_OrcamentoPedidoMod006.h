/*
 * Forwards pLinha to the shared quote base and adds no behaviour of its own.
 */
#pragma once
#include "impressaopedido/mDMRel_OrcamentoPedidoModelo.h"

// Quote printout model 006.
class TDMRel_OrcamentoPedidoMod006 : public TDMRel_OrcamentoPedidoModelo {
public:
    explicit TDMRel_OrcamentoPedidoMod006(const TModeloVendaPedido &pLinha) : TDMRel_OrcamentoPedidoModelo(pLinha) {}
};
