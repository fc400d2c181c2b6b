// The vocabulary screens drive an entity with: include, edit, post, cancel,
// delete, load and save, and the snapshot that undoes a failed save.
#include "TBaseSistema.h"

#include "TAbsDtSet.h"
#include "TAbsTransaction.h"
#include "TExceptionBancoDados.h"
#include "TGuardaOperacao.h"
#include "TPZ_Geral.h"
#include "TPZ_Versao.h"
#include "T_ControleTBaseRegistro.h"
#include "uT_TipoComumException.h"
#include "enums/TTipoModuloSistemaTipo.h"

namespace {

bool EmEdicao(const TDataSet *pDataSet)
{
    return pDataSet->State() == dsEdit || pDataSet->State() == dsInsert;
}

// The point-of-sale, restaurant, cash-register and fiscal point-of-sale editions
// skip the cross-screen lock.
bool EdicaoSemTrava()
{
    for (const int lOrdinal : {1, 6, 30, 59})
        if (TPZ_Versao::IsCurrentInternalName(TTipoModuloSistemaTipo(lOrdinal)))
            return true;
    return false;
}

// Deletes every visible row; stops when a delete no longer shrinks the set, so a
// data set that keeps deleted rows visible cannot loop forever.
template <class TExcluir>
void ExcluirTodos(TDataSet *pDataSet, TExcluir pExcluir)
{
    if (!pDataSet)
        return;
    int lAntes = pDataSet->RecordCount();
    while (!pDataSet->IsEmpty()) {
        pExcluir();
        const int lDepois = pDataSet->RecordCount();
        if (lDepois >= lAntes)
            break;
        lAntes = lDepois;
    }
}

template <class T>
std::vector<T *> Filhos(const TBase *pBase)
{
    std::vector<T *> lFilhos;
    for (TBase *c : pBase->BaseComponents())
        if (auto *f = dynamic_cast<T *>(c))
            lFilhos.push_back(f);
    return lFilhos;
}

// Depth first, a component's own children before the component.
void EsvaziarDescendentes(TBase *pBase)
{
    for (TBase *c : pBase->BaseComponents()) {
        EsvaziarDescendentes(c);
        if (auto *s = dynamic_cast<TBaseSistema *>(c))
            s->DtSet()->EmptyDataSet();
        else if (auto *d = dynamic_cast<IBaseSistemaDinamica *>(c); d && d->DataSetDinamico())
            d->DataSetDinamico()->EmptyDataSet();
    }
}

// Shows every row, the deleted ones too, and puts back the caller's view: a
// detail that follows its master's row keeps a filter of its own.
class TTodasAsLinhas {
public:
    explicit TTodasAsLinhas(TAbsDtSet &pDtSet)
        : FDtSet(pDtSet), FStatus(pDtSet.Status()), FFiltro(pDtSet.Filter()), FFiltrado(pDtSet.Filtered())
    {
        FDtSet.SetStatus(DtSetSt_Loading);
    }
    ~TTodasAsLinhas()
    {
        try {
            FDtSet.SetStatus(FStatus);
            FDtSet.SetFilter(FFiltro);
            FDtSet.SetFiltered(FFiltrado);
        } catch (...) {
            // The filter was valid before; nothing may escape a destructor.
        }
    }

private:
    TAbsDtSet &FDtSet;
    TDtSetStatus FStatus;
    QString FFiltro;
    bool FFiltrado;
};

} // namespace

QString TBaseSistema::ChaveRegistro(Variant *pValor) const
{
    *pValor = Variant::Null();
    if (FDefTabela.PrimaryKeys.isEmpty() || !FDtSet || !FDtSet->Active())
        return QString();
    TField *lCampo = FDtSet->FindField(FDefTabela.PrimaryKeys.first());
    if (!lCampo)
        return QString();
    *pValor = lCampo->AsVariant();
    return ClassName() + QLatin1Char('|') + lCampo->AsString();
}

void TBaseSistema::LiberarRegistro(const QString &pChave, const Variant &pValor)
{
    if (!pChave.isEmpty() && TPZ_Geral::IsMainThread())
        T_ControleTBaseRegistro::Instancia().RemoveRegistroTBase(pChave, pValor);
    if (pChave == FChaveEmEdicao) {
        FChaveEmEdicao.clear();
        FValorEmEdicao = Variant();
    }
}

void TBaseSistema::Incluir()
{
    if (!EhDetalhe())
        FDtSet->EmptyDataSet();
    FDtSet->Append();
    if (!EhDetalhe())
        EsvaziarDescendentes(this);
    for (IBaseSistemaDinamica *d : Filhos<IBaseSistemaDinamica>(this))
        d->Incluir();
}

