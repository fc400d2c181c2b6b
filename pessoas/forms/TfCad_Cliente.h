#pragma once
#include <QList>
#include <functional>

#include "pessoas/TCad_CadastroEndereco.h"
#include "pessoas/TCad_CadastroFiscal.h"
#include "pessoas/TCad_Cliente.h"
#include "pessoas/TCns_Cadastro.h"
#include "ui/cadastro/TfCad_CadastroPadrao.h"

class TSel_CompraPedidoCliente;
class TSel_ItemCompraPedido;

// "Cadastro de Cliente": find, register, change and delete customers with their
// billing address, delivery addresses and other data. A CEP fills the street;
// a new CNPJ fills name and address from the registries; leaving the document
// offers to open another party that has it.
class TfCad_Cliente : public TfCad_CadastroPadraoDe<TCad_Cliente, TCns_Cliente> {
    Q_OBJECT
public:
    explicit TfCad_Cliente(TComponent *AOwner);
    ~TfCad_Cliente() override;

    // Opens the customer pID (the sales order's "Mais infor.").
    void GetCliente(qint32 pID) { getRegistro(pID, Variant()); }
    void Gravar() override;

    TCad_CadastroEnderecoFaturamento *FEndereco;
    TCad_CadastroEnderecoEntrega *FEntrega;
    TCad_CadastroFiscal *FFiscal;
    // The two history pages: the customer's orders (newest first, to be ticked) and the lines sold.
    TSel_CompraPedidoCliente *FCns_Pedido;
    TSel_ItemCompraPedido *FCns_ItemPedido;

    // The order printout, set by the folder that prints orders; until then "Imprimir" stays hidden.
    static std::function<void(const QList<qint32> &)> &ImprimirPedidos();

    // "Filtrar" of "Historico de Vendas", its "Imprimir" and "Filtrar" of "Produtos Vendidos".
    void FiltrarPedidos();
    void ImprimirSelecionados();
    void FiltrarItens();

protected:
    void FiltrarPorTexto(const QString &pTexto) override;
    void HabilitaForm(bool pEdicao) override;

private:
    // Another party with the typed document: true when the operation must stop.
    bool ValidarCnpjCpf();
    // F12: the documents without their checks, for who may register so.
    void CadastroSemValidacao();
    // "Copiar endereco para...": the address onto the billing or a new delivery address.
    void CopiarEndereco(TCad_CadastroEndereco *pOrigem);
    void LigarEventos();
    void LigarHistorico();
};
