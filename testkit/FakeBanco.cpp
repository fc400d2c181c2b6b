/*
 * Plays a bank's HTTP API for tests: Token installs an OAuth endpoint that checks client
 * credentials and issues bearer tokens, and Operacao installs endpoints that can demand one of
 * them. Both work by handing FHttp a handler for a path. FTokens links the two, and FMutex guards
 * it together with the last token parameters and the fixed answer, which handlers and the test
 * both reach.
 */
#include "FakeBanco.h"

#include <QJsonDocument>
#include <QJsonArray>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QUrlQuery>

#include "TestCertificates.h"

namespace {

QByteArray Json(const QJsonObject &pObjeto)
{
    return QJsonDocument(pObjeto).toJson(QJsonDocument::Compact);
}

// Percent escapes come back decoded, %2F as a slash; a missing name gives an empty string.
QString ValorForm(const QString &pForm, const QString &pNome)
{
    return QUrlQuery(pForm).queryItemValue(pNome, QUrl::FullyDecoded);
}

}  // namespace

TFakeBanco::TFakeBanco(const TTestCertificates &pCertificados, bool pExigirCertificadoCliente)
    : FHttp(pCertificados, pExigirCertificadoCliente)
{
}

QStringList TFakeBanco::Tokens() const
{
    QMutexLocker lTrava(&FMutex);
    return FTokens;
}

QString TFakeBanco::UltimosParametrosToken() const
{
    QMutexLocker lTrava(&FMutex);
    return FUltimosParametros;
}

// From this call on, the token endpoints give this answer before looking at the credentials,
// though they still record the parameters they received.
void TFakeBanco::RespostaTokenFixa(const TResposta &pResposta)
{
    QMutexLocker lTrava(&FMutex);
    FRespostaFixa = pResposta;
    FTemRespostaFixa = true;
}

// The credentials are captured per path, so endpoints with different clients can coexist. A
// negative pExpiraEm leaves expires_in out of the answer.
void TFakeBanco::Token(const QString &pCaminho, const QString &pClientID, const QString &pClientSecret, int pExpiraEm)
{
    FHttp.Responder(pCaminho, [this, pClientID, pClientSecret, pExpiraEm](const TRequisicao &r) {
        // The parameters come from the body or, when it is empty, from the query string:
        // /token?client_id=a gives client_id=a.
        const qsizetype lInterrogacao = r.Caminho.indexOf(u'?');
        const QString lForm = !r.Corpo.isEmpty() ? QString::fromUtf8(r.Corpo)
                              : lInterrogacao >= 0 ? r.Caminho.mid(lInterrogacao + 1)
                                                  : QString();
        {
            QMutexLocker lTrava(&FMutex);
            FUltimosParametros = lForm;
            if (FTemRespostaFixa)
                return FRespostaFixa;
        }
        QString lID = ValorForm(lForm, QStringLiteral("client_id"));
        QString lSegredo = ValorForm(lForm, QStringLiteral("client_secret"));
        const QString lAutorizacao = r.Header(QStringLiteral("Authorization"));
        if (lAutorizacao.startsWith(QStringLiteral("Basic "))) {
            // A Basic header overrides the form fields. YTpi decodes to a:b, so the id is a and
            // the secret b. Only the first colon splits, so a secret may contain others; without a
            // colon the whole text is the id and the secret is empty.
            const QString lPar = QString::fromUtf8(QByteArray::fromBase64(lAutorizacao.mid(6).toLatin1()));
            const qsizetype p = lPar.indexOf(u':');
            lID = lPar.left(p);
            lSegredo = p >= 0 ? lPar.mid(p + 1) : QString();
        }
        TResposta lResposta;
        lResposta.Headers.append({QStringLiteral("Content-Type"), QStringLiteral("application/json")});
        if (lID != pClientID || lSegredo != pClientSecret) {
            lResposta.Status = 401;
            lResposta.Corpo = CorpoErroOAuth(QStringLiteral("invalid_client"), QStringLiteral("Credenciais inválidas"));
            return lResposta;
        }
        const int n = ++FEmitidos;
        // A random number in base 36 followed by the running count: the third token ends in n3, so
        // tokens differ even if the random part repeats.
        const QString lToken = QStringLiteral("tok%1n%2").arg(QRandomGenerator::global()->generate64(), 0, 36).arg(n);
        {
            QMutexLocker lTrava(&FMutex);
            FTokens << lToken;
        }
        QJsonObject j{{QStringLiteral("access_token"), lToken}, {QStringLiteral("token_type"), QStringLiteral("Bearer")}};
        if (pExpiraEm >= 0)
            j.insert(QStringLiteral("expires_in"), pExpiraEm);
        lResposta.Corpo = Json(j);
        return lResposta;
    });
}

