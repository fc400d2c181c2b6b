/*
 * Converts, computes with, formats and parses dates held as a double: whole days from 1899-12-30
 * plus a fraction for the time of day. Most functions first round the value to a stamp of days and
 * milliseconds, work on integers, and turn the result back into a double. Before day zero the
 * fraction still counts forward from midnight although the number is negative, so differences,
 * additions and comparisons go through a linear millisecond count. Text output is driven by a mask
 * interpreter and text input by a small scanner, both guided by a settings object; ISO 8601 input
 * has its own digit parser. Try functions report failure as false, and their counterparts raise
 * EConvertError or return a default.
 */
#include "DateUtils.h"

#include <QTimeZone>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

#include "Exception.h"
#include "FormatSettings.h"

namespace {

constexpr qint64 kMSecsPerDay = MSecsPerDay;
// Days outside these two limits have no calendar date here; DaysToDate reports them as year, month
// and day 0.
constexpr qint64 kMinDays = -693593;  // 0001-01-01
constexpr qint64 kMaxDays = 2958465;  // 9999-12-31

qint64 JulianDayOfZero()
{
    static const qint64 jd = QDate(1899, 12, 30).toJulianDay();
    return jd;
}

// A TDateTime as Delphi's time stamp: whole days (toward zero) and the
// milliseconds of the day, after rounding the whole value to the millisecond.
struct TStamp {
    // Days may be negative; MSecs is a magnitude from 0 to one less than a day. -1.25 becomes Days
    // -1 and MSecs 21600000, that is 1899-12-29 at 06:00.
    qint64 Days;
    int MSecs;
};

TStamp ToStamp(TDateTime AValue)
{
    if (!std::isfinite(AValue))
        throw EInvalidOp(QStringLiteral("Invalid floating point operation"));
    const double scaled = std::nearbyint(AValue * double(kMSecsPerDay));  // half to even, as Round
    // Checked before the cast, because converting a double beyond the range of qint64 is
    // undefined.
    if (std::fabs(scaled) >= 9.0e18)
        throw EInvalidOp(QStringLiteral("Invalid floating point operation"));
    const qint64 total = qint64(scaled);
    // Both the division and the remainder truncate toward zero. A value such as -0.25 therefore
    // gives the same stamp as 0.25: day 0 at 06:00.
    return {total / kMSecsPerDay, int(std::llabs(total % kMSecsPerDay))};
}

TDateTime FromStamp(qint64 ADays, qint64 AMSecs)
{
    const double time = double(AMSecs) / double(kMSecsPerDay);
    return ADays >= 0 ? double(ADays) + time : double(ADays) - time;
}

// Milliseconds on a straight line, so that arithmetic across 1899-12-30 stays
// monotonic (the raw double runs backwards in time-of-day before that day).
qint64 ToLinear(TDateTime AValue)
{
    const TStamp s = ToStamp(AValue);
    // -1.25 becomes -86400000 + 21600000 = -64800000, which is 18 hours before day zero.
    return s.Days * kMSecsPerDay + s.MSecs;
}

TDateTime FromLinear(qint64 AValue)
{
    qint64 days = AValue / kMSecsPerDay;
    qint64 ms = AValue % kMSecsPerDay;
    // Division truncates toward zero, so a negative remainder borrows one day to bring the time
    // back into 0 to a day. For -64800000 this gives day -1 and 21600000 ms, which FromStamp turns
    // into -1.25.
    if (ms < 0) {
        ms += kMSecsPerDay;
        --days;
    }
    return FromStamp(days, ms);
}

bool DaysToDate(qint64 ADays, int &AYear, int &AMonth, int &ADay)
{
    if (ADays < kMinDays || ADays > kMaxDays) {
        AYear = AMonth = ADay = 0;
        return false;
    }
    // The proleptic Gregorian calendar from a day count (H. Hinnant's civil_from_days), as
    // QDate gives it for years 1 to 9999 without its calendar machinery: files and reports
    // decode a date per field.
    const qint64 z = ADays - 25569 + 719468;  // days from 0000-03-01; 25569 is 1970-01-01
    // An era is 400 years, or 146097 days, after which the calendar repeats. Counting years from
    // March puts the leap day at the end of the year, so month lengths follow one formula. Day 0
    // gives z = 693899, era 4, day of era 109511, year of era 299 and day of year 304.
    const qint64 lEra = (z >= 0 ? z : z - 146096) / 146097;
    const qint64 lDiaDaEra = z - lEra * 146097;
    const qint64 lAnoDaEra = (lDiaDaEra - lDiaDaEra / 1460 + lDiaDaEra / 36524 - lDiaDaEra / 146096) / 365;
    const qint64 lDiaDoAno = lDiaDaEra - (365 * lAnoDaEra + lAnoDaEra / 4 - lAnoDaEra / 100);
    // Months count from 0 for March. Continuing with day of year 304: (5 * 304 + 2) / 153 = 9,
    // which is December, the day is 304 - 275 + 1 = 30, and the year 299 + 1600 = 1899.
    const qint64 lMesDeMarco = (5 * lDiaDoAno + 2) / 153;
    ADay = int(lDiaDoAno - (153 * lMesDeMarco + 2) / 5 + 1);
    AMonth = int(lMesDeMarco < 10 ? lMesDeMarco + 3 : lMesDeMarco - 9);
    // January and February close a year that began in March, so they belong to the next calendar
    // year.
    AYear = int(lAnoDaEra + lEra * 400 + (AMonth <= 2 ? 1 : 0));
    return true;
}

TDateTime DateTimeFromParts(TDateTime ADate, TDateTime ATime)
{
    return ADate >= 0 ? ADate + ATime : ADate - ATime;
}

QString Pad(int AValue, int ADigits)
{
    // Pads but does not cut, so a number with more digits than asked for comes out whole.
    return QString::number(AValue).rightJustified(ADigits, QLatin1Char('0'));
}

// Delphi's DateTimeToString: one pass over the mask, names from the settings.
class TDateTimeFormatter {
public:
    // Decodes all fields once, so Append only reads them. The settings are kept by reference and
    // must outlive the formatter.
    TDateTimeFormatter(TDateTime AValue, const TFormatSettings &ASettings) : FS(ASettings)
    {
        const TStamp s = ToStamp(AValue);
        FHasDate = DaysToDate(s.Days, FYear, FMonth, FDay);
        // Sunday is 1 and Saturday 7. Adding 7 keeps the remainder of a negative day from going
        // below zero: day 0 gives 6 + 1 = 7 and day -1 gives 5 + 1 = 6, a Friday. The result stays
        // within 1 to 7 even when the date is out of range, so it can index the day names.
        FDow = int(((s.Days % 7) + 7 + 6) % 7) + 1;  // 1899-12-30 was a Saturday
        FHour = s.MSecs / 3600000;
        FMin = s.MSecs / 60000 % 60;
        FSec = s.MSecs / 1000 % 60;
        FMSec = s.MSecs % 1000;
    }

