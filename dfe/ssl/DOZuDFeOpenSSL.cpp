/*
 * Reads an A1 certificate and its private key from PKCS#12 data, then hashes, signs and verifies
 * streams with OpenSSL. LerPFXInfo turns the facade's bytes and password into FPrivKey and FCert,
 * and PreencherDadosCertificado copies the readable fields into the inherited record. CalcHash and
 * ValidarHash run the stream through DigerirStream and load the configured certificate on demand
 * when the key or certificate they need is absent. The object owns both OpenSSL pointers. Failures
 * are described from OpenSSL's per-thread error queue, so the text must be taken on the same
 * thread before another call clears it.
 */
#include "DOZuDFeOpenSSL.h"

#include <QIODevice>
#include <QStringList>

#include <openssl/bio.h>
#include <openssl/crypto.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pkcs12.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <memory>

#include "DateUtils.h"
#include "EDOZuDFeException.h"

namespace {

// Streams are hashed in blocks of 32 KiB, so a large document is not held whole in memory.
constexpr qint64 kTamanhoBloco = 32768;

// The names are the ones OpenSSL looks digests up by. A value outside the cases falls back to
// SHA-1, and NidDigest in the store class has the same fallback: the two must agree, or a token
// signature would name another algorithm than the one that made the digest.
const char *NomeDigest(TSSLDgst ADigest)
{
    switch (ADigest) {
    case dgstMD2: return "md2";
    case dgstMD4: return "md4";
    case dgstMD5: return "md5";
    case dgstRMD160: return "rmd160";
    case dgstSHA: return "sha";
    case dgstSHA1: return "sha1";
    case dgstSHA256: return "sha256";
    case dgstSHA512: return "sha512";
    }
    return "sha1";
}

// A name unknown to the library gives null and raises here. A digest known by name but not offered
// by the loaded providers is refused later, by EVP_DigestInit.
const EVP_MD *ObterDigest(TSSLDgst ADigest)
{
    const char *nome = NomeDigest(ADigest);
    const EVP_MD *md = EVP_get_digestbyname(nome);
    if (!md)
        throw EDOZuDFeException(QStringLiteral("Erro ao carregar Digest: ") + QString::fromLatin1(nome) +
                                QStringLiteral("\r\n") + OpenSSLErroTexto());
    return md;
}

// Deleters for unique_ptr, so the OpenSSL objects are released on the paths that throw too.
struct LiberaMdCtx { void operator()(EVP_MD_CTX *c) const { EVP_MD_CTX_free(c); } };
struct LiberaBio { void operator()(BIO *b) const { BIO_free(b); } };
struct LiberaPkcs12 { void operator()(PKCS12 *p) const { PKCS12_free(p); } };
struct LiberaPkey { void operator()(EVP_PKEY *p) const { EVP_PKEY_free(p); } };

// Digest context fed with the whole device, from its start.
std::unique_ptr<EVP_MD_CTX, LiberaMdCtx> DigerirStream(QIODevice *AStream, TSSLDgst ADigest)
{
    // The caller may have just written or read the stream. Without the rewind the digest would
    // cover only what follows the current position.
    AStream->seek(0);
    const EVP_MD *md = ObterDigest(ADigest);
    std::unique_ptr<EVP_MD_CTX, LiberaMdCtx> ctx(EVP_MD_CTX_new());
    if (!ctx || EVP_DigestInit(ctx.get(), md) != 1)
        throw EDOZuDFeException(QStringLiteral("Erro ao carregar Digest: ") + QString::fromLatin1(NomeDigest(ADigest)) +
                                QStringLiteral("\r\n") + OpenSSLErroTexto());
    QByteArray buffer(int(kTamanhoBloco), Qt::Uninitialized);
    const qint64 tamanho = AStream->size();
    qint64 lidos = 0;
    // A stream of 70000 bytes is read as 32768, 32768 and 4464. An empty one skips the loop and
    // gives the digest of empty input.
    while (lidos < tamanho) {
        const qint64 n = AStream->read(buffer.data(), kTamanhoBloco);
        if (n < 1)
            break;
        EVP_DigestUpdate(ctx.get(), buffer.constData(), size_t(n));
        lidos += n;
    }
    // Handed back unfinished on purpose: the caller ends it as a plain digest, a signature or a
    // verification, and each of these needs a different final call.
    return ctx;
}

// Two upper-case digits per byte, leading zeros kept: the bytes 01 AB give "01AB". Serial numbers
// are compared as this text, so the format must not change.
QString Hex(const unsigned char *ADados, int ATamanho)
{
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char *>(ADados), ATamanho).toHex().toUpper());
}

