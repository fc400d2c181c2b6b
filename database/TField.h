#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "Classes.h"
#include "Currency.h"
#include "DateUtils.h"
#include "Exception.h"
#include "IDataSetAcesso.h"  // TFieldType, with the VCL ordinals
#include "Variant.h"

// Fields and field definitions of the record sets: the counterpart of the VCL's
// TField/TFieldDef. One TField class serves every data type; DataType() decides
// storage, conversions and display.

class TDataSet;
class TField;

// The data-access error of the record sets; with a named component the text
// starts with "Name: ", as Delphi's DatabaseError does.
class EDatabaseError : public Exception {
    using Exception::Exception;
};

enum TFieldAttribute : quint8 {
    faHiddenCol = 0x01,
    faReadonly = 0x02,
    faRequired = 0x04,
    faLink = 0x08,
    faUnNamed = 0x10,
    faFixed = 0x20,
};
using TFieldAttributes = quint8;

enum TFieldKind { fkData, fkCalculated, fkLookup, fkInternalCalc, fkAggregate };


// One column definition: what CreateDataSet builds a field from.
class TFieldDef {
public:
    TFieldDef() = default;
    TFieldDef(const QString &pName, TFieldType pDataType, int pSize = 0, bool pRequired = false)
        : FName(pName), FDataType(pDataType), FSize(pSize), FRequired(pRequired) {}

    QString Name() const { return FName; }
    void SetName(const QString &pValue) { FName = pValue; }
    TFieldType DataType() const { return FDataType; }
    void SetDataType(TFieldType pValue) { FDataType = pValue; }
    int Size() const { return FSize; }
    void SetSize(int pValue) { FSize = pValue; }
    int Precision() const { return FPrecision; }
    void SetPrecision(int pValue) { FPrecision = pValue; }
    bool Required() const { return FRequired; }
    void SetRequired(bool pValue) { FRequired = pValue; }
    TFieldAttributes Attributes() const { return FAttributes; }
    void SetAttributes(TFieldAttributes pValue) { FAttributes = pValue; }

private:
    QString FName;
    TFieldType FDataType = ftUnknown;
    int FSize = 0;
    int FPrecision = 0;
    bool FRequired = false;
    TFieldAttributes FAttributes = 0;
};

// The definitions of a data set, in column order. Names are unique ignoring case.
class TFieldDefs {
public:
    explicit TFieldDefs(TDataSet *pDataSet = nullptr) : FDataSet(pDataSet) {}

    int Count() const { return int(FItems.size()); }
    TFieldDef &Items(int pIndex) { return FItems.at(pIndex); }
    const TFieldDef &Items(int pIndex) const { return FItems.at(pIndex); }
    TFieldDef &operator[](int pIndex) { return FItems.at(pIndex); }
    // Raises EDatabaseError "Duplicate name 'X' in TFieldDefs" (Delphi's text) for a
    // name that exists; "Field name missing" without one.
    TFieldDef &Add(const QString &pName, TFieldType pDataType, int pSize = 0, bool pRequired = false);
    TFieldDef &AddFieldDef(const TFieldDef &pDef);
    int IndexOf(const QString &pName) const;  // -1 when absent
    TFieldDef *Find(const QString &pName);    // nullptr when absent
    void Delete(int pIndex);
    void Clear() { FItems.clear(); }
    void Assign(const TFieldDefs &pOther) { FItems = pOther.FItems; }
    // No-op: the definitions are always the stored ones.
    void Update() {}

private:
    TDataSet *FDataSet;
    std::vector<TFieldDef> FItems;
};

// How a field's value is kept in a row.
enum class TArmazenamento : quint8 { Texto, Bytes, Inteiro32, Inteiro64, Real, Logico };
TArmazenamento ArmazenamentoDe(TFieldType pTipo);

// One value in its stored form; which member counts follows TArmazenamento.
struct TValorCampo {
    bool nulo = true;
    qint64 i = 0;    // integers and Boolean
    double d = 0;    // floats, currency, BCD, dates and times
    QString s;       // text and memo
    QByteArray b;    // binary
};

