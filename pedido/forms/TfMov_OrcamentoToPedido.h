#pragma once
#include <memory>

#include "pedido/forms/TfOtr_AvisoVenda.h"
#include "pedido/uTMov_OrcamentoToPedido.h"

// "Geração de Venda por Orçamento": how much of each quote item becomes a sale
// now; "Gerar" splits the quote and turns the typed part into a sale.
class TfMov_OrcamentoToPedido : public TfOtr_AvisoVenda {
    Q_OBJECT
public:
    TfMov_OrcamentoToPedido(TComponent *AOwner, TMov_VendaPedido *pPedido, TMov_VendaPedidoItem *pItem);
    ~TfMov_OrcamentoToPedido() override;

    bool FResult = false;
    void Btn_GerarClick();
    void Btn_CancelarClick();

private:
    TfMov_OrcamentoToPedido(TComponent *AOwner, TMov_OrcamentoToPedido *pMovimento);
    std::unique_ptr<TMov_OrcamentoToPedido> FMovimento;
    bool FExecutando = false;
};
