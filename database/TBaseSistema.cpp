/*
 * Builds the definition of an entity bound to one table and, from it, the entity's statements and
 * data set. AfterConstruction runs CreateBefore, CreateDtSet and CreateAfter in that order, and
 * each step relies on what the one before left in FDefTabela or FDtSet. CreateAfter completes the
 * definition from the table's column facts before it builds the SQL. The lookup methods edit the
 * same definition and pass the list on to the data set once that exists.
 */
#include "TBaseSistema.h"

#include "TAbsDtSet.h"
#include "TAbsDtSrc.h"
#include "TAbsMemDataSet.h"
#include "TAbsTransaction.h"
#include "TCacheTBase.h"
#include "TFieldHelper.h"
#include "TPZ_DataBase.h"
#include "uT_TipoComumException.h"
#include "enums/TTipoLookup.h"

namespace {

// Outer blanks and letter case do not count. Two empty names match as well, which lets lookups
// without a condition share one group.
bool MesmoNome(const QString &a, const QString &b)
{
    return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0;
}

} // namespace

TBaseSistema::TBaseSistema(TBaseOwner AOwner, TAbsDataBase *pBase) : TBase(AOwner, pBase)
{
    FMemoryDados = std::make_unique<TAbsMemDataSet>();
    FMemoryDados->DisableControls();
}

TBaseSistema::~TBaseSistema()
{
    // A non-empty key means a record is still registered as in edit by this entity.
    if (!FChaveEmEdicao.isEmpty())
        LiberarRegistro(FChaveEmEdicao, FValorEmEdicao);
    // Children hold handlers that read this entity's data set: they go first.
    DestroyComponents();
    if (FDtSet) {
        // The handler captures this entity, so it is cut before the data set closes.
        FDtSet->OnGetChaveMestre = nullptr;
        FDtSet->Close();
    }
}

void TBaseSistema::AfterConstruction()
{
    TBase::AfterConstruction();
    // These virtual steps run here and not in the constructor, where C++ would call this class's
    // versions instead of the descendant's.
    CreateBefore();
    CreateDtSet();
    CreateAfter();
}

bool TBaseSistema::EhDetalhe() const
{
    // An owner of another kind, or none, gives a null cast, so such an entity counts as top-level.
    return dynamic_cast<TBaseSistema *>(MasterBase()) != nullptr;
}

void TBaseSistema::ExigirCampo(TField *pCampo, const QString &pMensagem)
{
    // FieldValid leaves a null field's control alone: the focus is moved here.
    ExigirCampo(TPZ_DataBase::FieldValid(pCampo, false), pCampo, pMensagem);
}

void TBaseSistema::ExigirCampo(bool pValido, TField *pCampo, const QString &pMensagem)
{
    if (!pValido)
        TFieldHelper::Recusar(pCampo, pMensagem);
}

void TBaseSistema::ExigirCampo(const QString &pCampo, const QString &pMensagem)
{
    // The name goes through Campo, so a misspelt one raises an internal error instead of passing
    // as a valid field.
    ExigirCampo(Campo(pCampo), pMensagem);
}

void TBaseSistema::CreateBefore()
{
    // A database or transaction already set in the definition is kept.
    if (!FDefTabela.DataBase)
        FDefTabela.DataBase = Transaction()->AbsDataBase();
    if (!FDefTabela.Transaction)
        FDefTabela.Transaction = Transaction();
}

void TBaseSistema::CreateDtSet()
{
    FDtSrc = std::make_unique<TAbsDtSrc>();
    FDtSet = std::make_unique<TAbsDtSet>();
}

