/*
 * Forwards pLinha to the shared quote base and adds no behaviour of its own.
 */
#pragma once
#include "impressaopedido/mDMRel_OrcamentoPedidoModelo.h"

// Quote printout model 010.
class TDMRel_OrcamentoPedidoMod010 : public TDMRel_OrcamentoPedidoModelo {
public:
    explicit TDMRel_OrcamentoPedidoMod010(const TModeloVendaPedido &pLinha) : TDMRel_OrcamentoPedidoModelo(pLinha) {}
};
