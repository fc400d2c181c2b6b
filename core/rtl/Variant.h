#pragma once
#include <QString>
#include <QVariant>
#include <initializer_list>
#include <vector>

#include "Currency.h"
#include "DateUtils.h"
#include "Exception.h"

// Delphi's Variant: Unassigned, Null and typed values with Delphi's conversions
// and error texts, which callers match ("Could not convert variant of type
// (UnicodeString) into type (Integer)"). The type codes are Delphi's.
enum TVarType : int {
    varEmpty = 0x0000,
    varNull = 0x0001,
    varSmallint = 0x0002,
    varInteger = 0x0003,
    varSingle = 0x0004,
    varDouble = 0x0005,
    varCurrency = 0x0006,
    varDate = 0x0007,
    varOleStr = 0x0008,
    varDispatch = 0x0009,
    varError = 0x000A,
    varBoolean = 0x000B,
    varVariant = 0x000C,
    varUnknown = 0x000D,
    varShortInt = 0x0010,
    varByte = 0x0011,
    varWord = 0x0012,
    varLongWord = 0x0013,
    varInt64 = 0x0014,
    varUInt64 = 0x0015,
    varString = 0x0100,
    varAny = 0x0101,
    varUString = 0x0102,
    varTypeMask = 0x0FFF,
    varArray = 0x2000,
    varByRef = 0x4000,
};

// Raised where a value does not fit the target type (Delphi's "Variant overflow").
class EVariantOverflowError : public EVariantError { using EVariantError::EVariantError; };
// Raised for operations a kind of value does not support ("Invalid variant operation").
class EVariantInvalidOpError : public EVariantError { using EVariantError::EVariantError; };
// Raised by array access out of bounds ("Variant or safe array index out of bounds").
class EVariantBadIndexError : public EVariantError { using EVariantError::EVariantError; };

class Variant {
public:
    Variant() = default;  // Unassigned
    Variant(bool AValue);
    Variant(int AValue);
    Variant(unsigned int AValue);         // varLongWord
    Variant(long AValue);                 // varInt64
    Variant(long long AValue);            // varInt64
    Variant(unsigned long AValue);        // varUInt64
    Variant(unsigned long long AValue);   // varUInt64
    Variant(float AValue);                // varSingle
    Variant(double AValue);
    Variant(const Currency &AValue);
    Variant(const QString &AValue);       // varUString, as Delphi's string
    Variant(const char *AValue);

    static Variant Null();
    static Variant Unassigned();
    static Variant FromDate(TDateTime AValue);
    static Variant FromArray(std::vector<Variant> AItems);
    // Builds a value of an exact type code from a number (varSmallint, varByte...);
    // raises EVariantOverflowError when it does not fit.
    static Variant FromType(TVarType AType, const Variant &AValue);

    TVarType VarType() const { return FType; }
    bool IsNull() const { return FType == varNull; }
    bool IsEmpty() const { return FType == varEmpty; }
    bool IsArray() const { return FType == (varArray | varVariant); }
    void Clear() { *this = Variant(); }

    // Conversions as Delphi's implicit casts: Empty gives 0/""/False; Null raises
    // EVariantTypeCastError; text goes through the process FormatSettings.
    int AsInteger() const;
    qint64 AsInt64() const;
    double AsDouble() const;
    Currency AsCurrency() const;
    bool AsBoolean() const;
    QString AsString() const;
    TDateTime AsDateTime() const;
    Variant AsType(TVarType AType) const;  // VarAsType

    // Array access (VarArrayOf values are zero-based, one dimension).
    int ArrayLowBound() const;
    int ArrayHighBound() const;
    const Variant &operator[](int AIndex) const;
    Variant &operator[](int AIndex);

    // Bridges to Qt values for the data layer: Empty <-> invalid, Null <-> null of a type.
    QVariant ToQVariant() const;
    static Variant FromQVariant(const QVariant &AValue);

    // Comparison as Delphi: Null equals only Null and sorts before any value;
    // Unassigned compares as 0 or ""; text against a number is read as a number
    // (EVariantTypeCastError when it is not one).
    friend bool operator==(const Variant &A, const Variant &B);
    friend bool operator!=(const Variant &A, const Variant &B) { return !(A == B); }
    friend bool operator<(const Variant &A, const Variant &B);
    friend bool operator>(const Variant &A, const Variant &B) { return B < A; }
    friend bool operator<=(const Variant &A, const Variant &B) { return !(B < A); }
    friend bool operator>=(const Variant &A, const Variant &B) { return !(A < B); }

private:
    TVarType FType = varEmpty;
    qint64 FInt = 0;         // every ordinal kind and Boolean (0/1)
    quint64 FUInt = 0;       // varUInt64
    double FDouble = 0;      // varSingle, varDouble, varDate
    Currency FCurr;          // varCurrency
    QString FStr;            // varUString, varString, varOleStr
    std::vector<Variant> FArray;

    [[noreturn]] void CastError(TVarType ATarget) const;
    static int Compare(const Variant &A, const Variant &B);
};

Variant Null();
Variant Unassigned();
bool VarIsNull(const Variant &V);
bool VarIsEmpty(const Variant &V);
bool VarIsClear(const Variant &V);
bool VarIsNumeric(const Variant &V);   // ordinals (Boolean included) and floats, as Delphi
bool VarIsOrdinal(const Variant &V);
bool VarIsFloat(const Variant &V);     // Single, Double, Currency
bool VarIsStr(const Variant &V);
bool VarIsType(const Variant &V, TVarType AType);
TVarType VarType(const Variant &V);
QString VarTypeAsText(TVarType AType);  // "Integer", "UnicodeString", "Array Variant"...
Variant VarAsType(const Variant &V, TVarType AType);
QString VarToStr(const Variant &V);     // Null gives ""
QString VarToStrDef(const Variant &V, const QString &ADefault);  // ADefault only for Null
TDateTime VarToDateTime(const Variant &V);
Variant VarArrayOf(std::initializer_list<Variant> AValues);
Variant VarArrayOf(const std::vector<Variant> &AValues);
bool VarIsArray(const Variant &V);
int VarArrayDimCount(const Variant &V);
int VarArrayLowBound(const Variant &V, int ADim);   // raises EVariantInvalidOpError on a non-array
int VarArrayHighBound(const Variant &V, int ADim);
enum TVariantRelationship { vrEqual, vrLessThan, vrGreaterThan, vrNotEqual };
// By the comparison rules above; Null or Unassigned against anything else is
// vrNotEqual, as Delphi's function reports it.
TVariantRelationship VarCompareValues(const Variant &A, const Variant &B);
