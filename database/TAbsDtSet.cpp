/*
 * Keeps database rows in an in-memory record set and writes the edits back in one transaction.
 * CreateDataSet must run first: it builds the fields from the definition and works out which
 * columns and keys the checked statements can use. LoadOfDB and ReLoadOfDB fill the rows, and
 * DoAfterEdit stores a row's loaded values in a hidden column on its first edit. SendToDB turns
 * row statuses into inserts, updates and deletes, using those stored values to detect a row
 * changed elsewhere. Status() separates the phases, so automatic lookups do not fire while rows
 * are loaded or sent.
 */
#include "TAbsDtSet.h"

#include <QSet>
#include <cstring>
#include "StrUtils.h"
#include "TAbsDataBase.h"
#include "TAbsQuery.h"
#include "TAbsTransaction.h"
#include "TCacheTBase.h"
#include "TExceptionBancoDados.h"
#include "TGuardaOperacao.h"
#include "TPZ_DataBase.h"
#include "TPZ_DataBaseDefinicoes.h"
#include "uT_TipoComumException.h"

namespace {

const QString kErroParametros = QStringLiteral("Erro durante a atribuição dos parametros da \"LoadOfDB\"");

// Tells a typed value from an edit mask left blank: "  /  /    " has no digit and gives false,
// while "0" or "01/02" gives true.
bool TemDigito(const QString &pTexto)
{
    for (const QChar c : pTexto)
        if (c.isDigit())
            return true;
    return false;
}

bool EhTexto(TFieldType pTipo)
{
    return pTipo == ftString || pTipo == ftFixedChar || pTipo == ftWideString || pTipo == ftFixedWideChar;
}

// The single key that means "no record": Null, unassigned, 0 or a blank text.
bool ChaveVazia(const Variant &pValor)
{
    // Null and unassigned go first, so the numeric and text tests below work on a real value. The
    // number 0 and the text "   " both count as empty; the text "0" does not.
    if (pValor.IsNull() || pValor.IsEmpty())
        return true;
    if (VarIsNumeric(pValor))
        return pValor.AsDouble() == 0;
    if (VarIsStr(pValor))
        return pValor.AsString().trimmed().isEmpty();
    // Other types, a date for instance, are real keys whatever their value.
    return false;
}

// Null or 0: a key column still waiting for its value.
bool SemValor(const TField *pCampo)
{
    if (pCampo->IsNull())
        return true;
    if (pCampo->IsNumeric())
        return pCampo->AsFloat() == 0;
    // A key kept as text waits for its value when it holds "0", with or without blanks around it;
    // Enviar then fills it from the master or the generator.
    return pCampo->AsString().trimmed() == QLatin1String("0");
}

bool EhData(TFieldType t)
{
    return t == ftDate || t == ftTime || t == ftDateTime || t == ftTimeStamp || t == ftOraTimeStamp;
}

// One parameter's value, kept until the statement runs.
struct TValorParam {
    // The default is a Null parameter, so a field that does not exist or holds nothing needs no
    // further handling in ValorParam.
    bool Nulo = true;
    bool Blob = false;
    Variant Valor;
    QByteArray Bytes;
};

// A stored value as a parameter takes it. Money goes as Currency, as the record
// sets always sent it; a decimal of more than four places goes whole, since
// Currency would cut it (a unit price of 1,123456 was saved as 1,1235).
TValorParam ValorParam(const TField *pCampo, const TValorCampo &v)
{
    TValorParam p;
    if (!pCampo || v.nulo)
        return p;
    p.Nulo = false;
    // The storage type decides which member of the stored value is valid: s for text, b for bytes,
    // i for integers and booleans, d for reals and dates.
    switch (pCampo->TipoArmazenamento()) {
    case TArmazenamento::Texto: p.Valor = Variant(v.s); break;
    case TArmazenamento::Bytes: p.Blob = true; p.Bytes = v.b; break;
    case TArmazenamento::Inteiro32: p.Valor = Variant(int(v.i)); break;
    case TArmazenamento::Inteiro64: p.Valor = Variant(static_cast<long long>(v.i)); break;
    case TArmazenamento::Logico: p.Valor = Variant(v.i != 0); break;
    case TArmazenamento::Real:
        // Dates are stored as a double like any real number, so the declared type has to be tested
        // first; otherwise the parameter would receive a plain number instead of a date.
        if (EhData(pCampo->DataType()))
            p.Valor = Variant::FromDate(v.d);
        else if ((pCampo->DataType() == ftBCD || pCampo->DataType() == ftFMTBcd) && pCampo->Scale() <= 4)
            p.Valor = Variant(::Currency(v.d));
        else
            p.Valor = Variant(v.d);
        break;
    }
    return p;
}

// A null field gives a Null parameter. Enviar depends on this when a parameter of the definition's
// text matches no column of the record set.
TValorParam ValorParam(const TField *pCampo)
{
    return pCampo ? ValorParam(pCampo, pCampo->ValorArmazenado()) : TValorParam();
}

void Aplicar(TAbsParam &pParam, const TValorParam &v)
{
    if (v.Nulo)
        pParam.Clear();
    else if (v.Blob)
        pParam.SetAsBlob(v.Bytes);
    else
        pParam.SetValue(v.Valor);
}

// Compares the way "is not distinct from" does in the SQL built here: two Nulls are equal, and
// Null differs from any value, an empty text or 0 included. Enviar uses it to find the changed
// columns.
bool Iguais(const TValorCampo &a, const TValorCampo &b, TArmazenamento pTipo)
{
    if (a.nulo || b.nulo)
        return a.nulo == b.nulo;
    switch (pTipo) {
    case TArmazenamento::Texto: return a.s == b.s;
    case TArmazenamento::Bytes: return a.b == b.b;
    case TArmazenamento::Real: return a.d == b.d;
    default: return a.i == b.i;
    }
}

// Appends the bytes of the value as they lie in memory, so T must be a plain type without
// pointers. Ler must be called with the same types in the same order to get the values back.
template <class T>
void Escrever(QByteArray &pDestino, const T &pValor)
{
    pDestino.append(reinterpret_cast<const char *>(&pValor), sizeof(T));
}

template <class T>
T Ler(const QByteArray &pOrigem, qsizetype &pPos)
{
    T lValor{};
    // The size is checked before the copy, so a snapshot that ends too early raises an error
    // instead of reading beyond the buffer.
    if (pPos + qsizetype(sizeof(T)) > pOrigem.size())
        throw TExceptionErroInterno(QStringLiteral("Erro Interno: Contate A Zelnar Sistemas.\rValores originais do registro ilegíveis."));
    std::memcpy(&lValor, pOrigem.constData() + pPos, sizeof(T));
    // Advancing the position here lets the callers read one value after another without counting
    // bytes.
    pPos += sizeof(T);
    return lValor;
}

// Copies one database column into a field of the open row. A Null clears the field, so a default
// put there for a new row does not survive it, and binary types travel as bytes so they are not
// converted to text.
void Definir(TField *pCampo, const TAbsField &pOrigem)
{
    if (pOrigem.IsNull())
        pCampo->Clear();
    else if (pCampo->DataType() == ftBlob || pCampo->DataType() == ftBytes || pCampo->DataType() == ftVarBytes)
        pCampo->SetAsBytes(pOrigem.AsBytes());
    else
        pCampo->SetAsVariant(pOrigem.AsVariant());
}

}  // namespace

