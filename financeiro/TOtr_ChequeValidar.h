#pragma once
#include "TBase.h"

// Whether cheques, or cheque-book leaves, are still in a state, so that a payment
// made with them may be undone (order and invoice deletion). A cheque's state is
// that of its latest CHEQUE_STATUS row; a cheque without one passes.
class TOtr_ChequeValidar : public TBase {
public:
    explicit TOtr_ChequeValidar(TBaseOwner AOwner, TAbsDataBase *pBase = nullptr);

    TField *Campo(const QString &pFieldName) override;

    // The cheque's current state is pStatus (TChequeStatus), or it has none.
    bool ValidaCheque(qint32 pIDCheque, int pStatus);
    // Every cheque of the finance movement is in pStatus (true when none is linked).
    bool ValidaChequeFinanceiro(qint32 pIDFinanceiro, int pStatus);
    // Every cheque-book leaf of the movement has pStatus (TTalaoChequeStatus; true when there is none).
    bool ValidaTalaoChequeFinanceiro(qint32 pIDFinanceiro, int pStatus);

private:
    // True unless a row of the statement's first column differs from pStatus.
    bool TodosNoStatus(const QString &pSQL, qint32 pID, int pStatus);
};
