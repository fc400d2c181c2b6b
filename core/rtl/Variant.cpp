/*
 * Holds one value of a kind chosen at run time: the tag in FType tells which of FInt, FUInt,
 * FDouble, FCurr, FStr or FArray carries it. The As... readers convert from that tag to a C++ type
 * and raise when they cannot, and AsType builds a retagged value on top of them. Unassigned reads
 * as zero, False or empty text, while Null makes the readers raise, so callers have to test for it
 * first. The == and < operators do so before handing over to Compare, which picks a common form
 * for the two sides. The free functions at the end are thin wrappers with the Delphi names.
 */
#include "Variant.h"

#include <QDate>
#include <QDateTime>
#include <QTime>
#include <cmath>
#include <limits>

#include "SysUtils.h"

namespace {

// These tags all keep their value in the signed FInt. varUInt64 lives in FUInt and varBoolean
// converts to -1 rather than its stored 1, so both are left out and handled separately by the
// callers. A tag added here must fill FInt.
bool IsIntKind(TVarType T)
{
    switch (T) {
    case varSmallint:
    case varInteger:
    case varShortInt:
    case varByte:
    case varWord:
    case varLongWord:
    case varInt64:
        return true;
    default:
        return false;
    }
}

// A date counts as a float because its day number is stored in FDouble. VarIsFloat draws the line
// differently: it leaves dates out and takes Currency in.
bool IsFloatKind(TVarType T) { return T == varSingle || T == varDouble || T == varDate; }
bool IsStrKind(TVarType T) { return T == varUString || T == varString || T == varOleStr; }

[[noreturn]] void Overflow() { throw EVariantOverflowError(QStringLiteral("Variant overflow")); }
[[noreturn]] void NotAnArray() { throw EVariantInvalidOpError(QStringLiteral("Variant is not an array")); }
[[noreturn]] void BadIndex()
{
    throw EVariantBadIndexError(QStringLiteral("Variant or safe array index out of bounds"));
}

// Round half to even into 64 bits, refusing what does not fit instead of wrapping.
qint64 RoundChecked(double AValue)
{
    // The literal is 2^63, the first value past the qint64 range. The test has to come before the
    // cast, since casting a NaN or an out-of-range double to an integer is undefined in C++.
    if (!std::isfinite(AValue) || std::fabs(AValue) >= 9.2233720368547758e18)
        Overflow();
    // nearbyint follows the current rounding mode, which by default sends ties to the even
    // neighbour: 2.5 gives 2 and 3.5 gives 4.
    return qint64(std::nearbyint(AValue));
}

// Rounds half to even on the scaled integer, without a detour through double. Division truncates
// toward zero and the remainder takes the sign of raw, hence the step away from zero below. If
// Scale is 10000, raw 25000 gives q 2 and a remainder of exactly half, and stays 2 because 2 is
// even; raw -35000 gives q -3, which is odd, and becomes -4.
qint64 RoundCurrency(const Currency &AValue)
{
    const qint64 raw = AValue.Raw();
    qint64 q = raw / Currency::Scale;
    const qint64 r = raw % Currency::Scale;
    const qint64 half = Currency::Scale / 2;
    if (std::llabs(r) > half || (std::llabs(r) == half && (q % 2 != 0)))
        q += raw < 0 ? -1 : 1;
    return q;
}

// A NaN on either side fails both tests and so yields 0.
int Sign(long double A, long double B) { return A < B ? -1 : (A > B ? 1 : 0); }

} // namespace

// True is stored as 1 and turns into -1 only when read as a number.
Variant::Variant(bool AValue) : FType(varBoolean), FInt(AValue ? 1 : 0) {}
Variant::Variant(int AValue) : FType(varInteger), FInt(AValue) {}
Variant::Variant(unsigned int AValue) : FType(varLongWord), FInt(AValue) {}
// long is tagged varInt64 whatever its width on the platform, so the tag does not vary between
// systems where long has 32 or 64 bits.
Variant::Variant(long AValue) : FType(varInt64), FInt(AValue) {}
Variant::Variant(long long AValue) : FType(varInt64), FInt(AValue) {}
Variant::Variant(unsigned long AValue) : FType(varUInt64), FUInt(AValue) {}
Variant::Variant(unsigned long long AValue) : FType(varUInt64), FUInt(AValue) {}
Variant::Variant(float AValue) : FType(varSingle), FDouble(AValue) {}
Variant::Variant(double AValue) : FType(varDouble), FDouble(AValue) {}
Variant::Variant(const Currency &AValue) : FType(varCurrency), FCurr(AValue) {}
Variant::Variant(const QString &AValue) : FType(varUString), FStr(AValue) {}
Variant::Variant(const char *AValue) : FType(varUString), FStr(QString::fromUtf8(AValue)) {}

