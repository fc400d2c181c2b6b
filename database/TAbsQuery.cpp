/*
 * Runs SQL on Firebird and presents each row as typed fields. Editing the text closes and
 * unprepares the statement and rebuilds its parameters; a later execution prepares on demand,
 * packs the values into one input message, opens a cursor or executes directly, and decodes the
 * output message into the fields. The query and SQL classes share that path and add the
 * transaction check, the open listeners and the pre-statement block. A generation number kept by
 * the database object tells whether a prepared handle still belongs to the current attachment.
 */
#include "TAbsQuery.h"
#include <QFile>
#include <QRegularExpression>
#include <cmath>
#include <cstring>
#include "FbApi.h"
#include "SysUtils.h"
#include "TAbsDataBase.h"
#include "TComponent.h"
#include "TAbsTransaction.h"
#include "uT_TipoComumException.h"

using namespace Firebird;

namespace {

// ISC_DATE counts days from 1858-11-17; TDateTime from 1899-12-30.
constexpr int kDiasAte1899 = 15018;
// A day has 86,400 seconds of 10,000 ticks each, so 06:00 is tick 216,000,000.
constexpr double kTicksPorDia = 864000000.0;  // ISC_TIME is in 1/10000 s

// Date 15020 with 216,000,000 ticks gives 2 + 0.25 = 2.25, which is 1900-01-01 06:00.
TDateTime DeIsc(ISC_DATE pData, ISC_TIME pHora)
{
    const double lDias = double(int(pData) - kDiasAte1899);
    const double lFracao = double(pHora) / kTicksPorDia;
    // TDateTime keeps the time positive before 1899-12-30: -1.25 is 12-29 06:00.
    return lDias < 0 ? lDias - lFracao : lDias + lFracao;
}

void ParaIsc(TDateTime pValor, ISC_DATE &pData, ISC_TIME &pHora)
{
    double lDias = std::trunc(pValor);
    double lFracao = std::fabs(pValor - lDias);
    qint64 lTicks = std::llround(lFracao * kTicksPorDia);
    // Rounding can reach a whole day, which is not a valid time: 2.9999999999 rounds to
    // 864,000,000 ticks and becomes day 3 at midnight.
    if (lTicks >= qint64(kTicksPorDia)) {
        lTicks -= qint64(kTicksPorDia);
        lDias += pValor < 0 ? -1 : 1;
    }
    pData = ISC_DATE(qint64(lDias) + kDiasAte1899);
    pHora = ISC_TIME(lTicks);
}

// Integer arithmetic keeps scaled values exact. An exponent of zero or less gives 1, and the
// result fits 64 bits up to an exponent of 18.
qint64 Potencia10(int pExpoente)
{
    qint64 lResultado = 1;
    for (int i = 0; i < pExpoente; ++i)
        lResultado *= 10;
    return lResultado;
}

// Matches any part of the text without regard to case, so SENHA_ATUAL counts. That lets the same
// test serve a parameter name or a whole SQL statement.
bool Sensivel(const QString &pNome)
{
    static const char *const kPalavras[] = {"SENHA", "PASSWORD", "SECRET", "SEGREDO", "CERTIFICADO",
                                            "TOKEN", "CHAVE_PRIVADA", "PFX", "SALT", "CODIGO_VALIDACAO"};
    const QString lNome = pNome.toUpper();
    for (const char *lPalavra : kPalavras)
        if (lNome.contains(QLatin1String(lPalavra)))
            return true;
    return false;
}

// Digits are excluded, so a colon followed by a digit is copied as plain text and not read as a
// parameter.
bool InicioIdentificador(QChar c)
{
    return c.isLetter() || c == QLatin1Char('_');
}

bool ParteIdentificador(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$');
}

// Returns up to pQuantas leading words in upper case with one space between them, skipping blanks
// and comments: a comment followed by "create   or alter" gives "CREATE OR ALTER". A comment that
// never closes ends the scan.
QString PrimeirasPalavras(const QString &pSQL, int pQuantas)
{
    QStringList lPalavras;
    int i = 0;
    const int n = pSQL.size();
    while (i < n && lPalavras.size() < pQuantas) {
        while (i < n && pSQL[i].isSpace())
            ++i;
        if (i + 1 < n && pSQL[i] == QLatin1Char('/') && pSQL[i + 1] == QLatin1Char('*')) {
            const int lFim = pSQL.indexOf(QLatin1String("*/"), i + 2);
            i = lFim < 0 ? n : lFim + 2;
            continue;
        }
        if (i + 1 < n && pSQL[i] == QLatin1Char('-') && pSQL[i + 1] == QLatin1Char('-')) {
            const int lFim = pSQL.indexOf(QLatin1Char('\n'), i);
            i = lFim < 0 ? n : lFim + 1;
            continue;
        }
        const int lInicio = i;
        while (i < n && ParteIdentificador(pSQL[i]))
            ++i;
        // Punctuation such as a parenthesis ends the scan. Without this exit the index would stop
        // advancing and the loop would not end.
        if (i == lInicio)
            break;
        lPalavras.append(pSQL.mid(lInicio, i - lInicio).toUpper());
    }
    return lPalavras.join(QLatin1Char(' '));
}

}  // namespace

// ---------------------------------------------------------------- parsing

