/*
 * Runs the key getters against a key file inside a temporary directory, so no test depends on the
 * keys installed on the machine. ZELNAR_ARQUIVO_CHAVES holds the path of that file, and
 * ZELNAR_CHAVE_ plus a key name supplies one key directly. The parameterised tests check, for each
 * row of kChaves, which source wins and what happens when both lack the key. The second fixture
 * starts without a file and covers PrepararChavesInstalacao, which creates missing keys, and the
 * refusal of files open to other users. Both fixtures change process-wide variables in SetUp and
 * put the path back in TearDown.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "uT_TipoComumChaveOculta.h"
#include "uT_TipoComumException.h"

#include <string>

namespace {

// Each getter and the name it is configured under.
struct CasoChave {
    // Used three ways: as the suffix of the environment variable, as the key in the file and as
    // the suffix of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char *nome;
    QString (*getter)();
};

const CasoChave kChaves[] = {
    {"CONFIG_INI", &GetChaveOcultaConfigIni},
    {"CREDENCIAIS", &GetChaveOcultaCredenciais},
    {"BASE_DADOS", &GetChaveOcultaBaseDados},
    {"RECUPERA_SENHA", &GetChaveOcultaRecuperaSenha},
    {"SENHA_USUARIO", &GetChaveOcultaSenhaUsuario},
};

// Keeps the test's environment from leaking into the next test.
class ChaveOculta : public testing::TestWithParam<CasoChave> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(FDir.isValid());
        // Read before the line that overwrites it, or TearDown would put back the test's own path.
        FAnterior = qgetenv("ZELNAR_ARQUIVO_CHAVES");
        FArquivo = FDir.filePath(QStringLiteral("chaves.conf"));
        qputenv("ZELNAR_ARQUIVO_CHAVES", FArquivo.toUtf8());
        // A key already set in the shell would win over the file and hide what the file tests
        // check.
        qunsetenv(Variavel().constData());
    }
    // Runs after a failed assertion too, so the override set by the environment test does not
    // outlive it.
    void TearDown() override
    {
        qputenv("ZELNAR_ARQUIVO_CHAVES", FAnterior);
        qunsetenv(Variavel().constData());
    }
    QByteArray Variavel() const { return QByteArray("ZELNAR_CHAVE_") + GetParam().nome; }
    void GravarArquivo(const QByteArray &pConteudo)
    {
        QFile lFile(FArquivo);
        ASSERT_TRUE(lFile.open(QIODevice::WriteOnly));
        // Permissions are narrowed before the content is written: a file that others can read is
        // refused, so a wider default mode would make the getters throw. The file is closed when
        // lFile goes out of scope, so the content is on disk before a getter reads it.
        lFile.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        lFile.write(pConteudo);
    }

    QTemporaryDir FDir;
    // Only a path: the file exists once GravarArquivo has run, and SemArquivoLevantaErro relies on
    // its absence.
    QString FArquivo;
    QByteArray FAnterior;
};

TEST_P(ChaveOculta, VemDoArquivoDeChavesSemCorteDeEspacos)
{
    // The comment line and the other key must be skipped. From "= chave com ç \r\n" the getter
    // drops the line ending, carriage return included, but keeps the space on each side.
    GravarArquivo(QByteArray("# chaves da instalação\r\nOUTRA=x\r\n") + GetParam().nome + "= chave com ç \r\n");
    EXPECT_EQ(GetParam().getter(), QStringLiteral(" chave com ç "));
}

TEST_P(ChaveOculta, VariavelDeAmbienteVemAntesDoArquivo)
{
    // The two sources hold different values, so the result shows which one was read.
    GravarArquivo(QByteArray(GetParam().nome) + "=do-arquivo\n");
    qputenv(Variavel().constData(), "do-ambiente");
    EXPECT_EQ(GetParam().getter(), QStringLiteral("do-ambiente"));
}

TEST_P(ChaveOculta, AusenteOuVaziaLevantaErroSemRevelarValor)
{
    // Only another key is set: its value must not show in the message.
    GravarArquivo(QByteArray("OUTRA=segredo-alheio\n") + GetParam().nome + "=\n");
    try {
        GetParam().getter();
        // Reached only if the getter returned instead of throwing.
        FAIL() << "an empty key was handed out";
    } catch (const TExceptionErroInterno &E) {
        EXPECT_TRUE(E.Message().contains(QString::fromLatin1(Variavel())));
        EXPECT_FALSE(E.Message().contains(QStringLiteral("segredo-alheio")));
    }
}

TEST_P(ChaveOculta, SemArquivoLevantaErro)
{
    EXPECT_THROW(GetParam().getter(), TExceptionErroInterno);
}

INSTANTIATE_TEST_SUITE_P(TipoComum, ChaveOculta, testing::ValuesIn(kChaves),
                         [](const auto &info) { return std::string(info.param.nome); });

// The key file of the first start: the test's own file, never the user's folder.
class ArquivoDeChaves : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(FDir.isValid());
        FAnterior = qgetenv("ZELNAR_ARQUIVO_CHAVES");
        // The "novo" folder does not exist yet, so creating the keys has to create the folder as
        // well.
        FArquivo = FDir.filePath(QStringLiteral("novo/chaves.conf"));
        qputenv("ZELNAR_ARQUIVO_CHAVES", FArquivo.toUtf8());
        for (const char *n : {"CREDENCIAIS", "SENHA_USUARIO", "BASE_DADOS", "CONFIG_INI"})
            qunsetenv((QByteArray("ZELNAR_CHAVE_") + n).constData());
    }
    void TearDown() override { qputenv("ZELNAR_ARQUIVO_CHAVES", FAnterior); }
    QString Conteudo() const
    {
        QFile f(FArquivo);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }
    QTemporaryDir FDir;
    QString FArquivo;
    QByteArray FAnterior;
};

TEST_F(ArquivoDeChaves, PrimeiroInicioDeEstacaoUnicaCriaAsChavesQueFaltamSoParaODono)
{
    // Shows that the key is missing beforehand, so the values read later come from the call below.
    EXPECT_THROW(GetChaveOcultaCredenciais(), TExceptionErroInterno);
    EXPECT_EQ(PrepararChavesInstalacao(true), (QStringList{QStringLiteral("CREDENCIAIS"), QStringLiteral("SENHA_USUARIO")}));
    // QFile::permissions also reports flags for the current user; this mask keeps just the owner,
    // group and other bits, so the comparison means exactly mode 0600.
    const QFileDevice::Permissions lTodas = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                           | QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
                                           | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    EXPECT_EQ(QFile::permissions(FArquivo) & lTodas, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    const QString lCredenciais = GetChaveOcultaCredenciais();
    const QString lSenhaUsuario = GetChaveOcultaSenhaUsuario();
    EXPECT_GE(lCredenciais.size(), 40);
    EXPECT_NE(lCredenciais, lSenhaUsuario);
    // Keys whose value must match the server or older files are never made up.
    EXPECT_THROW(GetChaveOcultaBaseDados(), TExceptionErroInterno);
    EXPECT_THROW(GetChaveOcultaConfigIni(), TExceptionErroInterno);
    // A second start keeps them.
    EXPECT_EQ(PrepararChavesInstalacao(true), QStringList());
    EXPECT_EQ(GetChaveOcultaCredenciais(), lCredenciais);
    // One occurrence means the second start did not append the key again.
    EXPECT_EQ(Conteudo().count(QStringLiteral("CREDENCIAIS=")), 1);
}

TEST_F(ArquivoDeChaves, ChaveDoAmbienteOuDoArquivoNaoEhTrocadaEServidorNaoGera)
{
    qputenv("ZELNAR_CHAVE_CREDENCIAIS", "do-ambiente");
    // With a server database every workstation must hold the same keys: none is made here.
    EXPECT_EQ(PrepararChavesInstalacao(false), QStringList());
    EXPECT_FALSE(QFile::exists(FArquivo));
    // CREDENCIAIS counts as present because the environment holds it, so just the other key is
    // generated.
    EXPECT_EQ(PrepararChavesInstalacao(true), QStringList{QStringLiteral("SENHA_USUARIO")});
    // With the override gone, the checks below show that neither its name nor its value was copied
    // into the file.
    qunsetenv("ZELNAR_CHAVE_CREDENCIAIS");
    EXPECT_FALSE(Conteudo().contains(QStringLiteral("CREDENCIAIS")));
    EXPECT_FALSE(Conteudo().contains(QStringLiteral("do-ambiente")));
}

TEST_F(ArquivoDeChaves, ArquivoQueOutrosLeemEhRecusadoComoOSsh)
{
    // Opening a file for writing does not create its folder.
    ASSERT_TRUE(QDir().mkpath(QFileInfo(FArquivo).absolutePath()));
    QFile f(FArquivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("CREDENCIAIS=uma-chave-qualquer\n");
    f.close();
    struct Caso {
        QFileDevice::Permissions permissoes;
        bool recusado;
    };
    const auto lDono = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    // Starting from 0600, each refused case adds a single bit: 0604, 0640 and 0602. One extra
    // permission for group or others is enough.
    for (const Caso c : {Caso{lDono, false}, Caso{lDono | QFileDevice::ReadOther, true},
                         Caso{lDono | QFileDevice::ReadGroup, true}, Caso{lDono | QFileDevice::WriteOther, true}}) {
        ASSERT_TRUE(QFile::setPermissions(FArquivo, c.permissoes));
        // Declared inside the loop so that each case starts empty; a text left empty means nothing
        // was refused.
        QString lStart, lLeitura;
        try {
            PrepararChavesInstalacao(true);
        } catch (const TExceptionValidacao &E) {
            lStart = E.Message();
        }
        try {
            GetChaveOcultaCredenciais();
        } catch (const TExceptionErroInterno &E) {
            lLeitura = E.Message();
        }
        EXPECT_EQ(!lStart.isEmpty(), c.recusado) << int(c.permissoes);
        EXPECT_EQ(!lLeitura.isEmpty(), c.recusado) << int(c.permissoes);
        if (c.recusado) {
            // The prefix "06" fits all three refused modes, since each keeps read and write for
            // the owner.
            EXPECT_TRUE(lStart.startsWith(QStringLiteral("ARQUIVO DE CHAVES DESPROTEGIDO! As permissões 06")))
                << lStart.toStdString();
            EXPECT_TRUE(lStart.contains(QStringLiteral("chmod 600 \"") + FArquivo + QLatin1Char('"')));
            // Start-up and getter throw different classes but must give the same text.
            EXPECT_EQ(lLeitura, lStart);
            // The key's value is never part of the message.
            EXPECT_FALSE(lStart.contains(QStringLiteral("uma-chave-qualquer")));
        }
    }
}

}  // namespace
