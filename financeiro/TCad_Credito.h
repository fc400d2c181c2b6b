#pragma once
#include "TBaseSistema.h"

class TAbsTransaction;
class TDataSet;

// A party's credit (CONTA_CREDITO): an entry ("Entrada") adds to the balance the
// customer-credit lookup sums, an exit ("Saída") uses it. ORIGEM 0 for customers.
class TCad_Credito : public TBaseSistema {
public:
    using TBaseSistema::TBaseSistema;

protected:
    void CreateBefore() override;
    void CreateAfter() override;
    virtual void DataSetNewRecord(TDataSet *DataSet);
    void DataSetBeforePost(TDataSet *DataSet);
    // 0 customer, 1 supplier.
    virtual int Origem() const { return 0; }
};

// The supplier credits (ORIGEM 1): the party is looked up among the suppliers.
class TCad_CreditoFornecedor : public TCad_Credito {
public:
    using TCad_Credito::TCad_Credito;

protected:
    void CreateBefore() override;
    int Origem() const override { return 1; }
};

class TOtr_CreditoUtils {
public:
    // The supplier's credit of a purchase return, its total as an entry; once per return.
    static void CreditoPorDevolucao_Fornecedor(qint32 pPedidoID, TAbsTransaction *pTransaction = nullptr);
};
