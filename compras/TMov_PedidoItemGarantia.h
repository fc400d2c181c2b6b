#pragma once
#include "TBaseSistema.h"

class TDataSet;
class TAbsDtSet;

// The warranty rows of one order's items (PEDIDO_ITEM_GARANTIA), one per unit:
// serial number and batch, manufacture and expiry dates. A serial number typed
// is checked against the order's other rows and the registry, and after each row
// is written the product's serial-number registry (PRODUTO_NRO_SERIE) follows it.
class TMov_PedidoItemGarantia : public TBaseSistema {
public:
    using TBaseSistema::TBaseSistema;

    // Loads the rows of every item of the order.
    void LoadFromDB(const std::vector<Variant> &pKeyValue) override;

protected:
    void CreateBefore() override;
    void CreateAfter() override;
    virtual void DataSetNewRecord(TDataSet *DataSet);
    virtual void DataSetBeforePost(TDataSet *DataSet);
    virtual void DtSetAfterSendReg(TAbsDtSet *DataSet, int pRegStatus);

private:
    bool DonoCompra() const;
    bool DonoPedidoOuItem() const;
    bool SerieVinculada(const QString &pSerie, TAbsTransaction *pTransaction) const;
};
