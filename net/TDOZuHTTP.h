#pragma once
#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <exception>
#include <functional>
#include <memory>

#include "Exception.h"
#include "THttpClientConfig.h"

class QIODevice;
typedef struct evp_pkey_st EVP_PKEY;
typedef struct x509_st X509;

// The one HTTP client of the program (libcurl underneath): SEFAZ, banks, GNRE,
// look-ups and the vendor's services all send through it. TLS 1.2 or later,
// the server certificate always verified (system roots unless a CA file or
// folder is set), an optional PKCS#12 client certificate from a file or from
// memory, proxy, headers, time-outs and gzip from THttpClientConfig.

// Why a request did not get an answer; an answer with any status is not an error here.
enum class TDOZuHTTPErro {
    Nenhum,
    Conexao,            // refused, unreachable, reset
    HostDesconhecido,   // name not resolved
    TempoEsgotado,
    CertificadoServidor,  // server certificate not trusted or not for this host
    CertificadoCliente,   // client certificate unreadable or refused
    Status,             // raised only by the checking forms, for a status above 299
    Outro,
    Cancelada,          // the caller's cancel check answered true mid-transfer
    RespostaGrande,     // the answer passed Config().TamanhoMaximoResposta()
    RedirecionamentoInseguro,  // an https address redirected to plain http
};

class EDOZuHTTPException : public Exception {
public:
    EDOZuHTTPException(const QString &AMessage, TDOZuHTTPErro AErro, int AStatus = 0)
        : Exception(AMessage), FErro(AErro), FStatus(AStatus) {}
    TDOZuHTTPErro Erro() const { return FErro; }
    int Status() const { return FStatus; }

private:
    TDOZuHTTPErro FErro;
    int FStatus;
};

struct TDOZuHTTPResposta {
    using THeader = QPair<QString, QString>;
    int StatusCode = 0;
    QString StatusText;        // the reason phrase ("OK", "Not Found"); requests go out as HTTP/1.1
    QList<THeader> Headers;    // of the final answer, in the order received
    QByteArray Body;           // decoded when curl asked for gzip itself

    // First value of a header, names compared without case.
    QString Header(const QString &AName) const;
    QString ContentType() const { return Header(QStringLiteral("Content-Type")); }
};

class TDOZuHTTP {
public:
    using THeader = QPair<QString, QString>;
    using TLogEvent = std::function<void(const QString &ALinha)>;

    TDOZuHTTP();
    virtual ~TDOZuHTTP() = default;
    TDOZuHTTP(const TDOZuHTTP &) = default;
    TDOZuHTTP &operator=(const TDOZuHTTP &) = default;

    // A client with default settings that goes on using this one's open connections.
    TDOZuHTTP NovoComMesmasConexoes() const
    {
        TDOZuHTTP r;
        r.FConexoes = FConexoes;
        return r;
    }

    THttpClientConfig &Config() { return FConfig; }
    const THttpClientConfig &Config() const { return FConfig; }

    // The proxy as the look-up components publish it (port as text).
    QString ProxyHost() const { return FConfig.ProxyHost(); }
    void SetProxyHost(const QString &AValue);
    QString ProxyPort() const;
    void SetProxyPort(const QString &AValue);
    QString ProxyUser() const { return FConfig.ProxyUsuario(); }
    void SetProxyUser(const QString &AValue);
    QString ProxyPass() const { return FConfig.ProxySenha(); }
    void SetProxyPass(const QString &AValue);

    // Trusted roots: empty means the system's.
    QString CAArquivo() const { return FCAArquivo; }
    void SetCAArquivo(const QString &AValue) { FCAArquivo = AValue; }
    QString CAPasta() const { return FCAPasta; }
    void SetCAPasta(const QString &AValue) { FCAPasta = AValue; }

    // A client certificate held in memory (PKCS#12); it wins over the file of Config().
    void SetCertificadoClienteMemoria(const QByteArray &APfx, const QString &ASenha);
    QByteArray CertificadoClienteMemoria() const { return FCertificadoPfx; }
    // A client certificate whose key stays where it lives (a smart card or token): the
    // key's operation runs there during the handshake. Both are referenced, not
    // copied; they win over PKCS#12. Null clears. Connections made with such a
    // certificate serve only requests presenting the same certificate.
    // ASomentePKCS1: the key signs only PKCS#1 v1.5 (a token without the raw RSA that
    // PSS needs), so the handshake keeps to TLS 1.2 and PKCS#1 client signatures.
    void SetCertificadoClienteChave(X509 *ACertificado, EVP_PKEY *AChave, bool ASomentePKCS1 = false);
    bool TemCertificadoClienteChave() const { return FChaveCliente != nullptr; }

