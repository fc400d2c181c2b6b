#pragma once
#include <QString>
#include <QStringList>
#include <optional>

#include "TBase.h"
#include "uT_EMail.h"
#include "uT_TipoComumEvento.h"

// What the operator typed in the e-mail form, made one message and sent through
// the chosen account, or through the installation's default account under the
// company's name when none was chosen. The company's own address goes as a
// blind copy when the account asks for it. Sends on the calling thread.
class TOtr_EmailSend : public TBase {
public:
    explicit TOtr_EmailSend(TBaseOwner AOwner, TAbsDataBase *pBase = nullptr);

    TAbsProgressEvent OnProgress() const { return FOnProgress; }
    void SetOnProgress(TAbsProgressEvent pValue) { FOnProgress = std::move(pValue); }

    TMensagens FMsgEmail;
    qint32 EMailDeId = 0;
    QString EMailPara;  // separated by ";"
    QString CopiaPara;
    QString Assunto;
    QString Mensagem;
    QStringList Anexo;  // one path per entry; emptied after every Execute
    std::optional<TEmailFormato> Formato;  // unset: plain text with a chosen account
    TEMailConfig Config;

    // True, or raises; the attachments are emptied either way.
    bool Execute();
    bool ExecuteMsg();
    // The message and the account as Execute would send them, without sending.
    TMensagem GetMensagem();
    TEMailConfig GetConfig() const { return Config; }

    // ";" separates entries; each loses one leading and one trailing ";"; parts are not trimmed.
    static QStringList Separar(const QString &pTexto);
    // Every element of a comma (or blank) separated list, or the whole text, must be an address.
    static void ValidarCopia(const QString &pCopia, bool pLista);

    // What the form shows of a sending account: the user's own accounts and the shared ones.
    struct TContaRemetente {
        bool Achada = false;
        QString Email, Assunto, Assinatura;
    };
    static TContaRemetente ContaRemetente(qint32 pEmailID, qint32 pUsuarioID);
    // The user's own account, else the system's default account; 0 for none.
    static qint32 ContaDoUsuario(qint32 pUsuarioID);
    // The account's signature replaces a message left empty or still holding the signature put last.
    static QString TrocarAssinatura(const QString &pMensagem, const QString &pAnterior, const QString &pNova);
    // The typed message in each "{{Mensagem}}" of an HTML template.
    static QString AplicarModelo(const QString &pModelo, const QString &pMensagem);
    // The form's checks before a send, in order; false when the operator chose not to send
    // without an attachment (asked through the message port).
    static bool Conferir(const QString &pPara, const QString &pAssunto, bool pComAnexo, const QString &pAnexo,
                         const QString &pMensagem);

private:
    TMensagem Montar(bool pListaCopia);
    QString EmailEmpresa();
    QString NomeEmpresa();

    TAbsProgressEvent FOnProgress;
};
