#pragma once
#include "FormatSettings.h"
#include <QString>
#include <compare>
#include <concepts>
#include <cstdint>

enum TFloatFormat { ffGeneral, ffExponent, ffFixed, ffNumber, ffCurrency };

// Delphi's Currency: a 64-bit integer counting ten-thousandths, so money adds
// and subtracts exactly. Conversions from floating point round half to even
// at the fourth decimal, as the FPU does; a result outside the 64-bit range
// raises EOverflow instead of wrapping.
class Currency {
public:
    static constexpr int64_t Scale = 10000;

    constexpr Currency() = default;
    template <std::integral T>
        requires(!std::same_as<T, bool>)
    Currency(T AValue) : FRaw(FromInteger(static_cast<__int128>(AValue))) {}
    template <std::floating_point T>
    Currency(T AValue) : FRaw(FromFloat(static_cast<long double>(AValue))) {}

    static constexpr Currency FromRaw(int64_t ARaw) { Currency C; C.FRaw = ARaw; return C; }
    constexpr int64_t Raw() const { return FRaw; }
    double ToDouble() const { return static_cast<double>(static_cast<long double>(FRaw) / Scale); }

    Currency operator-() const;
    Currency operator+(const Currency &B) const;
    Currency operator-(const Currency &B) const;
    Currency operator*(const Currency &B) const;
    Currency operator/(const Currency &B) const;
    // Scalars are not converted to Currency first: Delphi multiplies with the
    // full value (c * 1.23456) and rounds once, at the end.
    template <std::integral T> Currency operator*(T B) const { return MulInt(static_cast<int64_t>(B)); }
    template <std::integral T> Currency operator/(T B) const { return DivInt(static_cast<int64_t>(B)); }
    template <std::floating_point T> Currency operator*(T B) const { return MulFloat(static_cast<long double>(B)); }
    template <std::floating_point T> Currency operator/(T B) const { return DivFloat(static_cast<long double>(B)); }
    template <std::floating_point T> Currency operator+(T B) const { return AddFloat(static_cast<long double>(B)); }
    template <std::floating_point T> Currency operator-(T B) const { return AddFloat(-static_cast<long double>(B)); }

    Currency &operator+=(const Currency &B) { return *this = *this + B; }
    Currency &operator-=(const Currency &B) { return *this = *this - B; }
    Currency &operator*=(const Currency &B) { return *this = *this * B; }
    Currency &operator/=(const Currency &B) { return *this = *this / B; }

    friend constexpr bool operator==(const Currency &A, const Currency &B) { return A.FRaw == B.FRaw; }
    friend constexpr std::strong_ordering operator<=>(const Currency &A, const Currency &B) { return A.FRaw <=> B.FRaw; }

private:
    static int64_t FromInteger(__int128 AValue);
    static int64_t FromFloat(long double AValue);
    Currency MulInt(int64_t B) const;
    Currency DivInt(int64_t B) const;
    Currency MulFloat(long double B) const;
    Currency DivFloat(long double B) const;
    Currency AddFloat(long double B) const;

    int64_t FRaw = 0;
};

template <std::integral T> Currency operator*(T A, const Currency &B) { return B * A; }
template <std::integral T> Currency operator+(T A, const Currency &B) { return Currency(A) + B; }
template <std::integral T> Currency operator-(T A, const Currency &B) { return Currency(A) - B; }
template <std::integral T> Currency operator/(T A, const Currency &B) { return Currency(A) / B; }
template <std::floating_point T> Currency operator*(T A, const Currency &B) { return B * A; }
template <std::floating_point T> Currency operator+(T A, const Currency &B) { return B + A; }
template <std::floating_point T> Currency operator-(T A, const Currency &B) { return (-B) + A; }

// Text conversions with Delphi's rules: CurrToStr shows up to four decimals
// with no trailing zeros; StrToCurr reads like StrToFloat and rounds the exact
// decimal text half to even at the fourth decimal.
QString CurrToStr(const Currency &AValue);
QString CurrToStr(const Currency &AValue, const TFormatSettings &AFormatSettings);
QString CurrToStrF(const Currency &AValue, TFloatFormat AFormat, int ADigits);
QString CurrToStrF(const Currency &AValue, TFloatFormat AFormat, int ADigits, const TFormatSettings &AFormatSettings);
QString FormatCurr(const QString &AFormat, const Currency &AValue);
QString FormatCurr(const QString &AFormat, const Currency &AValue, const TFormatSettings &AFormatSettings);
Currency StrToCurr(const QString &S);
Currency StrToCurr(const QString &S, const TFormatSettings &AFormatSettings);
Currency StrToCurrDef(const QString &S, const Currency &ADefault);
Currency StrToCurrDef(const QString &S, const Currency &ADefault, const TFormatSettings &AFormatSettings);
bool TryStrToCurr(const QString &S, Currency &AValue);
bool TryStrToCurr(const QString &S, Currency &AValue, const TFormatSettings &AFormatSettings);
