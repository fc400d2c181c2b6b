#pragma once
#include "TBaseSistema.h"

class TDataSet;

// A company's state registrations as substitute taxpayer (ICMS-ST), one per state
// (CADASTRO_EMPRESA_SUBSTITUTO), a child of the company written in its save.
class TCad_CadastroContribuinteSubstituto : public TBaseSistema {
public:
    using TBaseSistema::TBaseSistema;

protected:
    void CreateBefore() override;
    void CreateAfter() override;
    virtual void DataSetNewRecord(TDataSet *DataSet);
    virtual void DataSetBeforePost(TDataSet *DataSet);
};
