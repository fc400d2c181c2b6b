/*
 * Runs the downloader against servers on the loopback address and checks four results: the return
 * value, the last error, the bytes on disk and the notices sent to a callback or window. A small
 * socket server on its own thread gives raw HTTP answers and counts requests, while the TLS and
 * proxy cases use the fake server from the shared test helpers. The fixture holds a server, a
 * temporary folder and a downloader, and clears the class-wide question and window hooks after a
 * test. Failure cases also look at the target path, since a failed download must leave an old file
 * unchanged and create no new one.
 */
#include "T_Download.h"

#include "FakeHttpServer.h"
#include "TestCertificates.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <arpa/inet.h>
#include <atomic>
#include <chrono>
#include <map>
#include <netinet/in.h>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include "enums/TProgressOperacao.h"

namespace {

// A plain HTTP server on 127.0.0.1 with canned answers, on its own thread
// because the download blocks the test's thread.
class ServidorHttp {
public:
    explicit ServidorHttp(std::map<std::string, std::string> pRespostas) : FRespostas(std::move(pRespostas))
    {
        FSocket = ::socket(AF_INET, SOCK_STREAM, 0);
        // The zeroed address leaves the port at 0, so the kernel picks a free one at bind.
        // getsockname then reads it back, and ntohs turns it from network to host byte order for
        // use in Url.
        sockaddr_in endereco{};
        endereco.sin_family = AF_INET;
        endereco.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(FSocket, reinterpret_cast<sockaddr *>(&endereco), sizeof(endereco));
        ::listen(FSocket, 8);
        socklen_t tamanho = sizeof(endereco);
        ::getsockname(FSocket, reinterpret_cast<sockaddr *>(&endereco), &tamanho);
        FPorta = ntohs(endereco.sin_port);
        // Started last, because the thread uses the listening socket and the answers at once.
        FThread = std::thread([this] { Atender(); });
    }
    // Shutting down the listening socket wakes the thread blocked in accept, which then returns a
    // negative value and ends the loop. The join must come after that, or it would wait forever;
    // without it, destroying a joinable std::thread terminates the program.
    ~ServidorHttp()
    {
        ::shutdown(FSocket, SHUT_RDWR);
        ::close(FSocket);
        FThread.join();
    }
    QString Url(const char *pCaminho) const
    {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(FPorta).arg(QLatin1String(pCaminho));
    }
    int Pedidos() const { return FPedidos; }

private:
    // Serves one connection at a time: reads up to the blank line that ends the headers, picks the
    // answer by path, sends it and closes. A second client waits in the listen backlog meanwhile.
    void Atender()
    {
        for (;;) {
            const int cliente = ::accept(FSocket, nullptr, nullptr);
            if (cliente < 0)
                return;
            std::string pedido;
            char bloco[1024];
            while (pedido.find("\r\n\r\n") == std::string::npos) {
                const ssize_t n = ::recv(cliente, bloco, sizeof(bloco), 0);
                // The peer closed or the read failed, so no more headers will come; whatever
                // arrived is still counted and answered.
                if (n <= 0)
                    break;
                pedido.append(bloco, size_t(n));
            }
            // Counted before the answer goes out, so a test that has received its answer already
            // sees the request in Pedidos.
            ++FPedidos;
            // The path lies between the first two spaces: in "GET /arquivo HTTP/1.1" it starts at
            // 4 and ends before 12, giving 8 characters. With no space at all, npos + 1 wraps to 0
            // and the whole text becomes the path, which ends in the 404 below.
            const auto inicio = pedido.find(' ') + 1;
            const std::string caminho = pedido.substr(inicio, pedido.find(' ', inicio) - inicio);
            if (caminho == "/gotejando") {
                Gotejar(cliente);
                // Gotejar has already closed the socket, so the common send and close must be
                // skipped.
                continue;
            }
            const auto resposta = FRespostas.find(caminho);
            const std::string texto = resposta != FRespostas.end()
                ? resposta->second
                : "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
            ::send(cliente, texto.data(), texto.size(), MSG_NOSIGNAL);
            ::shutdown(cliente, SHUT_WR);
            ::close(cliente);
        }
    }

