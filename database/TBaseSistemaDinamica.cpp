/*
 * Gives a master record extra fields that are defined by database rows instead of table columns.
 * CarregarConfig reads the definitions, and CreateFieldDefs turns each into one or more columns of
 * a one-row data set. The values are stored in FTable with one row per field: LoadFromDB folds
 * those rows into the single row, Gravar posts and checks it, and Enviar writes the changed fields
 * back. Each field's Tag holds the ID of its value row, 0 while there is none, and FGravados holds
 * the content last read or written. Descendants must set the table, column and SQL names in
 * CreateBefore, ahead of the other steps.
 */
#include "TBaseSistemaDinamica.h"

#include <QBuffer>
#include <QSet>
#include <QImage>
#include <QImageReader>

#include "DateUtils.h"
#include "SysUtils.h"
#include "TAbsDataBase.h"
#include "TAbsDtSrc.h"
#include "TAbsQuery.h"
#include "TAbsTransaction.h"
#include "TExceptionBancoDados.h"
#include "TGuardaOperacao.h"
#include "TDtSetTemp.h"
#include "uT_TipoComumException.h"
#include "enums/TCampoAdicionalLargura.h"
#include "enums/TRelDinamicoTipoLkp.h"

namespace {

// These numbers are compared with what the FField_Tipo column holds, so renumbering them here
// would give stored definitions another kind.
enum : int {
    TpInteiro = 0, TpDecimal = 1, TpTexto = 2, TpData = 3, TpSimNao = 4, TpInteiro2 = 5, TpTextoLongo = 6,
    TpCadastro = 7, TpImagem = 8, TpBlobDescricao = 9, TpBlob = 10
};

// Suffixes joined to a field's UUID to name its companion columns: an image field "FOTO" also has
// "FOTODESCRICAO" and "FOTOBITMAP".
const QString kDescricao = QStringLiteral("DESCRICAO");
const QString kBitmap = QStringLiteral("BITMAP");

void Exigir(const QString &pValor, const char *pNome)
{
    if (pValor.trimmed().isEmpty())
        throw TExceptionErroInterno(QStringLiteral("Campo ") + QLatin1String(pNome) +
                                    QStringLiteral(" não definido em TBaseSistemaDinamica!"));
}

bool EmEdicao(const TDataSet *pDataSet)
{
    return pDataSet->State() == dsEdit || pDataSet->State() == dsInsert;
}

// Integers as integers, dates as dates, texts as texts, anything else as it is.
void AtribuirParametro(TAbsParam &pParam, const Variant &pValor)
{
    switch (pValor.VarType()) {
    case varSmallint: case varInteger: case varShortInt: case varByte: case varWord:
        pParam.SetAsInteger(pValor.AsInteger());
        break;
    // An unsigned 32-bit value goes through 64 bits because it may not fit a signed integer:
    // 4,000,000,000 is beyond 2,147,483,647.
    case varInt64: case varLongWord:
        pParam.SetAsLargeInt(pValor.AsInt64());
        break;
    case varDate:
        pParam.SetAsDateTime(pValor.AsDateTime());
        break;
    case varString: case varUString:
        pParam.SetAsString(pValor.AsString());
        break;
    default:
        pParam.SetValue(pValor);
        break;
    }
}

}  // namespace

TBaseSistemaDinamica::TBaseSistemaDinamica(TBaseOwner AOwner, TAbsDataBase *pBase, QObject *pFormCamposAdicionais)
    : TBase(AOwner, pBase), FFormCamposAdicionais(pFormCamposAdicionais)
{
}

TBaseSistemaDinamica::~TBaseSistemaDinamica()
{
    // Child entities go first, while this entity's data set still exists.
    DestroyComponents();
    if (FDtSet)
        FDtSet->Close();
    LiberarConfig();
}

void TBaseSistemaDinamica::LiberarConfig()
{
    // Definitions handed to the form go with it.
    for (TConfigDinamica *c : FConfig)
        if (!c->parent())
            delete c;
    FConfig.clear();
}

TDataSet *TBaseSistemaDinamica::DataSetDinamico() const
{
    return FDtSet.get();
}

void TBaseSistemaDinamica::AfterConstruction()
{
    // Set before CreateBefore, so a descendant can switch the required-field checks off there.
    FValidaObrigatorio = true;
    CreateBefore();
    CreateFieldDefs();
    CreateAfter();
}

