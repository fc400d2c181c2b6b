// The test stands in for a token with an RSA method, the API such keys are made with.
#define OPENSSL_SUPPRESS_DEPRECATED

#include <gtest/gtest.h>

#include "FakeHttpServer.h"
#include "TDOZuHTTP.h"
#include "TestCertificates.h"

#include <QStringList>

#include <openssl/evp.h>
#include <openssl/pkcs12.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>
#include <zlib.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

using TResposta = TFakeHttpServer::TResposta;

// A client that trusts the test authority and gives up quickly.
TDOZuHTTP ClienteTeste()
{
    TDOZuHTTP http;
    http.SetCAArquivo(TTestCertificates::Padrao().CAArquivo());
    // Milliseconds. The response limit must stay above the 4000 ms delay of the cancellation test,
    // or that test would end by time-out instead of by cancelling.
    http.Config().SetConnectionTimeout(3000);
    http.Config().SetResponseTimeout(5000);
    return http;
}

// Uses HTTPMethod, not the checking form, so an answer with an error status counts as no exception
// here. In that case the test is marked as failed but goes on, and the returned Nenhum makes the
// caller's comparison of kinds fail too.
EDOZuHTTPException ErroDe(TDOZuHTTP &pHttp, const QString &pUrl)
{
    try {
        pHttp.HTTPMethod(QStringLiteral("GET"), pUrl);
    } catch (const EDOZuHTTPException &e) {
        return e;
    }
    ADD_FAILURE() << "no exception for " << pUrl.toStdString();
    return EDOZuHTTPException({}, TDOZuHTTPErro::Nenhum);
}

} // namespace

// Follows one POST in both directions: what the client makes of the answer, then what the server
// recorded of the request.
TEST(TDOZuHTTP, HttpsDevolveStatusHeadersECorpoERegistraARequisicao)
{
    TFakeHttpServer servidor(TTestCertificates::Padrao());
    TResposta r;
    r.Status = 201;
    r.Headers = {{"Content-Type", "application/json; charset=utf-8"}, {"X-Pedido", "42"}};
    r.Corpo = "{\"ok\":true}";
    // Registered without the query string, while the request below carries pagina=2. The expected
    // 201 therefore needs the server to match on the path alone, yet Caminho must still show the
    // query.
    servidor.Responder("/api/pedidos", r);

    TDOZuHTTP http = ClienteTeste();
    http.Config().SetCustomHeader("Connection", "Keep-Alive");
    http.AddHeader("Accept", "application/json");
    http.AddHeader("X-Empresa", "Zelnar Ltda");
    http.SetCorpo("{\"pedido\":1}", "application/json");
    const TDOZuHTTPResposta &resp = http.HTTPMethod("POST", servidor.Url() + "/api/pedidos?pagina=2");

    EXPECT_EQ(resp.StatusCode, 201);
    EXPECT_EQ(resp.StatusText, "Created");
    EXPECT_EQ(resp.Body, "{\"ok\":true}");
    // Asked for in lower case although the server sends X-Pedido, which exercises the lookup
    // without regard to case.
    EXPECT_EQ(resp.Header("x-pedido"), "42");
    EXPECT_EQ(resp.ContentType(), "application/json; charset=utf-8");

    ASSERT_EQ(servidor.Quantidade(), 1);
    const auto req = servidor.Ultima();
    EXPECT_EQ(req.Metodo, "POST");
    EXPECT_EQ(req.Caminho, "/api/pedidos?pagina=2");
    EXPECT_EQ(req.Corpo, "{\"pedido\":1}");
    EXPECT_EQ(req.Header("Content-Type"), "application/json");
    EXPECT_EQ(req.Header("X-Empresa"), "Zelnar Ltda");
    // No client certificate was configured, so the server must have seen none.
    EXPECT_TRUE(req.CertificadoCliente.isEmpty());
    // Config headers first, then the request's, in the order added.
    QStringList nomes;
    for (const auto &h : req.Headers)
        nomes << h.first;
    EXPECT_LT(nomes.indexOf("Connection"), nomes.indexOf("Accept"));
    EXPECT_LT(nomes.indexOf("Accept"), nomes.indexOf("X-Empresa"));
}

// The other TLS tests connect by the address 127.0.0.1. Connecting by name makes the host check
// compare a different identity with the same certificate.
TEST(TDOZuHTTP, NomeLocalhostConfereComOCertificado)
{
    TFakeHttpServer servidor(TTestCertificates::Padrao());
    servidor.Responder("/", 200, "oi", "text/plain");
    TDOZuHTTP http = ClienteTeste();
    EXPECT_EQ(http.HTTPMethod("GET", servidor.UrlLocalhost() + "/").Body, "oi");
}

