#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

#include "DateUtils.h"
#include "TComponent.h"

class QIODevice;
typedef struct evp_pkey_st EVP_PKEY;
typedef struct x509_st X509;

// The three exchangeable class families behind the signing and transport facade
// (crypt, HTTP, XML-sign), their settings vocabulary and the certificate record.
// The enumeration ordinals are stored in settings files: never reorder them.

enum TSSLCryptLib { cryNone, cryOpenSSL, cryCapicom, cryWinCrypt, cryCNGCrypt };
enum TSSLHttpLib { httpNone, httpWinINet, httpWinHttp, httpOpenSSL, httpIndy };
enum TSSLXmlSignLib { xsNone, xsXmlSec, xsMsXml, xsMsXmlCapicom, xsLibXml2 };
enum TSSLLib { libNone, libOpenSSL, libCapicom, libCapicomDelphiSoap, libWinCrypt, libCustom };
enum TSSLTipoCertificado { tpcDesconhecido, tpcA1, tpcA3 };
enum TSSLDgst { dgstMD2, dgstMD4, dgstMD5, dgstRMD160, dgstSHA, dgstSHA1, dgstSHA256, dgstSHA512 };
enum TSSLHashOutput { outHexa, outBase64, outBinary };
enum TSSLStoreLocation { slMemory, slLocalMachine, slCurrentUser, slActiveDirectory, slSmartCard };
enum TSSLC14NMode { cmC14N_1_0, cmC14N_EXCLUSIVE };
enum TSSLType { LT_all, LT_SSLv2, LT_SSLv3, LT_TLSv1, LT_TLSv1_1, LT_TLSv1_2, LT_TLSv1_3, LT_SSHv2 };

// The data of one certificate. Setting a different subject or issuer derives the
// holder's name, CNPJ and the issuing authority from the distinguished names.
class TDadosCertificado {
public:
    TDadosCertificado() { Clear(); }
    // Keeps ThumbPrint and DataInicioValidade, as callers compare them after a reload.
    void Clear();

    QString ThumbPrint;
    QString CNPJ;
    TDateTime DataVenc = 0;
    QString NumeroSerie;
    TSSLTipoCertificado Tipo = tpcDesconhecido;
    QString DERBase64;
    TDateTime DataInicioValidade = 0;

    QString Certificadora() const { return FCertificadora; }
    QString IssuerName() const { return FIssuerName; }
    void SetIssuerName(const QString &AValue);
    QString RazaoSocial() const { return FRazaoSocial; }
    QString SubjectName() const { return FSubjectName; }
    void SetSubjectName(const QString &AValue);

    // Derivations from the names, exposed for the Windows-style helpers and tests.
    static QString GetRazaoSocialFromSubjectName(const QString &ASubjectName);
    static QString GetCNPJFromSubjectName(const QString &ASubjectName);
    static QString GetCertificadoraFromIssuerName(const QString &AIssuerName);

private:
    QString FCertificadora;
    QString FIssuerName;
    QString FRazaoSocial;
    QString FSubjectName;
};

// Owns its records.
class TListaCertificados {
public:
    TDadosCertificado *New();
    int Add(std::unique_ptr<TDadosCertificado> ARecord);
    TDadosCertificado *GetObject(int AIndex) const;  // range-checked: EListError
    void SetObject(int AIndex, std::unique_ptr<TDadosCertificado> ARecord);
    int Count() const { return static_cast<int>(FItens.size()); }
    void Clear() { FItens.clear(); }

private:
    std::vector<std::unique_ptr<TDadosCertificado>> FItens;
};

class TDFeSSLCryptClass;
class TDFeSSLHttpClass;
class TDFeSSLXmlSignClass;

// What the crypt, HTTP and XML-sign classes read and ask of their facade. TDFeSSL
// implements it; the classes keep a non-owning pointer. Bytes (PFX data, the
// password, bodies) are QByteArray; XML travels as its UTF-8 bytes.
class TDFeSSLContexto {
public:
    virtual ~TDFeSSLContexto() = default;