void TBaseSistema::Editar()
{
    const bool lVazio = FDtSet->IsEmpty();
    Variant lValor;
    const QString lChave = ChaveRegistro(&lValor);
    // A record without a key value is new: no other screen can hold it.
    const bool lRegistravel = !lChave.isEmpty() && !lValor.IsNull() && !lValor.IsEmpty();
    auto &lRegistro = T_ControleTBaseRegistro::Instancia();
    if (!lVazio && !EhDetalhe() && lRegistravel && !EdicaoSemTrava() && FDtSet->State() != dsEdit &&
        lRegistro.RegistroTBaseLocalizado(lChave, lValor))
        throw TExceptionErroInterno(QStringLiteral("Registro em edição em outra tela"));
    if (!lVazio)
        FDtSet->Edit();
    if (TPZ_Geral::IsMainThread() && !EhDetalhe() && !lVazio && lRegistravel &&
        !lRegistro.RegistroTBaseLocalizado(lChave, lValor)) {
        lRegistro.AddRegistroTBase(lChave, lValor);
        FChaveEmEdicao = lChave;
        FValorEmEdicao = lValor;
    }
    for (IBaseSistemaDinamica *d : Filhos<IBaseSistemaDinamica>(this))
        d->Editar();
}

void TBaseSistema::Gravar()
{
    for (TBaseSistema *s : Filhos<TBaseSistema>(this))
        s->Gravar();
    for (IBaseSistemaDinamica *d : Filhos<IBaseSistemaDinamica>(this))
        d->Gravar();
    if (EmEdicao(FDtSet.get()))
        FDtSet->Post();
    Variant lValor;
    const QString lChave = ChaveRegistro(&lValor);
    LiberarRegistro(lChave, lValor);
}

void TBaseSistema::Cancelar()
{
    for (TBaseSistema *s : Filhos<TBaseSistema>(this))
        s->Cancelar();
    for (IBaseSistemaDinamica *d : Filhos<IBaseSistemaDinamica>(this))
        d->Cancelar();
    if (FDtSet->State() == dsInsert && EhDetalhe()) {
        for (TBaseSistema *s : Filhos<TBaseSistema>(this))
            ExcluirTodos(s->DtSet(), [s] { s->Excluir(); });
        for (IBaseSistemaDinamica *d : Filhos<IBaseSistemaDinamica>(this))
            ExcluirTodos(d->DataSetDinamico(), [d] { d->Excluir(); });
    }
    Variant lValor;
    const QString lChave = ChaveRegistro(&lValor);
    if (EmEdicao(FDtSet.get()))
        FDtSet->Cancel();
    LiberarRegistro(lChave, lValor);
}

void TBaseSistema::Excluir()
{
    // A top-level entity leaves its children alone: deleting the master row in
    // the database is what removes them.
    if (EhDetalhe()) {
        for (TBaseSistema *s : Filhos<TBaseSistema>(this))
            ExcluirTodos(s->DtSet(), [s] { s->Excluir(); });
        for (IBaseSistemaDinamica *d : Filhos<IBaseSistemaDinamica>(this))
            ExcluirTodos(d->DataSetDinamico(), [d] { d->Excluir(); });
    }
    FDtSet->Delete();
}

void TBaseSistema::LoadFromDB(const std::vector<Variant> &pKeyValue)
{
    if (!EmEdicao(FDtSet.get()))
        FDtSet->LoadOfDB(pKeyValue);
}

void TBaseSistema::LoadFromDBChildrens(const std::vector<Variant> &pKeyValue)
{
    LoadFromDB(pKeyValue);
    for (TBaseSistema *s : Filhos<TBaseSistema>(this))
        s->LoadFromDB(pKeyValue);
}

void TBaseSistema::SendToDB()
{
    try {
        Enviar();
    } catch (const TExceptionBancoDados &E) {
        // A conflict with another workstation's save, met by a hook or a child:
        // the operator reads what happened, never the server's English.
        TExceptionConflitoGravacao::TTipo lTipo;
        if (TExceptionConflitoGravacao::DeConflito(E, &lTipo))
            throw TExceptionConflitoGravacao(lTipo, FDefTabela.TableName);
        // The server went away: the operator reads what it means for the save,
        // callers still see a lost connection. A commit whose answer was lost may
        // have happened; a second save then finds the record changed and offers it.
        if (E.ConexaoPerdida())
            throw TExceptionBancoDados(QStringLiteral("A conexão com o banco de dados foi perdida durante a gravação e "
                                                      "ela não foi confirmada. Confira a rede e tente gravar novamente."),
                                       E.GdsCode(), E.Tipo(), E.Codigos());
        throw;
    }
}

void TBaseSistema::Enviar()
{
    const bool lTopo = !EhDetalhe();
    {
        TGuardaOperacao lGuarda;
        if (lTopo) {
            lGuarda.AoTerminar([this] { ClearDtSetState(); });
            // After the rollback, the rows and their status come back as they were before the save.
            lGuarda.AoFalhar([this] { RestoreDtSetState(); });
        }
        lGuarda.IniciarTransacao(Transaction());
        if (lTopo)
            SaveDtSetState();
        if (OnBeforeSendDB)
            OnBeforeSendDB(this);
        FDtSet->SendToDB();
        for (TBase *c : BaseComponents()) {
            if (auto *s = dynamic_cast<TBaseSistema *>(c))
                s->SendToDB();
            else if (auto *d = dynamic_cast<IBaseSistemaDinamica *>(c))
                d->SendToDB();
        }
        if (OnAfterSendDB)
            OnAfterSendDB(this);
        lGuarda.Confirmar();
    }
    Variant lValor;
    const QString lChave = ChaveRegistro(&lValor);
    LiberarRegistro(lChave, lValor);
}