TAbsDtSet::TAbsDtSet(TComponent *AOwner) : TDtSetTemp(AOwner)
{
    // This hidden blob holds the encoded loaded values of a row. It is added right after the
    // columns of the base class and belongs to the first three definitions, which CreateDataSet
    // keeps when it removes the rest.
    FieldDefs().Add(QLatin1String(CampoRegStOriginal), ftBlob).SetAttributes(faHiddenCol);
}

TAbsDtSet::~TAbsDtSet()
{
    LiberarStatements();
}

// Drops the cached statements, which are tied to the transaction and the SQL of the current
// definition. An empty pointer makes the next use build the statement again, so this has to run
// whenever the definition is replaced.
void TAbsDtSet::LiberarStatements()
{
    FQr_Select.reset();
    FQr_Insert.reset();
    FQr_Update.reset();
    FQr_Delete.reset();
    FQr_Atualizar.clear();
    FQr_Excluir.reset();
}

// The base of the transaction wins over the one named in the definition, so cache and lookup calls
// go to the same base the statements run on. The result is null when neither is set, and callers
// must test for it.
TAbsDataBase *TAbsDtSet::BaseDaDefinicao() const
{
    if (FDefTabela.Transaction && FDefTabela.Transaction->AbsDataBase())
        return FDefTabela.Transaction->AbsDataBase();
    return FDefTabela.DataBase;
}

// The SQL text is applied when the statement is created and not on later calls. A changed text
// therefore has no effect until LiberarStatements has emptied the pointer.
TAbsQuery *TAbsDtSet::Statement(std::unique_ptr<TAbsQuery> &pQuery, const QString &pSQL)
{
    if (!pQuery) {
        pQuery = std::make_unique<TAbsQuery>(FDefTabela.Transaction);
        pQuery->SQL().SetText(pSQL);
    }
    return pQuery.get();
}

// Rebuilds the record set for a definition, in a fixed order: old statements and field pointers
// go, then the column definitions are made, then the fields, and last whatever needs real fields,
// such as the table columns, handlers and defaults.
void TAbsDtSet::CreateDataSet(const TAbsDefTabela &pDefTabela)
{
    LiberarStatements();
    FDefTabela = pDefTabela;
    Close();
    // These lists refer to fields of the previous structure, which are about to be replaced; a
    // pointer kept from there would dangle.
    FCamposTabela.clear();
    FChaves.clear();
    FCampoOriginal = nullptr;
    // The status columns come first; the table's columns follow them.
    while (FieldDefs().Count() > 3)
        FieldDefs().Delete(FieldDefs().Count() - 1);
    TPZ_DataBaseDefinicoes::SetFieldInDtSet(FDefTabela, this);
    // Collected before the lookup results are added, so those columns do not count as columns of
    // the table. Read-only columns are left out as well, since they cannot be written back.
    QStringList lColunasDaTabela;
    for (int i = 3; i < FieldDefs().Count(); ++i)
        if (!(FieldDefs().Items(i).Attributes() & faReadonly))
            lColunasDaTabela << FieldDefs().Items(i).Name();
    for (const TAbsLookups &lLookup : FDefTabela.FieldLookups)
        for (const TAbsLookupsResult &r : lLookup.LookupsResult) {
            try {
                FieldDefs().Add(r.FieldResult, r.FieldResultType, r.FieldResultSize, false);
            } catch (const Exception &) {
                // A result column that exists already keeps its first definition.
            }
        }
    // The handler runs between the definitions and the fields, so columns it adds still become
    // fields. They come after the list above was taken and so are not in it.
    if (OnBeforeCreateFields)
        OnBeforeCreateFields(this);
    TDtSetTemp::CreateDataSet();
    DefinirCamposTabela(lColunasDaTabela);

    // Results are filled from the change event of the key field. A lookup whose key has no field
    // in this record set is skipped.
    for (const TAbsLookups &lLookup : FDefTabela.FieldLookups)
        if (TField *lChave = FindField(lLookup.FieldKey))
            lChave->OnChange = [this](TField *Sender) { FieldOnChangeDefault(Sender); };

    for (int i = 0; i < Fields().Count(); ++i) {
        TField *lCampo = Fields()[i];
        const TFieldType lTipo = lCampo->DataType();
        if (lTipo == ftDate || lTipo == ftDateTime || lTipo == ftTimeStamp) {
            // An empty edit mask clears the date instead of failing to convert.
            lCampo->OnSetText = [](TField *Sender, const QString &Text) {
                if (TemDigito(Text))
                    Sender->SetAsString(Text);
                else
                    Sender->Clear();
            };
            continue;
        }
        // Only numeric fields get past this point, so the decimal handler below is not placed on
        // text columns.
        if (!lCampo->IsNumeric())
            continue;
        // Definitions carry the numeric names in upper case, so the field name is brought to the
        // same form before it is compared.
        const QString lNome = lCampo->FieldName().trimmed().toUpper();
        for (const TAbsNumeric &n : FDefTabela.FieldNumeric)
            if (n.FieldName == lNome && n.CasasDecimais >= 1) {
                // Unlike a date, a number without any digit typed becomes 0 and not Null: an empty
                // mask such as "   ,  " stores 0, while "12,50" goes through the normal text
                // conversion.
                lCampo->OnSetText = [](TField *Sender, const QString &Text) {
                    if (TemDigito(Text))
                        Sender->SetAsString(Text);
                    else
                        Sender->SetAsFloat(0);
                };
                break;
            }
    }

    // Defaults of new rows, exact names: "N" for yes/no columns, 0 for numbers
    // that are not keys of another table.
    FPadroes.clear();
    // Keys of automatic lookups get no default of 0, because 0 would look like a chosen record;
    // they stay Null until someone picks one.
    QSet<QString> lChavesLookup;
    for (const TAbsLookups &lLookup : FDefTabela.FieldLookups)
        lChavesLookup.insert(lLookup.FieldKey);
    for (int i = 0; i < Fields().Count(); ++i) {
        TField *lCampo = Fields()[i];
        const QString lNome = lCampo->FieldName();
        // The status columns are managed by the record set itself, and a default of 0 or "N" must
        // not overwrite them.
        if (lNome == QLatin1String(CampoRegSt) || lNome == QLatin1String(CampoRegStUUID))
            continue;
        if (EhTexto(lCampo->DataType()) && FDefTabela.DomainSimNao.contains(lNome))
            FPadroes.emplace_back(lCampo, Variant(QStringLiteral("N")));
        else if (lCampo->IsNumeric() && !FDefTabela.ForeignKeys.contains(lNome) && !lChavesLookup.contains(lNome))
            FPadroes.emplace_back(lCampo, Variant(0));
    }
}

