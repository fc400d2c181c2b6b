#pragma once
#include <QtGlobal>
#include <functional>

#include "enums/TConfiguraGrid.h"
#include "enums/TDataPadrao.h"

// The few general default settings that routines below the configuration tree
// read (company, customer, search period, logo on reports, several companies,
// grid configuration). The configuration
// loader installs a reader that answers for the calling thread; until it does,
// every routine sees these defaults.
struct TSysCfgGeralPadrao {
    qint32 EmpresaId = 0;
    qint32 ClienteId = 0;
    TDataPadrao PesquisaDataPadrao = TSessenta;
    bool LogotipoImprimir = false;
    bool MultiEmpresa = false;
    TConfiguraGrid ParametroConfiguraGrid = TSimConfiguraGrid;
};

using TLeitorSysCfgGeralPadrao = std::function<TSysCfgGeralPadrao()>;

void SetLeitorSysCfgGeralPadrao(TLeitorSysCfgGeralPadrao pLeitor);
TSysCfgGeralPadrao SysCfgGeralPadrao();