Variant Variant::Null()
{
    Variant v;
    v.FType = varNull;
    return v;
}

Variant Variant::Unassigned() { return Variant(); }

// The value is first stored as a plain double and then retagged; without the new tag it would
// print and compare as a number.
Variant Variant::FromDate(TDateTime AValue)
{
    Variant v(AValue);
    v.FType = varDate;
    return v;
}

// Takes over the vector's contents. The combined tag is the one form of array built here: one
// dimension, counted from 0, with a Variant in each slot, so elements may differ in type or be
// arrays themselves.
Variant Variant::FromArray(std::vector<Variant> AItems)
{
    Variant v;
    v.FType = TVarType(varArray | varVariant);
    v.FArray = std::move(AItems);
    return v;
}

Variant Variant::FromType(TVarType AType, const Variant &AValue) { return AValue.AsType(AType); }

// Always throws. The readers rely on that, as they end in this call with no return value after it.
void Variant::CastError(TVarType ATarget) const
{
    throw EVariantTypeCastError(QStringLiteral("Could not convert variant of type (%1) into type (%2)")
                                    .arg(VarTypeAsText(FType), VarTypeAsText(ATarget)));
}

qint64 Variant::AsInt64() const
{
    switch (FType) {
    case varEmpty:
        return 0;
    case varBoolean:
        return FInt ? -1 : 0;  // OLE's True is -1
    case varUInt64:
        // The upper half of the unsigned range has no qint64 counterpart and would come out
        // negative if cast.
        if (FUInt > quint64(std::numeric_limits<qint64>::max()))
            Overflow();
        return qint64(FUInt);
    case varSingle:
    case varDouble:
    case varDate:
        return RoundChecked(FDouble);
    case varCurrency:
        return RoundCurrency(FCurr);
    default:
        break;
    }
    if (IsIntKind(FType))
        return FInt;
    // Whole numbers are tried first because a double holds integers exactly only up to 2^53:
    // "9007199254740993" would lose its last digit on the second route. Text with a fraction takes
    // that route and is rounded, so "2.5" gives 2.
    if (IsStrKind(FType)) {
        qint64 i;
        if (TryStrToInt64(FStr, i))
            return i;
        double d;
        if (TryStrToFloat(FStr, d, FormatSettings()))
            return RoundChecked(d);
    }
    CastError(varInt64);
}

int Variant::AsInteger() const
{
    qint64 v;
    // The cast error is raised again so that its message names Integer, the type the caller asked
    // for, instead of Int64. An overflow is not translated.
    try {
        v = AsInt64();
    } catch (const EVariantTypeCastError &) {
        CastError(varInteger);
    }
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
        Overflow();
    return int(v);
}

// Integers beyond 2^53 may be rounded here, which is why Compare keeps integer pairs in qint64.
// Null and arrays match no branch and end in the cast error.
double Variant::AsDouble() const
{
    switch (FType) {
    case varEmpty:
        return 0;
    case varBoolean:
        return FInt ? -1 : 0;
    case varUInt64:
        return double(FUInt);
    case varCurrency:
        return FCurr.ToDouble();
    default:
        break;
    }
    if (IsIntKind(FType))
        return double(FInt);
    if (IsFloatKind(FType))
        return FDouble;
    if (IsStrKind(FType)) {
        double d;
        if (TryStrToFloat(FStr, d, FormatSettings()))
            return d;
    }
    CastError(varDouble);
}

Currency Variant::AsCurrency() const
{
    switch (FType) {
    case varEmpty:
        return Currency();
    case varCurrency:
        return FCurr;
    case varBoolean:
        return Currency(FInt ? -1 : 0);
    case varUInt64:
        return Currency(FUInt);
    default:
        break;
    }
    if (IsIntKind(FType))
        return Currency(FInt);
    if (IsFloatKind(FType)) {
        // Infinity and NaN have no fixed-point form, so they are reported as overflow before the
        // conversion.
        if (!std::isfinite(FDouble))
            Overflow();
        return Currency(FDouble);
    }
    if (IsStrKind(FType)) {
        Currency c;
        if (TryStrToCurr(FStr, c, FormatSettings()))
            return c;
    }
    CastError(varCurrency);
}