void TBaseSistemaDinamica::CreateFieldDefs()
{
    // These names are pasted into the SQL text or used to find columns, so a blank one stops the
    // creation here instead of failing in a later query.
    Exigir(FTable, "FTable");
    Exigir(FGenerator, "FGenerator");
    Exigir(FValue_UUID, "FValue_UUID");
    Exigir(FValue_Campo, "FValue_Campo");
    Exigir(FValue_Valor, "FValue_Valor");
    if (FValue_Blob.trimmed().isEmpty())
        FValue_Blob = QStringLiteral("VALOR_BLOB");
    Exigir(FField_UUID, "FField_UUID");
    Exigir(FField_Descricao, "FField_Descricao");
    if (FField_Tipo.trimmed().isEmpty() || FField_Enumerado.trimmed().isEmpty())
        Exigir(QString(), "FField_Tipo");

    FDtSrc = std::make_unique<TAbsDtSrc>();
    FDtSet = std::make_unique<TDtSetTemp>();
    FQuery = std::make_unique<TAbsQuery>(Transaction());
    FQueryAux = std::make_unique<TAbsQuery>(Transaction());

    // CarregarConfig reads through FQuery, so the queries are created above it.
    FConfig = CarregarConfig();

    TFieldDefs &lDefs = FDtSet->FieldDefs();
    // The UUID itself serves as column name, which lets a value row find its column by FValue_UUID
    // alone.
    for (const TConfigDinamica *c : FConfig) {
        switch (c->FTipo) {
        case TpInteiro: case TpInteiro2: case TpCadastro: lDefs.Add(c->FUUID, ftInteger); break;
        case TpDecimal: lDefs.Add(c->FUUID, ftFloat); break;
        case TpTexto: lDefs.Add(c->FUUID, ftString, 300); break;
        case TpData: lDefs.Add(c->FUUID, ftDate); break;
        case TpSimNao: lDefs.Add(c->FUUID, ftString, 3); break;
        case TpTextoLongo: lDefs.Add(c->FUUID, ftString, 500); break;
        // An image takes three columns: the bytes as supplied, the description, and the BMP copy
        // that ConverterImagem fills.
        case TpImagem:
            lDefs.Add(c->FUUID, ftBlob);
            lDefs.Add(c->FUUID + kDescricao, ftString, 500);
            lDefs.Add(c->FUUID + kBitmap, ftBlob);
            break;
        case TpBlobDescricao:
            lDefs.Add(c->FUUID, ftBlob);
            lDefs.Add(c->FUUID + kDescricao, ftString, 500);
            break;
        case TpBlob: lDefs.Add(c->FUUID, ftBlob); break;
        // A kind unknown here stops the creation, since the field would otherwise have no column
        // and later FieldByName calls count on one.
        default:
            throw TExceptionValidacao(QStringLiteral("Tipo de campo não esperado em: TBaseSistemaDinamica!"));
        }
    }
}

std::vector<TConfigDinamica *> TBaseSistemaDinamica::CarregarConfig()
{
    std::vector<TConfigDinamica *> lLista;
    {
        TGuardaOperacao lGuarda;
        // When a later row fails, the definitions read so far are freed here, as FConfig does not
        // have them yet. Those with a parent are left to the form, as in LiberarConfig.
        lGuarda.AoFalhar([&lLista] {
            for (TConfigDinamica *c : lLista)
                if (!c->parent())
                    delete c;
        });
        lGuarda.IniciarTransacao(Transaction());
        lGuarda.AoFalhar([this] { FQuery->Close(); });
        FQuery->SQL().SetText(FSQL_Campos);
        FQuery->Open();
        auto lInteiro = [this](const QString &pColuna) { return FQuery->FieldByName(pColuna).AsInteger(); };
        for (; !FQuery->Eof(); FQuery->Next()) {
            // With a form, Qt's parent owns the definition; without one the parent is null and
            // LiberarConfig deletes it.
            auto *c = new TConfigDinamica(FFormCamposAdicionais.data());
            lLista.push_back(c);
            c->FUUID = FQuery->FieldByName(FField_UUID).AsString();
            c->FDescricao = FQuery->FieldByName(FField_Descricao).AsString();
            c->FEnumerado = FQuery->FieldByName(FField_Enumerado).AsString();
            c->FTipo = lInteiro(FField_Tipo);
            // The columns from here on are optional. One that the descendant did not name gives a
            // neutral value: no required rule, no default rule, a width of 150.
            c->FObrigatorio = FField_Obrigatorio.isEmpty() ? Variant::Null() : Variant(lInteiro(FField_Obrigatorio));
            c->FValorPadrao = FField_ValorPadrao.isEmpty() ? Variant::Null() : Variant(lInteiro(FField_ValorPadrao));
            c->FLargura = FField_Largura.isEmpty() ? 150 : lInteiro(FField_Largura);
            if (!FField_LarguraTipo.isEmpty())
                c->FLarguraTipo = TCampoAdicionalLargura(lInteiro(FField_LarguraTipo));
            if (!FField_CadastroTipo.isEmpty())
                c->FLookupTipo = TRelDinamicoTipoLkp(lInteiro(FField_CadastroTipo));
        }
        FQuery->Close();
        lGuarda.Confirmar();
    }
    return lLista;
}