QString NomeX509(X509_NAME *ANome)
{
    if (!ANome)
        return QString();
    std::unique_ptr<BIO, LiberaBio> bio(BIO_new(BIO_s_mem()));
    // One line, "attr=value, attr=value", UTF-8, without escaping of the separators.
    X509_NAME_print_ex(bio.get(), ANome, 0,
                       (XN_FLAG_ONELINE & ~ASN1_STRFLGS_ESC_MSB & ~XN_FLAG_SPC_EQ) | ASN1_STRFLGS_UTF8_CONVERT);
    // The pointer refers to memory owned by the BIO, so the text is copied into the QString before
    // the BIO is freed on return.
    char *dados = nullptr;
    const long n = BIO_get_mem_data(bio.get(), &dados);
    return QString::fromUtf8(dados, int(n));
}

// An absent or unreadable time gives 0, the zero date, instead of an error.
TDateTime DataASN1(const ASN1_TIME *ATempo)
{
    struct tm t {};
    if (!ATempo || ASN1_TIME_to_tm(ATempo, &t) != 1)
        return 0;
    // The certificate's time is in UTC and the result in local time. The tm fields need shifting:
    // year 124 and month 2 mean March 2024.
    QDateTime utc(QDate(t.tm_year + 1900, t.tm_mon + 1, t.tm_mday), QTime(t.tm_hour, t.tm_min, t.tm_sec),
                  Qt::UTC);
    return QDateTimeToDateTime(utc.toLocalTime());
}

// ICP-Brasil puts the company's CNPJ in other-name 2.16.76.1.3.3 and the holder's
// data (CPF at characters 9-19) in 2.16.76.1.3.1 of the subject alternative name.
QString ValorOtherName(X509 *ACert, const char *AOid)
{
    // The call returns a decoded copy that belongs to this function, hence the GENERAL_NAMES_free
    // at the end. The 1 given to OBJ_txt2obj accepts dotted numbers only, not names.
    auto *nomes = static_cast<GENERAL_NAMES *>(X509_get_ext_d2i(ACert, NID_subject_alt_name, nullptr, nullptr));
    if (!nomes)
        return QString();
    QString resultado;
    ASN1_OBJECT *alvo = OBJ_txt2obj(AOid, 1);
    for (int i = 0; i < sk_GENERAL_NAME_num(nomes) && resultado.isEmpty(); ++i) {
        GENERAL_NAME *g = sk_GENERAL_NAME_value(nomes, i);
        if (g->type != GEN_OTHERNAME || OBJ_cmp(g->d.otherName->type_id, alvo) != 0)
            continue;
        // These three types do not keep their value as an ASN1_STRING in the union, so reading
        // them as one would follow a wrong pointer.
        ASN1_TYPE *v = g->d.otherName->value;
        if (v && v->type != V_ASN1_BOOLEAN && v->type != V_ASN1_NULL && v->type != V_ASN1_OBJECT && v->value.asn1_string)
            resultado = QString::fromLatin1(reinterpret_cast<const char *>(ASN1_STRING_get0_data(v->value.asn1_string)),
                                            ASN1_STRING_length(v->value.asn1_string));
        if (resultado.isEmpty())
            resultado = QStringLiteral(" ");  // found but unreadable: stop the search
    }
    ASN1_OBJECT_free(alvo);
    GENERAL_NAMES_free(nomes);
    return resultado.trimmed();
}

}  // namespace

QString OpenSSLErroTexto()
{
    // The newest error is the one reported, and the whole queue is then emptied so that old
    // entries are not blamed for a later failure. Where OpenSSL has no reason text, its generic
    // line is used.
    const unsigned long codigo = ERR_peek_last_error();
    char texto[256] = {};
    ERR_error_string_n(codigo, texto, sizeof texto);
    const char *razao = ERR_reason_error_string(codigo);
    ERR_clear_error();
    return QStringLiteral("Error: %1 - %2").arg(codigo).arg(QString::fromLatin1(razao ? razao : texto));
}

TDFeOpenSSL::TDFeOpenSSL(TDFeSSLContexto *ADFeSSL) : TDFeSSLCryptClass(ADFeSSL)
{
    Clear();
}

TDFeOpenSSL::~TDFeOpenSSL()
{
    // Named with its class because virtual dispatch no longer reaches derived classes here; a
    // derived class must release its own objects in its own destructor.
    TDFeOpenSSL::DescarregarCertificado();
}

void TDFeOpenSSL::Clear()
{
    TDFeSSLCryptClass::Clear();
    FVersion.clear();
    FOldVersion = false;
}

QString TDFeOpenSSL::Versao() const
{
    return QString::fromLatin1(OpenSSL_version(OPENSSL_VERSION));
}

QString TDFeOpenSSL::OpenSSLVersion()
{
    OpenSSLOldVersion();
    return QString::fromLatin1(OpenSSL_version(OPENSSL_VERSION));
}

