#pragma once
#include <atomic>
#include <memory>

#include "DOZuDFeSSLClasses.h"

class TDOZuHTTP;
class THttpClientConfig;
enum class TDOZuHTTPErro;

// The HTTP class of the facade on Linux, over the program's HTTP client (libcurl):
// one SOAP or plain request with the company's A1 certificate as TLS client
// credential. Every Windows transport value (WinINet, WinHTTP, Indy) maps here too;
// the value it was made for only picks the user agent.
//
// InternalErrorCode speaks the socket error codes the web-service layer knows:
// 10060 time-out, 10061 refused or reset, 11001 host not found; TLS failures use
// the secure-channel codes 12045 (server not trusted) and 12157 (client certificate).
class TDFeHttpOpenSSL : public TDFeSSLHttpClass {
public:
    explicit TDFeHttpOpenSSL(TDFeSSLContexto *ADFeSSL, TSSLHttpLib ALib = httpOpenSSL);
    ~TDFeHttpOpenSSL() override;

    std::unique_ptr<TDFeSSLHttpClass> CriarOutra(TDFeSSLContexto *ADFeSSL) const override;

    void ConfigConnection() override;
    QString LastErrorDesc() const override;
    void Execute() override;
    // Stops a request that has not gone out yet. The client has no way to cut a running
    // transfer short: that one ends by its own time-out (the facade's TimeOut), which the
    // threaded deadline never outlasts by much.
    void Abortar() override { FAbortado = true; }

    TSSLHttpLib Lib() const { return FLib; }
    QString UserAgent() const;
    // The client's settings as the last ConfigConnection left them.
    const THttpClientConfig &ConfiguracaoCliente() const;

    // The TLS version check: versions below 1.2 are refused; the rest negotiate 1.2 or later.
    static bool SSLTypeSuportado(TSSLType AType);
    static QString NomeSSLType(TSSLType AType);
    static int CodigoInterno(TDOZuHTTPErro AErro);

private:
    [[noreturn]] void RaiseErro(const QString &AMsg);

    TSSLHttpLib FLib;
    std::unique_ptr<TDOZuHTTP> FHTTP;
    QString FLastErrorMsg;
    QString FSocketErrorDesc;
    std::atomic<bool> FAbortado{false};
};