void TBaseSistemaDinamica::CreateAfter()
{
    // Enviar calls MasterBase without testing it, so an entity without an owner is refused at
    // creation.
    if (!MasterBase())
        throw TExceptionErroInterno(QStringLiteral("Erro na definição de relacionamento Mestre / Detalhe"));
    FDtSrc->SetDataSet(FDtSet.get());
    FDtSet->CreateDataSet();
    for (int i = 0; i < FDtSet->Fields().Count(); ++i) {
        TField *f = FDtSet->Fields()[i];
        const TFieldType t = f->DataType();
        if (f->IsNumeric() && t != ftInteger && t != ftLargeint && t != ftSmallint) {
            f->SetDisplayFormat(QStringLiteral(",0.00"));
            f->SetEditFormat(QStringLiteral("0.00"));
        } else if (t == ftDate) {
            f->SetEditMask(QStringLiteral("99/99/9999;1; "));
        }
        const QString lNome = f->FieldName();
        // The picture column leads back to its source by dropping the six letters of the suffix:
        // "FOTOBITMAP" gives "FOTO". The handler goes on the source, so writing the BMP copy does
        // not start another conversion.
        if (lNome.contains(kBitmap)) {
            if (TField *lImagem = FDtSet->FindField(lNome.chopped(6)))
                lImagem->OnChange = [this](TField *Sender) { ConverterImagem(Sender); };
        }
    }
    // The handler reads FConfig each time a row is added, and passes false because the look-up
    // clearing belongs to Gravar.
    FDtSet->OnNewRecord = [this](TDataSet *) {
        for (const TConfigDinamica *c : FConfig)
            AplicarPadrao(c, false);
    };
}

void TBaseSistemaDinamica::AplicarPadrao(const TConfigDinamica *pConfig, bool pNaGravacao)
{
    TField *f = FDtSet->FieldByName(pConfig->FUUID);
    // At posting time an empty look-up is made null, whatever its default rule says.
    if (pNaGravacao && pConfig->FTipo == TpCadastro) {
        f->Clear();
        return;
    }
    // Without a rule, or with one other than 0 and 1, the field stays as it is.
    if (pConfig->FValorPadrao.IsNull() || pConfig->FValorPadrao.IsEmpty())
        return;
    const int lRegra = pConfig->FValorPadrao.AsInteger();
    if (lRegra != 0 && lRegra != 1)
        return;
    // Rule 0 means no value and rule 1 a starting value: for a date null or the current date, for
    // a decimal null or 0. The yes/no kind is the exception, as its rule 0 writes "N" and not
    // null.
    switch (pConfig->FTipo) {
    case TpTexto: case TpTextoLongo:
        lRegra == 0 ? f->Clear() : f->SetAsString(QString());
        break;
    case TpData:
        lRegra == 0 ? f->Clear() : f->SetAsDateTime(Now());
        break;
    case TpSimNao:
        f->SetAsString(lRegra == 0 ? QStringLiteral("N") : QStringLiteral("S"));
        break;
    case TpInteiro: case TpInteiro2:
        lRegra == 0 ? f->Clear() : f->SetAsInteger(0);
        break;
    case TpDecimal:
        lRegra == 0 ? f->Clear() : f->SetAsFloat(0);
        break;
    default:
        break;  // look-ups and binary kinds have no default
    }
}

TConfigDinamica *TBaseSistemaDinamica::GetConfigPorUUID(const QString &pUUID) const
{
    // The match is exact, letter case included, and null means there is no such definition.
    for (TConfigDinamica *c : FConfig)
        if (c->FUUID == pUUID)
            return c;
    return nullptr;
}

qint64 TBaseSistemaDinamica::IdValor(const QString &pUUID) const
{
    TField *f = FDtSet ? FDtSet->FindField(pUUID) : nullptr;
    // 0 stands for an unknown field as well as for one without a stored value row.
    return f ? f->Tag() : 0;
}

