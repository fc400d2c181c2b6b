#pragma once
#include <memory>

#include "pedido/forms/TfOtr_AvisoVenda.h"
#include "pedido/uTOtr_OrcamentoToVendaAcoes.h"

// "Produtos sem Estoque": the items of a quote becoming a sale that ask for more
// than the company's stock, and what to do with them. Its result tells the
// conversion what comes next: 1 an action was applied, 2 cancelled (or nothing
// left to convert), 3 the missing quantities were placed in other companies.
class TfOtr_OrcamentoToVendaAcoes : public TfOtr_AvisoVenda {
    Q_OBJECT
public:
    explicit TfOtr_OrcamentoToVendaAcoes(TComponent *AOwner);
    // Over an actions object loaded by the conversion, which keeps it.
    TfOtr_OrcamentoToVendaAcoes(TComponent *AOwner, TOtr_OrcamentoToVendaAcoes *pAcoes);
    ~TfOtr_OrcamentoToVendaAcoes() override;

    void InstanciarPedido(TMov_VendaPedido *pPedido, TMov_VendaPedidoItem *pItem, TAbsMemDataSet *pDtSetOtrEmp);
    TOtr_OrcamentoToVendaAcoes *Acoes() const { return FAcoes; }
    QString Msg;
    // The chosen action, run as "OK" runs it.
    void Btn_OKClick();

private:
    std::unique_ptr<TOtr_OrcamentoToVendaAcoes> FAcoesProprias;
    TOtr_OrcamentoToVendaAcoes *FAcoes;
};