namespace AbsSQLTexto {

// Only blanks may come before EXECUTE BLOCK, whose two words need a single space between them;
// RETURNS is looked for in the whole text.
bool ExecuteBlockComRetorno(const QString &pSQL)
{
    const QString lTexto = pSQL.trimmed().toUpper();
    return lTexto.startsWith(QLatin1String("EXECUTE BLOCK")) && lTexto.contains(QLatin1String("RETURNS"));
}

// Returns the index just past the closing mark, or 0 when the text does not open with the block or
// the block never closes. Cutting the text at the result therefore leaves it whole when there is
// no block. pConteudo is written only for a complete block.
int FimDoBlocoExecutarAntes(const QString &pSQL, QString *pConteudo)
{
    static const QString kAbre = QStringLiteral("/*<executar_antes>");
    static const QString kFecha = QStringLiteral("</executar_antes>*/");
    int i = 0;
    while (i < pSQL.size() && pSQL[i].isSpace())
        ++i;
    if (!QStringView(pSQL).mid(i).startsWith(kAbre, Qt::CaseInsensitive))
        return 0;
    const int lConteudo = i + int(kAbre.size());
    const int lFim = pSQL.indexOf(kFecha, lConteudo, Qt::CaseInsensitive);
    if (lFim < 0)
        return 0;
    if (pConteudo)
        *pConteudo = pSQL.mid(lConteudo, lFim - lConteudo);
    return lFim + int(kFecha.size());
}

// One pass copies literals, quoted names and comments unchanged and turns each :name into a
// question mark, adding one entry to Nomes per placeholder, in order and with repeats. "A = :X or
// B = :X" becomes "A = ? or B = ?" with the names X and X. A bare question mark adds an empty
// name.
TResultado ExtrairParametros(const QString &pSQLCompleto)
{
    TResultado lResultado;
    // The server never sees the pre-statement block: it has run on its own already, and a
    // "*/" inside one of its literals would end the comment it stands in early.
    const QString pSQL = pSQLCompleto.mid(FimDoBlocoExecutarAntes(pSQLCompleto));
    // Five words cover the longest prefix tested below, CREATE OR ALTER PROCEDURE, which has four.
    const QString lInicio = PrimeirasPalavras(pSQL, 5);
    // A PSQL body refers to its own variables as :var; they are not parameters.
    static const QRegularExpression kDDLPsql(
        QStringLiteral("^(CREATE|ALTER|RECREATE)( OR ALTER)? (PROCEDURE|TRIGGER|FUNCTION|PACKAGE)"));
    if (kDDLPsql.match(lInicio).hasMatch()) {
        lResultado.SQLServidor = pSQL;
        return lResultado;
    }
    const bool lBloco = lInicio.startsWith(QLatin1String("EXECUTE BLOCK"));

    QString &lSaida = lResultado.SQLServidor;
    lSaida.reserve(pSQL.size());
    const int n = pSQL.size();
    int i = 0;
    while (i < n) {
        const QChar c = pSQL[i];
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            int j = i + 1;
            while (j < n) {
                if (pSQL[j] == c) {
                    // A doubled quote is a quote inside the literal, not its end. In 'D''AGUA :X'
                    // the whole literal is copied and :X is not taken as a parameter.
                    if (j + 1 < n && pSQL[j + 1] == c) {
                        j += 2;
                        continue;
                    }
                    break;
                }
                ++j;
            }
            // Steps past the closing quote. An unclosed literal leaves j at n, and the cap keeps
            // it from going beyond the text.
            j = qMin(j + 1, n);
            lSaida += QStringView(pSQL).mid(i, j - i);
            i = j;
        } else if (c == QLatin1Char('-') && i + 1 < n && pSQL[i + 1] == QLatin1Char('-')) {
            int j = pSQL.indexOf(QLatin1Char('\n'), i);
            // The line break is left for the next turn to copy, so the comment still ends before
            // the SQL that follows it.
            j = j < 0 ? n : j;
            lSaida += QStringView(pSQL).mid(i, j - i);
            i = j;
        } else if (c == QLatin1Char('/') && i + 1 < n && pSQL[i + 1] == QLatin1Char('*')) {
            int j = pSQL.indexOf(QLatin1String("*/"), i + 2);
            j = j < 0 ? n : j + 2;
            lSaida += QStringView(pSQL).mid(i, j - i);
            i = j;
        } else if (c == QLatin1Char(':') && i + 1 < n && InicioIdentificador(pSQL[i + 1])) {
            int j = i + 1;
            while (j < n && ParteIdentificador(pSQL[j]))
                ++j;
            // Leaves the colon out: for :ID with the colon at 10, j stops at 13 and two characters
            // are taken from 11.
            lResultado.Nomes.append(pSQL.mid(i + 1, j - i - 1));
            lSaida += QLatin1Char('?');
            i = j;
        } else if (c == QLatin1Char('?')) {
            lResultado.Nomes.append(QString());
            lSaida += c;
            ++i;
        } else if (lBloco && InicioIdentificador(c) && (i == 0 || !ParteIdentificador(pSQL[i - 1]))) {
            // Whole words are consumed, so the letters AS inside a longer name such as CLASSE do
            // not end the block's header.
            int j = i;
            while (j < n && ParteIdentificador(pSQL[j]))
                ++j;
            lSaida += QStringView(pSQL).mid(i, j - i);
            // The block's parameters are declared before AS; its body is PSQL.
            if (QStringView(pSQL).mid(i, j - i).compare(QLatin1String("AS"), Qt::CaseInsensitive) == 0) {
                // The rest is copied without scanning, so a colon or question mark after AS
                // reaches the server unchanged.
                lSaida += QStringView(pSQL).mid(j);
                return lResultado;
            }
            i = j;
        } else {
            lSaida += c;
            ++i;
        }
    }
    return lResultado;
}

}  // namespace AbsSQLTexto

// ---------------------------------------------------------------- fields

QString TAbsField::AsString() const
{
    // Null and an empty string look the same here; AsVariant tells them apart.
    if (FNull)
        return QString();
    switch (FDataType) {
    case TAbsFieldType::ftString:
    case TAbsFieldType::ftFixedChar:
    case TAbsFieldType::ftMemo:
        return FText;
    case TAbsFieldType::ftBlob:
        // Binary columns are decoded into bytes only, so their text is made on request, as UTF-8.
        return QString::fromUtf8(FBytes);
    case TAbsFieldType::ftSmallint:
    case TAbsFieldType::ftInteger:
    case TAbsFieldType::ftLargeint:
        return IntToStr(FInt);
    case TAbsFieldType::ftBCD:
    case TAbsFieldType::ftFloat:
        return FloatToStr(AsFloat());
    case TAbsFieldType::ftDate:
        return DateToStr(FDouble);
    case TAbsFieldType::ftTime:
        return TimeToStr(FDouble);
    case TAbsFieldType::ftDateTime:
        return DateTimeToStr(FDouble);
    case TAbsFieldType::ftBoolean:
        return BoolToStr(FInt != 0, true);
    default:
        return FText;
    }
}

qint64 TAbsField::AsLargeInt() const
{
    if (FNull)
        return 0;
    switch (FDataType) {
    case TAbsFieldType::ftSmallint:
    case TAbsFieldType::ftInteger:
    case TAbsFieldType::ftLargeint:
    case TAbsFieldType::ftBoolean:
        return FInt;
    case TAbsFieldType::ftBCD:
    case TAbsFieldType::ftFloat:
    case TAbsFieldType::ftDate:
    case TAbsFieldType::ftTime:
    case TAbsFieldType::ftDateTime:
        // BCD values go through AsFloat, which applies the scale, before they are rounded.
        // Returning FInt directly would give 12345 for 123.45.
        return Round(AsFloat());
    default:
        return StrToInt64(AsString().trimmed());
    }
}

qint32 TAbsField::AsInteger() const
{
    const qint64 lValor = AsLargeInt();
    // A value that does not fit raises instead of wrapping: 2147483648 fails here, while
    // AsLargeInt returns it.
    if (lValor < std::numeric_limits<qint32>::min() || lValor > std::numeric_limits<qint32>::max())
        throw ERangeError(QStringLiteral("Range check error"));
    return qint32(lValor);
}

double TAbsField::AsFloat() const
{
    if (FNull)
        return 0;
    switch (FDataType) {
    case TAbsFieldType::ftSmallint:
    case TAbsFieldType::ftInteger:
    case TAbsFieldType::ftLargeint:
    case TAbsFieldType::ftBoolean:
        return double(FInt);
    case TAbsFieldType::ftBCD:
        // FInt holds the server's scaled integer: 12345 with FScale 2 is 123.45.
        return double(FInt) / double(Potencia10(FScale));
    case TAbsFieldType::ftFloat:
    case TAbsFieldType::ftDate:
    case TAbsFieldType::ftTime:
    case TAbsFieldType::ftDateTime:
        return FDouble;
    default:
        return StrToFloat(AsString().trimmed());
    }
}

Currency TAbsField::AsCurrency() const
{
    if (FNull)
        return Currency();
    // Currency's raw value counts ten-thousandths, so up to four decimals convert without passing
    // through a double: 12345 with scale 2 is multiplied by 100, giving raw 1234500, or 123.45.
    // More decimals take the double path at the end.
    if (FDataType == TAbsFieldType::ftBCD && FScale <= 4)
        return Currency::FromRaw(FInt * Potencia10(4 - FScale));
    if (FDataType == TAbsFieldType::ftSmallint || FDataType == TAbsFieldType::ftInteger
        || FDataType == TAbsFieldType::ftLargeint)
        return Currency::FromRaw(FInt * 10000);
    return Currency(AsFloat());
}

