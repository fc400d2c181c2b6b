/*
 * Builds MIME messages and sends them over SMTP with libcurl, on the calling thread or on a
 * detached background thread. Both routes go message by message to EnviarUm, which prepares a new
 * curl handle through Configurar, takes the text from MontarMIME and feeds it through Ler; OAuth
 * accounts go to the registered sender instead. Estado holds what the threads share. Its
 * registered handlers and certificate path are stored without a lock, so they must be set before
 * background sends start.
 */
#include "uT_EMail.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QThread>
#include <QUuid>
#include <QWaitCondition>
#include <curl/curl.h>
#include <thread>

#include "uT_TipoComumException.h"
#include "enums/TMensageTipo.h"
#include "enums/TProgressOperacao.h"

namespace {

constexpr char cMascara = char(0xA7);

struct TEstado {
    QMutex Envio;  // one background send at a time
    QMutex Trava;
    QWaitCondition Fim;
    // Background sends started and not yet finished, those still waiting for Envio included.
    int Ativos = 0;
    QString CAArquivo;
    std::function<void(const QString &)> Aviso;
    TEnviarOAuth EnviarOAuth;
};
TEstado &Estado()
{
    static TEstado l;
    return l;
}

// Printable ASCII (32 to 126) goes out unchanged; one character outside that range makes the whole
// text an encoded word, so "Olá" becomes =?UTF-8?B?T2zDoQ==?=. Control characters count as
// outside, which keeps a line break in a subject or name from ending the header early.
QByteArray Cabecalho(const QString &pTexto)
{
    // Non-ASCII header text as RFC 2047 encoded words.
    bool lAscii = true;
    for (const QChar c : pTexto)
        if (c.unicode() > 126 || c.unicode() < 32)
            lAscii = false;
    if (lAscii)
        return pTexto.toLatin1();
    return "=?UTF-8?B?" + pTexto.toUtf8().toBase64() + "?=";
}

// Encodes first and cuts afterwards, so each line but the last has 76 characters, the MIME limit
// for base64: 100 bytes give 136 characters, cut into lines of 76 and 60. Empty input gives no
// line at all.
QByteArray Base64EmLinhas(const QByteArray &pDados)
{
    const QByteArray b = pDados.toBase64();
    QByteArray s;
    for (int i = 0; i < b.size(); i += 76)
        s += b.mid(i, 76) + "\r\n";
    return s;
}

QByteArray ListaEnderecos(const QStringList &pLista)
{
    QByteArrayList l;
    for (const QString &e : pLista)
        l << e.trimmed().toUtf8();
    return l.join(", ");
}

struct TLeitura {
    QByteArray Dados;
    qsizetype Pos = 0;
};

// The libcurl read callback: copies at most one buffer and moves Pos on, so the next call
// continues from there. Once Pos reaches the size, n is 0, which libcurl takes as the end of the
// message.
size_t Ler(char *pBuffer, size_t pTamanho, size_t pItens, void *pDados)
{
    auto *l = static_cast<TLeitura *>(pDados);
    const qsizetype n = std::min<qsizetype>(qsizetype(pTamanho * pItens), l->Dados.size() - l->Pos);
    memcpy(pBuffer, l->Dados.constData() + l->Pos, size_t(n));
    l->Pos += n;
    return size_t(n);
}

// Recipients after the rules: blank To, Cc and Reply-To entries are left out; an
// invalid blind copy is left out quietly.
QStringList Bcc(const TMensagem &m)
{
    QStringList l;
    for (const QString &e : m.ComCopiaOculta) {
        if (!e.trimmed().isEmpty() && !T_EMail::ValidarEmail(e.trimmed()))
            continue;
        l << e;
    }
    return l;
}

// An entry may hold several addresses separated by semicolons (a party's alternative field):
// each goes as its own address, or the server would refuse the whole entry.
QStringList NaoVazios(const QStringList &pLista)
{
    QStringList l;
    for (const QString &e : pLista)
        for (const QString &p : e.split(QLatin1Char(';')))
            if (!p.trimmed().isEmpty())
                l << p;
    return l;
}

// Sets what a real send and a connection test have in common. The byte arrays belong to the
// caller, so that it can overwrite pSenha afterwards; pErro must stay valid while the handle is in
// use.
void Configurar(CURL *c, const TEMailConfig &pConfig, char *pErro, QByteArray &pUrl, QByteArray &pUsuario,
                QByteArray &pSenha, QByteArray &pCA)
{
    const bool lImplicito = T_EMail::TlsImplicito(pConfig);
    pUrl = QStringLiteral("%1://%2:%3")
               .arg(lImplicito ? QStringLiteral("smtps") : QStringLiteral("smtp"), pConfig.ServidorSMTP.trimmed())
               .arg(pConfig.Porta)
               .toUtf8();
    curl_easy_setopt(c, CURLOPT_URL, pUrl.constData());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, lImplicito ? "smtps" : "smtp");
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, pErro);
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    // Limit for the whole transfer, not only the connection: a message with large attachments must
    // be through in 80 seconds.
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, 80000L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    pCA = Estado().CAArquivo.toLocal8Bit();
    if (!pCA.isEmpty())
        curl_easy_setopt(c, CURLOPT_CAINFO, pCA.constData());
    if (!pConfig.Autenticacao) {
        // No credential to protect: TLS whenever the server offers it.
        curl_easy_setopt(c, CURLOPT_USE_SSL, long(CURLUSESSL_TRY));
    } else {
        // Credentials go over TLS only, whatever the authentication kind: a server
        // without STARTTLS ends the session before AUTH (CURLE_USE_SSL_FAILED).
        curl_easy_setopt(c, CURLOPT_USE_SSL, long(CURLUSESSL_ALL));
        if (pConfig.TipoAutenticacao == EmailAut_TLS)
            curl_easy_setopt(c, CURLOPT_SSLVERSION, long(CURL_SSLVERSION_TLSv1_2));
        pUsuario = pConfig.Usuario.toUtf8();
        pSenha = T_EMail::getController(pConfig.Senha).toUtf8();
        curl_easy_setopt(c, CURLOPT_USERNAME, pUsuario.constData());
        curl_easy_setopt(c, CURLOPT_PASSWORD, pSenha.constData());
    }
}

