/*
 * Runs the Google and Microsoft OAuth e-mail clients against a local fake HTTP server and checks
 * what they send as well as what they return. A test scripts the provider's answers by path with
 * Provedor.Responder, makes a client call, then reads the recorded requests back through Pedidos
 * or Provedor.Ultima. Sign-in goes through a fake browser, Navegador, which has to be joined
 * before Pagina is read. The cases cover sign-in, token renewal, reading the account's address,
 * and sending, first on the clients directly and then through T_EMail.
 */
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QEventLoop>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <QUrlQuery>

#include <arpa/inet.h>
#include <atomic>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

#include "ProvedoresFalsos.h"
#include "TDOZuHTTP.h"
#include "TPZ_Criptografia.h"
#include "TPortaMensagem.h"
#include "mensagens/uTOtr_EmailApiBase.h"
#include "uT_TipoComumChaveOculta.h"
#include "uT_TipoComumException.h"

// gtest finds this overload by argument-dependent lookup, so it has to sit in QString's own
// namespace, outside the anonymous one below. Without it a failed comparison would print the
// string as a container of characters.
inline void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace {

// Shared fixture: TPortaMensagem hands its notices to FAvisos here, so a test can assert that
// nothing was shown to the user.
class OAuth : public testing::Test, public ProvedoresFalsos {
protected:
    void SetUp() override { TPortaMensagem::SetAvisar([this](const QString &t) { FAvisos << t; }); }
    // The handler set in SetUp captures this, and SetAvisar is static; clearing it keeps a later
    // notice from reaching a destroyed fixture.
    void TearDown() override { TPortaMensagem::SetAvisar({}); }
    // A body that is not a JSON object gives an empty object, so the checks on its values fail
    // with a message instead of crashing.
    QJsonObject Json(const TFakeHttpServer::TRequisicao &r) { return QJsonDocument::fromJson(r.Corpo).object(); }
    QStringList FAvisos;
};

TEST_F(OAuth, ProvedorPeloCodigo)
{
    // The pointer returned by getInstance lives until the end of the full expression, which is
    // long enough to test its dynamic type: code 1 is Google, code 0 Microsoft.
    EXPECT_NE(dynamic_cast<TOtr_GoogleEmailAPI *>(TOtr_EmailApiBase::getInstance(1).get()), nullptr);
    EXPECT_NE(dynamic_cast<TOtr_MicrosoftAPI *>(TOtr_EmailApiBase::getInstance(0).get()), nullptr);
    try {
        TOtr_EmailApiBase::getInstance(2);
        // Reached just when an unknown code does not throw. The try block takes the place of
        // EXPECT_THROW because the message text is checked too.
        ADD_FAILURE();
    } catch (const TExceptionValidacao &E) {
        EXPECT_EQ(E.Message(), QStringLiteral("Provedor de Email não implementado!"));
    }
}

TEST_F(OAuth, GoogleAutenticaComEstadoEPkceNaPortaLivre)
{
    // The first free port of the range is taken here: the listener goes on to the next.
    int lOcupado = -1;
    // One socket serves the whole search: a failed bind leaves it unbound, so the next port can be
    // tried on it. If 3000 is already in use and 3001 is free, lOcupado becomes 3001, and the
    // ports up to it are then all taken.
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    for (int p = 3000; p <= 5000 && lOcupado < 0; ++p) {
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_port = htons(quint16(p));
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (::bind(s, reinterpret_cast<sockaddr *>(&a), sizeof a) == 0 && ::listen(s, 1) == 0)
            lOcupado = p;
    }
    ASSERT_GT(lOcupado, 0);
    // A single scripted answer serves the code exchange; its two tokens are what Autenticar must
    // hand back through its reference arguments.
    Provedor.Responder(QStringLiteral("/token"), 200, R"({"access_token":"a1","refresh_token":"r1"})");
    auto g = TOtr_EmailApiBase::getInstance(EEmailPrv_GMail);
    QString lAccess, lRefresh;
    EXPECT_TRUE(g->Autenticar(lAccess, lRefresh)) << g->FErro.toStdString();
    ::close(s);
    // The browser's side of the sign-in may still be running when Autenticar returns; the join
    // comes before Pagina and UrlAutorizacao are read.
    Navegador.join();
    EXPECT_EQ(lAccess, QStringLiteral("a1"));
    EXPECT_EQ(lRefresh, QStringLiteral("r1"));
    // The ports from 3000 to lOcupado were in use during the sign-in, so a listener that tries the
    // range upwards can only have ended above it.
    EXPECT_GT(g->Porta(), lOcupado);
    EXPECT_TRUE(Pagina.contains(QStringLiteral("Autenticação Concluída!")));
    const QUrlQuery q(QUrl(UrlAutorizacao).query());
    EXPECT_EQ(q.queryItemValue(QStringLiteral("client_id")), QStringLiteral("gid"));
    EXPECT_EQ(q.queryItemValue(QStringLiteral("redirect_uri")), QStringLiteral("http://localhost:%1").arg(g->Porta()));
    EXPECT_EQ(q.queryItemValue(QStringLiteral("code_challenge_method")), QStringLiteral("S256"));
    // The state differs from the fixed values around it in that just its minimum length is checked
    // here; how it is compared on the way back is covered by RetornosQueNaoTrocamNada.
    EXPECT_GE(q.queryItemValue(QStringLiteral("state")).size(), 20);
    // The exchange: the code, the same loopback address, and the verifier of the challenge.
    const QList<TFakeHttpServer::TRequisicao> lTroca = Pedidos(QStringLiteral("/token"));
    ASSERT_EQ(lTroca.size(), 1);
    const QJsonObject o = Json(lTroca.first());
    EXPECT_EQ(o.value(QStringLiteral("code")).toString(), QStringLiteral("abc"));
    EXPECT_EQ(o.value(QStringLiteral("client_secret")).toString(), QStringLiteral("gsecret"));
    EXPECT_EQ(o.value(QStringLiteral("grant_type")).toString(), QStringLiteral("authorization_code"));
    EXPECT_EQ(o.value(QStringLiteral("redirect_uri")).toString(), QStringLiteral("http://localhost:%1").arg(g->Porta()));
    // PKCE with S256: the challenge is the unpadded base64url form of the SHA-256 of the verifier.
    // The 32-byte digest gives 44 base64 characters with one equals sign, hence 43 here.
    // Recomputing it from the verifier of the exchange proves that both requests belong to the
    // same sign-in.
    const QByteArray lDesafio = QCryptographicHash::hash(o.value(QStringLiteral("code_verifier")).toString().toLatin1(),
                                                         QCryptographicHash::Sha256)
                                    .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
    EXPECT_EQ(q.queryItemValue(QStringLiteral("code_challenge")), QString::fromLatin1(lDesafio));
    EXPECT_TRUE(FAvisos.isEmpty());
}

TEST_F(OAuth, RetornosQueNaoTrocamNada)
{
    // retorno is the query the fake browser brings back to the listener, with {state} standing for
    // the state of the current authorisation; pagina is a fragment of the page the user must then
    // see.
    struct Caso {
        const char *retorno, *pagina;
    };
    const Caso casos[] = {
        {"error=access_denied&state={state}", "Houve um problema"},
        {"state={state}", "Não foi possível capturar"},
        {"code=abc", "Houve um problema"},                  // no state: not this authorisation's
        {"code=abc&state=outro", "Houve um problema"},      // another state
    };
    for (const Caso &c : casos) {
        Retorno = QString::fromUtf8(c.retorno);
        // The fixture is shared by the four rounds, so what one leaves behind is reset. An old
        // Pagina could otherwise satisfy the check of the next case.
        Cancelar = false;
        Pagina.clear();
        auto g = TOtr_EmailApiBase::getInstance(EEmailPrv_GMail);
        QString lAccess, lRefresh;
        EXPECT_FALSE(g->Autenticar(lAccess, lRefresh)) << c.retorno;
        // Joined within the round, before Pagina is read and before the next Autenticar opens the
        // browser again.
        Navegador.join();
        EXPECT_TRUE(Pagina.contains(QString::fromUtf8(c.pagina))) << c.retorno << ": " << Pagina.toStdString();
        EXPECT_TRUE(lAccess.isEmpty());
    }
    // Checked once after the loop: the requests of the four rounds are recorded together, so a
    // single exchange in any of them would show here.
    EXPECT_TRUE(Pedidos(QStringLiteral("/token")).isEmpty());
}

TEST_F(OAuth, RenovacaoGoogleSemGmailSendRecusada)
{
    // The renewal succeeds as HTTP but its scope list lacks gmail.send. A token that cannot send
    // must be refused, even though the server granted it.
    Provedor.Responder(QStringLiteral("/token"), 200,
                        R"({"access_token":"novo","scope":"https://www.googleapis.com/auth/userinfo.profile https://www.googleapis.com/auth/userinfo.email"})");
    auto g = TOtr_EmailApiBase::getInstance(EEmailPrv_GMail);
    QString lAccess = QStringLiteral("velho"), lRefresh = QStringLiteral("r1");
    EXPECT_FALSE(g->VerificarConta(lAccess, lRefresh));
    EXPECT_EQ(g->FErro, QStringLiteral("Erro ao tentar autenticar"));
    // The caller's token is left as it was on refusal, and Aberturas at 0 shows that no new
    // sign-in was started behind the caller's back.
    EXPECT_EQ(lAccess, QStringLiteral("velho"));
    EXPECT_EQ(Aberturas, 0);
    Provedor.Responder(QStringLiteral("/token"), 200,
                        R"({"access_token":"novo","scope":"https://www.googleapis.com/auth/gmail.send https://www.googleapis.com/auth/userinfo.profile https://www.googleapis.com/auth/userinfo.email"})");
    // The same client accepts the next answer, which does list gmail.send, so the earlier failure
    // leaves no lasting state. The new token comes back through lAccess.
    EXPECT_TRUE(g->VerificarConta(lAccess, lRefresh));
    EXPECT_EQ(lAccess, QStringLiteral("novo"));
    EXPECT_EQ(lRefresh, QStringLiteral("r1"));  // Google keeps the refresh token
    EXPECT_EQ(Json(Pedidos(QStringLiteral("/token")).last()).value(QStringLiteral("refresh_token")).toString(), QStringLiteral("r1"));
    EXPECT_TRUE(FAvisos.isEmpty());  // nothing shows without ExibirProgress
}

TEST_F(OAuth, RenovacaoMicrosoftTrocaOsDoisTokens)
{
    // This renewal answer carries a refresh token of its own, so both arguments must change; a
    // caller that kept r1 would hold the replaced one.
    Provedor.Responder(QStringLiteral("/consumers/oauth2/v2.0/token"), 200,
                        R"({"access_token":"a2","refresh_token":"r2","scope":"User.Read Mail.Send"})");
    auto m = TOtr_EmailApiBase::getInstance(EEmailPrv_Outlook);
    QString lAccess = QStringLiteral("a1"), lRefresh = QStringLiteral("r1");
    EXPECT_TRUE(m->VerificarConta(lAccess, lRefresh)) << m->FErro.toStdString();
    EXPECT_EQ(lAccess, QStringLiteral("a2"));
    EXPECT_EQ(lRefresh, QStringLiteral("r2"));
    // The Microsoft body is a URL-encoded form, not JSON as in the Google exchange, so it is
    // parsed with QUrlQuery.
    const QUrlQuery f(QString::fromUtf8(Pedidos(QStringLiteral("/consumers/oauth2/v2.0/token")).last().Corpo));
    EXPECT_EQ(f.queryItemValue(QStringLiteral("grant_type")), QStringLiteral("refresh_token"));
    // FullyDecoded is needed because the colon and slashes may stay percent-encoded under the
    // default. The port is 0 in this test, where no sign-in took place.
    EXPECT_EQ(f.queryItemValue(QStringLiteral("redirect_uri"), QUrl::FullyDecoded), QStringLiteral("http://localhost:0"));
    EXPECT_FALSE(f.hasQueryItem(QStringLiteral("client_secret")));
}

TEST_F(OAuth, SemRefreshTokenNuncaAbreONavegador)
{
    // With an empty refresh token the check must end in false and not fall back to a sign-in. The
    // 400 is there in case a renewal is requested; the test leaves open whether one is.
    Provedor.Responder(QStringLiteral("/token"), 400, R"({"error":"invalid_grant"})");
    auto g = TOtr_EmailApiBase::getInstance(EEmailPrv_GMail);
    QString lAccess = QStringLiteral("a1"), lRefresh;
    EXPECT_FALSE(g->VerificarConta(lAccess, lRefresh));
    EXPECT_EQ(Aberturas, 0);
}

TEST_F(OAuth, EmailComTokenVencidoRenovaUmaVez)
{
    int lPedidos = 0;
    // The answer depends on the bearer token: 401 until the renewed one arrives. lPedidos is
    // captured by reference, so this handler must not run after the test body ends.
    Provedor.Responder(QStringLiteral("/oauth2/v1/userinfo"), [&](const TFakeHttpServer::TRequisicao &r) {
        ++lPedidos;
        TFakeHttpServer::TResposta a;
        if (r.Header(QStringLiteral("Authorization")) == QLatin1String("Bearer novo")) {
            a.Corpo = R"({"email":"loja@gmail.com"})";
        } else {
            a.Status = 401;
            a.Corpo = "{}";
        }
        return a;
    });
    Provedor.Responder(QStringLiteral("/token"), 200,
                        R"({"access_token":"novo","scope":"https://www.googleapis.com/auth/gmail.send https://www.googleapis.com/auth/userinfo.profile https://www.googleapis.com/auth/userinfo.email"})");
    auto g = TOtr_EmailApiBase::getInstance(EEmailPrv_GMail);
    // The first request goes out with velho and gets 401, the renewal with r1 brings novo, and the
    // second request gets the address: two userinfo requests and one token request.
    EXPECT_EQ(g->getEmail(QStringLiteral("velho"), QStringLiteral("r1")), QStringLiteral("loja@gmail.com"));
    EXPECT_EQ(lPedidos, 2);
    EXPECT_EQ(Pedidos(QStringLiteral("/token")).size(), 1);
    // Graph: "mail", else the principal name.
    Provedor.Responder(QStringLiteral("/v1.0/me"), 200, R"({"mail":null,"userPrincipalName":"x@outlook.com"})");
    // A mail key that is present but null gives an empty address. In the next answer the key is
    // absent, and that is what makes userPrincipalName count.
    EXPECT_EQ(TOtr_EmailApiBase::getInstance(0)->getEmail(QStringLiteral("a"), QString()), QString());
    Provedor.Responder(QStringLiteral("/v1.0/me"), 200, R"({"userPrincipalName":"x@outlook.com"})");
    EXPECT_EQ(TOtr_EmailApiBase::getInstance(0)->getEmail(QStringLiteral("a"), QString()), QStringLiteral("x@outlook.com"));
}

// Adds two real files to the OAuth fixture, listed in FAnexos in a fixed order that the tests
// check again in the messages. The folder removes itself with the fixture.
class Anexos : public OAuth {
protected:
    void SetUp() override
    {
        OAuth::SetUp();
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs with
        // attachments missing.
        ASSERT_TRUE(FPasta.isValid());
        for (const char *n : {"um.pdf", "dois.xml"}) {
            // The file object ends with each turn of the loop, which flushes and closes the file
            // before a test reads it.
            QFile f(FPasta.filePath(QString::fromLatin1(n)));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(QByteArray("conteudo de ") + n);
            FAnexos << f.fileName();
        }
    }
    QTemporaryDir FPasta;
    TAnexos FAnexos;
};

TEST_F(Anexos, GmailMandaOMimeInteiroEmRaw)
{
    Provedor.Responder(QStringLiteral("/gmail/v1/users/me/messages/send"), 200, R"({"id":"1"})");
    auto g = TOtr_EmailApiBase::getInstance(EEmailPrv_GMail);
    EXPECT_TRUE(g->SendEmail(QStringLiteral("a1"), QString(), QStringLiteral("Pedido"), QStringLiteral("<b>oi</b>"), true,
                             EmailPr_Media, {QStringLiteral("c@x.com")}, {QStringLiteral("r@x.com")}, {},
                             {QStringLiteral("o@x.com")}, FAnexos));
    const TFakeHttpServer::TRequisicao r = Provedor.Ultima();
    EXPECT_EQ(r.Header(QStringLiteral("Authorization")), QStringLiteral("Bearer a1"));
    // Gmail takes the whole MIME message as base64url text in raw. With no separate envelope, the
    // hidden recipient has to travel as a Bcc header, which is why it is looked for in the decoded
    // text.
    const QByteArray lMime = QByteArray::fromBase64(Json(r).value(QStringLiteral("raw")).toString().toLatin1(),
                                                    QByteArray::Base64UrlEncoding);
    EXPECT_TRUE(lMime.contains("Bcc: o@x.com"));
    EXPECT_TRUE(lMime.contains("Reply-To: r@x.com"));
    EXPECT_TRUE(lMime.contains("X-Priority: 3 (Normal)"));
    // The order is body, then attachments as listed. indexOf gives -1 for a missing part, so the
    // chain of comparisons also fails when one is absent.
    const qsizetype lHtml = lMime.indexOf("text/html"), lUm = lMime.indexOf("um.pdf"), lDois = lMime.indexOf("dois.xml");
    EXPECT_GT(lHtml, 0);
    EXPECT_GT(lUm, lHtml);
    EXPECT_GT(lDois, lUm);
    Provedor.Responder(QStringLiteral("/gmail/v1/users/me/messages/send"), 401, "{}");
    // r1 is passed, yet a 401 is reported through FErro and not retried. This differs from
    // getEmail and from the Microsoft send, which do renew.
    EXPECT_FALSE(g->SendEmail(QStringLiteral("a1"), QStringLiteral("r1"), QString(), QString(), false, EmailPr_Normal,
                              {QStringLiteral("c@x.com")}, {}, {}, {}, {}));
    EXPECT_TRUE(g->FErro.startsWith(QStringLiteral("Erro no envio: ")));
    EXPECT_TRUE(Pedidos(QStringLiteral("/token")).isEmpty());  // no renewal here
}

TEST_F(Anexos, GraphSoAsChavesDaMensagemE202)
{
    // CorpoMensagem is static and needs no server. Empty lists must leave their keys out
    // altogether, which the exact key lists below verify; an empty array would add a key.
    const QByteArray lCorpo = TOtr_MicrosoftAPI::CorpoMensagem(QStringLiteral("S"), QStringLiteral("t"), false, EmailPr_Media,
                                                               {QStringLiteral("c@x.com")}, {}, {}, {}, {});
    const QJsonObject o = QJsonDocument::fromJson(lCorpo).object();
    EXPECT_EQ(o.keys(), (QStringList{QStringLiteral("message"), QStringLiteral("saveToSentItems")}));
    const QJsonObject m = o.value(QStringLiteral("message")).toObject();
    QStringList lChaves = m.keys();
    lChaves.sort();
    EXPECT_EQ(lChaves, (QStringList{QStringLiteral("body"), QStringLiteral("importance"), QStringLiteral("subject"),
                                    QStringLiteral("toRecipients")}));
    EXPECT_EQ(m.value(QStringLiteral("importance")).toString(), QStringLiteral("normal"));
    // The opposite case, with reply address and attachments filled in. The name at index 1 proves
    // the order of the files; an index out of range would give an undefined value and fail the
    // comparison.
    const QJsonObject c = QJsonDocument::fromJson(TOtr_MicrosoftAPI::CorpoMensagem(
                                                      QStringLiteral("S"), QStringLiteral("t"), true, EmailPr_Alta,
                                                      {QStringLiteral("c@x.com")}, {QStringLiteral("r@x.com")}, {}, {},
                                                      FAnexos))
                              .object()
                              .value(QStringLiteral("message"))
                              .toObject();
    EXPECT_EQ(c.value(QStringLiteral("replyTo")).toArray().size(), 1);
    EXPECT_EQ(c.value(QStringLiteral("toRecipients")).toArray().size(), 1);
    EXPECT_EQ(c.value(QStringLiteral("attachments")).toArray().at(1).toObject().value(QStringLiteral("name")).toString(),
              QStringLiteral("dois.xml"));

    auto g = TOtr_EmailApiBase::getInstance(EEmailPrv_Outlook);
    // Graph answers sendMail with 202 and an empty body when it accepts a message. Even a 200 must
    // therefore count as a failed send.
    Provedor.Responder(QStringLiteral("/v1.0/me/sendMail"), 200, "{}");
    EXPECT_FALSE(g->SendEmail(QStringLiteral("a1"), QStringLiteral("r1"), QStringLiteral("S"), QStringLiteral("t"), false,
                              EmailPr_Normal, {QStringLiteral("c@x.com")}, {}, {}, {}, {}));
    Provedor.Responder(QStringLiteral("/v1.0/me/sendMail"), 202, "");
    EXPECT_TRUE(g->SendEmail(QStringLiteral("a1"), QStringLiteral("r1"), QStringLiteral("S"), QStringLiteral("t"), false,
                             EmailPr_Normal, {QStringLiteral("c@x.com")}, {}, {}, {}, FAnexos));
}

TEST_F(OAuth, Graph401RenovaEEnviaDeNovoUmaVez)
{
    Provedor.Responder(QStringLiteral("/consumers/oauth2/v2.0/token"), 200,
                        R"({"access_token":"a2","refresh_token":"r2","scope":"User.Read Mail.Send offline_access"})");
    // Accepts just the renewed token, so the send succeeds only if the client renews on the 401
    // and then repeats the message with a2: two sends in all.
    Provedor.Responder(QStringLiteral("/v1.0/me/sendMail"), [](const TFakeHttpServer::TRequisicao &r) {
        TFakeHttpServer::TResposta a;
        a.Status = r.Header(QStringLiteral("Authorization")) == QLatin1String("Bearer a2") ? 202 : 401;
        return a;
    });
    auto g = TOtr_EmailApiBase::getInstance(EEmailPrv_Outlook);
    EXPECT_TRUE(g->SendEmail(QStringLiteral("a1"), QStringLiteral("r1"), QStringLiteral("S"), QStringLiteral("t"), false,
                             EmailPr_Normal, {QStringLiteral("c@x.com")}, {}, {}, {}, {}));
    EXPECT_EQ(Pedidos(QStringLiteral("/v1.0/me/sendMail")).size(), 2);
    // SendEmail is called with literals here, so the new pair has to be read from the client's
    // accessors.
    EXPECT_EQ(g->AccessToken(), QStringLiteral("a2"));
    EXPECT_EQ(g->RefreshToken(), QStringLiteral("r2"));
}

TEST_F(OAuth, NucleoEnviaContaOAuthPeloProvedor)
{
    // Connects the general sender T_EMail to the OAuth providers. The hook is set through static
    // functions, so it is cleared again at the end of the test.
    T_EmailOAuth::Instalar();
    Provedor.Responder(QStringLiteral("/v1.0/me/sendMail"), 202, "");
    TEMailConfig c;
    c.TipoAutenticacao = EmailAut_Oauth2;
    c.TipoOAuth = EEmailPrv_Outlook;
    c.AccessToken = QStringLiteral("a1");
    c.Formato = EmailFor_HTML;
    TMensagem m;
    m.Destinatario << QStringLiteral("c@x.com");
    m.Assunto = QStringLiteral("Olá");
    // TipoOAuth picks the provider and the list goes out one request per message: two messages,
    // two requests.
    T_EMail::Enviar(c, {m, m});
    EXPECT_EQ(Pedidos(QStringLiteral("/v1.0/me/sendMail")).size(), 2);
    Provedor.Responder(QStringLiteral("/v1.0/me/sendMail"), 400, "{}");
    // The first message gets 400 and raises the exception, so the second is not tried: 2 + 1 = 3
    // requests, not 4.
    EXPECT_THROW(T_EMail::Enviar(c, {m, m}), TExceptionErroInterno);
    EXPECT_EQ(Pedidos(QStringLiteral("/v1.0/me/sendMail")).size(), 3);  // the list stops at the failure
    T_EMail::SetEnviarOAuth({});
}

TEST_F(OAuth, HostSemHttpsRecusado)
{
    // The value set in the environment takes the place of the default passed as second argument,
    // and a plain http address is refused with an exception instead of falling back to that
    // default.
    qputenv("ZELNAR_CHAVE_OAUTH_GOOGLE_TOKEN", "http://oauth.exemplo.com");
    EXPECT_THROW(TOtr_EmailApiBase::Host("OAUTH_GOOGLE_TOKEN", "https://x"), TExceptionValidacao);
    qputenv("ZELNAR_CHAVE_OAUTH_GOOGLE_TOKEN", "https://oauth.exemplo.com/");
    // The closing slash of the configured address is removed, so a path that begins with a slash
    // can be appended without doubling it.
    EXPECT_EQ(TOtr_EmailApiBase::Host("OAUTH_GOOGLE_TOKEN", "https://x"), QStringLiteral("https://oauth.exemplo.com"));
}

}  // namespace
