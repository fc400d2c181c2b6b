#pragma once
#include "TBase.h"

class TMov_NotaFiscal;

// Deletes an invoice issued by others together with, on request, the receivable
// accounts of the invoice and of its order and the order itself. Everything runs
// in the invoice entity's transaction: a paid instalment, a cheque that left the
// company or a settled instalment leaves invoice, accounts and order as they were.
class TOtr_NotaExcluir : public TBase {
public:
    explicit TOtr_NotaExcluir(TBaseOwner AOwner, TAbsDataBase *pBase = nullptr);

    void Execute(bool pDeletaPedido, bool pDeletaConta, TMov_NotaFiscal *pDtStNota);
};
