#pragma once
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>
#include <cstdint>

// Delphi's date arithmetic: a TDateTime counts days since 1899-12-30 and its
// fraction is the time of day. Before that day the whole part is negative and
// the time is the absolute value of the fraction (-1.25 is 1899-12-29 06:00).
struct TFormatSettings;

using TDateTime = double;
using TDate = double;
using TTime = double;

constexpr int HoursPerDay = 24;
constexpr int MinsPerHour = 60;
constexpr int SecsPerMin = 60;
constexpr int MSecsPerSec = 1000;
constexpr int MinsPerDay = HoursPerDay * MinsPerHour;
constexpr int SecsPerDay = MinsPerDay * SecsPerMin;
constexpr int MSecsPerDay = SecsPerDay * MSecsPerSec;
constexpr int DateDelta = 693594;          // days from 0001-01-01 to 1899-12-31
constexpr double UnixDateDelta = 25569.0;  // 1970-01-01
constexpr double MinDateTime = -693593.0;  // 0001-01-01
constexpr double MaxDateTime = 2958465.99999999;  // 9999-12-31 23:59:59.999
constexpr int TwoDigitYearCenturyWindow = 50;

// Encoding: failures raise EConvertError "Invalid argument to date encode" /
// "Invalid argument to time encode".
TDateTime EncodeDate(int AYear, int AMonth, int ADay);
TDateTime EncodeTime(int AHour, int AMin, int ASec, int AMSec);
TDateTime EncodeDateTime(int AYear, int AMonth, int ADay, int AHour, int AMin, int ASec, int AMSec);
bool TryEncodeDate(int AYear, int AMonth, int ADay, TDateTime &AValue);
bool TryEncodeTime(int AHour, int AMin, int ASec, int AMSec, TDateTime &AValue);
bool TryEncodeDateTime(int AYear, int AMonth, int ADay, int AHour, int AMin, int ASec, int AMSec,
                       TDateTime &AValue);
bool IsValidDate(int AYear, int AMonth, int ADay);

// Decoding rounds to the nearest millisecond first, as Delphi does, so
// 23:59:59.9996 decodes as midnight of the next day. A value outside
// 0001..9999 decodes to year, month and day 0; NaN and infinities raise EInvalidOp.
void DecodeDate(TDateTime AValue, int &AYear, int &AMonth, int &ADay);
bool DecodeDateFully(TDateTime AValue, int &AYear, int &AMonth, int &ADay, int &ADOW);
void DecodeTime(TDateTime AValue, int &AHour, int &AMin, int &ASec, int &AMSec);
void DecodeDateTime(TDateTime AValue, int &AYear, int &AMonth, int &ADay, int &AHour, int &AMin,
                    int &ASec, int &AMSec);

TDateTime Date();
TDateTime Time();
TDateTime Now();
TDateTime DateOf(TDateTime AValue);
TDateTime TimeOf(TDateTime AValue);

int DayOfWeek(TDateTime AValue);     // 1 = Sunday
int DayOfTheWeek(TDateTime AValue);  // 1 = Monday (ISO)
int DayOfTheYear(TDateTime AValue);

TDateTime IncDay(TDateTime AValue, qint64 ANumberOfDays = 1);
TDateTime IncWeek(TDateTime AValue, qint64 ANumberOfWeeks = 1);
TDateTime IncMonth(TDateTime AValue, int ANumberOfMonths = 1);  // day clamped to the month's end
TDateTime IncYear(TDateTime AValue, int ANumberOfYears = 1);
TDateTime IncHour(TDateTime AValue, qint64 ANumberOfHours = 1);
TDateTime IncMinute(TDateTime AValue, qint64 ANumberOfMinutes = 1);
TDateTime IncSecond(TDateTime AValue, qint64 ANumberOfSeconds = 1);
TDateTime IncMilliSecond(TDateTime AValue, qint64 ANumberOfMilliSeconds = 1);

// Whole units between two moments, truncated, never negative.
int DaysBetween(TDateTime ANow, TDateTime AThen);
int WeeksBetween(TDateTime ANow, TDateTime AThen);
int MonthsBetween(TDateTime ANow, TDateTime AThen);
int YearsBetween(TDateTime ANow, TDateTime AThen);
qint64 HoursBetween(TDateTime ANow, TDateTime AThen);
qint64 MinutesBetween(TDateTime ANow, TDateTime AThen);
qint64 SecondsBetween(TDateTime ANow, TDateTime AThen);
qint64 MilliSecondsBetween(TDateTime ANow, TDateTime AThen);
double DaySpan(TDateTime ANow, TDateTime AThen);

