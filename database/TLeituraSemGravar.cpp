/*
 * Joins an open transaction as it stands, or else runs the reading callback in one switched to
 * read-only just for it.
 */
#include "TLeituraSemGravar.h"

#include "TAbsTransaction.h"

void LerSemGravar(TAbsTransaction *pTransacao, const std::function<void()> &pLeitura)
{
    if (pTransacao->InTransaction()) {
        pLeitura();
        return;
    }
    // Remembered so that a transaction already read-only before the call keeps that mode.
    const bool lEraSomenteLeitura = pTransacao->ReadOnly();
    pTransacao->AddReadOnly();
    try {
        pTransacao->StartTransaction();
        pLeitura();
        pTransacao->Commit();
    } catch (...) {
        if (pTransacao->InTransaction())
            pTransacao->Rollback();
        if (!lEraSomenteLeitura)
            pTransacao->RemoveReadOnly();
        throw;
    }
    if (!lEraSomenteLeitura)
        pTransacao->RemoveReadOnly();
}
