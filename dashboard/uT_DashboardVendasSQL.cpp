/*
 * Builds the sales statements of the dashboard and turns their rows into the JSON the tiles keep.
 * For a figure, CarregaFigura runs the statement of SQLFigura twice, over the period and over its
 * comparison, and adds the change in per cent. For the chart, CarregaGrafico runs the monthly or
 * annual statement for one chosen company, or a single grouped statement for all of them, and
 * fills the gaps itself. Both loaders start the transaction they are given, which must not be in
 * use, and TDesfazer rolls it back on every way out.
 */
#include "dashboard/uT_DashboardVendasSQL.h"

#include "dashboard/uT_DashboardSQL.h"

#include <QStringList>
#include <functional>
#include <map>
#include <memory>

#include "TAbsQuery.h"
#include "TAbsTransaction.h"
#include "DateUtils.h"
#include "FormatSettings.h"
#include "uT_TipoComumException.h"

using namespace DashboardSQL;

namespace {

// Joins the lines of each statement. A company line left empty for "all companies" just becomes a
// blank line.
const QString CR = QStringLiteral("\r");

QString D(const QDate &d)
{
    return TDashboardPeriodo::DataSQL(d);
}

}  // namespace

// The name must agree with the column alias in SQLFigura, because CarregaFigura reads the result
// by it. Firebird folds unquoted names to upper case, so the alias "media" there is found as
// MEDIA.
QString TDashboardVendasSQL::ColunaFigura(TDashboardItem pTipo)
{
    switch (pTipo) {
    case TDshbdIt_VendasTicketMedio:
        return QStringLiteral("TICKET_MEDIO");
    case TDshbdIt_VendasNroVendas:
        return QStringLiteral("MEDIA");
    default:
        return QStringLiteral("TOTAL_PEDIDO");
    }
}

QString TDashboardVendasSQL::ChaveAtual(TDashboardItem pTipo)
{
    // The two totals keep their figure under one key; the averages under their column's name.
    const QString lColuna = ColunaFigura(pTipo);
    return lColuna == QLatin1String("TOTAL_PEDIDO") ? QStringLiteral("TOTAL_VENDIDO") : lColuna;
}

// For the average ticket this gives TICKET_MEDIO_ANTERIOR, for both totals TOTAL_VENDIDO_ANTERIOR.
QString TDashboardVendasSQL::ChaveAnterior(TDashboardItem pTipo)
{
    return ChaveAtual(pTipo) + QStringLiteral("_ANTERIOR");
}

