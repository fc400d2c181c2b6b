/*
 * Converts integers, floating point and currency values and booleans to text and back, and rounds
 * numbers, with Delphi's rules. Parsing goes through ParseInteger and ParseFloat, which report bad
 * text by returning false; the throwing, Def and Try forms differ in what they do with that. In
 * the other direction FloatToDecimal and RoundDigits reduce a value to a TFloatRec of decimal
 * digits, which AddNumber and FormatMask lay out in a TSaida buffer, and FormatArgs drives them
 * for Format. The float, currency and Format overloads without a settings argument read the shared
 * FormatSettings(), so a change there affects both directions.
 */
#include "SysUtils.h"

#include <QVarLengthArray>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>

namespace {

// Marked noreturn, like the other Raise helpers, so callers can use it in a branch without a
// return value after it.
[[noreturn]] void RaiseInvalidOp()
{
    throw EInvalidOp(QStringLiteral("Invalid floating point operation"));
}

QString Quoted(const QString &S, const char *ATail)
{
    return QLatin1Char('\'') + S + QLatin1Char('\'') + QLatin1String(ATail);
}

[[noreturn]] void RaiseInvalidInteger(const QString &S)
{
    throw EConvertError(Quoted(S, " is not a valid integer value"));
}

[[noreturn]] void RaiseInvalidFloat(const QString &S)
{
    throw EConvertError(Quoted(S, " is not a valid floating point value"));
}

inline bool IsDigit(char16_t C) { return C >= u'0' && C <= u'9'; }

// Rounds exact halves to the even neighbour. 2.5 has F 2 and D 0.5, and as 2 is even the result is
// 2; 3.5 gives 4. For -2.5 the floor is -3, which is odd, so the result is -2.
double RoundHalfEven(double X)
{
    const double F = std::floor(X);
    const double D = X - F; // exact for every finite double
    if (D > 0.5)
        return F + 1;
    if (D < 0.5)
        return F;
    return std::fmod(F, 2.0) == 0 ? F : F + 1;
}

qint64 ToInt64(double X)
{
    // 2^63 is exact in a double; anything from it up (or NaN) does not fit.
    if (!(X >= -9223372036854775808.0 && X < 9223372036854775808.0))
        RaiseInvalidOp();
    return static_cast<qint64>(X);
}

// Exact powers of ten up to 1E22; beyond that std::pow is as good as any.
double PowerOfTen(int N)
{
    static constexpr double kPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                         1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                         1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    // N must not be negative, since it indexes the table directly; ScaledRound passes absolute
    // values or clamped parts of them.
    return N <= 22 ? kPowers[N] : std::pow(10.0, N);
}

// Rounds AValue at the power of ten ADigit. The scaling runs in extended
// precision (x87 long double, as Delphi's), where 2.675 * 100 stays
// 267.4999...: in double it becomes 267.5 and would round the wrong way.
double ScaledRound(double AValue, int ADigit, bool AHalfEven)
{
    // Infinities and NaN are returned as they are, since scaling them has no meaning.
    if (!std::isfinite(AValue))
        return AValue;
    const int N = std::abs(ADigit);
    // Powers up to 10^27 are built from two exact table entries, such as 1e22 * 1e3 for N = 25.
    // 10^27 is the last power a 64-bit mantissa holds exactly, because 5^27 is below 2^64 and 5^28
    // is not; larger ones are approximate anyway.
    const long double F = N <= 27 ? static_cast<long double>(PowerOfTen(std::min(N, 22))) *
                                        static_cast<long double>(PowerOfTen(std::max(N - 22, 0)))
                                  : std::pow(10.0L, N);
    // ADigit is the power of ten to round to: -2 means two decimals and multiplies by 100, while 2
    // means hundreds and divides. SimpleRoundTo(1234.5, 2) scales to 12.345, rounds to 12 and
    // returns 1200.
    const long double Scaled = ADigit < 0 ? AValue * F : AValue / F;
    long double R;
    if (AHalfEven) {
        const long double Fl = std::floor(Scaled);
        const long double D = Scaled - Fl;
        R = (D > 0.5L || (D == 0.5L && std::fmod(Fl, 2.0L) != 0)) ? Fl + 1 : Fl;
    } else {
        // Exact: Delphi's Int(x + 0.5) turns 0.49999999999999994 into 1.
        R = std::round(Scaled);
    }
    if (ADigit >= 0)
        return static_cast<double>(R * F);
    // An integer below 2^53 over an exact power of ten: the double nearest the decimal.
    if (std::abs(R) < 9007199254740992.0L && N <= 22)
        return static_cast<double>(R) / PowerOfTen(N);
    return static_cast<double>(R / F);
}

// --- integer parsing as Delphi's Val: leading spaces, sign, '$'/'x'/'0x' hex

bool ParseInteger(const QString &S, qint64 &AValue, bool A64Bits)
{
    const char16_t *P = reinterpret_cast<const char16_t *>(S.constData());
    const qsizetype N = S.size();
    qsizetype I = 0;
    // Leading spaces are skipped but trailing ones are not, so " 12" parses while "12 " stops at
    // the space and is refused.
    while (I < N && P[I] == u' ')
        ++I;
    bool Negative = false;
    if (I < N && (P[I] == u'-' || P[I] == u'+')) {
        Negative = P[I] == u'-';
        ++I;
    }
    bool Hex = false;
    if (I < N && (P[I] == u'$' || P[I] == u'x' || P[I] == u'X')) {
        Hex = true;
        ++I;
    } else if (I + 1 < N && P[I] == u'0' && (P[I + 1] == u'x' || P[I + 1] == u'X')) {
        Hex = true;
        I += 2;
    }
    // A sign or hex prefix with no digit after it, like empty text, is refused here.
    if (I >= N)
        return false;
    quint64 V = 0;
    if (Hex) {
        // Hex is a bit pattern: $FFFFFFFF is -1 for a 32-bit integer.
        const quint64 Max = A64Bits ? std::numeric_limits<quint64>::max() : 0xFFFFFFFFull;
        for (; I < N; ++I) {
            const char16_t C = P[I];
            unsigned D;
            if (IsDigit(C))
                D = C - u'0';
            else if (C >= u'a' && C <= u'f')
                D = C - u'a' + 10;
            else if (C >= u'A' && C <= u'F')
                D = C - u'A' + 10;
            else
                return false;
            // Checked before multiplying, because V * 16 + D could wrap around and then look
            // valid.
            if (V > (Max - D) / 16)
                return false;
            V = V * 16 + D;
        }
        // Negating an unsigned value wraps modulo 2^64. "-$1" becomes all ones, which the casts
        // below read as -1 in either width.
        if (Negative)
            V = 0 - V;
        AValue = A64Bits ? static_cast<qint64>(V) : static_cast<qint64>(static_cast<qint32>(static_cast<quint32>(V)));
        return true;
    }
    // The negative range reaches one further than the positive one, so "-2147483648" is a valid
    // 32-bit value while "2147483648" is not.
    const quint64 Limit = A64Bits ? (Negative ? 9223372036854775808ull : 9223372036854775807ull)
                                  : (Negative ? 2147483648ull : 2147483647ull);
    for (; I < N; ++I) {
        const char16_t C = P[I];
        if (!IsDigit(C))
            return false;
        const unsigned D = C - u'0';
        // The same test ahead of the multiplication, exact to the last digit. With limit
        // 2147483647 and V 214748364, a next digit 7 gives (2147483640) / 10 = 214748364 and
        // passes; an 8 gives 214748363 and is refused.
        if (V > (Limit - D) / 10)
            return false;
        V = V * 10 + D;
    }
    // The subtraction is done unsigned, so the smallest 64-bit integer, whose positive counterpart
    // does not fit in qint64, is still produced.
    AValue = Negative ? static_cast<qint64>(0 - V) : static_cast<qint64>(V);
    return true;
}

// --- float parsing --------------------------------------------------------

bool ParseFloat(const QString &S, double &AValue, const TFormatSettings &AFormatSettings)
{
    const char16_t *P = reinterpret_cast<const char16_t *>(S.constData());
    qsizetype I = 0;
    qsizetype End = S.size();
    while (I < End && P[I] == u' ')
        ++I;
    // Unlike integers, floating point text may also end in spaces.
    while (End > I && P[End - 1] == u' ')
        --End;
    if (I == End)
        return false;

    // The number is rewritten here in the form std::from_chars accepts: a point as decimal
    // separator whatever the settings say, and no leading plus sign, which from_chars rejects.
    // Characters are checked while they are copied, so just digits, signs, the point and the
    // exponent mark get in.
    QVarLengthArray<char, 64> Buf;
    bool Negative = false;
    if (P[I] == u'-' || P[I] == u'+') {
        Negative = P[I] == u'-';
        ++I;
    }
    if (Negative)
        Buf.append('-');
    qsizetype IntDigits = 0, SignificantIntDigits = 0, FracDigits = 0;
    bool Leading = true;
    for (; I < End && IsDigit(P[I]); ++I) {
        Buf.append(static_cast<char>(P[I]));
        ++IntDigits;
        if (P[I] != u'0')
            Leading = false;
        // Leading zeros are not counted, so this tells how large the integer part really is; the
        // out-of-range handling below depends on it.
        if (!Leading)
            ++SignificantIntDigits;
    }
    // Missing digits on one side of the separator are filled in: in pt-BR ",5" becomes "0.5", and
    // "5," becomes "5.0" further down.
    if (IntDigits == 0)
        Buf.append('0');
    if (I < End && P[I] == AFormatSettings.DecimalSeparator.unicode()) {
        ++I;
        Buf.append('.');
        for (; I < End && IsDigit(P[I]); ++I) {
            Buf.append(static_cast<char>(P[I]));
            ++FracDigits;
        }
        if (FracDigits == 0)
            Buf.append('0');
    }
    // A separator needs a digit on at least one side; a sign or a separator alone is not a number.
    if (IntDigits + FracDigits == 0)
        return false;
    bool ExpNegative = false;
    if (I < End && (P[I] == u'e' || P[I] == u'E')) {
        ++I;
        Buf.append('e');
        if (I < End && (P[I] == u'-' || P[I] == u'+')) {
            ExpNegative = P[I] == u'-';
            Buf.append(static_cast<char>(P[I]));
            ++I;
        }
        qsizetype ExpDigits = 0;
        for (; I < End && IsDigit(P[I]); ++I, ++ExpDigits)
            Buf.append(static_cast<char>(P[I]));
        // "1E" and "1E+" are refused, since an exponent mark promises digits.
        if (ExpDigits == 0)
            return false;
    }
    // Anything left over makes the text invalid, and that includes thousand separators: with pt-BR
    // settings "1.234,56" stops at the first point and is refused.
    if (I != End)
        return false;

    double V = 0;
    const auto R = std::from_chars(Buf.data(), Buf.data() + Buf.size(), V, std::chars_format::general);
    if (R.ptr != Buf.data() + Buf.size())
        return false;
    if (R.ec == std::errc::result_out_of_range) {
        // Too small is zero, as Delphi reads it; too large is an error.
        if (SignificantIntDigits > 0 && !ExpNegative)
            return false;
        if (SignificantIntDigits > 400)
            return false;
        V = Negative ? -0.0 : 0.0;
    } else if (R.ec != std::errc() || !std::isfinite(V)) {
        return false;
    }
    AValue = V;
    return true;
}

// --- decimal digits -------------------------------------------------------

// Rounds the significant digits D[0..N) (value 0.D x 10^AExponent) half away
// from zero at min(APrecision, AExponent + ADecimals) digits.
void RoundDigits(TFloatRec &R, const char *D, int N, int AExponent, int APrecision, int ADecimals)
{
    // Pos is how many leading digits survive. 1234.565 is "1234565" with exponent 4; at two
    // decimals Pos is min(18, 6) = 6, the next digit is 5, and the result is "123457", that is
    // 1234.57.
    const long long Pos = std::min<long long>(APrecision, static_cast<long long>(AExponent) + ADecimals);
    R.Exponent = AExponent;
    if (Pos >= N) {
        std::memcpy(R.Digits, D, N);
        R.Count = N;
    } else if (Pos < 0) {
        // The last place kept lies above the first digit's neighbour, so the value is under half a
        // unit. 0.0006 at two decimals has exponent -3, giving Pos -1 and zero.
        R.Count = 0;
    } else {
        const int K = static_cast<int>(Pos);
        std::memcpy(R.Digits, D, K);
        R.Count = K;
        // Pos 0 also comes here and can still round up: 0.006 at two decimals keeps no digits, but
        // its first digit is 6, so it becomes "1" with exponent -1, which is 0.01.
        if (D[K] >= '5') {
            int J = K - 1;
            // Carries through the nines. 9.99 at one decimal has "99" kept and a 9 after it; both
            // turn to 0, J passes the front, and the digits become "1" with exponent 2, that is
            // 10.
            while (J >= 0 && R.Digits[J] == '9')
                R.Digits[J--] = '0';
            if (J >= 0) {
                ++R.Digits[J];
            } else {
                R.Digits[0] = '1';
                R.Count = 1;
                ++R.Exponent;
            }
        }
    }
    // Trailing zeros are not stored, so Count is the number of significant digits left; DigitAt
    // supplies the zeros again when a layout asks for them.
    while (R.Count > 0 && R.Digits[R.Count - 1] == '0')
        --R.Count;
    R.Digits[R.Count] = 0;
    if (R.Count == 0) {
        // A value that rounds to nothing is a plain zero: never "-0,00".
        R.Exponent = 0;
        R.Negative = false;
    }
}

// What a formatting routine formats: a double (up to 18 digits) or a
// Currency (exact, up to 19).
struct TNumero {
    // Selects which of the two values below counts: Bruto when true, Valor when false. Bruto is
    // the Currency's raw integer in ten-thousandths, so 1.5 is held as 15000, and it never passes
    // through a double on its way to text.
    bool EhMoeda = false;
    double Valor = 0;
    qint64 Bruto = 0;

