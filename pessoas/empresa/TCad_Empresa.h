#pragma once
#include "pessoas/TCad_Cadastro.h"

// A company: a party with CHK_EMPRESA 'S'. Adds the company's defaults and checks,
// the short code from the lowest free number, and the time clock's record of the
// company as it was before a change of its document, names, CEI or addresses.
class TCad_Empresa : public TCad_Cadastro {
public:
    using TCad_Cadastro::TCad_Cadastro;

    // The lowest of 1 to 100 that no party holds as ID, 101 when all are taken.
    // Reserves nothing: two stations may be offered the same code.
    qint32 GetEmpresaCodigo();
    // The snapshot of the company as the save in progress sees it (its own transaction).
    QString GetJsonAtual();

protected:
    void CreateAfter() override;
    void DataSetNewRecord(TDataSet *DataSet) override;
    void DataSetBeforePost(TDataSet *DataSet) override;
    virtual void GravarLogPonto();

    // The last committed snapshot; empty when the company is not committed yet.
    QString GetJsonAnterior();
};
