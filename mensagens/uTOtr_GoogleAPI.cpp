/*
 * Links a user's Google account and works with its profile, contacts, Drive and calendar over
 * Google's web APIs, on top of the Gmail sender it derives from. Tokens are loaded from
 * SYS_USUARIO_INTEGRACAO into the object, Pedido puts the access token on a request and
 * RefreshAccessToken stores a renewed pair. Most requests sit in a loop of at most two rounds,
 * where a 401 or 403 in the first renews the token and repeats the work. Autenticar or
 * UsuarioVinculado must come first, because they set the user and the token fields that the other
 * operations rely on. Synchronised contacts are cached in two tables.
 */
#include "mensagens/uTOtr_GoogleAPI.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QUrl>

#include "Auxiliares.h"
#include "TAbsDataBase.h"
#include "TAbsQuery.h"
#include "TAbsTransaction.h"
#include "TAnalyticsSender.h"
#include "TBaseDadosPadrao.h"
#include "TDOZuHTTP.h"
#include "TPZ_String.h"
#include "TPZ_Validacao.h"
#include "TPortaMensagem.h"
#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "config/settings/TSysCfgGeral.h"
#include "config/TSysCfgSegredo.h"
#include "links/uT_LinksLeituras.h"
#include "uT_TipoComumException.h"