    QString Format(const QString &AFormat)
    {
        // An empty mask means the general "C" form. Output is added to FOut without clearing it,
        // so one formatter serves one call.
        Append(AFormat.isEmpty() ? QStringLiteral("C") : AFormat, 0);
        return FOut;
    }

private:
    const TFormatSettings &FS;
    QString FOut;
    bool FHasDate = false;
    int FYear = 0, FMonth = 0, FDay = 0, FDow = 0;
    int FHour = 0, FMin = 0, FSec = 0, FMSec = 0;

    // Limited to ASCII so that accented letters in a mask are copied as text and do not disturb
    // the memory of the last token.
    static bool IsLetter(QChar c) { return c.unicode() < 128 && c.isLetter(); }

    // Gives the length of the marker starting at i, or 0 if there is none. The length also tells
    // Append which of the three kinds it found.
    static int AmPmLength(const QString &F, int i)
    {
        const QStringView rest = QStringView(F).mid(i);
        if (rest.startsWith(u"am/pm", Qt::CaseInsensitive))
            return 5;
        if (rest.startsWith(u"ampm", Qt::CaseInsensitive))
            return 4;
        if (rest.startsWith(u"a/p", Qt::CaseInsensitive))
            return 3;
        return 0;
    }

    // Starts at an opening quote and returns the position after the closing one, or the end of the
    // mask when the quote is not closed. Either quote character can enclose the other.
    static int SkipQuoted(const QString &F, int i)
    {
        const QChar q = F.at(i);
        ++i;
        while (i < F.size() && F.at(i) != q)
            ++i;
        return i < F.size() ? i + 1 : i;
    }

    // An am/pm marker between this hour and the next one makes it a 12-hour clock.
    static bool Uses12HourClock(const QString &F, int i)
    {
        while (i < F.size()) {
            const QChar c = F.at(i);
            if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
                i = SkipQuoted(F, i);
                continue;
            }
            if (c == QLatin1Char('h') || c == QLatin1Char('H'))
                return false;
            if ((c == QLatin1Char('a') || c == QLatin1Char('A')) && AmPmLength(F, i) > 0)
                return true;
            ++i;
        }
        return false;
    }

    // "mm:ss" means minutes even without a preceding hour.
    static bool SecondsFollow(const QString &F, int i)
    {
        while (i < F.size()) {
            const QChar c = F.at(i);
            if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
                i = SkipQuoted(F, i);
                continue;
            }
            if (IsLetter(c))
                return c == QLatin1Char('s') || c == QLatin1Char('S');
            ++i;
        }
        return false;
    }

    // A date out of range leaves FMonth at 0, which must not index the names and yields an empty
    // string.
    QString MonthName(const QString *ANames) const { return FMonth >= 1 ? ANames[FMonth - 1] : QString(); }

    // Masks at levels 0 and 1 may open another one, so nesting is at most three masks deep, and
    // anything deeper adds nothing.
    void AppendNested(const QString &AFormat, int ALevel)
    {
        // A settings mask naming itself ('c' inside ShortDateFormat) must not loop.
        if (ALevel < 2)
            Append(AFormat, ALevel + 1);
    }

    void Append(const QString &F, int ALevel)
    {
        // Holds the last mask letter seen. Separators and quoted text do not change it, which is
        // how the 'm' in "hh:mm" still finds the hour before it and turns into minutes.
        QChar lastToken = QLatin1Char(' ');
        int i = 0;
        while (i < F.size()) {
            const QChar starter = F.at(i);
            QChar token = starter;
            if (IsLetter(token)) {
                token = token.toUpper();
                if (token == QLatin1Char('M') && lastToken == QLatin1Char('H'))
                    token = QLatin1Char('N');
                lastToken = token;
            }
            int count = 1;
            // Counts repeats of the exact character, so "Mm" is two runs of one. A case that reads
            // a run must call this before using count.
            auto countRun = [&] {
                while (i + count < F.size() && F.at(i + count) == starter)
                    ++count;
            };
            switch (token.unicode()) {
            case 'Y':
                countRun();
                FOut += count <= 2 ? Pad(FYear % 100, 2) : Pad(FYear, 4);
                break;
            case 'E':
                countRun();
                FOut += count == 1 ? QString::number(FYear) : Pad(FYear, 2);
                break;
            case 'M':
                countRun();
                if (count <= 2 && SecondsFollow(F, i + count)) {
                    FOut += count == 1 ? QString::number(FMin) : Pad(FMin, 2);
                    lastToken = QLatin1Char('N');
                } else if (count <= 2) {
                    FOut += count == 1 ? QString::number(FMonth) : Pad(FMonth, 2);
                } else {
                    FOut += MonthName(count == 3 ? FS.ShortMonthNames : FS.LongMonthNames);
                }
                break;
            case 'D':
                countRun();
                switch (count) {
                // One and two letters give the day number, three and four the weekday name, five
                // the short date mask, and six or more the long one.
                case 1: FOut += QString::number(FDay); break;
                case 2: FOut += Pad(FDay, 2); break;
                case 3: FOut += FS.ShortDayNames[FDow - 1]; break;
                case 4: FOut += FS.LongDayNames[FDow - 1]; break;
                case 5: AppendNested(FS.ShortDateFormat, ALevel); break;
                default: AppendNested(FS.LongDateFormat, ALevel); break;
                }
                break;
            case 'H': {
                countRun();
                int hour = FHour;
                // The marker is searched for after the hour run. On a 12-hour clock 0 becomes 12
                // and 13 becomes 1.
                if (Uses12HourClock(F, i + count)) {
                    hour %= 12;
                    if (hour == 0)
                        hour = 12;
                }
                FOut += count == 1 ? QString::number(hour) : Pad(hour, 2);
                break;
            }
            case 'N':
                countRun();
                FOut += count == 1 ? QString::number(FMin) : Pad(FMin, 2);
                break;
            case 'S':
                countRun();
                FOut += count == 1 ? QString::number(FSec) : Pad(FSec, 2);
                break;
            case 'Z':
                countRun();
                FOut += count == 1 ? QString::number(FMSec) : Pad(FMSec, 3);
                break;
            case 'T':
                countRun();
                AppendNested(count == 1 ? FS.ShortTimeFormat : FS.LongTimeFormat, ALevel);
                break;
            case 'C':
                countRun();
                AppendNested(FS.ShortDateFormat, ALevel);
                // Midnight counts as having no time, so a value with a zero time shows the date
                // alone.
                if (FHour != 0 || FMin != 0 || FSec != 0 || FMSec != 0) {
                    FOut += QLatin1Char(' ');
                    AppendNested(FS.LongTimeFormat, ALevel);
                }
                break;
            case 'A': {
                const int len = AmPmLength(F, i);
                const bool pm = FHour >= 12;
                // The two markers with a slash copy their letters from the mask and so keep its
                // case: with "AM/PM" the afternoon takes the two characters at i + 3. "ampm" takes
                // the texts from the settings, and an 'a' that starts no marker is copied as it
                // is.
                if (len == 5)
                    FOut += F.mid(pm ? i + 3 : i, 2);
                else if (len == 3)
                    FOut += F.at(pm ? i + 2 : i);
                else if (len == 4)
                    FOut += pm ? FS.TimePMString : FS.TimeAMString;
                else
                    FOut += starter;
                // Moves past the whole marker; otherwise the 'm' and 'p' that follow would be read
                // as tokens of their own.
                count = len > 0 ? len : 1;
                break;
            }
            case '/':
                if (!FS.DateSeparator.isNull())
                    FOut += FS.DateSeparator;
                break;
            case ':':
                if (!FS.TimeSeparator.isNull())
                    FOut += FS.TimeSeparator;
                break;
            case '\'':
            case '"': {
                const int end = SkipQuoted(F, i);
                // Tells a closed literal from one that runs to the end of the mask, so that the
                // last character is dropped only if it is the closing quote. A lone quote at the
                // end yields nothing.
                const bool closed = end > i + 1 && F.at(end - 1) == starter;
                FOut += F.mid(i + 1, end - i - 1 - (closed ? 1 : 0));
                count = end - i;
                break;
            }
            default:
                FOut += starter;
                break;
            }
            i += count;
        }
    }
};

