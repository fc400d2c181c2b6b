#pragma once
#include <QString>
#include <functional>

#include "pedido/TMov_Pedido.h"
#include "pedido/uTOtr_PedidoEstoqueTrava.h"

class TMov_VendaPedidoItem;

// A sales order or a sale quote: the order with what only sales need (its
// number, the sale types, the customer's defaults and the checks before saving)
// and, after every save, the order's tracking link. Its items are
// TMov_VendaPedidoItem entities it owns.
class TMov_VendaPedido : public TMov_Pedido {
public:
    using TMov_Pedido::TMov_Pedido;

    bool ExitChange() const { return FExitChange; }
    void SetExitChange(bool pValue) { FExitChange = pValue; }
    bool PermissaoConsulta() const { return FPermissaoConsulta; }
    void SetPermissaoConsulta(bool pValue) { FPermissaoConsulta = pValue; }
    bool ValidaBeforePost() const { return FValidaBeforePost; }
    void SetValidaBeforePost(bool pValue) { FValidaBeforePost = pValue; }

    quint8 FOperacaoFinalidadePadrao = 255;
    qint32 FQtdeMaxItem = 0;
    bool FValidaEstoque = true;
    bool FValidaLimite = true;
    std::function<void()> RecalcularComTabela;
    std::function<void()> FOnOrcamentoToVenda;
    // Asked when no default order type is set: the ID chosen, or null when the
    // operator closes the choice, which abandons the new order.
    std::function<Variant()> EscolherTipoPedido;
    // Asked for the operation purpose of a company customer when the company
    // has no default purpose: the purpose chosen, or 255 for none.
    std::function<quint8()> EscolherFinalidade;

    Variant GetIDVendedorUsuarioLogado();
    // An item needs the order's price table: refused, and with no active table registered at
    // all, the operator is told where one is registered.
    [[noreturn]] void RecusarItemSemTabelaPreco();
    // With no customer registered at all, nothing typed or chosen can be one: the operator
    // learns where customers are registered instead of being asked for one.
    void ExigirClienteCadastrado();
    void GravarLinkAcompanhamento(qint32 pPedidoID, const QString &pLink);
    void ValidarFaturaPrazoValorMinimo();
    // The periodic review of the customer's record, past the configured days
    // since the last one.
    void RevisaCliente(qint32 pClienteID);
    // The order type whose stock lock applies: the one the order has now.
    void SetTipoPedidoEstoqueTrava();
    // The order type last accepted by the stock lock.
    TOtr_PedidoEstoqueTrava FEstoqueTrava;
    // The first item entity the order owns, or null.
    TMov_VendaPedidoItem *PrimeiroItem() const;

protected:
    void CreateBefore() override;
    void CreateAfter() override;
    void FieldOnChange(TField *Sender) override;
    void DataSetNewRecord(TDataSet *DataSet) override;
    void DataSetBeforePost(TDataSet *DataSet) override;
    virtual void AfterSendDB(TBaseSistema *Sender);
    virtual void VendaGetText(TField *Sender, QString &Text, bool DisplayText);
    virtual void VendaSetText(TField *Sender, const QString &Text);

private:
    // A key typed that its lookup refused is said, never dropped in silence.
    void VerificarChave(TField *pChave, const Variant &pDigitado);
    // Refuses a customer the user's seller visibility does not reach.
    void ValidarVisibilidadeCliente(const Variant &pCliente);
    bool ListaLongaFrete();

    // The company whose stock was last accepted, where a refused change returns.
    Variant FEmpresaAceita;
    bool FExitChange = false;
    bool FPermissaoConsulta = true;
    bool FValidaBeforePost = true;
};
