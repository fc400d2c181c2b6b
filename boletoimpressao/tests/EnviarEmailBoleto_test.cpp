// The boleto component's e-mail end to end: the report form writes the PDF, the mail component
// over the e-mail core sends it to the fake SMTP server on loopback.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "DOZuMailEMail.h"
#include "FakeSmtpServer.h"
#include "BoletoImpressaoTeste.h"
#include "TBoletoTeste.h"
#include "TestCertificates.h"
#include "boleto/EDOZuBoleto.h"
#include "boleto/TDOZuBoleto.h"
#include "boletoimpressao/TDOZuBoletoFCFortes.h"
#include "uT_EMail.h"

namespace {

// Sends boletos by e-mail through the real components against a local server. SetUp links a boleto
// component holding two titles to the report form, which writes lote.pdf in a temporary folder,
// and prepares a mail component aimed at the fake server. The tests attach that mail component
// themselves through SetMAIL, because one case needs it absent. They then call EnviarEmail on the
// whole batch or on one title and inspect the message the server kept. The CA file is static state
// of T_EMail, so TearDown clears it again.
class EmailBoleto : public testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure here makes the test body be skipped, but TearDown still runs, so it has
        // to cope with members that are still null.
        ASSERT_TRUE(FPasta.isValid());
        T_EMail::SetCAArquivo(TTestCertificates::Padrao().CAArquivo());
        FSmtp = std::make_unique<TFakeSmtpServer>(TTestCertificates::Padrao(), true);
        TEMailConfig c;
        c.Nome = QStringLiteral("Cobrança");
        c.EMail = QStringLiteral("cobranca@teste.com.br");
        c.ServidorSMTP = QStringLiteral("127.0.0.1");
        // The port is read from the server object, so the server has to be created before the
        // configuration is filled.
        c.Porta = FSmtp->Porta();
        c.Usuario = QStringLiteral("remetente@teste.com.br");
        c.Senha = T_EMail::getControlerC(QStringLiteral("segredo"));
        c.Autenticacao = true;
        c.TipoAutenticacao = EmailAut_TLS;
        c.Formato = EmailFor_HTML;
        FMail = std::make_unique<TDOZuMailEMail>(c);
        FBoleto = BoletoDeTeste(cobBancoDoBrasil, {"1234", "5", "567890", "1"});
        FBoleto->Cedente().SetConvenio(QStringLiteral("1234567"));
        // The list index follows this order: 0 is title 123 and 1 is title 124, whose document
        // number is NF-1520/124. The file name expected for a single title depends on that number.
        for (const char *n : {"123", "124"}) {
            TDOZuTitulo &t = *FBoleto->CriarTituloNaLista();
            t.SetCarteira(QStringLiteral("17"));
            t.SetNossoNumero(QString::fromLatin1(n));
            t.SetNumeroDocumento(QStringLiteral("NF-1520/") + QString::fromLatin1(n));
            t.SetVencimento(EncodeDate(2027, 3, 15));
            t.SetDataDocumento(EncodeDate(2027, 2, 10));
            // Raw units have four decimals: 12345600 is R$ 1.234,56.
            t.SetValorDocumento(Currency::FromRaw(12345600));
            t.Sacado().SetNomeSacado(QStringLiteral("José da Silva"));
            t.Sacado().SetCNPJCPF(QStringLiteral("12345678909"));
        }
        FFC.SetDOZuBoleto(FBoleto.get());
        FFC.SetMostrarPreview(false);
        FFC.SetNomeArquivo(FPasta.filePath(QStringLiteral("lote.pdf")));
    }
    void TearDown() override
    {
        // Cuts the form's raw pointer while both objects are still alive.
        FFC.SetDOZuBoleto(nullptr);
        FSmtp.reset();
        T_EMail::SetCAArquivo(QString());
    }
    // The message the server took, as one text.
    QByteArray Recebida() const { return FSmtp->Recebidas().value(0).Dados; }

    // Members are destroyed in reverse order: the form goes before the boleto component it points
    // to, that one before the mail component, and the folder last, after whatever wrote into it.
    QTemporaryDir FPasta;
    std::unique_ptr<TFakeSmtpServer> FSmtp;
    std::unique_ptr<TDOZuMailEMail> FMail;
    std::unique_ptr<TDOZuBoleto> FBoleto;
    TDOZuBoletoFCFortes FFC;
};

