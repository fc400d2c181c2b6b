/*
 * Checks the date windows, the percentage rule and the text of a sales query, without a database.
 * Each period case fixes "today" and compares the current window and the one it is measured
 * against, both as the text DataSQL puts in queries. The percentage cases cover the zeros that a
 * plain division cannot handle.
 */
#include <gtest/gtest.h>

#include "dashboard/uT_DashboardPeriodo.h"
#include "dashboard/uT_DashboardVendasSQL.h"

namespace {

// hoje is an ISO date, while the four expected bounds are month/day/year, the form DataSQL writes.
struct CasoPeriodo {
    const char *nome;
    TDashboardPeriodoTipo tipo;
    const char *periodo, *hoje;
    const char *atualInicio, *atualFim, *compInicio, *compFim;
};

// A period that contains today ends today, and its comparison ends on the same day one year or
// month earlier, cut to a day that exists: 29 February 2024 compares to 28 February 2023, and 31
// May to 30 April. A finished period is compared whole, so March 2023 is set against 1 to 28
// February.
const CasoPeriodo kPeriodos[] = {
    {"anual_hoje_29_fevereiro", TDshbdPrdTp_Anual, "2024", "2024-02-29", "01/01/2024", "02/29/2024", "01/01/2023",
     "02/28/2023"},
    {"anual_ano_passado", TDshbdPrdTp_Anual, "2023", "2024-05-10", "01/01/2023", "12/31/2023", "01/01/2022",
     "12/31/2022"},
    {"mensal_hoje_31_maio", TDshbdPrdTp_Mensal, "05/2024", "2024-05-31", "05/01/2024", "05/31/2024", "04/01/2024",
     "04/30/2024"},
    {"mensal_mes_passado", TDshbdPrdTp_Mensal, "03/2023", "2024-05-10", "03/01/2023", "03/31/2023", "02/01/2023",
     "02/28/2023"},
    {"mensal_janeiro_compara_dezembro", TDshbdPrdTp_Mensal, "01/2024", "2024-05-10", "01/01/2024", "01/31/2024",
     "12/01/2023", "12/31/2023"},
};

class Periodos : public testing::TestWithParam<CasoPeriodo> {};

TEST_P(Periodos, AtualEComparacao)
{
    const CasoPeriodo &c = GetParam();
    const QDate lHoje = QDate::fromString(QString::fromLatin1(c.hoje), Qt::ISODate);
    const TDashboardIntervalo a = TDashboardPeriodo::Atual(c.tipo, QString::fromLatin1(c.periodo), lHoje);
    const TDashboardIntervalo p = TDashboardPeriodo::Comparacao(c.tipo, QString::fromLatin1(c.periodo), lHoje);
    EXPECT_EQ(TDashboardPeriodo::DataSQL(a.Inicio), QLatin1String(c.atualInicio));
    EXPECT_EQ(TDashboardPeriodo::DataSQL(a.Fim), QLatin1String(c.atualFim));
    EXPECT_EQ(TDashboardPeriodo::DataSQL(p.Inicio), QLatin1String(c.compInicio));
    EXPECT_EQ(TDashboardPeriodo::DataSQL(p.Fim), QLatin1String(c.compFim));
}

INSTANTIATE_TEST_SUITE_P(Dashboard, Periodos, testing::ValuesIn(kPeriodos),
                         [](const auto &info) { return std::string(info.param.nome); });

struct CasoPercentual {
    const char *nome;
    double atual, anterior;
    double esperado;
    bool inteiro;
};

// The rule is (current - previous) / previous * 100, as in (110 - 100) / 100 = 10%. A previous
// value of zero gives 100 when there is a current value and 0 when there is none.
const CasoPercentual kPercentuais[] = {
    {"de_zero_a_1500_da_100_inteiro", 1500, 0, 100, true},
    {"de_200_a_zero_da_menos_100", 0, 200, -100, false},
    {"de_100_a_110_da_10", 110, 100, 10, false},
    {"iguais_da_zero", 50, 50, 0, false},
    {"ambos_zero_da_zero", 0, 0, 0, false},
};

class Percentuais : public testing::TestWithParam<CasoPercentual> {};

TEST_P(Percentuais, RegraDaVariacao)
{
    const CasoPercentual &c = GetParam();
    const QJsonValue v = TDashboardPeriodo::Percentual(c.atual, c.anterior);
    EXPECT_NEAR(v.toDouble(), c.esperado, 1e-9);
    // toInteger returns the -1 given here when the value is not a whole number, so a fractional
    // result fails.
    if (c.inteiro)
        EXPECT_EQ(v.toInteger(-1), qint64(c.esperado));
}

INSTANTIATE_TEST_SUITE_P(Dashboard, Percentuais, testing::ValuesIn(kPercentuais),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST(DashboardPeriodo, TextoQueNaoEhNumeroRecusado)
{
    EXPECT_ANY_THROW(TDashboardPeriodo::Atual(TDshbdPrdTp_Mensal, QStringLiteral("xx/2024"), QDate(2024, 1, 1)));
    EXPECT_ANY_THROW(TDashboardPeriodo::Atual(TDshbdPrdTp_Anual, QStringLiteral("20a4"), QDate(2024, 1, 1)));
}

TEST(DashboardSQL, LinhaDaEmpresaSoComEmpresa)
{
    const TDashboardIntervalo p{QDate(2024, 3, 1), QDate(2024, 3, 31)};
    const QString lTodas = TDashboardVendasSQL::SQLFigura(TDshbdIt_VendasTotal, p, 0);
    const QString lCinco = TDashboardVendasSQL::SQLFigura(TDshbdIt_VendasTotal, p, 5);
    // Company 0 means all companies, so the query must carry no company condition at all.
    EXPECT_FALSE(lTodas.contains(QStringLiteral("fk_empresa=")));
    // The carriage returns on both sides show that the condition stands on a line of its own.
    EXPECT_TRUE(lCinco.contains(QStringLiteral("\rand ped.fk_empresa=5\r")));
    EXPECT_TRUE(lCinco.contains(QStringLiteral("between  Cast('03/01/2024' as date)  and  Cast('03/31/2024' as date)")));
}

}  // namespace
