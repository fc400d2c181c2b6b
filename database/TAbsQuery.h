#pragma once
#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>
#include "Currency.h"
#include "DateUtils.h"
#include "Variant.h"

namespace Firebird {
class IStatement;
class IResultSet;
class IMessageMetadata;
}  // namespace Firebird

class TAbsDataBase;
class TAbsTransaction;
class TAbsStatement;

enum class TAbsFieldType {
    ftUnknown, ftString, ftFixedChar, ftSmallint, ftInteger, ftLargeint, ftFloat,
    ftBCD,  // scaled integer (NUMERIC/DECIMAL): Scale() decimal places
    ftDate, ftTime, ftDateTime, ftBoolean, ftMemo, ftBlob
};

// One column of the current row of an open statement.
class TAbsField {
public:
    QString FieldName() const { return FFieldName; }
    TAbsFieldType DataType() const { return FDataType; }
    int Size() const { return FSize; }     // characters of a text column
    int Scale() const { return FScale; }   // decimal places of a scaled column
    bool IsNull() const { return FNull; }
    // The table and column the value comes from; empty for an expression.
    QString OrigemTabela() const { return FOrigemTabela; }
    QString OrigemCampo() const { return FOrigemCampo; }

    QString AsString() const;      // null: empty; text right-trimmed like the record sets expect
    qint32 AsInteger() const;      // null: 0
    qint64 AsLargeInt() const;
    qint64 AsInt64() const { return AsLargeInt(); }
    double AsFloat() const;
    Currency AsCurrency() const;
    TDateTime AsDateTime() const;  // null: 0
    TDateTime AsDate() const;      // whole-day part
    TDateTime AsTime() const;      // fraction-of-day part
    bool AsBoolean() const;
    QByteArray AsBytes() const;    // blob content; text in the connection's bytes
    Variant AsVariant() const;     // Null when null; numbers, text, dates as their types
    Variant Value() const { return AsVariant(); }

private:
    friend class TAbsStatement;
    QString FFieldName;
    QString FOrigemTabela;
    QString FOrigemCampo;
    TAbsFieldType FDataType = TAbsFieldType::ftUnknown;
    int FSize = 0;
    int FScale = 0;
    // The decoded value of the current row.
    bool FNull = true;
    qint64 FInt = 0;
    double FDouble = 0;
    QString FText;
    QByteArray FBytes;
};

// One statement parameter. Values are always bound, never pasted into the text.
class TAbsParam {
public:
    QString Name() const { return FName; }
    bool IsNull() const { return FValue.IsNull() || FValue.IsEmpty(); }
    void Clear() { FValue = Variant::Null(); FBlob = false; FBytes.clear(); }
    void SetValue(const Variant &pValue) { FValue = pValue; FBlob = false; FBytes.clear(); }
    Variant Value() const { return FValue; }
    void SetAsString(const QString &pValue) { SetValue(Variant(pValue)); }
    void SetAsInteger(qint32 pValue) { SetValue(Variant(pValue)); }
    void SetAsLargeInt(qint64 pValue) { SetValue(Variant(static_cast<long long>(pValue))); }
    void SetAsFloat(double pValue) { SetValue(Variant(pValue)); }
    void SetAsCurrency(const Currency &pValue) { SetValue(Variant(pValue)); }
    void SetAsDateTime(TDateTime pValue) { SetValue(Variant::FromDate(pValue)); }
    void SetAsDate(TDateTime pValue);  // the whole-day part
    void SetAsBoolean(bool pValue) { SetValue(Variant(pValue)); }
    // Raw bytes for a blob (or a text) parameter.
    void SetAsBlob(const QByteArray &pValue) { FValue = Variant(QString()); FBlob = true; FBytes = pValue; }
    void LoadFromFileBlob(const QString &pFileName);
    bool IsBlob() const { return FBlob; }
    QByteArray Bytes() const { return FBytes; }

private:
    QString FName;
    Variant FValue = Variant::Null();
    bool FBlob = false;
    QByteArray FBytes;
    friend class TAbsStatement;
};

