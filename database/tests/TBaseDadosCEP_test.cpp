#include <QFile>
#include "BaseTemporaria.h"
#include "TBaseDadosCEP.h"
#include "uT_ConfiguracaoInicial.h"

namespace {

// Both directory layouts hold the same Praça da Sé, plus a second street so that
// a CEP that rewrote the statement would find a row.
void CriarLayoutNovo(TAbsDataBase *pBase)
{
    pBase->ExecuteSQL(nullptr, QStringLiteral(
        "CREATE TABLE CEPS (UF VARCHAR(2), CIDADE VARCHAR(60), BAIRRO VARCHAR(60), TIPO_LOGRADOURO VARCHAR(30), "
        "LOGRADOURO VARCHAR(100), LOGRADOURO_COMPLETO VARCHAR(150), CEP VARCHAR(8), COMPLEMENTO VARCHAR(60), "
        "NOME VARCHAR(100), CHAVE_CONSULTA VARCHAR(100))"));
    const QString lInsert = QStringLiteral(
        "insert into CEPS (UF, CIDADE, BAIRRO, TIPO_LOGRADOURO, LOGRADOURO, CEP) values (?, ?, ?, ?, ?, ?)");
    pBase->ExecuteSQL(nullptr, lInsert, {Variant("SP"), Variant(QStringLiteral("São Paulo")), Variant(QStringLiteral("Sé")),
                                         Variant(QStringLiteral("Praça")), Variant(QStringLiteral("da Sé")),
                                         Variant("01001000")});
    pBase->ExecuteSQL(nullptr, lInsert, {Variant("RJ"), Variant("Rio de Janeiro"), Variant("Centro"), Variant("Rua"),
                                         Variant("Primeiro de Marco"), Variant("20010000")});
}

void CriarLayoutAntigo(TAbsDataBase *pBase)
{
    pBase->ExecuteSQL(nullptr, QStringLiteral("CREATE TABLE MAIN (CEP VARCHAR(8), NOME VARCHAR(100), LOCALIDADE "
                                              "INTEGER, CODIGO_BAIRRO_INI INTEGER, CODIGO_BAIRRO_FIM INTEGER, "
                                              "CODIGO_TIPO INTEGER)"));
    pBase->ExecuteSQL(nullptr, QStringLiteral("CREATE TABLE LOCALIDADES (CODIGO INTEGER, NOME VARCHAR(60), UF VARCHAR(2))"));
    pBase->ExecuteSQL(nullptr, QStringLiteral("CREATE TABLE BAIRROS (LOCALIDADE INTEGER, CODIGO INTEGER, NOME VARCHAR(60))"));
    pBase->ExecuteSQL(nullptr, QStringLiteral("CREATE TABLE TIPO (CODIGO INTEGER, ABREV VARCHAR(30))"));
    const QString lMain = QStringLiteral("insert into MAIN values (?, ?, ?, ?, ?, ?)");
    pBase->ExecuteSQL(nullptr, lMain, {Variant("01001000"), Variant(QStringLiteral("da Sé")), Variant(1), Variant(2),
                                       Variant(3), Variant(7)});
    pBase->ExecuteSQL(nullptr, lMain, {Variant("20010000"), Variant("Primeiro de Marco"), Variant(2), Variant(1),
                                       Variant(0), Variant(8)});
    const QString lLocal = QStringLiteral("insert into LOCALIDADES values (?, ?, ?)");
    pBase->ExecuteSQL(nullptr, lLocal, {Variant(1), Variant(QStringLiteral("São Paulo")), Variant("SP")});
    pBase->ExecuteSQL(nullptr, lLocal, {Variant(2), Variant("Rio de Janeiro"), Variant("RJ")});
    const QString lBairro = QStringLiteral("insert into BAIRROS values (?, ?, ?)");
    // The district is start + end code (5); 2 and 3 alone are decoys.
    pBase->ExecuteSQL(nullptr, lBairro, {Variant(1), Variant(2), Variant("Centro")});
    pBase->ExecuteSQL(nullptr, lBairro, {Variant(1), Variant(3), Variant("Liberdade")});
    pBase->ExecuteSQL(nullptr, lBairro, {Variant(1), Variant(5), Variant(QStringLiteral("Sé"))});
    pBase->ExecuteSQL(nullptr, lBairro, {Variant(2), Variant(1), Variant("Centro")});
    const QString lTipo = QStringLiteral("insert into TIPO values (?, ?)");
    pBase->ExecuteSQL(nullptr, lTipo, {Variant(7), Variant(QStringLiteral("Praça"))});
    pBase->ExecuteSQL(nullptr, lTipo, {Variant(8), Variant("Rua")});
}

struct CasoCEP {
    const char *nome;
    bool baseNova;
    const char *cep;
    const char *tipo, *endereco, *bairro, *cidade, *uf;
};

const CasoCEP kCasos[] = {
    {"nova_encontrado", true, "01001000", "Praça", "da Sé", "Sé", "Sao Paulo", "SP"},
    {"nova_outro_cep", true, "20010000", "Rua", "Primeiro de Marco", "Centro", "Rio de Janeiro", "RJ"},
    {"nova_nao_encontrado", true, "99999999", "", "", "", "", ""},
    {"nova_com_mascara_nao_encontra", true, "01001-000", "", "", "", "", ""},
    {"nova_aspas_sao_valor", true, "x' OR '1'='1", "", "", "", "", ""},
    {"antiga_encontrado", false, "01001000", "Praça", "da Sé", "Sé", "Sao Paulo", "SP"},
    {"antiga_outro_cep", false, "20010000", "Rua", "Primeiro de Marco", "Centro", "Rio de Janeiro", "RJ"},
    {"antiga_nao_encontrado", false, "99999999", "", "", "", "", ""},
    {"antiga_aspas_sao_valor", false, "1' OR '1", "", "", "", "", ""},
};

class RetornaEndereco : public BaseTemporaria, public testing::WithParamInterface<CasoCEP> {};

TEST_P(RetornaEndereco, ConfereComODiretorio)
{
    const CasoCEP &c = GetParam();
    c.baseNova ? CriarLayoutNovo(FBase.get()) : CriarLayoutAntigo(FBase.get());
    TBaseDadosCEP lCep;
    ASSERT_TRUE(lCep.Conectar(Conexao()));
    EXPECT_EQ(lCep.BaseNova(), c.baseNova);

    const TEndereco e = lCep.RetornaEndereco(QString::fromUtf8(c.cep));
    EXPECT_EQ(e.Tipo, QString::fromUtf8(c.tipo));
    EXPECT_EQ(e.Endereco, QString::fromUtf8(c.endereco));
    EXPECT_EQ(e.Bairro, QString::fromUtf8(c.bairro));
    EXPECT_EQ(e.Cidade, QString::fromUtf8(c.cidade));
    EXPECT_EQ(e.UF, QString::fromUtf8(c.uf));
    EXPECT_FALSE(lCep.TransactionReadOnly()->InTransaction());
}

INSTANTIATE_TEST_SUITE_P(Layouts, RetornaEndereco, testing::ValuesIn(kCasos),
                         [](const auto &info) { return std::string(info.param.nome); });

using TBaseDadosCEPTest = BaseTemporaria;

TEST_F(TBaseDadosCEPTest, BaseNovaDecididaUmaVez)
{
    CriarLayoutAntigo(FBase.get());
    const QString lNova = FPasta.filePath(QStringLiteral("nova.fdb"));
    ASSERT_TRUE(QFile::copy(Modelo(), lNova));
    QFile::setPermissions(lNova, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    TConexao lConexaoNova = Conexao();
    lConexaoNova.Alias = lNova;
    {
        TAbsDataBase lBaseNova;
        ASSERT_TRUE(lBaseNova.Conectar(lConexaoNova));
        CriarLayoutNovo(&lBaseNova);
    }

    TBaseDadosCEP lCep;
    ASSERT_TRUE(lCep.Conectar(Conexao()));
    EXPECT_FALSE(lCep.BaseNova());
    EXPECT_TRUE(lCep.VerificouBase());
    lCep.Desconectar(false);
    ASSERT_TRUE(lCep.Conectar(lConexaoNova));
    EXPECT_FALSE(lCep.BaseNova());
    // Writing the property sets the answer directly.
    lCep.SetBaseNova(true);
    EXPECT_EQ(lCep.RetornaEndereco(QStringLiteral("01001000")).Cidade, QStringLiteral("Sao Paulo"));
}

TEST_F(TBaseDadosCEPTest, ErroNaConsultaDesfazATransacao)
{
    // Neither layout exists: the old-layout query fails after the start.
    TBaseDadosCEP lCep;
    ASSERT_TRUE(lCep.Conectar(Conexao()));
    EXPECT_ANY_THROW(lCep.RetornaEndereco(QStringLiteral("01001000")));
    EXPECT_FALSE(lCep.TransactionReadOnly()->InTransaction());
}

TEST(TBaseDadosCEP, SemConexaoOErroChegaAoChamador)
{
    TBaseDadosCEP lCep;
    EXPECT_ANY_THROW(lCep.RetornaEndereco(QStringLiteral("01001000")));
    EXPECT_FALSE(lCep.TransactionReadOnly()->InTransaction());
}

TEST(TBaseDadosCEP, DiretorioAusenteNaoECriado)
{
    QTemporaryDir lPasta;
    TConexao c;
    c.Alias = lPasta.filePath(QStringLiteral("cep.fdb"));
    c.User = QStringLiteral("SYSDBA");
    TBaseDadosCEP lCep;
    bool lConectou = false;
    try {
        lConectou = lCep.Conectar(c);
    } catch (const std::exception &) {
    }
    EXPECT_FALSE(lConectou);
    EXPECT_FALSE(QFile::exists(c.Alias));
    // The switch is ours only for our own attachment.
    EXPECT_TRUE(TAbsDataBase::AtualizarEsquema());
}

TEST(TBaseDadosCEP, EntradaSemCEPNaoConecta)
{
    TCfcDatabase lEntrada;
    lEntrada.CEPIP = QStringLiteral("localhost");
    EXPECT_FALSE(TBaseDadosCEP::ConectarPelaBase(lEntrada, QStringLiteral("SYSDBA"), QString()));
    lEntrada.CEPIP.clear();
    lEntrada.CEPPath = QStringLiteral("/tmp/cep.fdb");
    EXPECT_FALSE(TBaseDadosCEP::ConectarPelaBase(lEntrada, QStringLiteral("SYSDBA"), QString()));
    EXPECT_FALSE(TBaseDadosCEP::BD()->Connected());
    EXPECT_EQ(TBaseDadosCEP::BD(), TBaseDadosCEP::BD());
}

}  // namespace