    void Decimal(TFloatRec &R, int APrecision, int ADecimals) const
    {
        if (EhMoeda)
            FloatToDecimal(R, Currency::FromRaw(Bruto), APrecision, ADecimals);
        else
            FloatToDecimal(R, Valor, APrecision, ADecimals);
    }
    int MaxPrecision() const { return EhMoeda ? 19 : 18; }
    bool Negativo() const { return EhMoeda ? Bruto < 0 : Valor < 0; }
    bool Zero() const { return EhMoeda ? Bruto == 0 : Valor == 0; }
};

// Output buffer: characters go to a stack array, and the result costs one
// allocation. Formatting is hot (grids, reports), so appends stay inline.
class TSaida {
public:
    TSaida() = default;
    // FDados may point into the object's own FPilha, so a memberwise copy would write into the
    // original's storage.
    TSaida(const TSaida &) = delete;
    TSaida &operator=(const TSaida &) = delete;

    void Add(QChar C) { *Reservar(1) = C.unicode(); }
    // Going through unsigned char stops a byte above 127 from being sign-extended into a wrong
    // UTF-16 unit.
    void Add(char C) { *Reservar(1) = static_cast<unsigned char>(C); }
    void Add(const QChar *S, qsizetype N)
    {
        if (N > 0)
            std::memcpy(Reservar(N), S, N * sizeof(char16_t));
    }
    void Add(const QString &S) { Add(S.constData(), S.size()); }
    void AddLatin1(const char *S, qsizetype N)
    {
        char16_t *D = Reservar(N);
        for (qsizetype I = 0; I < N; ++I)
            D[I] = static_cast<unsigned char>(S[I]);
    }
    void Repeat(char C, qsizetype N)
    {
        // Callers pass the plain difference between wanted and present width, so zero and negative
        // counts must write nothing.
        if (N <= 0)
            return;
        char16_t *D = Reservar(N);
        std::fill(D, D + N, static_cast<char16_t>(C));
    }
    // Right-aligns what was written since APos in AWidth characters.
    void PadFrom(qsizetype APos, qsizetype AWidth)
    {
        const qsizetype Escrito = FTamanho - APos;
        const qsizetype Falta = AWidth - Escrito;
        if (Falta <= 0)
            return;
        // Room is claimed before any address is worked out, because growing may move FDados. The
        // returned pointer is not needed here, just the larger FTamanho.
        Reservar(Falta);
        // Source and target can overlap when the shift is shorter than the text, hence memmove and
        // not memcpy.
        std::memmove(FDados + APos + Falta, FDados + APos, Escrito * sizeof(char16_t));
        std::fill(FDados + APos, FDados + APos + Falta, u' ');
    }
    qsizetype Size() const { return FTamanho; }
    QString ToString() const { return QString(reinterpret_cast<const QChar *>(FDados), FTamanho); }

private:
    // Room for N more characters; returns where they go.
    char16_t *Reservar(qsizetype N)
    {
        // Capacity at least doubles, which keeps repeated appends cheap. A pointer returned
        // earlier is valid only until the next call, as this block may replace the storage.
        if (FTamanho + N > FCapacidade) {
            const qsizetype Nova = std::max(FCapacidade * 2, FTamanho + N);
            auto Heap = std::make_unique<char16_t[]>(Nova);
            // The old contents are copied before FHeap is replaced: FDados may point at the old
            // heap block, which the assignment frees.
            std::memcpy(Heap.get(), FDados, FTamanho * sizeof(char16_t));
            FHeap = std::move(Heap);
            FDados = FHeap.get();
            FCapacidade = Nova;
        }
        char16_t *P = FDados + FTamanho;
        FTamanho += N;
        return P;
    }