// Called with a code other than CURLE_OK; does not return. Login, TLS and connection failures
// become TExceptionValidacao, which TErrorReport::DeveEnviar leaves out of error reports, while
// the rest become TExceptionErroInterno.
[[noreturn]] void Falha(CURLcode r, const char *pErro)
{
    switch (r) {
    case CURLE_LOGIN_DENIED:
        throw TExceptionValidacao(QStringLiteral("Login ou Senha Invalido!"));
    case CURLE_USE_SSL_FAILED:
        throw TExceptionValidacao(T_EMail::MsgSemTls());
    case CURLE_COULDNT_CONNECT:
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_OPERATION_TIMEDOUT:
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_WEIRD_SERVER_REPLY:
    case CURLE_GOT_NOTHING:
        throw TExceptionValidacao(QStringLiteral("Não foi possível conectar no servidor para realizar o envio de e-mails!"));
    default:
        throw TExceptionErroInterno(QString::fromUtf8(*pErro ? pErro : curl_easy_strerror(r)));
    }
}

// The last counter is the bytes uploaded so far. libcurl calls this repeatedly, also before
// anything has gone out, hence the test above 0; a return other than 0 would abort the transfer.
int Transferido(void *pDados, curl_off_t, curl_off_t, curl_off_t, curl_off_t pEnviado)
{
    const auto *p = static_cast<const TProgressoEmail *>(pDados);
    if (p->Trabalho && pEnviado > 0)
        p->Trabalho(qint64(pEnviado));
    return 0;
}