QString TDashboardVendasSQL::SQLFigura(TDashboardItem pTipo, const TDashboardIntervalo &p, qint32 pEmpresa)
{
    // The totals add the period's orders up by company and order type first and look the
    // few groups up afterwards: the same orders count (a sale type, an existing company),
    // without two look-ups for every order of the period.
    const QStringList lFiltroGrupo{
        QStringLiteral("where ped.status in(") + N(kPedidoBaixado) + QStringLiteral(",") + N(kPedidoFaturado)
            + QStringLiteral(")"),
        LinhaEmpresa(QStringLiteral("and ped.fk_empresa="), pEmpresa),
        QStringLiteral("and ped.DATA_SAIDA_ENTRADA between  Cast('") + D(p.Inicio)
            + QStringLiteral("' as date)  and  Cast('") + D(p.Fim) + QStringLiteral("' as date)"),
        QStringLiteral("group by 1, 2) g"), QStringLiteral("inner join cadastro emp on emp.id = g.FK_EMPRESA"),
        QStringLiteral("inner join TIPO_PEDIDO tp on tp.id = g.fk_tipo_pedido and tp.tipo=") + N(kTipoVenda)};
    // Company and order type must stay the first two columns, since "group by 1, 2" in
    // lFiltroGrupo counts positions. That list also closes the parenthesis each case opens and
    // names the result g.
    const QString lGrupo = QStringLiteral("select ped.fk_empresa, ped.fk_tipo_pedido, sum (ped.TOTAL_PEDIDO) "
                                          "TOTAL_PEDIDO, count(*) QUANTIDADE from pedido ped");
    QStringList l;
    switch (pTipo) {
    case TDshbdIt_VendasTotal:
        l << QStringLiteral("select sum (g.TOTAL_PEDIDO)TOTAL_PEDIDO from (") << lGrupo << lFiltroGrupo;
        break;
    // The sums are divided once, after all groups are added. Groups of 300 over 3 orders and 500
    // over 1 order give 800 / 4 = 200; averaging their averages, 100 and 500, would give 300.
    // Without orders the sums are null, which Valor reads as 0.
    case TDshbdIt_VendasTicketMedio:
        l << QStringLiteral("select sum (g.TOTAL_PEDIDO) / sum (g.QUANTIDADE) TICKET_MEDIO from (") << lGrupo
          << lFiltroGrupo;
        break;
    // The average number of pieces per order. The join repeats an order for each of its items, so
    // the orders are counted distinct: two orders with 2 and 5 pieces give 7 / 2 = 3.5, and the
    // cast to float keeps the fraction.
    case TDshbdIt_VendasNroVendas:
        // Items and orders by company and order type; "+ 0" keeps the planner from walking
        // every item of the table in order-key order: the period's orders come first by
        // their date, then their items. An order without items does not count.
        l << QStringLiteral("select cast(sum(g.QUANTIDADE) as float) / sum(g.PEDIDOS) media from (")
          << QStringLiteral("select ped.fk_empresa, ped.fk_tipo_pedido, sum (it.QUANTIDADE) QUANTIDADE, "
                            "count(distinct ped.id) PEDIDOS from pedido ped")
          << QStringLiteral("inner join pedido_item it on it.FK_PEDIDO = ped.id + 0") << lFiltroGrupo;
        break;
    // Invoiced sales follow the invoice, not the order: its own status, company, order type and
    // DATA_COMPETENCIA decide. The inner join to PEDIDO leaves out invoices without an order. The
    // sum is still named TOTAL_PEDIDO because ColunaFigura returns that name for this tile.
    case TDshbdIt_VendasTotalFaturado:
        l << QStringLiteral("select sum (g.TOTAL_NOTA)TOTAL_PEDIDO from (")
          << QStringLiteral("select Nf.FK_EMPRESA, Nf.FK_TIPO_PEDIDO, sum (Nf.TOTAL_NOTA) TOTAL_NOTA")
          << QStringLiteral("from NOTA_FISCAL Nf") << QStringLiteral("inner join PEDIDO Ped on Ped.ID = Nf.FK_PEDIDO")
          << QStringLiteral("where Nf.STATUS = ") + N(kNotaImpressa)
          << LinhaEmpresa(QStringLiteral("and Nf.FK_EMPRESA = "), pEmpresa)
          << QStringLiteral("and Nf.DATA_COMPETENCIA between cast('") + D(p.Inicio)
                 + QStringLiteral("' as date) and cast('") + D(p.Fim) + QStringLiteral("' as date)")
          << QStringLiteral("group by 1, 2) g") << QStringLiteral("inner join CADASTRO Emp on Emp.ID = g.FK_EMPRESA")
          << QStringLiteral("inner join TIPO_PEDIDO Tp on Tp.ID = g.FK_TIPO_PEDIDO and Tp.TIPO = ") + N(kTipoVenda);
        break;
    // ColunaFigura answers TOTAL_PEDIDO for any other kind too, so this is the place that stops a
    // tile without a sales statement.
    default:
        throw TExceptionErroInterno(QStringLiteral("O card %1 não tem consulta de vendas.").arg(int(pTipo)));
    }
    return l.join(CR);
}

