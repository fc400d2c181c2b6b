/*
 * Tests the two static functions of the time-clock log. One tells whether a period was started in
 * the last six months; it is tried on an empty table, then with rows on both sides of the limit.
 * The other writes log rows in a transaction given by the caller.
 */
#include <gtest/gtest.h>

#include "BasePessoas.h"
#include "TAbsTransaction.h"
#include "pessoas/TOtr_LogPonto.h"

namespace {

class LogPonto : public BasePessoas {};

// A period that started exactly six months ago still counts; an older one does not.
TEST_F(LogPonto, PontoEmUsoNosUltimosSeisMeses)
{
    TAbsTransaction t(FBase.get());
    EXPECT_FALSE(TOtr_LogPonto::UsaPontoUltimos6Meses(&t));
    // Dates are counted from current_date, so the limit moves with the day the test runs.
    Executar(QStringLiteral("insert into REPN_APURACAO (ID, DATA_INI) values (1, dateadd(month, -7, current_date))"));
    EXPECT_FALSE(TOtr_LogPonto::UsaPontoUltimos6Meses(&t));
    Executar(QStringLiteral("insert into REPN_APURACAO (ID, DATA_INI) values (2, dateadd(month, -6, current_date))"));
    EXPECT_TRUE(TOtr_LogPonto::UsaPontoUltimos6Meses(&t));
}

TEST_F(LogPonto, LogNaTransacaoDeQuemGrava)
{
    TAbsTransaction t(FBase.get());
    t.StartTransaction();
    TOtr_LogPonto::InserirLog(&t, 7, RpCadLogTp_Empresa, QString());
    TOtr_LogPonto::InserirLog(&t, 8, RpCadLogTp_Funcionario, QStringLiteral(R"({"PIS":"1"})"));
    // Both rows must vanish with the rollback, which shows that InserirLog does not commit by
    // itself.
    t.Rollback();
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from CADASTRO_LOG_PONTO")).AsInteger(), 0);
    t.StartTransaction();
    TOtr_LogPonto::InserirLog(&t, 7, RpCadLogTp_Empresa, QString());
    TOtr_LogPonto::InserirLog(&t, 8, RpCadLogTp_Funcionario, QStringLiteral(R"({"PIS":"1"})"));
    t.Commit();
    // An empty old value may be stored as null or as an empty string; both are accepted.
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from CADASTRO_LOG_PONTO where FK_CADASTRO = 7 and TIPO = 0 and "
                                   "REGISTRO = 0 and (OLD_VALOR is null or OLD_VALOR = '')"))
                  .AsInteger(),
              1);
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from CADASTRO_LOG_PONTO where FK_CADASTRO = 8 and TIPO = 1 and "
                                   "REGISTRO = 1 and OLD_VALOR = '{\"PIS\":\"1\"}'"))
                  .AsInteger(),
              1);
}

}  // namespace
