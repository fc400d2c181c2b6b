/*
 * A distinct type for model 2, with all behaviour inherited from the base.
 */
#pragma once
#include "impressaopedido/mDMRel_VendaPedidoModelo.h"

// Sales-order printout model 2.
class TDMRel_VendaPedidoMod2 : public TDMRel_VendaPedidoModelo {
public:
    explicit TDMRel_VendaPedidoMod2(const TModeloVendaPedido &pLinha) : TDMRel_VendaPedidoModelo(pLinha) {}
};
