#pragma once
#include <memory>

#include "uT_Modal.h"

class TCad_ProdutoFiscal;
class TConstrutorTela;

// "Valores de Compra / Monofásica para Combustível": the purchase-side values of
// the current fiscal row, its single-phase fuel rate and its Simples Nacional
// settings. It edits the caller's entity and saves nothing itself; it only
// shows the values of a product that is not being edited.
class TfOtr_ProdutoFiscalCompra : public TModal {
    Q_OBJECT
public:
    // Without an entity (opened by class name) it shows an empty row of an empty product of its own.
    explicit TfOtr_ProdutoFiscalCompra(TComponent *aOwner, TCad_ProdutoFiscal *pCad_Fiscal = nullptr);
    ~TfOtr_ProdutoFiscalCompra() override;

    TCad_ProdutoFiscal *FCad_ProdutoFiscal = nullptr;

private:
    std::unique_ptr<TConstrutorTela> FConstrutor;
};
