#pragma once
#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

#include "DateUtils.h"
#include "boleto/DOZuBoletoTipos.h"
#include "boleto/ws/ConexaoBoletoWS.h"
#include "boleto/ws/TDOZuBoletoWebServiceURL.h"
#include "boleto/ws/TLogBoletoWS.h"

class TDOZuBoleto;
class TDOZuHTTP;

// How the token request identifies the client.
enum TpAuthorizationType { atNoAuth, atBearer, atJWT, atApiKey };

// The OAuth token client of a bank writer. It shares the writer's HTTP client (so the token
// and the bank's requests use one connection) and keeps the token while it is valid, for
// the titles of one send. Credentials, assertions and tokens never reach a log, an
// exception text or an address: secret token parameters travel in the POST body.
class TOAuth {
public:
    TOAuth(TDOZuHTTP *AHTTPSend, TDOZuBoleto *ABoleto);
    TOAuth(const TOAuth &) = delete;
    TOAuth &operator=(const TOAuth &) = delete;

    TDOZuBoletoWebServiceURL &URL() { return *FURL; }
    QString ContentType() const;
    void SetContentType(const QString &AValue) { FContentType = AValue; }
    QString GrantType() const;
    // The field as stored, without the "client_credentials" default.
    QString GrantTypeArmazenado() const { return FGrantType; }
    void SetGrantType(const QString &AValue) { FGrantType = AValue; }
    // Raises "Scope não Informado" when empty; percent-decoded, then encoded again
    // outside payload mode.
    QString Scope() const;
    void SetScope(const QString &AValue) { FScope = AValue; }
    TTipoAmbienteWS Ambiente() const { return FAmbiente; }
    void SetAmbiente(TTipoAmbienteWS AValue) { FAmbiente = AValue; }
    QString ClientID() const;
    void SetClientID(const QString &AValue) { FClientID = AValue; }
    QString ClientSecret() const;
    void SetClientSecret(const QString &AValue) { FClientSecret = AValue; }
    QString Token() const { return FToken; }
    TDateTime Expire() const { return FExpire; }
    QString ErroComunicacao() const { return FErroComunicacao; }
    bool Payload() const { return FPayload; }
    void SetPayload(bool AValue) { FPayload = AValue; }
    QString ParamsOAuth() const { return FParamsOAuth; }
    void SetParamsOAuth(const QString &AValue) { FParamsOAuth = AValue; }
    TpAuthorizationType AuthorizationType() const { return FAuthorizationType; }
    void SetAuthorizationType(TpAuthorizationType AValue) { FAuthorizationType = AValue; }
    bool ExigirClientSecret() const { return FExigirClientSecret; }
    void SetExigirClientSecret(bool AValue) { FExigirClientSecret = AValue; }

    TOAuth &AddHeaderParam(const QString &AName, const QString &AValue);
    TOAuth &ClearHeaderParams();
    void ForceNewToken() { FForceNewToken = true; }
    void CarregaCertificados();
    // True when a valid token is held afterwards; a failed request raises
    // EDOZuBoletoWSOAuthException "Falha na Autenticação: ...".
    bool GerarToken();
    void DoLog(const QString &AString, TDOZuNivelLog ANivel) const;
    // What this client knows that no log may show.
    QStringList Segredos() const;

    // The clock of the token's validity; tests set their own.
    std::function<TDateTime()> Agora = [] { return Now(); };

private:
    bool ExecutarRequisicaoToken(const QString &AAuthorization);
    void LerRespostaToken(int AStatus, const QByteArray &AResposta);

    std::unique_ptr<TDOZuBoletoWebServiceURL> FURL;
    QString FContentType;
    QString FGrantType;
    QString FScope;
    TTipoAmbienteWS FAmbiente = tawsHomologacao;
    QString FClientID;
    QString FClientSecret;
    QString FToken;
    TDateTime FExpire = 0;
    QString FErroComunicacao;
    bool FPayload = false;
    TDOZuHTTP *FHTTPSend = nullptr;
    QString FParamsOAuth;
    TpAuthorizationType FAuthorizationType = atBearer;
    QList<QPair<QString, QString>> FHeaderParamsList;
    TDOZuBoleto *FDOZuBoleto = nullptr;
    TLogBoletoWS FLog;
    bool FExigirClientSecret = true;
    bool FForceNewToken = false;
    // The signing key of a JWT assertion (atJWT without TLS credentials) and the last
    // assertion made with it.
    QByteArray FChaveAssinatura;
    QString FUltimaAssertion;
    TCredencialClienteWS FCredencial;
};