    char16_t FPilha[128];
    std::unique_ptr<char16_t[]> FHeap;
    char16_t *FDados = FPilha;
    qsizetype FTamanho = 0;
    qsizetype FCapacidade = 128;
};

// Gives '0' outside the stored digits on both sides. Indexes past Count restore dropped trailing
// zeros, and negative ones stand for the zeros between the decimal separator and the first digit
// of a small fraction.
inline QChar DigitAt(const TFloatRec &R, long long AIndex)
{
    return QLatin1Char(AIndex >= 0 && AIndex < R.Count ? R.Digits[AIndex] : '0');
}

void AddExponent(TSaida &Out, int AExponent, bool AAlwaysSign, int AMinDigits)
{
    if (AExponent < 0)
        Out.Add('-');
    else if (AAlwaysSign)
        Out.Add('+');
    char Buf[12];
    const auto Res = std::to_chars(Buf, Buf + sizeof Buf, std::abs(AExponent));
    const int N = static_cast<int>(Res.ptr - Buf);
    // AMinDigits is a minimum, not a width: exponent 5 with 3 gives "005", and 1234 with 3 is
    // written in full.
    Out.Repeat('0', AMinDigits - N);
    Out.AddLatin1(Buf, N);
}

void AddGeneral(TSaida &Out, const TFloatRec &R, int APrecision, int AExpDigits, const TFormatSettings &FS)
{
    if (R.Count == 0) {
        Out.Add('0');
        return;
    }
    // Exponent counts digits before the decimal separator. At precision 15, a value of 1E15 has
    // exponent 16 and goes to scientific form. On the small side 0.0001234 has exponent -3 and
    // stays plain, while 0.00001234 has -4 and, in pt-BR, becomes "1,234E-5".
    if (R.Exponent > APrecision || R.Exponent < -3) {
        Out.Add(R.Digits[0]);
        if (R.Count > 1) {
            Out.Add(FS.DecimalSeparator);
            Out.AddLatin1(R.Digits + 1, R.Count - 1);
        }
        Out.Add('E');
        // The stored digits mean 0.D times a power of ten, but this form has one digit before the
        // separator, so the exponent drops by one.
        AddExponent(Out, R.Exponent - 1, false, AExpDigits);
        return;
    }
    if (R.Exponent <= 0) {
        Out.Add('0');
        Out.Add(FS.DecimalSeparator);
        Out.Repeat('0', -R.Exponent);
        Out.AddLatin1(R.Digits, R.Count);
        return;
    }
    // Goes by Exponent, not Count, because 1200 is stored as "12" with exponent 4 and needs its
    // two zeros back.
    for (int I = 0; I < R.Exponent; ++I)
        Out.Add(DigitAt(R, I));
    if (R.Count > R.Exponent) {
        Out.Add(FS.DecimalSeparator);
        Out.AddLatin1(R.Digits + R.Exponent, R.Count - R.Exponent);
    }
}

// Unlike AddGeneral, this pads with zeros to APrecision digits and writes the exponent's sign in
// both directions: 1.5 at precision 3 with 3 exponent digits is "1,50E+003" in pt-BR.
void AddExponentForm(TSaida &Out, const TFloatRec &R, int APrecision, int AExpDigits, const TFormatSettings &FS)
{
    Out.Add(DigitAt(R, 0));
    if (APrecision > 1) {
        Out.Add(FS.DecimalSeparator);
        for (int I = 1; I < APrecision; ++I)
            Out.Add(DigitAt(R, I));
    }
    Out.Add('E');
    AddExponent(Out, R.Count == 0 ? 0 : R.Exponent - 1, true, AExpDigits);
}

void AddFixed(TSaida &Out, const TFloatRec &R, int ADigits, bool AThousands, const TFormatSettings &FS)
{
    // A null ThousandSeparator turns grouping off; otherwise a null character would land in the
    // text.
    const bool Group = AThousands && !FS.ThousandSeparator.isNull();
    if (R.Exponent <= 0) {
        Out.Add('0');
    } else {
        for (int I = 0; I < R.Exponent; ++I) {
            Out.Add(DigitAt(R, I));
            // Digits still to come decide the grouping, so it counts from the right. For 1234567
            // the first digit leaves 6 and the fourth leaves 3, which gives 1.234.567 in pt-BR.
            const int Rest = R.Exponent - 1 - I;
            if (Group && Rest > 0 && Rest % 3 == 0)
                Out.Add(FS.ThousandSeparator);
        }
    }
    if (ADigits > 0) {
        Out.Add(FS.DecimalSeparator);
        // Indexing from Exponent finds the fraction even for small values. 0.05 is "5" with
        // exponent -1, so J = 0 reads index -1, a zero, and J = 1 reads the 5.
        for (int J = 0; J < ADigits; ++J)
            Out.Add(DigitAt(R, static_cast<long long>(R.Exponent) + J));
    }
}

// Writes an unsigned amount (AWrite) inside the settings' currency pattern.
template <typename F>
void AddCurrency(TSaida &Out, bool ANegative, const TFormatSettings &FS, F &&AWrite)
{
    const QString &C = FS.CurrencyString;
    // Each pattern as Windows numbers them: $ = symbol, n = amount, _ = space.
    static constexpr const char *kPositivos[] = {"$n", "n$", "$_n", "n_$"};
    static constexpr const char *kNegativos[] = {"($n)", "-$n",  "$-n",  "$n-",  "(n$)",  "-n$",  "n-$",  "n$-",
                                                 "-n_$", "-$_n", "n_$-", "$_n-", "$_-n", "n-_$", "($_n)", "(n_$)"};
    // An index outside the table falls back to pattern 0. With the pt-BR settings, 2 selects "$_n"
    // and 9 selects "-$_n", so -1 is written as "-R$ 1,00".
    const int Indice = ANegative ? FS.NegCurrFormat : FS.CurrencyFormat;
    const char *Padrao = ANegative ? kNegativos[Indice >= 0 && Indice < 16 ? Indice : 0]
                                   : kPositivos[Indice >= 0 && Indice < 4 ? Indice : 0];
    for (; *Padrao; ++Padrao) {
        switch (*Padrao) {
        case '$': Out.Add(C); break;
        // The sign comes from the pattern, so AWrite must write the amount without one.
        case 'n': AWrite(); break;
        case '_': Out.Add(' '); break;
        default: Out.Add(*Padrao); break;
        }
    }
}

void AddNumber(TSaida &Out, const TNumero &V, TFloatFormat AFormat, int APrecision, int ADigits,
               const TFormatSettings &FS)
{
    // Infinity and NaN have no digits to lay out, so they are written as words and the format,
    // precision and settings are ignored.
    if (!V.EhMoeda && !std::isfinite(V.Valor)) {
        if (std::isnan(V.Valor))
            Out.AddLatin1("NAN", 3);
        else if (V.Valor < 0)
            Out.AddLatin1("-INF", 4);
        else
            Out.AddLatin1("INF", 3);
        return;
    }
    APrecision = std::clamp(APrecision, 1, V.MaxPrecision());
    TFloatRec R;
    switch (AFormat) {
    case ffExponent:
        // A decimals limit this large is out of reach, which leaves the precision as the sole
        // limit on the digits.
        V.Decimal(R, APrecision, 9999);
        if (R.Negative)
            Out.Add('-');
        AddExponentForm(Out, R, APrecision, std::clamp(ADigits, 0, 4), FS);
        return;
    case ffFixed:
    case ffNumber:
    case ffCurrency:
        ADigits = std::clamp(ADigits, 0, 18);
        V.Decimal(R, APrecision, ADigits);
        if (R.Exponent > APrecision)
            break; // too many integer digits: general form, as Delphi does
        if (AFormat == ffCurrency) {
            // AddFixed gets the rounded digits and ignores R.Negative, which goes to AddCurrency
            // separately.
            AddCurrency(Out, R.Negative, FS, [&] { AddFixed(Out, R, ADigits, true, FS); });
            return;
        }
        if (R.Negative)
            Out.Add('-');
        AddFixed(Out, R, ADigits, AFormat == ffNumber, FS);
        return;
    case ffGeneral:
        break;
    }
    // Also reached from the break above, where R was rounded for a fixed number of decimals; the
    // digits are taken again from the value with the precision as the limit.
    V.Decimal(R, APrecision, 9999);
    if (R.Negative)
        Out.Add('-');
    AddGeneral(Out, R, APrecision, AFormat == ffGeneral ? std::clamp(ADigits, 0, 4) : 0, FS);
}

QString NumberToText(const TNumero &V, TFloatFormat AFormat, int APrecision, int ADigits, const TFormatSettings &FS)
{
    TSaida Out;
    AddNumber(Out, V, AFormat, APrecision, ADigits, FS);
    return Out.ToString();
}

// --- FormatFloat masks ----------------------------------------------------

struct TSecao {
    // Bounds of one mask section in the format text, with Fim one past its last character, so an
    // empty section has both equal.
    qsizetype Inicio = 0, Fim = 0;
};

struct TLayout {
    int Inteiros = 0;         // digit placeholders before the decimal point
    int PrimeiroZero = -1;    // index of the first '0' among them
    int Decimais = 0;         // digit placeholders after the point
    int DecimaisMinimos = 0;  // up to the last '0' after the point
    bool TemPonto = false;
    bool Milhar = false;
    bool Cientifico = false;
};

// Measures a section before any output is written, because rounding needs the number of decimals
// first. For "#,##0.00" it finds four integer placeholders with the first '0' at index 3, two
// decimals, both of them required, and grouping. It has to recognise quotes and the exponent mark
// as the output loop in FormatMask does, or the counts would not match what is written.
TLayout Analisar(const QChar *F, TSecao S)
{
    TLayout L;
    for (qsizetype I = S.Inicio; I < S.Fim; ++I) {
        const char16_t C = F[I].unicode();
        // Characters inside quotes are literal, so a 0 or a comma there must not count as a
        // placeholder or switch grouping on.
        if (C == u'\'' || C == u'"') {
            ++I;
            while (I < S.Fim && F[I].unicode() != C)
                ++I;
        } else if (C == u'0' || C == u'#') {
            if (!L.TemPonto) {
                if (C == u'0' && L.PrimeiroZero < 0)
                    L.PrimeiroZero = L.Inteiros;
                ++L.Inteiros;
            } else {
                ++L.Decimais;
                if (C == u'0')
                    L.DecimaisMinimos = L.Decimais;
            }
        } else if (C == u'.') {
            L.TemPonto = true;
        } else if (C == u',') {
            L.Milhar = true;
        } else if ((C == u'E' || C == u'e') && I + 1 < S.Fim &&
                   (F[I + 1].unicode() == u'+' || F[I + 1].unicode() == u'-')) {
            L.Cientifico = true;
            break; // what follows is the exponent
        }
    }
    return L;
}

QString FormatMask(const TNumero &V, const QString &AFormat, const TFormatSettings &FS)
{
    if (!V.EhMoeda && !std::isfinite(V.Valor))
        return NumberToText(V, ffGeneral, 15, 0, FS);
    // With no mask the general form is used: all 19 digits for Currency, which is exact, and 15
    // for a double, which hides its binary noise.
    if (AFormat.isEmpty())
        return NumberToText(V, ffGeneral, V.EhMoeda ? 19 : 15, 0, FS);

    const QChar *F = AFormat.constData();
    // Sections are separated by ';' and stand for positive, negative and zero values. Text after a
    // third separator is ignored, and a ';' inside quotes does not separate.
    TSecao Secoes[3];
    int NSecoes = 0;
    {
        qsizetype Inicio = 0;
        const qsizetype N = AFormat.size();
        for (qsizetype I = 0; I <= N && NSecoes < 3; ++I) {
            if (I == N || F[I].unicode() == u';') {
                Secoes[NSecoes++] = {Inicio, I};
                Inicio = I + 1;
            } else if (F[I].unicode() == u'\'' || F[I].unicode() == u'"') {
                const char16_t Q = F[I].unicode();
                ++I;
                while (I < N && F[I].unicode() != Q)
                    ++I;
                // Stepping back lets the loop's own increment land on N, where the branch above
                // records the section; otherwise N would be skipped and the section lost.
                if (I == N)
                    --I; // unterminated: the section ends with the text
            }
        }
    }
    // An empty section counts as absent, so "0.00;;-" writes negatives with the first section and
    // zero with the third.
    auto Existe = [&](int K) { return K < NSecoes && Secoes[K].Fim > Secoes[K].Inicio; };

    int K = 0;
    if (V.Negativo() && Existe(1))
        K = 1;
    else if (V.Zero() && Existe(2))
        K = 2;

    const int Precisao = V.EhMoeda ? 19 : 15;
    TLayout L = Analisar(F, Secoes[K]);
    TFloatRec R;
    // Captures L and R by reference, so calling it again after L has changed rounds for the newly
    // chosen section.
    auto Arredondar = [&] {
        if (L.Cientifico)
            V.Decimal(R, std::clamp(L.Inteiros + L.Decimais, 1, Precisao), 9999);
        else
            V.Decimal(R, Precisao, L.Decimais);
    };
    Arredondar();
    // The section was chosen from the unrounded value. With "0.00;(0.00)", -0.001 first picks the
    // negative section, then rounds to nothing; with no third section it moves back to the first
    // and gives "0,00" in pt-BR, not "(0,00)".
    if (R.Count == 0 && !V.Zero() && K != 2) {
        // Rounded to zero: the zero section, or the positive one without a sign.
        const int Antes = K;
        K = Existe(2) ? 2 : 0;
        if (K != Antes) {
            L = Analisar(F, Secoes[K]);
            Arredondar();
        }
    }
    // Above 18 integer digits a double has nothing exact to put in the placeholders, so the mask
    // gives way to the general form. The minus is dropped for the negative section, which is
    // expected to show the sign in its own way.
    if (!L.Cientifico && R.Exponent > 18) {
        const QString Geral = NumberToText(V, ffGeneral, 15, 0, FS);
        return (K == 1 && Geral.startsWith(QLatin1Char('-'))) ? Geral.mid(1) : Geral;
    }

    // Integer and fraction digits as they will be shown.
    QVarLengthArray<char, 40> Int;
    QVarLengthArray<char, 24> Frac;
    int Expoente = 0;
    if (L.Cientifico) {
        for (int I = 0; I < L.Inteiros; ++I)
            Int.append(DigitAt(R, I).toLatin1());
        for (int J = 0; J < L.Decimais; ++J)
            Frac.append(DigitAt(R, L.Inteiros + J).toLatin1());
        // The integer placeholders take digits away from the exponent. 12345 with "0.00E+00" keeps
        // "123" with exponent 5; one digit goes before the point, so 4 is left and pt-BR gives
        // "1,23E+04".
        Expoente = R.Count == 0 ? 0 : R.Exponent - L.Inteiros;
        // Zero has no digits: only the '0' placeholders show.
        qsizetype Z = 0;
        while (Z < Int.size() && Int[Z] == '0')
            ++Z;
        Int.remove(0, Z);
    } else {
        for (int I = 0; I < R.Exponent; ++I)
            Int.append(DigitAt(R, I).toLatin1());
        for (int J = 0; J < L.Decimais; ++J)
            Frac.append(DigitAt(R, static_cast<long long>(R.Exponent) + J).toLatin1());
    }
    // Placeholders from the first '0' onward must show a digit. "#,##0" has 4 with the first '0'
    // at 3, so one digit is forced; "0000" forces four and turns 7 into "0007".
    const int MinInt = L.PrimeiroZero < 0 ? 0 : L.Inteiros - L.PrimeiroZero;
    if (Int.size() < MinInt)
        Int.insert(Int.cbegin(), MinInt - Int.size(), '0');
    // Zeros are dropped only where the mask has '#'. With "0.0##", 1.5 yields "500" and is cut to
    // "5", while 2 keeps the one required zero.
    while (Frac.size() > L.DecimaisMinimos && Frac.back() == '0')
        Frac.removeLast();

    TSaida Out;
    // Only the first section gets an automatic minus; the negative section has to write its own.
    if (K == 0 && R.Negative)
        Out.Add('-');
    const bool Group = L.Milhar && !FS.ThousandSeparator.isNull();
    const qsizetype NInt = Int.size();
    // Lines the digits up with the placeholders from the right. For 1234567 in "#,##0" this is 3,
    // and the first placeholder writes those three digits ahead of its own. For 5 it is -3, so the
    // first three placeholders have negative indexes and write nothing.
    const qsizetype Excesso = NInt - L.Inteiros; // digits with no placeholder of their own
    auto EmitirInteiro = [&](qsizetype Idx) {
        Out.Add(Int[Idx]);
        const qsizetype Rest = NInt - 1 - Idx;
        if (Group && Rest > 0 && Rest % 3 == 0)
            Out.Add(FS.ThousandSeparator);
    };
    int Placeholder = 0, Decimal = 0;
    bool PontoFeito = false;
    const TSecao S = Secoes[K];
    for (qsizetype I = S.Inicio; I < S.Fim; ++I) {
        const QChar Ch = F[I];
        const char16_t C = Ch.unicode();
        if (C == u'\'' || C == u'"') {
            ++I;
            while (I < S.Fim && F[I].unicode() != C)
                Out.Add(F[I++]);
        } else if ((C == u'0' || C == u'#') && !PontoFeito) {
            if (Placeholder == 0)
                for (qsizetype Idx = 0; Idx < Excesso; ++Idx)
                    EmitirInteiro(Idx);
            const qsizetype Idx = Placeholder + Excesso;
            if (Idx >= 0 && Idx < NInt)
                EmitirInteiro(Idx);
            ++Placeholder;
        } else if (C == u'0' || C == u'#') {
            if (Decimal < Frac.size())
                Out.Add(Frac[Decimal]);
            ++Decimal;
        } else if (C == u'.') {
            if (PontoFeito)
                continue;
            PontoFeito = true;
            // With no placeholder before the point there was nowhere to write the integer digits,
            // so they go out here: ".00" turns 12.5 into "12,50" in pt-BR.
            if (L.Inteiros == 0)
                for (qsizetype Idx = 0; Idx < NInt; ++Idx)
                    EmitirInteiro(Idx);
            // The separator appears only if a fraction digit remains, so "0.##" shows 5 as "5"
            // with no trailing separator.
            if (!Frac.isEmpty())
                Out.Add(FS.DecimalSeparator);
        } else if (C == u',') {
            // grouping is on; the separators go where the digits ask
        } else if (L.Cientifico && (C == u'E' || C == u'e') && I + 1 < S.Fim &&
                   (F[I + 1].unicode() == u'+' || F[I + 1].unicode() == u'-')) {
            if (L.Inteiros == 0 && !PontoFeito)
                for (qsizetype Idx = 0; Idx < NInt; ++Idx)
                    EmitirInteiro(Idx);
            Out.Add(Ch);
            // "E+" writes the sign for positive exponents too, "E-" for negative ones alone. The
            // zeros that follow, four at most, set the least number of exponent digits.
            const bool Sempre = F[I + 1].unicode() == u'+';
            I += 2;
            int Minimo = 0;
            while (I < S.Fim && F[I].unicode() == u'0' && Minimo < 4) {
                ++Minimo;
                ++I;
            }
            // The loop above stops one past the last zero it used, and the for loop will advance
            // once more.
            --I;
            AddExponent(Out, Expoente, Sempre, Minimo);
            L.Cientifico = false; // a second E is text
        } else {
            Out.Add(Ch);
        }
    }
    return Out.ToString();
}

// --- Format ---------------------------------------------------------------

[[noreturn]] void RaiseInvalidFormat(const QString &AFormat)
{
    throw EConvertError(QStringLiteral("Format '") + AFormat + QStringLiteral("' invalid or incompatible with argument"));
}

[[noreturn]] void RaiseArgumentMissing(const QString &AFormat)
{
    throw EConvertError(QStringLiteral("No argument for format '") + AFormat + QLatin1Char('\''));
}

void AddUnsigned(TSaida &Out, quint64 AValue, int ABase, int AMinDigits)
{
    // The longest unsigned 64-bit value has 20 decimal digits, so to_chars cannot run out of room
    // for bases 10 and 16.
    char Buf[24];
    const auto Res = std::to_chars(Buf, Buf + sizeof Buf, AValue, ABase);
    const int N = static_cast<int>(Res.ptr - Buf);
    Out.Repeat('0', AMinDigits - N);
    for (int I = 0; I < N; ++I)
        Out.Add(ABase == 16 && Buf[I] >= 'a' ? static_cast<char>(Buf[I] - 'a' + 'A') : Buf[I]);
}

QString UnsignedText(quint64 AValue, int ABase, int AMinDigits)
{
    TSaida Out;
    AddUnsigned(Out, AValue, ABase, AMinDigits);
    return Out.ToString();
}

// Handles %[index:][-][width][.precision]type, copying the text between specifiers as it stands.
// Arguments are checked strictly against the type letter: a mismatch, an incomplete specifier or a
// missing argument throws EConvertError, and nothing is returned.
QString FormatArgs(const QString &AFormat, std::span<const TVarRec> AArgs, const TFormatSettings &FS)
{
    const QChar *F = AFormat.constData();
    const qsizetype N = AFormat.size();
    TSaida Out;
    // The next argument to use. An explicit index moves it for good, so in "%1:s %s" the second
    // specifier takes argument 2.
    size_t Arg = 0;

    auto NextArg = [&]() -> const TVarRec & {
        if (Arg >= AArgs.size())
            RaiseArgumentMissing(AFormat);
        return AArgs[Arg++];
    };
    // A number, '*' (taken from the arguments) or nothing (-1).
    auto Numero = [&](qsizetype &I) -> qint64 {
        // The star takes its argument ahead of the value: "%*d" with 5 and 42 writes 42 in a width
        // of 5. Negative numbers count as 0.
        if (I < N && F[I].unicode() == u'*') {
            ++I;
            const TVarRec &A = NextArg();
            if (A.VType() != TVarRec::vtInteger)
                RaiseInvalidFormat(AFormat);
            return std::max<qint64>(A.AsInt64(), 0);
        }
        if (I >= N || !IsDigit(F[I].unicode()))
            return -1;
        qint64 V = 0;
        for (; I < N && IsDigit(F[I].unicode()); ++I) {
            V = V * 10 + (F[I].unicode() - u'0');
            // Tested after each digit, which keeps V far from overflowing however long the digit
            // run is.
            if (V > std::numeric_limits<int>::max())
                RaiseInvalidFormat(AFormat);
        }
        return V;
    };

    for (qsizetype I = 0; I < N; ++I) {
        if (F[I].unicode() != u'%') {
            qsizetype J = I + 1;
            while (J < N && F[J].unicode() != u'%')
                ++J;
            Out.Add(F + I, J - I);
            I = J - 1;
            continue;
        }
        ++I;
        if (I >= N)
            RaiseInvalidFormat(AFormat);
        if (F[I].unicode() == u'%') {
            Out.Add(F[I]);
            continue;
        }
        // A leading number may be an index or a width, and only a following ':' tells which. In
        // "%10d" it stays as the width; in "%0:10d" it becomes the index and the width is read
        // afterwards.
        qint64 Primeiro = Numero(I);
        if (I < N && F[I].unicode() == u':') {
            if (Primeiro < 0)
                RaiseInvalidFormat(AFormat);
            Arg = static_cast<size_t>(Primeiro);
            ++I;
            Primeiro = -1;
        }
        bool Esquerda = false;
        qint64 Largura = Primeiro;
        if (Largura < 0) {
            if (I < N && F[I].unicode() == u'-') {
                Esquerda = true;
                ++I;
            }
            Largura = Numero(I);
        }
        qint64 Precisao = -1;
        if (I < N && F[I].unicode() == u'.') {
            ++I;
            // A point with no number after it means precision 0, which differs from no point at
            // all, kept as -1.
            Precisao = std::max<qint64>(Numero(I), 0);
        }
        if (I >= N)
            RaiseInvalidFormat(AFormat);
        char16_t Tipo = F[I].unicode();
        if (Tipo >= u'a' && Tipo <= u'z')
            Tipo -= u'a' - u'A';
        const TVarRec &A = NextArg();
        const auto T = A.VType();
        const bool Inteiro = T == TVarRec::vtInteger || T == TVarRec::vtInt64;
        const bool Real = T == TVarRec::vtExtended || T == TVarRec::vtCurrency;
        // Fills both representations from the argument; EhMoeda decides which one the formatting
        // reads.
        auto Numero2 = [&] {
            TNumero V;
            V.EhMoeda = T == TVarRec::vtCurrency;
            V.Valor = A.AsDouble();
            V.Bruto = A.AsInt64();
            return V;
        };
        // Written straight into the result; the width pads it afterwards.
        const qsizetype Inicio = Out.Size();
        switch (Tipo) {
        case u'D':
        case u'U':
        case u'X': {
            if (!Inteiro)
                RaiseInvalidFormat(AFormat);
            const qint64 V = A.AsInt64();
            const int Min = static_cast<int>(std::max<qint64>(Precisao, 0));
            if (Tipo == u'D') {
                if (V < 0)
                    Out.Add('-');
                // The magnitude is formed in unsigned arithmetic, since negating the smallest
                // qint64 as a signed value would overflow.
                AddUnsigned(Out, V < 0 ? 0 - static_cast<quint64>(V) : static_cast<quint64>(V), 10, Min);
            } else {
                // A 32-bit argument is cut to 32 bits first, so -1 under %x is FFFFFFFF and not
                // sixteen F's.
                const quint64 Bits = T == TVarRec::vtInteger ? static_cast<quint64>(static_cast<quint32>(V))
                                                             : static_cast<quint64>(V);
                AddUnsigned(Out, Bits, Tipo == u'X' ? 16 : 10, Min);
            }
            break;
        }
        case u'E':
        case u'F':
        case u'G':
        case u'N':
        case u'M': {
            if (!Real)
                RaiseInvalidFormat(AFormat);
            const TNumero V = Numero2();
            // Capped at 18 before narrowing to int; -1 passes through and picks the default in
            // each case below.
            const int P = static_cast<int>(std::min<qint64>(Precisao, 18));
            switch (Tipo) {
            case u'E': AddNumber(Out, V, ffExponent, P < 0 ? 15 : P, 3, FS); break;
            case u'G': AddNumber(Out, V, ffGeneral, P < 0 ? 15 : P, 3, FS); break;
            // For the fixed, number and currency forms the specifier's precision means decimals,
            // and the digit limit is set to 18. For %e and %g it means significant digits, 15 by
            // default.
            case u'F': AddNumber(Out, V, ffFixed, 18, P < 0 ? 2 : P, FS); break;
            case u'N': AddNumber(Out, V, ffNumber, 18, P < 0 ? 2 : P, FS); break;
            default: AddNumber(Out, V, ffCurrency, 18, P < 0 ? FS.CurrencyDecimals : P, FS); break;
            }
            break;
        }
        case u'P':
            if (T != TVarRec::vtPointer)
                RaiseInvalidFormat(AFormat);
            AddUnsigned(Out, static_cast<quint64>(A.AsInt64()), 16, 16);
            break;
        case u'S': {
            if (T != TVarRec::vtString)
                RaiseInvalidFormat(AFormat);
            const QString &Texto = A.AsString();
            // Precision shortens a string but does not lengthen it: "%.3s" of "abcdef" writes
            // "abc".
            Out.Add(Texto.constData(), Precisao >= 0 && Precisao < Texto.size() ? Precisao : Texto.size());
            break;
        }
        default:
            RaiseInvalidFormat(AFormat);
        }
        // An absent width is -1, which makes the shortage zero or less, and both Repeat and
        // PadFrom then do nothing. Text longer than the width is not cut.
        if (Esquerda)
            Out.Repeat(' ', Largura - (Out.Size() - Inicio));
        else
            Out.PadFrom(Inicio, Largura);
    }
    return Out.ToString();
}

} // namespace

