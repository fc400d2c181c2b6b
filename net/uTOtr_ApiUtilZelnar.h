#pragma once
#include <QDateTime>
#include <QHash>
#include <QJsonDocument>
#include <QString>
#include <functional>

#include "TComponent.h"
#include "TDOZuHTTP.h"

// The client of the vendor's utility REST API ("API Util"): one method per
// endpoint, each logging in first with the credentials of a service account
// ("controller") and keeping its token for 55 minutes. Every request goes
// through the one HTTP client. The base addresses and the credentials are
// installation settings (GetConfiguracaoOculta): API_UTIL_URL,
// API_UTIL_URL_HOMOLOGACAO (when HOMOLOGACAO_APIUTIL=S) and, per controller,
// API_UTIL_<CONTROLLER> = "user:password", the password enciphered with the
// CREDENCIAIS key. Tokens and passwords never reach a log or a message.

enum TApiUtilControllers {
    TApUtlUsr_Analytics,
    TApUtlUsr_BaseLegal,
    TApUtlUsr_Fatura,
    TApUtlUsr_RelDinamico,
    TApUtlUsr_ModuloPerfil,
    TApUtlUsr_AssinaturaAC,
    TApUtlUsr_Notificacao,
    TApUtlUsr_Zelnar,
    TApUtlUsr_Replicacao,
    TApUtlUsr_Contingencia,
    TApUtlUsr_Calendario,
};

struct TRecBearer {
    QString Bearer;
    QDateTime Expire;
};

class TOtr_ApiUtilZelnar : public TComponent {
public:
    explicit TOtr_ApiUtilZelnar(TComponent *AOwner = nullptr);

    int ResponseCode() const { return FResponseCode; }
    QString Erro() const { return FErro; }
    QString Url() const { return FUrl; }

    bool login(const QString &pControllername, const QString &pPassword, QJsonDocument &pResultado);

    bool ConsultaFeriados(TApiUtilControllers pController, int pAno, const QString &pEstado, const QString &pCidade,
                          QJsonDocument &pResultado);
    bool ContingenciaFiscal(TApiUtilControllers pController, const QString &pUF, QJsonDocument &pResultado);
    bool moduloPorPerfil(TApiUtilControllers pController, QJsonDocument &pResultado);
    bool NotificacaoCliente(TApiUtilControllers pController, int pIdCliente, int pIdSistema,
                            const QDateTime &pDataHora, QJsonDocument &pJsonDocument);
    bool ConsultaOperacao(TApiUtilControllers pController, const QString &pProtocolo, const QString &pToken,
                          const QString &pTipos, QJsonDocument &pJsonDocument);
    // The tax-reform tables' rows changed since pUpdateAt ("dd.mm.yyyy hh:nn:ss.zzz").
    bool ConsultacClassTrib(TApiUtilControllers pController, const QString &pUpdateAt, QJsonDocument &pJsonDocument);
    bool ConsultaAliquota(TApiUtilControllers pController, const QString &pUpdateAt, QJsonDocument &pJsonDocument);
    bool ConsultaIBSMunicipal(TApiUtilControllers pController, const QString &pUpdateAt, QJsonDocument &pJsonDocument);
    bool ConsultaListaServicoNacional(TApiUtilControllers pController, const QString &pUpdateAt,
                                      QJsonDocument &pJsonDocument);
    bool logBaseLegal(TApiUtilControllers pController, const QJsonDocument &pDados);
    bool ValidaUsuario(TApiUtilControllers pController, const QString &pUsuario, const QString &pSenha);
    // The OAuth client id and secret of the system's registration at Google or Microsoft.
    // The reply's values come enciphered (AES-256) under the installation setting
    // API_UTIL_CHAVE_TOKENS when it is set, else as sent. Kept by the caller in memory only.
    bool ConsultaTokenGoogle(TApiUtilControllers pController, QString &pClientId, QString &pClientSecret);
    bool ConsultaTokenMicrosoft(TApiUtilControllers pController, QString &pClientId, QString &pClientSecret);

    // The service's address of the installation (test host with HOMOLOGACAO_APIUTIL=S),
    // without a final "/"; empty when it is not configured.
    static QString UrlBase();
    // The controller's name in the credential setting ("CALENDARIO" for TApUtlUsr_Calendario).
    static QString NomeController(TApiUtilControllers pController);
    // Tests: the clock the token ages by (the system clock when unset).
    static void SetRelogio(const std::function<QDateTime()> &pRelogio);
    // The HTTP client (tests read its time-outs).
    TDOZuHTTP &Client() { return FClient; }

private:
    using TValores = QList<QPair<QString, QString>>;
    bool ConexaoDisponivel();
    QString GetBearer(TApiUtilControllers pController);
    // Sends one request of an endpoint; pResultado receives the parsed answer when given.
    bool Requisitar(TApiUtilControllers pController, const QString &pMetodo, const QString &pVersao,
                    const QString &pCaminho, const TValores &pValores, const QByteArray *pCorpo,
                    QJsonDocument *pResultado);
    bool Enviar(const QString &pMetodo, const QString &pUrl, const QByteArray *pCorpo);
    void TratarErro();
    bool ConsultaToken(TApiUtilControllers pController, const QString &pCaminho, QString &pClientId,
                       QString &pClientSecret);
    bool ConsultaReformaTributaria(TApiUtilControllers pController, const QString &pVersao, const QString &pTabela,
                                   const QString &pUpdateAt, QJsonDocument &pJsonDocument);

    TDOZuHTTP FClient;
    int FResponseCode = 0;
    QString FResponse;
    QString FErro;
    QString FUrl;
    QHash<int, TRecBearer> FBearer;
};
