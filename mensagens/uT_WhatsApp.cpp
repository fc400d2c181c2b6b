/*
 * Talks to the WhatsApp gateway and to the file uploader over HTTP, with the gateway's accounts
 * kept in INTEGRACAO_WP. T_WhatsAppConfig reads and saves an account; T_WhatsApp checks it on
 * construction, and for each message first authorises the recipient, then posts the text. Both
 * posts pass through Postar and TratarRetorno, which gather errors and notices in FErros and
 * FAvisos and give back a bool. T_WhatsAppUploader stands apart: it needs no account and returns a
 * TWSResult with a link or an error text, raising for an unreadable file or an answer it cannot
 * interpret.
 */
#include "mensagens/uT_WhatsApp.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>
#include <QUuid>
#include <memory>

#include "Auxiliares.h"
#include "TAbsQuery.h"
#include "TAbsTransaction.h"
#include "TBaseDadosPadrao.h"
#include "TDOZuHTTP.h"
#include "TPZ_String.h"
#include "config/TSysCfgSegredo.h"
#include "uT_TipoComumChaveOculta.h"
#include "uT_TipoComumException.h"

namespace {

// A base address of the settings: HTTPS, or plain HTTP to this machine's loopback (tests).
QString Base(const char *pConfiguracao, const char *pPadrao)
{
    QString h = GetConfiguracaoOculta(pConfiguracao).trimmed();
    if (h.isEmpty())
        h = S(pPadrao);
    while (h.endsWith(QLatin1Char('/')))
        h.chop(1);
    // The built-in default goes through the same check as a configured address, after the trailing
    // slashes are gone.
    const QUrl u(h);
    const bool lLoopback = u.host() == QLatin1String("127.0.0.1") || u.host() == QLatin1String("localhost");
    if (u.scheme() != QLatin1String("https") && !(u.scheme() == QLatin1String("http") && lLoopback))
        throw TExceptionValidacao(S("O endereço %1 precisa usar HTTPS.").arg(S(pConfiguracao)));
    return h;
}

// A transaction of the caller's, or one of the default database for this call.
struct TTransacao {
    explicit TTransacao(TAbsTransaction *pTransaction)
    {
        // FPropria is filled only when the caller gave no transaction, and then ends with this
        // object; a caller's transaction is just pointed to.
        if (!pTransaction) {
            FPropria = std::make_unique<TAbsTransaction>(TBaseDadosPadrao::BD());
            pTransaction = FPropria.get();
        }
        T = pTransaction;
    }
    TAbsTransaction *T;
    std::unique_ptr<TAbsTransaction> FPropria;
};

QString Traduzir(const QString &pTexto)
{
    static const char *const kTraducoes[][2] = {
        {"Canal é obrigatória.", "O Canal é obrigatório!"},
        {"Canal não pode ser nula.", "O Canal não pode ser nulo!"},
        {"Source é obrigatório.", "O Telefone Remetente é obrigatório!"},
        {"Source não pode ser nulo.", "O Telefone Remetente não pode ser nulo!"},
        {"Destination é obrigatório.", "O Telefone Destinatário é obrigatório!"},
        {"Destination não pode ser nulo.", "O Telefone Destinatário não pode ser nulo!"},
        {"Payload é obrigatório.", "A Mensagem é obrigatória!"},
        {"Payload não pode ser nulo.", "A Mensagem não pode ser nula!"},
    };
    // Whole-text comparison: a message that differs in one character, or is not listed, comes back
    // untranslated.
    for (const auto &t : kTraducoes) {
        if (pTexto == S(t[0]))
            return S(t[1]);
    }
    return pTexto;
}

QString RespostaInesperada()
{
    return S("Resposta inesperada do serviço de WhatsApp.");
}

}  // namespace

// ----------------------------------------------------------------- configuration

