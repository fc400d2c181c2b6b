#pragma once
#include <QString>
#include <QStringList>
#include <functional>

#include "TBaseSistema.h"
#include "TDtSetTemp.h"
#include "pedido/uT_Pedido.h"

class TDataSet;
class TMov_Pedido;

using TReferenciaGrade = std::function<void(TComponent *pSender, qint32 pProdutoGrade)>;

// The items of one order (PEDIDO_ITEM), all in the entity's data set: the item
// arithmetic as fields change, the checks before a post, and the order's
// totals, which each posted row adds into its owner and takes out again before
// it is edited or deleted.
class TMov_PedidoItem : public TBaseSistema {
public:
    using TBaseSistema::TBaseSistema;

    qint32 Sequencia() const { return FSequencia; }
    void SetSequencia(qint32 pValue) { FSequencia = pValue; }
    bool TipoCopia() const { return FTipoCopia; }
    void SetTipoCopia(bool pValue) { FTipoCopia = pValue; }
    bool TravaDescontoMaximo() const { return FTravaDescontoMaximo; }
    void SetTravaDescontoMaximo(bool pValue) { FTravaDescontoMaximo = pValue; }
    bool ImportandoXMLCompra() const { return FImportandoXMLCompra; }
    void SetImportandoXMLCompra(bool pValue) { FImportandoXMLCompra = pValue; }
    bool TravaVendaItemRepetido() const { return FTravaVendaItemRepetido; }
    void SetTravaVendaItemRepetido(bool pValue) { FTravaVendaItemRepetido = pValue; }
    bool IgnoraAgrupamento() const { return FIgnoraAgrupamento; }
    void SetIgnoraAgrupamento(bool pValue) { FIgnoraAgrupamento = pValue; }
    TReferenciaGrade OnReferenciaGrade;

    void LoadFromDB(const std::vector<Variant> &pKeyValue) override;
    void AtualizaTotaisItem();
    void AtualizaPercentualIPI();
    virtual void DtSetCalcRegExcecao(const QString &pField, TOperadorLista pOperadorLista);
    virtual void DtSetCalcReg(TOperadorMatematico pOperador);
    const QStringList &DtSetCalcRegExcecoes() const { return FDtSetCalcRegExcecoes; }

    // The owner when it is an order, else null.
    TMov_Pedido *Pedido() const;

protected:
    void CreateBefore() override;
    void CreateDtSet() override;
    void CreateAfter() override;
    void FieldOnChange(TField *Sender) override;
    virtual void DataSetBeforeInsert(TDataSet *DataSet);
    virtual void DataSetNewRecord(TDataSet *DataSet);
    virtual void DataSetBeforePost(TDataSet *DataSet);
    virtual void DataSetAfterEdit(TDataSet *DataSet);
    virtual void DataSetAfterPost(TDataSet *DataSet);
    virtual void BeforeSendDB();
    virtual void FieldGetText(TField *Sender, QString &Text, bool DisplayText);
    virtual void FieldSetText(TField *Sender, const QString &Text);

    bool Navegando() const;
    TAbsDataBase *Base() const;
    // The kind of the owner's order type; -1 without an order.
    int TipoDoPedido() const;
    // Automatic discounts apply: their setting, a sale or quote, and an order
    // owned by one of the sales screens.
    bool DescontoAutomaticoNaTela() const;
    // The handler of the actual class, for the fields it watches.
    void Vigiar(const QString &pCampo);

private:
    void RegraCaixaInteira();
    // A box code typed: the unit's barcode and the quantity in units.
    void RegraCodigoPacote();
    // Keys for the new rows of a save, taken from the generator at once.
    void ReservarChaves();
    void RegraUnidadeInteira();
    // A conversion unit chosen: its factor and abbreviation, then the quantity again.
    void RegraUnidadeConversao(qint32 pUnidade);
    void Acumular(const char *pItem, const char *pPedido, int pSinal);

    qint32 FPedidoID = 0;
    qint32 FSequencia = 0;
    bool FTipoCopia = false;
    bool FTravaDescontoMaximo = true;
    bool FImportandoXMLCompra = false;
    bool FTravaVendaItemRepetido = false;
    bool FIgnoraAgrupamento = false;
    QStringList FDtSetCalcRegExcecoes;
};
