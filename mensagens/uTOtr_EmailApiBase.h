#pragma once
#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <atomic>
#include <functional>
#include <memory>

#include "TComponent.h"
#include "TDOZuHTTP.h"
#include "uT_EMail.h"

class QObject;
class TOuvinteOAuth;
struct TVidaOAuth;

// What an interactive authorisation needs of the operator's side, filled by the
// screens at start (tests put their own): the browser that opens the provider's
// page, the modal wait ("Aguardando Login...") that ends when pFechar is called
// (true) or when the operator cancels or the time runs out (false), and the
// progress text (empty hides it).
struct TNavegadorOAuth {
    std::function<void(const QString &pUrl)> Abrir;
    std::function<bool(std::function<void()> &pFechar)> Aguardar;
    std::function<void(const QString &pTexto)> Progresso;
};

// The web API mailbox of an OAuth 2.0 account (Gmail or Outlook): the link
// through the browser and a loopback listener, the renewal of its tokens, its
// address and, in each provider, the sending of one message. Tokens live in the
// object only between the calls of one task; storing them is the caller's.
//
// The authorisation carries a random state that the browser's return must
// repeat and a PKCE challenge whose verifier only the code exchange sends; the
// listener takes connections on 127.0.0.1 only, from the first free port of
// 3000 to 5000. The provider hosts are settings (public hosts by default) and,
// but for the loopback address, are reached over HTTPS only.
class TOtr_EmailApiBase : public TComponent {
public:
    explicit TOtr_EmailApiBase(TComponent *AOwner = nullptr);
    ~TOtr_EmailApiBase() override;

    // 0 Outlook, 1 GMail; any other code: "Provedor de Email não implementado!".
    static std::unique_ptr<TOtr_EmailApiBase> getInstance(int pTipo);

    virtual bool SendEmail(const QString &pAccessToken, const QString &pRefreshToken, const QString &pAssunto,
                           const QString &pMensagem, bool pIsHTML, TEMailPrioridade pPrioridade,
                           const TDestinatario &pDestinatario, const TDestinatario &pResponderPara,
                           const TDestinatario &pCopia, const TDestinatario &pCopiaOculta, const TAnexos &pAnexos) = 0;
    // The linked mailbox's address; empty with the reason in FErro.
    QString getEmail(const QString &pAccessToken, const QString &pRefreshToken);
    // Renews the tokens without the browser; false keeps them as they were.
    bool VerificarConta(QString &pAccessToken, QString &pRefreshToken);
    // The browser's consent; the tokens it gave, or false.
    bool Autenticar(QString &pAccessToken, QString &pRefreshToken);

    bool ExibirProgress = false;
    QString FErro;
    QString AccessToken() const { return FAccessToken; }
    QString RefreshToken() const { return FRefreshToken; }
    int Porta() const { return FPort; }

    static TNavegadorOAuth &Navegador();
    // Forgets the client credentials fetched from the vendor (program end, tests).
    static void FINALIZAR();
    // A provider host setting, without a final "/"; pPadrao when unset. Refused unless
    // HTTPS or the loopback address.
    static QString Host(const char *pConfiguracao, const char *pPadrao);

protected:
    // The listener's answer to the browser's return (its query text), on the listener's thread.
    static QByteArray HTTPServerCommandGet(const std::shared_ptr<TVidaOAuth> &pVida, const QString &pQuery,
                                           const std::atomic<bool> &pParado, QObject *pPrincipal);
    virtual QString GetAuthorizationUrl() = 0;
    // The browser's return (its decoded parameters, one name=value a line) lacks a
    // consent the account needs: the consent page is answered and nothing exchanged.
    virtual bool ConsentimentoIncompleto(const QString &) const { return false; }
    // The code exchange brought both tokens (GUI thread): where a link keeps them.
    virtual void TokensObtidos() {}
    bool RefreshAccessToken(bool pInterativo);
    bool GetAccessToken();
    void MostrarProgresso(const QString &pTexto);
    void OcultarProgresso();
    void ExchangeCodeForTokens(const QString &pCode);
    void RegistrarErro(const QString &pTexto);