void TBaseSistemaDinamica::AbrirValores(const std::vector<Variant> &pValores, const Variant *pTodos)
{
    FQuery->Close();
    // Parameters are bound by position, so pValores must follow their order in FSQL_Valores. When
    // pTodos is given, its value goes into each parameter and pValores is not read.
    FQuery->SetBindMode(TAbsStatement::TBindMode::PorPosicao);
    FQuery->SQL().SetText(FSQL_Valores);
    try {
        for (int i = 0; i < FQuery->ParamCount(); ++i) {
            // Too few values are refused: two parameters with one value raise the internal error
            // below. Surplus values are ignored.
            if (!pTodos && i >= int(pValores.size()))
                throw EArgumentException(QStringLiteral("parâmetro sem valor"));
            AtribuirParametro(FQuery->Params(i), pTodos ? *pTodos : pValores[size_t(i)]);
        }
    } catch (...) {
        throw TExceptionErroInterno(QStringLiteral("Erro durante a atribuição dos parametros da \"LoadOfDB\""));
    }
    // Open stays outside the try block, so a database error keeps its own type, which SendToDB
    // needs to recognise a conflict.
    FQuery->Open();
}

void TBaseSistemaDinamica::LoadFromDB(const std::vector<Variant> &pKeyValue)
{
    // A row being edited is not replaced; the call returns with nothing changed.
    if (EmEdicao(FDtSet.get()))
        return;
    FDtSet->EmptyDataSet();
    FKeyValues = pKeyValue;
    FGravados.clear();
    // An ID left over from the previous record would make Enviar update that record's rows instead
    // of inserting new ones.
    for (int i = 0; i < FDtSet->Fields().Count(); ++i)
        FDtSet->Fields()[i]->SetTag(0);
    // A single numeric key of 0 means a master not saved yet, so there is nothing to read. A key
    // of several parts is queried even when it contains zeros.
    const bool lNovoMestre = pKeyValue.size() == 1 && VarIsNumeric(pKeyValue[0]) && pKeyValue[0].AsInt64() == 0;
    if (pKeyValue.empty() || lNovoMestre)
        return;

    TGuardaOperacao lGuarda(FDtSet.get());
    FDtSet->SetStatus(DtSetSt_Loading);
    lGuarda.AoTerminar([this] { FDtSet->SetStatus(DtSetSt_Browsing); });
    lGuarda.IniciarTransacao(Transaction());
    lGuarda.AoFalhar([this] {
        if (EmEdicao(FDtSet.get()))
            FDtSet->Cancel();
        FQuery->Close();
    });
    AbrirValores(FKeyValues);
    // The value rows fill this one row: three stored rows become three filled columns. When the
    // query returns nothing, the row is still posted.
    FDtSet->Append();
    for (; !FQuery->Eof(); FQuery->Next()) {
        const QString lUUID = FQuery->FieldByName(FValue_UUID).AsString().trimmed();
        TField *f = FDtSet->FindField(lUUID);
        const TConfigDinamica *c = GetConfigPorUUID(lUUID);
        // A value whose definition is not in FConfig is passed over. It stays in the table,
        // because Enviar walks FConfig as well.
        if (!f || !c)
            continue;
        TAbsField &lBlob = FQuery->FieldByName(FValue_Blob);
        const QString lTexto = FQuery->FieldByName(FValue_Valor).AsString();
        // For these kinds the text column carries the description and the blob the content.
        // Setting an image's bytes also runs ConverterImagem through OnChange.
        if (c->FTipo == TpImagem || c->FTipo == TpBlobDescricao) {
            if (!lBlob.IsNull())
                f->SetAsBytes(lBlob.AsBytes());
            FDtSet->FieldByName(lUUID + kDescricao)->SetAsString(lTexto);
        } else if (c->FTipo == TpBlob) {
            if (!lBlob.IsNull())
                f->SetAsBytes(lBlob.AsBytes());
        } else if (!lTexto.isEmpty()) {
            f->SetAsString(lTexto);
        } else {
            // An empty stored value is made null, so that a default given to the new row does not
            // pass for a stored one.
            f->Clear();
        }
        // From here on Enviar updates this row by its ID instead of inserting another.
        f->SetTag(qintptr(FQuery->FieldByName(QStringLiteral("ID")).AsLargeInt()));
        TValorGravado &g = FGravados[lUUID];
        TAbsField &lValor = FQuery->FieldByName(FValue_Valor);
        // Null is remembered apart from the text because both read as an empty string, while the
        // check in Enviar tells them apart.
        g.ValorNulo = lValor.IsNull();
        g.Valor = lTexto;
        g.BlobNulo = lBlob.IsNull();
        g.Blob = g.BlobNulo ? QByteArray() : lBlob.AsBytes();
    }
    FDtSet->Post();
    FQuery->Close();
    lGuarda.Confirmar();
}

