// The OpenSSL certificate store and the libcurl transport stand in for the Windows
// certificate stores, CryptoAPI, CNG and the Windows HTTP stacks that the same settings name.
// One table of what those stacks did that callers and stored data rely on.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QCryptographicHash>
#include <cctype>
#include <functional>
#include <string>

#include <openssl/bn.h>
#include <openssl/pkcs12.h>
#include <openssl/x509v3.h>

#include "AssinaturaTeste.h"
#include "DOZuDFeHttpOpenSSL.h"
#include "DOZuDFeSSL.h"
#include "EDOZuDFeException.h"
#include "FakeHttpServer.h"
#include "TestCertificates.h"
#include "THttpClientConfig.h"

namespace {

// A self-signed ICP-Brasil-like certificate: a serial of several bytes whose first is below
// 0x10, the company's CNPJ only in other-name 2.16.76.1.3.3 (or a holder's data with the CPF
// in 2.16.76.1.3.1), and no document in the common name.
struct TCertificadoIcp {
    QByteArray Pfx;
    QByteArray Der;
};

// AOutroNome is written in OpenSSL's extension syntax, for example
// "otherName:2.16.76.1.3.3;UTF8:11222333000181". The key is generated anew on each call, so two
// calls with the same text give different certificates; a case that compares the PFX with the DER
// must take both from one result.
TCertificadoIcp NovoCertificadoIcp(const char *AOutroNome)
{
    EVP_PKEY *chave = EVP_RSA_gen(2048);
    X509 *x = X509_new();
    // The version field counts from zero: 2 means X.509 v3, the version that may carry extensions
    // such as the alternative name added below.
    X509_set_version(x, 2);
    BIGNUM *serie = nullptr;
    // BN_hex2bn allocates the number because serie is null. The leading 0A matters: printing the
    // serial as a plain number would lose its zero and give "A1B2C3D4E5F".
    BN_hex2bn(&serie, "0A1B2C3D4E5F");
    BN_to_ASN1_INTEGER(serie, X509_get_serialNumber(x));
    BN_free(serie);
    // Validity starts an hour in the past, so a small clock difference does not make the new
    // certificate "not yet valid".
    X509_gmtime_adj(X509_getm_notBefore(x), -3600);
    X509_gmtime_adj(X509_getm_notAfter(x), 365L * 24 * 3600);
    X509_set_pubkey(x, chave);
    X509_NAME *nome = X509_get_subject_name(x);
    X509_NAME_add_entry_by_txt(nome, "CN", MBSTRING_UTF8, reinterpret_cast<const unsigned char *>("EMPRESA SEM DOCUMENTO"),
                               -1, -1, 0);
    X509_set_issuer_name(x, nome);
    X509V3_CTX ctx;
    X509V3_set_ctx(&ctx, x, x, nullptr, nullptr, 0);
    X509_EXTENSION *ext = X509V3_EXT_conf_nid(nullptr, &ctx, NID_subject_alt_name, AOutroNome);
    X509_add_ext(x, ext, -1);
    X509_EXTENSION_free(ext);
    // Signing comes after every field and extension is set, since the signature covers them; a
    // change made later would no longer match it.
    X509_sign(x, chave, EVP_sha256());
    // "1234" is the password the cases must pass along with this PFX. The zeros leave algorithms
    // and iteration counts to the library's defaults.
    PKCS12 *p = PKCS12_create("1234", "icp", chave, x, nullptr, 0, 0, 0, 0, 0);
    unsigned char *der = nullptr;
    int n = i2d_PKCS12(p, &der);
    TCertificadoIcp r;
    r.Pfx = QByteArray(reinterpret_cast<const char *>(der), n);
    OPENSSL_free(der);
    // i2d_X509 allocates a buffer only when the pointer is null. Without this reset it would write
    // into the memory just freed.
    der = nullptr;
    n = i2d_X509(x, &der);
    r.Der = QByteArray(reinterpret_cast<const char *>(der), n);
    OPENSSL_free(der);
    PKCS12_free(p);
    X509_free(x);
    EVP_PKEY_free(chave);
    return r;
}

// Gives the text of the EDOZuDFeException the action raises, or an empty string when nothing is
// raised, so a missing failure shows up as a message that does not match. Other exception types
// pass through to the test framework.
QString Mensagem(const std::function<void()> &AAcao)
{
    try {
        AAcao();
    } catch (const EDOZuDFeException &e) {
        return e.Message();
    }
    return QString();
}

// A facade over the libcurl transport that trusts the test authority.
struct TTransporte {
    TTransporte()
    {
        Ssl.SetSSLHttpLib(httpOpenSSL);
        Ssl.SetSSLCryptLib(cryOpenSSL);
        Ssl.SetArquivoCAs(TTestCertificates::Padrao().CAArquivo());
        Ssl.SetUseCertificateHTTP(false);
        // The cases send to this one path, so it has to be registered before the first Enviar.
        Servidor.Responder(QStringLiteral("/ws"), 200, "<ok/>");
    }
    // Declared before Ssl so that it is built first and destroyed last: the server outlives the
    // client that talks to it.
    TFakeHttpServer Servidor{TTestCertificates::Padrao()};
    TDFeSSL Ssl;
};

// One row of the table: Nome also becomes the name of the test, and Conferir holds its assertions.
// A failing ASSERT inside Conferir leaves just that function.
struct TCaso {
    const char *Nome;
    std::function<void()> Conferir;
};

const TCaso kCasos[] = {
    {"numero de serie em hexadecimal maiusculo, byte mais significativo primeiro",
     [] {
         TFachadaTeste f(NovoCertificadoIcp("otherName:2.16.76.1.3.3;UTF8:11222333000181").Pfx, "1234");
         f.Crypt().CarregarCertificado();
         EXPECT_EQ(f.Crypt().DadosCertificado().NumeroSerie, QStringLiteral("0A1B2C3D4E5F"));
     }},
    {"impressao digital SHA-1 do certificado",
     [] {
         // Kept in a variable because the expected hash must come from the DER of the very
         // certificate that was loaded.
         const TCertificadoIcp c = NovoCertificadoIcp("otherName:2.16.76.1.3.3;UTF8:11222333000181");
         TFachadaTeste f(c.Pfx, "1234");
         f.Crypt().CarregarCertificado();
         EXPECT_EQ(f.Crypt().DadosCertificado().ThumbPrint,
                   QString::fromLatin1(QCryptographicHash::hash(c.Der, QCryptographicHash::Sha1).toHex().toUpper()));
     }},
    {"CNPJ do outro nome 2.16.76.1.3.3",
     [] {
         TFachadaTeste f(NovoCertificadoIcp("otherName:2.16.76.1.3.3;UTF8:11222333000181").Pfx, "1234");
         f.Crypt().CarregarCertificado();
         EXPECT_EQ(f.Crypt().DadosCertificado().CNPJ, QStringLiteral("11222333000181"));
     }},
    {"CPF nas posicoes 9 a 19 do outro nome 2.16.76.1.3.1",
     [] {
         // The text splits into "01011980" (positions 1 to 8), "12345678909" (9 to 19) and zeros.
         // The CPF is expected in the CNPJ field, which holds whichever document the certificate
         // carries.
         TFachadaTeste f(
             NovoCertificadoIcp("otherName:2.16.76.1.3.1;UTF8:0101198012345678909000000000000000000000000").Pfx,
             "1234");
         f.Crypt().CarregarCertificado();
         EXPECT_EQ(f.Crypt().DadosCertificado().CNPJ, QStringLiteral("12345678909"));
     }},
    {"bytes quaisquer como PFX recusados como invalidos, sem falar de senha",
     [] {
         // The formula gives the same bytes on each run: 7, then 138, and so on. The first is not
         // 0x30, the tag that opens a DER sequence, so the parser fails on the structure before a
         // password could matter.
         QByteArray lixo(2048, '\0');
         for (int i = 0; i < lixo.size(); ++i)
             lixo[i] = char((i * 131 + 7) & 0xFF);
         TFachadaTeste f(lixo, "1234");
         const QString m = Mensagem([&] { f.Crypt().CarregarCertificado(); });
         EXPECT_TRUE(m.startsWith(QStringLiteral("Erro ao ler informações do Certificado."))) << m.toStdString();
         EXPECT_FALSE(m.contains(QStringLiteral("mac verify failure"))) << m.toStdString();
         // A failed load must not leave the certificate marked as read.
         EXPECT_FALSE(f.Crypt().CertificadoLido());
     }},
    {"senha errada com a mensagem de senha",
     [] {
         // Here the PFX is sound and just the password differs, so the integrity check (MAC) is
         // what fails. The message must carry both the hint for the user and OpenSSL's own reason.
         TFachadaTeste f(NovoCertificadoIcp("otherName:2.16.76.1.3.3;UTF8:11222333000181").Pfx, "errada");
         const QString m = Mensagem([&] { f.Crypt().CarregarCertificado(); });
         EXPECT_TRUE(m.contains(QStringLiteral("Provavelmente a senha está errada"))) << m.toStdString();
         EXPECT_TRUE(m.contains(QStringLiteral("mac verify failure"))) << m.toStdString();
     }},
    {"assinatura de 2048 bits tem 256 bytes tambem quando o primeiro e zero",
     [] {
         // An RSA signature is as long as the modulus, 2048 / 8 = 256 bytes, even when its value
         // is small enough to start with a zero byte. That happens at least about once in 256
         // signatures, so 4000 different messages miss it with a chance below one in six million.
         // The loop stops at the first one found.
         const auto &c = TCertificadoRSATeste::Padrao();
         TFachadaTeste f(c.Pfx, c.Senha);
         bool lViuZero = false;
         for (int i = 0; i < 4000 && !lViuZero; ++i) {
             QBuffer b;
             b.setData(QByteArray::number(i));
             b.open(QIODevice::ReadOnly);
             const QByteArray s = f.Crypt().CalcHash(&b, dgstSHA256, true);
             ASSERT_EQ(s.size(), 256) << i;
             lViuZero = s.at(0) == '\0';
         }
         EXPECT_TRUE(lViuZero) << "no signature starting with a zero byte in 4000 tries";
     }},
    {"sem SOAPAction vazia e com ela entre aspas",
     [] {
         // Ultima() is the latest request, so each check has to follow its own send.
         TTransporte t;
         t.Ssl.Enviar("<a/>", t.Servidor.Url() + QStringLiteral("/ws"), QString());
         EXPECT_FALSE(t.Servidor.Ultima().TemHeader(QStringLiteral("SOAPAction")));
         t.Ssl.Enviar("<a/>", t.Servidor.Url() + QStringLiteral("/ws"), QStringLiteral("urn:acao"));
         EXPECT_EQ(t.Servidor.Ultima().Header(QStringLiteral("SOAPAction")), QStringLiteral("\"urn:acao\""));
     }},
    {"Host com a porta quando ela nao e a padrao",
     [] {
         TTransporte t;
         const QString lUrl = t.Servidor.Url();
         t.Ssl.Enviar("<a/>", lUrl + QStringLiteral("/ws"), QString());
         const QString lHost = t.Servidor.Ultima().Header(QStringLiteral("Host"));
         // The URL ends in host and port, which is what Host must repeat. An empty header would
         // also satisfy endsWith, hence the separate check for the colon.
         EXPECT_TRUE(lUrl.endsWith(lHost)) << lHost.toStdString() << " " << lUrl.toStdString();
         EXPECT_TRUE(lHost.contains(QLatin1Char(':'))) << lHost.toStdString();
     }},
    {"tempo limite 0 mantem os do cliente",
     [] {
         TTransporte t;
         t.Ssl.SetTimeOut(0);
         t.Ssl.Enviar("<a/>", t.Servidor.Url() + QStringLiteral("/ws"), QString());
         const auto *http = dynamic_cast<const TDFeHttpOpenSSL *>(t.Ssl.SSLHttpClass());
         ASSERT_NE(http, nullptr);
         // A default-constructed configuration supplies the expected values, so the case keeps
         // holding if those defaults change.
         const THttpClientConfig lPadrao;
         EXPECT_EQ(http->ConfiguracaoCliente().ConnectionTimeout(), lPadrao.ConnectionTimeout());
         EXPECT_EQ(http->ConfiguracaoCliente().ResponseTimeout(), lPadrao.ResponseTimeout());
         t.Ssl.SetTimeOut(7000);
         t.Ssl.Enviar("<a/>", t.Servidor.Url() + QStringLiteral("/ws"), QString());
         // http was obtained after the first send and is read again after the second, so the case
         // also relies on the facade keeping the same transport object.
         EXPECT_EQ(http->ConfiguracaoCliente().ResponseTimeout(), 7000);
     }},
    {"sem UseCertificateHTTP nenhum certificado de cliente vai nem e carregado",
     [] {
         TTransporte t;
         const auto &c = TCertificadoRSATeste::Padrao();
         // PFX and password are both supplied, so a missing client certificate can only be due to
         // the switch that TTransporte turned off.
         t.Ssl.SetDadosPFX(c.Pfx);
         t.Ssl.SetSenha(c.Senha);
         t.Ssl.Enviar("<a/>", t.Servidor.Url() + QStringLiteral("/ws"), QString());
         EXPECT_TRUE(t.Servidor.Ultima().CertificadoCliente.isEmpty());
         EXPECT_FALSE(t.Ssl.CertificadoLido());
     }},
};

class Substitutos : public testing::TestWithParam<TCaso> {};

TEST_P(Substitutos, GuardamOQueAsPilhasDoWindowsFaziam)
{
    GetParam().Conferir();
}

INSTANTIATE_TEST_SUITE_P(Casos, Substitutos, testing::ValuesIn(kCasos),
                         [](const testing::TestParamInfo<TCaso> &i) {
                             // Google Test accepts only letters, digits and underscores in these
                             // names and needs them unique: "2.16.76.1.3.3" becomes
                             // "2_16_76_1_3_3". Two rows whose names differ just in punctuation
                             // would clash. The cast keeps isalnum away from negative values, for
                             // which it is undefined.
                             std::string n = i.param.Nome;
                             for (char &c : n)
                                 if (!std::isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             return n;
                         });

}  // namespace