QJsonObject TDashboardVendasSQL::CarregaFigura(TDashboardItem pTipo, TAbsTransaction *pTransaction,
                                               TAbsQuery *pQuery, TDashboardPeriodoTipo pPeriodoTipo,
                                               const QString &pPeriodo, qint32 pEmpresa, const QDate &pHoje)
{
    // Set up before the start, so that every later exit, an exception included, passes through the
    // rollback.
    TDesfazer lDesfazer(pTransaction);
    pTransaction->StartTransaction();
    const QString lColuna = ColunaFigura(pTipo);
    // On 15 May the monthly tile reads 1 to 15 May here and 1 to 15 April below, so a running
    // month is not measured against a full one.
    Abrir(pQuery, SQLFigura(pTipo, TDashboardPeriodo::Atual(pPeriodoTipo, pPeriodo, pHoje), pEmpresa));
    const double lAtual = Valor(pQuery, lColuna);
    Abrir(pQuery, SQLFigura(pTipo, TDashboardPeriodo::Comparacao(pPeriodoTipo, pPeriodo, pHoje), pEmpresa));
    // Abrir has closed the first result and opened the second on the same query, so lAtual had to
    // be read before it.
    const double lAnterior = Valor(pQuery, lColuna);
    pQuery->Close();
    QJsonObject lDados;
    lDados.insert(ChaveAtual(pTipo), lAtual);
    lDados.insert(ChaveAnterior(pTipo), lAnterior);
    lDados.insert(QStringLiteral("PERCENTUAL"), TDashboardPeriodo::Percentual(lAtual, lAnterior));
    QJsonObject o;
    o.insert(QStringLiteral("FK_EMPRESA"), pEmpresa);
    o.insert(QStringLiteral("DADOS"), lDados);
    return o;
}

// Lists N_ months backwards from S, the first day of the last month, and gives each its sales.
// With S = 1 May, E = 15 May and N_ = 5, the recursion goes on while the month's first day is not
// before 15 January: 1 February still yields 1 January, which ends it. When E is itself the 1st,
// the limit is 1 January, that row passes too and adds the December before, which CarregaGrafico
// skips.
QString TDashboardVendasSQL::SQLGraficoAnual(qint32 pEmpresa, const QDate &S, const QDate &E, int N_)
{
    // The text ends with the parenthesis that closes "status in(" in the lines that use it.
    const QString lStatus = N(kPedidoBaixado) + QStringLiteral(",") + N(kPedidoFaturado) + QStringLiteral(")");
    const QString lEmpresa = LinhaEmpresa(QStringLiteral("and ped.fk_empresa="), pEmpresa);
    // Both halves of the union share these filters. They have to agree, or a month could appear
    // twice, as zero and as a sum, or not at all.
    const QString lTipo = QStringLiteral("tp.id=ped.fk_tipo_pedido and tp.tipo=") + N(kTipoVenda);
    QStringList l;
    // The first half of the union gives a 0 row to each month without a matching order, the second
    // sums the months that have some. A month runs from per.tempo to the day before the next one,
    // 1 to 31 May, even if E lies earlier. The order by puts the backwards list into ascending
    // order.
    l << QStringLiteral(" WITH RECURSIVE") << QStringLiteral("Periodo(tempo) AS (") << QStringLiteral(" SELECT")
      << QStringLiteral("   Cast('") + D(S) + QStringLiteral("' as date)") << QStringLiteral(" FROM rdb$database")
      << QStringLiteral(" UNION ALL") << QStringLiteral(" SELECT") << QStringLiteral("   DATEADD(MONTH, -1, tempo)")
      << QStringLiteral(" FROM Periodo") << QStringLiteral(" WHERE")
      << QStringLiteral("   tempo between DATEADD(MONTH,-") + N(N_ - 1) + QStringLiteral(",cast('") + D(E)
             + QStringLiteral("' as timestamp)) and   cast('") + D(E) + QStringLiteral("' as timestamp)")
      << QStringLiteral(")") << QStringLiteral("select Row_Number() over() Valor,Dados.*") << QStringLiteral("from(")
      << QStringLiteral("        select") << QStringLiteral("            '' EMP_STATUS,")
      << QStringLiteral("            per.tempo PERIODO ,") << QStringLiteral("            0 TOTAL_PEDIDO")
      << QStringLiteral("        from Periodo per")
      << QStringLiteral("        where not exists(select first 1 ped.id from pedido ped")
      << QStringLiteral("                  inner join TIPO_PEDIDO tp on ") + lTipo
      << QStringLiteral("                  left join cadastro emp on ped.fk_empresa = emp.id")
      << QStringLiteral("                  where ped.status in(") + lStatus << lEmpresa
      << QStringLiteral("                      and  ped.DATA_SAIDA_ENTRADA BETWEEN  per.tempo AND dateadd(-1 day to "
                        "dateadd(1 MONTH to per.tempo)) ")
      << QStringLiteral("        )") << QStringLiteral("        union select")
      << QStringLiteral("            emp.status EMP_STATUS,") << QStringLiteral("            per.tempo PERIODO ,")
      << QStringLiteral("            sum(ped.TOTAL_PEDIDO) TOTAL_PEDIDO") << QStringLiteral("        from Periodo per")
      << QStringLiteral("        inner join pedido ped on ped.status in(") + lStatus << lEmpresa
      << QStringLiteral("                      and  ped.DATA_SAIDA_ENTRADA BETWEEN  per.tempo AND dateadd(-1 day to "
                        "dateadd(1 MONTH to per.tempo))")
      << QStringLiteral("        inner join TIPO_PEDIDO tp on ") + lTipo
      << QStringLiteral("        left join cadastro emp on ped.fk_empresa = emp.id")
      << QStringLiteral("        group by 1,2") << QStringLiteral("        order by 2") << QStringLiteral(") Dados");
    return l.join(CR);
}

