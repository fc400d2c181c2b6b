/*
 * Forwards pLinha to the shared quote base and adds no behaviour of its own.
 */
#pragma once
#include "impressaopedido/mDMRel_OrcamentoPedidoModelo.h"

// Quote printout model 003.
class TDMRel_OrcamentoPedidoMod003 : public TDMRel_OrcamentoPedidoModelo {
public:
    explicit TDMRel_OrcamentoPedidoMod003(const TModeloVendaPedido &pLinha) : TDMRel_OrcamentoPedidoModelo(pLinha) {}
};
