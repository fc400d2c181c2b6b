#pragma once
#include <QByteArray>
#include <QString>

#include <memory>

class TDOZuHTTP;
class TDOZuWebService;
typedef struct evp_pkey_st EVP_PKEY;
typedef struct x509_st X509;

// How a bank web-service writer sets up its HTTP client from the component's web-service
// settings: trusted roots, time-out, proxy and the TLS client credentials.
namespace ConexaoBoletoWS {

// Time-out, proxy and trusted roots. The server certificate and host name are always
// verified: an SSLType that would turn that off (LT_all) raises EDOZuBoletoWSException.
void Configurar(TDOZuHTTP &AHTTP, const TDOZuWebService &AWebService);
void RecusarTLSSemVerificacao(const TDOZuWebService &AWebService);

}  // namespace ConexaoBoletoWS

// The TLS client credentials of a writer: PKCS#12 data or file, or a certificate and key
// given as data (PEM or DER) or as files. Kept here because the HTTP client only refers to
// a certificate and key held in memory.
class TCredencialClienteWS {
public:
    // With UseCertificateHTTP the settings' credentials go to the client; without it the
    // client presents none.
    void Aplicar(TDOZuHTTP &AHTTP, const TDOZuWebService &AWebService);
    void Limpar(TDOZuHTTP &AHTTP);

private:
    std::shared_ptr<X509> FCertificado;
    std::shared_ptr<EVP_PKEY> FChave;
};