// The daily counterpart of SQLGraficoAnual: it starts at E and steps back one day at a time. B is
// the second day of the month, because a row that passes the test still yields the day before it:
// the 2nd gives the 1st, and the 1st no longer passes. If E is the 1st, that single day is the
// whole list.
QString TDashboardVendasSQL::SQLGraficoMensal(qint32 pEmpresa, const QDate &B, const QDate &E)
{
    const QString lStatus = N(kPedidoBaixado) + QStringLiteral(",") + N(kPedidoFaturado) + QStringLiteral(")");
    const QString lEmpresa = LinhaEmpresa(QStringLiteral("and ped.fk_empresa="), pEmpresa);
    const QString lTipo = QStringLiteral("tp.id=ped.fk_tipo_pedido and tp.tipo=") + N(kTipoVenda);
    // Cuts the label out of the date's text form, year-month-day: 2024-05-07 gives "07/05".
    const QString lDia = QStringLiteral(
        "            SUBSTRING(per.TEMPO FROM 9 FOR 2) || '/' || SUBSTRING(per.TEMPO FROM 6 FOR 2)  DIA,");
    QStringList l;
    // As in the annual statement, days without a matching order come from the first half with 0
    // and the others from the second with their sum. In the first half the company and date tests
    // stand in the join condition, which for an inner join filters the same as a where. The result
    // is sorted by PERIODO, the third column, not by the label.
    l << QStringLiteral(" WITH RECURSIVE") << QStringLiteral("Periodo(tempo) AS (") << QStringLiteral(" SELECT ")
      << QStringLiteral("   Cast('") + D(E) + QStringLiteral("' as date)") << QStringLiteral(" FROM rdb$database ")
      << QStringLiteral(" UNION ALL ") << QStringLiteral(" SELECT") << QStringLiteral("   DATEADD(DAY, -1, tempo)")
      << QStringLiteral(" FROM Periodo") << QStringLiteral(" WHERE")
      << QStringLiteral("   tempo between Cast('") + D(B) + QStringLiteral("' as date) and   Cast('") + D(E)
             + QStringLiteral("' as date)")
      << QStringLiteral(")") << QStringLiteral("select Row_Number() over() Valor,Dados.*") << QStringLiteral("from(")
      << QStringLiteral("        select") << QStringLiteral("            '' EMP_STATUS,") << lDia
      << QStringLiteral("            (per.tempo) PERIODO,") << QStringLiteral("            0 TOTAL_PEDIDO")
      << QStringLiteral("        from Periodo per")
      << QStringLiteral("        where not exists(select first 1 ped.id from pedido ped")
      << QStringLiteral("                inner join TIPO_PEDIDO tp on ") + lTipo << lEmpresa
      << QStringLiteral("                     and ped.DATA_SAIDA_ENTRADA = per.tempo")
      << QStringLiteral("                left join CADASTRO emp on ped.fk_empresa = emp.id")
      << QStringLiteral("                where ped.status in(") + lStatus << QStringLiteral("        )")
      << QStringLiteral("        union select") << QStringLiteral("            emp.status EMP_STATUS,") << lDia
      << QStringLiteral("            (per.tempo) PERIODO,") << QStringLiteral("            sum(ped.TOTAL_PEDIDO) TOTAL_PEDIDO")
      << QStringLiteral("        from Periodo per")
      << QStringLiteral("        inner join pedido ped on ped.status in(") + lStatus << lEmpresa
      << QStringLiteral("                      and   ped.DATA_SAIDA_ENTRADA = per.tempo")
      << QStringLiteral("        inner join TIPO_PEDIDO tp on ") + lTipo
      << QStringLiteral("        left join cadastro emp on ped.fk_empresa = emp.id")
      << QStringLiteral("        group by 1,2,3") << QStringLiteral("        order by 3") << QStringLiteral(") Dados");
    return l.join(CR);
}

