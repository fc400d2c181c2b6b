/*
 * Supplies signing tests with a throwaway certificate and with a context to use it in.
 * TCertificadoRSATeste makes an authority and a company certificate signed by it, then packs the
 * company's key and both certificates as PKCS#12 bytes. Those bytes and Senha can be given to
 * TFachadaTeste, which holds the settings and owns the crypt and XML signing objects that read
 * them back through it. No network is involved: the HTTP members return empty values.
 */
#pragma once
// Test support for the signing classes: an RSA A1 certificate made at run time (the
// shared test kit's certificates are EC, and NF-e signatures are RSA-SHA1) and a
// small facade holding the settings the classes read.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/pkcs12.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <memory>

#include "DOZuDFeOpenSSL.h"
#include "DOZuDFeXmlSignLibXml2.h"

// Everything is produced in the constructor; afterwards callers see finished bytes and a file
// path, never OpenSSL objects.
class TCertificadoRSATeste {
public:
    // Generating two 2048-bit keys is slow, so one instance is built on first use and shared until
    // the program ends.
    static const TCertificadoRSATeste &Padrao()
    {
        static TCertificadoRSATeste c;
        return c;
    }
    QByteArray Pfx;        // AES-256 / PBKDF2, what OpenSSL 3 writes by default
    QByteArray PfxLegado;  // RC2-40 and 3DES, as older A1 exports
    // Initialised before the constructor body runs, which matters because Pkcs12 encrypts with it
    // there.
    QByteArray Senha = "1234";
    QString CAArquivo;     // PEM of the issuing authority, for xmlsec1 --trusted-pem
    QString Pasta() const { return FPasta.path(); }

private:
    TCertificadoRSATeste()
    {
        EVP_PKEY *chaveCA = EVP_RSA_gen(2048);
        EVP_PKEY *chave = EVP_RSA_gen(2048);
        // The authority comes first: it signs itself, and the company certificate needs its name
        // and key. The serial numbers 1 and 2 keep the two distinct under the same issuer.
        X509 *ca = NovoCert(chaveCA, chaveCA, nullptr, "Zelnar AC Teste RFB v5", 1, true);
        X509 *cert = NovoCert(chave, chaveCA, ca, "EMPRESA TESTE LTDA:12345678000195", 2, false);
        Pfx = Pkcs12(chave, cert, ca, NID_aes_256_cbc, NID_aes_256_cbc);
        PfxLegado = Pkcs12(chave, cert, ca, NID_pbe_WithSHA1And40BitRC2_CBC, NID_pbe_WithSHA1And3_Key_TripleDES_CBC);
        CAArquivo = QDir(FPasta.path()).filePath(QStringLiteral("ca.pem"));
        // Only the authority's certificate is written, without its private key; that is enough to
        // verify a chain.
        BIO *b = BIO_new_file(CAArquivo.toUtf8().constData(), "w");
        PEM_write_bio_X509(b, ca);
        BIO_free(b);
        // The PKCS#12 arrays and the PEM file are independent copies, so the OpenSSL objects can
        // be freed here.
        X509_free(cert);
        X509_free(ca);
        EVP_PKEY_free(chave);
        EVP_PKEY_free(chaveCA);
    }

    // Builds and signs one X.509 certificate, which the caller must free. A null AEmissor means
    // self-signed, and then AChaveEmissor has to be the certificate's own key.
    static X509 *NovoCert(EVP_PKEY *AChave, EVP_PKEY *AChaveEmissor, X509 *AEmissor, const char *ACN, long ASerie,
                          bool ACA)
    {
        X509 *x = X509_new();
        // The field counts from zero, so 2 means version 3, the one that allows extensions.
        X509_set_version(x, 2);
        ASN1_INTEGER_set(X509_get_serialNumber(x), ASerie);
        // Valid from one hour ago, so a small clock difference does not make it "not yet valid",
        // until 365 days from now.
        X509_gmtime_adj(X509_getm_notBefore(x), -3600);
        X509_gmtime_adj(X509_getm_notAfter(x), 365L * 24 * 3600);
        X509_set_pubkey(x, AChave);
        X509_NAME *nome = X509_get_subject_name(x);
        X509_NAME_add_entry_by_txt(nome, "C", MBSTRING_ASC, reinterpret_cast<const unsigned char *>("BR"), -1, -1, 0);
        X509_NAME_add_entry_by_txt(nome, "O", MBSTRING_ASC, reinterpret_cast<const unsigned char *>("ICP-Brasil"), -1, -1, 0);
        X509_NAME_add_entry_by_txt(nome, "CN", MBSTRING_UTF8, reinterpret_cast<const unsigned char *>(ACN), -1, -1, 0);
        // Must follow the subject entries: a self-signed certificate copies its own name here, and
        // it would still be empty earlier.
        X509_set_issuer_name(x, AEmissor ? X509_get_subject_name(AEmissor) : nome);
        X509V3_CTX ctx;
        X509V3_set_ctx(&ctx, AEmissor ? AEmissor : x, x, nullptr, nullptr, 0);
        X509_EXTENSION *ext = X509V3_EXT_conf_nid(nullptr, &ctx, NID_basic_constraints,
                                                  ACA ? "critical,CA:TRUE" : "CA:FALSE");
        X509_add_ext(x, ext, -1);
        X509_EXTENSION_free(ext);
        // Signing comes last because the signature covers the names, dates, key and extension set
        // above.
        X509_sign(x, AChaveEmissor, EVP_sha256());
        return x;
    }

