#pragma once
#include "TBaseSistema.h"

class TDataSet;

// The IBS/CBS classification of a product (PRODUTO_RTC, one row), owned by its
// TCad_Produto: the CST and cClassTrib pair of RTC_CLASSTRIB, with the rates in
// force shown beside it for the default company's state and municipality.
class TCad_ProdutoRTC : public TBaseSistema {
public:
    using TBaseSistema::TBaseSistema;
    // Appends the row when the product has none.
    void LoadDefault() override;

protected:
    void CreateBefore() override;
    void CreateDtSet() override;
    void CreateAfter() override;
    void FieldOnChange(TField *Sender) override;
    virtual void DataSetBeforePost(TDataSet *DataSet);
    virtual void DataSetNewRecord(TDataSet *DataSet);

private:
    QString ExpressaoAliquotaUF() const;
    QString FUF;
    QString FCodMunicipio;
    // The rate row and the municipal row in force, as one-row derived tables.
    QString FJuncaoAliquotas;
};

// A grade's IBS/CBS classification (PRODUTO_GRADE_RTC), owned by its
// TCad_ProdutoGrade: the product's rules and rates, on the grade's table.
class TCad_ProdutoGradeRTC : public TCad_ProdutoRTC {
public:
    using TCad_ProdutoRTC::TCad_ProdutoRTC;

protected:
    void CreateBefore() override;
};
