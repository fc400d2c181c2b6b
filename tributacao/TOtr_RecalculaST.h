#pragma once
#include <QList>

#include "TComponent.h"

class TBaseSistema;

// Gives a sales order's items, held in memory, the IPI rate the product and the
// customer call for, and clears their ST and FCP-ST values so that each item's
// own pre-post step computes them again. The owner is the order entity; its
// items are the entities it owns over PEDIDO_ITEM, found by table, so this
// class knows neither C++ class. Fields are read by name: the order's
// FK_EMPRESA, FK_CADASTRO and LKP_TIPO_PEDIDO_CALCULA_IPI, the items'
// FK_PRODUTO, PERCENTUAL_IPI, SUBS_TRIB_BASE, SUBS_TRIB_VALOR, FCP_ST_BASE and
// FCP_ST_VALOR.
class TOtr_RecalculaST : public TComponent {
public:
    explicit TOtr_RecalculaST(TComponent *AOwner);

    // Every item row is put in edit, given its PERCENTUAL_IPI and posted.
    void RecalculaIPI();
    // Every item row is put in edit, its ST and FCP-ST base and value set to 0
    // and posted.
    void RecalculaST();

    // The order-item entities the owner holds, in creation order.
    QList<TBaseSistema *> Itens() const;
};