    virtual QString ArquivoPFX() const = 0;
    virtual QString URLPFX() const = 0;
    virtual QByteArray DadosPFX() const = 0;
    // Empties ArquivoPFX, URLPFX and NumeroSerie and unloads a loaded certificate.
    virtual void SetDadosPFX(const QByteArray &AValue) = 0;
    virtual QString NumeroSerie() const = 0;
    // In clear only for the moment of use; callers wipe their copy.
    virtual QByteArray Senha() const = 0;
    virtual bool UseCertificateHTTP() const = 0;
    virtual void SetUseCertificateHTTP(bool AValue) = 0;

    virtual TSSLType SSLType() const = 0;
    virtual TSSLDgst SSLDgst() const = 0;
    virtual TSSLC14NMode SSLC14NMode() const = 0;
    virtual int TimeOut() const = 0;
    virtual QString ProxyHost() const = 0;
    virtual QString ProxyPort() const = 0;
    virtual QString ProxyUser() const = 0;
    virtual QString ProxyPass() const = 0;
    // PEM bundle of the trusted roots (ICP-Brasil beside the program); empty: the system's.
    virtual QString ArquivoCAs() const = 0;

    // The certificate store of the machine: PKCS#12 files in a folder plus the
    // certificates of PKCS#11 tokens. The folder's default follows StoreLocation.
    virtual TSSLStoreLocation StoreLocation() const { return slCurrentUser; }
    virtual QString PathCertificados() const { return QString(); }
    // PKCS#11 module files; empty: the modules registered with p11-kit.
    virtual QStringList ModulosPKCS11() const { return QStringList(); }
    // A refused PIN is forgotten so that the next attempt asks again.
    virtual void SetSenha(const QByteArray &) {}
    // The operator's pick among the listed certificates (a screen's dialog); empty: cancelled.
    virtual QString EscolherCertificado(const TListaCertificados &) { return QString(); }

    virtual TDFeSSLCryptClass *SSLCryptClass() const = 0;
    virtual TDFeSSLHttpClass *SSLHttpClass() const = 0;
    virtual void CarregarCertificadoSeNecessario() = 0;
    virtual void DescarregarCertificado() = 0;
    virtual bool CarregarCertificadoPublico(const QByteArray &ADadosX509Base64) = 0;
    // GET through the facade's HTTP object; the code stays readable afterwards.
    virtual QByteArray HTTPGet(const QString &AURL) = 0;
    virtual int HTTPResultCode() const = 0;
};

// Base of the crypt classes: stands for "none" and refuses what it cannot do.
class TDFeSSLCryptClass {
public:
    explicit TDFeSSLCryptClass(TDFeSSLContexto *ADFeSSL);
    virtual ~TDFeSSLCryptClass();
    TDFeSSLCryptClass(const TDFeSSLCryptClass &) = delete;
    TDFeSSLCryptClass &operator=(const TDFeSSLCryptClass &) = delete;

    virtual QString ClassName() const { return NomeDaClasse(typeid(*this)); }

    // Platform certificate handle; on Linux there is none unless a class has one.
    virtual void *CertContextWinApi() { return nullptr; }
    virtual QByteArray CertPFXData() const;
    // A certificate whose key cannot leave its token, as TLS presents it: the
    // certificate and a key whose operation runs on the token. Null for the rest,
    // which go as CertPFXData.
    virtual X509 *CertificadoTLS() const { return nullptr; }
    virtual EVP_PKEY *ChaveTLS() const { return nullptr; }
    // The token signs PKCS#1 v1.5 only (no PSS): TLS must keep to what it can do.
    virtual bool ChaveTLSSomentePKCS1() const { return false; }
    virtual void CarregarCertificadoDeArquivoPFX();
    virtual void CarregarCertificadoDeURLPFX();
    virtual void CarregarCertificadoDeDadosPFX();
    virtual void CarregarCertificadoDeNumeroSerie();
    virtual void LerInfoCertificadoCarregado() {}
    virtual void Clear();
    virtual QString Versao() const { return QString(); }
    // Digest of the whole device, or the private key's signature of it when Assina.
    virtual QByteArray CalcHash(QIODevice *AStream, TSSLDgst Digest, bool Assina);
    virtual bool ValidarHash(QIODevice *AStream, TSSLDgst Digest, const QByteArray &Hash, bool Assinado);
    virtual void DescarregarCertificado();
    virtual QString SelecionarCertificado();
    virtual void LerCertificadosStore();
    virtual bool CarregarCertificadoPublico(const QByteArray &ADadosX509Base64);

    void CarregarCertificado();
    void CarregarCertificadoSeNecessario();

