/*
 * Extends the base record set with two callback lists, one run when the current index changes and
 * one after a post, plus index shortcuts, decimal precision per field and a filter switch that
 * repositions. An index change updates the definitions and the selection first and calls the index
 * listeners last, so they see the final state. Errors raised by listeners stop here: an index
 * listener that raises is removed, while an after-post listener stays registered.
 */
#include "TAbsMemDataSet.h"

#include "uT_TipoComumException.h"

TAbsMemDataSet::TAbsMemDataSet(TComponent *AOwner) : TDataSet(AOwner) {}

TAbsMemDataSet::~TAbsMemDataSet()
{
    try {
        Close();
    } catch (...) {
        // A destructor never raises: listeners of the close are on their own.
    }
}

void TAbsMemDataSet::CreateDataSet()
{
    TDataSet::CreateDataSet();
}

void TAbsMemDataSet::AvisarIndices()
{
    // Last registered first; a listener that raises is dropped and the error stops here.
    for (int i = int(FListIndex.size()) - 1; i >= 0; --i) {
        try {
            FListIndex[i](this);
        } catch (...) {
            // Going backwards, the erase shifts only entries already called, so none is skipped.
            FListIndex.erase(FListIndex.begin() + i);
        }
    }
}

void TAbsMemDataSet::IndexAdd(const QString &pName, const QString &pFields, bool pDecrescente,
                              const QString &pFieldsDescrescente)
{
    AddIndex(pName, pFields, pDecrescente ? ixDescending : 0, pFieldsDescrescente);
    SetIndexName(pName);
    AvisarIndices();
}

void TAbsMemDataSet::ClearIndex()
{
    // The index is deselected, by name and by fields, before its definition is deleted.
    SetIndexName(QString());
    SetIndexFieldNames(QString());
    IndexDefs().Clear();
    AvisarIndices();
}

TIndexDef *TAbsMemDataSet::IndexFind(const QString &pIndexName)
{
    return IndexDefs().Find(pIndexName);
}

void TAbsMemDataSet::AddEventIndex(TOnIndexChange pEvent)
{
    if (pEvent)
        FListIndex.push_back(std::move(pEvent));
}

void TAbsMemDataSet::AddAfterPost(TOnAfterPOst pEvent)
{
    if (pEvent)
        FListAfterPost.push_back(std::move(pEvent));
}

void TAbsMemDataSet::SetPrecision(const QString &pFieldName, int pPrecision)
{
    TField *f = FieldByName(pFieldName.trimmed());
    switch (f->DataType()) {
    case ftFloat:
    case ftSingle:
    case ftExtended:
        f->SetPrecision(pPrecision);
        return;
    case ftBCD:
    case ftFMTBcd:
        // On an open set the request is dropped without an error.
        if (!Active())
            f->SetPrecision(pPrecision);
        return;
    default:
        throw TExceptionErroInterno(QStringLiteral("O campo \"%1\" nao suporta configuracao de precisao.")
                                        .arg(f->FieldName()));
    }
}

void TAbsMemDataSet::SetFiltered(bool pValue)
{
    // Read before the base call changes Filtered(); setting true again on a filtered set keeps the
    // current row.
    const bool ligando = pValue && !Filtered();
    TDataSet::SetFiltered(pValue);
    if (ligando && Active() && !IsEmpty())
        First();
}

bool TAbsMemDataSet::EventosPorLinha() const
{
    return TDataSet::EventosPorLinha() || !FListAfterPost.empty();
}

void TAbsMemDataSet::DoAfterPost()
{
    TDataSet::DoAfterPost();
    ExecutarListenersAfterPost();
}

void TAbsMemDataSet::ExecutarListenersAfterPost()
{
    for (size_t i = 0; i < FListAfterPost.size(); ++i) {
        try {
            FListAfterPost[i](this);
        } catch (...) {
            // Listeners follow posts; they do not get to undo one.
        }
    }
}
