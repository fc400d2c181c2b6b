#pragma once
#include <QString>

#include "TBaseSistemaTerceiroNivel.h"

class TDataSet;
class TMov_NotaFiscalItem;

// The detail records of invoice items, each over one table keyed by the item:
// created with the item entity as owner, they load the rows of every item of
// one invoice (parameter FK_NOTA_FISCAL) and show those of the current item.
// Their rows reach the database with the invoice.
class TMov_NotaFiscalItemDetalhe : public TBaseSistemaTerceiroNivel {
public:
    using TBaseSistemaTerceiroNivel::TBaseSistemaTerceiroNivel;
    TMov_NotaFiscalItem *Item() const;

protected:
    // Table, generator and the select of every row of the invoice's items.
    void Definir(const char *pTabela, const char *pGerador, const QString &pColunasExtras = QString(),
                 const QString &pJuncoes = QString());
    bool Navegando() const;
};

// New vehicle (one row per item).
class TMov_NotaFiscalItemVeiculosNovos : public TMov_NotaFiscalItemDetalhe {
public:
    using TMov_NotaFiscalItemDetalhe::TMov_NotaFiscalItemDetalhe;
    bool TravaCopiarItem() const { return FTravaCopiarItem; }
    void SetTravaCopiarItem(bool p) { FTravaCopiarItem = p; }

protected:
    void CreateBefore() override;
    void CreateAfter() override;
    virtual void DataSetBeforePost(TDataSet *DataSet);
    virtual void FieldGetText(TField *Sender, QString &Text, bool DisplayText);
    virtual void FieldSetText(TField *Sender, const QString &Text);
    virtual void SerieVeiculoChange(TField *Sender);

private:
    bool FTravaCopiarItem = false;
};

// Medicines and batches (one row per batch).
class TMov_NotaFiscalItemMedicamento : public TMov_NotaFiscalItemDetalhe {
public:
    using TMov_NotaFiscalItemDetalhe::TMov_NotaFiscalItemDetalhe;
    bool ValidaDelete() const { return FValidaDelete; }
    void SetValidaDelete(bool p) { FValidaDelete = p; }

protected:
    void CreateBefore() override;
    void CreateAfter() override;
    virtual void DataSetBeforeDelete(TDataSet *DataSet);
    virtual void DataSetBeforePost(TDataSet *DataSet);

private:
    bool FValidaDelete = true;
};

// Weapons (one row per weapon).
class TMov_NotaFiscalItemArmamentos : public TMov_NotaFiscalItemDetalhe {
public:
    using TMov_NotaFiscalItemDetalhe::TMov_NotaFiscalItemDetalhe;
    bool ValidaDelete() const { return FValidaDelete; }
    void SetValidaDelete(bool p) { FValidaDelete = p; }
    void DtSetNewRecord(TDataSet *DataSet) override;

protected:
    void CreateBefore() override;
    void CreateAfter() override;
    virtual void FieldGetText(TField *Sender, QString &Text, bool DisplayText);
    virtual void FieldSetText(TField *Sender, const QString &Text);
    virtual void DataSetBeforeDelete(TDataSet *DataSet);
    virtual void DataSetBeforePost(TDataSet *DataSet);

private:
    bool FValidaDelete = true;
};

// Fuel (one row per item).
class TMov_NotaFiscalItemCombustiveis : public TMov_NotaFiscalItemDetalhe {
public:
    using TMov_NotaFiscalItemDetalhe::TMov_NotaFiscalItemDetalhe;
    void DtSetNewRecord(TDataSet *DataSet) override;

protected:
    void CreateBefore() override;
    void CreateAfter() override;
    virtual void DataSetBeforePost(TDataSet *DataSet);
};

// Immune paper: the RECOPI number (one row per item).
class TMov_NotaFiscalItemPapelImune : public TMov_NotaFiscalItemDetalhe {
public:
    using TMov_NotaFiscalItemDetalhe::TMov_NotaFiscalItemDetalhe;

protected:
    void CreateBefore() override;
};

// Export data (one row per export registration of the item).
class TMov_NotaFiscalItemExportacao : public TMov_NotaFiscalItemDetalhe {
public:
    using TMov_NotaFiscalItemDetalhe::TMov_NotaFiscalItemDetalhe;

protected:
    void CreateBefore() override;
};
