/*
 * Keeps a detail data set filtered to the rows that carry the key of the master's current row.
 * CreateAfter wires the detail's events and subscribes to the master's scroll; from then on
 * MasterAfterScroll rebuilds the filter at each move. An insert first makes sure the master has a
 * key, then DtSetNewRecord copies it into the new row. Deleting, loading and sending go back
 * through Refiltrar to the same filter code.
 */
#include "TBaseSistemaTerceiroNivel.h"

#include "TAbsDataBase.h"
#include "TAbsDtSet.h"
#include "TAbsTransaction.h"
#include "uT_TipoComumException.h"

TBaseSistemaTerceiroNivel::TBaseSistemaTerceiroNivel(TBaseOwner AOwner, TAbsDataBase *pBase)
    : TBaseSistema(AOwner, pBase)
{
}

TBaseSistemaTerceiroNivel::~TBaseSistemaTerceiroNivel()
{
    *FVivo = false;
}

TBaseSistema *TBaseSistemaTerceiroNivel::Master() const
{
    // Null when the owner is absent or is no TBaseSistema; CreateAfter turns that into an error.
    return dynamic_cast<TBaseSistema *>(Owner());
}

void TBaseSistemaTerceiroNivel::CreateAfter()
{
    // The base step comes first because FDtSet is used below without a null test.
    TBaseSistema::CreateAfter();
    TBaseSistema *lMaster = Master();
    // The detail only works under a master with a data set to follow.
    if (!lMaster || !lMaster->DtSet())
        throw TExceptionErroInterno(QStringLiteral("Erro na definição de relacionamento Mestre / Detalhe"));

    FDtSet->OnNewRecord = [this](TDataSet *d) { DtSetNewRecord(d); };
    FDtSet->AfterDelete = [this](TDataSet *d) { DtSetAfterDelete(d); };
    FDtSet->BeforeInsert = [this](TDataSet *d) { DtSetBeforeInsert(d); };
    std::weak_ptr<bool> lVivo = FVivo;
    lMaster->DtSet()->AddAfterScrollListener([this, lVivo](TDataSet *d) {
        if (auto v = lVivo.lock(); v && *v)
            MasterAfterScroll(d);
    });
}

bool TBaseSistemaTerceiroNivel::Navegando() const
{
    return FDtSet && FDtSet->Status() == DtSetSt_Browsing;
}

void TBaseSistemaTerceiroNivel::MasterAfterScroll(TDataSet *)
{
    TBaseSistema *lMaster = Master();
    if (!lMaster || !lMaster->DtSet() || lMaster->DtSet()->Status() != DtSetSt_Browsing || !Navegando())
        return;
    // The key enters the text as an integer: a non-integer master key cannot use this base.
    const qint32 lChave = lMaster->Campo(FDefTabela.FieldKeyMaster)->AsInteger();
    // The filter is off while its text changes, so the new text takes effect once, at the end.
    // With FieldKeyDetail "PEDIDO" and master key 15 it reads "(RegSt <> 3) and (PEDIDO=15)".
    FDtSet->SetFiltered(false);
    FDtSet->SetFilter(QStringLiteral("(RegSt <> 3) and (") + FDefTabela.FieldKeyDetail + QStringLiteral("=") +
                      QString::number(lChave) + QStringLiteral(")"));
    FDtSet->SetFiltered(true);
    FDtSet->First();
}

void TBaseSistemaTerceiroNivel::DtSetBeforeInsert(TDataSet *)
{
    if (!Navegando())
        return;
    TBaseSistema *lMaster = Master();
    TField *lChave = lMaster->Campo(FDefTabela.FieldKeyMaster);
    // A key of 0 counts as missing, just like null.
    if (!lChave->IsNull() && lChave->AsLargeInt() != 0)
        return;
    TAbsDtSet *lDtSetMaster = lMaster->DtSet();
    if (lDtSetMaster->State() != dsEdit && lDtSetMaster->State() != dsInsert) {
        // An empty master has no row to edit, so one is added to receive the key.
        if (lDtSetMaster->IsEmpty())
            lMaster->Incluir();
        else
            lMaster->Editar();
    }
    TAbsDataBase *lBase = FDefTabela.DataBase ? FDefTabela.DataBase : Transaction()->AbsDataBase();
    lMaster->Campo(FDefTabela.FieldKeyMaster)->SetAsInteger(lBase->GetAutoIncrement(lMaster->DefTabela().Generator));
    // Every detail of the master re-filters on the new key.
    lDtSetMaster->ExecuteAfterScroll();
}

void TBaseSistemaTerceiroNivel::DtSetNewRecord(TDataSet *)
{
    if (!Navegando())
        return;
    // Copied as a variant, so the key is not forced through the integer form the filter uses.
    FDtSet->FieldByName(FDefTabela.FieldKeyDetail)
        ->SetAsVariant(Master()->Campo(FDefTabela.FieldKeyMaster)->AsVariant());
}

void TBaseSistemaTerceiroNivel::DtSetAfterDelete(TDataSet *)
{
    if (Navegando())
        Refiltrar();
}

void TBaseSistemaTerceiroNivel::Refiltrar()
{
    // The call is virtual, so a subclass's own MasterAfterScroll also runs here.
    if (Navegando() && Master() && Master()->DtSet())
        MasterAfterScroll(Master()->DtSet());
}

void TBaseSistemaTerceiroNivel::RefiltrarSemErro()
{
    // The original failure is the one the caller must see.
    try {
        Refiltrar();
    } catch (...) {
    }
}

void TBaseSistemaTerceiroNivel::LoadFromDB(const std::vector<Variant> &pKeyValue)
{
    try {
        TBaseSistema::LoadFromDB(pKeyValue);
    } catch (...) {
        RefiltrarSemErro();
        throw;
    }
    // Outside the try: a filter error after a good load reaches the caller instead of being
    // swallowed.
    Refiltrar();
}

void TBaseSistemaTerceiroNivel::SendToDB()
{
    try {
        TBaseSistema::SendToDB();
    } catch (...) {
        RefiltrarSemErro();
        throw;
    }
    Refiltrar();
}
