#pragma once
#include <QtGlobal>

#include "TBase.h"

class TMov_NotaFiscal;

// "Dividir Nota": an invoice still open for issue keeps its first N items (N
// typed by the operator) and the others move, N at a time, into new invoices
// with the same header (no number, order, freight, insurance or merchant-navy
// fee). Items move with their details; the invoices are recalculated; the whole
// split is one transaction, so a failure leaves the invoice as it was. An import
// invoice splits by its additions instead.
class TOtr_NotaFiscalDivisao : public TBase {
public:
    explicit TOtr_NotaFiscalDivisao(TBaseOwner AOwner, TAbsDataBase *pBase = nullptr);

    // Asks the items per invoice ("1a2" reads as 12) and confirms; the new invoices' ids.
    QList<qint32> Execute(qint32 pNotaID);
    // The screen's invoice: its ID, then the entity reloaded.
    QList<qint32> Execute(TMov_NotaFiscal *pMov_NotaFiscalOrigem);
    // Without questions: the split by pItensPorNota.
    QList<qint32> Dividir(qint32 pNotaID, int pItensPorNota);

    // An import invoice by its additions (NRO_ADICAO of the items' import data): the
    // items of the second half of the additions move into one new invoice with their
    // anti-dumping records, and each invoice's import data keeps the Siscomex fee of its
    // own items. Confirmed first; nothing happens with fewer than two additions.
    QList<qint32> ExecuteImportacaoAntiDumping(qint32 pNotaID);
    QList<qint32> ExecuteImportacaoAntiDumping(TMov_NotaFiscal *pMov_NotaFiscalOrigem);
    // Without the question.
    QList<qint32> DividirPorAdicao(qint32 pNotaID);
    // The invoice's distinct additions; the screen splits by addition when there is one.
    static int AdicoesDistintas(qint32 pNotaID, TAbsTransaction *pTransaction = nullptr);
};
