#pragma once
#include "Currency.h"
#include "Exception.h"
#include "FormatSettings.h"
#include <QString>
#include <QtGlobal>
#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <span>

// Delphi's numeric run-time: rounding, number parsing and number formatting,
// with Delphi's results and error texts. Routines without a settings argument
// read the process-wide FormatSettings().

// --- rounding -------------------------------------------------------------

double Int(double X);
double Frac(double X);
// Raise EInvalidOp when the result does not fit 64 bits (or X is NaN).
qint64 Trunc(double X);
// Half to even on the exact binary value: Round(2.5) = 2, Round(3.5) = 4.
qint64 Round(double X);
// Rounds to a power of ten (ADigit -2 = hundredths, 3 = thousands), half to even.
double RoundTo(double AValue, int ADigit);
// Same, half away from zero.
double SimpleRoundTo(double AValue, int ADigit = -2);
// With AEpsilon 0, Delphi's relative tolerance of 1E-12.
bool SameValue(double A, double B, double AEpsilon = 0);
bool IsZero(double A, double AEpsilon = 0);

// --- integers -------------------------------------------------------------

QString IntToStr(int AValue);
QString IntToStr(qint64 AValue);
// Negative values show their two's complement: IntToHex(-1, 2) = "FFFFFFFF".
QString IntToHex(int AValue, int ADigits);
QString IntToHex(qint64 AValue, int ADigits);
// long, unsigned and the like, which would otherwise be ambiguous.
template <std::integral T>
    requires(!std::same_as<T, bool>)
QString IntToStr(T AValue)
{
    if constexpr (std::is_unsigned_v<T> && sizeof(T) >= 8)
        return QString::number(static_cast<quint64>(AValue));
    else
        return IntToStr(static_cast<qint64>(AValue));
}
template <std::integral T>
    requires(!std::same_as<T, bool>)
QString IntToHex(T AValue, int ADigits)
{
    if constexpr (std::is_signed_v<T> && sizeof(T) <= 4)
        return IntToHex(static_cast<int>(AValue), ADigits);
    else
        return IntToHex(static_cast<qint64>(AValue), ADigits);
}
// Leading spaces, a sign and hex forms ("$FF", "0xFF") are accepted, as Val does.
int StrToInt(const QString &S);
int StrToIntDef(const QString &S, int ADefault);
bool TryStrToInt(const QString &S, int &AValue);
qint64 StrToInt64(const QString &S);
qint64 StrToInt64Def(const QString &S, qint64 ADefault);
bool TryStrToInt64(const QString &S, qint64 &AValue);

// --- floating point -------------------------------------------------------

// The decimal digits of a value, as Delphi's FloatToDecimal gives them:
// value = 0.Digits x 10^Exponent; Digits holds no trailing zeros and is empty
// for zero. Rounding is half away from zero on the first 18 significant digits
// at min(APrecision digits, ADecimals after the point).
struct TFloatRec {
    enum TKind { Finite, Nan, Infinite };
    TKind Kind = Finite;
    bool Negative = false;
    int Exponent = 0;
    int Count = 0;
    char Digits[24] = {};
};
void FloatToDecimal(TFloatRec &AResult, double AValue, int APrecision, int ADecimals);
void FloatToDecimal(TFloatRec &AResult, const Currency &AValue, int APrecision, int ADecimals);

// Blanks around the number are accepted; the decimal separator is the
// settings' one and thousand separators are rejected, as in Delphi.
double StrToFloat(const QString &S);
double StrToFloat(const QString &S, const TFormatSettings &AFormatSettings);
double StrToFloatDef(const QString &S, double ADefault);
double StrToFloatDef(const QString &S, double ADefault, const TFormatSettings &AFormatSettings);
bool TryStrToFloat(const QString &S, double &AValue);
bool TryStrToFloat(const QString &S, double &AValue, const TFormatSettings &AFormatSettings);

// 15 significant digits, no trailing zeros; exponent form from 1E15 up and
// below 1E-4 ("1E15", "1,5E-5").
QString FloatToStr(double AValue);
QString FloatToStr(double AValue, const TFormatSettings &AFormatSettings);
QString FloatToStrF(double AValue, TFloatFormat AFormat, int APrecision, int ADigits);
QString FloatToStrF(double AValue, TFloatFormat AFormat, int APrecision, int ADigits,
                    const TFormatSettings &AFormatSettings);
// Delphi's mask language: 0 # . , E+ E- 'literal' "literal" and up to three
// ';' sections (positive; negative; zero).
QString FormatFloat(const QString &AFormat, double AValue);
QString FormatFloat(const QString &AFormat, double AValue, const TFormatSettings &AFormatSettings);

// --- Format ---------------------------------------------------------------

// One argument of Format, as Delphi's array of const element.
class TVarRec {
public:
    enum TVType { vtInteger, vtInt64, vtExtended, vtBoolean, vtString, vtCurrency, vtPointer };

    TVarRec(bool AValue) : FType(vtBoolean), FInt(AValue ? 1 : 0) {}
    template <std::integral T>
        requires(!std::same_as<T, bool> && !std::same_as<T, char>)
    TVarRec(T AValue)
        : FType((std::is_signed_v<T> && sizeof(T) <= 4) || sizeof(T) < 4 ? vtInteger : vtInt64),
          FInt(static_cast<qint64>(AValue)) {}
    template <std::floating_point T>
    TVarRec(T AValue) : FType(vtExtended), FDouble(static_cast<double>(AValue)) {}
    TVarRec(const QString &AValue) : FType(vtString), FString(AValue) {}
    TVarRec(const char *AValue) : FType(vtString), FString(QString::fromUtf8(AValue)) {}
    TVarRec(char AValue) : FType(vtString), FString(QChar(QLatin1Char(AValue))) {}
    TVarRec(QChar AValue) : FType(vtString), FString(AValue) {}
    TVarRec(const Currency &AValue) : FType(vtCurrency), FInt(AValue.Raw()) {}
    TVarRec(const void *AValue) : FType(vtPointer), FInt(static_cast<qint64>(reinterpret_cast<uintptr_t>(AValue))) {}

    TVType VType() const { return FType; }
    qint64 AsInt64() const { return FInt; }
    double AsDouble() const { return FDouble; }
    const QString &AsString() const { return FString; }
    Currency AsCurrency() const { return Currency::FromRaw(FInt); }

private:
    TVType FType;
    qint64 FInt = 0;
    double FDouble = 0;
    QString FString;
};

// %[index:][-][width][.precision]type with d u e f g n m p s x; '*' takes
// width or precision from the arguments. A wrong or missing argument raises
// EConvertError with Delphi's text.
QString Format(const QString &AFormat, std::initializer_list<TVarRec> AArgs);
QString Format(const QString &AFormat, std::initializer_list<TVarRec> AArgs, const TFormatSettings &AFormatSettings);
QString Format(const QString &AFormat, std::span<const TVarRec> AArgs);
QString Format(const QString &AFormat, std::span<const TVarRec> AArgs, const TFormatSettings &AFormatSettings);

// --- booleans -------------------------------------------------------------

// "True"/"False" in any case, or any number (zero is False).
bool StrToBool(const QString &S);
bool StrToBoolDef(const QString &S, bool ADefault);
bool TryStrToBool(const QString &S, bool &AValue);
// Without AUseBoolStrs, Delphi's "-1" and "0".
QString BoolToStr(bool AValue, bool AUseBoolStrs = false);
