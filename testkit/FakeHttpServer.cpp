/*
 * Runs a small HTTP or HTTPS server on a loopback port, with one worker thread that serves one
 * connection at a time. The constructors open the listening socket and start the thread; Executar
 * then polls, accepts and hands a connection to Atender, which reads one request, records it,
 * picks an answer and writes it. Tests register answers and read the record while the thread runs,
 * so the maps and the record are shared under FMutex. Handlers, delays and socket writes run
 * outside that lock. The destructor stops and joins the thread before it closes what the thread
 * uses.
 */
#include "FakeHttpServer.h"

#include "TestCertificates.h"

#include <QMutexLocker>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <openssl/err.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>
#include <zlib.h>

#include <chrono>
#include <functional>
#include <stdexcept>

namespace {

// Compresses in a single deflate call, which works because the output buffer is sized for the
// worst case beforehand.
QByteArray Gzip(const QByteArray &pDados)
{
    z_stream z{};
    // Adding 16 to MAX_WBITS asks zlib for a gzip header and trailer instead of its own wrapper,
    // as a gzip Content-Encoding needs.
    deflateInit2(&z, Z_BEST_SPEED, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    // deflateBound depends on the settings of the stream, so it comes after deflateInit2. The
    // buffer starts uninitialized and is cut to total_out below.
    QByteArray saida(int(deflateBound(&z, uLong(pDados.size()))) + 32, Qt::Uninitialized);
    z.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(pDados.constData()));
    z.avail_in = uInt(pDados.size());
    z.next_out = reinterpret_cast<Bytef *>(saida.data());
    z.avail_out = uInt(saida.size());
    deflate(&z, Z_FINISH);
    saida.resize(int(z.total_out));
    deflateEnd(&z);
    return saida;
}

// Used when an answer carries no reason phrase of its own. A status outside the list, such as 304,
// gets the plain word "Status".
QString MotivoPadrao(int pStatus)
{
    switch (pStatus) {
    case 200: return QStringLiteral("OK");
    case 201: return QStringLiteral("Created");
    case 204: return QStringLiteral("No Content");
    case 301: return QStringLiteral("Moved Permanently");
    case 302: return QStringLiteral("Found");
    case 400: return QStringLiteral("Bad Request");
    case 401: return QStringLiteral("Unauthorized");
    case 403: return QStringLiteral("Forbidden");
    case 404: return QStringLiteral("Not Found");
    case 429: return QStringLiteral("Too Many Requests");
    case 500: return QStringLiteral("Internal Server Error");
    case 503: return QStringLiteral("Service Unavailable");
    default: return QStringLiteral("Status");
    }
}

// Port 0 lets the kernel choose a free one. The caller owns the returned descriptor; a failure
// throws, so no negative value comes back.
int NovoSocketLoopback(int pPorta, bool pEscutar)
{
    const int s = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (s < 0)
        throw std::runtime_error("fake server: socket");
    const int um = 1;
    setsockopt(s, SOL_SOCKET, SO_REUSEADDR, &um, sizeof um);
    sockaddr_in end{};
    end.sin_family = AF_INET;
    end.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    end.sin_port = htons(quint16(pPorta));
    // listen runs only when asked for and after a successful bind. The socket is closed before the
    // throw because nobody else holds it yet.
    if (::bind(s, reinterpret_cast<sockaddr *>(&end), sizeof end) != 0 || (pEscutar && ::listen(s, 16) != 0)) {
        ::close(s);
        throw std::runtime_error("fake server: bind/listen on 127.0.0.1");
    }
    return s;
}

// Reads back the port that the kernel chose when the socket was bound to port 0.
int PortaDoSocket(int pSocket)
{
    sockaddr_in end{};
    socklen_t tam = sizeof end;
    getsockname(pSocket, reinterpret_cast<sockaddr *>(&end), &tam);
    return ntohs(end.sin_port);
}

} // namespace

