/*
 * Fills a data set from a SQL text or from another data set. For SQL, a transaction is started,
 * the query is run, the structure is created if the destination is not active, and the rows are
 * copied column by column, matched by field name. Both routes end in one append loop that chooses
 * between the bulk path and Append/Post. While loading, controls are disabled and a TDtSetTemp is
 * marked as loading; both are put back on success and on failure.
 */
#include "TAbsLoader.h"

#include "TAbsDtSet.h"

#include <functional>
#include <memory>
#include "TAbsDataBase.h"
#include "TAbsQuery.h"
#include "TAbsTransaction.h"
#include "TBaseDadosPadrao.h"
#include "TDtSetTemp.h"
#include "TPZ_DataBaseDefinicoes.h"

namespace {

// Fixed and variable text share one field type. A type without a counterpart becomes ftUnknown,
// and CriarEstrutura drops the column if the field definitions refuse it.
TFieldType TipoDe(const TAbsField &pCampo)
{
    switch (pCampo.DataType()) {
    case TAbsFieldType::ftString:
    case TAbsFieldType::ftFixedChar: return ftString;
    case TAbsFieldType::ftSmallint: return ftSmallint;
    case TAbsFieldType::ftInteger: return ftInteger;
    case TAbsFieldType::ftLargeint: return ftLargeint;
    case TAbsFieldType::ftFloat: return ftFloat;
    case TAbsFieldType::ftBCD: return ftBCD;
    case TAbsFieldType::ftDate: return ftDate;
    case TAbsFieldType::ftTime: return ftTime;
    case TAbsFieldType::ftDateTime: return ftDateTime;
    case TAbsFieldType::ftBoolean: return ftBoolean;
    case TAbsFieldType::ftMemo: return ftMemo;
    case TAbsFieldType::ftBlob: return ftBlob;
    default: return ftUnknown;
    }
}

bool Binario(const TField *pCampo)
{
    return pCampo->DataType() == ftBlob || pCampo->DataType() == ftBytes || pCampo->DataType() == ftVarBytes;
}

// The destination's structure from the open result. The server's description
// brings the required flag and the read-only attribute; without it the
// result's own types serve.
void CriarEstrutura(TAbsStatement &pQuery, TAbsTransaction *pTrans, const QString &pSQL, TDataSet *pDtSet)
{
    std::vector<TFieldDef> lDefs;
    try {
        lDefs = TPZ_DataBaseDefinicoes::DefinicoesDoSQL(pTrans, pSQL);
    } catch (const Exception &) {
        lDefs.clear();
    }
    // A failed description leaves zero definitions and so ends up here too. With 5 result columns
    // and 4 described ones, the whole description is discarded rather than matched in part.
    if (int(lDefs.size()) != pQuery.FieldCount()) {
        lDefs.clear();
        for (int i = 0; i < pQuery.FieldCount(); ++i) {
            const TAbsField &f = pQuery.Field(i);
            TFieldDef d(f.FieldName(), TipoDe(f));
            // For a BCD field the size carries the number of decimal places, hence Scale.
            if (d.DataType() == ftString)
                d.SetSize(f.Size());
            else if (d.DataType() == ftBCD)
                d.SetSize(f.Scale());
            lDefs.push_back(d);
        }
    }
    for (const TFieldDef &d : lDefs) {
        try {
            // Names are trimmed and put in upper case. Precision and attributes are not arguments
            // of Add, so they are set through the returned reference.
            TFieldDef &lNova = pDtSet->FieldDefs().Add(d.Name().trimmed().toUpper(), d.DataType(), d.Size(),
                                                       d.Required());
            lNova.SetPrecision(d.Precision());
            lNova.SetAttributes(d.Attributes());
        } catch (const Exception &) {
            // A column that cannot be defined is left out; the others follow.
        }
    }
    pDtSet->CreateDataSet();
}

// Appends every row through the data set's bulk path when it offers one (rows
// straight into the row buffers, the order and cursor set once at the end),
// otherwise through Append/Post with every event. A row pAceitar refuses is
// skipped; the result counts the rows read.
// pConcluidas, when given, counts the rows dealt with (appended or refused) as the
// loop goes, so a caller still knows how far it got when a later row fails.
template <class TLinha> int AcrescentarLinhas(TDataSet *pDtSet, bool (*pFim)(void *), void (*pProxima)(void *),
                                              void *pFonte, const TLinha &pPreencher,
                                              const std::function<bool()> &pAceitar = {}, int *pConcluidas = nullptr)
{
    int lLidas = 0;
    int lDescarte = 0;
    // Counting goes through a reference, so the loops need no test for a null pointer. The
    // caller's starting value is kept, not reset to zero.
    int &lConcluidas = pConcluidas ? *pConcluidas : lDescarte;
    if (pDtSet->PodeCarregarDireto()) {
        pDtSet->IniciarCargaDireta();
        try {
            // The completed count grows only after a row is finished, and before the source
            // advances. If the fourth row fails, lLidas is 4 and lConcluidas has grown by 3. A
            // refused row reaches the same step through continue.
            for (; !pFim(pFonte); ++lConcluidas, pProxima(pFonte)) {
                ++lLidas;
                if (pAceitar && !pAceitar())
                    continue;
                pDtSet->NovaLinhaDireta();
                try {
                    pPreencher();
                    pDtSet->GravarLinhaDireta();
                } catch (...) {
                    // The half-filled row is withdrawn first; the outer handler then closes the
                    // bulk load. The rows written before it are not removed here.
                    pDtSet->CancelarLinhaDireta();
                    throw;
                }
            }
        } catch (...) {
            // The bulk load has to be ended on failure as well, since the order and cursor are
            // only settled there.
            pDtSet->TerminarCargaDireta();
            throw;
        }
        pDtSet->TerminarCargaDireta();
        return lLidas;
    }
    for (; !pFim(pFonte); ++lConcluidas, pProxima(pFonte)) {
        ++lLidas;
        if (pAceitar && !pAceitar())
            continue;
        pDtSet->Append();
        try {
            pPreencher();
            pDtSet->Post();
        } catch (...) {
            // Leaves the data set out of insert state before the error goes on to the caller.
            pDtSet->Cancel();
            throw;
        }
    }
    return lLidas;
}

// One column of the result into its field, by the field's storage, without a
// Variant in between for the common types.
void CopiarValor(const TAbsField &f, TField *pCampo)
{
    // Null is handled before any typed read, so it stays null in the field instead of becoming
    // zero or empty text.
    if (f.IsNull()) {
        pCampo->Clear();
        return;
    }
    // Decided by the destination field, not by the column, so text read into a binary field is
    // also copied as bytes.
    if (Binario(pCampo)) {
        pCampo->SetAsBytes(f.AsBytes());
        return;
    }
    switch (f.DataType()) {
    case TAbsFieldType::ftString:
    case TAbsFieldType::ftFixedChar:
        if (ArmazenamentoDe(pCampo->DataType()) == TArmazenamento::Texto) {
            pCampo->SetAsString(f.AsString());
            return;
        }
        break;
    case TAbsFieldType::ftSmallint:
    case TAbsFieldType::ftInteger:
    case TAbsFieldType::ftLargeint:
        // Both integer widths go through the 64-bit setter. An integer column whose field is
        // stored in another way falls to the Variant at the end.
        if (ArmazenamentoDe(pCampo->DataType()) == TArmazenamento::Inteiro32 ||
            ArmazenamentoDe(pCampo->DataType()) == TArmazenamento::Inteiro64) {
            pCampo->SetAsLargeInt(f.AsLargeInt());
            return;
        }
        break;
    case TAbsFieldType::ftFloat:
        // Numbers and dates share the Real storage, so IsNumeric tells them apart: a float column
        // is not written as a raw number into a date field, nor a date column into a numeric one.
        if (ArmazenamentoDe(pCampo->DataType()) == TArmazenamento::Real && pCampo->IsNumeric()) {
            pCampo->SetAsFloat(f.AsFloat());
            return;
        }
        break;
    case TAbsFieldType::ftDate:
    case TAbsFieldType::ftTime:
    case TAbsFieldType::ftDateTime:
        if (ArmazenamentoDe(pCampo->DataType()) == TArmazenamento::Real && !pCampo->IsNumeric()) {
            pCampo->SetAsDateTime(f.AsDateTime());
            return;
        }
        break;
    default: break;
    }
    // The remaining pairs, such as a BCD or Boolean column, or text going into a numeric field,
    // leave the conversion to the Variant.
    pCampo->SetAsVariant(f.AsVariant());
}

// Read-only fields (expression columns) refuse the operator's edits, not the
// load that fills them: they are writable only while the rows are copied.
class TLiberarSomenteLeitura {
public:
    // Only fields that were read-only are remembered, so the destructor does not lock one that was
    // writable before. Being a destructor, it also restores them when a copy throws.
    void Liberar(TField *pCampo)
    {
        if (pCampo->ReadOnly()) {
            pCampo->SetReadOnly(false);
            FCampos.push_back(pCampo);
        }
    }
    ~TLiberarSomenteLeitura()
    {
        for (TField *lCampo : FCampos)
            lCampo->SetReadOnly(true);
    }

private:
    std::vector<TField *> FCampos;
};

// The query read up to a number of rows: once they are read the cursor stays on the last.
struct TFonteLimitada {
    TAbsStatement *Query;
    int Restantes;  // below 0: no limit
};

// Appends the rows from the cursor's current position and returns how many were read, refused ones
// included. A negative pMaximo means no limit, and zero reads nothing.
int CopiarLinhas(TAbsStatement &pQuery, TDataSet *pDtSet, const std::function<bool()> &pAceitar = {},
                 int *pConcluidas = nullptr, int pMaximo = -1)
{
    std::vector<std::pair<int, TField *>> lMapa;
    TLiberarSomenteLeitura lLiberados;
    // The lookup by name is done once per load, not once per row. Columns without a field in the
    // destination are ignored, and fields without a column are not touched by the copy.
    for (int i = 0; i < pQuery.FieldCount(); ++i)
        if (TField *lCampo = pDtSet->FindField(pQuery.Field(i).FieldName().trimmed())) {
            lMapa.emplace_back(i, lCampo);
            lLiberados.Liberar(lCampo);
        }
    const auto lPreencher = [&] {
        for (const auto &[lColuna, lCampo] : lMapa)
            CopiarValor(pQuery.Field(lColuna), lCampo);
    };
    if (pMaximo < 0)
        return AcrescentarLinhas(
            pDtSet, [](void *q) { return static_cast<TAbsStatement *>(q)->Eof(); },
            [](void *q) { static_cast<TAbsStatement *>(q)->Next(); }, &pQuery, lPreencher, pAceitar, pConcluidas);
    TFonteLimitada lFonte{&pQuery, pMaximo};
    return AcrescentarLinhas(
        pDtSet,
        [](void *f) {
            const auto *l = static_cast<TFonteLimitada *>(f);
            // The limit is tested first, so Eof is not consulted once the allowed rows are read.
            return l->Restantes == 0 || l->Query->Eof();
        },
        [](void *f) {
            auto *l = static_cast<TFonteLimitada *>(f);
            // With a limit of 2 and 5 rows, Next runs after the first row only, and the cursor
            // stays on the second. A caller that goes on with the same cursor has to step past
            // that row itself, or it is read again.
            if (--l->Restantes > 0)
                l->Query->Next();
        },
        &lFonte, lPreencher, pAceitar, pConcluidas);
}

}  // namespace

