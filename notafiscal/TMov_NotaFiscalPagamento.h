#pragma once
#include "TBaseSistema.h"

class TDataSet;

// The payments of an invoice (NOTA_FISCAL_PAGAMENTO), the NF-e payment group:
// TIPO the fiscal payment type, TBAND 61 for no card brand. Created with the
// invoice entity as owner, which is also its master.
class TMov_NotaFiscalPagamento : public TBaseSistema {
public:
    using TBaseSistema::TBaseSistema;

protected:
    void CreateBefore() override;
    void CreateAfter() override;
    virtual void DataSetNewRecord(TDataSet *DataSet);
};
