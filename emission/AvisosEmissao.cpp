#include "emission/AvisosEmissao.h"

#include <memory>

#include "emission/TExp_NotaFiscalEletronica.h"
#include "emission/TOtr_NotaFiscalCorrecaoCCeSendEmail.h"
#include "emission/TOtr_NotaFiscalEletronicaCartaCorrecao.h"
#include "emission/TOtr_NotaFiscalNFESendEmail.h"
#include "emission/TOtr_NotaFiscalNFESendWhatsApp.h"
#include "mensagens/uT_EMailContas.h"
#include "notafiscal/TOtr_NotaFiscalCancelar.h"

namespace {

void EnviarEmailNota(qint32 pNotaId, const QString &pEMail)
{
    std::unique_ptr<TOtr_NotaFiscalNFESendEmail> e(TBase::Create<TOtr_NotaFiscalNFESendEmail>(nullptr));
    e->AddNFE(pNotaId, pEMail);
    // The notices after an issue, a cancellation or a reprint go only where an e-mail account is set up: an
    // installation without one issues without a message it could do nothing about.
    if (e->TemConta())
        e->Enviar();
}

}  // namespace

void InstalarAvisosEmissao()
{
    TExp_NotaFiscalEletronica::AvisarCliente() = [](qint32 pNotaId, const QString &pEMail, bool pWhatsApp) {
        if (!pWhatsApp) {
            EnviarEmailNota(pNotaId, pEMail);
            return;
        }
        std::unique_ptr<TOtr_NotaFiscalNFESendWhatsApp> w(TBase::Create<TOtr_NotaFiscalNFESendWhatsApp>(nullptr));
        w->AddNota(pNotaId, QString(), false);
        w->Enviar();
    };
    TOtr_NotaFiscalCancelar::EnviarEmailCancelamento() = [](qint32 pNotaId) { EnviarEmailNota(pNotaId, QString()); };
    TOtr_NotaFiscalEletronicaCartaCorrecao::EnviarEmail() = [](qint32 pNotaCorrecaoID) {
        std::unique_ptr<TOtr_NotaFiscalCorrecaoCCeSendEmail> e(TBase::Create<TOtr_NotaFiscalCorrecaoCCeSendEmail>(nullptr));
        e->AddCCE(pNotaCorrecaoID, QString());
        if (e->MailID() != 0 || T_EMailContas::ContaPadraoConfigurada())
            e->Enviar();
    };
}
