#pragma once
#include "tributacao/TCad_TabelaUF.h"

// An ICMS table (ICMS): a named set of rates with one row per state code.
class TCad_ICMS : public TCad_TabelaUFCabecalho {
public:
    using TCad_TabelaUFCabecalho::TCad_TabelaUFCabecalho;

protected:
    void CreateBefore() override;
};

// The per-state rows of an ICMS table (ICMS_UF), a detail of TCad_ICMS. The
// operator changes their values but adds no row: while BloqueiaInsert is set an
// insert of the operator's is dropped silently.
class TCad_ICMSUF : public TCad_TabelaUF {
public:
    using TCad_TabelaUF::TCad_TabelaUF;

    bool BloqueiaInsert = true;

protected:
    void CreateBefore() override;
    void CreateAfter() override;
    QStringList CamposZerados() const override;
    void AntesDeInserirEstados() override { BloqueiaInsert = false; }
    void DepoisDeInserirEstados() override { BloqueiaInsert = true; }
    virtual void DataSetNewRecord(TDataSet *pDataSet);
    virtual void DataSetBeforeInsert(TDataSet *pDataSet);
};
