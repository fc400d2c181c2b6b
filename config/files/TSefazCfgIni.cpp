#include "config/files/TSefazCfgIni.h"

#include <QFileInfo>

#include "TIniFile.h"
#include "config/files/TCfgArquivosIni.h"

QString TSefazCfgIni::Arquivo()
{
    return TCfgArquivosIni::PastaExecutavel() + QStringLiteral("/schemas/configSefaz.ini");
}

TSefazConfigs TSefazCfgIni::RetornaConfigs(const QString &pEstado)
{
    TSefazConfigs lConfig;
    const QString lArquivo = Arquivo();
    if (!QFileInfo::exists(lArquivo))
        return lConfig;
    const TMemIniFile lIni(lArquivo);
    const QString lSecao = QStringLiteral("ESTADO_") + pEstado;
    const auto lSim = [&](const char *pChave) {
        return lIni.ReadString(lSecao, QLatin1String(pChave), QStringLiteral("S")) == QLatin1String("S");
    };
    lConfig.ForcarGerarTagRejeicao938 = lSim("ForcarGerarTagRejeicao938");
    lConfig.ResposavelTecnico = lSim("ResposavelTecnico");
    return lConfig;
}
