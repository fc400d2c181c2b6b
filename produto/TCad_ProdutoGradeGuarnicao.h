#pragma once
#include "produto/TCad_ProdutoGuarnicao.h"

// A grade's garnishes (PRODUTO_GRADE_GUARNICAO, kind 0), owned by its
// TCad_ProdutoGrade; a pizza grade takes none.
class TCad_ProdutoGradeGuarnicao : public TCad_Guarnicao {
public:
    using TCad_Guarnicao::TCad_Guarnicao;

protected:
    void CreateBefore() override;
    void CreateAfter() override;
    void FieldGetText(TField *Sender, QString &Text, bool DisplayText) override;
    void FieldSetText(TField *Sender, const QString &Text) override;
    void DataSetBeforePost(TDataSet *DataSet) override;
    QString NomeCampoDescricao() const override;
    virtual void DataSetNewRecordGrade(TDataSet *DataSet);
};
