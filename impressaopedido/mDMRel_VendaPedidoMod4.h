#pragma once
#include <QString>

#include "impressaopedido/mDMRel_VendaPedidoModelo.h"

class TRelatorio;

// The moving totals of models 4 and 6: seven hidden rows stacked in the order footer, the
// quantity always, each other total only when above zero, one step under the last shown,
// and the footer region a gap under the order total. pSufixo ends the region names ("" or "2");
// pRodape names the footer region. Each order decides afresh, so no row carries over.
void LigarTotaisMoveis(TRelatorio &pRelatorio, const QString &pSufixo, const QString &pRodape, double &pLinha,
                       const std::function<Variant(const QString &)> &pValor);

// Sales-order printout model 4.
class TDMRel_VendaPedidoMod4 : public TDMRel_VendaPedidoModelo {
public:
    explicit TDMRel_VendaPedidoMod4(const TModeloVendaPedido &pLinha) : TDMRel_VendaPedidoModelo(pLinha) {}

protected:
    void DataModuleCreate() override;

private:
    // The running top of the total rows, in millimetres.
    double Flinha = 0;
};
