#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include "FakeSmtpServer.h"
#include "TestCertificates.h"
#include "uT_EMail.h"
#include "uT_TipoComumException.h"
#include "enums/TMensageTipo.h"
#include "enums/TProgressOperacao.h"

namespace {

TEMailConfig Conta(int pPorta, TEmailAutenticacao pTipo, const QString &pSenha = QStringLiteral("segredo"))
{
    TEMailConfig c;
    c.Nome = QStringLiteral("Zelnar Sistemas");
    c.EMail = QStringLiteral("remetente@teste.com.br");
    c.ServidorSMTP = QStringLiteral("127.0.0.1");
    c.Porta = pPorta;
    c.Usuario = c.EMail;
    c.Senha = T_EMail::getControlerC(pSenha);
    c.Autenticacao = true;
    c.TipoAutenticacao = pTipo;
    c.Formato = EmailFor_HTML;
    return c;
}

TMensagem Mensagem()
{
    TMensagem m;
    m.Destinatario << QStringLiteral("a@teste.com.br") << QStringLiteral("  ");
    m.ComCopiaOculta << QStringLiteral("invalido@.com") << QStringLiteral("oculto@teste.com.br");
    m.Assunto = QStringLiteral("Recuperação");
    m.Mensagem = QStringLiteral("<b>olá</b>");
    return m;
}

class EMail : public testing::Test {
protected:
    void SetUp() override { T_EMail::SetCAArquivo(TTestCertificates::Padrao().CAArquivo()); }
    void TearDown() override { T_EMail::SetCAArquivo({}); }
};

} // namespace

TEST_F(EMail, StartTlsVerificadoAutenticaEEntregaAosValidos)
{
    TFakeSmtpServer s(TTestCertificates::Padrao(), true);
    T_EMail::Enviar(Conta(s.Porta(), EmailAut_TLS), {Mensagem()});
    ASSERT_EQ(s.Quantidade(), 1);
    const TFakeSmtpServer::TMensagem m = s.Recebidas()[0];
    EXPECT_TRUE(m.Tls);
    EXPECT_EQ(m.Usuario, QStringLiteral("remetente@teste.com.br"));
    EXPECT_EQ(m.De, QStringLiteral("remetente@teste.com.br"));
    // The blank To entry and the invalid blind copy are left out; the blind copy is in no header.
    EXPECT_EQ(m.Para, (QStringList{QStringLiteral("a@teste.com.br"), QStringLiteral("oculto@teste.com.br")}));
    EXPECT_FALSE(m.Dados.contains("oculto@"));
    EXPECT_TRUE(m.Dados.contains("Subject: =?UTF-8?B?" + QStringLiteral("Recuperação").toUtf8().toBase64() + "?="));
    EXPECT_TRUE(m.Dados.contains("Content-Type: text/html; charset=UTF-8"));
}

TEST_F(EMail, CertificadoNaoConfiavelOuSenhaErradaRecusam)
{
    TFakeSmtpServer s(TTestCertificates::Padrao(), true);
    struct Caso {
        const char *senha;
        bool confiar;
        const char *erro;
    };
    for (const Caso c : {Caso{"errada", true, "Login ou Senha Invalido!"},
                         Caso{"segredo", false, "Não foi possível conectar no servidor para realizar o envio de e-mails!"}}) {
        // A certificate authority the server's certificate is not from.
        TTestCertificates lOutra(QStringLiteral("Outra CA"));
        T_EMail::SetCAArquivo(c.confiar ? TTestCertificates::Padrao().CAArquivo() : lOutra.CAArquivo());
        QString lErro;
        try {
            T_EMail::Enviar(Conta(s.Porta(), EmailAut_TLS, QString::fromUtf8(c.senha)), {Mensagem()});
        } catch (const TExceptionValidacao &E) {
            lErro = E.Message();
        }
        EXPECT_EQ(lErro, QString::fromUtf8(c.erro)) << c.senha;
    }
    EXPECT_EQ(s.Quantidade(), 0);
}