// --- rounding -------------------------------------------------------------

double Int(double X) { return std::trunc(X); }

// The fraction keeps the sign of X, so -2.5 gives -0.5 and Int(X) + Frac(X) gives X back.
double Frac(double X) { return X - std::trunc(X); }

// Drops the fraction toward zero, then throws EInvalidOp through ToInt64 when the result does not
// fit, as Round does after its half-even rounding.
qint64 Trunc(double X) { return ToInt64(std::trunc(X)); }

qint64 Round(double X) { return ToInt64(RoundHalfEven(X)); }

// Exact halves go to the even neighbour here and away from zero in SimpleRoundTo: 0.125 at -2
// scales to 12.5, so this returns 0.12 and the other 0.13.
double RoundTo(double AValue, int ADigit) { return ScaledRound(AValue, ADigit, true); }

double SimpleRoundTo(double AValue, int ADigit) { return ScaledRound(AValue, ADigit, false); }

bool SameValue(double A, double B, double AEpsilon)
{
    constexpr double kDoubleResolution = 1E-15 * 1000;
    // Zero asks for a default tolerance of 1E-12 relative to the smaller magnitude, and no less
    // than 1E-12 in absolute terms. Around 1000000 it is about 1E-6, so a difference of 5E-7 still
    // counts as equal.
    if (AEpsilon == 0)
        AEpsilon = std::max(std::min(std::abs(A), std::abs(B)) * kDoubleResolution, kDoubleResolution);
    return A > B ? (A - B) <= AEpsilon : (B - A) <= AEpsilon;
}

