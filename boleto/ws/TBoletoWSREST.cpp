/*
 * Runs one REST exchange with a bank, with the steps that differ between banks left to virtual
 * methods. GerarRemessa builds the body into FPDadosMsg; Enviar then sets up authorization,
 * address and content type and hands over to ExecutarRequisicao. That method sends the request and
 * stores status, codes and message in the result object of FBoletoWS, from which Enviar judges
 * success. The token methods work on FOAuth, and RetornoEnvio passes the answer to the bank's
 * reader.
 */
#include "boleto/ws/TBoletoWSREST.h"

#include "TDOZuHTTP.h"
#include "boleto/TDOZuBoleto.h"
#include "boleto/ws/TBoletoWS.h"
#include "boleto/ws/TDOZuBoletoWebServiceURL.h"
#include "boleto/ws/TOAuth.h"
#include "boleto/ws/UtilBoletoWS.h"

using namespace UtilBoletoWS;

namespace {

// The socket codes the bank layers report for a request without an answer.
int CodigoErroSocket(TDOZuHTTPErro AErro)
{
    // The two certificate errors share 10054 and anything unlisted becomes 1, so a failure never
    // gives 0, the value ExecutarRequisicao uses for no socket error.
    switch (AErro) {
    case TDOZuHTTPErro::Conexao: return 10061;
    case TDOZuHTTPErro::HostDesconhecido: return 11001;
    case TDOZuHTTPErro::TempoEsgotado: return 10060;
    case TDOZuHTTPErro::CertificadoServidor:
    case TDOZuHTTPErro::CertificadoCliente: return 10054;
    default: return 1;
    }
}

// "Name: value" into its two parts.
QPair<QString, QString> DividirHeader(const QString &ALinha)
{
    // Cuts at the first colon only, so "X-Id: a:b" gives "X-Id" and "a:b"; a line without a colon
    // is all name, with an empty value.
    const qsizetype p = ALinha.indexOf(u':');
    if (p < 0)
        return {ALinha.trimmed(), QString()};
    return {ALinha.left(p).trimmed(), ALinha.mid(p + 1).trimmed()};
}

}  // namespace

TBoletoWSREST::TBoletoWSREST(TBoletoWS *ABoletoWS) : TBoletoWSClass(ABoletoWS)
{
    FTipoRegistro = QStringLiteral("json");
}

TBoletoWSREST::~TBoletoWSREST() = default;

TBoletoWSREST &TBoletoWSREST::AddHeaderParam(const QString &AName, const QString &AValue)
{
    FHeaderParamsList.append({AName, AValue});
    return *this;
}

TBoletoWSREST &TBoletoWSREST::ClearHeaderParams()
{
    FHeaderParamsList.clear();
    return *this;
}

QStringList TBoletoWSREST::Segredos() const
{
    QStringList r = TBoletoWSClass::Segredos();
    // Key and identifier lines carry credentials as their values.
    for (const QString &lLinha : {FPKeyUser, FPIdentificador})
        if (!lLinha.isEmpty())
            r << DividirHeader(lLinha).second;
    return r;
}

// An override leaves the whole line in FPAuthorization, such as "Authorization: Bearer abc",
// because ExecutarRequisicao splits it at the colon. A bank without this header still needs an
// override, since Enviar calls it.
void TBoletoWSREST::Authorization()
{
    throw EDOZuBoletoWSException(MetodoNaoImplementado(ClassName(), QStringLiteral("Authorization")));
}

// A type set earlier stays, so a bank that sends something else sets FPContentType beforehand or
// overrides this.
void TBoletoWSREST::DefinirTipoConteudo()
{
    if (FPContentType.isEmpty())
        FPContentType = QStringLiteral("text/xml; charset=utf-8");
}

void TBoletoWSREST::DefinirURL()
{
    throw EDOZuBoletoWSException(MetodoNaoImplementado(ClassName(), QStringLiteral("DefinirURL")));
}

void TBoletoWSREST::GerarHeader()
{
    throw EDOZuBoletoWSException(MetodoNaoImplementado(ClassName(), QStringLiteral("GerarHeader")));
}

void TBoletoWSREST::GerarDados()
{
    throw EDOZuBoletoWSException(MetodoNaoImplementado(ClassName(), QStringLiteral("GerarDados")));
}

// ExecutarRequisicao clears the transport headers again, so GerarHeader has to leave its lines in
// fields such as FPHeaders, not in FHTTPSend. FPHeaders is not emptied here: an override that only
// appends would repeat its lines with the next title.
QString TBoletoWSREST::GerarRemessa()
{
    FHTTPSend->ClearHeaders();
    GerarHeader();
    GerarDados();
    return FPDadosMsg;
}