// The same 503 goes through both forms: HTTPMethod hands it back as an ordinary answer, while
// HTTPGet passes through HTTPMethodVerificado and raises it.
TEST(TDOZuHTTP, StatusDeFalhaNaoEExcecaoSoNaFormaVerificada)
{
    TFakeHttpServer servidor(TTestCertificates::Padrao());
    servidor.Responder("/falha", 503, "fora do ar", "text/plain");
    TDOZuHTTP http = ClienteTeste();
    EXPECT_EQ(http.HTTPMethod("GET", servidor.Url() + "/falha").StatusCode, 503);
    EXPECT_EQ(http.Resposta().Body, "fora do ar");
    try {
        http.HTTPGet(servidor.Url() + "/falha");
        FAIL() << "503 accepted";
    } catch (const EDOZuHTTPException &e) {
        EXPECT_EQ(e.Erro(), TDOZuHTTPErro::Status);
        EXPECT_EQ(e.Status(), 503);
        // For a status error the message is the status line itself, not the body the server sent.
        EXPECT_EQ(e.Message(), "HTTP/1.1 503 Service Unavailable");
    }
}

// The certificate is refused during the TLS handshake, before any HTTP is exchanged, and must be
// reported as a certificate problem rather than as a failed connection.
TEST(TDOZuHTTP, ServidorComCertificadoDeAutoridadeDesconhecidaERecusado)
{
    // A second authority, unrelated to the one whose CA file ClienteTeste loads.
    const TTestCertificates outra(QStringLiteral("Autoridade Desconhecida"));
    TFakeHttpServer servidor(outra);
    servidor.Responder("/", 200, "segredo");

    TDOZuHTTP http = ClienteTeste();  // trusts only the default test authority
    const auto e = ErroDe(http, servidor.Url() + "/");
    EXPECT_EQ(e.Erro(), TDOZuHTTPErro::CertificadoServidor);
    EXPECT_TRUE(e.Message().startsWith(
        QStringLiteral("O certificado do servidor 127.0.0.1:%1 não é confiável").arg(servidor.Porta())))
        << e.Message().toStdString();
    EXPECT_EQ(servidor.Quantidade(), 0);  // nothing was sent to it

    TDOZuHTTP sistema;  // system roots do not know the test authority either
    sistema.Config().SetConnectionTimeout(3000);
    EXPECT_EQ(ErroDe(sistema, servidor.Url() + "/").Erro(), TDOZuHTTPErro::CertificadoServidor);
}

// The address is numeric, so no name has to be resolved and the refusal can be told apart from
// HostDesconhecido. The message must name host and port.
TEST(TDOZuHTTP, PortaFechadaDizQueNaoConectou)
{
    TDOZuHTTP http = ClienteTeste();
    const int porta = TFakeHttpServer::PortaFechada();
    const auto e = ErroDe(http, QStringLiteral("https://127.0.0.1:%1/x").arg(porta));
    EXPECT_EQ(e.Erro(), TDOZuHTTPErro::Conexao);
    EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Não foi possível conectar ao servidor 127.0.0.1:%1").arg(porta)))
        << e.Message().toStdString();
}

TEST(TDOZuHTTP, RespostaLentaEsgotaOTempo)
{
    TFakeHttpServer servidor;
    TResposta lenta;
    lenta.AtrasoMs = 3000;
    servidor.Responder("/lenta", lenta);
    TDOZuHTTP http;
    // The limit is a tenth of the server's 3000 ms delay, which leaves a wide margin on a slow
    // machine. The server speaks plain HTTP, so the client needs no CA file.
    http.Config().SetResponseTimeout(300);
    const auto e = ErroDe(http, servidor.Url() + "/lenta");
    EXPECT_EQ(e.Erro(), TDOZuHTTPErro::TempoEsgotado);
    EXPECT_TRUE(e.Message().startsWith("Tempo de espera esgotado")) << e.Message().toStdString();
}

// Tries four clients against a server that demands a certificate: none, one from a file, one from
// memory, and one whose password is wrong.
TEST(TDOZuHTTP, CertificadoDoClienteExigidoPeloServidor)
{
    const TTestCertificates &certs = TTestCertificates::Padrao();
    // The second argument makes the server require a client certificate in the handshake.
    TFakeHttpServer servidor(certs, true);
    servidor.Responder("/mtls", 200, "ok");

    TDOZuHTTP semCertificado = ClienteTeste();
    EXPECT_THROW(semCertificado.HTTPMethod("GET", servidor.Url() + "/mtls"), EDOZuHTTPException);
    // The refusal comes at the TLS level, so no request was recorded. That keeps the later
    // Ultima() calls tied to the clients that got in.
    EXPECT_EQ(servidor.Quantidade(), 0);

    TDOZuHTTP arquivo = ClienteTeste();
    arquivo.Config().SetCertificadoCliente(certs.ClientePfxArquivo(), certs.ClienteSenha());
    EXPECT_EQ(arquivo.HTTPMethod("GET", servidor.Url() + "/mtls").StatusCode, 200);
    // Status 200 alone would not show which certificate was presented; the name recorded by the
    // server does. File and memory must give the same one.
    EXPECT_EQ(servidor.Ultima().CertificadoCliente, certs.ClienteNome());

    TDOZuHTTP memoria = ClienteTeste();
    memoria.SetCertificadoClienteMemoria(certs.ClientePfx(), certs.ClienteSenha());
    EXPECT_EQ(memoria.HTTPMethod("GET", servidor.Url() + "/mtls").StatusCode, 200);
    EXPECT_EQ(servidor.Ultima().CertificadoCliente, certs.ClienteNome());

    TDOZuHTTP senhaErrada = ClienteTeste();
    // With the wrong password the PKCS#12 cannot be opened, and the fault must be put on the
    // client certificate rather than on the server or the connection.
    senhaErrada.SetCertificadoClienteMemoria(certs.ClientePfx(), "errada");
    EXPECT_EQ(ErroDe(senhaErrada, servidor.Url() + "/mtls").Erro(), TDOZuHTTPErro::CertificadoCliente);
}

