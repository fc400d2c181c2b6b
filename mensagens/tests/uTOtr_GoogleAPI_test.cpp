/*
 * Tests the Google integration of a user against a fake provider and a test database: linking the
 * account, profile, contacts, Drive uploads and calendar events. Vinculado gives a client that is
 * already linked, the scripted answers play Google's part, and the checks look at the requests
 * sent, the database rows written and the notices, events, copied text and opened links that the
 * fixture records. TOtr_GoogleAPI::getInstance is used for the link itself. Several cases follow
 * one rule through: an expired or incomplete token must be renewed or granted again before the
 * work is repeated.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QUrl>
#include <QUrlQuery>

#include "GoogleFalso.h"
#include "TAnalyticsSender.h"
#include "TPortaMensagem.h"
#include "config/TSysCfgSegredo.h"
#include "mensagens/uTOtr_GoogleAPI.h"

// Lets gtest print QString values as text in its failure messages; found through the namespace of
// its argument.
inline void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace {

// ---- link and tokens --------------------------------------------------------------------

TEST_F(Google, ConsentimentoSemContatosPedeDeNovoENadaTroca)
{
    // The code and the state are right, but the user granted Drive alone. The scope list in the
    // return is enough to refuse it, so the code is not exchanged and nothing is stored.
    Retorno = QStringLiteral("code=abc&state={state}&scope=https://www.googleapis.com/auth/drive.file");
    TOtr_GoogleAPI *g = TOtr_GoogleAPI::getInstance();
    EXPECT_FALSE(g->Autenticar(1));
    Navegador.join();
    EXPECT_TRUE(Pagina.contains(QStringLiteral("Consentimento Necessário"))) << Pagina.toStdString();
    // The page offers a way back so that the user can give the consent again.
    EXPECT_TRUE(Pagina.contains(QStringLiteral("Voltar")));
    EXPECT_TRUE(Pedidos(QStringLiteral("/token")).isEmpty());
    EXPECT_EQ(Linhas("SYS_USUARIO_INTEGRACAO"), 0);
    EXPECT_FALSE(Eventos.contains(QStringLiteral("conecta_google")));
}

TEST_F(Google, VinculoGuardaTokensSeladosEUmaLinhaPorUsuario)
{
    Provedor.Responder(QStringLiteral("/token"), 200, R"({"access_token":"ga1","refresh_token":"gr1"})");
    TOtr_GoogleAPI *g = TOtr_GoogleAPI::getInstance();
    EXPECT_TRUE(g->Autenticar(1));
    Navegador.join();
    EXPECT_TRUE(Pagina.contains(QStringLiteral("Autenticação Concluída!")));
    // The consent asked for the six scopes.
    const QString lEscopos = QUrlQuery(QUrl(UrlAutorizacao).query()).queryItemValue(QStringLiteral("scope"), QUrl::FullyDecoded);
    // The scopes are joined with a blank after each one, the last included, hence the blank added
    // to the expected text.
    EXPECT_EQ(lEscopos, QString::fromLatin1(kTodosEscopos) + QLatin1Char(' '));
    const QString lAccess = Valor(QStringLiteral("select ACCESS_TOKEN from SYS_USUARIO_INTEGRACAO where FK_SYS_USUARIO = 1 and TIPO = 0")).AsString();
    // The token must not be readable in the table: neither equal to the stored text nor part of
    // it. TSysCfgSegredo::Ler turns it back into the original.
    EXPECT_NE(lAccess, QStringLiteral("ga1"));
    EXPECT_FALSE(lAccess.contains(QStringLiteral("ga1")));
    EXPECT_EQ(TSysCfgSegredo::Ler(lAccess, QStringLiteral("t")), QStringLiteral("ga1"));
    EXPECT_TRUE(Eventos.contains(QStringLiteral("conecta_google")));

    // Linked: no request, no browser; a new link of the same user updates its row.
    Provedor.LimparRecebidas();
    // The count of browser openings is kept because the first link already raised it; only a
    // difference would show a new sign-in.
    const int lAberturas = Aberturas;
    EXPECT_TRUE(g->UsuarioVinculado(1));
    EXPECT_TRUE(g->Autenticar(1));
    EXPECT_EQ(Provedor.Quantidade(), 0);
    EXPECT_EQ(Aberturas, lAberturas);
    Provedor.Responder(QStringLiteral("/token"), 200, R"({"access_token":"ga2","refresh_token":"gr2"})");
    // TrocarConta signs in again although the user is linked, where Autenticar just returned true.
    // The row of the user is updated, so the table still has one.
    EXPECT_TRUE(g->TrocarConta());
    Navegador.join();
    EXPECT_EQ(Linhas("SYS_USUARIO_INTEGRACAO"), 1);
    // Asking about a user without a link gives false and leaves the link of user 1 untouched, as
    // the next check shows.
    EXPECT_FALSE(g->UsuarioVinculado(2));
    EXPECT_TRUE(g->UsuarioVinculado(1));
}

TEST_F(Google, RenovacaoSemUmEscopoVoltaAoNavegadorENaoGuardaOToken)
{
    TOtr_GoogleAPI *g = Vinculado();
    Provedor.Responder(QStringLiteral("/oauth2/v1/userinfo"), 401, "{}");
    // Both kinds of token request go to the same path and are told apart by grant_type: a renewal
    // gets a token with a scope missing, a code exchange gets the full pair.
    Provedor.Responder(QStringLiteral("/token"), [](const TFakeHttpServer::TRequisicao &r) {
        TFakeHttpServer::TResposta a;
        a.Corpo = QJsonDocument::fromJson(r.Corpo).object().value(QStringLiteral("grant_type")).toString() == QLatin1String("refresh_token")
                      // gmail.send left out
                      ? QByteArray(R"({"access_token":"parcial","scope":"https://www.googleapis.com/auth/drive.file https://www.googleapis.com/auth/contacts"})")
                      : QByteArray(R"({"access_token":"ga3","refresh_token":"gr3"})");
        return a;
    });
    // The profile gets 401, the renewal brings parcial, which lacks a scope, and the client goes
    // to the browser once and receives ga3. The profile keeps answering 401, so the return value
    // is not checked.
    g->LoadPerfil();
    Navegador.join();
    EXPECT_EQ(Aberturas, 1);
    g->UsuarioVinculado(1);
    const QString lGuardado = TSysCfgSegredo::Ler(
        Valor(QStringLiteral("select ACCESS_TOKEN from SYS_USUARIO_INTEGRACAO where FK_SYS_USUARIO = 1")).AsString(), QStringLiteral("t"));
    // The stored token is the one from the new consent. parcial must not reach the table, or later
    // calls would run with a token that cannot send mail.
    EXPECT_EQ(lGuardado, QStringLiteral("ga3"));
}

TEST_F(Google, DeslogarDesfazOVinculoEEsvaziaOsContatosDeTodos)
{
    TOtr_GoogleAPI *g = Vinculado();
    Executar(QStringLiteral("insert into EMAIL_GOOGLE_MASTER (ID, NOME) values (1, 'A')"));
    Executar(QStringLiteral("insert into EMAIL_GOOGLE_DETALHE (ID, FK_EMAIL_GOOGLE_MASTER, TIPO, DADO) values (1, 1, 0, 'a@b.c')"));
    // The contact rows name no user, so logging out empties the cache as a whole along with the
    // link. No request goes to the provider.
    g->Deslogar();
    EXPECT_FALSE(g->UsuarioVinculado(1));
    EXPECT_EQ(Linhas("SYS_USUARIO_INTEGRACAO"), 0);
    EXPECT_EQ(Linhas("EMAIL_GOOGLE_MASTER"), 0);
    EXPECT_EQ(Linhas("EMAIL_GOOGLE_DETALHE"), 0);
    EXPECT_EQ(Provedor.Quantidade(), 0);
}

TEST_F(Google, PerfilComFotoPngTransparenteFicaSobreBrancoEGifMantemAAnterior)
{
    TOtr_GoogleAPI *g = Vinculado();
    // PNG keeps the alpha channel, which makes this a fully transparent picture as the client
    // receives it.
    QImage lTransparente(4, 4, QImage::Format_ARGB32);
    lTransparente.fill(Qt::transparent);
    QByteArray lPng;
    QBuffer b(&lPng);
    b.open(QIODevice::WriteOnly);
    lTransparente.save(&b, "PNG");
    // The picture address points back to the fake server, so the download can be scripted and its
    // headers examined.
    Provedor.Responder(QStringLiteral("/oauth2/v1/userinfo"), 200,
                       QStringLiteral(R"({"email":"loja@gmail.com","name":"Loja","picture":"%1/foto.png"})")
                           .arg(Provedor.Url()).toUtf8());
    Provedor.Responder(QStringLiteral("/foto.png"), 200, lPng, QStringLiteral("image/png"));
    EXPECT_TRUE(g->LoadPerfil());
    EXPECT_EQ(g->Name(), QStringLiteral("Loja"));
    EXPECT_EQ(g->Email(), QStringLiteral("loja@gmail.com"));
    ASSERT_FALSE(g->Picture().isNull());
    // Qt::transparent is black with zero alpha. Dropping the alpha alone would give a black pixel;
    // white shows that the picture was painted over a white ground.
    EXPECT_EQ(g->Picture().pixelColor(1, 1), QColor(Qt::white));
    // The picture is fetched without the account's token.
    EXPECT_FALSE(Pedidos(QStringLiteral("/foto.png")).first().TemHeader(QStringLiteral("Authorization")));
    EXPECT_EQ(Pedidos(QStringLiteral("/oauth2/v1/userinfo")).first().Header(QStringLiteral("Authorization")),
              QStringLiteral("Bearer ga1"));
    Provedor.Responder(QStringLiteral("/foto.png"), 200, "GIF89a....", QStringLiteral("image/gif"));
    // The GIF answer brings no new picture, yet the profile still loads and the earlier picture
    // stays. A failed download must not blank it.
    EXPECT_TRUE(g->LoadPerfil());
    EXPECT_EQ(g->Picture().pixelColor(1, 1), QColor(Qt::white));
}

// ---- contacts ---------------------------------------------------------------------------

TEST(GoogleTelefone, NormalizaComoOCacheGuarda)
{
    struct Caso {
        const char *numero, *esperado;
    };
    // The country code 55 is dropped first, so the first number has 11 digits left: area code 11
    // and a nine-digit number, written without a blank. With an eight-digit number a blank follows
    // the area code, as in (21) 3333-4444. An empty result means that the number has no usable
    // form.
    const Caso casos[] = {
        {"+55 11 98765-4321", "(11)98765-4321"},
        {"8765-4321", "(47) 8765-4321"},         // eight digits: the company's area code
        {"98765-4321", "(47)98765-4321"},         // nine digits: the area code too (under ten)
        {"(21) 3333-4444", "(21) 3333-4444"},
        {"011 98765 43210", ""},                  // twelve digits: left out
        {"sem numero", ""},
    };
    // The area code is passed in as 47, so the rule can be tested without a company record.
    for (const Caso &c : casos)
        EXPECT_EQ(TOtr_GoogleAPI::NormalizarTelefone(QString::fromUtf8(c.numero), QStringLiteral("47")),
                  QString::fromUtf8(c.esperado))
            << c.numero;
}

TEST_F(Google, SincronizaPaginasNumerandoEmSequencia)
{
    TOtr_GoogleAPI *g = Vinculado();
    Provedor.Responder(QStringLiteral("/v1/people/me/connections"), [](const TFakeHttpServer::TRequisicao &r) {
        TFakeHttpServer::TResposta a;
        // The page token travels in the query, which is part of Caminho. A request without it gets
        // the first page, whose nextPageToken leads to the second.
        if (!r.Caminho.contains(QLatin1String("pageToken=p2")))
            a.Corpo = R"({"connections":[
                {"names":[{"displayName":"Ana"}],"emailAddresses":[{"value":"ana@x.com"},{"value":""}],
                 "phoneNumbers":[{"value":"+55 11 98765-4321"},{"value":"1234567890123"}]},
                {"names":[{"displayName":"Sem Dados"}]},
                {"names":[{"displayName":"Bia"}],"emailAddresses":[]}],"nextPageToken":"p2"})";
        else
            a.Corpo = R"({"connections":[{"names":[{"displayName":"Caio"}],"phoneNumbers":[{"value":"8765-4321"}]}]})";
        return a;
    });
    EXPECT_TRUE(g->SincronizarContatos());
    // Ana 1, the one without data uses 2, Bia 3 (no detail), Caio 4 from the second page.
    EXPECT_EQ(Linhas("EMAIL_GOOGLE_MASTER"), 3);
    // Numbers go up for each contact read, not for each one stored, and carry on across pages. The
    // gap at 2 is therefore correct.
    EXPECT_EQ(Valor(QStringLiteral("select list(ID || ':' || NOME, ',') from (select ID, NOME from EMAIL_GOOGLE_MASTER order by ID)")).AsString(),
              QStringLiteral("1:Ana,3:Bia,4:Caio"));
    // The fields are ID, contact, TIPO and value, with TIPO 0 for an address and 1 for a
    // telephone. The empty address and the 13-digit number are left out without using up an ID.
    // Caio's eight digits gain an area code, 11 in this database.
    EXPECT_EQ(Valor(QStringLiteral("select list(ID || ':' || FK_EMAIL_GOOGLE_MASTER || ':' || TIPO || ':' || DADO, ',') from "
                                   "(select * from EMAIL_GOOGLE_DETALHE order by ID)")).AsString(),
              QStringLiteral("1:1:0:ana@x.com,2:1:1:(11)98765-4321,3:4:1:(11) 8765-4321"));
    // The event count matches the two pages fetched, not the three contacts stored.
    EXPECT_EQ(Eventos.count(QStringLiteral("carrega_contato_google")), 2);

    // Fresh: no request. Six hours and a minute later: rebuilt from scratch.
    Provedor.LimparRecebidas();
    EXPECT_TRUE(g->SincronizarContatos());
    EXPECT_EQ(Provedor.Quantidade(), 0);
    // The age of the rows decides whether the cache is still good, so moving DATA_HORA back stands
    // in for the waiting time.
    Executar(QStringLiteral("update EMAIL_GOOGLE_MASTER set DATA_HORA = dateadd(-361 minute to current_timestamp)"));
    Executar(QStringLiteral("insert into EMAIL_GOOGLE_MASTER (ID, NOME, DATA_HORA) values (99, 'Antigo', dateadd(-361 minute to current_timestamp))"));
    EXPECT_TRUE(g->SincronizarContatos());
    // Both pages are requested again, and the count of 3 below shows that the row with ID 99 went
    // away with the old cache instead of staying beside the new contacts.
    EXPECT_EQ(Pedidos(QStringLiteral("/v1/people/me/connections")).size(), 2);
    EXPECT_EQ(Linhas("EMAIL_GOOGLE_MASTER"), 3);
}

TEST_F(Google, SincronizacaoQueFalhaDeixaOCacheVazio)
{
    TOtr_GoogleAPI *g = Vinculado();
    // Failures are shown to the user only with this flag on, and the notice is checked at the end.
    g->ExibirProgress = true;
    // A day-old row is past the limit of the cache, so the synchronisation really goes to the
    // provider.
    Executar(QStringLiteral("insert into EMAIL_GOOGLE_MASTER (ID, NOME, DATA_HORA) values (1, 'Velho', dateadd(-1 day to current_timestamp))"));
    Provedor.Responder(QStringLiteral("/v1/people/me/connections"), [](const TFakeHttpServer::TRequisicao &r) {
        TFakeHttpServer::TResposta a;
        // The first page succeeds and the second fails, which leaves the run half done after Ana
        // was received.
        if (r.Caminho.contains(QLatin1String("pageToken=p2")))
            a.Status = 500;
        else
            a.Corpo = R"({"connections":[{"names":[{"displayName":"Ana"}],"emailAddresses":[{"value":"a@x"}]}],"nextPageToken":"p2"})";
        return a;
    });
    EXPECT_FALSE(g->SincronizarContatos());
    // Neither the old row nor Ana remains. Half a list would look like a fresh cache and hold back
    // the next synchronisation, whereas an empty one does not pass for complete.
    EXPECT_EQ(Linhas("EMAIL_GOOGLE_MASTER"), 0);
    EXPECT_EQ(Linhas("EMAIL_GOOGLE_DETALHE"), 0);
    ASSERT_EQ(Avisos.size(), 1);
    EXPECT_TRUE(Avisos.first().startsWith(QStringLiteral("Erro ao consultar contatos: ")));
}

TEST_F(Google, ContatoConhecidoVaiPorPatchENovoPorPostComUUID)
{
    TOtr_GoogleAPI *g = Vinculado();
    // The contact is recognised by the UUID entry among its user-defined fields, not by name or
    // address: this one has neither, and CAD-7 alone links it to the record.
    Provedor.Responder(QStringLiteral("/v1/people/me/connections"), 200,
                       R"({"connections":[{"resourceName":"people/c7","etag":"e7","userDefined":[{"key":"UUID","value":"CAD-7"}]}]})");
    Provedor.Responder(QStringLiteral("/v1/people/c7:updateContact"), 200, "{}");
    Provedor.Responder(QStringLiteral("/v1/people:createContact"), 200, "{}");
    EXPECT_TRUE(g->EnviarOuAtualizarContato(QStringLiteral("José"), QString(), QString(), QString(), QString(), QString(),
                                           QString(), QString(), QStringLiteral("CAD-7"), EncodeDate(1980, 5, 7),
                                           {QStringLiteral("jose@x.com")}, {}));
    const auto lPatch = Pedidos(QStringLiteral("/v1/people/c7:updateContact"));
    ASSERT_EQ(lPatch.size(), 1);
    EXPECT_EQ(lPatch.first().Metodo, QStringLiteral("PATCH"));
    const QJsonObject p = Json(lPatch.first());
    EXPECT_EQ(p.value(QStringLiteral("resourceName")).toString(), QStringLiteral("people/c7"));
    // The People API checks the etag on an update and refuses it if the contact has changed since
    // it was read, so the value from the list has to be sent back.
    EXPECT_EQ(p.value(QStringLiteral("etag")).toString(), QStringLiteral("e7"));
    const QJsonObject d = p.value(QStringLiteral("birthdays")).toArray().first().toObject().value(QStringLiteral("date")).toObject();
    // Month and day go out as text with two digits. The comparison is between JSON values, so the
    // number 5 would not equal the string 05.
    EXPECT_EQ(d.value(QStringLiteral("month")), QJsonValue(QStringLiteral("05")));
    EXPECT_EQ(d.value(QStringLiteral("day")), QJsonValue(QStringLiteral("07")));
    EXPECT_EQ(d.value(QStringLiteral("year")), QJsonValue(QStringLiteral("1980")));
    // The company argument is empty, and an empty field is left out of the request instead of
    // being sent as a blank.
    EXPECT_FALSE(p.contains(QStringLiteral("organizations")));

    // CAD-8 is not in the list returned, so the contact is created. The date 0 means no birthday,
    // and the key must then be missing.
    EXPECT_TRUE(g->EnviarOuAtualizarContato(QStringLiteral("Novo"), QStringLiteral("Loja"), QString(), QString(), QString(),
                                           QString(), QString(), QString(), QStringLiteral("CAD-8"), 0, {}, {}));
    const auto lPost = Pedidos(QStringLiteral("/v1/people:createContact"));
    ASSERT_EQ(lPost.size(), 1);
    const QJsonObject n = Json(lPost.first());
    EXPECT_FALSE(n.contains(QStringLiteral("resourceName")));
    EXPECT_FALSE(n.contains(QStringLiteral("birthdays")));
    // The new contact carries its UUID, which is what lets a later call find it and update it
    // instead of creating a second one.
    const QJsonObject u = n.value(QStringLiteral("userDefined")).toArray().first().toObject();
    EXPECT_EQ(u.value(QStringLiteral("key")).toString(), QStringLiteral("UUID"));
    EXPECT_EQ(u.value(QStringLiteral("value")).toString(), QStringLiteral("CAD-8"));
}

// ---- Drive ------------------------------------------------------------------------------

TEST(GoogleMime, PelaExtensao)
{
    // The type depends on what follows the last dot, without regard to case: copia.tar.gz is
    // judged by gz, which is not known here and gives the general type, as does a name without a
    // dot.
    const std::pair<const char *, const char *> casos[] = {
        {"Relatório.PDF", "application/pdf"},
        {"copia.tar.gz", "application/octet-stream"},
        {"sem_extensao", "application/octet-stream"},
        {"planilha.xlsx", "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet"},
        {"foto.JPEG", "image/jpeg"},
        {"notas.xml", "application/xml"},
    };
    for (const auto &[nome, tipo] : casos)
        EXPECT_EQ(TOtr_GoogleAPI::GetMimeType(QString::fromUtf8(nome)), QString::fromUtf8(tipo)) << nome;
}

TEST_F(Google, EnvioCriaAPastaUmaVezEMandaOArquivoInteiro)
{
    TOtr_GoogleAPI *g = Vinculado();
    // Without an argument the search for the folder finds nothing, so the upload has to create it.
    // The later call passes an answer that already holds a folder.
    Drive();
    const QString a = Arquivo(QStringLiteral("r.pdf"), QByteArray(500, 'x'));
    // The steps are folder search, folder creation, upload session, and then the content. The last
    // argument says whether to open the link in the browser; with false it is copied.
    g->SendFile(a, QStringLiteral("Relatório.PDF"), false);
    const auto lSessao = Pedidos(QStringLiteral("/upload/drive/v3/files"));
    ASSERT_EQ(lSessao.size(), 1);
    const QJsonObject m = Json(lSessao.first());
    EXPECT_EQ(m.value(QStringLiteral("name")).toString(), QStringLiteral("Relatório.PDF"));
    EXPECT_EQ(m.value(QStringLiteral("mimeType")).toString(), QStringLiteral("application/pdf"));
    EXPECT_EQ(m.value(QStringLiteral("parents")).toArray().first().toString(), QStringLiteral("pasta1"));
    // The raw bytes are checked, since parsing the JSON would hide how the accent was written. The
    // escape ends before the r, which is not a hexadecimal digit.
    EXPECT_TRUE(lSessao.first().Corpo.contains("Relat\xc3\xb3rio"));  // UTF-8
    const auto lPut = Pedidos(QStringLiteral("/sessao/1"));
    ASSERT_EQ(lPut.size(), 1);
    EXPECT_EQ(lPut.first().Metodo, QStringLiteral("PUT"));
    EXPECT_EQ(lPut.first().Header(QStringLiteral("Content-Length")), QStringLiteral("500"));
    // The last position is the size less one: 500 bytes run from 0 to 499. The file goes up in a
    // single PUT.
    EXPECT_EQ(lPut.first().Header(QStringLiteral("Content-Range")), QStringLiteral("bytes 0-499/500"));
    EXPECT_EQ(lPut.first().Header(QStringLiteral("Content-Type")), QStringLiteral("application/pdf"));
    EXPECT_EQ(lPut.first().Corpo.size(), 500);
    // The search asked for the folder by name; none found, one was made.
    const auto lPastas = Pedidos(QStringLiteral("/drive/v3/files"));
    // Search and creation use the same path, so the two requests are the search first and the new
    // folder last.
    ASSERT_EQ(lPastas.size(), 2);
    EXPECT_TRUE(QUrl::fromPercentEncoding(lPastas.first().Caminho.toUtf8()).contains(QLatin1String("name=\"Zelnar\"")));
    EXPECT_EQ(Json(lPastas.last()).value(QStringLiteral("mimeType")).toString(), QStringLiteral("application/vnd.google-apps.folder"));
    EXPECT_EQ(Copiado, Provedor.Url() + QStringLiteral("/file/d/arq9/view?usp=sharing"));
    ASSERT_EQ(Toasts.size(), 1);
    // The text continues after a carriage return, so just its beginning with the file's ID is
    // compared.
    EXPECT_TRUE(Toasts.first().startsWith(QStringLiteral("Upload realizado com sucesso! ID do arquivo: arq9\r")));
    EXPECT_TRUE(Eventos.contains(QStringLiteral("envio_arquivo_google_drive")));

    // A Drive that has the folder gets no twin; the browser opens the link when asked.
    Provedor.LimparRecebidas();
    Drive(R"({"files":[{"id":"existente","name":"Zelnar"}]})");
    g->SendFile(a, QStringLiteral("r.pdf"), true);
    // A single request this time: the search found the folder and nothing was created. Its ID
    // becomes the parent of the new file.
    EXPECT_EQ(Pedidos(QStringLiteral("/drive/v3/files")).size(), 1);
    EXPECT_EQ(Json(Pedidos(QStringLiteral("/upload/drive/v3/files")).first()).value(QStringLiteral("parents")).toArray().first().toString(),
              QStringLiteral("existente"));
    EXPECT_EQ(Abertos, QStringList{Provedor.Url() + QStringLiteral("/file/d/arq9/view?usp=sharing")});
}

TEST_F(Google, TokenVencidoNoPutRenovaERepeteOEnvioInteiro)
{
    TOtr_GoogleAPI *g = Vinculado();
    Drive(R"({"files":[{"id":"existente"}]})");
    // The renewal lists the full set of scopes; with one missing the token would be refused and
    // the browser opened instead.
    Provedor.Responder(QStringLiteral("/token"), 200,
                       QStringLiteral(R"({"access_token":"ga2","scope":"%1"})").arg(QLatin1String(kTodosEscopos)).toUtf8());
    Provedor.Responder(QStringLiteral("/sessao/1"), [](const TFakeHttpServer::TRequisicao &r) {
        TFakeHttpServer::TResposta a;
        // The session is opened with the old token, and the token is first refused when the
        // content is sent, the latest point at which it can expire.
        a.Status = r.Header(QStringLiteral("Authorization")) == QLatin1String("Bearer ga2") ? 200 : 401;
        a.Corpo = R"({"id":"arq9"})";
        return a;
    });
    g->SendFile(Arquivo(QStringLiteral("r.pdf"), "conteudo"), QStringLiteral("r.pdf"), true);
    // The first PUT gets 401, the token is renewed, and the upload starts over from the folder
    // search, so each of the three paths is asked twice.
    EXPECT_EQ(Pedidos(QStringLiteral("/sessao/1")).size(), 2);
    EXPECT_EQ(Pedidos(QStringLiteral("/drive/v3/files")).size(), 2);  // the folder looked up again
    EXPECT_EQ(Pedidos(QStringLiteral("/upload/drive/v3/files")).size(), 2);
    EXPECT_EQ(Abertos.size(), 1);  // the caller's choice kept
    // The repeated upload still opens the link, as the caller asked, and so nothing is copied.
    EXPECT_TRUE(Copiado.isEmpty());
    g->UsuarioVinculado(1);
    EXPECT_EQ(g->AccessToken(), QStringLiteral("ga2"));
}

TEST_F(Google, ArquivoVazioOuSemVinculoRecusadoAntesDeQualquerPedido)
{
    TOtr_GoogleAPI *g = Vinculado();
    g->ExibirProgress = true;
    // An upload needs at least one byte. The file is examined before the folder search, so the
    // provider hears nothing of it.
    const QString lVazio = Arquivo(QStringLiteral("vazio.pdf"), QByteArray());
    g->SendFile(lVazio, QStringLiteral("vazio.pdf"), false);
    ASSERT_EQ(Avisos.size(), 1);
    EXPECT_TRUE(Avisos.first().contains(lVazio));
    EXPECT_EQ(Provedor.Quantidade(), 0);
    g->Deslogar();
    Avisos.clear();
    // This file has content, so the missing link is the one reason left for the refusal.
    g->SendFile(Arquivo(QStringLiteral("a.pdf"), "x"), QStringLiteral("a.pdf"), false);
    EXPECT_EQ(Avisos, QStringList{QStringLiteral("Access token não encontrado. Faça a autenticação primeiro.")});
    // Without ExibirProgress a failure is silent.
    g->ExibirProgress = false;
    Avisos.clear();
    // The same refusal as at the start, now with the flag off: no notice, no request and no copied
    // link.
    g->SendFile(lVazio, QStringLiteral("vazio.pdf"), false);
    EXPECT_TRUE(Avisos.isEmpty());
    EXPECT_EQ(Provedor.Quantidade(), 0);
    EXPECT_TRUE(Copiado.isEmpty());
}

// ---- Calendar ---------------------------------------------------------------------------

TEST_F(Google, EventosDoCalendario)
{
    TOtr_GoogleAPI *g = Vinculado();
    const QString lEventos = QStringLiteral("/calendar/v3/calendars/primary/events");
    // Insertions go to the collection and answer with ev2, while the existing event has a path of
    // its own. This keeps the new ID distinct from the old one.
    Provedor.Responder(lEventos, 200, R"({"id":"ev2"})");
    Provedor.Responder(lEventos + QStringLiteral("/ev1"), 200, R"({"id":"ev1"})");
    QString lId;
    // All day: dates only.
    EXPECT_TRUE(g->EnviarOuAtualizarEventoCalendario(EncodeDate(2026, 5, 9), EncodeDate(2026, 5, 9), 0, 0,
                                                     CadAgeSt_Realizado, true, QStringLiteral("Visita"), QString(),
                                                     QString(), QString(), false, lId));
    QJsonObject e = Json(Pedidos(lEventos).last());
    // The whole object is compared, so a time or a time zone next to the date would fail. Google
    // takes date for all-day events and dateTime for timed ones.
    EXPECT_EQ(e.value(QStringLiteral("start")).toObject(), (QJsonObject{{QStringLiteral("date"), QStringLiteral("2026-05-09")}}));
    EXPECT_FALSE(e.contains(QStringLiteral("status")));
    EXPECT_EQ(lId, QStringLiteral("ev2"));
    // Timed and cancelled, over an event Google knows: deleted, then inserted with a new id.
    EXPECT_TRUE(g->EnviarOuAtualizarEventoCalendario(EncodeDate(2026, 5, 9), EncodeDate(2026, 5, 9), EncodeTime(14, 30, 0, 0),
                                                     EncodeTime(15, 0, 0, 0), CadAgeSt_Cancelado, false, QString(),
                                                     QStringLiteral("Descrição"), QString(), QStringLiteral("ev1"), false, lId));
    e = Json(Pedidos(lEventos).last());
    // The time is local, without an offset, so the time zone has to go with it: 14:30 becomes
    // 2026-05-09T14:30:00 in the named zone.
    EXPECT_EQ(e.value(QStringLiteral("start")).toObject(),
              (QJsonObject{{QStringLiteral("dateTime"), QStringLiteral("2026-05-09T14:30:00")},
                           {QStringLiteral("timeZone"), QStringLiteral("America/Sao_Paulo")}}));
    EXPECT_EQ(e.value(QStringLiteral("end")).toObject().value(QStringLiteral("dateTime")).toString(), QStringLiteral("2026-05-09T15:00:00"));
    // The cancelled state is sent as a status, while the completed event above carried none. The
    // empty title leaves summary out.
    EXPECT_EQ(e.value(QStringLiteral("status")).toString(), QStringLiteral("cancelled"));
    EXPECT_FALSE(e.contains(QStringLiteral("summary")));
    const auto lUm = Pedidos(lEventos + QStringLiteral("/ev1"));
    // The GET finds out whether Google still has the event; only then is it deleted.
    ASSERT_EQ(lUm.size(), 2);
    EXPECT_EQ(lUm.at(0).Metodo, QStringLiteral("GET"));
    EXPECT_EQ(lUm.at(1).Metodo, QStringLiteral("DELETE"));
    // lId returns the ID of the inserted event. A caller that kept ev1 would point at a deleted
    // one.
    EXPECT_EQ(lId, QStringLiteral("ev2"));
    // An id Google does not know: no deletion, a new insertion.
    EXPECT_TRUE(g->EnviarOuAtualizarEventoCalendario(EncodeDate(2026, 5, 9), EncodeDate(2026, 5, 9), 0, 0,
                                                     CadAgeSt_Programado, true, QString(), QString(), QString(),
                                                     QStringLiteral("sumiu"), false, lId));
    // No answer is scripted for this path. The loop demands that whatever was asked there was a
    // GET, so no deletion was tried, and it also holds if nothing was asked.
    for (const auto &r : Pedidos(lEventos + QStringLiteral("/sumiu")))
        EXPECT_EQ(r.Metodo, QStringLiteral("GET"));
}

}  // namespace
