#pragma once
#include <memory>

#include "DOZuDFeOpenSSL.h"

class TDFeModulosPKCS11;
class TDFeSessaoPKCS11;

// The crypt class behind the Windows store settings (cryWinCrypt, cryCNGCrypt) on
// Linux. The machine's "store" is the PKCS#12 files of a folder (A1) plus the
// certificates of the PKCS#11 tokens present (A3); a certificate is chosen by its
// serial number, as in a Windows store. PFX data, files and URLs load as in
// TDFeOpenSSL.
//
// The store's files are opened with the facade's Senha, the same password that
// loads a PFX; for a token certificate Senha is the token's PIN.
class TDFeOpenSSLStore : public TDFeOpenSSL {
public:
    explicit TDFeOpenSSLStore(TDFeSSLContexto *ADFeSSL);
    ~TDFeOpenSSLStore() override;


    QByteArray CertPFXData() const override;
    // A token certificate; null for one from a file.
    X509 *CertificadoTLS() const override { return FChaveToken ? FCert : nullptr; }
    EVP_PKEY *ChaveTLS() const override { return FChaveToken; }
    bool ChaveTLSSomentePKCS1() const override;
    void CarregarCertificadoDeNumeroSerie() override;
    void LerInfoCertificadoCarregado() override;
    QByteArray CalcHash(QIODevice *AStream, TSSLDgst Digest, bool Assina) override;
    void DescarregarCertificado() override;
    QString SelecionarCertificado() override;
    void LerCertificadosStore() override;

    // The folder of the PKCS#12 files: the facade's setting, or the default of its
    // StoreLocation.
    QString PastaCertificados() const;
    static QString PastaCertificadosPadrao(TSSLStoreLocation ALocation);

private:
    bool CarregarDaPasta(const QString &ANumeroSerie);
    bool CarregarDoToken(const QString &ANumeroSerie);

    QByteArray FPFXDaPasta;  // the store file of the loaded certificate, for TLS
    std::unique_ptr<TDFeSessaoPKCS11> FSessaoToken;
    EVP_PKEY *FChaveToken = nullptr;
};