TDateTime TAbsField::AsDateTime() const
{
    // A null becomes 0, which as a date is 1899-12-30 at midnight. Use AsVariant where that
    // difference matters.
    if (FNull)
        return 0;
    switch (FDataType) {
    case TAbsFieldType::ftDate:
    case TAbsFieldType::ftTime:
    case TAbsFieldType::ftDateTime:
        return FDouble;
    case TAbsFieldType::ftString:
    case TAbsFieldType::ftFixedChar:
    case TAbsFieldType::ftMemo:
        return StrToDateTime(FText);
    default:
        return AsFloat();
    }
}

TDateTime TAbsField::AsDate() const
{
    // Cutting toward zero suits negative dates, whose time part is stored as a positive amount:
    // -1.25 gives day -1.
    return std::trunc(AsDateTime());
}

TDateTime TAbsField::AsTime() const
{
    const TDateTime lValor = AsDateTime();
    // The fraction of a negative date carries the day's minus sign, so it is removed: -1.25 gives
    // 0.25, or 06:00.
    return std::fabs(lValor - std::trunc(lValor));
}

bool TAbsField::AsBoolean() const
{
    if (FNull)
        return false;
    if (FDataType == TAbsFieldType::ftString || FDataType == TAbsFieldType::ftFixedChar)
        return StrToBool(FText.trimmed());
    // The remaining types pass through integer conversion first, so a float of 0.4 rounds to 0 and
    // reads as false.
    return AsLargeInt() != 0;
}

QByteArray TAbsField::AsBytes() const
{
    if (FNull)
        return QByteArray();
    // Memos return the bytes received from the server, not their decoded text encoded again. Types
    // outside this test give their text as UTF-8.
    if (FDataType == TAbsFieldType::ftBlob || FDataType == TAbsFieldType::ftMemo)
        return FBytes;
    return AsString().toUtf8();
}

Variant TAbsField::AsVariant() const
{
    if (FNull)
        return Variant::Null();
    switch (FDataType) {
    case TAbsFieldType::ftSmallint:
    case TAbsFieldType::ftInteger:
        return Variant(int(FInt));
    case TAbsFieldType::ftLargeint:
        return Variant(static_cast<long long>(FInt));
    case TAbsFieldType::ftBCD:
        // Currency keeps four decimals; a column with more goes out as a double so that the
        // further digits are not cut.
        return FScale <= 4 ? Variant(AsCurrency()) : Variant(AsFloat());
    case TAbsFieldType::ftFloat:
        return Variant(FDouble);
    case TAbsFieldType::ftDate:
    case TAbsFieldType::ftTime:
    case TAbsFieldType::ftDateTime:
        // FromDate keeps the value marked as a date; a plain double would reach the caller as a
        // mere number.
        return Variant::FromDate(FDouble);
    case TAbsFieldType::ftBoolean:
        return Variant(FInt != 0);
    default:
        return Variant(AsString());
    }
}

// Drops the time before binding, so 2.75 is bound as 2, midnight of the same day.
void TAbsParam::SetAsDate(TDateTime pValue)
{
    SetValue(Variant::FromDate(std::trunc(pValue)));
}

// Reads the whole file into memory. When the file cannot be opened it raises before SetAsBlob, so
// the parameter keeps its previous value.
void TAbsParam::LoadFromFileBlob(const QString &pFileName)
{
    QFile lArquivo(pFileName);
    if (!lArquivo.open(QIODevice::ReadOnly))
        throw EFOpenError(QStringLiteral("Cannot open file \"%1\". %2").arg(pFileName, lArquivo.errorString()));
    SetAsBlob(lArquivo.readAll());
}

// ---------------------------------------------------------------- text proxy

QString TAbsSQLTextProxy::Text() const
{
    // No lines give empty text, while a single empty line gives one line break, because each line
    // is ended by one.
    if (FLines.isEmpty())
        return QString();
    return FLines.join(QLatin1String("\r\n")) + QLatin1String("\r\n");
}

void TAbsSQLTextProxy::SetText(const QString &pText)
{
    QString lTexto = pText;
    lTexto.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    FLines = lTexto.split(QLatin1Char('\n'));
    // Splitting leaves an empty piece after a final line break. Dropping it lets the result of
    // Text() be set again without gaining a line, and makes empty text mean no lines.
    if (!FLines.isEmpty() && FLines.last().isEmpty())
        FLines.removeLast();
    Alterado();
}

void TAbsSQLTextProxy::Add(const QString &pLine)
{
    FLines.append(pLine);
    Alterado();
}

void TAbsSQLTextProxy::Clear()
{
    FLines.clear();
    Alterado();
}

void TAbsSQLTextProxy::Delete(int pIndex)
{
    FLines.removeAt(pIndex);
    Alterado();
}

void TAbsSQLTextProxy::Insert(int pIndex, const QString &pLine)
{
    FLines.insert(pIndex, pLine);
    Alterado();
}

void TAbsSQLTextProxy::SetStrings(int pIndex, const QString &pLine)
{
    // pIndex must name an existing line; this call does not extend the list.
    FLines[pIndex] = pLine;
    Alterado();
}

void TAbsSQLTextProxy::Assign(const QStringList &pLines)
{
    FLines = pLines;
    Alterado();
}

// Each edit resets the owner, which discards bound values, so the text must be complete before
// parameters are set. Ten calls to Add rebuild the parameters ten times; SetText and Assign do it
// once.
void TAbsSQLTextProxy::Alterado()
{
    FOwner->ResetarPorAlteracao();
}

// ---------------------------------------------------------------- statement

TAbsStatement::TAbsStatement(TAbsTransaction *pTransaction)
{
    if (pTransaction)
        SetAbsTransaction(pTransaction);
}

TAbsStatement::~TAbsStatement()
{
    // The cursor goes before the statement it came from, and both before the transaction is told
    // to forget this object, which would otherwise leave it a pointer to a destroyed statement.
    LiberarCursor();
    Unprepare();
    if (FAbsTransaction)
        FAbsTransaction->RemoverStatement(this);
}

void TAbsStatement::SetAbsDataBase(TAbsDataBase *pDataBase)
{
    if (pDataBase == FAbsDataBase)
        return;
    // The handles are dropped while FAbsDataBase still names their own database, because Unprepare
    // uses it to choose between freeing on the server and only releasing.
    Close();
    Unprepare();
    FAbsDataBase = pDataBase;
}

void TAbsStatement::SetAbsTransaction(TAbsTransaction *pTransaction)
{
    if (pTransaction == FAbsTransaction)
        return;
    // A cursor lives inside the old transaction and cannot move to the new one. The prepared
    // handle is kept, unless the new transaction brings a different database.
    LiberarCursor();
    if (FAbsTransaction)
        FAbsTransaction->RemoverStatement(this);
    FAbsTransaction = pTransaction;
    if (FAbsTransaction) {
        FAbsTransaction->RegistrarStatement(this);
        if (FAbsTransaction->AbsDataBase())
            SetAbsDataBase(FAbsTransaction->AbsDataBase());
    }
}

void TAbsStatement::SetBindMode(TBindMode pMode)
{
    if (pMode == FBindMode)
        return;
    FBindMode = pMode;
    // Rebuilding discards the bound values. The prepared handle stays, since the server's text has
    // the same placeholders in either mode.
    ConstruirParametros();
}

// The handle was prepared from the previous text, so it is dropped before the parameters are read
// from the new one. The next execution prepares again.
void TAbsStatement::ResetarPorAlteracao()
{
    Close();
    Unprepare();
    ConstruirParametros();
}

