#pragma once
#include <QChar>
#include <QString>

// The number, date and currency conventions every formatting routine reads.
// The program always runs with the pt-BR set, whatever the machine locale, so a
// file written on one workstation reads the same on another.
struct TFormatSettings {
    QChar DecimalSeparator;
    QChar ThousandSeparator;
    QChar DateSeparator;
    QChar TimeSeparator;
    QString ShortDateFormat;
    QString LongDateFormat;
    QString ShortTimeFormat;
    QString LongTimeFormat;
    QString CurrencyString;
    QString TimeAMString;
    QString TimePMString;
    int CurrencyFormat = 0;
    int NegCurrFormat = 0;
    int CurrencyDecimals = 2;
    QString ShortMonthNames[12];
    QString LongMonthNames[12];
    QString ShortDayNames[7];   // Sunday first, as Delphi
    QString LongDayNames[7];

    static TFormatSettings PtBR();
    // The fixed set Delphi uses for machine-readable text: '.' decimal, no thousands.
    static TFormatSettings Invariant();
};

// The process-wide settings; set to PtBR() by InicializarZelnarCore() and read
// by every routine called without an explicit settings argument.
TFormatSettings &FormatSettings();
