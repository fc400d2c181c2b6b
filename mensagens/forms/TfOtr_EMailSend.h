#pragma once
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

#include "TForm.h"

class TConstrutorTela;
class TOtr_EmailSend;
class QLineEdit;
class QPlainTextEdit;
class QLabel;

struct TEmailRecord {
    QString Email;
    QString EmailAlternativo;
};

// "E-Mail": a file the system just produced, sent by e-mail. The operator picks
// the sending account ("De", F5 lists his own and the shared accounts), the
// recipients (F5 lists the parties), subject and message; the account's subject
// and signature come in when it is chosen, never over a message he typed.
class TfOtr_EMailSend : public TForm {
    Q_OBJECT
public:
    explicit TfOtr_EMailSend(TComponent *AOwner);
    ~TfOtr_EMailSend() override;

    void EnviarEmail();
    // Leaving the sending-account edit: its address, subject and signature.
    void SairEmailDe();
    void SairAnexo();
    void PrepararAbertura();

    QLineEdit *BtnEd_EMailDe = nullptr;
    QLabel *Lbl_Email = nullptr;
    QLineEdit *BtnEd_EMailPara = nullptr;
    QLineEdit *BtnEd_CopiaPara = nullptr;
    QLineEdit *Ed_Assunto = nullptr;
    QLineEdit *BtnEd_Anexo = nullptr;
    QPlainTextEdit *Mm_Mensagem = nullptr;

    TOtr_EmailSend *FEmailSend = nullptr;
    QString FAssinatura;
    bool FMultAnexo = false;
    bool FEnviaEmailHTML = false;
    QString FMensagemHTML;

    // The form as a caller opens it, shown before it waits for the operator (tests drive it).
    static std::function<void(TfOtr_EMailSend *)> &AoAbrir();

private:
    std::unique_ptr<TConstrutorTela> FConstrutor;
};

// The class operations that open the form on a file; "Anexo Não Existe!" before it opens
// when a file is missing.
class TOtr_EMailSendClass {
public:
    TOtr_EMailSendClass() = delete;
    static void SendEmail(const QString &pAnexo, const QString &pDestinatario = QString(),
                          const QString &pMensagemHtml = QString());
    static void SendEmailMultAnexo(const QStringList &pAnexo, const QString &pDestinatario = QString());
    static void SendEmailHTML(const QString &pDestinatario, const QString &pAssunto, const QString &pLayoutHTML,
                              bool pExibeAnexo, bool pExibeMensagem);
    // The sending account chosen, 0 for none.
    static qint32 PesquisaEMail();
    static TEmailRecord PesquisaCadastroEMail(const QString &pWhere = QString());
    // The recipient lookup's statement: the parties and the cached Google contacts, each with
    // its main and alternative address.
    static QString SelectCadastroEMail();
};
