/*
 * Builds a small certificate authority with OpenSSL and issues leaf certificates from it for TLS
 * and signing tests. The constructor makes the authority first, then a server and a client
 * certificate signed by its key, and writes them as PEM and PKCS#12 into the object's temporary
 * folder. The authority's key and certificate also stay in memory as PEM, so that the RSA client
 * can be issued later, on first request, under the same authority. Each certificate goes through
 * the same order: fields and names, then extensions, then the signature.
 */
#include "TestCertificates.h"

#include <QFile>
#include <memory>
#include <stdexcept>

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/pkcs12.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

namespace {

using TChave = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using TCert = std::unique_ptr<X509, decltype(&X509_free)>;

// Turns a failed step into a std::runtime_error that names it, so a broken setup stops there and
// not later in a TLS handshake.
void Exigir(bool pOk, const char *pOnde)
{
    if (!pOk)
        throw std::runtime_error(std::string("test certificates: ") + pOnde);
}

TChave NovaChave()
{
    TChave chave(EVP_EC_gen("P-256"), &EVP_PKEY_free);
    Exigir(chave != nullptr, "EVP_EC_gen");
    return chave;
}

// Parses pValor in OpenSSL's configuration syntax. The context supplies what some values are
// computed from: "hash" digests the public key of pCert, so that key must already be set, and
// "keyid" copies the subject key identifier of pEmissor, so the issuer must already carry one.
void AdicionarExtensao(X509 *pCert, X509 *pEmissor, int pNid, const char *pValor)
{
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, pEmissor, pCert, nullptr, nullptr, 0);
    X509_EXTENSION *ext = X509V3_EXT_conf_nid(nullptr, &ctx, pNid, pValor);
    Exigir(ext != nullptr, "X509V3_EXT_conf_nid");
    // The certificate takes a copy, appended at the end (-1), so the extension is still ours to
    // free.
    X509_add_ext(pCert, ext, -1);
    X509_EXTENSION_free(ext);
}

// pEmissor null: self-signed.
TCert NovoCertificado(EVP_PKEY *pChave, const QString &pNome, X509 *pEmissor, long pSerial)
{
    TCert cert(X509_new(), &X509_free);
    // Versions count from zero: 2 means X.509 v3, the one that allows extensions.
    X509_set_version(cert.get(), 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), pSerial);
    // Starting an hour in the past tolerates small clock differences; the end is seven days from
    // now.
    X509_gmtime_adj(X509_getm_notBefore(cert.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert.get()), 7L * 24 * 3600);
    X509_set_pubkey(cert.get(), pChave);
    X509_NAME *nome = X509_get_subject_name(cert.get());
    const QByteArray cn = pNome.toUtf8();
    X509_NAME_add_entry_by_txt(nome, "O", MBSTRING_ASC, reinterpret_cast<const unsigned char *>("Zelnar Testes"),
                               -1, -1, 0);
    X509_NAME_add_entry_by_txt(nome, "CN", MBSTRING_UTF8, reinterpret_cast<const unsigned char *>(cn.constData()),
                               -1, -1, 0);
    // When self-signed, the issuer name is read back from this same certificate, so the subject
    // entries must be added before this.
    X509 *emissor = pEmissor ? pEmissor : cert.get();
    X509_set_issuer_name(cert.get(), X509_get_subject_name(emissor));
    return cert;
}

// The signature covers names and extensions, so this comes after every AdicionarExtensao.
// X509_sign returns the signature's size, or zero on failure.
void Assinar(X509 *pCert, EVP_PKEY *pChave)
{
    Exigir(X509_sign(pCert, pChave, EVP_sha256()) > 0, "X509_sign");
}

QByteArray CertPem(X509 *pCert)
{
    BIO *bio = BIO_new(BIO_s_mem());
    PEM_write_bio_X509(bio, pCert);
    char *dados = nullptr;
    const long n = BIO_get_mem_data(bio, &dados);
    // The memory belongs to the BIO, so the bytes are copied before it is freed.
    QByteArray pem(dados, int(n));
    BIO_free(bio);
    return pem;
}

QByteArray ChavePem(EVP_PKEY *pChave)
{
    BIO *bio = BIO_new(BIO_s_mem());
    // No cipher is given, so the key is written unencrypted and loads without a password.
    PEM_write_bio_PrivateKey(bio, pChave, nullptr, nullptr, 0, nullptr, nullptr);
    char *dados = nullptr;
    const long n = BIO_get_mem_data(bio, &dados);
    QByteArray pem(dados, int(n));
    BIO_free(bio);
    return pem;
}

void Gravar(const QString &pArquivo, const QByteArray &pDados)
{
    QFile f(pArquivo);
    Exigir(f.open(QIODevice::WriteOnly) && f.write(pDados) == pDados.size(), "write");
}

// AES-256 and SHA-256 MAC: readable without the legacy provider.
QByteArray Pkcs12(const QString &pSenha, const char *pNome, EVP_PKEY *pChave, X509 *pCert)
{
    const QByteArray senha = pSenha.toUtf8();
    PKCS12 *p12 = PKCS12_create_ex(senha.constData(), pNome, pChave, pCert, nullptr, NID_aes_256_cbc,
                                   NID_aes_256_cbc, 2048, 1, 0, nullptr, nullptr);
    Exigir(p12 != nullptr, "PKCS12_create");
    unsigned char *der = nullptr;
    // Given a null pointer, i2d_PKCS12 allocates the buffer itself, hence OPENSSL_free below.
    const int n = i2d_PKCS12(p12, &der);
    PKCS12_free(p12);
    Exigir(n > 0, "i2d_PKCS12");
    QByteArray r(reinterpret_cast<const char *>(der), n);
    OPENSSL_free(der);
    return r;
}

} // namespace

