/*
 * Keeps candidate rows in memory beside a Boolean tick column and a running count of the ticked
 * ones. A change of the tick field fires SelecionadoOnChange, which moves the count and then tells
 * OnCountChange. The set starts with the tick column alone; CriarColunas or the first LoadFromDB
 * rebuilds it with the query's columns. The handlers hang on the data set's field objects, so
 * LigarEventos has to run after each CreateDataSet.
 */
#include "TBaseSelecao.h"

#include <vector>

#include "TAbsDtSrc.h"
#include "TAbsLoader.h"
#include "TAbsTransaction.h"
#include "TDtSetTemp.h"
#include "TPZ_DataBase.h"

namespace {

// The record set's own filter hides the rows flagged as deleted; the tick
// filter narrows it, never replaces it, or a deleted row would come back.
const QString kFiltroBase = QStringLiteral("(RegSt <> 3)");

}  // namespace

TBaseSelecao::TBaseSelecao(TBaseOwner AOwner, TAbsDataBase *pBase)
    : TBase(AOwner, pBase), FDtSet(std::make_unique<TDtSetTemp>()), FDtSrc(std::make_unique<TAbsDtSrc>())
{
}

TBaseSelecao::~TBaseSelecao()
{
    // The source goes first because it still points at the data set.
    FDtSrc.reset();
    FDtSet.reset();
}

void TBaseSelecao::AfterConstruction()
{
    TBase::AfterConstruction();
    FSelecionadoCount = 0;
    FEmptyDtSetBeforeLoad = true;
    FDtSrc->SetDataSet(FDtSet.get());
    // The tick column is defined before CreateDataSet and the handlers come after it, because
    // LigarEventos looks up the finished field.
    FDtSet->FieldDefs().Add(QLatin1String(CampoSelecionado), ftBoolean);
    FDtSet->CreateDataSet();
    LigarEventos();
}

void TBaseSelecao::LigarEventos()
{
    // Unticking the row first sends it through the tick field's OnChange, so the count drops
    // before the row is gone.
    FDtSet->BeforeDelete = [this](TDataSet *) {
        if (RegistroSelecionado())
            MarcaDesmarca();
    };
    // A new row starts unticked without touching the count, so the tick filters see it.
    FDtSet->OnNewRecord = [this](TDataSet *) {
        TField *lCampo = FDtSet->FieldByName(QLatin1String(CampoSelecionado));
        // With the handler in place, the initial false would count as an untick: 3 ticked rows
        // would become 2 on each append.
        const TFieldNotifyEvent lAoMudar = std::move(lCampo->OnChange);
        lCampo->OnChange = nullptr;
        lCampo->SetAsBoolean(false);
        lCampo->OnChange = lAoMudar;
    };
    FDtSet->FieldByName(QLatin1String(CampoSelecionado))->OnChange = [this](TField *pField) {
        SelecionadoOnChange(pField);
    };
}

TField *TBaseSelecao::Campo(const QString &pFieldName)
{
    return FDtSet->FindField(pFieldName);
}

void TBaseSelecao::AvisarContagem(int pAntes)
{
    if (OnCountChange)
        OnCountChange(this, pAntes, FSelecionadoCount);
}

void TBaseSelecao::SelecionadoOnChange(TField *pField)
{
    // The old value is not compared: each call with true adds one and each with false takes one.
    // Unticking with a count of 2 reports (2, 1); at 0 nothing changes and nobody is told.
    int lDelta = 1;
    if (!pField->AsBoolean()) {
        if (FSelecionadoCount < 1)
            return;
        lDelta = -1;
    }
    const int lAntes = FSelecionadoCount;
    FSelecionadoCount += lDelta;
    AvisarContagem(lAntes);
}

void TBaseSelecao::Abrir()
{
    Fechar();
}

void TBaseSelecao::Fechar()
{
    FDtSet->ClearIndex();
    FSelecionadoCount = 0;
    FDtSet->EmptyDataSet();
    LimpaFiltro();
    AvisarContagem(FSelecionadoCount);
}