// Puts the prepared defaults in the new row before the base method runs, so code called from there
// already finds them and may replace them.
void TAbsDtSet::DoOnNewRecord()
{
    for (const auto &[lCampo, lValor] : FPadroes)
        lCampo->SetAsVariant(lValor);
    TDtSetTemp::DoOnNewRecord();
}

// Works out which fields are stored columns of the table and where the primary keys are among
// them. FCamposTabela fixes the column order used by the snapshot, the comparison and the checked
// statements, so it must not change while rows hold a snapshot.
void TAbsDtSet::DefinirCamposTabela(const QStringList &pColunasDaTabela)
{
    FCampoOriginal = FindField(QLatin1String(CampoRegStOriginal));
    // The stored columns the definition names; a definition written by hand
    // names none, and then the table's own columns count.
    QStringList lNomes = FDefTabela.Fields.isEmpty() ? pColunasDaTabela : FDefTabela.Fields;
    for (const QString &lNome : lNomes) {
        // Calculated columns have no place in the table; comparing or writing them would produce
        // SQL the database rejects.
        if (FDefTabela.FieldsCaculado.contains(lNome, Qt::CaseInsensitive))
            continue;
        if (TField *lCampo = FindField(lNome.trimmed()))
            if (std::find(FCamposTabela.begin(), FCamposTabela.end(), lCampo) == FCamposTabela.end())
                FCamposTabela.push_back(lCampo);
    }
    // Turns false when there is no key, no table name, or a key missing from the stored columns.
    // Without the full key a checked statement could hit more than one row.
    bool lChavesNaTabela = !FDefTabela.PrimaryKeys.isEmpty() && !FDefTabela.TableName.trimmed().isEmpty();
    for (const QString &lChave : FDefTabela.PrimaryKeys) {
        // FChaves holds positions in FCamposTabela, not fields. With the columns ID, NOME and
        // FILIAL and the keys ID and FILIAL it becomes 0 and 2.
        int lIndice = -1;
        for (int i = 0; i < int(FCamposTabela.size()); ++i)
            if (FCamposTabela[size_t(i)]->FieldName().compare(lChave.trimmed(), Qt::CaseInsensitive) == 0)
                lIndice = i;
        if (lIndice < 0)
            lChavesNaTabela = false;
        else
            FChaves.push_back(lIndice);
    }
    // The checked update replaces the definition's text only when that text equals the generated
    // one. An SQL_Update written by hand may do something else, such as writing other columns, so
    // it is run as it stands; the delete follows the same rule.
    FAtualizacaoVerificada = lChavesNaTabela && !FDefTabela.Fields.isEmpty() &&
                             FDefTabela.SQL_Update == TPZ_DataBase::GetSQLUpdate(FDefTabela);
    FExclusaoVerificada = lChavesNaTabela && !FDefTabela.Fields.isEmpty() &&
                          FDefTabela.SQL_Delete == TPZ_DataBase::GetSQLDelete(FDefTabela);
}

void TAbsDtSet::DoAfterEdit()
{
    // A row as the database has it, edited or deleted for the first time: its
    // values now are the ones the send must still find there.
    if ((Status() == DtSetSt_Browsing || Status() == DtSetSt_Handling) && FCampoOriginal &&
        RegStatus() == RegSt_Browsing)
        if (TField *lStatus = FindField(QLatin1String(CampoRegSt)); lStatus && !lStatus->IsNull())
            FCampoOriginal->SetAsBytes(CodificarOriginal());
    // The base method runs after the snapshot, so nothing it does to the row can get into the
    // stored loaded values.
    TDtSetTemp::DoAfterEdit();
}

bool TAbsDtSet::TemOriginal() const
{
    return FCampoOriginal && Active() && !FCampoOriginal->IsNull();
}

// Encodes the table columns of the current row as a column count, then per column one byte for
// "has a value" and the value itself. Text and bytes carry their length in front. An integer 7 and
// the text "AB" take 4 + (1 + 8) + (1 + 4 + 4) = 22 bytes; a Null takes its one flag byte.
QByteArray TAbsDtSet::CodificarOriginal() const
{
    QByteArray lDados;
    lDados.reserve(int(FCamposTabela.size()) * 12);
    Escrever(lDados, quint32(FCamposTabela.size()));
    for (const TField *lCampo : FCamposTabela) {
        const TValorCampo &v = lCampo->ValorArmazenado();
        Escrever(lDados, quint8(v.nulo ? 0 : 1));
        if (v.nulo)
            continue;
        switch (lCampo->TipoArmazenamento()) {
        case TArmazenamento::Texto:
            // The length counts characters, not bytes, and DecodificarOriginal multiplies it by
            // two again; "AB" writes 2 followed by 4 bytes.
            Escrever(lDados, qint32(v.s.size()));
            lDados.append(reinterpret_cast<const char *>(v.s.constData()), v.s.size() * qsizetype(sizeof(QChar)));
            break;
        case TArmazenamento::Bytes:
            Escrever(lDados, qint32(v.b.size()));
            lDados.append(v.b);
            break;
        case TArmazenamento::Real:
            Escrever(lDados, v.d);
            break;
        default:
            Escrever(lDados, v.i);
            break;
        }
    }
    return lDados;
}

