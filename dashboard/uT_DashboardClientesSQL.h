#pragma once
#include <QDate>
#include <QJsonObject>
#include <QString>

#include "dashboard/uT_DashboardPeriodo.h"

class TAbsTransaction;
class TAbsQuery;

// The statements and builders of the six customer tiles. Sales are selected as the
// sales tiles select them; each builder starts pTransaction, reads, and rolls it
// back (also on failure), and returns the tile's document {FK_EMPRESA, DADOS}.
// pHoje is the server's date. Shares that would divide by zero are 0.
class TDashboardClientesSQL {
public:
    TDashboardClientesSQL() = delete;

    // The region of a billing state ("Norte", "Nordeste", "CentroOeste", "Sudeste",
    // "Sul"), by exact comparison; empty for any other code.
    static QString GetRegiao(const QString &pUF);

    static QString SQLRegiao(const TDashboardIntervalo &pJanela, qint32 pEmpresa);
    static QString SQLTopTotal(const TDashboardIntervalo &pJanela, qint32 pEmpresa);
    static QString SQLTopRanking(const TDashboardIntervalo &pJanela, qint32 pEmpresa);
    static QString SQLNovosClientes(const TDashboardIntervalo &pJanela);
    static QString SQLAtivacao(const TDashboardIntervalo &pJanela, qint32 pEmpresa);
    static QString SQLNovosAntigos(const TDashboardIntervalo &pJanela, qint32 pEmpresa);

    // DADOS: [{REGIAO, TOTAL_PEDIDO, QTD_VENDA, PERCENTUAL}] by ascending total.
    static QJsonObject CarregaRegiao(TAbsTransaction *t, TAbsQuery *q, TDashboardPeriodoTipo pTipo,
                                     const QString &pPeriodo, qint32 pEmpresa, const QDate &pHoje);
    // DADOS: [{CLIENTE, TOTAL_PEDIDO, PERCENTUAL}], at most ten, largest first.
    static QJsonObject CarregaTopClientes(TAbsTransaction *t, TAbsQuery *q, TDashboardPeriodoTipo pTipo,
                                          const QString &pPeriodo, qint32 pEmpresa, const QDate &pHoje);
    // DADOS: {TOTAL_CLIENTE, TOTAL_CLIENTE_ANTERIOR, PERCENTUAL}; registrations of every company.
    static QJsonObject CarregaNovosClientes(TAbsTransaction *t, TAbsQuery *q, TDashboardPeriodoTipo pTipo,
                                            const QString &pPeriodo, qint32 pEmpresa, const QDate &pHoje);
    // DADOS: {PERCENTUAL, TOTAL_ATIVO}. Buyers count among the customers the rate
    // divides by, so it never passes 100.
    static QJsonObject CarregaAtivacao(TAbsTransaction *t, TAbsQuery *q, TDashboardPeriodoTipo pTipo,
                                       const QString &pPeriodo, qint32 pEmpresa, const QDate &pHoje);
    // DADOS: [{TIPO "Antigos", VALOR_TOTAL}, {TIPO "Novos", VALOR_TOTAL}] (orders of
    // customers registered before the window's first day, and the others); a month
    // without such orders leaves it empty.
    static QJsonObject CarregaNovosAntigos(TAbsTransaction *t, TAbsQuery *q, TDashboardPeriodoTipo pTipo,
                                           const QString &pPeriodo, qint32 pEmpresa, const QDate &pHoje);
    // The portfolio today, whatever the period: DADOS: {CLIENTES_6MESES, CLIENTES_1ANO,
    // CLIENTES_NUNCA_COMPROU, CLIENTES_INATIVOS} in per cent of the customers; every
    // part counts customers only, so the five parts share one population.
    static QJsonObject CarregaCarteira(TAbsTransaction *t, TAbsQuery *q, qint32 pEmpresa, const QDate &pHoje);
    // The portfolio's cache key: the server's month, "MM/YYYY".
    static QString ChaveCarteira(const QDate &pHoje);
    // The portfolio's statements, in their order (customers, 6 months, a year, never, inactive).
    static QStringList SQLCarteira(qint32 pEmpresa, const QDate &pHoje);
};
