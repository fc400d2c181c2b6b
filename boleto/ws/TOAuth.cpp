#include "boleto/ws/TOAuth.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <cmath>

#include "TDOZuHTTP.h"
#include "Windows1252.h"
#include "boleto/TDOZuBoleto.h"
#include "boleto/TDOZuJWTAuth.h"
#include "boleto/ws/UtilBoletoWS.h"

using namespace UtilBoletoWS;

namespace {

// Ten years, in seconds: the longest validity a token answer may state.
constexpr qint64 kMaiorValidadeToken = 10LL * 365 * 86400;

// Parameters that would give the client's identity away in an address.
bool TemParametroSecreto(const QString &AParametros)
{
    static const QRegularExpression kSecreto(QStringLiteral(
        "(?i)(?:^|&)(?:client_secret|client_assertion|assertion|password|senha|refresh_token|code|code_verifier)="));
    return AParametros.contains(kSecreto);
}

QString LinhasHeader(const QList<QPair<QString, QString>> &AHeaders)
{
    QString r;
    for (const auto &h : AHeaders)
        r += QStringLiteral("\r\n") + h.first + QStringLiteral(": ") + h.second;
    return r;
}

}  // namespace

TOAuth::TOAuth(TDOZuHTTP *AHTTPSend, TDOZuBoleto *ABoleto)
    : FHTTPSend(AHTTPSend), FDOZuBoleto(ABoleto), FLog(ABoleto, false)
{
    FURL = std::make_unique<TDOZuBoletoWebServiceURL>(ABoleto ? &ABoleto->Configuracoes().WebService() : nullptr);
    if (ABoleto) {
        FAmbiente = ABoleto->Configuracoes().WebService().Ambiente();
        const TDOZuCedenteWS &lWS = ABoleto->Cedente().CedenteWS();
        FClientID = lWS.ClientID();
        FClientSecret = lWS.ClientSecret();
        FScope = lWS.Scope();
    }
}

QString TOAuth::ContentType() const
{
    return FContentType.isEmpty() ? QStringLiteral("application/x-www-form-urlencoded") : FContentType;
}

QString TOAuth::GrantType() const
{
    return FGrantType.isEmpty() ? QStringLiteral("client_credentials") : FGrantType;
}

QString TOAuth::Scope() const
{
    if (FScope.isEmpty())
        throw EDOZuBoletoWSOAuthException(QStringLiteral("Scope não Informado"));
    const QString lDecodificado = DecodificarPercentual(FScope);
    return FPayload ? lDecodificado : CodificarPercentual(lDecodificado);
}

QString TOAuth::ClientID() const
{
    if (FClientID.isEmpty())
        throw EDOZuBoletoWSOAuthException(QStringLiteral("Client_ID não Informado"));
    return FClientID;
}

QString TOAuth::ClientSecret() const
{
    if (!FExigirClientSecret)
        return {};
    if (FClientSecret.isEmpty())
        throw EDOZuBoletoWSOAuthException(QStringLiteral("Client_Secret não Informado"));
    return FClientSecret;
}

TOAuth &TOAuth::AddHeaderParam(const QString &AName, const QString &AValue)
{
    FHeaderParamsList.append({AName, AValue});
    return *this;
}

TOAuth &TOAuth::ClearHeaderParams()
{
    FHeaderParamsList.clear();
    return *this;
}

QStringList TOAuth::Segredos() const
{
    QStringList r{FClientSecret, FToken, FUltimaAssertion};
    if (!FClientSecret.isEmpty())
        r << QString::fromLatin1(ToWindows1252(FClientID + u':' + FClientSecret).toBase64());
    return r;
}

void TOAuth::DoLog(const QString &AString, TDOZuNivelLog ANivel) const
{
    FLog.DoLog(AString, ANivel, Segredos());
}

void TOAuth::CarregaCertificados()
{
    if (!FDOZuBoleto || !FHTTPSend)
        return;
    const TDOZuWebService &lWS = FDOZuBoleto->Configuracoes().WebService();
    if (lWS.UseCertificateHTTP())
        FCredencial.Aplicar(*FHTTPSend, lWS);
    if (FAuthorizationType != atJWT)
        return;
    // The assertion's signing key: the settings' key text, else the key file.
    FChaveAssinatura = lWS.ChavePrivada();
    if (FChaveAssinatura.isEmpty() && !lWS.ArquivoKEY().isEmpty()) {
        QFile f(lWS.ArquivoKEY());
        if (f.open(QIODevice::ReadOnly))
            FChaveAssinatura = f.readAll();
    }
}