enum class TDateOrder { MDY, DMY, YMD };

// The first d, m or y in the mask settles the order of the three parts: "dd/mm/yyyy" gives DMY.
// With none of them the order is MDY.
TDateOrder GetDateOrder(const QString &AFormat)
{
    for (const QChar c : AFormat) {
        switch (c.toUpper().unicode()) {
        case 'D': return TDateOrder::DMY;
        case 'M': return TDateOrder::MDY;
        case 'Y': return TDateOrder::YMD;
        default: break;
        }
    }
    return TDateOrder::MDY;
}

// Delphi's scanner: blanks are skipped before every number and separator.
class TScanner {
public:
    // The text is kept by reference and must outlive the scanner. A failed read may leave Pos
    // advanced, so a second attempt at the same text needs a new scanner.
    explicit TScanner(const QString &AText) : S(AText) {}

    bool AtEnd()
    {
        SkipBlanks();
        return Pos >= S.size();
    }

    void SkipBlanks()
    {
        while (Pos < S.size() && S.at(Pos) == QLatin1Char(' '))
            ++Pos;
    }

    // Consumes the character if it comes next after blanks. Many callers use it as a test for an
    // optional part.
    bool Char(QChar C)
    {
        SkipBlanks();
        if (Pos < S.size() && S.at(Pos) == C) {
            ++Pos;
            return true;
        }
        return false;
    }

    // ASCII digits only; a run too long for any date part fails instead of overflowing.
    bool Number(int &AValue, int &ALength)
    {
        SkipBlanks();
        qint64 n = 0;
        int start = Pos;
        while (Pos < S.size() && S.at(Pos) >= QLatin1Char('0') && S.at(Pos) <= QLatin1Char('9')) {
            n = n * 10 + (S.at(Pos).unicode() - '0');
            if (n > 99999)
                return false;
            ++Pos;
        }
        // The length counts leading zeros as well, which lets Date tell "24" from "0024".
        ALength = Pos - start;
        AValue = int(n);
        return ALength > 0;
    }

    bool Word(const QString &AWord)
    {
        SkipBlanks();
        // An empty word must not match: every text starts with it, and a settings object with no
        // AM text would then turn any time into a morning one.
        if (!AWord.isEmpty() && QStringView(S).mid(Pos).startsWith(AWord, Qt::CaseInsensitive)) {
            Pos += AWord.size();
            return true;
        }
        return false;
    }

    bool Date(TDateTime &AValue, const TFormatSettings &FS)
    {
        int n1, n2, n3, l1, l2, l3;
        if (!(Number(n1, l1) && Char(FS.DateSeparator) && Number(n2, l2)))
            return false;
        int y, m, d, yearLen;
        const TDateOrder order = GetDateOrder(FS.ShortDateFormat);
        // With two numbers only, the current year is used, and anything other than day-first order
        // reads them as month and day.
        if (Char(FS.DateSeparator)) {
            if (!Number(n3, l3))
                return false;
            switch (order) {
            case TDateOrder::MDY: y = n3; yearLen = l3; m = n1; d = n2; break;
            case TDateOrder::DMY: y = n3; yearLen = l3; m = n2; d = n1; break;
            default: y = n1; yearLen = l1; m = n2; d = n3; break;
            }
        } else {
            y = QDate::currentDate().year();
            yearLen = 4;
            if (order == TDateOrder::DMY) {
                d = n1;
                m = n2;
            } else {
                m = n1;
                d = n2;
            }
        }
        // One more separator after the last number is accepted and ignored.
        Char(FS.DateSeparator);
        SkipBlanks();
        // A year of one or two digits is placed in the hundred years that start at centuryBase.
        // With a base of 1975, 80 becomes 1980, while 30 becomes 1930 and then, being below the
        // base, 2030. A year typed with more digits is taken as it stands.
        if (yearLen <= 2) {
            const int centuryBase = QDate::currentDate().year() - TwoDigitYearCenturyWindow;
            y += centuryBase / 100 * 100;
            if (y < centuryBase)
                y += 100;
        }
        return TryEncodeDate(y, m, d, AValue);
    }

