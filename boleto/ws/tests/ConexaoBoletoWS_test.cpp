/*
 * Checks how the connection presents a client certificate, given either as PKCS#12 bytes or as
 * separate PEM texts, and what happens without one. The fixture swaps the ordinary fake bank for
 * one that demands a certificate, and the tests compare the name the fake saw with the expected
 * one. A last test covers the PEM helpers alone, with no server.
 */
#include "BoletoWSTeste.h"
#include "boleto/ws/UtilBoletoWS.h"

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/pkcs12.h>
#include <openssl/x509.h>

namespace {

const QByteArray kRegistrado = R"({"numero":"00012345670000000089","linhaDigitavel":"1","codigoBarraNumerico":"2"})";

// The test client certificate and key as PEM texts.
void PemDoCliente(QByteArray &ACertificado, QByteArray &AChave)
{
    const QByteArray lPfx = TTestCertificates::Padrao().ClientePfx();
    const QByteArray lSenha = TTestCertificates::Padrao().ClienteSenha().toUtf8();
    // OpenSSL reads this buffer in place without copying, so lPfx must live until the PKCS#12 has
    // been decoded.
    BIO *b = BIO_new_mem_buf(lPfx.constData(), int(lPfx.size()));
    PKCS12 *p12 = d2i_PKCS12_bio(b, nullptr);
    BIO_free(b);
    ASSERT_NE(p12, nullptr);
    EVP_PKEY *k = nullptr;
    X509 *x = nullptr;
    // ASSERT leaves only this function, so on failure both outputs stay empty; the caller's check
    // for "BEGIN PRIVATE KEY" then stops the test.
    ASSERT_EQ(PKCS12_parse(p12, lSenha.constData(), &k, &x, nullptr), 1);
    PKCS12_free(p12);
    BIO *c = BIO_new(BIO_s_mem());
    PEM_write_bio_X509(c, x);
    BIO *s = BIO_new(BIO_s_mem());
    // With no cipher the key is written unencrypted, in the PKCS#8 form headed "BEGIN PRIVATE
    // KEY".
    PEM_write_bio_PrivateKey(s, k, nullptr, nullptr, 0, nullptr, nullptr);
    char *p = nullptr;
    // The pointer refers to memory owned by the BIO, so the bytes are copied into the QByteArray
    // before the BIO is freed.
    long n = BIO_get_mem_data(c, &p);
    ACertificado = QByteArray(p, int(n));
    n = BIO_get_mem_data(s, &p);
    AChave = QByteArray(p, int(n));
    BIO_free(c);
    BIO_free(s);
    X509_free(x);
    EVP_PKEY_free(k);
}

class CertificadoCliente : public TBoletoWSTeste {
protected:
    void SetUp() override
    {
        TBoletoWSTeste::SetUp();
        // A bank that demands the client certificate of the test authority.
        Fake = std::make_unique<TFakeBanco>(TTestCertificates::Padrao(), true);
        Fake->Token(QStringLiteral("/oauth/token"), kClientID, kClientSecret);
        Fake->Operacao(QStringLiteral("/cobrancas/v2/boletos"), 201, kRegistrado);
        // The addresses set by the base SetUp belong to the fake just replaced, so they must be
        // redirected to the new one.
        for (TTipoAmbienteWS a : {tawsProducao, tawsHomologacao, tawsSandBox})
            for (const QString &s : {EnderecosBoletoWS::kBBApi, EnderecosBoletoWS::kBBOAuth})
                EnderecosBoletoWS::Definir(s, a, Fake->Url());
        NovoTitulo();
    }
};

TEST_F(CertificadoCliente, PKCS12EmMemoria)
{
    TDOZuWebService &ws = Boleto->Configuracoes().WebService();
    ws.SetUseCertificateHTTP(true);
    ws.SetDadosPFX(TTestCertificates::Padrao().ClientePfx());
    ws.SetSenha(TTestCertificates::Padrao().ClienteSenha().toUtf8());
    EXPECT_TRUE(Boleto->Enviar());
    // Goes through every request, so the token request must present the certificate as well as the
    // registration.
    for (const TFakeBanco::TRequisicao &r : Fake->Recebidas())
        EXPECT_EQ(r.CertificadoCliente, TTestCertificates::Padrao().ClienteNome());
}

TEST_F(CertificadoCliente, CertificadoEChaveEmPEM)
{
    QByteArray lCertificado, lChave;
    PemDoCliente(lCertificado, lChave);
    ASSERT_TRUE(lChave.contains("BEGIN PRIVATE KEY"));
    TDOZuWebService &ws = Boleto->Configuracoes().WebService();
    ws.SetUseCertificateHTTP(true);
    ws.SetCertificado(lCertificado);
    ws.SetChavePrivada(lChave);
    EXPECT_TRUE(Boleto->Enviar());
    EXPECT_EQ(Fake->Recebidas().last().CertificadoCliente, TTestCertificates::Padrao().ClienteNome());
    // The header line and its break take 28 characters, so 40 characters from position 30 are key
    // material within the first Base64 line, with no line break that could hide a match.
    EXPECT_FALSE(TextoDosLogs().contains(QString::fromLatin1(lChave.mid(30, 40))));
}

// NovoBoleto leaves the certificate off. The failure must appear at authentication, before a token
// is issued.
TEST_F(CertificadoCliente, SemCertificadoOBancoRecusa)
{
    try {
        Boleto->Enviar();
        FAIL();
    } catch (const Exception &E) {
        EXPECT_TRUE(E.Message().contains(QStringLiteral("Falha na Autenticação"))) << E.Message().toStdString();
    }
    EXPECT_EQ(Fake->TokensEmitidos(), 0);
}

TEST(PEM, ConversaoParaDER)
{
    // "AAEC" decodes to 00 01 02 and "AwQ=" to 03 04, so the two lines must be joined into five
    // bytes. Base64 without the markers gives an empty result, and the words BEGIN and END alone
    // don't count as PEM.
    const QByteArray lPem = "-----BEGIN CERTIFICATE-----\nAAEC\nAwQ=\n-----END CERTIFICATE-----\n";
    EXPECT_TRUE(UtilBoletoWS::TextoEmFormatoPEM(lPem));
    EXPECT_EQ(UtilBoletoWS::ConverterPEMParaDER(lPem), QByteArray::fromHex("0001020304"));
    EXPECT_TRUE(UtilBoletoWS::ConverterPEMParaDER("AAEC").isEmpty());
    EXPECT_FALSE(UtilBoletoWS::TextoEmFormatoPEM("END BEGIN"));
}

}  // namespace
