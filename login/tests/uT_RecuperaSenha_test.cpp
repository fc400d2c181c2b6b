#include <gtest/gtest.h>

#include <QRegularExpression>

#include "BaseLogin.h"
#include "FakeSmtpServer.h"
#include "TestCertificates.h"
#include "uT_EMail.h"
#include "login/uT_RecuperaSenha.h"
#include "uT_TipoComumException.h"
#include "login/uT_Usuario.h"
#include "TPZ_Criptografia.h"
#include "Windows1252.h"

namespace {

class Recuperacao : public BaseLogin {
protected:
    void SetUp() override
    {
        BaseLogin::SetUp();
        T_EMail::SetCAArquivo(TTestCertificates::Padrao().CAArquivo());
        FSmtp = std::make_unique<TFakeSmtpServer>(TTestCertificates::Padrao(), true);
        Executar(QStringLiteral("insert into EMAIL (ID, NOME, EMAIL, PROVEDOR, PORTA, USUARIO, SENHA, COM_AUTENTICACAO, "
                                "TIPO_AUTENTICACAO, FORMATO) values (1, 'Zelnar', 'remetente@teste.com.br', '127.0.0.1', %1, "
                                "'remetente@teste.com.br', '%2', 'S', 3, 1)")
                     .arg(FSmtp->Porta())
                     .arg(FromWindows1252(TPZ_Criptografia::Criptografar(ToWindows1252(QStringLiteral("segredo"))))));
        Executar(QStringLiteral("update PARAMETROS set FK_EMAIL_PADRAO = 1"));
        Executar(QStringLiteral("insert into CADASTRO (ID, RAZAO_SOCIAL, CNPJ_CPF, E_MAIL, CHK_FUNCIONARIO, STATUS) "
                                "values (900, 'FULANO', '529.982.247-25', 'fulano@teste.com.br', 'S', 1)"));
        FUsuario = NovoUsuario(QStringLiteral("FULANO"), QStringLiteral("ANTIGA1"));
        Executar(QStringLiteral("update SYS_USUARIO set FK_FUNCIONARIO = 900 where ID = %1").arg(FUsuario));
        T_RecuperaSenha::SetAgora({});
    }
    void TearDown() override
    {
        T_EMail::AguardarSegundoPlano();
        T_RecuperaSenha::SetAgora({});
        FSmtp.reset();
        BaseLogin::TearDown();
    }
    // Sends and waits for the message; returns the code it carried.
    QString Enviar(T_RecuperaSenha &r)
    {
        const int n = FSmtp->Quantidade();
        bool lFim = false;
        QString lErro;
        r.EnviarEmail({{}, [&](QObject *, const QString &, TMensageTipo) { lFim = true; },
                       [&](QObject *, const QString &e, TMensageTipo) { lErro = e; }});
        EXPECT_TRUE(Aguardar([&] { return lFim || !lErro.isEmpty(); }, 10000));
        EXPECT_EQ(lErro, QString());
        EXPECT_EQ(FSmtp->Quantidade(), n + 1);
        const TFakeSmtpServer::TMensagem m = FSmtp->Recebidas().last();
        EXPECT_TRUE(m.Tls);
        EXPECT_EQ(m.Usuario, QStringLiteral("remetente@teste.com.br"));
        EXPECT_EQ(m.Para, QStringList{QStringLiteral("fulano@teste.com.br")});
        // The body is base64 in its part: decode the parts and find the bold code.
        QString lCorpo;
        for (const QByteArray &p : m.Dados.split('\n'))
            lCorpo += QString::fromUtf8(QByteArray::fromBase64(p.trimmed()));
        const QRegularExpressionMatch c = QRegularExpression(QStringLiteral("> (\\d{4}) <")).match(lCorpo);
        EXPECT_TRUE(c.hasMatch()) << m.Dados.toStdString();
        return c.captured(1);
    }
    std::unique_ptr<TFakeSmtpServer> FSmtp;
    int FUsuario = 0;
};

} // namespace

