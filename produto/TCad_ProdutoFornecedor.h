#pragma once
#include <functional>

#include "TBaseSistema.h"

class TDataSet;

// The suppliers of one product (PRODUTO_FORNECEDOR), owned by its TCad_Produto:
// each link turns the supplier's gross price into the product's purchase price
// from that supplier while the operator types.
class TCad_ProdutoFornecedor : public TBaseSistema {
public:
    using TBaseSistema::TBaseSistema;
    // Whether the 2027 phase of the tax reform is on; its taxes then enter the purchase price.
    std::function<bool()> Fase2027;
    // A product needs a supplier: with none registered at all, the operator is told where
    // suppliers are registered.
    void ExigirFornecedorCadastrado();

protected:
    void CreateBefore() override;
    void CreateAfter() override;
    void FieldOnChange(TField *Sender) override;
    virtual void DataSetBeforePost(TDataSet *DataSet);
    virtual void DataSetNewRecord(TDataSet *DataSet);

private:
    void CalculaPrecoCompra();
    void CalculaIPIPercentual();
};

// Repeated values among a product's children, read from their rows in memory.
class TOtr_ProdutoValidar : public TBase {
public:
    using TBase::TBase;
    TCad_ProdutoFornecedor *ProdutoFornecedor() const { return FProdutoFornecedor; }
    void SetProdutoFornecedor(TCad_ProdutoFornecedor *pValue) { FProdutoFornecedor = pValue; }
    TField *Campo(const QString &pFieldName) override;
    // False when two links name one supplier (no supplier counts as 0); the rows
    // then stand on the first of them.
    bool Validar();

private:
    TCad_ProdutoFornecedor *FProdutoFornecedor = nullptr;
};
