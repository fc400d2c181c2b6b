#pragma once
#include <QStringList>

#include "TBaseSistema.h"

class TDataSet;
class TField;

// A party's differentiated taxation (CADASTRO_TRIB_DIF, one row edited per party):
// "TTD (SC)" only for a company billed in Santa Catarina, with the recipients it
// covers, an internal rate and a standard observation. A child of the party.
class TCad_CadastroTributoDiferenciado : public TBaseSistema {
public:
    using TBaseSistema::TBaseSistema;

    // The texts of TIPO and DESTINO; the position is the stored code.
    static const QStringList &Tipos();
    static const QStringList &Destinos();

protected:
    void CreateBefore() override;
    void CreateAfter() override;
    virtual void DataSetBeforePost(TDataSet *DataSet);
    virtual void FieldGetText(TField *Sender, QString &Text, bool DisplayText);
    virtual void FieldSetText(TField *Sender, const QString &Text);
};