TDateTime StartOfTheMonth(TDateTime AValue);
TDateTime EndOfTheMonth(TDateTime AValue);    // last day, 23:59:59.999
TDateTime StartOfTheYear(TDateTime AValue);
TDateTime EndOfTheYear(TDateTime AValue);
TDateTime StartOfTheDay(TDateTime AValue);
TDateTime EndOfTheDay(TDateTime AValue);
TDateTime StartOfAMonth(int AYear, int AMonth);
TDateTime EndOfAMonth(int AYear, int AMonth);
int DaysInMonth(TDateTime AValue);
int DaysInAMonth(int AYear, int AMonth);
bool IsLeapYear(int AYear);

int YearOf(TDateTime AValue);
int MonthOf(TDateTime AValue);
int DayOf(TDateTime AValue);
int HourOf(TDateTime AValue);
int MinuteOf(TDateTime AValue);
int SecondOf(TDateTime AValue);
int MilliSecondOf(TDateTime AValue);

// -1, 0 or 1; "same" means equal to the millisecond (date only for the *Date forms).
int CompareDate(TDateTime A, TDateTime B);
int CompareTime(TDateTime A, TDateTime B);
int CompareDateTime(TDateTime A, TDateTime B);
bool SameDate(TDateTime A, TDateTime B);
bool SameDateTime(TDateTime A, TDateTime B);

// Qt bridges: local wall-clock time both ways, no time-zone shift. A null
// QDate/QDateTime maps to 0 and 0 maps to 1899-12-30.
QDateTime DateTimeToQDateTime(TDateTime AValue);
TDateTime QDateTimeToDateTime(const QDateTime &AValue);
QDate DateTimeToQDate(TDateTime AValue);
TDateTime QDateToDateTime(const QDate &AValue);
QTime DateTimeToQTime(TDateTime AValue);
TDateTime QTimeToDateTime(const QTime &AValue);

TDateTime UnixToDateTime(qint64 AValue);
qint64 DateTimeToUnix(TDateTime AValue);

// Delphi's mask language (c d dd ddd dddd ddddd dddddd e m mm mmm mmmm yy yyyy
// h hh n nn s ss z zzz t tt am/pm a/p ampm / : "..." '...'); the one-argument
// forms use the process-wide FormatSettings.
QString FormatDateTime(const QString &AFormat, TDateTime AValue);
QString FormatDateTime(const QString &AFormat, TDateTime AValue, const TFormatSettings &ASettings);
QString DateToStr(TDateTime AValue);
QString DateToStr(TDateTime AValue, const TFormatSettings &ASettings);
QString TimeToStr(TDateTime AValue);
QString TimeToStr(TDateTime AValue, const TFormatSettings &ASettings);
QString DateTimeToStr(TDateTime AValue);  // time omitted at midnight
QString DateTimeToStr(TDateTime AValue, const TFormatSettings &ASettings);

// Parsing by ShortDateFormat's order and the settings' separators. Failures
// raise EConvertError "'x' is not a valid date" / "... date and time" / "... time".
TDateTime StrToDate(const QString &AText);
TDateTime StrToDate(const QString &AText, const TFormatSettings &ASettings);
TDateTime StrToDateDef(const QString &AText, TDateTime ADefault);
TDateTime StrToDateDef(const QString &AText, TDateTime ADefault, const TFormatSettings &ASettings);
bool TryStrToDate(const QString &AText, TDateTime &AValue);
bool TryStrToDate(const QString &AText, TDateTime &AValue, const TFormatSettings &ASettings);
TDateTime StrToDateTime(const QString &AText);
TDateTime StrToDateTime(const QString &AText, const TFormatSettings &ASettings);
TDateTime StrToDateTimeDef(const QString &AText, TDateTime ADefault);
TDateTime StrToDateTimeDef(const QString &AText, TDateTime ADefault, const TFormatSettings &ASettings);
bool TryStrToDateTime(const QString &AText, TDateTime &AValue);
bool TryStrToDateTime(const QString &AText, TDateTime &AValue, const TFormatSettings &ASettings);
TDateTime StrToTime(const QString &AText);
TDateTime StrToTime(const QString &AText, const TFormatSettings &ASettings);
TDateTime StrToTimeDef(const QString &AText, TDateTime ADefault);
bool TryStrToTime(const QString &AText, TDateTime &AValue);
bool TryStrToTime(const QString &AText, TDateTime &AValue, const TFormatSettings &ASettings);

// ISO 8601 extended form. DateToISO8601 writes "yyyy-mm-ddThh:nn:ss.zzzZ" when
// the value is UTC, otherwise the local offset ("-03:00"). ISO8601ToDate reads
// dates, date-times, fractions, "Z" and offsets; the result is UTC unless
// AReturnUTC is false (then local time). A text without a zone is taken as UTC.
// Malformed text raises EConvertError "'x' is not a valid date and time".
QString DateToISO8601(TDateTime AValue, bool AInputIsUTC = true);
TDateTime ISO8601ToDate(const QString &AText, bool AReturnUTC = true);
bool TryISO8601ToDate(const QString &AText, TDateTime &AValue, bool AReturnUTC = true);