namespace {

// The TIPO value of Google rows in SYS_USUARIO_INTEGRACAO. LoadTokens and SaveTokens repeat it as
// the text "TIPO = 0", so the three places must change together.
constexpr int cTipoGoogle = 0;

// Returns the pointer itself by reference, so that getInstance, the destructor and the two resets
// all read and write the same slot.
TOtr_GoogleAPI *&Instancia()
{
    static TOtr_GoogleAPI *i = nullptr;
    return i;
}

// Each service has its own setting, so one can be pointed elsewhere, for instance at a loopback
// server, without moving the others. Host drops a final "/", which is why the paths joined to it
// begin with one.
QString HostApi()
{
    return TOtr_EmailApiBase::Host("OAUTH_GOOGLE_API", "https://www.googleapis.com");
}
QString HostDrive()
{
    return TOtr_EmailApiBase::Host("GOOGLE_DRIVE_API", "https://www.googleapis.com");
}
QString HostPeople()
{
    return TOtr_EmailApiBase::Host("GOOGLE_PEOPLE_API", "https://people.googleapis.com");
}
QString HostCalendar()
{
    return TOtr_EmailApiBase::Host("GOOGLE_CALENDAR_API", "https://www.googleapis.com");
}
QString HostDriveWeb()
{
    return TOtr_EmailApiBase::Host("GOOGLE_DRIVE_WEB", "https://drive.google.com");
}

QByteArray Json(const QJsonObject &o)
{
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

// A key the reply must carry: its absence is an error, as a malformed reply is.
QJsonValue Exigir(const QJsonObject &o, const char *pChave)
{
    // Callers pass the object of a parsed reply; text that is not JSON gives an empty object and
    // so raises here as well. A key that is present with an empty or null value passes.
    const QString k = QLatin1String(pChave);
    if (!o.contains(k))
        throw TExceptionErroInterno(S("Chave \"%1\" não encontrada na resposta do Google.").arg(k));
    return o.value(k);
}

// The zero padding fixes the width at ten characters, as in "2024-03-05". EnviarOuAtualizarContato
// cuts year, month and day out by position and depends on that.
QString Data(TDateTime d)
{
    int a, m, dia;
    DecodeDate(d, a, m, dia);
    return S("%1-%2-%3").arg(a, 4, 10, QLatin1Char('0')).arg(m, 2, 10, QLatin1Char('0')).arg(dia, 2, 10, QLatin1Char('0'));
}

// Takes the day from pData and the time from pHora and ignores the other half of each, giving for
// example "2024-03-05T14:07:00". The text carries no UTC offset, so the calendar request names a
// time zone beside it.
QString DataHora(TDateTime pData, TDateTime pHora)
{
    int h, mi, s, ms;
    DecodeTime(pHora, h, mi, s, ms);
    return Data(pData) + S("T%1:%2:%3").arg(h, 2, 10, QLatin1Char('0')).arg(mi, 2, 10, QLatin1Char('0')).arg(s, 2, 10, QLatin1Char('0'));
}

}  // namespace

// A null pBase is accepted and means the default database, which is looked up at the time of use.
TOtr_GoogleAPI::TOtr_GoogleAPI(TComponent *AOwner, TAbsDataBase *pBase)
    : TOtr_GoogleEmailAPI(AOwner), FBase(pBase)
{
}

TOtr_GoogleAPI::~TOtr_GoogleAPI()
{
    // Another object of this class may be created and destroyed on its own; the slot is cleared
    // when the shared instance is the one going, so it does not keep a dangling pointer.
    if (Instancia() == this)
        Instancia() = nullptr;
}

// The shared instance has no owner and lives until INICIALIZAR or FINALIZAR deletes it; a pointer
// kept across either call is no longer valid.
TOtr_GoogleAPI *TOtr_GoogleAPI::getInstance()
{
    if (!Instancia())
        Instancia() = new TOtr_GoogleAPI(nullptr, nullptr);
    return Instancia();
}

void TOtr_GoogleAPI::INICIALIZAR()
{
    // This just discards the old instance, along with the user and tokens it held. The next
    // getInstance builds the new one, and deleting a null pointer does nothing.
    delete Instancia();
    Instancia() = nullptr;
}

void TOtr_GoogleAPI::FINALIZAR()
{
    delete Instancia();
    Instancia() = nullptr;
    // The client credentials are held by the base class and outlive the instance, so they have to
    // be dropped separately.
    TOtr_EmailApiBase::FINALIZAR();
}

// One set of desktop hooks serves all instances. SendFile tests each hook before calling it, so
// they may stay unset.
TAreaTrabalhoGoogle &TOtr_GoogleAPI::AreaTrabalho()
{
    static TAreaTrabalhoGoogle a;
    return a;
}

const QStringList &TOtr_GoogleAPI::EscoposGoogle()
{
    // The same list feeds the authorisation address and EscoposExigidos. A scope added here is
    // therefore both asked for and demanded, and existing links that lack it go back to the
    // browser at their next renewal.
    static const QStringList l = [] {
        QStringList r;
        for (const char *e : {"drive.file", "userinfo.profile", "userinfo.email", "contacts", "calendar.events",
                              "gmail.send"})
            r << S("https://www.googleapis.com/auth/") + QLatin1String(e);
        return r;
    }();
    return l;
}

// FEstado and the verifier behind DesafioPKCE must already belong to this authorisation when the
// address is built. Google gives a refresh token for offline access, and prompt=consent makes it
// give one again to an account that was linked before. The blank after each scope is the separator
// OAuth expects, percent-encoded with the rest.
QString TOtr_GoogleAPI::GetAuthorizationUrl()
{
    QString lEscopos;
    for (const QString &e : EscoposGoogle())
        lEscopos += e + QLatin1Char(' ');
    return Host("OAUTH_GOOGLE_CONTAS", "https://accounts.google.com") + S("/o/oauth2/auth?client_id=")
           + QString::fromLatin1(QUrl::toPercentEncoding(getClientId())) + S("&redirect_uri=") + RedirectUri()
           + S("&response_type=code&scope=") + QString::fromLatin1(QUrl::toPercentEncoding(lEscopos))
           + S("&prompt=consent&access_type=offline&state=") + FEstado + S("&code_challenge=") + DesafioPKCE()
           + S("&code_challenge_method=S256");
}

QStringList TOtr_GoogleAPI::EscoposExigidos() const
{
    return EscoposGoogle();
}

// True means that a consent is missing. The scopes are found as pieces of the returned text, so
// "auth/drive" is satisfied by ".../auth/drive.file".
bool TOtr_GoogleAPI::ConsentimentoIncompleto(const QString &pTexto) const
{
    // Drive and contacts are what the link is for; the other scopes are checked at renewal.
    return !pTexto.contains(QLatin1String("auth/drive")) || !pTexto.contains(QLatin1String("auth/contacts"));
}

// The base calls this after the code exchange, which is why Autenticar can link through the
// browser without saving anything itself.
void TOtr_GoogleAPI::TokensObtidos()
{
    SaveTokens(FAccessToken, FRefreshToken);
}

TAbsTransaction *TOtr_GoogleAPI::Trans()
{
    // Created at first use and then kept, so the database is chosen once. The contact cache and
    // its synchronisation share this object, and a transaction left open by one would be met by
    // the other.
    if (!FTrans)
        FTrans = std::make_unique<TAbsTransaction>(FBase ? FBase : TBaseDadosPadrao::BD());
    return FTrans.get();
}

void TOtr_GoogleAPI::MostrarAviso(const QString &pTexto)
{
    // With ExibirProgress off nothing is shown, so such callers learn of a failure from the return
    // value alone.
    if (!ExibirProgress)
        return;
    OcultarProgresso();
    TPortaMensagem::Avisar(pTexto);
}

void TOtr_GoogleAPI::MostrarToast(const QString &pTexto)
{
    // Unlike MostrarAviso this does not depend on ExibirProgress, so the notice also appears for
    // callers that show no progress.
    OcultarProgresso();
    TPortaMensagem::Toast(pTexto);
}

// ---- link and tokens --------------------------------------------------------------------

bool TOtr_GoogleAPI::Autenticar(int pUserId)
{
    // Binds the object to this user before the tokens are read, since LoadTokens and SaveTokens
    // work on FUserId.
    FUserId = pUserId;
    LoadTokens();
    // A stored token is accepted without asking Google. If it has expired, the first request gets
    // a 401 and the renewal happens there. The browser is involved when nothing is stored, and its
    // success still needs a token that is not empty.
    const bool r = !FAccessToken.isEmpty() || (GetAccessToken() && !FAccessToken.isEmpty());
    if (r)
        TAnalyticsSender::SendEvento(S("conecta_google"));
    return r;
}

bool TOtr_GoogleAPI::UsuarioVinculado(int pUserId)
{
    // More than a query: it switches the object to pUserId and replaces the tokens in memory, so
    // later calls act for that user. The answer says that a token is stored, not that Google still
    // accepts it.
    FUserId = pUserId;
    LoadTokens();
    return !FAccessToken.isEmpty();
}

void TOtr_GoogleAPI::Deslogar()
{
    // Removes the link on this side and sends nothing to Google. FUserId is kept, which lets
    // TrocarConta link the same user again.
    TAbsDataBase *b = TBaseDadosPadrao::BD();
    b->ExecuteSQL(nullptr, S("DELETE FROM SYS_USUARIO_INTEGRACAO WHERE FK_SYS_USUARIO =:USUARIO AND TIPO = :TIPO "),
                  {Variant(FUserId), Variant(cTipoGoogle)});
    LimparCache();
    FAccessToken.clear();
    FRefreshToken.clear();
}

void TOtr_GoogleAPI::LimparCache()
{
    TAbsDataBase *b = FBase ? FBase : TBaseDadosPadrao::BD();
    // Detail rows carry the ID of their master, so they go first and none is left pointing to a
    // deleted contact. Neither statement has a filter: the cache is cleared as a whole, whichever
    // user is set.
    b->ExecuteSQL(Trans(), S("DELETE FROM EMAIL_GOOGLE_DETALHE"));
    b->ExecuteSQL(Trans(), S("DELETE FROM EMAIL_GOOGLE_MASTER"));
}

bool TOtr_GoogleAPI::TrocarConta()
{
    // With the stored row gone, the LoadTokens inside Autenticar finds no token, and that forces a
    // new authorisation in which another account can be chosen.
    Deslogar();
    return Autenticar(FUserId);
}

void TOtr_GoogleAPI::LoadTokens()
{
    // Read without the lookup cache: a link made or undone a moment ago must be seen.
    const std::vector<Variant> v = TBaseDadosPadrao::BD()->GetLookup(
        Variant(FUserId), S("FK_SYS_USUARIO"), S("SYS_USUARIO_INTEGRACAO"), {S("ACCESS_TOKEN"), S("REFRESH_TOKEN")},
        S("TIPO = 0"), nullptr, false);
    // A missing row, a null column and an empty text all read as no token and do not reach
    // TSysCfgSegredo. The name passed on tells it which table and column the value came from.
    const auto L = [&v](std::size_t i, const char *pNome) {
        if (v.size() <= i || v[i].IsNull() || v[i].AsString().isEmpty())
            return QString();
        return TSysCfgSegredo::Ler(v[i].AsString(), S("SYS_USUARIO_INTEGRACAO.") + QLatin1String(pNome));
    };
    FAccessToken = L(0, "ACCESS_TOKEN");
    FRefreshToken = L(1, "REFRESH_TOKEN");
}

void TOtr_GoogleAPI::SaveTokens(const QString &pAccessToken, const QString &pRefreshToken)
{
    TAbsDataBase *b = TBaseDadosPadrao::BD();
    // Decides between insert and update, so that a user keeps one Google row. It bypasses the
    // lookup cache because a stale answer of "no row" would insert a second one.
    const Variant lId = b->GetLookup(Variant(FUserId), S("FK_SYS_USUARIO"), S("SYS_USUARIO_INTEGRACAO"), S("ID"),
                                     S("TIPO = 0"), nullptr, false);
    // An empty token is stored as null instead of a protected empty text, and LoadTokens reads
    // that null back as no token.
    const auto lSelado = [](const QString &t) { return t.isEmpty() ? Variant::Null() : Variant(TSysCfgSegredo::Proteger(t)); };
    if (lId.IsNull())
        b->ExecuteSQL(nullptr,
                      S("INSERT INTO SYS_USUARIO_INTEGRACAO (ID,FK_SYS_USUARIO,TIPO,ACCESS_TOKEN,REFRESH_TOKEN) VALUES\r"
                        "((select result from SP_GET_GENERATOR('GEN_SYS_USUARIO_INTEGRACAO')),:USUARIO,:TIPO,"
                        ":ACCESS_TOKEN,:REFRESH_TOKEN);"),
                      {Variant(FUserId), Variant(cTipoGoogle), lSelado(pAccessToken), lSelado(pRefreshToken)});
    else
        b->ExecuteSQL(nullptr,
                      S("UPDATE SYS_USUARIO_INTEGRACAO SET ACCESS_TOKEN = :ACCESS_TOKEN, REFRESH_TOKEN = :REFRESH_TOKEN "
                        "WHERE ID =:ID;"),
                      {lSelado(pAccessToken), lSelado(pRefreshToken), lId});
    FAccessToken = pAccessToken;
    FRefreshToken = pRefreshToken;
}

bool TOtr_GoogleAPI::RefreshAccessToken()
{
    // Kept for the comparison below: the row is written when the access token really changed, not
    // after a call that left it alone.
    const QString lAntes = FAccessToken;
    // A refused renewal, or one that lost a scope, goes back to the browser; its exchange stores the new tokens.
    if (!TOtr_EmailApiBase::RefreshAccessToken(true))
        return false;
    // The base may report success and still leave no token; that counts as a failure here, so
    // callers do not repeat a request with an empty bearer.
    if (FAccessToken.isEmpty())
        return false;
    if (FAccessToken != lAntes)
        SaveTokens(FAccessToken, FRefreshToken);
    return true;
}

TDOZuHTTPResposta TOtr_GoogleAPI::Pedido(const QString &pMetodo, const QString &pUrl, const QByteArray &pCorpo,
                                         const QString &pTipo, const QList<QPair<QString, QString>> &pHeaders)
{
    // A new client on the same connections for each request, so the headers of one request do not
    // pass to the next. FAccessToken is read at this moment, which is how the second round of a
    // loop sends the renewed token.
    TDOZuHTTP h = Http().NovoComMesmasConexoes();
    h.AddHeader(S("Authorization"), S("Bearer ") + FAccessToken);
    for (const auto &c : pHeaders)
        h.AddHeader(c.first, c.second);
    h.SetCorpo(pCorpo, pTipo);
    return h.HTTPMethod(pMetodo, pUrl);
}

bool TOtr_GoogleAPI::Renovou(int pStatus, int pTentativa)
{
    // The renewal is the last condition, so it runs just for a 401 or 403 in round 0. In round 1
    // the same status gives false, which keeps a permanent refusal from opening the browser again
    // and again. True tells the caller to repeat its round.
    return (pStatus == 401 || pStatus == 403) && pTentativa == 0 && RefreshAccessToken();
}

bool TOtr_GoogleAPI::LoadPerfil()
{
    MostrarProgresso(S("Carregando Perfil..."));
    if (FAccessToken.isEmpty()) {
        MostrarAviso(S("Access token não encontrado. Faça a autenticação primeiro."));
        OcultarProgresso();
        return false;
    }
    // The result speaks of the picture: FEmail and FName may already be filled when a missing or
    // refused picture makes it false.
    bool r = false;
    try {
        // Round 0 may end in a renewal and repeat; every other path leaves the loop through a
        // break.
        for (int t = 0; t < 2; ++t) {
            const TDOZuHTTPResposta p = Pedido(S("GET"), HostApi() + S("/oauth2/v1/userinfo?alt=json"));
            if ((p.StatusCode == 401 || p.StatusCode == 403) && t == 0) {
                if (RefreshAccessToken())
                    continue;
                break;
            }
            if (p.StatusCode != 200) {
                MostrarAviso(S("Erro ao obter as informações de perfil do usuário: ") + p.StatusText);
                break;
            }
            const QJsonDocument d = QJsonDocument::fromJson(p.Body);
            if (!d.isObject()) {
                MostrarAviso(S("Erro ao obter as informações de perfil do usuário."));
                break;
            }
            const QJsonObject o = d.object();
            // A missing key raises and is reported by the handler below. The fields are set one by
            // one, so a reply without "picture" has already changed the address and the name.
            FEmail = Exigir(o, "email").toString();
            FName = Exigir(o, "name").toString();
            const QString lFoto = Exigir(o, "picture").toString();
            if (lFoto.isEmpty())
                break;
            // The picture lives on a content host: it gets no bearer token, and only over HTTPS.
            const QUrl u(lFoto);
            if (u.scheme() != QLatin1String("https")
                && !(u.scheme() == QLatin1String("http") && u.host() == QLatin1String("127.0.0.1"))) {
                MostrarAviso(S("Erro ao carregar a imagem de perfil."));
                break;
            }
            // Built directly and not through Pedido, because Pedido would add the Authorization
            // header.
            TDOZuHTTP h = Http().NovoComMesmasConexoes();
            const TDOZuHTTPResposta f = h.HTTPMethod(S("GET"), lFoto);
            if (f.StatusCode != 200) {
                MostrarAviso(S("Erro ao carregar a imagem de perfil."));
                break;
            }
            if (f.Body.isEmpty())
                break;
            r = true;
            // The leading bytes choose the decoder. An image of another kind, or one that fails to
            // decode, leaves FPicture as it was.
            if (f.Body.startsWith("\xFF\xD8\xFF")) {
                QImage i;
                if (i.loadFromData(f.Body, "JPEG"))
                    FPicture = i;
            } else if (f.Body.startsWith("\x89PNG")) {
                QImage i;
                if (i.loadFromData(f.Body, "PNG")) {
                    // Transparency ends on white, as a 24-bit bitmap would show it.
                    QImage lFundo(i.size(), QImage::Format_RGB888);
                    // A new QImage has undefined pixels, so the fill must come before the drawing.
                    // The temporary painter ends with its statement, before lFundo is copied.
                    lFundo.fill(Qt::white);
                    QPainter(&lFundo).drawImage(0, 0, i);
                    FPicture = lFundo;
                }
            }
            break;
        }
    } catch (const Exception &E) {
        MostrarAviso(S("Erro ao acessar as informações do perfil: ") + E.Message());
        r = false;
    }
    OcultarProgresso();
    return r;
}

// ---- contacts ---------------------------------------------------------------------------

QString TOtr_GoogleAPI::NormalizarTelefone(const QString &pNumero, const QString &pDDD)
{
    // With area code "11", "+55 11 95555-0100" loses its first three characters and gives the
    // digits 11955550100, while "5555-0100" has eight digits and becomes 1155550100. An empty
    // result tells the caller to leave the number out.
    QString n = pNumero;
    // "+55 11 9..." : the country code goes.
    if (n.startsWith(QLatin1Char('+')))
        n = n.mid(3).trimmed();
    n = TPZ_String::GetNumber(n);
    // Eleven digits are the longest national form, two of area code and nine of a mobile number;
    // anything longer is refused rather than cut.
    if (n.size() > 11 || n.isEmpty())
        return QString();
    // Eight or nine digits carry no area code, so the company's goes in front; ten or eleven
    // already have it.
    if (n.size() < 10)
        n = pDDD + n;
    return TPZ_Validacao::setFoneMask(n, false);
}

QString TOtr_GoogleAPI::DDDDaEmpresaAtual()
{
    // Without a configuration tree there is no current company. That case, company 0 and a blank
    // area code all end in "11".
    const qint32 lEmpresa = TSysCfgGlobals::ArvorePrincipal() ? GSysCfg()->Geral()->CfgDefault()->EmpresaId : 0;
    QString d;
    if (lEmpresa != 0)
        d = DDDDaEmpresa(lEmpresa).trimmed();
    return d.isEmpty() ? S("11") : d;
}

bool TOtr_GoogleAPI::SincronizarContatos()
{
    TAbsDataBase *b = FBase ? FBase : TBaseDadosPadrao::BD();
    {
        // The block ends the query and its transaction before LimparCache and the synchronisation
        // use the same transaction object.
        TAbsQuery q(Trans());
        Trans()->StartTransaction();
        q.SQL().SetText(S("SELECT MAX(DATA_HORA) FROM EMAIL_GOOGLE_MASTER"));
        q.Open();
        const TAbsField &f = q.Field(0);
        // A cache under six hours old is used as it is: after a synchronisation at 08:00, a call
        // at 13:00 returns true at once and one at 14:30 fetches again. An empty table gives null,
        // which is not fresh.
        const bool lFresco = !f.IsNull() && f.AsDateTime() > IncHour(Now(), -6);
        q.Close();
        Trans()->Commit();
        if (lFresco)
            return true;
    }
    // Runs before the token test, so the clearing is requested even when no synchronisation can
    // follow.
    LimparCache();
    if (FAccessToken.isEmpty())
        return false;
    MostrarProgresso(S("Sincronizando Contatos..."));
    bool r = false;
    try {
        r = SincronizarPaginas();
    } catch (const Exception &E) {
        // SincronizarPaginas rolls back by itself on a refused request. This covers an exception
        // in the middle of a page, which would leave the transaction open for the next user of
        // Trans().
        if (Trans()->InTransaction())
            Trans()->Rollback();
        MostrarAviso(S("Erro ao inserir contatos no banco de dados: ") + E.Message());
        r = false;
    }
    (void)b;
    OcultarProgresso();
    return r;
}

bool TOtr_GoogleAPI::SincronizarPaginas()
{
    // All pages are written in one transaction that is committed after the last page, so a failure
    // on the third page also undoes the first two. A second round starts again from the first page
    // with new counters.
    for (int lTentativa = 0; lTentativa < 2; ++lTentativa) {
        Trans()->StartTransaction();
        TAbsQuery lMaster(Trans());
        TAbsQuery lDetalhe(Trans());
        lMaster.SQL().SetText(S("INSERT INTO EMAIL_GOOGLE_MASTER (ID, NOME, DATA_HORA) VALUES (:ID, :NOME, :DATA_HORA)"));
        lDetalhe.SQL().SetText(S("INSERT INTO EMAIL_GOOGLE_DETALHE (ID,FK_EMAIL_GOOGLE_MASTER, TIPO, DADO) values "
                                 "(:ID,:FK_EMAIL_GOOGLE_MASTER, :TIPO, :DADO)"));
        // Both statements are prepared once and then run with new parameters for each row.
        lMaster.Prepare();
        lDetalhe.Prepare();
        const QString lDDD = DDDDaEmpresaAtual();
        int lContato = 1;
        int lItem = 1;
        QString lPagina;
        bool lRenovar = false;
        for (;;) {
            QString lUrl = HostPeople() + S("/v1/people/me/connections?personFields=names,emailAddresses,phoneNumbers&pageSize=1000");
            if (!lPagina.isEmpty())
                lUrl += S("&pageToken=") + QString::fromLatin1(QUrl::toPercentEncoding(lPagina));
            const TDOZuHTTPResposta p = Pedido(S("GET"), lUrl);
            if (p.StatusCode == 401 || p.StatusCode == 403) {
                // The rollback comes before the renewal because that may wait for the operator in
                // the browser, and because the next round starts its own transaction on the same
                // object.
                Trans()->Rollback();
                if (lTentativa == 0 && RefreshAccessToken()) {
                    // The break leaves just the page loop; this flag is what lets the outer loop
                    // go on to its second round.
                    lRenovar = true;
                    break;
                }
                return false;
            }
            if (p.StatusCode != 200) {
                Trans()->Rollback();
                MostrarAviso(S("Erro ao consultar contatos: ") + p.StatusText);
                return false;
            }
            TAnalyticsSender::SendEvento(S("carrega_contato_google"));
            const QJsonObject o = QJsonDocument::fromJson(p.Body).object();
            const TDateTime lAgora = Now();
            for (const QJsonValue &c : o.value(S("connections")).toArray()) {
                // The number is taken before the filter, so skipped contacts leave gaps: if the
                // second of three has no name, the IDs are 1 and 3. The counter runs on across
                // pages, which keeps the IDs distinct.
                const int lNumero = lContato++;
                const QJsonObject co = c.toObject();
                const QJsonArray lNomes = co.value(S("names")).toArray();
                const QString lNome = lNomes.isEmpty() ? QString() : lNomes.first().toObject().value(S("displayName")).toString();
                // A contact needs a display name and at least one of the two lists. It can still
                // end without detail rows, for example when its one phone number is refused by
                // NormalizarTelefone.
                if (lNome.isEmpty() || (!co.contains(S("emailAddresses")) && !co.contains(S("phoneNumbers"))))
                    continue;
                lMaster.ParamByName(S("ID")).SetAsInteger(lNumero);
                lMaster.ParamByName(S("NOME")).SetAsString(lNome.left(200));
                lMaster.ParamByName(S("DATA_HORA")).SetAsDateTime(lAgora);
                lMaster.ExecSQL();
                // Writes one detail row under the current contact, with TIPO 0 for an address and
                // 1 for a phone. lItem is captured by reference, so detail IDs run on over all
                // contacts and pages.
                const auto lDetalheLinha = [&](int pTipo, const QString &pDado) {
                    lDetalhe.ParamByName(S("ID")).SetAsInteger(lItem++);
                    lDetalhe.ParamByName(S("FK_EMAIL_GOOGLE_MASTER")).SetAsInteger(lNumero);
                    lDetalhe.ParamByName(S("TIPO")).SetAsInteger(pTipo);
                    lDetalhe.ParamByName(S("DADO")).SetAsString(pDado.left(200));
                    lDetalhe.ExecSQL();
                };
                for (const QJsonValue &e : co.value(S("emailAddresses")).toArray()) {
                    const QString v = e.toObject().value(S("value")).toString();
                    if (!v.isEmpty())
                        lDetalheLinha(0, v);
                }
                for (const QJsonValue &f : co.value(S("phoneNumbers")).toArray()) {
                    const QString v = f.toObject().value(S("value")).toString();
                    if (v.isEmpty())
                        continue;
                    const QString lFone = NormalizarTelefone(v, lDDD);
                    if (!lFone.isEmpty())
                        lDetalheLinha(1, lFone);
                }
            }
            lPagina = o.value(S("nextPageToken")).toString();
            // Google leaves out nextPageToken on the last page, and a missing key reads as an
            // empty text.
            if (lPagina.isEmpty()) {
                Trans()->Commit();
                return true;
            }
        }
        if (!lRenovar)
            break;
    }
    return false;
}

void TOtr_GoogleAPI::GetContactByUUID(const QString &pUUID, QString &pResourceName, QString &pEtag)
{
    // Both results are emptied first, so every early return leaves them empty, whether the contact
    // does not exist or the request failed.
    pResourceName.clear();
    pEtag.clear();
    if (FAccessToken.isEmpty())
        return;
    for (int t = 0; t < 2; ++t) {
        // Declared inside the round, so after a renewal the search starts again from the first
        // page.
        QString lPagina;
        for (;;) {
            QString lUrl = HostPeople() + S("/v1/people/me/connections?personFields=userDefined&pageSize=1000");
            if (!lPagina.isEmpty())
                lUrl += S("&pageToken=") + QString::fromLatin1(QUrl::toPercentEncoding(lPagina));
            const TDOZuHTTPResposta p = Pedido(S("GET"), lUrl);
            if (p.StatusCode == 401 || p.StatusCode == 403) {
                // Leaves the page loop, and the outer loop then repeats the search with the new
                // token.
                if (Renovou(p.StatusCode, t))
                    break;
                return;
            }
            if (p.StatusCode != 200)
                return;
            const QJsonObject o = QJsonDocument::fromJson(p.Body).object();
            for (const QJsonValue &c : o.value(S("connections")).toArray())
                for (const QJsonValue &u : c.toObject().value(S("userDefined")).toArray()) {
                    const QJsonObject uo = u.toObject();
                    // The contacts are read page by page and compared here. Key and value must
                    // match in the same entry, the one EnviarOuAtualizarContato writes.
                    if (uo.value(S("key")).toString() == QLatin1String("UUID") && uo.value(S("value")).toString() == pUUID) {
                        pResourceName = c.toObject().value(S("resourceName")).toString();
                        pEtag = c.toObject().value(S("etag")).toString();
                        // Stops at the first match, so later pages are not requested and a second
                        // contact with the same UUID is not seen.
                        return;
                    }
                }
            lPagina = o.value(S("nextPageToken")).toString();
            if (lPagina.isEmpty())
                return;
        }
    }
}

bool TOtr_GoogleAPI::EnviarOuAtualizarContato(const QString &Nome, const QString &Empresa, const QString &Contato,
                                              const QString &Endereco, const QString &Cidade, const QString &Estado,
                                              const QString &CEP, const QString &Observacao, const QString &UUID,
                                              TDateTime DataNascimento, const QStringList &Emails,
                                              const QStringList &Telefones)
{
    if (FAccessToken.isEmpty())
        return false;
    MostrarProgresso(S("Enviando Contato..."));
    bool r = false;
    for (int t = 0; t < 2; ++t) {
        QString lRecurso, lEtag;
        // Searched again in each round so that the etag is current. The search may itself renew
        // the token, in which case the request below already uses the new one.
        GetContactByUUID(UUID, lRecurso, lEtag);
        const bool lExiste = !lRecurso.isEmpty();
        // The People API keeps these fields as lists, so even a single value must be wrapped in an
        // array.
        const auto Um = [](const QJsonObject &o) { return QJsonArray{o}; };
        QJsonObject c;
        if (!Nome.isEmpty())
            c.insert(S("names"), Um({{S("givenName"), Nome}}));
        if (!Empresa.isEmpty())
            c.insert(S("organizations"), Um({{S("name"), Empresa}}));
        if (!Contato.isEmpty())
            c.insert(S("relations"), Um({{S("type"), S("contact")}, {S("person"), Contato}}));
        const auto Valores = [](const QStringList &l) {
            QJsonArray a;
            for (const QString &v : l)
                a.append(QJsonObject{{S("value"), v}});
            return a;
        };
        if (!Emails.isEmpty())
            c.insert(S("emailAddresses"), Valores(Emails));
        if (!Telefones.isEmpty())
            c.insert(S("phoneNumbers"), Valores(Telefones));
        if (!Endereco.isEmpty())
            c.insert(S("addresses"), Um({{S("streetAddress"), Endereco}, {S("city"), Cidade}, {S("region"), Estado},
                                         {S("postalCode"), CEP}}));
        if (!Observacao.isEmpty())
            c.insert(S("biographies"), Um({{S("value"), Observacao}}));
        // This mark is how the next call finds the contact again; a contact sent without it would
        // not be recognised.
        if (!UUID.isEmpty())
            c.insert(S("userDefined"), Um({{S("key"), S("UUID")}, {S("value"), UUID}}));
        // A zero date stands for no birthday. Otherwise "2024-03-05" is cut at positions 0, 5 and
        // 8 into "2024", "03" and "05".
        if (DataNascimento > 0) {
            const QString d = Data(DataNascimento);
            c.insert(S("birthdays"), Um({{S("date"), QJsonObject{{S("year"), d.left(4)}, {S("month"), d.mid(5, 2)},
                                                                  {S("day"), d.mid(8, 2)}}}}));
        }
        if (lExiste) {
            // An update must return the etag that was read: Google refuses it if the contact has
            // changed since then.
            c.insert(S("resourceName"), lRecurso);
            c.insert(S("etag"), lEtag);
        }
        // The update mask names all nine fields, so one left out of the body above because its
        // input was empty is cleared at Google, not kept. A field added to the body must be added
        // to the mask too, or the update ignores it.
        const TDOZuHTTPResposta p =
            lExiste ? Pedido(S("PATCH"),
                             HostPeople() + S("/v1/") + lRecurso
                                 + S(":updateContact?updatePersonFields=names,organizations,relations,emailAddresses,"
                                     "phoneNumbers,addresses,biographies,userDefined,birthdays"),
                             Json(c), S("application/json"))
                    : Pedido(S("POST"), HostPeople() + S("/v1/people:createContact"), Json(c), S("application/json"));
        if (p.StatusCode == 401 || p.StatusCode == 403) {
            if (Renovou(p.StatusCode, t))
                continue;
            break;
        }
        if (p.StatusCode == 200) {
            r = true;
            MostrarAviso(lExiste ? S("Contato atualizado com sucesso!") : S("Contato criado com sucesso!"));
        } else {
            MostrarAviso(S("Erro ao enviar contato: [%1] %2").arg(p.StatusCode).arg(p.StatusText));
        }
        break;
    }
    OcultarProgresso();
    return r;
}

bool TOtr_GoogleAPI::EnviarContato(const QString &Nome, const QString &Email, const QString &Telefone,
                                   const QString &Endereco, const QString &Cidade, const QString &Estado,
                                   const QString &CEP, const QString &Observacao)
{
    if (FAccessToken.isEmpty())
        return false;
    MostrarProgresso(S("Enviando Contato..."));
    bool r = false;
    try {
        // One request with no search and no UUID mark, so each successful call creates another
        // contact, even for the same person.
        QJsonObject c;
        c.insert(S("names"), QJsonArray{QJsonObject{{S("givenName"), Nome}}});
        if (!Email.isEmpty())
            c.insert(S("emailAddresses"), QJsonArray{QJsonObject{{S("value"), Email}}});
        if (!Telefone.isEmpty())
            c.insert(S("phoneNumbers"), QJsonArray{QJsonObject{{S("value"), Telefone}}});
        // Collects the filled address parts; when all four are empty the contact gets no address
        // entry at all.
        QJsonObject e;
        for (const auto &[k, v] : {std::pair{"streetAddress", Endereco}, std::pair{"city", Cidade},
                                   std::pair{"region", Estado}, std::pair{"postalCode", CEP}})
            if (!v.isEmpty())
                e.insert(QLatin1String(k), v);
        if (!e.isEmpty())
            c.insert(S("addresses"), QJsonArray{e});
        if (!Observacao.isEmpty())
            c.insert(S("biographies"), QJsonArray{QJsonObject{{S("value"), Observacao}}});
        const TDOZuHTTPResposta p =
            Pedido(S("POST"), HostPeople() + S("/v1/people:createContact"), Json(c), S("application/json"));
        if (p.StatusCode == 200) {
            TAnalyticsSender::SendEvento(S("envia_contato_google"));
            MostrarAviso(S("Contato enviado com sucesso!"));
            r = true;
        } else {
            MostrarAviso(S("Erro ao enviar contato: [%1] %2").arg(p.StatusCode).arg(p.StatusText));
        }
    } catch (const Exception &E) {
        MostrarAviso(S("Erro ao enviar contato: ") + E.Message());
    }
    OcultarProgresso();
    return r;
}

// ---- Drive ------------------------------------------------------------------------------

QString TOtr_GoogleAPI::GetMimeType(const QString &pFileName)
{
    static const QHash<QString, QString> kTipos = {
        {S("txt"), S("text/plain")},
        {S("html"), S("text/html")},
        {S("htm"), S("text/html")},
        {S("jpg"), S("image/jpeg")},
        {S("jpeg"), S("image/jpeg")},
        {S("png"), S("image/png")},
        {S("gif"), S("image/gif")},
        {S("bmp"), S("image/bmp")},
        {S("pdf"), S("application/pdf")},
        {S("doc"), S("application/msword")},
        {S("docx"), S("application/vnd.openxmlformats-officedocument.wordprocessingml.document")},
        {S("xls"), S("application/vnd.ms-excel")},
        {S("xlsx"), S("application/vnd.openxmlformats-officedocument.spreadsheetml.sheet")},
        {S("ppt"), S("application/vnd.ms-powerpoint")},
        {S("pptx"), S("application/vnd.openxmlformats-officedocument.presentationml.presentation")},
        {S("zip"), S("application/zip")},
        {S("rar"), S("application/vnd.rar")},
        {S("csv"), S("text/csv")},
        {S("mp3"), S("audio/mpeg")},
        {S("mp4"), S("video/mp4")},
        {S("avi"), S("video/x-msvideo")},
        {S("mkv"), S("video/x-matroska")},
        {S("json"), S("application/json")},
        {S("xml"), S("application/xml")},
        {S("svg"), S("image/svg+xml")},
        {S("exe"), S("application/octet-stream")},
        {S("bin"), S("application/octet-stream")},
        {S("ogg"), S("audio/ogg")},
        {S("wav"), S("audio/wav")},
        {S("flac"), S("audio/flac")},
    };
    // The text after the last dot decides, in any letter case: "Foto.JPG" gives image/jpeg and
    // "a.tar.zip" gives application/zip. A name without a dot or with an unlisted extension is
    // sent as plain bytes.
    const qsizetype p = pFileName.lastIndexOf(QLatin1Char('.'));
    if (p < 0)
        return S("application/octet-stream");
    return kTipos.value(pFileName.mid(p + 1).toLower(), S("application/octet-stream"));
}

QString TOtr_GoogleAPI::GetOrCreateFolder(const QString &pName)
{
    if (FAccessToken.isEmpty()) {
        MostrarAviso(S("Access token não encontrado. Faça a autenticação primeiro."));
        return QString();
    }
    try {
        for (int t = 0; t < 2; ++t) {
            // The name goes into Drive's query quoted, its own quotes and backslashes escaped.
            QString lNome = pName;
            // Backslashes must be doubled first; done later, that step would also double the ones
            // added in front of the quotes.
            lNome.replace(QLatin1Char('\\'), S("\\\\")).replace(QLatin1Char('\''), S("\\'"));
            const QString q = S("mimeType=\"application/vnd.google-apps.folder\" and name=\"%1\"")
                                  .arg(QString(lNome).replace(QLatin1Char('"'), S("\\\"")));
            const TDOZuHTTPResposta p =
                Pedido(S("GET"), HostDrive() + S("/drive/v3/files?q=") + QString::fromLatin1(QUrl::toPercentEncoding(q))
                                     + S("&fields=files(id,name)"));
            if (p.StatusCode == 401 || p.StatusCode == 403) {
                if (Renovou(p.StatusCode, t))
                    continue;
                return QString();
            }
            if (p.StatusCode != 200) {
                MostrarAviso(S("Erro ao verificar a pasta: ") + p.StatusText);
                return QString();
            }
            // A reply without "files" raises instead of passing for an empty list, which would
            // create a second folder. Under the drive.file scope Drive lists what this application
            // created or was given, so a folder the user made by hand under the same name is not
            // found.
            const QJsonArray lArquivos = Exigir(QJsonDocument::fromJson(p.Body).object(), "files").toArray();
            if (!lArquivos.isEmpty())
                return lArquivos.first().toObject().value(S("id")).toString();
            const TDOZuHTTPResposta c =
                Pedido(S("POST"), HostDrive() + S("/drive/v3/files"),
                       Json({{S("name"), pName}, {S("mimeType"), S("application/vnd.google-apps.folder")}}),
                       S("application/json"));
            if (c.StatusCode == 401 || c.StatusCode == 403) {
                // The next round starts with the search again, not with the creation.
                if (Renovou(c.StatusCode, t))
                    continue;
                return QString();
            }
            if (c.StatusCode != 200) {
                MostrarAviso(S("Erro ao criar a pasta: ") + c.StatusText);
                return QString();
            }
            return QJsonDocument::fromJson(c.Body).object().value(S("id")).toString();
        }
    } catch (const Exception &E) {
        MostrarAviso(S("Erro: ") + E.Message());
    }
    return QString();
}

void TOtr_GoogleAPI::SendFile(const QString &pFilePath, const QString &pFileName, bool pAbrirNaveador)
{
    MostrarProgresso(S("Enviando Arquivo..."));
    // Returns nothing, so "return lFim();" hides the progress text and leaves in one statement.
    const auto lFim = [this] { OcultarProgresso(); };
    if (FAccessToken.isEmpty()) {
        MostrarAviso(S("Access token não encontrado. Faça a autenticação primeiro."));
        return lFim();
    }
    // Checked before any request: an empty or missing file would leave an empty copy on the Drive.
    const QFileInfo lInfo(pFilePath);
    if (!lInfo.isFile()) {
        MostrarAviso(S("Arquivo não encontrado: ") + pFilePath);
        return lFim();
    }
    if (lInfo.size() == 0) {
        MostrarAviso(S("O arquivo está vazio: ") + pFilePath);
        return lFim();
    }
    for (int t = 0; t < 2; ++t) {
        // Looked up in each round. GetOrCreateFolder has its own two rounds and may already have
        // renewed the token before the upload begins.
        const QString lPasta = GetOrCreateFolder(S("Zelnar"));
        if (lPasta.isEmpty()) {
            MostrarAviso(S("Erro ao localizar ou criar a pasta \"Zelnar\"."));
            return lFim();
        }
        // The type follows the name the file will have on the Drive, not the path it is read from.
        const QString lTipo = GetMimeType(pFileName);
        try {
            // A resumable upload takes two requests: this one sends name, folder and type, and its
            // reply gives in the Location header the address that receives the content.
            const TDOZuHTTPResposta s = Pedido(
                S("POST"), HostDrive() + S("/upload/drive/v3/files?uploadType=resumable"),
                Json({{S("name"), pFileName}, {S("parents"), QJsonArray{lPasta}}, {S("mimeType"), lTipo}}),
                S("application/json"));
            if (s.StatusCode == 401 || s.StatusCode == 403) {
                if (Renovou(s.StatusCode, t))
                    continue;
                return lFim();
            }
            if (s.StatusCode != 200) {
                MostrarAviso(S("Erro ao iniciar a sessão de upload: ") + s.StatusText);
                return lFim();
            }
            const QString lDestino = s.Header(S("Location"));
            if (lDestino.isEmpty()) {
                MostrarAviso(S("Erro ao iniciar a sessão de upload."));
                return lFim();
            }
            // The session address is Google's own: it must stay on the Drive host's scheme rules.
            const QUrl lDestinoUrl(lDestino);
            if (lDestinoUrl.scheme() != QLatin1String("https") && lDestinoUrl.host() != QLatin1String("127.0.0.1")) {
                MostrarAviso(S("Erro ao iniciar a sessão de upload."));
                return lFim();
            }
            QFile f(pFilePath);
            if (!f.open(QIODevice::ReadOnly))
                throw TExceptionErroInterno(S("Não foi possível ler o arquivo: ") + pFilePath);
            // The whole file is held in memory, and the range below uses the size actually read,
            // not the one seen in the earlier check.
            const QByteArray lConteudo = f.readAll();
            f.close();
            const qint64 n = lConteudo.size();
            // The content goes as one range whose last position is inclusive: a file of 10 bytes
            // sends "bytes 0-9/10".
            const TDOZuHTTPResposta u =
                Pedido(S("PUT"), lDestino, lConteudo, lTipo,
                       {{S("Content-Range"), S("bytes 0-%1/%2").arg(n - 1).arg(n)}});
            if (u.StatusCode == 401 || u.StatusCode == 403) {
                // A renewal at this point repeats the round from the folder on, which opens a new
                // upload session for the new token.
                if (Renovou(u.StatusCode, t))
                    continue;
                return lFim();
            }
            // Any 2xx status is accepted for the content, while the requests before it must answer
            // exactly 200.
            if (u.StatusCode < 200 || u.StatusCode > 299) {
                MostrarAviso(S("Erro no upload: ") + u.StatusText);
                return lFim();
            }
            const QJsonDocument d = QJsonDocument::fromJson(u.Body);
            if (!d.isObject() || !d.object().contains(S("id"))) {
                MostrarAviso(S("Erro ao processar a resposta do upload."));
                return lFim();
            }
            OcultarProgresso();
            TAnalyticsSender::SendEvento(S("envio_arquivo_google_drive"));
            const QString lId = d.object().value(S("id")).toString();
            const QString lLink = HostDriveWeb() + S("/file/d/") + lId + S("/view?usp=sharing");
            if (pAbrirNaveador) {
                if (AreaTrabalho().AbrirLink)
                    AreaTrabalho().AbrirLink(lLink);
            } else {
                MostrarToast(S("Upload realizado com sucesso! ID do arquivo: ") + lId
                             + S("\rO link foi copiado para a área de transferência."));
                if (AreaTrabalho().Copiar)
                    AreaTrabalho().Copiar(lLink);
            }
        } catch (const Exception &E) {
            MostrarAviso(S("Erro no upload: ") + E.Message());
        }
        // Success, a reported error and a caught exception all end here; the loop goes round again
        // just after a renewal.
        return lFim();
    }
    lFim();
}

// ---- Calendar ---------------------------------------------------------------------------

QString TOtr_GoogleAPI::GetEventId(const QString &pUUID)
{
    // pUUID is Google's own event ID, as handed out in UUIDOut by an earlier send. An empty one is
    // turned away first, since the address would then name the event list instead of one event.
    if (FAccessToken.isEmpty() || pUUID.isEmpty())
        return QString();
    for (int t = 0; t < 2; ++t) {
        const TDOZuHTTPResposta p = Pedido(
            S("GET"), HostCalendar() + S("/calendar/v3/calendars/primary/events/")
                          + QString::fromLatin1(QUrl::toPercentEncoding(pUUID)));
        if (Renovou(p.StatusCode, t))
            continue;
        // A status other than 200 reads as no such event, and the caller then deletes nothing and
        // creates a new one.
        return p.StatusCode == 200 ? pUUID : QString();
    }
    return QString();
}

bool TOtr_GoogleAPI::EnviarOuAtualizarEventoCalendario(TDateTime Data_Inicio, TDateTime Data_Fim,
                                                       TDateTime Hora_Inicio, TDateTime Hora_Fim,
                                                       TCadastroAgendaStatus Status, bool DiaInteiro,
                                                       const QString &Titulo, const QString &Descricao,
                                                       const QString &Localizacao, const QString &UUID,
                                                       bool pExibeAviso, QString &UUIDOut)
{
    UUIDOut.clear();
    if (FAccessToken.isEmpty())
        return false;
    MostrarProgresso(S("Enviando Evento..."));
    bool r = false;
    for (int t = 0; t < 2; ++t) {
        UUIDOut.clear();
        const QString lExistente = GetEventId(UUID);
        QJsonObject e;
        // Google tells the two kinds of event apart by the key: "date" for a whole day, "dateTime"
        // for a fixed hour. The hours are meant as São Paulo time, because DataHora writes no
        // offset.
        if (DiaInteiro) {
            e.insert(S("start"), QJsonObject{{S("date"), Data(Data_Inicio)}});
            e.insert(S("end"), QJsonObject{{S("date"), Data(Data_Fim)}});
        } else {
            e.insert(S("start"), QJsonObject{{S("dateTime"), DataHora(Data_Inicio, Hora_Inicio)},
                                             {S("timeZone"), S("America/Sao_Paulo")}});
            e.insert(S("end"), QJsonObject{{S("dateTime"), DataHora(Data_Fim, Hora_Fim)},
                                           {S("timeZone"), S("America/Sao_Paulo")}});
        }
        if (!Localizacao.isEmpty())
            e.insert(S("location"), Localizacao);
        if (!Descricao.isEmpty())
            e.insert(S("description"), Descricao);
        // Cancelled is the one status passed on; for the others the key is left out and Google
        // applies its default.
        if (Status == CadAgeSt_Cancelado)
            e.insert(S("status"), S("cancelled"));
        if (!Titulo.isEmpty())
            e.insert(S("summary"), Titulo);
        const QString lEventos = HostCalendar() + S("/calendar/v3/calendars/primary/events");
        // An existing event is replaced, not edited: it is deleted and a new one is created with
        // another ID. The caller must therefore store UUIDOut in place of the UUID it passed in.
        if (!lExistente.isEmpty())
            Pedido(S("DELETE"), lEventos + QLatin1Char('/') + QString::fromLatin1(QUrl::toPercentEncoding(lExistente)));
        const TDOZuHTTPResposta p = Pedido(S("POST"), lEventos, Json(e), S("application/json"));
        // The next round checks for the event again before sending, now with the renewed token.
        if (Renovou(p.StatusCode, t))
            continue;
        if (p.StatusCode == 200) {
            r = true;
            // Filled on success alone; it was emptied at the start, so after a failure the caller
            // finds no ID.
            UUIDOut = QJsonDocument::fromJson(p.Body).object().value(S("id")).toString();
            // pExibeAviso silences the success message; an error is still passed to MostrarAviso.
            if (pExibeAviso)
                MostrarAviso(lExistente.isEmpty() ? S("Evento criado com sucesso!") : S("Evento atualizado com sucesso!"));
        } else {
            MostrarAviso(S("Erro ao enviar evento: [%1] %2").arg(p.StatusCode).arg(p.StatusText));
        }
        break;
    }
    OcultarProgresso();
    return r;
}
