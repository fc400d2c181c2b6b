#pragma once
#include <QtGlobal>

#include "notafiscal/forms/TfMov_NotaFiscalItemDetalhe.h"

class TMov_NotaFiscalItemVeiculosNovos;

// "Detalhamento de veículos novos": the new-vehicle record of the current
// invoice item, edited while the item is; what is posted reaches the database
// with the invoice.
class TfMov_NotaFiscalItemVeiculosNovos : public TfMov_NotaFiscalItemDetalheLinha {
    Q_OBJECT
public:
    // The entity is the current item's vehicle (created with the item entity as
    // owner); opened by name without one, it shows an empty invoice of its own.
    explicit TfMov_NotaFiscalItemVeiculosNovos(TComponent *aOwner,
                                               TMov_NotaFiscalItemVeiculosNovos *pCad_VeiculosNovosDetalhes = nullptr);

    qint32 NotaFiscalID() const { return FNotaFiscalID; }
    void SetNotaFiscalID(qint32 p) { FNotaFiscalID = p; }

private:
    TMov_NotaFiscalItemVeiculosNovos *FCad_VeiculosNovosDetalhes;
    qint32 FNotaFiscalID = 0;
};
