#pragma once
#include "TBaseSistema.h"
#include "enums/TPercentualTipo.h"

class TDataSet;

// The sale prices of one product, one row per active price table
// (PRODUTO_PRECO), owned by its TCad_Produto: price (VALOR) and margin (LUCRO)
// follow each other and the product's cost.
class TCad_ProdutoPreco : public TBaseSistema {
public:
    using TBaseSistema::TBaseSistema;
    bool BloqueiaInsert() const { return FBloqueiaInsert; }
    void SetBloqueiaInsert(bool pValue) { FBloqueiaInsert = pValue; }
    // One row for every active price table.
    void LoadDefault() override;
    // Every row again after the product's cost changed: ATUALIZA_CUSTO 1 keeps
    // the margins, 0 or null the prices, anything else changes nothing.
    void AtualizaValores();
    TPercentualTipo GetPercentualTipo();

protected:
    void CreateBefore() override;
    void CreateDtSet() override;
    void CreateAfter() override;
    virtual void DataSetNewRecord(TDataSet *DataSet);
    virtual void DataSetBeforeInsert(TDataSet *DataSet);
    virtual void DataSetAfterPost(TDataSet *DataSet);
    virtual void DataSetBeforePost(TDataSet *DataSet);
    virtual void LucroValorOnChange(TField *Sender);
    virtual void TotalImpostoGetText(TField *Sender, QString &Text, bool DisplayText);

    // The price and margin rules for the owner's cost pCusto: pProduto rounds the
    // price and refreshes the tax preview, as product prices do.
    void AplicarLucroValor(TField *Sender, double pCusto, bool pProduto);
    Variant ParametroGeral(const QString &pColuna);
    Variant FCliente, FEmpresa, FFinalidade, FTipoPedido;

private:
    double Custo() const;
    double TotalImposto(double pValor);
    void LigarLucroValor();
    bool FBloqueiaInsert = true;
};

// A grade's prices per price table (PRODUTO_GRADE_VALOR), owned by its
// TCad_ProdutoGrade: the grade's cost drives them, nothing is rounded, and rows
// leave only with their grade.
class TCad_ProdutoGradeValor : public TCad_ProdutoPreco {
public:
    using TCad_ProdutoPreco::TCad_ProdutoPreco;

protected:
    void CreateBefore() override;
    void CreateAfter() override;
    void LucroValorOnChange(TField *Sender) override;
    virtual void DataSetBeforeDelete(TDataSet *DataSet);
};

// Derives the prices of other tables from the row just posted, by the
// configured origin, destination and percentage.
class TOtr_ProdutoPrecoAtualiza : public TComponent {
public:
    using TComponent::TComponent;
    void AtualizaProdutoPreco(TCad_ProdutoPreco *pProdutoPreco);
};
