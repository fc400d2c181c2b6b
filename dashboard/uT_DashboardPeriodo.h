#pragma once
#include <QDate>
#include <QJsonValue>
#include <QString>

#include "enums/TDashboardPeriodoTipo.h"

// The periods the sales tiles add up, worked out from the period text of the filter
// bar ("MM/YYYY" or "YYYY") and the server's "today", and the change between two
// figures. Both ends of a period are inclusive dates.
struct TDashboardIntervalo {
    QDate Inicio;
    QDate Fim;
    bool operator==(const TDashboardIntervalo &o) const { return Inicio == o.Inicio && Fim == o.Fim; }
};

class TDashboardPeriodo {
public:
    TDashboardPeriodo() = delete;

    // A period text that does not convert to numbers raises TExceptionValidacao.
    static TDashboardIntervalo Atual(TDashboardPeriodoTipo pTipo, const QString &pPeriodo, const QDate &pHoje);
    // The plain window: as Atual, but a year always runs to its 31 December.
    static TDashboardIntervalo Janela(TDashboardPeriodoTipo pTipo, const QString &pPeriodo, const QDate &pHoje);
    static TDashboardIntervalo Comparacao(TDashboardPeriodoTipo pTipo, const QString &pPeriodo, const QDate &pHoje);
    // "mm/dd/yyyy", the form every dashboard statement casts to a date.
    static QString DataSQL(const QDate &pData);
    // The change of pAtual over pAnterior in per cent: the integer 0 when it is not a
    // number, the integer 100 when the comparison is 0 and the current figure is not.
    static QJsonValue Percentual(double pAtual, double pAnterior);
    // Month and year of a monthly text, year of an annual one.
    static int Mes(const QString &pPeriodo);
    static int Ano(TDashboardPeriodoTipo pTipo, const QString &pPeriodo);
};