// Certificate and key as OpenSSL objects, the way a token hands them over (here the
// key is a software one, read from a PKCS#12).
struct TCredencialOpenSSL {
    // Both start as null because PKCS12_parse fills them through pointers. If it fails they stay
    // null, which the OpenSSL free functions accept.
    X509 *Cert = nullptr;
    EVP_PKEY *Chave = nullptr;
    explicit TCredencialOpenSSL(const QByteArray &pPfx, const QString &pSenha)
    {
        // d2i_PKCS12 moves the pointer it is given past the bytes it read, so it gets this local
        // one.
        const unsigned char *p = reinterpret_cast<const unsigned char *>(pPfx.constData());
        PKCS12 *p12 = d2i_PKCS12(nullptr, &p, long(pPfx.size()));
        // EXPECT rather than ASSERT, because the ASSERT macros return from the function and cannot
        // be used in a constructor.
        EXPECT_EQ(PKCS12_parse(p12, pSenha.toUtf8().constData(), &Chave, &Cert, nullptr), 1);
        PKCS12_free(p12);
    }
    // Gives up this struct's own references. A client that was handed the certificate and key
    // holds references of its own.
    ~TCredencialOpenSSL()
    {
        X509_free(Cert);
        EVP_PKEY_free(Chave);
    }
};

// A TLS connection stays authenticated by the key that opened it, so reusing it for another
// identity would present that key's owner by mistake. The request counts below show which calls
// really reached the server.
TEST(TDOZuHTTP, CertificadoComChaveExternaEApresentadoSoNasConexoesDela)
{
    const TTestCertificates &certs = TTestCertificates::Padrao();
    TFakeHttpServer servidor(certs, true);
    servidor.SetManterConexao(true);  // a connection that proved a key stays open for reuse
    servidor.Responder("/mtls", 200, "ok");
    const TCredencialOpenSSL rsa(certs.ClienteRsaPfx(), certs.ClienteSenha());
    // A second, different certificate and key, used to test precedence and to build a pair that
    // does not match.
    const TCredencialOpenSSL ec(certs.ClientePfx(), certs.ClienteSenha());
    const QString url = servidor.Url() + "/mtls";

    const QString cn = "EMPRESA EXEMPLO LTDA:" + certs.ClienteRsaCNPJ();
    // Each call starts a client with its own connections, makes one authenticated request and
    // returns the client. Copies share the connection store, so the open connection travels with
    // the returned object.
    auto comChave = [&] {
        TDOZuHTTP http = ClienteTeste();
        http.SetCertificadoClienteChave(rsa.Cert, rsa.Chave);
        EXPECT_EQ(http.HTTPMethod("GET", url).StatusCode, 200);
        EXPECT_EQ(servidor.Ultima().CertificadoCliente, cn);
        return http;
    };

    // Neither this client once the key is dropped nor one sharing its connections
    // without the key may ride on the connection the key authenticated.
    TDOZuHTTP http = comChave();
    // Clearing the key leaves the connection store in place. The kept-alive connection is still
    // there, and the next request must not use it.
    http.SetCertificadoClienteChave(nullptr, nullptr);
    EXPECT_FALSE(http.TemCertificadoClienteChave());
    EXPECT_THROW(http.HTTPMethod("GET", url), EDOZuHTTPException);
    // The temporary client dies at the end of this statement, but the shared store keeps its
    // connections for the new client, which has neither key nor certificate.
    TDOZuHTTP mesmasConexoes = comChave().NovoComMesmasConexoes();
    EXPECT_THROW(mesmasConexoes.HTTPMethod("GET", url), EDOZuHTTPException);
    // One request for each of the two comChave calls; the two refused clients added nothing.
    EXPECT_EQ(servidor.Quantidade(), 2);

    // The key wins over a PKCS#12 set beside it.
    TDOZuHTTP ambos = ClienteTeste();
    // The key is set first and the PKCS#12 second, so the key has to win by rule and not by being
    // the last one set.
    ambos.SetCertificadoClienteChave(rsa.Cert, rsa.Chave);
    ambos.SetCertificadoClienteMemoria(certs.ClientePfx(), certs.ClienteSenha());
    EXPECT_EQ(ambos.HTTPMethod("GET", url).StatusCode, 200);
    EXPECT_EQ(servidor.Ultima().CertificadoCliente, cn);

    // A key that is not the certificate's is the client certificate's fault.
    TDOZuHTTP trocada = ClienteTeste();
    trocada.SetCertificadoClienteChave(ec.Cert, rsa.Chave);
    EXPECT_EQ(ErroDe(trocada, url).Erro(), TDOZuHTTPErro::CertificadoCliente);
    // The client with both credentials added one to the earlier 2, and the mismatched pair added
    // none.
    EXPECT_EQ(servidor.Quantidade(), 3);
}

