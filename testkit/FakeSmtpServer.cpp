/*
 * Plays the server side of SMTP on a loopback port so that tests can inspect what a client sent.
 * The constructor binds the socket, learns its port and starts a thread, which accepts one
 * connection at a time and runs its whole dialogue before taking the next. A channel object hides
 * whether the bytes travel in plain or through OpenSSL. Finished messages are appended to a list
 * under a mutex, while flags and counters shared with the test's thread are atomic. The destructor
 * stops and joins the thread before it releases the socket and the TLS context.
 */
#include "FakeSmtpServer.h"

#include <QElapsedTimer>
#include <QThread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

#include "TestCertificates.h"

namespace {

int SocketLoopback()
{
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    int um = 1;
    ::setsockopt(s, SOL_SOCKET, SO_REUSEADDR, &um, sizeof um);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the kernel choose a free port; Iniciar() reads the choice back afterwards.
    a.sin_port = 0;
    if (::bind(s, reinterpret_cast<sockaddr *>(&a), sizeof a) != 0 || ::listen(s, 8) != 0)
        throw std::runtime_error("fake smtp: bind");
    return s;
}

// One connection, plain or after STARTTLS.
class TCanal {
public:
    TCanal(int pSocket) : FSocket(pSocket) {}
    ~TCanal()
    {
        // Only the TLS state is released here. The socket belongs to Executar(), which closes it
        // after Sessao() has returned and this object is gone.
        if (FSsl) {
            SSL_shutdown(FSsl);
            SSL_free(FSsl);
        }
    }
    bool Tls() const { return FSsl != nullptr; }
    bool IniciarTls(SSL_CTX *pCtx)
    {
        FSsl = SSL_new(pCtx);
        SSL_set_fd(FSsl, FSocket);
        // Bytes that arrived in plain text along with the STARTTLS line are dropped, so they
        // cannot be taken for commands sent inside TLS.
        FBuffer.clear();
        return SSL_accept(FSsl) == 1;
    }
    void Enviar(const QByteArray &pLinha)
    {
        const QByteArray b = pLinha + "\r\n";
        if (FSsl)
            SSL_write(FSsl, b.constData(), int(b.size()));
        else
            ::send(FSocket, b.constData(), size_t(b.size()), MSG_NOSIGNAL);
    }
    // One line without CRLF; false when the client went away or the time ran out.
    bool Linha(QByteArray &pLinha)
    {
        // A read may bring half a line or several. Whatever follows the first CRLF stays in
        // FBuffer for the next call: "NOOP\r\nQUIT\r\n" yields NOOP now and QUIT later without
        // touching the socket.
        for (;;) {
            const int i = FBuffer.indexOf("\r\n");
            if (i >= 0) {
                pLinha = FBuffer.left(i);
                FBuffer.remove(0, i + 2);
                return true;
            }
            // OpenSSL may already hold decrypted bytes that poll() cannot see. Waiting on the
            // socket then would stall although data is at hand.
            if (!FSsl || SSL_pending(FSsl) == 0) {
                pollfd p{FSocket, POLLIN, 0};
                // The ten seconds apply to each wait for data, not to the line as a whole.
                if (::poll(&p, 1, 10000) <= 0)
                    return false;
            }
            char b[4096];
            const int n = FSsl ? SSL_read(FSsl, b, sizeof b) : int(::recv(FSocket, b, sizeof b, 0));
            if (n <= 0)
                return false;
            FBuffer.append(b, n);
        }
    }

private:
    int FSocket;
    SSL *FSsl = nullptr;
    QByteArray FBuffer;
};

} // namespace

TFakeSmtpServer::TFakeSmtpServer(const QString &pUsuario, const QString &pSenha) : FUsuario(pUsuario), FSenha(pSenha)
{
    Iniciar();
}

