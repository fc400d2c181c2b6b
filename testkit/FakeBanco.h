#pragma once
#include "FakeHttpServer.h"

#include <QMutex>
#include <QStringList>

#include <atomic>
#include <functional>

// A fake bank web service for the boleto web-service tests, over the fake HTTPS server on
// 127.0.0.1: an OAuth token endpoint that checks the client's credentials and hands out
// numbered tokens with a validity, and operation paths answered canned or computed, by
// default only to a request that carries a token it issued. Client certificates of the
// test authority are demanded on request.
class TFakeBanco {
public:
    using TRequisicao = TFakeHttpServer::TRequisicao;
    using TResposta = TFakeHttpServer::TResposta;
    using TManipulador = std::function<TResposta(const TRequisicao &)>;

    explicit TFakeBanco(const TTestCertificates &pCertificados, bool pExigirCertificadoCliente = false);

    QString Url() const { return FHttp.Url(); }
    TFakeHttpServer &Http() { return FHttp; }
    // One connection kept for the client's requests (keep-alive), as banks do.
    void ManterConexao(bool pValor) { FHttp.SetManterConexao(pValor); }

    // The token endpoint: Basic credentials (or client_id and client_secret in the form)
    // must match; each success issues a new token valid for pExpiraEm seconds (absent from
    // the answer when negative).
    void Token(const QString &pCaminho, const QString &pClientID, const QString &pClientSecret, int pExpiraEm = 3600);
    // The next token answers are this one instead (a status the client must refuse).
    void RespostaTokenFixa(const TResposta &pResposta);
    int TokensEmitidos() const { return FEmitidos; }
    QStringList Tokens() const;
    // The form parameters of the last token request: from the body, else from the query.
    QString UltimosParametrosToken() const;

    // An operation: a handler (or a canned answer) for a path, matched like the server's
    // paths ("…/*" for a prefix). With pExigirToken a request without an issued Bearer
    // token gets 401 and the handler is not called.
    void Operacao(const QString &pCaminho, TManipulador pManipulador, bool pExigirToken = true);
    void Operacao(const QString &pCaminho, int pStatus, const QByteArray &pCorpo, bool pExigirToken = true);
    int ChamadasOperacao() const { return FChamadas; }

    bool BearerValido(const TRequisicao &pRequisicao) const;
    QList<TRequisicao> Recebidas() const { return FHttp.Recebidas(); }

    // Error bodies as the banks send them.
    static QByteArray CorpoErrosBB(const QString &pCodigo, const QString &pVersao, const QString &pMensagem,
                                   const QString &pOcorrencia);
    static QByteArray CorpoErroGateway(int pStatus, const QString &pErro, const QString &pMensagem);
    static QByteArray CorpoErroOAuth(const QString &pErro, const QString &pDescricao);

private:
    TFakeHttpServer FHttp;
    mutable QMutex FMutex;
    QStringList FTokens;
    QString FUltimosParametros;
    bool FTemRespostaFixa = false;
    TResposta FRespostaFixa;
    std::atomic<int> FEmitidos{0};
    std::atomic<int> FChamadas{0};
};
