#pragma once
#include <QString>
#include <QtGlobal>
#include <functional>

#include "TComponent.h"

class TAbsTransaction;
class TDOZuHTTP;
struct TDOZuHTTPResposta;

// The vendor's WhatsApp gateway: one text message to one phone, after the gateway authorised
// the recipient; and the vendor's file uploader, which turns a file into a download link.
// Both addresses are settings and must be HTTPS (plain HTTP only on this machine's loopback);
// the gateway's key and service password are stored sealed and never logged.

enum TWPConfigAmbiente : quint8 { TWPConfigAmb_Homologacao = 0, TWPConfigAmb_Producao = 1 };

struct TWhatsAppConfig {
    TWPConfigAmbiente Ambiente = TWPConfigAmb_Homologacao;
    QString Descricao;
    qint32 IDEmpresa = 0;
    QString APIKey;
    QString NomeAPI;
    QString TelefoneEnvio;
    QString UsuarioServico;
    QString SenhaServico;
};

class T_WhatsAppConfig {
public:
    T_WhatsAppConfig() = delete;
    // The row of INTEGRACAO_WP with the secrets opened; no row gives an empty record.
    // pTransaction null: a transaction of the default database.
    static TWhatsAppConfig GetConfig(qint32 pConfigID, TAbsTransaction *pTransaction = nullptr);
    // Writes a configuration (new when pConfig has no row yet), sealing the key and password;
    // the ID of the row.
    static qint32 Gravar(qint32 pConfigID, const TWhatsAppConfig &pConfig, TAbsTransaction *pTransaction = nullptr);
};

class T_WhatsApp : public TComponent {
public:
    // Refuses an incomplete configuration (TExceptionValidacao, the first missing item).
    T_WhatsApp(TComponent *AOwner, const TWhatsAppConfig &pConfig);
    ~T_WhatsApp() override;

    // True when the gateway took the message; the reasons of a false are in GetErrorMessage.
    bool SendMensageText(const QString &pDestinatario, bool pTemplate, const QString &pMensagem);
    QString GetErrorMessage() const { return FErros; }
    QString GetNoticeMessage() const { return FAvisos; }

    QString UrlPost() const { return FUrlPost; }
    QString UrlAutorizacao() const;

    // The message as the gateway's payload carries it: CR LF and CR as "\n", then
    // percent-encoded byte by byte outside the safe characters.
    static QString CodificarMensagem(const QString &pMensagem);
    // The gateway's base address of an environment (settings WHATSAPP_URL_HOMOLOGACAO and
    // WHATSAPP_URL_PRODUCAO).
    static QString Endereco(TWPConfigAmbiente pAmbiente);

private:
    bool AutorizarCliente(const QString &pDestinatario);
    bool TratarRetorno(const TDOZuHTTPResposta &pResposta);
    void AddErro(const QString &pTexto);
    void AddAviso(const QString &pTexto);
    const TDOZuHTTPResposta &Postar(const QString &pUrl, const QList<QPair<QString, QString>> &pCampos);

    TWhatsAppConfig FConfig;
    QString FUrlPost;
    std::unique_ptr<TDOZuHTTP> FRESTClient;
    QString FErros;
    QString FAvisos;
};

// The uploader's answer for one file: the link, or the error text.
struct TWSResult {
    bool Result = false;
    QString Retorno;
};
using TWhatsAppWebService = TWSResult;

class T_WhatsAppUploader {
public:
    T_WhatsAppUploader() = delete;
    // Posts the file as the multipart field "file". An empty answer gives "Retorno vazio"; an
    // answer that is not the uploader's JSON raises. pProgresso gets the bytes sent and the total.
    static TWSResult EnviarArquivo(const QString &pFileName,
                                   const std::function<void(qint64 pEnviado, qint64 pTotal)> &pProgresso = {});
    // The uploader's full address (setting WHATSAPP_URL_UPLOADER for its base).
    static QString Endereco();
    // "Não foi possivel enviar arquivo!", CR, "Erro: " and the uploader's text.
    static QString MensagemFalha(const QString &pRetorno);
};