// The statement text as lines. Every change first unprepares the statement and
// rebuilds its parameter list, so a text must be set before its values.
class TAbsSQLTextProxy {
public:
    explicit TAbsSQLTextProxy(TAbsStatement *pOwner) : FOwner(pOwner) {}
    int Count() const { return FLines.size(); }
    QString Strings(int pIndex) const { return FLines.at(pIndex); }
    QString operator[](int pIndex) const { return FLines.at(pIndex); }
    QString Text() const;  // lines joined by CR LF
    void SetText(const QString &pText);
    void Add(const QString &pLine);
    void Clear();
    void Delete(int pIndex);
    void Insert(int pIndex, const QString &pLine);
    void SetStrings(int pIndex, const QString &pLine);
    void Assign(const QStringList &pLines);

private:
    void Alterado();
    TAbsStatement *FOwner;
    QStringList FLines;
};

// What TAbsQuery and TAbsSQL share: binding to a transaction, `:NAME`
// parameters, preparation, opening or executing by the statement's kind, and a
// forward-only row cursor that the record sets build on.
class TAbsStatement {
public:
    explicit TAbsStatement(TAbsTransaction *pTransaction = nullptr);
    virtual ~TAbsStatement();
    TAbsStatement(const TAbsStatement &) = delete;
    TAbsStatement &operator=(const TAbsStatement &) = delete;

    TAbsDataBase *AbsDataBase() const { return FAbsDataBase; }
    void SetAbsDataBase(TAbsDataBase *pDataBase);
    TAbsTransaction *AbsTransaction() const { return FAbsTransaction; }
    void SetAbsTransaction(TAbsTransaction *pTransaction);

    TAbsSQLTextProxy &SQL() { return FSQLProxy; }
    void SetSQL(const QStringList &pLines) { FSQLProxy.Assign(pLines); }
    QString Name() const { return FName; }
    void SetName(const QString &pName) { FName = pName; }

    // Positional binding: each placeholder is its own parameter, in text order.
    enum class TBindMode { PorNome, PorPosicao };
    TBindMode BindMode() const { return FBindMode; }
    void SetBindMode(TBindMode pMode);

    int ParamCount() const { return int(FParams.size()); }
    TAbsParam &Params(int pIndex);
    TAbsParam &ParamByName(const QString &pName);  // raises when there is none
    TAbsParam *FindParam(const QString &pName);

    virtual void Prepare();
    void Unprepare();
    bool Prepared() const { return FStatement != nullptr; }
    // The statement's kind as the server prepared it (the statement prepared first).
    enum class TTipoComando { Consulta, ConsultaParaAtualizar, Procedimento, Insercao, Atualizacao, Exclusao,
                              Definicao, Outro };
    TTipoComando TipoComando();
    bool Active() const { return FAtivo; }
    virtual void Close();

    // Row cursor: after opening, the first row (if any) is current.
    bool Eof() const { return FEof; }
    // The server cursor is still open: more rows may follow and the transaction did not end.
    bool CursorAberto() const { return FCursor != nullptr; }
    void Next();
    int FieldCount() const { return int(FFields.size()); }
    int Fields() const { return FieldCount(); }
    TAbsField &Field(int pIndex) { return FFields.at(pIndex); }
    TAbsField &FieldByName(const QString &pName);  // raises when there is none
    TAbsField *FindField(const QString &pName);
    QStringList FieldNames() const;
    // Rows touched by the last execution (insert, update, delete). Asked of the server only
    // when wanted: the question costs as much as a second call per execution.
    qint64 RowsAffected() const;

    // For the text proxy.
    void ResetarPorAlteracao();
    // The transaction is ending: the server cursor goes, the current row stays readable.
    void LiberarCursor();

protected:
    // Refuses with "Não foi iniciado a transação!" outside a started transaction.
    void VerificarTransacao() const;
    // Opens a cursor or executes, by the statement's kind.
    void AbrirOuExecutar();
    void Executar();
    // The statement's own class, as the monitor and errors name it.
    QString NomeClasse() const;

private:
    void GarantirPreparado();
    void ConstruirParametros();
    void LerMetadados();
    void BuscarLinha();
    void MontarEntrada();
    void DecodificarLinha();
    void TracarExecucao();
    bool RetornaCursor() const;

