#pragma once
#include <QString>
#include <QStringList>
#include <memory>

#include "DOZuMail.h"
#include "uT_EMail.h"

class QTemporaryDir;

// The mail component over the e-mail core: what a fiscal or boleto component fills goes
// out through one sending account (SMTP, or an OAuth mailbox through the core's OAuth
// branch). Names given with an address are not used: the core sends to addresses alone.
class TDOZuMailEMail final : public TDOZuMail {
public:
    explicit TDOZuMailEMail(const TEMailConfig &AConta = {}, QObject *AOwner = nullptr);
    ~TDOZuMailEMail() override;

    const TEMailConfig &Conta() const { return FConta; }
    // HTML follows the account's format until set.
    void SetConta(const TEMailConfig &AConta);
    void SetIsHTML(bool AValue) { FHTML = AValue; }
    bool IsHTML() const override { return FHTML; }

    void Clear() override;
    void AddAddress(const QString &AEmail, const QString &ANome = QString()) override;
    void AddCC(const QString &AEmail, const QString &ANome = QString()) override;
    void AddBCC(const QString &AEmail) override;
    void AddReplyTo(const QString &AEmail, const QString &ANome = QString()) override;
    void SetSubject(const QString &AValue) override { FMensagem.Assunto = AValue; }
    void SetBody(const QString &AValue) override { FBody = AValue; }
    void SetAltBody(const QString &AValue) override { FAltBody = AValue; }
    void ClearAttachments() override;
    // Kept in a folder of this component's own until the next Clear or its end.
    void AddAttachment(const QByteArray &AConteudo, const QString &ANome) override;
    void AddAttachmentFile(const QString &AArquivo, const QString &ADescricao = QString()) override;
    void AddAttachmentFile(const QString &AArquivo, const QString &ADescricao, bool AEmbutido) override;

    // The message and the account as Send hands them to the core.
    TMensagem Mensagem() const;
    TEMailConfig ContaDoEnvio() const;
    // Sends on the calling thread; the core's failure reaches the caller.
    void Send() override;

private:
    TEMailConfig FConta;
    bool FHTML = false;
    TMensagem FMensagem;
    QString FBody;
    QString FAltBody;
    std::unique_ptr<QTemporaryDir> FPasta;
};
