#pragma once
#include "DOZuDFeSSLClasses.h"

typedef struct evp_pkey_st EVP_PKEY;
typedef struct x509_st X509;

// The crypt class over OpenSSL 3: the A1 certificate and key from PKCS#12 data,
// digests and RSA PKCS#1 v1.5 signatures of streams. There is no Windows store here:
// CertContextWinApi is always null and a serial-number source is not supported.
class TDFeOpenSSL : public TDFeSSLCryptClass {
public:
    explicit TDFeOpenSSL(TDFeSSLContexto *ADFeSSL);
    ~TDFeOpenSSL() override;


    void CarregarCertificadoDeDadosPFX() override;
    void Clear() override;
    QString Versao() const override;
    QByteArray CalcHash(QIODevice *AStream, TSSLDgst Digest, bool Assina) override;
    bool ValidarHash(QIODevice *AStream, TSSLDgst Digest, const QByteArray &Hash, bool Assinado) override;
    void DescarregarCertificado() override;
    bool CarregarCertificadoPublico(const QByteArray &ADadosX509Base64) override;

    QString OpenSSLVersion();
    bool OpenSSLOldVersion();
    // "01.01.01.17F" from 0x1010117F: what the version comparison works on.
    static QString VersaoDeNumero(unsigned long ANumero);
    static bool VersaoAntiga(const QString &AVersao);

    // The loaded objects, for the HTTP class that presents them as the TLS client credential.
    EVP_PKEY *PrivKey() const { return FPrivKey; }
    X509 *Cert() const { return FCert; }

protected:
    bool LerPFXInfo(const QByteArray &APFXData);
    void LerDadosCertificado();

    EVP_PKEY *FPrivKey = nullptr;
    X509 *FCert = nullptr;

private:
    QString FVersion;
    bool FOldVersion = false;
};

// "Error: %d - %s" with OpenSSL's last error; empties the error queue.
QString OpenSSLErroTexto();

// The record's data as read from the certificate (Tipo is left to the caller).
void PreencherDadosCertificado(TDadosCertificado &ADados, X509 *ACert);
