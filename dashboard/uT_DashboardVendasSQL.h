#pragma once
#include <QJsonArray>
#include <QJsonObject>
#include <QString>

#include "dashboard/uT_DashboardPeriodo.h"
#include "enums/TDashboardItem.h"

class TAbsTransaction;
class TAbsQuery;

// The statements and loaders of the sales tiles. Sales are the orders of sale order
// types (TIPO 0 of TIPO_PEDIDO) settled or invoiced (status 2 or 4), dated by
// DATA_SAIDA_ENTRADA; invoiced sales are the printed invoices (status 1) of sale
// order types, dated by DATA_COMPETENCIA. Every statement is text built here from
// numbers and dates this code computed: nothing typed reaches it.
class TDashboardVendasSQL {
public:
    TDashboardVendasSQL() = delete;

    // The figure tiles: total sold, total invoiced, average ticket, items per sale.
    static QString SQLFigura(TDashboardItem pTipo, const TDashboardIntervalo &pPeriodo, qint32 pEmpresa);
    static QString ColunaFigura(TDashboardItem pTipo);
    static QString ChaveAtual(TDashboardItem pTipo);
    static QString ChaveAnterior(TDashboardItem pTipo);
    // {FK_EMPRESA, DADOS: {current, comparison, PERCENTUAL}}; starts pTransaction and
    // rolls it back, also on failure. pHoje is the server's date.
    static QJsonObject CarregaFigura(TDashboardItem pTipo, TAbsTransaction *pTransaction, TAbsQuery *pQuery,
                                     TDashboardPeriodoTipo pPeriodoTipo, const QString &pPeriodo, qint32 pEmpresa,
                                     const QDate &pHoje);

    // The sales chart: one row per month (S the 1st of the last month shown, E its end
    // or today, N the number of months) or per day (B the 2nd of the month, E its last
    // day or today).
    static QString SQLGraficoAnual(qint32 pEmpresa, const QDate &S, const QDate &E, int N);
    static QString SQLGraficoMensal(qint32 pEmpresa, const QDate &B, const QDate &E);
    // Every company at once (all companies chosen): sales by company and month (1 to 12)
    // or day between the two dates.
    static QString SQLGraficoEmpresas(bool pAnual, const QDate &pPrimeiro, const QDate &pUltimo);
    // [{FK_EMPRESA, FANTASIA, DADOS: [{PERIODO, TOTAL_PEDIDO}]}]: the company chosen
    // (even without sales), or every company with a positive total.
    static QJsonArray CarregaGrafico(TAbsTransaction *pTransaction, TAbsQuery *pQuery,
                                     TDashboardPeriodoTipo pPeriodoTipo, const QString &pPeriodo, qint32 pEmpresa,
                                     const QDate &pHoje);
};
