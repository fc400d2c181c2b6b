#pragma once
#include <QString>
#include <QStringList>
#include <functional>

#include "TBase.h"
#include "mensagens/uT_WhatsApp.h"

// A report or files sent from the operator's own WhatsApp: each file goes to the vendor's
// uploader, its download link is appended to the message, and WhatsApp's public
// click-to-chat address opens with the number and the message, where the operator confirms.
// Nothing goes through the gateway.
class TOtr_WhatsappSend : public TBase {
public:
    explicit TOtr_WhatsappSend(TBaseOwner AOwner = nullptr, TAbsDataBase *pBase = nullptr);
    ~TOtr_WhatsappSend() override;

    QString Numero;     // digits only
    QString Mensagem;   // already escaped for the link
    QStringList Anexos; // uploaded in order, each deleted once its link came back

    // The upload's progress: bytes sent and total; with pVisivel false the bar hides.
    std::function<void(qint64 pEnviado, qint64 pTotal)> OnProgresso;
    std::function<void(bool pVisivel)> OnMostrarProgresso;

    TWSResult EnviarArquivo(const QString &pFileName);
    // Uploads every attachment, then opens the link (also returned). A refused upload raises
    // "Não foi possivel enviar arquivo!", CR, "Erro: " and the uploader's text; the link is then
    // not opened and the files already sent stay deleted.
    QString Execute();

    // The text the send button hands on: the memo, CR and the extra text when there is one,
    // with the characters that would cut or change the link's text escaped.
    static QString TextoParaLink(const QString &pMemo, const QString &pMensagemAMais);
    // A message handed to the form: runs of blanks as one, LF removed, CR as CR LF.
    static QString NormalizarMensagem(const QString &pMensagem);
    // The parties' WhatsApp numbers and the operator's Google contacts; the number chosen, or
    // empty. pWhere is an extra condition.
    static QString PesquisaCadastroWhatsapp(const QString &pWhere = QString());
    // WhatsApp's click-to-chat address (setting WHATSAPP_URL_CHAT).
    static QString EnderecoChat();
    // Opens the link in the desktop's browser; the screens install it.
    static std::function<void(const QString &pLink)> &AbrirLink();
};