void EnviarUm(const TEMailConfig &pConfig, const TMensagem &pMensagem, bool pCorpoTextoTambem,
              const TProgressoEmail &pProgresso = {})
{
    CURL *c = curl_easy_init();
    if (!c)
        throw TExceptionErroInterno(QStringLiteral("Falha ao iniciar o cliente de e-mail."));
    char lErro[CURL_ERROR_SIZE] = {0};
    QByteArray lUrl, lUsuario, lSenha, lCA;
    curl_slist *lDestinos = nullptr;
    TLeitura lLeitura;
    try {
        Configurar(c, pConfig, lErro, lUrl, lUsuario, lSenha, lCA);
        const QByteArray lDe = "<" + pConfig.EMail.trimmed().toUtf8() + ">";
        curl_easy_setopt(c, CURLOPT_MAIL_FROM, lDe.constData());
        // To, Cc and blind copies all become SMTP recipients here; MontarMIME is called without
        // pComBcc, so the blind copies do not show in the message text.
        for (const QStringList &l : {NaoVazios(pMensagem.Destinatario), NaoVazios(pMensagem.ComCopia), Bcc(pMensagem)})
            for (const QString &e : l)
                if (!e.trimmed().isEmpty())
                    lDestinos = curl_slist_append(lDestinos, ("<" + e.trimmed().toUtf8() + ">").constData());
        // libcurl keeps the pointer and does not copy the list, so it is freed only after
        // curl_easy_perform.
        curl_easy_setopt(c, CURLOPT_MAIL_RCPT, lDestinos);
        // Built before connecting, so an attachment that cannot be read raises here and the server
        // is never contacted.
        lLeitura.Dados = T_EMail::MontarMIME(pConfig, pMensagem, pCorpoTextoTambem);
        curl_easy_setopt(c, CURLOPT_READFUNCTION, Ler);
        curl_easy_setopt(c, CURLOPT_READDATA, &lLeitura);
        curl_easy_setopt(c, CURLOPT_UPLOAD, 1L);
        if (pProgresso.Trabalho) {
            curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, Transferido);
            curl_easy_setopt(c, CURLOPT_XFERINFODATA, &pProgresso);
            curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
        }
        if (pProgresso.Mensagem)
            pProgresso.Mensagem(QStringLiteral("Conectando no Servidor"));
        const CURLcode r = curl_easy_perform(c);
        // The password leaves memory as soon as it is no longer needed.
        lSenha.fill('\0');
        if (r != CURLE_OK)
            Falha(r, lErro);
    } catch (...) {
        lSenha.fill('\0');
        curl_slist_free_all(lDestinos);
        curl_easy_cleanup(c);
        throw;
    }
    curl_slist_free_all(lDestinos);
    curl_easy_cleanup(c);
}

// Runs f on the main thread and waits for it, so callers may pass lambdas that capture locals by
// reference. On the main thread f runs directly, because a blocking queued call to one's own
// thread would deadlock. From elsewhere, the main thread must be processing events for this to
// return.
void NaThreadPrincipal(std::function<void()> f)
{
    QCoreApplication *a = QCoreApplication::instance();
    if (!a || QThread::currentThread() == a->thread()) {
        f();
        return;
    }
    QMetaObject::invokeMethod(a, std::move(f), Qt::BlockingQueuedConnection);
}

} // namespace

// Masks the UTF-8 bytes, not the characters: "A" is 0x41 and becomes 0xE6, and the same XOR in
// getController turns it back. The result may hold any byte value, so it must be kept as bytes and
// not as text.
TArrayOfByte T_EMail::getControlerC(const QString &pValue)
{
    QByteArray b = pValue.toUtf8();
    for (char &c : b)
        c ^= cMascara;
    return b;
}

QString T_EMail::getController(const TArrayOfByte &pController)
{
    QByteArray b = pController;
    for (char &c : b)
        c ^= cMascara;
    return QString::fromUtf8(b);
}

bool T_EMail::TlsImplicito(const TEMailConfig &pConfig)
{
    return pConfig.Porta == 465;
}

QString T_EMail::MsgSemTls()
{
    return QStringLiteral("O servidor de e-mail não oferece conexão segura (STARTTLS): a senha não foi enviada e "
                          "nenhum e-mail foi enviado. Use a porta 465 (TLS implícito) ou um servidor com STARTTLS.");
}

