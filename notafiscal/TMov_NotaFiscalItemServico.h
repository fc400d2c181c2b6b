#pragma once
#include "notafiscal/TMov_NotaFiscalItem.h"

// The service lines of an invoice: the same table as the goods (NOTA_FISCAL_ITEM)
// with TIPO 1. A new line takes the ISS rate of the parameters and the service
// CFOP of the invoice's order type; only its own five checks run before a post.
class TMov_NotaFiscalItemServico : public TMov_NotaFiscalItem {
public:
    using TMov_NotaFiscalItem::TMov_NotaFiscalItem;

protected:
    void CreateBefore() override;
    void CreateAfter() override;
    void DataSetNewRecord(TDataSet *DataSet) override;
    void DataSetBeforePost(TDataSet *DataSet) override;
};