bool IsZero(double A, double AEpsilon)
{
    constexpr double kDoubleResolution = 1E-15 * 1000;
    return std::abs(A) <= (AEpsilon == 0 ? kDoubleResolution : AEpsilon);
}

// --- integers -------------------------------------------------------------

QString IntToStr(int AValue) { return QString::number(AValue); }

QString IntToStr(qint64 AValue) { return QString::number(AValue); }

QString IntToHex(int AValue, int ADigits)
{
    // The cast to 32 bits keeps a negative int at eight digits: -1 is FFFFFFFF. ADigits pads with
    // zeros and does not shorten the result.
    return UnsignedText(static_cast<quint32>(AValue), 16, std::clamp(ADigits, 0, 32));
}

QString IntToHex(qint64 AValue, int ADigits)
{
    return UnsignedText(static_cast<quint64>(AValue), 16, std::clamp(ADigits, 0, 32));
}

int StrToInt(const QString &S)
{
    qint64 V;
    if (!ParseInteger(S, V, false))
        RaiseInvalidInteger(S);
    // Loses nothing, because ParseInteger was told to accept only what fits in 32 bits.
    return static_cast<int>(V);
}

int StrToIntDef(const QString &S, int ADefault)
{
    qint64 V;
    return ParseInteger(S, V, false) ? static_cast<int>(V) : ADefault;
}

