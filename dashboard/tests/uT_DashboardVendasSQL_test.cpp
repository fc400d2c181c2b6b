/*
 * Compares the sales tiles with totals that the tests add up by their own SQL over the same rows.
 * For the single figures, Esperado builds that second query for the current and the comparison
 * window, and the case checks both values and the percentage between them. The chart tests check
 * how many points and companies come back, their labels and each point's total. "Today" is passed
 * in as a fixed date, so the windows do not move with the clock.
 */
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonObject>

#include "BaseVendasDashboard.h"
#include "FormatSettings.h"
#include "dashboard/uT_DashboardVendasSQL.h"

namespace {

// The sales of a period added up a second way: sale types by their kind, statuses listed.
const char *const kVendas =
    "from PEDIDO p where p.STATUS in (2, 4) and p.FK_TIPO_PEDIDO in (select ID from TIPO_PEDIDO where TIPO = 0) "
    "and p.DATA_SAIDA_ENTRADA >= '%1' and p.DATA_SAIDA_ENTRADA <= '%2' %3";

struct CasoFigura {
    const char *nome;
    TDashboardItem tipo;
    TDashboardPeriodoTipo periodoTipo;
    const char *periodo;
    int empresa;
};

const CasoFigura kFiguras[] = {
    {"total_marco_todas", TDshbdIt_VendasTotal, TDshbdPrdTp_Mensal, "03/2024", 0},
    {"total_marco_loja_a", TDshbdIt_VendasTotal, TDshbdPrdTp_Mensal, "03/2024", 9001},
    {"total_anual_2024", TDshbdIt_VendasTotal, TDshbdPrdTp_Anual, "2024", 0},
    {"faturado_marco_todas", TDshbdIt_VendasTotalFaturado, TDshbdPrdTp_Mensal, "03/2024", 0},
    {"faturado_marco_loja_b", TDshbdIt_VendasTotalFaturado, TDshbdPrdTp_Mensal, "03/2024", 9002},
    {"ticket_marco_todas", TDshbdIt_VendasTicketMedio, TDshbdPrdTp_Mensal, "03/2024", 0},
    {"ticket_fevereiro_loja_b", TDshbdIt_VendasTicketMedio, TDshbdPrdTp_Mensal, "02/2024", 9002},
    {"itens_marco_todas", TDshbdIt_VendasNroVendas, TDshbdPrdTp_Mensal, "03/2024", 0},
    {"itens_marco_loja_a", TDshbdIt_VendasNroVendas, TDshbdPrdTp_Mensal, "03/2024", 9001},
    {"sem_vendas_da_zero", TDshbdIt_VendasTicketMedio, TDshbdPrdTp_Mensal, "07/2021", 0},
};

// Each case gets a freshly filled database, and Esperado reads it through Valor, apart from the
// transaction the tile uses.
class FigurasDeVenda : public BaseVendasDashboard, public testing::WithParamInterface<CasoFigura> {
protected:
    double Esperado(TDashboardItem t, const TDashboardIntervalo &p, int pEmpresa)
    {
        const QString lEmpresa = pEmpresa ? QStringLiteral("and p.FK_EMPRESA = %1").arg(pEmpresa) : QString();
        // The three values go in with one arg call, so nothing inside an inserted text can be
        // taken for a further placeholder.
        const QString lWhere = QString::fromLatin1(kVendas).arg(p.Inicio.toString(Qt::ISODate),
                                                                 p.Fim.toString(Qt::ISODate), lEmpresa);
        QString s;
        switch (t) {
        case TDshbdIt_VendasTotal:
            s = QStringLiteral("select coalesce(sum(p.TOTAL_PEDIDO), 0) ") + lWhere;
            break;
        case TDshbdIt_VendasTicketMedio:
            // nullif turns a count of zero into null, which avoids a division by zero, and
            // coalesce turns the null result into 0. March for all companies gives 730.50 / 4 =
            // 182.625.
            s = QStringLiteral("select coalesce(sum(p.TOTAL_PEDIDO) / nullif(count(*), 0), 0) ") + lWhere;
            break;
        case TDshbdIt_VendasNroVendas:
            // Items sold per order that has items; an order without any stays out of the divisor.
            // March for all companies: quantities 3 + 3 + 2 + 4 = 12 over 4 orders give 3. The
            // cast keeps the fraction, as for LOJA A with 8 / 3. rdb$database is Firebird's
            // one-row table, used to select a single expression.
            s = QStringLiteral("select coalesce(cast((select sum(i.QUANTIDADE) from PEDIDO_ITEM i where i.FK_PEDIDO in "
                               "(select p.ID ") + lWhere
                + QStringLiteral(")) as double precision) / nullif((select count(*) from PEDIDO p2 where p2.ID in "
                                 "(select p.ID ") + lWhere
                + QStringLiteral(") and exists(select 1 from PEDIDO_ITEM i2 where i2.FK_PEDIDO = p2.ID)), 0), 0) "
                                 "from rdb$database");
            break;
        default:
            // The invoiced total reads NOTA_FISCAL by its own date and status, not the orders.
            // March gives 100 + 300 = 400, because the invoice of 250.50 has status 0.
            s = QStringLiteral("select coalesce(sum(n.TOTAL_NOTA), 0) from NOTA_FISCAL n where n.STATUS = 1 and "
                               "n.FK_TIPO_PEDIDO in (select ID from TIPO_PEDIDO where TIPO = 0) and "
                               "n.DATA_COMPETENCIA >= '%1' and n.DATA_COMPETENCIA <= '%2' %3")
                    .arg(p.Inicio.toString(Qt::ISODate), p.Fim.toString(Qt::ISODate),
                         pEmpresa ? QStringLiteral("and n.FK_EMPRESA = %1").arg(pEmpresa) : QString());
        }
        return Valor(s).AsDouble();
    }
};

TEST_P(FigurasDeVenda, IgualAoTotalDasLinhas)
{
    const CasoFigura &c = GetParam();
    // Later than every 2024 sale in the data, so February and March are finished months. The year
    // 2024 runs to this day and is compared with 1 January to 10 May 2023, which leaves out the
    // sale of November 2023: the previous total is 0 and the percentage 100.
    const QDate lHoje(2024, 5, 10);
    std::unique_ptr<TAbsTransaction> t(FBase->GetNewAbsTransaction());
    t->AddReadOnly();
    std::unique_ptr<TAbsQuery> q(t->GetNewAbsQuery());
    const QString lPeriodo = QString::fromLatin1(c.periodo);
    const QJsonObject o =
        TDashboardVendasSQL::CarregaFigura(c.tipo, t.get(), q.get(), c.periodoTipo, lPeriodo, c.empresa, lHoje);
    // CarregaFigura has to leave the transaction closed when it returns.
    EXPECT_FALSE(t->InTransaction());
    EXPECT_EQ(o.value(QStringLiteral("FK_EMPRESA")).toInt(), c.empresa);
    const QJsonObject d = o.value(QStringLiteral("DADOS")).toObject();
    // The windows come from TDashboardPeriodo itself, so these cases check the sums and not the
    // bounds of the windows.
    const double lAtual = Esperado(c.tipo, TDashboardPeriodo::Atual(c.periodoTipo, lPeriodo, lHoje), c.empresa);
    const double lAnterior =
        Esperado(c.tipo, TDashboardPeriodo::Comparacao(c.periodoTipo, lPeriodo, lHoje), c.empresa);
    // The names of the current and previous values depend on the tile type, so they are asked for
    // and not written out here.
    EXPECT_NEAR(d.value(TDashboardVendasSQL::ChaveAtual(c.tipo)).toDouble(), lAtual, 1e-6);
    EXPECT_NEAR(d.value(TDashboardVendasSQL::ChaveAnterior(c.tipo)).toDouble(), lAnterior, 1e-6);
    // The percentage has to come from the unrounded values, hence the much tighter tolerance.
    EXPECT_NEAR(d.value(QStringLiteral("PERCENTUAL")).toDouble(),
                TDashboardPeriodo::Percentual(lAtual, lAnterior).toDouble(), 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Dashboard, FigurasDeVenda, testing::ValuesIn(kFiguras),
                         [](const auto &info) { return std::string(info.param.nome); });

using GraficoDeVendas = BaseVendasDashboard;

TEST_F(GraficoDeVendas, MensalUmPontoPorDiaPorEmpresaComVendas)
{
    std::unique_ptr<TAbsTransaction> t(FBase->GetNewAbsTransaction());
    std::unique_ptr<TAbsQuery> q(t->GetNewAbsQuery());
    const QJsonArray a =
        TDashboardVendasSQL::CarregaGrafico(t.get(), q.get(), TDshbdPrdTp_Mensal, QStringLiteral("03/2024"), 0,
                                            QDate(2024, 5, 10));
    ASSERT_EQ(a.size(), 2);  // both companies sold in March
    for (const QJsonValue &v : a) {
        const QJsonObject e = v.toObject();
        const int lEmpresa = e.value(QStringLiteral("FK_EMPRESA")).toInt();
        const QJsonArray d = e.value(QStringLiteral("DADOS")).toArray();
        // A day without sales still has its point, with zero, so the index can stand for the day.
        // The size is asserted because the lines below index up to 30.
        ASSERT_EQ(d.size(), 31) << lEmpresa;
        EXPECT_EQ(d[0].toObject().value(QStringLiteral("PERIODO")).toString(), QStringLiteral("01/03"));
        EXPECT_EQ(d[30].toObject().value(QStringLiteral("PERIODO")).toString(), QStringLiteral("31/03"));
        for (int dia = 1; dia <= 31; ++dia) {
            const QDate lData(2024, 3, dia);
            // The same date serves as both bounds of kVendas, which are inclusive, so the sum
            // covers one day. On 5 March LOJA A has two sales, 100 + 250.50 = 350.50, that must
            // fall into one point.
            const double lEsperado =
                Valor(QStringLiteral("select coalesce(sum(p.TOTAL_PEDIDO), 0) ")
                      + QString::fromLatin1(kVendas).arg(lData.toString(Qt::ISODate), lData.toString(Qt::ISODate),
                                                         QStringLiteral("and p.FK_EMPRESA = %1").arg(lEmpresa)))
                    .AsDouble();
            EXPECT_NEAR(d[dia - 1].toObject().value(QStringLiteral("TOTAL_PEDIDO")).toDouble(), lEsperado, 1e-6)
                << lEmpresa << " dia " << dia;
        }
        EXPECT_EQ(e.value(QStringLiteral("FANTASIA")).toString(),
                  lEmpresa == 9001 ? QStringLiteral("LOJA A") : QStringLiteral("LOJA B"));
    }
}

TEST_F(GraficoDeVendas, AnualDoAnoCorrenteAteOMesDeHojeTambemNoDia1)
{
    std::unique_ptr<TAbsTransaction> t(FBase->GetNewAbsTransaction());
    std::unique_ptr<TAbsQuery> q(t->GetNewAbsQuery());
    // The 1st of April: January to April, no December of the year before.
    const QJsonArray a = TDashboardVendasSQL::CarregaGrafico(t.get(), q.get(), TDshbdPrdTp_Anual,
                                                             QStringLiteral("2024"), 9001, QDate(2024, 4, 1));
    ASSERT_EQ(a.size(), 1);
    const QJsonArray d = a[0].toObject().value(QStringLiteral("DADOS")).toArray();
    ASSERT_EQ(d.size(), 4);
    // Company 9001 by month: nothing in January, 60 in February, 100 + 250.50 + 80 = 430.50 in
    // March and 10 on 1 April. The last value shows that today itself is included.
    const double kMeses[] = {0, 60, 430.5, 10};
    for (int m = 0; m < 4; ++m)
        EXPECT_NEAR(d[m].toObject().value(QStringLiteral("TOTAL_PEDIDO")).toDouble(), kMeses[m], 1e-6) << m;
    // LongMonthNames counts from 0 here, so index 2 is March, the same index as the point. The
    // label is the first three letters of the name in the current format settings.
    EXPECT_EQ(d[2].toObject().value(QStringLiteral("PERIODO")).toString(),
              FormatSettings().LongMonthNames[2].left(3));
}

TEST_F(GraficoDeVendas, AnoPassadoDozeMesesEEmpresaSemVendasFica)
{
    std::unique_ptr<TAbsTransaction> t(FBase->GetNewAbsTransaction());
    std::unique_ptr<TAbsQuery> q(t->GetNewAbsQuery());
    // No order is dated 2022. A company asked for by id still comes back, with twelve points
    // because the year is over.
    const QJsonArray lUma = TDashboardVendasSQL::CarregaGrafico(t.get(), q.get(), TDshbdPrdTp_Anual,
                                                                QStringLiteral("2022"), 9002, QDate(2024, 5, 10));
    ASSERT_EQ(lUma.size(), 1);
    EXPECT_EQ(lUma[0].toObject().value(QStringLiteral("DADOS")).toArray().size(), 12);
    // With all companies asked for, those without sales in the period are left out, so the same
    // year gives an empty list.
    const QJsonArray lTodas = TDashboardVendasSQL::CarregaGrafico(t.get(), q.get(), TDshbdPrdTp_Anual,
                                                                  QStringLiteral("2022"), 0, QDate(2024, 5, 10));
    EXPECT_TRUE(lTodas.isEmpty());
}

}  // namespace
