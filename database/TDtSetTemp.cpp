/*
 * Keeps rows in memory with a status and an identifier on each, so that local inserts, edits and
 * deletes can be sent later. SetStatus chooses the phase, and with it the row filter and which
 * hooks act. While browsing, the hooks keep running totals through OnCalcReg: a row is subtracted
 * before it is edited or deleted and added again after the post or a cancelled edit. Posts are
 * also reported through OnPostReg.
 */
#include "TDtSetTemp.h"

#include <QCoreApplication>
#include <QThread>

#include "TDadosGerais.h"
#include "TPZ_Sistema.h"

TDtSetTemp::TDtSetTemp(TComponent *AOwner) : TAbsMemDataSet(AOwner)
{
    FieldDefs().Add(QLatin1String(CampoRegSt), ftInteger);
    FieldDefs().Add(QLatin1String(CampoRegStUUID), ftString, 50);
    FStatus = DtSetSt_Loading;  // so that the start below installs the browsing filter
    SetStatus(DtSetSt_Browsing);
}

TField *TDtSetTemp::CampoStatus() const
{
    return FindField(QLatin1String(CampoRegSt));
}

TRegStatus TDtSetTemp::RegStatus() const
{
    TField *f = CampoStatus();
    // Without the status field a row counts as unchanged.
    return f ? TRegStatus(f->AsInteger()) : RegSt_Browsing;
}

void TDtSetTemp::SetStatus(TDtSetStatus pValue)
{
    if (pValue == FStatus && Filtered())
        return;
    const auto navegando = [](TDtSetStatus s) { return s == DtSetSt_Browsing || s == DtSetSt_Handling; };
    // Browsing and Handling use the same filter, so switching between them only records the phase
    // and leaves the rows unfiltered again.
    if (navegando(pValue) && navegando(FStatus) && Filtered()) {
        FStatus = pValue;
        return;
    }
    FStatus = pValue;
    QString filtro = Filter();
    switch (pValue) {
    case DtSetSt_Browsing:
    case DtSetSt_Handling: filtro = QStringLiteral("(RegSt <> 3)"); break;
    case DtSetSt_Loading: filtro.clear(); break;
    case DtSetSt_Sending: filtro = QStringLiteral("(RegSt <> 0)"); break;
    }
    SetFilter(filtro);
    SetFiltered(!filtro.isEmpty());
}

void TDtSetTemp::AddAfterScrollListener(TDataSetNotifyEvent pAfterScroll)
{
    // An empty std::function would throw when called, so it is not kept.
    if (pAfterScroll)
        FAfterScrollListener.push_back(std::move(pAfterScroll));
}

void TDtSetTemp::ExecuteAfterScroll()
{
    DoAfterScroll();
}

void TDtSetTemp::EmptyDataSet()
{
    TAbsMemDataSet::EmptyDataSet();
    if (OnEmptyDataSet)
        OnEmptyDataSet(this);
}

void TDtSetTemp::LoadOfDB(const std::vector<Variant> &)
{
    if (OnLoadDataSet)
        OnLoadDataSet(this);
}

int TDtSetTemp::GetCasasDecimais(const QString &)
{
    return 2;
}

bool TDtSetTemp::EventosPorLinha() const
{
    return TAbsMemDataSet::EventosPorLinha() || !FAfterScrollListener.empty() ||
           (FStatus == DtSetSt_Browsing && (OnCalcReg || OnPostReg));
}

void TDtSetTemp::DoOnNewRecord()
{
    // Rows appended while loading start as unchanged; in other phases a new row is marked as an
    // insert.
    if (TField *f = CampoStatus())
        f->SetAsInteger(FStatus == DtSetSt_Loading ? RegSt_Browsing : RegSt_Inserting);
    if (OnPostReg)
        if (TField *u = FindField(QLatin1String(CampoRegStUUID)))
            u->SetAsString(TPZ_Sistema::GetUID(true));
    TAbsMemDataSet::DoOnNewRecord();
}

void TDtSetTemp::DoBeforeEdit()
{
    // Takes out the old values while they can still be read. For a total of 100, editing a row
    // from 10 to 15 goes to 90 here and to 105 after the post.
    if (FStatus == DtSetSt_Browsing && OnCalcReg && !FCalcRegDesligado)
        OnCalcReg(Subtrai);
    TAbsMemDataSet::DoBeforeEdit();
}

