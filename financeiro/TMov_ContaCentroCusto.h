#pragma once
#include "TBaseSistema.h"

class TDataSet;

// The split of an account over cost centres (CONTA_CENTRO_CUSTO), owned by the account.
class TMov_ContaCentroCusto : public TBaseSistema {
public:
    using TBaseSistema::TBaseSistema;
    // The sum of VALOR over every row.
    double SomaParcelas();
    // The party's default cost centre holding the account's nominal total.
    void LoadDefault() override;

protected:
    void CreateBefore() override;
    void CreateDtSet() override;
    void CreateAfter() override;
    void DataSetBeforePost(TDataSet *DataSet);
};