    // What differs between the providers.
    virtual QString UrlToken() = 0;
    virtual QByteArray CorpoTroca(const QString &pCode, QString &pTipo) = 0;
    virtual QByteArray CorpoRenovacao(QString &pTipo) = 0;
    virtual QStringList EscoposExigidos() const = 0;
    virtual bool RenovacaoTrocaRefresh() const = 0;
    virtual QString UrlEmail() = 0;
    // The address in the reply; false when the key is missing.
    virtual bool EmailDaResposta(const QJsonObject &pResposta, QString &pEmail) const = 0;

    QString RedirectUri() const;
    // "S256" challenge of the verifier this authorisation made.
    QString DesafioPKCE() const;
    TDOZuHTTP &Http() { return FHttp; }

    int FPort = 0;
    QString FAccessToken;
    QString FRefreshToken;
    int FEmailId = 0;
    QString FEstado;       // the state the browser's return must bring back
    QString FVerificador;  // the PKCE code verifier
    std::function<void()> FCallBackLogin;

private:
    std::shared_ptr<TVidaOAuth> FVida;
    std::unique_ptr<TOuvinteOAuth> HTTPServer;
    TDOZuHTTP FHttp;
    bool FProgressoVisivel = false;
};

// Gmail through Google's OAuth 2.0 and the Gmail API.
class TOtr_GoogleEmailAPI : public TOtr_EmailApiBase {
public:
    using TOtr_EmailApiBase::TOtr_EmailApiBase;
    bool SendEmail(const QString &pAccessToken, const QString &pRefreshToken, const QString &pAssunto,
                   const QString &pMensagem, bool pIsHTML, TEMailPrioridade pPrioridade,
                   const TDestinatario &pDestinatario, const TDestinatario &pResponderPara,
                   const TDestinatario &pCopia, const TDestinatario &pCopiaOculta, const TAnexos &pAnexos) override;
    static QString getClientId();
    static QString getClientSecret();
    static const QString &Escopos();

protected:
    QString GetAuthorizationUrl() override;
    QString UrlToken() override;
    QByteArray CorpoTroca(const QString &pCode, QString &pTipo) override;
    QByteArray CorpoRenovacao(QString &pTipo) override;
    QStringList EscoposExigidos() const override;
    bool RenovacaoTrocaRefresh() const override { return false; }
    QString UrlEmail() override;
    bool EmailDaResposta(const QJsonObject &pResposta, QString &pEmail) const override;
};

// Outlook consumer mailboxes through Microsoft's identity platform and Microsoft Graph.
class TOtr_MicrosoftAPI : public TOtr_EmailApiBase {
public:
    using TOtr_EmailApiBase::TOtr_EmailApiBase;
    bool SendEmail(const QString &pAccessToken, const QString &pRefreshToken, const QString &pAssunto,
                   const QString &pMensagem, bool pIsHTML, TEMailPrioridade pPrioridade,
                   const TDestinatario &pDestinatario, const TDestinatario &pResponderPara,
                   const TDestinatario &pCopia, const TDestinatario &pCopiaOculta, const TAnexos &pAnexos) override;
    static QString getClientId();
    // The body Graph receives for one message.
    static QByteArray CorpoMensagem(const QString &pAssunto, const QString &pMensagem, bool pIsHTML,
                                    TEMailPrioridade pPrioridade, const TDestinatario &pDestinatario,
                                    const TDestinatario &pResponderPara, const TDestinatario &pCopia,
                                    const TDestinatario &pCopiaOculta, const TAnexos &pAnexos);

protected:
    QString GetAuthorizationUrl() override;
    QString UrlToken() override;
    QByteArray CorpoTroca(const QString &pCode, QString &pTipo) override;
    QByteArray CorpoRenovacao(QString &pTipo) override;
    QStringList EscoposExigidos() const override;
    bool RenovacaoTrocaRefresh() const override { return true; }
    QString UrlEmail() override;
    bool EmailDaResposta(const QJsonObject &pResposta, QString &pEmail) const override;
};

// The OAuth branch of the e-mail core and what the account screen asks of a mailbox.
class T_EmailOAuth {
public:
    T_EmailOAuth() = delete;
    // Puts the web API senders behind T_EMail's OAuth branch (start-up).
    static void Instalar();
    // One message of an OAuth account through its provider; raises with the provider's error.
    static void Enviar(const TEMailConfig &pConfig, const TMensagem &pMensagem);
};
