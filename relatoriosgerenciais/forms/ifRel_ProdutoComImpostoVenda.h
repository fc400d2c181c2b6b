#pragma once
#include "relatoriosgerenciais/forms/ifRel_FiltroPadrao.h"

class TMultiSelect;

// "Produto C/ Imposto Para Venda": the products of one price table with the taxes
// of a sale of one unit to the customer typed, or to "CONSUMIDOR"; company and
// table required. A natural person buys for use or consumption: the purpose is
// then fixed at "Uso/Consumo".
class TfRel_ProdutoComImpostoVenda : public TfRel_FiltroPadrao {
    Q_OBJECT
public:
    explicit TfRel_ProdutoComImpostoVenda(TComponent *AOwner);

    TMultiSelect *Mult_Produto = nullptr;

    void AtualizarFinalidade(bool pClienteEncontrado);
    void Mult_ProdutoClickButton();
    void Mult_ProdutoedtOnKeyDown(int &Key);
    void GerarClick() override;

private:
    void AdicionarProduto(qint32 pId);
    void Gerar();
};
