#pragma once
#include "pedido/TMov_Pedido.h"
#include "pedido/TMov_PedidoItem.h"

class TOtr_CompraSugestao;

// A purchase or import order (PEDIDO of an order type of kind 1 or 12): supplier
// only, numbered in the purchase series, the supplier's payment term by default.
// Written settled or invoiced, it links each product to the supplier and moves
// the product's cost and prices, in the save's transaction.
class TMov_CompraPedido : public TMov_Pedido {
public:
    using TMov_Pedido::TMov_Pedido;

    // The freight texts of the current layout: the NF-e 4.00 ones or the short ones.
    bool TextosFreteNFe400() const;
    static const QStringList &TextosFrete(bool pNFe400);
    // The supplier link and cost update of every line of a settled or invoiced
    // purchase, in pTransaction; lines without quantity are skipped.
    static void AtualizaFornecedorCusto(TAbsTransaction *pTransaction, qint32 pPedidoId, qint32 pFornecedor,
                                        bool pOrigemPedido, int pOrigem);

protected:
    void CreateBefore() override;
    void CreateAfter() override;
    void FieldOnChange(TField *Sender) override;
    void DataSetNewRecord(TDataSet *DataSet) override;
    void DataSetBeforePost(TDataSet *DataSet) override;
    void FieldSetText(TField *Sender, const QString &Text) override;
    void FieldGetText(TField *Sender, QString &Text, bool DisplayText) override;

private:
    // Before the commit of a save that leaves the order settled or invoiced.
    void AtualizaFornecedorCusto();
    Variant FStatusCarregado;
};

// The lines of a purchase order: the supplier's last gross price as the default
// unit price, the purchase suggestion of the line's product and no negative values.
class TMov_CompraPedidoItem : public TMov_PedidoItem {
public:
    using TMov_PedidoItem::TMov_PedidoItem;

    bool LiberaSugestao() const { return FLiberaSugestao; }
    void SetLiberaSugestao(bool pValue) { FLiberaSugestao = pValue; }
    std::function<void()> FVerificaUsoSugestao;
    bool FCompraInteligente = false;
    bool FPedidoLoteXML = false;

    void CalcularSugestao(bool pEditar);
    void Ordenar(const QString &pCampo);

protected:
    void CreateDtSet() override;
    void CreateAfter() override;
    void FieldOnChange(TField *Sender) override;
    void DataSetNewRecord(TDataSet *DataSet) override;
    void DataSetBeforePost(TDataSet *DataSet) override;

private:
    TOtr_CompraSugestao *FSugestao = nullptr;
    bool FLiberaSugestao = false;
};
