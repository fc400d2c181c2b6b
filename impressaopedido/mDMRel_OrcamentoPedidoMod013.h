#pragma once
#include "impressaopedido/mDMRel_OrcamentoPedidoModelo.h"

// Quote printout model 013: a banner, and the company's city with the day in the page header.
class TDMRel_OrcamentoPedidoMod013 : public TDMRel_OrcamentoPedidoModelo {
public:
    explicit TDMRel_OrcamentoPedidoMod013(const TModeloVendaPedido &pLinha) : TDMRel_OrcamentoPedidoModelo(pLinha) {}

    // ppHeaderBand1BeforePrint: "CURITIBA,05 março 2026".
    static QString LocalEData(const Variant &pCidade, TDateTime pData);

protected:
    void DataModuleCreate() override;
};
