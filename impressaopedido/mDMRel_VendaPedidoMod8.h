/*
 * Supplies a type for model 8 and changes none of the base's steps.
 */
#pragma once
#include "impressaopedido/mDMRel_VendaPedidoModelo.h"

// Sales-order printout model 8.
class TDMRel_VendaPedidoMod8 : public TDMRel_VendaPedidoModelo {
public:
    explicit TDMRel_VendaPedidoMod8(const TModeloVendaPedido &pLinha) : TDMRel_VendaPedidoModelo(pLinha) {}
};