TTestCertificates::TTestCertificates(const QString &pNomeCA)
{
    Exigir(FPasta.isValid(), "temporary folder");

    TChave chaveCA = NovaChave();
    TCert ca = NovoCertificado(chaveCA.get(), pNomeCA, nullptr, 1);
    AdicionarExtensao(ca.get(), ca.get(), NID_basic_constraints, "critical,CA:TRUE");
    AdicionarExtensao(ca.get(), ca.get(), NID_key_usage, "critical,keyCertSign,cRLSign");
    // The leaf certificates copy this identifier through "keyid", so it must exist before they are
    // made.
    AdicionarExtensao(ca.get(), ca.get(), NID_subject_key_identifier, "hash");
    Assinar(ca.get(), chaveCA.get());

    TChave chaveServidor = NovaChave();
    TCert servidor = NovoCertificado(chaveServidor.get(), QStringLiteral("localhost"), ca.get(), 2);
    AdicionarExtensao(servidor.get(), ca.get(), NID_basic_constraints, "CA:FALSE");
    // Both forms are listed because a client checks a host name against DNS entries and an address
    // against IP entries.
    AdicionarExtensao(servidor.get(), ca.get(), NID_subject_alt_name, "DNS:localhost,IP:127.0.0.1");
    AdicionarExtensao(servidor.get(), ca.get(), NID_ext_key_usage, "serverAuth");
    AdicionarExtensao(servidor.get(), ca.get(), NID_authority_key_identifier, "keyid");
    Assinar(servidor.get(), chaveCA.get());

    TChave chaveCliente = NovaChave();
    TCert cliente = NovoCertificado(chaveCliente.get(), ClienteNome(), ca.get(), 3);
    AdicionarExtensao(cliente.get(), ca.get(), NID_basic_constraints, "CA:FALSE");
    AdicionarExtensao(cliente.get(), ca.get(), NID_ext_key_usage, "clientAuth");
    AdicionarExtensao(cliente.get(), ca.get(), NID_authority_key_identifier, "keyid");
    Assinar(cliente.get(), chaveCA.get());

    FClientePfxBytes = Pkcs12(ClienteSenha(), "cliente", chaveCliente.get(), cliente.get());
    FCAChavePem = ChavePem(chaveCA.get());
    FCACertPem = CertPem(ca.get());

    FCAArquivo = FPasta.filePath(QStringLiteral("ca.pem"));
    FServidorCert = FPasta.filePath(QStringLiteral("servidor.pem"));
    FServidorChave = FPasta.filePath(QStringLiteral("servidor.key"));
    FClientePfx = FPasta.filePath(QStringLiteral("cliente.pfx"));
    Gravar(FCAArquivo, CertPem(ca.get()));
    Gravar(FServidorCert, CertPem(servidor.get()));
    Gravar(FServidorChave, ChavePem(chaveServidor.get()));
    Gravar(FClientePfx, FClientePfxBytes);
}

TTestCertificates::~TTestCertificates() = default;

QByteArray TTestCertificates::ClienteRsaPfx() const
{
    // Concurrent callers wait for one generation. If a step throws, the flag stays unset and the
    // next call tries again.
    std::call_once(FClienteRsaFeito, [this] {
        BIO *bio = BIO_new_mem_buf(FCAChavePem.constData(), int(FCAChavePem.size()));
        TChave chaveCA(PEM_read_bio_PrivateKey(bio, nullptr, nullptr, nullptr), &EVP_PKEY_free);
        BIO_free(bio);
        bio = BIO_new_mem_buf(FCACertPem.constData(), int(FCACertPem.size()));
        TCert ca(PEM_read_bio_X509(bio, nullptr, nullptr, nullptr), &X509_free);
        BIO_free(bio);
        Exigir(chaveCA && ca, "CA PEM");

        TChave chave(EVP_RSA_gen(2048), &EVP_PKEY_free);
        Exigir(chave != nullptr, "EVP_RSA_gen");
        // Serial 4 follows the 1, 2 and 3 given in the constructor, as serials must be unique
        // within an authority. The common name becomes "EMPRESA EXEMPLO LTDA:11222333000181".
        TCert cert = NovoCertificado(chave.get(), QStringLiteral("EMPRESA EXEMPLO LTDA:") + ClienteRsaCNPJ(), ca.get(), 4);
        AdicionarExtensao(cert.get(), ca.get(), NID_basic_constraints, "CA:FALSE");
        AdicionarExtensao(cert.get(), ca.get(), NID_ext_key_usage, "clientAuth");
        AdicionarExtensao(cert.get(), ca.get(), NID_authority_key_identifier, "keyid");
        Assinar(cert.get(), chaveCA.get());
        FClienteRsaPfx = Pkcs12(ClienteSenha(), "empresa", chave.get(), cert.get());
    });
    return FClienteRsaPfx;
}

const TTestCertificates &TTestCertificates::Padrao()
{
    // Initialisation of a local static is thread-safe, and its temporary folder lasts until the
    // process exits normally.
    static const TTestCertificates padrao;
    return padrao;
}
