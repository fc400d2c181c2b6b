#pragma once
#include <QImage>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

#include "mensagens/uTOtr_EmailApiBase.h"
#include "rtl/DateUtils.h"

class TAbsDataBase;
class TAbsTransaction;
class TAbsQuery;
struct TDOZuHTTPResposta;

// Status of an agenda appointment, as the agenda stores it.
enum TCadastroAgendaStatus { CadAgeSt_Programado, CadAgeSt_Realizado, CadAgeSt_Cancelado };

// What the Google link hands to the desktop: the browser that opens a shared
// file's link and the clipboard that takes it (the screens fill them; tests put their own).
struct TAreaTrabalhoGoogle {
    std::function<void(const QString &pUrl)> AbrirLink;
    std::function<void(const QString &pTexto)> Copiar;
};

// The operator's Google account: one per process. The link goes through the
// same browser consent and loopback listener as the Gmail mailboxes (random
// state, PKCE, 127.0.0.1 only); its tokens are stored per user in
// SYS_USUARIO_INTEGRACAO, sealed under the installation's credentials key, and
// never logged or shown. On it: the profile, the contact cache and contact
// upload, Drive upload and Calendar events.
//
// Every request carries the bearer token; a 401 or 403 renews the token once
// and repeats the whole operation. Notices show only with ExibirProgress; without
// it failures are only the answers.
class TOtr_GoogleAPI : public TOtr_GoogleEmailAPI {
public:
    explicit TOtr_GoogleAPI(TComponent *AOwner = nullptr, TAbsDataBase *pBase = nullptr);
    ~TOtr_GoogleAPI() override;

    static TOtr_GoogleAPI *getInstance();
    // Start-up and program end: no instance, client credentials forgotten.
    static void INICIALIZAR();
    static void FINALIZAR();
    static TAreaTrabalhoGoogle &AreaTrabalho();

    // Link and tokens.
    bool Autenticar(int pUserId);
    bool UsuarioVinculado(int pUserId);
    void Deslogar();
    bool TrocarConta();
    bool LoadPerfil();
    void LoadTokens();
    void SaveTokens(const QString &pAccessToken, const QString &pRefreshToken);
    bool RefreshAccessToken();

    QString Name() const { return FName; }
    QString Email() const { return FEmail; }
    QImage Picture() const { return FPicture; }
    int UserId() const { return FUserId; }

    // Contacts: the local cache (EMAIL_GOOGLE_MASTER/DETALHE) and the upload.
    bool SincronizarContatos();
    bool EnviarContato(const QString &Nome, const QString &Email, const QString &Telefone, const QString &Endereco,
                       const QString &Cidade, const QString &Estado, const QString &CEP, const QString &Observacao);
    bool EnviarOuAtualizarContato(const QString &Nome, const QString &Empresa, const QString &Contato,
                                  const QString &Endereco, const QString &Cidade, const QString &Estado,
                                  const QString &CEP, const QString &Observacao, const QString &UUID,
                                  TDateTime DataNascimento, const QStringList &Emails, const QStringList &Telefones);
    void GetContactByUUID(const QString &pUUID, QString &pResourceName, QString &pEtag);
    // A phone number as the cache keeps it; empty when it is left out.
    static QString NormalizarTelefone(const QString &pNumero, const QString &pDDD);

    // Drive.
    void SendFile(const QString &pFilePath, const QString &pFileName, bool pAbrirNaveador);
    QString GetOrCreateFolder(const QString &pName);
    static QString GetMimeType(const QString &pFileName);

    // Calendar (primary calendar, America/Sao_Paulo).
    bool EnviarOuAtualizarEventoCalendario(TDateTime Data_Inicio, TDateTime Data_Fim, TDateTime Hora_Inicio,
                                           TDateTime Hora_Fim, TCadastroAgendaStatus Status, bool DiaInteiro,
                                           const QString &Titulo, const QString &Descricao,
                                           const QString &Localizacao, const QString &UUID, bool pExibeAviso,
                                           QString &UUIDOut);
    QString GetEventId(const QString &pUUID);

    // The six scopes the link asks for and a renewal must keep.
    static const QStringList &EscoposGoogle();

protected:
    QString GetAuthorizationUrl() override;
    QStringList EscoposExigidos() const override;
    bool ConsentimentoIncompleto(const QString &pTexto) const override;
    void TokensObtidos() override;

private:
    // One request on a client of its own with the bearer token.
    TDOZuHTTPResposta Pedido(const QString &pMetodo, const QString &pUrl, const QByteArray &pCorpo = {},
                             const QString &pTipo = {}, const QList<QPair<QString, QString>> &pHeaders = {});
    // 401 or 403 on the first try: renewed, so the caller repeats once.
    bool Renovou(int pStatus, int pTentativa);
    void MostrarAviso(const QString &pTexto);
    void MostrarToast(const QString &pTexto);
    bool SincronizarPaginas();
    void LimparCache();
    QString DDDDaEmpresaAtual();
    TAbsTransaction *Trans();

    TAbsDataBase *FBase = nullptr;
    std::unique_ptr<TAbsTransaction> FTrans;
    int FUserId = 0;
    QString FName;
    QString FEmail;
    QImage FPicture;
};
