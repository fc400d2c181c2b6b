/*
 * Runs two operator sessions against a fake Google: one links the account and lists its contact,
 * the other uploads a report to Drive. Each test hands Executar a list of answers and a body; the
 * body clicks and calls, and the answers deal with the windows this opens. Both sides note what
 * they saw in locals captured by reference, which are compared after Executar returns. The fake
 * servers are created inside the body, and the ZELNAR_CHAVE_ variables that name them are set
 * before the first Google call.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QTabWidget>
#include <QToolButton>

#include "AbrirPeloMenu.h"
#include <QJsonDocument>
#include <QJsonObject>
#include "boleto/TDOZuBoleto.h"
#include "boletoimpressao/TDOZuBoletoFCFortes.h"
#include "mensagens/forms/TfOtr_GoogleDriveSend.h"
#include "relatorio/forms/ifRel_Visualizador.h"
#include "TDadosGerais.h"
#include "TPortaMensagem.h"
#include "PeloTeclado.h"
#include "TextoDialogo.h"
#include "TAbsQuery.h"
#include "TAbsTransaction.h"
#include "TBaseDadosPadrao.h"
#include "consulta/uT_ConsultaGenerica.h"
#include "mensagens/forms/TfOtr_EMailSend.h"
#include "mensagens/tests/ProvedoresFalsos.h"
#include "mensagens/uTOtr_GoogleAPI.h"
#include "principal/forms/if_Main.h"
#include "principal/forms/uTOtr_MainController.h"
#include "testkit/tela/RoteiroTela.h"
#include "ui/layout/themes/uTfCfg_CoresSistema.h"

// The Google account as the operator meets it on a new installation: zelnar started, ADMIN
// logged in, the module bar's "Tema" opened and the account linked on its "Conta Google"
// tab through the fake Google; then the send form's recipient search lists the account's
// contact, marked as Google's, the cache refreshed from the fake People service first.

namespace {

// The fake user-info service's profile, with its picture.
void Perfil(TFakeHttpServer &g)
{
    QImage lFoto(32, 32, QImage::Format_RGB32);
    lFoto.fill(QColor(0x34, 0xA8, 0x53));
    QByteArray lPng;
    QBuffer b(&lPng);
    b.open(QIODevice::WriteOnly);
    lFoto.save(&b, "PNG");
    g.Responder(QStringLiteral("/foto.png"), 200, lPng, QStringLiteral("image/png"));
    // The %1 becomes this server's own address, so fetching the picture stays on the fake as well.
    g.Responder(QStringLiteral("/oauth2/v1/userinfo"), 200,
                QStringLiteral(R"({"email":"loja@gmail.com","name":"Loja Teste","picture":"%1/foto.png"})")
                    .arg(g.Url())
                    .toUtf8());
}

}  // namespace

TEST(GooglePeloOperador, ContaVinculadaNoTemaEContatoNaPesquisaDoEmail)
{
    // Empty until the body fills it. Responder uses it without a check, so the Tema window must
    // not open before then.
    std::unique_ptr<ProvedoresFalsos> lProvedores;
    TPeloOperador lOperador;
    QStringList lDialogos;
    QString lPerfil, lGrade;
    const auto Responder = [&](QWidget *w) {
        // The window's class picks the answer. Any other window is noted by its text and answered
        // with Enter, so it breaks the comparison with the single entry "tema" instead of passing
        // unseen.
        if (auto *t = qobject_cast<TfCfg_CoresSistema *>(w)) {
            lDialogos << QStringLiteral("tema");
            t->PgCtrl_Principal->setFocus();
            Pressionar(t, Qt::Key_Right);  // the tab strip: "Conta Google"
            TocarPassos(t, {{.foco = "Btn_VincularGoogle", .tecla = Qt::Key_Space}});
            // The labels are read only after the browser thread has ended. The joinable() test is
            // needed because joining a thread that was never started, or was already joined, is an
            // error.
            if (lProvedores->Navegador.joinable())
                lProvedores->Navegador.join();
            lPerfil = t->Lbl_NomeGoogle->text() + QLatin1Char('|') + t->Lbl_EmailGoogle->text();
            SalvarTela(t, QStringLiteral("operador_conta_google"));
            // The window is left through its cancel button, yet the contact and the stored token
            // are still expected later: linking must not depend on confirming the theme.
            TocarPassos(t, {{.foco = "BtnCancelar", .tecla = Qt::Key_Space}});
            return;
        }
        lDialogos << TextoDialogo(w);
        Tecla(w, Qt::Key_Return);
    };
    // One window is expected; the second answer is there to record an extra one.
    const QList<RespostasDialogos::TAcao> lRespostas(2, Responder);
    const int lSaida = lOperador.Executar(lRespostas, QSize(1280, 900), [&](TfMain *lMain) {
        lProvedores = std::make_unique<ProvedoresFalsos>();
        // %20 is an encoded space, so the consent returns two scopes, drive.file and contacts.
        lProvedores->Retorno = QStringLiteral("code=abc&state={state}&scope=https://www.googleapis.com/auth/drive.file%20"
                                              "https://www.googleapis.com/auth/contacts");
        TFakeHttpServer &g = lProvedores->Provedor;
        // One server plays all four services, as the paths tell the requests apart. The variables
        // belong to the whole process, hence their removal at the end.
        for (const char *h : {"GOOGLE_PEOPLE_API", "GOOGLE_DRIVE_API", "GOOGLE_CALENDAR_API", "GOOGLE_DRIVE_WEB"})
            qputenv(QByteArray("ZELNAR_CHAVE_") + h, g.Url().toUtf8());
        g.Responder(QStringLiteral("/token"), 200, R"({"access_token":"ga1","refresh_token":"gr1"})");
        Perfil(g);
        g.Responder(QStringLiteral("/v1/people/me/connections"), 200,
                    R"({"connections":[{"names":[{"displayName":"CLIENTE GOOGLE"}],"emailAddresses":[{"value":"cliente@gmail.com"}]}]})");
        // A failed ASSERT leaves only this lambda, not the test, so the checks after Executar
        // still run.
        auto *lTema = lMain->findChild<QToolButton *>(QStringLiteral("JvArwBtn_CorSistema"));
        ASSERT_NE(lTema, nullptr);
        lTema->click();
        // The send form's recipient search: the cache refreshed for the linked user, then listed.
        TConsultaGenerica::Interceptador() = [&](TConsultaGenerica &c) {
            TAbsTransaction t(TBaseDadosPadrao::BD());
            t.StartTransaction();
            TAbsQuery q(&t);
            // The lookup's own select and filter become a derived table. Both go in through one
            // arg call, so a percent sign followed by a digit inside the select is not taken for a
            // placeholder.
            q.SQL().SetText(QStringLiteral("select X.RAZAO_SOCIAL, X.GOOGLE from (%1 where %2) X")
                                .arg(c.vDefinicao.SQLSelect, c.vDefinicao.SQLFiltro));
            // Each row adds its name, a colon, the flag and a bar, as in "CLIENTE GOOGLE:S|".
            for (q.Open(); !q.Eof(); q.Next())
                lGrade += q.Field(0).AsString() + QLatin1Char(':') + q.Field(1).AsString() + QLatin1Char('|');
            q.Close();
            t.Commit();
            return Variant::Null();
        };
        TOtr_EMailSendClass::PesquisaCadastroEMail();
        // The hook is static and writes into this test's locals, so it is cleared as soon as the
        // search returns.
        TConsultaGenerica::Interceptador() = nullptr;
    });
    EXPECT_EQ(lSaida, 0);
    EXPECT_EQ(lOperador.Erros, QString());
    EXPECT_EQ(lDialogos, QStringList{QStringLiteral("tema")});
    EXPECT_EQ(lPerfil, QStringLiteral("Loja Teste|loja@gmail.com"));
    EXPECT_TRUE(lGrade.contains(QStringLiteral("CLIENTE GOOGLE:S|"))) << lGrade.toStdString();
    // One row must hold a token other than the ga1 the server handed out, so the token is not
    // stored as received. A null token would not count, as null <> 'ga1' is not true in SQL.
    EXPECT_EQ(Contar(lOperador.Base, QStringLiteral("select count(*) from SYS_USUARIO_INTEGRACAO where TIPO = 0 "
                                                    "and ACCESS_TOKEN <> 'ga1'")),
              1);
    for (const char *h : {"GOOGLE_PEOPLE_API", "GOOGLE_DRIVE_API", "GOOGLE_CALENDAR_API", "GOOGLE_DRIVE_WEB"})
        qunsetenv(QByteArray("ZELNAR_CHAVE_") + h);
    lProvedores.reset();
}

// A report shown in the main window goes to Drive from its viewer: the linked operator's Drive
// form opens on the report's PDF, F10 uploads it into the "Zelnar" folder and the link opens.
TEST(GooglePeloOperador, RelatorioDoVisualizadorParaODrive)
{
    std::unique_ptr<ProvedoresFalsos> lProvedores;
    TPeloOperador lOperador;
    QStringList lDialogos, lAbertos;
    QString lNomeNaForma;
    const auto Responder = [&](QWidget *w) {
        if (auto *f = qobject_cast<TfOtr_GoogleDriveSend *>(w)) {
            lDialogos << QStringLiteral("drive");
            lNomeNaForma = f->Mm_Arquivo->text();
            SalvarTela(f, QStringLiteral("operador_drive_visualizador"));
            Pressionar(f, Qt::Key_F10);
            Pressionar(f, Qt::Key_Escape);  // the form stays after the upload
            return;
        }
        lDialogos << TextoDialogo(w);
        Tecla(w, Qt::Key_Return);
    };
    QStringList lAvisos;
    const int lSaida = lOperador.Executar({Responder}, QSize(1280, 900), [&](TfMain *lMain) {
        // Notices go into the list instead of a window; it must still be empty at the end.
        TPortaMensagem::SetAvisar([&](const QString &t) { lAvisos << t; });
        lProvedores = std::make_unique<ProvedoresFalsos>();
        TFakeHttpServer &g = lProvedores->Provedor;
        for (const char *h : {"GOOGLE_PEOPLE_API", "GOOGLE_DRIVE_API", "GOOGLE_CALENDAR_API", "GOOGLE_DRIVE_WEB"})
            qputenv(QByteArray("ZELNAR_CHAVE_") + h, g.Url().toUtf8());
        // A renewal keeps every scope; a browser round would be refused, never waited for.
        g.Responder(QStringLiteral("/token"), 200,
                    QStringLiteral(R"({"access_token":"ga2","refresh_token":"gr1","scope":"%1"})")
                        .arg(QLatin1String(
                            "https://www.googleapis.com/auth/drive.file https://www.googleapis.com/auth/userinfo.profile "
                            "https://www.googleapis.com/auth/userinfo.email https://www.googleapis.com/auth/contacts "
                            "https://www.googleapis.com/auth/calendar.events https://www.googleapis.com/auth/gmail.send"))
                        .toUtf8());
        lProvedores->Retorno = QStringLiteral("error=access_denied&state={state}");
        Perfil(g);
        // The folder search, a GET, finds nothing, so the program has to create the folder; that
        // request gets the id pasta1.
        g.Responder(QStringLiteral("/drive/v3/files"), [](const TFakeHttpServer::TRequisicao &r) {
            TFakeHttpServer::TResposta a;
            a.Headers = {{QStringLiteral("Content-Type"), QStringLiteral("application/json")}};
            a.Corpo = r.Metodo == QLatin1String("GET") ? QByteArray(R"({"files":[]})") : QByteArray(R"({"id":"pasta1"})");
            return a;
        });
        // The upload takes two requests: the first sends the file's name and is answered with a
        // Location, and the PDF's bytes then go to that address.
        TFakeHttpServer::TResposta lSessao;
        lSessao.Headers = {{QStringLiteral("Location"), g.Url() + QStringLiteral("/sessao/1")}};
        g.Responder(QStringLiteral("/upload/drive/v3/files"), lSessao);
        g.Responder(QStringLiteral("/sessao/1"), 200, R"({"id":"arq9"})");
        TOtr_GoogleAPI::AreaTrabalho().AbrirLink = [&](const QString &u) { lAbertos << u; };
        TOtr_GoogleAPI *a = TOtr_GoogleAPI::getInstance();
        // The account is linked without the Tema window. The user goes first, because SaveTokens
        // is given no user.
        a->UsuarioVinculado(DadosGerais->UsuarioAtual()->ID);
        a->SaveTokens(QStringLiteral("ga1"), QStringLiteral("gr1"));
        TDOZuBoleto b;
        b.Banco().SetTipoCobranca(cobBancoDoBrasil);
        b.Cedente().SetNome(QStringLiteral("Zelnar Comércio Ltda"));
        b.Cedente().SetCNPJCPF(QStringLiteral("11.222.333/0001-81"));
        b.Cedente().SetAgencia(QStringLiteral("1234"));
        b.Cedente().SetAgenciaDigito(QStringLiteral("5"));
        b.Cedente().SetConta(QStringLiteral("567890"));
        b.Cedente().SetContaDigito(QStringLiteral("1"));
        b.Cedente().SetConvenio(QStringLiteral("1234567"));
        TDOZuTitulo &t = *b.CriarTituloNaLista();
        t.SetCarteira(QStringLiteral("17"));
        t.SetNossoNumero(QStringLiteral("123"));
        t.SetNumeroDocumento(QStringLiteral("NF-1520/1"));
        t.SetVencimento(EncodeDate(2027, 3, 15));
        t.SetDataDocumento(EncodeDate(2027, 2, 10));
        t.SetValorDocumento(Currency::FromRaw(12345600));
        t.Sacado().SetNomeSacado(QStringLiteral("José da Silva"));
        t.Sacado().SetCNPJCPF(QStringLiteral("12345678909"));
        // The last argument is the report's title, from which the file name "Boletos 4711.pdf"
        // comes.
        TDOZuBoletoFCFortes::ImprimirNoPrograma(b, false, 0, false, QString(), QStringLiteral("Boletos 4711"));
        TfRel_Visualizador *v = nullptr;
        // The viewer can exist before it is ready, so the wait goes on until one has FCanClose
        // set.
        ASSERT_TRUE(Esperar([&] {
            for (auto *w : lMain->findChildren<TfRel_Visualizador *>())
                if (w->FCanClose)
                    v = w;
            return v != nullptr;
        }));
        // isHidden() asks only about the button's own state, while isVisible() would also depend
        // on its parents.
        ASSERT_FALSE(v->Btn_EnviarGoogleDrive->isHidden());
        v->Btn_EnviarGoogleDrive->click();
    });
    EXPECT_EQ(lSaida, 0);
    EXPECT_EQ(lOperador.Erros, QString());
    EXPECT_EQ(lDialogos, QStringList{QStringLiteral("drive")});
    EXPECT_EQ(lAvisos, QStringList());
    EXPECT_EQ(lNomeNaForma, QStringLiteral("Boletos 4711.pdf"));
    QStringList lNomes;
    // One entry is added per upload started, so comparing with a one-item list also rules out a
    // second upload.
    for (const auto &r : lProvedores->Pedidos(QStringLiteral("/upload/drive/v3/files")))
        lNomes << QJsonDocument::fromJson(r.Corpo).object().value(QStringLiteral("name")).toString();
    EXPECT_EQ(lNomes, QStringList{QStringLiteral("Boletos 4711.pdf")});
    const auto lPut = lProvedores->Pedidos(QStringLiteral("/sessao/1"));
    ASSERT_EQ(lPut.size(), 1);
    // A PDF starts with these four bytes, so the report itself was sent and not an empty or JSON
    // body.
    EXPECT_TRUE(lPut.first().Corpo.startsWith("%PDF"));
    EXPECT_EQ(lAbertos.size(), 1);
    for (const char *h : {"GOOGLE_PEOPLE_API", "GOOGLE_DRIVE_API", "GOOGLE_CALENDAR_API", "GOOGLE_DRIVE_WEB"})
        qunsetenv(QByteArray("ZELNAR_CHAVE_") + h);
    lProvedores.reset();
}
