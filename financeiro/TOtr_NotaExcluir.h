#pragma once
#include "TBase.h"

class TMov_NotaFiscal;

// Deletes an invoice issued by others together with, on request, the receivable
// accounts of the invoice and of its order and the order itself. Everything runs
// in the invoice entity's transaction: a paid instalment, a cheque that left the
// company or a settled instalment leaves invoice, accounts and order as they were.
// The instalments to be deleted are taken before they are checked, so a receipt
// another workstation is saving meanwhile is never deleted with them.
class TOtr_NotaExcluir : public TBase {
public:
    explicit TOtr_NotaExcluir(TBaseOwner AOwner, TAbsDataBase *pBase = nullptr);

    void Execute(bool pDeletaPedido, bool pDeletaConta, TMov_NotaFiscal *pDtStNota);
    // How long instalments another workstation holds are waited for, in milliseconds.
    static int EsperaPelasParcelas;
};
