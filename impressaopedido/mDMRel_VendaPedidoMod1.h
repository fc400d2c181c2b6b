/*
 * Adds nothing to the base; the row passed in makes it model 1.
 */
#pragma once
#include "impressaopedido/mDMRel_VendaPedidoModelo.h"

// Sales-order printout model 1.
class TDMRel_VendaPedidoMod1 : public TDMRel_VendaPedidoModelo {
public:
    explicit TDMRel_VendaPedidoMod1(const TModeloVendaPedido &pLinha) : TDMRel_VendaPedidoModelo(pLinha) {}
};
