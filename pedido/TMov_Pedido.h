#pragma once
#include <QElapsedTimer>
#include <QList>
#include <QString>
#include <functional>

#include "TBaseSistema.h"
#include "TDtSetTemp.h"

class TDataSet;
class TMov_PedidoItem;

using TOnChangeCadastro =
    std::function<void(TComponent *pSender, qint32 pCadastro, const Variant &pEmpresa, const Variant &pTipoPedido)>;

// The header of every order kind (PEDIDO): lookups, the defaults of a new order,
// the checks before a post, and the totals that its item entities keep by adding
// and subtracting their rows. Items are item entities the order owns.
class TMov_Pedido : public TBaseSistema {
public:
    using TBaseSistema::TBaseSistema;

    bool CalculaIPI() const { return FCalculaIPI; }
    void SetCalculaIPI(bool pValue) { FCalculaIPI = pValue; }
    bool ValidarData() const { return FValidarData; }
    void SetValidarData(bool pValue) { FValidarData = pValue; }
    bool ValidaUsuario() const { return FValidaUsuario; }
    void SetValidaUsuario(bool pValue) { FValidaUsuario = pValue; }
    TOnChangeCadastro OnChangeCadastro;
    // Header amounts are spread over the items only while this is true.
    bool FPermitirRateio = false;

    // One field of the current row, in edit for the change when it was not.
    void AlteraCampo(const QString &pCampo, const Variant &pValue);
    void RemoverPreVenda(qint32 pPedidoID);
    static QString montaSQLTotalImpostos();
    // The IPI follows the customer: not for a natural person (unless the
    // setting says so) nor for the default customer.
    void AtualizaCalculaIPI();

    // The server's time for the order's items: read from the server once per
    // order, then carried forward by the local steady clock, so that posting an
    // item makes no trip to the server for its time.
    TDateTime HoraServidor();

    // The item entities the order owns, in owner order.
    QList<TMov_PedidoItem *> Itens() const;

    virtual void RateioAcrescimo();
    virtual void RateioDesconto();
    virtual void RateioFrete();
    virtual void RateioSeguro();

protected:
    void CreateBefore() override;
    void CreateDtSet() override;
    void CreateAfter() override;
    void FieldOnChange(TField *Sender) override;
    virtual void DataSetNewRecord(TDataSet *DataSet);
    virtual void DataSetBeforePost(TDataSet *DataSet);
    virtual void DataSetBeforeEdit(TDataSet *DataSet);
    virtual void DtSetCalcReg(TOperadorMatematico pOperador);
    virtual void FieldGetText(TField *Sender, QString &Text, bool DisplayText);
    virtual void FieldSetText(TField *Sender, const QString &Text);

    bool Navegando() const;
    // The default database of the entity's definition.
    TAbsDataBase *Base() const;
    // The before-post rules of this class, for descendants that skip the rest.
    void ValidarPedido();
    void RegistraEventoProcesso();

private:
    enum TTipoRateio { RatAcrescimo, RatDesconto, RatFrete, RatSeguro };
    void Ratear(TTipoRateio pTipo);
    void RecalcularTotais();

    TDateTime FHoraServidor = 0;
    QElapsedTimer FRelogioServidor;
    bool FCalculaIPI = true;
    bool FValidarData = false;
    bool FValidaUsuario = false;
};