// Reads the snapshot back in the order CodificarOriginal wrote it, so the two must change
// together. The result is empty when the row has no snapshot; otherwise entry i belongs to
// FCamposTabela[i].
std::vector<TValorCampo> TAbsDtSet::DecodificarOriginal() const
{
    std::vector<TValorCampo> lValores;
    if (!TemOriginal())
        return lValores;
    const QByteArray lDados = FCampoOriginal->AsBytes();
    qsizetype lPos = 0;
    const quint32 lQtde = Ler<quint32>(lDados, lPos);
    // A different count means the snapshot was made for another set of columns, and its values
    // would be assigned to the wrong fields.
    if (lQtde != FCamposTabela.size())
        throw TExceptionErroInterno(QStringLiteral("Erro Interno: Contate A Zelnar Sistemas.\rValores originais do registro ilegíveis."));
    lValores.resize(lQtde);
    for (size_t i = 0; i < lQtde; ++i) {
        TValorCampo &v = lValores[i];
        v.nulo = Ler<quint8>(lDados, lPos) == 0;
        if (v.nulo)
            continue;
        switch (FCamposTabela[i]->TipoArmazenamento()) {
        case TArmazenamento::Texto: {
            const qint32 n = Ler<qint32>(lDados, lPos);
            // The length is checked before memory is reserved, so a damaged one ends in an error
            // and not in a huge allocation or a read past the end.
            if (n < 0 || lPos + qsizetype(n) * 2 > lDados.size())
                throw TExceptionErroInterno(QStringLiteral("Erro Interno: Contate A Zelnar Sistemas.\rValores originais do registro ilegíveis."));
            // Copied, not read in place: the text may start at an odd byte.
            v.s.resize(n);
            std::memcpy(v.s.data(), lDados.constData() + lPos, size_t(n) * sizeof(QChar));
            lPos += qsizetype(n) * 2;
            break;
        }
        case TArmazenamento::Bytes: {
            const qint32 n = Ler<qint32>(lDados, lPos);
            if (n < 0 || lPos + n > lDados.size())
                throw TExceptionErroInterno(QStringLiteral("Erro Interno: Contate A Zelnar Sistemas.\rValores originais do registro ilegíveis."));
            v.b = lDados.mid(lPos, n);
            lPos += n;
            break;
        }
        case TArmazenamento::Real:
            v.d = Ler<double>(lDados, lPos);
            break;
        default:
            v.i = Ler<qint64>(lDados, lPos);
            break;
        }
    }
    return lValores;
}

// Gives the value a column had before the first edit. Null can mean three things: the row has no
// snapshot, the column is not a stored one, or it was loaded as Null. Binary content comes back as
// text with one character per byte.
Variant TAbsDtSet::ValorOriginal(const QString &pFieldName) const
{
    const std::vector<TValorCampo> lValores = DecodificarOriginal();
    for (size_t i = 0; i < lValores.size(); ++i)
        if (FCamposTabela[i]->FieldName().compare(pFieldName, Qt::CaseInsensitive) == 0) {
            const TValorParam p = ValorParam(FCamposTabela[i], lValores[i]);
            return p.Nulo ? Variant::Null() : p.Blob ? Variant(QString::fromLatin1(p.Bytes)) : p.Valor;
        }
    return Variant::Null();
}

// Builds the update for one set of changed columns. With ID as key and NOME and VALOR changed, the
// text is "set NOME = :N0, VALOR = :N1 where ID = :K0 and NOME is not distinct from :A0 and VALOR
// is not distinct from :A1". Values are bound by position, so Enviar must supply them in exactly
// this order.
TAbsQuery *TAbsDtSet::ComandoAtualizar(const std::vector<int> &pMudadas)
{
    // Rows with the same changed columns share one statement. The comma keeps sets apart: 1 and 12
    // give "1,12,", while 11 and 2 give "11,2,".
    QString lChaveCache;
    for (int i : pMudadas)
        lChaveCache += QString::number(i) + QLatin1Char(',');
    std::unique_ptr<TAbsQuery> &q = FQr_Atualizar[lChaveCache];
    if (!q) {
        // New values, then the key as loaded, then the loaded values of the
        // changed columns that are not keys: the parameters in text order.
        QStringList lAtribuicoes, lCondicoes;
        for (size_t n = 0; n < pMudadas.size(); ++n)
            lAtribuicoes << FCamposTabela[size_t(pMudadas[n])]->FieldName().toUpper() + QStringLiteral(" = :N") +
                                QString::number(n);
        for (size_t k = 0; k < FChaves.size(); ++k)
            lCondicoes << FCamposTabela[size_t(FChaves[k])]->FieldName().toUpper() + QStringLiteral(" = :K") +
                              QString::number(k);
        int a = 0;
        for (int i : pMudadas)
            if (std::find(FChaves.begin(), FChaves.end(), i) == FChaves.end())
                lCondicoes << FCamposTabela[size_t(i)]->FieldName().toUpper() +
                                  QStringLiteral(" is not distinct from :A") + QString::number(a++);
        // The names come from the field list and the definition, and the values travel as
        // parameters, so typed text does not become part of the SQL.
        q = std::make_unique<TAbsQuery>(FDefTabela.Transaction);
        q->SQL().SetText(QStringLiteral("update ") + FDefTabela.TableName.toUpper() + QStringLiteral(" set ") +
                         lAtribuicoes.join(QStringLiteral(", ")) + QStringLiteral(" where ") +
                         lCondicoes.join(QStringLiteral(" and ")));
    }
    return q.get();
}

// The delete compares the loaded value of every stored column, not just the changed ones, so a row
// altered elsewhere in any of them is not removed. One statement serves all rows, since its text
// does not depend on the row. Parameters are the keys first, then the other columns in
// FCamposTabela order.
TAbsQuery *TAbsDtSet::ComandoExcluir()
{
    if (!FQr_Excluir) {
        QStringList lCondicoes;
        for (size_t k = 0; k < FChaves.size(); ++k)
            lCondicoes << FCamposTabela[size_t(FChaves[k])]->FieldName().toUpper() + QStringLiteral(" = :K") +
                              QString::number(k);
        int a = 0;
        for (int i = 0; i < int(FCamposTabela.size()); ++i)
            if (std::find(FChaves.begin(), FChaves.end(), i) == FChaves.end())
                lCondicoes << FCamposTabela[size_t(i)]->FieldName().toUpper() +
                                  QStringLiteral(" is not distinct from :A") + QString::number(a++);
        FQr_Excluir = std::make_unique<TAbsQuery>(FDefTabela.Transaction);
        FQr_Excluir->SQL().SetText(QStringLiteral("delete from ") + FDefTabela.TableName.toUpper() +
                                   QStringLiteral(" where ") + lCondicoes.join(QStringLiteral(" and ")));
    }
    return FQr_Excluir.get();
}

