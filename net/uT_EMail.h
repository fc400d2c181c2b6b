#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "TEnumTraits.h"
#include "uT_TipoComumEvento.h"

// The e-mail core: the records of a message and of a sending account, and the
// SMTP sender over libcurl. An account with authentication sends its credentials
// over TLS only (implicit on port 465, else STARTTLS), the server certificate
// verified; a server that offers no STARTTLS gets nothing.
ZELNAR_ENUM(TEmailAutenticacao, EmailAut_Nenhuma, EmailAut_Padrao, EmailAut_SASL, EmailAut_TLS, EmailAut_Oauth2);
ZELNAR_ENUM(TEmailFormato, EmailFor_TEXTO, EmailFor_HTML, EmailFor_TEXTO_HTML);
ZELNAR_ENUM(TEMailPrioridade, EmailPr_Urgente, EmailPr_Alta, EmailPr_Normal, EmailPr_Media, EmailPr_Baixa);
ZELNAR_ENUM(TEmailProvedor, EEmailPrv_Outlook, EEmailPrv_GMail);

using TDestinatario = QStringList;
using TAnexos = QStringList;
using TArrayOfByte = QByteArray;

struct TMensagem {
    TDestinatario Destinatario;
    TDestinatario ComCopia;
    TDestinatario ComCopiaOculta;
    TDestinatario ResponderPara;
    TAnexos Anexos;
    // Files shown inside the message (disposition inline) rather than beside it.
    TAnexos AnexosEmbutidos;
    QString Assunto;
    QString Mensagem;
    // The plain-text alternative of an HTML message; empty sends the HTML alone.
    QString MensagemTexto;
};
using TMensagens = std::vector<TMensagem>;

struct TEMailConfig {
    qint32 Id = 0;
    QString Nome;
    QString EMail;
    QString ServidorSMTP;
    qint32 Porta = 0;
    QString Usuario;
    TArrayOfByte Senha;  // scrambled: never the clear text at rest in memory
    bool Autenticacao = false;
    TEmailAutenticacao TipoAutenticacao = EmailAut_Nenhuma;
    TEmailFormato Formato = EmailFor_TEXTO;
    TEMailPrioridade Prioridade = EmailPr_Normal;
    bool CopiaEmpresa = false;
    QString Assinatura;
    TEmailProvedor TipoOAuth = EEmailPrv_Outlook;
    QString AccessToken;
    QString RefreshToken;
};

struct TEventosEmailsSegundoPlano {
    TAbsProgressEvent FOnProgress;
    TAbsMensageEvent FOnFinalizado;
    TAbsMensageEvent FOnError;
};

// What a send reports while it runs, on the sending thread: a step's text, the
// start of each message (its number from 1, and the count), the bytes of it sent
// so far, and its end. Any of them may be left empty.
struct TProgressoEmail {
    std::function<void(const QString &pTexto)> Mensagem;
    std::function<void(int pAtual, int pTotal)> Inicio;
    std::function<void(qint64 pBytes)> Trabalho;
    std::function<void()> Fim;
};

// An OAuth mailbox's web API sender (Gmail, Microsoft Graph), which the
// messaging layer registers: sends one message with the account's tokens, or
// raises with the provider's error text.
using TEnviarOAuth = std::function<void(const TEMailConfig &pConfig, const TMensagem &pMensagem)>;

class T_EMail {
public:
    T_EMail() = delete;

    // Sends on the calling thread, message after message; the first failure stops the list.
    static void Enviar(const TEMailConfig &pConfig, const TMensagens &pEmails, bool pExibeMsg = false);
    static void Enviar(const TEMailConfig &pConfig, const TMensagens &pEmails, const TProgressoEmail &pProgresso);
    // The sender of OAuth accounts; unset, such an account is refused with
    // "Provedor de Email não implementado!".
    static void SetEnviarOAuth(TEnviarOAuth pEnviar);
    // Sends on a thread of its own, one background send at a time in the process;
    // the handlers run on the GUI thread. A failure without an error handler is
    // shown as a warning through the handler set with SetAvisoPadrao.
    static void EnviarSegundoPlano(const TEMailConfig &pConfig, const TMensagens &pEmails,
                                   const TEventosEmailsSegundoPlano &pEventos = {});
    static bool TestarConexao(const TEMailConfig &pConfig);
    // Port 465 speaks TLS from the first byte (smtps); any other port starts in
    // clear and switches with STARTTLS.
    static bool TlsImplicito(const TEMailConfig &pConfig);
    // The refusal when credentials would have to go in clear.
    static QString MsgSemTls();
    static bool ValidarEmail(const QString &pEmail);

    static TArrayOfByte getControlerC(const QString &pValue);
    static QString getController(const TArrayOfByte &pController);

    // The MIME text of one message as it is sent (tests, and the sender itself).
    // With pComBcc the blind copies go as a "Bcc" header (a web API that sends the text as it is
    // reads them from there; SMTP names them only in RCPT).
    static QByteArray MontarMIME(const TEMailConfig &pConfig, const TMensagem &pMensagem, bool pCorpoTextoTambem,
                                 bool pComBcc = false);

    // Trust store for the server certificate (PEM); empty: the system's.
    static void SetCAArquivo(const QString &pArquivo);
    // What shows a background failure without an error handler (the interface sets it).
    static void SetAvisoPadrao(std::function<void(const QString &)> pAviso);
    // Waits for the background sends (tests, program end).
    static void AguardarSegundoPlano();
};
