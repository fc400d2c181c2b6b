#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "BaseLogin.h"
#include "TDadosGerais.h"
#include "Windows1252.h"
#include "login/forms/uT_Login.h"
#include "login/uT_TentativasAcesso.h"
#include "uT_Constante.h"
#include "enums/TLoginTipo.h"
#include "enums/TLoginTipoPass.h"

namespace {

// Logins through the controller's own check, with a clock that moves only when
// the sleeper is asked to wait, so no test waits for real.
class PausaLogin : public BaseLogin {
protected:
    void SetUp() override
    {
        BaseLogin::SetUp();
        FAgora = QDateTime(QDate(2026, 12, 18), QTime(10, 0), Qt::UTC);
        TOtr_TentativasAcesso::SetAgora([this] { return FAgora; });
        TOtr_TentativasAcesso::SetEspera([this](int ms) {
            FPausas << ms;
            FAgora = FAgora.addMSecs(ms);
        });
        FLogAnterior = ArquivoLog;
        ArquivoLog = FPastaLog.filePath(QStringLiteral("zelnar.log"));
        NovoUsuario(QStringLiteral("JOAO"), QStringLiteral("SEGREDO1"));
    }
    void TearDown() override
    {
        TOtr_TentativasAcesso::SetAgora({});
        TOtr_TentativasAcesso::SetEspera({});
        ArquivoLog = FLogAnterior;
        BaseLogin::TearDown();
    }
    bool Entrar(const QString &pNome, const QString &pSenha)
    {
        TUsuarioVO *u = DadosGerais->UsuarioAtual();
        u->ID = 0;
        u->Nome = pNome;
        u->Senha = pSenha;
        u->Codigo.clear();
        return T_Login::LoginInterno(TpPass_User, LgnTabela, QString(), QString(), false);
    }
    bool EntrarPorCodigo(const QString &pCodigo)
    {
        TUsuarioVO *u = DadosGerais->UsuarioAtual();
        u->ID = 0;
        u->Nome.clear();
        u->Senha.clear();
        u->Codigo = pCodigo;
        return T_Login::LoginInterno(TpPassCodigo, LgnTabela, QString(), QString(), false);
    }
    QString Log() const
    {
        QFile f(ArquivoLog);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }
    QDateTime FAgora;
    QList<int> FPausas;
    QTemporaryDir FPastaLog;
    QString FLogAnterior;
};

} // namespace

TEST_F(PausaLogin, CadaFalhaAlemDasPrimeirasEsperaMaisSemTrancarOUsuario)
{
    for (int i = 0; i < 9; ++i)
        EXPECT_FALSE(Entrar(QStringLiteral("JOAO"), QStringLiteral("ERRADA%1").arg(i)));
    // Three free tries, then a pause that doubles up to its ceiling.
    EXPECT_EQ(FPausas, (QList<int>{1000, 2000, 4000, 8000, 16000, 30000}));
    // The right password still enters, after the pause, which counts from the last
    // failure: time that already passed is not waited again.
    FPausas.clear();
    FAgora = FAgora.addSecs(20);
    EXPECT_TRUE(Entrar(QStringLiteral("JOAO"), QStringLiteral("SEGREDO1")));
    EXPECT_EQ(FPausas, QList<int>{10000});
    // Failures older than the window no longer count.
    FPausas.clear();
    FAgora = FAgora.addSecs(TOtr_TentativasAcesso::cJanelaLoginSegundos + 1);
    EXPECT_FALSE(Entrar(QStringLiteral("JOAO"), QStringLiteral("ERRADA")));
    EXPECT_TRUE(Entrar(QStringLiteral("JOAO"), QStringLiteral("SEGREDO1")));
    EXPECT_TRUE(FPausas.isEmpty()) << FPausas.size();

    // Each failure is in the log with user, workstation and time, never the password.
    const QString lLog = Log();
    EXPECT_EQ(lLog.count(QStringLiteral("Login recusado: usuário \"JOAO\", estação \"")
                         + TOtr_TentativasAcesso::Estacao() + QStringLiteral("\", em ")),
              10)
        << lLog.toStdString();
    EXPECT_TRUE(lLog.contains(QStringLiteral("em 18/12/2026 ")));
    EXPECT_FALSE(lLog.contains(QStringLiteral("ERRADA")));
    EXPECT_FALSE(lLog.contains(QStringLiteral("SEGREDO1")));
}

// Access codes have no name: the workstation's count slows them down, and another
// account's good login there does not reset it.
TEST_F(PausaLogin, CodigosTentadosPelaEstacao)
{
    NovoUsuario(QStringLiteral("MARIA"), QStringLiteral("MARIA12"), 0, 0, QStringLiteral("4321"));
    for (int i = 0; i < 5; ++i)
        EXPECT_FALSE(EntrarPorCodigo(QString::number(1000 + i)));
    EXPECT_EQ(FPausas, (QList<int>{1000, 2000}));
    FPausas.clear();
    EXPECT_TRUE(Entrar(QStringLiteral("MARIA"), QStringLiteral("MARIA12")));
    // The pause of the fifth failure passed while MARIA waited; the sixth failure doubles it.
    EXPECT_FALSE(EntrarPorCodigo(QStringLiteral("1005")));
    EXPECT_FALSE(EntrarPorCodigo(QStringLiteral("1006")));
    EXPECT_EQ(FPausas, (QList<int>{4000, 8000}));
    EXPECT_TRUE(Log().contains(QStringLiteral("Login recusado: usuário \"(código de acesso)\"")));
    EXPECT_FALSE(Log().contains(QStringLiteral("1005")));
    EXPECT_FALSE(Log().contains(QStringLiteral("4321")));
}

// The counts live in the database: a new program run on the same database goes on
// from them, so restarting is no way around the pause.
TEST_F(PausaLogin, ContagemSobreviveAoProgramaNovo)
{
    for (int i = 0; i < 4; ++i)
        Entrar(QStringLiteral("JOAO"), QStringLiteral("ERRADA"));
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from SYS_TENTATIVA_ACESSO where TIPO = 1 and CHAVE = 'JOAO'"))
                  .AsInteger(),
              4);
    EXPECT_EQ(TOtr_TentativasAcesso::PausaLogin(QStringLiteral(" joao ")), 2000);
}
