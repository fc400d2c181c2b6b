/*
 * Quote model 21 as a type of its own, with no handlers beyond those of the base.
 */
#pragma once
#include "impressaopedido/mDMRel_OrcamentoPedidoModelo.h"

// Quote printout model 021.
class TDMRel_OrcamentoPedidoMod021 : public TDMRel_OrcamentoPedidoModelo {
public:
    explicit TDMRel_OrcamentoPedidoMod021(const TModeloVendaPedido &pLinha) : TDMRel_OrcamentoPedidoModelo(pLinha) {}
};