void TBaseSistemaDinamica::Incluir()
{
    // The data set holds the one row of the master record, also under a detail master.
    FDtSet->EmptyDataSet();
    FGravados.clear();
    // Tags at 0 make the next save insert a value row for each field.
    for (int i = 0; i < FDtSet->Fields().Count(); ++i)
        FDtSet->Fields()[i]->SetTag(0);
    FDtSet->Append();
    // The walk starts only where the direct owner is not itself a dynamic entity. It keeps its own
    // stack and passes through entities of other kinds, so dynamic ones further down are reached
    // too.
    if (!dynamic_cast<TBaseSistemaDinamica *>(MasterBase())) {
        // Dynamic entities below this one belong to the old record.
        const QList<TBase *> lFilhos = BaseComponents();
        std::vector<TBase *> lPilha(lFilhos.begin(), lFilhos.end());
        while (!lPilha.empty()) {
            TBase *b = lPilha.back();
            lPilha.pop_back();
            if (auto *d = dynamic_cast<TBaseSistemaDinamica *>(b))
                d->FDtSet->EmptyDataSet();
            const QList<TBase *> lNetos = b->BaseComponents();
            lPilha.insert(lPilha.end(), lNetos.begin(), lNetos.end());
        }
    }
    // With no keys left, Enviar finds the value rows by the master's own key.
    FKeyValues.clear();
}

void TBaseSistemaDinamica::Editar()
{
    if (!FDtSet->IsEmpty())
        FDtSet->Edit();
}

void TBaseSistemaDinamica::Excluir()
{
    FDtSet->Delete();
}

void TBaseSistemaDinamica::Cancelar()
{
    // Children are cancelled before this entity's own row, table-bound ones first and then dynamic
    // ones. Gravar keeps the same order.
    for (TBase *b : BaseComponents())
        if (auto *s = dynamic_cast<TBaseSistema *>(b))
            s->Cancelar();
    for (TBase *b : BaseComponents())
        if (auto *d = dynamic_cast<TBaseSistemaDinamica *>(b))
            d->Cancelar();
    if (EmEdicao(FDtSet.get()))
        FDtSet->Cancel();
}

void TBaseSistemaDinamica::Gravar()
{
    for (TBase *b : BaseComponents())
        if (auto *s = dynamic_cast<TBaseSistema *>(b))
            s->Gravar();
    for (TBase *b : BaseComponents())
        if (auto *d = dynamic_cast<TBaseSistemaDinamica *>(b))
            d->Gravar();
    // The row is posted before the checks below, so a refusal finds it already posted in memory
    // and no longer in edit state.
    if (EmEdicao(FDtSet.get()))
        FDtSet->Post();

    for (const TConfigDinamica *c : FConfig) {
        TField *f = FDtSet->FieldByName(c->FUUID);
        const QString lTexto = f->AsString();
        const QString lPrefixo = QStringLiteral("O Campo ") + c->FDescricao;
        // Filled fields are checked for format and empty ones get their default. Texts, yes/no and
        // binary kinds have no format check.
        if (!lTexto.isEmpty()) {
            bool lValido = true;
            const char *lErro = nullptr;
            switch (c->FTipo) {
            case TpInteiro: case TpInteiro2: {
                int v;
                lValido = TryStrToInt(lTexto, v);
                lErro = " não é um campo Inteiro Válido!";
                break;
            }
            case TpDecimal: {
                double v;
                lValido = TryStrToFloat(lTexto, v);
                lErro = " não é um campo Numérico Válido!";
                break;
            }
            case TpData: {
                TDateTime v;
                lValido = TryStrToDate(lTexto, v);
                lErro = " não é um campo Data Válido!";
                break;
            }
            case TpCadastro: {
                int v;
                lValido = TryStrToInt(lTexto, v);
                lErro = " não é um campo de Cadastro Válido!";
                break;
            }
            default:
                break;
            }
            if (!lValido)
                throw TExceptionValidacao(lPrefixo + QString::fromUtf8(lErro));
        } else {
            // The row was posted above, so it has to return to edit state before a default can be
            // written.
            FDtSet->Edit();
            AplicarPadrao(c, true);
            FDtSet->Post();
        }
        // The check follows the default, so a default can satisfy it. An empty TpInteiro field
        // with default rule 1 becomes 0: that passes required rule 1, which refuses null, and
        // fails rule 2, which wants more than zero.
        if (FValidaObrigatorio)
            ValidarCampo(c);
    }
}