// A server that offers no STARTTLS gets neither the credentials nor a message,
// whatever the authentication kind and whichever road sends.
TEST_F(EMail, SemStartTlsNadaSaiEmClaro)
{
    TFakeSmtpServer s;
    struct Caso {
        TEmailAutenticacao tipo;
        const char *erro;
    };
    const QString lSemTls = T_EMail::MsgSemTls();
    for (const Caso c : {Caso{EmailAut_Padrao, nullptr}, Caso{EmailAut_SASL, nullptr}, Caso{EmailAut_TLS, nullptr},
                         Caso{EmailAut_Nenhuma, nullptr}, Caso{EmailAut_Oauth2, "Provedor de Email não implementado!"}}) {
        const QString lEsperado = c.erro ? QString::fromUtf8(c.erro) : lSemTls;
        const TEMailConfig lConta = Conta(s.Porta(), c.tipo);
        QString lErro;
        try {
            T_EMail::Enviar(lConta, {Mensagem()});
        } catch (const TExceptionValidacao &E) {
            lErro = E.Message();
        }
        EXPECT_EQ(lErro, lEsperado) << int(c.tipo);
        QString lSegundoPlano;
        T_EMail::EnviarSegundoPlano(lConta, {Mensagem()},
                                    {{}, {}, [&](QObject *, const QString &e, TMensageTipo) { lSegundoPlano = e; }});
        QElapsedTimer t;
        t.start();
        while (lSegundoPlano.isEmpty() && t.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        EXPECT_TRUE(lSegundoPlano.endsWith(lEsperado)) << lSegundoPlano.toStdString();
        if (c.tipo != EmailAut_Oauth2) {
            lErro.clear();
            try {
                T_EMail::TestarConexao(lConta);
            } catch (const TExceptionValidacao &E) {
                lErro = E.Message();
            }
            EXPECT_EQ(lErro, lSemTls) << int(c.tipo);
        }
    }
    T_EMail::AguardarSegundoPlano();
    EXPECT_EQ(s.AutenticacoesEmClaro(), 0);
    EXPECT_EQ(s.Quantidade(), 0);
}

TEST(EMailTls, ImplicitoSoNaPorta465)
{
    for (const int p : {25, 465, 587, 2525}) {
        TEMailConfig c;
        c.Porta = p;
        EXPECT_EQ(T_EMail::TlsImplicito(c), p == 465) << p;
    }
}

TEST_F(EMail, SegundoPlanoAvisaProgressoSemOQuintoEFinaliza)
{
    TFakeSmtpServer s(TTestCertificates::Padrao(), false);
    TEMailConfig c = Conta(s.Porta(), EmailAut_Padrao);
    TMensagens l(6, Mensagem());
    QList<int> lProgresso;
    QString lFim;
    T_EMail::EnviarSegundoPlano(c, l,
                                {[&](QObject *, const QString &, int p, int, TProgressOperacao) { lProgresso << p; },
                                 [&](QObject *, const QString &t, TMensageTipo) { lFim = t; }, {}});
    QElapsedTimer t;
    t.start();
    while (lFim.isEmpty() && t.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_EQ(lFim, QStringLiteral("Envio de E-mails Finalizado"));
    EXPECT_EQ(lProgresso, (QList<int>{1, 2, 3, 4, 6}));
    EXPECT_EQ(s.Quantidade(), 6);
    T_EMail::AguardarSegundoPlano();
}

TEST(EMailEndereco, ValidarEmail)
{
    struct Caso {
        const char *e;
        bool ok;
    };
    for (const Caso c : {Caso{"a@b.com", true}, Caso{"ab.com", false}, Caso{"@b.com", false}, Caso{"a@b.com.", false},
                         Caso{"a@.b.com", false}, Caso{"a.@b.com", false}, Caso{"a@@b.com", false},
                         Caso{"a@b.com,c@d.com", false}, Caso{"a@b.com;c@d.com", true}})
        EXPECT_EQ(T_EMail::ValidarEmail(QString::fromUtf8(c.e)), c.ok) << c.e;
    EXPECT_EQ(T_EMail::getController(T_EMail::getControlerC(QStringLiteral("sênha"))), QStringLiteral("sênha"));
    EXPECT_NE(T_EMail::getControlerC(QStringLiteral("senha")), QByteArray("senha"));
}