// A key that, like some tokens, signs PKCS#1 v1.5 but refuses the raw RSA that PSS needs.
EVP_PKEY *ChaveSomentePKCS1(EVP_PKEY *pChave)
{
    // Built once and kept until the process ends: RSA_set_method stores the pointer without
    // copying the method, so it must outlive every key that uses it.
    static RSA_METHOD *metodo = [] {
        RSA_METHOD *m = RSA_meth_dup(RSA_PKCS1_OpenSSL());
        // Replaces just the private-key signing operation and leaves the rest of OpenSSL's
        // software method as it is. The lambda captures nothing, so that it converts to the plain
        // function pointer OpenSSL expects.
        RSA_meth_set_priv_enc(m, [](int n, const unsigned char *de, unsigned char *para, RSA *rsa, int preench) {
            // For PSS, OpenSSL does the padding itself and then asks for the operation with no
            // padding, which ends here as -1, an error. A PKCS#1 v1.5 signature passes on to the
            // software implementation.
            if (preench != RSA_PKCS1_PADDING)
                return -1;
            return RSA_meth_get_priv_enc(RSA_PKCS1_OpenSSL())(n, de, para, rsa, preench);
        });
        return m;
    }();
    // get1 returns a reference of its own, and EVP_PKEY_assign_RSA below hands it to the new key.
    // That is why rsa is not freed here; the caller frees the returned key.
    RSA *rsa = EVP_PKEY_get1_RSA(pChave);
    RSA_set_method(rsa, metodo);
    EVP_PKEY *r = EVP_PKEY_new();
    EVP_PKEY_assign_RSA(r, rsa);
    return r;
}

// The same key is used twice and just the third argument of SetCertificadoClienteChave changes, so
// the different outcomes come from that argument.
TEST(TDOZuHTTP, ChaveSoPKCS1FicaEmTLS12ComAssinaturaPKCS1)
{
    const TTestCertificates &certs = TTestCertificates::Padrao();
    TFakeHttpServer servidor(certs, true);
    servidor.Responder("/mtls", 200, "ok");
    const TCredencialOpenSSL rsa(certs.ClienteRsaPfx(), certs.ClienteSenha());
    EVP_PKEY *chave = ChaveSomentePKCS1(rsa.Chave);

    // Unwarned, the handshake asks the key for PSS and fails.
    TDOZuHTTP semAviso = ClienteTeste();
    semAviso.SetCertificadoClienteChave(rsa.Cert, chave);
    EXPECT_THROW(semAviso.HTTPMethod("GET", servidor.Url() + "/mtls"), EDOZuHTTPException);
    // The failure happens in the handshake, before the server records a request.
    EXPECT_EQ(servidor.Quantidade(), 0);

    TDOZuHTTP comAviso = ClienteTeste();
    comAviso.SetCertificadoClienteChave(rsa.Cert, chave, true);
    EXPECT_EQ(comAviso.HTTPMethod("GET", servidor.Url() + "/mtls").StatusCode, 200);
    EXPECT_EQ(servidor.Ultima().CertificadoCliente, "EMPRESA EXEMPLO LTDA:" + certs.ClienteRsaCNPJ());
    // Drops the test's own reference; the clients above keep theirs until they are destroyed.
    EVP_PKEY_free(chave);
}

// Covers the two ways to plain text: decoding by curl when the client asked for gzip, and
// Descomprimir on a body that came back still compressed.
TEST(TDOZuHTTP, GzipDecodificadoQuandoPedidoOuPelaAssinatura)
{
    TFakeHttpServer servidor;
    // Includes a letter that takes two bytes in UTF-8, so the comparison is of bytes: 11 per
    // repetition, 2200 in all.
    const QByteArray texto = QString("São Paulo|").repeated(200).toUtf8();
    TResposta comHeader;
    comHeader.Corpo = texto;
    comHeader.Gzip = true;
    servidor.Responder("/gzip", comHeader);
    TResposta semHeader = comHeader;
    semHeader.Gzip = false;
    semHeader.GzipSemHeader = true;
    servidor.Responder("/cru", semHeader);

    TDOZuHTTP http;
    // This set-up is what makes the client ask for gzip, as the Accept-Encoding check below
    // confirms. A default client does not ask.
    THttpClientConfig::ConfiguraHttpNetClient(http.Config());
    EXPECT_EQ(http.HTTPMethod("GET", servidor.Url() + "/gzip").Body, texto);
    EXPECT_FALSE(servidor.Ultima().Header("Accept-Encoding").isEmpty());

    TDOZuHTTP simples;  // asked for nothing: the body arrives as sent
    const QByteArray cru = simples.HTTPMethod("GET", servidor.Url() + "/cru").Body;
    // Makes sure the body really arrived compressed; otherwise the Descomprimir check would pass
    // on plain text.
    EXPECT_NE(cru, texto);
    EXPECT_EQ(TDOZuHTTP::Descomprimir(cru), texto);
}