void TAbsLoader::CriarEstruturaDe(TAbsStatement &pQuery, TAbsTransaction *pTrans, const QString &pSQL,
                                  TDataSet *pDtSet)
{
    CriarEstrutura(pQuery, pTrans, pSQL, pDtSet);
}

// pAceitar is asked before a row is added, while the query stands on that row, so it can decide
// from the query's current values.
int TAbsLoader::CopiarLinhasDe(TAbsStatement &pQuery, TDataSet *pDtSet, const std::function<bool()> &pAceitar,
                               int *pConcluidas, int pMaximo)
{
    return CopiarLinhas(pQuery, pDtSet, pAceitar, pConcluidas, pMaximo);
}

void TAbsLoader::LoadToDtSet(const QString &pSQL, TDataSet *pDtSet, TAbsTransaction *pTrans)
{
    Carregar(pSQL, pDtSet, nullptr, pTrans);
}

// Passing the address marks the load as keyed even when the vector is empty, which changes how
// Carregar treats an empty result.
void TAbsLoader::LoadToDtSet(const QString &pSQL, TDataSet *pDtSet, const std::vector<Variant> &pKeyValue,
                             TAbsTransaction *pTrans)
{
    Carregar(pSQL, pDtSet, &pKeyValue, pTrans);
}

