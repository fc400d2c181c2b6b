#pragma once
#include <functional>

#include "pedido/uTCad_PedidoDesconto.h"

class TDataSource;
class TField;

// A product's automatic discounts: its rules of PEDIDO_DESCONTO of the kinds the
// order side applies to a product by itself (take X pay Y, value, percentage by
// price table, above X, price table change, percentage, and the online-store
// kinds where the online store is used), of every company, as a detail of the
// product entity. A new rule is a percentage discount; the product comes from the
// master; instead of searching the database the rule posted is compared with the
// product's other rules in this set, saved or not.
class TCad_ProdutoDescontoAutomatico : public TCad_PedidoDesconto {
public:
    using TCad_PedidoDesconto::TCad_PedidoDesconto;

    // The configuration warning has been shown by this entity.
    bool Aviso() const { return FAviso; }
    std::function<void(TDataSource *Sender, TField *Field)> DataChange;

    // "0,\r7,\r9,\r1,\r2,\r4" and, with the online store, ",\r3,\r11".
    static QString GetTiposDescontoAutomatico();
    // Makes the product entity's automatic discounts this entity (called at start).
    static void Instalar();

protected:
    void CreateBefore() override;
    void CreateAfter() override;
    void DataSetBeforePost(TDataSet *pDataSet) override;
    void DataSetNewRecord(TDataSet *pDataSet) override;

private:
    void OnDataChange(TDataSource *Sender, TField *Field);
    bool FAviso = false;
};
