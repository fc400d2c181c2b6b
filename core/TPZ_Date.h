#pragma once
#include <QDate>
#include <QString>
#include <QtGlobal>
#include <utility>

#include "DateUtils.h"
#include "uT_SysCfgPadrao.h"
#include "enums/TDataPadrao.h"
#include "enums/TDiaSemana.h"

// Date arithmetic of screens and reports: month bounds (optionally on a working
// day), working days, weekdays, durations and the period a search starts with.
// Holidays are the database's business (TPZ_DataBase::DiaUtil).
class TPZ_Date {
public:
    TPZ_Date() = delete;

    static bool AnoBissexto(int pAno);
    // Keeps pData's time of day; a weekend moves forward to the Monday.
    static TDate FirstDayOfMonth(TDateTime pData, bool pSoDiasUteis);
    // 23:59:59.999 of the last day; a weekend moves back to the Friday.
    static TDate LastDayOfMonth(TDateTime pData, bool pSoDiasUteis);
    static quint16 MesQtdeDias(TDate pData);
    static int PeriodoQtdeDias(TDateTime pDtIni, TDateTime pDtFinal);
    static QString RetornoData(TDate pDtIni, int pQtdeDias);
    static bool PeriodoValido(TDate pDtIni, TDate pDtFim);
    static bool FinalDeSemana(TDateTime pData);
    // Both ends count; Saturday only with pSabadoUtil.
    static int DiasUteis(TDate pDtIni, TDate pDtFim, bool pSabadoUtil);
    static TDiaSemana GetDiaDaSemana(TDateTime pData);
    // A duration as h:nn:ss, hours beyond 24 included.
    static QString FormatarTime(TDateTime pValor);
    static qint64 DateTimeToBigInt(TDateTime pDateTime);
    static TDateTime BigIntToDateTime(qint64 pValor);

    // Initial and final texts ("dd/mm/yyyy") of the default search period; an
    // empty text leaves the edit blank.
    static std::pair<QString, QString> PeriodoPesquisaPadrao(TDataPadrao pPadrao, const QDate &pHoje);

    // Any pair of masked date edits with SetTag and SetText (main thread only).
    // Tag -998 makes the interface set-up show the calendar's parameters button.
    template <class TEditData>
    static void GetPesquisaPadrao(TEditData &pDataInicial, TEditData &pDataFinal)
    {
        pDataInicial.SetTag(-998);
        pDataFinal.SetTag(-998);
        pDataInicial.SetText(QString());
        pDataFinal.SetText(QString());
        const auto [lInicial, lFinal] =
            PeriodoPesquisaPadrao(SysCfgGeralPadrao().PesquisaDataPadrao, QDate::currentDate());
        pDataInicial.SetText(lInicial);
        pDataFinal.SetText(lFinal);
    }
};