void TBaseSistema::CreateAfter()
{
    FDtSrc->SetDataSet(FDtSet.get());
    // The column lists have to be complete before the three statements are built from them. The
    // table name, primary keys and generator field must be set by now, as LoadDefTabela reads
    // them.
    LoadDefTabela();
    FDefTabela.SQL_Insert = TPZ_DataBase::GetSQLInsert(FDefTabela);
    FDefTabela.SQL_Update = TPZ_DataBase::GetSQLUpdate(FDefTabela);
    FDefTabela.SQL_Delete = TPZ_DataBase::GetSQLDelete(FDefTabela);
    // A master or detail key makes sense only with an owner to take the value from, so a missing
    // owner is reported at creation and not at the first save.
    if ((!FDefTabela.FieldKeyDetail.isEmpty() || !FDefTabela.FieldKeyMaster.isEmpty()) && !MasterBase())
        throw TExceptionErroInterno(QStringLiteral("Erro na definição de relacionamento Mestre / Detalhe"));
    if (EhDetalhe()) {
        // New detail rows take the master's key, read when they are sent.
        FDtSet->OnGetChaveMestre = [this](const QString &pCampo, Variant &pValor) {
            // The master and its field are looked up at each call, so the value is the one the
            // master holds at that moment. False tells the data set that the master has no such
            // field.
            auto *lMestre = dynamic_cast<TBaseSistema *>(MasterBase());
            TField *lCampo = lMestre && lMestre->DtSet() ? lMestre->DtSet()->FindField(pCampo) : nullptr;
            if (!lCampo)
                return false;
            pValor = lCampo->AsVariant();
            return true;
        };
    }
    // This comes last because the data set is created from the finished definition.
    FDtSet->CreateDataSet(FDefTabela);
}

void TBaseSistema::LoadDefTabela()
{
    // The set receives one row for each column of the table, and the loop sorts the columns into
    // the definition's lists. Nothing is cleared first, so a second call would list each column
    // twice.
    TCacheTBase::DaBase(Transaction()->AbsDataBase())->GetCacheTBase(FMemoryDados.get(), FDefTabela.TableName);
    FDefTabela.PrimaryKeyIs64 = false;
    TAbsMemDataSet &m = *FMemoryDados;
    const auto lTexto = [&m](const char *pCampo) { return m.FieldByName(QLatin1String(pCampo))->AsString().trimmed(); };
    for (m.First(); !m.Eof(); m.Next()) {
        // Names are stored trimmed and in upper case, so " id_nota" becomes "ID_NOTA"; the
        // comparison with GeneratorField below counts on it.
        const QString lCampo = lTexto("CAMPO").toUpper();
        const QString lCalculado = lTexto("CALCULADO");
        // A column marked with neither N nor S enters neither list.
        if (lCalculado == QLatin1String("N"))
            FDefTabela.Fields.append(lCampo);
        else if (lCalculado == QLatin1String("S"))
            FDefTabela.FieldsCaculado.append(lCampo);
        // A column that is both foreign and primary key stays out of ForeignKeys. The primary keys
        // come from the descendant, so they must be set before this loop.
        if (!m.FieldByName(QStringLiteral("ISFK"))->IsNull() &&
            !FDefTabela.PrimaryKeys.contains(lCampo, Qt::CaseInsensitive))
            FDefTabela.ForeignKeys.append(lCampo);
        if (lTexto("TIPO") == QLatin1String("D_SIM_NAO"))
            FDefTabela.DomainSimNao.append(lCampo);
        // Only the generator's own column decides this; a 64-bit column elsewhere in the table
        // leaves the flag false.
        if (lTexto("ID64") == QLatin1String("S") && FDefTabela.GeneratorField.trimmed().toUpper() == lCampo)
            FDefTabela.PrimaryKeyIs64 = true;
        if (lTexto("EHNUMERO") == QLatin1String("S")) {
            TAbsNumeric lNumerico;
            lNumerico.FieldName = lCampo;
            lNumerico.CasasDecimais = m.FieldByName(QStringLiteral("CASAS"))->AsInteger();
            FDefTabela.FieldNumeric.push_back(lNumerico);
        }
    }
}

TField *TBaseSistema::Campo(const QString &pFieldName)
{
    TField *lCampo = FDtSet ? FDtSet->FindField(pFieldName) : nullptr;
    if (!lCampo)
        throw TExceptionErroInterno(QStringLiteral("Não foi encontrado o Campo: ") + pFieldName +
                                    QStringLiteral(" em: ") + ClassName());
    return lCampo;
}

void TBaseSistema::FieldOnChange(TField *) {}
void TBaseSistema::LoadDefault() {}
void TBaseSistema::LoadsDefault() {}

