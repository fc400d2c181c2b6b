#pragma once
#include <QString>
#include <QStringList>

#include "TBaseSistemaTerceiroNivel.h"

class TDataSet;

// The benefit codes of a product's fiscal rows (PRODUTO_CODIGO_BENEFICO), one
// list per fiscal row and kind of sale, one code of each kind the main one.
// Owned by the product's TCad_ProdutoFiscal: one load brings the rows of every
// fiscal row of the product, the rows shown are those of the current one.
class TCad_CodigoBeneficio : public TBaseSistemaTerceiroNivel {
public:
    using TBaseSistemaTerceiroNivel::TBaseSistemaTerceiroNivel;

    // The rows of one fiscal row: a main code per kind that has rows, no code
    // twice in a kind. Raises TExceptionValidacao; the filter and the current
    // row are as before either way.
    virtual void Validar(qint32 pCadastroFiscalId);

    static const QStringList &TextosTipo();
    static const QStringList &TextosPrincipal();

protected:
    void CreateBefore() override;
    void CreateAfter() override;
    void DtSetNewRecord(TDataSet *DataSet) override;
    virtual void FieldGetText(TField *Sender, QString &Text, bool DisplayText);
    virtual void FieldSetText(TField *Sender, const QString &Text);
    virtual void DataSetBeforePost(TDataSet *DataSet);
    // The fiscal row's table and key column, for the group named in the messages.
    virtual QString TabelaFiscal() const;
};
