#include "DOZuDFeHttpOpenSSL.h"

#include <iterator>

#include <openssl/crypto.h>

#include "EDOZuDFeException.h"
#include "TDOZuHTTP.h"

namespace {

// Wipes a copy of the password once it has been handed on.
struct TApagarAoSair {
    QByteArray &Dados;
    ~TApagarAoSair() { Dados.fill('\0'); }
};

}  // namespace

TDFeHttpOpenSSL::TDFeHttpOpenSSL(TDFeSSLContexto *ADFeSSL, TSSLHttpLib ALib)
    : TDFeSSLHttpClass(ADFeSSL), FLib(ALib), FHTTP(std::make_unique<TDOZuHTTP>())
{
}

TDFeHttpOpenSSL::~TDFeHttpOpenSSL() = default;

std::unique_ptr<TDFeSSLHttpClass> TDFeHttpOpenSSL::CriarOutra(TDFeSSLContexto *ADFeSSL) const
{
    return std::make_unique<TDFeHttpOpenSSL>(ADFeSSL, FLib);
}

QString TDFeHttpOpenSSL::UserAgent() const
{
    switch (FLib) {
    case httpWinINet: return QStringLiteral("WinINet DOZu/1.0");
    case httpWinHttp: return QStringLiteral("WinHTTP DOZu/1.0");
    default: return QStringLiteral("Synapse OpenSSL DOZu/1.0");
    }
}

bool TDFeHttpOpenSSL::SSLTypeSuportado(TSSLType AType)
{
    // Fiscal services speak TLS 1.2 or later; older protocols are refused, not offered.
    switch (AType) {
    case LT_SSLv2:
    case LT_SSLv3:
    case LT_TLSv1:
    case LT_TLSv1_1:
        return false;
    default:
        return true;
    }
}

QString TDFeHttpOpenSSL::NomeSSLType(TSSLType AType)
{
    static const char *const kNomes[] = {"LT_all",     "LT_SSLv2",   "LT_SSLv3",   "LT_TLSv1",
                                         "LT_TLSv1_1", "LT_TLSv1_2", "LT_TLSv1_3", "LT_SSHv2"};
    const int i = int(AType);
    return i >= 0 && i < int(std::size(kNomes)) ? QString::fromLatin1(kNomes[i]) : QString::number(i);
}

int TDFeHttpOpenSSL::CodigoInterno(TDOZuHTTPErro AErro)
{
    switch (AErro) {
    case TDOZuHTTPErro::Nenhum: return 0;
    case TDOZuHTTPErro::TempoEsgotado: return 10060;      // WSAETIMEDOUT
    case TDOZuHTTPErro::Conexao: return 10061;            // WSAECONNREFUSED
    case TDOZuHTTPErro::HostDesconhecido: return 11001;   // WSAHOST_NOT_FOUND
    case TDOZuHTTPErro::CertificadoServidor: return 12045;
    case TDOZuHTTPErro::CertificadoCliente: return 12157;
    default: return 10054;                                // WSAECONNRESET
    }
}

void TDFeHttpOpenSSL::RaiseErro(const QString &AMsg)
{
    FLastErrorMsg = AMsg;
    throw EDOZuDFeException(AMsg);
}

QString TDFeHttpOpenSSL::LastErrorDesc() const
{
    return FSocketErrorDesc.isEmpty() ? FLastErrorMsg : FSocketErrorDesc;
}

