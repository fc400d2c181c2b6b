// The mail component over the e-mail core: the message it hands to the core, and one send to
// the fake SMTP server on loopback.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>

#include "DOZuMailEMail.h"
#include "FakeSmtpServer.h"
#include "TestCertificates.h"
#include "uT_EMail.h"
#include "uT_TipoComumException.h"

namespace {

// Only the port and the format vary between tests; TLS and authentication stay on, so the sending
// test goes through both.
TEMailConfig Conta(int APorta, TEmailFormato AFormato)
{
    TEMailConfig c;
    c.Nome = QStringLiteral("Loja");
    c.EMail = QStringLiteral("loja@teste.com.br");
    c.ServidorSMTP = QStringLiteral("127.0.0.1");
    c.Porta = APorta;
    c.Usuario = QStringLiteral("remetente@teste.com.br");
    // Senha holds the result of getControlerC, not the password as typed.
    c.Senha = T_EMail::getControlerC(QStringLiteral("segredo"));
    c.Autenticacao = true;
    c.TipoAutenticacao = EmailAut_TLS;
    c.Formato = AFormato;
    return c;
}

TEST(DOZuMailEMail, MensagemQueVaiAoNucleo)
{
    TDOZuMailEMail m(Conta(25, EmailFor_TEXTO_HTML));
    EXPECT_TRUE(m.IsHTML());
    // Surrounding blanks are trimmed, and an address that is blank or null is dropped without an
    // error, which leaves one recipient and no copy.
    m.AddAddress(QStringLiteral(" a@x.com.br "));
    m.AddAddress(QStringLiteral("  "));
    m.AddCC(QString());
    m.AddBCC(QStringLiteral("b@x.com.br"));
    m.SetBody(QStringLiteral("<p>oi</p>"));
    m.SetAltBody(QStringLiteral("oi"));
    // A stream's name never places the file outside the component's own folder.
    m.AddAttachment("<nfe/>", QStringLiteral("../../123-nfe.xml"));
    // Reduces to the same file name as the attachment above. Both must survive as separate files,
    // which the content comparison below proves, order included.
    m.AddAttachment("<outra/>", QStringLiteral("123-nfe.xml"));
    // The last argument sends the file to the embedded list. Only its path is recorded here, so
    // the file need not exist.
    m.AddAttachmentFile(QStringLiteral("/tmp/boleto.pdf"), QStringLiteral("boleto.pdf"), true);
    TMensagem t = m.Mensagem();
    EXPECT_EQ(t.Destinatario, QStringList{QStringLiteral("a@x.com.br")});
    EXPECT_TRUE(t.ComCopia.isEmpty());
    EXPECT_EQ(t.ComCopiaOculta, QStringList{QStringLiteral("b@x.com.br")});
    EXPECT_EQ(t.Mensagem, QStringLiteral("<p>oi</p>"));
    EXPECT_EQ(t.MensagemTexto, QStringLiteral("oi"));
    EXPECT_EQ(t.AnexosEmbutidos, QStringList{QStringLiteral("/tmp/boleto.pdf")});
    ASSERT_EQ(t.Anexos.size(), 2);
    QStringList lLidos;
    for (const QString &a : t.Anexos) {
        EXPECT_EQ(QFileInfo(a).fileName(), QStringLiteral("123-nfe.xml"));
        QFile f(a);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << a.toStdString();
        lLidos << QString::fromLatin1(f.readAll());
    }
    EXPECT_EQ(lLidos, (QStringList{QStringLiteral("<nfe/>"), QStringLiteral("<outra/>")}));
    // The mixed format is resolved for sending: an HTML message uses EmailFor_HTML, and
    // SetIsHTML(false) changes it to EmailFor_TEXTO.
    EXPECT_EQ(m.ContaDoEnvio().Formato, EmailFor_HTML);
    // Plain mode sends the plain body.
    m.SetIsHTML(false);
    EXPECT_EQ(m.Mensagem().Mensagem, QStringLiteral("oi"));
    EXPECT_EQ(m.ContaDoEnvio().Formato, EmailFor_TEXTO);
    // Clearing takes the stream files with it.
    m.Clear();
    // t was taken before Clear, so it still holds the old path to look for.
    EXPECT_FALSE(QFile::exists(t.Anexos.first()));
    EXPECT_TRUE(m.Mensagem().Destinatario.isEmpty());
    EXPECT_TRUE(m.Mensagem().Anexos.isEmpty());
    EXPECT_THROW(m.AddAttachment("x", QStringLiteral("..")), Exception);
}

TEST(DOZuMailEMail, EnviaAoServidorComOAnexoDeMemoria)
{
    // This setting is static and shared by the whole process; it must be in place before Send
    // checks the server's certificate.
    T_EMail::SetCAArquivo(TTestCertificates::Padrao().CAArquivo());
    TFakeSmtpServer lSmtp(TTestCertificates::Padrao(), true);
    TDOZuMailEMail m(Conta(lSmtp.Porta(), EmailFor_TEXTO));
    EXPECT_FALSE(m.IsHTML());
    m.AddAddress(QStringLiteral("cliente@teste.com.br"));
    m.AddReplyTo(QStringLiteral("loja@teste.com.br"));
    m.SetSubject(QStringLiteral("NF-e 123"));
    m.SetAltBody(QStringLiteral("Segue a nota"));
    m.AddAttachment("<nfeProc/>", QStringLiteral("123-nfe.xml"));
    m.Send();
    // Reset before the assertions, since a failing ASSERT_EQ returns at once and would leave the
    // test certificate set for later tests.
    T_EMail::SetCAArquivo(QString());
    ASSERT_EQ(lSmtp.Quantidade(), 1);
    const TFakeSmtpServer::TMensagem r = lSmtp.Recebidas().first();
    EXPECT_EQ(r.De, QStringLiteral("loja@teste.com.br"));
    EXPECT_EQ(r.Para, QStringList{QStringLiteral("cliente@teste.com.br")});
    EXPECT_TRUE(r.Dados.contains("Reply-To: loja@teste.com.br\r\n"));
    EXPECT_TRUE(r.Dados.contains("Content-Type: text/plain"));
    EXPECT_FALSE(r.Dados.contains("text/html"));
    EXPECT_TRUE(r.Dados.contains("Content-Disposition: attachment; filename=\"123-nfe.xml\""));
    // Ten bytes give 16 base64 characters, short enough to sit on one line, so a plain search
    // finds them.
    EXPECT_TRUE(r.Dados.contains(QByteArray("<nfeProc/>").toBase64()));
    // Nothing to send to is refused before the server is reached.
    m.Clear();
    EXPECT_THROW(m.Send(), Exception);
    EXPECT_EQ(lSmtp.Quantidade(), 1);
}

}  // namespace
