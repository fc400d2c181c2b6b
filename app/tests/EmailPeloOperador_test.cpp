#include <gtest/gtest.h>

#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>

#include "AbrirPeloMenu.h"
#include "FakeSmtpServer.h"
#include "Menus.h"
#include "PeloTeclado.h"
#include "TestCertificates.h"
#include "TextoDialogo.h"
#include "mensagens/forms/TfCad_Email.h"
#include "mensagens/forms/TfOtr_EMailSend.h"
#include "mensagens/tests/ProvedoresFalsos.h"
#include "principal/forms/if_Main.h"
#include "principal/forms/uTOtr_MainController.h"
#include "testkit/tela/RoteiroTela.h"
#include "uT_EMail.h"

// E-mail as the operator meets it on a new installation: zelnar started, ADMIN logged in,
// "Cadastro › Geral › E-mail" opened from the menu; an SMTP account typed with the keyboard
// and "Testar Conexão" against the fake SMTP server; an Outlook account linked through the
// fake Microsoft identity service; then the screen shared by e-mail ("Compartilhar por
// E-mail" of the tab menu) through each account from the send form.

namespace {

TMenuItem *ItemDoMenuDasAbas(TfMain *pMain, const QString &pCaption)
{
    TPopupMenu *m = pMain->Controlador()->PopupMenuPgCtrl();
    for (int i = 0; m && i < m->Count(); ++i)
        if (m->Items(i)->Caption() == pCaption)
            return m->Items(i);
    return nullptr;
}

}  // namespace

