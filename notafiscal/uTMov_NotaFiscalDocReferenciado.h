#pragma once
#include <QStringList>

#include "TBaseSistema.h"

class TDataSet;

// The fiscal documents an invoice refers to (NOTA_FISCAL_LOTE, the invoice as
// origin): each referred invoice once, with a stored electronic document. A
// detail of the invoice entity, with which it loads and saves.
class TMov_NotaFiscalDocReferenciado : public TBaseSistema {
public:
    using TBaseSistema::TBaseSistema;

    // "01 - Nota Fiscal" ... "62 - ...", by MODELO_DOC_FISCAL code.
    static const QStringList &Modelos();

protected:
    void CreateBefore() override;
    void CreateAfter() override;
    void DataSetBeforePost(TDataSet *DataSet);
    void FieldGetText(TField *Sender, QString &Text, bool DisplayText);
    void FieldSetText(TField *Sender, const QString &Text);
};