    bool CertificadoLido() const { return FCertificadoLido; }
    QString CertNumeroSerie();
    QString CertIssuerName();
    QString CertCertificadora();
    TDateTime CertDataVenc();
    QString CertSubjectName();
    QString CertRazaoSocial();
    QString CertCNPJ();
    TSSLTipoCertificado CertTipo();
    TDadosCertificado &DadosCertificado() { return FDadosCertificado; }
    TListaCertificados &ListaCertificados() { return FListaCertificados; }
    TDFeSSLContexto *DFeSSL() const { return FpDFeSSL; }

protected:
    TDFeSSLContexto *FpDFeSSL;
    TDadosCertificado FDadosCertificado;
    TListaCertificados FListaCertificados;
    bool FCertificadoLido = false;
};

// Base of the HTTP classes: one request with its bodies and headers. Headers are
// "Name: value" lines.
class TDFeSSLHttpClass {
public:
    explicit TDFeSSLHttpClass(TDFeSSLContexto *ADFeSSL);
    virtual ~TDFeSSLHttpClass();
    TDFeSSLHttpClass(const TDFeSSLHttpClass &) = delete;
    TDFeSSLHttpClass &operator=(const TDFeSSLHttpClass &) = delete;

    virtual QString ClassName() const { return NomeDaClasse(typeid(*this)); }
    // The "virtual constructor" of a class reference: a fresh object of the same class.
    virtual std::unique_ptr<TDFeSSLHttpClass> CriarOutra(TDFeSSLContexto *ADFeSSL) const;

    virtual void ConfigConnection();
    virtual QString LastErrorDesc() const { return QString(); }
    virtual void Execute();
    // From another thread: cuts a running Execute short.
    virtual void Abortar() {}

    void Clear();
    QByteArray Enviar(const QByteArray &ConteudoXML, const QString &AURL, const QString &ASoapAction,
                      const QString &AMimeType, const QString &AAuthorizationHeader = QString(),
                      bool AValidateReturnCode = true);
    void HTTPMethod(const QString &AMethod, const QString &AURL);

    QByteArray DataReq;
    QByteArray DataResp;
    QStringList HeaderReq;
    QStringList HeaderResp;
    QString URL;
    QString Method;
    QString MimeType;
    QString SoapAction;

    int HTTPResultCode() const { return FHTTPResultCode; }
    int InternalErrorCode() const { return FInternalErrorCode; }
    TDFeSSLContexto *DFeSSL() const { return FpDFeSSL; }

protected:
    TDFeSSLContexto *FpDFeSSL;
    int FHTTPResultCode = 0;
    int FInternalErrorCode = 0;
};

// Base of the XML-sign classes. XML in and out is the document's UTF-8 bytes.
class TDFeSSLXmlSignClass {
public:
    explicit TDFeSSLXmlSignClass(TDFeSSLContexto *ADFeSSL);
    virtual ~TDFeSSLXmlSignClass();
    TDFeSSLXmlSignClass(const TDFeSSLXmlSignClass &) = delete;
    TDFeSSLXmlSignClass &operator=(const TDFeSSLXmlSignClass &) = delete;

    virtual QString ClassName() const { return NomeDaClasse(typeid(*this)); }

    virtual QByteArray Assinar(const QByteArray &ConteudoXML, const QString &docElement, const QString &infElement,
                               const QString &SignatureNode, const QString &SelectionNamespaces,
                               const QString &IdSignature, const QString &IdAttr, const QString &IdSignatureValue);
    virtual bool Validar(const QByteArray &ConteudoXML, const QString &ArqSchema, QString &MsgErro);
    // Checks the document against the certificate it carries: proves integrity, never
    // who sent it (anyone can sign with a certificate of their own).
    virtual bool VerificarAssinatura(const QByteArray &ConteudoXML, QString &MsgErro, const QString &infElement,
                                     const QString &SignatureNode, const QString &SelectionNamespaces,
                                     const QString &IdSignature, const QString &IdAttr);

    TDFeSSLContexto *DFeSSL() const { return FpDFeSSL; }

protected:
    // The digest named by the document's SignatureMethod: rsa-sha1, rsa-sha256, rsa-sha512.
    static TSSLDgst GetSignDigestAlgorithm(const QByteArray &ConteudoXML);

    TDFeSSLContexto *FpDFeSSL;
};
