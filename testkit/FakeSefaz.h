#pragma once
#include "FakeHttpServer.h"

#include <QMap>
#include <QMutex>
#include <QStringList>

#include <functional>

// A fake tax-authority web service for the fiscal-document tests: SOAP 1.2 over HTTPS on
// 127.0.0.1, demanding a client certificate of the test authority. Each service (a
// path and a SOAP action) has a handler that answers from the request, canned or
// computed; every call is recorded with what its request breaks of SOAP 1.2.
class TFakeSefaz {
public:
    static constexpr const char *kSoap12 = "http://www.w3.org/2003/05/soap-envelope";

    struct TChamada {
        QString Caminho;
        QString Acao;                 // Content-Type's action, else the SOAPAction header
        QString ContentType;
        QString CertificadoCliente;   // common name of the client certificate
        QByteArray Envelope;          // the request body as it came
        QString ElementoCorpo;        // local name of the Body's element
        QString NamespaceCorpo;       // and its namespace
        QByteArray Mensagem;          // the inner XML of that element, as it came
        QStringList Problemas;        // empty for a sound SOAP 1.2 request
    };

    struct TRespostaSefaz {
        int Status = 200;
        QByteArray Corpo;             // the Body's content, put in a SOAP 1.2 envelope
        bool Bruto = false;           // Corpo is the whole HTTP body instead
        int AtrasoMs = 0;
    };
    using TManipulador = std::function<TRespostaSefaz(const TChamada &)>;

    explicit TFakeSefaz(const TTestCertificates &pCertificados, bool pExigirCertificadoCliente = true);

    // An empty action answers any action at that path.
    void Servico(const QString &pCaminho, const QString &pAcao, TManipulador pManipulador);
    void ServicoFixo(const QString &pCaminho, const QString &pAcao, const QByteArray &pCorpo);

    QString Url() const { return FHttp.Url(); }
    QString Url(const QString &pCaminho) const { return FHttp.Url() + pCaminho; }
    QList<TChamada> Chamadas() const;
    TChamada Ultima() const;
    int Quantidade() const;

    static QByteArray Envelope(const QByteArray &pCorpo);
    // A SOAP 1.2 fault: pCodigo "Sender" or "Receiver".
    static QByteArray Falha(const QString &pCodigo, const QString &pTexto);
    // What a request breaks of SOAP 1.2; fills the names and the message of the call.
    static void Examinar(TChamada &pChamada, const QString &pMetodo);

private:
    TFakeHttpServer::TResposta Atender(const TFakeHttpServer::TRequisicao &pRequisicao);

    TFakeHttpServer FHttp;
    mutable QMutex FMutex;
    QMap<QString, QMap<QString, TManipulador>> FServicos;
    QList<TChamada> FChamadas;
};