TEST_F(Recuperacao, LocalizaPorEmailCpfOuNome)
{
    struct Caso {
        const char *valor, *erro;
    };
    Executar(QStringLiteral("insert into CADASTRO (ID, RAZAO_SOCIAL, E_MAIL) values (901, 'SEM USUARIO', 'sem@teste.com.br')"));
    const Caso casos[] = {
        {"fulano@teste.com.br", nullptr},
        {"52998224725", nullptr},  // CPF without its mask
        {"fulano", nullptr},       // the user name, in upper case
        {"ninguem", "Usuário não localizado."},
        {"sem@teste.com.br", "Usuário não localizado."},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZ12345", "Usuário não localizado."},
    };
    for (const Caso &c : casos) {
        T_RecuperaSenha r;
        QString lErro;
        try {
            r.LocalizarCadastro(QString::fromUtf8(c.valor));
        } catch (const TExceptionValidacao &E) {
            lErro = E.Message();
        }
        EXPECT_EQ(lErro, c.erro ? QString::fromUtf8(c.erro) : QString()) << c.valor;
        EXPECT_EQ(r.UsuarioId(), c.erro ? 0 : FUsuario) << c.valor;
    }
    Executar(QStringLiteral("update SYS_USUARIO set STATUS = 1 where ID = %1").arg(FUsuario));
    T_RecuperaSenha r;
    EXPECT_THROW(r.LocalizarCadastro(QStringLiteral("fulano@teste.com.br")), TExceptionValidacao);
}

TEST_F(Recuperacao, SoOUltimoCodigoValidaEANovaSenhaEntra)
{
    T_RecuperaSenha r;
    r.LocalizarCadastro(QStringLiteral("fulano@teste.com.br"));
    const QString lPrimeiro = Enviar(r);
    const QString lSegundo = Enviar(r);
    ASSERT_FALSE(lSegundo.isEmpty());
    EXPECT_GE(lSegundo.toInt(), 1000);
    EXPECT_LE(lSegundo.toInt(), 9998);
    EXPECT_THROW(r.AlteraSenha(QStringLiteral("NOVA123")), TExceptionValidacao);
    if (lPrimeiro != lSegundo)
        EXPECT_FALSE(r.ValidaCodigo(lPrimeiro));
    EXPECT_TRUE(r.ValidaCodigo(lSegundo));
    r.AlteraSenha(QStringLiteral("NOVA123"));
    qint32 lId = 0;
    EXPECT_TRUE(TOtr_Usuario::ValidaUsuario(QStringLiteral("FULANO"), QStringLiteral("NOVA123"), lId, LgnTabela));
    EXPECT_FALSE(TOtr_Usuario::ValidaUsuario(QStringLiteral("FULANO"), QStringLiteral("ANTIGA1"), lId, LgnTabela));
}

TEST_F(Recuperacao, CodigoMorreEmQuinzeMinutosOuCincoErros)
{
    QDateTime lAgora = QDateTime::currentDateTimeUtc();
    T_RecuperaSenha::SetAgora([&] { return lAgora; });
    T_RecuperaSenha r;
    r.LocalizarCadastro(QStringLiteral("FULANO"));
    QString lCodigo = Enviar(r);
    lAgora = lAgora.addSecs(15 * 60 + 1);
    EXPECT_FALSE(r.ValidaCodigo(lCodigo));
    lCodigo = Enviar(r);
    const QString lErrado = lCodigo == QLatin1String("1000") ? QStringLiteral("1001") : QStringLiteral("1000");
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(r.ValidaCodigo(lErrado));
    // The fourth wrong try still leaves the right code alive; the fifth kills it.
    T_RecuperaSenha r2;
    r2.LocalizarCadastro(QStringLiteral("FULANO"));
    const QString c2 = Enviar(r2);
    const QString e2 = c2 == QLatin1String("1000") ? QStringLiteral("1001") : QStringLiteral("1000");
    for (int i = 0; i < 5; ++i)
        EXPECT_FALSE(r2.ValidaCodigo(e2));
    EXPECT_FALSE(r2.ValidaCodigo(c2));
    EXPECT_TRUE(r.ValidaCodigo(lCodigo));
}

TEST_F(Recuperacao, ServidorQueRecusaChegaAoTratadorDeErro)
{
    FSmtp->SetRecusarDados(true);
    T_RecuperaSenha r;
    r.LocalizarCadastro(QStringLiteral("FULANO"));
    QString lErro;
    r.EnviarEmail({{}, {}, [&](QObject *, const QString &e, TMensageTipo) { lErro = e; }});
    ASSERT_TRUE(Aguardar([&] { return !lErro.isEmpty(); }, 10000));
    EXPECT_TRUE(lErro.startsWith(QStringLiteral("Erro ao enviar E-Mail:Recuperação de Senha - Zelnar Sistemas\r\nErro :")))
        << lErro.toStdString();
}