bool TOAuth::GerarToken()
{
    struct TLimparForcado {
        bool &Flag;
        ~TLimparForcado() { Flag = false; }
    } lLimpar{FForceNewToken};

    CarregaCertificados();
    QString lToken;
    TDateTime lValidade = 0;
    if (FDOZuBoleto && FDOZuBoleto->OnAntesAutenticar) {
        FDOZuBoleto->OnAntesAutenticar(lToken, lValidade);
        FToken = lToken;
        FExpire = lValidade;
    }
    if (FForceNewToken) {
        FToken.clear();
        FExpire = 0;
    }
    const auto lValido = [this] { return !FToken.isEmpty() && FExpire > Agora(); };
    const bool lTemPrecisa = FDOZuBoleto && FDOZuBoleto->OnPrecisaAutenticar;
    if (lTemPrecisa && !lValido() && !FForceNewToken) {
        FDOZuBoleto->OnPrecisaAutenticar(lToken, lValidade);
        FToken = lToken;
        FExpire = lValidade;
    }

    bool lResultado = false;
    if (lValido())
        lResultado = true;
    else if (!lTemPrecisa || FForceNewToken) {
        // The id first: a missing id stops here whatever else is missing.
        const QString lID = ClientID();
        const QByteArray lCredenciais = ToWindows1252(lID + u':' + ClientSecret());
        lResultado = ExecutarRequisicaoToken(QStringLiteral("Basic ") + QString::fromLatin1(lCredenciais.toBase64()));
    }
    if (FDOZuBoleto && FDOZuBoleto->OnDepoisAutenticar)
        FDOZuBoleto->OnDepoisAutenticar(FToken, FExpire);
    return lResultado;
}

bool TOAuth::ExecutarRequisicaoToken(const QString &AAuthorization)
{
    FErroComunicacao.clear();
    if (!FHTTPSend)
        throw EDOZuBoletoWSOAuthException(MetodoNaoImplementado(QStringLiteral("TOAuth"), QStringLiteral("DFeSSL")));
    FHTTPSend->ClearHeaders();
    FHTTPSend->SetCorpo({});
    CarregaCertificados();
    ConexaoBoletoWS::Configurar(*FHTTPSend, FDOZuBoleto->Configuracoes().WebService());

    QList<QPair<QString, QString>> lHeaders;
    switch (FAuthorizationType) {
    case atBearer:
        lHeaders.append({QStringLiteral("Authorization"), AAuthorization});
        break;
    case atJWT: {
        const TDOZuJWTAuth lJWT(QString::fromUtf8(FChaveAssinatura));
        FUltimaAssertion = lJWT.GenerateJWT(FParamsOAuth);
        FParamsOAuth = QStringLiteral("grant_type=") + FGrantType + QStringLiteral("&assertion=") + FUltimaAssertion;
        break;
    }
    case atNoAuth:
    case atApiKey:
        break;
    }
    lHeaders += FHeaderParamsList;
    for (const auto &h : lHeaders)
        FHTTPSend->AddHeader(h.first, h.second);

    DoLog(QStringLiteral("Comando Enviar: TOAuth"), logSimples);
    DoLog(QStringLiteral("Header Envio:") + LinhasHeader(lHeaders), logParanoico);

    QByteArray lResposta;
    QList<QPair<QString, QString>> lHeadersResposta;
    int lStatus = 0;
    try {
        const QString lURL = FURL->GetURL();
        // Secret parameters never go into an address, payload mode or not.
        if (FPayload || TemParametroSecreto(FParamsOAuth)) {
            DoLog(QStringLiteral("URL: [POST] ") + lURL, logSimples);
            DoLog(QStringLiteral("Body Envio (Payload):") + FParamsOAuth, logParanoico);
            FHTTPSend->SetCorpo(ToWindows1252(FParamsOAuth), ContentType());
            FHTTPSend->HTTPMethod(QStringLiteral("POST"), lURL);
        } else {
            const QString lComParametros = lURL + u'?' + FParamsOAuth;
            DoLog(QStringLiteral("URL: [POST] ") + lComParametros, logSimples);
            FHTTPSend->SetCorpo({}, ContentType());
            FHTTPSend->HTTPMethod(QStringLiteral("POST"), lComParametros);
        }
        const TDOZuHTTPResposta &r = FHTTPSend->Resposta();
        lStatus = r.StatusCode;
        lHeadersResposta = r.Headers;
        lResposta = TDOZuHTTP::Descomprimir(r.Body);
        LerRespostaToken(lStatus, lResposta);
        DoLog(QStringLiteral("Cookies:"), logParanoico);
        DoLog(QStringLiteral("Header:") + LinhasHeader(lHeadersResposta), logParanoico);
    } catch (const Exception &E) {
        FErroComunicacao = E.Message();
    }
    DoLog(QStringLiteral("Header Resposta:") + LinhasHeader(lHeadersResposta), logParanoico);
    DoLog(QStringLiteral("Body Resposta (payload):") + DecodificarUTF8(lResposta), logParanoico);
    if (!FErroComunicacao.isEmpty())
        throw EDOZuBoletoWSOAuthException(QStringLiteral("Falha na Autenticação: ") +
                                          Mascarar(FErroComunicacao, Segredos()));
    return true;
}

