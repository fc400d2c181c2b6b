#include "TAbsDtSet.h"

#include "TGuardaOperacao.h"

#include <QSet>
#include "StrUtils.h"
#include "TAbsDataBase.h"
#include "TAbsQuery.h"
#include "TAbsTransaction.h"
#include "TCacheTBase.h"
#include "TGuardaOperacao.h"
#include "TPZ_DataBaseDefinicoes.h"
#include "uT_TipoComumException.h"

namespace {

const QString kErroParametros = QStringLiteral("Erro durante a atribuição dos parametros da \"LoadOfDB\"");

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
    if (pValor.IsNull() || pValor.IsEmpty())
        return true;
    if (VarIsNumeric(pValor))
        return pValor.AsDouble() == 0;
    if (VarIsStr(pValor))
        return pValor.AsString().trimmed().isEmpty();
    return false;
}

// Null or 0: a key column still waiting for its value.
bool SemValor(const TField *pCampo)
{
    if (pCampo->IsNull())
        return true;
    if (pCampo->IsNumeric())
        return pCampo->AsFloat() == 0;
    return pCampo->AsString().trimmed() == QLatin1String("0");
}

void Atribuir(TAbsParam &pParam, const TField *pCampo)
{
    if (!pCampo || pCampo->IsNull())
        pParam.Clear();
    else if (pCampo->DataType() == ftBlob || pCampo->DataType() == ftBytes || pCampo->DataType() == ftVarBytes)
        pParam.SetAsBlob(pCampo->AsBytes());
    else
        pParam.SetValue(pCampo->AsVariant());
}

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

TAbsDtSet::TAbsDtSet(TComponent *AOwner) : TDtSetTemp(AOwner) {}

TAbsDtSet::~TAbsDtSet()
{
    LiberarStatements();
}

void TAbsDtSet::LiberarStatements()
{
    FQr_Select.reset();
    FQr_Insert.reset();
    FQr_Update.reset();
    FQr_Delete.reset();
}

TAbsDataBase *TAbsDtSet::BaseDaDefinicao() const
{
    if (FDefTabela.Transaction && FDefTabela.Transaction->AbsDataBase())
        return FDefTabela.Transaction->AbsDataBase();
    return FDefTabela.DataBase;
}

TAbsQuery *TAbsDtSet::Statement(std::unique_ptr<TAbsQuery> &pQuery, const QString &pSQL)
{
    if (!pQuery) {
        pQuery = std::make_unique<TAbsQuery>(FDefTabela.Transaction);
        pQuery->SQL().SetText(pSQL);
    }
    return pQuery.get();
}

void TAbsDtSet::CreateDataSet(const TAbsDefTabela &pDefTabela)
{
    LiberarStatements();
    FDefTabela = pDefTabela;
    Close();
    // The status columns come first; the table's columns follow them.
    while (FieldDefs().Count() > 2)
        FieldDefs().Delete(FieldDefs().Count() - 1);
    TPZ_DataBaseDefinicoes::SetFieldInDtSet(FDefTabela, this);
    for (const TAbsLookups &lLookup : FDefTabela.FieldLookups)
        for (const TAbsLookupsResult &r : lLookup.LookupsResult) {
            try {
                FieldDefs().Add(r.FieldResult, r.FieldResultType, r.FieldResultSize, false);
            } catch (const Exception &) {
                // A result column that exists already keeps its first definition.
            }
        }
    if (OnBeforeCreateFields)
        OnBeforeCreateFields(this);
    TDtSetTemp::CreateDataSet();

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
        if (!lCampo->IsNumeric())
            continue;
        const QString lNome = lCampo->FieldName().trimmed().toUpper();
        for (const TAbsNumeric &n : FDefTabela.FieldNumeric)
            if (n.FieldName == lNome && n.CasasDecimais >= 1) {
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
    QSet<QString> lChavesLookup;
    for (const TAbsLookups &lLookup : FDefTabela.FieldLookups)
        lChavesLookup.insert(lLookup.FieldKey);
    for (int i = 0; i < Fields().Count(); ++i) {
        TField *lCampo = Fields()[i];
        const QString lNome = lCampo->FieldName();
        if (lNome == QLatin1String(CampoRegSt) || lNome == QLatin1String(CampoRegStUUID))
            continue;
        if (EhTexto(lCampo->DataType()) && FDefTabela.DomainSimNao.contains(lNome))
            FPadroes.emplace_back(lCampo, Variant(QStringLiteral("N")));
        else if (lCampo->IsNumeric() && !FDefTabela.ForeignKeys.contains(lNome) && !lChavesLookup.contains(lNome))
            FPadroes.emplace_back(lCampo, Variant(0));
    }
}

void TAbsDtSet::DoOnNewRecord()
{
    for (const auto &[lCampo, lValor] : FPadroes)
        lCampo->SetAsVariant(lValor);
    TDtSetTemp::DoOnNewRecord();
}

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
        for (int i = 0; i < pQuery->ParamCount(); ++i) {
            const Variant &v = pKeyValue[size_t(i)];
            TAbsParam &p = pQuery->Params(i);
            switch (v.VarType()) {
            case varInteger: p.SetAsInteger(v.AsInteger()); break;
            case varDate: p.SetAsDateTime(v.AsDateTime()); break;
            case varString: p.SetAsString(v.AsString()); break;
            default: p.SetValue(v); break;
            }
        }
    } catch (const Exception &) {
        throw TExceptionErroInterno(kErroParametros);
    }
}