namespace {

// The window bits choose the wrapper around the same compressed data: 15 (MAX_WBITS) gives zlib,
// 31 (16 more) gives gzip, and -15 gives raw deflate with no header or trailer.
QByteArray Deflate(const QByteArray &pDados, int pWindowBits)
{
    z_stream z{};
    deflateInit2(&z, Z_DEFAULT_COMPRESSION, Z_DEFLATED, pWindowBits, 8, Z_DEFAULT_STRATEGY);
    // deflateBound gives the worst-case size, so a single deflate call with Z_FINISH completes the
    // stream. The array is cut to the bytes written afterwards.
    QByteArray saida(int(deflateBound(&z, uLong(pDados.size()))), Qt::Uninitialized);
    // zlib declares next_in without const but does not write through it.
    z.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(pDados.constData()));
    z.avail_in = uInt(pDados.size());
    z.next_out = reinterpret_cast<Bytef *>(saida.data());
    z.avail_out = uInt(saida.size());
    deflate(&z, Z_FINISH);
    saida.resize(int(z.total_out));
    deflateEnd(&z);
    return saida;
}

// A one-entry zip archive as the services send it (sizes in a trailing descriptor).
QByteArray Zip(const QByteArray &pDados)
{
    // The fixed header takes 4 + 6 + 16 + 4 = 30 bytes and the name 11, so the compressed data
    // starts at offset 41. Explicit lengths are needed because a zero byte would end a C string.
    QByteArray zip("PK\x03\x04", 4);
    zip += QByteArray("\x14\x00\x08\x00\x08\x00", 6);  // version, flags (descriptor), deflate
    zip += QByteArray(16, '\0');                         // time, date, crc and sizes left to the descriptor
    zip += QByteArray("\x0b\x00\x00\x00", 4);            // name length 11, no extra field
    zip += "estados.txt";
    // Zip entries hold raw deflate, hence the negative window bits.
    zip += Deflate(pDados, -MAX_WBITS);
    // The descriptor holds zeros and no central directory follows, so a reader has to find the end
    // of the data from the deflate stream itself.
    zip += QByteArray("PK\x07\x08", 4) + QByteArray(12, '\0');
    return zip;
}

} // namespace

// The same text goes through each of the three wrappers and must come back identical, with nothing
// but the leading bytes to tell them apart.
TEST(TDOZuHTTP, DescomprimirPelaAssinatura)
{
    const QByteArray texto = QByteArray("[{\"id\":35,\"sigla\":\"SP\"}]").repeated(20);
    EXPECT_EQ(TDOZuHTTP::Descomprimir(Deflate(texto, MAX_WBITS)), texto);       // zlib
    EXPECT_EQ(TDOZuHTTP::Descomprimir(Deflate(texto, 16 + MAX_WBITS)), texto);  // gzip
    EXPECT_EQ(TDOZuHTTP::Descomprimir(Zip(texto)), texto);
}

TEST(TDOZuHTTP, DescomprimirDeixaOQueNaoEComprimido)
{
    EXPECT_EQ(TDOZuHTTP::Descomprimir("[{\"id\":35}]"), "[{\"id\":35}]");
    // Begins with a valid gzip signature but goes on with junk, so inflating fails and the input
    // must come back whole. The length of 8 keeps the zero byte and the text after it.
    EXPECT_EQ(TDOZuHTTP::Descomprimir(QByteArray("\x1f\x8b\x08\x00lixo", 8)), QByteArray("\x1f\x8b\x08\x00lixo", 8));
    EXPECT_EQ(TDOZuHTTP::Descomprimir(""), "");
}

TEST(TDOZuHTTP, ProxyRecebeARequisicaoComUsuarioESenha)
{
    TFakeHttpServer proxy;  // plain HTTP: the target is never resolved or reached
    // A plain HTTP proxy receives the full address in the request line, so the answer is
    // registered under the whole URL and not under a path.
    proxy.Responder("http://servico.exemplo.invalid/consulta", 200, "via proxy", "text/plain");
    TDOZuHTTP http;
    http.SetProxyHost("127.0.0.1");
    http.SetProxyPort(QString::number(proxy.Porta()));
    http.SetProxyUser("usuario");
    // The @ would split a proxy address if user and password were pasted into one unescaped. The
    // header check below proves that the password arrives unchanged.
    http.SetProxyPass("s3nh@");
    EXPECT_EQ(http.ProxyPort(), QString::number(proxy.Porta()));
    EXPECT_EQ(http.HTTPMethod("GET", "http://servico.exemplo.invalid/consulta").Body, "via proxy");
    EXPECT_EQ(proxy.Ultima().Header("Proxy-Authorization"),
              "Basic " + QByteArray("usuario:s3nh@").toBase64());
}

// The same client sends the same request twice, before and after the configuration call, so the
// change from 302 to 200 comes from that call.
TEST(TDOZuHTTP, RedirecionamentoSeguidoSoQuandoConfigurado)
{
    TFakeHttpServer servidor;
    TResposta redireciona;
    redireciona.Status = 302;
    redireciona.Headers = {{"Location", "/destino"}};
    servidor.Responder("/origem", redireciona);
    servidor.Responder("/destino", 200, "chegou", "text/plain");

    TDOZuHTTP http;
    EXPECT_EQ(http.HTTPMethod("GET", servidor.Url() + "/origem").StatusCode, 302);
    THttpClientConfig::ConfiguraHttpNetClient(http.Config());
    const auto &resp = http.HTTPMethod("GET", servidor.Url() + "/origem");
    EXPECT_EQ(resp.StatusCode, 200);
    EXPECT_EQ(resp.Body, "chegou");
    EXPECT_EQ(resp.Header("Location"), "");  // headers of the last answer only
}