// Common body of the two SQL loads; a null pKeyValue means a load without keys. The transaction is
// started here and ended here by Commit or Rollback, also when the caller supplied it.
void TAbsLoader::Carregar(const QString &pSQL, TDataSet *pDtSet, const std::vector<Variant> *pKeyValue,
                          TAbsTransaction *pTrans)
{
    if (!pDtSet)
        throw EArgumentException(QStringLiteral("pDtSet"));
    // Declared outside the block that holds lQuery, so the query is destroyed before the
    // transaction it uses.
    std::unique_ptr<TAbsTransaction> lPropria;
    TAbsTransaction *lTrans = pTrans;
    if (!lTrans) {
        lPropria.reset(TBaseDadosPadrao::BD()->GetNewAbsTransaction());
        lTrans = lPropria.get();
    }
    // Null for other kinds of data set, which are loaded without a status change.
    auto *lTemp = dynamic_cast<TDtSetTemp *>(pDtSet);
    pDtSet->DisableControls();
    if (lTemp)
        lTemp->SetStatus(DtSetSt_Loading);
    try {
        // TAbsSQL runs the leading block in the same transaction before the text.
        TAbsSQL lQuery(lTrans);
        // The key values come without names, so they are matched to the parameters by position.
        if (pKeyValue)
            lQuery.SetBindMode(TAbsStatement::TBindMode::PorPosicao);
        lQuery.SQL().SetText(pSQL);
        // Started outside the inner try, so a failed start does not lead to a Rollback; the outer
        // handler still restores status and controls.
        lTrans->StartTransaction();
        try {
            if (pKeyValue)
                for (int i = 0; i < lQuery.ParamCount() && i < int(pKeyValue->size()); ++i)
                    lQuery.Params(i).SetValue((*pKeyValue)[size_t(i)]);
            lQuery.ExecQuery();
            // Without keys, an empty result leaves the destination as it was, so an inactive one
            // stays inactive. With keys, the structure is still created and the data set opens
            // with no rows.
            if (!pKeyValue && lQuery.Eof()) {
                lQuery.Close();
                lTrans->Rollback();
            } else {
                // An active data set keeps its structure and its existing rows, and the new ones
                // are appended to them.
                if (!pDtSet->Active())
                    CriarEstrutura(lQuery, lTrans, pSQL, pDtSet);
                CopiarLinhas(lQuery, pDtSet);
                lQuery.Close();
                lTrans->Commit();
            }
        } catch (...) {
            lTrans->Rollback();
            throw;
        }
    } catch (...) {
        if (lTemp)
            lTemp->SetStatus(DtSetSt_Browsing);
        pDtSet->EnableControls();
        throw;
    }
    if (lTemp)
        lTemp->SetStatus(DtSetSt_Browsing);
    pDtSet->EnableControls();
}

