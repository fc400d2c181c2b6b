#pragma once
#include "TBaseSistema.h"

class TDataSet;

// A grade (PRODUTO_GRADE): the parent row of a family of variants, with what they
// share (description, units, group, brand, NCM, weights, cost, sale rules).
class TCad_ProdutoGrade : public TBaseSistema {
public:
    using TBaseSistema::TBaseSistema;

    // The classifications an NCM implies: the only one silently; with a choice the
    // catalogue's lookup opens (for IPI classes until one is picked).
    void SetClassificacaoSemSimilar();
    void SetClassificacaoIPI();
    void SetClassificacaoCest();

protected:
    void CreateBefore() override;
    void CreateAfter() override;
    void FieldOnChange(TField *Sender) override;
    virtual void DataSetNewRecord(TDataSet *DataSet);
    virtual void DataSetBeforePost(TDataSet *DataSet);

private:
    bool Navegando() const;
    qint32 Contar(const QString &pTabela, qint32 pNcm);
};
