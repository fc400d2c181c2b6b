#pragma once
#include <QString>

// Where the machine-local settings files live: the executable's folder
// (WebServiceFiscal.ini, schemas/configSefaz.ini) and the installation folder,
// the Windows program's "<drive>:\ZELNAR\", which is the base folder here
// (ZELNAR_BASE_DIR; proxyConfig.ini). Tests point them elsewhere.
class TCfgArquivosIni {
public:
    TCfgArquivosIni() = delete;
    static QString PastaExecutavel();
    static QString PastaInstalacao();
    // Empty restores the default.
    static void SetPastaExecutavel(const QString &pPasta);
    static void SetPastaInstalacao(const QString &pPasta);
};
