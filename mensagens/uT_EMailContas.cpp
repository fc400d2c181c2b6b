#include "mensagens/uT_EMailContas.h"

#include "login/uT_RecuperaSenha.h"
#include "mensagens/uT_EmailProgress.h"

TAbsProgressEvent &T_EMailContas::EmailOnProgress()
{
    static TAbsProgressEvent e;
    return e;
}

TEMailConfig T_EMailContas::GetConfig(qint32 pEmailID)
{
    if (pEmailID == 0)
        return T_RecuperaSenha::ContaInstalacao();
    return T_RecuperaSenha::GetConfig(pEmailID);
}

TEMailConfig T_EMailContas::GetConfigPadrao(const QString &pEmpresaNome)
{
    TEMailConfig c = T_RecuperaSenha::ContaInstalacao();
    c.Nome = pEmpresaNome;
    return c;
}

void T_EMailContas::Enviar(qint32 pEmailID, const TMensagens &pEmails, bool pSegundoPlano, TEmailFormato pFormato)
{
    TEMailConfig c = GetConfig(pEmailID);
    c.Formato = pFormato;
    if (pSegundoPlano)
        T_EMail::EnviarSegundoPlano(c, pEmails);
    else
        Enviar(c, pEmails, true);
}

void T_EMailContas::Enviar(const TEMailConfig &pConfig, const TMensagens &pEmails, bool pExibeMsg)
{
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