void TOAuth::LerRespostaToken(int AStatus, const QByteArray &AResposta)
{
    FToken.clear();
    FExpire = 0;
    FErroComunicacao.clear();
    const QString lTexto = DecodificarUTF8(AResposta).trimmed();
    const QString lCodigo = QStringLiteral("HTTP_Code=") + QString::number(AStatus);
    QJsonParseError lErro{};
    const QJsonDocument lDoc = PareceJSON(lTexto) ? QJsonDocument::fromJson(lTexto.toUtf8(), &lErro) : QJsonDocument();
    if (!PareceJSON(lTexto) || lErro.error != QJsonParseError::NoError) {
        FErroComunicacao = lCodigo + QStringLiteral(" Erro=") + lTexto;
        DoLog(QStringLiteral("Erro: ") + FErroComunicacao, logSimples);
        return;
    }
    const QJsonObject lJSON = lDoc.object();
    if (AStatus >= 200 && AStatus <= 205) {
        FToken = JSONTexto(lJSON, QStringLiteral("access_token"));
        if (FToken.isEmpty()) {
            // A success status without a token is no authentication.
            FErroComunicacao = lCodigo + QStringLiteral(" Erro=Resposta sem access_token");
            DoLog(QStringLiteral("Erro: ") + FErroComunicacao, logSimples);
            return;
        }
        const QJsonValue lExpira = lJSON.value(QStringLiteral("expires_in"));
        bool lLido = true;
        qint64 lSegundos = 0;
        if (lExpira.isDouble() || lExpira.isString()) {
            if (lExpira.isString())
                lExpira.toString().trimmed().toLongLong(&lLido);
            try {
                // Before now or past ten years is no token's validity: the answer is refused,
                // naming the field, rather than wrapped into a date.
                lSegundos = JSONInteiro(lJSON, QStringLiteral("expires_in"), 0, kMaiorValidadeToken);
            } catch (const EDOZuBoletoValorForaDaFaixa &E) {
                FToken.clear();
                FErroComunicacao = lCodigo + QStringLiteral(" Erro=") + E.Message();
                DoLog(QStringLiteral("Erro: ") + FErroComunicacao, logSimples);
                return;
            }
        } else if (!lExpira.isUndefined() && !lExpira.isNull()) {
            lLido = false;
        }
        FExpire = lLido ? Agora() + double(lSegundos) / 86400.0 : 0;
        DoLog(QStringLiteral("Validade: ") + FormatDateTime(QStringLiteral("dd/mm/yyyy hh:nn:ss"), FExpire), logSimples);
        return;
    }
    QString lMensagem = JSONTexto(lJSON, QStringLiteral("error_description"));
    if (lMensagem.isEmpty())
        lMensagem = JSONTexto(lJSON, QStringLiteral("error_title"));
    FErroComunicacao = lCodigo + QStringLiteral(" Erro=") + lMensagem;
    DoLog(QStringLiteral("Erro: ") + FErroComunicacao, logSimples);
}
