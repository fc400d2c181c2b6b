/*
 * Gives tests a logged-in database and a Google that answers on loopback. SetUp points the Drive,
 * People and Calendar addresses at Provedor and replaces the outward hooks with lambdas that
 * record into the fixture's lists. A test then calls Vinculado to have a linked account, or goes
 * through the browser fake with Retorno, and calls Drive when it needs upload answers. TearDown
 * has to undo the hooks, since they are global and point into the fixture.
 */
#pragma once
#include <QBuffer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include "BaseLogin.h"
#include "ProvedoresFalsos.h"
#include "TAnalyticsSender.h"
#include "TPortaMensagem.h"
#include "mensagens/uTOtr_GoogleAPI.h"

// The browser's return of a complete consent: Drive and contacts among the scopes.
inline const QString kConsentimento =
    QStringLiteral("code=abc&state={state}&scope=https://www.googleapis.com/auth/drive.file%20"
                   "https://www.googleapis.com/auth/contacts");
// Adds the profile, e-mail, calendar and Gmail scopes to the two in kConsentimento. Plain spaces
// part them here, while kConsentimento needs %20 because it is a query string.
inline const char *kTodosEscopos =
    "https://www.googleapis.com/auth/drive.file https://www.googleapis.com/auth/userinfo.profile "
    "https://www.googleapis.com/auth/userinfo.email https://www.googleapis.com/auth/contacts "
    "https://www.googleapis.com/auth/calendar.events https://www.googleapis.com/auth/gmail.send";

// A database with user 1, the fake Google (token, user-info, People, Drive, Calendar) and the
// vendor on loopback; notices, toasts, usage events, opened links and the clipboard recorded.
class Google : public BaseLogin, public ProvedoresFalsos {
protected:
    void SetUp() override
    {
        BaseLogin::SetUp();
        // A fatal assertion in the base SetUp only returns from that function, so it is checked
        // here before going on without a database.
        if (HasFatalFailure())
            return;
        // These four come on top of the hosts that the ProvedoresFalsos constructor has already
        // redirected. TearDown repeats the list, so a name added here must be added there too.
        for (const char *h : {"GOOGLE_DRIVE_API", "GOOGLE_PEOPLE_API", "GOOGLE_CALENDAR_API", "GOOGLE_DRIVE_WEB"})
            qputenv(QByteArray("ZELNAR_CHAVE_") + h, Provedor.Url().toUtf8());
        TPortaMensagem::SetAvisar([this](const QString &t) { Avisos << t; });
        TPortaMensagem::SetToast([this](const QString &t) { Toasts << t; });
        TAnalyticsSender::SetEnviar([this](const QString &e) { Eventos << e; });
        TOtr_GoogleAPI::AreaTrabalho().AbrirLink = [this](const QString &u) { Abertos << u; };
        TOtr_GoogleAPI::AreaTrabalho().Copiar = [this](const QString &t) { Copiado = t; };
        TOtr_GoogleAPI::INICIALIZAR();
        // Replaces the default return, which carries no scope, with one that grants Drive and
        // contacts. A test of a partial consent sets Retorno again afterwards.
        Retorno = kConsentimento;
        ASSERT_TRUE(FPasta.isValid());
    }
    void TearDown() override
    {
        TOtr_GoogleAPI::FINALIZAR();
        // The hooks capture this fixture; left in place, they would write into a destroyed object
        // during the next test.
        TOtr_GoogleAPI::AreaTrabalho() = {};
        TAnalyticsSender::SetEnviar(nullptr);
        TPortaMensagem::SetToast({});
        TPortaMensagem::SetAvisar({});
        for (const char *h : {"GOOGLE_DRIVE_API", "GOOGLE_PEOPLE_API", "GOOGLE_CALENDAR_API", "GOOGLE_DRIVE_WEB"})
            qunsetenv(QByteArray("ZELNAR_CHAVE_") + h);
        BaseLogin::TearDown();
    }
    // User 1 linked with these tokens, without the browser.
    TOtr_GoogleAPI *Vinculado(const QString &pAccess = QStringLiteral("ga1"))
    {
        TOtr_GoogleAPI *g = TOtr_GoogleAPI::getInstance();
        g->UsuarioVinculado(1);
        g->SaveTokens(pAccess, QStringLiteral("gr1"));
        // Forgets the requests received so far, so that a test counts only what comes after the
        // linking.
        Provedor.LimparRecebidas();
        return g;
    }
    QJsonObject Json(const TFakeHttpServer::TRequisicao &r) { return QJsonDocument::fromJson(r.Corpo).object(); }
    QString Arquivo(const QString &pNome, const QByteArray &pConteudo)
    {
        // The file is closed, and its content flushed, when f goes out of scope, so the returned
        // path is ready to be read. It lies in FPasta and is removed with it.
        const QString a = FPasta.filePath(pNome);
        QFile f(a);
        f.open(QIODevice::WriteOnly);
        f.write(pConteudo);
        return a;
    }
    // The fake Drive: a folder search answering pPastas, folder creation, a session and the PUT.
    void Drive(const QByteArray &pPastas = R"({"files":[]})")
    {
        // Search and creation share one path and differ by method: a GET gets pPastas, anything
        // else gets the new folder "pasta1". With the default empty list, the caller finds no
        // folder and has to create one.
        Provedor.Responder(QStringLiteral("/drive/v3/files"), [pPastas](const TFakeHttpServer::TRequisicao &r) {
            TFakeHttpServer::TResposta a;
            a.Headers = {{QStringLiteral("Content-Type"), QStringLiteral("application/json")}};
            a.Corpo = r.Metodo == QLatin1String("GET") ? pPastas : QByteArray(R"({"id":"pasta1"})");
            return a;
        });
        TFakeHttpServer::TResposta s;
        // A resumable upload takes two requests: the first answers with the session's address in
        // Location, and the content then goes to that address, which returns the file's id "arq9".
        s.Headers = {{QStringLiteral("Location"), Provedor.Url() + QStringLiteral("/sessao/1")}};
        Provedor.Responder(QStringLiteral("/upload/drive/v3/files"), s);
        Provedor.Responder(QStringLiteral("/sessao/1"), 200, R"({"id":"arq9"})");
    }
    // A table name cannot be a bound parameter, so it is written into the SQL text.
    int Linhas(const char *pTabela) { return Valor(QStringLiteral("select count(*) from %1").arg(QLatin1String(pTabela))).AsInteger(); }

    QTemporaryDir FPasta;
    QStringList Avisos, Toasts, Eventos, Abertos;
    QString Copiado;
};