bool TryStrToInt(const QString &S, int &AValue)
{
    qint64 V;
    // AValue is left untouched on failure, so a caller may set a default in it beforehand.
    if (!ParseInteger(S, V, false))
        return false;
    AValue = static_cast<int>(V);
    return true;
}

qint64 StrToInt64(const QString &S)
{
    qint64 V;
    if (!ParseInteger(S, V, true))
        RaiseInvalidInteger(S);
    return V;
}

qint64 StrToInt64Def(const QString &S, qint64 ADefault)
{
    qint64 V;
    return ParseInteger(S, V, true) ? V : ADefault;
}

// ParseInteger stores into AValue just before it returns true, so a failed call leaves it as it
// was.
bool TryStrToInt64(const QString &S, qint64 &AValue) { return ParseInteger(S, AValue, true); }

// --- floating point -------------------------------------------------------

void FloatToDecimal(TFloatRec &AResult, double AValue, int APrecision, int ADecimals)
{
    AResult = TFloatRec();
    AResult.Negative = std::signbit(AValue);
    if (std::isnan(AValue)) {
        AResult.Kind = TFloatRec::Nan;
        AResult.Negative = false;
        return;
    }
    if (std::isinf(AValue)) {
        AResult.Kind = TFloatRec::Infinite;
        return;
    }
    // Covers negative zero as well, whose sign bit was picked up above and has to be cleared.
    if (AValue == 0) {
        AResult.Negative = false;
        return;
    }
    const int Precisao = std::clamp(APrecision, 1, 18);
    // 18 significant digits, as the FPU stores them, then decimal rounding.
    char Buf[40];
    // Seventeen places after the point make 18 significant digits in a fixed layout: the first
    // digit at 0, the point at 1, the others from 2 to 18, 'e' at 19 and the exponent's sign at
    // 20. The copies below rely on these positions.
    const auto Res = std::to_chars(Buf, Buf + sizeof Buf, std::abs(AValue), std::chars_format::scientific, 17);
    char Digits[18];
    Digits[0] = Buf[0];
    std::memcpy(Digits + 1, Buf + 2, 17);
    int Exp10 = 0;
    // from_chars accepts a minus but not a plus, so the plus is stepped over.
    std::from_chars(Buf + 20 + (Buf[20] == '+' ? 1 : 0), Res.ptr, Exp10);
    // Rounds from the stored binary value: 2.675 comes out as 2.67499999999999982, so two decimals
    // give 2.67. The exponent grows by one because RoundDigits reads the digits as 0.D.
    RoundDigits(AResult, Digits, 18, Exp10 + 1, Precisao, ADecimals);
}

