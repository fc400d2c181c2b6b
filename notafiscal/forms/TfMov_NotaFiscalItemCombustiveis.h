#pragma once
#include "notafiscal/forms/TfMov_NotaFiscalItemDetalhe.h"

class TMov_NotaFiscalItemCombustiveis;

// "Detalhamento Especifico de Combustiveis": the fuel record of the current
// invoice item (the regulator's product, CODIF, CIDE and gas shares), edited
// while the item is; what is posted reaches the database with the invoice.
class TfMov_NotaFiscalItemCombustiveis : public TfMov_NotaFiscalItemDetalheLinha {
    Q_OBJECT
public:
    // The entity is the current item's fuel record (created with the item
    // entity as owner); opened by name without one, an empty invoice of its own.
    explicit TfMov_NotaFiscalItemCombustiveis(TComponent *aOwner,
                                              TMov_NotaFiscalItemCombustiveis *pNfItemCombustiveis = nullptr);

private:
    TMov_NotaFiscalItemCombustiveis *FMov_NotaFiscalItemCombustiveis;
};
