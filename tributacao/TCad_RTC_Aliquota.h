#pragma once
#include <QString>

#include "TBasePesquisaCursor.h"
#include "TBaseSistema.h"

// One period of the IBS and CBS rates (RTC_ALIQUOTA): the CBS rate, the default
// state and municipal IBS rates and one state IBS rate per state; a state rate
// of 0 or less means the default applies.
class TCad_RTC_Aliquota : public TBaseSistema {
public:
    using TBaseSistema::TBaseSistema;

protected:
    void CreateBefore() override;
    void CreateAfter() override;
    virtual void DataSetNewRecord(TDataSet *pDataSet);
    void DataSetBeforePost(TDataSet *pDataSet);
};

// Every rate period, the newest first; it filters nothing.
class TCns_RTC_Aliquota : public TBasePesquisa {
public:
    using TBasePesquisa::TBasePesquisa;

    QString RetornaSQL() override;
    QString RetornaFiltro() override { return QString(); }
    void LimpaFiltro() override {}
};

// The state IBS rate in force today, one row per state (UF, ALIQUOTA), in the
// order of the state list; a state without its own rate shows the default.
class TCns_IBSUF : public TBasePesquisa {
public:
    using TBasePesquisa::TBasePesquisa;

    QString RetornaSQL() override;
    QString RetornaFiltro() override;
    void LimpaFiltro() override {}
};
