#pragma once
#include "TComponent.h"

class TBaseSistema;
class TMov_NotaFiscal;
class TMov_ContaReceber;
class TMov_ContaParcela;

// Turns a saved sales invoice into one receivable with its instalments, split by
// the receivables settings (ST, IPI, CBS/IBS/IS and freight), after the operator
// chose what the invoice and its customer lack. It only posts in memory: the
// account belongs to the invoice entity and is written with it.
class TOtr_NotaFiscalToContaReceber : public TComponent {
public:
    // "Regerar Duplicatas": the invoice's replaced account is deleted in the invoice
    // entity's transaction, its instalments taken first; one received meanwhile at
    // another workstation refuses the deletion (nothing is deleted).
    static void ExcluirContaSubstituida(TBaseSistema *pNota, qint32 pConta);

    TOtr_NotaFiscalToContaReceber(TComponent *AOwner, TMov_NotaFiscal *pMov_Nota);
    // Any invoice-shaped entity (its NOTA_FISCAL columns are read by name).
    TOtr_NotaFiscalToContaReceber(TComponent *AOwner, TBaseSistema *pMov_Nota);

    TMov_ContaReceber *Mov_Conta() const { return FMov_Conta; }
    TMov_ContaParcela *Mov_Parcela() const { return FMov_Parcela; }
    bool GerarBoleto = false;
    qint32 ContaID = 0;

    void Executar();

private:
    void Criar(TBaseSistema *pMov_Nota);
    TBaseSistema *FMov_Nota = nullptr;
    TMov_ContaReceber *FMov_Conta = nullptr;
    TMov_ContaParcela *FMov_Parcela = nullptr;
};
