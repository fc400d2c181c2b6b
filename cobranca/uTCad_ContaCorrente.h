#pragma once
#include <QString>

#include "TBaseSistema.h"

class TDataSet;
class TField;

// A company's account (CONTA_CORRENTE): a bank account its boletos are billed
// through (bank, agency and account with their check digits), the cash account or
// a cheque account; the company it belongs to and the interest and fine its
// instalments take by default. The counters the billing layer keeps (last nosso
// número, last remittance sequence) are read here, never typed. An account some
// record still names is not deleted.
class TCad_ContaCorrente : public TBaseSistema {
public:
    using TBaseSistema::TBaseSistema;

protected:
    void CreateBefore() override;
    void CreateAfter() override;
    void DataSetNewRecord(TDataSet *DataSet);
    void DataSetBeforePost(TDataSet *DataSet);
    void DataSetBeforeDelete(TDataSet *DataSet);

private:
    void Verificar();
};

#include "TBasePesquisaCursor.h"

// The search over the accounts, with their bank; the filters are cleared after every open.
class TCns_ContaCorrente : public TBasePesquisa {
public:
    using TBasePesquisa::TBasePesquisa;
    qint32 ID = 0;
    QString FiltroPadrao;

    QString RetornaSQL() override;
    QString RetornaFiltro() override;
    void LimpaFiltro() override;
};