// Numbers are tested against zero without rounding, so 0.4 is True here although AsInt64 makes it
// 0. For Currency the raw value is tested, so its smallest fraction counts too.
bool Variant::AsBoolean() const
{
    switch (FType) {
    case varEmpty:
        return false;
    case varBoolean:
        return FInt != 0;
    case varUInt64:
        return FUInt != 0;
    case varCurrency:
        return FCurr.Raw() != 0;
    default:
        break;
    }
    if (IsIntKind(FType))
        return FInt != 0;
    if (IsFloatKind(FType))
        return FDouble != 0;
    if (IsStrKind(FType)) {
        bool b;
        if (TryStrToBool(FStr, b))
            return b;
    }
    CastError(varBoolean);
}

// Null raises here; VarToStr and VarToStrDef catch it beforehand. Unassigned gives empty text.
QString Variant::AsString() const
{
    switch (FType) {
    case varEmpty:
        return QString();
    case varBoolean:
        return FInt ? QStringLiteral("True") : QStringLiteral("False");
    case varUInt64:
        return QString::number(FUInt);
    case varSingle:
    case varDouble:
        return FloatToStr(FDouble);
    case varDate:
        return DateTimeToStr(FDouble);
    case varCurrency:
        return CurrToStr(FCurr);
    default:
        break;
    }
    if (IsIntKind(FType))
        return QString::number(FInt);
    if (IsStrKind(FType))
        return FStr;
    CastError(varUString);
}

TDateTime Variant::AsDateTime() const
{
    if (FType == varDate)
        return FDouble;
    // Text must parse as a date. It never falls through to the numeric path below, so a string is
    // not read as a day number by way of AsDouble.
    if (IsStrKind(FType)) {
        TDateTime d;
        if (TryStrToDateTime(FStr, d))
            return d;
        CastError(varDate);
    }
    // AsDouble would refuse these as well, but its message would name Double as the target instead
    // of Date.
    if (FType == varNull || FType == (varArray | varVariant))
        CastError(varDate);
    const double d = AsDouble();
    // Beyond 0001..9999 there is no date to convert to.
    if (!std::isfinite(d) || d < MinDateTime || d >= MaxDateTime + 1)
        CastError(varDate);
    return d;
}

// Converts by calling the reader for the target type and tagging the result. A value that already
// has the tag is copied unchanged, which also lets Null and arrays be cast to their own type; an
// array cast to a scalar type raises.
Variant Variant::AsType(TVarType AType) const
{
    if (AType == FType)
        return *this;
    // Shared by the integer targets narrower than Int64 that need their own tag and limits.
    // Rounding comes before the range check: 254.5 becomes 254 and fits varByte, while 255.5
    // becomes 256 and overflows.
    auto ranged = [this](TVarType T, qint64 ALow, qint64 AHigh) {
        qint64 v;
        try {
            v = AsInt64();
        } catch (const EVariantTypeCastError &) {
            CastError(T);
        }
        if (v < ALow || v > AHigh)
            Overflow();
        Variant r;
        r.FType = T;
        r.FInt = v;
        return r;
    };
    switch (AType) {
    case varEmpty:
        return Variant();
    case varNull:
        return Null();
    case varVariant:
        return *this;
    case varSmallint: return ranged(varSmallint, -32768, 32767);
    case varShortInt: return ranged(varShortInt, -128, 127);
    case varByte: return ranged(varByte, 0, 255);
    case varWord: return ranged(varWord, 0, 65535);
    case varLongWord: return ranged(varLongWord, 0, 4294967295LL);
    case varInteger: return Variant(AsInteger());
    case varInt64: return Variant(qint64(AsInt64()));
    // A value of another type passes through AsInt64, so it must lie in 0..2^63-1 to be converted.
    case varUInt64: {
        if (FType == varUInt64)
            return *this;
        qint64 v;
        try {
            v = AsInt64();
        } catch (const EVariantTypeCastError &) {
            CastError(varUInt64);
        }
        if (v < 0)
            Overflow();
        return Variant(quint64(v));
    }
    case varSingle: {
        const double d = AsDouble();
        // Only finite values are checked, so a large double raises instead of silently becoming
        // infinity, while an infinity or NaN that was there already is passed on.
        if (std::isfinite(d) && std::fabs(d) > double(std::numeric_limits<float>::max()))
            Overflow();
        return Variant(float(d));
    }
    case varDouble: return Variant(AsDouble());
    case varCurrency: return Variant(AsCurrency());
    case varDate: return FromDate(AsDateTime());
    case varBoolean: return Variant(AsBoolean());
    // The three string tags share FStr and the same conversion. The constructor sets varUString,
    // so the requested tag has to be put back afterwards.
    case varString:
    case varUString:
    case varOleStr: {
        Variant r(AsString());
        r.FType = AType;
        return r;
    }
    default:
        break;
    }
    CastError(AType);
}