void TBoletoWSREST::ConfigurarProxy()
{
    FHTTPSend->SetProxyHost(FDFeSSL->ProxyHost());
    FHTTPSend->SetProxyPort(FDFeSSL->ProxyPort());
    FHTTPSend->SetProxyUser(FDFeSSL->ProxyUser());
    FHTTPSend->SetProxyPass(FDFeSSL->ProxyPass());
}

void TBoletoWSREST::ConfigurarSSL()
{
    ConexaoBoletoWS::RecusarTLSSemVerificacao(*FDFeSSL);
    FCredencial.Aplicar(*FHTTPSend, *FDFeSSL);
}

// Status 200 to 207 gives true; a 302 or 404 gives false with the answer still recorded, and
// exceptions pass through. When a step before the request raises, the result stays as Clear left
// it.
bool TBoletoWSREST::Enviar()
{
    TRetornoEnvioClass *lRetorno = FBoletoWS->Retorno();
    lRetorno->Clear();
    FStatusTexto.clear();
    // Runs after success and before a rethrow alike; it captures by reference, so it logs the
    // values as they are when called.
    const auto lRegistrarResposta = [&] {
        DoLog(QStringLiteral("Retorno Envio: ") + ClassName(), logSimples);
        DoLog(QStringLiteral("Código do Envio: %1 %2 %3")
                  .arg(lRetorno->HTTPResultCode())
                  .arg(FProtocolo, FStatusTexto),
              logSimples);
        DoLog(QStringLiteral("Cookies:"), logParanoico);
        DoLog(FDFeSSL->ArquivoCRT(), logParanoico);
        DoLog(FDFeSSL->ArquivoKEY(), logParanoico);
        QString lHeaders;
        for (const auto &h : FHTTPSend->Resposta().Headers)
            lHeaders += QStringLiteral("\r\n") + h.first + QStringLiteral(": ") + h.second;
        DoLog(QStringLiteral("Header:") + lHeaders, logParanoico);
        // The address is set again for every request.
        FPURL->Clear();
    };
    bool lSucesso = false;
    try {
        ConfigurarProxy();
        Authorization();
        DefinirURL();
        DefinirTipoConteudo();
        ConfigurarSSL();
        DoLog(QStringLiteral("Comando Enviar: ") + ClassName(), logSimples);
        DoLog(QStringLiteral("Comando Enviar: ") + FPDadosMsg, logSimples);
        ExecutarRequisicao();
        const int lStatus = lRetorno->HTTPResultCode();
        lSucesso = lStatus >= 200 && lStatus <= 207;
    } catch (...) {
        lRegistrarResposta();
        throw;
    }
    if (lSucesso)
        DoLog(QStringLiteral("Retorno Envio: ") + FRetornoWS, logParanoico);
    else
        DoLog(QStringLiteral("Retorno Envio: ") +
                  (lRetorno->CodRetorno() > 0
                       ? QStringLiteral("\r\nErrorCode=") + QString::number(lRetorno->CodRetorno())
                       : QString()) +
                  QStringLiteral("\r\nResult=") + FRetornoWS,
              logParanoico);
    lRegistrarResposta();
    return lSucesso;
}

