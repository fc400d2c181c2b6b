#pragma once
#include <QList>
#include <QPair>
#include <QString>

// The standard settings of the program's HTTP clients, as a value that the
// HTTP client layer reads when it sends: time-outs, proxy, request headers and
// TLS. ConfiguraHttpNetClient and ConfiguraHttpClient apply the program's
// defaults to a client's settings.
class THttpClientConfig {
public:
    using THeader = QPair<QString, QString>;

    // Time-outs in milliseconds, as the platform client counts them.
    int ConnectionTimeout() const { return FConnectionTimeout; }
    void SetConnectionTimeout(int pValue) { FConnectionTimeout = pValue; }
    int SendTimeout() const { return FSendTimeout; }
    void SetSendTimeout(int pValue) { FSendTimeout = pValue; }
    int ResponseTimeout() const { return FResponseTimeout; }
    void SetResponseTimeout(int pValue) { FResponseTimeout = pValue; }

    // Empty host: no proxy.
    QString ProxyHost() const { return FProxyHost; }
    int ProxyPorta() const { return FProxyPorta; }
    QString ProxyUsuario() const { return FProxyUsuario; }
    QString ProxySenha() const { return FProxySenha; }
    void SetProxy(const QString &pHost, int pPorta, const QString &pUsuario = {}, const QString &pSenha = {});
    bool UsaProxy() const { return !FProxyHost.isEmpty(); }

    QString AcceptEncoding() const { return FAcceptEncoding; }
    void SetAcceptEncoding(const QString &pValue) { FAcceptEncoding = pValue; }

    // Header names compare without case, as HTTP says; a second value for the
    // same name replaces the first and keeps its place.
    QList<THeader> CustomHeaders() const { return FCustomHeaders; }
    QString CustomHeader(const QString &pNome) const;
    void SetCustomHeader(const QString &pNome, const QString &pValor);

    bool HandleCookies() const { return FHandleCookies; }
    void SetHandleCookies(bool pValue) { FHandleCookies = pValue; }
    bool HandleRedirects() const { return FHandleRedirects; }
    void SetHandleRedirects(bool pValue) { FHandleRedirects = pValue; }
    int MaxRedirects() const { return FMaxRedirects; }
    void SetMaxRedirects(int pValue) { FMaxRedirects = pValue; }

    // The largest answer body kept, counted after the transfer's own decoding (a few
    // compressed bytes can inflate to gigabytes); a larger answer is refused.
    qint64 TamanhoMaximoResposta() const { return FTamanhoMaximoResposta; }
    void SetTamanhoMaximoResposta(qint64 pBytes) { FTamanhoMaximoResposta = pBytes; }

    // Server certificates are always verified: a certificate that fails the
    // platform's checks stays rejected. A client certificate is optional.
    bool VerificarCertificadoServidor() const { return true; }
    QString CertificadoCliente() const { return FCertificadoCliente; }
    QString SenhaCertificadoCliente() const { return FSenhaCertificadoCliente; }
    void SetCertificadoCliente(const QString &pArquivoPfx, const QString &pSenha);

    // "gzip, deflate", "Connection: Keep-Alive", no cookies, follow redirects.
    static void ConfiguraHttpNetClient(THttpClientConfig &pClient);
    // The per-request engine hook: it changes nothing that weakens the
    // certificate checks, so only the program's defaults are applied.
    static void ConfiguraHttpClient(THttpClientConfig &pClient);

private:
    int FConnectionTimeout = 60000;
    int FSendTimeout = 60000;
    int FResponseTimeout = 60000;
    QString FProxyHost;
    int FProxyPorta = 0;
    QString FProxyUsuario;
    QString FProxySenha;
    QString FAcceptEncoding;
    QList<THeader> FCustomHeaders;
    bool FHandleCookies = true;
    bool FHandleRedirects = false;
    int FMaxRedirects = 5;
    qint64 FTamanhoMaximoResposta = 256 * 1024 * 1024;
    QString FCertificadoCliente;
    QString FSenhaCertificadoCliente;
};
