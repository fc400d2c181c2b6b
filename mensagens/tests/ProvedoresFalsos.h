/*
 * Stands in for the servers and the browser of an OAuth login, so that the whole consent runs on
 * loopback with no operator. The constructor starts from two fake servers, points the environment
 * addresses at them and installs the browser hooks. Abrir reads the authorisation address and
 * requests the return address from a second thread, while Aguardar keeps an event loop running on
 * the calling thread so that the listener can answer. Cancelar is how the thread tells the loop
 * that the browser is done. Environment and hooks are global to the process, so only one instance
 * can be in use at a time.
 */
#pragma once
#include <QEventLoop>
#include <QTimer>
#include <QUrl>
#include <QUrlQuery>

#include <atomic>
#include <thread>

#include "FakeHttpServer.h"
#include "TDOZuHTTP.h"
#include "TPZ_Criptografia.h"
#include "mensagens/uTOtr_EmailApiBase.h"
#include "uT_TipoComumChaveOculta.h"

// The vendor's API (the OAuth client credentials) and every provider host (Google's and
// Microsoft's identity, user-info, Gmail and Graph) on loopback fakes, and a browser that
// follows the authorisation address back to the loopback listener with the query
// Retorno names ("{state}" stands for the state the address carried). The operator's
// wait ends when the listener closes it, or after the browser got a page that did not.
class ProvedoresFalsos {
public:
    ProvedoresFalsos()
    {
        // Set before the line below asks for the credentials key to encrypt the vendor's password.
        qputenv("ZELNAR_CHAVE_CREDENCIAIS", "chave-de-credenciais-teste-0123456789abcdef");
        qputenv("ZELNAR_CHAVE_API_UTIL_URL", (Vendor.Url() + QStringLiteral("/api")).toUtf8());
        qputenv("ZELNAR_CHAVE_API_UTIL_ZELNAR",
                "zelnar:"
                    + TPZ_Criptografia::CriptografarAES256(QStringLiteral("s3nha"), GetChaveOcultaCredenciais()).toUtf8());
        for (const char *h : Hosts())
            qputenv(QByteArray("ZELNAR_CHAVE_") + h, Provedor.Url().toUtf8());
        Vendor.Responder(QStringLiteral("/api/v2/sys/login"), 200, R"({"access_token":"vendor"})");
        Vendor.Responder(QStringLiteral("/api/v1/tokens/googletoken"), 200, R"({"client_id":"gid","client_secret":"gsecret"})");
        Vendor.Responder(QStringLiteral("/api/v1/tokens/microsofttoken"), 200, R"({"client_id":"mid","client_secret":"msecret"})");
        TNavegadorOAuth &n = TOtr_EmailApiBase::Navegador();
        n.Abrir = [this](const QString &pUrl) {
            UrlAutorizacao = pUrl;
            ++Aberturas;
            const QUrlQuery q(QUrl(pUrl).query());
            QString lRetorno = Retorno;
            // The state goes back as it came: with "state=xyz" in the address, the default Retorno
            // becomes "code=abc&state=xyz". A Retorno without the marker lets a test send a wrong
            // state or an error.
            lRetorno.replace(QStringLiteral("{state}"), q.queryItemValue(QStringLiteral("state")));
            // Only the port is taken from redirect_uri, which arrives percent-encoded inside the
            // query and is decoded before it is parsed as an address.
            const QString lDestino =
                QStringLiteral("http://127.0.0.1:%1/?%2")
                    .arg(QUrl(q.queryItemValue(QStringLiteral("redirect_uri"), QUrl::FullyDecoded)).port())
                    .arg(lRetorno);
            // Assigning to a std::thread that is still joinable ends the program, so the previous
            // visit is joined first. Cancelar is reset only after that, because the old thread
            // sets it to true as its last step.
            if (Navegador.joinable())
                Navegador.join();
            Cancelar = false;
            // The request blocks until the listener answers, and the listener needs the calling
            // thread's event loop, so the request cannot run there. An exception leaving the
            // thread would end the program; a failed request therefore leaves Pagina as it was and
            // still sets Cancelar.
            Navegador = std::thread([this, lDestino] {
                TDOZuHTTP h;
                try {
                    Pagina = QString::fromUtf8(h.HTTPMethod(QStringLiteral("GET"), lDestino).Body);
                } catch (...) {
                }
                Cancelar = true;
            });
        };
        n.Aguardar = [this](std::function<void()> &pFechar) {
            QEventLoop l;
            bool lOk = false;
            // pFechar refers to locals of this function, so it may be called only while Aguardar
            // is running. It is the one path that returns true.
            pFechar = [&] {
                lOk = true;
                l.quit();
            };
            QTimer t;
            // The flag is polled every 20 ms, as the browser thread does not touch the loop. Once
            // it is set, the listener has another 200 ms to call pFechar before the wait ends with
            // false.
            QObject::connect(&t, &QTimer::timeout, &l, [&] {
                if (Cancelar)
                    QTimer::singleShot(200, &l, [&] { l.quit(); });
            });
            t.start(20);
            // A limit of 10 seconds, so that a browser that never finishes fails the test instead
            // of hanging it.
            QTimer::singleShot(10000, &l, [&] { l.quit(); });
            l.exec();
            return lOk;
        };
        n.Progresso = {};
    }
    ~ProvedoresFalsos()
    {
        // The thread writes to Pagina and Cancelar, so it must end before the members are
        // destroyed. The hooks are cleared next because they capture this object.
        if (Navegador.joinable())
            Navegador.join();
        TOtr_EmailApiBase::Navegador() = {};
        TOtr_EmailApiBase::FINALIZAR();
        for (const char *h : Hosts())
            qunsetenv(QByteArray("ZELNAR_CHAVE_") + h);
        qunsetenv("ZELNAR_CHAVE_API_UTIL_URL");
        qunsetenv("ZELNAR_CHAVE_API_UTIL_ZELNAR");
    }
    static std::initializer_list<const char *> Hosts()
    {
        return {"OAUTH_GOOGLE_CONTAS", "OAUTH_GOOGLE_TOKEN",    "OAUTH_GOOGLE_API",
                "OAUTH_GMAIL_API",     "OAUTH_MICROSOFT_LOGIN", "OAUTH_MICROSOFT_GRAPH"};
    }
    // The requests of one path, in order.
    QList<TFakeHttpServer::TRequisicao> Pedidos(const QString &pCaminho) const
    {
        QList<TFakeHttpServer::TRequisicao> l;
        for (const auto &r : Provedor.Recebidas())
            if (r.Caminho.section(QLatin1Char('?'), 0, 0) == pCaminho)
                l << r;
        return l;
    }
    // Both providers link a mailbox and send.
    void Vincular()
    {
        // The Google and Microsoft tokens differ ("ga1" and "ma1"), so a test can tell which
        // provider an account was linked to.
        Provedor.Responder(QStringLiteral("/token"), 200, R"({"access_token":"ga1","refresh_token":"gr1"})");
        Provedor.Responder(QStringLiteral("/oauth2/v1/userinfo"), 200, R"({"email":"loja@gmail.com"})");
        Provedor.Responder(QStringLiteral("/consumers/oauth2/v2.0/token"), 200,
                           R"({"access_token":"ma1","refresh_token":"mr1","scope":"User.Read Mail.Send"})");
        Provedor.Responder(QStringLiteral("/v1.0/me"), 200, R"({"mail":"loja@outlook.com"})");
        Provedor.Responder(QStringLiteral("/v1.0/me/sendMail"), 202, "");
        Provedor.Responder(QStringLiteral("/gmail/v1/users/me/messages/send"), 200, R"({"id":"1"})");
    }

    TFakeHttpServer Vendor;
    TFakeHttpServer Provedor;
    QString Retorno = QStringLiteral("code=abc&state={state}");
    QString UrlAutorizacao;
    QString Pagina;
    // Written by the browser thread and read by the timer in Aguardar, hence atomic.
    std::atomic<bool> Cancelar{false};
    std::thread Navegador;
    int Aberturas = 0;
};