// Fills two lists: FParams holds the values and FOcorrencias maps each placeholder to its value.
// By name, "A = :X or B = :x or C = :Y" gives parameters X and Y with the map 0, 0, 1; by position
// it gives three parameters and 0, 1, 2.
void TAbsStatement::ConstruirParametros()
{
    const AbsSQLTexto::TResultado lTexto = AbsSQLTexto::ExtrairParametros(FSQLProxy.Text());
    FSQLServidor = lTexto.SQLServidor;
    FParams.clear();
    FOcorrencias.clear();
    for (const QString &lNome : lTexto.Nomes) {
        int lIndice = -1;
        // A bare question mark has no name to share, so it gets its own parameter in either mode.
        if (FBindMode == TBindMode::PorNome && !lNome.isEmpty()) {
            for (int i = 0; i < int(FParams.size()); ++i)
                if (FParams[i].FName.compare(lNome, Qt::CaseInsensitive) == 0) {
                    lIndice = i;
                    break;
                }
        }
        if (lIndice < 0) {
            TAbsParam lParam;
            lParam.FName = lNome;
            FParams.push_back(lParam);
            lIndice = int(FParams.size()) - 1;
        }
        FOcorrencias.push_back(lIndice);
    }
}

TAbsParam &TAbsStatement::Params(int pIndex)
{
    if (pIndex < 0 || pIndex >= int(FParams.size()))
        throw EListError(QStringLiteral("List index out of bounds (%1)").arg(pIndex));
    // The reference holds only until the parameters are rebuilt, which an edit of the text or a
    // change of bind mode does.
    return FParams[pIndex];
}

// Returns the first match. By position a repeated name has several entries, and those after the
// first are reached only through Params.
TAbsParam *TAbsStatement::FindParam(const QString &pName)
{
    for (TAbsParam &lParam : FParams)
        if (lParam.FName.compare(pName, Qt::CaseInsensitive) == 0)
            return &lParam;
    return nullptr;
}

TAbsParam &TAbsStatement::ParamByName(const QString &pName)
{
    if (TAbsParam *lParam = FindParam(pName))
        return *lParam;
    throw TExceptionErroInterno(QStringLiteral("Parâmetro [%1] não encontrado").arg(pName));
}

TAbsField *TAbsStatement::FindField(const QString &pName)
{
    // The name is tried as given and trimmed only on a miss, so the usual look-up costs one
    // search.
    auto lIt = FIndiceCampos.constFind(pName.toUpper());
    if (lIt == FIndiceCampos.constEnd()) {
        lIt = FIndiceCampos.constFind(pName.trimmed().toUpper());
        if (lIt == FIndiceCampos.constEnd())
            return nullptr;
    }
    // The pointer is into FFields, which the next preparation clears and refills; do not keep it
    // across one.
    return &FFields[*lIt];
}

TAbsField &TAbsStatement::FieldByName(const QString &pName)
{
    if (TAbsField *lCampo = FindField(pName))
        return *lCampo;
    throw TExceptionErroInterno(QStringLiteral("%1: Field '%2' not found").arg(FName.isEmpty() ? NomeClasse() : FName, pName));
}

QStringList TAbsStatement::FieldNames() const
{
    QStringList lNomes;
    for (const TAbsField &lCampo : FFields)
        lNomes.append(lCampo.FFieldName);
    return lNomes;
}

// Open, ExecSQL and ExecQuery call this first because AbrirOuExecutar uses the transaction without
// testing it for null.
void TAbsStatement::VerificarTransacao() const
{
    if (!FAbsTransaction || !FAbsTransaction->InTransaction())
        throw TExceptionErroInterno(QStringLiteral("Não foi iniciado a transação!"));
}

void TAbsStatement::Prepare()
{
    GarantirPreparado();
}

TAbsStatement::TTipoComando TAbsStatement::TipoComando()
{
    // Preparing may reach the server and raise, but nothing is executed, so parameters need no
    // values yet.
    GarantirPreparado();
    switch (FTipo) {
    case isc_info_sql_stmt_select: return TTipoComando::Consulta;
    case isc_info_sql_stmt_select_for_upd: return TTipoComando::ConsultaParaAtualizar;
    case isc_info_sql_stmt_exec_procedure: return TTipoComando::Procedimento;
    case isc_info_sql_stmt_insert: return TTipoComando::Insercao;
    case isc_info_sql_stmt_update: return TTipoComando::Atualizacao;
    case isc_info_sql_stmt_delete: return TTipoComando::Exclusao;
    case isc_info_sql_stmt_ddl: return TTipoComando::Definicao;
    default: return TTipoComando::Outro;
    }
}

void TAbsStatement::GarantirPreparado()
{
    // A handle is reused only while its recorded generation equals the database's. When they
    // differ it came from an earlier attachment, and the statement is prepared again.
    if (FStatement && FAbsDataBase && FGeracao == FAbsDataBase->Geracao())
        return;
    Unprepare();
    if (!FAbsDataBase || !FAbsDataBase->FbAttachment())
        throw TExceptionErroInterno(QStringLiteral("Erro Interno: Contate A Zelnar Sistemas.\rSem conexão com a base de dados."));
    const QByteArray lTexto = FbApi::Codificar(FSQLServidor, FAbsDataBase->Utf8());
    ITransaction *lTra = FAbsTransaction ? FAbsTransaction->FbTransaction() : nullptr;
    FbApi::TStatus lStatus;
    // Preparing needs a transaction; outside one a short read-only one serves.
    ITransaction *lTemporaria = nullptr;
    if (!lTra) {
        static const unsigned char kTpb[] = {isc_tpb_version3, isc_tpb_read_committed, isc_tpb_rec_version,
                                             isc_tpb_nowait, isc_tpb_read};
        lTemporaria = FAbsDataBase->FbAttachment()->startTransaction(&lStatus, sizeof(kTpb), kTpb);
        lStatus.Verificar();
        lTra = lTemporaria;
    }
    // The metadata is requested together with the preparation, which spares LerMetadados separate
    // trips to the server.
    IStatement *lStmt = FAbsDataBase->FbAttachment()->prepare(&lStatus, lTra, lTexto.size(), lTexto.constData(), 3,
                                                              IStatement::PREPARE_PREFETCH_METADATA);
    if (lTemporaria) {
        // The temporary transaction ends before the preparation's result is checked, so a failed
        // prepare does not leave it open. Its own status object keeps the prepare error from being
        // overwritten.
        FbApi::TStatus lFim;
        lTemporaria->commit(&lFim);
        // A commit that succeeds also ends the interface; only a failed one leaves it to be
        // released.
        if (lFim.Falhou())
            lTemporaria->release();
    }
    lStatus.Verificar();
    // Stored only after the check, so a failed preparation leaves FStatement null, as Unprepare
    // set it.
    FStatement = lStmt;
    FGeracao = FAbsDataBase->Geracao();
    LerMetadados();
}

