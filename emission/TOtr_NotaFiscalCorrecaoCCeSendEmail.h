#pragma once
#include <QString>
#include <QtGlobal>

#include "emission/TOtr_NotaFiscalNFESendEmail.h"

// The e-mail of an authorised correction letter to the invoice's customer and carrier, with
// the letter's print as PDF and its event XML; sent before Enviar returns.
class TOtr_NotaFiscalCorrecaoCCeSendEmail : public TBase {
public:
    explicit TOtr_NotaFiscalCorrecaoCCeSendEmail(TBaseOwner AOwner, TAbsDataBase *pBase = nullptr);
    ~TOtr_NotaFiscalCorrecaoCCeSendEmail() override;

    bool FEnviarCliente = true;
    bool FEnviarTransp = true;

    // Queues the e-mail of one letter; a blank address means the invoice's own recipients.
    void AddCCE(qint32 pNotaCorrecaoID, const QString &pDestinatarioEMail = QString());
    // Sends the queued messages through the account (or the default one), then Clear, also
    // when the send raises.
    void Enviar();
    void Clear();

    QList<TMensagemVista> Mensagens() const { return VistaMensagens(FMensagens); }
    qint32 MailID() const { return FMailID; }

    static constexpr const char *kCartaNaoEncontrada = "Carta de Correção não encontrada para envio da NFE por e-mail!";

protected:
    std::vector<TMensagem> FMensagens;
    qint32 FEmpresaID = 0;
    QString FEmpresaNome;
    qint32 FMailID = 0;
};