void TDtSetTemp::DoAfterEdit()
{
    if (FStatus == DtSetSt_Browsing || FStatus == DtSetSt_Handling)
        if (TField *f = CampoStatus(); f && !f->IsNull() && f->AsInteger() == RegSt_Browsing)
            f->SetAsInteger(RegSt_Editing);
    TAbsMemDataSet::DoAfterEdit();
}

void TDtSetTemp::DoBeforeDelete()
{
    if (FStatus == DtSetSt_Browsing && OnCalcReg)
        OnCalcReg(Subtrai);
    TAbsMemDataSet::DoBeforeDelete();
}

void TDtSetTemp::InternalDelete()
{
    // Outside Browsing and Handling the row is really removed instead of flagged.
    if (FStatus != DtSetSt_Browsing && FStatus != DtSetSt_Handling) {
        TAbsMemDataSet::InternalDelete();
        return;
    }
    // The row stays, flagged, until it is sent; the filter hides it. Its totals
    // were taken out before the delete, so the inner edit must not move them.
    FCalcRegDesligado = true;
    try {
        Edit();
        CampoStatus()->SetAsInteger(RegSt_Deleting);
        Post();
    } catch (...) {
        FCalcRegDesligado = false;
        // When browsing, cancelling the inner edit leads to DoAfterCancel, which adds back the
        // values DoBeforeDelete took out.
        Cancel();
        throw;
    }
    FCalcRegDesligado = false;
}

void TDtSetTemp::DoAfterPost()
{
    TDataSet::DoAfterPost();
    if (FStatus == DtSetSt_Browsing) {
        if (OnCalcReg && !FCalcRegDesligado)
            OnCalcReg(Soma);
        if (OnPostReg) {
            // Read from the last row written, not the current one: a row just flagged as deleted
            // leaves the filter, and the cursor may be on another.
            const Variant status = ValorUltimoGravado(CampoStatus());
            const Variant uuid = ValorUltimoGravado(FindField(QLatin1String(CampoRegStUUID)));
            const bool apagado = !status.IsNull() && status.AsInteger() == RegSt_Deleting;
            OnPostReg(this, VarToStr(uuid), apagado ? TPostEvent_Delete : TPostEvent_Atualizacao);
        }
    }
    // Runs last, so listeners find the totals already updated.
    ExecutarListenersAfterPost();
}

void TDtSetTemp::DoBeforeCancel()
{
    // Kept because the data set has left the edit by the time DoAfterCancel runs. Only a cancelled
    // edit is added back; a cancelled insert was never subtracted.
    vDtSetStatusBeforeCancel = State();
    TAbsMemDataSet::DoBeforeCancel();
}

void TDtSetTemp::DoAfterCancel()
{
    TAbsMemDataSet::DoAfterCancel();
    if (vDtSetStatusBeforeCancel == dsEdit && FStatus == DtSetSt_Browsing && OnCalcReg)
        OnCalcReg(Soma);
}

void TDtSetTemp::DoAfterScroll()
{
    TAbsMemDataSet::DoAfterScroll();
    for (size_t i = 0; i < FAfterScrollListener.size(); ++i)
        FAfterScrollListener[i](this);
}

void TDtSetTemp::DoAfterOpen()
{
    TAbsMemDataSet::DoAfterOpen();
    if (TField *f = CampoStatus())
        f->SetVisible(false);
    int casasGlobais = 0;
    QCoreApplication *app = QCoreApplication::instance();
    // DadosGerais is consulted only on the application's own thread; elsewhere each field falls
    // back to GetCasasDecimais.
    if (app && QThread::currentThread() == app->thread() && DadosGerais)
        casasGlobais = DadosGerais->CasasDecimaisControleInterno();
    for (int i = 0; i < Fields().Count(); ++i) {
        TField *f = Fields()[i];
        if (f->IsNumeric() && ArmazenamentoDe(f->DataType()) == TArmazenamento::Real) {
            // A positive global setting wins over the per-field count. With 2 places the formats
            // become ",0.00" for display and "0.00" for editing, the latter without thousands
            // separators.
            const int n = casasGlobais > 0 ? casasGlobais : GetCasasDecimais(f->FieldName());
            const QString zeros(qMax(n, 0), QLatin1Char('0'));
            f->SetDisplayFormat(QStringLiteral(",0.") + zeros);
            f->SetEditFormat(QStringLiteral("0.") + zeros);
        } else if (f->DataType() == ftDate) {
            f->SetEditMask(QStringLiteral("99/99/9999;1; "));
        }
    }
}