std::vector<std::pair<int, TField *>> TAbsDtSet::MapaColunas(TAbsQuery *pQuery) const
{
    std::vector<std::pair<int, TField *>> lMapa;
    for (int i = 0; i < pQuery->FieldCount(); ++i)
        if (TField *lCampo = FindField(pQuery->Field(i).FieldName()))
            lMapa.emplace_back(i, lCampo);
    return lMapa;
}

void TAbsDtSet::CopiarLinha(TAbsQuery *pQuery, const std::vector<std::pair<int, TField *>> &pMapa)
{
    for (const auto &[lColuna, lCampo] : pMapa)
        Definir(lCampo, pQuery->Field(lColuna));
    Post();
}

void TAbsDtSet::LoadOfDB(const std::vector<Variant> &pKeyValue)
{
    ClearIndex();
    {
        TGuardaOperacao lGuarda(this);
        if (pKeyValue.size() == 1 && ChaveVazia(pKeyValue.front())) {
            EmptyDataSet();
            MergeChangeLog();
            return;
        }
        lGuarda.AoTerminar([this] { SetStatus(DtSetSt_Browsing); });
        TAbsTransaction *lTrans = FDefTabela.Transaction;
        if (!lTrans)
            throw TExceptionErroInterno(QStringLiteral("Erro Interno: Contate A Zelnar Sistemas.\r") +
                                        QStringLiteral("Transação não definida para ") + FDefTabela.TableName);
        if (!FQr_Select) {
            FQr_Select = std::make_unique<TAbsQuery>(lTrans);
            FQr_Select->SetUniDirectional(true);
            FQr_Select->SetBindMode(TAbsStatement::TBindMode::PorPosicao);
            FQr_Select->SQL().SetText(FDefTabela.SQL_Select);
        }
        SetStatus(DtSetSt_Loading);
        EmptyDataSet();
        lGuarda.IniciarTransacao(lTrans);
        lGuarda.AoFalhar([this] { CancelarLinhaAberta(); });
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
    TDtSetTemp::LoadOfDB(pKeyValue);
}

void TAbsDtSet::ReLoadOfDB(const std::vector<Variant> &pKeyValue, const QString &pKeyLocation,
                           const QStringList *pSQlFieldReplace)
{
    ClearIndex();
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
        if (Locate(pKeyLocation, lValor))
            Edit();
        else
            Append();
        CopiarLinha(FQr_Select.get(), lMapa);
        FQr_Select->Next();
    }
    FQr_Select->Close();
    // Rows the database no longer has leave the record set.
    TField *lCampoChave = FieldByName(pKeyLocation);
    First();
    while (!Eof()) {
        if (!lVistas.contains(lCampoChave->AsString().toUpper()))
            Delete();
        else
            Next();
    }
    lGuarda.Confirmar();
}

void TAbsDtSet::CancelarLinhaAberta()
{
    if (State() == dsInsert || State() == dsEdit)
        Cancel();
}

void TAbsDtSet::ReloadSQLSelect(const QString &pSQL)
{
    FDefTabela.SQL_Select = pSQL;
    if (!FQr_Select)
        FQr_Select = std::make_unique<TAbsQuery>(FDefTabela.Transaction);
    FQr_Select->SetUniDirectional(true);
    FQr_Select->SQL().SetText(pSQL);
}

