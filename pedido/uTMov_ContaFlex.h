#pragma once
#include "TBase.h"
#include "TBaseSistema.h"

class TAbsTransaction;

// One movement of a seller's flex account (CONTA_FLEX): a debit or credit by
// sale, by hand or by transfer. A debit must be covered by the balance unless
// the movement is inactive; a movement of an order is never deleted.
class TMov_ContaFlex : public TBaseSistema {
public:
    using TBaseSistema::TBaseSistema;

protected:
    void CreateBefore() override;
    void CreateAfter() override;
    virtual void DataSetNewRecord(TDataSet *pDataSet);
    virtual void FieldGetText(TField *Sender, QString &Text, bool DisplayText);
    virtual void FieldSetText(TField *Sender, const QString &Text);

private:
    void DataSetBeforePost(TDataSet *pDataSet);
    void DataSetBeforeDelete(TDataSet *pDataSet);
};

// The settlement debit of an order and the transfer of balance between sellers.
class TOtr_ContaFlex : public TBase {
public:
    using TBase::TBase;

    // SP_INSERE_FLEX in the caller's transaction; a balance that does not cover
    // the order is said with both amounts.
    static void InserirFlex(qint32 pPedidoId, TAbsTransaction *pTransaction);
    void Transferir(qint32 pFuncOrigem, qint32 pFuncDest, double pValor);
};

// The seller's flex balance.
double SaldoFlex(qint32 pFuncionario);