// Following such a redirect would carry on in clear text a request that was made over TLS. Two
// servers are needed, one plain and one with TLS, so that the plain one can show it was not
// contacted.
TEST(TDOZuHTTP, RedirecionamentoDeHttpsNuncaVaiParaHttp)
{
    TFakeHttpServer claro;
    claro.Responder("/destino", 200, "sem criptografia", "text/plain");
    TFakeHttpServer seguro(TTestCertificates::Padrao());
    TResposta paraHttp;
    paraHttp.Status = 302;
    // An absolute address, because the scheme and port have to change; a relative one would stay
    // on the TLS server.
    paraHttp.Headers = {{"Location", claro.Url() + "/destino"}};
    seguro.Responder("/origem", paraHttp);
    TResposta paraHttps;
    paraHttps.Status = 301;
    // A relative target keeps https, so this redirect must still be followed. It guards against a
    // rule that refuses every redirect.
    paraHttps.Headers = {{"Location", "/final"}};
    seguro.Responder("/outra", paraHttps);
    seguro.Responder("/final", 200, "chegou", "text/plain");

    TDOZuHTTP http = ClienteTeste();
    THttpClientConfig::ConfiguraHttpNetClient(http.Config());
    const EDOZuHTTPException e = ErroDe(http, seguro.Url() + "/origem");
    EXPECT_EQ(e.Erro(), TDOZuHTTPErro::RedirecionamentoInseguro) << e.Message().toStdString();
    // The plain server's body has the same words, but this is the exception's message; the zero
    // count below confirms that body was not fetched.
    EXPECT_TRUE(e.Message().contains("sem criptografia")) << e.Message().toStdString();
    EXPECT_EQ(claro.Quantidade(), 0);
    EXPECT_EQ(http.HTTPMethod("GET", seguro.Url() + "/outra").Body, "chegou");
}

namespace {

// A gzip stream that inflates to ABytes zeros, built without compressing them all: one
// flushed block of zeros repeated, and the trailer of the whole.
QByteArray GzipDeZeros(qint64 ABytes)
{
    const int kBloco = 1 << 20;
    const QByteArray zeros(kBloco, '\0');
    z_stream z{};
    deflateInit2(&z, Z_BEST_COMPRESSION, Z_DEFLATED, 16 + MAX_WBITS, 9, Z_DEFAULT_STRATEGY);
    // Runs one deflate call on the shared stream and returns just the bytes it produced. The 64
    // extra bytes leave room for the flush marker on top of the bound.
    const auto passo = [&](const QByteArray &AEntrada, int AFlush) {
        QByteArray saida(int(deflateBound(&z, uLong(AEntrada.size()))) + 64, Qt::Uninitialized);
        z.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(AEntrada.constData()));
        z.avail_in = uInt(AEntrada.size());
        z.next_out = reinterpret_cast<Bytef *>(saida.data());
        z.avail_out = uInt(saida.size());
        deflate(&z, AFlush);
        saida.resize(int(saida.size() - z.avail_out));
        return saida;
    };
    // A full flush ends on a byte boundary and resets the compression history, so the next block
    // refers to nothing before it. This first piece also carries the gzip header, so it may appear
    // just once.
    const QByteArray primeiro = passo(zeros, Z_FULL_FLUSH);  // gzip header and a block
    const QByteArray bloco = passo(zeros, Z_FULL_FLUSH);     // a block that stands alone
    // The trailer written here covers the two blocks that were really fed in, so its checksum and
    // length are replaced below with those of the full output.
    QByteArray fim = passo(QByteArray(), Z_FINISH);          // last block and trailer
    deflateEnd(&z);
    // Counts whole blocks, so ABytes should be a multiple of 1 MiB and at least one block. For 1
    // << 30 it gives 1024: the first piece plus 1023 repeats.
    const qint64 blocos = ABytes / kBloco;
    uLong crcBloco = crc32(0, reinterpret_cast<const Bytef *>(zeros.constData()), uInt(kBloco));
    uLong crc = crcBloco;
    // Joins the checksums of equal blocks mathematically, so the full gigabyte never has to be
    // built or read.
    for (qint64 i = 1; i < blocos; ++i)
        crc = crc32_combine(crc, crcBloco, kBloco);
    // Gzip stores the length modulo 2^32, which the narrowing to 32 bits gives.
    const quint32 tamanho = quint32(quint64(blocos) * kBloco);
    for (int i = 0; i < 4; ++i) {
        // The last 8 bytes of a gzip stream are the checksum and then the length, both with the
        // lowest byte first. For 1 GiB, 0x40000000, the length bytes are 00 00 00 40.
        fim[fim.size() - 8 + i] = char((crc >> (8 * i)) & 0xFF);
        fim[fim.size() - 4 + i] = char((tamanho >> (8 * i)) & 0xFF);
    }
    return primeiro + bloco.repeated(int(blocos - 1)) + fim;
}

} // namespace