// A plausibility check, not a full address grammar: "a@b" fails for lack of a dot, and a comma
// fails because it would join two addresses in one entry. The text is not trimmed here, so Bcc
// does that first.
bool T_EMail::ValidarEmail(const QString &pEmail)
{
    if (!pEmail.contains(QLatin1Char('@')) || !pEmail.contains(QLatin1Char('.')))
        return false;
    if (pEmail.startsWith(QLatin1Char('@')) || pEmail.endsWith(QLatin1Char('.')))
        return false;
    for (const char *s : {"@.", ".@", "@@", ","})
        if (pEmail.contains(QLatin1String(s)))
            return false;
    return true;
}

// Writes the headers first, then a body that starts with its own Content-Type header. Without
// attachments that body is appended straight to the headers and completes them; with attachments
// it becomes the first part of a multipart/mixed message, followed by the files.
QByteArray T_EMail::MontarMIME(const TEMailConfig &pConfig, const TMensagem &pMensagem, bool pCorpoTextoTambem,
                               bool pComBcc)
{
    QByteArray m;
    m += "Date: " + QDateTime::currentDateTime().toString(Qt::RFC2822Date).toLatin1() + "\r\n";
    m += "From: " + Cabecalho(pConfig.Nome) + " <" + pConfig.EMail.trimmed().toUtf8() + ">\r\n";
    const QStringList lPara = NaoVazios(pMensagem.Destinatario);
    if (!lPara.isEmpty())
        m += "To: " + ListaEnderecos(lPara) + "\r\n";
    const QStringList lCc = NaoVazios(pMensagem.ComCopia);
    if (!lCc.isEmpty())
        m += "Cc: " + ListaEnderecos(lCc) + "\r\n";
    const QStringList lBcc = NaoVazios(Bcc(pMensagem));
    if (pComBcc && !lBcc.isEmpty())
        m += "Bcc: " + ListaEnderecos(lBcc) + "\r\n";
    const QStringList lResponder = NaoVazios(pMensagem.ResponderPara);
    if (!lResponder.isEmpty())
        m += "Reply-To: " + ListaEnderecos(lResponder) + "\r\n";
    m += "Subject: " + Cabecalho(pMensagem.Assunto) + "\r\n";
    m += "Message-ID: <" + QUuid::createUuid().toString(QUuid::WithoutBraces).toLatin1() + "@zelnar>\r\n";
    // Compares by enum order: Urgente and Alta give 1, Normal gives 3, and Media and Baixa give 5.
    const char *lPrioridade = pConfig.Prioridade <= EmailPr_Alta ? "1 (Highest)"
                              : pConfig.Prioridade == EmailPr_Normal ? "3 (Normal)" : "5 (Lowest)";
    m += QByteArray("X-Priority: ") + lPrioridade + "\r\n";
    m += "MIME-Version: 1.0\r\n";
    // Base64 has no underscore, so this text cannot occur inside an encoded part and be taken for
    // a separator.
    const QByteArray lFronteira = "=_zelnar_" + QUuid::createUuid().toString(QUuid::Id128).toLatin1();
    const QByteArray lFronteiraAlt = lFronteira + "_alt";
    const bool lHtml = pConfig.Formato != EmailFor_TEXTO;
    QByteArray lCorpo;
    const auto lParte = [](const char *pTipo, const QString &pTexto) {
        return QByteArray("Content-Type: ") + pTipo + "; charset=UTF-8\r\nContent-Transfer-Encoding: base64\r\n\r\n"
               + Base64EmLinhas(pTexto.toUtf8());
    };
    // Both parts are written when the format is not plain text and either the caller asks for it
    // or MensagemTexto is filled. Clients show the last alternative they understand, so plain text
    // comes first and HTML second. If MensagemTexto is empty, the plain part repeats Mensagem as
    // it is.
    if (lHtml && (pCorpoTextoTambem || !pMensagem.MensagemTexto.isEmpty())) {
        lCorpo = "Content-Type: multipart/alternative; boundary=\"" + lFronteiraAlt + "\"\r\n\r\n";
        lCorpo += "--" + lFronteiraAlt + "\r\n"
                  + lParte("text/plain",
                           pMensagem.MensagemTexto.isEmpty() ? pMensagem.Mensagem : pMensagem.MensagemTexto);
        lCorpo += "--" + lFronteiraAlt + "\r\n" + lParte("text/html", pMensagem.Mensagem);
        lCorpo += "--" + lFronteiraAlt + "--\r\n";
    } else {
        lCorpo = lParte(lHtml ? "text/html" : "text/plain", pMensagem.Mensagem);
    }
    QList<std::pair<QString, const char *>> lAnexos;
    for (const QString &a : pMensagem.Anexos)
        if (!a.isEmpty())
            lAnexos.append({a, "attachment"});
    for (const QString &a : pMensagem.AnexosEmbutidos)
        if (!a.isEmpty())
            lAnexos.append({a, "inline"});
    if (lAnexos.isEmpty())
        return m + lCorpo;
    m += "Content-Type: multipart/mixed; boundary=\"" + lFronteira + "\"\r\n\r\n";
    m += "--" + lFronteira + "\r\n" + lCorpo;
    for (const auto &[a, lDisposicao] : lAnexos) {
        QFile f(a);
        if (!f.open(QIODevice::ReadOnly))
            throw TExceptionErroInterno(QStringLiteral("Não foi possível ler o anexo: ") + a);
        const QByteArray lNome = Cabecalho(QFileInfo(a).fileName());
        const QByteArray lTipo = a.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive) ? "application/pdf"
                                 : a.endsWith(QLatin1String(".html"), Qt::CaseInsensitive) ? "text/html"
                                                                                           : "application/octet-stream";
        m += "--" + lFronteira + "\r\nContent-Type: " + lTipo + "; name=\"" + lNome
             + "\"\r\nContent-Transfer-Encoding: base64\r\nContent-Disposition: " + lDisposicao + "; filename=\""
             + lNome + "\"\r\n\r\n" + Base64EmLinhas(f.readAll());
    }
    return m + "--" + lFronteira + "--\r\n";
}

