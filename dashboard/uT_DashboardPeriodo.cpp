/*
 * Turns a period text and the server's date into inclusive date ranges and measures the change
 * between two figures. Mes and Ano read the text and raise on bad input; Atual, Janela and
 * Comparacao build their ranges on them. No state is kept, so the calls need no order.
 */
#include "dashboard/uT_DashboardPeriodo.h"

#include <cmath>

#include "uT_TipoComumException.h"

namespace {

int Inteiro(const QString &pTexto, const QString &pPeriodo)
{
    bool lOk = false;
    const int v = pTexto.toInt(&lOk);
    if (!lOk)
        throw TExceptionValidacao(QStringLiteral("'%1' não é um período válido.").arg(pPeriodo));
    return v;
}

TDashboardIntervalo MesInteiro(int pAno, int pMes)
{
    // Going one month on and one day back finds the length of any month: 02/2024 ends on the 29th.
    const QDate lInicio(pAno, pMes, 1);
    return {lInicio, lInicio.addMonths(1).addDays(-1)};
}

}  // namespace

int TDashboardPeriodo::Mes(const QString &pPeriodo)
{
    // "05/2024" gives 5. An annual text must not come here: "2024" would read as month 20 and
    // raise.
    const int m = Inteiro(pPeriodo.mid(0, 2), pPeriodo);
    if (m < 1 || m > 12)
        throw TExceptionValidacao(QStringLiteral("'%1' não é um período válido.").arg(pPeriodo));
    return m;
}

int TDashboardPeriodo::Ano(TDashboardPeriodoTipo pTipo, const QString &pPeriodo)
{
    // The year of "05/2024" starts at index 3, after the slash.
    return Inteiro(pTipo == TDshbdPrdTp_Anual ? pPeriodo : pPeriodo.mid(3, 4), pPeriodo);
}

TDashboardIntervalo TDashboardPeriodo::Atual(TDashboardPeriodoTipo pTipo, const QString &pPeriodo, const QDate &pHoje)
{
    const int lAno = Ano(pTipo, pPeriodo);
    if (pTipo == TDshbdPrdTp_Anual)
        return {QDate(lAno, 1, 1), lAno == pHoje.year() ? pHoje : QDate(lAno, 12, 31)};
    const int lMes = Mes(pPeriodo);
    // Only the running month is cut at today: on 15 May 2024, "05/2024" gives 1 to 15 May, and
    // "04/2024" all of April.
    if (lAno == pHoje.year() && lMes == pHoje.month())
        return {QDate(lAno, lMes, 1), pHoje};
    return MesInteiro(lAno, lMes);
}

TDashboardIntervalo TDashboardPeriodo::Janela(TDashboardPeriodoTipo pTipo, const QString &pPeriodo, const QDate &pHoje)
{
    if (pTipo == TDshbdPrdTp_Anual) {
        const int lAno = Ano(pTipo, pPeriodo);
        return {QDate(lAno, 1, 1), QDate(lAno, 12, 31)};
    }
    return Atual(pTipo, pPeriodo, pHoje);
}

TDashboardIntervalo TDashboardPeriodo::Comparacao(TDashboardPeriodoTipo pTipo, const QString &pPeriodo,
                                                  const QDate &pHoje)
{
    const int lAno = Ano(pTipo, pPeriodo);
    // QDate::addMonths keeps the day or takes the month's last one, as the rule says.
    if (pTipo == TDshbdPrdTp_Anual)
        return {QDate(lAno - 1, 1, 1), lAno == pHoje.year() ? pHoje.addMonths(-12) : QDate(lAno - 1, 12, 31)};
    const int lMes = Mes(pPeriodo);
    const QDate lAnterior = QDate(lAno, lMes, 1).addMonths(-1);
    // The running month is compared with the same stretch of the month before: 15 May gives 1 to
    // 15 April, and 31 March 2024 gives 1 to 29 February.
    if (lAno == pHoje.year() && lMes == pHoje.month())
        return {lAnterior, pHoje.addMonths(-1)};
    return MesInteiro(lAnterior.year(), lAnterior.month());
}

QString TDashboardPeriodo::DataSQL(const QDate &pData)
{
    return pData.toString(QStringLiteral("MM/dd/yyyy"));
}

// 150 over 100 gives 50, 50 over 100 gives -50; equal figures, two zeros included, skip the
// division and give 0.
QJsonValue TDashboardPeriodo::Percentual(double pAtual, double pAnterior)
{
    double p = 0;
    if (pAtual > pAnterior)
        p = pAtual * 100 / pAnterior - 100;
    else if (pAtual < pAnterior)
        p = -(100 - pAtual * 100 / pAnterior);
    if (std::isnan(p))
        return 0;
    if (std::isinf(p))
        return 100;
    return p;
}