void TBaseSistemaDinamica::ValidarCampo(const TConfigDinamica *pConfig)
{
    // A definition without a rule is optional.
    if (pConfig->FObrigatorio.IsNull() || pConfig->FObrigatorio.IsEmpty())
        return;
    const int lRegra = pConfig->FObrigatorio.AsInteger();
    const TField *f = FDtSet->FieldByName(pConfig->FUUID);
    const QString lPrefixo = QStringLiteral("O Campo ") + pConfig->FDescricao;
    auto lFalha = [&](const QString &pTexto) { throw TExceptionValidacao(lPrefixo + pTexto); };
    switch (pConfig->FTipo) {
    case TpTexto: case TpTextoLongo:
        if (lRegra == 1 && f->IsNull())
            lFalha(QStringLiteral(" deve ser preenchido!"));
        // Three characters are still refused: "abc" fails and "abcd" passes. Blanks count towards
        // the length.
        if (lRegra == 2 && f->AsString().length() <= 3)
            lFalha(QStringLiteral(" deve ser preenchido com mais de três caracteres!"));
        break;
    case TpInteiro: case TpDecimal:
        if (lRegra == 1 && f->IsNull())
            lFalha(QStringLiteral(" deve ser preenchido!"));
        if (lRegra == 2 && !(f->AsFloat() > 0))
            lFalha(QStringLiteral(" deve ser preenchido com valor maior que zero!"));
        break;
    // The remaining kinds, TpInteiro2 among them, know only rule 1.
    default:
        if (lRegra == 1 && f->IsNull())
            lFalha(QStringLiteral(" deve ser preenchido!"));
        break;
    }
}

TBaseSistemaDinamica::TValorGravado TBaseSistemaDinamica::ValorAGravar(const TConfigDinamica *c) const
{
    TValorGravado v;
    TField *f = FDtSet->FieldByName(c->FUUID);
    if (c->FTipo == TpImagem || c->FTipo == TpBlobDescricao || c->FTipo == TpBlob) {
        // TpBlob has no description column, so only the other two binary kinds fill the text part.
        if (c->FTipo != TpBlob) {
            v.ValorNulo = false;
            v.Valor = FDtSet->FieldByName(c->FUUID + kDescricao)->AsString();
        }
        v.BlobNulo = f->IsNull();
        if (!v.BlobNulo)
            v.Blob = f->AsBytes();
    } else {
        // An empty field is written as empty text, not as null.
        v.ValorNulo = false;
        v.Valor = f->AsString();
    }
    return v;
}

void TBaseSistemaDinamica::SendToDB()
{
    try {
        Enviar();
    } catch (const TExceptionBancoDados &E) {
        TExceptionConflitoGravacao::TTipo lTipo;
        // A database error that DeConflito recognises reaches the caller as a write conflict on
        // FTable; the others go on unchanged.
        if (TExceptionConflitoGravacao::DeConflito(E, &lTipo))
            throw TExceptionConflitoGravacao(lTipo, FTable);
        throw;
    }
}

