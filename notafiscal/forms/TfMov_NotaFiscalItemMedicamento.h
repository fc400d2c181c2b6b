#pragma once
#include <QtGlobal>

#include "notafiscal/forms/TfMov_NotaFiscalItemDetalhe.h"

class TMov_NotaFiscalItemMedicamento;

// "Detalhamento Especifico de Medicamento e de materias-primas Farmacêuticas":
// the batches of the current invoice item, one row each, edited one at a
// time. What is posted stays in the batch entity and reaches the database with
// the invoice.
class TfMov_NotaFiscalItemMedicamento : public TfMov_NotaFiscalItemDetalheLista {
    Q_OBJECT
public:
    // The entity is the current item's batches (created with the item entity as
    // owner); opened by name without one, it shows an empty invoice of its own.
    explicit TfMov_NotaFiscalItemMedicamento(TComponent *aOwner,
                                             TMov_NotaFiscalItemMedicamento *pNotaItemMed = nullptr);

protected:
    TfMov_NotaFiscalItemMedicamento(TComponent *aOwner, TMov_NotaFiscalItemMedicamento *pNotaItemMed,
                                    std::span<const TControleTela> pControles);

    TMov_NotaFiscalItemMedicamento *FNotaFiscalItemMedicamento;
};

// "Rastreabilidade de produto": the same batches restricted to tracking (number,
// quantity and dates), for any product.
class TfMov_NotaFiscalItemRastreio : public TfMov_NotaFiscalItemMedicamento {
    Q_OBJECT
public:
    explicit TfMov_NotaFiscalItemRastreio(TComponent *aOwner, TMov_NotaFiscalItemMedicamento *pNotaItemMed = nullptr);
};
