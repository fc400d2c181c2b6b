/*
 * Implements the arithmetic of a fixed-point money type and the reading of its text form.
 * Operators widen the raw ten-thousandths to 128 bits or to long double, compute there, round half
 * to even where a fraction remains, and narrow through one range check that raises instead of
 * wrapping. Text takes a separate path that works on the decimal digits themselves and reports
 * failure as a bool, from which the public functions make an exception, a default or a false
 * result.
 */
#include "Currency.h"
#include "Exception.h"

#include <QVarLengthArray>
#include <cmath>
#include <limits>

namespace {

using int128 = __int128;

// The limits are held in 128 bits so that Checked compares before anything is narrowed.
constexpr int128 kMin = std::numeric_limits<int64_t>::min();
constexpr int128 kMax = std::numeric_limits<int64_t>::max();

[[noreturn]] void RaiseOverflow()
{
    throw EOverflow(QStringLiteral("Floating point overflow"));
}

[[noreturn]] void RaiseInvalidOp()
{
    throw EInvalidOp(QStringLiteral("Invalid floating point operation"));
}

int64_t Checked(int128 V)
{
    if (V < kMin || V > kMax)
        RaiseOverflow();
    return static_cast<int64_t>(V);
}

// N / D rounded half to even, as the FPU stores a Currency result.
int128 DivHalfEven(int128 N, int128 D)
{
    // Division truncates toward zero, so Q moves one step away from zero when rounding up. The
    // direction comes from the signs of N and D because Q itself may be 0. With D = 10000, N =
    // 5000 stays at 0 (a tie, Q even) and N = 15000 goes from 1 to 2.
    int128 Q = N / D;
    const int128 R = N % D;
    if (R != 0) {
        const int128 TwoR = R < 0 ? -2 * R : 2 * R;
        const int128 AbsD = D < 0 ? -D : D;
        if (TwoR > AbsD || (TwoR == AbsD && (Q & 1) != 0))
            Q += ((N < 0) == (D < 0)) ? 1 : -1;
    }
    return Q;
}

// A raw (ten-thousandths) value computed in extended precision, rounded half
// to even; long double is the x87 80-bit type here, the same Delphi uses.
int64_t FromScaled(long double S)
{
    if (std::isnan(S))
        RaiseInvalidOp();
    // Working from the floor makes the fraction non-negative for both signs: -2.5 has floor -3 and
    // fraction 0.5, and as -3 is odd the result is -2.
    const long double F = std::floor(S);
    const long double D = S - F;
    long double R = F;
    if (D > 0.5L || (D == 0.5L && std::fmod(F, 2.0L) != 0))
        R = F + 1;
    // The upper bound is exclusive because 2^63 does not fit in int64_t. An infinity also fails
    // this test and raises EOverflow.
    if (!(R >= -9223372036854775808.0L && R < 9223372036854775808.0L))
        RaiseOverflow();
    return static_cast<int64_t>(R);
}

bool IsDigit(char16_t C) { return C >= u'0' && C <= u'9'; }

// Reads the decimal text exactly and rounds it half to even at the fourth
// decimal, so "0,00005" and "0,00015" give 0 and 0,0002 with no binary error.
bool ParseCurrency(const QString &S, int64_t &ARaw, const TFormatSettings &FS)
{
    const char16_t *P = reinterpret_cast<const char16_t *>(S.constData());
    qsizetype I = 0, End = S.size();
    while (I < End && P[I] == u' ')
        ++I;
    while (End > I && P[End - 1] == u' ')
        --End;
    if (I == End)
        return false;
    bool Negative = false;
    if (P[I] == u'-' || P[I] == u'+')
        Negative = P[I++] == u'-';

    QVarLengthArray<char, 40> Digits; // significant digits, no leading zeros
    qsizetype IntDigits = 0, FracDigits = 0;
    long long Scale = 0; // value = Digits x 10^Scale
    // Leading zeros are counted but not stored, so "0" is still accepted as a number while
    // Digits.size() stays the count of significant digits.
    for (; I < End && IsDigit(P[I]); ++I, ++IntDigits)
        if (!Digits.isEmpty() || P[I] != u'0')
            Digits.append(static_cast<char>(P[I]));
    if (I < End && P[I] == FS.DecimalSeparator.unicode()) {
        for (++I; I < End && IsDigit(P[I]); ++I, ++FracDigits) {
            if (!Digits.isEmpty() || P[I] != u'0')
                Digits.append(static_cast<char>(P[I]));
            --Scale;
        }
    }
    if (IntDigits + FracDigits == 0)
        return false;
    if (I < End && (P[I] == u'e' || P[I] == u'E')) {
        ++I;
        bool ExpNegative = false;
        if (I < End && (P[I] == u'-' || P[I] == u'+'))
            ExpNegative = P[I++] == u'-';
        long long Exp = 0;
        qsizetype ExpDigits = 0;
        for (; I < End && IsDigit(P[I]); ++I, ++ExpDigits)
            Exp = std::min(Exp * 10 + (P[I] - u'0'), 1000000000LL); // saturates; far past any Currency
        if (ExpDigits == 0)
            return false;
        Scale += ExpNegative ? -Exp : Exp;
    }
    if (I != End)
        return false;

    // Each zero removed is made up for in Scale. The rounding below relies on this: any digit left
    // after a '5' proves that the rest is more than half.
    while (!Digits.isEmpty() && Digits.back() == '0') {
        Digits.removeLast();
        ++Scale;
    }
    if (Digits.isEmpty()) {
        ARaw = 0;
        return true;
    }
    const long long Shift = Scale + 4; // raw = Digits x 10^Shift
    const long long N = Digits.size();
    // N + Shift is the number of digits the raw value will have. int64_t holds at most 19, and
    // stopping here also keeps the loops below within 128 bits.
    if (N + Shift > 19)
        return false;
    int128 Raw = 0;
    // "1,23456" has six digits and Shift -1, so five are kept as 12345 and the dropped '6' rounds
    // the raw value to 12346.
    const long long Keep = std::min(N, N + Shift);
    for (long long K = 0; K < Keep; ++K)
        Raw = Raw * 10 + (Digits[K] - '0');
    for (long long K = 0; K < Shift; ++K)
        Raw *= 10;
    if (Keep < N) {
        // Digits[Keep..] are the dropped fraction of a ten-thousandth.
        bool RoundUp;
        if (Keep < 0) {
            RoundUp = false; // below 0,00001
        } else {
            const char First = Digits[Keep];
            if (First != '5')
                RoundUp = First > '5';
            else
                RoundUp = Keep + 1 < N || (Raw & 1) != 0; // trailing zeros were dropped above
        }
        if (RoundUp)
            ++Raw;
    }
    // The sign is applied after rounding, so both signs round alike, and before the range check,
    // because the negative side reaches one unit further.
    if (Negative)
        Raw = -Raw;
    if (Raw < kMin || Raw > kMax)
        return false;
    ARaw = static_cast<int64_t>(Raw);
    return true;
}

} // namespace