void FloatToDecimal(TFloatRec &AResult, const Currency &AValue, int APrecision, int ADecimals)
{
    AResult = TFloatRec();
    const qint64 Raw = AValue.Raw();
    AResult.Negative = Raw < 0;
    if (Raw == 0) {
        AResult.Negative = false;
        return;
    }
    const quint64 Abs = Raw < 0 ? 0 - static_cast<quint64>(Raw) : static_cast<quint64>(Raw);
    char Digits[24];
    const auto Res = std::to_chars(Digits, Digits + sizeof Digits, Abs);
    const int N = static_cast<int>(Res.ptr - Digits);
    // The raw integer has four implied decimals, so N - 4 digits stand before the separator. Raw
    // 12345 gives exponent 1, which is 1.2345; raw 5 gives -3, which is 0.0005.
    RoundDigits(AResult, Digits, N, N - 4, std::clamp(APrecision, 1, 19), ADecimals);
}

double StrToFloat(const QString &S) { return StrToFloat(S, FormatSettings()); }

double StrToFloat(const QString &S, const TFormatSettings &AFormatSettings)
{
    double V;
    if (!ParseFloat(S, V, AFormatSettings))
        RaiseInvalidFloat(S);
    return V;
}

double StrToFloatDef(const QString &S, double ADefault) { return StrToFloatDef(S, ADefault, FormatSettings()); }