// Worked out on the first call and kept until Clear empties FVersion, which serves as the "not yet
// computed" mark.
bool TDFeOpenSSL::OpenSSLOldVersion()
{
    if (FVersion.isEmpty()) {
        FVersion = VersaoDeNumero(OpenSSL_version_num());
        FOldVersion = VersaoAntiga(FVersion);
    }
    return FOldVersion;
}

QString TDFeOpenSSL::VersaoDeNumero(unsigned long ANumero)
{
    if (ANumero < 1) {
        const QString texto = QString::fromLatin1(OpenSSL_version(OPENSSL_VERSION));
        return texto.section(QLatin1Char(' '), 1, 1).trimmed();
    }
    // Padding to nine hex digits keeps the cuts at fixed places: 0x1010117F becomes "01010117F",
    // then 01, 01, 01 and 17F. Without the leading zero each part would shift by one digit.
    const QString h = QStringLiteral("%1").arg(ANumero, 9, 16, QLatin1Char('0')).toUpper();
    return h.mid(0, 2) + QLatin1Char('.') + h.mid(2, 2) + QLatin1Char('.') + h.mid(4, 2) + QLatin1Char('.') + h.mid(6);
}

// The first part that differs from 1.1.0 decides. "01.00.02" is old because 0 is below 1 in the
// second part; "1.1" is not, since a missing part counts as 0. Parts are read as hex, to match
// VersaoDeNumero.
bool TDFeOpenSSL::VersaoAntiga(const QString &AVersao)
{
    const QStringList partes = AVersao.split(QLatin1Char('.'));
    const int referencia[] = {1, 1, 0};
    for (int i = 0; i < 3; ++i) {
        bool ok = false;
        const int v = i < partes.size() ? partes[i].toInt(&ok, 16) : 0;
        if (v != referencia[i])
            return v < referencia[i];
    }
    return false;
}

// Returns false for data that is no PKCS#12, for a wrong password and for a file without a
// certificate. OpenSSL's error stays in the queue: CarregarCertificadoDeDadosPFX puts it in its
// message, and the folder search clears it.
bool TDFeOpenSSL::LerPFXInfo(const QByteArray &APFXData)
{
    EVP_PKEY_free(FPrivKey);
    FPrivKey = nullptr;
    // The BIO reads straight from the array without copying it, so APFXData must outlive it.
    std::unique_ptr<BIO, LiberaBio> bio(BIO_new_mem_buf(APFXData.constData(), int(APFXData.size())));
    std::unique_ptr<PKCS12, LiberaPkcs12> p12(d2i_PKCS12_bio(bio.get(), nullptr));
    if (!p12)
        return false;
    X509_free(FCert);
    FCert = nullptr;
    STACK_OF(X509) *ca = nullptr;
    QByteArray senha = FpDFeSSL->Senha();
    const int ok = PKCS12_parse(p12.get(), senha.constData(), &FPrivKey, &FCert, &ca);
    // The clear password lives no longer than the parse.
    OPENSSL_cleanse(senha.data(), size_t(senha.size()));
    // The chain certificates are not used, but the parse hands over their ownership, so the stack
    // and its elements are freed here.
    sk_X509_pop_free(ca, X509_free);
    if (ok > 0 && FCert) {
        LerDadosCertificado();
        return true;
    }
    return false;
}

void PreencherDadosCertificado(TDadosCertificado &d, X509 *ACert)
{
    const ASN1_INTEGER *serie = X509_get0_serialNumber(ACert);
    d.NumeroSerie = Hex(ASN1_STRING_get0_data(serie), ASN1_STRING_length(serie));
    unsigned char sha1[EVP_MAX_MD_SIZE];
    unsigned int n = 0;
    // The thumbprint is the SHA-1 of the certificate's DER form: 20 bytes, so 40 hex digits.
    X509_digest(ACert, EVP_sha1(), sha1, &n);
    d.ThumbPrint = Hex(sha1, int(n));
    d.SetSubjectName(NomeX509(X509_get_subject_name(ACert)));
    // Only fills a CNPJ that is still empty after the subject name was set. The company's number
    // comes first; failing that, the 11 characters after the first 8 of the holder's data are
    // taken, so "0000000012345678909" gives "12345678909".
    if (d.CNPJ.isEmpty()) {
        QString cnpj = ValorOtherName(ACert, "2.16.76.1.3.3").left(14);
        if (cnpj.isEmpty())
            cnpj = ValorOtherName(ACert, "2.16.76.1.3.1").mid(8, 11);
        d.CNPJ = cnpj.trimmed();
    }
    d.DataVenc = DataASN1(X509_get0_notAfter(ACert));
    d.DataInicioValidade = DataASN1(X509_get0_notBefore(ACert));
    d.SetIssuerName(NomeX509(X509_get_issuer_name(ACert)));
    // With a null pointer i2d_X509 allocates the buffer itself, so it must go back through
    // OPENSSL_free.
    unsigned char *der = nullptr;
    const int tam = i2d_X509(ACert, &der);
    if (tam > 0) {
        d.DERBase64 = QString::fromLatin1(QByteArray(reinterpret_cast<const char *>(der), tam).toBase64());
        OPENSSL_free(der);
    }
}

