/*
 * Leaves every step to the base; the row tells model 7 apart.
 */
#pragma once
#include "impressaopedido/mDMRel_VendaPedidoModelo.h"

// Sales-order printout model 7.
class TDMRel_VendaPedidoMod7 : public TDMRel_VendaPedidoModelo {
public:
    explicit TDMRel_VendaPedidoMod7(const TModeloVendaPedido &pLinha) : TDMRel_VendaPedidoModelo(pLinha) {}
};
