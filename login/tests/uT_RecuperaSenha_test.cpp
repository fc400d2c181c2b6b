/*
 * Runs password recovery from end to end, with a test database and a local SMTP server. The steps
 * have a fixed order: LocalizarCadastro finds the user, EnviarEmail sends a code in the
 * background, ValidaCodigo accepts it, and AlteraSenha then stores the new password. Recuperacao
 * seeds the sender account and the user, and its Enviar returns the code read from the received
 * message. RecuperacaoLimitada adds a movable clock and a private log for the limits on codes sent
 * and wrong codes, which are counted per user across T_RecuperaSenha objects.
 */
#include <gtest/gtest.h>

#include <QRegularExpression>

#include "BaseLogin.h"
#include "FakeSmtpServer.h"
#include "TestCertificates.h"
#include "uT_EMail.h"
#include "login/uT_RecuperaSenha.h"
#include "uT_TipoComumException.h"
#include "login/uT_Usuario.h"
#include "login/uT_TentativasAcesso.h"
#include "config/TSysCfgSegredo.h"
#include "uT_Constante.h"
#include <QFile>
#include <QTemporaryDir>
#include "TPZ_Criptografia.h"
#include "Windows1252.h"
#include "enums/TLoginTipo.h"
#include "enums/TMensageTipo.h"