void TDFeOpenSSL::LerDadosCertificado()
{
    PreencherDadosCertificado(FDadosCertificado, FCert);
    FDadosCertificado.Tipo = tpcA1;
}

void TDFeOpenSSL::CarregarCertificadoDeDadosPFX()
{
    if (!LerPFXInfo(FpDFeSSL->DadosPFX())) {
        // OpenSSL's text tells a wrong password ("mac verify failure") from an
        // unsupported format ("unsupported"), which the user must be able to see.
        throw EDOZuDFeException(QStringLiteral("Erro ao ler informações do Certificado.\r\n"
                                               "Provavelmente a senha está errada\r\n") +
                                OpenSSLErroTexto());
    }
}

QByteArray TDFeOpenSSL::CalcHash(QIODevice *AStream, TSSLDgst Digest, bool Assina)
{
    if (Assina && !FPrivKey)
        CarregarCertificado();
    auto ctx = DigerirStream(AStream, Digest);
    if (Assina) {
        // EVP_PKEY_get_size is the upper limit for a signature, 256 bytes for a 2048-bit RSA key.
        // The array is then cut to the length really written.
        QByteArray assinatura(EVP_PKEY_get_size(FPrivKey), Qt::Uninitialized);
        unsigned int n = 0;
        if (EVP_SignFinal(ctx.get(), reinterpret_cast<unsigned char *>(assinatura.data()), &n, FPrivKey) != 1)
            throw EDOZuDFeException(QStringLiteral("Erro ao assinar: ") + OpenSSLErroTexto());
        assinatura.resize(int(n));
        return assinatura;
    }
    unsigned char md[EVP_MAX_MD_SIZE];
    unsigned int n = 0;
    EVP_DigestFinal(ctx.get(), md, &n);
    return QByteArray(reinterpret_cast<const char *>(md), int(n));
}

bool TDFeOpenSSL::ValidarHash(QIODevice *AStream, TSSLDgst Digest, const QByteArray &Hash, bool Assinado)
{
    // Checking a signature needs the certificate alone, so one set by CarregarCertificadoPublico
    // is enough and no private key is asked for.
    if (Assinado && !FCert)
        CarregarCertificado();
    auto ctx = DigerirStream(AStream, Digest);
    if (Assinado) {
        std::unique_ptr<EVP_PKEY, LiberaPkey> chave(X509_get_pubkey(FCert));
        const int r = EVP_VerifyFinal(ctx.get(), reinterpret_cast<const unsigned char *>(Hash.constData()),
                                      unsigned(Hash.size()), chave.get());
        // A signature that does not match can leave entries in the queue, which would show up in
        // the text of a later error. Both a mismatch (0) and a failure (negative) count as not
        // valid.
        ERR_clear_error();
        return r == 1;
    }
    unsigned char md[EVP_MAX_MD_SIZE];
    unsigned int n = 0;
    EVP_DigestFinal(ctx.get(), md, &n);
    return Hash.contains(QByteArray(reinterpret_cast<const char *>(md), int(n)));
}

void TDFeOpenSSL::DescarregarCertificado()
{
    // The free functions accept null, and the pointers are reset, so unloading twice does no harm.
    // The null pointers also make CalcHash and ValidarHash load again.
    EVP_PKEY_free(FPrivKey);
    FPrivKey = nullptr;
    X509_free(FCert);
    FCert = nullptr;
    TDFeSSLCryptClass::DescarregarCertificado();
}

// Takes bare base64 of the DER certificate: the letters of PEM header lines would be decoded as
// data. Whatever was loaded is dropped first, so a false result leaves no certificate or key.
bool TDFeOpenSSL::CarregarCertificadoPublico(const QByteArray &ADadosX509Base64)
{
    DescarregarCertificado();
    const QByteArray der = QByteArray::fromBase64(ADadosX509Base64.trimmed());
    std::unique_ptr<BIO, LiberaBio> bio(BIO_new_mem_buf(der.constData(), int(der.size())));
    FCert = d2i_X509_bio(bio.get(), nullptr);
    if (!FCert) {
        ERR_clear_error();
        return false;
    }
    // Only the public certificate: CertificadoLido stays false, so the next use of the
    // key loads the configured certificate again.
    LerDadosCertificado();
    return true;
}