    bool Time(TDateTime &AValue, const TFormatSettings &FS)
    {
        int hour, min = 0, sec = 0, msec = 0, len;
        if (!Number(hour, len))
            return false;
        bool separated = false;
        // Minutes are required after the first separator, seconds after the second, and at least
        // one digit after a decimal separator.
        if (Char(FS.TimeSeparator)) {
            separated = true;
            if (!Number(min, len))
                return false;
            if (Char(FS.TimeSeparator)) {
                if (!Number(sec, len))
                    return false;
                if (Char(FS.DecimalSeparator) && !Fraction(msec))
                    return false;
            }
        }
        int baseHour = -1;
        // The English markers are accepted besides those from the settings, whatever the language.
        if (Word(QStringLiteral("AM")) || Word(FS.TimeAMString))
            baseHour = 0;
        else if (Word(QStringLiteral("PM")) || Word(FS.TimePMString))
            baseHour = 12;
        // A bare number is not a time; "10 PM" is.
        if (!separated && baseHour < 0)
            return false;
        if (baseHour >= 0) {
            // With a marker the hour must be 1 to 12. The remainder maps 12 to 0 before the half
            // day is added, so "12 AM" is 0 and "12 PM" is 12.
            if (hour == 0 || hour > 12)
                return false;
            hour = hour % 12 + baseHour;
        }
        SkipBlanks();
        return TryEncodeTime(hour, min, sec, msec, AValue);
    }

private:
    const QString &S;
    int Pos = 0;

    // The digits after the decimal separator are a fraction of a second.
    bool Fraction(int &AMSec)
    {
        int digits = 0;
        AMSec = 0;
        while (Pos < S.size() && S.at(Pos) >= QLatin1Char('0') && S.at(Pos) <= QLatin1Char('9')) {
            // Digits past the third are read but dropped without rounding, and missing ones count
            // as zeros: "5" is 500 ms and "1234" is 123 ms.
            if (digits < 3)
                AMSec = AMSec * 10 + (S.at(Pos).unicode() - '0');
            ++digits;
            ++Pos;
        }
        for (int k = digits; k < 3; ++k)
            AMSec *= 10;
        return digits > 0;
    }
};

QString Quoted(const QString &AText) { return QLatin1Char('\'') + AText + QLatin1Char('\''); }

// Reads exactly ACount digits, with no blanks or signs. APos moves only on success, but AValue may
// already have been changed on failure.
bool ParseDigits(QStringView AText, int &APos, int ACount, int &AValue)
{
    if (APos + ACount > AText.size())
        return false;
    AValue = 0;
    for (int k = 0; k < ACount; ++k) {
        const QChar c = AText.at(APos + k);
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
        AValue = AValue * 10 + (c.unicode() - '0');
    }
    APos += ACount;
    return true;
}

// In the form without separators this succeeds and consumes nothing, so one chain of calls can
// read both "2024-01-31" and "20240131".
bool ParseSeparator(QStringView AText, int &APos, QChar ASep, bool AExtended)
{
    if (!AExtended)
        return true;
    if (APos < AText.size() && AText.at(APos) == ASep) {
        ++APos;
        return true;
    }
    return false;
}

int LocalOffsetSeconds(const QDateTime &ALocal) { return ALocal.offsetFromUtc(); }

} // namespace

bool IsLeapYear(int AYear)
{
    return AYear % 4 == 0 && (AYear % 100 != 0 || AYear % 400 == 0);
}

int DaysInAMonth(int AYear, int AMonth)
{
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // A month out of range has 0 days, so a day built from the result fails validation later.
    if (AMonth < 1 || AMonth > 12)
        return 0;
    return kDays[AMonth - 1] + (AMonth == 2 && IsLeapYear(AYear) ? 1 : 0);
}

bool IsValidDate(int AYear, int AMonth, int ADay)
{
    return AYear >= 1 && AYear <= 9999 && AMonth >= 1 && AMonth <= 12 && ADay >= 1
           && ADay <= DaysInAMonth(AYear, AMonth);
}

// Accepts years 1 to 9999 and leaves AValue untouched on failure.
bool TryEncodeDate(int AYear, int AMonth, int ADay, TDateTime &AValue)
{
    if (!IsValidDate(AYear, AMonth, ADay))
        return false;
    AValue = double(QDate(AYear, AMonth, ADay).toJulianDay() - JulianDayOfZero());
    return true;
}

bool TryEncodeTime(int AHour, int AMin, int ASec, int AMSec, TDateTime &AValue)
{
    // Each part must be below its limit, so the end of a day cannot be written as hour
    // HoursPerDay; it is 0:00 of the next day.
    if (AHour < 0 || AHour >= HoursPerDay || AMin < 0 || AMin >= MinsPerHour || ASec < 0
        || ASec >= SecsPerMin || AMSec < 0 || AMSec >= MSecsPerSec)
        return false;
    const qint64 ms = ((qint64(AHour) * 60 + AMin) * 60 + ASec) * 1000 + AMSec;
    AValue = double(ms) / double(kMSecsPerDay);
    return true;
}

bool TryEncodeDateTime(int AYear, int AMonth, int ADay, int AHour, int AMin, int ASec, int AMSec,
                       TDateTime &AValue)
{
    // Both parts are checked in locals first, so AValue is not left with a date that lacks its
    // time.
    TDateTime date, time;
    if (!TryEncodeDate(AYear, AMonth, ADay, date) || !TryEncodeTime(AHour, AMin, ASec, AMSec, time))
        return false;
    AValue = DateTimeFromParts(date, time);
    return true;
}

TDateTime EncodeDate(int AYear, int AMonth, int ADay)
{
    TDateTime r;
    if (!TryEncodeDate(AYear, AMonth, ADay, r))
        throw EConvertError(QStringLiteral("Invalid argument to date encode"));
    return r;
}

TDateTime EncodeTime(int AHour, int AMin, int ASec, int AMSec)
{
    TDateTime r;
    if (!TryEncodeTime(AHour, AMin, ASec, AMSec, r))
        throw EConvertError(QStringLiteral("Invalid argument to time encode"));
    return r;
}

TDateTime EncodeDateTime(int AYear, int AMonth, int ADay, int AHour, int AMin, int ASec, int AMSec)
{
    const TDateTime date = EncodeDate(AYear, AMonth, ADay);
    return DateTimeFromParts(date, EncodeTime(AHour, AMin, ASec, AMSec));
}

// The result says whether the year is a leap year, not whether decoding worked. A date out of
// range gives zeros in all four outputs and false; testing ok first matters because year 0 would
// pass IsLeapYear.
bool DecodeDateFully(TDateTime AValue, int &AYear, int &AMonth, int &ADay, int &ADOW)
{
    const TStamp s = ToStamp(AValue);
    const bool ok = DaysToDate(s.Days, AYear, AMonth, ADay);
    ADOW = ok ? int(((s.Days % 7) + 7 + 6) % 7) + 1 : 0;
    return ok && IsLeapYear(AYear);
}