double StrToFloatDef(const QString &S, double ADefault, const TFormatSettings &AFormatSettings)
{
    double V;
    return ParseFloat(S, V, AFormatSettings) ? V : ADefault;
}

bool TryStrToFloat(const QString &S, double &AValue) { return ParseFloat(S, AValue, FormatSettings()); }

bool TryStrToFloat(const QString &S, double &AValue, const TFormatSettings &AFormatSettings)
{
    return ParseFloat(S, AValue, AFormatSettings);
}

// Fifteen significant digits hide the binary tail of a double: 0.1 + 0.2 prints as 0,3 in pt-BR.
// It also means that text read back may differ from the original in its last bits.
QString FloatToStr(double AValue) { return FloatToStrF(AValue, ffGeneral, 15, 0, FormatSettings()); }

QString FloatToStr(double AValue, const TFormatSettings &AFormatSettings)
{
    return FloatToStrF(AValue, ffGeneral, 15, 0, AFormatSettings);
}

QString FloatToStrF(double AValue, TFloatFormat AFormat, int APrecision, int ADigits)
{
    return FloatToStrF(AValue, AFormat, APrecision, ADigits, FormatSettings());
}

QString FloatToStrF(double AValue, TFloatFormat AFormat, int APrecision, int ADigits,
                    const TFormatSettings &AFormatSettings)
{
    TNumero V;
    V.Valor = AValue;
    return NumberToText(V, AFormat, APrecision, ADigits, AFormatSettings);
}

QString FormatFloat(const QString &AFormat, double AValue) { return FormatFloat(AFormat, AValue, FormatSettings()); }

QString FormatFloat(const QString &AFormat, double AValue, const TFormatSettings &AFormatSettings)
{
    TNumero V;
    V.Valor = AValue;
    return FormatMask(V, AFormat, AFormatSettings);
}

// --- Currency text (the formatting half lives with the shared engine) -----

QString CurrToStr(const Currency &AValue) { return CurrToStrF(AValue, ffGeneral, 0, FormatSettings()); }

QString CurrToStr(const Currency &AValue, const TFormatSettings &AFormatSettings)
{
    return CurrToStrF(AValue, ffGeneral, 0, AFormatSettings);
}

QString CurrToStrF(const Currency &AValue, TFloatFormat AFormat, int ADigits)
{
    return CurrToStrF(AValue, AFormat, ADigits, FormatSettings());
}

QString CurrToStrF(const Currency &AValue, TFloatFormat AFormat, int ADigits, const TFormatSettings &AFormatSettings)
{
    TNumero V;
    V.EhMoeda = true;
    V.Bruto = AValue.Raw();
    // A Currency has at most 15 digits before the separator, so precision 19 cannot push the fixed
    // forms into the general one.
    return NumberToText(V, AFormat, 19, ADigits, AFormatSettings);
}

QString FormatCurr(const QString &AFormat, const Currency &AValue)
{
    return FormatCurr(AFormat, AValue, FormatSettings());
}

QString FormatCurr(const QString &AFormat, const Currency &AValue, const TFormatSettings &AFormatSettings)
{
    TNumero V;
    V.EhMoeda = true;
    V.Bruto = AValue.Raw();
    return FormatMask(V, AFormat, AFormatSettings);
}

// --- Format ---------------------------------------------------------------

QString Format(const QString &AFormat, std::initializer_list<TVarRec> AArgs)
{
    // The span only points at the caller's list, which lives until the call ends; the returned
    // text does not refer to it.
    return FormatArgs(AFormat, std::span<const TVarRec>(AArgs.begin(), AArgs.size()), FormatSettings());
}

QString Format(const QString &AFormat, std::initializer_list<TVarRec> AArgs, const TFormatSettings &AFormatSettings)
{
    return FormatArgs(AFormat, std::span<const TVarRec>(AArgs.begin(), AArgs.size()), AFormatSettings);
}

QString Format(const QString &AFormat, std::span<const TVarRec> AArgs)
{
    return FormatArgs(AFormat, AArgs, FormatSettings());
}

QString Format(const QString &AFormat, std::span<const TVarRec> AArgs, const TFormatSettings &AFormatSettings)
{
    return FormatArgs(AFormat, AArgs, AFormatSettings);
}

// --- booleans -------------------------------------------------------------

bool TryStrToBool(const QString &S, bool &AValue)
{
    double V;
    // Numbers are tried first, with the shared settings: "0" is false and other numbers, such as
    // "-1" or "2", are true. The words follow, in any letter case.
    if (TryStrToFloat(S, V)) {
        AValue = V != 0;
        return true;
    }
    if (S.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0) {
        AValue = true;
        return true;
    }
    if (S.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0) {
        AValue = false;
        return true;
    }
    return false;
}

bool StrToBool(const QString &S)
{
    bool V;
    if (!TryStrToBool(S, V))
        throw EConvertError(Quoted(S, " is not a valid boolean value"));
    return V;
}

bool StrToBoolDef(const QString &S, bool ADefault)
{
    bool V;
    return TryStrToBool(S, V) ? V : ADefault;
}

// Without AUseBoolStrs the result is numeric, with true as -1 in the Delphi manner. TryStrToBool
// reads both the numeric and the word forms back.
QString BoolToStr(bool AValue, bool AUseBoolStrs)
{
    if (AUseBoolStrs)
        return AValue ? QStringLiteral("True") : QStringLiteral("False");
    return AValue ? QStringLiteral("-1") : QStringLiteral("0");
}