    // Headers of the next requests, after those of Config(); sent in the order added.
    QList<THeader> Headers() const { return FHeaders; }
    void AddHeader(const QString &AName, const QString &AValue) { FHeaders.append({AName, AValue}); }
    void ClearHeaders() { FHeaders.clear(); }

    // Asked from the transfer's thread while a request runs; true cuts it off
    // (EDOZuHTTPException with TDOZuHTTPErro::Cancelada). Empty: never cancelled.
    void SetOnCancelar(const std::function<bool()> &AVerificar) { FOnCancelar = AVerificar; }
    // Called from the transfer as bytes arrive: received and total (0 when the server
    // sent no length). What it raises ends the transfer and leaves HTTPMethod as raised.
    void SetOnProgresso(const std::function<void(qint64 ARecebido, qint64 ATotal)> &AEvento) { FOnProgresso = AEvento; }
    // The body goes to ADestino as it arrives (a download) instead of Resposta().Body,
    // with no size limit; null goes back to memory. Not owned.
    void SetDestino(QIODevice *ADestino) { FDestino = ADestino; }
    // Seconds without a byte before the transfer is given up; 0: only the time-outs of Config().
    void SetTempoSemDados(int ASegundos) { FTempoSemDados = ASegundos; }

    // Body and its type for POST/PUT/PATCH.
    void SetCorpo(const QByteArray &ACorpo, const QString &AContentType = {});
    QByteArray Corpo() const { return FCorpo; }

    // Sends one request and returns the answer, whatever its status. A request
    // that gets no answer raises EDOZuHTTPException with a message that names
    // the host and the reason.
    const TDOZuHTTPResposta &HTTPMethod(const QString &AMethod, const QString &AURL);
    // The same, raising EDOZuHTTPException (TDOZuHTTPErro::Status) for a status above 299.
    const TDOZuHTTPResposta &HTTPMethodVerificado(const QString &AMethod, const QString &AURL);
    const TDOZuHTTPResposta &HTTPGet(const QString &AURL) { return HTTPMethodVerificado(QStringLiteral("GET"), AURL); }
    const TDOZuHTTPResposta &Resposta() const { return FResposta; }

    // A body that starts with the gzip, zlib or zip signature comes back
    // inflated (a zip archive: its first entry); anything else, or a damaged
    // stream, comes back as it was.
    static QByteArray Descomprimir(const QByteArray &ACorpo);

    // Where request lines go (nowhere by default). Every line passes through
    // MascararSegredos first.
    static void SetOnLog(const TLogEvent &AEvent);
    // Hides credentials in a log text: Authorization and token-like headers,
    // passwords and keys in query strings, user:password@ in URLs and password
    // or token members in JSON and form bodies, CSC or password elements in XML, and
    // passwords in free text ("Senha do certificado: ...").
    static QString MascararSegredos(const QString &ATexto);

private:
    void Log(const QString &ALinha) const;

    THttpClientConfig FConfig;
    // Open connections and TLS sessions kept between requests (copies share them), so a
    // series of calls to one host pays one handshake.
    std::shared_ptr<struct TConexoesCurl> FConexoes;
    QString FCAArquivo;
    QString FCAPasta;
    QByteArray FCertificadoPfx;
    QString FSenhaCertificadoPfx;
    std::shared_ptr<X509> FCertificadoCliente;
    std::shared_ptr<EVP_PKEY> FChaveCliente;
    bool FChaveSomentePKCS1 = false;
    QList<THeader> FHeaders;
    std::function<bool()> FOnCancelar;
    std::function<void(qint64, qint64)> FOnProgresso;
    QIODevice *FDestino = nullptr;
    int FTempoSemDados = 0;
    QByteArray FCorpo;
    QString FContentType;
    TDOZuHTTPResposta FResposta;
};