void DecodeDate(TDateTime AValue, int &AYear, int &AMonth, int &ADay)
{
    DaysToDate(ToStamp(AValue).Days, AYear, AMonth, ADay);
}

// Works for days outside the calendar range too, as it needs only the milliseconds of the stamp.
void DecodeTime(TDateTime AValue, int &AHour, int &AMin, int &ASec, int &AMSec)
{
    const int ms = ToStamp(AValue).MSecs;
    AHour = ms / 3600000;
    AMin = ms / 60000 % 60;
    ASec = ms / 1000 % 60;
    AMSec = ms % 1000;
}

void DecodeDateTime(TDateTime AValue, int &AYear, int &AMonth, int &ADay, int &AHour, int &AMin,
                    int &ASec, int &AMSec)
{
    DecodeDate(AValue, AYear, AMonth, ADay);
    DecodeTime(AValue, AHour, AMin, ASec, AMSec);
}

TDateTime Now()
{
    // The local offset is looked up again when the minute or the TZ variable changes (zone
    // changes fall on whole minutes): each look-up has the C library check the zone file on
    // disk, which costs far more than the rest.
    const qint64 lUtc = QDateTime::currentMSecsSinceEpoch();
    // Rounds down for instants before 1970 as well: -1 ms gives (-1 - 59999) / 60000 = -1, not
    // minute 0.
    const qint64 lMinuto = lUtc >= 0 ? lUtc / 60000 : (lUtc - 59999) / 60000;
    const char *lTZ = std::getenv("TZ");
    // The cache is per thread and needs no lock. The starting value matches no real minute, so the
    // first call in a thread does the look-up.
    thread_local qint64 tMinuto = std::numeric_limits<qint64>::min();
    thread_local int tDeslocamento = 0;
    thread_local std::string tTZ;
    // Kept apart from the text because an unset TZ and an empty one are both stored as an empty
    // string.
    thread_local bool tComTZ = false;
    if (lMinuto != tMinuto || tComTZ != (lTZ != nullptr) || (lTZ && tTZ != lTZ)) {
        tDeslocamento = QDateTime::fromMSecsSinceEpoch(lUtc).offsetFromUtc();
        tMinuto = lMinuto;
        tComTZ = lTZ != nullptr;
        tTZ = lTZ ? lTZ : "";
    }
    // The offset is added by hand and the sum labelled UTC, so that date() and time() return the
    // local wall clock without another zone conversion.
    return QDateTimeToDateTime(QDateTime::fromMSecsSinceEpoch(lUtc + qint64(tDeslocamento) * 1000, Qt::UTC));
}

// Date and Time each read the clock for themselves. Code that needs both parts of one moment
// should split a single Now(), or midnight may fall between the calls.
TDateTime Date() { return DateOf(Now()); }
TDateTime Time() { return TimeOf(Now()); }

// Rounds to the millisecond before dropping the time, so a value less than half a millisecond
// before midnight belongs to the next day.
TDateTime DateOf(TDateTime AValue) { return double(ToStamp(AValue).Days); }

// The result is not negative even for dates before day zero: -1.25 gives 0.25.
TDateTime TimeOf(TDateTime AValue) { return double(ToStamp(AValue).MSecs) / double(kMSecsPerDay); }

int DayOfWeek(TDateTime AValue)
{
    const qint64 days = ToStamp(AValue).Days;
    return int(((days % 7) + 7 + 6) % 7) + 1;
}

// Renumbers the week to start on Monday: Monday is 1 and Sunday 7.
int DayOfTheWeek(TDateTime AValue)
{
    const int dow = DayOfWeek(AValue);
    return dow == 1 ? 7 : dow - 1;
}

int DayOfTheYear(TDateTime AValue)
{
    int y, m, d;
    DecodeDate(AValue, y, m, d);
    // Year 0 marks a date out of range, for which EncodeDate would raise.
    if (y == 0)
        return 0;
    return int(ToStamp(AValue).Days - qint64(EncodeDate(y, 1, 1))) + 1;
}

// The other Inc functions for fixed-length units end here. Adding 24 hours to -1.25 gives
// -64800000 + 86400000 = 21600000 ms, or 0.25, the same time on the next day; adding 1 to the
// double would give -0.25.
TDateTime IncMilliSecond(TDateTime AValue, qint64 ANumberOfMilliSeconds)
{
    return FromLinear(ToLinear(AValue) + ANumberOfMilliSeconds);
}

TDateTime IncDay(TDateTime AValue, qint64 ANumberOfDays)
{
    return IncMilliSecond(AValue, ANumberOfDays * kMSecsPerDay);
}

TDateTime IncWeek(TDateTime AValue, qint64 ANumberOfWeeks) { return IncDay(AValue, ANumberOfWeeks * 7); }

TDateTime IncHour(TDateTime AValue, qint64 ANumberOfHours)
{
    return IncMilliSecond(AValue, ANumberOfHours * 3600000);
}

TDateTime IncMinute(TDateTime AValue, qint64 ANumberOfMinutes)
{
    return IncMilliSecond(AValue, ANumberOfMinutes * 60000);
}

TDateTime IncSecond(TDateTime AValue, qint64 ANumberOfSeconds)
{
    return IncMilliSecond(AValue, ANumberOfSeconds * 1000);
}

// Moves by calendar months, keeps the time of day and shortens the day when the target month has
// fewer. It raises EConvertError if the start or the result lies outside years 1 to 9999.
TDateTime IncMonth(TDateTime AValue, int ANumberOfMonths)
{
    const TStamp s = ToStamp(AValue);
    int y, m, d;
    if (!DaysToDate(s.Days, y, m, d))
        throw EConvertError(QStringLiteral("Invalid argument to date encode"));
    // Months are counted from year 0, with January as 0. 2024-01-31 plus one is 24289, which is
    // year 2024, remainder 1, so February, and the day drops from 31 to 29.
    const qint64 months = qint64(y) * 12 + (m - 1) + ANumberOfMonths;
    // Rounds down for a negative count, which keeps nm within 1 to 12 until the year is checked.
    const qint64 ny = months >= 0 ? months / 12 : (months - 11) / 12;
    const int nm = int(months - ny * 12) + 1;
    if (ny < 1 || ny > 9999)
        throw EConvertError(QStringLiteral("Invalid argument to date encode"));
    const int nd = std::min(d, DaysInAMonth(int(ny), nm));
    return FromStamp(qint64(EncodeDate(int(ny), nm, nd)), s.MSecs);
}

