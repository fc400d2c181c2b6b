/*
 * Drives the e-mail send form by keyboard and checks what reaches a fake SMTP server.
 * FormularioEmail stores two accounts and one attachment, and Abrir queues the scripted steps
 * before the call that shows the form, so they run while that call is still under way. Dialog
 * texts end up in Avisos and reported exceptions in Erros, which the tests read after Abrir
 * returns. PesquisaDestinatario adds contacts and answers the recipient lookup with a query over
 * them, in place of an operator's choice.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>

#include "BaseLogin.h"
#include "FakeSmtpServer.h"
#include "TestCertificates.h"
#include "TextoDialogo.h"
#include "config/TSysCfgSegredo.h"
#include "consulta/uT_ConsultaGenerica.h"
#include "mensagens/forms/TfOtr_EMailSend.h"
#include "testkit/tela/RoteiroTela.h"
#include "uT_EMail.h"
#include "uT_TipoComumException.h"

// GoogleTest finds PrintTo through the argument's namespace, and QString is global, so this has to
// stay outside the unnamed namespace below. Without it a failed comparison prints the string
// character by character as a container.
inline void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace {

// The system's default account 1 on the fake SMTP server, with its subject and signature,
// and a file to send.
class FormularioEmail : public BaseLogin {
protected:
    void SetUp() override
    {
        BaseLogin::SetUp();
        // A fatal assertion in the base SetUp only leaves that function, so without this check the
        // inserts below would run on a half-built fixture.
        if (HasFatalFailure())
            return;
        // The setting belongs to the class and outlives the test, hence the empty path in
        // TearDown. The CA file and the server's certificate come from the same set, so the client
        // can verify the fake server.
        T_EMail::SetCAArquivo(TTestCertificates::Padrao().CAArquivo());
        FSmtp = std::make_unique<TFakeSmtpServer>(TTestCertificates::Padrao(), true);
        // Both accounts use the same server and port and differ only by the number in their name,
        // address, subject and signature. A test can therefore tell which account filled the form:
        // 'Assunto 2' can only come from row 2.
        for (int i : {1, 2})
            Executar(QStringLiteral("insert into EMAIL (ID, NOME, EMAIL, PROVEDOR, PORTA, USUARIO, SENHA, "
                                    "COM_AUTENTICACAO, TIPO_AUTENTICACAO, FORMATO, PRIORIDADE, ASSUNTO, ASSINATURA) "
                                    "values (%3, 'CONTA %3', 'conta%3@teste.com.br', '127.0.0.1', %1, "
                                    "'remetente@teste.com.br', '%2', 'S', 3, 0, 2, 'Assunto %3', 'Assinatura %3')")
                         .arg(FSmtp->Porta())
                         .arg(TSysCfgSegredo::Proteger(QStringLiteral("segredo")))
                         .arg(i));
        Executar(QStringLiteral("update PARAMETROS set FK_EMAIL_PADRAO = 1"));
        ASSERT_TRUE(FPasta.isValid());
        FAnexo = FPasta.filePath(QStringLiteral("relatorio.pdf"));
        QFile f(FAnexo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The file is closed by its destructor at the end of SetUp, so these bytes are on disk
        // before a test body sends it.
        f.write("%PDF-1.4 relatorio");
        // Exceptions of the program's own type carry their text in Message(); for others what() is
        // read as UTF-8. Collecting them here lets a test compare the exact list of refusals.
        Application().OnException = [this](const std::exception &E) {
            const auto *e = dynamic_cast<const Exception *>(&E);
            Erros << (e ? e->Message() : QString::fromUtf8(E.what()));
        };
    }
    void TearDown() override
    {
        // The handler captures this fixture, so it has to go before the fixture is destroyed.
        Application().OnException = {};
        FSmtp.reset();
        T_EMail::SetCAArquivo(QString());
        BaseLogin::TearDown();
    }
    // Opens the form on the file; pNoFormulario runs on it once it shows, then the
    // dialogs that follow are answered with Enter, their texts kept in Avisos.
    void Abrir(std::function<void(TfOtr_EMailSend *)> pNoFormulario, int pAvisos = 1,
               const QString &pMensagemHtml = QString())
    {
        QList<RespostasDialogos::TAcao> lAcoes;
        // The first queued action gets the form itself. The cast gives null if some other widget
        // shows first, so a script that may meet one has to check the pointer.
        lAcoes << [pNoFormulario](QWidget *w) { pNoFormulario(qobject_cast<TfOtr_EMailSend *>(w)); };
        // One answer is queued for each expected dialog. Tests that close the form without sending
        // pass 0, as no message follows.
        for (int i = 0; i < pAvisos; ++i)
            lAcoes << [this](QWidget *w) {
                // The text is read before Enter, which closes the dialog.
                Avisos << TextoDialogo(w);
                Tecla(w, Qt::Key_Return);
            };
        // Has to exist before SendEmail shows the form and stay alive until it returns, since the
        // queued actions run in between.
        RespostasDialogos r(lAcoes);
        TOtr_EMailSendClass::SendEmail(FAnexo, QString(), pMensagemHtml);
    }
    std::unique_ptr<TFakeSmtpServer> FSmtp;
    QTemporaryDir FPasta;
    QString FAnexo;
    QStringList Erros, Avisos;
};

TEST_F(FormularioEmail, ContaPadraoPreencheAssuntoEAssinaturaEEnvia)
{
    bool lFechou = false;
    Abrir([&](TfOtr_EMailSend *f) {
        // A fatal assertion inside a lambda leaves only the lambda. In that case lFechou stays
        // false and the check after Abrir fails too.
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->BtnEd_EMailDe->text(), QStringLiteral("1"));
        EXPECT_EQ(f->Lbl_Email->text(), QStringLiteral("conta1@teste.com.br"));
        EXPECT_EQ(f->Ed_Assunto->text(), QStringLiteral("Assunto 1"));
        EXPECT_EQ(f->Mm_Mensagem->toPlainText(), QStringLiteral("Assinatura 1"));
        EXPECT_FALSE(f->BtnEd_Anexo->isEnabled());
        // The steps are split in two calls so that the picture is taken with the recipient filled
        // in and the form not yet sent.
        TocarPassos(f, {{.foco = "BtnEd_EMailPara", .texto = "cliente@teste.com.br"}});
        SalvarTela(f, QStringLiteral("envio_email"));
        TocarPassos(f, {{.foco = "Btn_1", .tecla = Qt::Key_Space}});
        // Reached only when the whole script has run; a form that never showed leaves it false.
        lFechou = true;
    });
    EXPECT_TRUE(lFechou);
    EXPECT_EQ(Erros, QStringList());
    EXPECT_EQ(Avisos, QStringList{QStringLiteral("Email Enviado!")});
    // Fatal on purpose: the next lines call first(), which needs a non-empty list.
    ASSERT_EQ(FSmtp->Quantidade(), 1);
    EXPECT_EQ(FSmtp->Recebidas().first().Para, QStringList{QStringLiteral("cliente@teste.com.br")});
    EXPECT_TRUE(FSmtp->Recebidas().first().Dados.contains("relatorio.pdf"));
}

TEST_F(FormularioEmail, TrocaDeContaMantemOQueFoiDigitado)
{
    Abrir(
        [&](TfOtr_EMailSend *f) {
            // Untouched: the new account's signature replaces the old one.
            TocarPassos(f, {{.foco = "BtnEd_EMailDe", .tecla = Qt::Key_End},
                            {.tecla = Qt::Key_Backspace},
                            {.texto = "2", .tecla = Qt::Key_Tab}});
            // The steps above put the caret after the "1", delete it, type "2" and leave the field
            // with Tab, which loads account 2. The memo still held just "Assinatura 1", so it was
            // free to be replaced.
            EXPECT_EQ(f->Mm_Mensagem->toPlainText(), QStringLiteral("Assinatura 2"));
            EXPECT_EQ(f->Ed_Assunto->text(), QStringLiteral("Assunto 2"));
            TocarPassos(f, {{.foco = "Mm_Mensagem", .tecla = Qt::Key_End, .modificadores = Qt::ControlModifier},
                            {.texto = " e mais"},
                            {.foco = "BtnEd_EMailDe", .tecla = Qt::Key_End},
                            {.tecla = Qt::Key_Backspace},
                            {.texto = "1", .tecla = Qt::Key_Tab}});
            // The memo no longer equals the signature of account 2, so going back to account 1
            // must leave it alone. Replacing it here would lose the operator's text.
            EXPECT_EQ(f->Mm_Mensagem->toPlainText(), QStringLiteral("Assinatura 2 e mais"));
            // An account that is not there: the hint, and the edit empty.
            TocarPassos(f, {{.foco = "BtnEd_EMailDe", .tecla = Qt::Key_End},
                            {.tecla = Qt::Key_Backspace},
                            {.texto = "9", .tecla = Qt::Key_Tab}});
            EXPECT_EQ(f->BtnEd_EMailDe->text(), QString());
            EXPECT_EQ(f->Lbl_Email->text(), QStringLiteral("Caso não selecione nenhum, será usado um e-mail padrao"));
            f->Close();
        },
        0);
    EXPECT_EQ(FSmtp->Quantidade(), 0);
}

// Each press of the send button meets exactly one missing field. The default account has already
// filled subject and signature, so the first press lacks only the recipient; the next ones lack
// the subject and then the message. The refusals arrive through OnException and not as queued
// dialogs, hence the 0 passed to Abrir.
TEST_F(FormularioEmail, CamposFaltandoRecusadosEOFormularioFica)
{
    Abrir(
        [&](TfOtr_EMailSend *f) {
            TocarPassos(f, {{.foco = "Btn_1", .tecla = Qt::Key_Space}});
            TocarPassos(f, {{.foco = "BtnEd_EMailPara", .texto = "cliente@teste.com.br"},
                            {.foco = "Ed_Assunto", .tecla = Qt::Key_End}});
            f->Ed_Assunto->clear();
            TocarPassos(f, {{.foco = "Btn_1", .tecla = Qt::Key_Space}});
            // Restores the subject, so that the next refusal can only be about the message.
            f->Ed_Assunto->setText(QStringLiteral("Relatório"));
            f->Mm_Mensagem->clear();
            TocarPassos(f, {{.foco = "Btn_1", .tecla = Qt::Key_Space}});
            EXPECT_TRUE(f->isVisible());
            EXPECT_EQ(f->BtnEd_EMailPara->text(), QStringLiteral("cliente@teste.com.br"));
            f->Close();
        },
        0);
    // The list is compared whole, so a refusal that is repeated, absent or out of order fails.
    EXPECT_EQ(Erros, (QStringList{QStringLiteral("Informe o Campo \"Para\""), QStringLiteral("Informe o \"Assunto\""),
                                  QStringLiteral("Informe o corpo da mensagem")}));
    EXPECT_EQ(FSmtp->Quantidade(), 0);
}

TEST_F(FormularioEmail, ModeloHtmlRecebeAMensagemNosDoisLugares)
{
    Abrir(
        [&](TfOtr_EMailSend *f) {
            // Overwrites the signature, so each {{Mensagem}} in the template must become exactly
            // "Segue".
            f->Mm_Mensagem->setPlainText(QStringLiteral("Segue"));
            TocarPassos(f, {{.foco = "BtnEd_EMailPara", .texto = "cliente@teste.com.br"},
                            {.foco = "Btn_1", .tecla = Qt::Key_Space}});
        },
        1, QStringLiteral("<b>{{Mensagem}}</b><i>{{Mensagem}}</i>"));
    ASSERT_EQ(FSmtp->Quantidade(), 1);
    const QByteArray d = FSmtp->Recebidas().first().Dados;
    EXPECT_TRUE(d.contains("text/html"));
    // The HTML part's base64, from the blank line after its header to the next boundary.
    const qsizetype i = d.indexOf("\r\n\r\n", d.indexOf("text/html")) + 4;
    // The offset of 4 above skips the "\r\n\r\n" itself. Searching for "--" finds the boundary
    // because the base64 alphabet has no hyphen, so the encoded text cannot contain one.
    const QByteArray lBase64 = d.mid(i, d.indexOf("--", i) - i);
    // The encoded text is wrapped into lines, so the breaks are taken out before decoding. The
    // copy is needed because replace changes the array in place and lBase64 is const.
    const QString lCorpo = QString::fromUtf8(QByteArray::fromBase64(QByteArray(lBase64).replace("\r\n", "")));
    EXPECT_TRUE(lCorpo.contains(QStringLiteral("<b>Segue</b><i>Segue</i>"))) << lCorpo.toStdString();
}

TEST_F(FormularioEmail, AnexoQueNaoExisteRecusadoAntesDeAbrir)
{
    // No dialog answers are queued here: the exception has to reach the caller before a form
    // shows. The second call mixes an existing file with a missing one, so a single bad path is
    // enough to refuse the whole list.
    EXPECT_THROW(TOtr_EMailSendClass::SendEmail(FPasta.filePath(QStringLiteral("nada.pdf"))), TExceptionValidacao);
    EXPECT_THROW(TOtr_EMailSendClass::SendEmailMultAnexo({FAnexo, FPasta.filePath(QStringLiteral("nada.pdf"))}),
                 TExceptionValidacao);
}

}  // namespace

namespace {

// A long path and a long list of recipients reach the message whole (the edits once cut them).
TEST_F(FormularioEmail, CaminhoEDestinatariosLongosInteiros)
{
    // QFile does not create missing folders, so the long folder has to exist before the open
    // below.
    QDir().mkpath(FPasta.filePath(QStringLiteral("relatorios do mes de dezembro de dois mil e vinte e seis")));
    // Replaces the attachment from SetUp; Abrir reads this field when it is called.
    FAnexo = FPasta.filePath(QStringLiteral("relatorios do mes de dezembro de dois mil e vinte e seis/vendas por vendedor.pdf"));
    QFile f(FAnexo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("%PDF-1.4");
    // Closed by hand because the form sends the file while f is still in scope, and unflushed
    // bytes would be missing from the attachment.
    f.close();
    Abrir([&](TfOtr_EMailSend *w) {
        TocarPassos(w, {{.foco = "BtnEd_EMailPara",
                         .texto = "primeiro.cliente@teste.com.br;segundo.cliente@teste.com.br;terceiro@teste.com.br"},
                        {.foco = "Btn_1", .tecla = Qt::Key_Space}});
    });
    EXPECT_EQ(Erros, QStringList());
    ASSERT_EQ(FSmtp->Quantidade(), 1);
    // The semicolons split the typed text into three separate recipients.
    EXPECT_EQ(FSmtp->Recebidas().first().Para.size(), 3);
    EXPECT_TRUE(FSmtp->Recebidas().first().Dados.contains("vendas por vendedor.pdf"));
}

}  // namespace

namespace {

// Adds one contact for each shape of address data: only an alternative address, both addresses,
// and a Google contact with three. EscolherNaPesquisa has to be called before the lookup it should
// answer, and its answer stays in force until replaced.
class PesquisaDestinatario : public FormularioEmail {
protected:
    void SetUp() override
    {
        FormularioEmail::SetUp();
        if (HasFatalFailure())
            return;
        Executar(QStringLiteral("insert into CADASTRO (ID, RAZAO_SOCIAL, E_MAIL, E_MAIL_ALTERNATIVO, STATUS) "
                                "values (70, 'SO ALTERNATIVO', null, 'alt@teste.com.br', 1)"));
        Executar(QStringLiteral("insert into CADASTRO (ID, RAZAO_SOCIAL, E_MAIL, E_MAIL_ALTERNATIVO, STATUS) "
                                "values (71, 'OS DOIS', 'principal@teste.com.br', 'segundo@teste.com.br', 1)"));
        Executar(QStringLiteral("insert into EMAIL_GOOGLE_MASTER (ID, NOME) values (5, 'CONTATO GOOGLE')"));
        int lId = 1;
        // Inserted out of alphabetical order on purpose. By ID the first two would be zeta and
        // alfa, so the expected alfa and beta can only come from sorting by address.
        for (const char *e : {"zeta@teste.com.br", "alfa@teste.com.br", "beta@teste.com.br"})
            Executar(QStringLiteral("insert into EMAIL_GOOGLE_DETALHE (ID, FK_EMAIL_GOOGLE_MASTER, TIPO, DADO) "
                                    "values (%1, 5, 0, '%2')")
                         .arg(lId++)
                         .arg(QLatin1String(e)));
    }
    void TearDown() override
    {
        // The interceptor is static and captures this fixture; left in place it would answer
        // lookups in later tests.
        TConsultaGenerica::Interceptador() = nullptr;
        FormularioEmail::TearDown();
    }
    // The lookup over the real tables: its own statement and condition run, and the row
    // of pNome is the one chosen.
    void EscolherNaPesquisa(const QString &pNome)
    {
        // pNome is captured by value because the lambda runs after this method has returned.
        TConsultaGenerica::Interceptador() = [this, pNome](TConsultaGenerica &c) {
            EXPECT_EQ(c.vDefinicao.FieldResult, QStringLiteral("RESULT_EMAIL"));
            EXPECT_EQ(c.GetColunas().size(), 5u);
            // The form's own filter goes inside the subquery and the chosen name outside, so a row
            // the filter rejects cannot be picked. The three-argument arg fills all markers in one
            // pass, so a percent sign and digit within the inserted SQL is not taken for a marker.
            return Valor(QStringLiteral("select X.RESULT_EMAIL from (%1 where %2) X where X.RAZAO_SOCIAL = '%3'")
                             .arg(c.vDefinicao.SQLSelect, c.vDefinicao.SQLFiltro, pNome));
        };
    }
};

TEST_F(PesquisaDestinatario, EnderecoPrincipalEAlternativo)
{
    struct Caso {
        const char *nome, *email, *alternativo;
    };
    // A Google contact offers its first two addresses in alphabetical order.
    for (const Caso &c : {Caso{"SO ALTERNATIVO", "", "alt@teste.com.br"},
                          Caso{"OS DOIS", "principal@teste.com.br", "segundo@teste.com.br"},
                          Caso{"CONTATO GOOGLE", "alfa@teste.com.br", "beta@teste.com.br"}}) {
        EscolherNaPesquisa(QLatin1String(c.nome));
        const TEmailRecord r = TOtr_EMailSendClass::PesquisaCadastroEMail();
        EXPECT_EQ(r.Email, QLatin1String(c.email)) << c.nome;
        EXPECT_EQ(r.EmailAlternativo, QLatin1String(c.alternativo)) << c.nome;
    }
    // A null result stands for a lookup left without a choice; both addresses must then come back
    // empty.
    TConsultaGenerica::Interceptador() = [](TConsultaGenerica &) { return Variant::Null(); };
    const TEmailRecord r = TOtr_EMailSendClass::PesquisaCadastroEMail();
    EXPECT_TRUE(r.Email.isEmpty() && r.EmailAlternativo.isEmpty());
}

TEST_F(PesquisaDestinatario, ParaLevaOAlternativoParaComCopia)
{
    Abrir(
        [&](TfOtr_EMailSend *f) {
            // Only an alternative address: "Para" stays, the copy takes it.
            f->BtnEd_EMailPara->setText(QStringLiteral("digitado@teste.com.br"));
            EscolherNaPesquisa(QStringLiteral("SO ALTERNATIVO"));
            TocarPassos(f, {{.foco = "BtnEd_EMailPara", .tecla = Qt::Key_F5}});
            EXPECT_EQ(f->BtnEd_EMailPara->text(), QStringLiteral("digitado@teste.com.br"));
            EXPECT_EQ(f->BtnEd_CopiaPara->text(), QStringLiteral("alt@teste.com.br"));
            EscolherNaPesquisa(QStringLiteral("OS DOIS"));
            TocarPassos(f, {{.foco = "BtnEd_EMailPara", .tecla = Qt::Key_F5}});
            // With a main address present, the typed recipient is overwritten and the copy takes
            // the alternative one.
            EXPECT_EQ(f->BtnEd_EMailPara->text(), QStringLiteral("principal@teste.com.br"));
            EXPECT_EQ(f->BtnEd_CopiaPara->text(), QStringLiteral("segundo@teste.com.br"));
            SalvarTela(f, QStringLiteral("envio_email_alternativo"));
            // The copy's own lookup writes the main address, also an empty one.
            EscolherNaPesquisa(QStringLiteral("SO ALTERNATIVO"));
            TocarPassos(f, {{.foco = "BtnEd_CopiaPara", .tecla = Qt::Key_F5}});
            EXPECT_EQ(f->BtnEd_CopiaPara->text(), QString());
            EscolherNaPesquisa(QStringLiteral("CONTATO GOOGLE"));
            TocarPassos(f, {{.foco = "BtnEd_CopiaPara", .tecla = Qt::Key_F5}});
            // Only the first address is used here; beta, the contact's alternative, is dropped.
            EXPECT_EQ(f->BtnEd_CopiaPara->text(), QStringLiteral("alfa@teste.com.br"));
            f->Close();
        },
        0);
    EXPECT_EQ(Erros, QStringList());
}

}  // namespace
