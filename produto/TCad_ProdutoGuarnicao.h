#pragma once
#include "TBaseSistema.h"

class TDataSet;

// The garnishes of a meal product (PRODUTO_GUARNICOES, kind 0), themselves
// products, owned by its TCad_Produto; a garnish is listed once.
class TCad_Guarnicao : public TBaseSistema {
public:
    using TBaseSistema::TBaseSistema;
    // "Guarnição", "Adicional", "Montagem", "Adicional de Pizza", by code.
    static const QStringList &Tipos();

protected:
    void CreateBefore() override;
    void CreateAfter() override;
    void FieldOnChange(TField *Sender) override;
    virtual void FieldGetText(TField *Sender, QString &Text, bool DisplayText);
    virtual void FieldSetText(TField *Sender, const QString &Text);
    virtual void DataSetBeforePost(TDataSet *DataSet);
    virtual void DataSetNewRecord(TDataSet *DataSet);
    virtual QString NomeCampoDescricao() const;
    virtual int TipoGuarnicao() const { return 0; }
    // The description lookup among meal products (kind 0) or ingredients (the others).
    void RegistrarDescricao(int pTipo);
};