using TFieldNotifyEvent = std::function<void(TField *Sender)>;
using TFieldGetTextEvent = std::function<void(TField *Sender, QString &Text, bool DisplayText)>;
using TFieldSetTextEvent = std::function<void(TField *Sender, const QString &Text)>;

// A column of the current row. Values are read from and written to the data set's
// current record; writing needs the data set in edit or insert state.
class TField {
public:
    TField(TDataSet *pDataSet, const TFieldDef &pDef, int pIndex);
    TField(const TField &) = delete;
    TField &operator=(const TField &) = delete;

    TDataSet *DataSet() const { return FDataSet; }
    QString FieldName() const { return FFieldName; }
    TFieldType DataType() const { return FDataType; }
    TFieldKind FieldKind() const { return fkData; }
    int Index() const { return FIndex; }      // 0-based position in Fields
    int FieldNo() const { return FIndex + 1; }
    int Size() const { return FSize; }
    // Digits of a float or BCD field (15 for floats by default).
    int Precision() const { return FPrecision; }
    void SetPrecision(int pValue) { FPrecision = pValue; }
    // Decimal places of a BCD field (its Size in Delphi).
    int Scale() const { return FSize; }

    QString DisplayLabel() const { return FDisplayLabel.isEmpty() ? FFieldName : FDisplayLabel; }
    void SetDisplayLabel(const QString &pValue) { FDisplayLabel = pValue; }
    QString DisplayName() const { return DisplayLabel(); }
    int DisplayWidth() const;
    void SetDisplayWidth(int pValue) { FDisplayWidth = pValue; }
    QString DisplayFormat() const { return FDisplayFormat; }
    void SetDisplayFormat(const QString &pValue) { FDisplayFormat = pValue; }
    QString EditFormat() const { return FEditFormat; }
    void SetEditFormat(const QString &pValue) { FEditFormat = pValue; }
    QString EditMask() const { return FEditMask; }
    void SetEditMask(const QString &pValue) { FEditMask = pValue; }
    // Boolean captions "True;False" (Delphi's default); either half may be empty.
    QString DisplayValues() const { return FDisplayValues; }
    void SetDisplayValues(const QString &pValue) { FDisplayValues = pValue; }
    // TCurrencyField shows money by default; floats and BCD do not.
    bool Currency() const { return FCurrency; }
    void SetCurrency(bool pValue) { FCurrency = pValue; }
    TAlignment Alignment() const;
    void SetAlignment(TAlignment pValue) { FAlignment = pValue; FAlignmentSet = true; }

    // The values a numeric field takes (Delphi's MinValue and MaxValue); unset: any. A value
    // outside is refused before it is stored, whoever writes it (a grid cell, an edit, code).
    std::optional<double> MinValue() const { return FMinValue; }
    void SetMinValue(std::optional<double> pValue) { FMinValue = pValue; }
    std::optional<double> MaxValue() const { return FMaxValue; }
    void SetMaxValue(std::optional<double> pValue) { FMaxValue = pValue; }

