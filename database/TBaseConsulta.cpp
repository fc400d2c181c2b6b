/*
 * Runs a descendant's query and copies its rows into an in-memory record set, inside one
 * transaction level. Abrir closes the previous open and starts the level, AbrirSQL fills the
 * record set, and Fechar commits. FNiveis records what this object itself holds, so closing or
 * failing never ends a level that belongs to another user of a shared transaction.
 */
#include "TBaseConsulta.h"

#include <QDebug>

#include "TAbsDataBase.h"
#include "TAbsDtSrc.h"
#include "TAbsLoader.h"
#include "TAbsMemDataSet.h"
#include "TAbsQuery.h"
#include "TAbsTransaction.h"
#include "TExceptionBancoDados.h"

TBaseConsulta::TBaseConsulta(TBaseOwner AOwner, TAbsDataBase *pBase)
    : TBase(AOwner, pBase), FQuery(std::make_unique<TAbsQuery>(Transaction())),
      FDtSet(std::make_unique<TAbsMemDataSet>()), FDtSrc(std::make_unique<TAbsDtSrc>())
{
}

TBaseConsulta::~TBaseConsulta()
{
    // A destructor cannot raise: a level still open is committed, and what that
    // raises goes to the log (a lost connection of an own transaction silently).
    try {
        if (FNiveis > 0) {
            FNiveis = 0;
            Transaction()->Commit();
        }
    } catch (const std::exception &e) {
        if (!OwnsTransaction() || !ErroDeConexaoPerdida(e))
            qWarning().noquote() << ClassName() << QString::fromUtf8(e.what());
    } catch (...) {
        qWarning().noquote() << ClassName();
    }
    // The data source points at FDtSet, so it goes first; the query goes while the transaction
    // still exists, as TBase's part is destroyed later.
    FDtSrc.reset();
    FQuery.reset();
}

bool TBaseConsulta::ErroDeConexaoPerdida(const std::exception &pErro)
{
    if (const auto *e = dynamic_cast<const TExceptionBancoDados *>(&pErro); e && e->ConexaoPerdida())
        return true;
    const QString lMensagem = QString::fromUtf8(pErro.what());
    return lMensagem.contains(QLatin1String("not active"), Qt::CaseInsensitive)
           || lMensagem.contains(QLatin1String("writing data to the connection"), Qt::CaseInsensitive)
           || lMensagem.contains(QLatin1String("reading data from the connection"), Qt::CaseInsensitive);
}

// LimpaFiltro is virtual and could not reach the descendant from the constructor. Only an owned
// transaction becomes read-only, since a shared one may have to write for its other users.
void TBaseConsulta::AfterConstruction()
{
    TBase::AfterConstruction();
    FDtSrc->SetDataSet(FDtSet.get());
    LimpaFiltro();
    if (OwnsTransaction())
        Transaction()->AddReadOnly();
}

TField *TBaseConsulta::Campo(const QString &pFieldName)
{
    return FDtSet->FieldByName(pFieldName);
}

void TBaseConsulta::CommitNivel()
{
    if (FNiveis <= 0)
        return;
    // Lowered before the commit, so that one that raises is not repeated by a later close or the
    // destructor.
    --FNiveis;
    Transaction()->Commit();
}

void TBaseConsulta::Abrir()
{
    // Closing here keeps the filter: the descendant builds its text from it next.
    Encerrar();
    Transaction()->StartTransaction();
    // Counted only after the start succeeded; a failed start leaves nothing to commit.
    ++FNiveis;
}

void TBaseConsulta::AbrirSQL(const QString &pSQL, const std::function<void(TAbsQuery &)> &pParametros)
{
    FDtSet->DisableControls();
    try {
        FQuery->SQL().SetText(pSQL);
        if (pParametros)
            pParametros(*FQuery);
        FQuery->Open();
        FDtSet->Close();
        FDtSet->FieldDefs().Clear();
        TAbsLoader::CriarEstruturaDe(*FQuery, Transaction(), pSQL, FDtSet.get());
        TAbsLoader::CopiarLinhasDe(*FQuery, FDtSet.get());
        FDtSet->First();
    } catch (...) {
        // The error that stopped the open is the one the caller hears of.
        try {
            FQuery->Close();
            FDtSet->Close();
        } catch (...) {
        }
        FDtSet->EnableControls();
        // Giving up the level here keeps a later Fechar from committing it. On a shared
        // transaction at depth 2 this only returns to 1, and the owner decides the outcome.
        if (FNiveis > 0) {
            --FNiveis;
            try {
                Transaction()->Rollback();
            } catch (...) {
            }
        }
        throw;
    }
    FDtSet->EnableControls();
}

void TBaseConsulta::Encerrar()
{
    FQuery->Close();
    FQuery->SQL().Clear();
    FDtSet->Close();
    FDtSet->FieldDefs().Clear();
    // Comes last because it can raise; by then the query and the record set are already closed.
    CommitNivel();
}

void TBaseConsulta::Fechar()
{
    Encerrar();
    LimpaFiltro();
}