void TBaseSelecao::LoadFromDB()
{
    FDtSet->ClearIndex();
    // The text is taken before Fechar, which calls LimpaFiltro: built afterwards, it would lack
    // whatever the descendant clears there.
    const QString lSQL = RetornaSQL();
    if (FEmptyDtSetBeforeLoad)
        Fechar();
    if (!FEstruturaDaConsulta && FDtSet->RecordCount() == 0) {
        // The first load brings the query's columns beside "Selecionado"; the
        // fields are new objects, so their handlers are hooked again.
        FDtSet->Close();
        TPZ_DataBase::SetFieldInSQL(false, lSQL, FDtSet.get(), false, Transaction());
        FDtSet->CreateDataSet();
        LigarEventos();
        FEstruturaDaConsulta = true;
    }
    TAbsLoader::LoadToDtSet(lSQL, FDtSet.get(), Transaction());
    // Old and new arrive equal after a load or a reset, so a listener should use the new value and
    // not the difference.
    AvisarContagem(FSelecionadoCount);
}

void TBaseSelecao::CriarColunas()
{
    if (FEstruturaDaConsulta)
        return;
    const QString lSQL = RetornaSQL();
    Transaction()->StartTransaction();
    try {
        FDtSet->Close();
        TPZ_DataBase::SetFieldInSQL(false, lSQL, FDtSet.get(), false, Transaction());
        FDtSet->CreateDataSet();
        LigarEventos();
        // A failure before this point leaves the flag false, so a later call tries again; once it
        // is set, LoadFromDB skips its own rebuild.
        FEstruturaDaConsulta = true;
        Transaction()->Commit();
    } catch (...) {
        Transaction()->Rollback();
        throw;
    }
}

void TBaseSelecao::MarcaDesmarca()
{
    if (FDtSet->IsEmpty())
        return;
    TField *lCampo = FDtSet->FieldByName(QLatin1String(CampoSelecionado));
    FDtSet->Edit();
    lCampo->SetAsBoolean(!lCampo->AsBoolean());
    FDtSet->Post();
}

void TBaseSelecao::MarcaDesmarcaTodos(bool pEnabled)
{
    FDtSet->DisableControls();
    try {
        // Rows are picked first: a toggled row may leave a tick filter and move the cursor.
        std::vector<TBookmark> lTrocar;
        TField *lCampo = FDtSet->FieldByName(QLatin1String(CampoSelecionado));
        // Rows that already have the wanted state are left out. With 4 of 10 rows ticked, true
        // toggles 6 and the count climbs from 4 to 10.
        for (FDtSet->First(); !FDtSet->Eof(); FDtSet->Next())
            if (lCampo->AsBoolean() != pEnabled)
                lTrocar.push_back(FDtSet->GetBookmark());
        for (const TBookmark lLinha : lTrocar)
            if (FDtSet->BookmarkValid(lLinha)) {
                FDtSet->GotoBookmark(lLinha);
                MarcaDesmarca();
            }
    } catch (...) {
        FDtSet->EnableControls();
        throw;
    }
    FDtSet->EnableControls();
}

void TBaseSelecao::Filtrar(TBaseSelecaoFiltrar pFiltro)
{
    FDtSet->SetFiltered(false);
    // BsSelFltr_NaoFiltrar stops at this base text; BsSelFltr_Selecionados gives "(RegSt <> 3) and
    // (Selecionado = 'true')".
    QString lFiltro = kFiltroBase;
    if (pFiltro == BsSelFltr_Selecionados)
        lFiltro += QStringLiteral(" and (Selecionado = 'true')");
    else if (pFiltro == BsSelFltr_NaoSelecionados)
        lFiltro += QStringLiteral(" and (Selecionado = 'false')");
    FDtSet->SetFilter(lFiltro);
    FDtSet->SetFiltered(true);
}

bool TBaseSelecao::RegistroSelecionado() const
{
    if (FDtSet->IsEmpty())
        return false;
    return FDtSet->FieldByName(QLatin1String(CampoSelecionado))->AsBoolean();
}