// Sums every company's sales in one statement. PERIODO is the month number for a year and the date
// otherwise, so an annual range must stay within one year, or equal months of two years would be
// added together. The inner select groups by order type as well, so that TIPO_PEDIDO is looked up
// once per group; the outer one adds the types up. Periods without sales have no row, and
// CarregaGrafico fills them in.
QString TDashboardVendasSQL::SQLGraficoEmpresas(bool pAnual, const QDate &pPrimeiro, const QDate &pUltimo)
{
    QStringList l;
    l << QStringLiteral("select g.FK_EMPRESA, g.PERIODO, sum(g.TOTAL_PEDIDO) TOTAL_PEDIDO from (")
      << QStringLiteral("select ped.fk_empresa, ped.fk_tipo_pedido, ")
             + (pAnual ? QStringLiteral("extract(month from ped.DATA_SAIDA_ENTRADA)")
                       : QStringLiteral("ped.DATA_SAIDA_ENTRADA"))
             + QStringLiteral(" PERIODO, sum(ped.TOTAL_PEDIDO) TOTAL_PEDIDO from pedido ped")
      << QStringLiteral("where ped.status in(") + N(kPedidoBaixado) + QStringLiteral(",") + N(kPedidoFaturado)
             + QStringLiteral(")")
      << QStringLiteral("and ped.DATA_SAIDA_ENTRADA between Cast('") + D(pPrimeiro)
             + QStringLiteral("' as date) and Cast('") + D(pUltimo) + QStringLiteral("' as date)")
      << QStringLiteral("group by 1, 2, 3) g")
      << QStringLiteral("inner join TIPO_PEDIDO tp on tp.id = g.fk_tipo_pedido and tp.tipo=") + N(kTipoVenda)
      << QStringLiteral("group by 1, 2");
    return l.join(CR);
}

