#pragma once
#include <QString>
#include <memory>

#include "TComponent.h"

class TField;

class TAbsMemDataSet;
class TMov_VendaPedido;
class TMov_VendaPedidoItem;

// A quote turned into a sale in place: the quote's row takes the sale type
// after the sale limit, the customer's approval, inactive products and the
// stock of its company were checked; its items lacking stock go through
// "Produtos sem Estoque".
class TMov_OrcamentoToPedido : public TComponent {
public:
    TMov_OrcamentoToPedido(TComponent *AOwner, bool pParcial, TMov_VendaPedido *pPedido, TMov_VendaPedidoItem *pItem);
    ~TMov_OrcamentoToPedido() override;

    // ID, SEQUENCIA, FK_EMPRESA, FK_PRODUTO, COD_BARRA, DESCRICAO, ESTOQUE,
    // QUANTIDADE, QUANTIDADE_GERAR, VALOR_UNITARIO: one row per quote item.
    TAbsMemDataSet *DtSet() const { return FDtSet.get(); }
    QString Msg;

    // True when the quote became a sale.
    bool ExecuteTotal();
    // The quantities typed in QUANTIDADE_GERAR become a new sale, numbered after
    // the quote; the quote keeps the rest. True when the sale was made.
    bool Execute();

    // The checks both conversions make.
    static void ValidarLimite(TMov_VendaPedido *pPedido);
    // False: stop without another word (the customer's pre-registration said so).
    static bool ValidarAprovacaoCliente(TMov_VendaPedido *pPedido);
    static void ValidarProdutosInativos(TMov_VendaPedidoItem *pItem);
    // The stock dialog is offered for the quote's company and own type.
    static bool VerificaEstoque(TMov_VendaPedido *pPedido);

private:
    void CarregarItens(bool pParcial);
    // The quote keeps of each product what its company can supply after the others took theirs.
    void AjustarItensOutraEmpresa();
    void QuantidadeGerarChange(TField *Sender);

    TMov_VendaPedido *FOrigem_Ped;
    TMov_VendaPedidoItem *FOrigem_Item;
    std::unique_ptr<TAbsMemDataSet> FDtSet;
    std::unique_ptr<TAbsMemDataSet> FDtSetOtrEmp;
};

class TOrcamentoToPedido {
public:
    TOrcamentoToPedido() = delete;
    // The sales-order screen's "Gerar Pedido": says the result itself, raises on refusal.
    static bool ExecuteTotal(TMov_VendaPedido *pPedido, TMov_VendaPedidoItem *pItem);
    // "Geração de Venda por Orçamento" over the quote: true when a part became a sale.
    static bool ExecuteParcial(TMov_VendaPedido *pPedido, TMov_VendaPedidoItem *pItem);

private:
    // The converted order read again and its customer and products' rules run
    // under the sale type, the unit prices kept.
    static void AtualizarPedidoVenda(TMov_VendaPedido *pPedido, TMov_VendaPedidoItem *pItem);
};
