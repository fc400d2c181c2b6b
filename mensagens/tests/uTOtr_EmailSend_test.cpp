/*
 * Tests how e-mails are prepared and sent from the send form and from stored accounts. The plain
 * tests call helpers for recipients, copies, signatures, lists and progress texts with fixed
 * inputs. The EnvioFormulario tests use a logged-in database whose account 1 points at a fake SMTP
 * server on the local machine; they fill a TOtr_EmailSend or call T_EMailContas, send, and read
 * the delivered message from the server's Recebidas. The default and time-clock accounts come from
 * environment variables, which the tests set and remove themselves.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "BaseLogin.h"
#include "FakeSmtpServer.h"
#include "TestCertificates.h"
#include "config/TSysCfgSegredo.h"
#include "DOZuMailEMail.h"
#include "mensagens/uTOtr_EmailSend.h"
#include "mensagens/uT_EMailContas.h"
#include "mensagens/uT_EmailProgress.h"
#include "uT_TipoComumException.h"

// Must stay in the global namespace with QString, or gtest's lookup by argument type would not
// find it.
inline void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace {

TEST(EmailSend, SeparaOsDestinatariosSoNoPontoEVirgula)
{
    struct Caso {
        const char *texto;
        QStringList partes;
    };
    // A separator at the end adds no empty part, so the first row gives two entries and not three,
    // while two separators in a row keep the empty entry between them. Nothing is trimmed.
    const Caso casos[] = {
        {"a@x.com;b@y.com;", {"a@x.com", "b@y.com"}},
        {"a@x.com; b@y.com", {"a@x.com", " b@y.com"}},  // the blank stays with the next entry
        {"a@x.com", {"a@x.com"}},
        {"a@x.com,b@y.com", {"a@x.com,b@y.com"}},        // a comma never splits
        {"a@x.com;;b@y.com", {"a@x.com", "", "b@y.com"}},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(TOtr_EmailSend::Separar(QString::fromUtf8(c.texto)), c.partes) << c.texto;
}

TEST(EmailSend, CopiasSeparadasPorVirgulaValidadasUmaAUma)
{
    struct Caso {
        const char *copia;
        bool lista, valida;
    };
    // The flag decides how a comma is read. As a list, each address is checked by itself and the
    // blank after the comma does no harm; otherwise the text must be one valid address, and a
    // comma makes it invalid.
    const Caso casos[] = {
        {"a@x.com, b@y.com", true, true},
        {"a@x.com,nada", true, false},
        {"a@x.com, b@y.com", false, false},  // the whole text is one address to the message builder
        {"b@y.com", false, true},
    };
    for (const Caso &c : casos) {
        // ValidarCopia reports a bad address by throwing, so true stands unless the handler runs.
        // Another exception type is not caught and fails the test.
        bool lValida = true;
        try {
            TOtr_EmailSend::ValidarCopia(QString::fromUtf8(c.copia), c.lista);
        } catch (const TExceptionValidacao &E) {
            EXPECT_EQ(E.Message(), QStringLiteral("O E-Mail de Cópia não é valido!"));
            lValida = false;
        }
        EXPECT_EQ(lValida, c.valida) << c.copia;
    }
}

TEST(EmailSend, AssinaturaSoTrocaAMensagemIntocada)
{
    EXPECT_EQ(TOtr_EmailSend::TrocarAssinatura(QString(), QString(), QStringLiteral("Att, Loja")), QStringLiteral("Att, Loja"));
    // The arguments are the current text, the old account's signature and the new one's. The text
    // is replaced when it still equals the old signature; in the next check the user has typed
    // something, and it stays.
    EXPECT_EQ(TOtr_EmailSend::TrocarAssinatura(QStringLiteral("Att, Loja"), QStringLiteral("Att, Loja"),
                                               QStringLiteral("Att, Filial")),
              QStringLiteral("Att, Filial"));
    EXPECT_EQ(TOtr_EmailSend::TrocarAssinatura(QStringLiteral("Segue o pedido"), QStringLiteral("Att, Loja"),
                                               QStringLiteral("Att, Filial")),
              QStringLiteral("Segue o pedido"));
    // The placeholder is replaced wherever it occurs in the template, not just the first time.
    EXPECT_EQ(TOtr_EmailSend::AplicarModelo(QStringLiteral("<p>{{Mensagem}}</p><i>{{Mensagem}}</i>"), QStringLiteral("oi")),
              QStringLiteral("<p>oi</p><i>oi</i>"));
}

TEST(EmailContas, ListasNaOrdemDadaSemMudar)
{
    // The lists are raw copies: a leading blank, an empty name and a trailing semicolon survive,
    // and the order is the one given.
    TAnexos a = T_EMailContas::ArrayToTAnexos({QStringLiteral("b.pdf"), QStringLiteral(" a.pdf")});
    T_EMailContas::AddTAnexos(a, QString());
    EXPECT_EQ(a, (QStringList{QStringLiteral("b.pdf"), QStringLiteral(" a.pdf"), QString()}));
    TDestinatario d = T_EMailContas::ArrayToTDestinatario({QStringLiteral("x@y.com")});
    T_EMailContas::AddTDestinatario(d, QStringLiteral("z@y.com;"));
    EXPECT_EQ(d, (QStringList{QStringLiteral("x@y.com"), QStringLiteral("z@y.com;")}));
}

TEST(EmailProgress, TextosEContador)
{
    QStringList lTextos;
    QList<int> lPosicoes;
    T_EmailNewProgress p;
    // OnProgress is not assigned yet, and a message without a listener must pass quietly.
    p.ShowMessage(QStringLiteral("sem evento"));  // nothing to tell
    p.OnProgress = [&](QObject *, const QString &t, int pos, int, TProgressOperacao) {
        lTextos << t;
        lPosicoes << pos;
    };
    p.FEmailAtual = 2;
    p.FQuantEmails = 5;
    // The size is shown in units of 1024 bytes: 153600 / 1024 = 150, and below 1048576 / 1024 =
    // 1024, written with a dot for the thousands.
    p.WorkEvent(153600);
    EXPECT_EQ(lTextos.last(), QStringLiteral("Enviando E-Mail 2/5 ( 150Kb )"));
    p.WorkEvent(1048576);
    EXPECT_EQ(lTextos.last(), QStringLiteral("Enviando E-Mail 2/5 ( 1.024Kb )"));
    for (int i = 0; i < 999; ++i)
        p.WorkEvent(1);
    // Two WorkEvent calls above plus 999 in the loop make 1001, the call on which the position
    // goes back to 0.
    EXPECT_EQ(lPosicoes.last(), 0);  // the 1001st event starts again
}

// Account 1 on the fake SMTP server; the company (party 50) with its own address.
class EnvioFormulario : public BaseLogin {
protected:
    void SetUp() override
    {
        BaseLogin::SetUp();
        // An ASSERT in the base SetUp returns from that function alone, so its failure has to be
        // looked for here before the database is used.
        if (HasFatalFailure())
            return;
        // The fake server presents a certificate of the test authority; the client has to trust
        // that authority for the TLS connection to succeed.
        T_EMail::SetCAArquivo(TTestCertificates::Padrao().CAArquivo());
        FSmtp = std::make_unique<TFakeSmtpServer>(TTestCertificates::Padrao(), true);
        // The port is known only once the server is running, so the row is written after it. The
        // password is stored in its protected form, and COPIA_EMPRESA adds the company's address
        // to the copies.
        Executar(QStringLiteral("insert into EMAIL (ID, NOME, EMAIL, PROVEDOR, PORTA, USUARIO, SENHA, COM_AUTENTICACAO, "
                                "TIPO_AUTENTICACAO, FORMATO, PRIORIDADE, COPIA_EMPRESA) values (1, 'LOJA', "
                                "'remetente@teste.com.br', '127.0.0.1', %1, 'remetente@teste.com.br', '%2', 'S', 3, 1, 2, "
                                "'S')")
                     .arg(FSmtp->Porta())
                     .arg(TSysCfgSegredo::Proteger(QStringLiteral("segredo"))));
        Executar(QStringLiteral("insert into CADASTRO (ID, RAZAO_SOCIAL, E_MAIL) values (50, 'LOJA LTDA', "
                                "'empresa@teste.com.br')"));
        DadosGerais->SetEmpresaID(50);
        ASSERT_TRUE(FPasta.isValid());
        FAnexo = FPasta.filePath(QStringLiteral("pedido.pdf"));
        QFile f(FAnexo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("%PDF-1.4 pedido");
    }
    void TearDown() override
    {
        // The server goes first and the base fixture last. The authority file is set through a
        // static function and would otherwise remain in force for later tests.
        FSmtp.reset();
        T_EMail::SetCAArquivo(QString());
        BaseLogin::TearDown();
    }
    std::unique_ptr<TFakeSmtpServer> FSmtp;
    QTemporaryDir FPasta;
    QString FAnexo;
};

TEST_F(EnvioFormulario, ContaEscolhidaEnviaComCopiaDaEmpresaEmTextoSimples)
{
    // Created without an owner, so the test deletes the form itself. The progress handler below
    // refers to a local list, which outlives the form.
    TOtr_EmailSend *s = TBase::Create<TOtr_EmailSend>(nullptr);
    s->EMailDeId = 1;
    s->EMailPara = QStringLiteral("cliente@teste.com.br;");
    s->CopiaPara = QStringLiteral("socio@teste.com.br");
    s->Assunto = QStringLiteral("Pedido 10");
    s->Mensagem = QStringLiteral("Segue o pedido.");
    s->Anexo << FAnexo;
    QStringList lProgresso;
    s->SetOnProgress([&](QObject *, const QString &t, int, int, TProgressOperacao) { lProgresso << t; });
    EXPECT_TRUE(s->Execute());
    // A send empties the attachment list, so the same form does not send the old files with its
    // next message.
    EXPECT_TRUE(s->Anexo.isEmpty());
    ASSERT_EQ(FSmtp->Quantidade(), 1);
    const TFakeSmtpServer::TMensagem m = FSmtp->Recebidas().first();
    EXPECT_TRUE(m.Tls);
    // The envelope holds the recipient, the copy typed in the form and the company's address, in
    // that order. The semicolon after the first address yields no extra recipient.
    EXPECT_EQ(m.Para, (QStringList{QStringLiteral("cliente@teste.com.br"), QStringLiteral("socio@teste.com.br"),
                                   QStringLiteral("empresa@teste.com.br")}));
    EXPECT_TRUE(m.Dados.contains("text/plain"));  // the row says HTML; the form left the format unset
    EXPECT_FALSE(m.Dados.contains("text/html"));
    EXPECT_TRUE(m.Dados.contains("pedido.pdf"));
    EXPECT_TRUE(m.Dados.contains("Subject: Pedido 10"));
    // The body travels in base64. Its 15 bytes give 20 characters without padding, which fit on
    // one line, so a plain search finds them.
    EXPECT_TRUE(m.Dados.contains(QByteArray("Segue o pedido.").toBase64()));
    EXPECT_TRUE(lProgresso.contains(QStringLiteral("Enviando E-Mail 1/1")));
    delete s;
}

TEST_F(EnvioFormulario, FalhaDoServidorChegaAoChamadorEEsvaziaOsAnexos)
{
    FSmtp->SetRecusarDados(true);
    TOtr_EmailSend *s = TBase::Create<TOtr_EmailSend>(nullptr);
    s->EMailDeId = 1;
    s->EMailPara = QStringLiteral("cliente@teste.com.br");
    s->Anexo << FAnexo;
    // The server turns the message down at the data stage and the error must reach the caller. The
    // attachments are still cleared, just as after a successful send.
    EXPECT_ANY_THROW(s->Execute());
    EXPECT_TRUE(s->Anexo.isEmpty());
    s->CopiaPara = QStringLiteral("nada");
    // The same form stays usable after a failure; this time the copy address is refused by the
    // validation.
    EXPECT_THROW(s->Execute(), TExceptionValidacao);
    delete s;
}

TEST_F(EnvioFormulario, SemContaUsaAPadraoComONomeDaEmpresa)
{
    // The setting holds name, address, host with port, and password, separated by bars. EMailDeId
    // is left unset, which selects this account.
    qputenv("ZELNAR_CHAVE_EMAIL_PADRAO",
            QStringLiteral("Zelnar|padrao@teste.com.br|127.0.0.1:%1|segredo").arg(FSmtp->Porta()).toUtf8());
    TOtr_EmailSend *s = TBase::Create<TOtr_EmailSend>(nullptr);
    s->EMailPara = QStringLiteral("cliente@teste.com.br");
    // GetMensagem is called before GetConfig is read, here and again after the company changes.
    // The company's name then replaces the one in the setting, and replies go to the company's
    // address.
    TMensagem m = s->GetMensagem();
    EXPECT_EQ(s->GetConfig().Nome, QStringLiteral("LOJA LTDA"));
    EXPECT_TRUE(m.ResponderPara.contains(QStringLiteral("empresa@teste.com.br")));
    // Read through the look-up cache: another company, without a name.
    Executar(QStringLiteral("insert into CADASTRO (ID, E_MAIL) values (51, 'filial@teste.com.br')"));
    DadosGerais->SetEmpresaID(51);
    m = s->GetMensagem();
    // Company 51 has no RAZAO_SOCIAL, so the fixed sender name is used instead of an empty one.
    EXPECT_EQ(s->GetConfig().Nome, QStringLiteral("Não Responder"));
    EXPECT_EQ(s->GetConfig().Formato, EmailFor_TEXTO_HTML);
    // The environment belongs to the whole process. Left set, this would give
    // ListaSemContaNemPadraoRecusada a default account and make it fail.
    qunsetenv("ZELNAR_CHAVE_EMAIL_PADRAO");
    delete s;
}

TEST_F(EnvioFormulario, ListaSemContaNemPadraoRecusada)
{
    TOtr_EmailSend *s = TBase::Create<TOtr_EmailSend>(nullptr);
    // One empty message keeps the list from being empty, so it is the missing sender account that
    // is refused.
    s->FMsgEmail.push_back({});
    try {
        s->ExecuteMsg();
        ADD_FAILURE();
    } catch (const TExceptionValidacao &E) {
        EXPECT_EQ(E.Message(), QStringLiteral("Selecione email do remetente!"));
    }
    delete s;
}

// The time-clock messages: the installation's time-clock account (over TLS) with ID 0, or the
// account row; each under the display name given, in the format given.
TEST_F(EnvioFormulario, PontoPelaContaDoPontoOuPeloRegistro)
{
    // Removed first so that the call with ID 0 finds no account and throws, whatever the
    // environment held before.
    qunsetenv("ZELNAR_CHAVE_EMAIL_PONTO");
    const TMensagem m{.Destinatario = {QStringLiteral("funcionario@teste.com.br")},
                      .Assunto = QStringLiteral("Espelho de ponto"),
                      .Mensagem = QStringLiteral("Segue o espelho.")};
    EXPECT_THROW(T_EMailContas::EnviarPonto(0, {m}, false, EmailFor_TEXTO, QStringLiteral("Ponto")),
                 TExceptionValidacao);
    qputenv("ZELNAR_CHAVE_EMAIL_PONTO",
            QStringLiteral("Relogio|remetente@teste.com.br|127.0.0.1:%1|segredo").arg(FSmtp->Porta()).toUtf8());
    // The row's own sender address tells the two accounts apart.
    Executar(QStringLiteral("update EMAIL set EMAIL = 'loja@teste.com.br' where ID = 1"));
    EXPECT_EQ(T_EMailContas::ContaPonto().TipoAutenticacao, EmailAut_TLS);
    T_EMailContas::EnviarPonto(0, {m}, false, EmailFor_TEXTO, QStringLiteral("Ponto da Loja"));
    T_EMailContas::EnviarPonto(1, {m}, true, EmailFor_HTML, QStringLiteral("Ponto Filial"));
    // Waits for sends still running in the background. Without it the count below could be taken
    // too early.
    T_EMail::AguardarSegundoPlano();
    qunsetenv("ZELNAR_CHAVE_EMAIL_PONTO");
    ASSERT_EQ(FSmtp->Quantidade(), 2);
    const TFakeSmtpServer::TMensagem r0 = FSmtp->Recebidas().at(0), r1 = FSmtp->Recebidas().at(1);
    EXPECT_TRUE(r0.Tls);
    // The setting and the row now have different sender addresses, so De shows which account was
    // used: ID 0 the setting, ID 1 the row.
    EXPECT_EQ(r0.De, QStringLiteral("remetente@teste.com.br"));
    EXPECT_TRUE(r0.Dados.contains("From: Ponto da Loja <remetente@teste.com.br>"));
    EXPECT_TRUE(r0.Dados.contains("text/plain"));
    EXPECT_EQ(r1.De, QStringLiteral("loja@teste.com.br"));
    EXPECT_TRUE(r1.Dados.contains("From: Ponto Filial <loja@teste.com.br>"));
    EXPECT_TRUE(r1.Dados.contains("text/html"));
    // Neither the account's password nor the setting's reaches the message.
    EXPECT_FALSE(r0.Dados.contains("segredo") || r1.Dados.contains("segredo"));
}

// A fiscal or boleto component's mail component sends through the account chosen.
TEST_F(EnvioFormulario, ComponenteDeEmailPelaConta)
{
    // lDono becomes the parent and deletes the component when the test ends, so there is no delete
    // here.
    QObject lDono;
    TDOZuMailEMail *lMail = T_EMailContas::NovoMail(1, &lDono);
    EXPECT_EQ(lMail->parent(), &lDono);
    EXPECT_TRUE(lMail->IsHTML());  // the row's format
    lMail->AddAddress(QStringLiteral("cliente@teste.com.br"));
    lMail->SetSubject(QStringLiteral("Boleto"));
    lMail->SetBody(QStringLiteral("<p>Segue</p>"));
    lMail->AddAttachmentFile(FAnexo, QStringLiteral("pedido.pdf"), true);
    // No sender is set on the component: it comes from the row of account 1, as do the server and
    // the password.
    lMail->Send();
    ASSERT_EQ(FSmtp->Quantidade(), 1);
    EXPECT_EQ(FSmtp->Recebidas().first().De, QStringLiteral("remetente@teste.com.br"));
    // The true passed with the attachment is what turns its disposition into inline.
    EXPECT_TRUE(FSmtp->Recebidas().first().Dados.contains("Content-Disposition: inline; filename=\"pedido.pdf\""));
}

}  // namespace