void T_EMail::Enviar(const TEMailConfig &pConfig, const TMensagens &pEmails, bool)
{
    Enviar(pConfig, pEmails, TProgressoEmail{});
}

// Sends in order on the calling thread. An exception leaves the loop at once: if the second of
// three messages fails, the first has gone out, the third is not tried, and Fim is not called for
// the second.
void T_EMail::Enviar(const TEMailConfig &pConfig, const TMensagens &pEmails, const TProgressoEmail &pProgresso)
{
    const bool lOAuth = pConfig.TipoAutenticacao == EmailAut_Oauth2;
    const TEnviarOAuth lEnviarOAuth = Estado().EnviarOAuth;
    if (lOAuth && !lEnviarOAuth)
        throw TExceptionValidacao(QStringLiteral("Provedor de Email não implementado!"));
    int i = 0;
    for (const TMensagem &m : pEmails) {
        if (pProgresso.Inicio)
            pProgresso.Inicio(++i, int(pEmails.size()));
        if (lOAuth)
            lEnviarOAuth(pConfig, m);
        else
            EnviarUm(pConfig, m, false, pProgresso);
        if (pProgresso.Fim)
            pProgresso.Fim();
    }
}

void T_EMail::SetEnviarOAuth(TEnviarOAuth pEnviar)
{
    Estado().EnviarOAuth = std::move(pEnviar);
}

