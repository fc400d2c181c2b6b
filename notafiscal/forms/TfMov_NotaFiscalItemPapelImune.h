#pragma once
#include "notafiscal/forms/TfMov_NotaFiscalItemDetalhe.h"

class TMov_NotaFiscalItemPapelImune;

// "Detalhamento de Papel Imune": the RECOPI number of the current invoice item,
// edited while the item is; what is posted reaches the database with the invoice.
class TfMov_NotaFiscalItemPapelImune : public TfMov_NotaFiscalItemDetalheLinha {
    Q_OBJECT
public:
    // The entity is the current item's immune-paper record (created with the
    // item entity as owner); opened by name without one, an empty invoice of its own.
    explicit TfMov_NotaFiscalItemPapelImune(TComponent *aOwner, TMov_NotaFiscalItemPapelImune *pNotaItemPapelImun = nullptr);

private:
    TMov_NotaFiscalItemPapelImune *FMov_NotaFiscalItemPapelImun;
};
