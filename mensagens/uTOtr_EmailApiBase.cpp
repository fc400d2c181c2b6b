/*
 * Signs a mailbox in with OAuth at Google or Microsoft, renews its tokens and sends mail through
 * the provider's web API. GetAccessToken starts a loopback listener, opens the provider's page and
 * waits. The browser's return reaches HTTPServerCommandGet on the listener's thread, which posts
 * the state check and the code exchange to the GUI thread and then ends the wait. The base class
 * runs these flows over shared fields for state, verifier, tokens and error, while the provider
 * classes supply addresses, bodies, scopes and reply parsing. Instalar hands T_EMail the entry
 * point, Enviar.
 */
#include "mensagens/uTOtr_EmailApiBase.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMutex>
#include <QObject>
#include <QRandomGenerator>
#include <QSemaphore>
#include <QThread>
#include <QUrl>
#include <QUrlQuery>

#include <arpa/inet.h>
#include <atomic>
#include <cerrno>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

#include "Auxiliares.h"
#include "TPortaMensagem.h"
#include "uTOtr_ApiUtilZelnar.h"
#include "uT_TipoComumChaveOculta.h"
#include "uT_TipoComumException.h"

namespace {

// Work the listener hands to the GUI thread. It posts an event instead of asking Qt which
// thread it is on: that question adopts the plain thread into Qt, whose data then outlives it.
class TEventoTarefa : public QEvent {
public:
    static QEvent::Type Tipo()
    {
        // Registered once for the process; every later call gives the same number, so event() can
        // recognise the tasks by it.
        static const QEvent::Type t = QEvent::Type(QEvent::registerEventType());
        return t;
    }
    explicit TEventoTarefa(std::function<void()> pTarefa) : QEvent(Tipo()), Tarefa(std::move(pTarefa)) {}
    std::function<void()> Tarefa;
};

// Lives on the GUI thread (made there with the listener) and runs what the listener posts.
class TEntregaPrincipal : public QObject {
public:
    // Registers the event type while the listener is being built, before its thread exists to post
    // anything.
    TEntregaPrincipal() { TEventoTarefa::Tipo(); }
    bool event(QEvent *e) override
    {
        // Qt sends this object its own events too; those must go on to QObject, and only the
        // registered type may be cast below.
        if (e->type() != TEventoTarefa::Tipo())
            return QObject::event(e);
        static_cast<TEventoTarefa *>(e)->Tarefa();
        return true;
    }
};

}  // namespace

// A listener on 127.0.0.1 for the browser's return: one request per connection,
// answered with the page its handler gives, on a thread of its own.
class TOuvinteOAuth {
public:
    // Runs on the listener's thread; pParado turns true when the listener is stopping, and
    // pPrincipal takes posted work to the GUI thread.
    using TManipulador =
        std::function<QByteArray(const QString &pQuery, const std::atomic<bool> &pParado, QObject *pPrincipal)>;

    // The first port of pDe..pAte that binds; Porta() is -1 when none does.
    TOuvinteOAuth(int pDe, int pAte, TManipulador pManipulador) : FManipulador(std::move(pManipulador))
    {
        // A successful bind sets FSocket and so ends the loop. With 3000..5000 and 3000 already
        // taken, the first pass closes its socket and the second tries 3001.
        for (int p = pDe; p <= pAte && FSocket < 0; ++p) {
            const int s = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
            // No socket at all is not a matter of the port, so further ports are not tried.
            if (s < 0)
                break;
            sockaddr_in a{};
            a.sin_family = AF_INET;
            a.sin_port = htons(quint16(p));
            // Bound to loopback only: connections from other machines do not reach this port.
            a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            if (::bind(s, reinterpret_cast<sockaddr *>(&a), sizeof a) == 0 && ::listen(s, 4) == 0) {
                FSocket = s;
                FPorta = p;
            } else {
                ::close(s);
            }
        }
        // Started last, when every member is built and the socket already listens. Without a
        // socket there is no thread, and the destructor has nothing to join.
        if (FSocket >= 0)
            FThread = std::thread([this] { Executar(); });
    }
    ~TOuvinteOAuth()
    {
        // The order matters: raise the flag, wait for the thread to leave its loops, and only then
        // close the socket it was polling.
        FParar = true;
        if (FThread.joinable())
            FThread.join();
        if (FSocket >= 0)
            ::close(FSocket);
    }
    int Porta() const { return FPorta; }

private:
    void Executar()
    {
        // The poll wakes every 100 ms even with no visitor, so an idle listener notices FParar
        // within about that time.
        while (!FParar) {
            pollfd p{FSocket, POLLIN, 0};
            if (::poll(&p, 1, 100) <= 0)
                continue;
            const int c = ::accept4(FSocket, nullptr, nullptr, SOCK_CLOEXEC);
            if (c >= 0) {
                // Connections are served one after another on this thread; others wait in the
                // listen queue until this one is answered.
                Atender(c);
                ::close(c);
            }
        }
    }
    void Atender(int c)
    {
        // The request line is all that matters: the browser sends a GET with the query.
        QByteArray lPedido;
        // Reads until the blank line that ends the headers, since one recv may bring just a piece
        // of the request. About 16 KB bounds what is kept, and the 5 seconds count for each wait,
        // not for the whole request.
        while (!lPedido.contains("\r\n\r\n") && lPedido.size() < 16384 && !FParar) {
            pollfd p{c, POLLIN, 0};
            if (::poll(&p, 1, 5000) <= 0)
                return;
            char b[2048];
            const ssize_t n = ::recv(c, b, sizeof b, 0);
            // Zero means the browser closed its side, negative is an error; what has arrived so
            // far is still parsed.
            if (n <= 0)
                break;
            lPedido.append(b, n);
        }
        const QByteArray lLinha = lPedido.left(lPedido.indexOf("\r\n"));
        // For "GET /?state=a&code=b HTTP/1.1" the second part is "/?state=a&code=b", the question
        // mark is at 1 and the query becomes "state=a&code=b". A target without a question mark
        // gives an empty query, which the handler still answers with a page.
        const QList<QByteArray> lPartes = lLinha.split(' ');
        const QByteArray lAlvo = lPartes.size() >= 2 ? lPartes.at(1) : QByteArray();
        const qsizetype q = lAlvo.indexOf('?');
        const QString lQuery = q < 0 ? QString() : QString::fromUtf8(lAlvo.mid(q + 1));
        // The handler may block here while the GUI thread does the exchange, so the browser gets
        // its page only after the outcome is known.
        const QByteArray lCorpo = FManipulador(lQuery, FParar, &FPrincipal);
        // Content-Length counts the UTF-8 bytes of the page, not its characters; accented text
        // would be cut short otherwise.
        const QByteArray r = "HTTP/1.1 200 OK\r\nContent-Type: text/html; charset=utf-8\r\nCache-Control: no-store\r\n"
                             "Connection: close\r\nContent-Length: "
                             + QByteArray::number(lCorpo.size()) + "\r\n\r\n" + lCorpo;
        qsizetype lEnviado = 0;
        while (lEnviado < r.size()) {
            // send may take only part of the data, hence the running offset. MSG_NOSIGNAL turns a
            // browser that has already gone into an error return instead of a SIGPIPE that would
            // end the process.
            const ssize_t n = ::send(c, r.constData() + lEnviado, size_t(r.size() - lEnviado), MSG_NOSIGNAL);
            if (n <= 0)
                break;
            lEnviado += n;
        }
    }

