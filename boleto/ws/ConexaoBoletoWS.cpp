/*
 * Prepares a TDOZuHTTP for calls to a bank's web service. Configurar refuses LT_all first, then
 * copies the timeouts, CA file and proxy from the settings. TCredencialClienteWS::Aplicar clears
 * any earlier client credential and sets a PKCS#12 bundle, a certificate with its key, or both, as
 * the settings provide. The parsed certificate and key belong to FCertificado and FChave, while
 * the HTTP object is given bare pointers to them.
 */
#include "boleto/ws/ConexaoBoletoWS.h"

#include <QFile>

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

#include "TDOZuHTTP.h"
#include "boleto/TConfiguracoes.h"
#include "boleto/ws/UtilBoletoWS.h"

namespace ConexaoBoletoWS {

void RecusarTLSSemVerificacao(const TDOZuWebService &AWebService)
{
    if (AWebService.SSLType() == LT_all)
        throw EDOZuBoletoWSException(QStringLiteral(
            "SSLType LT_all não é aceito: o certificado e o nome do servidor do banco são sempre verificados."));
}

void Configurar(TDOZuHTTP &AHTTP, const TDOZuWebService &AWebService)
{
    RecusarTLSSemVerificacao(AWebService);
    // Zero or a negative TimeOut means not set and becomes 60000. The same value limits
    // connecting, sending and waiting for the response, each separately.
    const int lTempo = AWebService.TimeOut() > 0 ? AWebService.TimeOut() : 60000;
    AHTTP.Config().SetConnectionTimeout(lTempo);
    AHTTP.Config().SetSendTimeout(lTempo);
    AHTTP.Config().SetResponseTimeout(lTempo);
    AHTTP.SetCAArquivo(AWebService.ArquivoCAs());
    AHTTP.SetProxyHost(AWebService.ProxyHost());
    AHTTP.SetProxyPort(AWebService.ProxyPort());
    AHTTP.SetProxyUser(AWebService.ProxyUser());
    AHTTP.SetProxyPass(AWebService.ProxyPass());
}

}  // namespace ConexaoBoletoWS

namespace {

QByteArray LerArquivo(const QString &ANome)
{
    QFile f(ANome);
    if (!f.open(QIODevice::ReadOnly))
        throw EDOZuBoletoWSException(QStringLiteral("Arquivo não encontrado ou ilegível: %1").arg(ANome));
    return f.readAll();
}

// PEM text or DER bytes.
std::shared_ptr<X509> LerCertificado(const QByteArray &ADados)
{
    X509 *x = nullptr;
    if (UtilBoletoWS::TextoEmFormatoPEM(ADados)) {
        BIO *b = BIO_new_mem_buf(ADados.constData(), int(ADados.size()));
        x = PEM_read_bio_X509(b, nullptr, nullptr, nullptr);
        BIO_free(b);
    } else {
        // d2i_X509 moves the pointer it is given past what it has read, so it gets a local one and
        // not the array's own.
        const auto *p = reinterpret_cast<const unsigned char *>(ADados.constData());
        x = d2i_X509(nullptr, &p, long(ADados.size()));
    }
    if (!x)
        throw EDOZuBoletoWSException(QStringLiteral("Certificado do cliente ilegível."));
    return {x, X509_free};
}

std::shared_ptr<EVP_PKEY> LerChave(const QByteArray &ADados, const QByteArray &ASenha)
{
    EVP_PKEY *k = nullptr;
    if (UtilBoletoWS::TextoEmFormatoPEM(ADados)) {
        BIO *b = BIO_new_mem_buf(ADados.constData(), int(ADados.size()));
        // Without a callback, OpenSSL takes the last argument as a password ending in a zero byte,
        // which constData() provides. The parameter is not const, hence the cast.
        k = PEM_read_bio_PrivateKey(b, nullptr, nullptr,
                                    ASenha.isEmpty() ? nullptr : const_cast<char *>(ASenha.constData()));
        BIO_free(b);
    } else {
        const auto *p = reinterpret_cast<const unsigned char *>(ADados.constData());
        k = d2i_AutoPrivateKey(nullptr, &p, long(ADados.size()));
    }
    // The message never quotes the key or its password.
    if (!k)
        throw EDOZuBoletoWSException(QStringLiteral("Chave privada do cliente ilegível."));
    return {k, EVP_PKEY_free};
}

}  // namespace

// The HTTP object lets go of its pointers before the certificate and key are released, so it never
// holds freed ones.
void TCredencialClienteWS::Limpar(TDOZuHTTP &AHTTP)
{
    AHTTP.SetCertificadoClienteChave(nullptr, nullptr);
    AHTTP.SetCertificadoClienteMemoria({}, {});
    AHTTP.Config().SetCertificadoCliente({}, {});
    FCertificado.reset();
    FChave.reset();
}

void TCredencialClienteWS::Aplicar(TDOZuHTTP &AHTTP, const TDOZuWebService &AWebService)
{
    Limpar(AHTTP);
    if (!AWebService.UseCertificateHTTP())
        return;
    const QByteArray lSenha = AWebService.Senha();
    // The PKCS#12 file wins when both are set, as the settings keep only one of them.
    if (!AWebService.ArquivoPFX().isEmpty())
        AHTTP.Config().SetCertificadoCliente(AWebService.ArquivoPFX(), QString::fromUtf8(lSenha));
    else if (!AWebService.DadosPFX().isEmpty())
        AHTTP.SetCertificadoClienteMemoria(AWebService.DadosPFX(), QString::fromUtf8(lSenha));

    QByteArray lChave = AWebService.ChavePrivada();
    // Content held in memory wins; the file is read only when there is none. The certificate
    // follows the same rule.
    if (lChave.isEmpty() && !AWebService.ArquivoKEY().isEmpty())
        lChave = LerArquivo(AWebService.ArquivoKEY());
    QByteArray lCertificado = AWebService.Certificado();
    if (lCertificado.isEmpty() && !AWebService.ArquivoCRT().isEmpty())
        lCertificado = LerArquivo(AWebService.ArquivoCRT());
    // Both halves are needed for a pair. This is also the normal end when only a PKCS#12 bundle is
    // configured.
    if (lChave.isEmpty() || lCertificado.isEmpty())
        return;
    // Both are parsed before the HTTP object receives either, so an unreadable key throws while it
    // still has the null pair set by Limpar.
    FCertificado = LerCertificado(lCertificado);
    FChave = LerChave(lChave, lSenha);
    AHTTP.SetCertificadoClienteChave(FCertificado.get(), FChave.get());
}