// The first header of that name wins. A missing header and an empty one both give an empty string;
// TemHeader tells them apart.
QString TFakeHttpServer::TRequisicao::Header(const QString &pNome) const
{
    for (const THeader &h : Headers)
        if (h.first.compare(pNome, Qt::CaseInsensitive) == 0)
            return h.second;
    return {};
}

bool TFakeHttpServer::TRequisicao::TemHeader(const QString &pNome) const
{
    for (const THeader &h : Headers)
        if (h.first.compare(pNome, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

TFakeHttpServer::TFakeHttpServer()
{
    Iniciar();
}

// The context must be complete and stored in FContexto before Iniciar, because the new thread
// reads that field without a lock.
TFakeHttpServer::TFakeHttpServer(const TTestCertificates &pCertificados, bool pExigirCertificadoCliente)
{
    SSL_CTX *ctx = SSL_CTX_new(TLS_server_method());
    SSL_CTX_set_min_proto_version(ctx, TLS1_2_VERSION);
    const QByteArray cert = pCertificados.ServidorCertArquivo().toLocal8Bit();
    const QByteArray chave = pCertificados.ServidorChaveArquivo().toLocal8Bit();
    // The context is freed here since the destructor does not run for an object whose constructor
    // throws.
    if (SSL_CTX_use_certificate_file(ctx, cert.constData(), SSL_FILETYPE_PEM) != 1
        || SSL_CTX_use_PrivateKey_file(ctx, chave.constData(), SSL_FILETYPE_PEM) != 1) {
        SSL_CTX_free(ctx);
        throw std::runtime_error("fake server: server certificate");
    }
    if (pExigirCertificadoCliente) {
        const QByteArray ca = pCertificados.CAArquivo().toLocal8Bit();
        SSL_CTX_load_verify_locations(ctx, ca.constData(), nullptr);
        // SSL_VERIFY_PEER alone would let a client without a certificate through; the second flag
        // makes its handshake fail.
        SSL_CTX_set_verify(ctx, SSL_VERIFY_PEER | SSL_VERIFY_FAIL_IF_NO_PEER_CERT, nullptr);
        // A client resuming its TLS session on a new connection (as the HTTP client does)
        // is refused with an internal error unless the sessions carry a context.
        static const unsigned char kContexto[] = "zelnar-fake";
        SSL_CTX_set_session_id_context(ctx, kContexto, sizeof kContexto - 1);
    }
    FContexto = ctx;
    Iniciar();
}

// The thread sees FParar at its next poll time-out or delay step, but a handler already running is
// waited for. Joining comes first because the thread still uses the socket and the context.
TFakeHttpServer::~TFakeHttpServer()
{
    FParar = true;
    if (FThread.joinable())
        FThread.join();
    if (FSocket >= 0)
        ::close(FSocket);
    SSL_CTX_free(static_cast<SSL_CTX *>(FContexto));
}

// Last step of both constructors. The thread starts after FSocket and FPorta are set. Ignoring
// SIGPIPE applies to the whole process.
void TFakeHttpServer::Iniciar()
{
    // A client that gives up while we answer must not kill the test process.
    signal(SIGPIPE, SIG_IGN);
    FSocket = NovoSocketLoopback(0, true);
    FPorta = PortaDoSocket(FSocket);
    FThread = std::thread([this] { Executar(); });
}

QString TFakeHttpServer::Url() const
{
    return QStringLiteral("%1://127.0.0.1:%2").arg(FContexto ? "https" : "http").arg(FPorta);
}

QString TFakeHttpServer::UrlLocalhost() const
{
    return QStringLiteral("%1://localhost:%2").arg(FContexto ? "https" : "http").arg(FPorta);
}

// Registering the same path again replaces its answer. The path is kept as given, with its query
// or final '*'.
void TFakeHttpServer::Responder(const QString &pCaminho, const TResposta &pResposta)
{
    QMutexLocker lock(&FMutex);
    FRespostas.insert(pCaminho, pResposta);
}

// An empty pContentType sends no Content-Type header. The other overload takes the lock, so it
// must not be held here.
void TFakeHttpServer::Responder(const QString &pCaminho, int pStatus, const QByteArray &pCorpo,
                                const QString &pContentType)
{
    TResposta r;
    r.Status = pStatus;
    r.Corpo = pCorpo;
    if (!pContentType.isEmpty())
        r.Headers.append({QStringLiteral("Content-Type"), pContentType});
    Responder(pCaminho, r);
}

// Whatever the handler captures must stay valid while the server runs, since it is called on the
// server thread.
void TFakeHttpServer::Responder(const QString &pCaminho, TManipulador pManipulador)
{
    QMutexLocker lock(&FMutex);
    FManipuladores.insert(pCaminho, std::move(pManipulador));
}

// The copy is a snapshot: requests that arrive later do not show in it.
QList<TFakeHttpServer::TRequisicao> TFakeHttpServer::Recebidas() const
{
    QMutexLocker lock(&FMutex);
    return FRecebidas;
}

TFakeHttpServer::TRequisicao TFakeHttpServer::Ultima() const
{
    QMutexLocker lock(&FMutex);
    return FRecebidas.isEmpty() ? TRequisicao() : FRecebidas.last();
}

int TFakeHttpServer::Quantidade() const
{
    QMutexLocker lock(&FMutex);
    return int(FRecebidas.size());
}

void TFakeHttpServer::LimparRecebidas()
{
    QMutexLocker lock(&FMutex);
    FRecebidas.clear();
}

// The port is read before the close, while the socket still has it.
int TFakeHttpServer::PortaFechada()
{
    // A port the kernel just handed out and nothing listens on: connections are refused.
    const int s = NovoSocketLoopback(0, false);
    const int porta = PortaDoSocket(s);
    ::close(s);
    return porta;
}

// Watches the listener and at most one kept connection. The 50 ms poll limit bounds how long an
// idle loop takes to notice FParar.
void TFakeHttpServer::Executar()
{
    int aberta = -1;   // a kept connection waiting for its next request
    SSL *sslAberta = nullptr;
    // SSL_shutdown sends its closing message through the socket, so it precedes the close. Both
    // variables are reset, which makes a second call do nothing.
    auto fechar = [](int &pSocket, SSL *&pSsl) {
        if (pSsl) {
            SSL_shutdown(pSsl);
            SSL_free(pSsl);
            pSsl = nullptr;
        }
        if (pSocket >= 0)
            ::close(pSocket);
        pSocket = -1;
    };
    while (!FParar) {
        pollfd p[2] = {{FSocket, POLLIN, 0}, {aberta, POLLIN, 0}};
        if (::poll(p, aberta < 0 ? 1 : 2, 50) <= 0)
            continue;
        // Any event counts, a hang-up too: Atender then reads nothing, returns false and the
        // connection is closed here. A new client waits in the listen queue for the next round.
        if (aberta >= 0 && p[1].revents != 0) {
            if (!Atender(aberta, sslAberta))
                fechar(aberta, sslAberta);
            continue;
        }
        if (!(p[0].revents & POLLIN))
            continue;
        // There is one slot for an idle connection, so it is emptied before the new client is
        // taken.
        fechar(aberta, sslAberta);
        int cliente = ::accept4(FSocket, nullptr, nullptr, SOCK_CLOEXEC);
        if (cliente < 0)
            continue;
        timeval limite{5, 0};  // a stuck client cannot hold the server
        // The limits are set before the TLS handshake, which also runs on this thread and could
        // otherwise block it. They apply to a single read or write, not to the whole request.
        setsockopt(cliente, SOL_SOCKET, SO_RCVTIMEO, &limite, sizeof limite);
        setsockopt(cliente, SOL_SOCKET, SO_SNDTIMEO, &limite, sizeof limite);
        // A kept connection answers at once, not after the peer's delayed acknowledgement.
        const int semAtraso = 1;
        setsockopt(cliente, IPPROTO_TCP, TCP_NODELAY, &semAtraso, sizeof semAtraso);
        SSL *ssl = nullptr;
        if (FContexto) {
            ssl = SSL_new(static_cast<SSL_CTX *>(FContexto));
            SSL_set_fd(ssl, cliente);
            // A failed handshake leaves no entry in FRecebidas. The error queue belongs to the
            // thread, so it is cleared before the next connection uses it.
            if (SSL_accept(ssl) != 1) {
                ERR_clear_error();
                SSL_free(ssl);
                ::close(cliente);
                continue;
            }
        }
        // The slot was emptied above, so storing the connection here leaks nothing. FManterConexao
        // is read again in case it was switched off during the answer.
        if (Atender(cliente, ssl) && FManterConexao) {
            aberta = cliente;
            sslAberta = ssl;
        } else {
            fechar(cliente, ssl);
        }
    }
    fechar(aberta, sslAberta);
}

// Returns false when the connection is finished but does not close it; that is left to Executar,
// which owns the socket and the SSL object.
bool TFakeHttpServer::Atender(int pSocket, void *pSsl)
{
    SSL *ssl = static_cast<SSL *>(pSsl);
    // Both calls return zero or less on end, error or time-out, so the read loops need one test.
    auto ler = [&](char *pBuf, int pTam) -> int {
        return ssl ? SSL_read(ssl, pBuf, pTam) : int(::recv(pSocket, pBuf, size_t(pTam), 0));
    };
    auto escrever = [&](const QByteArray &pDados) {
        if (ssl)
            SSL_write(ssl, pDados.constData(), int(pDados.size()));
        else
            ::send(pSocket, pDados.constData(), size_t(pDados.size()), MSG_NOSIGNAL);
    };

    QByteArray dados;
    char buffer[8192];
    int fimHeaders = -1;
    // The whole buffer is searched again after a read, so a blank line split between two reads is
    // found. Bytes that came after it are kept as the start of the body. A false return here means
    // nothing was recorded.
    while ((fimHeaders = int(dados.indexOf("\r\n\r\n"))) < 0) {
        const int n = ler(buffer, sizeof buffer);
        if (n <= 0 || dados.size() > 1024 * 1024)
            return false;
        dados.append(buffer, n);
    }

    TRequisicao req;
    const QList<QByteArray> linhas = dados.left(fimHeaders).split('\n');
    // "GET /a?x=1 HTTP/1.1" gives the method "GET" and the target "/a?x=1". A missing part becomes
    // an empty string, because value() tolerates an index out of range.
    const QList<QByteArray> inicio = linhas.value(0).trimmed().split(' ');
    req.Metodo = QString::fromLatin1(inicio.value(0));
    req.Caminho = QString::fromLatin1(inicio.value(1));
    qint64 tamanho = 0;
    for (int i = 1; i < linhas.size(); ++i) {
        const QByteArray l = linhas[i].trimmed();
        const int p = int(l.indexOf(':'));
        if (p <= 0)
            continue;
        req.Headers.append({QString::fromLatin1(l.left(p).trimmed()), QString::fromUtf8(l.mid(p + 1).trimmed())});
        if (l.left(p).trimmed().compare("content-length", Qt::CaseInsensitive) == 0)
            tamanho = l.mid(p + 1).trimmed().toLongLong();
    }
    // A client that sent Expect may hold its body back until this interim answer arrives, so it
    // goes out before the body is read.
    if (req.Header(QStringLiteral("Expect")).compare(QLatin1String("100-continue"), Qt::CaseInsensitive) == 0)
        escrever("HTTP/1.1 100 Continue\r\n\r\n");
    req.Corpo = dados.mid(fimHeaders + 4);
    // If the peer stops early or the read times out, the request is still recorded and answered
    // with the part that came.
    while (req.Corpo.size() < tamanho) {
        const int n = ler(buffer, sizeof buffer);
        if (n <= 0)
            break;
        req.Corpo.append(buffer, n);
    }
    if (ssl) {
        // The returned certificate is an owned reference and must be freed. It is null when the
        // client sent none, and the name then stays empty.
        if (X509 *cert = SSL_get1_peer_certificate(ssl)) {
            char cn[256] = {};
            X509_NAME_get_text_by_NID(X509_get_subject_name(cert), NID_commonName, cn, sizeof cn);
            req.CertificadoCliente = QString::fromUtf8(cn);
            X509_free(cert);
        }
    }

    TResposta resposta;
    TManipulador manipulador;
    {
        // The request is recorded before it is answered, so a test that has its reply finds the
        // request in Recebidas.
        QMutexLocker lock(&FMutex);
        FRecebidas.append(req);
        const QString semQuery = req.Caminho.section(u'?', 0, 0);
        qsizetype melhorManipulador = -1;
        for (auto it = FManipuladores.cbegin(); it != FManipuladores.cend(); ++it) {
            const QString &chave = it.key();
            if (chave == req.Caminho || chave == semQuery) {
                manipulador = it.value();
                break;
            }
            if (chave.endsWith(u'*') && req.Caminho.startsWith(chave.chopped(1)) && chave.size() > melhorManipulador) {
                melhorManipulador = chave.size();
                manipulador = it.value();
            }
        }
        // A handler matched by a mere prefix comes before a canned answer for the exact path.
        if (manipulador) {
            // answered below, outside the lock
        } else if (FRespostas.contains(req.Caminho)) {
            resposta = FRespostas.value(req.Caminho);
        } else if (FRespostas.contains(semQuery)) {
            resposta = FRespostas.value(semQuery);
        } else {
            // This status stands if the loop below finds no prefix; otherwise the whole answer is
            // replaced.
            resposta.Status = 404;
            // Then the longest "prefix*" that the target starts with.
            qsizetype melhor = -1;
            for (auto it = FRespostas.cbegin(); it != FRespostas.cend(); ++it) {
                const QString &chave = it.key();
                if (chave.endsWith(u'*') && req.Caminho.startsWith(chave.chopped(1)) && chave.size() > melhor) {
                    melhor = chave.size();
                    resposta = it.value();
                }
            }
        }
    }

    // Outside the lock: a handler may read what the server recorded.
    if (manipulador)
        resposta = manipulador(req);

    // The wait is cut into 10 ms steps so that a long delay does not hold up the destructor.
    const auto fimAtraso = std::chrono::steady_clock::now() + std::chrono::milliseconds(resposta.AtrasoMs);
    while (!FParar && std::chrono::steady_clock::now() < fimAtraso)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));

    // Comes after the recording and the delay: a dropped request is still counted, and the client
    // sees the connection end without a byte.
    if (resposta.Fechar)
        return false;
    QByteArray corpo = resposta.Corpo;
    QList<THeader> headers = resposta.Headers;
    if (resposta.Gzip || resposta.GzipSemHeader)
        corpo = Gzip(corpo);
    if (resposta.Gzip)
        headers.append({QStringLiteral("Content-Encoding"), QStringLiteral("gzip")});
    QByteArray saida = QStringLiteral("HTTP/1.1 %1 %2\r\n")
                           .arg(resposta.Status)
                           .arg(resposta.Motivo.isEmpty() ? MotivoPadrao(resposta.Status) : resposta.Motivo)
                           .toUtf8();
    for (const THeader &h : headers)
        saida += (h.first + QStringLiteral(": ") + h.second + QStringLiteral("\r\n")).toUtf8();
    // The length is that of the body after compression. HEAD gets the same length as GET would,
    // but no body below.
    if (resposta.Status != 204 && resposta.Status != 304)
        saida += "Content-Length: " + QByteArray::number(corpo.size()) + "\r\n";
    const bool manter = FManterConexao
        && req.Header(QStringLiteral("Connection")).compare(QLatin1String("close"), Qt::CaseInsensitive) != 0;
    saida += manter ? "Connection: keep-alive\r\n\r\n" : "Connection: close\r\n\r\n";
    if (req.Metodo != QLatin1String("HEAD") && resposta.Status != 204 && resposta.Status != 304)
        saida += corpo;
    escrever(saida);
    return manter;
}
