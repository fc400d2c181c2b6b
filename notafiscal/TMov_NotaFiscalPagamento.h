#pragma once
#include <QStringList>

#include "TBaseSistema.h"

class TDataSet;

// The payments of an invoice (NOTA_FISCAL_PAGAMENTO), the NF-e payment group:
// TIPO the fiscal payment type, TPINTEGRA whether a card payment is integrated,
// TBAND 61 for no card brand. Created with the invoice entity as owner, which is
// also its master.
class TMov_NotaFiscalPagamento : public TBaseSistema {
public:
    using TBaseSistema::TBaseSistema;

    // "01 - Dinheiro" ... by code; the integration texts and the card brands by stored code
    // (brand 61 "Nenhum" is no brand).
    static const QStringList &Tipos();
    static const QStringList &Integracoes();
    static const QStringList &Bandeiras();

protected:
    void CreateBefore() override;
    void CreateAfter() override;
    void DataSetNewRecord(TDataSet *DataSet);
    void DataSetBeforePost(TDataSet *DataSet);
    void FieldGetText(TField *Sender, QString &Text, bool DisplayText);
    void FieldSetText(TField *Sender, const QString &Text);

private:
    static const QStringList &Textos(const TField *pCampo);
};
