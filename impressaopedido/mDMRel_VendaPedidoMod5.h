/*
 * Model 5 runs entirely on the base, steered by the row it receives.
 */
#pragma once
#include "impressaopedido/mDMRel_VendaPedidoModelo.h"

// Sales-order printout model 5.
class TDMRel_VendaPedidoMod5 : public TDMRel_VendaPedidoModelo {
public:
    explicit TDMRel_VendaPedidoMod5(const TModeloVendaPedido &pLinha) : TDMRel_VendaPedidoModelo(pLinha) {}
};
