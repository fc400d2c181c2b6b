#pragma once
#include "relatoriosgerenciais/forms/ifRel_FiltroPadrao.h"

// "Relatório Estoque - Preço por Tabela": one company and one active price table
// (both required), a product, reference, barcode, status and order; the synthetic
// list or the analytic model 2.
class TfRel_EstoqueTabelaPreco : public TfRel_FiltroPadrao {
    Q_OBJECT
public:
    explicit TfRel_EstoqueTabelaPreco(TComponent *AOwner);
    void GerarClick() override;
};
