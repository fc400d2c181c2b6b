#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QTabWidget>
#include <QToolButton>

#include "AbrirPeloMenu.h"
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

TEST(GooglePeloOperador, ContaVinculadaNoTemaEContatoNaPesquisaDoEmail)
{
    std::unique_ptr<ProvedoresFalsos> lProvedores;
    TPeloOperador lOperador;
    QStringList lDialogos;
    QString lPerfil, lGrade;
    const auto Responder = [&](QWidget *w) {
        if (auto *t = qobject_cast<TfCfg_CoresSistema *>(w)) {
            lDialogos << QStringLiteral("tema");
            t->PgCtrl_Principal->setFocus();
            Pressionar(t, Qt::Key_Right);  // the tab strip: "Conta Google"
            TocarPassos(t, {{.foco = "Btn_VincularGoogle", .tecla = Qt::Key_Space}});
            if (lProvedores->Navegador.joinable())
                lProvedores->Navegador.join();
            lPerfil = t->Lbl_NomeGoogle->text() + QLatin1Char('|') + t->Lbl_EmailGoogle->text();
            SalvarTela(t, QStringLiteral("operador_conta_google"));
            TocarPassos(t, {{.foco = "BtnCancelar", .tecla = Qt::Key_Space}});
            return;
        }
        lDialogos << TextoDialogo(w);
        Tecla(w, Qt::Key_Return);
    };
    const QList<RespostasDialogos::TAcao> lRespostas(2, Responder);
    const int lSaida = lOperador.Executar(lRespostas, QSize(1280, 900), [&](TfMain *lMain) {
        lProvedores = std::make_unique<ProvedoresFalsos>();
        lProvedores->Retorno = QStringLiteral("code=abc&state={state}&scope=https://www.googleapis.com/auth/drive.file%20"
                                              "https://www.googleapis.com/auth/contacts");
        TFakeHttpServer &g = lProvedores->Provedor;
        for (const char *h : {"GOOGLE_PEOPLE_API", "GOOGLE_DRIVE_API", "GOOGLE_CALENDAR_API", "GOOGLE_DRIVE_WEB"})
            qputenv(QByteArray("ZELNAR_CHAVE_") + h, g.Url().toUtf8());
        g.Responder(QStringLiteral("/token"), 200, R"({"access_token":"ga1","refresh_token":"gr1"})");
        QImage lFoto(32, 32, QImage::Format_RGB32);
        lFoto.fill(QColor(0x34, 0xA8, 0x53));
        QByteArray lPng;
        QBuffer b(&lPng);
        b.open(QIODevice::WriteOnly);
        lFoto.save(&b, "PNG");
        g.Responder(QStringLiteral("/foto.png"), 200, lPng, QStringLiteral("image/png"));
        g.Responder(QStringLiteral("/oauth2/v1/userinfo"), 200,
                    QStringLiteral(R"({"email":"loja@gmail.com","name":"Loja Teste","picture":"%1/foto.png"})")
                        .arg(g.Url())
                        .toUtf8());
        g.Responder(QStringLiteral("/v1/people/me/connections"), 200,
                    R"({"connections":[{"names":[{"displayName":"CLIENTE GOOGLE"}],"emailAddresses":[{"value":"cliente@gmail.com"}]}]})");
        auto *lTema = lMain->findChild<QToolButton *>(QStringLiteral("JvArwBtn_CorSistema"));
        ASSERT_NE(lTema, nullptr);
        lTema->click();
        // The send form's recipient search: the cache refreshed for the linked user, then listed.
        TConsultaGenerica::Interceptador() = [&](TConsultaGenerica &c) {
            TAbsTransaction t(TBaseDadosPadrao::BD());
            t.StartTransaction();
            TAbsQuery q(&t);
            q.SQL().SetText(QStringLiteral("select X.RAZAO_SOCIAL, X.GOOGLE from (%1 where %2) X")
                                .arg(c.vDefinicao.SQLSelect, c.vDefinicao.SQLFiltro));
            for (q.Open(); !q.Eof(); q.Next())
                lGrade += q.Field(0).AsString() + QLatin1Char(':') + q.Field(1).AsString() + QLatin1Char('|');
            q.Close();
            t.Commit();
            return Variant::Null();
        };
        TOtr_EMailSendClass::PesquisaCadastroEMail();
        TConsultaGenerica::Interceptador() = nullptr;
    });
    EXPECT_EQ(lSaida, 0);
    EXPECT_EQ(lOperador.Erros, QString());
    EXPECT_EQ(lDialogos, QStringList{QStringLiteral("tema")});
    EXPECT_EQ(lPerfil, QStringLiteral("Loja Teste|loja@gmail.com"));
    EXPECT_TRUE(lGrade.contains(QStringLiteral("CLIENTE GOOGLE:S|"))) << lGrade.toStdString();
    EXPECT_EQ(Contar(lOperador.Base, QStringLiteral("select count(*) from SYS_USUARIO_INTEGRACAO where TIPO = 0 "
                                                    "and ACCESS_TOKEN <> 'ga1'")),
              1);
    for (const char *h : {"GOOGLE_PEOPLE_API", "GOOGLE_DRIVE_API", "GOOGLE_CALENDAR_API", "GOOGLE_DRIVE_WEB"})
        qunsetenv(QByteArray("ZELNAR_CHAVE_") + h);
    lProvedores.reset();
}