int Variant::ArrayLowBound() const
{
    if (!IsArray())
        NotAnArray();
    return 0;
}

// An empty array gives -1, so a loop from the low to the high bound runs zero times.
int Variant::ArrayHighBound() const
{
    if (!IsArray())
        NotAnArray();
    return int(FArray.size()) - 1;
}

const Variant &Variant::operator[](int AIndex) const
{
    if (!IsArray())
        NotAnArray();
    if (AIndex < 0 || AIndex >= int(FArray.size()))
        BadIndex();
    return FArray[size_t(AIndex)];
}

// Returns the element itself, so assigning through it changes the array in place. The kind is
// checked before the index so that a scalar is reported as not being an array rather than as a bad
// index.
Variant &Variant::operator[](int AIndex)
{
    if (!IsArray())
        NotAnArray();
    if (AIndex < 0 || AIndex >= int(FArray.size()))
        BadIndex();
    return FArray[size_t(AIndex)];
}

// Some tags do not survive a round trip: the small integer types widen to int and return as
// varInteger, and Currency leaves as a double. Null becomes a QVariant holding nullptr, which is
// valid but null, so FromQVariant can tell it from Unassigned.
QVariant Variant::ToQVariant() const
{
    switch (FType) {
    case varEmpty: return QVariant();
    case varNull: return QVariant::fromValue(nullptr);
    case varBoolean: return QVariant(FInt != 0);
    case varSmallint:
    case varShortInt:
    case varByte:
    case varWord:
    case varInteger: return QVariant(int(FInt));
    case varLongWord: return QVariant(uint(FInt));
    case varInt64: return QVariant(qlonglong(FInt));
    case varUInt64: return QVariant(qulonglong(FUInt));
    case varSingle: return QVariant(float(FDouble));
    case varDouble: return QVariant(FDouble);
    case varCurrency: return QVariant(FCurr.ToDouble());
    case varDate: return QVariant(DateTimeToQDateTime(FDouble));
    default: break;
    }
    if (IsStrKind(FType))
        return QVariant(FStr);
    // What remains is an array, converted element by element; nested arrays become nested lists.
    QVariantList list;
    for (const Variant &v : FArray)
        list.append(v.ToQVariant());
    return list;
}

Variant Variant::FromQVariant(const QVariant &AValue)
{
    // This test must come first, because an invalid QVariant also answers true to isNull and would
    // turn into Null instead of Unassigned.
    if (!AValue.isValid())
        return Variant();
    if (AValue.isNull())
        return Null();
    switch (AValue.typeId()) {
    case QMetaType::Bool: return Variant(AValue.toBool());
    case QMetaType::Short: {
        Variant v(AValue.toInt());
        v.FType = varSmallint;
        return v;
    }
    case QMetaType::Int: return Variant(AValue.toInt());
    case QMetaType::UInt: return Variant(AValue.toUInt());
    case QMetaType::Long:
    case QMetaType::LongLong: return Variant(qint64(AValue.toLongLong()));
    case QMetaType::ULong:
    case QMetaType::ULongLong: return Variant(quint64(AValue.toULongLong()));
    case QMetaType::Float: return Variant(AValue.toFloat());
    case QMetaType::Double: return Variant(AValue.toDouble());
    case QMetaType::QDate: return FromDate(QDateToDateTime(AValue.toDate()));
    case QMetaType::QTime: return FromDate(QTimeToDateTime(AValue.toTime()));
    case QMetaType::QDateTime: return FromDate(QDateTimeToDateTime(AValue.toDateTime()));
    case QMetaType::QVariantList: {
        std::vector<Variant> items;
        for (const QVariant &v : AValue.toList())
            items.push_back(FromQVariant(v));
        return FromArray(std::move(items));
    }
    // Types without a case of their own are kept as the text QVariant makes of them.
    default:
        return Variant(AValue.toString());
    }
}

