#include "config/files/TProxyCfgIni.h"

#include <QDir>
#include <QFileInfo>

#include "TIniFile.h"
#include "config/TSysCfgSegredo.h"
#include "config/files/TCfgArquivosIni.h"

namespace {

const QString kSecao = QStringLiteral("PROXY_CONFIGS");

}  // namespace

QString TProxyCfgIni::Arquivo()
{
    return TCfgArquivosIni::PastaInstalacao() + QStringLiteral("/proxyConfig.ini");
}

TProxyConfigs TProxyCfgIni::RetornaConfigsProxy()
{
    TProxyConfigs lConfig;
    const QString lArquivo = Arquivo();
    TIniFile lIni(lArquivo);
    if (!QFileInfo::exists(lArquivo)) {
        QDir().mkpath(QFileInfo(lArquivo).absolutePath());
        lIni.SetSomenteDono(true);  // the proxy password is kept here
        lIni.WriteString(kSecao, QStringLiteral("PROXY_HOST"), QString());
        lIni.WriteString(kSecao, QStringLiteral("PROXY_PORT"), QStringLiteral("0"));
        lIni.WriteString(kSecao, QStringLiteral("PROXY_USER"), QString());
        lIni.WriteString(kSecao, QStringLiteral("PROXY_PASS"), QString());
        lIni.WriteString(kSecao, QStringLiteral("PROXY_UTILIZA"), QStringLiteral("N"));
        return lConfig;
    }
    lConfig.Proxy_Host = lIni.ReadString(kSecao, QStringLiteral("PROXY_HOST"), QString());
    lConfig.Proxy_port = lIni.ReadInteger(kSecao, QStringLiteral("PROXY_PORT"), 0);
    lConfig.Proxy_user = lIni.ReadString(kSecao, QStringLiteral("PROXY_USER"), QString());
    try {
        lConfig.Proxy_pass = TSysCfgSegredo::Ler(lIni.ReadString(kSecao, QStringLiteral("PROXY_PASS"), QString()),
                                                 QStringLiteral("PROXY_PASS"));
    } catch (const std::exception &) {
        // Without the key that protected it, the proxy asks for a password again.
        lConfig.Proxy_pass.clear();
    }
    lConfig.Proxy_Utiliza = lIni.ReadString(kSecao, QStringLiteral("PROXY_UTILIZA"), QStringLiteral("N"))
        == QLatin1String("S");
    return lConfig;
}