// Uses the same settings as a real SMTP send, so address, TLS and login are tested alike. It never
// returns false: a failed transfer comes out as the exception Falha raises.
bool T_EMail::TestarConexao(const TEMailConfig &pConfig)
{
    CURL *c = curl_easy_init();
    char lErro[CURL_ERROR_SIZE] = {0};
    QByteArray lUrl, lUsuario, lSenha, lCA;
    Configurar(c, pConfig, lErro, lUrl, lUsuario, lSenha, lCA);
    // Connect, greet and authenticate; NOOP instead of a message.
    curl_easy_setopt(c, CURLOPT_CUSTOMREQUEST, "NOOP");
    curl_easy_setopt(c, CURLOPT_NOBODY, 1L);
    const CURLcode r = curl_easy_perform(c);
    lSenha.fill('\0');
    curl_easy_cleanup(c);
    if (r != CURLE_OK)
        Falha(r, lErro);
    return true;
}

void T_EMail::EnviarSegundoPlano(const TEMailConfig &pConfig, const TMensagens &pEmails,
                                 const TEventosEmailsSegundoPlano &pEventos)
{
    {
        // Counted before the thread exists, so that AguardarSegundoPlano called right after this
        // method already sees the send.
        QMutexLocker l(&Estado().Trava);
        ++Estado().Ativos;
    }
    // Copies: the caller may change or free its own at once.
    std::thread([lConfig = pConfig, lEmails = pEmails, lEventos = pEventos]() {
        {
            // Held for the whole list, handlers included, so a second background send waits here
            // until the first is through.
            QMutexLocker lEnvio(&Estado().Envio);
            int lEnviado = 0;
            const int lTotal = int(lEmails.size());
            // An exception that left the thread function would end the process, so errors are
            // turned into a handler call.
            try {
                const bool lOAuth = lConfig.TipoAutenticacao == EmailAut_Oauth2;
                const TEnviarOAuth lEnviarOAuth = Estado().EnviarOAuth;
                if (lOAuth && !lEnviarOAuth)
                    throw TExceptionValidacao(QStringLiteral("Provedor de Email não implementado!"));
                for (const TMensagem &m : lEmails) {
                    if (lOAuth)
                        lEnviarOAuth(lConfig, m);
                    else
                        EnviarUm(lConfig, m, true);
                    ++lEnviado;
                    if (lEnviado % 5 != 0 && lEventos.FOnProgress)
                        NaThreadPrincipal([&] {
                            lEventos.FOnProgress(nullptr, QStringLiteral("Enviando E-mails "), lEnviado, lTotal,
                                                 ProgressOp_Atualizar);
                        });
                }
                if (lEventos.FOnFinalizado)
                    NaThreadPrincipal([&] {
                        lEventos.FOnFinalizado(nullptr, QStringLiteral("Envio de E-mails Finalizado"), MsgTp_Sucesso);
                    });
            } catch (const std::exception &E) {
                const auto *lE = dynamic_cast<const Exception *>(&E);
                const QString lErro = QStringLiteral("Erro ao enviar E-Mail:")
                                      + (lEmails.empty() ? QString() : lEmails.front().Assunto) + QStringLiteral("\r\n")
                                      + QStringLiteral("Erro :") + (lE ? lE->Message() : QString::fromUtf8(E.what()));
                NaThreadPrincipal([&] {
                    if (lEventos.FOnError)
                        lEventos.FOnError(nullptr, lErro, MsgTp_Erro);
                    else if (Estado().Aviso)
                        Estado().Aviso(lErro);
                });
            }
        }
        // Reached after Envio is released and the handlers have returned, so a waiter that sees 0
        // knows they are done.
        QMutexLocker l(&Estado().Trava);
        --Estado().Ativos;
        Estado().Fim.wakeAll();
    }).detach();
}

void T_EMail::SetCAArquivo(const QString &pArquivo)
{
    Estado().CAArquivo = pArquivo;
}

void T_EMail::SetAvisoPadrao(std::function<void(const QString &)> pAviso)
{
    Estado().Aviso = std::move(pAviso);
}

void T_EMail::AguardarSegundoPlano()
{
    QMutexLocker l(&Estado().Trava);
    // wait releases Trava while it sleeps, so that finishing threads can lower the count; the loop
    // tests again because a wake-up may come while other sends are still active.
    while (Estado().Ativos > 0)
        Estado().Fim.wait(&Estado().Trava);
}
