#pragma once
#include <QString>

#include "TBasePesquisaCursor.h"
#include "TBaseSistema.h"

// One municipal IBS rate for a period (RTC_IBS_MUNICIPAL), by IBGE city code;
// LKP_MUNICIPIO is the city's name.
class TCad_RTC_IBSMunicipal : public TBaseSistema {
public:
    using TBaseSistema::TBaseSistema;

protected:
    void CreateBefore() override;
    void CreateAfter() override;
    virtual void DataSetNewRecord(TDataSet *pDataSet);
    void DataSetBeforePost(TDataSet *pDataSet);
};

// Every municipal rate with its city's name, the newest first; it filters nothing.
class TCns_RTC_IBSMunicipal : public TBasePesquisa {
public:
    using TBasePesquisa::TBasePesquisa;

    QString RetornaSQL() override;
    QString RetornaFiltro() override { return QString(); }
    void LimpaFiltro() override {}
};

// The municipal rates in force today, with the city's name.
class TCns_IBSMun : public TBasePesquisa {
public:
    using TBasePesquisa::TBasePesquisa;

    QString RetornaSQL() override;
    QString RetornaFiltro() override;
    void LimpaFiltro() override {}
};