void TBaseSistemaDinamica::Enviar()
{
    TField *lChaveMestre = MasterBase()->Campo(FFieldKeyMaster);
    // Value rows need the master's key, so the master must have one first. While it is missing or
    // 0, neither this entity nor its children write anything.
    if (!lChaveMestre || lChaveMestre->AsInteger() == 0)
        return;
    const qint32 lMestre = lChaveMestre->AsInteger();
    // A master saved for the first time has no loaded keys; its own key finds the
    // rows this entity inserted before, so a second save updates instead of doubling them.
    const Variant lChaveNova(lMestre);

    // A failed save leaves the value rows as they were: the keys and values
    // remembered for them come back too.
    std::vector<qintptr> lTags;
    for (int i = 0; i < FDtSet->Fields().Count(); ++i)
        lTags.push_back(FDtSet->Fields()[i]->Tag());
    const std::map<QString, TValorGravado> lGravados = FGravados;

    TGuardaOperacao lGuarda;
    lGuarda.IniciarTransacao(Transaction());
    // The snapshots are captured by value, so they outlive changes made during the save. A field
    // inserted and then rolled back must return to Tag 0, or the next save would update an ID that
    // is not in the table.
    lGuarda.AoFalhar([this, lTags, lGravados] {
        FQuery->Close();
        FQueryAux->Close();
        for (int i = 0; i < FDtSet->Fields().Count() && i < int(lTags.size()); ++i)
            FDtSet->Fields()[i]->SetTag(lTags[size_t(i)]);
        FGravados = lGravados;
    });
    // The value rows the master has now, read once.
    QSet<QString> lExistentes;
    if (FKeyValues.empty())
        AbrirValores({}, &lChaveNova);
    else
        AbrirValores(FKeyValues);
    for (; !FQuery->Eof(); FQuery->Next())
        lExistentes.insert(FQuery->FieldByName(FValue_UUID).AsString().trimmed());
    // FQuery is closed before the loop; the writes go through FQueryAux.
    FQuery->Close();

    for (const TConfigDinamica *c : FConfig) {
        TField *f = FDtSet->FieldByName(c->FUUID);
        const bool lExiste = lExistentes.contains(c->FUUID);
        const TValorGravado lNovo = ValorAGravar(c);
        // The Tag chooses the statement: 0 with no stored row inserts, 0 with a stored row is a
        // conflict, and any other value updates that ID.
        const bool lAtualizar = f->Tag() != 0;
        // A value row written by another workstation after this one read the record.
        if (!lAtualizar && lExiste)
            throw TExceptionConflitoGravacao(TExceptionConflitoGravacao::RegistroAlterado, FTable);
        const auto lAntes = FGravados.find(c->FUUID);
        if (lAtualizar && lAntes != FGravados.end() && lAntes->second == lNovo)
            continue;  // unchanged: nothing to write, and nothing to overwrite elsewhere
        qint64 lNovoId = 0;
        FQueryAux->Close();
        if (lAtualizar) {
            // Only where the row still holds what this entity read or wrote.
            const bool lConferir = lAntes != FGravados.end();
            // "Is not distinct from" matches null with null, where a plain "=" would find no row
            // for a value that was read as null.
            FQueryAux->SQL().SetText(QStringLiteral("UPDATE ") + FTable + QStringLiteral(" SET\r") +
                                     FValue_UUID + QStringLiteral(" = :") + FValue_UUID + QStringLiteral(",\r") +
                                     FValue_Campo + QStringLiteral(" = :") + FValue_Campo + QStringLiteral(",\r") +
                                     FValue_Valor + QStringLiteral(" = :") + FValue_Valor + QStringLiteral(",\r") +
                                     FValue_Blob + QStringLiteral(" = :") + FValue_Blob + QStringLiteral("\r") +
                                     QStringLiteral("where ID = :ID") +
                                     (lConferir ? QStringLiteral(" and ") + FValue_Valor +
                                                      QStringLiteral(" is not distinct from :VALOR_LIDO and ") +
                                                      FValue_Blob + QStringLiteral(" is not distinct from :BLOB_LIDO")
                                                : QString()));
            FQueryAux->ParamByName(QStringLiteral("ID")).SetAsLargeInt(f->Tag());
            if (lConferir) {
                const TValorGravado &g = lAntes->second;
                TAbsParam &lValorLido = FQueryAux->ParamByName(QStringLiteral("VALOR_LIDO"));
                TAbsParam &lBlobLido = FQueryAux->ParamByName(QStringLiteral("BLOB_LIDO"));
                // The parameters repeat the remembered state exactly: null stays null and empty
                // text stays empty text, or the row would not be found.
                if (g.ValorNulo)
                    lValorLido.Clear();
                else
                    lValorLido.SetAsString(g.Valor);
                if (g.BlobNulo)
                    lBlobLido.Clear();
                else
                    lBlobLido.SetAsBlob(g.Blob);
            }
        } else {
            const QString lDetalhe = FFieldKeyDetail.isEmpty() ? QString() : FFieldKeyDetail + QStringLiteral(", ");
            // This part ends in a colon that belongs to the next name. With FFieldKeyDetail
            // "ID_DOC" the lists begin "ID, ID_DOC, " and ":ID, :ID_DOC, :"; without a detail key
            // both parts are empty.
            const QString lDetalheParam =
                FFieldKeyDetail.isEmpty() ? QString() : FFieldKeyDetail + QStringLiteral(", :");
            FQueryAux->SQL().SetText(QStringLiteral("INSERT INTO ") + FTable + QStringLiteral("\r (ID, ") + lDetalhe +
                                     FValue_UUID + QStringLiteral(", ") + FValue_Campo + QStringLiteral(", ") +
                                     FValue_Valor + QStringLiteral(", ") + FValue_Blob + QStringLiteral(") \r") +
                                     QStringLiteral("VALUES\r (:ID, :") + lDetalheParam + FValue_UUID +
                                     QStringLiteral(", :") + FValue_Campo + QStringLiteral(", :") + FValue_Valor +
                                     QStringLiteral(", :") + FValue_Blob + QStringLiteral(") "));
            // The key comes from the entity's own database: the rows are written there.
            TAbsDataBase *lBase = Transaction()->AbsDataBase();
            // The ID is drawn before the insert, so it can go into the Tag without reading the row
            // back.
            lNovoId = lBase->GetAutoIncrement(FGenerator);
            FQueryAux->ParamByName(QStringLiteral("ID")).SetAsLargeInt(lNovoId);
            if (!FFieldKeyDetail.isEmpty())
                FQueryAux->ParamByName(FFieldKeyDetail).SetAsInteger(lMestre);
        }
        // Both statements name these four parameters, so the assignments are shared. The
        // description is stored with the value: a definition renamed since then reaches an
        // existing row only when its value changes.
        FQueryAux->ParamByName(FValue_UUID).SetAsString(c->FUUID);
        FQueryAux->ParamByName(FValue_Campo).SetAsString(c->FDescricao);
        TAbsParam &lValor = FQueryAux->ParamByName(FValue_Valor);
        TAbsParam &lBlob = FQueryAux->ParamByName(FValue_Blob);
        if (lNovo.ValorNulo)
            lValor.Clear();
        else
            lValor.SetAsString(lNovo.Valor);
        if (lNovo.BlobNulo)
            lBlob.Clear();
        else
            lBlob.SetAsBlob(lNovo.Blob);
        FQueryAux->ExecSQL();
        // Suppose "10" was read, another workstation stored "11" and this one sends "12": the
        // condition looks for "10", finds no row, and the save stops instead of overwriting the
        // "11".
        if (FQueryAux->RowsAffected() != 1)
            throw TExceptionConflitoGravacao(TExceptionConflitoGravacao::RegistroAlterado, FTable);
        // A second save in the same session then updates this row.
        if (!lAtualizar)
            f->SetTag(qintptr(lNovoId));
        // What was just written becomes the state the next save compares with, so an untouched
        // field is skipped then.
        FGravados[c->FUUID] = lNovo;
    }

    // The children follow this entity's own rows, before the guard is confirmed: if one of them
    // fails, the rows written above are undone too.
    for (TBase *b : BaseComponents()) {
        if (auto *s = dynamic_cast<TBaseSistema *>(b))
            s->SendToDB();
        else if (auto *d = dynamic_cast<TBaseSistemaDinamica *>(b))
            d->SendToDB();
    }
    lGuarda.Confirmar();
}

