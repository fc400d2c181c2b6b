#include <gtest/gtest.h>

#include <QByteArray>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>

#include <memory>

#include "boleto/EDOZuBoleto.h"
#include "boleto/TDOZuJWTAuth.h"

namespace {

struct TChaves {
    QString Privada;
    QByteArray Publica;
};

// One RSA-2048 pair for the whole file: generating it is the slow part.
const TChaves &Chaves()
{
    static const TChaves kChaves = [] {
        TChaves lChaves;
        EVP_PKEY *lKey = EVP_RSA_gen(2048);
        BIO *lBio = BIO_new(BIO_s_mem());
        PEM_write_bio_PrivateKey(lBio, lKey, nullptr, nullptr, 0, nullptr, nullptr);
        char *lDados = nullptr;
        long n = BIO_get_mem_data(lBio, &lDados);
        lChaves.Privada = QString::fromLatin1(lDados, n);
        BIO_free(lBio);
        lBio = BIO_new(BIO_s_mem());
        PEM_write_bio_PUBKEY(lBio, lKey);
        n = BIO_get_mem_data(lBio, &lDados);
        lChaves.Publica = QByteArray(lDados, n);
        BIO_free(lBio);
        EVP_PKEY_free(lKey);
        return lChaves;
    }();
    return kChaves;
}

QByteArray DeBase64Url(const QString &ATexto)
{
    return QByteArray::fromBase64(ATexto.toLatin1(), QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
}

bool ConfereRS256(const QByteArray &ADados, const QByteArray &AAssinatura)
{
    BIO *lBio = BIO_new_mem_buf(Chaves().Publica.constData(), int(Chaves().Publica.size()));
    EVP_PKEY *lKey = PEM_read_bio_PUBKEY(lBio, nullptr, nullptr, nullptr);
    BIO_free(lBio);
    EVP_MD_CTX *lCtx = EVP_MD_CTX_new();
    const bool lOk =
        EVP_DigestVerifyInit(lCtx, nullptr, EVP_sha256(), nullptr, lKey) == 1 &&
        EVP_DigestVerify(lCtx, reinterpret_cast<const unsigned char *>(AAssinatura.constData()), size_t(AAssinatura.size()),
                         reinterpret_cast<const unsigned char *>(ADados.constData()), size_t(ADados.size())) == 1;
    EVP_MD_CTX_free(lCtx);
    EVP_PKEY_free(lKey);
    return lOk;
}

struct CasoBase64 {
    const char *entrada;
    bool codificar;
    const char *saida;
};

const CasoBase64 kBase64[] = {
    {"abc", true, "YWJj"},
    {"ab", true, "YWI"},
    {"a", true, "YQ"},
    {"\xfb\xff", true, "-_8"},  // "+/8=" in the standard alphabet
    {"Ab9+/=\r\n x", false, "Ab9-_x"},
};

TEST(TDOZuJWTAuth, Base64UrlEncode)
{
    for (const auto &c : kBase64)
        EXPECT_EQ(TDOZuJWTAuth::Base64UrlEncode(QString::fromLatin1(c.entrada), c.codificar),
                  QString::fromLatin1(c.saida))
            << c.entrada;
    // One byte per character in Windows-1252: E7 E3 6F.
    EXPECT_EQ(TDOZuJWTAuth::Base64UrlEncode(QStringLiteral("ção"), true), QStringLiteral("5-Nv"));
}

TEST(TDOZuJWTAuth, TokenConfereComAChavePublica)
{
    const TDOZuJWTAuth lAuth(Chaves().Privada);
    const QString lClaims = QStringLiteral("{\"iss\":\"cliente\",\"aud\":\"https://banco/oauth\",\"exp\":1767225600}");
    const QString lToken = lAuth.GenerateJWT(lClaims);
    const QStringList lPartes = lToken.split(u'.');
    ASSERT_EQ(lPartes.size(), 3);
    EXPECT_EQ(DeBase64Url(lPartes[0]), QByteArray("{\"alg\": \"RS256\",\"typ\": \"JWT\"}"));
    EXPECT_EQ(DeBase64Url(lPartes[0]).size(), 29);
    EXPECT_EQ(DeBase64Url(lPartes[1]), lClaims.toLatin1());
    EXPECT_TRUE(ConfereRS256((lPartes[0] + u'.' + lPartes[1]).toLatin1(), DeBase64Url(lPartes[2])));
    EXPECT_FALSE(ConfereRS256((lPartes[0] + u'.' + lPartes[1] + u'x').toLatin1(), DeBase64Url(lPartes[2])));
    EXPECT_EQ(lAuth.Signature(QStringLiteral("texto")), lAuth.Signature(QStringLiteral("texto")))
        << "PKCS#1 v1.5 is deterministic";
}

// The outside tool the banks' own examples use agrees.
TEST(TDOZuJWTAuth, AssinaturaConfereNoOpenSSL)
{
    const QString lOpenSSL = QStandardPaths::findExecutable(QStringLiteral("openssl"));
    if (lOpenSSL.isEmpty())
        GTEST_SKIP() << "openssl command not installed";
    QTemporaryDir lPasta;
    const QString lTexto = QStringLiteral("header.payload");
    const auto lGravar = [&](const QString &ANome, const QByteArray &ADados) {
        QFile lArquivo(lPasta.filePath(ANome));
        ASSERT_TRUE(lArquivo.open(QIODevice::WriteOnly));
        lArquivo.write(ADados);
    };
    lGravar(QStringLiteral("pub.pem"), Chaves().Publica);
    lGravar(QStringLiteral("dados"), lTexto.toLatin1());
    lGravar(QStringLiteral("assinatura"), DeBase64Url(TDOZuJWTAuth(Chaves().Privada).Signature(lTexto)));
    QProcess lProcesso;
    lProcesso.start(lOpenSSL, {QStringLiteral("dgst"), QStringLiteral("-sha256"), QStringLiteral("-verify"),
                               lPasta.filePath(QStringLiteral("pub.pem")), QStringLiteral("-signature"),
                               lPasta.filePath(QStringLiteral("assinatura")), lPasta.filePath(QStringLiteral("dados"))});
    ASSERT_TRUE(lProcesso.waitForFinished(10000));
    EXPECT_EQ(lProcesso.exitCode(), 0) << lProcesso.readAllStandardError().toStdString();
    EXPECT_TRUE(lProcesso.readAllStandardOutput().contains("Verified OK"));
}

TEST(TDOZuJWTAuth, ChaveIlegivelNaoApareceNoErro)
{
    const QString lChave = QStringLiteral("-----BEGIN PRIVATE KEY-----\nsegredo-nao-e-chave\n-----END PRIVATE KEY-----\n");
    try {
        TDOZuJWTAuth(lChave).GenerateJWT(QStringLiteral("{}"));
        FAIL();
    } catch (const EDOZuBoleto &E) {
        EXPECT_TRUE(E.Message().startsWith(QStringLiteral("Chave privada inválida ou ilegível"))) << E.Message().toStdString();
        EXPECT_FALSE(E.Message().contains(QStringLiteral("segredo")));
    }
    EXPECT_THROW(TDOZuJWTAuth(QString()).Signature(QStringLiteral("x")), EDOZuBoleto);
}

// As specified it is an HMAC over the text with the key text, not an RS256 check.
TEST(TDOZuJWTAuth, ValidateJWTNaoConfereTokenRS256)
{
    const TDOZuJWTAuth lAuth(Chaves().Privada);
    EXPECT_FALSE(lAuth.ValidateJWT(lAuth.GenerateJWT(QStringLiteral("{\"a\":1}"))));

    // Key "key", text "The quick brown fox jumps over the lazy dog": the RFC 4231-style
    // published HMAC-SHA256, f7bc83f4..., written in upper-case hex then Base64.
    const TDOZuJWTAuth lHmac(QStringLiteral("key"));
    const QByteArray lHex("F7BC83F430538424B13298E6AA6FB143EF4D59A14946175997479DBC2D1A3CD8");
    const QString lToken = QStringLiteral("The quick brown fox jumps over the lazy dog.") + QString::fromLatin1(lHex.toBase64());
    EXPECT_TRUE(lHmac.ValidateJWT(lToken));
    EXPECT_FALSE(lHmac.ValidateJWT(QStringLiteral("sem-ponto")));
}

}  // namespace