void TBaseSistema::SetPrimaryKeys(const QStringList &pKeys)
{
    // This changes the definition alone. The statements built in CreateAfter are not rebuilt here,
    // so keys meant for them must be set earlier.
    FDefTabela.PrimaryKeys = pKeys;
}

void TBaseSistema::ClearPrimaryKeys()
{
    FDefTabela.PrimaryKeys.clear();
}

void TBaseSistema::AddLookup(const QString &pLookupTable, const QString &pLookupKey, const QString &pLookupField,
                             const QString &pFieldKey, const QString &pFieldResult, TFieldType pFieldResultType,
                             int pFieldResultSize, const QString &pCondicao, bool pRequired, TTipoLookup pLookupType)
{
    TAbsLookupsResult lResultado;
    lResultado.LookupField = pLookupField;
    lResultado.FieldResult = pFieldResult;
    lResultado.FieldResultType = pFieldResultType;
    lResultado.FieldResultSize = pFieldResultSize;
    lResultado.FieldResultRequired = pRequired;
    lResultado.LookupType = pLookupType;
    auto &lLista = FDefTabela.FieldLookups;
    // Results with the same table, key, key field and condition share one lookup: two fields
    // fetched from one customer row become one entry with two results. Another condition starts a
    // new entry. A result that is already there is not detected and would be listed twice.
    for (auto it = lLista.rbegin(); it != lLista.rend(); ++it) {
        if (MesmoNome(it->LookupTable, pLookupTable) && MesmoNome(it->LookupKey, pLookupKey) &&
            MesmoNome(it->FieldKey, pFieldKey) && MesmoNome(it->LookupCondicao, pCondicao)) {
            it->LookupsResult.push_back(lResultado);
            LookupsAoDtSet();
            return;
        }
    }
    TAbsLookups lNovo;
    lNovo.LookupTable = pLookupTable;
    lNovo.LookupKey = pLookupKey;
    lNovo.FieldKey = pFieldKey;
    lNovo.LookupCondicao = pCondicao;
    lNovo.LookupsResult.push_back(lResultado);
    lLista.push_back(std::move(lNovo));
    LookupsAoDtSet();
}

void TBaseSistema::LookupsAoDtSet()
{
    // A lookup changed once the data set exists (a rule that looks up elsewhere) reaches it too.
    if (FDtSet)
        FDtSet->SetFieldLookups(FDefTabela.FieldLookups);
}

void TBaseSistema::RemoveLookup(const QString &pLookupTable, const QString &pLookupKey, const QString &pLookupField,
                                const QString &pFieldKey, const QString &pFieldResult)
{
    auto &lLista = FDefTabela.FieldLookups;
    // Both loops run backwards, so an erase does not shift the entries still to be visited. The
    // condition is not compared: a result registered under two conditions is removed from both.
    for (int i = int(lLista.size()) - 1; i >= 0; --i) {
        TAbsLookups &e = lLista[i];
        if (!MesmoNome(e.LookupTable, pLookupTable) || !MesmoNome(e.LookupKey, pLookupKey) || !MesmoNome(e.FieldKey, pFieldKey))
            continue;
        for (int j = int(e.LookupsResult.size()) - 1; j >= 0; --j)
            if (MesmoNome(e.LookupsResult[j].LookupField, pLookupField) &&
                MesmoNome(e.LookupsResult[j].FieldResult, pFieldResult))
                e.LookupsResult.erase(e.LookupsResult.begin() + j);
        // A lookup left without results goes too. The reference e is invalid after this erase and
        // must not be used again in the pass.
        if (e.LookupsResult.empty())
            lLista.erase(lLista.begin() + i);
    }
    LookupsAoDtSet();
}

void TBaseSistema::ClearLookups()
{
    FDefTabela.FieldLookups.clear();
    LookupsAoDtSet();
}

QStringList TBaseSistema::CamposLoockups(const QString &pFieldName) const
{
    QStringList lCampos;
    for (const TAbsLookups &e : FDefTabela.FieldLookups)
        if (MesmoNome(e.FieldKey, pFieldName))
            for (const TAbsLookupsResult &r : e.LookupsResult)
                lCampos.append(r.FieldResult);
    return lCampos;
}
