#pragma once
#include <QString>

#include "TBaseDadosCEP.h"

// The contract under which the postal service's CEP API is used: installation
// settings, never constants of the program. The credential (Base64 of
// user:password, for HTTP Basic) is kept protected and is never logged.
struct TConfigCEPCorreios {
    QString Host = QStringLiteral("https://api.correios.com.br");
    QString CredencialProtegida;  // TSysCfgSegredo form
    QString Contrato;             // 10 digits
};

// The postal service's CEP web API: a bearer token for the contract, then the
// address of a CEP. Refusals are answers (empty token, empty street); network
// failures raise.
class T_CEPCorreiosApi {
public:
    T_CEPCorreiosApi() = delete;

    static QString getBearerToken();
    // pCEP: eight digits, no hyphen. An empty Endereco means not found.
    static TEndereco RetornaEndereco(const QString &pCEP);

    // The settings in use; read from PARAMETROS on first use unless set.
    static TConfigCEPCorreios Configuracao();
    static void SetConfiguracao(const TConfigCEPCorreios &pConfig);
};
