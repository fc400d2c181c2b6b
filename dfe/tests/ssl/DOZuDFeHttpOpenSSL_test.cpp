/*
 * Exercises sending, proxy use, client certificates, certificate download and aborting over
 * loopback connections. Configurar selects the transport and the trusted authority; a test then
 * typically registers an answer on a fake server, sends through the facade and checks both ends:
 * the result or error message on one side, the last request and the request count on the other.
 * Failures surface as exceptions, whose text MensagemDe captures, and the internal and HTTP codes
 * stay readable on the facade afterwards. The download tests reach the same transport through
 * CarregarCertificado.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <openssl/crypto.h>

#include "AssinaturaTeste.h"
#include "MensagemDe.h"
#include "DOZuDFeHttpOpenSSL.h"
#include "DOZuDFeSSL.h"
#include "EDOZuDFeException.h"
#include "FakeHttpServer.h"
#include "TestCertificates.h"

// The libcurl transport of the facade against the test kit's loopback HTTPS server.

namespace {

// One shared kit supplies both the server certificates and the authority file, so the facade
// trusts the servers built from it and refuses those built from another kit.
const TTestCertificates &Certificados()
{
    return TTestCertificates::Padrao();
}

// A facade that trusts only the test authority and sends without a client certificate.
void Configurar(TDFeSSL &ASSL)
{
    ASSL.SetSSLHttpLib(httpOpenSSL);
    ASSL.SetSSLCryptLib(cryOpenSSL);
    ASSL.SetArquivoCAs(Certificados().CAArquivo());
    ASSL.SetUseCertificateHTTP(false);
}

class HttpOpenSSL : public testing::Test {
protected:
    void SetUp() override { Configurar(Ssl); }
    TFakeHttpServer Servidor{Certificados()};
    TDFeSSL Ssl;
};

}  // namespace

TEST_F(HttpOpenSSL, PostSoapLevaCabecalhosECorpo)
{
    Servidor.Responder(QStringLiteral("/ws/NFeAutorizacao4"), 200, "<retEnviNFe/>",
                       QStringLiteral("application/soap+xml"));
    const QByteArray corpo = "<soap:Envelope>ação</soap:Envelope>";
    // The arguments are body, address, SOAP action, content type and authorization. With the
    // content type empty, the request goes out as application/soap+xml with charset utf-8.
    const QByteArray r = Ssl.Enviar(corpo, Servidor.Url() + QStringLiteral("/ws/NFeAutorizacao4"),
                                    QStringLiteral("http://www.portalfiscal.inf.br/nfe/wsdl/NFeAutorizacao4"),
                                    QString(), QStringLiteral("Bearer xyz"));
    EXPECT_EQ(r, "<retEnviNFe/>");
    const auto req = Servidor.Ultima();
    EXPECT_EQ(req.Metodo, "POST");
    EXPECT_EQ(req.Corpo, corpo);  // the bytes as they were, no re-encoding
    EXPECT_EQ(req.Header(QStringLiteral("SOAPAction")),
              "\"http://www.portalfiscal.inf.br/nfe/wsdl/NFeAutorizacao4\"");
    EXPECT_EQ(req.Header(QStringLiteral("Content-Type")), "application/soap+xml; charset=utf-8");
    EXPECT_EQ(req.Header(QStringLiteral("User-Agent")), "Synapse OpenSSL DOZu/1.0");
    EXPECT_EQ(req.Header(QStringLiteral("Authorization")), "Bearer xyz");
    EXPECT_TRUE(req.CertificadoCliente.isEmpty());
    EXPECT_EQ(Ssl.HTTPResultCode(), 200);
    EXPECT_TRUE(Ssl.SSLHttpClass()->HeaderResp.contains("Content-Type: application/soap+xml"));
}

TEST_F(HttpOpenSSL, SemSoapActionNaoHaCabecalho)
{
    Servidor.Responder(QStringLiteral("/ws"), 200, "<ok/>");
    // An empty action drops the header altogether rather than sending it without a value.
    Ssl.Enviar("<a/>", Servidor.Url() + QStringLiteral("/ws"), QString());
    EXPECT_FALSE(Servidor.Ultima().TemHeader(QStringLiteral("SOAPAction")));
}

TEST_F(HttpOpenSSL, SoapFaultCom500DaMensagemComposta)
{
    Servidor.Responder(QStringLiteral("/ws"), 500, "<soap:Fault>Rejeicao: XML mal formado</soap:Fault>");
    const QString url = Servidor.Url() + QStringLiteral("/ws");
    // Internal error 0 with HTTP 500 means that the exchange itself worked and the server refused.
    // The body follows the address after a blank line, so the caller gets the fault text.
    EXPECT_EQ(MensagemDe([&] { Ssl.Enviar("<a/>", url, QString()); }),
              QStringLiteral("Erro Interno: 0\r\nErro HTTP: 500\r\nURL: %1\r\n\r\n"
                             "<soap:Fault>Rejeicao: XML mal formado</soap:Fault>")
                  .arg(url));
    EXPECT_EQ(Ssl.HTTPResultCode(), 500);
    // Unchecked, the same answer is the result.
    EXPECT_EQ(Ssl.Enviar("<a/>", url, QString(), QString(), QString(), false),
              "<soap:Fault>Rejeicao: XML mal formado</soap:Fault>");
}

TEST_F(HttpOpenSSL, ServidorNaoConfiavelEhRecusado)
{
    // A second kit is a different authority, unknown to the facade, so the server's certificate
    // cannot be verified. HTTP stays 0 because the connection ends before a request is sent.
    TTestCertificates outraCA(QStringLiteral("CA Desconhecida"));
    TFakeHttpServer impostor(outraCA);
    impostor.Responder(QStringLiteral("/ws"), 200, "<ok/>");
    const QString url = impostor.Url() + QStringLiteral("/ws");
    const QString msg = MensagemDe([&] { Ssl.Enviar("<a/>", url, QString()); });
    EXPECT_TRUE(msg.startsWith(QStringLiteral("Erro Interno: 12045\r\nErro HTTP: 0\r\nURL: ") + url))
        << msg.toStdString();
    EXPECT_EQ(impostor.Quantidade(), 0);  // nothing reached the untrusted peer
    EXPECT_EQ(Ssl.InternalErrorCode(), 12045);
}

TEST_F(HttpOpenSSL, ConexaoRecusadaMostraOCodigoDoSocket)
{
    // The port is one the test kit gives as closed, so the failure comes from connecting: internal
    // 10061 and no HTTP status.
    const QString url = QStringLiteral("https://127.0.0.1:%1/ws").arg(TFakeHttpServer::PortaFechada());
    const QString msg = MensagemDe([&] { Ssl.Enviar("<a/>", url, QString()); });
    EXPECT_TRUE(msg.startsWith(QStringLiteral("Erro Interno: 10061\r\nErro HTTP: 0\r\n"))) << msg.toStdString();
}

TEST_F(HttpOpenSSL, ServidorQueNaoRespondeDaOCodigo10060)
{
    TFakeHttpServer::TResposta lenta;
    // The answer takes 10 seconds and the limit is 1, so the send is meant to end by time-out,
    // well before the body arrives.
    lenta.AtrasoMs = 10000;
    lenta.Corpo = "<tarde/>";
    Servidor.Responder(QStringLiteral("/ws"), lenta);
    Ssl.SetTimeOut(1000);
    const QString msg = MensagemDe([&] { Ssl.Enviar("<a/>", Servidor.Url() + QStringLiteral("/ws"), QString()); });
    EXPECT_TRUE(msg.startsWith(QStringLiteral("Erro Interno: 10060\r\nErro HTTP: 0\r\n"))) << msg.toStdString();
    EXPECT_EQ(Ssl.InternalErrorCode(), 10060);  // what the web-service layer turns into "Connection Time Out"
}

TEST_F(HttpOpenSSL, ServidorQueNaoRespondeNoEnvioPorThread)
{
    TFakeHttpServer::TResposta lenta;
    lenta.AtrasoMs = 10000;
    lenta.Corpo = "<tarde/>";
    Servidor.Responder(QStringLiteral("/ws"), lenta);
    // Thread mode reports the time-out with its own short text instead of the composed message,
    // but the internal code is the same 10060.
    Ssl.SetTimeOutPorThread(true);
    Ssl.SetTimeOut(999);
    EXPECT_EQ(MensagemDe([&] { Ssl.Enviar("<a/>", Servidor.Url() + QStringLiteral("/ws"), QString()); }),
              "Timeout - Não foi possível obter a resposta do servidor");
    EXPECT_EQ(Ssl.InternalErrorCode(), 10060);
}

TEST_F(HttpOpenSSL, EnvioPorThreadComServidorReal)
{
    Servidor.Responder(QStringLiteral("/ws"), 200, "<retorno/>");
    Ssl.SetTimeOutPorThread(true);
    EXPECT_EQ(Ssl.Enviar("<a/>", Servidor.Url() + QStringLiteral("/ws"), QString()), "<retorno/>");
    EXPECT_EQ(Ssl.HTTPResultCode(), 200);
}

TEST_F(HttpOpenSSL, VersaoTLSAntigaEhRecusadaAntesDeConectar)
{
    Servidor.Responder(QStringLiteral("/ws"), 200, "<ok/>");
    Ssl.SetSSLType(LT_TLSv1);
    // Built from the library that is loaded, so the expected text follows whichever OpenSSL
    // version runs the test.
    const QString esperado =
        QString::fromLatin1(OpenSSL_version(OPENSSL_VERSION)) + QStringLiteral(", não suporta LT_TLSv1");
    const QString msg = MensagemDe([&] { Ssl.Enviar("<a/>", Servidor.Url() + QStringLiteral("/ws"), QString()); });
    EXPECT_TRUE(msg.endsWith(QStringLiteral("\r\n") + esperado + QStringLiteral("\r\n"))) << msg.toStdString();
    EXPECT_EQ(Ssl.SSLHttpClass()->LastErrorDesc(), esperado);
    EXPECT_EQ(Servidor.Quantidade(), 0);
}

TEST_F(HttpOpenSSL, HTTPPostNaoJulgaOStatus)
{
    Servidor.Responder(QStringLiteral("/consulta"), 404, "nao achei");
    // HTTPPost hands back the body of a 404, where Enviar raises on an HTTP error by default; the
    // caller has to look at HTTPResultCode.
    EXPECT_EQ(Ssl.HTTPPost("x=1", Servidor.Url() + QStringLiteral("/consulta")), "nao achei");
    EXPECT_EQ(Ssl.HTTPResultCode(), 404);
    EXPECT_EQ(Servidor.Ultima().Corpo, "x=1");
}

TEST(HttpOpenSSLProxy, PedidoVaiAoProxyComCredenciais)
{
    // A plain-HTTP fake server stands as the proxy: the request arrives in absolute form
    // and no name is ever resolved.
    TFakeHttpServer proxy;
    proxy.Responder(QStringLiteral("http://sefaz.invalid/ws"), 200, "<via-proxy/>");
    TDFeSSL ssl;
    Configurar(ssl);
    ssl.SetProxyHost(QStringLiteral("127.0.0.1"));
    ssl.SetProxyPort(QString::number(proxy.Porta()));
    ssl.SetProxyUser(QStringLiteral("usuario"));
    ssl.SetProxyPass(QStringLiteral("segredo"));
    // The invalid top-level domain is reserved and does not resolve, so this answer can come only
    // through the proxy.
    EXPECT_EQ(ssl.Enviar("<a/>", QStringLiteral("http://sefaz.invalid/ws"), QString()), "<via-proxy/>");
    EXPECT_EQ(proxy.Ultima().Header(QStringLiteral("Proxy-Authorization")),
              QStringLiteral("Basic ") + QString::fromLatin1(QByteArray("usuario:segredo").toBase64()));
}

// ---------------------------------------------------------------- client certificate

class HttpOpenSSLCertificadoCliente : public testing::Test {
protected:
    void SetUp() override
    {
        Configurar(Ssl);
        Ssl.SetDadosPFX(Certificados().ClientePfx());
        Ssl.SetSenha(Certificados().ClienteSenha().toUtf8());
        Servidor.Responder(QStringLiteral("/ws"), 200, "<ok/>");
    }
    // The second argument makes the server demand a client certificate, which the server of the
    // plain fixture does not.
    TFakeHttpServer Servidor{Certificados(), true};
    TDFeSSL Ssl;
};

TEST_F(HttpOpenSSLCertificadoCliente, ApresentaOCertificadoQuandoPedido)
{
    Ssl.SetUseCertificateHTTP(true);
    EXPECT_EQ(Ssl.Enviar("<a/>", Servidor.Url() + QStringLiteral("/ws"), QString()), "<ok/>");
    EXPECT_TRUE(Ssl.CertificadoLido());  // loaded by the send itself
    EXPECT_EQ(Servidor.Ultima().CertificadoCliente, Certificados().ClienteNome());
}

TEST_F(HttpOpenSSLCertificadoCliente, PorThreadTambemApresenta)
{
    Ssl.SetUseCertificateHTTP(true);
    Ssl.SetTimeOutPorThread(true);
    EXPECT_EQ(Ssl.Enviar("<a/>", Servidor.Url() + QStringLiteral("/ws"), QString()), "<ok/>");
    EXPECT_EQ(Servidor.Ultima().CertificadoCliente, Certificados().ClienteNome());
}

TEST_F(HttpOpenSSLCertificadoCliente, SemUseCertificateHTTPNaoApresentaEOServidorRecusa)
{
    // Loaded beforehand, so what keeps the certificate from being offered is the flag and not its
    // absence.
    Ssl.CarregarCertificado();
    Ssl.SetUseCertificateHTTP(false);
    const QString msg = MensagemDe([&] { Ssl.Enviar("<a/>", Servidor.Url() + QStringLiteral("/ws"), QString()); });
    EXPECT_TRUE(msg.startsWith(QStringLiteral("Erro Interno: "))) << msg.toStdString();
    EXPECT_NE(Ssl.InternalErrorCode(), 0);
    EXPECT_EQ(Servidor.Quantidade(), 0);
}

// ---------------------------------------------------------------- certificate download (URLPFX)

class DownloadPFX : public testing::Test {
protected:
    void SetUp() override
    {
        Configurar(Ssl);
        // Turned on so that the first download test can see it held back during the fetch and set
        // again afterwards.
        Ssl.SetUseCertificateHTTP(true);
        Ssl.SetSenha(TCertificadoRSATeste::Padrao().Senha);
        Servidor.Responder(QStringLiteral("/a1.pfx"), 200, TCertificadoRSATeste::Padrao().Pfx,
                           QStringLiteral("application/x-pkcs12"));
        Copia = Pasta.filePath(QStringLiteral("a1.pfx"));
    }
    TFakeHttpServer Servidor{Certificados()};
    TDFeSSL Ssl;
    QTemporaryDir Pasta;
    QString Copia;
};

TEST_F(DownloadPFX, BaixaCarregaEGravaACopiaSoParaODono)
{
    Ssl.SetURLPFX(Servidor.Url() + QStringLiteral("/a1.pfx"));
    Ssl.SetArquivoPFX(Copia);
    Ssl.CarregarCertificado();
    EXPECT_EQ(Ssl.CertCNPJ(), "12345678000195");
    EXPECT_EQ(Servidor.Quantidade(), 1);
    EXPECT_TRUE(Servidor.Ultima().CertificadoCliente.isEmpty());  // never offered while fetching it
    EXPECT_TRUE(Ssl.UseCertificateHTTP());                        // restored afterwards
    QFile f(Copia);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), TCertificadoRSATeste::Padrao().Pfx);
    // The mask keeps the read and write bits of group and others, and the result must be empty, so
    // just the owner can have them. Execute bits are not checked.
    EXPECT_EQ(QFileInfo(Copia).permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup |
                                                 QFile::WriteOther),
              QFile::Permissions());
}

TEST_F(DownloadPFX, CopiaComMaisDe15DiasNaoBaixa)
{
    QFile f(Copia);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(TCertificadoRSATeste::Padrao().Pfx);  // valid for a year
    f.close();
    Ssl.SetURLPFX(Servidor.Url() + QStringLiteral("/a1.pfx"));
    Ssl.SetArquivoPFX(Copia);
    // A usable copy is already in place, so loading reads it and the server sees no request.
    Ssl.CarregarCertificado();
    EXPECT_TRUE(Ssl.CertificadoLido());
    EXPECT_EQ(Servidor.Quantidade(), 0);
}

TEST_F(DownloadPFX, SoHttpsEComCodigoDeSucesso)
{
    TFakeHttpServer http;  // plain HTTP: a private key must not travel in clear
    http.Responder(QStringLiteral("/a1.pfx"), 200, TCertificadoRSATeste::Padrao().Pfx);
    const QString urlHttp = http.Url() + QStringLiteral("/a1.pfx");
    // The scheme is checked before connecting: the plain server holds a valid file and yet
    // receives no request.
    Ssl.SetURLPFX(urlHttp);
    EXPECT_EQ(MensagemDe([&] { Ssl.CarregarCertificado(); }),
              QStringLiteral("Certificado obtido de %1 é inválido").arg(urlHttp));
    EXPECT_EQ(http.Quantidade(), 0);

    // The same facade goes on to an HTTPS address with no file behind it; the status appears in
    // the message and no certificate is loaded.
    const QString url404 = Servidor.Url() + QStringLiteral("/outro.pfx");
    Ssl.SetURLPFX(url404);
    EXPECT_EQ(MensagemDe([&] { Ssl.CarregarCertificado(); }),
              QStringLiteral("Http erro 404, baixando Certificado de %1").arg(url404));
    EXPECT_FALSE(Ssl.CertificadoLido());
}

TEST_F(DownloadPFX, ServidorNaoConfiavelNaoEntregaCertificado)
{
    TTestCertificates outraCA(QStringLiteral("CA Impostora"));
    TFakeHttpServer impostor(outraCA);
    impostor.Responder(QStringLiteral("/a1.pfx"), 200, TCertificadoRSATeste::Padrao().Pfx);
    Ssl.SetURLPFX(impostor.Url() + QStringLiteral("/a1.pfx"));
    // A place for the copy is set so that the last check can show that a refused download leaves
    // no file behind.
    Ssl.SetArquivoPFX(Copia);
    EXPECT_THROW(Ssl.CarregarCertificado(), EDOZuDFeException);
    EXPECT_FALSE(Ssl.CertificadoLido());
    EXPECT_FALSE(QFileInfo::exists(Copia));
}

// Abortar reaches a request already waiting for its answer: the server answers
// well inside the time-out, so only a working abort ends the send this way.
TEST_F(HttpOpenSSL, AbortarInterrompeEnvioEmCurso)
{
    TFakeHttpServer::TResposta lenta;
    // The abort comes at 300 ms, the answer at 4000 and the time-out at 8000. The gaps keep the
    // three outcomes apart, and the first 300 ms give the request time to get under way.
    lenta.AtrasoMs = 4000;
    lenta.Corpo = "<tarde/>";
    Servidor.Responder(QStringLiteral("/ws"), lenta);
    Ssl.SetTimeOut(8000);
    std::thread abortador([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        Ssl.SSLHttpClass()->Abortar();
    });
    const QString msg = MensagemDe([&] { Ssl.Enviar("<a/>", Servidor.Url() + QStringLiteral("/ws"), QString()); });
    // Joined before leaving the scope: the thread uses Ssl by reference, and destroying a
    // std::thread that is still joinable ends the program.
    abortador.join();
    // The facade composes its usual text around the transport's own message.
    EXPECT_TRUE(msg.trimmed().endsWith(QStringLiteral("Conexão foi abortada"))) << msg.toStdString();
}
