#pragma once
#include <QString>
#include <functional>
#include <memory>

#include "pedido/TMov_PedidoItem.h"
#include "enums/TPedDescontoTipo.h"
#include "enums/TTravaVendaEstoque.h"

#include "tributacao/TOtr_FiscalTributoCalculo.h"
class TMov_VendaPedido;

// The items of a sales order: seller and price-table defaults, the item limit,
// the unit value typed with IPI embedded, the taxes of the database's
// calculation before every post, and the stock the chosen product holds.
class TMov_VendaPedidoItem : public TMov_PedidoItem {
public:
    using TMov_PedidoItem::TMov_PedidoItem;

    Variant VendedorID() const { return FVendedorID; }
    void SetVendedorID(const Variant &pValue) { FVendedorID = pValue; }
    TTravaVendaEstoque TravaVendaEstoque() const { return FTravaVendaEstoque; }
    void SetTravaVendaEstoque(TTravaVendaEstoque pValue) { FTravaVendaEstoque = pValue; }
    bool TravaVendaEstoqueAtivada() const { return FTravaVendaEstoqueAtivada; }
    void SetTravaVendaEstoqueAtivada(bool pValue) { FTravaVendaEstoqueAtivada = pValue; }
    bool TravaMinimoVendaAtivada() const { return FTravaMinimoVendaAtivada; }
    void SetTravaMinimoVendaAtivada(bool pValue) { FTravaMinimoVendaAtivada = pValue; }
    bool ShowRaise() const { return FShowRaise; }
    void SetShowRaise(bool pValue) { FShowRaise = pValue; }
    std::function<void(TComponent *pSender)> FOnItemRepetido;

    void CalcularImpostosItem();
    void CalcularValorUnitarioComIPI();
    void Ordem(const QString &pCampo);
    // ULTIMO_PRECO_PROD_CLIENTE: the unit price of the customer's latest sale of
    // the product, other than this item; null when there is none.
    void GetUltimoPrecoVenda();
    // Every item's TIPO_DESCONTO becomes pTipo; the current row and the
    // controls come back as they were, also on failure.
    void AtualizaTodosDescontoTipo(TPedDescontoTipo pTipo);
    // The sales order that owns the items, or null.
    TMov_VendaPedido *VendaPedido() const;
    void DtSetCalcReg(TOperadorMatematico pOperador) override;
    // The promotions found for the product, joined for PROMOCOES_DISPONIVEIS
    // (at most its 1000 characters); the list is emptied.
    QString GetTextoPromocoes();
    QList<TDescontoProduto> FListaDesconto;

protected:
    void CreateDtSet() override;
    void CreateAfter() override;
    void FieldOnChange(TField *Sender) override;
    void DataSetBeforeInsert(TDataSet *DataSet) override;
    void DataSetNewRecord(TDataSet *DataSet) override;
    void DataSetBeforePost(TDataSet *DataSet) override;
    void DataSetAfterEdit(TDataSet *DataSet) override;
    // An item equal to an earlier one (product, list, note, price) is merged into it.
    void DataSetAfterPost(TDataSet *DataSet) override;
    virtual void EstoqueGetText(TField *Sender, QString &Text, bool DisplayText);

private:
    void Agrupar();
    Variant FVendedorID;
    TTravaVendaEstoque FTravaVendaEstoque = TravaVendaEst_Nao;
    bool FTravaVendaEstoqueAtivada = true;
    bool FTravaMinimoVendaAtivada = false;
    bool FShowRaise = false;
    // The shared calculator on the main thread; on another one a calculator of
    // this entity's own, freed with it.
    TOtr_FiscalTributoCalculo *Calculador();
    TOtr_FiscalTributoCalculo *FFiscalTribCalcOtr = nullptr;
    std::unique_ptr<TOtr_FiscalTributoCalculo> FCalculadorProprio;

public:
    ~TMov_VendaPedidoItem() override;
};
