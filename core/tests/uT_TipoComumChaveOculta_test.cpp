#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "uT_TipoComumChaveOculta.h"
#include "uT_TipoComumException.h"

#include <string>

namespace {

// Each getter and the name it is configured under.
struct CasoChave {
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
        FArquivo = FDir.filePath(QStringLiteral("chaves.conf"));
        qputenv("ZELNAR_ARQUIVO_CHAVES", FArquivo.toUtf8());
        qunsetenv(Variavel().constData());
    }
    void TearDown() override
    {
        qunsetenv("ZELNAR_ARQUIVO_CHAVES");
        qunsetenv(Variavel().constData());
    }
    QByteArray Variavel() const { return QByteArray("ZELNAR_CHAVE_") + GetParam().nome; }
    void GravarArquivo(const QByteArray &pConteudo)
    {
        QFile lFile(FArquivo);
        ASSERT_TRUE(lFile.open(QIODevice::WriteOnly));
        lFile.write(pConteudo);
    }

    QTemporaryDir FDir;
    QString FArquivo;
};

TEST_P(ChaveOculta, VemDoArquivoDeChavesSemCorteDeEspacos)
{
    GravarArquivo(QByteArray("# chaves da instalação\r\nOUTRA=x\r\n") + GetParam().nome + "= chave com ç \r\n");
    EXPECT_EQ(GetParam().getter(), QStringLiteral(" chave com ç "));
}

TEST_P(ChaveOculta, VariavelDeAmbienteVemAntesDoArquivo)
{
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

}  // namespace
