#pragma once
#include "impressaopedido/mDMRel_VendaPedidoModelo.h"

// Sales-order printout model 6.
class TDMRel_VendaPedidoMod6 : public TDMRel_VendaPedidoModelo {
public:
    explicit TDMRel_VendaPedidoMod6(const TModeloVendaPedido &pLinha) : TDMRel_VendaPedidoModelo(pLinha) {}

protected:
    void DataModuleCreate() override;

private:
    // The running top of the total rows, in millimetres.
    double FLinha = 0;
};
