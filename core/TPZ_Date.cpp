/*
 * Treats a date as a day count with the time as its fraction, so adding 1 moves one day and a
 * difference truncates to whole days. The weekend rules compare DayOfWeek with the two constants
 * below, while durations and millisecond counts also use the fraction. No call changes shared
 * state. The search period takes today from its caller, and GetPesquisaPadrao puts its two texts
 * in the edits.
 */
#include "TPZ_Date.h"

#include <cmath>
#include "enums/TDataPadrao.h"
#include "enums/TDiaSemana.h"

namespace {

// DayOfWeek numbers the week from Sunday as 1 to Saturday as 7; GetDiaDaSemana subtracts 1, so its
// enum starts at 0.
constexpr int kDomingo = 1;
constexpr int kSabado = 7;

// Qt reads MM as the month and mm as minutes, so the case matters.
const QString kFormatoData = QStringLiteral("dd/MM/yyyy");

}  // namespace

bool TPZ_Date::AnoBissexto(int pAno)
{
    return (pAno % 4 == 0) && (pAno % 100 != 0 || pAno % 400 == 0);
}

TDate TPZ_Date::FirstDayOfMonth(TDateTime pData, bool pSoDiasUteis)
{
    TDateTime lData = StartOfTheMonth(pData) + std::fabs(TimeOf(pData));
    if (pSoDiasUteis) {
        // Saturday 1 June 2024 becomes Monday the 3rd.
        const int lDia = DayOfWeek(lData);
        if (lDia == kDomingo)
            lData += 1;
        else if (lDia == kSabado)
            lData += 2;
    }
    return lData;
}

TDate TPZ_Date::LastDayOfMonth(TDateTime pData, bool pSoDiasUteis)
{
    TDateTime lData = EndOfTheMonth(pData);
    if (pSoDiasUteis) {
        // Sunday 30 June 2024 becomes Friday the 28th.
        const int lDia = DayOfWeek(lData);
        if (lDia == kDomingo)
            lData -= 2;
        else if (lDia == kSabado)
            lData -= 1;
    }
    return lData;
}

quint16 TPZ_Date::MesQtdeDias(TDate pData)
{
    return quint16(DaysInMonth(pData));
}

int TPZ_Date::PeriodoQtdeDias(TDateTime pDtIni, TDateTime pDtFinal)
{
    return int(std::trunc(pDtFinal - pDtIni));
}

QString TPZ_Date::RetornoData(TDate pDtIni, int pQtdeDias)
{
    return DateToStr(pDtIni + pQtdeDias);
}

bool TPZ_Date::PeriodoValido(TDate pDtIni, TDate pDtFim)
{
    return pDtIni != 0 && pDtFim != 0 && pDtIni <= pDtFim;
}

bool TPZ_Date::FinalDeSemana(TDateTime pData)
{
    const int lDia = DayOfWeek(pData);
    return lDia == kDomingo || lDia == kSabado;
}

int TPZ_Date::DiasUteis(TDate pDtIni, TDate pDtFim, bool pSabadoUtil)
{
    if (pDtIni >= pDtFim)
        return 0;
    int lDias = 0;
    // Monday to the following Monday counts 6 days, or 7 with pSabadoUtil.
    for (TDateTime lData = pDtIni; lData <= pDtFim; lData += 1) {
        const int lDia = DayOfWeek(lData);
        if (lDia != kDomingo && (lDia != kSabado || pSabadoUtil))
            ++lDias;
    }
    return lDias;
}

TDiaSemana TPZ_Date::GetDiaDaSemana(TDateTime pData)
{
    return TDiaSemana(DayOfWeek(pData) - 1);
}

QString TPZ_Date::FormatarTime(TDateTime pValor)
{
    int lHora = 0, lMinuto = 0, lSegundo = 0, lMs = 0;
    DecodeTime(pValor, lHora, lMinuto, lSegundo, lMs);
    // DecodeTime rounds to the millisecond: 23:59:59.9996 is the next whole day.
    const qint64 lDias = qint64(std::trunc(pValor + 0.5 / MSecsPerDay));
    // A value of 1.5 is 1 * 24 + 12 hours and prints as 36:00:00.
    const qint64 lHoras = lDias * HoursPerDay + lHora;
    return QString::number(lHoras) + QStringLiteral(":%1:%2").arg(lMinuto, 2, 10, QLatin1Char('0'))
                                          .arg(lSegundo, 2, 10, QLatin1Char('0'));
}

qint64 TPZ_Date::DateTimeToBigInt(TDateTime pDateTime)
{
    return MilliSecondsBetween(0, pDateTime);
}

TDateTime TPZ_Date::BigIntToDateTime(qint64 pValor)
{
    // The sign is dropped, so -86400000 and 86400000 both give one day after zero.
    return IncMilliSecond(0, pValor < 0 ? -pValor : pValor);
}

std::pair<QString, QString> TPZ_Date::PeriodoPesquisaPadrao(TDataPadrao pPadrao, const QDate &pHoje)
{
    QString lInicial;
    switch (pPadrao) {
    case TSessenta: lInicial = pHoje.addDays(-60).toString(kFormatoData); break;
    case TTrintaDias: lInicial = pHoje.addDays(-30).toString(kFormatoData); break;
    case TCentOitenta: lInicial = pHoje.addDays(-180).toString(kFormatoData); break;
    case TEmBranco: return {};
    default: break;
    }
    // A choice without its own case gets an empty initial text and today as the final one.
    return {lInicial, pHoje.toString(kFormatoData)};
}
