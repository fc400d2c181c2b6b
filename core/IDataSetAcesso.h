#pragma once
#include <QString>

#include "DateUtils.h"
#include "Variant.h"

// Field data types, with the ordinals of the VCL's TFieldType.
enum TFieldType : quint8 {
    ftUnknown, ftString, ftSmallint, ftInteger, ftWord, ftBoolean, ftFloat, ftCurrency, ftBCD, ftDate,
    ftTime, ftDateTime, ftBytes, ftVarBytes, ftAutoInc, ftBlob, ftMemo, ftGraphic, ftFmtMemo,
    ftParadoxOle, ftDBaseOle, ftTypedBinary, ftCursor, ftFixedChar, ftWideString, ftLargeint, ftADT,
    ftArray, ftReference, ftDataSet, ftOraBlob, ftOraClob, ftVariant, ftInterface, ftIDispatch, ftGuid,
    ftTimeStamp, ftFMTBcd, ftFixedWideChar, ftWideMemo, ftOraTimeStamp, ftOraInterval, ftLongWord,
    ftShortint, ftByte, ftExtended, ftConnection, ftParams, ftStream, ftTimeStampOffset, ftObject,
    ftSingle
};

// What row-level helpers (JSON export and import) use of a data set: the
// cursor, the fields of the current row and inserting rows. The record sets
// of the database layer implement it.
class IDataSetAcesso {
public:
    virtual ~IDataSetAcesso() = default;

    virtual void First() = 0;
    virtual void Last() = 0;
    virtual void Next() = 0;
    virtual bool Eof() const = 0;

    // Fields of the current row, in field order.
    virtual int FieldCount() const = 0;
    virtual QString FieldName(int pIndex) const = 0;
    virtual TFieldType FieldDataType(int pIndex) const = 0;
    virtual bool FieldIsNull(int pIndex) const = 0;
    // The field's display text in the current locale ("1,5", "True").
    virtual QString FieldAsString(int pIndex) const = 0;
    virtual int FieldAsInteger(int pIndex) const = 0;
    virtual TDateTime FieldAsDateTime(int pIndex) const = 0;

    // Editing the row being inserted. Fields go by name; an unknown name or a
    // value the field rejects raises.
    virtual void Insert() = 0;
    virtual void Post() = 0;
    virtual void SetFieldAsFloat(const QString &pNome, double pValor) = 0;
    virtual void SetFieldAsBoolean(const QString &pNome, bool pValor) = 0;
    virtual void SetFieldAsString(const QString &pNome, const QString &pValor) = 0;
    virtual void SetFieldValue(const QString &pNome, const Variant &pValor) = 0;
    virtual void SetFieldNull(const QString &pNome) = 0;
};