// Falls back to 2 when there is no base, when the lookup throws, or when it reports less than 1: a
// result of 0 gives 2, a result of 4 stays 4.
int TAbsDtSet::GetCasasDecimais(const QString &pFieldName)
{
    TAbsDataBase *lBase = BaseDaDefinicao();
    if (!lBase)
        return 2;
    try {
        const int lCasas = TCacheTBase::DaBase(lBase)->GetCasaDecimais(FDefTabela.TableName, pFieldName);
        return lCasas < 1 ? 2 : lCasas;
    } catch (...) {
        return 2;
    }
}

void TAbsDtSet::AtribuirChaves(TAbsQuery *pQuery, const std::vector<Variant> &pKeyValue)
{
    // Each parameter of the select takes the key value of its position; fewer
    // values than parameters would run the select with a Null key.
    if (int(pKeyValue.size()) < pQuery->ParamCount())
        throw TExceptionErroInterno(kErroParametros);
    try {
        // The loop runs over the parameters, so key values beyond their number are ignored.
        for (int i = 0; i < pQuery->ParamCount(); ++i) {
            const Variant &v = pKeyValue[size_t(i)];
            TAbsParam &p = pQuery->Params(i);
            // Integers, dates and texts are set with their own type; other kinds, Null included,
            // go through as a variant.
            switch (v.VarType()) {
            case varInteger: p.SetAsInteger(v.AsInteger()); break;
            case varDate: p.SetAsDateTime(v.AsDateTime()); break;
            case varString: p.SetAsString(v.AsString()); break;
            default: p.SetValue(v); break;
            }
        }
    } catch (const Exception &) {
        // A failed conversion is reported with the same message as a missing value, so callers
        // have one error to deal with.
        throw TExceptionErroInterno(kErroParametros);
    }
}

// Pairs each query column with its field once per query, which avoids a search by name for every
// row. Columns without a field are left out. The query must be open, because its column list is
// read here.
std::vector<std::pair<int, TField *>> TAbsDtSet::MapaColunas(TAbsQuery *pQuery) const
{
    std::vector<std::pair<int, TField *>> lMapa;
    for (int i = 0; i < pQuery->FieldCount(); ++i)
        if (TField *lCampo = FindField(pQuery->Field(i).FieldName()))
            lMapa.emplace_back(i, lCampo);
    return lMapa;
}

// Expects a row already open for insert or edit, fills it and posts it.
void TAbsDtSet::CopiarLinha(TAbsQuery *pQuery, const std::vector<std::pair<int, TField *>> &pMapa)
{
    for (const auto &[lColuna, lCampo] : pMapa)
        Definir(lCampo, pQuery->Field(lColuna));
    Post();
}

// Replaces the content of the record set with the rows the select returns for the given keys. The
// old rows are gone before the query runs, so after a failure the previous content is not
// restored.
void TAbsDtSet::LoadOfDB(const std::vector<Variant> &pKeyValue)
{
    ClearIndex();
    {
        TGuardaOperacao lGuarda(this);
        // A single empty key means "no record": the set is emptied without a query, and merging
        // the change log keeps the emptying from counting as pending changes. With several keys an
        // empty one is passed to the select.
        if (pKeyValue.size() == 1 && ChaveVazia(pKeyValue.front())) {
            EmptyDataSet();
            MergeChangeLog();
            return;
        }
        // Registered before the status changes, so an error in the steps below does not leave the
        // record set marked as loading.
        lGuarda.AoTerminar([this] { SetStatus(DtSetSt_Browsing); });
        TAbsTransaction *lTrans = FDefTabela.Transaction;
        if (!lTrans)
            throw TExceptionErroInterno(QStringLiteral("Erro Interno: Contate A Zelnar Sistemas.\r") +
                                        QStringLiteral("Transação não definida para ") + FDefTabela.TableName);
        // The select is kept between loads, and a new load changes just the parameters.
        if (!FQr_Select) {
            FQr_Select = std::make_unique<TAbsQuery>(lTrans);
            FQr_Select->SetUniDirectional(true);
            FQr_Select->SetBindMode(TAbsStatement::TBindMode::PorPosicao);
            FQr_Select->SQL().SetText(FDefTabela.SQL_Select);
        }
        SetStatus(DtSetSt_Loading);
        EmptyDataSet();
        lGuarda.IniciarTransacao(lTrans);
        // If copying a row fails, that row is still open in insert state and has to be cancelled.
        lGuarda.AoFalhar([this] { CancelarLinhaAberta(); });
        // The statement may still be open from a load that failed halfway, and it must be closed
        // before new parameters are set.
        FQr_Select->Close();
        AtribuirChaves(FQr_Select.get(), pKeyValue);
        FQr_Select->Open();
        const auto lMapa = MapaColunas(FQr_Select.get());
        while (!FQr_Select->Eof()) {
            Append();
            CopiarLinha(FQr_Select.get(), lMapa);
            FQr_Select->Next();
        }
        FQr_Select->Close();
        lGuarda.Confirmar();
    }
    // Called outside the block, after the guard has gone out of scope, so the base method does not
    // run inside the load operation.
    TDtSetTemp::LoadOfDB(pKeyValue);
}