TWhatsAppConfig T_WhatsAppConfig::GetConfig(qint32 pConfigID, TAbsTransaction *pTransaction)
{
    if (pConfigID == 0)
        throw TExceptionValidacao(S("Por favor, informe uma Configuraçãp!"));
    TTransacao lT(pTransaction);
    TAbsTransaction *t = lT.T;
    TWhatsAppConfig c;
    // Start, commit and rollback are called on the caller's transaction too, not just on one
    // created here.
    t->StartTransaction();
    try {
        TAbsQuery q(t);
        q.SQL().SetText(S("SELECT * from INTEGRACAO_WP WHERE ID = :ID"));
        q.ParamByName(S("ID")).SetAsInteger(pConfigID);
        q.Open();
        // No row leaves c with its defaults and raises nothing here; the empty phone is then
        // refused by the constructor of T_WhatsApp.
        if (!q.Eof()) {
            c.Ambiente = q.FieldByName(S("AMBIENTE")).AsInteger() == 1 ? TWPConfigAmb_Producao : TWPConfigAmb_Homologacao;
            c.Descricao = q.FieldByName(S("DESCRICAO")).AsString();
            c.IDEmpresa = q.FieldByName(S("FK_EMPRESA")).AsInteger();
            // Secrets are stored through TSysCfgSegredo::Proteger in Gravar and must be read back
            // through its counterpart Ler.
            c.APIKey = TSysCfgSegredo::Ler(q.FieldByName(S("API_KEY")).AsString(), S("API Key do WhatsApp"));
            c.NomeAPI = q.FieldByName(S("NOME_API")).AsString();
            c.TelefoneEnvio = TPZ_String::GetNumber(q.FieldByName(S("TELEFONE_ENVIO")).AsString());
            c.UsuarioServico = q.FieldByName(S("USUARIO_SERVICO")).AsString();
            c.SenhaServico = TSysCfgSegredo::Ler(q.FieldByName(S("SENHA_SERVICO")).AsString(), S("Senha do serviço de WhatsApp"));
        }
        q.Close();
        t->Commit();
    } catch (...) {
        t->Rollback();
        throw;
    }
    return c;
}

qint32 T_WhatsAppConfig::Gravar(qint32 pConfigID, const TWhatsAppConfig &pConfig, TAbsTransaction *pTransaction)
{
    TTransacao lT(pTransaction);
    TAbsTransaction *t = lT.T;
    t->StartTransaction();
    try {
        qint32 lId = pConfigID;
        // ID 0 asks for a new record: the number comes from the Firebird generator, read through
        // the one-row table RDB$DATABASE. Generators stand outside transactions, so a failed save
        // leaves a gap in the numbering.
        if (lId == 0) {
            TAbsQuery g(t);
            g.SQL().SetText(S("select gen_id(GEN_INTEGRACAO_WP, 1) from RDB$DATABASE"));
            g.Open();
            lId = g.Field(0).AsInteger();
        }
        TAbsQuery q(t);
        // One statement covers both cases: matching (ID) updates the row with that ID or inserts
        // it when there is none. Every column GetConfig reads is written, so pConfig must be
        // complete; a field left empty overwrites the stored value.
        q.SQL().SetText(S("update or insert into INTEGRACAO_WP (ID, AMBIENTE, DESCRICAO, FK_EMPRESA, API_KEY, NOME_API, "
                          "TELEFONE_ENVIO, USUARIO_SERVICO, SENHA_SERVICO) values (:ID, :AMBIENTE, :DESCRICAO, :EMPRESA, "
                          ":API_KEY, :NOME_API, :TELEFONE, :USUARIO, :SENHA) matching (ID)"));
        q.ParamByName(S("ID")).SetAsInteger(lId);
        q.ParamByName(S("AMBIENTE")).SetAsInteger(int(pConfig.Ambiente));
        q.ParamByName(S("DESCRICAO")).SetAsString(pConfig.Descricao);
        // No company is stored as null, not as 0.
        if (pConfig.IDEmpresa != 0)
            q.ParamByName(S("EMPRESA")).SetAsInteger(pConfig.IDEmpresa);
        else
            q.ParamByName(S("EMPRESA")).Clear();
        q.ParamByName(S("API_KEY")).SetAsString(TSysCfgSegredo::Proteger(pConfig.APIKey));
        q.ParamByName(S("NOME_API")).SetAsString(pConfig.NomeAPI);
        q.ParamByName(S("TELEFONE")).SetAsString(pConfig.TelefoneEnvio);
        q.ParamByName(S("USUARIO")).SetAsString(pConfig.UsuarioServico);
        q.ParamByName(S("SENHA")).SetAsString(TSysCfgSegredo::Proteger(pConfig.SenhaServico));
        q.ExecSQL();
        t->Commit();
        return lId;
    } catch (...) {
        t->Rollback();
        throw;
    }
}

// ----------------------------------------------------------------- gateway client