// Reads the statement's kind, then describes its input and output messages: column types, scales
// and offsets, and one buffer for each message. Output columns and fields are added in the same
// turn of the loop, so FColSaida[i] and FFields[i] describe the same column, and DecodificarLinha
// relies on that.
void TAbsStatement::LerMetadados()
{
    FbApi::TStatus lStatus;
    FTipo = FStatement->getType(&lStatus);
    lStatus.Verificar();
    // This flag later chooses between opening a cursor and executing directly.
    FTemCursor = (FStatement->getFlags(&lStatus) & IStatement::FLAG_HAS_CURSOR) != 0;
    lStatus.Verificar();

    // Inputs: fixed CHAR becomes VARCHAR so that a value needs no padding.
    IMessageMetadata *lEntrada = FStatement->getInputMetadata(&lStatus);
    lStatus.Verificar();
    const unsigned lQtdeEntrada = lEntrada->getCount(&lStatus);
    IMetadataBuilder *lBuilder = lEntrada->getBuilder(&lStatus);
    lStatus.Verificar();
    for (unsigned i = 0; i < lQtdeEntrada; ++i) {
        // The lowest bit of a Firebird type code only says that nulls are allowed. It is cleared
        // to compare the base type, and the + 1 below sets it again on every input, so a parameter
        // may be null even for a NOT NULL column.
        const unsigned lTipo = lEntrada->getType(&lStatus, i) & ~1u;
        if (lTipo == SQL_TEXT)
            lBuilder->setType(&lStatus, i, SQL_VARYING + 1);
        else
            lBuilder->setType(&lStatus, i, lTipo + 1);
    }
    lStatus.Verificar();
    // Changing types moves the data within the message, so lengths and offsets are read below from
    // this new description and not from lEntrada.
    FMetaEntrada = lBuilder->getMetadata(&lStatus);
    lStatus.Verificar();
    lBuilder->release();
    lEntrada->release();
    FColEntrada.clear();
    for (unsigned i = 0; i < lQtdeEntrada; ++i) {
        TColuna c;
        c.tipo = FMetaEntrada->getType(&lStatus, i) & ~1u;
        c.subtipo = unsigned(FMetaEntrada->getSubType(&lStatus, i));
        c.comprimento = FMetaEntrada->getLength(&lStatus, i);
        c.escala = FMetaEntrada->getScale(&lStatus, i);
        c.charset = FMetaEntrada->getCharSet(&lStatus, i);
        c.offset = FMetaEntrada->getOffset(&lStatus, i);
        c.nullOffset = FMetaEntrada->getNullOffset(&lStatus, i);
        FColEntrada.push_back(c);
    }
    FBufEntrada.assign(FMetaEntrada->getMessageLength(&lStatus), 0);
    lStatus.Verificar();

    FMetaSaida = FStatement->getOutputMetadata(&lStatus);
    lStatus.Verificar();
    const unsigned lQtdeSaida = FMetaSaida->getCount(&lStatus);
    FColSaida.clear();
    FFields.clear();
    FIndiceCampos.clear();
    for (unsigned i = 0; i < lQtdeSaida; ++i) {
        TColuna c;
        c.tipo = FMetaSaida->getType(&lStatus, i) & ~1u;
        c.subtipo = unsigned(FMetaSaida->getSubType(&lStatus, i));
        c.comprimento = FMetaSaida->getLength(&lStatus, i);
        c.escala = FMetaSaida->getScale(&lStatus, i);
        c.charset = FMetaSaida->getCharSet(&lStatus, i);
        c.offset = FMetaSaida->getOffset(&lStatus, i);
        c.nullOffset = FMetaSaida->getNullOffset(&lStatus, i);
        FColSaida.push_back(c);

        TAbsField f;
        // The alias is the name the query gives the column; the source column's name is used only
        // when there is none.
        QString lNome = QString::fromUtf8(FMetaSaida->getAlias(&lStatus, i)).trimmed();
        if (lNome.isEmpty())
            lNome = QString::fromUtf8(FMetaSaida->getField(&lStatus, i)).trimmed();
        f.FFieldName = lNome;
        f.FOrigemTabela = QString::fromUtf8(FMetaSaida->getRelation(&lStatus, i)).trimmed();
        f.FOrigemCampo = QString::fromUtf8(FMetaSaida->getField(&lStatus, i)).trimmed();
        // Lengths arrive in bytes. On a UTF-8 connection a character may take four, so VARCHAR(30)
        // is described as 120 and FSize becomes 30. Charset 1 is binary and is counted in bytes.
        const int lBytesPorChar = FAbsDataBase->Utf8() && c.charset != 1 ? 4 : 1;
        switch (c.tipo) {
        case SQL_TEXT: f.FDataType = c.charset == 1 ? TAbsFieldType::ftBlob : TAbsFieldType::ftFixedChar;
            f.FSize = int(c.comprimento) / lBytesPorChar; break;
        case SQL_VARYING: f.FDataType = c.charset == 1 ? TAbsFieldType::ftBlob : TAbsFieldType::ftString;
            f.FSize = int(c.comprimento) / lBytesPorChar; break;
        // A negative scale marks a decimal stored as an integer: scale -2 makes the field a BCD
        // with FScale 2. The same test serves the three integer sizes.
        case SQL_SHORT: f.FDataType = c.escala < 0 ? TAbsFieldType::ftBCD : TAbsFieldType::ftSmallint; break;
        case SQL_LONG: f.FDataType = c.escala < 0 ? TAbsFieldType::ftBCD : TAbsFieldType::ftInteger; break;
        case SQL_INT64: f.FDataType = c.escala < 0 ? TAbsFieldType::ftBCD : TAbsFieldType::ftLargeint; break;
        case SQL_FLOAT:
        case SQL_DOUBLE:
        case SQL_D_FLOAT: f.FDataType = TAbsFieldType::ftFloat; break;
        case SQL_TIMESTAMP: f.FDataType = TAbsFieldType::ftDateTime; break;
        case SQL_TYPE_DATE: f.FDataType = TAbsFieldType::ftDate; break;
        case SQL_TYPE_TIME: f.FDataType = TAbsFieldType::ftTime; break;
        case SQL_BOOLEAN: f.FDataType = TAbsFieldType::ftBoolean; break;
        // Subtype 1 is text and becomes a memo; other subtypes remain bytes.
        case SQL_BLOB: f.FDataType = c.subtipo == 1 ? TAbsFieldType::ftMemo : TAbsFieldType::ftBlob; break;
        default: f.FDataType = TAbsFieldType::ftUnknown; break;
        }
        f.FScale = c.escala < 0 ? -c.escala : 0;
        // When two columns share a name, the later one replaces the earlier in this index, so a
        // search by name finds the last of them.
        FIndiceCampos.insert(lNome.toUpper(), int(FFields.size()));
        FFields.push_back(f);
    }
    FBufSaida.assign(FMetaSaida->getMessageLength(&lStatus), 0);
    lStatus.Verificar();
}

// Handles are set to null as they are released, so a second call finds nothing to do. FParams is
// left alone, and the same values serve after a new preparation.
void TAbsStatement::Unprepare()
{
    LiberarCursor();
    FAtivo = false;
    FEof = true;
    if (FMetaEntrada) {
        FMetaEntrada->release();
        FMetaEntrada = nullptr;
    }
    if (FMetaSaida) {
        FMetaSaida->release();
        FMetaSaida = nullptr;
    }
    if (FStatement) {
        // An attachment that is gone took the statement with it: only drop our handle.
        if (FAbsDataBase && FGeracao == FAbsDataBase->Geracao() && FAbsDataBase->FbAttachment()) {
            FbApi::TStatus lStatus;
            FStatement->free(&lStatus);
            // A free that succeeds also ends the interface, so only a failed one is followed by a
            // release.
            if (lStatus.Falhou())
                FStatement->release();
        } else {
            FStatement->release();
        }
        FStatement = nullptr;
    }
}

