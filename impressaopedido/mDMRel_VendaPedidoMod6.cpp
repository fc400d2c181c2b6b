/*
 * Reuses model 4's stacking totals on regions whose names end in 2, after the base has loaded the
 * layout.
 */
#include "impressaopedido/mDMRel_VendaPedidoMod6.h"

#include "impressaopedido/mDMRel_VendaPedidoMod4.h"

void TDMRel_VendaPedidoMod6::DataModuleCreate()
{
    TDMRel_VendaPedidoModelo::DataModuleCreate();
    LigarTotaisMoveis(Relatorio(), QStringLiteral("2"), QStringLiteral("ppReg_rodape2"), FLinha,
                      [this](const QString &c) { return ValorPedido(c); });
}
