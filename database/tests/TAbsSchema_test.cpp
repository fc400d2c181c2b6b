#include <gtest/gtest.h>
#include "BaseTemporaria.h"
#include "TAbsSchema.h"

namespace {

TEST(TAbsSchemaDividir, RespeitaSetTermLiteraisEComentarios)
{
    const QString lScript = QStringLiteral(
        "/* cabeçalho; com ponto e vírgula */\n"
        "CREATE TABLE A (X VARCHAR(10) DEFAULT ';');\n"
        "-- linha; comentada\n"
        "SET TERM ^ ;\n"
        "CREATE PROCEDURE P AS BEGIN EXIT; END^\n"
        "SET TERM ; ^\n"
        "INSERT INTO A VALUES ('a''; b');\n");
    const QStringList lComandos = TAbsSchema::DividirComandos(lScript);
    ASSERT_EQ(lComandos.size(), 3) << lComandos.join(QLatin1String(" | ")).toStdString();
    // The comment rides with the first statement: its ';' splits nothing.
    EXPECT_TRUE(lComandos[0].startsWith(QStringLiteral("/* cabeçalho")));
    EXPECT_TRUE(lComandos[0].endsWith(QStringLiteral("CREATE TABLE A (X VARCHAR(10) DEFAULT ';')")));
    EXPECT_EQ(lComandos[1].toStdString(), "CREATE PROCEDURE P AS BEGIN EXIT; END");
    EXPECT_EQ(lComandos[2].toStdString(), "INSERT INTO A VALUES ('a''; b')");
}

// Parallel work takes numbers of its own, so a number may be missing until its
// work lands; two scripts never share one.
TEST(TAbsSchemaScripts, EmbutidosEmOrdemSemRepeticao)
{
    const auto &lScripts = TAbsSchema::Scripts();
    ASSERT_FALSE(lScripts.empty());
    EXPECT_EQ(lScripts.front().Versao, 1);
    for (size_t i = 0; i < lScripts.size(); ++i) {
        if (i > 0)
            EXPECT_GT(lScripts[i].Versao, lScripts[i - 1].Versao) << lScripts[i].Nome.toStdString();
        EXPECT_FALSE(TAbsSchema::DividirComandos(lScripts[i].Texto).isEmpty());
    }
}

using TAbsSchemaBase = BaseTemporaria;

TEST_F(TAbsSchemaBase, BaseNovaRecebeTodasAsVersoesEOBuild)
{
    EXPECT_EQ(TAbsSchema::VersaoDaBase(FBase.get()), TAbsSchema::VersaoAtual());
    EXPECT_EQ(Valor("select BUILD_BD from PARAMETROS where ID = 1").AsInteger(), TAbsSchema::BuildBD());
    EXPECT_EQ(Valor("select count(*) from RDB$FIELDS where RDB$FIELD_NAME in ('D_SIM_NAO', 'D_ID64', 'D_VALOR')")
                  .AsInteger(),
              3);
    // Reopening with the same program applies nothing again.
    EXPECT_EQ(TAbsSchema::Atualizar(FBase.get()), 0);
    EXPECT_EQ(Valor("select count(*) from SCHEMA_VERSAO").AsInteger(), int(TAbsSchema::Scripts().size()));
}

TEST_F(TAbsSchemaBase, BaseNovaFicaComEscritaForcada)
{
    // The schema goes in without a sync per statement; the database itself keeps forced writes.
    EXPECT_EQ(Valor("select MON$FORCED_WRITES from MON$DATABASE").AsInteger(), 1);
}

TEST_F(TAbsSchemaBase, BaseAntigaRecebeSoAsVersoesQueFaltam)
{
    Executar("delete from SCHEMA_VERSAO");
    Executar("update PARAMETROS set BUILD_BD = 0");
    // Version 1 is recorded as applied: nothing of it runs again (it would fail on existing objects).
    Executar("insert into SCHEMA_VERSAO (VERSAO, NOME) values (1, '0001_base.sql')");
    EXPECT_EQ(TAbsSchema::Atualizar(FBase.get()), int(TAbsSchema::Scripts().size()) - 1);
    EXPECT_EQ(TAbsSchema::VersaoDaBase(FBase.get()), TAbsSchema::VersaoAtual());
}

TEST_F(TAbsSchemaBase, VersaoQueChegouDepoisDeUmaMaiorAindaRoda)
{
    // A script of parallel work merged after a higher-numbered one: the database
    // holds the higher version, yet the lower one still runs (and only it).
    const TAbsSchema::TScript &lMeio = TAbsSchema::Scripts().at(TAbsSchema::Scripts().size() / 2);
    Executar(QStringLiteral("delete from SCHEMA_VERSAO where VERSAO = %1").arg(lMeio.Versao));
    EXPECT_EQ(TAbsSchema::Atualizar(FBase.get()), 1);
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from SCHEMA_VERSAO where VERSAO = %1").arg(lMeio.Versao)).AsInteger(), 1);
}

}  // namespace
