#pragma once
#include "TBaseSistema.h"

class TDataSet;

// The ICMS substitution advance of an invoice (NOTA_FISCAL_ANTECIPACAO_ST): what
// was collected, anticipated and the base of the subsequent operation. A child
// of the invoice entity.
class TMov_NotaFiscalAntecipacaoST : public TBaseSistema {
public:
    using TBaseSistema::TBaseSistema;

protected:
    void CreateBefore() override;
};

// The advance of an incoming invoice: new rows are of kind 0 with the state's
// usual revenue code.
class TMov_NotaFiscalAntecipacaoSTEntrada : public TMov_NotaFiscalAntecipacaoST {
public:
    using TMov_NotaFiscalAntecipacaoST::TMov_NotaFiscalAntecipacaoST;

protected:
    void CreateAfter() override;
    void DataSetNewRecord(TDataSet *DataSet);
};