void TBaseSistemaDinamica::ConverterImagem(TField *Sender)
{
    if (Sender->IsNull())
        return;
    TField *lBitmap = FDtSet->FieldByName(Sender->FieldName() + kBitmap);
    QByteArray lBytes = Sender->AsBytes();
    // The buffer reads lBytes in place without copying, so the array must live as long as the
    // reader.
    QBuffer lEntrada(&lBytes);
    lEntrada.open(QIODevice::ReadOnly);
    QImageReader lLeitor(&lEntrada);
    // The format is recognised from the content itself. Bytes that no image reader knows give an
    // empty name and are refused, which is kept apart from a known format that fails to decode.
    const QByteArray lFormato = lLeitor.format();
    if (lFormato.isEmpty())
        throw TExceptionValidacao(QStringLiteral("Imagem Inválida!"));
    const QImage lImagem = lLeitor.read();
    if (lImagem.isNull()) {
        // A damaged JPEG leaves the picture empty instead of stopping the edit.
        if (lFormato == "jpeg" || lFormato == "jpg") {
            lBitmap->Clear();
            return;
        }
        throw TExceptionValidacao(QStringLiteral("Imagem Inválida!"));
    }
    QByteArray lSaida;
    QBuffer lBuffer(&lSaida);
    lBuffer.open(QIODevice::WriteOnly);
    // Whatever the source format, the companion column receives a BMP, while the source column
    // keeps the bytes as supplied.
    lImagem.save(&lBuffer, "BMP");
    lBitmap->SetAsBytes(lSaida);
}
