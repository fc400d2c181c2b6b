/*
 * Finds a certificate by serial number, first in the PKCS#12 files of a folder and then on PKCS#11
 * tokens, and signs with the key it found. A file match sets FPrivKey and FCert and keeps its
 * bytes in FPFXDaPasta; a token match leaves FPrivKey null and holds an open FSessaoToken instead.
 * CalcHash picks the way to sign by that session. DescarregarCertificado undoes both cases.
 * Listing reads the same two sources into temporary certificates and fills only
 * FListaCertificados.
 */
#include "DOZuDFeOpenSSLStore.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <openssl/crypto.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pkcs12.h>
#include <openssl/x509.h>

#include "DOZuDFePKCS11.h"
#include "EDOZuDFeException.h"

namespace {

struct LiberaX509 { void operator()(X509 *x) const { X509_free(x); } };
using X509Ptr = std::unique_ptr<X509, LiberaX509>;

// A PKCS#12 file too big to be a certificate is not read whole into memory.
constexpr qint64 kTamanhoMaximoPFX = 1 << 20;

// The folder's PKCS#12 files in name order (extensions in any case, as Windows exports them).
QStringList ArquivosPFX(const QString &APasta)
{
    QStringList r;
    // QDir matches name filters without regard to case unless told otherwise. The name order also
    // settles which file wins when two hold the same serial number.
    const auto itens = QDir(APasta).entryInfoList({QStringLiteral("*.pfx"), QStringLiteral("*.p12")},
                                                  QDir::Files | QDir::Readable, QDir::Name);
    for (const QFileInfo &i : itens)
        if (i.size() <= kTamanhoMaximoPFX)
            r << i.absoluteFilePath();
    return r;
}

// A file that cannot be opened gives an empty array, which then fails to parse as PKCS#12 and is
// passed over like any other unusable file.
QByteArray LerArquivo(const QString &ACaminho)
{
    QFile f(ACaminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The certificate of a PKCS#12 file opened with the password; null when it does not open.
X509Ptr CertificadoDoPFX(const QByteArray &APFX, const QByteArray &ASenha)
{
    // d2i moves the pointer it is given forward, so it works on a local one. CertificadoDER does
    // the same.
    const unsigned char *p = reinterpret_cast<const unsigned char *>(APFX.constData());
    PKCS12 *p12 = d2i_PKCS12(nullptr, &p, long(APFX.size()));
    X509 *cert = nullptr;
    if (p12) {
        EVP_PKEY *chave = nullptr;
        STACK_OF(X509) *ca = nullptr;
        if (PKCS12_parse(p12, ASenha.constData(), &chave, &cert, &ca) != 1)
            cert = nullptr;
        // The parse also hands over the private key and the chain. Only the certificate is wanted
        // for a listing, so these are freed at once.
        EVP_PKEY_free(chave);
        sk_X509_pop_free(ca, X509_free);
        PKCS12_free(p12);
    }
    // A password that does not fit is an ordinary outcome here; its error must not turn up in a
    // later message.
    ERR_clear_error();
    return X509Ptr(cert);
}

X509Ptr CertificadoDER(const QByteArray &ADER)
{
    const unsigned char *p = reinterpret_cast<const unsigned char *>(ADER.constData());
    X509Ptr x(d2i_X509(nullptr, &p, long(ADER.size())));
    ERR_clear_error();
    return x;
}

// Goes through the same routine that fills the record, so a token's serial number has the same
// format as one read from a file.
QString NumeroSerieDe(X509 *ACert)
{
    TDadosCertificado d;
    PreencherDadosCertificado(d, ACert);
    return d.NumeroSerie;
}

// Must name the same algorithm as NomeDigest does for each value, fallback included: the digest is
// computed by that one and labelled by this one.
int NidDigest(TSSLDgst ADigest)
{
    switch (ADigest) {
    case dgstMD2: return NID_md2;
    case dgstMD4: return NID_md4;
    case dgstMD5: return NID_md5;
    case dgstRMD160: return NID_ripemd160;
    case dgstSHA: return NID_sha;
    case dgstSHA1: return NID_sha1;
    case dgstSHA256: return NID_sha256;
    case dgstSHA512: return NID_sha512;
    }
    return NID_sha1;
}

// The DER DigestInfo that PKCS#1 v1.5 signs: the token pads and encrypts it.
QByteArray DigestInfo(TSSLDgst ADigest, const QByteArray &AResumo)
{
    X509_SIG *sig = X509_SIG_new();
    X509_ALGOR *alg = nullptr;
    ASN1_OCTET_STRING *resumo = nullptr;
    // Both pointers refer to parts inside sig and are not freed on their own. PKCS#1 wants an
    // explicit NULL as the algorithm's parameters. For SHA-256 the result is a 19-byte prefix plus
    // the 32-byte digest, 51 bytes.
    X509_SIG_getm(sig, &alg, &resumo);
    X509_ALGOR_set0(alg, OBJ_nid2obj(NidDigest(ADigest)), V_ASN1_NULL, nullptr);
    ASN1_OCTET_STRING_set(resumo, reinterpret_cast<const unsigned char *>(AResumo.constData()), int(AResumo.size()));
    unsigned char *der = nullptr;
    const int n = i2d_X509_SIG(sig, &der);
    QByteArray r = n > 0 ? QByteArray(reinterpret_cast<const char *>(der), n) : QByteArray();
    OPENSSL_free(der);
    X509_SIG_free(sig);
    return r;
}

}  // namespace

TDFeOpenSSLStore::TDFeOpenSSLStore(TDFeSSLContexto *ADFeSSL) : TDFeOpenSSL(ADFeSSL) {}

TDFeOpenSSLStore::~TDFeOpenSSLStore()
{
    TDFeOpenSSLStore::DescarregarCertificado();
}

QString TDFeOpenSSLStore::PastaCertificadosPadrao(TSSLStoreLocation ALocation)
{
    // Qt lists the locations by priority: the user's own folder first, system-wide ones after it.
    // That is why the machine store takes the last entry and the user store the first.
    const QStringList locais = QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation);
    if (locais.isEmpty())
        return QString();
    const QString base = ALocation == slLocalMachine ? locais.last() : locais.first();
    return QDir(base).filePath(QStringLiteral("Zelnar/certificados"));
}

QString TDFeOpenSSLStore::PastaCertificados() const
{
    const QString pasta = FpDFeSSL->PathCertificados();
    return pasta.isEmpty() ? PastaCertificadosPadrao(FpDFeSSL->StoreLocation()) : pasta;
}

// The HTTP class presents these bytes when there are any and turns to the token key otherwise, so
// the folder file must be kept after it was parsed.
QByteArray TDFeOpenSSLStore::CertPFXData() const
{
    return FPFXDaPasta.isEmpty() ? TDFeOpenSSL::CertPFXData() : FPFXDaPasta;
}

void TDFeOpenSSLStore::CarregarCertificadoDeNumeroSerie()
{
    const QString serie = FpDFeSSL->NumeroSerie();
    // The folder comes first, so a match there opens no token and uses no PIN. A token that has
    // the certificate but refuses the session throws its own error and is not reported as "not
    // found".
    if (CarregarDaPasta(serie) || CarregarDoToken(serie))
        return;
    throw EDOZuDFeException(QStringLiteral("Certificado Série: \"%1\", não encontrado!").arg(serie));
}

bool TDFeOpenSSLStore::CarregarDaPasta(const QString &ANumeroSerie)
{
    for (const QString &arquivo : ArquivosPFX(PastaCertificados())) {
        const QByteArray pfx = LerArquivo(arquivo);
        // Compared exactly, as the facade keeps the serial upper-cased without blanks.
        if (LerPFXInfo(pfx) && FDadosCertificado.NumeroSerie == ANumeroSerie) {
            FPFXDaPasta = pfx;
            return true;
        }
        ERR_clear_error();
    }
    // Each file that opened left its key and certificate in the fields. Without this the last one
    // would pass for the requested certificate, and CarregarDoToken would overwrite FCert without
    // freeing it.
    TDFeOpenSSL::DescarregarCertificado();
    return false;
}

bool TDFeOpenSSLStore::CarregarDoToken(const QString &ANumeroSerie)
{
    // Shared because the session is handed the modules too and lives on after this method returns.
    auto modulos = std::make_shared<TDFeModulosPKCS11>(FpDFeSSL->ModulosPKCS11());
    for (const TCertificadoToken &c : modulos->Certificados()) {
        X509Ptr x = CertificadoDER(c.DER);
        if (!x || NumeroSerieDe(x.get()) != ANumeroSerie)
            continue;
        // For a token the facade's password is the PIN. The working copy is wiped on each way out,
        // including both catch blocks.
        QByteArray pin = FpDFeSSL->Senha();
        try {
            FSessaoToken = std::make_unique<TDFeSessaoPKCS11>(modulos, c, pin);
        } catch (const EDOZuDFeExceptionNoPrivateKey &) {
            // A missing private key says nothing against the PIN, so here the facade keeps it.
            OPENSSL_cleanse(pin.data(), size_t(pin.size()));
            throw;
        } catch (...) {
            // A refused PIN is forgotten: retrying with it could block the card.
            OPENSSL_cleanse(pin.data(), size_t(pin.size()));
            FpDFeSSL->SetSenha(QByteArray());
            throw;
        }
        OPENSSL_cleanse(pin.data(), size_t(pin.size()));
        // Taken over only after the session is open, so a throw above leaves FCert null and x
        // frees the certificate.
        FCert = x.release();
        FChaveToken = FSessaoToken->ChaveTLS(FCert);
        PreencherDadosCertificado(FDadosCertificado, FCert);
        FDadosCertificado.Tipo = tpcA3;
        return true;
    }
    return false;
}

bool TDFeOpenSSLStore::ChaveTLSSomentePKCS1() const
{
    // FChaveToken is set after the session and freed together with it, so testing it first guards
    // the call on FSessaoToken.
    return FChaveToken && !FSessaoToken->AssinaRSABruto();
}

void TDFeOpenSSLStore::LerInfoCertificadoCarregado()
{
    if (!FCert)
        throw EDOZuDFeException(QStringLiteral("Certificado Digital não Carregado!"));
}

QByteArray TDFeOpenSSLStore::CalcHash(QIODevice *AStream, TSSLDgst Digest, bool Assina)
{
    // A token certificate has no FPrivKey. Without the session test it would be loaded again for
    // each signature.
    if (Assina && !FPrivKey && !FSessaoToken)
        CarregarCertificado();
    if (!Assina || !FSessaoToken)
        return TDFeOpenSSL::CalcHash(AStream, Digest, Assina);
    // The digest is computed here, and just the small DigestInfo goes to the token, not the whole
    // document.
    const QByteArray resumo = TDFeOpenSSL::CalcHash(AStream, Digest, false);
    return FSessaoToken->AssinarDigestInfo(DigestInfo(Digest, resumo));
}

void TDFeOpenSSLStore::DescarregarCertificado()
{
    // A send still holding the key keeps its own reference, and with it the session.
    EVP_PKEY_free(FChaveToken);
    FChaveToken = nullptr;
    FSessaoToken.reset();
    FPFXDaPasta.fill('\0');
    FPFXDaPasta.clear();
    TDFeOpenSSL::DescarregarCertificado();
}

QString TDFeOpenSSLStore::SelecionarCertificado()
{
    // The choice starts with nothing loaded and loads nothing itself: it returns the serial
    // number, made to fit the exact comparison of the search, so "01 ab" becomes "01AB".
    DescarregarCertificado();
    LerCertificadosStore();
    return FpDFeSSL->EscolherCertificado(FListaCertificados).remove(QLatin1Char(' ')).toUpper();
}

void TDFeOpenSSLStore::LerCertificadosStore()
{
    FListaCertificados.Clear();
    // One password is tried on all files of the folder, so only those that share the configured
    // password are listed.
    QByteArray senha = FpDFeSSL->Senha();
    // Files the password does not open are not listed: nothing of them can be read.
    for (const QString &arquivo : ArquivosPFX(PastaCertificados()))
        if (X509Ptr x = CertificadoDoPFX(LerArquivo(arquivo), senha))
            PreencherDadosCertificado(*FListaCertificados.New(), x.get());
    OPENSSL_cleanse(senha.data(), size_t(senha.size()));

    // No PIN is handed over here: the list needs the certificates of the tokens, not their keys.
    // Entries that do not decode are left out.
    TDFeModulosPKCS11 modulos(FpDFeSSL->ModulosPKCS11());
    for (const TCertificadoToken &c : modulos.Certificados())
        if (X509Ptr x = CertificadoDER(c.DER))
            PreencherDadosCertificado(*FListaCertificados.New(), x.get());
}
