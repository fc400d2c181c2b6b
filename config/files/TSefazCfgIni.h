#pragma once
#include <QString>

// Per-state switches of the SEFAZ documents: schemas/configSefaz.ini beside the
// executable, one section "ESTADO_" + state code.
struct TSefazConfigs {
    bool ForcarGerarTagRejeicao938 = true;
    bool ResposavelTecnico = true;
};

class TSefazCfgIni {
public:
    TSefazCfgIni() = delete;
    // Both flags are true unless the state's section says "N" (anything but "S").
    static TSefazConfigs RetornaConfigs(const QString &pEstado);
    static QString Arquivo();
};