TEST(TDOZuHTTP, RespostaAlemDoLimiteEhRecusadaMesmoComprimida)
{
    TFakeHttpServer servidor;
    TResposta bomba;
    bomba.Headers = {{"Content-Encoding", "gzip"}, {"Content-Type", "application/xml"}};
    bomba.Corpo = GzipDeZeros(qint64(1) << 30);  // 1 GB of zeros in about 1 MB
    // Confirms that the compressed size is far below the 256 MiB limit, so only counting the
    // decoded bytes can trip it. ASSERT stops the test here if the stream came out too large.
    ASSERT_LT(bomba.Corpo.size(), 2 * 1024 * 1024);
    servidor.Responder("/bomba", bomba);
    servidor.Responder("/pequena", 200, QByteArray(2000, 'a'), "text/plain");

    TDOZuHTTP http;
    THttpClientConfig::ConfiguraHttpNetClient(http.Config());
    EXPECT_EQ(http.Config().TamanhoMaximoResposta(), 256 * 1024 * 1024);
    const EDOZuHTTPException e = ErroDe(http, servidor.Url() + "/bomba");
    EXPECT_EQ(e.Erro(), TDOZuHTTPErro::RespostaGrande);
    EXPECT_TRUE(e.Message().contains("passa do limite de 268435456 bytes")) << e.Message().toStdString();
    // The part decoded before the limit was hit must not be left behind as if it were an answer.
    EXPECT_TRUE(http.Resposta().Body.isEmpty());

    // The limit is inclusive: 2000 bytes pass at a limit of 2000 and are refused at 1999.
    http.Config().SetTamanhoMaximoResposta(2000);
    EXPECT_EQ(http.HTTPMethod("GET", servidor.Url() + "/pequena").Body.size(), 2000);
    http.Config().SetTamanhoMaximoResposta(1999);
    EXPECT_EQ(ErroDe(http, servidor.Url() + "/pequena").Erro(), TDOZuHTTPErro::RespostaGrande);
}

struct CasoMascara {
    // Becomes part of the test's name, so it has to be unique and made of letters, digits and
    // underscores.
    const char *nome;
    const char *entrada;
    const char *segredo;   // must be gone
    const char *resta;     // must stay
};

// Each row holds a log text, the secret inside it and a harmless piece that must survive. For
// query_token, segredo1 has to vanish while pagina=2 stays. Some rows stop before a closing tag or
// quote, since masking must also work on a text that was cut short.
const CasoMascara kCasosMascara[] = {
    {"authorization_bearer", "  > Authorization: Bearer abc.def.ghi", "abc.def.ghi", "Authorization: Bearer"},
    {"authorization_basic", "Authorization: Basic dXNlcjpwYXNz", "dXNlcjpwYXNz", "Authorization: Basic"},
    {"proxy_authorization", "Proxy-Authorization: Basic cHJveHk6c2VuaGE=", "cHJveHk6c2VuaGE=", "Proxy-Authorization"},
    {"header_token", "  > x_api_token: tok-123", "tok-123", "x_api_token"},
    {"header_api_key", "X-Api-Key: k-987", "k-987", "X-Api-Key"},
    {"query_token", "GET https://h/v1/cnpj/1?token=segredo1&pagina=2", "segredo1", "pagina=2"},
    {"query_senha_meio", "GET https://h/x?a=1&senha=abc123", "abc123", "a=1"},
    {"query_access_token", "GET https://h/x?access_token=zz99", "zz99", "https://h/x"},
    {"usuario_na_url", "GET https://joao:minhasenha@h/x", "minhasenha", "joao"},
    {"json_senha", "{\"usuario\":\"ana\",\"senha\":\"p@ss\"}", "p@ss", "\"usuario\":\"ana\""},
    {"json_token_numero", "{\"token\": 123456}", "123456", "\"token\""},
    {"json_client_secret", "{\"client_secret\":\"cs\\\"x\"}", "cs\\\"x", "client_secret"},
    {"formulario", "grant_type=password&password=pw1&username=u", "pw1", "username=u"},
    {"xml_codigo_csc", "  > <admCscNFCe><dadosCsc><idCsc>000002</idCsc><codigoCsc>CSC9A8B7</codigoCsc></dadosCsc>",
     "CSC9A8B7", "<idCsc>000002</idCsc><codigoCsc>"},
    {"xml_prefixo_e_corte", "<n:senha a=\"1\">s3nh4</n:senha><n:CSC>ABCDEF0123", "ABCDEF0123", "<n:senha a=\"1\">***</n:senha>"},
    {"formulario_primeiro_campo_no_log", "  > password=pw1&username=u", "pw1", "username=u"},
    {"token_no_inicio_do_corpo", "POST https://h/oauth\n  > token=tk-55&tipo=1", "tk-55", "tipo=1"},
    {"header_x_auth", "  > X-Auth: segredo-77", "segredo-77", "X-Auth:"},
    {"header_de_sessao", "X-Session-Id: sess-42", "sess-42", "X-Session-Id:"},
    {"url_senha_com_barra", "GET https://joao:minha/senha@h/x", "minha/senha", "@h/x"},
    {"url_senha_com_arroba", "GET https://joao:p@ss9@h/x", "p@ss9", "@h/x"},
    {"xml_atributo", "<cfg usuario=\"ana\" senha=\"s3gr3d0\" ativo=\"1\"/>", "s3gr3d0", "usuario=\"ana\""},
    {"xml_atributo_aspas_simples_prefixo", "<c:cfg c:token='t0k3n' x=\"1\">", "t0k3n", "x=\"1\""},
    {"xml_atributo_cortado", "<cred password=\"abc123", "abc123", "<cred password="},
    {"xml_cdata", "<senha><![CDATA[s3nh4<>]]></senha>", "s3nh4", "</senha>"},
    {"xml_csc_com_namespace", "<codigoCsc xmlns=\"http://www.portalfiscal.inf.br/nfe\">CSC123</codigoCsc>", "CSC123",
     "</codigoCsc>"},
    {"xml_csc_com_branco", "<codigoCsc >CSC123</codigoCsc >", "CSC123", "</codigoCsc >"},
    {"texto_livre_senha_do_certificado", "Erro: Senha do certificado: Cert#2024 recusada", "Cert#2024", "recusada"},
    {"texto_livre_pin_com_igual", "<erro>PIN do token A3 = 4321</erro>", "4321", "</erro>"},
};

