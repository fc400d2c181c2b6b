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

private:
    TMensagem Montar(bool pListaCopia);
    QString EmailEmpresa();
    QString NomeEmpresa();

    TAbsProgressEvent FOnProgress;
};
