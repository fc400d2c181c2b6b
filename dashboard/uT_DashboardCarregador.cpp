/*
 * Provides what a tile load needs: group lists and flags, a connection bundle, worker threads and
 * the hand-over to the thread this object lives in. A load opens a bundle with AbrirConexao,
 * passes its body to Iniciar, reaches the screen through NaTelaEspera and ends with FecharConexao.
 * FThreads counts the bodies still running, and destruction waits for it to reach zero.
 */
#include "dashboard/uT_DashboardCarregador.h"

#include <QCoreApplication>
#include <QThread>

#include "TAbsDataBase.h"
#include "TAbsQuery.h"
#include "TAbsTransaction.h"
#include "TBaseDadosPadrao.h"

std::function<void(const std::exception &, const QString &)> &TDashboardCarregador::SendException()
{
    // One reporter for the whole process, shared by all loaders; callers install it by assigning
    // through the returned reference.
    static std::function<void(const std::exception &, const QString &)> lPorta;
    return lPorta;
}

TDashboardCarregador::TDashboardCarregador(QObject *pParent) : QObject(pParent) {}

TDashboardCarregador::~TDashboardCarregador()
{
    AguardarThreads();
}

void TDashboardCarregador::AguardarThreads()
{
    // Events must be processed while waiting: a worker inside NaTelaEspera is blocked until this
    // thread runs its closure, so a plain wait would deadlock.
    while (FThreads.load() > 0) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(1);
    }
}

bool &TDashboardCarregador::Flag(TThreadGroup g)
{
    // Any value other than the first two groups falls to the last one, here and in ListaMut.
    return g == ThrdGrp_1 ? FLoading1 : g == ThrdGrp_2 ? FLoading2 : FLoadingPesada;
}

std::vector<TDashboardCarregador::TFrmList> &TDashboardCarregador::ListaMut(TThreadGroup g)
{
    return g == ThrdGrp_1 ? FDashItemList1 : g == ThrdGrp_2 ? FDashItemList2 : FDashItemListPesada;
}

const std::vector<TDashboardCarregador::TFrmList> &TDashboardCarregador::Lista(TThreadGroup g) const
{
    return const_cast<TDashboardCarregador *>(this)->ListaMut(g);
}

void TDashboardCarregador::Add(TDashboardItemDados *pFrame)
{
    // The tile keeps a callback to this loader, so the loader must outlive any reload the tile may
    // request.
    pFrame->onReload = [this](TDashboardItemDados *f, bool pForce, TDashboardPeriodoTipo t, const QString &p,
                              qint32 e) { ReloadIndividual(f, pForce, t, p, e); };
    ListaMut(pFrame->ThreadGroup()).push_back({pFrame, false});
}

void TDashboardCarregador::clearFrames()
{
    FDashItemList1.clear();
    FDashItemList2.clear();
    FDashItemListPesada.clear();
}

// With no tiles at all the answer is true.
bool TDashboardCarregador::FullLoaded() const
{
    for (const auto *l : {&FDashItemList1, &FDashItemList2, &FDashItemListPesada})
        for (const TFrmList &f : *l)
            if (!f.Frame->Loaded)
                return false;
    return true;
}

TDashboardCarregador::TConexaoGrupo TDashboardCarregador::AbrirConexao()
{
    TConexaoGrupo c;
    c.Base = new TAbsDataBase();
    try {
        c.Base->Conectar(TBaseDadosPadrao::BD()->UltimaConexao());
        c.Transacao = c.Base->GetNewAbsTransaction();
        c.Transacao->AddReadOnly();
        c.Query = c.Transacao->GetNewAbsQuery();
    } catch (...) {
        // Opening may fail halfway; FecharConexao copes with the members that are still null.
        FecharConexao(c);
        throw;
    }
    return c;
}

// Takes the bundle down from the inside out: pending transactions, query, transaction, database.
// Errors on the way are swallowed so that the deletes still run, and the reset at the end makes a
// second call harmless.
void TDashboardCarregador::FecharConexao(TConexaoGrupo &c)
{
    try {
        if (c.Transacao)
            while (c.Transacao->InTransaction())
                c.Transacao->Rollback();
    } catch (...) {
    }
    delete c.Query;
    delete c.Transacao;
    if (c.Base) {
        try {
            c.Base->Desconectar(true);
        } catch (...) {
        }
    }
    delete c.Base;
    c = {};
}

void TDashboardCarregador::NaTelaEspera(const std::function<void()> &pFuncao)
{
    // Must be called from a worker: on this object's own thread a blocking queued call would wait
    // for itself.
    QMetaObject::invokeMethod(this, pFuncao, Qt::BlockingQueuedConnection);
}

void TDashboardCarregador::Iniciar(std::function<void()> pCorpo)
{
    // Counted before the thread starts, so AguardarThreads cannot miss a thread that has not run
    // yet.
    ++FThreads;
    QThread *t = QThread::create([this, pCorpo = std::move(pCorpo)] {
        pCorpo();
        // The body's last access to this object; after it the destructor may go ahead. The QThread
        // is freed separately through deleteLater.
        --FThreads;
    });
    connect(t, &QThread::finished, t, &QObject::deleteLater);
    t->start();
}

void TDashboardCarregador::Reportar(const std::exception &E) const
{
    if (SendException())
        SendException()(E, NomeClasse());
}
