/*
 * Lets the registry create quote model 17 by type, with the shared base doing all the work.
 */
#pragma once
#include "impressaopedido/mDMRel_OrcamentoPedidoModelo.h"

// Quote printout model 017.
class TDMRel_OrcamentoPedidoMod017 : public TDMRel_OrcamentoPedidoModelo {
public:
    explicit TDMRel_OrcamentoPedidoMod017(const TModeloVendaPedido &pLinha) : TDMRel_OrcamentoPedidoModelo(pLinha) {}
};