bool TFakeBanco::BearerValido(const TRequisicao &pRequisicao) const
{
    const QString lAutorizacao = pRequisicao.Header(QStringLiteral("Authorization"));
    if (!lAutorizacao.startsWith(QStringLiteral("Bearer ")))
        return false;
    // Only membership counts: expires_in is announced to the client but not enforced here.
    QMutexLocker lTrava(&FMutex);
    return FTokens.contains(lAutorizacao.mid(7).trimmed());
}

void TFakeBanco::Operacao(const QString &pCaminho, TManipulador pManipulador, bool pExigirToken)
{
    FHttp.Responder(pCaminho, [this, pManipulador, pExigirToken](const TRequisicao &r) {
        // Counted before the token check, so refused calls are included.
        ++FChamadas;
        if (pExigirToken && !BearerValido(r)) {
            TResposta lResposta;
            lResposta.Status = 401;
            lResposta.Headers.append({QStringLiteral("Content-Type"), QStringLiteral("application/json")});
            lResposta.Corpo = CorpoErroGateway(401, QStringLiteral("Unauthorized"), QStringLiteral("Token inválido"));
            return lResposta;
        }
        return pManipulador(r);
    });
}

// Fixed-answer form of the overload above, with the same token check. The content type follows the
// body: XML when its first non-blank character is <, JSON otherwise, even for an empty body.
void TFakeBanco::Operacao(const QString &pCaminho, int pStatus, const QByteArray &pCorpo, bool pExigirToken)
{
    Operacao(
        pCaminho,
        [pStatus, pCorpo](const TRequisicao &) {
            TResposta r;
            r.Status = pStatus;
            r.Corpo = pCorpo;
            r.Headers.append({QStringLiteral("Content-Type"), pCorpo.trimmed().startsWith('<')
                                                                  ? QStringLiteral("text/xml; charset=utf-8")
                                                                  : QStringLiteral("application/json")});
            return r;
        },
        pExigirToken);
}

QByteArray TFakeBanco::CorpoErrosBB(const QString &pCodigo, const QString &pVersao, const QString &pMensagem,
                                    const QString &pOcorrencia)
{
    const QJsonObject e{{QStringLiteral("codigo"), pCodigo},
                        {QStringLiteral("versao"), pVersao},
                        {QStringLiteral("mensagem"), pMensagem},
                        {QStringLiteral("ocorrencia"), pOcorrencia}};
    // The single error still goes inside an array, so a client finds it at erros[0].
    return Json(QJsonObject{{QStringLiteral("erros"), QJsonArray{e}}});
}

QByteArray TFakeBanco::CorpoErroGateway(int pStatus, const QString &pErro, const QString &pMensagem)
{
    return Json(QJsonObject{{QStringLiteral("statusCode"), pStatus},
                            {QStringLiteral("error"), pErro},
                            {QStringLiteral("message"), pMensagem}});
}

QByteArray TFakeBanco::CorpoErroOAuth(const QString &pErro, const QString &pDescricao)
{
    return Json(QJsonObject{{QStringLiteral("error"), pErro}, {QStringLiteral("error_description"), pDescricao}});
}
