#pragma once
#include <QtGlobal>

#include "TBase.h"

class TMov_NotaFiscal;

// "Dividir Nota": an invoice still open for issue keeps its first N items (N
// typed by the operator) and the others move, N at a time, into new invoices
// with the same header (no number, order, freight, insurance or merchant-navy
// fee). Items move with their details; the invoices are recalculated; the whole
// split is one transaction, so a failure leaves the invoice as it was.
class TOtr_NotaFiscalDivisao : public TBase {
public:
    explicit TOtr_NotaFiscalDivisao(TBaseOwner AOwner, TAbsDataBase *pBase = nullptr);

    // Asks the items per invoice ("1a2" reads as 12) and confirms; the new invoices' ids.
    QList<qint32> Execute(qint32 pNotaID);
    // The screen's invoice: its ID, then the entity reloaded.
    QList<qint32> Execute(TMov_NotaFiscal *pMov_NotaFiscalOrigem);
    // Without questions: the split by pItensPorNota.
    QList<qint32> Dividir(qint32 pNotaID, int pItensPorNota);
};
