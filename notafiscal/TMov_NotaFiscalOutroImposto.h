#pragma once
#include <QStringList>

#include "TBaseSistema.h"

class TDataSet;

// The import and other-tax row of an invoice (NOTA_FISCAL_OUTRO_IMPOSTO): the
// import document, clearance place and state, transport route, intermediary,
// dollar rate and the import taxes of the footer. Typing the IBGE code of the
// clearance city fills the city. A child of the invoice entity.
class TMov_NotaFiscalOutroImposto : public TBaseSistema {
public:
    using TBaseSistema::TBaseSistema;

    // Whether the clearance state is checked before a post; the invoice split
    // turns it off on the copies it writes.
    bool FValidaDesembaraco = true;

    // Stored 1..3 and 1..13: the texts in that order.
    static const QStringList &TiposImportacao();
    static const QStringList &ViasTransporte();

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
