#pragma once
#include "TBaseSistema.h"

// A price table (TABELA_PRECO): a description, a status ("Ativo" 0, "Inativo" 1),
// a currency and whether the e-commerce site uses it ("Sim" 'S', "Não" 'N').
// The currency's description may be typed: it finds the currency's key.
class TCad_TabelaPreco : public TBaseSistema {
public:
    using TBaseSistema::TBaseSistema;

protected:
    void CreateBefore() override;
    void CreateAfter() override;
    virtual void DataSetNewRecord(TDataSet *pDataSet);
    virtual void DataSetBeforePost(TDataSet *pDataSet);
    virtual void FieldGetText(TField *Sender, QString &Text, bool DisplayText);
    virtual void FieldSetText(TField *Sender, const QString &Text);
};