qint64 TAbsStatement::RowsAffected() const
{
    // An execution only marks the count as pending, and the first read asks the server for it;
    // later reads return the stored number. If the server cannot answer, the count is 0 and no
    // error is raised.
    if (FRowsAffectedPendente) {
        FRowsAffectedPendente = false;
        FRowsAffected = 0;
        // A statement whose attachment is gone cannot be asked.
        if (FStatement && FAbsDataBase && FGeracao == FAbsDataBase->Geracao() && FAbsDataBase->FbAttachment()) {
            FbApi::TStatus lStatus;
            const unsigned lLinhas = FStatement->getAffectedRecords(&lStatus);
            if (!lStatus.Falhou())
                FRowsAffected = qint64(lLinhas);
        }
    }
    return FRowsAffected;
}

void TAbsStatement::LiberarCursor()
{
    // The transaction or the statement is about to end: the last count is taken while the
    // server still has it.
    if (FRowsAffectedPendente)
        RowsAffected();
    if (!FCursor)
        return;
    FbApi::TStatus lStatus;
    // Closing reaches the server, so it is tried only while the attachment and the transaction are
    // still live.
    if (FAbsDataBase && FGeracao == FAbsDataBase->Geracao() && FAbsTransaction && FAbsTransaction->Active())
        FCursor->close(&lStatus);
    // A close that succeeds ends the interface as well, and it must not be released again.
    if (!FAbsTransaction || !FAbsTransaction->Active() || lStatus.Falhou())
        FCursor->release();
    FCursor = nullptr;
}

// Keeps the prepared handle and the parameter values, so the same SQL can run again without being
// prepared.
void TAbsStatement::Close()
{
    LiberarCursor();
    FAtivo = false;
    FEof = true;
    FLinhaUnica = false;
}

bool TAbsStatement::RetornaCursor() const
{
    return FTemCursor;
}

// Writes one value per server placeholder, found through FOcorrencias, so a shared parameter is
// written in each place where it appears. The server's column type decides the conversion, not the
// type held by the Variant.
void TAbsStatement::MontarEntrada()
{
    // With fewer placeholders in the text than on the server, the loop below would read past the
    // end of FOcorrencias.
    if (FColEntrada.size() > FOcorrencias.size())
        throw TExceptionErroInterno(QStringLiteral("Erro Interno: Contate A Zelnar Sistemas.\rO comando tem %1 parâmetros e o texto %2.")
                                        .arg(FColEntrada.size()).arg(FOcorrencias.size()));
    unsigned char *lBuf = FBufEntrada.data();
    const bool lUtf8 = FAbsDataBase->Utf8();
    for (size_t i = 0; i < FColEntrada.size(); ++i) {
        const TColuna &c = FColEntrada[i];
        const TAbsParam &p = FParams[FOcorrencias[i]];
        short &lNulo = *reinterpret_cast<short *>(lBuf + c.nullOffset);
        unsigned char *lDado = lBuf + c.offset;
        // A parameter marked FBlob keeps its content in FBytes, so it is sent even when its
        // Variant is null.
        if ((p.IsNull() && !p.FBlob) || c.tipo == SQL_NULL) {
            // An SQL_NULL input, as in "? IS NULL", carries no data: the server looks only at this
            // indicator, -1 for null and 0 otherwise.
            lNulo = p.IsNull() ? -1 : 0;
            continue;
        }
        lNulo = 0;
        const Variant &v = p.FValue;
        switch (c.tipo) {
        case SQL_VARYING: {
            const QByteArray lBytes = p.FBlob ? p.FBytes : FbApi::Codificar(v.AsString(), lUtf8 && c.charset != 1);
            // The limit is in bytes after encoding, so accented text can exceed it with fewer
            // characters than the column allows. The check must come before the copy, since the
            // message reserves no more room than this.
            if (unsigned(lBytes.size()) > c.comprimento)
                throw TExceptionBancoDados(
                    QStringLiteral("arithmetic exception, numeric overflow, or string truncation\nstring right truncation\n"
                                   "expected length %1, actual %2 (parameter %3)")
                        .arg(c.comprimento).arg(lBytes.size()).arg(p.FName.isEmpty() ? QString::number(i + 1) : p.FName),
                    isc_arith_except, TTipoErroBanco::Outro, {isc_arith_except, isc_string_truncation});
            const unsigned short lTam = static_cast<unsigned short>(lBytes.size());
            // A VARCHAR travels as a two-byte length followed by the text, with no terminator.
            std::memcpy(lDado, &lTam, sizeof(lTam));
            std::memcpy(lDado + sizeof(lTam), lBytes.constData(), lTam);
            break;
        }
        case SQL_SHORT:
        case SQL_LONG:
        case SQL_INT64: {
            qint64 lValor;
            // The server gives the scale as zero or negative; here it becomes the number of
            // decimals, so -2 is 2.
            const int lEscala = -c.escala;
            if (v.VarType() == varCurrency) {
                const qint64 lRaw = v.AsCurrency().Raw();
                // Raw counts ten-thousandths. For two decimals lDiv is 100, so raw 12350 (1.2350)
                // gives 123 with 50 left over; twice 50 reaches 100 and the result is 124, or
                // 1.24. With four decimals lDiv is 1 and nothing is left to round.
                if (lEscala <= 4) {
                    const qint64 lDiv = Potencia10(4 - lEscala);
                    lValor = lRaw / lDiv;
                    const qint64 lResto = lRaw % lDiv;
                    if (2 * std::llabs(lResto) >= lDiv)  // halves away from zero, as the server rounds
                        lValor += lRaw < 0 ? -1 : 1;
                } else {
                    lValor = lRaw * Potencia10(lEscala - 4);
                }
            } else if (v.VarType() == varDouble || v.VarType() == varSingle || v.VarType() == varDate
                       || v.VarType() == varUString || v.VarType() == varString) {
                const double lDouble = v.AsDouble();
                // A value for a column with decimals is multiplied and rounded: 12.5 at two
                // decimals is sent as 1250. Without decimals the Variant's own integer conversion
                // is used, except for dates, which are rounded here.
                lValor = lEscala == 0 && v.VarType() != varDate ? v.AsInt64()
                                                                 : std::llround(lDouble * double(Potencia10(lEscala)));
            } else {
                // A whole number only needs shifting to the column's scale: 7 at two decimals is
                // sent as 700.
                lValor = v.AsInt64() * Potencia10(lEscala);
            }
            if (c.tipo == SQL_SHORT) {
                // The range applies to the scaled integer, so a 16-bit column with two decimals
                // takes at most 327.67.
                if (lValor < -32768 || lValor > 32767)
                    throw ERangeError(QStringLiteral("Range check error"));
                const qint16 x = qint16(lValor);
                std::memcpy(lDado, &x, sizeof(x));
            } else if (c.tipo == SQL_LONG) {
                if (lValor < std::numeric_limits<qint32>::min() || lValor > std::numeric_limits<qint32>::max())
                    throw ERangeError(QStringLiteral("Range check error"));
                const qint32 x = qint32(lValor);
                std::memcpy(lDado, &x, sizeof(x));
            } else {
                std::memcpy(lDado, &lValor, sizeof(lValor));
            }
            break;
        }
        case SQL_FLOAT: {
            const float x = float(v.AsDouble());
            std::memcpy(lDado, &x, sizeof(x));
            break;
        }
        case SQL_DOUBLE:
        case SQL_D_FLOAT: {
            const double x = v.AsDouble();
            std::memcpy(lDado, &x, sizeof(x));
            break;
        }
        case SQL_TIMESTAMP:
        case SQL_TYPE_DATE:
        case SQL_TYPE_TIME: {
            ISC_DATE lData;
            ISC_TIME lHora;
            // One conversion yields both parts and the column type picks what is sent: a date
            // column drops the time, and a time column drops the day.
            ParaIsc(v.AsDateTime(), lData, lHora);
            if (c.tipo == SQL_TIMESTAMP) {
                ISC_TIMESTAMP x{lData, lHora};
                std::memcpy(lDado, &x, sizeof(x));
            } else if (c.tipo == SQL_TYPE_DATE) {
                std::memcpy(lDado, &lData, sizeof(lData));
            } else {
                std::memcpy(lDado, &lHora, sizeof(lHora));
            }
            break;
        }
        case SQL_BOOLEAN: {
            const FB_BOOLEAN x = v.AsBoolean() ? FB_TRUE : FB_FALSE;
            std::memcpy(lDado, &x, sizeof(x));
            break;
        }
        case SQL_BLOB: {
            const QByteArray lBytes = p.FBlob ? p.FBytes : FbApi::Codificar(v.AsString(), lUtf8);
            FbApi::TStatus lStatus;
            ISC_QUAD lId{};
            // The message carries only the blob's id, so the content must be on the server before
            // the statement runs. It is created in the same transaction the statement uses.
            IBlob *lBlob = FAbsDataBase->FbAttachment()->createBlob(&lStatus, FAbsTransaction->FbTransaction(), &lId, 0,
                                                                    nullptr);
            lStatus.Verificar();
            // The content goes in pieces, because a segment's length is limited: 70,000 bytes are
            // sent as 32,768, 32,768 and 4,464. Empty content sends no segment and gives an empty
            // blob, not a null.
            for (int lPos = 0; lPos < lBytes.size() && !lStatus.Falhou(); lPos += 32768) {
                const int lParte = qMin(32768, int(lBytes.size()) - lPos);
                lBlob->putSegment(&lStatus, unsigned(lParte), lBytes.constData() + lPos);
            }
            if (lStatus.Falhou()) {
                // A separate status for the cancel preserves the write error, which is raised
                // below.
                FbApi::TStatus lCancelar;
                lBlob->cancel(&lCancelar);
                if (lCancelar.Falhou())
                    lBlob->release();
                lStatus.Verificar();
            }
            lBlob->close(&lStatus);
            lStatus.Verificar();
            // The id is copied only after the blob closed without error, so the message does not
            // refer to an unfinished one.
            std::memcpy(lDado, &lId, sizeof(lId));
            break;
        }
        default:
            throw TExceptionErroInterno(QStringLiteral("Erro Interno: Contate A Zelnar Sistemas.\rTipo de parâmetro não suportado: %1").arg(c.tipo));
        }
    }
}

