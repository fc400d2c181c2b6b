#pragma once
#include <QByteArray>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QPair>
#include <QString>

#include <atomic>
#include <functional>
#include <thread>

class TTestCertificates;

// A fake web service on 127.0.0.1 (a free port, its own thread) for the HTTP
// layer and everything built on it: canned answers per path, a record of what
// arrived. HTTPS with the test authority's server certificate, optionally
// demanding a client certificate of the same authority; or plain HTTP.
// One request per connection ("Connection: close"), answered in turn.
class TFakeHttpServer {
public:
    using THeader = QPair<QString, QString>;

    struct TResposta {
        int Status = 200;
        QString Motivo;                 // reason phrase; the usual one when empty
        QList<THeader> Headers;         // Content-Length is added
        QByteArray Corpo;
        int AtrasoMs = 0;               // wait before answering (time-out tests)
        bool Gzip = false;              // send the body gzip-compressed with Content-Encoding
        bool GzipSemHeader = false;     // compressed body without saying so (services that do)
        bool Fechar = false;            // the connection dropped without an answer (a server going away)
    };

    struct TRequisicao {
        QString Metodo;
        QString Caminho;                // the request target, query included
        QList<THeader> Headers;
        QByteArray Corpo;
        QString CertificadoCliente;     // common name of the client certificate, if one came
        QString Header(const QString &pNome) const;
        bool TemHeader(const QString &pNome) const;
    };

    // Plain HTTP.
    TFakeHttpServer();
    // HTTPS with these certificates.
    explicit TFakeHttpServer(const TTestCertificates &pCertificados, bool pExigirCertificadoCliente = false);
    ~TFakeHttpServer();
    TFakeHttpServer(const TFakeHttpServer &) = delete;
    TFakeHttpServer &operator=(const TFakeHttpServer &) = delete;

    int Porta() const { return FPorta; }
    // "https://127.0.0.1:port" or "http://127.0.0.1:port", no trailing slash.
    QString Url() const;
    QString UrlLocalhost() const;

    // The answer for a path: matched first with the query, then without it,
    // then as a prefix where the path ends in '*'. Unknown paths get 404.
    void Responder(const QString &pCaminho, const TResposta &pResposta);
    void Responder(const QString &pCaminho, int pStatus, const QByteArray &pCorpo,
                   const QString &pContentType = QStringLiteral("application/json; charset=utf-8"));
    // A computed answer, made on the server thread from the request; matched like the
    // canned ones, and before them.
    using TManipulador = std::function<TResposta(const TRequisicao &)>;
    void Responder(const QString &pCaminho, TManipulador pManipulador);

    QList<TRequisicao> Recebidas() const;
    TRequisicao Ultima() const;
    int Quantidade() const;
    void LimparRecebidas();

    // A port on 127.0.0.1 that nothing listens on (for connection-refused tests).
    static int PortaFechada();

    // Keep a connection open for the client's next request (HTTP/1.1 keep-alive) instead of
    // closing it after each answer. One connection at a time: a new client takes the place
    // of an idle one.
    void SetManterConexao(bool pValor) { FManterConexao = pValor; }

private:
    void Iniciar();
    void Executar();
    // One request on an open connection; false when the connection is to be closed.
    bool Atender(int pSocket, void *pSsl);

    void *FContexto = nullptr;   // SSL_CTX, null for plain HTTP
    int FSocket = -1;
    int FPorta = 0;
    std::atomic<bool> FParar{false};
    std::atomic<bool> FManterConexao{false};
    std::thread FThread;
    mutable QMutex FMutex;
    QMap<QString, TResposta> FRespostas;
    QMap<QString, TManipulador> FManipuladores;
    QList<TRequisicao> FRecebidas;
};
