#pragma once
#include <QString>
#include <QtGlobal>

// The proxy through which this machine reaches the internet: proxyConfig.ini in
// the installation folder, section [PROXY_CONFIGS].
struct TProxyConfigs {
    QString Proxy_Host;
    qint32 Proxy_port = 0;
    QString Proxy_user;
    QString Proxy_pass;  // in clear: never log or show it
    bool Proxy_Utiliza = false;
};

class TProxyCfgIni {
public:
    TProxyCfgIni() = delete;
    // Reads the file, creating it with empty values (proxy not used) when missing.
    // PROXY_PASS is kept enciphered under the credentials key; an older clear
    // value reads as it is, one the key does not open reads as empty.
    static TProxyConfigs RetornaConfigsProxy();
    static QString Arquivo();
};
