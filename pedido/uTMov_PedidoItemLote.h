#pragma once
#include "TBaseSistemaTerceiroNivel.h"
#include "pedido/TMov_PedidoItem.h"

// The batches an order item is split into (PEDIDO_ITEM_LOTE), under their item
// entity; saving them keeps the product's batch registry (PRODUTO_LOTE) in the
// same transaction: a number already registered for the product is reused, its
// dates overwritten.
class TMov_PedidoItemLote : public TBaseSistemaTerceiroNivel {
public:
    using TBaseSistemaTerceiroNivel::TBaseSistemaTerceiroNivel;

    // Every item of the owner: no batch without quantity, none above the item's.
    void ValidarTotal();
    void ValidarItemAtual();

protected:
    void CreateBefore() override;
    void CreateDtSet() override;
    void CreateAfter() override;
    void DtSetNewRecord(TDataSet *DataSet) override;
    virtual void BeforeSendReg(TAbsDtSet *Sender, TRegStatus pRegStatus);

private:
    void DataSetBeforePost(TDataSet *DataSet);
    void NroLoteChange(TField *Sender);
};

// An order item whose first batch follows its quantity when it is saved.
class TMov_LotePedidoItem : public TMov_PedidoItem {
public:
    using TMov_PedidoItem::TMov_PedidoItem;

protected:
    void CreateAfter() override;
    virtual void BeforeSendReg(TAbsDtSet *Sender, TRegStatus pRegStatus);
};