TFakeSmtpServer::TFakeSmtpServer(const TTestCertificates &pCertificados, bool pExigirTls, const QString &pUsuario,
                                 const QString &pSenha)
    : FExigirTls(pExigirTls), FUsuario(pUsuario), FSenha(pSenha)
{
    SSL_CTX *ctx = SSL_CTX_new(TLS_server_method());
    SSL_CTX_set_min_proto_version(ctx, TLS1_2_VERSION);
    const QByteArray cert = pCertificados.ServidorCertArquivo().toLocal8Bit();
    const QByteArray chave = pCertificados.ServidorChaveArquivo().toLocal8Bit();
    if (SSL_CTX_use_certificate_file(ctx, cert.constData(), SSL_FILETYPE_PEM) != 1
        || SSL_CTX_use_PrivateKey_file(ctx, chave.constData(), SSL_FILETYPE_PEM) != 1) {
        // The destructor does not run when a constructor throws, so the context is freed by hand
        // until FContexto owns it.
        SSL_CTX_free(ctx);
        throw std::runtime_error("fake smtp: server certificate");
    }
    FContexto = ctx;
    Iniciar();
}

TFakeSmtpServer::~TFakeSmtpServer()
{
    // The thread polls FSocket and uses the context, so it must have ended before either is
    // released. A session waiting for its client notices the flag only after its current read,
    // which can hold the join for up to ten seconds.
    FParar = true;
    if (FThread.joinable())
        FThread.join();
    if (FSocket >= 0)
        ::close(FSocket);
    SSL_CTX_free(static_cast<SSL_CTX *>(FContexto));
}

void TFakeSmtpServer::Iniciar()
{
    // SSL_write() has no counterpart to MSG_NOSIGNAL, so a client that hangs up could otherwise
    // end the test process. The setting applies to the whole process.
    signal(SIGPIPE, SIG_IGN);
    FSocket = SocketLoopback();
    sockaddr_in a{};
    socklen_t n = sizeof a;
    ::getsockname(FSocket, reinterpret_cast<sockaddr *>(&a), &n);
    // The port is stored before the thread starts and before the constructor returns, so Porta()
    // is valid from the start.
    FPorta = ntohs(a.sin_port);
    FThread = std::thread([this] { Executar(); });
}

QList<TFakeSmtpServer::TMensagem> TFakeSmtpServer::Recebidas() const
{
    QMutexLocker l(&FMutex);
    return FRecebidas;
}

int TFakeSmtpServer::Quantidade() const
{
    QMutexLocker l(&FMutex);
    return int(FRecebidas.size());
}

bool TFakeSmtpServer::AguardarMensagens(int pQuantidade, int pMs) const
{
    QElapsedTimer t;
    t.start();
    while (Quantidade() < pQuantidade && t.elapsed() < pMs)
        QThread::msleep(10);
    // Counting once more after the loop accepts a message that arrived just as the time ran out.
    return Quantidade() >= pQuantidade;
}

void TFakeSmtpServer::Executar()
{
    while (!FParar) {
        pollfd p{FSocket, POLLIN, 0};
        // The short timeout lets the loop see FParar within about 50 ms when no client connects.
        if (::poll(&p, 1, 50) <= 0)
            continue;
        const int c = ::accept(FSocket, nullptr, nullptr);
        if (c < 0)
            continue;
        Sessao(c);
        ::close(c);
    }
}