TDateTime IncYear(TDateTime AValue, int ANumberOfYears)
{
    // The clamp keeps the month count within int. 200000 months are over 16000 years, so a clamped
    // move still leaves the valid years and IncMonth raises.
    return IncMonth(AValue, int(std::clamp<qint64>(qint64(ANumberOfYears) * 12, -200000, 200000)));
}

// The distance has no sign, so the order of the arguments does not matter. The functions below cut
// it down to whole units.
qint64 MilliSecondsBetween(TDateTime ANow, TDateTime AThen)
{
    return std::llabs(ToLinear(ANow) - ToLinear(AThen));
}

double DaySpan(TDateTime ANow, TDateTime AThen)
{
    return double(MilliSecondsBetween(ANow, AThen)) / double(kMSecsPerDay);
}

qint64 SecondsBetween(TDateTime ANow, TDateTime AThen) { return MilliSecondsBetween(ANow, AThen) / 1000; }
qint64 MinutesBetween(TDateTime ANow, TDateTime AThen) { return MilliSecondsBetween(ANow, AThen) / 60000; }
qint64 HoursBetween(TDateTime ANow, TDateTime AThen) { return MilliSecondsBetween(ANow, AThen) / 3600000; }
// Counts full 24-hour periods, not changes of date: from 23:00 to 01:00 the next day is 0 days.
int DaysBetween(TDateTime ANow, TDateTime AThen) { return int(MilliSecondsBetween(ANow, AThen) / kMSecsPerDay); }
int WeeksBetween(TDateTime ANow, TDateTime AThen) { return DaysBetween(ANow, AThen) / 7; }

// Delphi's approximations, which callers' month and age counts depend on.
int MonthsBetween(TDateTime ANow, TDateTime AThen) { return int(DaySpan(ANow, AThen) / 30.4375); }
// From 1 January 2023 to 1 January 2024 is 365 days, and 365 / 365.25 truncates to 0.
int YearsBetween(TDateTime ANow, TDateTime AThen) { return int(DaySpan(ANow, AThen) / 365.25); }

TDateTime StartOfAMonth(int AYear, int AMonth) { return EncodeDate(AYear, AMonth, 1); }

// The last millisecond of the month. A month out of range yields day 0, which EncodeDateTime
// rejects with EConvertError.
TDateTime EndOfAMonth(int AYear, int AMonth)
{
    return EncodeDateTime(AYear, AMonth, DaysInAMonth(AYear, AMonth), 23, 59, 59, 999);
}

// A date outside the calendar decodes to zeros, so this and the other month and year limits raise
// EConvertError for it.
TDateTime StartOfTheMonth(TDateTime AValue)
{
    int y, m, d;
    DecodeDate(AValue, y, m, d);
    return StartOfAMonth(y, m);
}

TDateTime EndOfTheMonth(TDateTime AValue)
{
    int y, m, d;
    DecodeDate(AValue, y, m, d);
    return EndOfAMonth(y, m);
}

TDateTime StartOfTheYear(TDateTime AValue) { return EncodeDate(YearOf(AValue), 1, 1); }
TDateTime EndOfTheYear(TDateTime AValue) { return EndOfAMonth(YearOf(AValue), 12); }
TDateTime StartOfTheDay(TDateTime AValue) { return DateOf(AValue); }
// Built through FromStamp, so that before day zero the time is subtracted as it should be.
TDateTime EndOfTheDay(TDateTime AValue) { return FromStamp(ToStamp(AValue).Days, kMSecsPerDay - 1); }

int DaysInMonth(TDateTime AValue)
{
    int y, m, d;
    DecodeDate(AValue, y, m, d);
    // Returns 0 for a date out of range, whose month decodes to 0.
    return DaysInAMonth(y, m);
}

// YearOf, MonthOf and DayOf return 0 for a date out of range.
int YearOf(TDateTime AValue) { int y, m, d; DecodeDate(AValue, y, m, d); return y; }
int MonthOf(TDateTime AValue) { int y, m, d; DecodeDate(AValue, y, m, d); return m; }
int DayOf(TDateTime AValue) { int y, m, d; DecodeDate(AValue, y, m, d); return d; }
int HourOf(TDateTime AValue) { return ToStamp(AValue).MSecs / 3600000; }
int MinuteOf(TDateTime AValue) { return ToStamp(AValue).MSecs / 60000 % 60; }
int SecondOf(TDateTime AValue) { return ToStamp(AValue).MSecs / 1000 % 60; }
int MilliSecondOf(TDateTime AValue) { return ToStamp(AValue).MSecs % 1000; }

// Comparing the raw doubles would be wrong before day zero: -1.75 is less than -1.25 yet means
// 18:00 against 06:00 of the same day. Both sides are also rounded to the millisecond first, which
// hides floating-point noise.
int CompareDateTime(TDateTime A, TDateTime B)
{
    const qint64 a = ToLinear(A), b = ToLinear(B);
    return a < b ? -1 : (a > b ? 1 : 0);
}

int CompareDate(TDateTime A, TDateTime B)
{
    const qint64 a = ToStamp(A).Days, b = ToStamp(B).Days;
    return a < b ? -1 : (a > b ? 1 : 0);
}

int CompareTime(TDateTime A, TDateTime B)
{
    const int a = ToStamp(A).MSecs, b = ToStamp(B).MSecs;
    return a < b ? -1 : (a > b ? 1 : 0);
}

bool SameDate(TDateTime A, TDateTime B) { return CompareDate(A, B) == 0; }
bool SameDateTime(TDateTime A, TDateTime B) { return CompareDateTime(A, B) == 0; }

// Reads the value as local wall time. A date outside years 1 to 9999 gives an invalid QDateTime.
QDateTime DateTimeToQDateTime(TDateTime AValue)
{
    const TStamp s = ToStamp(AValue);
    int y, m, d;
    if (!DaysToDate(s.Days, y, m, d))
        return QDateTime();
    const QDate date(y, m, d);
    const QTime time = QTime::fromMSecsSinceStartOfDay(s.MSecs);
    const QDateTime local(date, time, Qt::LocalTime);
    if (local.isValid())
        return local;
    // A wall time skipped by a daylight-saving change (Brazil's summer time
    // began at midnight until 2019) has no QDateTime: move it forward across
    // the gap, as the clocks did, rather than losing the date.
    const int offsetBefore = QDateTime(date.addDays(-1), time, Qt::LocalTime).offsetFromUtc();
    // The offset of the day before turns the skipped time into a real instant. If clocks jump from
    // 00:00 to 01:00 and the offset goes from -3 to -2 hours, 00:00 becomes 03:00 UTC, which then
    // reads as 01:00.
    const qint64 utc = QDateTime(date, time, Qt::UTC).toMSecsSinceEpoch() - qint64(offsetBefore) * 1000;
    return QDateTime::fromMSecsSinceEpoch(utc, Qt::LocalTime);
}

