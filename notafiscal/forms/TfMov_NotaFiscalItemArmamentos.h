#pragma once
#include <QtGlobal>

#include "notafiscal/forms/TfMov_NotaFiscalItemDetalhe.h"

class TMov_NotaFiscalItemArmamentos;

// "Detalhamento Especifico de Armamentos": the weapons of the current invoice
// item, one row each, edited one at a time. What is posted stays in the detail
// entity and reaches the database with the invoice.
class TfMov_NotaFiscalItemArmamentos : public TfMov_NotaFiscalItemDetalheLista {
    Q_OBJECT
public:
    // The entity is the current item's weapons (created with the item entity as
    // owner); opened by name without one, it shows an empty invoice of its own.
    explicit TfMov_NotaFiscalItemArmamentos(TComponent *aOwner,
                                            TMov_NotaFiscalItemArmamentos *pMov_NotaFiscalItemArmamentos = nullptr);

    qint32 NotaFiscalID() const { return FNotaFiscalID; }
    void SetNotaFiscalID(qint32 p) { FNotaFiscalID = p; }

private:
    TMov_NotaFiscalItemArmamentos *FMovNotaFiscalItemArmamentos;
    qint32 FNotaFiscalID = 0;
};