void TDFeHttpOpenSSL::ConfigConnection()
{
    TDFeSSLHttpClass::ConfigConnection();
    // Settings start afresh; the connection to the last host stays open for the next call.
    FHTTP = std::make_unique<TDOZuHTTP>(FHTTP ? FHTTP->NovoComMesmasConexoes() : TDOZuHTTP());
    // Abortar reaches a transfer already on the wire, not only one still to start.
    FHTTP->SetOnCancelar([this] { return FAbortado.load(); });
    FLastErrorMsg.clear();
    FSocketErrorDesc.clear();
    // Before the password reaches the client, so a refused version leaves no copy behind.
    if (!SSLTypeSuportado(FpDFeSSL->SSLType()))
        RaiseErro(QStringLiteral("%1, não suporta %2")
                      .arg(QString::fromLatin1(OpenSSL_version(OPENSSL_VERSION)), NomeSSLType(FpDFeSSL->SSLType())));

    FHTTP->SetProxyHost(FpDFeSSL->ProxyHost());
    FHTTP->SetProxyPort(FpDFeSSL->ProxyPort());
    FHTTP->SetProxyUser(FpDFeSSL->ProxyUser());
    FHTTP->SetProxyPass(FpDFeSSL->ProxyPass());

    FHTTP->AddHeader(QStringLiteral("User-Agent"), UserAgent());
    if (!SoapAction.isEmpty())
        FHTTP->AddHeader(QStringLiteral("SOAPAction"), QLatin1Char('"') + SoapAction + QLatin1Char('"'));
    for (const QString &linha : HeaderReq) {
        const int p = linha.indexOf(QLatin1Char(':'));
        if (p > 0)
            FHTTP->AddHeader(linha.left(p).trimmed(), linha.mid(p + 1).trimmed());
    }

    if (FpDFeSSL->UseCertificateHTTP()) {
        TDFeSSLCryptClass *crypt = FpDFeSSL->SSLCryptClass();
        const QByteArray pfx = crypt ? crypt->CertPFXData() : QByteArray();
        if (!pfx.isEmpty()) {
            QByteArray senha = FpDFeSSL->Senha();
            TApagarAoSair apagar{senha};
            FHTTP->SetCertificadoClienteMemoria(pfx, QString::fromUtf8(senha));
        } else if (crypt && crypt->ChaveTLS()) {
            // An A3 certificate: the handshake signs on the token, the PIN already given at load.
            FHTTP->SetCertificadoClienteChave(crypt->CertificadoTLS(), crypt->ChaveTLS(),
                                              crypt->ChaveTLSSomentePKCS1());
        }
    }

    FHTTP->SetCAArquivo(FpDFeSSL->ArquivoCAs());

    // A time-out of 0 keeps the client's own: passed on, it meant waiting for ever.
    if (const int timeOut = FpDFeSSL->TimeOut(); timeOut > 0) {
        FHTTP->Config().SetConnectionTimeout(timeOut);
        FHTTP->Config().SetSendTimeout(timeOut);
        FHTTP->Config().SetResponseTimeout(timeOut);
    }

    FHTTP->SetCorpo(DataReq, MimeType);
}

const THttpClientConfig &TDFeHttpOpenSSL::ConfiguracaoCliente() const
{
    return FHTTP->Config();
}

void TDFeHttpOpenSSL::Execute()
{
    TDFeSSLHttpClass::Execute();
    // Each threaded send has its own object: once given up it never goes on the wire.
    if (FAbortado)
        RaiseErro(QStringLiteral("Conexão foi abortada"));
    struct TLimparCertificado {
        TDOZuHTTP *HTTP;
        ~TLimparCertificado()
        {
            HTTP->SetCertificadoClienteMemoria(QByteArray(), QString());
            HTTP->SetCertificadoClienteChave(nullptr, nullptr);
        }
    } limpar{FHTTP.get()};
    try {
        const TDOZuHTTPResposta &resposta = FHTTP->HTTPMethod(Method, URL);
        FHTTPResultCode = resposta.StatusCode;
        FInternalErrorCode = 0;
        DataResp = resposta.Body;
        HeaderResp.clear();
        for (const auto &h : resposta.Headers)
            HeaderResp.append(h.first + QStringLiteral(": ") + h.second);
    } catch (const EDOZuHTTPException &e) {
        if (e.Erro() == TDOZuHTTPErro::Cancelada)
            RaiseErro(QStringLiteral("Conexão foi abortada"));
        FHTTPResultCode = e.Status();
        FInternalErrorCode = CodigoInterno(e.Erro());
        FSocketErrorDesc = e.Message();
        RaiseErro(QStringLiteral("Erro Interno: %1\r\nErro HTTP: %2\r\nURL: %3")
                      .arg(FInternalErrorCode)
                      .arg(FHTTPResultCode)
                      .arg(URL) +
                  QStringLiteral("\r\n") + LastErrorDesc());
    }
}