// Takes the date and time fields as the object shows them, in its own time zone. An invalid object
// gives 0, which cannot be told from midnight of 1899-12-30.
TDateTime QDateTimeToDateTime(const QDateTime &AValue)
{
    if (!AValue.isValid())
        return 0;
    return DateTimeFromParts(QDateToDateTime(AValue.date()), QTimeToDateTime(AValue.time()));
}

QDate DateTimeToQDate(TDateTime AValue)
{
    int y, m, d;
    if (!DaysToDate(ToStamp(AValue).Days, y, m, d))
        return QDate();
    return QDate(y, m, d);
}

TDateTime QDateToDateTime(const QDate &AValue)
{
    if (!AValue.isValid())
        return 0;
    return double(AValue.toJulianDay() - JulianDayOfZero());
}

QTime DateTimeToQTime(TDateTime AValue) { return QTime::fromMSecsSinceStartOfDay(ToStamp(AValue).MSecs); }

TDateTime QTimeToDateTime(const QTime &AValue)
{
    if (!AValue.isValid())
        return 0;
    return double(AValue.msecsSinceStartOfDay()) / double(kMSecsPerDay);
}

// Stays in UTC: no zone offset is applied here or in DateTimeToUnix.
TDateTime UnixToDateTime(qint64 AValue) { return FromLinear(AValue * 1000 + qint64(UnixDateDelta) * kMSecsPerDay); }

qint64 DateTimeToUnix(TDateTime AValue)
{
    const qint64 ms = ToLinear(AValue) - qint64(UnixDateDelta) * kMSecsPerDay;
    // Rounds down on both sides of 1970: -1 ms gives -((1 + 999) / 1000) = -1, and -1000 ms also
    // gives -1.
    return ms >= 0 ? ms / 1000 : -((-ms + 999) / 1000);
}

QString FormatDateTime(const QString &AFormat, TDateTime AValue, const TFormatSettings &ASettings)
{
    return TDateTimeFormatter(AValue, ASettings).Format(AFormat);
}

QString FormatDateTime(const QString &AFormat, TDateTime AValue)
{
    return FormatDateTime(AFormat, AValue, FormatSettings());
}

QString DateToStr(TDateTime AValue, const TFormatSettings &ASettings)
{
    return FormatDateTime(ASettings.ShortDateFormat, AValue, ASettings);
}

QString DateToStr(TDateTime AValue) { return DateToStr(AValue, FormatSettings()); }

QString TimeToStr(TDateTime AValue, const TFormatSettings &ASettings)
{
    return FormatDateTime(ASettings.LongTimeFormat, AValue, ASettings);
}

QString TimeToStr(TDateTime AValue) { return TimeToStr(AValue, FormatSettings()); }

QString DateTimeToStr(TDateTime AValue, const TFormatSettings &ASettings)
{
    // The "c" mask leaves the time out when it is exactly midnight.
    return FormatDateTime(QStringLiteral("c"), AValue, ASettings);
}

QString DateTimeToStr(TDateTime AValue) { return DateTimeToStr(AValue, FormatSettings()); }

bool TryStrToDate(const QString &AText, TDateTime &AValue, const TFormatSettings &ASettings)
{
    TScanner sc(AText);
    TDateTime r;
    // The whole text must be used up, blanks aside. The result goes through a local so that AValue
    // keeps its old value on failure.
    if (!sc.Date(r, ASettings) || !sc.AtEnd())
        return false;
    AValue = r;
    return true;
}

bool TryStrToDate(const QString &AText, TDateTime &AValue)
{
    return TryStrToDate(AText, AValue, FormatSettings());
}

TDateTime StrToDate(const QString &AText, const TFormatSettings &ASettings)
{
    TDateTime r;
    if (!TryStrToDate(AText, r, ASettings))
        throw EConvertError(Quoted(AText) + QStringLiteral(" is not a valid date"));
    return r;
}

TDateTime StrToDate(const QString &AText) { return StrToDate(AText, FormatSettings()); }

TDateTime StrToDateDef(const QString &AText, TDateTime ADefault, const TFormatSettings &ASettings)
{
    TDateTime r;
    return TryStrToDate(AText, r, ASettings) ? r : ADefault;
}

TDateTime StrToDateDef(const QString &AText, TDateTime ADefault)
{
    return StrToDateDef(AText, ADefault, FormatSettings());
}

bool TryStrToTime(const QString &AText, TDateTime &AValue, const TFormatSettings &ASettings)
{
    TScanner sc(AText);
    TDateTime r;
    // Follows TryStrToDate: nothing but blanks may remain, and AValue changes only on success.
    if (!sc.Time(r, ASettings) || !sc.AtEnd())
        return false;
    AValue = r;
    return true;
}

bool TryStrToTime(const QString &AText, TDateTime &AValue)
{
    return TryStrToTime(AText, AValue, FormatSettings());
}

TDateTime StrToTime(const QString &AText, const TFormatSettings &ASettings)
{
    TDateTime r;
    if (!TryStrToTime(AText, r, ASettings))
        throw EConvertError(Quoted(AText) + QStringLiteral(" is not a valid time"));
    return r;
}

TDateTime StrToTime(const QString &AText) { return StrToTime(AText, FormatSettings()); }

TDateTime StrToTimeDef(const QString &AText, TDateTime ADefault)
{
    TDateTime r;
    return TryStrToTime(AText, r) ? r : ADefault;
}

bool TryStrToDateTime(const QString &AText, TDateTime &AValue, const TFormatSettings &ASettings)
{
    // A date, a date and a time, or a time alone (on day zero), as Delphi reads them.
    TScanner sc(AText);
    TDateTime date, time = 0;
    // Being at the end straight after the date is tested first, so a date alone is midnight and
    // Time is not asked to read an empty rest.
    if (sc.Date(date, ASettings) && (sc.AtEnd() || (sc.Time(time, ASettings) && sc.AtEnd()))) {
        AValue = DateTimeFromParts(date, time);
        return true;
    }
    // Starts again from the beginning with a fresh scanner, as the failed attempt has already
    // moved the first one.
    return TryStrToTime(AText, AValue, ASettings);
}

bool TryStrToDateTime(const QString &AText, TDateTime &AValue)
{
    return TryStrToDateTime(AText, AValue, FormatSettings());
}