// Refreshes the record set without emptying it first: rows found by pKeyLocation are updated,
// unknown ones are appended, and those the select no longer returns are removed. pKeyLocation must
// be a column of both the select and the record set.
void TAbsDtSet::ReLoadOfDB(const std::vector<Variant> &pKeyValue, const QString &pKeyLocation,
                           const QStringList *pSQlFieldReplace)
{
    ClearIndex();
    // Narrower than the test in LoadOfDB: just the number 0 empties the set here, while a Null or
    // blank key goes to the select.
    const bool lSomenteZero = pKeyValue.size() == 1 && VarIsNumeric(pKeyValue.front()) &&
                              pKeyValue.front().AsDouble() == 0;
    if (lSomenteZero) {
        EmptyDataSet();
        MergeChangeLog();
        return;
    }
    TAbsTransaction *lTrans = FDefTabela.Transaction;
    if (!lTrans)
        throw TExceptionErroInterno(QStringLiteral("Erro Interno: Contate A Zelnar Sistemas.\r") +
                                    QStringLiteral("Transação não definida para ") + FDefTabela.TableName);
    QString lSQL = FDefTabela.SQL_Select;
    if (pSQlFieldReplace)
        for (const QString &lTrecho : *pSQlFieldReplace)
            if (!lTrecho.isEmpty())
                lSQL = StringReplace(lSQL, lTrecho, QString(), TReplaceFlags() | rfReplaceAll | rfIgnoreCase);
    if (!FQr_Select) {
        FQr_Select = std::make_unique<TAbsQuery>(lTrans);
        FQr_Select->SetUniDirectional(true);
        FQr_Select->SetBindMode(TAbsStatement::TBindMode::PorPosicao);
        FQr_Select->SQL().SetText(lSQL);
    }
    // The keys returned by the select, in upper case, so that "ab1" and "AB1" count as the same
    // row in the removal pass below.
    QSet<QString> lVistas;
    TGuardaOperacao lGuarda(this);
    SetStatus(DtSetSt_Loading);
    lGuarda.AoTerminar([this] { SetStatus(DtSetSt_Browsing); });
    lGuarda.IniciarTransacao(lTrans);
    lGuarda.AoFalhar([this] { CancelarLinhaAberta(); });
    FQr_Select->Close();
    AtribuirChaves(FQr_Select.get(), pKeyValue);
    FQr_Select->Open();
    const auto lMapa = MapaColunas(FQr_Select.get());
    TAbsField &lChave = FQr_Select->FieldByName(pKeyLocation);
    while (!FQr_Select->Eof()) {
        const Variant lValor = lChave.AsVariant();
        lVistas.insert(lChave.AsString().toUpper());
        const bool lExistente = Locate(pKeyLocation, lValor);
        if (lExistente)
            Edit();
        else
            Append();
        // Values from the database overwrite the fields, including edits not sent yet; fields that
        // are not in the select keep what they hold.
        for (const auto &[lColuna, lCampo] : lMapa)
            Definir(lCampo, FQr_Select->Field(lColuna));
        // What the database holds now is what a later send must find there.
        if (lExistente && FCampoOriginal) {
            // Taken after the fields were overwritten, so the snapshot encodes the fresh values.
            // Rows without a pending edit or delete lose theirs, since the next edit makes a new
            // one.
            const TRegStatus lStatus = RegStatus();
            if (lStatus == RegSt_Editing || lStatus == RegSt_Deleting)
                FCampoOriginal->SetAsBytes(CodificarOriginal());
            else
                FCampoOriginal->Clear();
        }
        Post();
        FQr_Select->Next();
    }
    FQr_Select->Close();
    // Rows the database no longer has leave the record set.
    TField *lCampoChave = FieldByName(pKeyLocation);
    First();
    // Delete already moves to the following row, so Next is called only when the row stays;
    // calling both would skip a row.
    while (!Eof()) {
        if (!lVistas.contains(lCampoChave->AsString().toUpper()))
            Delete();
        else
            Next();
    }
    lGuarda.Confirmar();
}

// A failure can arrive with or without a row being edited, so the state is checked before anything
// is cancelled.
void TAbsDtSet::CancelarLinhaAberta()
{
    if (State() == dsInsert || State() == dsEdit)
        Cancel();
}

void TAbsDtSet::ReloadSQLSelect(const QString &pSQL)
{
    // The definition is changed along with the statement, so a select built again later uses the
    // new text too.
    FDefTabela.SQL_Select = pSQL;
    if (!FQr_Select)
        FQr_Select = std::make_unique<TAbsQuery>(FDefTabela.Transaction);
    FQr_Select->SetUniDirectional(true);
    FQr_Select->SQL().SetText(pSQL);
}

// Runs the send and translates lock and update conflicts into one exception type that names the
// table. Other database errors pass unchanged.
void TAbsDtSet::SendToDB()
{
    try {
        Enviar();
    } catch (const TExceptionBancoDados &E) {
        // Another workstation holds the row in a save of its own: say so, in Portuguese.
        TExceptionConflitoGravacao::TTipo lTipo;
        if (TExceptionConflitoGravacao::DeConflito(E, &lTipo))
            throw TExceptionConflitoGravacao(lTipo, FDefTabela.TableName);
        throw;
    }
}

