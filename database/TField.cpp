/*
 * Turns the stored value of a data set's column into the type a caller asks for, and back.
 * ArmazenamentoDe reduces the many field types to six storage forms; the constructor fixes that
 * form once, and the getters and setters switch on it. A field holds no value itself: reads fetch
 * a TValorCampo from the data set through Lido, and writes convert, check and pack a new one that
 * Gravar hands back to the data set. Checks therefore run before anything reaches the row.
 * Controls go through GetText and SetText, where an assigned event replaces the built-in
 * conversion.
 */
#include "TField.h"

#include <cmath>
#include <limits>

#include "FormatSettings.h"
#include "SysUtils.h"
#include "TDataSet.h"
#include "uT_TipoComumException.h"

// Picks which member of TValorCampo carries the value. Dates share Real with floats, and a GUID is
// kept as text. A type not listed, ftUnknown included, falls to Bytes, so a new numeric type has
// to be added here before its numeric getters stop raising.
TArmazenamento ArmazenamentoDe(TFieldType pTipo)
{
    switch (pTipo) {
    case ftString: case ftWideString: case ftFixedChar: case ftFixedWideChar: case ftGuid:
    case ftMemo: case ftWideMemo: case ftFmtMemo: case ftOraClob:
        return TArmazenamento::Texto;
    case ftSmallint: case ftInteger: case ftWord: case ftAutoInc: case ftShortint: case ftByte:
        return TArmazenamento::Inteiro32;
    case ftLargeint: case ftLongWord:
        return TArmazenamento::Inteiro64;
    case ftBoolean:
        return TArmazenamento::Logico;
    case ftFloat: case ftCurrency: case ftBCD: case ftFMTBcd: case ftSingle: case ftExtended:
    case ftDate: case ftTime: case ftDateTime: case ftTimeStamp: case ftOraTimeStamp:
        return TArmazenamento::Real;
    default:
        return TArmazenamento::Bytes;
    }
}

namespace {
// Tells dates from numbers inside the shared Real storage. Several conversions rest on this test,
// so a date type missing here would be treated as a plain number.
bool EhData(TFieldType t)
{
    return t == ftDate || t == ftTime || t == ftDateTime || t == ftTimeStamp || t == ftOraTimeStamp;
}
}  // namespace

// ---- TFieldDefs -------------------------------------------------------------

TFieldDef &TFieldDefs::Add(const QString &pName, TFieldType pDataType, int pSize, bool pRequired)
{
    TFieldDef d(pName, pDataType, pSize, pRequired);
    return AddFieldDef(d);
}

TFieldDef &TFieldDefs::AddFieldDef(const TFieldDef &pDef)
{
    // Trimming serves only this test; the name is stored as given, so "A" and " A" count as two
    // different names.
    if (pDef.Name().trimmed().isEmpty())
        throw EDatabaseError(QStringLiteral("Field name missing"));
    if (IndexOf(pDef.Name()) >= 0)
        throw EDatabaseError(QStringLiteral("Duplicate name '%1' in TFieldDefs").arg(pDef.Name()));
    FItems.push_back(pDef);
    // The reference points into a vector: a later Add may move the items, so it must not be kept
    // across one.
    return FItems.back();
}