namespace {

class Recuperacao : public BaseLogin {
protected:
    void SetUp() override
    {
        BaseLogin::SetUp();
        // The client must trust the authority behind the fake server's certificate, or the TLS
        // handshake would fail.
        T_EMail::SetCAArquivo(TTestCertificates::Padrao().CAArquivo());
        // Created before the account row, because its port number is written into that row.
        FSmtp = std::make_unique<TFakeSmtpServer>(TTestCertificates::Padrao(), true);
        // The password goes in under the older reversible transform, which works on Windows-1252
        // bytes; hence the conversion before it and back to text for the SQL.
        Executar(QStringLiteral("insert into EMAIL (ID, NOME, EMAIL, PROVEDOR, PORTA, USUARIO, SENHA, COM_AUTENTICACAO, "
                                "TIPO_AUTENTICACAO, FORMATO) values (1, 'Zelnar', 'remetente@teste.com.br', '127.0.0.1', %1, "
                                "'remetente@teste.com.br', '%2', 'S', 3, 1)")
                     .arg(FSmtp->Porta())
                     .arg(FromWindows1252(TPZ_Criptografia::Criptografar(ToWindows1252(QStringLiteral("segredo"))))));
        Executar(QStringLiteral("update PARAMETROS set FK_EMAIL_PADRAO = 1"));
        // The address belongs to this person's record, not to the user. FK_FUNCIONARIO, set below,
        // joins the two, and recovery by e-mail or CPF depends on that link.
        Executar(QStringLiteral("insert into CADASTRO (ID, RAZAO_SOCIAL, CNPJ_CPF, E_MAIL, CHK_FUNCIONARIO, STATUS) "
                                "values (900, 'FULANO', '529.982.247-25', 'fulano@teste.com.br', 'S', 1)"));
        FUsuario = NovoUsuario(QStringLiteral("FULANO"), QStringLiteral("ANTIGA1"));
        Executar(QStringLiteral("update SYS_USUARIO set FK_FUNCIONARIO = 900 where ID = %1").arg(FUsuario));
        T_RecuperaSenha::SetAgora({});
    }
    void TearDown() override
    {
        // Sends run in the background, so they have to finish before the server they talk to is
        // destroyed.
        T_EMail::AguardarSegundoPlano();
        T_RecuperaSenha::SetAgora({});
        FSmtp.reset();
        BaseLogin::TearDown();
    }
    // Sends and waits for the message; returns the code it carried.
    QString Enviar(T_RecuperaSenha &r)
    {
        // The count before the send lets the same test call this more than once and still check
        // that exactly one message was added.
        const int n = FSmtp->Quantidade();
        bool lFim = false;
        QString lErro;
        // The first handler is left empty; the second reports success and the third an error. Both
        // write to local variables by reference, so the function has to wait for one of them
        // before it returns.
        r.EnviarEmail({{}, [&](QObject *, const QString &, TMensageTipo) { lFim = true; },
                       [&](QObject *, const QString &e, TMensageTipo) { lErro = e; }});
        // EXPECT is used throughout because the ASSERT macros can't be used in a function that
        // returns a value.
        EXPECT_TRUE(Aguardar([&] { return lFim || !lErro.isEmpty(); }, 10000));
        EXPECT_EQ(lErro, QString());
        EXPECT_EQ(FSmtp->Quantidade(), n + 1);
        const TFakeSmtpServer::TMensagem m = FSmtp->Recebidas().last();
        EXPECT_TRUE(m.Tls);
        EXPECT_EQ(m.Usuario, QStringLiteral("remetente@teste.com.br"));
        EXPECT_EQ(m.Para, QStringList{QStringLiteral("fulano@teste.com.br")});
        // The body is base64 in its part: decode the parts and find the bold code.
        QString lCorpo;
        // Each line is decoded alone. A full MIME line of 76 characters gives 57 whole bytes, so
        // the pieces join up again; headers and separators turn into noise that the pattern below
        // passes over.
        for (const QByteArray &p : m.Dados.split('\n'))
            lCorpo += QString::fromUtf8(QByteArray::fromBase64(p.trimmed()));
        // Finds four digits with a space on each side between two tags, as in "> 4821 <". With no
        // match the returned code is an empty string.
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
    // A null erro means that the user must be found.
    struct Caso {
        const char *valor, *erro;
    };
    // A person whose address exists but who has no linked user: the answer must be the same as for
    // an unknown one.
    Executar(QStringLiteral("insert into CADASTRO (ID, RAZAO_SOCIAL, E_MAIL) values (901, 'SEM USUARIO', 'sem@teste.com.br')"));
    // The last value has 31 characters and must end in the ordinary refusal, not in another kind
    // of error.
    const Caso casos[] = {
        {"fulano@teste.com.br", nullptr},
        {"52998224725", nullptr},  // CPF without its mask
        {"fulano", nullptr},       // the user name, in upper case
        {"ninguem", "Usuário não localizado."},
        {"sem@teste.com.br", "Usuário não localizado."},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZ12345", "Usuário não localizado."},
    };
    for (const Caso &c : casos) {
        // A new object for each case, so an ID found earlier can't hide a failed search.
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
    // The address still leads to this user, but a user with STATUS 1 is refused. The same number
    // in CADASTRO, set by the fixture, did not stop the search.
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
    // Codes run from 1000 to 9998, so they have four digits and no leading zero.
    EXPECT_GE(lSegundo.toInt(), 1000);
    EXPECT_LE(lSegundo.toInt(), 9998);
    // Without an accepted code the password can't be changed, even though one has been sent.
    EXPECT_THROW(r.AlteraSenha(QStringLiteral("NOVA123")), TExceptionValidacao);
    // Two codes may come out equal, and then the first is also the valid one.
    if (lPrimeiro != lSegundo)
        EXPECT_FALSE(r.ValidaCodigo(lPrimeiro));
    EXPECT_TRUE(r.ValidaCodigo(lSegundo));
    r.AlteraSenha(QStringLiteral("NOVA123"));
    qint32 lId = 0;
    // The change is proved by logging in: the new password enters and the old one no longer does.
    EXPECT_TRUE(TOtr_Usuario::ValidaUsuario(QStringLiteral("FULANO"), QStringLiteral("NOVA123"), lId, LgnTabela));
    EXPECT_FALSE(TOtr_Usuario::ValidaUsuario(QStringLiteral("FULANO"), QStringLiteral("ANTIGA1"), lId, LgnTabela));
}

TEST_F(Recuperacao, CodigoMorreEmQuinzeMinutosOuCincoErros)
{
    QDateTime lAgora = QDateTime::currentDateTimeUtc();
    // The clock reads lAgora by reference, so assigning to the variable moves the time.
    T_RecuperaSenha::SetAgora([&] { return lAgora; });
    T_RecuperaSenha r;
    r.LocalizarCadastro(QStringLiteral("FULANO"));
    QString lCodigo = Enviar(r);
    // 901 seconds, one past the fifteen minutes.
    lAgora = lAgora.addSecs(15 * 60 + 1);
    EXPECT_FALSE(r.ValidaCodigo(lCodigo));
    lCodigo = Enviar(r);
    // Picks a code that is certainly wrong: 1000, or 1001 when the right one happens to be 1000.
    const QString lErrado = lCodigo == QLatin1String("1000") ? QStringLiteral("1001") : QStringLiteral("1000");
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(r.ValidaCodigo(lErrado));
    // The fourth wrong try still leaves the right code alive; the fifth kills it.
    T_RecuperaSenha r2;
    // A second object for the same user gets its own code and its own count of errors.
    r2.LocalizarCadastro(QStringLiteral("FULANO"));
    const QString c2 = Enviar(r2);
    const QString e2 = c2 == QLatin1String("1000") ? QStringLiteral("1001") : QStringLiteral("1000");
    for (int i = 0; i < 5; ++i)
        EXPECT_FALSE(r2.ValidaCodigo(e2));
    // Five errors have used up the code, so even the right one is refused.
    EXPECT_FALSE(r2.ValidaCodigo(c2));
    // Neither the newer code nor the five errors of r2 touched this object: its own four errors
    // leave one try, and the right code uses it.
    EXPECT_TRUE(r.ValidaCodigo(lCodigo));
}

TEST_F(Recuperacao, ServidorQueRecusaChegaAoTratadorDeErro)
{
    // The server turns down the message content. The failure must arrive through the error
    // handler, as the send has already left the caller and can't throw to it.
    FSmtp->SetRecusarDados(true);
    T_RecuperaSenha r;
    r.LocalizarCadastro(QStringLiteral("FULANO"));
    QString lErro;
    r.EnviarEmail({{}, {}, [&](QObject *, const QString &e, TMensageTipo) { lErro = e; }});
    ASSERT_TRUE(Aguardar([&] { return !lErro.isEmpty(); }, 10000));
    // Just the fixed beginning is compared; the server's reply follows it.
    EXPECT_TRUE(lErro.startsWith(QStringLiteral("Erro ao enviar E-Mail:Recuperação de Senha - Zelnar Sistemas\r\nErro :")))
        << lErro.toStdString();
}

namespace {

// The recovery road under a clock of the test's own.
class RecuperacaoLimitada : public Recuperacao {
protected:
    void SetUp() override
    {
        Recuperacao::SetUp();
        FAgora = QDateTime::currentDateTimeUtc();
        // This clock drives the limits alone. The age of a code is measured by T_RecuperaSenha's
        // own clock, which stays on real time here, so moving FAgora by hours does not expire a
        // code.
        TOtr_TentativasAcesso::SetAgora([this] { return FAgora; });
        // ArquivoLog is global: the old path is kept for TearDown, and the test's lines go to a
        // temporary folder.
        FLogAnterior = ArquivoLog;
        ArquivoLog = FPastaLog.filePath(QStringLiteral("zelnar.log"));
    }
    void TearDown() override
    {
        // The clock function holds this fixture's address and must not outlive it.
        TOtr_TentativasAcesso::SetAgora({});
        ArquivoLog = FLogAnterior;
        Recuperacao::TearDown();
    }
    QString Log() const
    {
        QFile f(ArquivoLog);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }
    static QString Errado(const QString &pCodigo)
    {
        return pCodigo == QLatin1String("1000") ? QStringLiteral("1001") : QStringLiteral("1000");
    }
    // Runs the call and returns the message of its validation error, or an empty string if it was
    // accepted. Other exceptions pass through and fail the test.
    static QString Recusa(const std::function<void()> &f)
    {
        try {
            f();
        } catch (const TExceptionValidacao &E) {
            return E.Message();
        }
        return QString();
    }
    QDateTime FAgora;
    QTemporaryDir FPastaLog;
    QString FLogAnterior;
};

// The message goes on with a time, so the tests compare this beginning.
const QString cFechada = QStringLiteral("Recuperação de senha bloqueada por excesso de tentativas. Tente novamente após ");

} // namespace

// "Reenviar" and a new program alike: a few codes an hour for one user, then the
// road waits for the hour to pass.
TEST_F(RecuperacaoLimitada, PoucosCodigosPorHora)
{
    T_RecuperaSenha r;
    r.LocalizarCadastro(QStringLiteral("FULANO"));
    QStringList lCodigos;
    for (int i = 0; i < TOtr_TentativasAcesso::cEnviosPorHora; ++i) {
        lCodigos << Enviar(r);
        FAgora = FAgora.addSecs(60);
    }
    const int lEnviados = FSmtp->Quantidade();
    // Stands for another run of the program, and finds the user by e-mail instead of name: the
    // limit belongs to the user, however found.
    T_RecuperaSenha lOutroPrograma;
    lOutroPrograma.LocalizarCadastro(QStringLiteral("fulano@teste.com.br"));
    // No handlers are needed, since the refusal is thrown by the call itself before a send begins.
    const QString lRecusa = Recusa([&] { lOutroPrograma.EnviarEmail({}); });
    EXPECT_TRUE(lRecusa.startsWith(cFechada)) << lRecusa.toStdString();
    EXPECT_TRUE(Recusa([&] { r.EnviarEmail({}); }).startsWith(cFechada));
    // Waits first, so that a message sent by mistake would have arrived before the count is
    // compared.
    T_EMail::AguardarSegundoPlano();
    EXPECT_EQ(FSmtp->Quantidade(), lEnviados);
    // The code already sent still works: only new codes are refused.
    EXPECT_TRUE(r.ValidaCodigo(lCodigos.last()));
    // An hour after the first code, one more may go.
    FAgora = FAgora.addSecs(60 * 60 - 3 * 60 + 1);
    // The loop moved the clock one minute per code. With three codes that is 180 seconds, and 3421
    // more make 3601 since the first, which leaves the hour while the second, at 3541, is still
    // inside it.
    Enviar(lOutroPrograma);
    const QString lLog = Log();
    // One line for each of the two refused sends, both under the same user ID.
    EXPECT_EQ(lLog.count(QStringLiteral("Recuperação de senha recusada para o usuário ID %1, estação \"").arg(FUsuario)), 2)
        << lLog.toStdString();
    EXPECT_TRUE(lLog.contains(QStringLiteral("códigos demais na última hora")));
    for (const QString &c : lCodigos)
        EXPECT_FALSE(lLog.contains(c)) << c.toStdString();
}

// Wrong codes count across codes and programs: after a few, the road closes,
// even for the right code, until the day has passed; each refusal is logged
// without the code.
TEST_F(RecuperacaoLimitada, ErrosSomamEntreCodigosEFecham)
{
    int lErros = 0;
    QStringList lCodigos;
    QString lUltimo;
    T_RecuperaSenha *lAtual = nullptr;
    // Held by pointer, so lAtual stays valid when the vector grows.
    std::vector<std::unique_ptr<T_RecuperaSenha>> lProgramas;
    while (lErros < TOtr_TentativasAcesso::cErrosRecuperacao) {
        lProgramas.push_back(std::make_unique<T_RecuperaSenha>());
        lAtual = lProgramas.back().get();
        lAtual->LocalizarCadastro(QStringLiteral("FULANO"));
        // Codes per hour are not what this test is about.
        FAgora = FAgora.addSecs(60 * 60);
        lUltimo = Enviar(*lAtual);
        lCodigos << lUltimo;
        // Stops at four errors per code, because the fifth would kill the code, and at one short
        // of the bound overall. With a bound of 10, for example, three programs would make 4, 4
        // and 1 errors, leaving the tenth for the check after the loop.
        for (int i = 0; i < 4 && lErros < TOtr_TentativasAcesso::cErrosRecuperacao - 1; ++i, ++lErros)
            EXPECT_FALSE(lAtual->ValidaCodigo(Errado(lUltimo)));
        // Leaves the loop while the latest code is still alive, so its later refusal can be put
        // down to the bound.
        if (lErros == TOtr_TentativasAcesso::cErrosRecuperacao - 1)
            break;
    }
    // The try that reaches the bound closes the road and says so.
    const QString lRecusa = Recusa([&] { lAtual->ValidaCodigo(Errado(lUltimo)); });
    EXPECT_TRUE(lRecusa.startsWith(cFechada)) << lRecusa.toStdString();
    // The right code gets a plain false here, not the message, and so gives no leave to change the
    // password.
    EXPECT_FALSE(lAtual->ValidaCodigo(lUltimo));
    EXPECT_THROW(lAtual->AlteraSenha(QStringLiteral("NOVA123")), TExceptionValidacao);
    T_RecuperaSenha lNovo;
    lNovo.LocalizarCadastro(QStringLiteral("FULANO"));
    EXPECT_TRUE(Recusa([&] { lNovo.EnviarEmail({}); }).startsWith(cFechada));
    const QString lLog = Log();
    // One line per wrong code, including the one that closed the road; the right code tried
    // afterwards adds none.
    EXPECT_EQ(lLog.count(QStringLiteral(": código incorreto (")), TOtr_TentativasAcesso::cErrosRecuperacao);
    // The code is searched for with spaces around it, as its four digits could turn up inside a
    // time or another number.
    for (const QString &c : lCodigos)
        EXPECT_FALSE(lLog.contains(QLatin1Char(' ') + c + QLatin1Char(' '))) << c.toStdString();
    // A day after the first wrong code the road opens again.
    FAgora = FAgora.addSecs(TOtr_TentativasAcesso::cJanelaErrosSegundos);
    const QString lCodigo = Enviar(lNovo);
    EXPECT_TRUE(lNovo.ValidaCodigo(lCodigo));
}

// The account's secrets are sealed under the credentials key; an older row (the
// password under the reversible transform, tokens in clear) is still read, and
// sealed at that read.
TEST_F(Recuperacao, SegredosDaContaSeladosEAntigosLidos)
{
    // The tokens are put in clear; the password is already in the older form from SetUp.
    Executar(QStringLiteral("update EMAIL set ACCESS_TOKEN = 'token-de-acesso-antigo', REFRESH_TOKEN = 'renovacao-antiga' "
                            "where ID = 1"));
    const TEMailConfig c = T_RecuperaSenha::GetConfig(1);
    // The password in the configuration is not plain text, so getController is needed to recover
    // it.
    EXPECT_EQ(T_EMail::getController(c.Senha), QStringLiteral("segredo"));
    EXPECT_EQ(c.AccessToken, QStringLiteral("token-de-acesso-antigo"));
    EXPECT_EQ(c.RefreshToken, QStringLiteral("renovacao-antiga"));
    for (const char *lColuna : {"SENHA", "ACCESS_TOKEN", "REFRESH_TOKEN"}) {
        // Reads the column straight from the database, since GetConfig would return the opened
        // value and hide how it is stored.
        const QString lGuardado =
            Valor(QStringLiteral("select %1 from EMAIL where ID = 1").arg(QString::fromLatin1(lColuna))).AsString();
        EXPECT_TRUE(TSysCfgSegredo::Protegido(lGuardado)) << lColuna << " " << lGuardado.toStdString();
    }
    // The second read starts from sealed values and must give the same results as the first.
    const TEMailConfig d = T_RecuperaSenha::GetConfig(1);
    EXPECT_EQ(T_EMail::getController(d.Senha), QStringLiteral("segredo"));
    EXPECT_EQ(d.AccessToken, QStringLiteral("token-de-acesso-antigo"));
    // The recovery e-mail still goes with the sealed password.
    T_RecuperaSenha r;
    r.LocalizarCadastro(QStringLiteral("FULANO"));
    EXPECT_FALSE(Enviar(r).isEmpty());
    // Another installation's key opens nothing, and the message names the value, not its content.
    qputenv("ZELNAR_CHAVE_CREDENCIAIS", "a-chave-de-outra-instalacao");
    // The fixture's account is now sealed under the former key, so the read has to throw; reaching
    // ADD_FAILURE means it did not.
    try {
        T_RecuperaSenha::GetConfig(1);
        ADD_FAILURE() << "a secret sealed under another key was read";
    } catch (const TExceptionErroInterno &E) {
        EXPECT_TRUE(E.Message().contains(QStringLiteral("EMAIL.")));
    }
    // The environment belongs to the whole process, so the key is put back for the tests that
    // follow.
    qputenv("ZELNAR_CHAVE_CREDENCIAIS", "chave-de-credenciais-teste-0123456789abcdef");
}

// The default sender account of the installation against a server without
// STARTTLS: the password does not go, and the handler hears why.
TEST_F(Recuperacao, ContaPadraoSemStartTlsNaoEnviaASenha)
{
    // Built without certificates, unlike the fixture's server, so it offers no TLS.
    TFakeSmtpServer lSemTls;
    // With no account chosen in PARAMETROS, the sender comes from the environment variable set
    // below.
    Executar(QStringLiteral("update PARAMETROS set FK_EMAIL_PADRAO = null"));
    qputenv("ZELNAR_CHAVE_EMAIL_PADRAO",
            QStringLiteral("Zelnar|remetente@teste.com.br|127.0.0.1:%1|segredo").arg(lSemTls.Porta()).toUtf8());
    T_RecuperaSenha r;
    r.LocalizarCadastro(QStringLiteral("FULANO"));
    QString lErro;
    r.EnviarEmail({{}, {}, [&](QObject *, const QString &e, TMensageTipo) { lErro = e; }});
    // EXPECT rather than ASSERT, so that a timeout still lets the variable be removed on the next
    // line.
    EXPECT_TRUE(Aguardar([&] { return !lErro.isEmpty(); }, 10000));
    qunsetenv("ZELNAR_CHAVE_EMAIL_PADRAO");
    EXPECT_TRUE(lErro.endsWith(T_EMail::MsgSemTls())) << lErro.toStdString();
    // Neither a login in clear nor a message reached the server: the send stopped before the
    // password was used.
    EXPECT_EQ(lSemTls.AutenticacoesEmClaro(), 0);
    EXPECT_EQ(lSemTls.Quantidade(), 0);
}
