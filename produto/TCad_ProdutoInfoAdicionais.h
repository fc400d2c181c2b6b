#pragma once
#include <QString>

#include "TBaseSistema.h"

class TDataSet;

// A product's one row of additional information (PRODUTO_INFO_ADICIONAIS), owned
// by its TCad_Produto: dimensions, which keep the owner's CUBAGEM, the stock
// factors of the online store and marketplaces, the store's texts and an own
// GTIN/EAN/UPC code.
class TCad_ProdutoInfoAdicionais : public TBaseSistema {
public:
    using TBaseSistema::TBaseSistema;

    // False skips the code rules (the grade-item editor composes products with it).
    bool ValidarCodBarras() const { return FValidarCodBarras; }
    void SetValidarCodBarras(bool pValue) { FValidarCodBarras = pValue; }
    // A code that another product's row holds moves here instead of being refused
    // (the grade items grid sets it).
    bool MoverCodigoRepetido() const { return FMoverCodigoRepetido; }
    void SetMoverCodigoRepetido(bool pValue) { FMoverCodigoRepetido = pValue; }

    // Every "<img " tag of an HTML text points to an http(s) address.
    static bool ImagensOnline(const QString &pHtml);

protected:
    void CreateBefore() override;
    void CreateAfter() override;
    void FieldOnChange(TField *Sender) override;
    virtual void DataSetBeforePost(TDataSet *DataSet);
    virtual void DataSetNewRecord(TDataSet *DataSet);

private:
    bool FValidarCodBarras = true;
    bool FMoverCodigoRepetido = false;
};

// A grade's additional information (PRODUTO_GRADE_INFO_ADICIONAIS), owned by its
// TCad_ProdutoGrade: the same rules; its table has no code column, so the code
// rules never run.
class TCad_ProdutoGradeInfoAdicionais : public TCad_ProdutoInfoAdicionais {
public:
    using TCad_ProdutoInfoAdicionais::TCad_ProdutoInfoAdicionais;
    // Refuses a negative replenishment time or measure, focusing its field.
    void ValidarMedidas();

protected:
    void CreateBefore() override;
    void CreateAfter() override;
    // The row leaves only with its grade: a delete on screen does nothing.
    virtual void DataSetBeforeDelete(TDataSet *DataSet);
};