void TAbsDtSet::SendToDB()
{
    TAbsTransaction *lTrans = FDefTabela.Transaction;
    if (!lTrans)
        throw TExceptionErroInterno(QStringLiteral("Erro Interno: Contate A Zelnar Sistemas.\r") +
                                    QStringLiteral("Transação não definida para ") + FDefTabela.TableName);
    CheckBrowseMode();

    // What was sent, so the rows can be settled after the commit or restored after a failure.
    struct TEnviado {
        TBookmark Marca;
        TRegStatus Status;
        std::vector<std::pair<TField *, Variant>> Anteriores;  // key columns filled here
    };
    std::vector<TEnviado> lEnviados;
    struct TLote {
        TAbsQuery *Query = nullptr;
        std::vector<TField *> Campos;  // the column of each parameter
        std::vector<std::vector<Variant>> Linhas;
        std::vector<std::vector<QByteArray>> Blobs;
    };
    TLote lLotes[3];  // insert, update, delete
    const bool lLinhaALinha = bool(OnBeforeSendReg) || bool(OnAfterSendReg);

    auto lPreparar = [&](TLote &pLote, std::unique_ptr<TAbsQuery> &pQuery, const QString &pSQL) {
        if (pSQL.trimmed().isEmpty())
            return;
        pLote.Query = Statement(pQuery, pSQL);
        pLote.Query->Prepare();
        pLote.Campos.clear();
        for (int i = 0; i < pLote.Query->ParamCount(); ++i)
            pLote.Campos.push_back(FindField(pLote.Query->Params(i).Name()));
    };
    auto lExecutar = [](TLote &pLote) {
        for (size_t i = 0; i < pLote.Campos.size(); ++i)
            Atribuir(pLote.Query->Params(int(i)), pLote.Campos[i]);
        pLote.Query->ExecSQL();
    };
    auto lDesfazerPreparo = [&] {
        for (TLote &l : lLotes)
            if (l.Query)
                l.Query->Unprepare();
    };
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

    TGuardaOperacao lGuarda(this);
    SetStatus(DtSetSt_Sending);
    lGuarda.AoTerminar([this] {
        if (TAbsDataBase *lBase = BaseDaDefinicao())
            lBase->CacheInvalidate(FDefTabela.TableName);
        SetStatus(DtSetSt_Browsing);
    });
    // Nothing reached the database: the rows keep their values and status.
    lGuarda.AoFalhar([&] {
        CancelarLinhaAberta();
        lRestaurar();
    });
    lGuarda.IniciarTransacao(lTrans);
    lGuarda.AoFalhar(lDesfazerPreparo);
    lPreparar(lLotes[0], FQr_Insert, FDefTabela.SQL_Insert);
    lPreparar(lLotes[1], FQr_Update, FDefTabela.SQL_Update);
    lPreparar(lLotes[2], FQr_Delete, FDefTabela.SQL_Delete);

    // The record set's order at the start: filling a key may move a row in an index.
    std::vector<TBookmark> lMarcas;
    for (First(); !Eof(); Next())
        lMarcas.push_back(GetBookmark());
    TField *lCampoGerador = FDefTabela.GeneratorField.isEmpty() ? nullptr : FindField(FDefTabela.GeneratorField);
    TField *lCampoDetalhe = FDefTabela.FieldKeyDetail.isEmpty() ? nullptr : FindField(FDefTabela.FieldKeyDetail);

    for (const TBookmark lMarca : lMarcas) {
        GotoBookmark(lMarca);
        const TRegStatus s = RegStatus();
        lEnviados.push_back({lMarca, s, {}});
        if (OnBeforeSendReg)
            OnBeforeSendReg(this, s);
        GotoBookmark(lMarca);

        Variant lMestre;
        if (lCampoDetalhe && !FDefTabela.FieldKeyMaster.isEmpty() && OnGetChaveMestre &&
            SemValor(lCampoDetalhe) && OnGetChaveMestre(FDefTabela.FieldKeyMaster, lMestre)) {
            lEnviados.back().Anteriores.emplace_back(lCampoDetalhe, lCampoDetalhe->AsVariant());
            Edit();
            lCampoDetalhe->SetAsVariant(lMestre);
            Post();
        }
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

        TLote *lLote = s == RegSt_Inserting  ? &lLotes[0]
                       : s == RegSt_Editing  ? &lLotes[1]
                       : s == RegSt_Deleting ? &lLotes[2]
                                             : nullptr;
        if (lLote) {
            // Statements built from a definition without keys have no where
            // clause: an edit or a delete would reach every row of the table.
            if (lLote != &lLotes[0] && FDefTabela.PrimaryKeys.isEmpty())
                throw TExceptionErroInterno(QStringLiteral("Erro Interno: Contate A Zelnar Sistemas.\r") +
                                            QStringLiteral("Tabela sem chave primária: alteração recusada em ") +
                                            FDefTabela.TableName);
            if (!lLote->Query)
                throw TExceptionErroInterno(QStringLiteral("Erro Interno: Contate A Zelnar Sistemas.\r") +
                                            QStringLiteral("Comando de gravação não definido para ") +
                                            FDefTabela.TableName);
            if (lLinhaALinha) {
                lExecutar(*lLote);
            } else {
                std::vector<Variant> lValores;
                lValores.reserve(lLote->Campos.size());
                for (TField *lCampo : lLote->Campos)
                    lValores.push_back(lCampo && !lCampo->IsNull() ? lCampo->AsVariant() : Variant::Null());
                lLote->Linhas.push_back(std::move(lValores));
                std::vector<QByteArray> lBlobs;
                for (TField *lCampo : lLote->Campos)
                    lBlobs.push_back(lCampo && !lCampo->IsNull() && lCampo->DataType() == ftBlob
                                         ? lCampo->AsBytes()
                                         : QByteArray());
                lLote->Blobs.push_back(std::move(lBlobs));
            }
        }
        if (OnAfterSendReg)
            OnAfterSendReg(this, s);
    }

    // Inserts, then updates, then deletes: one prepared statement each.
    for (TLote &l : lLotes) {
        for (size_t r = 0; r < l.Linhas.size(); ++r) {
            for (size_t i = 0; i < l.Campos.size(); ++i) {
                TAbsParam &p = l.Query->Params(int(i));
                const Variant &v = l.Linhas[r][i];
                if (v.IsNull())
                    p.Clear();
                else if (l.Campos[i] && l.Campos[i]->DataType() == ftBlob)
                    p.SetAsBlob(l.Blobs[r][i]);
                else
                    p.SetValue(v);
            }
            l.Query->ExecSQL();
        }
    }
    lDesfazerPreparo();
    lGuarda.Confirmar();

    // Committed: deleted rows leave, the others are as in the database.
    for (const TEnviado &e : lEnviados) {
        if (!BookmarkValid(e.Marca))
            continue;
        GotoBookmark(e.Marca);
        if (e.Status == RegSt_Deleting) {
            Delete();
        } else {
            Edit();
            FieldByName(QLatin1String(CampoRegSt))->SetAsInteger(RegSt_Browsing);
            Post();
        }
    }
}

