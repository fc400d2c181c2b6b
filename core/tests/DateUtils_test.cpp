/*
 * Checks date serials, calendar arithmetic, Qt conversions, mask formatting, text parsing and ISO
 * 8601 reading against tables and worked dates. A table row reaches its parameterised test through
 * GetParam, and rows expected to fail go through ConvertErrorOf so that the exact message is
 * compared. DT builds most expected values with the encoder itself, so the literal serials in
 * kSerials are what anchor the rest. Format and parse calls made without settings expect the
 * process settings to be pt-BR already. Two tests change the TZ variable of the whole process
 * through UnderTimeZone, which restores it at scope end.
 */
#include <gtest/gtest.h>

#include <QDate>
#include <QDateTime>
#include <cmath>
#include <ctime>
#include <limits>
#include <ostream>

#include "DateUtils.h"
#include "Exception.h"
#include "FormatSettings.h"

namespace {

// Failure lines name the row instead of dumping its bytes.
template <class T>
auto operator<<(std::ostream &AOut, const T &ACase) -> decltype(ACase.nome, AOut)
{
    // The trailing return type mentions ACase.nome, so for a type without that member substitution
    // fails, the overload drops out and gtest prints the value its usual way. A new case struct
    // gets readable failures by having a nome.
    return AOut << ACase.nome;
}

// Parts left out count as zero, so DT(2024, 1, 15) is midnight, serial 45306.0. Impossible parts
// raise as they do in EncodeDateTime, so a mistyped expected date fails its test.
TDateTime DT(int y, int m, int d, int h = 0, int n = 0, int s = 0, int ms = 0)
{
    return EncodeDateTime(y, m, d, h, n, s, ms);
}

// Returns the message of the EConvertError that the action raises. When nothing is raised the
// marker text comes back instead, so the caller's EXPECT_EQ fails and shows why. An exception of
// another type is not caught here and fails the test through gtest.
template <class F>
QString ConvertErrorOf(F &&AAction)
{
    try {
        AAction();
    } catch (const EConvertError &e) {
        return e.Message();
    }
    return QStringLiteral("<no EConvertError>");
}

// --- encoding and decoding ---------------------------------------------------

struct SerialCase {
    // Becomes the last part of the test's name, so within a table it must be unique and made of
    // ASCII letters, digits and underscores.
    const char *nome;
    int y, m, d, h, n, s, ms;
    // Days since 1899-12-30. For a negative value the whole part counts days back, but the
    // fraction is still the time elapsed since that day's midnight: -1.25 is one day back at
    // 06:00, not 30 hours back.
    double serial;
};

// Literal serials, worked out apart from the encoder. Noon on 2024-01-15 is 45306 + 12/24 =
// 45306.5. 1900-03-01 is 61 because 1900-01-01 is 2, February starts at 33 and has 28 days; a
// calendar that took 1900 for a leap year would give 62.
const SerialCase kSerials[] = {
    {"epoch", 1899, 12, 30, 0, 0, 0, 0, 0.0},
    {"y2k", 2000, 1, 1, 0, 0, 0, 0, 36526.0},
    {"unix_epoch", 1970, 1, 1, 0, 0, 0, 0, 25569.0},
    {"leap_day", 2024, 2, 29, 0, 0, 0, 0, 45351.0},
    {"noon", 2024, 1, 15, 12, 0, 0, 0, 45306.5},
    {"day_before_epoch_time_is_absolute", 1899, 12, 29, 6, 0, 0, 0, -1.25},
    {"first_representable_day", 1, 1, 1, 0, 0, 0, 0, -693593.0},
    {"last_representable_moment", 9999, 12, 31, 23, 59, 59, 999, 2958465.0 + 86399999.0 / 86400000.0},
    {"year_1900_not_leap", 1900, 3, 1, 0, 0, 0, 0, 61.0},
};

class DateSerial : public testing::TestWithParam<SerialCase> {};

TEST_P(DateSerial, EncodesAndDecodesBothWays)
{
    const SerialCase &c = GetParam();
    // A day number plus a fraction is rounded to the nearest double, so this comparison allows the
    // few last-place units that EXPECT_DOUBLE_EQ accepts.
    EXPECT_DOUBLE_EQ(EncodeDateTime(c.y, c.m, c.d, c.h, c.n, c.s, c.ms), c.serial);
    int y, m, d, h, n, s, ms;
    // Decodes the literal from the table, not the encoder's result, so a mistake shared by both
    // directions cannot cancel out.
    DecodeDateTime(c.serial, y, m, d, h, n, s, ms);
    EXPECT_EQ(y, c.y);
    EXPECT_EQ(m, c.m);
    EXPECT_EQ(d, c.d);
    EXPECT_EQ(h, c.h);
    EXPECT_EQ(n, c.n);
    EXPECT_EQ(s, c.s);
    EXPECT_EQ(ms, c.ms);
}

// The lambda names each instance after its row, as in
// Tabela/DateSerial.EncodesAndDecodesBothWays/noon, so one row can be picked with a test filter.
// The other tables do the same.
INSTANTIATE_TEST_SUITE_P(Tabela, DateSerial, testing::ValuesIn(kSerials),
                         [](const auto &info) { return std::string(info.param.nome); });

struct EncodeErrorCase {
    const char *nome;
    int y, m, d, h, n, s, ms;
    // The date half and the time half have different texts, so the message also shows which half
    // refused the row.
    const char *message;
};

// Each row has a single bad part. INT_MAX as the year would overflow an int in a product such as
// year * 365, so the range has to be checked before the arithmetic. February 29 fails in 1900
// because a century year is leap only when 400 divides it.
const EncodeErrorCase kEncodeErrors[] = {
    {"year_zero", 0, 1, 1, 0, 0, 0, 0, "Invalid argument to date encode"},
    {"year_10000", 10000, 1, 1, 0, 0, 0, 0, "Invalid argument to date encode"},
    {"year_huge", std::numeric_limits<int>::max(), 1, 1, 0, 0, 0, 0, "Invalid argument to date encode"},
    {"month_13", 2024, 13, 1, 0, 0, 0, 0, "Invalid argument to date encode"},
    {"month_zero", 2024, 0, 1, 0, 0, 0, 0, "Invalid argument to date encode"},
    {"day_zero", 2024, 1, 0, 0, 0, 0, 0, "Invalid argument to date encode"},
    {"feb_29_common_year", 2023, 2, 29, 0, 0, 0, 0, "Invalid argument to date encode"},
    {"feb_29_1900", 1900, 2, 29, 0, 0, 0, 0, "Invalid argument to date encode"},
    {"april_31", 2024, 4, 31, 0, 0, 0, 0, "Invalid argument to date encode"},
    {"hour_24", 2024, 1, 1, 24, 0, 0, 0, "Invalid argument to time encode"},
    {"minute_60", 2024, 1, 1, 0, 60, 0, 0, "Invalid argument to time encode"},
    {"second_60", 2024, 1, 1, 0, 0, 60, 0, "Invalid argument to time encode"},
    {"msec_1000", 2024, 1, 1, 0, 0, 0, 1000, "Invalid argument to time encode"},
    {"negative_hour", 2024, 1, 1, -1, 0, 0, 0, "Invalid argument to time encode"},
};

class EncodeError : public testing::TestWithParam<EncodeErrorCase> {};

TEST_P(EncodeError, RaisesDelphiText)
{
    const EncodeErrorCase &c = GetParam();
    EXPECT_EQ(ConvertErrorOf([&] { EncodeDateTime(c.y, c.m, c.d, c.h, c.n, c.s, c.ms); }),
              QString::fromLatin1(c.message));
    // The Try form reports failure by its result and must leave the output as it was; 123.0 is an
    // arbitrary starting value that no row encodes to.
    TDateTime untouched = 123.0;
    EXPECT_FALSE(TryEncodeDateTime(c.y, c.m, c.d, c.h, c.n, c.s, c.ms, untouched));
    EXPECT_EQ(untouched, 123.0);
}

INSTANTIATE_TEST_SUITE_P(Tabela, EncodeError, testing::ValuesIn(kEncodeErrors),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST(DateUtils, DecodeRoundsToTheMillisecondAsDelphi)
{
    // 23:59:59.9996 is closer to midnight than to .999: the day moves on.
    int y, m, d, h, n, s, ms;
    DecodeDateTime(45306.0 + (86400000.0 - 0.4) / 86400000.0, y, m, d, h, n, s, ms);
    EXPECT_EQ(QDate(y, m, d), QDate(2024, 1, 16));
    // With no negative parts, a zero sum means that hour, minute, second and millisecond are all
    // zero.
    EXPECT_EQ(h + n + s + ms, 0);
    // 1234.4 ms is nearer to 1234, so it decodes as 1 s and 234 ms; 0.6 ms after noon is nearer to
    // 1. Together with the midnight case this tells rounding from truncation.
    DecodeTime(45306.0 + 1234.4 / 86400000.0, h, n, s, ms);
    EXPECT_EQ(s * 1000 + ms, 1234);
    EXPECT_EQ(MilliSecondOf(0.5 + 0.6 / 86400000.0), 1);
}

TEST(DateUtils, DecodeAgreesWithTheGregorianCalendarOnEveryDayOfTheRange)
{
    // Every day from 0001-01-01 to 9999-12-31, against QDate's own calendar.
    const qint64 lZero = QDate(1899, 12, 30).toJulianDay();
    // The loop covers 3,652,059 days, so it gives up after five mismatches and does not flood the
    // log when the algorithm is wrong throughout.
    int lErros = 0;
    for (qint64 lDia = -693593; lDia <= 2958465 && lErros < 5; ++lDia) {
        int y = 0, m = 0, d = 0;
        DecodeDate(double(lDia), y, m, d);
        // Serial 0 is the Julian day in lZero, so the day wanted is lZero + lDia. Impossible parts
        // make an invalid QDate, which differs from the valid one and is reported too.
        if (QDate(y, m, d) != QDate::fromJulianDay(lZero + lDia)) {
            ADD_FAILURE() << "day " << lDia << " decoded as " << y << '-' << m << '-' << d;
            ++lErros;
        }
    }
}

TEST(DateUtils, DecodeOutOfRangeGivesZeroDateAndNonFiniteRaises)
{
    // Starting from -1 shows that the zeros checked below were written by the call.
    int y = -1, m = -1, d = -1;
    // 3.0e6 lies past 2958465, the last day of 9999. Such a value is still a usable number, so it
    // decodes to year, month and day 0 and does not raise.
    DecodeDate(3.0e6, y, m, d);
    EXPECT_EQ(y + m + d, 0);
    EXPECT_FALSE(DateTimeToQDate(-1.0e6).isValid());
    // The mask asks for a month name while the decoded month is 0, so the name lookup has to cope
    // with an index that names no month.
    EXPECT_NO_THROW(FormatDateTime(QStringLiteral("dd mmmm yyyy ddd"), 3.0e6));
    EXPECT_THROW(DecodeDate(std::nan(""), y, m, d), EInvalidOp);
    EXPECT_THROW(DecodeDate(std::numeric_limits<double>::infinity(), y, m, d), EInvalidOp);
    // Finite, but far beyond what a 64-bit count of days or milliseconds can hold, so it raises
    // like NaN and infinity and not like 3.0e6.
    EXPECT_THROW(DecodeDate(1.0e300, y, m, d), EInvalidOp);
}

struct DayOfWeekCase {
    const char *nome;
    double value;
    int delphi;  // 1 = Sunday
    int iso;     // 1 = Monday
};

// Day 0 is a Saturday. Negative values drop their fraction towards zero: -6.5 is day -6, a Sunday,
// and -1.25 is day -1, a Friday. Rounding down would give day -7 and day -2, one weekday too
// early.
const DayOfWeekCase kDaysOfWeek[] = {
    {"monday_2024_01_15", 45306.75, 2, 1},
    {"epoch_saturday", 0.0, 7, 6},
    {"sunday_before_epoch", -6.5, 1, 7},
    {"friday_before_epoch", -1.25, 6, 5},
    {"first_day_monday", -693593.0, 2, 1},
};

class DayOfWeekTable : public testing::TestWithParam<DayOfWeekCase> {};

TEST_P(DayOfWeekTable, MatchesCalendar)
{
    // The two functions have similar names but different numbering: Sunday is 1 in the first and 7
    // in the second. One maps to the other as (delphi + 5) % 7 + 1, so Saturday's 7 becomes 12 % 7
    // + 1 = 6.
    EXPECT_EQ(DayOfWeek(GetParam().value), GetParam().delphi);
    EXPECT_EQ(DayOfTheWeek(GetParam().value), GetParam().iso);
}

INSTANTIATE_TEST_SUITE_P(Tabela, DayOfWeekTable, testing::ValuesIn(kDaysOfWeek),
                         [](const auto &info) { return std::string(info.param.nome); });

// --- arithmetic --------------------------------------------------------------

TEST(DateUtils, IncMonthClampsToTheMonthEndAndKeepsTheTime)
{
    // The step defaults to one month. January 31 has no counterpart in February, so the day drops
    // to the last of the month, 29 in 2024 and 28 in 2023, while 10:30 is kept. Stepping back
    // afterwards would therefore not return to the 31st.
    EXPECT_DOUBLE_EQ(IncMonth(DT(2024, 1, 31, 10, 30)), DT(2024, 2, 29, 10, 30));
    EXPECT_DOUBLE_EQ(IncMonth(DT(2023, 1, 31)), DT(2023, 2, 28));
    EXPECT_DOUBLE_EQ(IncMonth(DT(2024, 3, 31), -1), DT(2024, 2, 29));
    // Counted in months from year 0, January 2024 is 2024 * 12 + 0 = 24288; minus 13 is 24275 =
    // 2022 * 12 + 11, December 2022.
    EXPECT_DOUBLE_EQ(IncMonth(DT(2024, 1, 15), -13), DT(2022, 12, 15));
    EXPECT_DOUBLE_EQ(IncMonth(DT(2024, 11, 30), 3), DT(2025, 2, 28));
    EXPECT_DOUBLE_EQ(IncYear(DT(2024, 2, 29, 8)), DT(2025, 2, 28, 8));
    // A result in year 10000 raises the encoder's own text.
    EXPECT_EQ(ConvertErrorOf([] { IncYear(DT(9999, 6, 1), 1); }), QStringLiteral("Invalid argument to date encode"));
    // INT_MIN has no positive counterpart in int, so code that negates the step or adds it in int
    // would overflow; the request must end in the ordinary range error.
    EXPECT_EQ(ConvertErrorOf([] { IncMonth(DT(2024, 1, 1), std::numeric_limits<int>::min()); }),
              QStringLiteral("Invalid argument to date encode"));
}

TEST(DateUtils, IncrementsCrossMidnightAndTheEpochForwards)
{
    EXPECT_DOUBLE_EQ(IncSecond(DT(2024, 1, 15, 23, 59, 59)), DT(2024, 1, 16));
    EXPECT_DOUBLE_EQ(IncMinute(DT(2024, 1, 1), -1), DT(2023, 12, 31, 23, 59));
    // 2024 is a leap year, so the two days from the 28th pass through the 29th and end on March 1,
    // still at noon.
    EXPECT_DOUBLE_EQ(IncDay(DT(2024, 2, 28, 12), 2), DT(2024, 3, 1, 12));
    // Adding to the raw double before 1899-12-30 would run the clock backwards:
    // 1899-12-29 18:00 plus 12 hours is 1899-12-30 06:00, not 1899-12-29 06:00.
    EXPECT_DOUBLE_EQ(IncHour(-1.75, 12), 0.25);
    // The way back: 1899-12-30 06:00 less 12 hours is the 29th at 18:00. Plain subtraction gives
    // -0.25, which reads as 06:00 on the 30th again.
    EXPECT_DOUBLE_EQ(IncHour(0.25, -12), -1.75);
}

TEST(DateUtils, BetweenCountsWholeUnitsEitherWay)
{
    // The pair is 4 days, 23 hours and 59 minutes apart, so it counts as 4 days and 119 hours.
    // Unfinished units are dropped, and the order of the arguments does not change the sign.
    const TDateTime a = DT(2024, 1, 15, 10), b = DT(2024, 1, 20, 9, 59);
    EXPECT_EQ(DaysBetween(a, b), 4);
    EXPECT_EQ(DaysBetween(b, a), 4);
    EXPECT_EQ(HoursBetween(a, b), 119);
    // One minute apart in floating point is 0.99999... minutes; counting in
    // whole milliseconds does not lose it.
    EXPECT_EQ(MinutesBetween(45306.0, 45306.0 + 1.0 / 1440.0), 1);
    // The gap is 1.001 seconds. Counting changes of the second on the clock would give 2.
    EXPECT_EQ(SecondsBetween(DT(2024, 1, 1, 0, 0, 0, 999), DT(2024, 1, 1, 0, 0, 2)), 1);
    // The twelfth month would be complete only on January 1, 2025.
    EXPECT_EQ(MonthsBetween(DT(2024, 1, 1), DT(2024, 12, 31)), 11);
    // This pair and the next sit on either side of the 24th anniversary of a leap day, to show
    // that the year is counted only once it is complete.
    EXPECT_EQ(YearsBetween(DT(2000, 2, 29), DT(2024, 2, 28)), 23);
    EXPECT_EQ(YearsBetween(DT(2000, 2, 29), DT(2024, 3, 1)), 24);
    // Subtracting the raw values would give 2.0 days, so both have to be put on a continuous scale
    // before the difference is taken.
    EXPECT_EQ(DaysBetween(-1.75, 0.25), 0);  // 12 hours apart across the epoch
}

TEST(DateUtils, MonthAndDayBounds)
{
    const TDateTime v = DT(2024, 2, 10, 8, 15);
    EXPECT_DOUBLE_EQ(StartOfTheMonth(v), DT(2024, 2, 1));
    // The end of a month or day is its last whole millisecond, not the next midnight, so the bound
    // still belongs to the same date.
    EXPECT_DOUBLE_EQ(EndOfTheMonth(v), DT(2024, 2, 29, 23, 59, 59, 999));
    EXPECT_DOUBLE_EQ(StartOfTheDay(v), DT(2024, 2, 10));
    EXPECT_DOUBLE_EQ(EndOfTheDay(v), DT(2024, 2, 10, 23, 59, 59, 999));
    EXPECT_DOUBLE_EQ(DateOf(v), DT(2024, 2, 10));
    // 08:15 is 495 of the day's 1440 minutes, 0.34375, which a double holds exactly even beside
    // the day number. That allows the tight tolerance.
    EXPECT_NEAR(TimeOf(v), (8 * 60 + 15) / 1440.0, 1e-12);
    EXPECT_EQ(DaysInMonth(v), 29);
    EXPECT_EQ(DaysInMonth(DT(1900, 2, 1)), 28);
    EXPECT_EQ(DayOfTheYear(DT(2024, 12, 31)), 366);
    EXPECT_TRUE(SameDate(v, DT(2024, 2, 10, 23, 59)));
    // One millisecond is enough for the comparison to see a difference; -1 means the first
    // argument is the earlier.
    EXPECT_EQ(CompareDateTime(v, IncMilliSecond(v)), -1);
}

// --- Qt bridges ----------------------------------------------------------------

TEST(DateUtils, QtBridgesKeepTheWallClock)
{
    const QDateTime qt(QDate(2024, 1, 15), QTime(10, 30, 15, 123), Qt::LocalTime);
    // The bridges carry over the date and time fields as they read on the clock, with no shift
    // between zones, so the expected serial is the same on a machine in any zone.
    const TDateTime v = QDateTimeToDateTime(qt);
    EXPECT_DOUBLE_EQ(v, DT(2024, 1, 15, 10, 30, 15, 123));
    EXPECT_EQ(DateTimeToQDateTime(v), qt);
    EXPECT_EQ(DateTimeToQDateTime(v).timeSpec(), Qt::LocalTime);
    EXPECT_EQ(DateTimeToQDate(v), QDate(2024, 1, 15));
    EXPECT_EQ(DateTimeToQTime(v), QTime(10, 30, 15, 123));
    EXPECT_EQ(DateTimeToQDateTime(-1.25), QDateTime(QDate(1899, 12, 29), QTime(6, 0), Qt::LocalTime));
    // An invalid Qt date or date-time becomes 0.0, which is also 1899-12-30 at midnight. A caller
    // that has to tell the two apart must check validity before converting.
    EXPECT_EQ(QDateToDateTime(QDate()), 0.0);
    EXPECT_EQ(QDateTimeToDateTime(QDateTime()), 0.0);
    EXPECT_EQ(QDateTimeToDateTime(QDateTime(QDate(1899, 12, 29), QTime(18, 0))), -1.75);
    // In the other direction, a serial outside years 1 to 9999 becomes an invalid QDateTime.
    EXPECT_FALSE(DateTimeToQDateTime(5.0e6).isValid());
    // The serial is taken as UTC here: one day and one second after 1970-01-01 is 86400 + 1.
    EXPECT_EQ(DateTimeToUnix(DT(1970, 1, 2, 0, 0, 1)), 86401);
    // 45306.4375 - 25569 = 19737.4375 days, and times 86400 that is 1705314600.
    EXPECT_DOUBLE_EQ(UnixToDateTime(1705314600), DT(2024, 1, 15, 10, 30));
}

// Runs a test under another time zone and puts the machine's back.
class UnderTimeZone {
public:
    // The initialisers read the old state before the body overwrites it. The environment belongs
    // to the whole process, so no other thread should be reading it or the local time while an
    // object is alive. Nested objects restore in reverse order.
    explicit UnderTimeZone(const char *AZone) : FHad(qEnvironmentVariableIsSet("TZ")), FOld(qgetenv("TZ"))
    {
        qputenv("TZ", AZone);
        // The C library keeps its own copy of the zone rules; tzset makes it read TZ again.
        tzset();
    }
    // Being a destructor, this also runs when an ASSERT leaves the test early, so a failure does
    // not pass its zone on to later tests.
    ~UnderTimeZone()
    {
        if (FHad)
            qputenv("TZ", FOld);
        else
            qunsetenv("TZ");
        tzset();
    }

private:
    // Kept apart from FOld because qgetenv gives an empty array for an unset variable as well. An
    // empty TZ means UTC while an unset one means the system's zone, so the two have to be
    // restored differently.
    bool FHad;
    QByteArray FOld;
};

TEST(DateUtils, MidnightSkippedBySummerTimeKeepsItsDate)
{
    // Sao Paulo clocks went from 23:59:59 on 2018-11-03 to 01:00 on 2018-11-04.
    const UnderTimeZone zone("America/Sao_Paulo");
    const TDateTime v = DT(2018, 11, 4);
    const QDateTime qt = DateTimeToQDateTime(v);
    // Local midnight does not exist on that day, so the conversion has to settle on a moment that
    // does. It must be on the 4th, not an hour back on the 3rd.
    ASSERT_TRUE(qt.isValid());
    EXPECT_EQ(qt.date(), QDate(2018, 11, 4));
    // The time may have moved past the gap, so only the date is compared; 10:00 lies outside the
    // gap and must come back unchanged.
    EXPECT_EQ(DateOf(QDateTimeToDateTime(qt)), v);
    EXPECT_EQ(DateTimeToQDateTime(DT(2018, 11, 4, 10)).time(), QTime(10, 0));
}

TEST(DateUtils, NowIsTheLocalClockAndFollowsAChangedZone)
{
    // The difference in days times MSecsPerDay gives milliseconds. Two seconds leave room for the
    // two clocks being read one after the other, yet are far less than any step between zone
    // offsets.
    const auto lPerto = [](TDateTime AValor) {
        return std::abs(AValor - QDateTimeToDateTime(QDateTime::currentDateTime())) * MSecsPerDay < 2000;
    };
    EXPECT_TRUE(lPerto(Now()));
    {
        // The inner block puts the old zone back before the last check, so Now has to follow the
        // change both ways; an offset remembered from the first call would fail.
        const UnderTimeZone zone("Asia/Kathmandu");  // +05:45, far from the machine's
        EXPECT_TRUE(lPerto(Now()));
    }
    EXPECT_TRUE(lPerto(Now()));
}

// --- FormatDateTime ------------------------------------------------------------

struct FormatCase {
    const char *nome;
    // A mask where mm depends on its neighbours: after hh or before ss it means minutes, so hh:mm
    // gives 14:07 and mm:ss gives 07:09, while in dd/mm/yyyy it is month 01. Three or more m stay
    // a month name even before ss. An empty mask acts as c.
    const char *format;
    // UTF-8, like the mask, since some rows hold accented literals.
    const char *expected;
};

// Friday 2024-01-05 14:07:09.045
const FormatCase kFormats[] = {
    {"short_date", "dd/mm/yyyy", "05/01/2024"},
    {"no_leading_zeros", "d/m/yy", "5/1/24"},
    {"single_y_is_two_digits", "y", "24"},
    {"mm_after_hh_is_minutes", "hh:mm", "14:07"},
    {"mm_before_ss_is_minutes", "mm:ss", "07:09"},
    {"m_after_h_single", "h:m:s", "14:7:9"},
    {"full_time", "hh:nn:ss.zzz", "14:07:09.045"},
    {"single_z", "s z", "9 45"},
    {"iso_like", "yyyy-mm-dd\"T\"hh:nn:ss", "2024-01-05T14:07:09"},
    {"compact", "yyyymmddhhnnss", "20240105140709"},
    {"day_names", "ddd dddd", "sex sexta-feira"},
    {"month_names", "mmm mmmm", "jan janeiro"},
    {"month_name_case_insensitive", "MMMM", "janeiro"},
    {"mmm_before_ss_is_still_month", "mmm ss", "jan 09"},
    {"ddddd_short_date", "ddddd", "05/01/2024"},
    {"dddddd_long_date", "dddddd", "sexta-feira, 5 de janeiro de 2024"},
    {"c_with_time", "c", "05/01/2024 14:07:09"},
    {"empty_is_c", "", "05/01/2024 14:07:09"},
    {"t_short_time", "t", "14:07"},
    {"tt_long_time", "tt", "14:07:09"},
    {"quoted_tokens_are_literal", "'hh' hh \"mm\"", "hh 14 mm"},
    {"quoted_words", "dd 'de' mmmm 'de' yyyy", "05 de janeiro de 2024"},
    {"unterminated_quote", "yyyy 'fim", "2024 fim"},
    {"other_chars_literal", "dd-mm-yyyy hh.nn [x]", "05-01-2024 14.07 [x]"},
    {"ampm_lower", "hh am/pm", "02 pm"},
    {"ampm_upper", "h:nn AM/PM", "2:07 PM"},
    {"ampm_mixed_case", "h Am/Pm", "2 Pm"},
    {"a_p", "h a/p", "2 p"},
    {"am_pm_of_other_hour_does_not_apply", "hh hh am/pm", "14 02 pm"},
    {"era_year", "e", "2024"},
    {"lone_a_is_literal", "a", "a"},
    {"non_ascii_literal", "dd 'às' hh\u00bah", "05 às 14\u00ba14"},
};

// Two rules here need the mask to be read beyond the current token. An am/pm marker switches only
// the hour just before it to 12 hours, so "hh hh am/pm" gives "14 02 pm". A quote left open runs
// to the end of the mask, so "yyyy 'fim" gives "2024 fim".
class FormatDateTimeTable : public testing::TestWithParam<FormatCase> {};

TEST_P(FormatDateTimeTable, PtBR)
{
    // Month 1 and minute 7 differ, so a mask that takes one for the other shows it, and the small
    // values expose missing or extra leading zeros.
    const TDateTime v = DT(2024, 1, 5, 14, 7, 9, 45);
    EXPECT_EQ(FormatDateTime(QString::fromUtf8(GetParam().format), v, TFormatSettings::PtBR()),
              QString::fromUtf8(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(Tabela, FormatDateTimeTable, testing::ValuesIn(kFormats),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST(FormatDateTime, TwelveHourClockAtMidnightAndNoon)
{
    const TFormatSettings fs = TFormatSettings::Invariant();
    const QString f = QStringLiteral("h:nn am/pm");
    // On the 12-hour clock hours 0 and 12 both print as 12, and only the marker tells them apart;
    // other hours print modulo 12, so 23 is 11.
    EXPECT_EQ(FormatDateTime(f, DT(2024, 1, 5, 0, 30), fs), QStringLiteral("12:30 am"));
    EXPECT_EQ(FormatDateTime(f, DT(2024, 1, 5, 12, 0), fs), QStringLiteral("12:00 pm"));
    EXPECT_EQ(FormatDateTime(f, DT(2024, 1, 5, 11, 59), fs), QStringLiteral("11:59 am"));
    // The ampm token gives PM although the mask is in lower case, whereas am/pm takes its case
    // from the mask.
    EXPECT_EQ(FormatDateTime(QStringLiteral("hh ampm"), DT(2024, 1, 5, 23), fs), QStringLiteral("11 PM"));
}

TEST(FormatDateTime, SeparatorsComeFromTheSettings)
{
    // In a mask, / and : are placeholders for the settings' separators, not literal characters.
    // That is why one mask gives 05-01-2024 14.07 here.
    TFormatSettings fs = TFormatSettings::PtBR();
    fs.DateSeparator = QLatin1Char('-');
    fs.TimeSeparator = QLatin1Char('.');
    EXPECT_EQ(FormatDateTime(QStringLiteral("dd/mm/yyyy hh:nn"), DT(2024, 1, 5, 14, 7), fs),
              QStringLiteral("05-01-2024 14.07"));
}

TEST(FormatDateTime, UsesTheProcessSettingsAndBeforeEpochValues)
{
    // The time before day zero comes from the size of the fraction: 0.25 is 06:00, not 18:00.
    EXPECT_EQ(FormatDateTime(QStringLiteral("dd/mm/yyyy hh:nn"), -1.25), QStringLiteral("29/12/1899 06:00"));
    EXPECT_EQ(DateToStr(45306.0), QStringLiteral("15/01/2024"));
    EXPECT_EQ(TimeToStr(45306.75), QStringLiteral("18:00:00"));
    // At exact midnight the time is left out; one second later it appears in full.
    EXPECT_EQ(DateTimeToStr(45306.0), QStringLiteral("15/01/2024"));
    EXPECT_EQ(DateTimeToStr(DT(2024, 1, 15, 0, 0, 1)), QStringLiteral("15/01/2024 00:00:01"));
}

TEST(FormatDateTime, SelfNamingSettingsMaskDoesNotLoop)
{
    // These settings refer to themselves: c expands to the short date, which is c again, and the
    // long time tt expands to itself. Unless the expansion is bounded it would recurse until the
    // stack ran out. Only the return is checked, as there is no meaningful text to expect.
    TFormatSettings fs = TFormatSettings::PtBR();
    fs.ShortDateFormat = QStringLiteral("c");
    fs.LongTimeFormat = QStringLiteral("tt");
    EXPECT_NO_THROW(FormatDateTime(QStringLiteral("c"), DT(2024, 1, 5, 1), fs));
}

// --- parsing -------------------------------------------------------------------

struct ParseCase {
    const char *nome;
    const char *text;
    // When false, the date fields are left out of the row, become zero and are not read; the test
    // then expects an error quoting the text.
    bool ok;
    int y, m, d, h, n, s, ms;
};

// Two-digit years assume the present lies between 2025 and 2049.
const ParseCase kDates[] = {
    {"full", "15/01/2024", true, 2024, 1, 15},
    {"blanks_around", "  15/01/2024  ", true, 2024, 1, 15},
    {"blanks_inside", "15 / 01 / 2024", true, 2024, 1, 15},
    {"no_leading_zeros", "5/1/2024", true, 2024, 1, 5},
    {"trailing_separator", "15/01/2024/", true, 2024, 1, 15},
    {"two_digit_year_recent", "15/01/24", true, 2024, 1, 15},
    {"two_digit_year_past_century", "15/01/99", true, 1999, 1, 15},
    {"leap_day", "29/02/2024", true, 2024, 2, 29},
    {"feb_29_common_year", "29/02/2023", false},
    {"april_31", "31/04/2024", false},
    {"month_13", "15/13/2024", false},
    {"day_zero", "00/01/2024", false},
    {"iso_order", "2024-01-15", false},
    {"dash_separator", "15-01-2024", false},
    {"empty", "", false},
    {"blank", "   ", false},
    {"letters", "abc", false},
    {"trailing_junk", "15/01/2024x", false},
    {"time_part", "15/01/2024 10:00", false},
    {"huge_number", "15/01/99999999999999999999999", false},
    {"arabic_indic_digits", "\u0661\u0665/\u0660\u0661/\u0662\u0660\u0662\u0664", false},
    {"fullwidth_digits", "\uff11\uff15/01/2024", false},
    {"non_ascii_text", "São Paulo", false},
    {"negative", "-15/01/2024", false},
};

// Runs kDates. The digit rows in other scripts pin that just ASCII 0 to 9 count as digits,
// although Unicode classes those characters as digits too.
class StrToDateTable : public testing::TestWithParam<ParseCase> {};

TEST_P(StrToDateTable, ParsesOrRaisesDelphiText)
{
    const ParseCase &c = GetParam();
    const QString text = QString::fromUtf8(c.text);
    if (c.ok) {
        EXPECT_DOUBLE_EQ(StrToDate(text), EncodeDate(c.y, c.m, c.d));
    } else {
        // The message quotes the input as it was given, so the blanks of the "blank" row must
        // appear in it and not be trimmed first.
        EXPECT_EQ(ConvertErrorOf([&] { StrToDate(text); }),
                  QLatin1Char('\'') + text + QStringLiteral("' is not a valid date"));
        // The Def form swallows the same failure and returns the fallback; no valid row produces
        // -7.0.
        EXPECT_EQ(StrToDateDef(text, -7.0), -7.0);
    }
}

INSTANTIATE_TEST_SUITE_P(Tabela, StrToDateTable, testing::ValuesIn(kDates),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST(StrToDate, DayAndMonthAloneTakeTheCurrentYear)
{
    // The expected year comes from the clock, so the check does not go stale.
    EXPECT_DOUBLE_EQ(StrToDate(QStringLiteral("15/01")), EncodeDate(QDate::currentDate().year(), 1, 15));
}

TEST(StrToDate, FollowsTheSettingsOrder)
{
    // The order of day, month and year is taken from ShortDateFormat. The text 2024-01-15, refused
    // under plain pt-BR, is read once both the mask and the separator match it; the invariant
    // settings put the month first.
    TFormatSettings fs = TFormatSettings::PtBR();
    fs.ShortDateFormat = QStringLiteral("yyyy-mm-dd");
    fs.DateSeparator = QLatin1Char('-');
    EXPECT_DOUBLE_EQ(StrToDate(QStringLiteral("2024-01-15"), fs), DT(2024, 1, 15));
    EXPECT_DOUBLE_EQ(StrToDate(QStringLiteral("01/15/2024"), TFormatSettings::Invariant()), DT(2024, 1, 15));
}

// Time parts that are left out are zero. The digits after the decimal comma are a fraction of a
// second, so ",25" is 250 ms. A lone hour is refused as ambiguous unless AM or PM follows: "10"
// fails and "3 PM" is 15:00. A time without a date falls on day zero, 1899-12-30.
const ParseCase kDateTimes[] = {
    {"date_and_time", "15/01/2024 10:30", true, 2024, 1, 15, 10, 30},
    {"with_seconds", "15/01/2024 10:30:15", true, 2024, 1, 15, 10, 30, 15},
    {"with_fraction", "15/01/2024 10:30:15,25", true, 2024, 1, 15, 10, 30, 15, 250},
    {"date_only", "15/01/2024", true, 2024, 1, 15},
    {"time_only_is_day_zero", "10:30", true, 1899, 12, 30, 10, 30},
    {"pm", "15/01/2024 10:30 PM", true, 2024, 1, 15, 22, 30},
    {"twelve_am_is_midnight", "15/01/2024 12:05 am", true, 2024, 1, 15, 0, 5},
    {"twelve_pm_is_noon", "15/01/2024 12:05 PM", true, 2024, 1, 15, 12, 5},
    {"hour_only_with_pm", "15/01/2024 3 PM", true, 2024, 1, 15, 15},
    {"before_epoch", "29/12/1899 18:00", true, 1899, 12, 29, 18},
    {"hour_25", "15/01/2024 25:00", false},
    {"bare_hour", "15/01/2024 10", false},
    {"thirteen_pm", "15/01/2024 13:00 PM", false},
    {"trailing_junk", "15/01/2024 10:30 xyz", false},
    {"iso", "2024-01-15T10:30:00", false},
    {"empty", "", false},
    {"huge_hour", "15/01/2024 99999999999:00", false},
    {"non_ascii", "15/01/2024 10h30", false},
};

class StrToDateTimeTable : public testing::TestWithParam<ParseCase> {};

TEST_P(StrToDateTimeTable, ParsesOrRaisesDelphiText)
{
    const ParseCase &c = GetParam();
    const QString text = QString::fromUtf8(c.text);
    if (c.ok) {
        EXPECT_DOUBLE_EQ(StrToDateTime(text), DT(c.y, c.m, c.d, c.h, c.n, c.s, c.ms));
    } else {
        // The wording differs from StrToDate's, so a failure inside the date part must still be
        // reported as a bad date and time.
        EXPECT_EQ(ConvertErrorOf([&] { StrToDateTime(text); }),
                  QLatin1Char('\'') + text + QStringLiteral("' is not a valid date and time"));
        EXPECT_EQ(StrToDateTimeDef(text, -7.0), -7.0);
    }
}

INSTANTIATE_TEST_SUITE_P(Tabela, StrToDateTimeTable, testing::ValuesIn(kDateTimes),
                         [](const auto &info) { return std::string(info.param.nome); });

// The three zeros after ok are the unused date parts. 24:00 is refused, so midnight has to be
// written 00:00.
const ParseCase kTimes[] = {
    {"hour_minute", "10:30", true, 0, 0, 0, 10, 30},
    {"last_second", "23:59:59", true, 0, 0, 0, 23, 59, 59},
    {"fraction_is_of_a_second", "08:00:00,5", true, 0, 0, 0, 8, 0, 0, 500},
    {"lower_am", "9:05 am", true, 0, 0, 0, 9, 5},
    {"hour_24", "24:00", false},
    {"minute_60", "10:60", false},
    {"bare_number", "10", false},
    {"empty", "", false},
    {"dot_separator", "10.30", false},
    {"date", "15/01/2024", false},
    {"missing_minutes", "10:", false},
};

class StrToTimeTable : public testing::TestWithParam<ParseCase> {};

TEST_P(StrToTimeTable, ParsesOrRaisesDelphiText)
{
    const ParseCase &c = GetParam();
    const QString text = QString::fromUtf8(c.text);
    if (c.ok) {
        // The result is the fraction of a day alone: 10:30 is 0.4375.
        EXPECT_DOUBLE_EQ(StrToTime(text), EncodeTime(c.h, c.n, c.s, c.ms));
    } else {
        EXPECT_EQ(ConvertErrorOf([&] { StrToTime(text); }),
                  QLatin1Char('\'') + text + QStringLiteral("' is not a valid time"));
    }
}

INSTANTIATE_TEST_SUITE_P(Tabela, StrToTimeTable, testing::ValuesIn(kTimes),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST(StrToDateTime, ReadsBackWhatDateTimeToStrWrites)
{
    // These values hold whole seconds because the written form has no milliseconds. The first is
    // midnight, written as a bare date, so the reader has to accept text without a time.
    for (const TDateTime v : {DT(2024, 1, 15), DT(2024, 1, 15, 23, 59, 59), DT(1, 1, 1, 0, 0, 1),
                              DT(9999, 12, 31, 12)}) {
        EXPECT_DOUBLE_EQ(StrToDateTime(DateTimeToStr(v)), v) << DateTimeToStr(v).toStdString();
    }
}

// --- ISO 8601 ------------------------------------------------------------------

struct IsoCase {
    const char *nome;
    const char *text;
    bool ok;
    int y, m, d, h, n, s, ms;  // UTC
};

// An offset is subtracted to reach UTC: 10:30 at -03:00 is 13:30, and 23:30 at -03:00 is 02:30 on
// the next day. Text without a zone is taken as UTC already. Fraction digits past the third are
// cut off, so .123456 is 123 ms, but a dot with no digits is refused.
const IsoCase kIso[] = {
    {"utc_with_millis", "2024-01-15T10:30:00.000Z", true, 2024, 1, 15, 10, 30},
    {"negative_offset", "2024-01-15T10:30:00-03:00", true, 2024, 1, 15, 13, 30},
    {"offset_without_colon", "2024-01-15T10:30:00+0530", true, 2024, 1, 15, 5, 0},
    {"offset_hours_only", "2024-01-15T10:30:00+02", true, 2024, 1, 15, 8, 30},
    {"offset_moves_the_day", "2024-01-15T23:30:00-03:00", true, 2024, 1, 16, 2, 30},
    {"date_only", "2024-01-15", true, 2024, 1, 15},
    {"no_seconds", "2024-01-15T10:30", true, 2024, 1, 15, 10, 30},
    {"basic_form", "20240115T103000Z", true, 2024, 1, 15, 10, 30},
    {"short_fraction", "2024-01-15T10:30:15.5Z", true, 2024, 1, 15, 10, 30, 15, 500},
    {"long_fraction_truncated", "2024-01-15T10:30:15.123456Z", true, 2024, 1, 15, 10, 30, 15, 123},
    {"space_separator", "2024-01-15 10:30:00", true, 2024, 1, 15, 10, 30},
    {"empty", "", false},
    {"month_13", "2024-13-01", false},
    {"hour_25", "2024-01-15T25:00:00Z", false},
    {"bad_zone", "2024-01-15T10:30:00X", false},
    {"offset_out_of_range", "2024-01-15T10:30:00+99:00", false},
    {"brazilian_date", "15/01/2024", false},
    {"fullwidth_digits", "\uff12\uff10\uff12\uff14-01-15", false},
    {"dot_without_digits", "2024-01-15T10:30:15.Z", false},
    {"trailing_junk", "2024-01-15T10:30:00Zabc", false},
};

class Iso8601Table : public testing::TestWithParam<IsoCase> {};

TEST_P(Iso8601Table, ReadsAsUtcOrRaises)
{
    const IsoCase &c = GetParam();
    const QString text = QString::fromUtf8(c.text);
    if (c.ok) {
        EXPECT_DOUBLE_EQ(ISO8601ToDate(text), DT(c.y, c.m, c.d, c.h, c.n, c.s, c.ms));
    } else {
        // Failures share StrToDateTime's wording, so the message alone does not tell which reader
        // refused the text.
        EXPECT_EQ(ConvertErrorOf([&] { ISO8601ToDate(text); }),
                  QLatin1Char('\'') + text + QStringLiteral("' is not a valid date and time"));
    }
}

INSTANTIATE_TEST_SUITE_P(Tabela, Iso8601Table, testing::ValuesIn(kIso),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST(Iso8601, WritesUtcAndRoundTripsLocalTime)
{
    // By default the value is taken as UTC already, so no shift is applied, and the three
    // millisecond digits are written even when zero.
    EXPECT_EQ(DateToISO8601(DT(2024, 1, 15, 10, 30, 0, 5)), QStringLiteral("2024-01-15T10:30:00.005Z"));
    EXPECT_EQ(DateToISO8601(DT(2024, 1, 15)), QStringLiteral("2024-01-15T00:00:00.000Z"));
    // Whatever the machine's zone, local time written with its offset reads back the same.
    const TDateTime local = DT(2024, 7, 1, 9, 15, 30, 250);
    // Passing false on both sides treats the value as local time. The writer appends the zone's
    // offset for that date and the reader converts back.
    EXPECT_DOUBLE_EQ(ISO8601ToDate(DateToISO8601(local, false), false), local);
    const QDateTime asQt = DateTimeToQDateTime(local);
    // Read without the second argument, the same text gives UTC, checked against Qt's own
    // conversion.
    EXPECT_DOUBLE_EQ(ISO8601ToDate(DateToISO8601(local, false)), QDateTimeToDateTime(asQt.toUTC()));
}

} // namespace