TDateTime StrToDateTime(const QString &AText, const TFormatSettings &ASettings)
{
    TDateTime r;
    if (!TryStrToDateTime(AText, r, ASettings))
        throw EConvertError(Quoted(AText) + QStringLiteral(" is not a valid date and time"));
    return r;
}

TDateTime StrToDateTime(const QString &AText) { return StrToDateTime(AText, FormatSettings()); }

TDateTime StrToDateTimeDef(const QString &AText, TDateTime ADefault, const TFormatSettings &ASettings)
{
    TDateTime r;
    return TryStrToDateTime(AText, r, ASettings) ? r : ADefault;
}

TDateTime StrToDateTimeDef(const QString &AText, TDateTime ADefault)
{
    return StrToDateTimeDef(AText, ADefault, FormatSettings());
}

// Writes the wall time as it is and adds the offset that relates it to UTC; the time itself is not
// converted.
QString DateToISO8601(TDateTime AValue, bool AInputIsUTC)
{
    const TFormatSettings &inv = TFormatSettings::Invariant();
    // The separators are quoted, so they are copied literally and not replaced by those of the
    // settings. Minutes use "nn", which cannot be taken for the month.
    QString r = FormatDateTime(QStringLiteral("yyyy'-'mm'-'dd'T'hh':'nn':'ss'.'zzz"), AValue, inv);
    int offset = 0;
    if (!AInputIsUTC) {
        const QDateTime local = DateTimeToQDateTime(AValue);
        offset = local.isValid() ? LocalOffsetSeconds(local) / 60 : 0;
    }
    // A local time whose offset is zero also ends in 'Z'. Otherwise the sign is written apart from
    // the magnitude: -180 minutes gives "-03:00".
    if (offset == 0)
        return r + QLatin1Char('Z');
    const int a = std::abs(offset);
    return r + (offset < 0 ? QLatin1Char('-') : QLatin1Char('+')) + Pad(a / 60, 2) + QLatin1Char(':')
           + Pad(a % 60, 2);
}

bool TryISO8601ToDate(const QString &AText, TDateTime &AValue, bool AReturnUTC)
{
    const QStringView s = QStringView(AText).trimmed();
    int pos = 0, y, m, d, hh = 0, nn = 0, ss = 0, ms = 0;
    if (!ParseDigits(s, pos, 4, y))
        return false;
    // The character after the year selects the form with or without hyphens, and both separators
    // must then agree with it.
    const bool extended = pos < s.size() && s.at(pos) == QLatin1Char('-');
    if (!ParseSeparator(s, pos, QLatin1Char('-'), extended) || !ParseDigits(s, pos, 2, m)
        || !ParseSeparator(s, pos, QLatin1Char('-'), extended) || !ParseDigits(s, pos, 2, d))
        return false;
    TDateTime date, time = 0;
    if (!TryEncodeDate(y, m, d, date))
        return false;
    int offsetMinutes = 0;
    if (pos < s.size() && (s.at(pos) == QLatin1Char('T') || s.at(pos) == QLatin1Char(' '))) {
        ++pos;
        // The time chooses its form separately from the date, by looking for a colon after the two
        // hour digits.
        const bool ext = pos + 2 < s.size() && s.at(pos + 2) == QLatin1Char(':');
        if (!ParseDigits(s, pos, 2, hh) || !ParseSeparator(s, pos, QLatin1Char(':'), ext)
            || !ParseDigits(s, pos, 2, nn))
            return false;
        // Seconds are optional. A digit or a colon here announces them; anything else is left for
        // the zone check below.
        if (pos < s.size() && (s.at(pos).isDigit() || s.at(pos) == QLatin1Char(':'))) {
            if (!ParseSeparator(s, pos, QLatin1Char(':'), ext) || !ParseDigits(s, pos, 2, ss))
                return false;
            if (pos < s.size() && (s.at(pos) == QLatin1Char('.') || s.at(pos) == QLatin1Char(','))) {
                ++pos;
                int digits = 0;
                while (pos < s.size() && s.at(pos) >= QLatin1Char('0') && s.at(pos) <= QLatin1Char('9')) {
                    if (digits < 3)
                        ms = ms * 10 + (s.at(pos).unicode() - '0');
                    ++digits;
                    ++pos;
                }
                if (digits == 0)
                    return false;
                for (int k = digits; k < 3; ++k)
                    ms *= 10;
            }
        }
        if (!TryEncodeTime(hh, nn, ss, ms, time))
            return false;
        // With neither 'Z' nor an offset, offsetMinutes stays 0 and the text is read as UTC.
        if (pos < s.size() && s.at(pos) == QLatin1Char('Z')) {
            ++pos;
        } else if (pos < s.size() && (s.at(pos) == QLatin1Char('+') || s.at(pos) == QLatin1Char('-'))) {
            const int sign = s.at(pos) == QLatin1Char('-') ? -1 : 1;
            ++pos;
            int oh, om = 0;
            if (!ParseDigits(s, pos, 2, oh))
                return false;
            // Offset minutes may be absent, attached or set off by a colon: "-03", "-0300" and
            // "-03:00" are equal.
            if (pos < s.size()) {
                const bool colon = s.at(pos) == QLatin1Char(':');
                if (!ParseSeparator(s, pos, QLatin1Char(':'), colon) || !ParseDigits(s, pos, 2, om))
                    return false;
            }
            if (oh > 23 || om > 59)
                return false;
            offsetMinutes = sign * (oh * 60 + om);
        }
    }
    if (pos != s.size())
        return false;
    // Subtracting the offset gives UTC: 10:00 at -03:00 is 10:00 + 3 h = 13:00. The linear count
    // keeps this right across day zero.
    qint64 utc = ToLinear(DateTimeFromParts(date, time)) - qint64(offsetMinutes) * 60000;
    // Adds the local offset in force at that instant. This applies to a text with no time as well:
    // "2024-01-31" is midnight UTC, which in a zone at -03:00 becomes 21:00 on the 30th.
    if (!AReturnUTC) {
        const QDateTime u = QDateTime::fromMSecsSinceEpoch(
            utc - qint64(UnixDateDelta) * kMSecsPerDay, Qt::UTC);
        if (!u.isValid())
            return false;
        utc += qint64(u.toLocalTime().offsetFromUtc()) * 1000;
    }
    AValue = FromLinear(utc);
    return true;
}

TDateTime ISO8601ToDate(const QString &AText, bool AReturnUTC)
{
    TDateTime r;
    if (!TryISO8601ToDate(AText, r, AReturnUTC))
        throw EConvertError(Quoted(AText) + QStringLiteral(" is not a valid date and time"));
    return r;
}