    // Forty bytes, one every 100 ms: never a stall, four seconds in all; ends early when the
    // client goes away.
    static void Gotejar(int pCliente)
    {
        const std::string cabecalho = "HTTP/1.1 200 OK\r\nContent-Length: 40\r\nConnection: close\r\n\r\n";
        // MSG_NOSIGNAL turns a write to a closed connection into an error return; otherwise
        // SIGPIPE would kill the test process when the client gives up midway.
        bool ok = ::send(pCliente, cabecalho.data(), cabecalho.size(), MSG_NOSIGNAL) > 0;
        for (int i = 0; ok && i < 40; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            ok = ::send(pCliente, "g", 1, MSG_NOSIGNAL) == 1;
        }
        ::shutdown(pCliente, SHUT_WR);
        ::close(pCliente);
    }

    std::map<std::string, std::string> FRespostas;
    int FSocket = -1;
    quint16 FPorta = 0;
    // Atomic because the server thread increments it while the test's thread reads it. The answers
    // need no lock, as they do not change once the thread runs.
    std::atomic<int> FPedidos{0};
    std::thread FThread;
};

const std::string kCorpo(200000, 'z');

std::map<std::string, std::string> Respostas()
{
    // "/semtamanho" gives no Content-Length, so only the closing of the connection marks the end
    // of its body. The Location of "/redireciona" is relative and must be resolved against the
    // request's own address.
    return {
        {"/arquivo", "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(kCorpo.size())
                         + "\r\nConnection: close\r\n\r\n" + kCorpo},
        {"/semtamanho", "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + kCorpo},
        {"/redireciona", "HTTP/1.1 302 Found\r\nLocation: /arquivo\r\nContent-Length: 0\r\nConnection: close\r\n\r\n"},
    };
}

struct Aviso {
    QString Mensagem;
    int Pos, Max;
    TProgressOperacao Op;
};

// Writes window calls as text into a list owned by the test, because the window itself is handed
// over as a unique_ptr and may be gone when the test checks the order.
class JanelaFalsa : public IJanelaProgressoDownload {
public:
    explicit JanelaFalsa(QStringList &pEventos) : FEventos(pEventos) {}
    void OcultarCancelar() override { FEventos << QStringLiteral("ocultar"); }
    void Mostrar() override { FEventos << QStringLiteral("mostrar"); }
    void Progresso(QObject *, const QString &pMensagem, int, int, TProgressOperacao) override
    {
        // Repeated notices with the same message collapse into one entry, so the list does not
        // depend on how many pieces the body arrives in. last() needs a non-empty list, so another
        // call must have been recorded before the first progress.
        if (FEventos.last() != QStringLiteral("progresso ") + pMensagem)
            FEventos << QStringLiteral("progresso ") + pMensagem;
    }
    void Fechar() override { FEventos << QStringLiteral("fechar"); }

private:
    QStringList &FEventos;
};

class Download : public testing::Test {
protected:
    void SetUp() override { FDestino = FPasta.filePath(QStringLiteral("baixado.bin")); }
    // The hooks are static and would outlive the test, while the lambdas set in them capture the
    // test's locals by reference.
    void TearDown() override
    {
        T_Download::SetConfirmar(nullptr);
        T_Download::SetFabricaJanelaProgresso(nullptr);
    }
    // Gives an empty array for a missing file as well as for an empty one, so tests that need
    // absence ask QFile::exists instead.
    QByteArray Conteudo() const
    {
        QFile f(FDestino);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // The file is closed on return, which flushes the text before a download starts.
    void Existente()
    {
        QFile f(FDestino);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("anterior");
    }

    // GoogleTest builds a new fixture for each test, so the request count starts at zero.
    ServidorHttp FServidor{Respostas()};
    QTemporaryDir FPasta;
    QString FDestino;
    T_Download FDownload;
    QList<Aviso> FAvisos;
    TAbsProgressEvent FAoProgredir = [this](QObject *pSender, const QString &pMensagem, int pPos, int pMax,
                                            TProgressOperacao pOp) {
        EXPECT_EQ(pSender, &FDownload);
        FAvisos << Aviso{pMensagem, pPos, pMax, pOp};
    };
};

TEST_F(Download, BaixaComProgressoAteOTotal)
{
    // With a callback, the third argument decides whether to ask before replacing a file. In the
    // overload that takes a title, the last argument decides that.
    ASSERT_TRUE(FDownload.DownloadFile(FServidor.Url("/arquivo"), FDestino, false, FAoProgredir));
    EXPECT_EQ(Conteudo().size(), qsizetype(kCorpo.size()));
    ASSERT_FALSE(FAvisos.isEmpty());
    EXPECT_EQ(FAvisos.last().Pos, int(kCorpo.size()));
    EXPECT_EQ(FAvisos.last().Max, int(kCorpo.size()));
    for (const auto &a : FAvisos)
        EXPECT_EQ(a.Op, ProgressOp_Atualizar);
    EXPECT_TRUE(FDownload.UltimoErro().isEmpty());
}

TEST_F(Download, SemTamanhoAvisaZeroDeCem)
{
    ASSERT_TRUE(FDownload.DownloadFile(FServidor.Url("/semtamanho"), FDestino, false, FAoProgredir));
    EXPECT_EQ(Conteudo().size(), qsizetype(kCorpo.size()));
    ASSERT_FALSE(FAvisos.isEmpty());
    // With the total unknown, the notices stay at 0 of 100 rather than show a made-up share.
    for (const auto &a : FAvisos) {
        EXPECT_EQ(a.Pos, 0);
        EXPECT_EQ(a.Max, 100);
    }
}

TEST_F(Download, SegueRedirecionamento)
{
    EXPECT_TRUE(FDownload.DownloadFile(FServidor.Url("/redireciona"), FDestino, false, QString(), false));
    // The redirect's own body is empty, so the full size proves the second request was made.
    EXPECT_EQ(Conteudo().size(), qsizetype(kCorpo.size()));
}

// What was asked over TLS never continues in clear text; a redirect within https still goes.
TEST_F(Download, RedirecionamentoDeHttpsNuncaVaiParaHttp)
{
    TFakeHttpServer seguro(TTestCertificates::Padrao());
    TFakeHttpServer::TResposta paraHttp;
    paraHttp.Status = 302;
    paraHttp.Headers = {{"Location", FServidor.Url("/arquivo")}};
    seguro.Responder("/origem", paraHttp);
    TFakeHttpServer::TResposta paraHttps;
    paraHttps.Status = 301;
    paraHttps.Headers = {{"Location", "/final"}};
    seguro.Responder("/outra", paraHttps);
    seguro.Responder("/final", 200, "chegou", "application/octet-stream");
    // The client must accept the test certificate, otherwise the first download would fail in the
    // handshake and prove nothing about redirects. The second one, which succeeds, shows that the
    // TLS setup works.
    FDownload.HTTP().SetCAArquivo(TTestCertificates::Padrao().CAArquivo());

    Existente();
    EXPECT_FALSE(FDownload.DownloadFile(seguro.Url() + "/origem", FDestino, false, QString(), false));
    EXPECT_EQ(FServidor.Pedidos(), 0);
    EXPECT_EQ(Conteudo(), QByteArray("anterior"));
    EXPECT_FALSE(FDownload.UltimoErro().isEmpty());

    EXPECT_TRUE(FDownload.DownloadFile(seguro.Url() + "/outra", FDestino, false, QString(), false))
        << FDownload.UltimoErro().toStdString();
    EXPECT_EQ(Conteudo(), QByteArray("chegou"));
}

TEST_F(Download, ErroDoServidorFalhaENaoEstragaOArquivo)
{
    Existente();
    EXPECT_FALSE(FDownload.DownloadFile(FServidor.Url("/naoexiste"), FDestino, false, FAoProgredir));
    EXPECT_TRUE(FDownload.UltimoErro().contains(QStringLiteral("404"))) << FDownload.UltimoErro().toStdString();
    EXPECT_EQ(Conteudo(), QByteArray("anterior"));
}

TEST_F(Download, InalcancavelComJanelaFalhaEFechaAJanela)
{
    QStringList eventos;
    T_Download::SetFabricaJanelaProgresso([&](QObject *pOwner) {
        EXPECT_EQ(pOwner, &FDownload);
        return std::make_unique<JanelaFalsa>(eventos);
    });
    // Bound but never put into listening, the socket keeps its port reserved, so connections are
    // refused and no other program can take it. It must stay open until the download returns.
    const int fechada = ::socket(AF_INET, SOCK_STREAM, 0);  // a port nobody listens on
    sockaddr_in endereco{};
    endereco.sin_family = AF_INET;
    endereco.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fechada, reinterpret_cast<sockaddr *>(&endereco), sizeof(endereco));
    socklen_t tamanho = sizeof(endereco);
    ::getsockname(fechada, reinterpret_cast<sockaddr *>(&endereco), &tamanho);
    const QString url = QStringLiteral("http://127.0.0.1:%1/x").arg(ntohs(endereco.sin_port));

    EXPECT_FALSE(FDownload.DownloadFile(url, FDestino, true, QStringLiteral("Baixando"), false));
    ::close(fechada);
    EXPECT_FALSE(FDownload.UltimoErro().isEmpty());
    // At least the two opening calls and the close; a progress notice may or may not come between
    // them. The size is asserted first because last() needs an element.
    ASSERT_GE(eventos.size(), 3);
    EXPECT_EQ(eventos.mid(0, 2), QStringList({"ocultar", "mostrar"}));
    EXPECT_EQ(eventos.last(), QStringLiteral("fechar"));
    EXPECT_FALSE(QFile::exists(FDestino));
}

TEST_F(Download, JanelaRecebeOTitulo)
{
    QStringList eventos;
    T_Download::SetFabricaJanelaProgresso([&](QObject *) { return std::make_unique<JanelaFalsa>(eventos); });
    EXPECT_TRUE(FDownload.DownloadFile(FServidor.Url("/arquivo"), FDestino, true, QStringLiteral("Atualização"), false));
    EXPECT_EQ(eventos, QStringList({"ocultar", "mostrar", "progresso Atualização", "fechar"}));
}

TEST_F(Download, ArquivoExistentePerguntaAntes)
{
    Existente();
    QString pergunta;
    T_Download::SetConfirmar([&](const QString &pPergunta) {
        pergunta = pPergunta;
        return false;
    });
    EXPECT_FALSE(FDownload.DownloadFile(FServidor.Url("/arquivo"), FDestino, false, QString(), true));
    EXPECT_EQ(pergunta, QStringLiteral("Esse arquivo já existe, deseja substitui-lo?"));
    EXPECT_EQ(Conteudo(), QByteArray("anterior"));
    // A refusal must come before any network traffic, not merely before the file is written.
    EXPECT_EQ(FServidor.Pedidos(), 0);

    T_Download::SetConfirmar([](const QString &) { return true; });
    EXPECT_TRUE(FDownload.DownloadFile(FServidor.Url("/arquivo"), FDestino, true, FAoProgredir));
    EXPECT_EQ(Conteudo().size(), qsizetype(kCorpo.size()));

    // Without a question to ask, the existing file stays.
    T_Download::SetConfirmar(nullptr);
    EXPECT_FALSE(FDownload.DownloadFile(FServidor.Url("/arquivo"), FDestino, true, FAoProgredir));
    // Still 1, from the accepted download alone: the last attempt sent no request.
    EXPECT_EQ(FServidor.Pedidos(), 1);
}

TEST_F(Download, ExcecaoDoAvisoEncerraComFalha)
{
    // An exception from the callback must not leave DownloadFile: it becomes a false result with
    // the exception's text in UltimoErro, and no partial file remains.
    const TAbsProgressEvent falha = [](QObject *, const QString &, int, int, TProgressOperacao) {
        throw std::runtime_error("janela destruída");
    };
    EXPECT_FALSE(FDownload.DownloadFile(FServidor.Url("/arquivo"), FDestino, false, falha));
    EXPECT_TRUE(FDownload.UltimoErro().contains(QStringLiteral("janela destruída")));
    EXPECT_FALSE(QFile::exists(FDestino));
}

// A server that keeps sending a byte now and then never stalls: the total time-out ends it.
TEST_F(Download, TempoTotalEncerraATransferenciaQueNuncaPara)
{
    // A byte each 0.1 s keeps the five-second idle limit from firing, so only the one-second total
    // can end this, after roughly ten of the forty bytes.
    FDownload.SetTempoSemDados(5);
    FDownload.SetTempoTotal(1);
    EXPECT_FALSE(FDownload.DownloadFile(FServidor.Url("/gotejando"), FDestino, false, QString(), false));
    EXPECT_TRUE(FDownload.UltimoErro().contains(QStringLiteral("Tempo de espera esgotado")))
        << FDownload.UltimoErro().toStdString();
    EXPECT_FALSE(QFile::exists(FDestino));
    // A new object still has the default of 1800 seconds, so the limit set above belongs to
    // FDownload alone.
    EXPECT_EQ(T_Download().TempoTotal(), 30 * 60);
}

TEST_F(Download, SoHttpEHttps)
{
    // The source exists and is readable, so the failure comes from the scheme and not from a
    // missing file.
    QFile origem(FPasta.filePath(QStringLiteral("segredo.txt")));
    ASSERT_TRUE(origem.open(QIODevice::WriteOnly));
    origem.write("s");
    origem.close();
    EXPECT_FALSE(FDownload.DownloadFile(QStringLiteral("file://") + origem.fileName(), FDestino, false, QString(), false));
    EXPECT_FALSE(QFile::exists(FDestino));
}

// Downloads use the one HTTP client: the caller's proxy, and its rule that what
// left encrypted never comes back in the clear.
TEST_F(Download, PassaPeloProxyDoCliente)
{
    TFakeHttpServer lProxy;  // plain HTTP: the target is never resolved or reached
    // A client sends a proxy the full address in the request line, so the answer is registered
    // under the whole URL and not just the path.
    lProxy.Responder(QStringLiteral("http://atualizacao.exemplo.invalid/pacote.zip"), 200, "pacote",
                     QStringLiteral("application/zip"));
    FDownload.HTTP().SetProxyHost(QStringLiteral("127.0.0.1"));
    FDownload.HTTP().SetProxyPort(QString::number(lProxy.Porta()));
    ASSERT_TRUE(FDownload.DownloadFile(QStringLiteral("http://atualizacao.exemplo.invalid/pacote.zip"), FDestino,
                                       false, QString(), false))
        << FDownload.UltimoErro().toStdString();
    EXPECT_EQ(Conteudo(), QByteArray("pacote"));
    EXPECT_EQ(lProxy.Ultima().Header(QStringLiteral("User-Agent")), QStringLiteral("Zelnar"));
}

TEST_F(Download, HttpsRedirecionadoParaHttpFalhaSemTocarNoArquivo)
{
    Existente();
    TFakeHttpServer lClaro;
    lClaro.Responder(QStringLiteral("/pacote.zip"), 200, "sem criptografia", QStringLiteral("application/zip"));
    TFakeHttpServer lSeguro(TTestCertificates::Padrao());
    TFakeHttpServer::TResposta lParaHttp;
    lParaHttp.Status = 302;
    lParaHttp.Headers = {{QStringLiteral("Location"), lClaro.Url() + QStringLiteral("/pacote.zip")}};
    lSeguro.Responder(QStringLiteral("/pacote.zip"), lParaHttp);
    FDownload.HTTP().SetCAArquivo(TTestCertificates::Padrao().CAArquivo());

    EXPECT_FALSE(FDownload.DownloadFile(lSeguro.Url() + QStringLiteral("/pacote.zip"), FDestino, false, QString(), false));
    // The plain server's body holds the same words, so the zero request count below matters: it
    // shows the text comes from the client's refusal and not from a downloaded body.
    EXPECT_TRUE(FDownload.UltimoErro().contains(QStringLiteral("sem criptografia"))) << FDownload.UltimoErro().toStdString();
    EXPECT_EQ(lClaro.Quantidade(), 0);
    EXPECT_EQ(Conteudo(), QByteArray("anterior"));
}

}  // namespace
