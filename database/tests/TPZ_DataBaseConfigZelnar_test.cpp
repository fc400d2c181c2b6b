#include <gtest/gtest.h>

#include "FakeHttpServer.h"
#include "TPZ_Criptografia.h"
#include "TPZ_DataBase.h"
#include "uT_TipoComumException.h"

namespace {

const char kChave[] = "chave-de-teste-com-32-bytes-0123";

const QString kIni = QStringLiteral(
    "[GERAL]\r\nQTDE_BASE=3\r\n"
    "[BASE_01]\r\nDADOS_ALIAS=PRINCIPAL\r\nDADOS_IP=10.1.1.1\r\nDADOS_PATH=/dados/um.fdb\r\nFIREBIRD_PORTA=3051\r\n"
    "FIREBIRD_OPCAO=senha1\r\nCEP_IP=10.1.1.9\r\nCEP_PATH=/dados/cep.fdb\r\n"
    "[BASE_02]\r\nDADOS_ALIAS=RESERVA\r\nDADOS_IP=10.2.2.2\r\nDADOS_PATH=/dados/dois.fdb\r\nFIREBIRD_OPCAO=senha2\r\n"
    "[BASE_03]\r\nDADOS_ALIAS=PRINCIPAL\r\nDADOS_IP=10.3.3.3\r\nDADOS_PATH=/dados/tres.fdb\r\nFIREBIRD_OPCAO=senha3\r\n");

// Settings and keys of the process, restored after each test.
class ConfigDbZelnar : public testing::Test {
protected:
    void SetUp() override
    {
        FAnterior = TPZ_DataBase::ConfigDbZelnar();
        TPZ_ConfigDbZelnar lConfig;
        lConfig.Aliases = QStringList{"PRINCIPAL", "RESERVA", "TERCEIRO", "QUARTO", "", "", "", "", ""};
        TPZ_DataBase::SetConfigDbZelnar(lConfig);
        qputenv("ZELNAR_CHAVE_CREDENCIAIS", kChave);
        qputenv("ZELNAR_CHAVE_BASE_DADOS", "padrao");
    }
    void TearDown() override
    {
        TPZ_DataBase::SetConfigDbZelnar(FAnterior);
        qunsetenv("ZELNAR_CHAVE_CREDENCIAIS");
        qunsetenv("ZELNAR_CHAVE_BASE_DADOS");
    }
    void Enderecos(const QString &pPrincipal, const QString &pReserva)
    {
        TPZ_ConfigDbZelnar lConfig = TPZ_DataBase::ConfigDbZelnar();
        lConfig.Endereco = pPrincipal;
        lConfig.EnderecoReserva = pReserva;
        TPZ_DataBase::SetConfigDbZelnar(lConfig);
    }
    static QByteArray Cifrado(const QString &pTexto)
    {
        return TPZ_Criptografia::CriptografarAES256(pTexto, QString::fromLatin1(kChave)).toLatin1();
    }
    TPZ_ConfigDbZelnar FAnterior;
};

}  // namespace

TEST_F(ConfigDbZelnar, SecaoDoAliasUltimaCoincidenciaVence)
{
    const TCfcDatabase lBase = TPZ_DataBase::LerConfigDbZelnar(kIni, 0);
    EXPECT_EQ(lBase.IP, QStringLiteral("10.3.3.3"));
    EXPECT_EQ(lBase.Path, QStringLiteral("/dados/tres.fdb"));
    EXPECT_EQ(lBase.Senha, QStringLiteral("senha3"));
    EXPECT_EQ(lBase.Porta, 3050);

    const TCfcDatabase lReserva = TPZ_DataBase::LerConfigDbZelnar(kIni, 1);
    EXPECT_EQ(lReserva.Alias, QStringLiteral("RESERVA"));
    EXPECT_EQ(lReserva.IP, QStringLiteral("10.2.2.2"));
}

TEST_F(ConfigDbZelnar, SemSecaoDoAliasDevolvePadroes)
{
    const TCfcDatabase lBase = TPZ_DataBase::LerConfigDbZelnar(kIni, 2);
    EXPECT_EQ(lBase.Porta, 3050);
    EXPECT_TRUE(lBase.IP.isEmpty());
    EXPECT_TRUE(lBase.Path.isEmpty());
    EXPECT_EQ(lBase.Senha, QStringLiteral("padrao"));  // the default database password
    // An alias that is not configured matches no section, not even one without alias.
    EXPECT_TRUE(TPZ_DataBase::LerConfigDbZelnar(QStringLiteral("[BASE_01]\r\nDADOS_IP=x\r\n"), 5).IP.isEmpty());
}

TEST_F(ConfigDbZelnar, QualquerServidorSorteiaEntreOsQuatroPrimeiros)
{
    int lLimite = 0;
    const TCfcDatabase lBase = TPZ_DataBase::LerConfigDbZelnar(kIni, 255, [&](int pLimite) {
        lLimite = pLimite;
        return 1;
    });
    EXPECT_EQ(lLimite, 4);
    EXPECT_EQ(lBase.Alias, QStringLiteral("RESERVA"));
}

TEST_F(ConfigDbZelnar, BaixaDecifraELeOsCamposDaSecao)
{
    TFakeHttpServer lServidor;
    lServidor.Responder(QStringLiteral("/config"), 200, Cifrado(kIni), QStringLiteral("text/plain"));
    Enderecos(lServidor.Url() + QStringLiteral("/config"), QString());
    const TCfcDatabase lBase = TPZ_DataBase::GetConfigDbZelnar(1);
    EXPECT_EQ(lBase.IP, QStringLiteral("10.2.2.2"));
    EXPECT_EQ(lBase.Senha, QStringLiteral("senha2"));
    EXPECT_EQ(lServidor.Ultima().Metodo, QStringLiteral("GET"));
}

TEST_F(ConfigDbZelnar, FalhaDoPrincipalUsaAReservaUmaVez)
{
    TFakeHttpServer lServidor;
    lServidor.Responder(QStringLiteral("/fora"), 500, QByteArray("erro"), QStringLiteral("text/plain"));
    lServidor.Responder(QStringLiteral("/lixo"), 200, QByteArray("nao-cifrado"), QStringLiteral("text/plain"));
    lServidor.Responder(QStringLiteral("/reserva"), 200, Cifrado(kIni), QStringLiteral("text/plain"));

    Enderecos(lServidor.Url() + QStringLiteral("/fora"), lServidor.Url() + QStringLiteral("/reserva"));
    EXPECT_EQ(TPZ_DataBase::GetConfigDbZelnar(0).IP, QStringLiteral("10.3.3.3"));

    // A body that does not decipher counts as a failure too.
    Enderecos(lServidor.Url() + QStringLiteral("/lixo"), lServidor.Url() + QStringLiteral("/reserva"));
    EXPECT_EQ(TPZ_DataBase::GetConfigDbZelnar(0).IP, QStringLiteral("10.3.3.3"));

    // Both failing: the reserve's error reaches the caller.
    lServidor.LimparRecebidas();
    Enderecos(lServidor.Url() + QStringLiteral("/fora"), lServidor.Url() + QStringLiteral("/fora"));
    EXPECT_ANY_THROW(TPZ_DataBase::GetConfigDbZelnar(0));
    EXPECT_EQ(lServidor.Quantidade(), 2);
}

TEST_F(ConfigDbZelnar, SemEnderecoConfiguradoNaoBaixaNada)
{
    Enderecos(QString(), QString());
    EXPECT_THROW(TPZ_DataBase::GetConfigDbZelnar(0), TExceptionRecursoNaoDisponivel);
}
