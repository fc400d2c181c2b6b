/*
 * Resolves which account an e-mail goes out from and passes it to the T_EMail sender. An ID is
 * turned into a TEMailConfig through T_RecuperaSenha, linked mailboxes having their tokens checked
 * on the way, and the senders then override format or name on that record. Background sends get no
 * progress reporter; the others pick one from the shared EmailOnProgress or the window factory.
 */
#include "mensagens/uT_EMailContas.h"

#include "DOZuMailEMail.h"
#include "login/uT_RecuperaSenha.h"
#include "mensagens/uT_EmailProgress.h"
#include "mensagens/uTOtr_EmailApiBase.h"
#include "uT_TipoComumException.h"

TAbsProgressEvent &T_EMailContas::EmailOnProgress()
{
    static TAbsProgressEvent e;
    return e;
}

TEMailConfig T_EMailContas::GetConfig(qint32 pEmailID)
{
    if (pEmailID == 0)
        return T_RecuperaSenha::ContaInstalacao();
    TEMailConfig c = T_RecuperaSenha::GetConfig(pEmailID);
    // Without an access token there is nothing to renew, and the account goes back as read.
    if (c.AccessToken.trimmed().isEmpty())
        return c;
    // A linked mailbox's tokens are renewed on every reading; a refused renewal unlinks
    // the account, which must then be linked again on the account screen.
    std::unique_ptr<TOtr_EmailApiBase> a = TOtr_EmailApiBase::getInstance(c.TipoOAuth);
    a->ExibirProgress = false;
    const QString lLido = c.AccessToken;
    QString lAccess = c.AccessToken.trimmed();
    QString lRefresh = c.RefreshToken.trimmed();
    if (!a->VerificarConta(lAccess, lRefresh)) {
        lAccess.clear();
        lRefresh.clear();
    }
    // The comparison uses the untrimmed value, so the row is written when the access token was
    // renewed, cleared or merely had blanks around it, and is left alone otherwise.
    if (lAccess != lLido)
        T_RecuperaSenha::GravarSegredosConta(pEmailID, T_EMail::getController(c.Senha), lAccess, lRefresh);
    c.AccessToken = lAccess;
    c.RefreshToken = lRefresh;
    return c;
}

TEMailConfig T_EMailContas::GetConfigPadrao(const QString &pEmpresaNome)
{
    TEMailConfig c = T_RecuperaSenha::ContaInstalacao();
    c.Nome = pEmpresaNome;
    return c;
}

bool T_EMailContas::ContaPadraoConfigurada()
{
    try {
        T_RecuperaSenha::ContaInstalacao();
        return true;
    } catch (const TExceptionValidacao &) {
        // Only a validation error means that no account is set; other exceptions reach the caller.
        return false;
    }
}

void T_EMailContas::Enviar(qint32 pEmailID, const TMensagens &pEmails, bool pSegundoPlano, TEmailFormato pFormato)
{
    // The account is read on the calling thread in both cases, so its errors surface here and not
    // in the background send.
    TEMailConfig c = GetConfig(pEmailID);
    c.Formato = pFormato;
    if (pSegundoPlano)
        T_EMail::EnviarSegundoPlano(c, pEmails);
    else
        Enviar(c, pEmails, true);
}

TEMailConfig T_EMailContas::ContaPonto()
{
    TEMailConfig c = T_RecuperaSenha::ContaInstalacao("EMAIL_PONTO");
    c.TipoAutenticacao = EmailAut_TLS;
    return c;
}

void T_EMailContas::EnviarPonto(qint32 pEmailID, const TMensagens &pEmails, bool pSegundoPlano,
                                TEmailFormato pFormato, const QString &pNomeConfig)
{
    TEMailConfig c = pEmailID != 0 ? GetConfig(pEmailID) : ContaPonto();
    c.Formato = pFormato;
    c.Nome = pNomeConfig;
    if (pSegundoPlano)
        T_EMail::EnviarSegundoPlano(c, pEmails);
    else
        Enviar(c, pEmails, true);
}

TDOZuMailEMail *T_EMailContas::NovoMail(qint32 pEmailID, QObject *pOwner)
{
    return new TDOZuMailEMail(GetConfig(pEmailID), pOwner);
}

void T_EMailContas::Enviar(const TEMailConfig &pConfig, const TMensagens &pEmails, bool pExibeMsg)
{
    // Declared outside the block because the callbacks from Progresso point into this object,
    // which must live until T_EMail::Enviar returns.
    std::unique_ptr<T_EmailProgressBase> lProgresso;
    if (pExibeMsg) {
        if (EmailOnProgress()) {
            auto p = std::make_unique<T_EmailNewProgress>();
            p->OnProgress = EmailOnProgress();
            lProgresso = std::move(p);
        } else if (FabricaEmailProgress()) {
            lProgresso = FabricaEmailProgress()();
        }
    }
    T_EMail::Enviar(pConfig, pEmails, lProgresso ? lProgresso->Progresso() : TProgressoEmail{});
}
