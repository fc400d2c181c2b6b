#pragma once
#include "TBaseSistema.h"

class TDataSet;

// A grade's percentage discounts (PEDIDO_GRADE_DESCONTO, kind 4), owned by its
// TCad_ProdutoGrade and copied to the variants' automatic discounts: per
// company, optionally by week day, hours and a period.
class TCad_ProdutoGradeDesconto : public TBaseSistema {
public:
    using TBaseSistema::TBaseSistema;
    static constexpr int kPercentualDesconto = 4;
    // The discount kinds of the order rules, by code.
    static const QStringList &Tipos();
    // Refuses the current row when an active row of its company covers part of its period.
    static void ValidarConflito(TCad_ProdutoGradeDesconto *pDesconto);

protected:
    void CreateBefore() override;
    void CreateAfter() override;
    virtual void DataSetNewRecord(TDataSet *DataSet);
    virtual void DataSetBeforePost(TDataSet *DataSet);
    virtual void FieldGetText(TField *Sender, QString &Text, bool DisplayText);
    virtual void FieldSetText(TField *Sender, const QString &Text);
};