int64_t Currency::FromInteger(__int128 AValue) { return Checked(AValue * Scale); }

int64_t Currency::FromFloat(long double AValue) { return FromScaled(AValue * Scale); }

// Negating the lowest raw value gives 2^63, which only the wider type can hold long enough for
// Checked to refuse it.
Currency Currency::operator-() const { return FromRaw(Checked(-static_cast<int128>(FRaw))); }

Currency Currency::operator+(const Currency &B) const
{
    return FromRaw(Checked(static_cast<int128>(FRaw) + B.FRaw));
}

Currency Currency::operator-(const Currency &B) const
{
    return FromRaw(Checked(static_cast<int128>(FRaw) - B.FRaw));
}

Currency Currency::operator*(const Currency &B) const
{
    // The product carries the scale twice, so one factor is divided out: 1.5 * 2.5 is 15000 *
    // 25000 / 10000 = 37500, or 3.75.
    return FromRaw(Checked(DivHalfEven(static_cast<int128>(FRaw) * B.FRaw, Scale)));
}

Currency Currency::operator/(const Currency &B) const
{
    // Zero over zero is an invalid operation; any other value over zero is a division by zero.
    if (B.FRaw == 0) {
        if (FRaw == 0)
            RaiseInvalidOp();
        throw EZeroDivide(QStringLiteral("Floating point division by zero"));
    }
    // Scaling the dividend first keeps four decimals: 1 / 3 is 10000 * 10000 / 30000 = 3333, or
    // 0.3333.
    return FromRaw(Checked(DivHalfEven(static_cast<int128>(FRaw) * Scale, B.FRaw)));
}

Currency Currency::MulInt(int64_t B) const { return FromRaw(Checked(static_cast<int128>(FRaw) * B)); }

Currency Currency::DivInt(int64_t B) const
{
    // Goes through the Currency division so that a zero integer raises the same exceptions.
    if (B == 0)
        return *this / Currency();
    return FromRaw(Checked(DivHalfEven(FRaw, B)));
}

Currency Currency::MulFloat(long double B) const { return FromRaw(FromScaled(static_cast<long double>(FRaw) * B)); }

Currency Currency::DivFloat(long double B) const
{
    if (B == 0) {
        if (FRaw == 0 || std::isnan(B))
            RaiseInvalidOp();
        throw EZeroDivide(QStringLiteral("Floating point division by zero"));
    }
    return FromRaw(FromScaled(static_cast<long double>(FRaw) / B));
}

// B is brought to ten-thousandths unrounded, so rounding happens once, on the sum.
Currency Currency::AddFloat(long double B) const { return FromRaw(FromScaled(static_cast<long double>(FRaw) + B * Scale)); }

Currency StrToCurr(const QString &S) { return StrToCurr(S, FormatSettings()); }

Currency StrToCurr(const QString &S, const TFormatSettings &AFormatSettings)
{
    // Raw is set only when parsing succeeds. Text whose value is out of range also ends here as
    // EConvertError, not EOverflow.
    int64_t Raw;
    if (!ParseCurrency(S, Raw, AFormatSettings))
        throw EConvertError(QLatin1Char('\'') + S + QStringLiteral("' is not a valid floating point value"));
    return Currency::FromRaw(Raw);
}

Currency StrToCurrDef(const QString &S, const Currency &ADefault)
{
    return StrToCurrDef(S, ADefault, FormatSettings());
}

Currency StrToCurrDef(const QString &S, const Currency &ADefault, const TFormatSettings &AFormatSettings)
{
    int64_t Raw;
    return ParseCurrency(S, Raw, AFormatSettings) ? Currency::FromRaw(Raw) : ADefault;
}

bool TryStrToCurr(const QString &S, Currency &AValue) { return TryStrToCurr(S, AValue, FormatSettings()); }

bool TryStrToCurr(const QString &S, Currency &AValue, const TFormatSettings &AFormatSettings)
{
    int64_t Raw;
    if (!ParseCurrency(S, Raw, AFormatSettings))
        return false;
    AValue = Currency::FromRaw(Raw);
    return true;
}