    TManipulador FManipulador;
    // Belongs to the thread that builds the listener, which is where its events run. Qt drops the
    // events still pending for an object when it is destroyed, so a task not yet run goes away
    // with the listener.
    TEntregaPrincipal FPrincipal;
    int FSocket = -1;
    int FPorta = -1;
    // Written by the destructor and read by the listener's thread, both in its own loops and
    // inside the handler while that waits for the GUI thread.
    std::atomic<bool> FParar{false};
    std::thread FThread;
};

namespace {

// The client id and secret of one provider, with the lock that must be held to read or change
// them.
struct TCredenciais {
    QMutex Trava;
    QString Id, Secret;
};
// A function-local static, so the one instance is built on first use and every caller shares it.
TCredenciais &CredenciaisGoogle()
{
    static TCredenciais c;
    return c;
}
TCredenciais &CredenciaisMicrosoft()
{
    static TCredenciais c;
    return c;
}

using TConsultaToken = bool (TOtr_ApiUtilZelnar::*)(TApiUtilControllers, QString &, QString &);
// Fetched once per provider and process from the vendor; in memory only.
QString Credencial(TCredenciais &c, bool pSecret, TConsultaToken pConsulta, const char *pErro)
{
    // Held during the fetch as well: a second thread asking meanwhile waits here and then finds
    // the values filled in, instead of fetching again.
    QMutexLocker l(&c.Trava);
    // Tests only the value asked for, but one fetch fills both, so asking for the id and then the
    // secret normally costs a single query.
    if ((pSecret ? c.Secret : c.Id).isEmpty()) {
        TOtr_ApiUtilZelnar a;
        c.Id.clear();
        c.Secret.clear();
        if (!(a.*pConsulta)(TApUtlUsr_Zelnar, c.Id, c.Secret))
            throw TExceptionErroInterno(QString::fromUtf8(pErro) + S("\r") + a.Erro());
    }
    return pSecret ? c.Secret : c.Id;
}

// Random bytes from the system's generator as URL-safe text. pBytes must be a multiple of 4,
// because the buffer is filled in 32-bit words: 24 bytes are 6 words and give 32 characters, 48
// bytes are 12 words and give 64, inside the 43 to 128 that PKCE allows for a verifier.
QString Aleatorio(int pBytes)
{
    QByteArray b(pBytes, Qt::Uninitialized);
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32 *>(b.data()), pBytes / 4);
    return QString::fromLatin1(b.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

// Fills the shared page template. The texts go into the HTML unescaped, so they must be fixed
// strings as in the callers here, not anything taken from the query.
QByteArray Pagina(const char *pTitulo, const char *pCabecalho, const char *pTexto, const char *pFundo,
                  const char *pCor)
{
    return QStringLiteral(
               "<!DOCTYPE html><html lang=\"pt-BR\"><head><meta charset=\"UTF-8\"><meta name=\"viewport\" "
               "content=\"width=device-width, initial-scale=1.0\"><title>%1</title><style>body{margin:0;height:100vh;"
               "display:flex;align-items:center;justify-content:center;background:%4;font-family:\"Segoe UI\",Tahoma,"
               "Geneva,Verdana,sans-serif}.card{background:#fff;padding:20px 40px;border-radius:10px;box-shadow:0 4px "
               "8px rgba(0,0,0,0.1);text-align:center}h1{color:%5}p{color:#666;font-size:14px}</style></head><body>"
               "<div class=\"card\"><h1>%2</h1><p>%3</p></div></body></html>")
        .arg(QString::fromUtf8(pTitulo), QString::fromUtf8(pCabecalho), QString::fromUtf8(pTexto),
             QString::fromLatin1(pFundo), QString::fromLatin1(pCor))
        .toUtf8();
}
// For a return that carries an error, or one that does not belong to the authorisation in
// progress.
QByteArray PaginaA()
{
    return Pagina("Erro de Autenticação", "Erro de Autenticação",
                  "Houve um problema ao capturar o código de autorização. Tente novamente.", "#f8d7da", "#721c24");
}
// For a return whose state matches but which brings no code.
QByteArray PaginaC()
{
    return Pagina("Erro de Autenticação", "Erro de Autenticação", "Não foi possível capturar o código de autorização.",
                  "#f8d7da", "#721c24");
}
QByteArray PaginaB()
{
    // The card of the others with a button that takes the browser back to the consent.
    QByteArray p = Pagina("Consentimento Necessário", "Consentimento Necessário",
                          "Você não aceitou todos os consentimentos necessários. Tente novamente.", "#fff3cd",
                          "#856404");
    // Both replacements look for exact pieces of Pagina's template. If that markup changes, they
    // match nothing and the button or its style silently disappears.
    p.replace("</style>", "button{margin-top:15px;background:#856404;color:#fff;font-size:14px;padding:10px 20px;"
                          "border:none;border-radius:5px;cursor:pointer}button:hover{background:#704a02}</style>");
    p.replace("</p></div>", "</p><button onclick=\"history.back()\">Voltar</button></div>");
    return p;
}
// Shown once the exchange has been run. Whether it succeeded is told by FErro, not by this page.
QByteArray PaginaD()
{
    return Pagina("Autenticação Concluída", "Autenticação Concluída!", "Você pode fechar esta janela com segurança.",
                  "#d4edda", "#155724");
}

// False as well when there is no application object, so a process without one shows no progress.
bool NaThreadPrincipal()
{
    return QCoreApplication::instance() && QThread::currentThread() == QCoreApplication::instance()->thread();
}

}  // namespace

// What the listener's thread may still reach of its object: cleared when the object goes,
// so work handed to the GUI thread after that finds nothing.
struct TVidaOAuth {
    // Set by the base constructor and cleared by the destructor. The holder itself is shared with
    // the listener's handler and the posted tasks, so it can still be read after the object is
    // gone.
    std::atomic<TOtr_EmailApiBase *> Objeto{nullptr};
};

namespace {

// Runs pTarefa on the GUI thread with the object, if it still lives; with pEsperar the
// listener waits for it, but never past its own stop (the GUI thread may be the one stopping it).
// Called on the listener's thread only.
bool NaPrincipal(QObject *pPrincipal, const std::shared_ptr<TVidaOAuth> &pVida,
                 const std::function<void(TOtr_EmailApiBase *)> &pTarefa, bool pEsperar, const std::atomic<bool> &pParado)
{
    // Without an application there is no event loop to post to, so the task runs right here on the
    // listener's thread.
    if (!QCoreApplication::instance()) {
        if (TOtr_EmailApiBase *o = pVida->Objeto)
            pTarefa(o);
        return true;
    }
    // Shared with the task because this function may return first, either without waiting or on a
    // stop, and the task still releases it later.
    auto lFeito = std::make_shared<QSemaphore>();
    QCoreApplication::postEvent(pPrincipal, new TEventoTarefa([pVida, pTarefa, lFeito] {
                                    if (TOtr_EmailApiBase *o = pVida->Objeto)
                                        pTarefa(o);
                                    // Released even when the object is gone; otherwise a waiting
                                    // listener would go on until it is stopped.
                                    lFeito->release();
                                }));
    // Waits in slices of 50 ms and looks at the stop flag between them. A plain acquire would
    // deadlock when the GUI thread is inside the listener's destructor, joining this very thread.
    while (pEsperar && !lFeito->tryAcquire(1, 50))
        if (pParado)
            return false;
    return true;
}

QString Form(std::initializer_list<std::pair<const char *, QString>> pCampos)
{
    QStringList l;
    for (const auto &[n, v] : pCampos)
        l << QString::fromLatin1(n) + QLatin1Char('=') + QString::fromLatin1(QUrl::toPercentEncoding(v));
    return l.join(QLatin1Char('&'));
}

QByteArray Json(const QJsonObject &o)
{
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

}  // namespace

// ---- base -------------------------------------------------------------------------------

TOtr_EmailApiBase::TOtr_EmailApiBase(TComponent *AOwner) : TComponent(AOwner), FVida(std::make_shared<TVidaOAuth>())
{
    FVida->Objeto = this;
}

TOtr_EmailApiBase::~TOtr_EmailApiBase()
{
    // Cleared before the listener is stopped, so a task that runs from now on finds no object. The
    // reset then joins the thread while the fields of this object still exist.
    FVida->Objeto = nullptr;
    HTTPServer.reset();
    // Takes down a progress display left open. FProgressoVisivel is only set when one was really
    // shown, so ExibirProgress need not be asked again.
    if (FProgressoVisivel && Navegador().Progresso && NaThreadPrincipal())
        Navegador().Progresso(QString());
}

// Builds the provider class for an account type and gives the caller ownership; a type other than
// these two throws instead of returning null.
std::unique_ptr<TOtr_EmailApiBase> TOtr_EmailApiBase::getInstance(int pTipo)
{
    switch (pTipo) {
    case EEmailPrv_Outlook:
        return std::make_unique<TOtr_MicrosoftAPI>();
    case EEmailPrv_GMail:
        return std::make_unique<TOtr_GoogleEmailAPI>();
    default:
        throw TExceptionValidacao(S("Provedor de Email não implementado!"));
    }
}

// One set of browser, wait and progress hooks for the whole process. The hooks can be unset, which
// is why the methods here test them before calling.
TNavegadorOAuth &TOtr_EmailApiBase::Navegador()
{
    static TNavegadorOAuth n;
    return n;
}

// Empties both credential caches, each under its own lock. A later request for an id or secret
// simply fetches them again.
void TOtr_EmailApiBase::FINALIZAR()
{
    for (TCredenciais *c : {&CredenciaisGoogle(), &CredenciaisMicrosoft()}) {
        QMutexLocker l(&c->Trava);
        c->Id.clear();
        c->Secret.clear();
    }
}

// Gives the base address of a provider service: the configured one, or pPadrao when the setting is
// blank. Every address in this code that receives a token, code or secret is built on it.
QString TOtr_EmailApiBase::Host(const char *pConfiguracao, const char *pPadrao)
{
    QString h = GetConfiguracaoOculta(pConfiguracao).trimmed();
    if (h.isEmpty())
        h = QString::fromLatin1(pPadrao);
    // The callers append paths that begin with a slash, so a configured address ending in "//"
    // loses both here and the joined address has just one.
    while (h.endsWith(QLatin1Char('/')))
        h.chop(1);
    // QUrl lower-cases scheme and host, so "HTTPS" in the setting passes too. The default goes
    // through the same check.
    const QUrl u(h);
    // Tokens and client secrets travel here: never in clear but on this machine's loopback.
    if (u.scheme() != QLatin1String("https")
        && !(u.scheme() == QLatin1String("http") && (u.host() == QLatin1String("127.0.0.1") || u.host() == QLatin1String("localhost"))))
        throw TExceptionValidacao(S("O endereço do provedor de e-mail %1 precisa usar HTTPS.").arg(QString::fromLatin1(pConfiguracao)));
    return h;
}

// Depends on FPort, so the listener must be up before this is called. OAuth requires the exchange
// to repeat the address used in the authorisation, which is why both take it from here.
QString TOtr_EmailApiBase::RedirectUri() const
{
    return S("http://localhost:") + QString::number(FPort);
}

// The S256 challenge: SHA-256 of the verifier, 32 bytes, written as 43 URL-safe characters without
// padding. The browser carries only this; the verifier itself follows in the exchange, where the
// provider compares the two.
QString TOtr_EmailApiBase::DesafioPKCE() const
{
    return QString::fromLatin1(QCryptographicHash::hash(FVerificador.toLatin1(), QCryptographicHash::Sha256)
                                   .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

// Does nothing when progress is switched off, off the GUI thread or without a hook, so the flows
// can call it unconditionally.
void TOtr_EmailApiBase::MostrarProgresso(const QString &pTexto)
{
    if (!ExibirProgress || !NaThreadPrincipal() || !Navegador().Progresso)
        return;
    FProgressoVisivel = true;
    Navegador().Progresso(pTexto);
}

void TOtr_EmailApiBase::OcultarProgresso()
{
    // The flag keeps the hook from being called when nothing is on display, as at the start of
    // GetAccessToken.
    if (!ExibirProgress || !NaThreadPrincipal() || !Navegador().Progresso || !FProgressoVisivel)
        return;
    FProgressoVisivel = false;
    Navegador().Progresso(QString());
}

// Keeps the text in FErro, where a later error replaces an earlier one, and shows it only when
// ExibirProgress is on. With it off, as in Enviar, the caller has to read FErro.
void TOtr_EmailApiBase::RegistrarErro(const QString &pTexto)
{
    FErro = pTexto;
    if (ExibirProgress) {
        OcultarProgresso();
        TPortaMensagem::Avisar(pTexto);
    }
}

bool TOtr_EmailApiBase::Autenticar(QString &pAccessToken, QString &pRefreshToken)
{
    pAccessToken.clear();
    pRefreshToken.clear();
    FErro.clear();
    const bool r = GetAccessToken();
    pAccessToken = FAccessToken;
    pRefreshToken = FRefreshToken;
    // Both are needed: the first only tells how the wait ended, while a failed exchange reports
    // itself through FErro.
    return r && FErro.isEmpty();
}

// Checks an account by renewing its token without opening the browser. Both parameters are read
// and written; the caller must keep what comes back, since a renewal may replace the refresh token
// as well.
bool TOtr_EmailApiBase::VerificarConta(QString &pAccessToken, QString &pRefreshToken)
{
    FErro.clear();
    FAccessToken = pAccessToken;
    FRefreshToken = pRefreshToken;
    const bool r = RefreshAccessToken(false);
    pAccessToken = FAccessToken;
    pRefreshToken = FRefreshToken;
    return r && FErro.isEmpty();
}

bool TOtr_EmailApiBase::GetAccessToken()
{
    OcultarProgresso();
    // Checked before anything starts: with no way to open the browser or to wait, no listener is
    // opened.
    if (!Navegador().Abrir || !Navegador().Aguardar) {
        RegistrarErro(S("Não é possível autenticar a conta de e-mail nesta estação."));
        return false;
    }
    // Ends the previous attempt's listener first, which joins its thread and frees its port before
    // the state and verifier change.
    HTTPServer.reset();
    // Fresh for each attempt, and set before the listener starts and the address is built, because
    // both the check of the return and the challenge depend on them.
    FEstado = Aleatorio(24);
    FVerificador = Aleatorio(48);
    // The handler captures the shared holder and not this, so the listener's thread has no direct
    // pointer to the object.
    HTTPServer = std::make_unique<TOuvinteOAuth>(
        3000, 5000, [lVida = FVida](const QString &q, const std::atomic<bool> &pParado, QObject *pPrincipal) {
            return HTTPServerCommandGet(lVida, q, pParado, pPrincipal);
        });
    // Must come before GetAuthorizationUrl, which puts this port into the redirect address.
    FPort = HTTPServer->Porta();
    Navegador().Abrir(GetAuthorizationUrl());
    FCallBackLogin = {};
    // The wait hands its closer over before it starts waiting.
    bool lOk = Navegador().Aguardar(FCallBackLogin);
    FCallBackLogin = {};
    // A late return finds nothing to exchange.
    FEstado.clear();
    // The listener is left running on purpose of the flow: the last page may still be on its way
    // to the browser. The next attempt or the destructor stops it.
    return lOk;
}

// Runs on the listener's thread, so it works on its own copies of the query and reaches the
// object's fields only inside tasks given to NaPrincipal.
QByteArray TOtr_EmailApiBase::HTTPServerCommandGet(const std::shared_ptr<TVidaOAuth> &pVida, const QString &pQuery,
                                                   const std::atomic<bool> &pParado, QObject *pPrincipal)
{
    const QUrlQuery q(pQuery);
    QString lTexto;
    // One decoded "name=value" line per parameter, in the order received; both the error test and
    // ConsentimentoIncompleto read this text.
    for (const auto &[n, v] : q.queryItems(QUrl::FullyDecoded))
        lTexto += n + QLatin1Char('=') + v + QLatin1Char('\n');
    // Looks at the start only, so it answers a query whose first parameter begins with "error",
    // such as "error=access_denied". The state is not used up by it.
    if (lTexto.startsWith(QLatin1String("error")))
        return PaginaA();
    const QString lEstado = q.queryItemValue(S("state"), QUrl::FullyDecoded);
    const QString lCode = q.queryItemValue(S("code"), QUrl::FullyDecoded);
    // A return that does not bring this authorisation's state back is not ours: nothing is
    // exchanged. The state is taken once, so a repeated return exchanges nothing either.
    int lResultado = 0;  // 0 not ours, 1 no code, 2 exchanged, 3 consent incomplete
    NaPrincipal(
        pPrincipal, pVida,
        [&](TOtr_EmailApiBase *o) {
            // The empty test matters: outside an authorisation FEstado is empty, and a return
            // without a state would otherwise compare equal.
            if (o->FEstado.isEmpty() || lEstado != o->FEstado)
                return;
            // Asked before the code is used. FEstado stays as it is, so the page's button can lead
            // back to the consent and the next return is still accepted.
            if (o->ConsentimentoIncompleto(lTexto)) {
                lResultado = 3;
                return;
            }
            if (lCode.isEmpty()) {
                lResultado = 1;
                return;
            }
            // Cleared before the exchange starts, and not put back if the exchange fails; a new
            // attempt begins with a new state.
            o->FEstado.clear();
            o->ExchangeCodeForTokens(lCode);
            lResultado = 2;
        },
        true, pParado);
    // Zero also remains when the object is gone or the listener was stopped before the task ran.
    if (lResultado == 0)
        return PaginaA();
    if (lResultado == 1)
        return PaginaC();
    if (lResultado == 3)
        return PaginaB();
    // Ends the wait in GetAccessToken, after a failed exchange too. It is posted without waiting,
    // so the final page does not depend on what the GUI thread does next. The callback is tested
    // because the wait may already be over and have cleared it.
    NaPrincipal(
        pPrincipal, pVida,
        [](TOtr_EmailApiBase *o) {
            if (o->FCallBackLogin)
                o->FCallBackLogin();
        },
        false, pParado);
    return PaginaD();
}

// Trades the code for the two tokens. It returns nothing: success is seen in the token fields,
// failure in FErro.
void TOtr_EmailApiBase::ExchangeCodeForTokens(const QString &pCode)
{
    MostrarProgresso(S("Autenticando..."));
    try {
        QString lTipo;
        const QByteArray lCorpo = CorpoTroca(pCode, lTipo);
        // The HTTP object is reused between calls, so headers such as the bearer token of an
        // earlier getEmail must go first.
        FHttp.ClearHeaders();
        FHttp.SetCorpo(lCorpo, lTipo);
        const TDOZuHTTPResposta &r = FHttp.HTTPMethod(S("POST"), UrlToken());
        if (r.StatusCode == 401) {
            RegistrarErro(S("Erro de autenticação: código 401 - token inválido ou expirado."));
        } else if (r.StatusCode == 200) {
            const QJsonDocument d = QJsonDocument::fromJson(r.Body);
            if (d.isObject()) {
                const QJsonObject o = d.object();
                // Both tokens are required before either field is written, so an incomplete reply
                // leaves no half-updated pair.
                if (!o.contains(S("access_token")) || !o.contains(S("refresh_token")))
                    throw TExceptionErroInterno(S("resposta sem os tokens"));
                FAccessToken = o.value(S("access_token")).toString();
                FRefreshToken = o.value(S("refresh_token")).toString();
                // Called with both token fields already filled, so a provider class can work with
                // them.
                TokensObtidos();
            }
        } else {
            RegistrarErro(S("Erro ao tentar autenticar: ") + r.StatusText);
        }
    } catch (const Exception &E) {
        RegistrarErro(S("Erro ao tentar autenticar: ") + E.Message());
    }
    OcultarProgresso();
}

// Gets a new access token with FRefreshToken. When the provider refuses, pInterativo decides
// between a full sign-in in the browser and an error.
bool TOtr_EmailApiBase::RefreshAccessToken(bool pInterativo)
{
    try {
        QString lTipo;
        const QByteArray lCorpo = CorpoRenovacao(lTipo);
        FHttp.ClearHeaders();
        FHttp.SetCorpo(lCorpo, lTipo);
        const TDOZuHTTPResposta &r = FHttp.HTTPMethod(S("POST"), UrlToken());
        const QJsonDocument d = QJsonDocument::fromJson(r.Body);
        if (r.StatusCode == 200 && !d.isObject())
            return false;
        // A reply counts as refused when the status is not 200, when it has no access_token, or
        // when a required scope is absent below.
        bool lRecusada = r.StatusCode != 200 || !d.object().contains(S("access_token"));
        if (!lRecusada) {
            // Scopes arrive as one space-separated string and are compared whole. For Microsoft,
            // "User.Read Mail.Send" passes in either order, while "User.Read" alone is refused
            // because sending would not be allowed.
            const QStringList lEscopos = d.object().value(S("scope")).toString().split(QLatin1Char(' '));
            for (const QString &e : EscoposExigidos())
                if (!lEscopos.contains(e))
                    lRecusada = true;
        }
        if (lRecusada) {
            if (pInterativo)
                return GetAccessToken();
            RegistrarErro(S("Erro ao tentar autenticar"));
            return false;
        }
        const QJsonObject o = d.object();
        // For a provider that issues a new refresh token at each renewal, the old one must be
        // replaced. The check comes before either field is written, so a reply without it leaves
        // the stored pair untouched.
        if (RenovacaoTrocaRefresh()) {
            if (!o.contains(S("refresh_token")))
                throw TExceptionErroInterno(S("resposta sem o refresh_token"));
            FRefreshToken = o.value(S("refresh_token")).toString();
        }
        FAccessToken = o.value(S("access_token")).toString();
        return true;
    } catch (const Exception &E) {
        RegistrarErro(S("Erro ao tentar atualizar o token: ") + E.Message());
        return false;
    }
}

// Asks the provider which address the token belongs to. The given tokens are stored first because
// a renewal reads FRefreshToken from the object.
QString TOtr_EmailApiBase::getEmail(const QString &pAccessToken, const QString &pRefreshToken)
{
    FErro.clear();
    FAccessToken = pAccessToken;
    FRefreshToken = pRefreshToken;
    if (FAccessToken.isEmpty()) {
        RegistrarErro(S("Access Token não informado"));
        return QString();
    }
    FHttp.ClearHeaders();
    FHttp.AddHeader(S("Authorization"), S("Bearer ") + FAccessToken);
    FHttp.AddHeader(S("Content-Type"), S("application/json"));
    // Empties the body that an earlier POST may have left in the shared HTTP object.
    FHttp.SetCorpo(QByteArray());
    const TDOZuHTTPResposta r = FHttp.HTTPMethod(S("GET"), UrlEmail());
    if (r.StatusCode == 200) {
        const QJsonDocument d = QJsonDocument::fromJson(r.Body);
        QString lEmail;
        if (d.isObject() && EmailDaResposta(d.object(), lEmail))
            return lEmail;
        RegistrarErro(S("E-mail não encontrado no retorno da API."));
        return QString();
    }
    if (r.StatusCode == 401) {
        if (RefreshAccessToken(false))
            return getEmail(FAccessToken, FRefreshToken);
        RegistrarErro(S("Falha ao renovar Access Token."));
        return QString();
    }
    RegistrarErro(S("Erro ao obter e-mail: ") + r.StatusText);
    return QString();
}

// ---- Google -----------------------------------------------------------------------------

const QString &TOtr_GoogleEmailAPI::Escopos()
{
    // Space-separated as the authorisation address needs it. The final space is part of the text,
    // so code that splits it has to trim first.
    static const QString s = S("https://www.googleapis.com/auth/gmail.send https://www.googleapis.com/auth/userinfo.profile "
                               "https://www.googleapis.com/auth/userinfo.email ");
    return s;
}

QString TOtr_GoogleEmailAPI::getClientId()
{
    return Credencial(CredenciaisGoogle(), false, &TOtr_ApiUtilZelnar::ConsultaTokenGoogle,
                      "Ocorreu um erro ao capturar o token do Google");
}

// Uses the same cache as getClientId, so whichever is asked first normally fills both.
QString TOtr_GoogleEmailAPI::getClientSecret()
{
    return Credencial(CredenciaisGoogle(), true, &TOtr_ApiUtilZelnar::ConsultaTokenGoogle,
                      "Ocorreu um erro ao capturar o token do Google");
}

QString TOtr_GoogleEmailAPI::GetAuthorizationUrl()
{
    // access_type=offline makes Google issue a refresh token, and prompt=consent makes it do so
    // again for an account that had already agreed. ExchangeCodeForTokens fails without one.
    return Host("OAUTH_GOOGLE_CONTAS", "https://accounts.google.com") + S("/o/oauth2/auth?client_id=")
           + QString::fromLatin1(QUrl::toPercentEncoding(getClientId())) + S("&redirect_uri=") + RedirectUri()
           + S("&response_type=code&scope=") + QString::fromLatin1(QUrl::toPercentEncoding(Escopos()))
           + S("&prompt=consent&access_type=offline&state=") + FEstado + S("&code_challenge=") + DesafioPKCE()
           + S("&code_challenge_method=S256");
}

QString TOtr_GoogleEmailAPI::UrlToken()
{
    return Host("OAUTH_GOOGLE_TOKEN", "https://oauth2.googleapis.com") + S("/token");
}

// Returns the JSON body and sets pTipo to its content type. The verifier must be the one whose
// challenge went into this attempt's authorisation address.
QByteArray TOtr_GoogleEmailAPI::CorpoTroca(const QString &pCode, QString &pTipo)
{
    pTipo = S("application/json");
    return Json({{S("code"), pCode},
                 {S("client_id"), getClientId()},
                 {S("client_secret"), getClientSecret()},
                 {S("redirect_uri"), RedirectUri()},
                 {S("grant_type"), S("authorization_code")},
                 {S("code_verifier"), FVerificador}});
}

QByteArray TOtr_GoogleEmailAPI::CorpoRenovacao(QString &pTipo)
{
    pTipo = S("application/json");
    return Json({{S("client_id"), getClientId()},
                 {S("client_secret"), getClientSecret()},
                 {S("refresh_token"), FRefreshToken},
                 {S("grant_type"), S("refresh_token")}});
}

QStringList TOtr_GoogleEmailAPI::EscoposExigidos() const
{
    // Without the trim the closing space would add a fourth, empty scope to the three, and an
    // ordinary reply would be refused for not containing it.
    return Escopos().trimmed().split(QLatin1Char(' '));
}

QString TOtr_GoogleEmailAPI::UrlEmail()
{
    return Host("OAUTH_GOOGLE_API", "https://www.googleapis.com") + S("/oauth2/v1/userinfo?alt=json");
}

bool TOtr_GoogleEmailAPI::EmailDaResposta(const QJsonObject &pResposta, QString &pEmail) const
{
    if (!pResposta.contains(S("email")))
        return false;
    pEmail = pResposta.value(S("email")).toString();
    return true;
}

// The refresh token is not used here: an access token the provider rejects ends in an error, so
// the caller must bring one that is still valid.
bool TOtr_GoogleEmailAPI::SendEmail(const QString &pAccessToken, const QString &, const QString &pAssunto,
                                    const QString &pMensagem, bool pIsHTML, TEMailPrioridade pPrioridade,
                                    const TDestinatario &pDestinatario, const TDestinatario &pResponderPara,
                                    const TDestinatario &pCopia, const TDestinatario &pCopiaOculta,
                                    const TAnexos &pAnexos)
{
    FErro.clear();
    if (pAccessToken.isEmpty()) {
        RegistrarErro(S("Access Token não informado"));
        return false;
    }
    TEMailConfig c;
    // Gmail writes the mailbox's own address as the sender.
    c.EMail = S("me@zelnar.invalid");
    c.Formato = pIsHTML ? EmailFor_HTML : EmailFor_TEXTO;
    // Gmail's "normal" takes the medium priority too.
    c.Prioridade = pPrioridade == EmailPr_Media ? EmailPr_Normal : pPrioridade;
    TMensagem m;
    m.Destinatario = pDestinatario;
    m.ComCopia = pCopia;
    m.ComCopiaOculta = pCopiaOculta;
    m.ResponderPara = pResponderPara;
    m.Anexos = pAnexos;
    m.Assunto = pAssunto;
    m.Mensagem = pMensagem;
    // The API takes the message's text URL-safe Base64 encoded.
    const QByteArray lRaw = T_EMail::MontarMIME(c, m, false, true).toBase64(QByteArray::Base64UrlEncoding);
    Http().ClearHeaders();
    Http().AddHeader(S("Authorization"), S("Bearer ") + pAccessToken);
    Http().SetCorpo(Json({{S("raw"), QString::fromLatin1(lRaw)}}), S("application/json"));
    const TDOZuHTTPResposta &r = Http().HTTPMethod(
        S("POST"), Host("OAUTH_GMAIL_API", "https://gmail.googleapis.com") + S("/gmail/v1/users/me/messages/send"));
    if (r.StatusCode == 200)
        return true;
    RegistrarErro(S("Erro no envio: ") + r.StatusText);
    return false;
}

// ---- Microsoft --------------------------------------------------------------------------

QString TOtr_MicrosoftAPI::getClientId()
{
    // The secret comes with the id and is never sent: a desktop client proves itself with PKCE.
    return Credencial(CredenciaisMicrosoft(), false, &TOtr_ApiUtilZelnar::ConsultaTokenMicrosoft,
                      "Ocorreu um erro ao capturar o token da Microsoft");
}

QString TOtr_MicrosoftAPI::GetAuthorizationUrl()
{
    // The five values are filled in by a single arg call. Chained calls would take the "%20" of
    // the encoded scopes for a place marker. offline_access is what makes Microsoft issue the
    // refresh token that the exchange requires.
    return Host("OAUTH_MICROSOFT_LOGIN", "https://login.microsoftonline.com")
           + S("/consumers/oauth2/v2.0/authorize?client_id=%1&response_type=code&redirect_uri=%2&response_mode=query"
               "&scope=%3&prompt=login&state=%4&code_challenge=%5&code_challenge_method=S256")
                 .arg(QString::fromLatin1(QUrl::toPercentEncoding(getClientId())), RedirectUri(),
                      QString::fromLatin1(QUrl::toPercentEncoding(S("offline_access User.Read Mail.Send"))), FEstado,
                      DesafioPKCE());
}

QString TOtr_MicrosoftAPI::UrlToken()
{
    // Uses the same "consumers" segment, meaning personal accounts, as the authorisation address;
    // the two must be changed together.
    return Host("OAUTH_MICROSOFT_LOGIN", "https://login.microsoftonline.com") + S("/consumers/oauth2/v2.0/token");
}

// Form-encoded where Google's counterpart is JSON; pTipo tells the caller which content type to
// send with it.
QByteArray TOtr_MicrosoftAPI::CorpoTroca(const QString &pCode, QString &pTipo)
{
    pTipo = S("application/x-www-form-urlencoded");
    return Form({{"client_id", getClientId()},
                 {"grant_type", S("authorization_code")},
                 {"code", pCode},
                 {"redirect_uri", RedirectUri()},
                 {"code_verifier", FVerificador}})
        .toUtf8();
}

QByteArray TOtr_MicrosoftAPI::CorpoRenovacao(QString &pTipo)
{
    pTipo = S("application/x-www-form-urlencoded");
    return Form({{"client_id", getClientId()},
                 {"grant_type", S("refresh_token")},
                 {"refresh_token", FRefreshToken},
                 {"redirect_uri", RedirectUri()}})
        .toUtf8();
}

QStringList TOtr_MicrosoftAPI::EscoposExigidos() const
{
    // User.Read serves the address query and Mail.Send the sending. offline_access is asked for at
    // sign-in but not demanded here.
    return {S("User.Read"), S("Mail.Send")};
}

QString TOtr_MicrosoftAPI::UrlEmail()
{
    return Host("OAUTH_MICROSOFT_GRAPH", "https://graph.microsoft.com") + S("/v1.0/me");
}

bool TOtr_MicrosoftAPI::EmailDaResposta(const QJsonObject &pResposta, QString &pEmail) const
{
    // In order of preference: the sign-in name is used only when the reply has no "mail" field.
    for (const char *k : {"mail", "userPrincipalName"})
        if (pResposta.contains(QLatin1String(k))) {
            pEmail = pResposta.value(QLatin1String(k)).toString();
            return true;
        }
    return false;
}

// Builds the whole sendMail request in memory, attachments included. An attachment that cannot be
// read throws, so the message is not sent without it.
QByteArray TOtr_MicrosoftAPI::CorpoMensagem(const QString &pAssunto, const QString &pMensagem, bool pIsHTML,
                                            TEMailPrioridade pPrioridade, const TDestinatario &pDestinatario,
                                            const TDestinatario &pResponderPara, const TDestinatario &pCopia,
                                            const TDestinatario &pCopiaOculta, const TAnexos &pAnexos)
{
    // Wraps each address in the nested object that Graph expects for a recipient; the same shape
    // serves To, Cc, Bcc and Reply-To.
    const auto lLista = [](const TDestinatario &l) {
        QJsonArray a;
        for (const QString &e : l)
            a.append(QJsonObject{{S("emailAddress"), QJsonObject{{S("address"), e}}}});
        return a;
    };
    QJsonObject m;
    m.insert(S("subject"), pAssunto);
    m.insert(S("body"), QJsonObject{{S("contentType"), pIsHTML ? S("HTML") : S("Text")}, {S("content"), pMensagem}});
    m.insert(S("toRecipients"), lLista(pDestinatario));
    // Cc, Bcc, attachments and Reply-To are left out of the request when empty, while toRecipients
    // is written in any case.
    if (!pCopia.isEmpty())
        m.insert(S("ccRecipients"), lLista(pCopia));
    if (!pCopiaOculta.isEmpty())
        m.insert(S("bccRecipients"), lLista(pCopiaOculta));
    if (!pAnexos.isEmpty()) {
        QJsonArray a;
        for (const QString &lArquivo : pAnexos) {
            QFile f(lArquivo);
            if (!f.open(QIODevice::ReadOnly))
                throw TExceptionErroInterno(S("Não foi possível ler o anexo: ") + lArquivo);
            const QByteArray b = f.readAll().toBase64();
            QByteArrayList lLinhas;
            // Cuts the Base64 text into lines of 76 characters, the last one shorter: a file of 60
            // bytes gives 80 characters, so lines of 76 and 4.
            for (qsizetype i = 0; i < b.size(); i += 76)
                lLinhas << b.mid(i, 76);
            // Only the file name goes out, not the local path it was read from.
            a.append(QJsonObject{{S("@odata.type"), S("#microsoft.graph.fileAttachment")},
                                 {S("name"), QFileInfo(lArquivo).fileName()},
                                 {S("contentBytes"), QString::fromLatin1(lLinhas.join("\r\n"))}});
        }
        m.insert(S("attachments"), a);
    }
    // Relies on the order of the enumeration: EmailPr_Alta and whatever lies below it is high,
    // EmailPr_Baixa is low and the rest is normal.
    m.insert(S("importance"), pPrioridade <= EmailPr_Alta ? S("high") : pPrioridade == EmailPr_Baixa ? S("low") : S("normal"));
    if (!pResponderPara.isEmpty())
        m.insert(S("replyTo"), lLista(pResponderPara));
    return Json({{S("message"), m}, {S("saveToSentItems"), true}});
}

bool TOtr_MicrosoftAPI::SendEmail(const QString &pAccessToken, const QString &pRefreshToken, const QString &pAssunto,
                                  const QString &pMensagem, bool pIsHTML, TEMailPrioridade pPrioridade,
                                  const TDestinatario &pDestinatario, const TDestinatario &pResponderPara,
                                  const TDestinatario &pCopia, const TDestinatario &pCopiaOculta,
                                  const TAnexos &pAnexos)
{
    FErro.clear();
    // Stored before sending because the renewal inside the loop reads FRefreshToken and writes
    // FAccessToken.
    FRefreshToken = pRefreshToken;
    FAccessToken = pAccessToken;
    if (FAccessToken.isEmpty()) {
        RegistrarErro(S("Access Token não informado"));
        return false;
    }
    // Built once, before the loop, so the second attempt sends the same bytes and the attachments
    // are not read again.
    const QByteArray lCorpo = CorpoMensagem(pAssunto, pMensagem, pIsHTML, pPrioridade, pDestinatario, pResponderPara,
                                            pCopia, pCopiaOculta, pAnexos);
    const QString lUrl = Host("OAUTH_MICROSOFT_GRAPH", "https://graph.microsoft.com") + S("/v1.0/me/sendMail");
    for (int lTentativa = 0;; ++lTentativa) {
        Http().ClearHeaders();
        // Set again on each pass, so the second attempt carries the token that RefreshAccessToken
        // has just stored.
        Http().AddHeader(S("Authorization"), S("Bearer ") + FAccessToken);
        Http().SetCorpo(lCorpo, S("application/json"));
        const TDOZuHTTPResposta &r = Http().HTTPMethod(S("POST"), lUrl);
        // Graph answers 202 for an accepted message; it says nothing yet about delivery.
        if (r.StatusCode == 202)
            return true;
        // One renewal, then the message once more.
        if (r.StatusCode == 401 && lTentativa == 0) {
            if (!RefreshAccessToken(false))
                return false;
            continue;
        }
        RegistrarErro(r.StatusText);
        return false;
    }
}

// ---- the core's OAuth branch ------------------------------------------------------------

void T_EmailOAuth::Enviar(const TEMailConfig &pConfig, const TMensagem &pMensagem)
{
    std::unique_ptr<TOtr_EmailApiBase> a = TOtr_EmailApiBase::getInstance(pConfig.TipoOAuth);
    // A send from the core shows no progress or notice; a failure goes to the caller as an
    // exception carrying FErro.
    a->ExibirProgress = false;
    // The web APIs take every file as an attachment: an inline one needs a content id the body names.
    if (!a->SendEmail(pConfig.AccessToken, pConfig.RefreshToken, pMensagem.Assunto, pMensagem.Mensagem,
                      pConfig.Formato == EmailFor_HTML || pConfig.Formato == EmailFor_TEXTO_HTML, pConfig.Prioridade,
                      pMensagem.Destinatario, pMensagem.ResponderPara, pMensagem.ComCopia, pMensagem.ComCopiaOculta,
                      pMensagem.Anexos + pMensagem.AnexosEmbutidos))
        throw TExceptionErroInterno(a->FErro);
}

// Registers Enviar with T_EMail, so it has to be called before the core is asked to send through
// an OAuth account.
void T_EmailOAuth::Instalar()
{
    T_EMail::SetEnviarOAuth(&T_EmailOAuth::Enviar);
}