    // Mind the order: this method takes the certificate cipher before the key cipher, while
    // PKCS12_create expects the key cipher first.
    QByteArray Pkcs12(EVP_PKEY *AChave, X509 *ACert, X509 *ACA, int ANidCert, int ANidChave) const
    {
        STACK_OF(X509) *cadeia = sk_X509_new_null();
        sk_X509_push(cadeia, ACA);
        PKCS12 *p = PKCS12_create(Senha.constData(), "Empresa Teste", AChave, ACert, cadeia, ANidChave, ANidCert,
                                  0, 0, 0);
        // Frees the list but not the certificate in it, which still belongs to the constructor.
        sk_X509_free(cadeia);
        // Starting from null makes i2d_PKCS12 allocate the buffer itself; it is copied into the
        // QByteArray and then released with OPENSSL_free.
        unsigned char *der = nullptr;
        const int n = i2d_PKCS12(p, &der);
        QByteArray r(reinterpret_cast<const char *>(der), n);
        OPENSSL_free(der);
        PKCS12_free(p);
        return r;
    }

    // The directory is deleted with this object, so CAArquivo is valid only as long as the
    // instance lives.
    QTemporaryDir FPasta;
};

// The settings a facade forwards, without transport.
class TFachadaTeste : public TDFeSSLContexto {
public:
    TFachadaTeste()
        : FCrypt(std::make_unique<TDFeOpenSSL>(this)), FXmlSign(std::make_unique<TDFeSSLXmlSignLibXml2>(this))
    {
    }
    explicit TFachadaTeste(const QByteArray &APfx, const QByteArray &ASenha) : TFachadaTeste()
    {
        // Assigned directly, without SetDadosPFX, since a new facade has no certificate loaded
        // that would need dropping.
        FDadosPFX = APfx;
        FSenha = ASenha;
    }

    QString ArquivoPFX() const override { return FArquivoPFX; }
    QString URLPFX() const override { return FURLPFX; }
    QByteArray DadosPFX() const override { return FDadosPFX; }
    void SetDadosPFX(const QByteArray &AValue) override
    {
        FDadosPFX = AValue;
        // The file and URL are cleared so that the new bytes are the only source left, and a
        // certificate already read is unloaded so the next load uses them.
        FArquivoPFX.clear();
        FURLPFX.clear();
        if (FCrypt->CertificadoLido())
            FCrypt->DescarregarCertificado();
    }
    QString NumeroSerie() const override { return QString(); }
    QByteArray Senha() const override { return FSenha; }
    bool UseCertificateHTTP() const override { return FUseCertificateHTTP; }
    void SetUseCertificateHTTP(bool AValue) override { FUseCertificateHTTP = AValue; }
    TSSLType SSLType() const override { return LT_TLSv1_2; }
    TSSLDgst SSLDgst() const override { return FDgst; }
    TSSLC14NMode SSLC14NMode() const override { return FC14N; }
    int TimeOut() const override { return 5000; }
    QString ProxyHost() const override { return QString(); }
    QString ProxyPort() const override { return QString(); }
    QString ProxyUser() const override { return QString(); }
    QString ProxyPass() const override { return QString(); }
    QString ArquivoCAs() const override { return QString(); }
    TDFeSSLCryptClass *SSLCryptClass() const override { return FCrypt.get(); }
    TDFeSSLHttpClass *SSLHttpClass() const override { return nullptr; }
    void CarregarCertificadoSeNecessario() override { FCrypt->CarregarCertificadoSeNecessario(); }
    void DescarregarCertificado() override { FCrypt->DescarregarCertificado(); }
    bool CarregarCertificadoPublico(const QByteArray &ADados) override
    {
        // The current certificate is dropped even when ADados is empty; in that case the result is
        // false and the crypt object is not asked to load anything.
        FCrypt->DescarregarCertificado();
        return !ADados.isEmpty() && FCrypt->CarregarCertificadoPublico(ADados);
    }
    QByteArray HTTPGet(const QString &) override { return QByteArray(); }
    int HTTPResultCode() const override { return 0; }

    TDFeOpenSSL &Crypt() { return *FCrypt; }
    TDFeSSLXmlSignLibXml2 &XmlSign() { return *FXmlSign; }

    // Tests may set these fields directly, but changing FDadosPFX this way does not unload a
    // certificate already read; SetDadosPFX does.
    QString FArquivoPFX;
    QString FURLPFX;
    QByteArray FDadosPFX;
    QByteArray FSenha;
    bool FUseCertificateHTTP = true;
    TSSLDgst FDgst = dgstSHA1;
    TSSLC14NMode FC14N = cmC14N_1_0;

private:
    // Declared after the settings, so both objects are destroyed before the fields they read
    // through the facade.
    std::unique_ptr<TDFeOpenSSL> FCrypt;
    std::unique_ptr<TDFeSSLXmlSignLibXml2> FXmlSign;
};