QJsonArray TDashboardVendasSQL::CarregaGrafico(TAbsTransaction *pTransaction, TAbsQuery *pQuery,
                                               TDashboardPeriodoTipo pPeriodoTipo, const QString &pPeriodo,
                                               qint32 pEmpresa, const QDate &pHoje)
{
    TDesfazer lDesfazer(pTransaction);
    pTransaction->StartTransaction();
    // Raises for a period text without a valid year, before any statement runs.
    const int lAno = TDashboardPeriodo::Ano(pPeriodoTipo, pPeriodo);
    std::function<QString(qint32)> lSQL;
    QDate lPrimeiro;  // rows before it are left out (the annual text's extra December on the 1st of a month)
    QDate lUltimo;    // the last day the chart sums
    if (pPeriodoTipo == TDshbdPrdTp_Anual) {
        // The running year stops at the current month and a different year shows all twelve: in
        // May n is 5, otherwise 12.
        const bool lHoje = pPeriodo == QString::number(pHoje.year());
        const int n = lHoje ? pHoje.month() : 12;
        const QDate E = lHoje ? pHoje : QDate(lAno, 12, 31);
        const QDate S(lAno, n, 1);
        lPrimeiro = QDate(lAno, 1, 1);
        // The end of the last month, not today, since SQLGraficoAnual also sums whole months. On
        // 15 May this is 31 May, so the grouped statement for all companies covers the same days.
        lUltimo = S.addMonths(1).addDays(-1);
        // Captured by value, because S, E and n end with this block while lSQL is called further
        // down.
        lSQL = [=](qint32 e) { return SQLGraficoAnual(e, S, E, n); };
    } else {
        const int lMes = TDashboardPeriodo::Mes(pPeriodo);
        const QDate lInicio(lAno, lMes, 1);
        // The second day, as SQLGraficoMensal expects for its lower limit; lPrimeiro keeps the
        // real first day.
        const QDate B = lInicio.addDays(1);
        const QDate E = (lAno == pHoje.year() && lMes == pHoje.month()) ? pHoje : lInicio.addMonths(1).addDays(-1);
        lPrimeiro = lInicio;
        lUltimo = E;
        lSQL = [=](qint32 e) { return SQLGraficoMensal(e, B, E); };
    }
    const TFormatSettings &fs = FormatSettings();
    // One series: the company's points, labelled by month name or by day.
    auto lPontos = [&](qint32 pId, bool pUma, bool &pPositivo) {
        QJsonArray lDados;
        pPositivo = false;
        Abrir(pQuery, lSQL(pId));
        for (; !pQuery->Eof(); pQuery->Next()) {
            const QDate lData = DateTimeToQDate(pQuery->FieldByName(QStringLiteral("PERIODO")).AsDate());
            // On 1 May the annual statement also returns 1 December of the year before; this drops
            // it, so the chart begins in January.
            if (lData.isValid() && lData < lPrimeiro)
                continue;
            const double lTotal = pQuery->FieldByName(QStringLiteral("TOTAL_PEDIDO")).AsFloat();
            pPositivo = pPositivo || lTotal > 0;
            QString lRotulo;
            if (pPeriodoTipo == TDshbdPrdTp_Anual) {
                // QDate counts months from 1, the name arrays from 0.
                const int m = lData.month() - 1;
                lRotulo = pUma ? fs.LongMonthNames[m].left(3) : fs.ShortMonthNames[m];
            } else {
                // Only the monthly statement has a DIA column, so it is read in this branch alone.
                lRotulo = pQuery->FieldByName(QStringLiteral("DIA")).AsString();
            }
            QJsonObject p;
            p.insert(QStringLiteral("PERIODO"), lRotulo);
            p.insert(QStringLiteral("TOTAL_PEDIDO"), lTotal);
            lDados.append(p);
        }
        pQuery->Close();
        return lDados;
    };
    // One chart series: the company's ID, its trade name and its points.
    auto lSerie = [](qint32 pId, const QString &pFantasia, const QJsonArray &pDados) {
        QJsonObject o;
        o.insert(QStringLiteral("FK_EMPRESA"), pId);
        o.insert(QStringLiteral("FANTASIA"), pFantasia);
        o.insert(QStringLiteral("DADOS"), pDados);
        return o;
    };
    QJsonArray lResultado;
    if (pEmpresa > 0) {
        QString lFantasia;
        {
            // A query of its own, gone at the end of the block; pQuery stays free for the points.
            // An ID that is not found leaves the name empty.
            std::unique_ptr<TAbsQuery> q(pTransaction->GetNewAbsQuery());
            q->SQL().SetText(QStringLiteral("select fantasia from cadastro where id = ") + N(pEmpresa));
            q->Open();
            if (!q->Eof())
                lFantasia = q->Field(0).AsString();
        }
        // The flag is not looked at here: a chosen company gets its series even if every point is
        // 0, unlike the companies in the other branch.
        bool lPositivo = false;
        lResultado.append(lSerie(pEmpresa, lFantasia, lPontos(pEmpresa, true, lPositivo)));
    } else {
        std::vector<std::pair<qint32, QString>> lEmpresas;
        {
            std::unique_ptr<TAbsQuery> q(pTransaction->GetNewAbsQuery());
            // There is no status test, so an inactive company still appears if it sold in the
            // period. The order of these rows is also the order of the series.
            q->SQL().SetText(QStringLiteral("select id,fantasia from cadastro where chk_empresa = 'S'"));
            for (q->Open(); !q->Eof(); q->Next())
                lEmpresas.emplace_back(q->Field(0).AsInteger(), q->Field(1).AsString());
        }
        // Every company's sales of the period in one reading, by company and month or day,
        // instead of one statement per company: the same sums.
        const bool lAnual = pPeriodoTipo == TDshbdPrdTp_Anual;
        // Company, then position in the period, then sum. The position is the month number from 1
        // for a year and the distance in days from lPrimeiro otherwise: 7 May has position 6 in a
        // chart that starts on 1 May.
        std::map<qint32, std::map<int, double>> lTotais;
        Abrir(pQuery, SQLGraficoEmpresas(lAnual, lPrimeiro, lUltimo));
        for (; !pQuery->Eof(); pQuery->Next()) {
            const int lPeriodo = lAnual ? pQuery->FieldByName(QStringLiteral("PERIODO")).AsInteger()
                                        : int(lPrimeiro.daysTo(DateTimeToQDate(
                                              pQuery->FieldByName(QStringLiteral("PERIODO")).AsDate())));
            lTotais[pQuery->FieldByName(QStringLiteral("FK_EMPRESA")).AsInteger()][lPeriodo] =
                pQuery->FieldByName(QStringLiteral("TOTAL_PEDIDO")).AsFloat();
        }
        pQuery->Close();
        // The series come from the company list, so sums for an ID outside it are read but not
        // shown.
        for (const auto &[lId, lFantasia] : lEmpresas) {
            // For a company without sales, operator[] adds an empty map, and every point below
            // becomes 0.
            const std::map<int, double> &t = lTotais[lId];
            bool lPositivo = false;
            QJsonArray lDados;
            // Both ends count: 1 to 15 May are 14 days apart and give 15 points. A year gives one
            // point for each month up to that of lUltimo.
            const int lPontosPeriodo = lAnual ? lUltimo.month() : int(lPrimeiro.daysTo(lUltimo)) + 1;
            for (int k = 0; k < lPontosPeriodo; ++k) {
                // k starts at 0, as the day positions do, while month numbers start at 1.
                const auto it = t.find(lAnual ? k + 1 : k);
                const double lTotal = it == t.end() ? 0 : it->second;
                lPositivo = lPositivo || lTotal > 0;
                QJsonObject p;
                // The month names are indexed from 0, so k fits directly; a day gets the same form
                // as the DIA column, such as "07/05".
                p.insert(QStringLiteral("PERIODO"), lAnual ? fs.ShortMonthNames[k]
                                                           : lPrimeiro.addDays(k).toString(QStringLiteral("dd/MM")));
                p.insert(QStringLiteral("TOTAL_PEDIDO"), lTotal);
                lDados.append(p);
            }
            // A company without a single point above 0 is left out of the chart, so the result can
            // be an empty array.
            if (lPositivo)
                lResultado.append(lSerie(lId, lFantasia, lDados));
        }
    }
    return lResultado;
}