T_WhatsApp::T_WhatsApp(TComponent *AOwner, const TWhatsAppConfig &pConfig) : TComponent(AOwner), FConfig(pConfig)
{
    // The checks run in order and stop at the first missing value, before the HTTP client exists.
    // The API name is demanded only for homologation, where SendMensageText sends it as
    // "src.name".
    if (FConfig.TelefoneEnvio.isEmpty())
        throw TExceptionValidacao(S("Por favor, necessário inserir o Telefone de Envio!"));
    if (FConfig.Ambiente == TWPConfigAmb_Homologacao && FConfig.NomeAPI.isEmpty())
        throw TExceptionValidacao(S("Por favor, necessário inserir o Nome da API!"));
    if (FConfig.APIKey.isEmpty())
        throw TExceptionValidacao(S("Por favor, necessário inserir a API Key!"));
    if (FConfig.UsuarioServico.isEmpty())
        throw TExceptionValidacao(S("Por favor, necessário inserir o Usuário do Serviço!"));
    if (FConfig.SenhaServico.isEmpty())
        throw TExceptionValidacao(S("Por favor, necessário inserir o Senha do Serviço!"));
    FRESTClient = std::make_unique<TDOZuHTTP>();
    // Endereco raises for an address that Base refuses, so a bad setting stops the construction
    // and not the first message.
    FUrlPost = Endereco(FConfig.Ambiente)
               + (FConfig.Ambiente == TWPConfigAmb_Homologacao ? S("/whatsapp/public/api/zelnar/gupshop/hsm")
                                                               : S("/api/zelnar/gupshop/hsm"));
}

T_WhatsApp::~T_WhatsApp() = default;

QString T_WhatsApp::Endereco(TWPConfigAmbiente pAmbiente)
{
    return pAmbiente == TWPConfigAmb_Homologacao ? Base("WHATSAPP_URL_HOMOLOGACAO", "https://whatsapp-homologacao.zelnar.com.br:9403")
                                                 : Base("WHATSAPP_URL_PRODUCAO", "https://whatsapp.zelnar.com.br");
}

QString T_WhatsApp::UrlAutorizacao() const
{
    // The path prefix differs per environment here as in the constructor, so the two must change
    // together.
    return Endereco(FConfig.Ambiente)
           + (FConfig.Ambiente == TWPConfigAmb_Homologacao ? S("/whatsapp/public/api/zelnar/gupshop/user/")
                                                           : S("/api/zelnar/gupshop/user/"))
           + FConfig.NomeAPI;
}

void T_WhatsApp::AddErro(const QString &pTexto)
{
    FErros = FErros.isEmpty() ? pTexto : FErros + S("\r\n") + pTexto;
}

void T_WhatsApp::AddAviso(const QString &pTexto)
{
    FAvisos = FAvisos.isEmpty() ? pTexto : FAvisos + S("\r\n") + pTexto;
}

QString T_WhatsApp::CodificarMensagem(const QString &pMensagem)
{
    QString lTexto = pMensagem;
    // The text ends up inside a JSON string, so a line break becomes a backslash and an "n". The
    // pair CR LF is replaced before the lone CR, otherwise it would leave an LF behind. The
    // backslash is itself escaped below: "Oi", CR LF, "A" gives "Oi%5CnA".
    lTexto.replace(S("\r\n"), S("\\n"));
    lTexto.replace(QLatin1Char('\r'), S("\\n"));
    static const QByteArray kReservados = "*<>#%\"{}|\\^[]`&=+";
    QString r;
    for (const char c : lTexto.toUtf8()) {
        // UTF-8 bytes above 127 are negative where char is signed; as unsigned they compare and
        // print properly, so "é" (C3 A9) gives "%C3%A9". Blanks fall under 33 and become "%20".
        const auto b = static_cast<unsigned char>(c);
        if (b < 33 || b > 127 || kReservados.contains(c))
            r += QLatin1Char('%') + QString::number(b, 16).toUpper().rightJustified(2, QLatin1Char('0'));
        else
            r += QLatin1Char(c);
    }
    return r;
}

const TDOZuHTTPResposta &T_WhatsApp::Postar(const QString &pUrl, const QList<QPair<QString, QString>> &pCampos)
{
    // The client serves both the authorisation and the message, so headers of the previous request
    // go first.
    FRESTClient->ClearHeaders();
    FRESTClient->AddHeader(S("ContentType"), S("application/x-www-form-urlencoded"));
    FRESTClient->AddHeader(S("apikey"), FConfig.APIKey);
    FRESTClient->AddHeader(S("x-auth-token"), FConfig.UsuarioServico + S(":") + FConfig.SenhaServico);
    FRESTClient->AddHeader(S("Accept"), S("application/json, text/plain; q=0.9, text/html;q=0.8,"));
    FRESTClient->AddHeader(S("Accept-Charset"), S("UTF-8, *;q=0.8"));
    QStringList lCorpo;
    // The values go as they stand: the message was encoded by the caller.
    for (const auto &c : pCampos)
        lCorpo << c.first + QLatin1Char('=') + c.second;
    FRESTClient->SetCorpo(lCorpo.join(QLatin1Char('&')).toUtf8(), S("application/x-www-form-urlencoded"));
    return FRESTClient->HTTPMethod(S("POST"), pUrl);
}

