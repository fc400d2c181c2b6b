#pragma once
#include "Variant.h"
#include "produto/TCns_ProdutoSimularImpostos.h"
#include "uT_Modal.h"

class TConstrutorTela;
class TCustomLineEdit;

// "Simular Impostos": the taxes one unit of the product bears when a company
// sells it to a customer at the price of a price table, for a purpose of the
// operation. The opener sets FProdutoID and FTabela; showing fills company and
// customer and simulates at once. Nothing is written.
class TfOtr_ProdutoSimularImpostos : public TModal {
    Q_OBJECT
public:
    explicit TfOtr_ProdutoSimularImpostos(TComponent *AOwner);
    ~TfOtr_ProdutoSimularImpostos() override;

    qint32 FProdutoID = 0;
    qint32 FTabela = 0;
    TCns_ProdutoSimularImpostos *const FCnsProdutoSimularImpostos;
    Variant FTipoPedido;
    Variant FTipo;  // the customer's FISICA_JURIDICA

    void Btn_SimularClick();
    // Fills the edits as showing does and simulates.
    void Preparar();
    // The product screen's "$": modal, for a product that has an id.
    static void Mostrar(qint32 pProdutoID, qint32 pTabela);

private:
    void ExecutarSimulacao();
    // The name of the record in the edit's label; nothing found clears it (and the edit, with pLimpar).
    void MostrarNome(const char *pEdit, bool pLimpar = true);
    void ClienteMudou();
    qint32 Codigo(const char *pEdit) const;
    TCustomLineEdit *Edit(const char *pNome) const;
    TConstrutorTela *FConstrutor;
};