// Returns -1, 0 or 1. The order of the tests decides the result, since each one claims its pairs
// before the more general ones below. Neither side may be Null, as no branch can convert it; the
// operators deal with that first.
int Variant::Compare(const Variant &A, const Variant &B)
{
    const TVarType ta = A.FType, tb = B.FType;
    if (A.IsArray() || B.IsArray()) {
        if (!(A.IsArray() && B.IsArray()))
            throw EVariantInvalidOpError(QStringLiteral("Invalid variant operation"));
        // Arrays compare like words in a dictionary: the first differing element decides,
        // otherwise the shorter one comes first, so (1, 2) precedes (1, 2, 3) and (2) follows (1,
        // 9). Going through the operators lets elements be Null or arrays.
        const size_t n = std::min(A.FArray.size(), B.FArray.size());
        for (size_t i = 0; i < n; ++i) {
            if (A.FArray[i] == B.FArray[i])
                continue;
            return A.FArray[i] < B.FArray[i] ? -1 : 1;
        }
        return A.FArray.size() < B.FArray.size() ? -1 : (A.FArray.size() > B.FArray.size() ? 1 : 0);
    }
    if (ta == varEmpty && tb == varEmpty)
        return 0;
    // Text against text (or against Unassigned, read as ""): ordinal, case-sensitive.
    if ((IsStrKind(ta) || ta == varEmpty) && (IsStrKind(tb) || tb == varEmpty)) {
        // An Unassigned side has an empty FStr, so it equals "". Digits get no special treatment
        // between two strings: "10" comes before "9", yet "10" against the integer 9 is compared
        // as a number further down and comes after it.
        const int c = QString::compare(A.FStr, B.FStr, Qt::CaseSensitive);
        return c < 0 ? -1 : (c > 0 ? 1 : 0);
    }
    // Placed before the numeric branches so that text facing a date is parsed as a date, not as a
    // number.
    if (ta == varDate || tb == varDate)
        return Sign(A.AsDateTime(), B.AsDateTime());
    if (ta == varCurrency && tb == varCurrency)
        return A.FCurr < B.FCurr ? -1 : (A.FCurr > B.FCurr ? 1 : 0);
    if (ta == varUInt64 || tb == varUInt64) {
        // Exact for the whole unsigned range, which long double's 64-bit mantissa holds.
        auto asLong = [](const Variant &V) {
            return V.FType == varUInt64 ? (long double)V.FUInt : (long double)V.AsDouble();
        };
        return Sign(asLong(A), asLong(B));
    }
    const bool intA = IsIntKind(ta) || ta == varBoolean || ta == varEmpty;
    const bool intB = IsIntKind(tb) || tb == varBoolean || tb == varEmpty;
    // Compared in qint64 to keep large values exact. A Boolean takes part as -1 or 0, so True
    // equals -1 but not 1, and True comes before False.
    if (intA && intB) {
        const qint64 a = A.AsInt64(), b = B.AsInt64();
        return a < b ? -1 : (a > b ? 1 : 0);
    }
    // The other side is brought to Currency, so the comparison happens at its fixed scale and not
    // in binary fractions.
    if (ta == varCurrency || tb == varCurrency) {
        const Currency a = A.AsCurrency(), b = B.AsCurrency();
        return a < b ? -1 : (a > b ? 1 : 0);
    }
    // Text read as a number against a number; text that is no number raises.
    return Sign(A.AsDouble(), B.AsDouble());
}

bool operator==(const Variant &A, const Variant &B)
{
    // Null equals Null and nothing else, and this test keeps it away from Compare, which would
    // raise.
    if (A.IsNull() || B.IsNull())
        return A.IsNull() && B.IsNull();
    return Variant::Compare(A, B) == 0;
}

bool operator<(const Variant &A, const Variant &B)
{
    // Null sorts before every other value, Unassigned included, and is not less than another Null.
    if (A.IsNull() || B.IsNull())
        return A.IsNull() && !B.IsNull();
    return Variant::Compare(A, B) < 0;
}