TEST_F(EmailBoleto, DoisDestinatariosCopiasEOPdfEmbutido)
{
    FBoleto->SetMAIL(FMail.get());
    const QStringList lTexto{QStringLiteral("<p>Segue o <b>boleto</b></p>")};
    const QStringList lCC{QStringLiteral("copia@teste.com.br")};
    const QStringList lBCC{QStringLiteral("oculta@teste.com.br")};
    const QStringList lResponder{QStringLiteral("financeiro@teste.com.br")};
    // One ";" makes it the separator: the comma stays inside the second address, and the
    // trailing ";" adds nobody.
    FBoleto->EnviarEmail(QStringLiteral("a@x.com.br;b,c@y.com.br;"), QStringLiteral("Boleto NF 1520"), &lTexto, true,
                         &lCC, nullptr, &lResponder, &lBCC);
    // Two titles and four addresses still make a single message, with both boletos in one PDF.
    ASSERT_EQ(FSmtp->Quantidade(), 1);
    const TFakeSmtpServer::TMensagem m = FSmtp->Recebidas().first();
    EXPECT_TRUE(m.Tls);
    // The delivery list carries the blind copy too, after the To and Cc addresses; further down,
    // the headers must not mention it.
    EXPECT_EQ(m.Para, (QStringList{QStringLiteral("a@x.com.br"), QStringLiteral("b,c@y.com.br"),
                                   QStringLiteral("copia@teste.com.br"), QStringLiteral("oculta@teste.com.br")}));
    const QByteArray d = m.Dados;
    EXPECT_TRUE(d.contains("To: a@x.com.br, b,c@y.com.br\r\n"));
    EXPECT_TRUE(d.contains("Cc: copia@teste.com.br\r\n"));
    EXPECT_TRUE(d.contains("Reply-To: financeiro@teste.com.br\r\n"));
    EXPECT_FALSE(d.contains("Bcc:"));
    EXPECT_TRUE(d.contains("Subject: Boleto NF 1520\r\n"));
    EXPECT_TRUE(d.contains("Content-Type: application/pdf; name=\"lote.pdf\""));
    EXPECT_TRUE(d.contains("Content-Disposition: inline; filename=\"lote.pdf\""));
    // The HTML body with its plain alternative, tags removed.
    EXPECT_TRUE(d.contains("multipart/alternative"));
    // The text has 14 bytes, so its base64 is 20 characters ending in one "=". The match therefore
    // also requires the plain part to end right there, with nothing after "boleto".
    EXPECT_TRUE(d.contains(QStringLiteral("Segue o boleto").toUtf8().toBase64()));
    // The attachment is the PDF the report form wrote.
    const qsizetype i = d.indexOf("\r\n\r\n", d.indexOf("filename=\"lote.pdf\"")) + 4;
    // The data starts after the blank line closing the part's headers, hence the 4 for its two
    // line breaks, and stops at the next "--", which opens the boundary. Standard base64 has no
    // hyphen, so the search cannot stop inside the data.
    const QByteArray lPdf = QByteArray::fromBase64(d.mid(i, d.indexOf("--", i) - i).replace("\r\n", ""));
    EXPECT_TRUE(lPdf.startsWith("%PDF"));
}

TEST_F(EmailBoleto, UmTituloLevaOPdfIndividualEMaisArquivos)
{
    FBoleto->SetMAIL(FMail.get());
    FFC.SetCalcularNomeArquivoPDFIndividual(true);
    const QString lExtra = FPasta.filePath(QStringLiteral("nota.xml"));
    {
        // The inner scope closes the file, so its content is on disk before the send reads it.
        QFile f(lExtra);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("<nfeProc/>");
    }
    const QStringList lAnexos{lExtra};
    FBoleto->ListadeBoletos().GetObject(1)->EnviarEmail(QStringLiteral("cliente@teste.com.br"),
                                                         QStringLiteral("Boleto"), nullptr, true, nullptr, &lAnexos);
    // Choosing one title changes the form only during the send: afterwards no title is selected
    // and the batch file name is back.
    EXPECT_EQ(FFC.IndiceImprimirIndividual(), -1);
    EXPECT_EQ(FFC.NomeArquivo(), FPasta.filePath(QStringLiteral("lote.pdf")));
    ASSERT_EQ(FSmtp->Quantidade(), 1);
    const QByteArray d = Recebida();
    // The name joins the batch's base name and the digits of the document number: "lote" and
    // NF-1520/124 give lote_1520124.pdf.
    EXPECT_TRUE(d.contains("Content-Disposition: inline; filename=\"lote_1520124.pdf\"")) << d.left(2000).toStdString();
    EXPECT_TRUE(d.contains("Content-Disposition: inline; filename=\"nota.xml\""));
    // "lote.pdf" is not part of "lote_1520124.pdf", so this fails only if the batch PDF is
    // mentioned as well.
    EXPECT_FALSE(d.contains("lote.pdf"));
}

// SetMAIL is not called here. The batch and the single title check for the component separately,
// each with its own message, and both stop before reaching the server.
TEST_F(EmailBoleto, SemComponenteDeEmailNadaSai)
{
    EXPECT_EQ(BoletoTeste::Mensagem([&] { FBoleto->EnviarEmail(QStringLiteral("a@x.com.br"), QStringLiteral("s"),
                                                               nullptr, true); }),
              QStringLiteral("Componente DOZuMail não associado"));
    EXPECT_EQ(BoletoTeste::Mensagem([&] {
                  FBoleto->ListadeBoletos().GetObject(0)->EnviarEmail(QStringLiteral("a@x.com.br"),
                                                                      QStringLiteral("s"), nullptr, true);
              }),
              QStringLiteral("Nenhum componente \"DOZuMail\" associado"));
    EXPECT_EQ(FSmtp->Quantidade(), 0);
}

TEST_F(EmailBoleto, RecusaDoServidorChegaAoChamador)
{
    FBoleto->SetMAIL(FMail.get());
    FSmtp->SetRecusarDados(true);
    // Starts from 0 rather than -1, so the final check shows that the send resets the index
    // instead of merely leaving it untouched.
    FFC.SetIndiceImprimirIndividual(0);
    EXPECT_THROW(FBoleto->ListadeBoletos().GetObject(1)->EnviarEmail(QStringLiteral("a@x.com.br"),
                                                                     QStringLiteral("s"), nullptr, true),
                 Exception);
    // The index goes back however the send ended.
    EXPECT_EQ(FFC.IndiceImprimirIndividual(), -1);
    EXPECT_EQ(FSmtp->Quantidade(), 0);
}

}  // namespace