int TFieldDefs::IndexOf(const QString &pName) const
{
    // Case folding keeps the length, so names of another length are passed over unread.
    for (int i = 0; i < int(FItems.size()); ++i)
        if (FItems[i].Name().size() == pName.size() && FItems[i].Name().compare(pName, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

TFieldDef *TFieldDefs::Find(const QString &pName)
{
    const int i = IndexOf(pName);
    // Points into the vector as well, so it goes stale once a definition is added or deleted.
    return i < 0 ? nullptr : &FItems[i];
}

// The index must lie between 0 and Count() - 1, since erase does not check it. Definitions after
// it move down by one.
void TFieldDefs::Delete(int pIndex)
{
    FItems.erase(FItems.begin() + pIndex);
}

TField *TFields::FindField(const QString &pName) const
{
    // Called per row by many passes: names of another length are passed over unread.
    for (const auto &f : FItems)
        if (f->FieldName().size() == pName.size() && f->FieldName().compare(pName, Qt::CaseInsensitive) == 0)
            return f.get();
    // The field set keeps ownership of what it returns; a caller must not delete the pointer.
    return nullptr;
}

// ---- TField -----------------------------------------------------------------

TField::TField(TDataSet *pDataSet, const TFieldDef &pDef, int pIndex)
    : FDataSet(pDataSet), FFieldName(pDef.Name()), FDataType(pDef.DataType()),
      FArmazenamento(ArmazenamentoDe(pDef.DataType())), FIndex(pIndex), FSize(pDef.Size()),
      FRequired(pDef.Required() || (pDef.Attributes() & faRequired)),
      FReadOnly(pDef.Attributes() & faReadonly), FVisible(!(pDef.Attributes() & faHiddenCol))
{
    if (FDataType == ftCurrency)
        FCurrency = true;
    // Other types, and a BCD definition without a precision, keep the default of 15 digits.
    if ((FDataType == ftBCD || FDataType == ftFMTBcd) && pDef.Precision() > 0)
        FPrecision = pDef.Precision();
    // GravarTexto checks the length only when the size is above 0, so a GUID field defined without
    // a size gets one here and is checked too.
    if (FDataType == ftGuid && FSize == 0)
        FSize = 38;
    if (FDataType == ftBoolean)
        FDisplayValues = QString();
}

// An explicit width wins, then the size of a text field, then 10. A 40-character ftString gives
// 40; a memo of size 0 or a number gives 10.
int TField::DisplayWidth() const
{
    if (FDisplayWidth > 0)
        return FDisplayWidth;
    if (FArmazenamento == TArmazenamento::Texto && FSize > 0)
        return FSize;
    return 10;
}

TAlignment TField::Alignment() const
{
    // The flag is needed because FAlignment starts as taLeftJustify: without it, a left alignment
    // set on purpose for a number could not be told from the default.
    if (FAlignmentSet)
        return FAlignment;
    return IsNumeric() ? taRightJustify : taLeftJustify;
}

void TField::SetVisible(bool pValue)
{
    // Setting the same value again raises no layout event, so the listeners are not made to
    // rebuild for nothing.
    if (FVisible == pValue)
        return;
    FVisible = pValue;
    if (FDataSet)
        FDataSet->DataEvent(deLayoutChange);
}

bool TField::CanModify() const
{
    return !FReadOnly && FDataSet && FDataSet->CanModify();
}

bool TField::IsNumeric() const
{
    return FArmazenamento == TArmazenamento::Inteiro32 || FArmazenamento == TArmazenamento::Inteiro64 ||
           (FArmazenamento == TArmazenamento::Real && !EhData(FDataType));
}

// Depends on the declared type, not the storage: memos are stored as text yet count as blobs,
// which exempts them from the length check in GravarTexto.
bool TField::IsBlob() const
{
    switch (FDataType) {
    case ftMemo: case ftWideMemo: case ftFmtMemo: case ftBlob: case ftGraphic: case ftOraBlob:
    case ftOraClob: case ftTypedBinary:
        return true;
    default:
        return false;
    }
}

const TValorCampo &TField::Lido() const
{
    // The value belongs to the data set's current record, so the field needs a data set to be
    // read; there is no detached value to fall back on.
    return FDataSet->ValorCampo(FIndex);
}

// Raises and never returns, which is why the getters can end their switch with it and give no
// value afterwards.
void TField::ErroAcesso(const QString &pTipo) const
{
    throw EDatabaseError(QStringLiteral("Cannot access field '%1' as type %2").arg(DisplayName(), pTipo));
}

bool TField::IsNull() const
{
    return Lido().nulo;
}

QString TField::AsString() const
{
    const TValorCampo &v = Lido();
    if (v.nulo)
        return QString();
    switch (FArmazenamento) {
    case TArmazenamento::Texto:
        return v.s;
    case TArmazenamento::Bytes:
        // Latin-1 maps each byte to one character, so no byte is lost and SetAsString can turn the
        // text back with toLatin1.
        return QString::fromLatin1(v.b);
    case TArmazenamento::Inteiro32:
    case TArmazenamento::Inteiro64:
        return IntToStr(v.i);
    case TArmazenamento::Logico: {
        // With captions "Sim;Não", 1 reads as "Sim" and 0 as "Não". value() gives an empty string
        // for a half that is absent, instead of failing on the index.
        const QStringList partes = (FDisplayValues.isEmpty() ? QStringLiteral("True;False") : FDisplayValues)
                                       .split(QLatin1Char(';'));
        return v.i ? partes.value(0) : partes.value(1);
    }
    case TArmazenamento::Real:
        switch (FDataType) {
        case ftDate: return DateToStr(v.d);
        case ftTime: return TimeToStr(v.d);
        case ftDateTime: case ftTimeStamp: case ftOraTimeStamp: return DateTimeToStr(v.d);
        default: return FloatToStr(v.d);
        }
    }
    return QString();
}

qint32 TField::AsInteger() const
{
    const TValorCampo &v = Lido();
    switch (FArmazenamento) {
    case TArmazenamento::Texto:
        return v.nulo ? 0 : StrToInt(v.s);
    case TArmazenamento::Inteiro32:
    case TArmazenamento::Inteiro64:
        return v.nulo ? 0 : qint32(v.i);
    case TArmazenamento::Real:
        // The type is tested before Null, so a date field raises here even when it holds no value.
        // AsLargeInt keeps the same order.
        if (EhData(FDataType))
            ErroAcesso(QStringLiteral("Integer"));
        return v.nulo ? 0 : qint32(Round(v.d));
    default:
        ErroAcesso(QStringLiteral("Integer"));
    }
}

qint64 TField::AsLargeInt() const
{
    const TValorCampo &v = Lido();
    switch (FArmazenamento) {
    case TArmazenamento::Texto:
        return v.nulo ? 0 : StrToInt64(v.s);
    case TArmazenamento::Inteiro32:
    case TArmazenamento::Inteiro64:
        return v.nulo ? 0 : v.i;
    case TArmazenamento::Real:
        if (EhData(FDataType))
            ErroAcesso(QStringLiteral("LargeInt"));
        return v.nulo ? 0 : Round(v.d);
    default:
        ErroAcesso(QStringLiteral("LargeInt"));
    }
}

// Unlike the integer getters this accepts dates and gives their raw day number, with the time as
// the fraction.
double TField::AsFloat() const
{
    const TValorCampo &v = Lido();
    switch (FArmazenamento) {
    case TArmazenamento::Texto:
        return v.nulo ? 0 : StrToFloat(v.s);
    case TArmazenamento::Inteiro32:
    case TArmazenamento::Inteiro64:
        return v.nulo ? 0 : double(v.i);
    case TArmazenamento::Real:
        return v.nulo ? 0 : v.d;
    default:
        ErroAcesso(QStringLiteral("Float"));
    }
}

::Currency TField::AsCurrency() const
{
    // Integers are passed on as stored instead of through AsFloat, whose double is exact only up
    // to 2^53.
    if (FArmazenamento == TArmazenamento::Inteiro32 || FArmazenamento == TArmazenamento::Inteiro64) {
        const TValorCampo &v = Lido();
        return v.nulo ? ::Currency() : ::Currency(v.i);
    }
    // AsFloat would let a date through, so it has to be refused before the call below.
    if (FArmazenamento == TArmazenamento::Real && EhData(FDataType))
        ErroAcesso(QStringLiteral("Currency"));
    return ::Currency(AsFloat());
}

TDateTime TField::AsDateTime() const
{
    const TValorCampo &v = Lido();
    switch (FArmazenamento) {
    case TArmazenamento::Texto:
        return v.nulo ? 0 : StrToDateTime(v.s);
    // Accepts any Real field, so a plain float is read as a day number.
    case TArmazenamento::Real:
        return v.nulo ? 0 : v.d;
    default:
        ErroAcesso(QStringLiteral("DateTime"));
    }
}

TDateTime TField::AsDate() const
{
    return std::trunc(AsDateTime());
}

TDateTime TField::AsTime() const
{
    const double d = AsDateTime();
    // For 45000.75 the time is 0.75. fabs matters before day zero: -1.25 is day -1 with a time of
    // 0.25, not -0.25.
    return std::fabs(d - std::trunc(d));
}

// Numbers raise instead of being compared with zero; only Boolean and text fields can be read this
// way.
bool TField::AsBoolean() const
{
    const TValorCampo &v = Lido();
    switch (FArmazenamento) {
    case TArmazenamento::Logico:
        return !v.nulo && v.i != 0;
    case TArmazenamento::Texto: {
        // Delphi's rule for text fields: only the first letter counts.
        if (v.nulo || v.s.isEmpty())
            return false;
        const QChar c = v.s.at(0);
        return c == QLatin1Char('T') || c == QLatin1Char('t') || c == QLatin1Char('Y') || c == QLatin1Char('y');
    }
    default:
        ErroAcesso(QStringLiteral("Boolean"));
    }
}

QByteArray TField::AsBytes() const
{
    const TValorCampo &v = Lido();
    if (v.nulo)
        return QByteArray();
    if (FArmazenamento == TArmazenamento::Bytes)
        return v.b;
    if (FArmazenamento == TArmazenamento::Texto)
        return v.s.toUtf8();
    // Numbers, dates and Booleans give the bytes of their AsString text, not their binary form.
    return AsString().toUtf8();
}

Variant TField::AsVariant() const
{
    const TValorCampo &v = Lido();
    if (v.nulo)
        return Variant::Null();
    switch (FArmazenamento) {
    case TArmazenamento::Texto: return Variant(v.s);
    case TArmazenamento::Bytes: return Variant(QString::fromLatin1(v.b));
    case TArmazenamento::Inteiro32: return Variant(int(v.i));
    case TArmazenamento::Inteiro64: return Variant(static_cast<long long>(v.i));
    case TArmazenamento::Logico: return Variant(v.i != 0);
    case TArmazenamento::Real:
        if (EhData(FDataType))
            return Variant::FromDate(v.d);
        // Of the Real types only ftBCD becomes a Currency variant; ftCurrency and ftFMTBcd leave
        // as double.
        if (FDataType == ftBCD)
            return Variant(::Currency(v.d));
        return Variant(v.d);
    }
    return Variant::Null();
}

Variant TField::OldValue() const
{
    return FDataSet->ValorAntigo(FIndex);
}

QString TField::FormatarNumero(bool pDisplayText) const
{
    const TValorCampo &v = Lido();
    if (v.nulo)
        return QString();
    // Editing falls back to the display format when there is no edit format; display never uses
    // the edit format.
    const QString fmt = (pDisplayText || FEditFormat.isEmpty()) ? FDisplayFormat : FEditFormat;
    const double valor = FArmazenamento == TArmazenamento::Real ? v.d : double(v.i);
    if (!fmt.isEmpty())
        return FormatFloat(fmt, valor);
    if (FArmazenamento != TArmazenamento::Real)
        return IntToStr(v.i);
    // Reached only by Real fields, so the currency flag has no effect on an integer. Display uses
    // the currency style, while editing uses plain fixed decimals without the symbol.
    if (FCurrency)
        return FloatToStrF(valor, pDisplayText ? ffCurrency : ffFixed, FPrecision,
                           FormatSettings().CurrencyDecimals);
    return FloatToStrF(valor, ffGeneral, FPrecision, 0);
}

// Tried in order: the event, numbers, dates, binary, then AsString. An assigned OnGetText has the
// last word: if it leaves the text untouched, the result is empty, not the default text.
QString TField::GetText(bool pDisplayText) const
{
    QString texto;
    if (OnGetText) {
        OnGetText(const_cast<TField *>(this), texto, pDisplayText);
        return texto;
    }
    if (IsNumeric())
        return FormatarNumero(pDisplayText);
    if (EhData(FDataType)) {
        const TValorCampo &v = Lido();
        if (v.nulo)
            return QString();
        // The display format is not applied while editing, so the control gets the AsString form,
        // the counterpart of what SetAsString parses. FEditFormat plays no part for dates.
        if (pDisplayText && !FDisplayFormat.isEmpty())
            return FormatDateTime(FDisplayFormat, v.d);
        return AsString();
    }
    // Follows Delphi's convention: lower case marks a Null, upper case a blob with content.
    if (FArmazenamento == TArmazenamento::Bytes && pDisplayText)
        return IsNull() ? QStringLiteral("(blob)") : QStringLiteral("(BLOB)");
    return AsString();
}

// ---- writing ----------------------------------------------------------------

void TField::Gravar(TValorCampo &&pValor)
{
    // The setters and Clear all end here. Nothing below this point in the class checks size or
    // range, so a new setter must do so first.
    FDataSet->GravarValor(FIndex, std::move(pValor));
}

// Takes 64 bits so that a value is judged before it could be narrowed: 40000 raises for ftSmallint
// but passes for ftWord. The starting range is that of 32 bits and serves ftInteger and ftAutoInc.
void TField::VerificarFaixa(qint64 pValor) const
{
    qint64 minimo = std::numeric_limits<qint32>::min(), maximo = std::numeric_limits<qint32>::max();
    switch (FDataType) {
    case ftSmallint: minimo = -32768; maximo = 32767; break;
    case ftWord: minimo = 0; maximo = 65535; break;
    case ftShortint: minimo = -128; maximo = 127; break;
    case ftByte: minimo = 0; maximo = 255; break;
    case ftLongWord: minimo = 0; maximo = 4294967295LL; break;
    case ftLargeint: return;
    default: break;
    }
    if (pValor < minimo || pValor > maximo)
        throw EDatabaseError(QStringLiteral("%1 is not a valid value for field '%2'. The allowed range is %3 to %4")
                                 .arg(pValor).arg(DisplayName()).arg(minimo).arg(maximo));
}

// Both bounds are inclusive and either may be unset: with 0 and 100, 100 passes and 100.5 raises
// with "de 0 a 100". The data set can switch the check off; TDtSetTemp does so in any status but
// DtSetSt_Browsing, so rows being loaded may hold values outside the limits.
void TField::VerificarLimites(double pValor) const
{
    if ((!FMinValue && !FMaxValue) || (FDataSet && !FDataSet->ConfereLimites()))
        return;
    const bool lAbaixo = FMinValue && pValor < *FMinValue;
    const bool lAcima = FMaxValue && pValor > *FMaxValue;
    if (!lAbaixo && !lAcima)
        return;
    const auto N = [](double v) { return FloatToStr(v); };
    QString lPermitido;
    if (FMinValue && FMaxValue)
        lPermitido = QStringLiteral("de %1 a %2").arg(N(*FMinValue), N(*FMaxValue));
    else if (FMinValue)
        lPermitido = QStringLiteral("a partir de %1").arg(N(*FMinValue));
    else
        lPermitido = QStringLiteral("até %1").arg(N(*FMaxValue));
    throw TExceptionValidacao(
        QStringLiteral("O valor %1 não é aceito em %2: o permitido é %3.").arg(N(pValor), DisplayLabel(), lPermitido));
}

void TField::GravarTexto(const QString &pValor)
{
    // Too long a text raises instead of being cut: "ABCDEF" in a field of size 5 reports 6 and 5.
    // Size 0 means no limit. Length counts QString's UTF-16 units, not bytes.
    if (FSize > 0 && !IsBlob() && pValor.size() > FSize)
        throw EDatabaseError(QStringLiteral("[FireDAC][DatS]-32. Variable length column [%1] overflow. "
                                            "Value length - [%2], column maximum length - [%3].")
                                 .arg(FFieldName).arg(pValor.size()).arg(FSize));
    TValorCampo v;
    v.nulo = false;
    v.s = pValor;
    Gravar(std::move(v));
}

void TField::GravarInteiro(qint64 pValor)
{
    // The range of the type comes first, then the limits set on the field, so an impossible value
    // is reported as a data error and not as a validation.
    VerificarFaixa(pValor);
    VerificarLimites(double(pValor));
    TValorCampo v;
    v.nulo = false;
    v.i = pValor;
    Gravar(std::move(v));
}

void TField::GravarReal(double pValor)
{
    TValorCampo v;
    v.nulo = false;
    // A date field keeps the day only, a time field the time only.
    if (FDataType == ftDate)
        pValor = std::trunc(pValor);
    else if (FDataType == ftTime)
        pValor = std::fabs(pValor - std::trunc(pValor));
    // Dates skip the limits, which are meant for numbers.
    if (IsNumeric())
        VerificarLimites(pValor);
    v.d = pValor;
    Gravar(std::move(v));
}

void TField::Clear()
{
    // A default TValorCampo is Null. No limit or required check is made here.
    Gravar(TValorCampo());
}

// Text and binary fields are served first because an empty string is a real value for them; for
// the other types it means Null.
void TField::SetAsString(const QString &pValue)
{
    switch (FArmazenamento) {
    case TArmazenamento::Texto:
        GravarTexto(pValue);
        return;
    case TArmazenamento::Bytes: {
        TValorCampo v;
        v.nulo = false;
        v.b = pValue.toLatin1();
        Gravar(std::move(v));
        return;
    }
    default:
        break;
    }
    if (pValue.isEmpty()) {
        Clear();
        return;
    }
    switch (FArmazenamento) {
    case TArmazenamento::Inteiro32:
    case TArmazenamento::Inteiro64: {
        qint64 n = 0;
        // The cast test catches what does not fit 32 bits: "5000000000" is refused here for
        // ftInteger. "70000" in an ftSmallint field passes and is then refused by VerificarFaixa.
        if (!TryStrToInt64(pValue, n) || (FArmazenamento == TArmazenamento::Inteiro32 && n != qint32(n)))
            throw EDatabaseError(QStringLiteral("'%1' is not a valid integer value for field '%2'")
                                     .arg(pValue, DisplayName()));
        GravarInteiro(n);
        return;
    }
    case TArmazenamento::Logico: {
        const QStringList partes = (FDisplayValues.isEmpty() ? QStringLiteral("True;False") : FDisplayValues)
                                       .split(QLatin1Char(';'));
        const QString verdadeiro = partes.value(0), falso = partes.value(1);
        // Any beginning of a caption is enough, ignoring case: with "Sim;Não", "s" is true and "n"
        // is false. True is tried first, so it wins when both captions start alike. Empty text has
        // already been cleared above; otherwise it would match as a beginning of either caption.
        if (!verdadeiro.isEmpty() && verdadeiro.startsWith(pValue, Qt::CaseInsensitive))
            SetAsBoolean(true);
        else if (!falso.isEmpty() && falso.startsWith(pValue, Qt::CaseInsensitive))
            SetAsBoolean(false);
        else
            throw EDatabaseError(QStringLiteral("'%1' is not a valid boolean value for field '%2'")
                                     .arg(pValue, DisplayName()));
        return;
    }
    case TArmazenamento::Real:
        switch (FDataType) {
        case ftDate: GravarReal(StrToDate(pValue)); return;
        case ftTime: GravarReal(StrToTime(pValue)); return;
        case ftDateTime: case ftTimeStamp: case ftOraTimeStamp: GravarReal(StrToDateTime(pValue)); return;
        default: {
            double d = 0;
            if (!TryStrToFloat(pValue, d))
                throw EDatabaseError(QStringLiteral("'%1' is not a valid floating point value for field '%2'")
                                         .arg(pValue, DisplayName()));
            GravarReal(d);
            return;
        }
        }
    default:
        break;
    }
}

void TField::SetAsInteger(qint32 pValue)
{
    SetAsLargeInt(pValue);
}

void TField::SetAsLargeInt(qint64 pValue)
{
    switch (FArmazenamento) {
    case TArmazenamento::Texto: GravarTexto(IntToStr(pValue)); return;
    case TArmazenamento::Inteiro32:
    case TArmazenamento::Inteiro64: GravarInteiro(pValue); return;
    case TArmazenamento::Real:
        // A date is not set from an integer, matching the refusal in AsInteger; SetAsFloat and
        // SetAsDateTime do accept one.
        if (EhData(FDataType))
            ErroAcesso(QStringLiteral("Integer"));
        GravarReal(double(pValue));
        return;
    default: ErroAcesso(QStringLiteral("Integer"));
    }
}

void TField::SetAsFloat(double pValue)
{
    switch (FArmazenamento) {
    case TArmazenamento::Texto: GravarTexto(FloatToStr(pValue)); return;
    case TArmazenamento::Inteiro32:
    // The value is rounded before the range and limit checks, so those judge the whole number that
    // will be stored.
    case TArmazenamento::Inteiro64: GravarInteiro(Round(pValue)); return;
    case TArmazenamento::Real: GravarReal(pValue); return;
    default: ErroAcesso(QStringLiteral("Float"));
    }
}

void TField::SetAsCurrency(const ::Currency &pValue)
{
    SetAsFloat(pValue.ToDouble());
}

void TField::SetAsDateTime(TDateTime pValue)
{
    switch (FArmazenamento) {
    case TArmazenamento::Texto: GravarTexto(DateTimeToStr(pValue)); return;
    // GravarReal keeps the part that fits the type: 45000.75 is stored as 45000 in ftDate and as
    // 0.75 in ftTime.
    case TArmazenamento::Real: GravarReal(pValue); return;
    default: ErroAcesso(QStringLiteral("DateTime"));
    }
}

void TField::SetAsBoolean(bool pValue)
{
    switch (FArmazenamento) {
    case TArmazenamento::Logico: {
        TValorCampo v;
        v.nulo = false;
        v.i = pValue ? 1 : 0;
        Gravar(std::move(v));
        return;
    }
    // Writes the letters that AsBoolean recognises, not the captions of FDisplayValues.
    case TArmazenamento::Texto: GravarTexto(pValue ? QStringLiteral("T") : QStringLiteral("F")); return;
    default: ErroAcesso(QStringLiteral("Boolean"));
    }
}

// Not a full mirror of AsBytes: numbers, dates and Booleans can be read as bytes but raise when
// written. For text, the length check applies to the decoded characters.
void TField::SetAsBytes(const QByteArray &pValue)
{
    if (FArmazenamento == TArmazenamento::Texto) {
        GravarTexto(QString::fromUtf8(pValue));
        return;
    }
    if (FArmazenamento != TArmazenamento::Bytes)
        ErroAcesso(QStringLiteral("Bytes"));
    TValorCampo v;
    v.nulo = false;
    v.b = pValue;
    Gravar(std::move(v));
}

void TField::SetAsVariant(const Variant &pValue)
{
    if (pValue.IsNull() || pValue.IsEmpty()) {
        Clear();
        return;
    }
    switch (FArmazenamento) {
    case TArmazenamento::Texto: GravarTexto(pValue.AsString()); return;
    // Goes through SetAsString so the text becomes Latin-1 bytes again, the reverse of what
    // AsVariant does; Assign relies on the pair.
    case TArmazenamento::Bytes: SetAsString(pValue.AsString()); return;
    case TArmazenamento::Inteiro32:
    case TArmazenamento::Inteiro64:
        // Variants that may hold a fraction are rounded. The rest are read as 64-bit integers,
        // since a detour through double could alter values above 2^53.
        if (pValue.VarType() == varDouble || pValue.VarType() == varSingle || pValue.VarType() == varCurrency)
            GravarInteiro(Round(pValue.AsDouble()));
        else
            GravarInteiro(pValue.AsInt64());
        return;
    case TArmazenamento::Logico: SetAsBoolean(pValue.AsBoolean()); return;
    case TArmazenamento::Real:
        GravarReal(EhData(FDataType) ? pValue.AsDateTime() : pValue.AsDouble());
        return;
    }
}

void TField::SetText(const QString &pValue)
{
    // The handler takes over completely: nothing is stored unless it calls a setter. It should use
    // SetAsString or another typed setter, as SetText would call the handler again.
    if (OnSetText) {
        OnSetText(this, pValue);
        return;
    }
    SetAsString(pValue);
}

void TField::FocusControl()
{
    // A closed or absent data set makes this a silent no-op.
    if (FDataSet && FDataSet->Active())
        FDataSet->DataEvent(deFocusControl, this);
}
