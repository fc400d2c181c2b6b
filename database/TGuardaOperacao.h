#pragma once
#include <functional>
#include <vector>

class TAbsTransaction;
class TDataSet;

// One unit of database work on a record set: the controls go quiet, the
// transaction starts, and unless Confirmar is reached the work is undone.
// Undo steps (the rollback among them) run last-registered first, as nested
// try blocks would unwind; the closing steps run on both paths, then the
// controls come back. Errors raised while undoing are dropped: the error that
// caused the undo is the one the caller sees.
class TGuardaOperacao {
public:
    explicit TGuardaOperacao(TDataSet *pDtSet = nullptr);
    ~TGuardaOperacao();
    TGuardaOperacao(const TGuardaOperacao &) = delete;
    TGuardaOperacao &operator=(const TGuardaOperacao &) = delete;

    // Starts pTrans; from here on a failure rolls it back.
    void IniciarTransacao(TAbsTransaction *pTrans);
    // Commits the transaction started here (if any) and marks the work done.
    void Confirmar();
    bool Confirmado() const { return FConfirmado; }

    // Runs only when the work fails, before the steps registered earlier.
    void AoFalhar(std::function<void()> pDesfazer);
    // Runs whatever happens, after the undo steps, before the controls come back.
    void AoTerminar(std::function<void()> pFinal);

private:
    TDataSet *FDtSet;
    TAbsTransaction *FTransacao = nullptr;
    bool FConfirmado = false;
    std::vector<std::function<void()>> FDesfazer;
    std::vector<std::function<void()>> FFinal;
};
