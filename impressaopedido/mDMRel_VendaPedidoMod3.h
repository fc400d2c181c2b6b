/*
 * Forwards its row to the base, which does the loading, binding and printing.
 */
#pragma once
#include "impressaopedido/mDMRel_VendaPedidoModelo.h"

// Sales-order printout model 3.
class TDMRel_VendaPedidoMod3 : public TDMRel_VendaPedidoModelo {
public:
    explicit TDMRel_VendaPedidoMod3(const TModeloVendaPedido &pLinha) : TDMRel_VendaPedidoModelo(pLinha) {}
};
