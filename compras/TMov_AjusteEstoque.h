#pragma once
#include <memory>

#include "pedido/TMov_Pedido.h"
#include "pedido/TMov_PedidoItem.h"

// A stock adjustment (PEDIDO of an order type of kind 7, 10, 11 or 17): settled
// as soon as it is saved, numbered by its id; the stock triggers move the balance
// by its type's entry or exit flag.
class TMov_AjusteEstoque : public TMov_Pedido {
public:
    using TMov_Pedido::TMov_Pedido;

protected:
    void CreateBefore() override;
    void CreateAfter() override;
    void FieldOnChange(TField *Sender) override;
    void DataSetNewRecord(TDataSet *DataSet) override;
    void DataSetBeforePost(TDataSet *DataSet) override;
};

// The lines of an adjustment: any product, whatever its status, with the loss reason.
class TMov_AjusteEstoqueItem : public TMov_PedidoItem {
public:
    using TMov_PedidoItem::TMov_PedidoItem;

    // Choosing a product puts its cost into the unit price.
    bool GetValorProduto = false;
    // ESTOQUE of the current row: the product's balance in the header's company.
    void CalculaEstoque();
    static const QStringList &MotivosPerda();

protected:
    void CreateBefore() override;
    void CreateDtSet() override;
    void CreateAfter() override;
    void FieldOnChange(TField *Sender) override;
    void DataSetBeforePost(TDataSet *DataSet) override;
    void FieldGetText(TField *Sender, QString &Text, bool DisplayText) override;
    void FieldSetText(TField *Sender, const QString &Text) override;
};

// Brings one product's balance in one company to a target by one adjustment. The
// grade screen calls it per variant and company column:
//     TOtr_AcertoEstoque a(owner);  a.IDEmpresa = 21;  a.IDProduto = 101;  a.Saldo = 5;
//     a.Execute();   // the adjustment's id, or 0 when the balance already was the target
// With a TBase owner it writes in the owner's transaction, so the caller's save holds it.
class TOtr_AcertoEstoque : public TBase {
public:
    explicit TOtr_AcertoEstoque(TBaseOwner AOwner, TAbsDataBase *pBase = nullptr);
    ~TOtr_AcertoEstoque() override;

    double Saldo = 0;
    qint32 IDProduto = 0;
    qint32 IDEmpresa = 0;

    qint32 Execute();
    TField *Campo(const QString &) override { return nullptr; }

private:
    std::unique_ptr<TMov_AjusteEstoque> FAjuste;
    TMov_AjusteEstoqueItem *FItem = nullptr;
};
