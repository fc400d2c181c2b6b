#pragma once
#include <QStringList>
#include <memory>

#include "TBase.h"
#include "pedido/uTOtr_ListaVenda.h"

class TAbsMemDataSet;
class TMov_VendaPedido;
class TMov_VendaPedidoItem;

// A wedding list: a product list whose items carry what was already sold and a
// discount of their own; its totals follow the items' discounts.
class TOtr_ListaCasamento : public TOtr_ListaVenda {
public:
    using TOtr_ListaVenda::TOtr_ListaVenda;

protected:
    void CreateBefore() override;
    void CreateAfter() override;
    void FieldOnChange(TField *Sender) override;
    void DataSetNewRecord(TDataSet *DataSet) override;
    void DataSetBeforePost(TDataSet *DataSet) override;
    QString Selecao() const override;
};

class TOtr_ListaCasamentoItem : public TOtr_ListaVendaItem {
public:
    using TOtr_ListaVendaItem::TOtr_ListaVendaItem;

protected:
    void CreateDtSet() override;
    void CreateAfter() override;
    void FieldOnChange(TField *Sender) override;
    void DataSetBeforePost(TDataSet *DataSet) override;
    void DtSetCalcReg(TOperadorMatematico pOperador) override;
};

// A sales order's items linked to the wedding-list items they were sold for:
// the lists that still want its products, the rows offered, the check of what
// each list has left, the link and its undoing.
class TOtr_ListaCasamentoVinculo : public TBase {
public:
    explicit TOtr_ListaCasamentoVinculo(TBaseOwner AOwner, TAbsDataBase *pBase = nullptr);
    ~TOtr_ListaCasamentoVinculo() override;

    // PEDIDO_ITEM_ID, PRODUTO_ID, LISTA_ID, PRODUTO, LISTA, QUANTIDADE.
    TAbsMemDataSet *DtSet() const { return FDtSet.get(); }
    TField *Campo(const QString &pFieldName) override;

    QString EncontrarListas(qint32 pPedidoID);
    void SetPedido(qint32 pPedidoID);
    void ValidarDtSet();
    void Vincular();
    void RemoveCalc(qint32 pPedidoID);

private:
    void CarregarLista(qint32 pLista);
    void ValidarLista(qint32 pLista);
    void VincularLista(qint32 pLista);

    std::unique_ptr<TAbsMemDataSet> FDtSet;
    std::unique_ptr<TMov_VendaPedido> FPedido;
    TMov_VendaPedidoItem *FPedidoItem = nullptr;
    std::unique_ptr<TOtr_ListaCasamento> FLista;
    TOtr_ListaCasamentoItem *FListaItem = nullptr;
    QStringList FProdutos;
};
