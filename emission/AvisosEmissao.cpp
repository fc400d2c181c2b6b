#include "emission/AvisosEmissao.h"

#include <memory>

#include "emission/TExp_NotaFiscalEletronica.h"
#include "emission/TOtr_NotaFiscalCorrecaoCCeSendEmail.h"
#include "emission/TOtr_NotaFiscalEletronicaCartaCorrecao.h"
#include "emission/TOtr_NotaFiscalNFESendEmail.h"
#include "emission/TOtr_NotaFiscalNFESendWhatsApp.h"
#include "notafiscal/TOtr_NotaFiscalCancelar.h"

namespace {

void EnviarEmailNota(qint32 pNotaId, const QString &pEMail)
{
    std::unique_ptr<TOtr_NotaFiscalNFESendEmail> e(TBase::Create<TOtr_NotaFiscalNFESendEmail>(nullptr));
    e->AddNFE(pNotaId, pEMail);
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
        e->Enviar();
    };
}