void TAbsDtSet::FieldOnChangeDefault(TField *Sender)
{
    if (Status() != DtSetSt_Browsing || !Sender)
        return;
    for (const TAbsLookups &lLookup : FDefTabela.FieldLookups) {
        if (lLookup.FieldKey.compare(Sender->FieldName(), Qt::CaseInsensitive) != 0)
            continue;
        if (Sender->IsNull()) {
            for (const TAbsLookupsResult &r : lLookup.LookupsResult)
                if (TField *lResultado = FindField(r.FieldResult); lResultado && !lResultado->IsNull())
                    lResultado->Clear();
            continue;
        }
        TAbsDataBase *lBase = BaseDaDefinicao();
        if (!lBase)
            continue;
        QStringList lColunas;
        for (const TAbsLookupsResult &r : lLookup.LookupsResult)
            lColunas << r.LookupField;
        const std::vector<Variant> lValores =
            lBase->GetLookup(Sender->AsVariant(), lLookup.LookupKey, lLookup.LookupTable, lColunas,
                             lLookup.LookupCondicao, FDefTabela.Transaction, true);
        for (size_t i = 0; i < lLookup.LookupsResult.size(); ++i) {
            const TAbsLookupsResult &r = lLookup.LookupsResult[i];
            const Variant lValor = i < lValores.size() ? lValores[i] : Variant::Null();
            TField *lResultado = FindField(r.FieldResult);
            if (lResultado) {
                const Variant lAtual = lResultado->AsVariant();
                const bool lIgual = (lAtual.IsNull() && lValor.IsNull()) ||
                                    (!lAtual.IsNull() && !lValor.IsNull() && lAtual.AsString() == lValor.AsString());
                if (!lIgual)
                    lResultado->SetAsVariant(lValor);
            }
            if (lValor.IsNull() && r.FieldResultRequired) {
                // Clearing the key runs this handler again, which clears the results.
                Sender->Clear();
                break;
            }
        }
    }
}