// Moves the current output message into the fields. Each type fills only the members it uses, and
// a null column keeps the previous row's value in them, which is why the As methods test FNull
// before reading anything else.
void TAbsStatement::DecodificarLinha()
{
    const unsigned char *lBuf = FBufSaida.data();
    const bool lUtf8 = FAbsDataBase->Utf8();
    for (size_t i = 0; i < FColSaida.size(); ++i) {
        const TColuna &c = FColSaida[i];
        TAbsField &f = FFields[i];
        f.FNull = *reinterpret_cast<const short *>(lBuf + c.nullOffset) != 0;
        if (f.FNull)
            continue;
        const unsigned char *lDado = lBuf + c.offset;
        switch (c.tipo) {
        case SQL_TEXT:
        case SQL_VARYING: {
            const char *lTexto = reinterpret_cast<const char *>(lDado);
            // A CHAR occupies its full declared length; a VARCHAR replaces this with the length
            // stored in front of its text.
            int lTam = int(c.comprimento);
            if (c.tipo == SQL_VARYING) {
                unsigned short lVar;
                std::memcpy(&lVar, lDado, sizeof(lVar));
                lTam = lVar;
                lTexto += sizeof(lVar);
            }
            // Binary columns leave before the trimming below, where a final byte equal to a blank
            // would be lost as padding.
            if (c.charset == 1) {
                f.FBytes = QByteArray(lTexto, lTam);
                break;
            }
            // Trailing blanks are dropped, as the record sets have always seen them.
            while (lTam > 0 && lTexto[lTam - 1] == ' ')
                --lTam;
            f.FText = FbApi::Decodificar(lTexto, lTam, lUtf8);
            break;
        }
        // The three integer sizes are stored without applying the scale; AsFloat and AsCurrency do
        // that later from FScale.
        case SQL_SHORT: {
            qint16 x;
            std::memcpy(&x, lDado, sizeof(x));
            f.FInt = x;
            break;
        }
        case SQL_LONG: {
            qint32 x;
            std::memcpy(&x, lDado, sizeof(x));
            f.FInt = x;
            break;
        }
        case SQL_INT64:
            std::memcpy(&f.FInt, lDado, sizeof(qint64));
            break;
        case SQL_FLOAT: {
            float x;
            std::memcpy(&x, lDado, sizeof(x));
            f.FDouble = x;
            break;
        }
        case SQL_DOUBLE:
        case SQL_D_FLOAT:
            std::memcpy(&f.FDouble, lDado, sizeof(double));
            break;
        case SQL_TIMESTAMP: {
            ISC_TIMESTAMP x;
            std::memcpy(&x, lDado, sizeof(x));
            f.FDouble = DeIsc(x.timestamp_date, x.timestamp_time);
            break;
        }
        case SQL_TYPE_DATE: {
            ISC_DATE x;
            std::memcpy(&x, lDado, sizeof(x));
            f.FDouble = DeIsc(x, 0);
            break;
        }
        case SQL_TYPE_TIME: {
            ISC_TIME x;
            std::memcpy(&x, lDado, sizeof(x));
            // A time alone is just the fraction of a day: 216,000,000 ticks give 0.25.
            f.FDouble = double(x) / kTicksPorDia;
            break;
        }
        case SQL_BOOLEAN:
            f.FInt = *lDado ? 1 : 0;
            break;
        case SQL_BLOB: {
            ISC_QUAD lId;
            std::memcpy(&lId, lDado, sizeof(lId));
            FbApi::TStatus lStatus;
            // The row holds only an id, so the content is read now and whole. The field then stays
            // readable after the cursor has been released, at the cost of memory and server calls
            // for each row.
            IBlob *lBlob = FAbsDataBase->FbAttachment()->openBlob(&lStatus, FAbsTransaction->FbTransaction(), &lId, 0,
                                                                  nullptr);
            lStatus.Verificar();
            QByteArray lBytes;
            char lParte[32768];
            for (;;) {
                unsigned lLido = 0;
                const int lRes = lBlob->getSegment(&lStatus, sizeof(lParte), lParte, &lLido);
                // RESULT_SEGMENT means the buffer filled before the segment ended: these bytes
                // count, and the next call brings the rest.
                if (lRes == IStatus::RESULT_OK || lRes == IStatus::RESULT_SEGMENT)
                    lBytes.append(lParte, int(lLido));
                else
                    break;
            }
            if (lStatus.Falhou()) {
                lBlob->release();
                lStatus.Verificar();
            }
            lBlob->close(&lStatus);
            f.FBytes = lBytes;
            // A text blob keeps both forms, the bytes for AsBytes and the decoded text for
            // AsString. Its trailing blanks are not dropped.
            if (c.subtipo == 1)
                f.FText = FbApi::Decodificar(lBytes.constData(), lBytes.size(), lUtf8);
            break;
        }
        default:
            // A column of a type not handled above reads as null, and the rest of the row is still
            // decoded.
            f.FNull = true;
            break;
        }
    }
}

