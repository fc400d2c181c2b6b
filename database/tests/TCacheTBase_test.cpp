/*
 * Checks a per-database cache of table column facts against a live temporary database. The fixture
 * builds two tables, takes the cache that belongs to the open base and empties it, so the tests
 * start from a known state. Most checks then compare the cache's running query counter before and
 * after a few calls, which shows whether an answer came from memory or from the database. The rest
 * look at the facts themselves, at the data set filled from them, at refused arguments and at what
 * a disconnect does.
 */
#include <gtest/gtest.h>

#include <QThread>
#include "BaseTemporaria.h"
#include "TAbsMemDataSet.h"
#include "TCacheTBase.h"

// A master and a detail sharing its name as prefix, so one query fills both.
class TCacheTBaseTeste : public BaseTemporaria {
protected:
    void SetUp() override
    {
        BaseTemporaria::SetUp();
        // A fatal assertion in the base SetUp returns from that function alone, so without this
        // test the code below would go on to use a base that may not be open.
        if (HasFatalFailure())
            return;
        Executar(QStringLiteral("create table VENDA (ID integer not null, CLIENTE_ID D_ID64, NOME varchar(20), "
                                "VALOR numeric(18,2), QTDE D_QUANTIDADE, DOBRO computed by (VALOR * 2), "
                                "constraint PK_VENDA primary key (ID))"));
        Executar(QStringLiteral("create table VENDA_ITEM (ID integer not null primary key, PRECO D_VALOR_UNITARIO)"));
        // The cache comes from the base and is not deleted here. Clearing it after the tables
        // exist keeps the query counts independent of anything cached earlier.
        FCache = TCacheTBase::DaBase(FBase.get());
        FCache->Clear();
    }
    TCacheTBase *FCache = nullptr;
};

TEST_F(TCacheTBaseTeste, ColunasNaOrdemComSeusFatos)
{
    const auto lCampos = FCache->Campos(QStringLiteral("VENDA"));
    ASSERT_EQ(lCampos.size(), 6u);
    QStringList lNomes;
    for (const auto &c : lCampos)
        lNomes << c.Campo;
    EXPECT_EQ(lNomes, QStringList({"ID", "CLIENTE_ID", "NOME", "VALOR", "QTDE", "DOBRO"}));
    // IsFK holds the constraint name, here that of the primary key, and IsFKNull tells a column
    // without one, such as NOME below.
    EXPECT_EQ(lCampos[0].IsFK, QStringLiteral("PK_VENDA"));
    EXPECT_FALSE(lCampos[0].IsFKNull);
    EXPECT_EQ(lCampos[1].ID64, QStringLiteral("S"));
    EXPECT_EQ(lCampos[1].Tipo, QStringLiteral("D_ID64"));
    EXPECT_EQ(lCampos[2].EhNumero, QStringLiteral("N"));
    EXPECT_TRUE(lCampos[2].IsFKNull);
    EXPECT_EQ(lCampos[3].EhNumero, QStringLiteral("S"));
    EXPECT_EQ(lCampos[3].Casas, 2);
    // The scale comes from the domain D_QUANTIDADE, as the column itself declares none.
    EXPECT_EQ(lCampos[4].Casas, 4);
    EXPECT_EQ(lCampos[5].Calculado, QStringLiteral("S"));
    EXPECT_EQ(lCampos[3].Calculado, QStringLiteral("N"));
}

// The counter rises by 1 for three calls: the first loads VENDA and VENDA_ITEM, the second finds
// its table there, and the third is trimmed and upper-cased to VENDA. Clearing "venda" then drops
// that one entry and leaves the detail.
TEST_F(TCacheTBaseTeste, UmaConsultaPorFamiliaEChaveSemCaixaNemBrancos)
{
    const int lAntes = FCache->ConsultasRealizadas();
    FCache->Campos(QStringLiteral("VENDA"));
    FCache->Campos(QStringLiteral("VENDA_ITEM"));  // filled by the prefix query
    FCache->Campos(QStringLiteral("  venda "));
    EXPECT_EQ(FCache->ConsultasRealizadas() - lAntes, 1);
    FCache->Clear(QStringLiteral("venda"));
    EXPECT_FALSE(FCache->EmCache(QStringLiteral("VENDA")));
    EXPECT_TRUE(FCache->EmCache(QStringLiteral("VENDA_ITEM")));
}

// An empty answer is cached like any other, so the second request costs no query and still gives
// an open data set with zero rows.
TEST_F(TCacheTBaseTeste, TabelaInexistenteFicaVaziaEmCacheSemNovaConsulta)
{
    const int lAntes = FCache->ConsultasRealizadas();
    EXPECT_TRUE(FCache->Campos(QStringLiteral("NAO_EXISTE")).empty());
    TAbsMemDataSet lDtSet;
    FCache->GetCacheTBase(&lDtSet, QStringLiteral("NAO_EXISTE"));
    EXPECT_TRUE(lDtSet.Active());
    EXPECT_EQ(lDtSet.RecordCount(), 0);
    EXPECT_EQ(FCache->ConsultasRealizadas() - lAntes, 1);
}

