#pragma once
#include <QStringList>

#include "TBaseSistema.h"

class TDataSet;

// The additional bookkeeping data of an invoice (NOTA_FISCAL_OUTRAS_INFO): the
// consumption class, connection, subscriber and voltage group of utility bills,
// the CT-e kind with its ICMS situation, the company's role and the freight
// payer, the PIS and COFINS situations, rates and bases with the credit nature,
// the document situation, the freight nature and the municipalities of origin
// and destination. Coded columns store indexes or codes and show their texts;
// the PIS and COFINS rates feed the invoice's other-tax row. A child of the
// invoice entity.
class TMov_NotaFiscalOutrasInfo : public TBaseSistema {
public:
    using TBaseSistema::TBaseSistema;

    void FieldOnChange(TField *Sender) override;

    // The texts a coded column offers, in stored-index order (the CST columns
    // offer their tax's situations); empty for any other column.
    static QStringList Textos(const QString &pCampo);
    // "01 - Aquisição de bens para revenda" ... "18 - Estoque de abertura de bens".
    static const QStringList &NaturezasCredito();

protected:
    void CreateBefore() override;
    void CreateAfter() override;
    virtual void DataSetNewRecord(TDataSet *DataSet);
    virtual void DataSetBeforePost(TDataSet *DataSet);
    virtual void FieldGetText(TField *Sender, QString &Text, bool DisplayText);
    virtual void FieldSetText(TField *Sender, const QString &Text);

private:
    bool Navegando() const;
};
