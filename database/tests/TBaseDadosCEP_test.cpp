/*
 * Checks address lookup by CEP in the two table layouts the class supports, and its behaviour when
 * the connection or the tables are absent. The fixture's own connection, FBase, creates a layout
 * first; a separate TBaseDadosCEP then attaches through Conexao() and does the lookup, so the
 * tables must exist before it asks. The later tests need no fixture and cover a lookup without a
 * connection, a missing database file and an incomplete configuration entry. Lookups that succeed
 * and lookups that throw must both leave the read-only transaction closed.
 */
#include <QFile>
#include "BaseTemporaria.h"
#include "DiretorioCEP.h"
#include "TBaseDadosCEP.h"
#include "uT_ConfiguracaoInicial.h"

namespace {

struct CasoCEP {
    const char *nome;
    bool baseNova;
    const char *cep;
    const char *tipo, *endereco, *bairro, *cidade, *uf;
};

// A lookup without a match returns an address whose fields are all empty, not an error. The CEP is
// compared as given: 01001000 is found, while 01001-000 is not, since the mask is not stripped.
// The values with quotes must stay plain values; if they reached the SQL as text, the OR would
// match rows and the fields would not be empty.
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
    const TConexao lConexaoNova = OutraBase(QStringLiteral("nova.fdb"));
    {
        // The inner block ends this object's life before lCep attaches to the same database.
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
    // The answer found for the first database survives a disconnect, so it is still false here
    // although the second one has the new layout.
    EXPECT_FALSE(lCep.BaseNova());
    // Writing the property sets the answer directly.
    lCep.SetBaseNova(true);
    // The lookup obeys the flag just written, which is what lets it find the address in the new
    // layout.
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
    // A refusal may come as false or as an exception; both are accepted, as long as no file
    // appears at the path.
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
    // Host and path are both required: first the host stands alone, then the path, and neither
    // attempt may connect the shared BD() object.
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