// Works in three stages: walk the rows filling missing keys and preparing one statement for each
// that needs it, run the statements in a transaction, and settle the rows after the commit. Until
// the commit the rows keep their status, so after an error the same send can be tried again.
void TAbsDtSet::Enviar()
{
    TAbsTransaction *lTrans = FDefTabela.Transaction;
    if (!lTrans)
        throw TExceptionErroInterno(QStringLiteral("Erro Interno: Contate A Zelnar Sistemas.\r") +
                                    QStringLiteral("Transação não definida para ") + FDefTabela.TableName);
    // Posts a row still being edited, so its last typed values take part in the send.
    CheckBrowseMode();

    // What was sent, so the rows can be settled after the commit or restored after a failure.
    struct TEnviado {
        TBookmark Marca;
        TRegStatus Status;
        std::vector<std::pair<TField *, Variant>> Anteriores;  // key columns filled here
    };
    std::vector<TEnviado> lEnviados;
    // One statement for one row, with its values; Conferir: it must touch exactly
    // one row (the checked statements) or at least one (a text of the descendant).
    struct TComando {
        TAbsQuery *Query = nullptr;
        std::vector<TValorParam> Valores;
        enum { Nenhuma, Uma, AoMenosUma } Conferir = Nenhuma;
    };
    std::vector<TComando> lLotes[3];  // inserts, updates, deletes
    std::vector<TAbsQuery *> lPreparados;
    // With a handler on either event, statements run as soon as their row is reached, so
    // OnAfterSendReg finds its row already written. Without handlers they are collected and run
    // grouped by kind.
    const bool lLinhaALinha = bool(OnBeforeSendReg) || bool(OnAfterSendReg);

    auto lExecutar = [&](const TComando &c) {
        // A statement is prepared once per send, however many rows use it, and remembered so it
        // can be unprepared at the end.
        if (std::find(lPreparados.begin(), lPreparados.end(), c.Query) == lPreparados.end()) {
            c.Query->Prepare();
            lPreparados.push_back(c.Query);
        }
        for (size_t i = 0; i < c.Valores.size() && int(i) < c.Query->ParamCount(); ++i)
            Aplicar(c.Query->Params(int(i)), c.Valores[i]);
        c.Query->ExecSQL();
        // The row count is how a conflict shows itself. If another user changed a compared column,
        // the where clause matches nothing, the count is 0 and the whole send is abandoned.
        const qint64 n = c.Query->RowsAffected();
        if ((c.Conferir == TComando::Uma && n != 1) || (c.Conferir == TComando::AoMenosUma && n < 1))
            throw TExceptionConflitoGravacao(TExceptionConflitoGravacao::RegistroAlterado, FDefTabela.TableName);
    };
    // A statement of the definition's text, its parameters named after columns.
    auto lPeloTexto = [&](std::unique_ptr<TAbsQuery> &pQuery, const QString &pSQL, TComando &c) {
        // Caught here because an empty text would otherwise fail later with a database error that
        // does not name the table.
        if (pSQL.trimmed().isEmpty())
            throw TExceptionErroInterno(QStringLiteral("Erro Interno: Contate A Zelnar Sistemas.\r") +
                                        QStringLiteral("Comando de gravação não definido para ") +
                                        FDefTabela.TableName);
        c.Query = Statement(pQuery, pSQL);
        if (!c.Query->Prepared()) {
            c.Query->Prepare();
            lPreparados.push_back(c.Query);
        }
        // Takes the current value of the column that bears the parameter's name; a name without a
        // column is sent as Null.
        for (int i = 0; i < c.Query->ParamCount(); ++i)
            c.Valores.push_back(ValorParam(FindField(c.Query->Params(i).Name())));
    };
    auto lDesfazerPreparo = [&] {
        for (TAbsQuery *q : lPreparados)
            q->Unprepare();
        lPreparados.clear();
    };
    // Puts back the key values that were empty before this send. A new row with ID 0 that received
    // 57 returns to 0, so the next attempt asks for a new number.
    auto lRestaurar = [&] {
        for (auto it = lEnviados.rbegin(); it != lEnviados.rend(); ++it) {
            if (it->Anteriores.empty() || !BookmarkValid(it->Marca))
                continue;
            GotoBookmark(it->Marca);
            Edit();
            for (const auto &[lCampo, lValor] : it->Anteriores)
                lCampo->SetAsVariant(lValor);
            Post();
        }
    };

    // The row current before the save is current after it (a screen shows it), unless it was deleted.
    const bool lTinhaAtual = Active() && !IsEmpty();
    const TBookmark lAtual = lTinhaAtual ? GetBookmark() : TBookmark();
    const auto lVoltarAoAtual = [&] {
        if (lTinhaAtual && BookmarkValid(lAtual))
            GotoBookmark(lAtual);
    };

    TGuardaOperacao lGuarda(this);
    SetStatus(DtSetSt_Sending);
    lGuarda.AoTerminar([this] {
        if (TAbsDataBase *lBase = BaseDaDefinicao())
            lBase->CacheInvalidate(FDefTabela.TableName);
        SetStatus(DtSetSt_Browsing);
    });
    lGuarda.AoTerminar(lVoltarAoAtual);
    // Nothing reached the database: the rows keep their values and status.
    lGuarda.AoFalhar([&] {
        CancelarLinhaAberta();
        lRestaurar();
    });
    lGuarda.IniciarTransacao(lTrans);
    lGuarda.AoFalhar(lDesfazerPreparo);

    // The record set's order at the start: filling a key may move a row in an index.
    std::vector<TBookmark> lMarcas;
    // The walk uses bookmarks taken beforehand, because moving with Next while keys change could
    // visit a row twice or miss one.
    for (First(); !Eof(); Next())
        lMarcas.push_back(GetBookmark());
    TField *lCampoGerador = FDefTabela.GeneratorField.isEmpty() ? nullptr : FindField(FDefTabela.GeneratorField);
    TField *lCampoDetalhe = FDefTabela.FieldKeyDetail.isEmpty() ? nullptr : FindField(FDefTabela.FieldKeyDetail);

    for (const TBookmark lMarca : lMarcas) {
        GotoBookmark(lMarca);
        // Read before the handler runs, so the status used to choose the statement is the one the
        // handler was told about.
        const TRegStatus s = RegStatus();
        lEnviados.push_back({lMarca, s, {}});
        if (OnBeforeSendReg)
            OnBeforeSendReg(this, s);
        // The handler may have moved to another row, and the steps below work on the current one.
        GotoBookmark(lMarca);

        // A detail row entered before its master was saved has no master key yet. It is asked for
        // at this point, when the master may already have its number, and a key that is filled
        // stays as it is.
        Variant lMestre;
        if (lCampoDetalhe && !FDefTabela.FieldKeyMaster.isEmpty() && OnGetChaveMestre &&
            SemValor(lCampoDetalhe) && OnGetChaveMestre(FDefTabela.FieldKeyMaster, lMestre)) {
            // The old value is noted before the field changes, so a failure at any later step can
            // still undo it.
            lEnviados.back().Anteriores.emplace_back(lCampoDetalhe, lCampoDetalhe->AsVariant());
            Edit();
            lCampoDetalhe->SetAsVariant(lMestre);
            Post();
        }
        // The key has to be in the row before the insert is prepared below, since the parameters
        // take the values of the fields at that moment. A key that is already filled is kept and
        // no number is drawn.
        if (s == RegSt_Inserting && lCampoGerador && SemValor(lCampoGerador)) {
            TAbsDataBase *lBase = FDefTabela.DataBase ? FDefTabela.DataBase : BaseDaDefinicao();
            const Variant lNovo = FDefTabela.PrimaryKeyIs64
                                      ? Variant(static_cast<long long>(lBase->GetAutoIncrementInt64(FDefTabela.Generator)))
                                      : Variant(lBase->GetAutoIncrement(FDefTabela.Generator));
            lEnviados.back().Anteriores.emplace_back(lCampoGerador, lCampoGerador->AsVariant());
            if (State() != dsEdit && State() != dsInsert)
                Edit();
            lCampoGerador->SetAsVariant(lNovo);
            Post();
        }

        // Statements built from a definition without keys have no where
        // clause: an edit or a delete would reach every row of the table.
        if ((s == RegSt_Editing || s == RegSt_Deleting) && FDefTabela.PrimaryKeys.isEmpty())
            throw TExceptionErroInterno(QStringLiteral("Erro Interno: Contate A Zelnar Sistemas.\r") +
                                        QStringLiteral("Tabela sem chave primária: alteração recusada em ") +
                                        FDefTabela.TableName);
        TComando c;
        std::vector<TComando> *lLote = nullptr;
        const bool lOriginal = TemOriginal();
        if (s == RegSt_Inserting) {
            // Inserts use the definition's text and have no row count to check; a duplicate key is
            // reported by the database itself.
            lPeloTexto(FQr_Insert, FDefTabela.SQL_Insert, c);
            lLote = &lLotes[0];
        } else if (s == RegSt_Editing && lOriginal && FAtualizacaoVerificada) {
            // Only what changed is written, and only where the row still holds
            // what was loaded for it: a change made elsewhere is never overwritten.
            const std::vector<TValorCampo> lAntes = DecodificarOriginal();
            std::vector<int> lMudadas;
            for (int i = 0; i < int(FCamposTabela.size()); ++i)
                if (!Iguais(FCamposTabela[size_t(i)]->ValorArmazenado(), lAntes[size_t(i)],
                            FCamposTabela[size_t(i)]->TipoArmazenamento()))
                    lMudadas.push_back(i);
            // An edit that ended with the same values as loaded sends nothing, yet the row is
            // still settled as unchanged after the commit.
            if (!lMudadas.empty()) {
                c.Query = ComandoAtualizar(lMudadas);
                // These three loops must follow the parameter order of ComandoAtualizar: new
                // values, loaded keys, loaded values of changed columns. For NOME changed from "A"
                // to "B" on ID 5 they give "B", 5, "A".
                for (int i : lMudadas)
                    c.Valores.push_back(ValorParam(FCamposTabela[size_t(i)]));
                // The key as loaded finds the row even when the key itself is what was edited.
                for (int k : FChaves)
                    c.Valores.push_back(ValorParam(FCamposTabela[size_t(k)], lAntes[size_t(k)]));
                for (int i : lMudadas)
                    if (std::find(FChaves.begin(), FChaves.end(), i) == FChaves.end())
                        c.Valores.push_back(ValorParam(FCamposTabela[size_t(i)], lAntes[size_t(i)]));
                c.Conferir = TComando::Uma;
                lLote = &lLotes[1];
            }
        } else if (s == RegSt_Editing) {
            // Used when the row has no snapshot or its update text was written by hand. Such a
            // text may touch several rows, so at least one is required and not exactly one.
            lPeloTexto(FQr_Update, FDefTabela.SQL_Update, c);
            c.Conferir = TComando::AoMenosUma;
            lLote = &lLotes[1];
        } else if (s == RegSt_Deleting && lOriginal) {
            if (FExclusaoVerificada) {
                const std::vector<TValorCampo> lAntes = DecodificarOriginal();
                c.Query = ComandoExcluir();
                for (int k : FChaves)
                    c.Valores.push_back(ValorParam(FCamposTabela[size_t(k)], lAntes[size_t(k)]));
                // Follows the order of ComandoExcluir, keys above and the remaining columns here.
                for (int i = 0; i < int(FCamposTabela.size()); ++i)
                    if (std::find(FChaves.begin(), FChaves.end(), i) == FChaves.end())
                        c.Valores.push_back(ValorParam(FCamposTabela[size_t(i)], lAntes[size_t(i)]));
                c.Conferir = TComando::Uma;
            } else {
                lPeloTexto(FQr_Delete, FDefTabela.SQL_Delete, c);
                c.Conferir = TComando::AoMenosUma;
            }
            lLote = &lLotes[2];
        }
        // A row deleted without ever being in the database (new, or never
        // loaded) has nothing to delete there.
        if (lLote) {
            // Run at once, the statements follow the order of the rows; collected, they run as
            // inserts, updates and deletes.
            if (lLinhaALinha)
                lExecutar(c);
            else
                lLote->push_back(std::move(c));
        }
        if (OnAfterSendReg)
            OnAfterSendReg(this, s);
    }

    // Inserts, then updates, then deletes.
    for (const std::vector<TComando> &l : lLotes)
        for (const TComando &c : l)
            lExecutar(c);
    // The prepared statements are released before the commit; the cached query objects stay for
    // the next send.
    lDesfazerPreparo();
    lGuarda.Confirmar();

    // Committed: deleted rows leave, the others are as in the database.
    TField *lCampoStatus = FieldByName(QLatin1String(CampoRegSt));
    for (const TEnviado &e : lEnviados) {
        // A handler may have removed the row in the meantime, and going to its bookmark would
        // fail.
        if (!BookmarkValid(e.Marca))
            continue;
        GotoBookmark(e.Marca);
        if (e.Status == RegSt_Deleting) {
            Delete();
        } else {
            Edit();
            // Together with the cleared snapshot this makes the row look freshly loaded: its next
            // edit records the values just saved as the new originals.
            lCampoStatus->SetAsInteger(RegSt_Browsing);
            if (FCampoOriginal)
                FCampoOriginal->Clear();
            Post();
        }
    }
}