void TBoletoWSREST::ExecutarRequisicao()
{
    TRetornoEnvioClass *lRetorno = FBoletoWS->Retorno();
    FHTTPSend->ClearHeaders();
    FHTTPSend->SetCorpo({});
    ConexaoBoletoWS::Configurar(*FHTTPSend, *FDFeSSL);
    FCodigoErroSocket = 0;
    FDescricaoErroSocket.clear();

    // No request goes out with an empty Bearer: it could only be refused.
    static const QString kBearer = QStringLiteral("Bearer");
    const QPair<QString, QString> lAutorizacao = DividirHeader(FPAuthorization);
    // "Authorization: Bearer " is trimmed to the bare word "Bearer" and stops here, while "Bearer
    // abc" passes. ObterTokenOAuth returns an empty string on failure instead of raising, so a
    // header built from it is caught at this point.
    if (!FPAuthorization.isEmpty() && lAutorizacao.second.compare(kBearer, Qt::CaseInsensitive) == 0)
        throw EDOZuBoletoWSException(ClassName() + QStringLiteral("Erro ao gerar token de Autenticação: %1")
                                                       .arg(QStringLiteral("nenhum token obtido")));

    QList<QPair<QString, QString>> lHeaders;
    // FPAccept holds the bare value, while the next three fields hold full "Name: value" lines.
    if (!FPAccept.isEmpty())
        lHeaders.append({QStringLiteral("Accept"), FPAccept});
    for (const QString &lLinha : {FPAuthorization, FPKeyUser, FPIdentificador})
        if (!lLinha.isEmpty())
            lHeaders.append(DividirHeader(lLinha));
    for (const QString &lLinha : FPHeaders)
        lHeaders.append(DividirHeader(lLinha));
    lHeaders += FHeaderParamsList;
    QString lTextoHeaders;
    for (const auto &h : lHeaders) {
        FHTTPSend->AddHeader(h.first, h.second);
        lTextoHeaders += QStringLiteral("\r\n") + h.first + QStringLiteral(": ") + h.second;
    }
    FHTTPSend->SetCorpo(FPDadosMsg.isEmpty() ? QByteArray() : FPDadosMsg.toUtf8(), FPContentType);

    const QString lURL = FPURL->GetURL();
    const QString lMetodo = MetodoHTTPToStr(FMetodoHTTP);
    DoLog(QStringLiteral("URL: [") + lMetodo + QStringLiteral("] ") + lURL, logSimples);
    DoLog(QStringLiteral("Header:") + lTextoHeaders, logParanoico);

    // A transport failure is held until the result has been filled, so the caller finds the error
    // code there as well as the exception. Other exception types leave at once.
    std::exception_ptr lFalha;
    int lStatus = 0;
    QByteArray lCorpo;
    try {
        const TDOZuHTTPResposta &r = FHTTPSend->HTTPMethod(lMetodo, lURL);
        lStatus = r.StatusCode;
        FStatusTexto = r.StatusText;
        lCorpo = r.Body;
    } catch (const EDOZuHTTPException &E) {
        FCodigoErroSocket = CodigoErroSocket(E.Erro());
        FDescricaoErroSocket = E.Message();
        lFalha = std::current_exception();
    }
    FRetornoWS = lCorpo.isEmpty() ? QString() : DecodificarUTF8(TDOZuHTTP::Descomprimir(lCorpo)).trimmed();
    // With an answer the code is the HTTP status, such as 404; without one it is the socket code,
    // so a time-out gives 10060 with an HTTP result of 0.
    lRetorno->SetCodRetorno(lStatus != 0 ? lStatus : FCodigoErroSocket);
    lRetorno->SetMsg((QStringLiteral("HTTP_Code=%1 %2 ").arg(lStatus).arg(FStatusTexto) + FRetornoWS).trimmed() +
                     (QStringLiteral("LastError=%1 %2 ").arg(FCodigoErroSocket).arg(FDescricaoErroSocket) + FRetornoWS)
                         .trimmed());
    lRetorno->SetHTTPResultCode(lStatus);
    if (lFalha)
        std::rethrow_exception(lFalha);
}

QString TBoletoWSREST::ObterTokenOAuth()
{
    DoLog(QStringLiteral("Autenticando Token... "), logSimples);
    DefinirParametrosOAuth();
    FOAuth->SetParamsOAuth(FParamsOAuth);
    if (FOAuth->GerarToken())
        return FOAuth->Token();
    DoLog(QStringLiteral("Erro ao gerar token de Autenticação: %1").arg(FOAuth->ErroComunicacao()), logSimples);
    return {};
}

void TBoletoWSREST::DefinirParametrosOAuth()
{
    // A token can be requested before Enviar reaches its own ConfigurarSSL: Authorization runs
    // earlier, and NovoTokenAutenticacao runs without Enviar.
    ConfigurarSSL();
    FParamsOAuth = QStringLiteral("grant_type=") + FOAuth->GrantType() + QStringLiteral("&scope=") + FOAuth->Scope();
}

bool TBoletoWSREST::NovoTokenAutenticacao(QString &AToken, TDateTime &AValidadeToken)
{
    FOAuth->ForceNewToken();
    const QString lToken = ObterTokenOAuth();
    // Both outputs are written even when no token came; only the return value tells success.
    AToken = FOAuth->Token();
    AValidadeToken = FOAuth->Expire();
    return !lToken.isEmpty();
}

bool TRetornoEnvioREST::RetornoEnvio(int AIndex)
{
    // AIndex matters only past this point; with an empty list there is no title to fetch.
    if (FDOZuBoleto->ListadeBoletos().IsEmpty() ||
        FDOZuBoleto->Configuracoes().WebService().Operacao() == tpConsulta)
        return LerListaRetorno();
    FDOZuTitulo = FDOZuBoleto->ListadeBoletos().GetObject(AIndex);
    const bool lResultado = LerRetorno(FDOZuTitulo->RetornoWeb());
    // Called for its effect, with the value dropped; it has to follow LerRetorno, which reads the
    // answer first.
    FDOZuTitulo->QrCode();
    return lResultado;
}
