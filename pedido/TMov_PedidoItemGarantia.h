#pragma once
#include <QStringList>

#include "TBaseSistema.h"

class TDataSet;
class TAbsDtSet;

// The warranty rows of one order's items (PEDIDO_ITEM_GARANTIA), one per unit:
// serial number and batch, manufacture and expiry dates. A serial number typed
// is checked against the order's other rows and the registry, and after each row
// is written the product's serial-number registry (PRODUTO_NRO_SERIE) follows it.
// On a shelf-life product (VALIDADE_TIPO 1) with days, each typed date sets the
// other; any other product takes no typed date. The dates the operations below
// give warranty products (kind 0) are theirs and stay.
class TMov_PedidoItemGarantia : public TBaseSistema {
public:
    using TBaseSistema::TBaseSistema;

    // Loads the rows of every item of the order.
    void LoadFromDB(const std::vector<Variant> &pKeyValue) override;

    // Deletes every row of the order item.
    void DeletaItens(qint32 pProdutoItemID);
    // Completes, for every item of pPedidoID with product pProdutoID, one row per
    // unit of its quantity, with the batch and manufacture date given; in a
    // transaction of its own (undone and raised again on error).
    void BuscarItens(qint32 pPedidoID, qint32 pProdutoID, const QString &pNroLote, const Variant &pDataValidade);
    // The same for the owner order, rows without batch or date.
    void BuscaItens(qint32 pProdutoID, const Variant &pDataValidade = Variant());
    // Numbers the product's rows without a serial number: pLetra + pNroInicial, +1 each.
    void SetSequenca(qint32 pIDProduto, qint32 pNroInicial, const QString &pLetra);
    // A row for an existing serial number on the owner order's first item of its
    // product with a unit left; false (nothing added) when no item has one.
    bool InserirNroSerie(qint32 pProdutoNroSerieID);
    void InserirSequenciaSerie(const QStringList &pProdutoNroSerieIDs);
    // The warranty rows' dates from the order's entry or exit date (pSaida) or its
    // issue date, the end pushed by the product's days; then the rows are written.
    void RecalculaDataSaida(bool pSaida);

    // Sets a date field without the date rules running on it: an operation's own dates.
    void DefinirData(const char *pCampo, const Variant &pValor);

    // "Garantia", "Validade", "Indeterminada" by VALIDADE_TIPO.
    static const QStringList &TextosValidade();

protected:
    void CreateBefore() override;
    void CreateAfter() override;
    virtual void DataSetNewRecord(TDataSet *DataSet);
    virtual void DataSetBeforePost(TDataSet *DataSet);
    virtual void DtSetAfterSendReg(TAbsDtSet *DataSet, int pRegStatus);

private:
    void CampoDataOnChange(TField *Sender);
    bool DonoCompra() const;
    bool DonoPedidoOuItem() const;
    bool SerieVinculada(const QString &pSerie, TAbsTransaction *pTransaction) const;
    int LinhasDoItem(qint32 pItem) const;

    bool FDatasSoltas = false;  // the date rules stand aside
};
