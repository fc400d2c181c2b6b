#pragma once
#include "TBaseSistema.h"
#include "TDtSetTemp.h"

// A sale list (PRODUTO_LISTA of its kind): products with quantities priced at
// one price table, its totals kept by its items while they are typed.
class TOtr_ListaVenda : public TBaseSistema {
public:
    using TBaseSistema::TBaseSistema;

protected:
    void CreateBefore() override;
    void CreateDtSet() override;
    void CreateAfter() override;
    virtual void DataSetNewRecord(TDataSet *DataSet);
    virtual void DataSetBeforePost(TDataSet *DataSet);
    virtual void FieldGetText(TField *Sender, QString &Text, bool DisplayText);
    virtual void FieldSetText(TField *Sender, const QString &Text);
    // The select of the kind; the wedding list reads its discounts as well.
    virtual QString Selecao() const;
    void Lookups();

    int FTipo = 3;
};

// The products of a list: numbered, priced at the list's table, the list's
// totals following every post, cancel and delete.
class TOtr_ListaVendaItem : public TBaseSistema {
public:
    using TBaseSistema::TBaseSistema;
    void LoadFromDB(const std::vector<Variant> &pKeyValue) override;

protected:
    void CreateBefore() override;
    void CreateDtSet() override;
    void CreateAfter() override;
    void FieldOnChange(TField *Sender) override;
    virtual void DataSetBeforePost(TDataSet *DataSet);
    virtual void DataSetBeforeInsert(TDataSet *DataSet);
    virtual void DataSetNewRecord(TDataSet *DataSet);
    virtual void DtSetCalcReg(TOperadorMatematico pOperador);
    // The product's price in the owner list's price table; Null when none.
    Variant PrecoDaTabela();
    // Adds sign × item field to list field for each pair (skipping zeros).
    void Acumular(TOperadorMatematico pOperador, std::initializer_list<std::pair<const char *, const char *>> pPares);

    qint32 FSequencia = 0;
    qint32 FListaID = 0;
};
