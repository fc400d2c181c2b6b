#pragma once
#include <QString>
#include <functional>

#include "TBaseSistema.h"
#include "notafiscal/uT_NotaFiscal.h"

class TDataSet;

// The goods items of an invoice (NOTA_FISCAL_ITEM, TIPO 0): created with the
// invoice entity as owner, which is also its master. New items take the next
// sequence number; the taxes and the item total come from the database.
class TMov_NotaFiscalItem : public TBaseSistema {
public:
    using TBaseSistema::TBaseSistema;

    bool FiltraStatusNCM() const { return FFiltraStatusNCM; }
    void SetFiltraStatusNCM(bool p) { FFiltraStatusNCM = p; }
    std::function<void()> OnInsereDetalhamento;

    // Renumbers the items 1, 2, 3... in their current order; true when a number changed.
    bool AtualizaSequencia();

protected:
    void CreateBefore() override;
    void CreateDtSet() override;
    void CreateAfter() override;
    virtual void DataSetNewRecord(TDataSet *DataSet);
    virtual void DataSetBeforePost(TDataSet *DataSet);
    virtual void FieldGetText(TField *Sender, QString &Text, bool DisplayText);
    virtual void FieldSetText(TField *Sender, const QString &Text);

    int FNtItTipo = 0;  // TNotaItemTipo of new rows: 0 goods

private:
    bool FFiltraStatusNCM = true;
};
