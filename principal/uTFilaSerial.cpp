/*
 * Each queued method runs as its own job on the global thread pool, and the end of one job starts
 * the next. Enfileirar appends under FLock and then asks IniciarSeOcioso to start a job;
 * FExecutando stays true from that moment until the job has finished, so two jobs cannot overlap.
 * Whoever waits for the queue sleeps on FOcioso and tests the state again on waking.
 */
#include "principal/uTFilaSerial.h"

#include <QMutexLocker>
#include <QThreadPool>

#include "TAbsDataBase.h"
#include "TAbsTransaction.h"
#include "TBaseDadosPadrao.h"
#include "principal/uTOtr_AtualizacaoItem.h"

TFilaSerial::TFilaSerial()
    : FBaseDados(std::make_unique<TAbsDataBase>())
{
    FTransaction = FBaseDados->GetNewAbsTransaction();
}

TFilaSerial::~TFilaSerial()
{
    {
        QMutexLocker lLock(&FLock);
        FEncerrando = true;
        FQueue.clear();
        // Waiting releases FLock, which the running job needs in order to finish; the loop covers
        // wake-ups that come while it still runs.
        while (FExecutando)
            FOcioso.wait(&FLock);
    }
    FBaseDados.reset();
}

bool TFilaSerial::Executando()
{
    QMutexLocker lLock(&FLock);
    return FExecutando;
}

void TFilaSerial::AguardarOcioso()
{
    QMutexLocker lLock(&FLock);
    while (FExecutando || !FQueue.empty())
        FOcioso.wait(&FLock);
}

void TFilaSerial::Enfileirar(TOtr_AtualizacaoItem *pAtuItem)
{
    if (!pAtuItem)
        return;
    pAtuItem->FDataBase = FBaseDados.get();
    // An item queued a second time already holds the shared transaction, which must not be
    // destroyed here because the other items use it.
    if (pAtuItem->FTransaction != FTransaction) {
        if (pAtuItem->FTransaction)
            pAtuItem->destruirTransaction();
        pAtuItem->FTransaction = FTransaction;
    }
    // The worker reaches the same server and database, with the same credentials,
    // as the program's own connection.
    pAtuItem->FConexao = TBaseDadosPadrao::BD()->UltimaConexao();
    Enfileirar([pAtuItem] { pAtuItem->AtualizarBackGround(); });
}

void TFilaSerial::Enfileirar(TMeuMetodoBackground pMetodo)
{
    {
        QMutexLocker lLock(&FLock);
        if (FEncerrando)
            return;
        FQueue.push_back(std::move(pMetodo));
    }
    // Called after the lock above is released, since ExecutarProxima takes the same non-recursive
    // mutex.
    ExecutarProxima();
}

void TFilaSerial::ExecutarProxima()
{
    QMutexLocker lLock(&FLock);
    IniciarSeOcioso();
}

void TFilaSerial::IniciarSeOcioso()
{
    if (FExecutando || FQueue.empty() || FEncerrando) {
        FOcioso.wakeAll();
        return;
    }
    // Set before the job starts, so a second caller cannot start another in between.
    FExecutando = true;
    QThreadPool::globalInstance()->start([this] {
        TMeuMetodoBackground lMetodo;
        {
            QMutexLocker lLock(&FLock);
            if (!FQueue.empty()) {
                // Taken out under the lock but run without it, so other threads can queue methods
                // during a long load.
                lMetodo = std::move(FQueue.front());
                FQueue.pop_front();
            }
        }
        try {
            if (lMetodo)
                lMetodo();
        } catch (...) {
            // The queue reports nothing: the next method still runs.
        }
        // Clearing the flag and starting the next happen under one lock, so the
        // queue is never touched after the destructor was let go.
        QMutexLocker lLock(&FLock);
        FExecutando = false;
        IniciarSeOcioso();
    });
}

namespace {
TOtr_AtualizacaoMeuSistemaBackground *gInstancia = nullptr;
}

TOtr_AtualizacaoMeuSistemaBackground::TOtr_AtualizacaoMeuSistemaBackground()
    : FFilaSerial(std::make_unique<TFilaSerial>())
{
}

TOtr_AtualizacaoMeuSistemaBackground::~TOtr_AtualizacaoMeuSistemaBackground() = default;

TOtr_AtualizacaoMeuSistemaBackground *TOtr_AtualizacaoMeuSistemaBackground::getInstance()
{
    return gInstancia;
}

void TOtr_AtualizacaoMeuSistemaBackground::INICIALIZAR()
{
    if (!gInstancia)
        gInstancia = new TOtr_AtualizacaoMeuSistemaBackground();
}

void TOtr_AtualizacaoMeuSistemaBackground::FINALIZAR()
{
    delete gInstancia;
    gInstancia = nullptr;
}
