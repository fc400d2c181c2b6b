#pragma once
#include <QString>
#include <QtGlobal>

#include "TBaseSistema.h"
#include "TBasePesquisaCursor.h"

// A fiscal operation code (CFOP) with its nature of operation and observation,
// all required; a code is unique in the table.
class TCad_CFOp : public TBaseSistema {
public:
    using TBaseSistema::TBaseSistema;

protected:
    void CreateBefore() override;
    void CreateAfter() override;
    virtual void DataSetBeforePost(TDataSet *pDataSet);
};

// The search over the codes; each filter field, a text, applies when not empty,
// and all are cleared after every open.
class TCns_CFOp : public TBasePesquisa {
public:
    using TBasePesquisa::TBasePesquisa;

    QString ID;
    QString CFOp;
    QString Natureza_Operacao;
    QString Descricao;  // a piece of the observation

    // The current row's ID.
    qint32 CnsID();

    QString RetornaSQL() override;
    QString RetornaFiltro() override;
    void LimpaFiltro() override;
};