// A failed request does not leave as an exception: its text joins FErros and the result is false,
// which SendMensageText turns into an exception of its own.
bool T_WhatsApp::AutorizarCliente(const QString &pDestinatario)
{
    try {
        return TratarRetorno(Postar(UrlAutorizacao(), {{S("telefone"), TPZ_String::GetNumber(pDestinatario)}}));
    } catch (const std::exception &e) {
        const auto *x = dynamic_cast<const Exception *>(&e);
        AddErro(x ? x->Message() : QString::fromUtf8(e.what()));
        return false;
    }
}

bool T_WhatsApp::SendMensageText(const QString &pDestinatario, bool pTemplate, const QString &pMensagem)
{
    if (pDestinatario.isEmpty())
        throw TExceptionValidacao(S("Por favor, necessário inserir o Telefone de Destinatário!"));
    if (pMensagem.isEmpty())
        throw TExceptionValidacao(S("Por favor, necessário inserir a Mensagem!"));
    const QString lTexto = CodificarMensagem(pMensagem);
    if (!AutorizarCliente(pDestinatario))
        throw TExceptionValidacao(S("Falha ao autorizar cliente!"));
    // Clears what the authorisation noted, so that a notice from its answer is not taken for one
    // about the message. When authorisation fails this is not reached, and FErros keeps the
    // reason.
    FErros.clear();
    FAvisos.clear();
    try {
        // The text is already percent-encoded, while the JSON around it is written literally;
        // Postar adds no encoding.
        const QString lPayload = S("{\"isHSM\":") + (pTemplate ? S("true") : S("false"))
                                 + S(",\"type\":\"text\",\"text\":\"") + lTexto + S("\"}");
        return TratarRetorno(Postar(FUrlPost, {{S("channel"), S("whatsapp")},
                                              {S("source"), FConfig.TelefoneEnvio},
                                              {S("destination"), TPZ_String::GetNumber(pDestinatario)},
                                              {S("message.payload"), lPayload},
                                              {S("src.name"), FConfig.Ambiente == TWPConfigAmb_Homologacao
                                                                  ? FConfig.NomeAPI : QString()}}));
    } catch (const std::exception &e) {
        const auto *x = dynamic_cast<const Exception *>(&e);
        AddErro(x ? x->Message() : QString::fromUtf8(e.what()));
        return false;
    }
}

bool T_WhatsApp::TratarRetorno(const TDOZuHTTPResposta &pResposta)
{
    const int s = pResposta.StatusCode;
    // Statuses 201 to 299 add the notice of a queued message; a plain 200 returns true further
    // down without one.
    if (s >= 201 && s <= 299) {
        AddAviso(S("Mensagem salva em lista para envio posterior"));
        return true;
    }
    if (s != 400 && s != 401)
        return true;
    const QString lCorpo = QString::fromUtf8(pResposta.Body);
    if (s == 400) {
        // These texts are searched in the raw body, so they are recognised even when it is not
        // valid JSON.
        if (lCorpo.contains(S("Invalid src.phone passed"))) {
            AddErro(S("Telefone do Remetente inválido!"));
            return false;
        }
        if (lCorpo.contains(S("Portal User Not Found With APIKey"))) {
            AddErro(S("API Key inválida!"));
            return false;
        }
        if (lCorpo.contains(S("Message Length is greater than 4096"))) {
            AddErro(S("Mensagem maior que 4096 bytes!"));
            return false;
        }
    }
    const QJsonDocument d = QJsonDocument::fromJson(pResposta.Body);
    // Both statuses need a string "message", and 400 also a string "type"; otherwise the body is
    // not interpreted further.
    if (!d.isObject() || !d.object().value(S("message")).isString()
        || (s == 400 && !d.object().value(S("type")).isString())) {
        AddErro(RespostaInesperada());
        return false;
    }
    const QJsonObject o = d.object();
    const QString lMensagem = o.value(S("message")).toString();
    if (s == 401) {
        if (lMensagem == S("Authentication Required"))
            AddErro(S("Por favor informe o Usuário e Senha!"));
        else if (lMensagem == S("Invalid credentials."))
            AddErro(S("Senha inválida!"));
        else
            AddErro(lMensagem);
        return false;
    }
    if (o.value(S("type")).toString() != S("error"))
        return false;
    AddErro(lMensagem);
    if (o.value(S("fields")).isArray()) {
        // The general message comes first, then one line per field. A malformed entry ends the
        // loop, but the errors already added stay.
        for (const QJsonValue &f : o.value(S("fields")).toArray()) {
            if (!f.isObject() || !f.toObject().value(S("message")).isString()) {
                AddErro(RespostaInesperada());
                return false;
            }
            AddErro(Traduzir(f.toObject().value(S("message")).toString()));
        }
    }
    return false;
}