struct CasoCasas {
    const char *nome;
    const char *tabela;
    const char *campo;
    int casas;
};
// A result of 0 covers both a text column and a missing one, so callers cannot tell them apart by
// it.
const CasoCasas kCasas[] = {
    {"numeric_18_2", "VENDA", "VALOR", 2},
    {"dominio_quantidade", "venda", " qtde ", 4},
    {"dominio_unitario_no_detalhe", "VENDA_ITEM", "PRECO", 6},
    {"texto_tem_escala_zero", "VENDA", "NOME", 0},
    {"coluna_ausente", "VENDA", "NAO_HA", 0},
};
// WithParamInterface adds the parameter to the existing fixture; TestWithParam would bring in a
// second testing::Test base.
class CasasTeste : public TCacheTBaseTeste, public testing::WithParamInterface<CasoCasas> {};
TEST_P(CasasTeste, GetCasaDecimais)
{
    EXPECT_EQ(FCache->GetCasaDecimais(QString::fromLatin1(GetParam().tabela), QString::fromLatin1(GetParam().campo)),
              GetParam().casas);
}
INSTANTIATE_TEST_SUITE_P(Colunas, CasasTeste, testing::ValuesIn(kCasas),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST_F(TCacheTBaseTeste, GetCacheTBaseEntregaSeteCamposNaOrdem)
{
    TAbsMemDataSet lDtSet;
    FCache->GetCacheTBase(&lDtSet, QStringLiteral("VENDA"));
    EXPECT_EQ(lDtSet.FieldNames(), QStringList({"CAMPO", "CALCULADO", "ID64", "EHNUMERO", "TIPO", "CASAS", "ISFK"}));
    ASSERT_EQ(lDtSet.RecordCount(), 6);
    // The filled data set is handed over on its first row, ready to be read.
    EXPECT_EQ(lDtSet.RecNo(), 1);
    EXPECT_EQ(lDtSet.FieldByName(QStringLiteral("ISFK"))->AsString(), QStringLiteral("PK_VENDA"));
    lDtSet.Next();
    EXPECT_EQ(lDtSet.FieldByName(QStringLiteral("CAMPO"))->AsString(), QStringLiteral("CLIENTE_ID"));
    EXPECT_TRUE(lDtSet.FieldByName(QStringLiteral("ISFK"))->IsNull());
}

TEST_F(TCacheTBaseTeste, ArgumentosInvalidos)
{
    TAbsMemDataSet lMem;
    TDataSet lSimples;
    // Turns the outcome into text so that message and type are checked together: an exception of
    // another type escapes and fails the test.
    const auto lMensagem = [](auto &&pAcao) {
        try {
            pAcao();
        } catch (const EArgumentException &e) {
            return e.Message();
        }
        return QStringLiteral("sem erro");
    };
    EXPECT_EQ(lMensagem([&] { FCache->GetCacheTBase(nullptr, QStringLiteral("VENDA")); }), QStringLiteral("pDataSet"));
    EXPECT_EQ(lMensagem([&] { FCache->GetCacheTBase(&lMem, QStringLiteral("  ")); }),
              QStringLiteral("pTabela nao informada."));
    EXPECT_EQ(lMensagem([&] { FCache->GetCacheTBase(&lSimples, QStringLiteral("VENDA")); }),
              QStringLiteral("pDataSet deve ser um TAbsMemDataSet."));
    EXPECT_EQ(lMensagem([&] { FCache->GetCasaDecimais(QString(), QStringLiteral("A")); }),
              QStringLiteral("pTabela nao informada."));
    EXPECT_EQ(lMensagem([&] { FCache->GetCasaDecimais(QStringLiteral("VENDA"), QStringLiteral(" ")); }),
              QStringLiteral("pCampo nao informado."));
    EXPECT_EQ(lMensagem([] { TCacheTBase c(nullptr); }), QStringLiteral("pDataBase deve ser uma TAbsDataBase."));
}

// The same cache object stays usable across the reconnect and loads the table again on demand.
TEST_F(TCacheTBaseTeste, DesconectarEsvaziaOCache)
{
    FCache->Campos(QStringLiteral("VENDA"));
    FBase->Desconectar(false);
    EXPECT_FALSE(FCache->EmCache(QStringLiteral("VENDA")));
    ASSERT_TRUE(FBase->Conectar(Conexao()));
    EXPECT_EQ(FCache->Campos(QStringLiteral("VENDA")).size(), 6u);
}

TEST_F(TCacheTBaseTeste, DuasThreadsAoMesmoTempoFazemUmaConsulta)
{
    const int lAntes = FCache->ConsultasRealizadas();
    // Each thread writes its own element, and both are joined before the vector is read, so it
    // needs no lock.
    std::vector<size_t> lTamanhos(2);
    std::unique_ptr<QThread> a(QThread::create([&] { lTamanhos[0] = FCache->Campos(QStringLiteral("VENDA")).size(); }));
    std::unique_ptr<QThread> b(QThread::create([&] { lTamanhos[1] = FCache->Campos(QStringLiteral("VENDA")).size(); }));
    a->start();
    b->start();
    a->wait();
    b->wait();
    EXPECT_EQ(lTamanhos, std::vector<size_t>({6u, 6u}));
    EXPECT_EQ(FCache->ConsultasRealizadas() - lAntes, 1);
}

// Zero is not kept, so 321 is seen after it; once 321 is held, the later 400 is ignored.
TEST_F(TCacheTBaseTeste, BuildDoBancoLidoUmaVezDepoisDeDiferenteDeZero)
{
    FBase->SetCacheEnabled(false);
    Executar(QStringLiteral("update PARAMETROS set BUILD_BD = 0"));
    EXPECT_EQ(FCache->GetBuildBD(), 0);  // not set yet: read again next time
    Executar(QStringLiteral("update PARAMETROS set BUILD_BD = 321"));
    EXPECT_EQ(FCache->GetBuildBD(), 321);
    Executar(QStringLiteral("update PARAMETROS set BUILD_BD = 400"));
    EXPECT_EQ(FCache->GetBuildBD(), 321);
}