void TAbsStatement::TracarExecucao()
{
    // Leaves before any text is built, so executions pay nothing for the trace while the monitor
    // is off.
    if (!TAbsDataBase::MonitorAtivo())
        return;
    QString lMensagem = FSQLProxy.Text().trimmed();
    const bool lTextoSensivel = Sensivel(lMensagem);
    for (const TAbsParam &p : FParams) {
        const QString lNome = p.FName.isEmpty() ? QStringLiteral("?") : p.FName;
        QString lValor;
        // Secrets never reach the trace: only that a value was bound.
        // A look-up's key is a credential when the statement reads or compares one.
        const bool lChave = p.FName.isEmpty() || p.FName.compare(QLatin1String("KeyValue"), Qt::CaseInsensitive) == 0;
        // An unnamed or KeyValue parameter says nothing by its name, so the statement's text
        // decides whether to mask it; others are judged by their own name.
        if (lChave ? lTextoSensivel : Sensivel(p.FName))
            lValor = QStringLiteral("***");
        else if (p.IsNull() && !p.FBlob)
            lValor = QStringLiteral("NULL");
        else if (p.FBlob)
            lValor = QStringLiteral("(Blob %1 bytes)").arg(p.FBytes.size());
        else
            lValor = p.FValue.AsString();
        lMensagem += QStringLiteral("\r\n  %1=%2").arg(lNome, lValor);
    }
    TAbsDataBase::Monitorar(NomeClasse(), FName, lMensagem);
}

void TAbsStatement::BuscarLinha()
{
    if (FLinhaUnica || !FCursor) {
        FEof = true;
        return;
    }
    FbApi::TStatus lStatus;
    const int lRes = FCursor->fetchNext(&lStatus, FBufSaida.data());
    if (lRes == IStatus::RESULT_OK) {
        FEof = false;
        DecodificarLinha();
        return;
    }
    // Fields are decoded only after a successful fetch, so past the end they still hold the last
    // row. The statement also remains active until it is closed.
    FEof = true;
    if (lStatus.Falhou()) {
        TExceptionBancoDados lErro = lStatus.Erro();
        // The cursor is dropped before the error is raised, so a failed fetch leaves none open and
        // a later Next does nothing.
        LiberarCursor();
        throw lErro;
    }
    // Whole result read: drop the server cursor now rather than at Close.
    LiberarCursor();
}

void TAbsStatement::Next()
{
    if (FEof)
        return;
    // A single-row result has no cursor to advance, so the first Next simply reaches the end.
    if (FLinhaUnica || !FCursor) {
        FEof = true;
        return;
    }
    BuscarLinha();
}

// The shared path of opening and executing. Preparation comes first because it sizes the buffers
// MontarEntrada fills, and a value that cannot be converted raises before the statement runs.
// Callers must already have checked the transaction.
void TAbsStatement::AbrirOuExecutar()
{
    GarantirPreparado();
    FRowsAffectedPendente = false;  // this execution's count replaces the last one's
    // The pending mark is cleared above so that this call does not ask the server for a count
    // about to be replaced.
    LiberarCursor();
    FLinhaUnica = false;
    MontarEntrada();
    TracarExecucao();
    ITransaction *lTra = FAbsTransaction->FbTransaction();
    FbApi::TStatus lStatus;
    if (RetornaCursor()) {
        FCursor = FStatement->openCursor(&lStatus, lTra, FMetaEntrada, FBufEntrada.data(), FMetaSaida, 0);
        lStatus.Verificar();
        FAtivo = true;
        FRowsAffected = 0;
        // The first row is fetched at once, so the end-of-data flag is right as soon as the query
        // opens. An empty result leaves it active and already at the end.
        BuscarLinha();
        return;
    }
    const bool lComSaida = !FColSaida.empty();
    FStatement->execute(&lStatus, lTra, FMetaEntrada, FBufEntrada.data(), lComSaida ? FMetaSaida : nullptr,
                        lComSaida ? FBufSaida.data() : nullptr);
    lStatus.Verificar();
    FRowsAffected = 0;
    FRowsAffectedPendente = true;
    if (lComSaida) {
        // EXECUTE PROCEDURE and a block that returns without SUSPEND give one row.
        FLinhaUnica = true;
        FAtivo = true;
        FEof = false;
        DecodificarLinha();
    }
}

void TAbsStatement::Executar()
{
    AbrirOuExecutar();
    // Nobody will walk the rows after a plain execution, so the cursor is released instead of
    // waiting for Close.
    if (FCursor)
        LiberarCursor();
    // A single-row result stays active, so the values returned by a procedure can be read after
    // ExecSQL. Anything else ends in the closed state.
    if (!FLinhaUnica) {
        FAtivo = false;
        FEof = true;
    }
}

// ---------------------------------------------------------------- TAbsQuery

QString TAbsStatement::NomeClasse() const
{
    // Applied to the object and not to a type name, typeid gives the derived class, so error
    // messages and the trace tell TAbsQuery and TAbsSQL apart.
    return NomeDaClasse(typeid(*this));
}

TAbsQuery::TAbsQuery(TAbsTransaction *pTransaction) : TAbsStatement(pTransaction) {}

TAbsQuery::~TAbsQuery() = default;

void TAbsQuery::Open()
{
    VerificarTransacao();
    // An open query is not executed again, but its listeners are still called. Close it first to
    // read the data afresh.
    if (!Active())
        AbrirOuExecutar();
    // A statement without output, such as an UPDATE, runs and remains inactive, so the listeners
    // are not called for it.
    if (!Active())
        return;
    for (const TOnAfterOpen &lOuvinte : FListAfterOpen) {
        try {
            if (lOuvinte)
                lOuvinte(this);
        } catch (...) {
            // A listener's failure must not undo an open that succeeded.
        }
    }
}

void TAbsQuery::ExecSQL()
{
    VerificarTransacao();
    Executar();
}

void TAbsQuery::AddAfterOpen(TOnAfterOpen pOpenEvent)
{
    FListAfterOpen.push_back(std::move(pOpenEvent));
}

// ---------------------------------------------------------------- TAbsSQL

TAbsSQL::TAbsSQL(TAbsTransaction *pTransaction) : TAbsStatement(pTransaction) {}

TAbsSQL::~TAbsSQL() = default;

// Returns empty text when there is no complete block, since the search then leaves lConteudo as it
// was created.
QString TAbsSQL::BlocoExecutarAntes(const QString &pSQL)
{
    QString lConteudo;
    AbsSQLTexto::FimDoBlocoExecutarAntes(pSQL, &lConteudo);
    return lConteudo;
}

void TAbsSQL::ExecQuery()
{
    VerificarTransacao();
    // The block is taken from the full text, because the text sent to the server has it cut off.
    // It runs first and in the same transaction, so the statement sees its changes; if it raises,
    // the statement does not run.
    const QString lBloco = BlocoExecutarAntes(SQL().Text());
    if (!lBloco.trimmed().isEmpty())
        AbsDataBase()->ExecuteSQL(AbsTransaction(), lBloco);
    // Unlike TAbsQuery::Open, a repeated call runs the statement again, so the previous result is
    // closed first.
    if (Active())
        Close();
    AbrirOuExecutar();
}

// The pre-statement block is not run by this method; ExecQuery is the one that runs it.
void TAbsSQL::ExecSQL()
{
    VerificarTransacao();
    Executar();
}

// Also gives up the prepared handle, which the base class keeps, so the next execution prepares
// the text again.
void TAbsSQL::Close()
{
    TAbsStatement::Close();
    Unprepare();
}