void TFakeSmtpServer::Sessao(int pSocket)
{
    TCanal lCanal(pSocket);
    lCanal.Enviar("220 127.0.0.1 ESMTP fake");
    TMensagem lAtual;
    QString lUsuario;
    QByteArray lLinha;
    // Answers both AUTH forms. lUsuario is set only on success and then applies to every later
    // message of the session.
    const auto lAutenticar = [&](const QByteArray &pUsuario, const QByteArray &pSenha) {
        if (QString::fromUtf8(pUsuario) == FUsuario && QString::fromUtf8(pSenha) == FSenha) {
            lUsuario = FUsuario;
            lCanal.Enviar("235 2.7.0 Authentication successful");
        } else {
            lCanal.Enviar("535 5.7.8 Authentication credentials invalid");
        }
    };
    while (!FParar && lCanal.Linha(lLinha)) {
        const QByteArray lComando = lLinha.left(lLinha.indexOf(' ') < 0 ? lLinha.size() : lLinha.indexOf(' ')).toUpper();
        const QByteArray lArg = lLinha.mid(lComando.size()).trimmed();
        if (lComando == "EHLO" || lComando == "HELO") {
            lCanal.Enviar("250-127.0.0.1");
            // STARTTLS is advertised only while it can still be used: with a context, and before
            // the switch.
            if (FContexto && !lCanal.Tls())
                lCanal.Enviar("250-STARTTLS");
            lCanal.Enviar("250 AUTH PLAIN LOGIN");
        } else if (lComando == "STARTTLS" && FContexto && !lCanal.Tls()) {
            // The reply must go out in plain text, since the client starts its handshake only
            // after reading it.
            lCanal.Enviar("220 2.0.0 Ready to start TLS");
            if (!lCanal.IniciarTls(static_cast<SSL_CTX *>(FContexto)))
                return;
        } else if ((lComando == "AUTH" || lComando == "MAIL") && FExigirTls && !lCanal.Tls()) {
            // A refused AUTH counts too, because its line may already have carried the
            // credentials.
            if (lComando == "AUTH")
                ++FAutenticacoesEmClaro;
            lCanal.Enviar("530 5.7.0 Must issue a STARTTLS command first");
        } else if (lComando == "AUTH") {
            if (!lCanal.Tls())
                ++FAutenticacoesEmClaro;
            const QList<QByteArray> p = lArg.split(' ');
            if (p.value(0).toUpper() == "PLAIN") {
                // The credentials may follow on the AUTH line itself; otherwise an empty challenge
                // asks for them.
                QByteArray lDados = p.value(1);
                if (lDados.isEmpty()) {
                    lCanal.Enviar("334 ");
                    if (!lCanal.Linha(lDados))
                        return;
                }
                // PLAIN packs three fields separated by NUL bytes: an authorization identity, the
                // user and the password. The first is ignored. value() gives an empty field when
                // the data is short, which then fails the comparison unless the account is empty
                // as well.
                const QList<QByteArray> c = QByteArray::fromBase64(lDados).split('\0');
                lAutenticar(c.value(1), c.value(2));
            } else if (p.value(0).toUpper() == "LOGIN") {
                // LOGIN sends user and password as separate base64 lines, though the user may
                // already come with the command.
                QByteArray u = p.value(1), s;
                if (u.isEmpty()) {
                    lCanal.Enviar("334 VXNlcm5hbWU6");
                    if (!lCanal.Linha(u))
                        return;
                }
                lCanal.Enviar("334 UGFzc3dvcmQ6");
                if (!lCanal.Linha(s))
                    return;
                lAutenticar(QByteArray::fromBase64(u), QByteArray::fromBase64(s));
            } else {
                lCanal.Enviar("504 5.5.4 Unrecognized authentication type");
            }
        } else if (lComando == "MAIL") {
            // A new MAIL discards the sender and recipients gathered so far.
            lAtual = TMensagem();
            lAtual.De = QString::fromUtf8(lArg.mid(lArg.indexOf('<') + 1, lArg.indexOf('>') - lArg.indexOf('<') - 1));
            lCanal.Enviar("250 2.1.0 Ok");
        } else if (lComando == "RCPT") {
            lAtual.Para << QString::fromUtf8(lArg.mid(lArg.indexOf('<') + 1, lArg.indexOf('>') - lArg.indexOf('<') - 1));
            lCanal.Enviar("250 2.1.5 Ok");
        } else if (lComando == "DATA") {
            lCanal.Enviar("354 End data with <CR><LF>.<CR><LF>");
            QByteArray lDados;
            for (;;) {
                if (!lCanal.Linha(lLinha))
                    return;
                if (lLinha == ".")
                    break;
                // A client doubles a dot that begins a line, so "..x" is stored as ".x". The CRLF
                // that Linha() removed is put back.
                lDados += (lLinha.startsWith("..") ? lLinha.mid(1) : lLinha) + "\r\n";
            }
            // The refusal comes after the whole body has been read; otherwise its lines would be
            // taken for commands.
            if (FRecusarDados) {
                lCanal.Enviar("554 5.0.0 Transaction failed");
                continue;
            }
            lAtual.Dados = lDados;
            lAtual.Usuario = lUsuario;
            lAtual.Tls = lCanal.Tls();
            {
                // The message is recorded before the 250 goes out, so a client that has seen the
                // reply can already find it in Recebidas().
                QMutexLocker l(&FMutex);
                FRecebidas.append(lAtual);
            }
            lCanal.Enviar("250 2.0.0 Ok: queued");
        } else if (lComando == "RSET" || lComando == "NOOP") {
            lCanal.Enviar("250 2.0.0 Ok");
        } else if (lComando == "QUIT") {
            lCanal.Enviar("221 2.0.0 Bye");
            return;
        } else {
            lCanal.Enviar("502 5.5.2 Command not recognized");
        }
    }
}