    bool Required() const { return FRequired; }
    void SetRequired(bool pValue) { FRequired = pValue; }
    bool ReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool pValue) { FReadOnly = pValue; }
    bool Visible() const { return FVisible; }
    void SetVisible(bool pValue);
    bool CanModify() const;
    qintptr Tag() const { return FTag; }
    void SetTag(qintptr pValue) { FTag = pValue; }

    bool IsNumeric() const;  // integers, floats, currency and BCD
    bool IsBlob() const;     // memo and binary fields

    // Reading. A Null value reads as 0, "", false or 0.0 (Delphi).
    bool IsNull() const;
    QString AsString() const;
    qint32 AsInteger() const;
    qint64 AsLargeInt() const;
    qint64 AsInt64() const { return AsLargeInt(); }
    double AsFloat() const;
    double AsExtended() const { return AsFloat(); }
    ::Currency AsCurrency() const;
    TDateTime AsDateTime() const;
    TDateTime AsDate() const;  // whole-day part
    TDateTime AsTime() const;  // fraction-of-day part
    bool AsBoolean() const;
    QByteArray AsBytes() const;
    Variant AsVariant() const;  // Null when null
    Variant Value() const { return AsVariant(); }
    Variant OldValue() const;   // the stored value while editing
    // The value as the row keeps it, and how: exact, without conversion (the
    // optimistic save compares and binds what was loaded).
    const TValorCampo &ValorArmazenado() const { return Lido(); }
    TArmazenamento TipoArmazenamento() const { return FArmazenamento; }
    // Text as the edit and display controls see it: OnGetText, else the edit or
    // display format.
    QString Text() const { return GetText(false); }
    QString DisplayText() const { return GetText(true); }

    // Writing: OnValidate sees the new value; OnChange runs after it is stored.
    // A value that does not convert raises the run-time's text and stores nothing.
    void Clear();
    void SetAsString(const QString &pValue);
    void SetAsInteger(qint32 pValue);
    void SetAsLargeInt(qint64 pValue);
    void SetAsInt64(qint64 pValue) { SetAsLargeInt(pValue); }
    void SetAsFloat(double pValue);
    void SetAsCurrency(const ::Currency &pValue);
    void SetAsDateTime(TDateTime pValue);
    void SetAsBoolean(bool pValue);
    void SetAsBytes(const QByteArray &pValue);
    void SetAsVariant(const Variant &pValue);
    void SetValue(const Variant &pValue) { SetAsVariant(pValue); }
    // Through OnSetText when assigned, else as SetAsString (empty text clears a
    // non-text field).
    void SetText(const QString &pValue);
    // Asks the controls bound to the field to take the focus.
    void FocusControl();
    void Assign(const TField &pOrigem) { SetAsVariant(pOrigem.AsVariant()); }

    TFieldNotifyEvent OnChange;
    TFieldNotifyEvent OnValidate;
    TFieldGetTextEvent OnGetText;
    TFieldSetTextEvent OnSetText;

private:
    friend class TDataSet;
    QString GetText(bool pDisplayText) const;
    QString FormatarNumero(bool pDisplayText) const;
    [[noreturn]] void ErroAcesso(const QString &pTipo) const;
    const TValorCampo &Lido() const;
    void Gravar(TValorCampo &&pValor);
    void GravarTexto(const QString &pValor);
    void GravarInteiro(qint64 pValor);
    void GravarReal(double pValor);
    void VerificarFaixa(qint64 pValor) const;
    void VerificarLimites(double pValor) const;
    TArmazenamento Armazenamento() const { return FArmazenamento; }

    TDataSet *FDataSet;
    QString FFieldName;
    TFieldType FDataType;
    TArmazenamento FArmazenamento;
    int FIndex;
    int FSize = 0;
    int FPrecision = 15;
    QString FDisplayLabel;
    int FDisplayWidth = 0;
    QString FDisplayFormat;
    QString FEditFormat;
    QString FEditMask;
    QString FDisplayValues;
    bool FCurrency = false;
    TAlignment FAlignment = taLeftJustify;
    bool FAlignmentSet = false;
    std::optional<double> FMinValue, FMaxValue;
    bool FRequired = false;
    bool FReadOnly = false;
    bool FVisible = true;
    qintptr FTag = 0;
};

// The fields of a data set, in column order.
class TFields {
public:
    int Count() const { return int(FItems.size()); }
    TField *Fields(int pIndex) const { return FItems.at(pIndex).get(); }
    TField *operator[](int pIndex) const { return FItems.at(pIndex).get(); }
    TField *FindField(const QString &pName) const;
    int IndexOf(const TField *pField) const { return pField ? pField->Index() : -1; }

private:
    friend class TDataSet;
    std::vector<std::unique_ptr<TField>> FItems;
};