    QString FName;
    TAbsDataBase *FAbsDataBase = nullptr;
    TAbsTransaction *FAbsTransaction = nullptr;
    TAbsSQLTextProxy FSQLProxy{this};
    TBindMode FBindMode = TBindMode::PorNome;

    // The text sent to the server ('?' in place of each `:NAME`) and, per
    // placeholder, the parameter it takes its value from.
    QString FSQLServidor;
    std::vector<int> FOcorrencias;
    std::vector<TAbsParam> FParams;
    bool FParamsProntos = false;

    Firebird::IStatement *FStatement = nullptr;
    quint64 FGeracao = 0;
    unsigned FTipo = 0;
    bool FTemCursor = false;
    Firebird::IMessageMetadata *FMetaEntrada = nullptr;
    Firebird::IMessageMetadata *FMetaSaida = nullptr;
    std::vector<unsigned char> FBufEntrada;
    std::vector<unsigned char> FBufSaida;
    struct TColuna { unsigned tipo, subtipo, comprimento, offset, nullOffset; int escala; unsigned charset; };
    std::vector<TColuna> FColEntrada;
    std::vector<TColuna> FColSaida;

    Firebird::IResultSet *FCursor = nullptr;
    bool FAtivo = false;
    bool FEof = true;
    bool FLinhaUnica = false;  // EXECUTE PROCEDURE outputs: one row, no cursor
    std::vector<TAbsField> FFields;
    QHash<QString, int> FIndiceCampos;  // upper-cased name
    mutable qint64 FRowsAffected = 0;
    // An execution's count not asked yet; asked before the statement or its cursor goes.
    mutable bool FRowsAffectedPendente = false;
};

class TAbsQuery;
using TOnAfterOpen = std::function<void(TAbsQuery *)>;

// Result sets that screens and code read, and statements that return nothing.
class TAbsQuery : public TAbsStatement {
public:
    explicit TAbsQuery(TAbsTransaction *pTransaction = nullptr);
    ~TAbsQuery() override;

    void Open();
    void ExecSQL();
    void AddAfterOpen(TOnAfterOpen pOpenEvent);
    bool UniDirectional() const { return FUniDirectional; }
    void SetUniDirectional(bool pValue) { FUniDirectional = pValue; }

private:
    std::vector<TOnAfterOpen> FListAfterOpen;
    bool FUniDirectional = false;
};

// The statement of the database's own routines and of single statements; runs a
// leading "/*<executar_antes>...</executar_antes>*/" block first.
class TAbsSQL : public TAbsStatement {
public:
    explicit TAbsSQL(TAbsTransaction *pTransaction = nullptr);
    ~TAbsSQL() override;

    void ExecQuery();
    void Open() { ExecQuery(); }
    void ExecSQL();

    // The content of the block that opens a text, or empty when it has none.
    static QString BlocoExecutarAntes(const QString &pSQL);
    // Closes and unprepares.
    void Close() override;
};

// Parsing of statement texts, exposed for the loaders and for tests.
namespace AbsSQLTexto {
struct TResultado {
    QString SQLServidor;   // '?' in place of each parameter
    QStringList Nomes;     // parameter name of each placeholder, in order ("" for '?')
};
// `:NAME` outside quotes, quoted identifiers and comments; PSQL bodies of
// EXECUTE BLOCK and of CREATE ... PROCEDURE/TRIGGER keep their local `:var`.
TResultado ExtrairParametros(const QString &pSQL);
// Left-trimmed, upper-cased: begins with EXECUTE BLOCK and holds RETURNS.
bool ExecuteBlockComRetorno(const QString &pSQL);
// A pre-statement block counts only where it opens the text (blanks before it allowed) and
// ends at the first closing tag after it: the tags inside a literal or a later comment are a
// search value, never a statement to run. Returns where the statement proper begins (0 when
// there is no block) and puts the block's own statement in pConteudo.
int FimDoBlocoExecutarAntes(const QString &pSQL, QString *pConteudo = nullptr);
}  // namespace AbsSQLTexto