class MascararSegredos : public testing::TestWithParam<CasoMascara> {};

// The first check alone would pass if the whole text were thrown away. The second keeps the log
// useful, and the third requires a visible mark where the secret was.
TEST_P(MascararSegredos, EscondeOSegredoEMantemORestante)
{
    const QString saida = TDOZuHTTP::MascararSegredos(QString::fromUtf8(GetParam().entrada));
    EXPECT_FALSE(saida.contains(QString::fromUtf8(GetParam().segredo))) << saida.toStdString();
    EXPECT_TRUE(saida.contains(QString::fromUtf8(GetParam().resta))) << saida.toStdString();
    EXPECT_TRUE(saida.contains("***")) << saida.toStdString();
}

// The generator names each case after its row, so a failure points to the table entry instead of
// an index.
INSTANTIATE_TEST_SUITE_P(Casos, MascararSegredos, testing::ValuesIn(kCasosMascara),
                         [](const auto &info) { return std::string(info.param.nome); });

// Sends a secret by each of four routes: a standard header, a custom header, a JSON body and the
// query string. They share one prefix, so a single search finds a leak from any of them.
TEST(TDOZuHTTP, LogNuncaTrazSegredos)
{
    TFakeHttpServer servidor;
    servidor.Responder("/cnpj/1", 401, "{\"erro\":\"token invalido\"}");
    QStringList linhas;
    // The log target is static and shared by every client, and this lambda refers to a local list.
    // It has to be removed before the test ends, or later requests would write to a destroyed
    // object.
    TDOZuHTTP::SetOnLog([&](const QString &l) { linhas << l; });
    TDOZuHTTP http;
    http.AddHeader("Authorization", "Bearer TOKEN-SECRETO-1");
    http.AddHeader("x_api_token", "TOKEN-SECRETO-2");
    http.SetCorpo("{\"senha\":\"TOKEN-SECRETO-3\"}", "application/json");
    http.HTTPMethod("POST", servidor.Url() + "/cnpj/1?token=TOKEN-SECRETO-4");
    TDOZuHTTP::SetOnLog({});

    const QString tudo = linhas.join('\n');
    EXPECT_FALSE(tudo.contains("TOKEN-SECRETO")) << tudo.toStdString();
    // An empty log would also contain no secret, so the method and the status must be there to
    // prove that the request was logged.
    EXPECT_TRUE(tudo.contains("POST")) << tudo.toStdString();
    EXPECT_TRUE(tudo.contains("401")) << tudo.toStdString();
    // The server still got the real values.
    EXPECT_EQ(servidor.Ultima().Header("x_api_token"), "TOKEN-SECRETO-2");
}

// The cancel check cuts a transfer already waiting for its answer: the server
// here answers only after the whole time-out, so only a working cancel ends it
// with the Cancelada kind.
TEST(TDOZuHTTP, CancelamentoInterrompeTransferenciaEmCurso)
{
    TFakeHttpServer servidor(TTestCertificates::Padrao());
    TResposta r;
    // Lies between the cancel at 200 ms and the client's limit of 5000 ms. Were the cancel
    // ignored, the answer would arrive first and ErroDe would report that no exception came.
    r.AtrasoMs = 4000;
    r.Corpo = "tarde";
    servidor.Responder("/lento", r);

    TDOZuHTTP http = ClienteTeste();
    // Atomic because the helper thread writes it while the transfer reads it through the cancel
    // check.
    std::atomic<bool> cancelar{false};
    http.SetOnCancelar([&] { return cancelar.load(); });
    std::thread cancelador([&] {
        // Gives the request time to get under way, so that the cancel hits a running transfer and
        // not one that has yet to start.
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        cancelar = true;
    });
    const EDOZuHTTPException e = ErroDe(http, servidor.Url() + "/lento");
    // Joined before the checks, because destroying a std::thread that is still joinable ends the
    // program. ErroDe catches the client's exception, so this line is reached after a cancel.
    cancelador.join();
    EXPECT_EQ(e.Erro(), TDOZuHTTPErro::Cancelada);
    EXPECT_TRUE(e.Message().contains(QStringLiteral("cancelada"))) << e.Message().toStdString();
}