TEST(EmailPeloOperador, ContasTestadasVinculadasEArquivoEnviadoPorCadaUma)
{
    T_EMail::SetCAArquivo(TTestCertificates::Padrao().CAArquivo());
    TFakeSmtpServer lSmtp(TTestCertificates::Padrao(), true);
    std::unique_ptr<ProvedoresFalsos> lProvedores;
    TPeloOperador lOperador;
    QStringList lDialogos;
    int lFormularios = 0;
    // The send form gets its account and recipient typed and "Enviar"; every other window is
    // a message, answered with Enter.
    const auto Responder = [&](QWidget *w) {
        if (auto *f = qobject_cast<TfOtr_EMailSend *>(w)) {
            ++lFormularios;
            lDialogos << QStringLiteral("formulário");
            if (lFormularios == 1)
                SalvarTela(f, QStringLiteral("operador_envio_email"));
            TocarPassos(f, {{.foco = "BtnEd_EMailDe", .texto = lFormularios == 1 ? "1" : "2", .tecla = Qt::Key_Tab},
                            {.foco = "BtnEd_EMailPara", .texto = "cliente@teste.com.br"},
                            {.foco = "Mm_Mensagem", .texto = "Segue a tela."},
                            {.foco = "Btn_1", .tecla = Qt::Key_Space}});
            return;
        }
        lDialogos << TextoDialogo(w);
        Tecla(w, Qt::Key_Return);
    };
    const QList<RespostasDialogos::TAcao> lRespostas(12, Responder);
    const int lSaida = lOperador.Executar(lRespostas, QSize(1280, 900), [&](TfMain *lMain) {
        lProvedores = std::make_unique<ProvedoresFalsos>();
        lProvedores->Vincular();
        ASSERT_TRUE(AbrirPeloMenu(lMain, {"Mn_CadEmail"}));
        auto *t = dynamic_cast<TfCad_Email *>(lMain->TelaAtiva());
        ASSERT_NE(t, nullptr);
        TocarPassos(t, {{.tecla = Qt::Key_F2},
                        {.foco = "DBEd_Nome", .texto = "loja"},
                        {.foco = "DBEd_Assunto", .texto = "Documentos"},
                        {.foco = "DBEd_Email", .texto = "remetente@teste.com.br"},
                        {.foco = "DBBtnEd_Repositorio", .texto = "/tmp/enviados"},
                        {.foco = "DBEd_Usuario", .texto = "remetente@teste.com.br"},
                        {.foco = "DBEd_Senha", .texto = "segredo"},
                        {.foco = "DBED_Provedor", .texto = "127.0.0.1"},
                        {.foco = "DBEd_Porta", .tecla = Qt::Key_A, .modificadores = Qt::ControlModifier}});
        TocarPassos(t, {{.texto = QString::number(lSmtp.Porta()).toLatin1().constData(), .tecla = Qt::Key_F10}});
        // The page "Principal" is reached on the tab strip, with the arrows.
        TocarPassos(t, {{.foco = "Ed_Consulta", .texto = "loja", .tecla = Qt::Key_Return},
                        {.foco = "PgCtrl_Cadastro", .tecla = Qt::Key_Right}});
        EXPECT_TRUE(t->PrincipalVisivel());
        lMain->grab().save(QStringLiteral(ZELNAR_BUILD_DIR "/operador_cadastro_email.png"));
        TocarPassos(t, {{.foco = "Btn_TestarConexao", .tecla = Qt::Key_Space}});
        // The Outlook account: saved unlinked, it goes on to the consent and keeps the mailbox.
        TocarPassos(t, {{.tecla = Qt::Key_F2},
                        {.foco = "DBEd_Nome", .texto = "outlook"},
                        {.foco = "DBEd_Assunto", .texto = "Documentos"},
                        {.foco = "DBBtnEd_Repositorio", .texto = "/tmp/enviados"},
                        {.foco = "DBCmbBox_TipoAutentic", .texto = "O"},
                        {.foco = "DbCmbBox_Provedor", .texto = "O", .tecla = Qt::Key_F10}});
        TocarPassos(t, {{.foco = "Ed_Consulta", .tecla = Qt::Key_F4},
                        {.foco = "Ed_Consulta", .texto = "outlook", .tecla = Qt::Key_Return},
                        {.foco = "PgCtrl_Cadastro", .tecla = Qt::Key_Right}});
        EXPECT_TRUE(t->PrincipalVisivel());
        EXPECT_TRUE(t->Controle(QStringLiteral("Pnl_Autenticado"))->isVisible());
        lMain->grab().save(QStringLiteral(ZELNAR_BUILD_DIR "/operador_cadastro_email_oauth.png"));
        TMenuItem *lCompartilhar = ItemDoMenuDasAbas(lMain, QStringLiteral("Compartilhar por E-mail"));
        ASSERT_NE(lCompartilhar, nullptr);
        EXPECT_TRUE(lCompartilhar->Visible());
        lCompartilhar->Click();
        lCompartilhar->Click();
    });
    EXPECT_EQ(lSaida, 0);
    EXPECT_EQ(lOperador.Erros, QString());
    EXPECT_EQ(lDialogos, (QStringList{QStringLiteral("Conexão realizada com sucesso!"),
                                      QStringLiteral("Conta vinculada com sucesso!"), QStringLiteral("formulário"),
                                      QStringLiteral("Email Enviado!"), QStringLiteral("formulário"),
                                      QStringLiteral("Email Enviado!")}));
    // The SMTP account: over TLS, with the screen's picture.
    ASSERT_EQ(lSmtp.Quantidade(), 1);
    EXPECT_TRUE(lSmtp.Recebidas().first().Tls);
    EXPECT_EQ(lSmtp.Recebidas().first().Para, QStringList{QStringLiteral("cliente@teste.com.br")});
    EXPECT_TRUE(lSmtp.Recebidas().first().Dados.contains(".jpg"));
    // The Outlook account: through Graph, with its renewed token and the picture attached.
    const auto lGraph = lProvedores->Pedidos(QStringLiteral("/v1.0/me/sendMail"));
    ASSERT_EQ(lGraph.size(), 1);
    const QJsonObject m = QJsonDocument::fromJson(lGraph.first().Corpo).object().value(QStringLiteral("message")).toObject();
    EXPECT_TRUE(m.value(QStringLiteral("attachments")).toArray().first().toObject().value(QStringLiteral("name"))
                    .toString()
                    .endsWith(QStringLiteral(".jpg")));
    EXPECT_EQ(Contar(lOperador.Base, QStringLiteral("select count(*) from EMAIL where EMAIL = 'loja@outlook.com' "
                                                    "and ACCESS_TOKEN is not null and ACCESS_TOKEN <> 'ma1'")),
              1);
    EXPECT_EQ(Contar(lOperador.Base, QStringLiteral("select count(*) from EMAIL where SENHA containing 'segredo'")), 0);
    lProvedores.reset();
    T_EMail::SetCAArquivo(QString());
}