void TBaseSistema::SaveDtSetState()
{
    TAbsDtSet &d = *FDtSet;
    FStream = TFoto();
    if (d.Active()) {
        const bool lDesligado = d.ControlsDisabled();
        if (!lDesligado)
            d.DisableControls();
        const TBookmark lMarca = d.GetBookmark();
        FStream.RecNo = d.RecNo();
        {
            TTodasAsLinhas lTodas(d);
            const int n = d.Fields().Count();
            for (int i = 0; i < d.RecordCount(); ++i) {
                std::vector<Variant> lLinha;
                lLinha.reserve(n);
                for (int f = 0; f < n; ++f)
                    lLinha.push_back(d.ValueAt(i, f));
                FStream.Linhas.push_back(std::move(lLinha));
            }
        }
        if (lMarca && d.BookmarkValid(lMarca))
            d.GotoBookmark(lMarca);
        if (!lDesligado)
            d.EnableControls();
        FStream.Existe = true;
    }
    for (TBaseSistema *s : Filhos<TBaseSistema>(this))
        s->SaveDtSetState();
}

void TBaseSistema::RestoreDtSetState()
{
    if (FStream.Existe) {
        TAbsDtSet &d = *FDtSet;
        d.DisableControls();
        // The rows come back as they were: no defaults, validation or change
        // handlers may run on them.
        struct TGuardado {
            TDataSetNotifyEvent BeforeInsert, AfterInsert, BeforePost, AfterPost, OnNewRecord, BeforeScroll,
                AfterScroll;
            TPostRegEvent OnPostReg;
            TCalcRegEvent OnCalcReg;
        } g{d.BeforeInsert, d.AfterInsert, d.BeforePost, d.AfterPost, d.OnNewRecord, d.BeforeScroll,
            d.AfterScroll, d.OnPostReg, d.OnCalcReg};
        d.BeforeInsert = d.AfterInsert = d.BeforePost = d.AfterPost = d.OnNewRecord = nullptr;
        d.BeforeScroll = d.AfterScroll = nullptr;
        d.OnPostReg = nullptr;
        d.OnCalcReg = nullptr;
        const int n = d.Fields().Count();
        std::vector<std::pair<TFieldNotifyEvent, TFieldNotifyEvent>> lEventos;
        std::vector<bool> lSomenteLeitura;
        for (int f = 0; f < n; ++f) {
            TField *c = d.Fields()[f];
            lEventos.emplace_back(c->OnChange, c->OnValidate);
            lSomenteLeitura.push_back(c->ReadOnly());
            c->OnChange = nullptr;
            c->OnValidate = nullptr;
            c->SetReadOnly(false);
        }
        auto lDevolver = [&] {
            for (int f = 0; f < n; ++f) {
                TField *c = d.Fields()[f];
                c->OnChange = lEventos[f].first;
                c->OnValidate = lEventos[f].second;
                c->SetReadOnly(lSomenteLeitura[f]);
            }
            d.BeforeInsert = g.BeforeInsert;
            d.AfterInsert = g.AfterInsert;
            d.BeforePost = g.BeforePost;
            d.AfterPost = g.AfterPost;
            d.OnNewRecord = g.OnNewRecord;
            d.BeforeScroll = g.BeforeScroll;
            d.AfterScroll = g.AfterScroll;
            d.OnPostReg = g.OnPostReg;
            d.OnCalcReg = g.OnCalcReg;
            d.EnableControls();
        };
        try {
            if (EmEdicao(&d))
                d.Cancel();
            {
                TTodasAsLinhas lTodas(d);
                d.EmptyDataSet();
                for (const std::vector<Variant> &lLinha : FStream.Linhas) {
                    d.Append();
                    for (int f = 0; f < n && f < int(lLinha.size()); ++f)
                        d.Fields()[f]->SetAsVariant(lLinha[f]);
                    d.Post();
                }
            }
            if (FStream.RecNo > 0 && FStream.RecNo <= d.RecordCount())
                d.SetRecNo(FStream.RecNo);
            else
                d.First();
        } catch (...) {
            lDevolver();
            throw;
        }
        lDevolver();
    }
    for (TBaseSistema *s : Filhos<TBaseSistema>(this))
        s->RestoreDtSetState();
}

void TBaseSistema::ClearDtSetState()
{
    FStream = TFoto();
    for (TBaseSistema *s : Filhos<TBaseSistema>(this))
        s->ClearDtSetState();
}
