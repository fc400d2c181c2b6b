#pragma once
#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <mutex>

// A certificate authority made at test time (OpenSSL, EC P-256), with a server
// certificate for 127.0.0.1 and localhost and a client certificate as PKCS#12.
// Nothing is shipped: every run makes fresh keys in a temporary folder.
class TTestCertificates {
public:
    // Common names tell one authority from another in a failing test.
    explicit TTestCertificates(const QString &pNomeCA = QStringLiteral("Zelnar Teste CA"));
    ~TTestCertificates();
    TTestCertificates(const TTestCertificates &) = delete;
    TTestCertificates &operator=(const TTestCertificates &) = delete;

    // One set per test process, made on first use (key generation costs).
    static const TTestCertificates &Padrao();

    QString Pasta() const { return FPasta.path(); }
    QString CAArquivo() const { return FCAArquivo; }          // PEM, to trust
    QString ServidorCertArquivo() const { return FServidorCert; }  // PEM
    QString ServidorChaveArquivo() const { return FServidorChave; }  // PEM, no password
    QString ClientePfxArquivo() const { return FClientePfx; }
    QByteArray ClientePfx() const { return FClientePfxBytes; }
    QString ClienteSenha() const { return QStringLiteral("teste123"); }
    QString ClienteNome() const { return QStringLiteral("Cliente Teste Zelnar"); }
    // An RSA e-CNPJ of the same authority (NF-e signatures are RSA-SHA1), good for TLS too;
    // subject "EMPRESA EXEMPLO LTDA:<ClienteRsaCNPJ>", password ClienteSenha. Made on first use.
    QByteArray ClienteRsaPfx() const;
    QString ClienteRsaCNPJ() const { return QStringLiteral("11222333000181"); }

private:
    QTemporaryDir FPasta;
    QString FCAArquivo;
    QString FServidorCert;
    QString FServidorChave;
    QString FClientePfx;
    QByteArray FClientePfxBytes;
    QByteArray FCAChavePem, FCACertPem;
    mutable std::once_flag FClienteRsaFeito;
    mutable QByteArray FClienteRsaPfx;
};