// Fills the result columns of each lookup whose key field has changed. It works only in browsing
// status, so rows being loaded or sent keep the values they are given and cause no queries.
void TAbsDtSet::FieldOnChangeDefault(TField *Sender)
{
    if (Status() != DtSetSt_Browsing || !Sender)
        return;
    for (const TAbsLookups &lLookup : FDefTabela.FieldLookups) {
        if (lLookup.FieldKey.compare(Sender->FieldName(), Qt::CaseInsensitive) != 0)
            continue;
        // An empty key has no record to look up, so its results are cleared without asking the
        // database.
        if (Sender->IsNull()) {
            for (const TAbsLookupsResult &r : lLookup.LookupsResult)
                if (TField *lResultado = FindField(r.FieldResult); lResultado && !lResultado->IsNull())
                    lResultado->Clear();
            continue;
        }
        TAbsDataBase *lBase = BaseDaDefinicao();
        if (!lBase)
            continue;
        // The columns are requested in the order of LookupsResult, which lets the returned values
        // be matched by position below.
        QStringList lColunas;
        for (const TAbsLookupsResult &r : lLookup.LookupsResult)
            lColunas << r.LookupField;
        const std::vector<Variant> lValores =
            lBase->GetLookup(Sender->AsVariant(), lLookup.LookupKey, lLookup.LookupTable, lColunas,
                             lLookup.LookupCondicao, FDefTabela.Transaction, true);
        for (size_t i = 0; i < lLookup.LookupsResult.size(); ++i) {
            const TAbsLookupsResult &r = lLookup.LookupsResult[i];
            // A shorter answer counts as Null for the remaining columns, so results of the
            // previous key do not stay behind.
            const Variant lValor = i < lValores.size() ? lValores[i] : Variant::Null();
            TField *lResultado = FindField(r.FieldResult);
            if (lResultado) {
                const Variant lAtual = lResultado->AsVariant();
                // Setting an equal value is avoided, because a result column may itself be the key
                // of another lookup and would start it again for nothing. Two Nulls are equal, and
                // other values are compared as text.
                const bool lIgual = (lAtual.IsNull() && lValor.IsNull()) ||
                                    (!lAtual.IsNull() && !lValor.IsNull() && lAtual.AsString() == lValor.AsString());
                if (!lIgual)
                    lResultado->SetAsVariant(lValor);
            }
            if (lValor.IsNull() && r.FieldResultRequired) {
                // Clearing the key runs this handler again, which clears the results.
                Sender->Clear();
                // The remaining values belong to a key that has just been cleared, and writing
                // them would fill the results again.
                break;
            }
        }
    }
}