Variant Null() { return Variant::Null(); }
Variant Unassigned() { return Variant(); }
bool VarIsNull(const Variant &V) { return V.IsNull(); }
bool VarIsEmpty(const Variant &V) { return V.IsEmpty(); }
bool VarIsClear(const Variant &V) { return V.IsEmpty(); }
// IsIntKind leaves out Boolean and UInt64 because of how they are stored, so they are added back
// here.
bool VarIsOrdinal(const Variant &V) { return IsIntKind(V.VarType()) || V.VarType() == varBoolean || V.VarType() == varUInt64; }
bool VarIsFloat(const Variant &V)
{
    return V.VarType() == varSingle || V.VarType() == varDouble || V.VarType() == varCurrency;
}
bool VarIsNumeric(const Variant &V) { return VarIsOrdinal(V) || VarIsFloat(V); }
bool VarIsStr(const Variant &V) { return IsStrKind(V.VarType()); }
bool VarIsType(const Variant &V, TVarType AType) { return V.VarType() == AType; }
TVarType VarType(const Variant &V) { return V.VarType(); }

QString VarTypeAsText(TVarType AType)
{
    // The array bit is stripped and the element type named by a second call, so an array of
    // variants reads "Array Variant".
    if (AType & varArray)
        return QStringLiteral("Array ") + VarTypeAsText(TVarType(AType & varTypeMask));
    switch (AType) {
    case varEmpty: return QStringLiteral("Empty");
    case varNull: return QStringLiteral("Null");
    case varSmallint: return QStringLiteral("Smallint");
    case varInteger: return QStringLiteral("Integer");
    case varSingle: return QStringLiteral("Single");
    case varDouble: return QStringLiteral("Double");
    case varCurrency: return QStringLiteral("Currency");
    case varDate: return QStringLiteral("Date");
    case varOleStr: return QStringLiteral("OleStr");
    case varDispatch: return QStringLiteral("Dispatch");
    case varError: return QStringLiteral("Error");
    case varBoolean: return QStringLiteral("Boolean");
    case varVariant: return QStringLiteral("Variant");
    case varUnknown: return QStringLiteral("Unknown");
    case varShortInt: return QStringLiteral("ShortInt");
    case varByte: return QStringLiteral("Byte");
    case varWord: return QStringLiteral("Word");
    case varLongWord: return QStringLiteral("LongWord");
    case varInt64: return QStringLiteral("Int64");
    case varUInt64: return QStringLiteral("UInt64");
    case varString: return QStringLiteral("String");
    case varAny: return QStringLiteral("Any");
    case varUString: return QStringLiteral("UnicodeString");
    // An unlisted tag is shown as at least four hex digits, so 74 would read $004A.
    default: return QStringLiteral("$%1").arg(int(AType), 4, 16, QLatin1Char('0')).toUpper();
    }
}

Variant VarAsType(const Variant &V, TVarType AType) { return V.AsType(AType); }
QString VarToStr(const Variant &V) { return V.IsNull() ? QString() : V.AsString(); }
// The default stands in for Null alone; Unassigned still gives empty text.
QString VarToStrDef(const Variant &V, const QString &ADefault) { return V.IsNull() ? ADefault : V.AsString(); }
TDateTime VarToDateTime(const Variant &V) { return V.AsDateTime(); }
Variant VarArrayOf(std::initializer_list<Variant> AValues) { return Variant::FromArray(std::vector<Variant>(AValues)); }
Variant VarArrayOf(const std::vector<Variant> &AValues) { return Variant::FromArray(AValues); }
bool VarIsArray(const Variant &V) { return V.IsArray(); }
int VarArrayDimCount(const Variant &V) { return V.IsArray() ? 1 : 0; }

int VarArrayLowBound(const Variant &V, int ADim)
{
    // Dimensions count from 1 and there is just one. A value that is no array skips this check so
    // that the member call raises the more fitting error.
    if (V.IsArray() && ADim != 1)
        BadIndex();
    return V.ArrayLowBound();
}

int VarArrayHighBound(const Variant &V, int ADim)
{
    if (V.IsArray() && ADim != 1)
        BadIndex();
    return V.ArrayHighBound();
}

TVariantRelationship VarCompareValues(const Variant &A, const Variant &B)
{
    // Stricter than the == operator: Unassigned equals 0 and "" there, but here it matches only
    // Unassigned, and Null only Null. These pairs never get an order, just equal or not equal.
    const bool clearA = A.IsNull() || A.IsEmpty(), clearB = B.IsNull() || B.IsEmpty();
    if (clearA || clearB)
        return clearA && clearB && A.VarType() == B.VarType() ? vrEqual : vrNotEqual;
    // Values that cannot be brought to a common form still raise from here, for example an array
    // against a number.
    if (A == B)
        return vrEqual;
    return A < B ? vrLessThan : vrGreaterThan;
}
