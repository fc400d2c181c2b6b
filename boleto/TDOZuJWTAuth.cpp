/*
 * Signs text with the RSA private key and assembles it into a JWT. GenerateJWT encodes header and
 * claims, joins them with a dot and hands that exact text to Signature, which parses the PEM key
 * anew on each call and returns the signature through the same URL-safe encoder. OpenSSL failures
 * on this path leave as EDOZuBoleto through RaiseOpenSSL, while unique_ptr frees the handles.
 */
#include "boleto/TDOZuJWTAuth.h"

#include "boleto/EDOZuBoleto.h"
#include "Windows1252.h"

#include <openssl/bio.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/pem.h>

#include <memory>

namespace {

// The freeing function is a template argument, so the deleter holds no state and each OpenSSL
// handle type gets its own release call.
template <auto Liberar>
struct TLiberador {
    template <typename T>
    void operator()(T *p) const { Liberar(p); }
};

// OpenSSL's reason only: the text never carries key material.
[[noreturn]] void RaiseOpenSSL(const QString &AContexto)
{
    // Takes the oldest queued error and drops the rest, so a later failure on this thread does not
    // report a stale reason.
    const unsigned long lErro = ERR_get_error();
    ERR_clear_error();
    QString lMotivo;
    if (lErro != 0) {
        const char *lTexto = ERR_reason_error_string(lErro);
        lMotivo = lTexto ? QString::fromLatin1(lTexto) : QString::number(lErro);
    }
    throw EDOZuBoleto(lMotivo.isEmpty() ? AContexto : AContexto + QStringLiteral(": ") + lMotivo);
}

}  // namespace

QString TDOZuJWTAuth::Base64UrlEncode(const QString &AInput, bool AEncodeBase64)
{
    // With false the text must already be Base64; only its alphabet is changed and its padding
    // dropped.
    QString lTexto = AEncodeBase64 ? QString::fromLatin1(ToWindows1252(AInput).toBase64()) : AInput;
    QString lResultado;
    lResultado.reserve(lTexto.size());
    for (const QChar c : lTexto) {
        switch (c.unicode()) {
        case u'+':
            lResultado += u'-';
            break;
        case u'/':
            lResultado += u'_';
            break;
        case u'=':
        case u'\r':
        case u'\n':
        case u' ':
            break;
        default:
            lResultado += c;
        }
    }
    return lResultado;
}

QString TDOZuJWTAuth::Signature(const QString &APayload) const
{
    const QByteArray lChave = ToWindows1252(FSecretKey);
    // The BIO reads lChave's bytes in place without copying them, so lChave is declared first and
    // destroyed last.
    std::unique_ptr<BIO, TLiberador<BIO_free>> lBio(BIO_new_mem_buf(lChave.constData(), int(lChave.size())));
    if (!lBio)
        RaiseOpenSSL(QStringLiteral("Falha ao ler a chave privada"));
    // An empty password: a protected key must fail here, not ask on a terminal.
    static char lSenhaVazia[] = "";
    std::unique_ptr<EVP_PKEY, TLiberador<EVP_PKEY_free>> lKey(
        PEM_read_bio_PrivateKey(lBio.get(), nullptr, nullptr, lSenhaVazia));
    if (!lKey)
        RaiseOpenSSL(QStringLiteral("Chave privada inválida ou ilegível"));

    std::unique_ptr<EVP_MD_CTX, TLiberador<EVP_MD_CTX_free>> lCtx(EVP_MD_CTX_new());
    const QByteArray lDados = ToWindows1252(APayload);
    size_t lTamanho = 0;
    // The call with a null buffer only asks for the largest signature size; the second one signs
    // and sets the real length. A 2048-bit key gives 256 bytes, which are 344 Base64 characters
    // and 342 once the two "=" are dropped.
    if (!lCtx || EVP_DigestSignInit(lCtx.get(), nullptr, EVP_sha256(), nullptr, lKey.get()) != 1 ||
        EVP_DigestSign(lCtx.get(), nullptr, &lTamanho,
                       reinterpret_cast<const unsigned char *>(lDados.constData()), size_t(lDados.size())) != 1)
        RaiseOpenSSL(QStringLiteral("Falha ao assinar com RS256"));
    QByteArray lAssinatura(qsizetype(lTamanho), Qt::Uninitialized);
    if (EVP_DigestSign(lCtx.get(), reinterpret_cast<unsigned char *>(lAssinatura.data()), &lTamanho,
                       reinterpret_cast<const unsigned char *>(lDados.constData()), size_t(lDados.size())) != 1)
        RaiseOpenSSL(QStringLiteral("Falha ao assinar com RS256"));
    lAssinatura.resize(qsizetype(lTamanho));
    return Base64UrlEncode(QString::fromLatin1(lAssinatura.toBase64()), false);
}

QString TDOZuJWTAuth::GenerateJWT(const QString &APayload) const
{
    static const QString kCabecalho = QStringLiteral("{\"alg\": \"RS256\",\"typ\": \"JWT\"}");
    // The signature covers the encoded text, dot included, so neither part may be re-encoded after
    // signing.
    const QString lEntrada = Base64UrlEncode(kCabecalho, true) + u'.' + Base64UrlEncode(APayload, true);
    return lEntrada + u'.' + Signature(lEntrada);
}

bool TDOZuJWTAuth::ValidateJWT(const QString &AToken) const
{
    const qsizetype lPonto = AToken.lastIndexOf(u'.');
    if (lPonto < 0)
        return false;
    const QByteArray lDados = ToWindows1252(AToken.left(lPonto));
    const QString lAssinatura = AToken.mid(lPonto + 1);
    const QByteArray lChave = ToWindows1252(FSecretKey);
    unsigned char lDigest[EVP_MAX_MD_SIZE];
    unsigned int lTamanho = 0;
    // HMAC itself digests a key longer than the block, as RFC 2104 prescribes.
    if (!HMAC(EVP_sha256(), lChave.constData(), int(lChave.size()),
              reinterpret_cast<const unsigned char *>(lDados.constData()), size_t(lDados.size()), lDigest, &lTamanho))
        return false;
    // The 32-byte digest becomes 64 hex characters and then 88 Base64 characters, padding
    // included.
    const QByteArray lHex = QByteArray(reinterpret_cast<const char *>(lDigest), int(lTamanho)).toHex().toUpper();
    return QString::fromLatin1(lHex.toBase64()) == lAssinatura;
}