// Copies between data sets in memory, without a transaction. The destination's fields must already
// exist, because no structure is created; source fields with no match there are skipped.
void TAbsLoader::LoadToDtSet(TDataSet *pOrigem, TDataSet *pDestino)
{
    if (!pOrigem || !pDestino)
        throw EArgumentException(pOrigem ? QStringLiteral("pDestino") : QStringLiteral("pOrigem"));
    auto *lTemp = dynamic_cast<TDtSetTemp *>(pDestino);
    pDestino->DisableControls();
    if (lTemp)
        lTemp->SetStatus(DtSetSt_Loading);
    try {
        std::vector<std::pair<TField *, TField *>> lMapa;
        for (int i = 0; i < pOrigem->Fields().Count(); ++i) {
            TField *lOrigem = pOrigem->Fields()[i];
            if (TField *lDestino = pDestino->FindField(lOrigem->FieldName()))
                if (lDestino->FieldName() != QLatin1String(TDtSetTemp::CampoRegSt) &&
                    lDestino->FieldName() != QLatin1String(TDtSetTemp::CampoRegStUUID) &&
                    lDestino->FieldName() != QLatin1String(TAbsDtSet::CampoRegStOriginal))
                    lMapa.emplace_back(lOrigem, lDestino);
        }
        // The whole source is copied whatever its current row, and its cursor is left at the end.
        pOrigem->First();
        AcrescentarLinhas(
            pDestino, [](void *o) { return static_cast<TDataSet *>(o)->Eof(); },
            [](void *o) { static_cast<TDataSet *>(o)->Next(); }, pOrigem, [&] {
                for (const auto &[lOrigem, lDestino] : lMapa)
                    lDestino->SetAsVariant(lOrigem->AsVariant());
            });
    } catch (...) {
        if (lTemp)
            lTemp->SetStatus(DtSetSt_Browsing);
        pDestino->EnableControls();
        throw;
    }
    if (lTemp)
        lTemp->SetStatus(DtSetSt_Browsing);
    pDestino->EnableControls();
}
