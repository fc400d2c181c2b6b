#pragma once
#include "TBaseSistema.h"

class TDataSet;

// The free fields of an invoice (NOTA_FISCAL_OBS_CONT): pairs of field name and
// value the NF-e carries as taxpayer observations. A child of the invoice entity.
class TMov_NotaFiscalCamposLivres : public TBaseSistema {
public:
    using TBaseSistema::TBaseSistema;

protected:
    void CreateBefore() override;
    void CreateAfter() override;
    void DataSetBeforePost(TDataSet *DataSet);
};