// ----------------------------------------------------------------- uploader

QString T_WhatsAppUploader::Endereco()
{
    return Base("WHATSAPP_URL_UPLOADER", "https://arquivos.zelnar.com.br")
           + S("/uploader/WEBService/rest.php?class=UploadService&method=ExecuteUpload");
}

QString T_WhatsAppUploader::MensagemFalha(const QString &pRetorno)
{
    return S("Não foi possivel enviar arquivo!") + QLatin1Char('\r') + S("Erro: ") + pRetorno;
}

TWSResult T_WhatsAppUploader::EnviarArquivo(const QString &pFileName,
                                            const std::function<void(qint64, qint64)> &pProgresso)
{
    QFile f(pFileName);
    if (!f.open(QIODevice::ReadOnly))
        throw TExceptionValidacao(S("Arquivo não encontrado: %1").arg(pFileName));
    const QByteArray lConteudo = f.readAll();
    f.close();
    // The boundary must not occur in the content; a fresh UUID makes that practically certain.
    const QByteArray lFronteira = "----zelnar" + QUuid::createUuid().toString(QUuid::Id128).toLatin1();
    QString lNome = QFileInfo(pFileName).fileName();
    // A quote would end the quoted filename in the part's header.
    lNome.replace(QLatin1Char('"'), QLatin1Char('_'));
    // One part: boundary, part headers, an empty line, the bytes, and the boundary again with two
    // closing hyphens. The CR LF before the last boundary belongs to the boundary, not to the
    // file.
    QByteArray lCorpo = "--" + lFronteira + "\r\nContent-Disposition: form-data; name=\"file\"; filename=\""
                        + lNome.toUtf8() + "\"\r\nContent-Type: application/octet-stream\r\n\r\n" + lConteudo + "\r\n--"
                        + lFronteira + "--\r\n";
    TDOZuHTTP h;
    h.SetCorpo(lCorpo, S("multipart/form-data; boundary=") + QString::fromLatin1(lFronteira));
    // Progress has two reports, none and all. The size is that of lCorpo, slightly more than the
    // file.
    if (pProgresso)
        pProgresso(0, lCorpo.size());
    const TDOZuHTTPResposta &r = h.HTTPMethod(S("POST"), Endereco());
    if (pProgresso)
        pProgresso(lCorpo.size(), lCorpo.size());
    TWSResult lResultado;
    // An empty answer is returned with a text of its own and Result left unset, for the caller to
    // report; a body that is not a JSON object raises instead.
    if (QString::fromUtf8(r.Body).trimmed().isEmpty()) {
        lResultado.Retorno = S("Retorno vazio");
        return lResultado;
    }
    const QJsonDocument d = QJsonDocument::fromJson(r.Body);
    if (!d.isObject())
        throw Exception(S("Resposta inválida do envio de arquivo: ") + QString::fromUtf8(r.Body.left(200)));
    const QJsonValue v = d.object().value(S("result"));
    QString lTexto;
    if (v.isBool())
        lTexto = v.toBool() ? S("true") : S("false");
    else if (v.isDouble())
        lTexto = v.toDouble() != 0 ? S("true") : S("false");
    else
        lTexto = v.toString().trimmed().toLower();
    bool lNumero = false;
    const double n = lTexto.toDouble(&lNumero);
    if (lNumero)
        lTexto = n != 0 ? S("true") : S("false");
    if (lTexto != S("true") && lTexto != S("false"))
        throw Exception(S("Resposta inválida do envio de arquivo: ") + QString::fromUtf8(r.Body.left(200)));
    lResultado.Result = lTexto == S("true");
    // The text sits under "link" on success and "error" on refusal; a missing key gives an empty
    // Retorno.
    lResultado.Retorno = d.object().value(lResultado.Result ? S("link") : S("error")).toString();
    return lResultado;
}
