/*
 * Keeps the settings that need more than a plain assignment and applies the program's defaults;
 * nothing is sent here.
 */
#include "THttpClientConfig.h"

void THttpClientConfig::SetProxy(const QString &pHost, int pPorta, const QString &pUsuario, const QString &pSenha)
{
    // Trimmed because UsaProxy tests for an empty host: a host of blanks then means no proxy.
    FProxyHost = pHost.trimmed();
    FProxyPorta = pPorta;
    FProxyUsuario = pUsuario;
    FProxySenha = pSenha;
}

QString THttpClientConfig::CustomHeader(const QString &pNome) const
{
    for (const THeader &h : FCustomHeaders)
        if (h.first.compare(pNome, Qt::CaseInsensitive) == 0)
            return h.second;
    // An empty result means an absent header or one stored with an empty value.
    return {};
}

void THttpClientConfig::SetCustomHeader(const QString &pNome, const QString &pValor)
{
    for (THeader &h : FCustomHeaders) {
        if (h.first.compare(pNome, Qt::CaseInsensitive) == 0) {
            h.second = pValor;
            return;
        }
    }
    // Reached only when no name matched: "connection" after "Connection" replaces the value above
    // and keeps the first spelling.
    FCustomHeaders.append({pNome, pValor});
}

void THttpClientConfig::SetCertificadoCliente(const QString &pArquivoPfx, const QString &pSenha)
{
    FCertificadoCliente = pArquivoPfx;
    FSenhaCertificadoCliente = pSenha;
}

void THttpClientConfig::ConfiguraHttpNetClient(THttpClientConfig &pClient)
{
    pClient.SetAcceptEncoding(QStringLiteral("gzip, deflate"));
    pClient.SetCustomHeader(QStringLiteral("Connection"), QStringLiteral("Keep-Alive"));
    pClient.SetHandleCookies(false);
    pClient.SetHandleRedirects(true);
}

void THttpClientConfig::ConfiguraHttpClient(THttpClientConfig &pClient)
{
    Q_UNUSED(pClient);
}
