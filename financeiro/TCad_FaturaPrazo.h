#pragma once
#include <QString>
#include <vector>

#include "TBaseSistema.h"

class TDataSet;
class TAbsTransaction;

// A payment term (FATURA_PRAZO): into how many instalments an amount splits and
// when each falls due. Its day rows (FATURA_PRAZO_DIA) are its detail entity.
class TCad_FaturaPrazo : public TBaseSistema {
public:
    using TBaseSistema::TBaseSistema;
    TBaseSistema *Dias() const;
    // Equal fixed days: the day rows become QTD_PARCELA rows of DIA_VENCIMENTO.
    void GerarDiasIguais();

protected:
    void CreateBefore() override;
    void CreateAfter() override;
    void DataSetNewRecord(TDataSet *DataSet);
    void DataSetBeforePost(TDataSet *DataSet);
};

class TCad_FaturaPrazoDia : public TBaseSistema {
public:
    using TBaseSistema::TBaseSistema;

protected:
    void CreateBefore() override;
};

// The day rows of a term: in the order entered for a fixed-day term (OrdemID),
// ascending otherwise.
class TCns_FaturaPrazoDia {
public:
    qint32 Pagamento = 0;
    bool OrdemID = false;
    std::vector<int> Abrir(TAbsTransaction *pTrans);
    QString RetornaSQL() const;
    void LimpaFiltro()
    {
        Pagamento = 0;
        OrdemID = false;
    }
};

#include "TBasePesquisaCursor.h"

// The search over the payment terms; the filter values are cleared after every open.
class TCns_FaturaPrazo : public TBasePesquisa {
public:
    using TBasePesquisa::TBasePesquisa;
    qint32 ID = 0;
    QString Descricao;
    int Status = -1;     // 0 active, 1 inactive, other values all
    int TipoConta = -1;  // 0, 1 or 2: exactly that kind
    QString FiltroPadrao;

    QString RetornaSQL() override;
    QString RetornaFiltro() override;
    void LimpaFiltro() override;

protected:
    // The grid shows the kind's text, not its code.
    void AfterOpenDtSet() override;
};
