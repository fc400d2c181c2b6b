#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

// A3 certificates: keys held in smart cards and tokens, reached through PKCS#11
// modules loaded by p11-kit (the modules the machine registers, or the ones a
// setting names). The key never leaves the token: signing happens inside it.

struct _CK_FUNCTION_LIST;  // p11-kit's CK_FUNCTION_LIST
typedef struct evp_pkey_st EVP_PKEY;
typedef struct x509_st X509;
struct TSessaoToken;

// One certificate found on a token.
struct TCertificadoToken {
    QByteArray DER;         // the certificate
    QByteArray Id;          // CKA_ID, shared with its private key
    QString Token;          // the token's label, for messages
    int Modulo = -1;        // index into TDFeModulosPKCS11
    unsigned long Slot = 0;
};

// The loaded modules; each is initialised on load and finalised on destruction.
class TDFeModulosPKCS11 {
public:
    // Empty list: the modules registered with p11-kit. Modules that fail to load
    // are skipped: a machine without tokens simply has none.
    explicit TDFeModulosPKCS11(const QStringList &AModulos);
    ~TDFeModulosPKCS11();
    TDFeModulosPKCS11(const TDFeModulosPKCS11 &) = delete;
    TDFeModulosPKCS11 &operator=(const TDFeModulosPKCS11 &) = delete;

    int Count() const { return int(FModulos.size()); }
    _CK_FUNCTION_LIST *Modulo(int AIndex) const { return FModulos[size_t(AIndex)]; }
    // Every X.509 certificate on every token present, in module and slot order.
    std::vector<TCertificadoToken> Certificados() const;

private:
    std::vector<_CK_FUNCTION_LIST *> FModulos;
    _CK_FUNCTION_LIST **FRegistrados = nullptr;  // from p11-kit's registry, released as a list
};

// A session on the token of one certificate, logged in, with the private key found.
class TDFeSessaoPKCS11 {
public:
    // Logs in with APin (tokens with their own PIN pad get none). Raises
    // EDOZuDFeException with the PIN texts of a smart card.
    TDFeSessaoPKCS11(std::shared_ptr<TDFeModulosPKCS11> AModulos, const TCertificadoToken &ACertificado,
                     const QByteArray &APin);
    ~TDFeSessaoPKCS11();
    TDFeSessaoPKCS11(const TDFeSessaoPKCS11 &) = delete;
    TDFeSessaoPKCS11 &operator=(const TDFeSessaoPKCS11 &) = delete;

    // RSA PKCS#1 v1.5 of an already encoded DigestInfo (CKM_RSA_PKCS), which every
    // token offers, unlike the hash-and-sign mechanisms.
    QByteArray AssinarDigestInfo(const QByteArray &ADigestInfo) const;

    // Code of a PKCS#11 return value as the messages write it: eight hex digits.
    static QString Codigo(unsigned long ARetorno);

    // The private key as an OpenSSL key whose RSA operation runs on the token, so TLS
    // can present the certificate as a client credential. The key keeps the session
    // open for as long as anyone holds it, this object gone or not. Null when the
    // certificate's key is not RSA. The caller frees it (EVP_PKEY_free).
    EVP_PKEY *ChaveTLS(X509 *ACertificado) const;
    // Whether the token offers raw RSA (CKM_RSA_X_509), which PSS signatures need;
    // without it the key signs PKCS#1 v1.5 only.
    bool AssinaRSABruto() const;

private:
    std::shared_ptr<TSessaoToken> FSessao;
};

// Checks a PIN return value: wrong or blocked PIN get the smart-card texts, any
// other failure "Falha ao Definir PIN do Certificado. Erro: " and the code.
void VerificarRetornoPIN(unsigned long ARetorno);
