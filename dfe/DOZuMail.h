#pragma once
#include <QByteArray>
#include <QObject>
#include <QString>

// What a fiscal-document component needs of an e-mail sender: recipients, subject,
// bodies, attachments and the send. The SMTP client that implements it lives with
// the messaging subsystem. A QObject so that a component linked to it forgets it
// when it is destroyed.
class TDOZuMail : public QObject {
public:
    ~TDOZuMail() override = default;

    virtual void Clear() = 0;
    virtual void AddAddress(const QString &AEmail, const QString &ANome = QString()) = 0;
    virtual void AddCC(const QString &AEmail, const QString &ANome = QString()) = 0;
    virtual void AddBCC(const QString &AEmail) = 0;
    virtual void AddReplyTo(const QString &AEmail, const QString &ANome = QString()) = 0;
    virtual void SetSubject(const QString &AValue) = 0;
    virtual void SetBody(const QString &AValue) = 0;
    virtual void SetAltBody(const QString &AValue) = 0;
    virtual void ClearAttachments() = 0;
    virtual void AddAttachment(const QByteArray &AConteudo, const QString &ANome) = 0;
    virtual void AddAttachmentFile(const QString &AArquivo, const QString &ADescricao = QString()) = 0;
    // AEmbutido: shown inline in the message rather than as a separate attachment; a sender
    // that cannot tell the two apart attaches it.
    virtual void AddAttachmentFile(const QString &AArquivo, const QString &ADescricao, bool AEmbutido)
    {
        Q_UNUSED(AEmbutido);
        AddAttachmentFile(AArquivo, ADescricao);
    }
    // The body is HTML (the plain alternative is set besides).
    virtual bool IsHTML() const { return true; }
    virtual void Send() = 0;
};
